// The results file: its name, its header at registration, the report at the end of the run
// byte for byte, and what the learner is told when it cannot be written.

#include "platform/cp1251.h"
#include "support/failing_files.h"
#include "support/results_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace veriton;
using namespace veriton::test;

namespace {

// The header expected after playExample's registration, with the column titles, the run's moment
// and the permutation 2413. exampleHeader swaps every comma for the separator under test, the
// empty field after the name column included.
const QString Header = QStringLiteral(
    "Име на теста,клас,№ в клас,Име презиме фамилия,, Дата ,05-21-2024, Час ,10:07:45,"
    " Вид пермутация ,2413, Допълнителни ");

// Its comma lets the tab rows show that justification lines keep their commas while question lines
// change theirs.
const QString Justification = QStringLiteral("Кварцът е силикат, а не карбонат.");

// The report of the example run: question 1 right, question 2 wrong, the exit on question 2.
// Each entry is one line; those marked as text are justification lines, which keep their
// commas whatever the separator.
struct Line {
    QString text;
    // Marks the lines that exampleReport copies as written, without putting the separator in place
    // of commas.
    bool justification = false;
};

// Each question line holds test name, class, number in class, name, question number, and marks
// padded to six. Then come validity and key joined by an underscore, the eighth field, seconds,
// attempts, and the hint string after an underscore; question 1's last three come from
// setQuestionHistory. A justification line follows exactly the question lines whose eighth field
// is 3 (questions 1, 4, 7, 11 and 15). Question 1's is the learner's text, the rest are "?".
const QList<Line> ExampleReport = {
    {"% успеваемост: , 33%,Словесна оценка ,Слаб (2.00), Въпрос , Отговор , Валидност ,"
     "Тежест , Секунди ,Опити, указания"},
    {"MERIDAX,10б, 7,Анонимен, 1,1010  , 1_1010  , 3, 42, 2,_01100"},
    {Justification, true},
    {"MERIDAX,10б, 7,Анонимен, 2,0010  ,-1_0100  , 1, 17, 3,_01200"},
    {"MERIDAX,10б, 7,Анонимен, 3,0000  , 0_0011  , 1, 0, 0,_00000"},
    {"MERIDAX,10б, 7,Анонимен, 4,0000  , 0_1001  , 3, 0, 0,_00000"},
    {"?", true},
    {"MERIDAX,10б, 7,Анонимен, 5,0000  , 0_0100  , 1, 0, 0,_00000"},
    {"MERIDAX,10б, 7,Анонимен, 6,0000  , 0_1000  , 1, 0, 0,_00000"},
    {"MERIDAX,10б, 7,Анонимен, 7,0000  , 0_0110  , 3, 0, 0,_00000"},
    {"?", true},
    {"MERIDAX,10б, 7,Анонимен, 8,0000  , 0_0001  , 1, 0, 0,_00000"},
    {"MERIDAX,10б, 7,Анонимен, 9,0000  , 0_1100  , 1, 0, 0,_00000"},
    {"MERIDAX,10б, 7,Анонимен, 10,0000  , 0_0010  , 1, 0, 0,_00000"},
    {"MERIDAX,10б, 7,Анонимен, 11,0000  , 0_1000  , 3, 0, 0,_00000"},
    {"?", true},
    {"MERIDAX,10б, 7,Анонимен, 12,0000  , 0_0101  , 1, 0, 0,_00000"},
    {"MERIDAX,10б, 7,Анонимен, 13,0000  , 0_0001  , 1, 0, 0,_00000"},
    {"MERIDAX,10б, 7,Анонимен, 14,0000  , 0_1110  , 1, 0, 0,_00000"},
    {"MERIDAX,10б, 7,Анонимен, 15,0000  , 0_0100  , 3, 0, 0,_00000"},
    {"?", true},
    {"MERIDAX,10б, 7,Анонимен, 16,0000  , 0_0010  , 1, 0, 0,_00000"},
    {"MERIDAX,10б, 7,Анонимен, 17,0000  , 0_1001  , 1, 0, 0,_00000"},
};

QByteArray fileBytes(const QStringList &lines)
{
    // Lines are joined with CR LF, and the last one gets its own CR LF. The whole text then goes
    // through toCp1251, so the result is the exact content expected on disk.
    return toCp1251(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QByteArray exampleReport(const QString &separator)
{
    QStringList lines;
    // Justification lines are copied as they stand; every other line has each comma replaced by
    // the separator, so the tab rows expect tabs between fields.
    for (const Line &line : ExampleReport) {
        QString text = line.text;
        if (!line.justification)
            text.replace(QLatin1Char(','), separator);
        lines << text;
    }
    return fileBytes(lines);
}

QByteArray exampleHeader(const QString &separator)
{
    QString text = Header;
    text.replace(QLatin1Char(','), separator);
    return fileBytes({text});
}

QMap<int, double> exampleSettings(int kind)
{
    // Results number 5 puts 05 into the file name, with five obligatory questions, no
    // justification mode and no registration check; kind picks the format.
    return {{ResultsFileNumber, 5}, {ResultsFileFormat, kind}, {ObligatoryQuestions, 5},
            {JustificationMode, 0}, {RegistrationRequired, 0}};
}

// The example run up to the exit: registered, question 1 right, question 2 wrong, standing at
// question 2.
void playExample(QuizRun &run)
{
    // start comes before registration, and the header is written right after registration, so the
    // file holds exactly exampleHeader before any answer is given.
    run.start();
    run.t().setRegistered(QStringLiteral("Анонимен"), QStringLiteral(" 7"), QStringLiteral("10б"),
                          QStringLiteral("2413"));
    QVERIFY(run.t().writeHeader());
    run.t().answer(1, QStringLiteral("1010"));
    // The history gives question 1 its 42 seconds, 2 attempts and hint string 01100, the values
    // its report line shows.
    run.t().setQuestionHistory(1, 42, 2, QStringLiteral("01100"));
    run.t().setJustification(1, Justification);
    // Moving to position 2 before the second answer leaves the run standing on question 2, where
    // the exit happens.
    run.t().standAt(2);
    run.t().answer(2, QStringLiteral("0010"));
    run.t().setQuestionHistory(2, 17, 3, QStringLiteral("01200"));
}

// The lines of a report written for the run as it stands.
QStringList reportLines(QuizRun &run)
{
    // Writes the report and reads the file back as CP1251 text split into lines.
    run.t().writeReport();
    return cp1251Lines(run.resultsBytes());
}

} // namespace

class ResultsFileTest : public QObject {
    Q_OBJECT

private slots:
    void fileName_data();
    void fileName();
    void workedExample_data();
    void workedExample();
    void neverShownQuestion_data();
    void neverShownQuestion();
    void validity_data();
    void validity();
    void commasStripped();
    void justificationLines_data();
    void justificationLines();
    void shuffledOrderKeepsContentOrder();
    void reportOnFirstQuestion();
    void noResultsFile_data();
    void noResultsFile();
    void headerDeletesLeftover();
    void reportWhenHeaderGone_data();
    void reportWhenHeaderGone();
    void repetitionGuard_data();
    void repetitionGuard();
    void linkAtTheResultsFilesPlace();

    void headerFolderReadOnly();
    void reportFolderReadOnly();
    void reportDiskFull();
    void reportKilledBeforeRename();
    void reportRenameFails();
};

void ResultsFileTest::fileName_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    // Non-negative numbers are written after a 0 (5 gives 05, 12 gives 012, 0 gives 00), while -3
    // stays -3. Kinds 1 and 2 give .CSV, and 3, 4 and 7 give .TXT.
    QTest::newRow("5 csv") << 5 << 1 << "\\TEST\\MERIDAX05.CSV";
    QTest::newRow("12 csv") << 12 << 2 << "\\TEST\\MERIDAX012.CSV";
    QTest::newRow("0 tab") << 0 << 3 << "\\TEST\\MERIDAX00.TXT";
    QTest::newRow("-3 tab") << -3 << 4 << "\\TEST\\MERIDAX-3.TXT";
    QTest::newRow("kind 7") << 5 << 7 << "\\TEST\\MERIDAX05.TXT";
}

void ResultsFileTest::fileName()
{
    QFETCH(int, number);
    QFETCH(int, kind);
    QFETCH(QString, name);
    QuizRun run({{ResultsFileNumber, number}, {ResultsFileFormat, kind}});
    run.start();
    // filePath gives the backslash form used in messages; localPath below maps it to the file on
    // the test drive.
    QCOMPARE(run.t().results().filePath(), name);
    run.t().setRegistered(QStringLiteral("Ана"), QStringLiteral(" 1"), QStringLiteral(" 9а"),
                          QStringLiteral("1234"));
    QVERIFY(run.t().writeHeader());
    // The header write must create the file under exactly that name.
    QVERIFY(QFile::exists(run.t().localPath(name)));
}

void ResultsFileTest::workedExample_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("fileName");
    // Kinds 1 and 2 write commas to a CSV name, and kinds 3 and 5 write tabs to a TXT name, all
    // from the same run.
    QTest::newRow("commas") << 1 << "," << "MERIDAX05.CSV";
    QTest::newRow("commas, kind 2") << 2 << "," << "MERIDAX05.CSV";
    QTest::newRow("tabs") << 3 << "\t" << "MERIDAX05.TXT";
    QTest::newRow("tabs from 5 up") << 5 << "\t" << "MERIDAX05.TXT";
}

