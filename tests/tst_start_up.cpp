// The start-up sequence: description counts, paths, checks of the settings file, the retake
// marker, the drive, the answer rows and the time limit.

#include "content/settings_file.h"
#include "support/run_under_test.h"
#include "platform/local_files.h"
#include "run/test_nach.h"
#include "support/file_kinds.h"
#include "support/startup_fixture.h"
#include "version.h"

#include <QFile>
#include <QtTest>
#include <sys/stat.h>

using namespace veriton;
using namespace veriton::test;

namespace {

// Returns every byte of the file at path; the marker test uses it to compare what a closed marker
// holds.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Opening with Truncate leaves the file exactly bytes long, so an empty array still creates a
// zero-length file; the tests use this to lay down settings files and markers of a chosen size.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

// Local files whose held files cannot be created, as when the folder is not writable.
class NoMarkerFiles : public LocalFiles {
public:
    // Each call counts one attempt, sets the error text and returns null, so every try to hold the
    // retake marker fails; markerThatCannotBeCreatedStopsTheStart expects three attempts and finds
    // this text in the box.
    std::unique_ptr<HeldFile> createHeld(const QString &, const QByteArray &, QString *error) override
    {
        ++attempts;
        *error = QStringLiteral("няма разрешение за запис в папката или във файла");
        return nullptr;
    }
    // How many times createHeld was called.
    int attempts = 0;
};

// Local files that count the bytes the settings reader takes.
class CountingFiles : public LocalFiles {
public:
    // Delegates to the real reader, then adds the size of whatever data holds afterwards, so
    // bytesRead sums over every call and not just the last one.
    bool readFirst(const QString &path, Links links, qint64 maxBytes, QByteArray *data,
                   QString *error) const override
    {
        const bool read = LocalFiles::readFirst(path, links, maxBytes, data, error);
        bytesRead += data->size();
        return read;
    }
    // Mutable because readFirst is const yet must add to the count.
    mutable qint64 bytesRead = 0;
};

} // namespace

