// Reading the settings file: record values, the grade scale, clamps and defaults.

#include "content/settings_file.h"
#include "support/run_under_test.h"
#include "platform/cp1251.h"
#include "run/test_nach.h"
#include "support/startup_fixture.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>
#include <cmath>
#include <cstring>
#include <limits>

using namespace veriton;
using namespace veriton::test;

namespace {

// One record's bytes with a raw double value and a raw 36-byte text field.
QByteArray record(double value, const QByteArray &text = QByteArray(36, ' '))
{
    // The buffer is zero-filled to the 48-byte record size the tests assume: the double takes
    // bytes 0 to 7, bytes 8 to 11 stay zero and the text field fills bytes 12 to 47.
    QByteArray bytes(48, '\0');
    quint64 raw;
    // Copying the bit pattern into an integer with memcpy lets qToLittleEndian store the double's
    // bytes in file order on any host.
    std::memcpy(&raw, &value, sizeof raw);
    qToLittleEndian(raw, bytes.data());
    // leftJustified with truncation pads a short text with blanks and cuts a long one, so exactly
    // 36 bytes are always copied.
    std::memcpy(bytes.data() + 12, text.leftJustified(36, ' ', true).constData(), 36);
    return bytes;
}

} // namespace

// Tests parseSettingsFile on built bytes and the sample file, then the clamps that Form_Load
// applies through RunUnderTest after reading the settings.
class SettingsFileTest : public QObject {
    Q_OBJECT
private slots:
    // A stored double is checked against the integer it reads as. Halves go to the even neighbour
    // (2.5 to 2, 3.5 to 4, -2.5 to -2). NaN reads 0. Anything outside the 16-bit signed range,
    // infinity included, saturates to 32767 or -32768.
    void recordValues_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("2.5 halves to even") << 2.5 << 2;
        QTest::newRow("3.5 halves to even") << 3.5 << 4;
        QTest::newRow("-0.5 gives 0") << -0.5 << 0;
        QTest::newRow("-2.5 gives -2") << -2.5 << -2;
        QTest::newRow("2.6 rounds up") << 2.6 << 3;
        QTest::newRow("not a number reads 0") << std::numeric_limits<double>::quiet_NaN() << 0;
        QTest::newRow("too large saturates") << 1e9 << 32767;
        QTest::newRow("too small saturates") << -1e9 << -32768;
        QTest::newRow("infinity saturates") << std::numeric_limits<double>::infinity() << 32767;
    }
    void recordValues()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        // Record 1 is written as zero so that element 0 staying 0 shows the value went only to
        // element 1.
        QByteArray bytes = record(0) + record(value); // record 2 holds the value
        const SettingsFileData data = parseSettingsFile(bytes);
        QCOMPARE(int(data.values[1]), expected);
        QCOMPARE(int(data.values[0]), 0);
    }

    // Twenty bytes follow two whole records; they are less than one 48-byte record and must not be
    // read as a third.
    void missingRecordsStayZeroAndTrailingBytesAreIgnored()
    {
        QByteArray bytes = record(7) + record(8) + QByteArray(20, 'x');
        const SettingsFileData data = parseSettingsFile(bytes);
        QCOMPARE(int(data.values[0]), 7);
        QCOMPARE(int(data.values[1]), 8);
        // Records never written keep their zeroed elements, up to element 70.
        for (int i = 2; i <= 70; ++i)
            QCOMPARE(int(data.values[i]), 0);
        QCOMPARE(int(data.grades.count), 0);
    }

    // Seventy value records are built and two raw records follow as records 71 and 72. Their
    // doubles are not stored as values, and their blank text fields give no grade.
    void recordsBeyond70AreNotValues()
    {
        QMap<int, double> values;
        for (int r = 1; r <= 70; ++r)
            values.insert(r, r);
        QByteArray bytes = buildSettingsFile(values, {}, 70);
        bytes += record(99) + record(99); // records 71 and 72 carry values, not grades
        const SettingsFileData data = parseSettingsFile(bytes);
        QCOMPARE(int(data.values[69]), 70);
        // Element 70 would be record 71, which is read only as a grade record.
        QCOMPARE(int(data.values[70]), 0); // element 70 is never loaded
        QCOMPARE(int(data.grades.count), 0);
    }

    // The Cyrillic row is cut to 35 characters so the text and the marker together fill the
    // 36-character field.
    void decryptInvertsScramble_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::newRow("mark") << QStringLiteral("50    Среден (3.00)");
        QTest::newRow("all Cyrillic letters")
            << QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯабвгдежзийклмнопрстуфхцчшщъьюя").left(35);
        QTest::newRow("leading blanks kept") << QStringLiteral("   x");
        QTest::newRow("empty") << QString();
    }
    void decryptInvertsScramble()
    {
        QFETCH(QString, plain);
        // The scrambled field always has 36 characters, whatever the length of the plain text.
        const QString field = scrambleGradeText(plain);
        QCOMPARE(field.size(), 36);
        // Through the bytes of the file and back.
        QCOMPARE(Fn_Decrypt(fromCp1251(toCp1251(field))), plain);
    }

    // The field is laid out as decryption expects it. Reversing "   #" + B + A gives A + B + "#
    // ". Dropping the trailing blanks and then the marker leaves A + B, and the xor with GradeKey
    // turns them back into "AB".
    void decryptSteps()
    {
        // Reverse, drop trailing blanks and the marker, then each code xor the key.
        const QChar scrambledA(fromCp1251(QByteArray(1, char(uint8_t('A') ^ GradeKey))).at(0));
        const QChar scrambledB(fromCp1251(QByteArray(1, char(uint8_t('B') ^ GradeKey))).at(0));
        const QString field = QStringLiteral("   #") + scrambledB + scrambledA;
        QCOMPARE(Fn_Decrypt(field), QStringLiteral("AB"));
        // A field of blanks only, a lone marker and an empty string all decrypt to an empty
        // string.
        QCOMPARE(Fn_Decrypt(QString(36, QLatin1Char(' '))), QString());
        QCOMPARE(Fn_Decrypt(QStringLiteral("#")), QString());
        QCOMPARE(Fn_Decrypt(QString()), QString());
        // Comparing the argument after the call checks that Fn_Decrypt leaves it unchanged.
        const QString argument = field;
        Fn_Decrypt(argument);
        QCOMPARE(argument, field);
    }

    // Only the space character is trimmed, and only at the end: inner and leading blanks stay, a
    // trailing tab stays, and all blanks give an empty string.
    void trimTrailingSpaces()
    {
        QCOMPARE(TrimTrailingSpaces(QStringLiteral(" a b  ")), QStringLiteral(" a b"));
        QCOMPARE(TrimTrailingSpaces(QStringLiteral("a\t")), QStringLiteral("a\t"));
        QCOMPARE(TrimTrailingSpaces(QStringLiteral("   ")), QString());
    }

    // Each row lists plain texts for records 71 onward and the thresholds and words of the entries
    // that should be accepted, in order. Each text has a number column of six characters followed
    // by the words.
    void gradeRecords_data()
    {
        QTest::addColumn<QStringList>("texts");       // plain texts of records 71.. ("" = blank)
        QTest::addColumn<QList<int>>("thresholds");   // accepted entries 1..
        QTest::addColumn<QStringList>("words");
        // After trimming, "50    ab" has eight characters and is dropped; "60    abc" has nine and
        // becomes entry 1.
        QTest::newRow("eight characters rejected, nine accepted")
            << QStringList{QStringLiteral("50    ab"), QStringLiteral("60    abc")}
            << QList<int>{60} << QStringList{QStringLiteral("abc")};
        // Leading blanks push the number out of its column, and the record is rejected.
        QTest::newRow("three leading blanks rejected")
            << QStringList{QStringLiteral("   50    Среден"), QStringLiteral("70    Добър")}
            << QList<int>{70} << QStringList{QStringLiteral("Добър")};
        // The rejected "x" uses no entry, so the third record becomes entry 2.
        QTest::newRow("a rejected record leaves no gap")
            << QStringList{QStringLiteral("50    Среден"), QStringLiteral("x"), QStringLiteral("70    Добър")}
            << QList<int>{50, 70} << QStringList{QStringLiteral("Среден"), QStringLiteral("Добър")};
        // Entries are not sorted by threshold.
        QTest::newRow("thresholds keep record order")
            << QStringList{QStringLiteral("80    A mark"), QStringLiteral("40    B mark")}
            << QList<int>{80, 40} << QStringList{QStringLiteral("A mark"), QStringLiteral("B mark")};
        // Text with no leading number gives threshold 0.
        QTest::newRow("no leading number gives 0")
            << QStringList{QStringLiteral("ab    Grade")} << QList<int>{0} << QStringList{QStringLiteral("Grade")};
        QTest::newRow("single digit threshold")
            << QStringList{QStringLiteral("7     Grade")} << QList<int>{7} << QStringList{QStringLiteral("Grade")};
        // A negative leading number gives threshold 0.
        QTest::newRow("negative threshold saturates to 0")
            << QStringList{QStringLiteral("-5    Grade")} << QList<int>{0} << QStringList{QStringLiteral("Grade")};
        // The trailing blanks are trimmed first, which leaves eight characters, so no entry is
        // made.
        QTest::newRow("trailing blanks trimmed before the length test")
            << QStringList{QStringLiteral("50    ab      ")} << QList<int>{} << QStringList{};
    }
    void gradeRecords()
    {
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, thresholds);
        QFETCH(QStringList, words);
        QMap<int, QString> grades;
        // Empty texts are skipped, so those records are written without a grade text. The file is
        // built to 83 records, the last grade record.
        for (int i = 0; i < texts.size(); ++i)
            if (!texts[i].isEmpty())
                grades.insert(71 + i, texts[i]);
        const SettingsFileData data = parseSettingsFile(buildSettingsFile({}, grades, 83));
        QCOMPARE(int(data.grades.count), thresholds.size());
        for (int k = 1; k <= thresholds.size(); ++k) {
            // Entries are indexed from 1, so k - 1 picks the matching item of the zero-based
            // lists.
            QCOMPARE(int(data.grades.thresholds[k]), thresholds[k - 1]);
            QCOMPARE(data.grades.texts[k], words[k - 1]);
        }
    }

    // Records 71 to 83 give 13 grades with thresholds 11 to 23. An 84th record with a valid grade
    // text is appended and must not become entry 14.
    void thirteenGradesAtMost()
    {
        QMap<int, QString> grades;
        for (int r = 71; r <= 83; ++r)
            grades.insert(r, QStringLiteral("%1    Grade %1").arg(r - 60));
        QByteArray bytes = buildSettingsFile({}, grades, 83);
        // The extra text is scrambled and converted to cp1251 bytes, as the file stores it.
        bytes += record(0, toCp1251(scrambleGradeText(QStringLiteral("99    Too late"))));
        const SettingsFileData data = parseSettingsFile(bytes);
        QCOMPARE(int(data.grades.count), 13);
        QCOMPARE(data.grades.texts[13], QStringLiteral("Grade 23"));
        QVERIFY(data.grades.texts[14].isEmpty());
    }

    void sampleSettingsFile()
    {
        QFile file(QStringLiteral(VERITON_SOURCE_DIR "/sample/MERIDAX.CFG"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The sample must hold whole 48-byte records.
        QCOMPARE(bytes.size() % 48, 0);
        const SettingsFileData data = parseSettingsFile(bytes);
        QCOMPARE(int(data.grades.count), 4);
        QCOMPARE(int(data.grades.thresholds[1]), 50);
        QCOMPARE(data.grades.texts[4], QStringLiteral("Отличен (6.00)"));
        // ResultsFileFormat is a record number, so its element is one lower.
        QCOMPARE(int(data.values[ResultsFileFormat - 1]), 1); // results as CSV
    }

    // ---- The reading at start-up, with its clamps ------------------------------------------

    void obligatoryCount_data()
    {
        // The obligatory count is raised to at least 5 and lowered to at most the question count.
        // For example, 6 with 5 questions gives 5, and a negative value gives 5.
        QTest::addColumn<double>("record32");
        QTest::addColumn<QString>("questions");
        QTest::addColumn<int>("expected");
        QTest::newRow("3 raised to 5") << 3.0 << "17" << 5;
        QTest::newRow("12 of 17") << 12.0 << "17" << 12;
        QTest::newRow("40 lowered to 17") << 40.0 << "17" << 17;
        QTest::newRow("300 gives the question count") << 300.0 << "17" << 17;
        QTest::newRow("negative gives 5") << -4.0 << "17" << 5;
        QTest::newRow("6 of 5 gives 5") << 6.0 << "5" << 5;
    }
    void obligatoryCount()
    {
        QFETCH(double, record32);
        QFETCH(QString, questions);
        QFETCH(int, expected);
        FakePlatform platform;
        writeSettings(platform, {{ObligatoryQuestions, record32}});
        RunUnderTest logic(platform.services(), tinyContent(questions));
        // Form_Load reads the settings and applies the clamps, so it must run before setup() is
        // checked.
        logic.Form_Load();
        QCOMPARE(logic.setup().ObligatoryCount, expected);
    }

    void clampsAfterReading_data()
    {
        // FirstQuestion at 0 or below reads 1. A ColourDialog value of 0 or below disables the
        // colour menu item. ResultsFileFormat, written as 2, reads 0 unless the drive is fixed.
        QTest::addColumn<int>("driveType");
        QTest::addColumn<double>("record31");
        QTest::addColumn<double>("record17");
        QTest::addColumn<int>("first");
        QTest::addColumn<bool>("colourMenu");
        QTest::addColumn<int>("results");
        QTest::newRow("first question 0 reads 1") << int(DriveFixed) << 0.0 << 1.0 << 1 << true << 2;
        QTest::newRow("negative first question reads 1") << int(DriveFixed) << -3.0 << 1.0 << 1 << true << 2;
        QTest::newRow("first question kept") << int(DriveFixed) << 4.0 << 1.0 << 4 << true << 2;
        QTest::newRow("record 17 at 0 disables colours") << int(DriveFixed) << 1.0 << 0.0 << 1 << false << 2;
        QTest::newRow("no results file off a fixed disk") << int(DriveRemovable) << 1.0 << 1.0 << 1 << true << 0;
        // This row also shows that a negative record 17 disables the menu.
        QTest::newRow("nor on a network drive") << int(DriveNetwork) << 0.0 << -1.0 << 1 << false << 0;
    }
    void clampsAfterReading()
    {
        QFETCH(int, driveType);
        QFETCH(double, record31);
        QFETCH(double, record17);
        QFETCH(int, first);
        QFETCH(bool, colourMenu);
        QFETCH(int, results);
        FakePlatform platform(driveType);
        writeSettings(platform, {{ColourDialog, record17}, {FirstQuestion, record31},
                                 {ResultsFileFormat, 2}});
        RunUnderTest logic(platform.services(), tinyContent());
        logic.Form_Load();
        QCOMPARE(int(logic.setting(FirstQuestion)), first);
        QCOMPARE(logic.form().mnu_cwiat_fint.enabled, colourMenu);
        QCOMPARE(int(logic.setting(ResultsFileFormat)), results);
    }

    // Off a fixed disk the results format is cleared to 0. A results file that already exists,
    // with the clock set to its creation time, must then survive Form_Load, and no dialog with
    // code 20 may be shown.
    void noRepetitionGuardOffAFixedDisk()
    {
        FakePlatform platform(DriveRemovable);
        writeSettings(platform, {{ResultsFileFormat, 1}, {RepetitionInterval, 1}});
        QFile fresh(platform.drive.testFile(QStringLiteral("TINY00.CSV")));
        QVERIFY(fresh.open(QIODevice::WriteOnly));
        fresh.close();
        // The clock is set to the file's creation moment so the file is as recent as possible;
        // only the drive type can keep the guard from acting.
        platform.clock.moment = QDateTime::currentDateTime();
        RunUnderTest logic(platform.services(), tinyContent());
        logic.Form_Load();
        QVERIFY(fresh.exists());
        for (int code : platform.dialogs.codes())
            QVERIFY(code != 20);
    }

    // With zero records the file is empty. Defaults then hold: 5 obligatory questions, no grades,
    // the first question clamped to 1 and no shuffling.
    void emptyFileGivesDefaults()
    {
        FakePlatform platform;
        writeSettings(platform, {}, {}, 0);
        RunUnderTest logic(platform.services(), tinyContent());
        logic.Form_Load();
        QCOMPARE(logic.setup().ObligatoryCount, 5);
        QCOMPARE(int(logic.setup().grades.count), 0);
        QCOMPARE(int(logic.setting(FirstQuestion)), 1);
        QCOMPARE(int(logic.setting(ShuffleQuestions)), 0);
    }
};

// The moc output is included because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(SettingsFileTest)
#include "tst_settings_file.moc"
