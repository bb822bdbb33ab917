// Copy blocking, the Help menu on a right press, the confirmed exit from the menu bar or from
// the desktop's close request, and the same exit without its question at the end of the desktop
// session.

#include "support/failing_files.h"
#include "support/results_fixture.h"

#include "run/input_codes.h"

#include <QFile>
#include <QtTest>

using namespace veriton;
using namespace veriton::test;

namespace {

// A run registered with a results file, standing at question 1 (which asks for a written
// justification in this quiz).
std::unique_ptr<QuizRun> registeredRun(const QMap<int, double> &settings = {{ResultsFileNumber, 1},
                                                                           {ResultsFileFormat, 1}})
{
    auto run = std::make_unique<QuizRun>(settings);
    run->start();
    run->t().setRegistered(QStringLiteral("Ана"), QStringLiteral(" 1"), QStringLiteral(" 9а"),
                           QStringLiteral("1234"));
    // Returns null when the header cannot be written, and each caller's QVERIFY(run) then stops
    // the test at that point.
    if (!run->t().writeHeader())
        return nullptr;
    return run;
}

// Path of the marker file on the fake drive. It exists from start-up and is gone after a confirmed
// end or a session end.
QString markerPath(QuizRun &run)
{
    return run.fake.drive.testFile(QStringLiteral("MERIDAX.0AS"));
}

} // namespace

class CopyExitTest : public QObject {
    Q_OBJECT

private slots:
    void ctrlKey_data();
    void ctrlKey();
    void heldCtrlRepeats();
    void textBoxPress_data();
    void textBoxPress();
    void windowPress_data();
    void windowPress();

    void exitDeclinedChangesNothing();
    void exitBeforeRegistration();
    void exitKeepsJustification_data();
    void exitKeepsJustification();
    void closeRequestAsksFirst_data();
    void closeRequestAsksFirst();
    void sessionEndAsTheExit_data();
    void sessionEndAsTheExit();
    void sessionEndUnderTheNextQuestionsNotice();
    void sessionEndThatCannotWrite();
};

// record13 is the CopyingAllowed setting: only 1 allows copying, while 0 and -1 both block it. A
// blocked Ctrl press cuts the selection to one character and clears the clipboard once. A focused
// control without text (-1) keeps -1 but still gets the clear. Key 67 changes nothing.
void CopyExitTest::ctrlKey_data()
{
    QTest::addColumn<int>("record13");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("before"); // selection length of the focused control
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("clears");
    QTest::newRow("caret only: one character selected") << 0 << KeyControl << 0 << 1 << 1;
    QTest::newRow("long selection shortened") << 0 << KeyControl << 12 << 1 << 1;
    QTest::newRow("record 13 negative blocks too") << -1 << KeyControl << 3 << 1 << 1;
    QTest::newRow("focused control without text") << 0 << KeyControl << -1 << -1 << 1;
    QTest::newRow("another key") << 0 << 67 << 12 << 12 << 0;
    QTest::newRow("copying allowed") << 1 << KeyControl << 12 << 12 << 0;
}

void CopyExitTest::ctrlKey()
{
    QFETCH(int, record13);
    QFETCH(int, keyCode);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(int, clears);
    QuizRun run({{CopyingAllowed, record13}});
    run.start();
    run.fake.selection.active = before;
    run.t().Form_KeyDown(keyCode);
    QCOMPARE(run.fake.selection.active, after);
    QCOMPARE(run.fake.clipboard.clears, clears);
}

// With no settings, copying is blocked, and each repeated Ctrl press shortens and clears again: 3
// presses give 3 clears.
void CopyExitTest::heldCtrlRepeats()
{
    QuizRun run({});
    run.start();
    for (int i = 0; i < 3; ++i) {
        run.fake.selection.active = 4;
        run.t().Form_KeyDown(KeyControl);
        QCOMPARE(run.fake.selection.active, 1);
    }
    QCOMPARE(run.fake.clipboard.clears, 3);
}