void ResultsFileTest::workedExample()
{
    QFETCH(int, kind);
    QFETCH(QString, separator);
    QFETCH(QString, fileName);
    QuizRun run(exampleSettings(kind));
    playExample(run);
    const QString path = run.fake.drive.testFile(fileName);
    QCOMPARE(run.t().resultsPath(), path);
    // Before the exit, the file holds only the header.
    QCOMPARE(run.resultsBytes(), exampleHeader(separator));

    // The single Yes answers the exit confirmation, which is dialog 2.
    run.fake.dialogs.answers = {AnswerYes};
    QCOMPARE(endStatus([&] { run.t().mnuKrajtest_Click(); }), 0);

    QCOMPARE(run.fake.dialogs.codes(), std::vector<int>{2});
    const QByteArray report = run.resultsBytes();
    // On a mismatch the lines are compared one by one first, so a failure names the first
    // differing line instead of two long byte arrays. value() gives an empty string past the end
    // of the shorter list.
    if (report != exampleReport(separator)) {
        const QStringList got = cp1251Lines(report);
        const QStringList want = cp1251Lines(exampleReport(separator));
        for (int i = 0; i < std::max(got.size(), want.size()); ++i)
            QCOMPARE(got.value(i), want.value(i));
    }
    // The byte comparison still runs, so differences in line endings or encoding that the split
    // lines hide also fail the test.
    QCOMPARE(report, exampleReport(separator));
    // The summary's percentage and grade also land in Text_Dru[2] and Text_Dru[3].
    QCOMPARE(run.t().form().Text_Dru[2].text, QStringLiteral(" 33%"));
    QCOMPARE(run.t().form().Text_Dru[3].text, QStringLiteral("Слаб (2.00)"));
    // After a report written without faults, neither a retake marker file nor a .new file remains
    // beside the results.
    QVERIFY(!QFile::exists(run.fake.drive.testFile(QStringLiteral("MERIDAX.0AS"))));
    QVERIFY(!QFile::exists(path + QStringLiteral(".new")));
}