// Each slot builds its own FakePlatform, usually writes a settings file, runs Form_Load through
// RunUnderTest and then checks the setup, the form and the message boxes the platform recorded.
class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    // The expected counts show the rules: 3 is raised to 5, while 100 and 300 are lowered to 70;
    // halves go to the even neighbour (16.5 gives 16, 17.5 gives 18); text with no leading number
    // and a negative number both give 5; answers are kept between 2 and 6.
    void descriptionCounts_data()
    {
        QTest::addColumn<QString>("questions");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("a");
        QTest::newRow("3 raised to 5") << "3" << "4" << 5 << 4;
        QTest::newRow("100 lowered to 70") << "100" << "4" << 70 << 4;
        QTest::newRow("17") << "17" << "4" << 17 << 4;
        QTest::newRow("16.5 halves to even") << "16.5" << "4" << 16 << 4;
        QTest::newRow("17.5 halves to even") << "17.5" << "4" << 18 << 4;
        QTest::newRow("no leading number") << "abc" << "4" << 5 << 4;
        QTest::newRow("beyond a byte") << "300" << "4" << 70 << 4;
        QTest::newRow("negative") << "-3" << "4" << 5 << 4;
        QTest::newRow("1 answer raised to 2") << "17" << "1" << 17 << 2;
        QTest::newRow("9 answers lowered to 6") << "17" << "9" << 17 << 6;
    }
    void descriptionCounts()
    {
        QFETCH(QString, questions);
        QFETCH(QString, answers);
        QFETCH(int, n);
        QFETCH(int, a);
        FakePlatform platform;
        writeSettings(platform);
        RunUnderTest logic(platform.services(), tinyContent(questions, answers));
        logic.Form_Load();
        QCOMPARE(int(logic.setup().QuestionCount), n);
        QCOMPARE(int(logic.setup().AnswerCount), a);
    }

    // Checks a normal start: the test name, the window caption with the program version, the
    // settings and marker paths under \TEST, thirty reveal orders, the first question selected and
    // key preview switched on.
    void namesCaptionAndPaths()
    {
        FakePlatform platform;
        writeSettings(platform);
        RunUnderTest logic(platform.services(), tinyContent());
        logic.Form_Load();
        QCOMPARE(logic.setup().TestName, QStringLiteral("TINY"));
        QCOMPARE(logic.form().caption, QStringLiteral("Веритон - проба Версия ") + QLatin1String(ProgramVersion));
        QCOMPARE(logic.form().awtor_T.caption, QStringLiteral("Автор на теста Т.Т."));
        QCOMPARE(logic.setup().SettingsFilePath, QStringLiteral("\\TEST\\TINY.CFG"));
        QCOMPARE(logic.setup().MarkerFilePath, QStringLiteral("\\TEST\\TINY.0AS"));
        QCOMPARE(int(logic.reveal().RevealOrderCount), 30);
        QCOMPARE(int(logic.navigation().questionIndex()), 0);
        QVERIFY(logic.form().keyPreview);
        // Element 0 is never compared, because the loop starts at 1; elements 1 to 9 are the
        // expected bounds of the nine control arrays.
        const uint8_t bounds[] = {0, 7, 5, 6, 3, 4, 1, 6, 6, 2};
        for (int i = 1; i <= 9; ++i)
            QCOMPARE(logic.setup().ControlArrayBounds[size_t(i)], bounds[i]);
        // A FakePlatform made without a drive type reports a fixed drive, which is why no drive
        // warning appears here.
        QCOMPARE(int(logic.setup().InstallDriveType()), int(DriveFixed));
        // The window waits for registration, as designed.
        QVERIFY(logic.form().cmdTest[0].enabled);
        for (int i = 1; i <= 4; ++i)
            QVERIFY(!logic.form().cmdTest[i].enabled);
        QVERIFY(!logic.form().cmdTest[5].visible);
        QVERIFY(!logic.form().Timer1.enabled);
        QVERIFY(logic.form().Text_Dru[0].enabled && logic.form().klas[0].enabled && logic.form().klas[1].enabled);
        // The start-up instructions are in the help box.
        QCOMPARE(logic.form().Text_otg[7].text, QStringLiteral(" \r\n\r\nПърви ред\r\nВтори ред"));
        // A start with a valid settings file on a fixed drive shows no message box at all.
        QVERIFY(platform.dialogs.boxes.empty());
    }

    // The frame is 650 twips for each answer row: 2 answers give 1300, 4 give 2600 and 6 give
    // 3900.
    void answerRowsFitTheAnswerCount_data()
    {
        QTest::addColumn<QString>("answers");
        QTest::addColumn<int>("frameHeight");
        QTest::newRow("four answers") << "4" << 2600;
        QTest::newRow("six answers") << "6" << 3900;
        QTest::newRow("two answers") << "2" << 1300;
    }
    void answerRowsFitTheAnswerCount()
    {
        QFETCH(QString, answers);
        QFETCH(int, frameHeight);
        FakePlatform platform;
        writeSettings(platform);
        RunUnderTest logic(platform.services(), tinyContent(QStringLiteral("17"), answers));
        logic.Form_Load();
        // Parses the same answer count that tinyContent was given, so row i of each of the three
        // control arrays should show exactly when i is at most n.
        const int n = answers.toInt();
        for (int i = 1; i <= 6; ++i) {
            QCOMPARE(logic.form().Text_otg[i].visible, i <= n);
            QCOMPARE(logic.form().Otgowor_E[i].visible, i <= n);
            QCOMPARE(logic.form().Otgowor_M[i].visible, i <= n);
        }
        QCOMPARE(int(logic.form().Frame[1].rect.height), frameHeight);
    }

    // The limit is the minutes times 60: 2 gives 120 and 10 gives 600. When both are set, the
    // whole-test value is used. Zero or negative times give 1. 600 minutes would be 36000 seconds,
    // which is past 32767, so it is capped.
    void timeLimit_data()
    {
        QTest::addColumn<double>("perQuestion");
        QTest::addColumn<double>("wholeTest");
        QTest::addColumn<int>("limit");
        QTest::newRow("2 minutes a question") << 2.0 << 0.0 << 120;
        QTest::newRow("the whole test wins") << 2.0 << 10.0 << 600;
        QTest::newRow("no limit") << 0.0 << 0.0 << 1;
        QTest::newRow("negative is no limit") << -2.0 << -1.0 << 1;
        QTest::newRow("beyond 16 bits saturates") << 0.0 << 600.0 << 32767;
        QTest::newRow("per question beyond 16 bits saturates") << 600.0 << 0.0 << 32767;
    }
    // Only the two time records are set, so any change in TimeLimit comes from them alone.
    void timeLimit()
    {
        QFETCH(double, perQuestion);
        QFETCH(double, wholeTest);
        QFETCH(int, limit);
        FakePlatform platform;
        writeSettings(platform, {{TimePerQuestionMinutes, perQuestion}, {TimeForTestMinutes, wholeTest}});
        RunUnderTest logic(platform.services(), tinyContent());
        logic.Form_Load();
        QCOMPARE(int(logic.setup().TimeLimit), limit);
    }

    // Among the sizes tried, only 0 and 96 bytes let the start go on; 47 and 97 bytes end it with
    // message 1, the same as a missing file.
    void settingsFileCheck_data()
    {
        QTest::addColumn<int>("bytes"); // -1: no file
        QTest::addColumn<bool>("starts");
        QTest::newRow("missing") << -1 << false;
        QTest::newRow("0 bytes") << 0 << true;
        QTest::newRow("47 bytes") << 47 << false;
        QTest::newRow("96 bytes") << 96 << true;
        QTest::newRow("97 bytes") << 97 << false;
    }
    // There is no writeSettings call here, so the settings file is exactly the size the row asks
    // for, or absent.
    void settingsFileCheck()
    {
        QFETCH(int, bytes);
        QFETCH(bool, starts);
        FakePlatform platform;
        if (bytes >= 0)
            writeFile(platform.drive.testFile(QStringLiteral("TINY.CFG")), QByteArray(bytes, '\0'));
        RunUnderTest logic(platform.services(), tinyContent());
        if (starts) {
            logic.Form_Load();
            QVERIFY(logic.holdsRetakeMarker());
            return;
        }
        // A refused start throws ProgramEnd after one box with message 1, which names the missing
        // path and the folder to copy the files into.
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, logic.Form_Load());
        QCOMPARE(platform.dialogs.codes(), std::vector<int>{1});
        QCOMPARE(platform.dialogs.boxes[0].text,
                 QStringLiteral("1\r\nЛипсва конфигурационният файл  \\TEST\\TINY.CFG\r\n"
                                "Моля, копирайте изпълнимия и конфигурационния файл\r\n"
                                "в основната директория C:\\TEST "));
        // Nothing is left behind: the marker is made only after the checks.
        QVERIFY(!QFile::exists(platform.drive.testFile(QStringLiteral("TINY.0AS"))));
    }

    // The file is left readable only; after Form_Load the owner may write to it again.
    void readOnlySettingsFileIsMadeNormal()
    {
        FakePlatform platform;
        writeSettings(platform);
        const QString path = platform.drive.testFile(QStringLiteral("TINY.CFG"));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);
        RunUnderTest logic(platform.services(), tinyContent());
        logic.Form_Load();
        QVERIFY(QFile::permissions(path) & QFile::WriteOwner);
    }

    // A marker held by a running start has zero length, and a second start refuses with message 10
    // and a stop icon. Closing the first run writes its bytes. A later start then deletes that
    // marker and holds a fresh empty one without any box.
    void markerHeldWithLengthZeroThenClosedWithItsBytes()
    {
        FakePlatform platform;
        writeSettings(platform);
        const QString marker = platform.drive.testFile(QStringLiteral("TINY.0AS"));
        {
            RunUnderTest logic(platform.services(), tinyContent());
            logic.Form_Load();
            QVERIFY(QFile::exists(marker));
            QCOMPARE(QFileInfo(marker).size(), 0);

            // A second start while the first runs is refused.
            TestNach second(platform.services(), tinyContent());
            QVERIFY_THROWS_EXCEPTION(ProgramEnd, second.Form_Load());
            QCOMPARE(platform.dialogs.codes(), std::vector<int>{10});
            QCOMPARE(platform.dialogs.boxes[0].flags, int(MbIconStop));
            // Closes the held marker; the check after the block expects it to contain a space, CR
            // and LF.
            logic.closeOpenFiles();
        }
        QCOMPARE(readFile(marker), QByteArray(" \r\n"));

        // The next start deletes the non-empty marker and holds a new one.
        platform.dialogs.clear();
        TestNach next(platform.services(), tinyContent());
        next.Form_Load();
        QVERIFY(platform.dialogs.boxes.empty());
        QCOMPARE(QFileInfo(marker).size(), 0);
    }

    // A zero-length marker refuses the start on every kind of drive. On a fixed drive, an absent
    // marker or one left by an ended run is replaced by a held empty marker. On removable and
    // network drives none is made, so absent stays absent and a 3-byte marker keeps its 3 bytes.
    void markerStates_data()
    {
        QTest::addColumn<int>("driveType");
        QTest::addColumn<int>("markerBytes"); // -1: none
        QTest::addColumn<bool>("starts");
        QTest::addColumn<int>("markerAfter"); // -1: none
        QTest::newRow("fixed, absent") << int(DriveFixed) << -1 << true << 0;
        QTest::newRow("fixed, zero length") << int(DriveFixed) << 0 << false << 0;
        QTest::newRow("fixed, left by an ended run") << int(DriveFixed) << 3 << true << 0;
        QTest::newRow("removable, absent") << int(DriveRemovable) << -1 << true << -1;
        QTest::newRow("removable, non-empty stays") << int(DriveRemovable) << 3 << true << 3;
        QTest::newRow("removable, zero length") << int(DriveRemovable) << 0 << false << 0;
        QTest::newRow("network, zero length") << int(DriveNetwork) << 0 << false << 0;
        QTest::newRow("network, absent") << int(DriveNetwork) << -1 << true << -1;
    }
    // The expected codes start with the -1 of the drive warning on any drive that is not fixed,
    // followed by 10 when the start is refused.
    void markerStates()
    {
        QFETCH(int, driveType);
        QFETCH(int, markerBytes);
        QFETCH(bool, starts);
        QFETCH(int, markerAfter);
        FakePlatform platform(driveType);
        writeSettings(platform);
        const QString marker = platform.drive.testFile(QStringLiteral("TINY.0AS"));
        if (markerBytes >= 0)
            writeFile(marker, QByteArray(markerBytes, ' '));
        RunUnderTest logic(platform.services(), tinyContent());
        if (starts)
            logic.Form_Load();
        else
            QVERIFY_THROWS_EXCEPTION(ProgramEnd, logic.Form_Load());
        std::vector<int> expected;
        if (driveType != DriveFixed)
            expected.push_back(-1); // the drive warning
        if (!starts)
            expected.push_back(10);
        QCOMPARE(platform.dialogs.codes(), expected);
        // -1 stands for no marker, so absence and size are checked in one comparison.
        QCOMPARE(QFileInfo::exists(marker) ? int(QFileInfo(marker).size()) : -1, markerAfter);
        QCOMPARE(logic.holdsRetakeMarker(), starts && driveType == DriveFixed);
    }

    // On a network drive the start goes on after one plain OK box titled ZEP, and the drive type
    // is kept in the setup.
    void driveWarningIsAPlainBox()
    {
        FakePlatform platform(DriveNetwork);
        writeSettings(platform);
        RunUnderTest logic(platform.services(), tinyContent());
        logic.Form_Load();
        QCOMPARE(platform.dialogs.boxes.size(), size_t(1));
        const MessageRequest &box = platform.dialogs.boxes[0];
        QCOMPARE(box.text, QStringLiteral("Програмата работи коректно, само ако е инсталирана на твърд диск!"));
        QCOMPARE(box.flags, int(MbOk));
        QCOMPARE(box.title, QStringLiteral("ZEP"));
        QCOMPARE(int(logic.setup().InstallDriveType()), int(DriveNetwork));
    }

    // Replaces only the file service, so holding the marker fails while everything else works. The
    // start ends after three attempts with one box naming the marker path, the real folder and the
    // error that createHeld gave.
    void markerThatCannotBeCreatedStopsTheStart()
    {
        FakePlatform platform;
        writeSettings(platform);
        NoMarkerFiles files;
        WindowServices services = platform.services();
        services.files = &files;
        RunUnderTest logic(services, tinyContent());
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, logic.Form_Load());
        QCOMPARE(files.attempts, 3);
        QCOMPARE(platform.dialogs.boxes.size(), size_t(1));
        const QString text = platform.dialogs.boxes[0].text;
        QVERIFY(text.contains(QStringLiteral("\\TEST\\TINY.0AS")));
        QVERIFY(text.contains(platform.drive.rootPath() + QStringLiteral("/TEST/")));
        QVERIFY(text.contains(QStringLiteral("няма разрешение")));
    }

    // The settings file is used when it is a plain file or a link to one (a file kept for
    // several rooms), which is read like the file itself: anything else at its place, a link to
    // anything else or to nothing included, counts as missing (message 1). Nothing is opened in
    // a way that waits, and neither the entry nor what a link points to is changed.
    void settingsFileKinds_data()
    {
        QTest::addColumn<FileKind>("kind");
        addFileKindRows();
    }
    // The entry type and a snapshot of the outside folder are taken before the start and compared
    // afterwards, so no kind of entry is changed. An empty regular file gives limit 1, as a 0-byte
    // file does in settingsFileCheck, and the others give 120 from the 2-minute record. Refused
    // kinds show message 1 and leave no marker behind.
    void settingsFileKinds()
    {
        QFETCH(FileKind, kind);
        FakePlatform platform;
        const QString settings = platform.drive.testFile(QStringLiteral("TINY.CFG"));
        const QString outside = platform.drive.rootPath() + QStringLiteral("/outside");
        QString why;
        const QByteArray bytes = buildSettingsFile({{TimePerQuestionMinutes, 2}}, {}, 83);
        if (!makeFileKind(kind, settings, outside, bytes, &why))
            QSKIP(qPrintable(why));
        const QString outsideBefore = folderSnapshot(outside);
        const unsigned typeBefore = entryType(settings);

        RunUnderTest logic(platform.services(), tinyContent());
        {
            // The guard spans only the Form_Load call.
            HangGuard guard("start-up with this kind of settings file");
            if (reachesRegular(kind))
                logic.Form_Load();
            else
                QVERIFY_THROWS_EXCEPTION(ProgramEnd, logic.Form_Load());
        }
        if (reachesRegular(kind)) {
            QVERIFY(platform.dialogs.boxes.empty());
            QCOMPARE(int(logic.setup().TimeLimit), kind == FileKind::EmptyRegular ? 1 : 120);
            QVERIFY(logic.holdsRetakeMarker());
        } else {
            QCOMPARE(platform.dialogs.codes(), std::vector<int>{1});
            QVERIFY(!QFileInfo::exists(platform.drive.testFile(QStringLiteral("TINY.0AS"))));
        }
        QCOMPARE(entryType(settings), typeBefore);
        QCOMPARE(folderSnapshot(outside), outsideBefore);
    }

    // The retake marker is used only when it is a plain file itself. Anything else at its place
    // is a marker that cannot be created: the start ends with the box that says so, without
    // waiting, and the entry and what a link points to stay as they were.
    void markerKinds_data()
    {
        QTest::addColumn<FileKind>("kind");
        addFileKindRows();
    }
    // A regular marker holding the closing bytes counts as left by an ended run. An empty regular
    // file counts as held by a running start and gives message 10. Every other kind gives one stop
    // box without a message number, the -1 that codes() also reports for the drive warning, and
    // the entry keeps its type.
    void markerKinds()
    {
        QFETCH(FileKind, kind);
        FakePlatform platform;
        writeSettings(platform);
        const QString marker = platform.drive.testFile(QStringLiteral("TINY.0AS"));
        const QString outside = platform.drive.rootPath() + QStringLiteral("/outside");
        QString why;
        if (!makeFileKind(kind, marker, outside, QByteArrayLiteral(" \r\n"), &why))
            QSKIP(qPrintable(why));
        const QString outsideBefore = folderSnapshot(outside);
        const unsigned typeBefore = entryType(marker);

        RunUnderTest logic(platform.services(), tinyContent());
        {
            HangGuard guard("start-up with this kind of retake marker");
            if (kind == FileKind::Regular)
                logic.Form_Load();
            else
                QVERIFY_THROWS_EXCEPTION(ProgramEnd, logic.Form_Load());
        }
        QCOMPARE(folderSnapshot(outside), outsideBefore);
        if (kind == FileKind::Regular) {
            // The marker of an ended run is deleted and a new one held.
            QVERIFY(platform.dialogs.boxes.empty());
            QVERIFY(logic.holdsRetakeMarker());
            QCOMPARE(entryType(marker), unsigned(S_IFREG));
            QCOMPARE(QFileInfo(marker).size(), 0);
            return;
        }
        if (kind == FileKind::EmptyRegular) {
            QCOMPARE(platform.dialogs.codes(), std::vector<int>{10});
            return;
        }
        QCOMPARE(platform.dialogs.codes(), std::vector<int>{-1});
        const MessageRequest &box = platform.dialogs.boxes[0];
        QCOMPARE(box.flags, int(MbIconStop));
        QVERIFY2(box.text.contains(QStringLiteral(" не може да бъде създаден или изтрит (на мястото на файла има ")),
                 qPrintable(box.text));
        QCOMPARE(entryType(marker), typeBefore);
    }

    // Only the records the program uses are read, however long the file is: a sparse file of
    // 3 GiB (a whole number of records) starts like a short one.
    void longSettingsFileIsReadOnlyAsFarAsItsRecordsGo()
    {
        FakePlatform platform;
        writeSettings(platform, {{TimePerQuestionMinutes, 2}},
                                 {{FirstGradeRecord, QStringLiteral("50    Среден")}}, 83);
        QFile settings(platform.drive.testFile(QStringLiteral("TINY.CFG")));
        // 3 << 30 is 3221225472, past the 32-bit signed range, hence the qint64 shift.
        const qint64 length = qint64(3) << 30;
        QCOMPARE(length % SettingsRecordLength, 0);
        // Resizing extends the written records to the full length; the records written before stay
        // at the start of the file.
        QVERIFY(settings.resize(length));
        CountingFiles files;
        WindowServices services = platform.services();
        services.files = &files;
        RunUnderTest logic(services, tinyContent());
        logic.Form_Load();
        QVERIFY(platform.dialogs.boxes.empty());
        QCOMPARE(int(logic.setup().TimeLimit), 120);
        QCOMPARE(int(logic.setup().grades.count), 1);
        QCOMPARE(logic.setup().grades.texts[1], QStringLiteral("Среден"));
        // The bytes read may not pass the end of the last grade record, even though the file is
        // gigabytes long.
        QVERIFY2(files.bytesRead <= LastGradeRecord * SettingsRecordLength,
                 qPrintable(QString::number(files.bytesRead)));
    }
};

// Runs the test without a GUI application; the moc include below is needed because the Q_OBJECT
// class lives in this .cpp file.
QTEST_GUILESS_MAIN(StartUpTest)
#include "tst_start_up.moc"