// While copying is blocked, a left press cuts a longer selection to one character without a clear.
// A right press shortens it and always clears, even when nothing is selected. A middle press, or
// any press while copying is allowed, changes nothing.
void CopyExitTest::textBoxPress_data()
{
    QTest::addColumn<int>("record13");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("selected"); // in the pressed box, which has the focus
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("clears");
    QTest::newRow("left, nothing selected") << 0 << ButtonLeft << 0 << 0 << 0;
    QTest::newRow("left, one character") << 0 << ButtonLeft << 1 << 1 << 0;
    QTest::newRow("left, two characters") << 0 << ButtonLeft << 2 << 1 << 0;
    QTest::newRow("right, nothing selected") << 0 << ButtonRight << 0 << 0 << 1;
    QTest::newRow("right, long selection") << 0 << ButtonRight << 9 << 1 << 1;
    QTest::newRow("middle") << 0 << ButtonMiddle << 9 << 9 << 0;
    QTest::newRow("copying allowed, right") << 1 << ButtonRight << 9 << 9 << 0;
}

void CopyExitTest::textBoxPress()
{
    QFETCH(int, record13);
    QFETCH(int, button);
    QFETCH(int, selected);
    QFETCH(int, after);
    QFETCH(int, clears);
    QuizRun run({{CopyingAllowed, record13}});
    run.start();
    run.fake.selection.active = selected;
    // Box 3 has the focus, so its own selection and the active one start equal.
    run.fake.selection.boxes[3] = selected;
    run.t().Text_otg_MouseDown(3, button);
    QCOMPARE(run.fake.selection.active, after);
    QCOMPARE(run.fake.clipboard.clears, clears);
}

// A right press on the window pops up the menu and clears the clipboard whether or not copying is
// allowed. Left and middle presses do neither.
void CopyExitTest::windowPress_data()
{
    QTest::addColumn<int>("record13");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("popups");
    QTest::newRow("right, blocking") << 0 << ButtonRight << 1;
    QTest::newRow("right, copying allowed") << 1 << ButtonRight << 1;
    QTest::newRow("left") << 0 << ButtonLeft << 0;
    QTest::newRow("middle") << 0 << ButtonMiddle << 0;
}

// Before registration too: the menu pops up, and the clipboard is emptied once it has closed.
void CopyExitTest::windowPress()
{
    QFETCH(int, record13);
    QFETCH(int, button);
    QFETCH(int, popups);
    QuizRun run({{CopyingAllowed, record13}});
    run.start();
    int clearsWhileOpen = -1;
    run.fake.dialogs.onPopup = [&] { clearsWhileOpen = run.fake.clipboard.clears; };
    run.t().Form_MouseDown(button);
    QCOMPARE(run.fake.dialogs.popups, popups);
    QCOMPARE(run.fake.clipboard.clears, popups);
    if (popups)
        QCOMPARE(clearsWhileOpen, 0);
}

// Answering no to message 2 gives status -1 and leaves everything as it was: the results file
// holds only the header, the marker stays, and the question, the percent and the marks are
// unchanged.
void CopyExitTest::exitDeclinedChangesNothing()
{
    auto run = registeredRun();
    QVERIFY(run);
    const QByteArray header = run->resultsBytes();
    run->t().answer(1, QStringLiteral("1010"));
    run->t().setPercent(7);
    run->fake.dialogs.answers = {AnswerNo};
    // endStatus is -1 when the run goes on and 0 after a normal end. sessionEndThatCannotWrite
    // gives 1.
    QCOMPARE(endStatus([&] { run->t().mnuKrajtest_Click(); }), -1);
    QCOMPARE(run->fake.dialogs.codes(), std::vector<int>{2});
    QCOMPARE(run->resultsBytes(), header);
    QVERIFY(run->t().holdsRetakeMarker());
    QVERIFY(QFile::exists(markerPath(*run)));
    QCOMPARE(run->t().navigation().questionIndex(), int16_t(1));
    QCOMPARE(run->t().score().percent(), int16_t(7));
    // The four marks given as "1010" are stored as "101000".
    QCOMPARE(run->t().questions()[1].UserMarks, QStringLiteral("101000"));
}