void ResultsFileTest::neverShownQuestion_data()
{
    QTest::addColumn<int>("answerCount");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("fields");
    QTest::newRow("4 answers") << 4 << "0100000" << ",0000  , 0_0100  , 1, 0, 0,_00000";
    // The marks and key fields keep as many characters as there are answers and are padded with
    // blanks to six: with 6 answers "0100100" becomes "010010", and with 2 it becomes "01    ".
    QTest::newRow("6 answers") << 6 << "0100100" << ",000000, 0_010010, 1, 0, 0,_00000";
    QTest::newRow("2 answers") << 2 << "0100000" << ",00    , 0_01    , 1, 0, 0,_00000";
}

void ResultsFileTest::neverShownQuestion()
{
    QFETCH(int, answerCount);
    QFETCH(QString, key);
    QFETCH(QString, fields);
    QuizLayout layout;
    layout.answerCount = answerCount;
    // keys[2] belongs to question 3, whose line is looked up below.
    layout.keys[2] = key;
    QuizRun run({{ResultsFileNumber, 1}, {ResultsFileFormat, 1}}, DriveFixed, layout);
    run.start();
    run.t().setRegistered(QStringLiteral("Ана"), QStringLiteral(" 1"), QStringLiteral(" 9а"),
                          QString("123456").left(answerCount));
    QVERIFY(run.t().writeHeader());
    const QStringList lines = reportLines(run);
    const QString prefix = QStringLiteral("MERIDAX, 9а, 1,Ана, 3,");
    // Question 3's line is found by its prefix, since its place in the file depends on the
    // justification lines before it.
    const auto line = std::find_if(lines.begin(), lines.end(),
                                   [&](const QString &l) { return l.startsWith(prefix); });
    QVERIFY(line != lines.end());
    QCOMPARE(*line, QStringLiteral("MERIDAX, 9а, 1,Ана, 3") + fields);
}

void ResultsFileTest::validity_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("field");
    // Validity is 1 only when the marks equal the key's first four characters. It is -1 for any
    // extra or missing mark, including a mark where the key has none.
    QTest::newRow("right") << "0011000" << "0011" << "0011  , 1_0011  ";
    QTest::newRow("one mark too many") << "0011000" << "0111" << "0111  ,-1_0011  ";
    QTest::newRow("one mark too few") << "0011000" << "0010" << "0010  ,-1_0011  ";
    QTest::newRow("no correct answer, left unmarked") << "0000000" << "0000" << "0000  , 0_0000  ";
    QTest::newRow("no correct answer, marked") << "0000000" << "1000" << "1000  ,-1_0000  ";
}

void ResultsFileTest::validity()
{
    QFETCH(QString, key);
    QFETCH(QString, marks);
    QFETCH(QString, field);
    QuizLayout layout;
    layout.keys[0] = key;
    QuizRun run({{ResultsFileNumber, 1}, {ResultsFileFormat, 1}}, DriveFixed, layout);
    run.start();
    run.t().setRegistered(QStringLiteral("Ана"), QStringLiteral(" 1"), QStringLiteral(" 9а"),
                          QStringLiteral("3142"));
    run.t().answer(1, marks);
    const QStringList lines = reportLines(run);
    QCOMPARE(lines.value(1).section(QLatin1Char(','), 5, 6), field);
}