// A confirmed exit before registration removes the marker but creates no results file, and
// question 0's row 7 stays empty.
void CopyExitTest::exitBeforeRegistration()
{
    QuizRun run({{ResultsFileNumber, 1}, {ResultsFileFormat, 1}});
    run.start();
    QVERIFY(QFile::exists(markerPath(run)));
    run.fake.dialogs.answers = {AnswerYes};
    QCOMPARE(endStatus([&] { run.t().mnuKrajtest_Click(); }), 0);
    QCOMPARE(run.fake.dialogs.codes(), std::vector<int>{2});
    QVERIFY(!run.t().holdsRetakeMarker());
    QVERIFY(!QFile::exists(markerPath(run)));
    QVERIFY(!QFile::exists(run.t().resultsPath()));
    QCOMPARE(run.t().content().row(AnswerList(0), 7), QString());
}

// row7 is AnswerList(1) row 7 after the exit. It holds the typed text unless the help box is
// locked, in which case it reads "?".
void CopyExitTest::exitKeepsJustification_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("row7"); // afterwards
    QTest::newRow("declined") << false << int(AnswerNo) << "Защото е твърд.";
    QTest::newRow("confirmed") << false << int(AnswerYes) << "Защото е твърд.";
    QTest::newRow("help box locked") << true << int(AnswerYes) << "?";
}

// The text typed into the help box is saved before message 2 asks, so the report has it.
void CopyExitTest::exitKeepsJustification()
{
    QFETCH(bool, locked);
    QFETCH(int, answer);
    QFETCH(QString, row7);
    auto run = registeredRun();
    QVERIFY(run);
    QCOMPARE(run->t().argumentMode(), uint8_t(1));
    run->t().form().Text_otg[7].text = QStringLiteral("Защото е твърд.");
    run->t().form().Text_otg[7].locked = locked;
    QString rowWhenAsked;
    run->fake.dialogs.onBox = [&](const MessageRequest &box) {
        if (box.code == 2)
            rowWhenAsked = run->t().content().row(AnswerList(1), 7);
    };
    run->fake.dialogs.answers = {answer};
    const int status = endStatus([&] { run->t().mnuKrajtest_Click(); });
    QCOMPARE(status, answer == AnswerYes ? 0 : -1);
    QCOMPARE(rowWhenAsked, row7);
    QCOMPARE(run->t().content().row(AnswerList(1), 7), row7);
    const QStringList lines = cp1251Lines(run->resultsBytes());
    if (answer == AnswerYes)
        QCOMPARE(lines.value(2), row7);
    else
        QCOMPARE(lines.size(), 1);
}

// The close request asks message 2 just like the menu item. Leaving writes the header line
// followed by the 17 + 5 report lines.
void CopyExitTest::closeRequestAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("lines");
    QTest::newRow("stay") << int(AnswerNo) << -1 << 1;
    QTest::newRow("leave") << int(AnswerYes) << 0 << 1 + 17 + 5;
}

void CopyExitTest::closeRequestAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(int, status);
    QFETCH(int, lines);
    auto run = registeredRun();
    QVERIFY(run);
    run->fake.dialogs.answers = {answer};
    QCOMPARE(endStatus([&] { run->t().Form_QueryUnload(); }), status);
    QCOMPARE(run->fake.dialogs.codes(), std::vector<int>{2});
    QCOMPARE(cp1251Lines(run->resultsBytes()).size(), lines);
}

void CopyExitTest::sessionEndAsTheExit_data()
{
    QTest::addColumn<bool>("underExitQuestion");
    QTest::newRow("while the learner writes") << false;
    QTest::newRow("under the exit question") << true;
}