// Commas, TABs and line breaks of the entries become blanks: fields and lines stay whole.
void ResultsFileTest::commasStripped()
{
    QuizRun run({{ResultsFileNumber, 1}, {ResultsFileFormat, 1}});
    run.start();
    // Each entry holds a comma, a TAB or a CR LF that would otherwise split a field or a line of
    // the file.
    run.t().setRegistered(QStringLiteral("Иван,Петров\tИванов"), QStringLiteral("1\t2"),
                          QStringLiteral("10\r\nа"), QStringLiteral("1234"));
    QVERIFY(run.t().writeHeader());
    QCOMPARE(run.t().form().Text_Dru[0].text, QStringLiteral("Иван Петров Иванов"));
    QCOMPARE(run.t().form().klas[0].items[0], QStringLiteral("1 2"));
    // The CR and LF of the class become two blanks, giving "10  а".
    QCOMPARE(run.t().form().klas[1].items[0], QStringLiteral("10  а"));
    const QStringList lines = reportLines(run);
    QCOMPARE(lines.size(), 1 + 17 + 5); // summary, questions, five justification lines
    for (int i = 1; i < lines.size(); ++i) {
        // Lines reading "?" are the content's own justification texts and carry no prefix.
        if (lines[i] == QLatin1String("?"))
            continue;
        // Fields follow the header's order, class before number, so the cleaned class comes second
        // and the number third.
        QVERIFY2(lines[i].startsWith(QStringLiteral("MERIDAX,10  а,1 2,Иван Петров Иванов, ")),
                 qPrintable(lines[i]));
    }
}

void ResultsFileTest::justificationLines_data()
{
    QTest::addColumn<int>("record21");
    QTest::addColumn<QString>("text");   // the learner's text for question 1, "" for none
    QTest::addColumn<QByteArray>("tail"); // the bytes after question 1's line
    // The learner's own text goes into the file as typed, commas, TAB and CR LF included, unlike
    // the registration entries in commasStripped.
    QTest::newRow("learner's text kept as typed")
        << 0 << "Първо, защото\tтака.\r\nВторо: ясно." << toCp1251("Първо, защото\tтака.\r\nВторо: ясно.\r\n");
    // An empty justification still takes its own line, a bare CR LF.
    QTest::newRow("empty justification") << 0 << "" << QByteArray("\r\n");
    // With record21 at 1, every question gets a justification line.
    QTest::newRow("justification asked of every question") << 1 << "Да" << toCp1251("Да\r\n");
}

void ResultsFileTest::justificationLines()
{
    QFETCH(int, record21);
    QFETCH(QString, text);
    QFETCH(QByteArray, tail);
    QuizRun run({{ResultsFileNumber, 1}, {ResultsFileFormat, 1}, {JustificationMode, record21}});
    run.start();
    run.t().setRegistered(QStringLiteral("Ана"), QStringLiteral(" 1"), QStringLiteral(" 9а"),
                          QStringLiteral("1234"));
    run.t().setJustification(1, text);
    QVERIFY(run.t().writeReport());
    const QByteArray bytes = run.resultsBytes();
    const QByteArray firstLine = toCp1251(QStringLiteral("MERIDAX, 9а, 1,Ана, 1,0000  , 0_1010  , 3, 0, 0,_00000\r\n"));
    // The line cannot be first, since the summary line comes before it.
    const qsizetype at = bytes.indexOf(firstLine);
    QVERIFY(at > 0);
    // The bytes right after question 1's line must be exactly tail, and a question line must
    // follow them, so the justification takes no more than the bytes it is given.
    QCOMPARE(bytes.mid(at + firstLine.size(), tail.size()), tail);
    QVERIFY(bytes.mid(at + firstLine.size() + tail.size()).startsWith("MERIDAX,"));
    // Questions never shown give the content's own text where they ask for one.
    const QStringList lines = cp1251Lines(bytes);
    const int questionLines = int(std::count_if(lines.begin(), lines.end(), [](const QString &l) {
        return l.startsWith(QLatin1String("MERIDAX,"));
    }));
    QCOMPARE(questionLines, 17);
    const int contentTexts = int(std::count(lines.begin(), lines.end(), QStringLiteral("?")));
    // With record21 at 1, all 16 other questions carry the content's "?". At 0, only the four
    // other questions whose eighth field is 3 do, as in ExampleReport.
    QCOMPARE(contentTexts, record21 == 1 ? 16 : 4);
}

void ResultsFileTest::shuffledOrderKeepsContentOrder()
{
    QuizRun run({{ResultsFileNumber, 1}, {ResultsFileFormat, 1}, {ShuffleQuestions, 1}});
    run.start();
    run.t().setRegistered(QStringLiteral("Ана"), QStringLiteral(" 1"), QStringLiteral(" 9а"),
                          QStringLiteral("1234"));
    run.t().useQuestionOrder(7, 3); // position 1 shows question 10
    // Question 10 is answered by its content number, not by the position that shows it.
    run.t().answer(10, QStringLiteral("0010"));
    const QStringList lines = reportLines(run);
    QStringList numbers;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("MERIDAX,")))
            numbers << line.section(QLatin1Char(','), 4, 4);
    }
    QStringList expected;
    for (int w = 1; w <= 17; ++w)
        expected << QStringLiteral(" %1").arg(w);
    QCOMPARE(numbers, expected);
    // The answer to question 10 sits on question 10's own line, whatever position showed it.
    QVERIFY(lines.contains(QStringLiteral("MERIDAX, 9а, 1,Ана, 10,0010  , 1_0010  , 1, 0, 0,_00000")));
}

// A run that ends while content question 1 is on screen keeps its report, whether that is the
// first position or a later one of a shuffled order.
void ResultsFileTest::reportOnFirstQuestion()
{
    QuizRun run({{ResultsFileNumber, 1}, {ResultsFileFormat, 1}, {ShuffleQuestions, 1}});
    run.start();
    run.t().setRegistered(QStringLiteral("Ана"), QStringLiteral(" 1"), QStringLiteral(" 9а"),
                          QStringLiteral("1234"));
    QVERIFY(run.t().writeHeader());
    run.t().useQuestionOrder(1, 16); // position 1 shows question 17, position 2 question 1
    run.t().answer(17, QStringLiteral("1001"));
    // Standing at position 2 puts content question 1 on screen when the exit comes.
    run.t().standAt(2);
    run.fake.dialogs.answers = {AnswerYes};
    QCOMPARE(endStatus([&] { run.t().mnuKrajtest_Click(); }), 0);
    const QStringList lines = cp1251Lines(run.resultsBytes());
    // The summary's first 20 characters carry this run's 11% figure.
    QCOMPARE(lines.value(0).left(20), QStringLiteral("% успеваемост: , 11%"));
    // Question 17's answer is reported on its own line with validity 1.
    QVERIFY(lines.contains(QStringLiteral("MERIDAX, 9а, 1,Ана, 17,1001  , 1_1001  , 1, 0, 0,_00000")));
}

void ResultsFileTest::noResultsFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("driveType");
    // Kinds 0 and -1, and removable or network drives, each keep the run away from both results
    // names.
    QTest::newRow("record 37 at 0") << 0 << int(DriveFixed);
    QTest::newRow("record 37 negative") << -1 << int(DriveFixed);
    QTest::newRow("removable drive") << 1 << int(DriveRemovable);
    QTest::newRow("network drive") << 3 << int(DriveNetwork);
}

void ResultsFileTest::noResultsFile()
{
    QFETCH(int, kind);
    QFETCH(int, driveType);
    // RepetitionInterval 1 would refuse a start beside a 30-minute-old results file, as
    // repetitionGuard shows; here the fresh files refuse nothing.
    QuizRun run({{ResultsFileNumber, 1}, {ResultsFileFormat, kind}, {RepetitionInterval, 1}}, driveType);
    // Files of an earlier run, of both kinds, just written: no guard, no deletion.
    for (const QString &name : {QStringLiteral("MERIDAX01.CSV"), QStringLiteral("MERIDAX01.TXT")}) {
        QFile old(run.fake.drive.testFile(name));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old\r\n");
    }
    run.start();
    // Boxes shown during start are discarded, so the codes below count only what the exit shows.
    run.fake.dialogs.clear();
    run.t().setRegistered(QStringLiteral("Ана"), QStringLiteral(" 1"), QStringLiteral(" 9а"),
                          QStringLiteral("1234"));
    QVERIFY(run.t().writeHeader());
    run.t().answer(1, QStringLiteral("1010"));
    run.fake.dialogs.answers = {AnswerYes};
    QCOMPARE(endStatus([&] { run.t().mnuKrajtest_Click(); }), 0);
    // Only the exit confirmation is shown; there is no write-failure message either.
    QCOMPARE(run.fake.dialogs.codes(), std::vector<int>{2});
    for (const QString &name : {QStringLiteral("MERIDAX01.CSV"), QStringLiteral("MERIDAX01.TXT")}) {
        QFile old(run.fake.drive.testFile(name));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old\r\n"));
    }
    // The folder holds three files at the end, the two planted ones among them.
    QCOMPARE(QDir(run.fake.drive.testFile(QString())).entryList(QDir::Files).size(), 3);
}

// A results file that turns up between start-up and registration is replaced by the header.
void ResultsFileTest::headerDeletesLeftover()
{
    QuizRun run(exampleSettings(1));
    run.start();
    // The leftover is written after start, so start's own handling of earlier files cannot have
    // removed it.
    QFile leftover(run.t().resultsPath());
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.write("an earlier report\r\n");
    leftover.close();
    // Dropping the write permissions means the header must take the file's place rather than write
    // into it.
    QVERIFY(leftover.setPermissions(QFile::ReadOwner | QFile::ReadGroup));
    run.t().setRegistered(QStringLiteral("Анонимен"), QStringLiteral(" 7"), QStringLiteral("10б"),
                          QStringLiteral("2413"));
    QVERIFY(run.t().writeHeader());
    // The file then holds the header alone; nothing of the leftover survives.
    QCOMPARE(run.resultsBytes(), exampleHeader(QStringLiteral(",")));
}