// The justification as typed, the whole report and no marker, with no box shown; under the
// exit question, that question is the only box.
void CopyExitTest::sessionEndAsTheExit()
{
    QFETCH(bool, underExitQuestion);
    auto run = registeredRun();
    QVERIFY(run);
    run->t().answer(1, QStringLiteral("1010"));
    run->t().form().Text_otg[7].text = QStringLiteral("Защото е твърд.");
    run->t().form().Text_otg[7].locked = false;
    int status = -1;
    if (underExitQuestion) {
        // Ends the session from inside message 2, while that question is still open.
        run->fake.dialogs.onBox = [&](const MessageRequest &) { run->t().endForSessionEnd(); };
        status = endStatus([&] { run->t().mnuKrajtest_Click(); });
        QCOMPARE(run->fake.dialogs.codes(), std::vector<int>{2});
    } else {
        status = endStatus([&] { run->t().endForSessionEnd(); });
        QVERIFY(run->fake.dialogs.boxes.empty());
    }
    QCOMPARE(status, 0);
    const QStringList lines = cp1251Lines(run->resultsBytes());
    QCOMPARE(lines.size(), 1 + 17 + 5);
    QVERIFY(lines.value(1).contains(QStringLiteral(",1010  ,")));
    QCOMPARE(lines.value(2), QStringLiteral("Защото е твърд."));
    QVERIFY(!run->t().holdsRetakeMarker());
    QVERIFY(!QFile::exists(markerPath(*run)));
    // Once ended, a second end does nothing.
    QCOMPARE(endStatus([&] { run->t().endForSessionEnd(); }), -1);
}

// Back from question 2 to question 1, whose justification notice is open: the help box still
// shows question 2's text, which must not become question 1's justification.
void CopyExitTest::sessionEndUnderTheNextQuestionsNotice()
{
    // GoingBack allows the back button (cmdTest 3), and JustificationMode asks for a justification
    // on each question. Message 27 is shown when going back, and the session ends inside it.
    auto run = registeredRun({{ResultsFileNumber, 1}, {ResultsFileFormat, 1}, {GoingBack, 1},
                              {JustificationMode, 1}});
    QVERIFY(run);
    RunUnderTest &t = run->t();
    t.answer(1, QStringLiteral("1010"));
    t.form().Text_otg[7].text = QStringLiteral("Първа");
    t.cmdTest_Click(4); // next
    QCOMPARE(t.navigation().questionIndex(), int16_t(2));
    t.answer(2, QStringLiteral("0100"));
    t.form().Text_otg[7].text = QStringLiteral("Втора");
    t.form().Text_otg[7].locked = false;
    run->fake.dialogs.onBox = [&](const MessageRequest &box) {
        if (box.code == 27)
            t.endForSessionEnd();
    };
    QCOMPARE(endStatus([&] { t.cmdTest_Click(3); }), 0); // back
    QCOMPARE(t.content().row(AnswerList(1), 7), QStringLiteral("Първа"));
    QCOMPARE(t.content().row(AnswerList(2), 7), QStringLiteral("Втора"));
    const QStringList lines = cp1251Lines(run->resultsBytes());
    QCOMPARE(lines.value(2), QStringLiteral("Първа"));
    QCOMPARE(lines.value(4), QStringLiteral("Втора"));
}

// Nobody is there to answer a box: a report that cannot be written leaves the header, and the
// end goes on with the marker removed.
void CopyExitTest::sessionEndThatCannotWrite()
{
    auto run = registeredRun();
    QVERIFY(run);
    const QByteArray header = run->resultsBytes();
    // Swaps the run's file service for a FailingFiles set up with one stopped replace, so the
    // report cannot be written. Status 1 marks an end without the report.
    FailingFiles files;
    files.stoppedReplaces = 1;
    run->t().services().files = &files;
    QCOMPARE(endStatus([&] { run->t().endForSessionEnd(); }), 1);
    QVERIFY(run->fake.dialogs.boxes.empty());
    QCOMPARE(run->resultsBytes(), header);
    QVERIFY(!QFile::exists(markerPath(*run)));
}

QTEST_GUILESS_MAIN(CopyExitTest)
#include "tst_copy_exit.moc"