void ResultsFileTest::reportWhenHeaderGone_data()
{
    QTest::addColumn<bool>("folderToo");
    QTest::newRow("header file deleted") << false;
    QTest::newRow("TEST folder removed") << true;
}

// Whatever happened to the header during the run, the report still reaches its place.
void ResultsFileTest::reportWhenHeaderGone()
{
    QFETCH(bool, folderToo);
    QuizRun run(exampleSettings(1));
    playExample(run);
    const QString folder = run.fake.drive.testFile(QString());
    // Before the exit, either the whole TEST folder or just the header file is gone.
    if (folderToo)
        QVERIFY(QDir(folder).removeRecursively());
    else
        QVERIFY(QFile::remove(run.t().resultsPath()));
    run.fake.dialogs.answers = {AnswerYes};
    QCOMPARE(endStatus([&] { run.t().mnuKrajtest_Click(); }), 0);
    QCOMPARE(run.fake.dialogs.codes(), std::vector<int>{2});
    // The full report is written even so, the folder made again where it was removed.
    QCOMPARE(run.resultsBytes(), exampleReport(QStringLiteral(",")));
}

void ResultsFileTest::repetitionGuard_data()
{
    QTest::addColumn<int>("record39");
    QTest::addColumn<int>("age"); // milliseconds since the file's last change; -99999: no file
    QTest::addColumn<bool>("refused");
    // record39 at 1 guards 2400 seconds and at 2 guards 5400: a file younger than that refuses the
    // start.
    QTest::newRow("40 min guard, 30 min old") << 1 << 1800000 << true;
    QTest::newRow("40 min guard, 41 min old") << 1 << 2460000 << false;
    QTest::newRow("40 min guard, exactly 2400 s old") << 1 << 2400000 << false;
    // 2399.6 s passes like 2400 s, while 2399 s is refused.
    QTest::newRow("40 min guard, 2400 s by the second") << 1 << 2399600 << false;
    QTest::newRow("40 min guard, 2399 s by the second") << 1 << 2399000 << true;
    QTest::newRow("40 min guard, no file") << 1 << -99999 << false;
    QTest::newRow("90 min guard, 5399 s old") << 2 << 5399000 << true;
    QTest::newRow("90 min guard, 5400 s old") << 2 << 5400000 << false;
    QTest::newRow("no guard, just written") << 0 << 0 << false;
    // A negative age dates the file after the fake clock's moment, here by 60 seconds.
    QTest::newRow("record 39 at 7, dated in the future") << 7 << -60000 << true;
    QTest::newRow("record 39 at 7, just written") << 7 << 0 << false;
    QTest::newRow("record 39 at 3, two and a half hours old") << 3 << 8000000 << true;
    QTest::newRow("record 39 at 300, like 7: 10 s old") << 300 << 10000 << false;
}

void ResultsFileTest::repetitionGuard()
{
    QFETCH(int, record39);
    QFETCH(int, age);
    QFETCH(bool, refused);
    QuizRun run({{ResultsFileNumber, 5}, {ResultsFileFormat, 1}, {RepetitionInterval, record39}});
    // The planted file has the results name the start would use, number 5 with format 1.
    const QString path = run.fake.drive.testFile(QStringLiteral("MERIDAX05.CSV"));
    if (age != -99999) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier\r\n");
        file.flush();
        // The change time is set from the fake clock's moment, so the age is measured against that
        // clock rather than the wall clock.
        QVERIFY(file.setFileTime(run.fake.clock.moment.addMSecs(-age),
                                 QFileDevice::FileModificationTime));
    }
    // A refusal is expected to end the program with status 1 after dialog 20; otherwise the test
    // expects -1 from endStatus.
    const int status = endStatus([&] { run.start(); });
    QCOMPARE(status, refused ? 1 : -1);
    QCOMPARE(run.fake.dialogs.codes(), refused ? std::vector<int>{20} : std::vector<int>{});
    // A start that goes on removes the earlier file, while a refusal leaves it in place.
    QCOMPARE(QFile::exists(path), refused);
    if (refused) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("earlier\r\n"));
        // Refused before the retake marker is made.
        QVERIFY(!QFile::exists(run.fake.drive.testFile(QStringLiteral("MERIDAX.0AS"))));
    }
}

// The results file is the program's own: a link at its place, even one to a plain file just
// written, is not it. The guard does not count what the link points to, the start leaves the
// link where it is, and the header takes the link's place as a plain file of its own; what the
// link pointed to stays as it was.
void ResultsFileTest::linkAtTheResultsFilesPlace()
{
    QuizRun run({{ResultsFileNumber, 5}, {ResultsFileFormat, 1}, {RepetitionInterval, 1}});
    const QString path = run.fake.drive.testFile(QStringLiteral("MERIDAX05.CSV"));
    const QString target = run.fake.drive.rootPath() + QStringLiteral("/earlier.csv");
    {
        // The target lies at the drive's root, outside the TEST folder, and is dated at the fake
        // clock's moment. A plain results file this fresh would be refused by the 40-minute guard.
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier\r\n");
        file.flush();
        QVERIFY(file.setFileTime(run.fake.clock.moment, QFileDevice::FileModificationTime));
    }
    // QFile::link makes path a symbolic link to target.
    QVERIFY(QFile::link(target, path));
    run.start();
    // No box means the guard refused nothing, though the target is brand new.
    QVERIFY(run.fake.dialogs.boxes.empty());
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(QFileInfo(path).symLinkTarget(), target);
    QCOMPARE(readFileBytes(target), QByteArray("earlier\r\n"));
    run.t().setRegistered(QStringLiteral("Ана"), QStringLiteral(" 1"), QStringLiteral(" 9а"),
                          QStringLiteral("1234"));
    QVERIFY(run.t().writeHeader());
    // The header write replaced the link with a plain file and left the target untouched.
    QVERIFY(!QFileInfo(path).isSymLink());
    QVERIFY(run.resultsBytes().startsWith(toCp1251(QStringLiteral("Име на теста,"))));
    QCOMPARE(readFileBytes(target), QByteArray("earlier\r\n"));
}

// ---- Faults: the learner is told, and the file keeps what it held -------------------------

void ResultsFileTest::headerFolderReadOnly()
{
    QuizRun run(exampleSettings(1));
    run.start();
    FailingFiles files;
    files.readOnly = true;
    // The run's file services now fail every write as a read-only folder would, giving
    // files.reason as the cause.
    run.t().services().files = &files;
    run.t().setRegistered(QStringLiteral("Анонимен"), QStringLiteral(" 7"), QStringLiteral("10б"),
                          QStringLiteral("2413"));
    // writeHeader reports the failure by returning false and shows exactly one box.
    QVERIFY(!run.t().writeHeader());
    QCOMPARE(run.fake.dialogs.boxes.size(), size_t(1));
    const MessageRequest box = run.fake.dialogs.boxes[0];
    QCOMPARE(box.code, -1);
    QCOMPARE(box.title, QStringLiteral("Веритон"));
    QVERIFY(box.text.contains(QStringLiteral("\\TEST\\MERIDAX05.CSV")));
    QVERIFY(box.text.contains(files.reason));
    // Nothing is created at the results path.
    QVERIFY(!QFile::exists(run.t().resultsPath()));

    // Once the folder takes writes again, the next try writes the header.
    files.readOnly = false;
    // The same FailingFiles object, now writable, so only the flag separates failure from success.
    QVERIFY(run.t().writeHeader());
    QCOMPARE(run.resultsBytes(), exampleHeader(QStringLiteral(",")));
}

void ResultsFileTest::reportFolderReadOnly()
{
    QuizRun run(exampleSettings(1));
    playExample(run);
    FailingFiles files;
    files.readOnly = true;
    run.t().services().files = &files;
    run.fake.dialogs.answers = {AnswerYes, AnswerYes, AnswerNo}; // exit, try again, give up
    // Giving up ends the program with status 1.
    QCOMPARE(endStatus([&] { run.t().mnuKrajtest_Click(); }), 1);
    // Dialog 2 confirms the exit. Three -1 boxes follow: a failure question for each of the two
    // tries, then the final notice.
    QCOMPARE(run.fake.dialogs.codes(), (std::vector<int>{2, -1, -1, -1}));
    const MessageRequest box = run.fake.dialogs.boxes[1];
    QCOMPARE(box.title, QStringLiteral("Веритон"));
    QCOMPARE(box.flags & MbButtonsMask, int(MbYesNo));
    QVERIFY(box.text.contains(QStringLiteral("\\TEST\\MERIDAX05.CSV")));
    QVERIFY(box.text.contains(files.reason));
    // The question says what giving up costs, and giving up is confirmed in plain words.
    QVERIFY(box.text.contains(QStringLiteral("резултатите НЯМА да бъдат записани")));
    const MessageRequest last = run.fake.dialogs.boxes[3];
    QCOMPARE(last.title, QStringLiteral("Веритон"));
    QCOMPARE(last.flags & MbButtonsMask, int(MbOk));
    QVERIFY(last.text.contains(QStringLiteral("НЕ са записани")));
    QVERIFY(last.text.contains(QStringLiteral("\\TEST\\MERIDAX05.CSV")));
    // Both tries reached the replace step of the file services.
    QCOMPARE(files.replaceCalls, 2);
    // After giving up, the file still holds the header alone.
    QCOMPARE(run.resultsBytes(), exampleHeader(QStringLiteral(",")));
}

// The disk fills up while the report is written: a child process whose files may not grow
// beyond the header's size writes it with the real file statements.
void ResultsFileTest::reportDiskFull()
{
    QuizRun run(exampleSettings(1));
    playExample(run);
    const QByteArray header = run.resultsBytes();
    const QString path = run.t().resultsPath();

    // The child inherits the run and its fake services; the parent only waits and then inspects
    // the file.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Files may grow to at most 100 bytes beyond the header's size, so writing the report
        // fails partway. With SIGXFSZ ignored below, the oversize write fails with EFBIG instead
        // of killing the child.
        const rlimit limit{rlim_t(header.size() + 100), rlim_t(header.size() + 100)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_IGN);
        run.fake.dialogs.answers = {AnswerYes, AnswerNo}; // exit, then give up
        // Exit code 3 means mnuKrajtest_Click returned without a ProgramEnd, 4 that the status or
        // the boxes were wrong, and 0 that everything matched.
        int code = 3;
        try {
            run.t().mnuKrajtest_Click();
        } catch (const ProgramEnd &end) {
            const auto &boxes = run.fake.dialogs.boxes;
            // Three boxes are expected: the exit confirmation, the failure naming the path and the
            // EFBIG text, and the notice that the results were not saved.
            const bool told = boxes.size() == 3 && boxes[1].code == -1
                && boxes[1].text.contains(QStringLiteral("\\TEST\\MERIDAX05.CSV"))
                && boxes[1].text.contains(systemErrorText(EFBIG))
                && boxes[2].text.contains(QStringLiteral("НЕ са записани"));
            code = end.status == 1 && told ? 0 : 4;
        }
        ::_exit(code);
    }
    int status = 0;
    // The parent waits for its child and requires a normal exit with code 0.
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    // Whatever the child wrote, the results file still holds the header, and no .new file remains.
    QCOMPARE(run.resultsBytes(), header);
    QVERIFY(!QFile::exists(path + QStringLiteral(".new")));
}

// The process is killed after the new report is written beside the header and before it is
// renamed over it: the header stays whole, and the next report replaces it all the same.
void ResultsFileTest::reportKilledBeforeRename()
{
    QuizRun run(exampleSettings(1));
    playExample(run);
    const QByteArray header = run.resultsBytes();
    const QString path = run.t().resultsPath();

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        FailingFiles files;
        // The first replace stops between its steps and runs betweenSteps, which kills the child
        // with SIGKILL before the rename.
        files.stoppedReplaces = 1;
        files.betweenSteps = [] { ::raise(SIGKILL); };
        run.t().services().files = &files;
        run.fake.dialogs.answers = {AnswerYes};
        try {
            run.t().mnuKrajtest_Click();
        } catch (const ProgramEnd &) {
        }
        ::_exit(5);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // Only a kill by SIGKILL counts; exit code 5 would mean betweenSteps never ran.
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGKILL);
    QCOMPARE(run.resultsBytes(), header);
    // The new report is left beside the header as path.new.
    QVERIFY(QFile::exists(path + QStringLiteral(".new")));

    // The parent's run never saw the child's exit, so it still stands as playExample left it. Its
    // report replaces the header and clears the stale .new.
    QVERIFY(run.t().writeReport());
    QCOMPARE(run.resultsBytes(), exampleReport(QStringLiteral(",")));
    QVERIFY(!QFile::exists(path + QStringLiteral(".new")));
}

// The rename fails (the file is held by another program): the learner is told, tries again,
// and the second try writes the report.
void ResultsFileTest::reportRenameFails()
{
    QuizRun run(exampleSettings(1));
    playExample(run);
    const QByteArray header = run.resultsBytes();
    FailingFiles files;
    // Only the first replace stops; with no kill, that failure is reported and the retry goes
    // through.
    files.stoppedReplaces = 1;
    files.reason = QStringLiteral("файлът е зает от друга програма");
    // Between writing the new report and renaming it, the results file must still hold the header.
    files.betweenSteps = [&] { QCOMPARE(run.resultsBytes(), header); };
    run.t().services().files = &files;
    run.fake.dialogs.answers = {AnswerYes, AnswerYes}; // exit, try again
    // Every failure box, code -1, must find the header untouched at the moment it is shown.
    run.fake.dialogs.onBox = [&](const MessageRequest &box) {
        if (box.code == -1)
            QCOMPARE(run.resultsBytes(), header);
    };
    // The retry succeeds, so the exit ends with status 0 after one failure box.
    QCOMPARE(endStatus([&] { run.t().mnuKrajtest_Click(); }), 0);
    QCOMPARE(run.fake.dialogs.codes(), (std::vector<int>{2, -1}));
    QVERIFY(run.fake.dialogs.boxes[1].text.contains(files.reason));
    // The second try leaves the full example report in place of the header.
    QCOMPARE(run.resultsBytes(), exampleReport(QStringLiteral(",")));
}

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(ResultsFileTest)
#include "tst_results_file.moc"
