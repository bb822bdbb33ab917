// Moving through a run: next and previous with their checks and messages, the lock of the
// answers, the automatic end, and the explanation of a question.

#include "support/run_fixture.h"

#include <QtTest>

using namespace veriton;
using namespace veriton::test;

// Drives a simulated run through scripted learner actions and checks where navigation lands, which
// dialog codes were raised, whether the answer boxes are locked, and how the explanation and the
// learner's justification in box 7 behave. Each test builds a RunFixture from generated content
// and settings and registers the learner. It then replays a script through play or calls the
// form's handlers directly. Dialog answers are queued on the fake dialogs before the step that
// asks, so a "y" or "n" must come before the "N", "E" or "H" it answers. Results are read back
// from the navigation, the form controls, the question records and, for the report, the results
// file bytes.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Plays a script of learner actions, separated by blanks: "c2" ticks check box 2, "o2" clicks
// option button 2, "N" next, "P" previous, "E" explain, "H" the "?" button, "y"/"n" the answer
// to the next question box.
void play(RunFixture &f, const QString &script)
{
    RunUnderTest &t = f.t();
    // Blanks split the script and empty pieces are dropped, so an empty script plays nothing and
    // every step has at least one character for step[0]; the digits after "c" or "o" go through
    // toInt, which gives 0 when no number follows.
    for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QChar action = step[0];
        // Button indices follow the script letters: 4 next, 3 previous, 2 explain, 5 the "?"
        // button.
        if (action == QLatin1Char('c'))
            t.learnerClicksCheckBox(step.mid(1).toInt());
        else if (action == QLatin1Char('o'))
            t.learnerClicksOptionButton(step.mid(1).toInt());
        else if (action == QLatin1Char('N'))
            t.cmdTest_Click(4);
        else if (action == QLatin1Char('P'))
            t.cmdTest_Click(3);
        else if (action == QLatin1Char('E'))
            t.cmdTest_Click(2);
        else if (action == QLatin1Char('H'))
            t.cmdTest_Click(5);
        else if (action == QLatin1Char('y'))
            f.fake.dialogs.answers.push_back(AnswerYes);
        else if (action == QLatin1Char('n'))
            f.fake.dialogs.answers.push_back(AnswerNo);
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

// Whether the answer boxes of the question on screen are disabled (all of them) or free
// (all of them); anything else is a fault.
bool answersLocked(RunUnderTest &t)
{
    // Counts disabled boxes across indices 1..AnswerCount of the question on screen.
    int disabled = 0;
    for (int i = 1; i <= t.setup().AnswerCount; ++i) {
        // singleAnswerMode 1 reads the option-button array Otgowor_E; any other value reads the
        // check-box array Otgowor_M.
        const Control &box = t.singleAnswerMode() == 1 ? t.form().Otgowor_E[i] : t.form().Otgowor_M[i];
        disabled += box.enabled ? 0 : 1;
    }
    // A mixed state only warns and still reports unlocked, so a test expecting true fails on it.
    if (disabled != 0 && disabled != t.setup().AnswerCount)
        qWarning("answer boxes partly locked");
    // With AnswerCount 4, four disabled boxes give true, none give false, and two warn and give
    // false.
    return disabled == t.setup().AnswerCount;
}

// Line break used to build the expected explanation texts in box 7.
const QString CrLf = QStringLiteral("\r\n");

} // namespace

class NavigationTest : public QObject {
    Q_OBJECT
private slots:
    void runs_data();
    void runs();
    void automaticEnd_data();
    void automaticEnd();
    void explanationReminder();
    void explanationText_data();
    void explanationText();
    void explainUnanswered();
    void justificationKeptAcrossVisits();
    void justificationSavedWhenNextStops();
    void helpPageNeverTakesTheJustificationsPlace_data();
    void helpPageNeverTakesTheJustificationsPlace();
    void justificationSurvivesHelpPage_data();
    void justificationSurvivesHelpPage();
    void perQuestionClockAndBarHandshake();
};

// Each row gives the settings, a script, and the expected position, furthest position, question
// index, dialog codes in order, lock state and whether the "?" button (cmdTest[5]) is enabled.
void NavigationTest::runs_data()
{
    QTest::addColumn<SettingValues>("settings");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("maxPosition");
    QTest::addColumn<int>("question");
    QTest::addColumn<std::vector<int>>("codes");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("hintEnabled");
    using V = std::vector<int>;

    QTest::newRow("first question") << SettingValues{} << "" << 1 << 1 << 1 << V{} << false << true;
    QTest::newRow("answered moves on") << SettingValues{} << "c1 N" << 2 << 2 << 2 << V{} << false << true;
    // The "n" is queued first, so it answers the code 18 dialog raised by next on an unanswered
    // question, and the run stays at position 1.
    QTest::newRow("unanswered, No stays") << SettingValues{} << "n N" << 1 << 1 << 1 << V{18} << false << true;
    // Without NextLeavesUnanswered even "Yes" to code 18 keeps position 1.
    QTest::newRow("unanswered, Yes presents it again") << SettingValues{} << "y N" << 1 << 1 << 1 << V{18}
                                                       << false << true;
    // With NextLeavesUnanswered set, "Yes" to code 18 lets next move to position 2.
    QTest::newRow("unanswered, Yes moves with record 7")
        << SettingValues{{NextLeavesUnanswered, 1}} << "y N" << 2 << 2 << 2 << V{18}
        << false << true;
    // With GoingBack and NextLeavesUnanswered, next on an unanswered question moves without any
    // dialog.
    QTest::newRow("going back, moves with record 7")
        << SettingValues{{GoingBack, 1}, {NextLeavesUnanswered, 1}} << "N" << 2 << 2 << 2 << V{}
        << false << true;
    // GoingBack alone blocks next on an unanswered question silently: two presses, no codes, still
    // at 1.
    QTest::newRow("going back, stays without record 7")
        << SettingValues{{GoingBack, 1}} << "N N" << 1 << 1 << 1 << V{}
        << false << true;
    // Five of the seven presses reach position 6; each of the two extra presses raises code 23 and
    // stays at 6.
    QTest::newRow("last question")
        << SettingValues{{GoingBack, 1}, {NextLeavesUnanswered, 1}}
        << "N N N N N N N" << 6 << 6 << 6 << V{23, 23}
        << false << true;
    // N N reaches 3; the first two P return to 1 and the third stays there, while maxPosition
    // keeps 3.
    QTest::newRow("back from 1 stays at 1")
        << SettingValues{{GoingBack, 1}, {NextLeavesUnanswered, 1}} << "N N P P P" << 1 << 3 << 1 << V{}
        << false << true;
    QTest::newRow("back before any move does nothing")
        << SettingValues{{GoingBack, 1}} << "P" << 1 << 1 << 1 << V{}
        << false << true;
    // Without GoingBack the P step changes nothing after the move to 2.
    QTest::newRow("back button off moves nothing") << SettingValues{} << "c1 N P" << 2 << 2 << 2 << V{}
                                                   << false << true;
    // With Evaluation, an answered position behind the front is frozen: at 2 with the front at 4
    // the boxes are locked and "?" is off.
    QTest::newRow("revisit locked with evaluation")
        << SettingValues{{GoingBack, 1}, {Evaluation, 1}} << "c1 N c2 N c3 N P P"
        << 2 << 4 << 2 << V{} << true << false;
    // Position 3 is still behind the front at 4, so its boxes stay locked, but this row expects
    // the "?" button on.
    QTest::newRow("forward to a revisited position")
        << SettingValues{{GoingBack, 1}, {Evaluation, 1}} << "c1 N c2 N c3 N P P N"
        << 3 << 4 << 3 << V{} << true << true;
    QTest::newRow("front of the run is free")
        << SettingValues{{GoingBack, 1}, {Evaluation, 1}} << "c1 N c2 N c3 N P P N N"
        << 4 << 4 << 4 << V{} << false << true;
    // The question at the front, answered before going back, is still open when "next"
    // returns to it: only the positions behind the front are frozen.
    QTest::newRow("answered front is free on return")
        << SettingValues{{GoingBack, 1}, {Evaluation, 1}} << "c1 N c2 N c3 N c4 P N"
        << 4 << 4 << 4 << V{} << false << true;
    QTest::newRow("answered front is free after two steps back, training")
        << SettingValues{{GoingBack, 1}, {TrainingMode, 1}, {KeyAfterExplanation, 1}} << "c1 N c2 N c3 P P N N"
        << 3 << 3 << 3 << V{} << false << true;
    // Without Evaluation, the key or training, going back leaves answered questions open.
    QTest::newRow("revisit free without review")
        << SettingValues{{GoingBack, 1}} << "c1 N c2 N P" << 2 << 3 << 2 << V{}
        << false << true;
    QTest::newRow("revisit locked by the key")
        << SettingValues{{GoingBack, 1}, {KeyAfterExplanation, 1}} << "c1 N P" << 1 << 2 << 1 << V{}
        << true << false;
    QTest::newRow("revisit locked in training")
        << SettingValues{{GoingBack, 1}, {TrainingMode, 1}} << "c1 N P" << 1 << 2 << 1 << V{}
        << true << false;
    // The freeze needs an answer: an unanswered question behind the front stays free even with
    // Evaluation.
    QTest::newRow("unanswered revisit stays free")
        << SettingValues{{GoingBack, 1}, {Evaluation, 1}, {NextLeavesUnanswered, 1}}
        << "N P" << 1 << 2 << 1 << V{}
        << false << true;
    // FirstQuestion 5 makes positions 1, 2, 3 ask questions 5, 6 and then 1, so the third position
    // shows question 1.
    QTest::newRow("start question")
        << SettingValues{{FirstQuestion, 5}} << "c1 N c1 N" << 3 << 3 << 1 << V{} << false
        << true;
    QTest::newRow("option buttons")
        << SettingValues{{SingleAnswerButtons, 1}} << "o3 N o2 N" << 3 << 3 << 3 << V{} << false
        << true;
    // "y" answers the code 22 dialog raised by the "?" button, then answer 4 is ticked and next
    // moves on.
    QTest::newRow("hint used, then next")
        << SettingValues{{WrongAnswerRemoval, 1}} << "y H c4 N" << 2 << 2 << 2 << V{22}
        << false << true;
}

void NavigationTest::runs()
{
    QFETCH(SettingValues, settings);
    QFETCH(QString, script);
    // Every row shares one content built by fixtureContent(6, 4).
    RunFixture f(fixtureContent(6, 4), settings);
    f.registerLearner();
    play(f, script);
    RunUnderTest &t = f.t();
    QTEST(int(t.navigation().position()), "position");
    QTEST(int(t.navigation().maxPosition()), "maxPosition");
    QTEST(int(t.navigation().questionIndex()), "question");
    // codes lists every dialog code raised during the script, in order.
    QTEST(f.fake.dialogs.codes(), "codes");
    QTEST(answersLocked(t), "locked");
    QTEST(t.form().cmdTest[5].enabled, "hintEnabled");
    // The position label reads "№position/maxPosition/6", for example "№2/4/6" at position 2 with
    // the front at 4.
    QCOMPARE(t.form().Text_Dru[1].text, QStringLiteral("№%1/%2/6").arg(t.navigation().position()).arg(t.navigation().maxPosition()));
}

// Rows cover when next ends the run by itself at the obligatory position.
void NavigationTest::automaticEnd_data()
{
    QTest::addColumn<SettingValues>("settings");
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<std::vector<int>>("codes");
    using V = std::vector<int>;

    // With AutomaticEnd and ObligatoryQuestions 5, next at position 5 ends the run even
    // unanswered, with no dialog.
    QTest::newRow("unanswered at the obligatory position")
        << SettingValues{{AutomaticEnd, 1}, {ObligatoryQuestions, 5}}
        << "c1 N c1 N c1 N c1 N N" << true << V{};
    QTest::newRow("answered at the obligatory position")
        << SettingValues{{AutomaticEnd, 1}, {ObligatoryQuestions, 5}}
        << "c1 N c1 N c1 N c1 N c1 N" << true << V{};
    // Before position 5 the usual code 18 check applies and nothing ends.
    QTest::newRow("unanswered before it")
        << SettingValues{{AutomaticEnd, 1}, {ObligatoryQuestions, 5}} << "c1 N c1 N N" << false << V{18};
    // GoingBack disables the automatic end even when position 5 is passed.
    QTest::newRow("no automatic end with going back")
        << SettingValues{{GoingBack, 1}, {NextLeavesUnanswered, 1}, {AutomaticEnd, 1},
                         {ObligatoryQuestions, 5}}
        << "N N N N N" << false << V{};
    // Without AutomaticEnd, answering through position 5 does not end the run.
    QTest::newRow("no automatic end without record 9")
        << SettingValues{{ObligatoryQuestions, 5}} << "c1 N c1 N c1 N c1 N c1 N"
        << false << V{};
}

void NavigationTest::automaticEnd()
{
    QFETCH(SettingValues, settings);
    QFETCH(QString, script);
    QFETCH(bool, ends);
    RunFixture f(fixtureContent(6, 4), settings);
    f.registerLearner();
    bool ended = false;
    // The end of the run leaves play as a ProgramEnd exception, which is the only sign of it here.
    try {
        play(f, script);
    } catch (const ProgramEnd &) {
        ended = true;
    }
    QCOMPARE(ended, ends);
    QTEST(f.fake.dialogs.codes(), "codes");
    // A run that ended stays at the obligatory position 5.
    if (ends)
        QCOMPARE(int(f.t().navigation().position()), 5);
}

void NavigationTest::explanationReminder()
{
    FixtureContent content = fixtureContent(6, 4);
    // Only question 1 gets an explanation row, so its HelpUsage[4] starts at '1' while question 2
    // without one starts at '0'.
    content.question(1).explanation = {QStringLiteral("Ред А")};
    RunFixture f(content, {{TrainingMode, 1}});
    f.registerLearner();
    RunUnderTest &t = f.t();
    QCOMPARE(t.questions()[1].HelpUsage[4], QLatin1Char('1'));
    QCOMPARE(t.questions()[2].HelpUsage[4], QLatin1Char('0'));

    play(f, QStringLiteral("c1 n N"));   // "No": the explanation is shown instead of moving
    QCOMPARE(f.fake.dialogs.codes(), std::vector<int>{26});
    QCOMPARE(int(t.navigation().position()), 1);
    // After the explanation is shown, question 1's HelpUsage[4] becomes '2'.
    QCOMPARE(t.questions()[1].HelpUsage[4], QLatin1Char('2'));
    // The explanation row is appended to box 7 after a line break.
    QVERIFY(t.form().Text_otg[7].text.endsWith(CrLf + QStringLiteral("Ред А")));
    QVERIFY(answersLocked(t));

    play(f, QStringLiteral("N"));        // explanation read: no reminder
    QCOMPARE(f.fake.dialogs.codes(), std::vector<int>{26});
    QCOMPARE(int(t.navigation().position()), 2);

    // "Yes" to the reminder goes on to the other checks.
    RunFixture g(content, {{TrainingMode, 1}});
    g.registerLearner();
    play(g, QStringLiteral("c1 y N"));
    QCOMPARE(g.fake.dialogs.codes(), std::vector<int>{26});
    QCOMPARE(int(g.t().navigation().position()), 2);
    // Answering "Yes" skips the explanation, so HelpUsage[4] stays '1'.
    QCOMPARE(g.t().questions()[1].HelpUsage[4], QLatin1Char('1'));
}

// Rows give the key, the explanation rows, the text typed in box 7, the expected box 7 text and
// the expected row 7 of the answer list.
void NavigationTest::explanationText_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("slot");

    // Without justification the box gets a blank followed by each row on its own line, for example
    // " \r\nА\r\nБ".
    QTest::newRow("no justification") << "1000000" << QStringList{"А", "Б"} << QString()
                                      << " " + CrLf + "А" + CrLf + "Б" << QString();
    // With a key ending in '1' the typed text stays on top, followed by ten '=' and an empty line
    // before the rows.
    QTest::newRow("with justification") << "1000001" << QStringList{"А", "Б"} << "X"
                                        << "X" + CrLf + "==========" + CrLf + CrLf + "А" + CrLf + "Б"
                                        << "X";
    QTest::newRow("three rows") << "1000000" << QStringList{"1", "2", "3"} << QString()
                                << " " + CrLf + "1" + CrLf + "2" + CrLf + "3" << QString();
    // No rows and no justification leave only the blank.
    QTest::newRow("no rows") << "1000000" << QStringList{} << QString() << " " << QString();
    QTest::newRow("justification, no rows") << "1000001" << QStringList{} << "X"
                                            << "X" + CrLf + "==========" + CrLf << "X";
}

void NavigationTest::explanationText()
{
    QFETCH(QString, key);
    QFETCH(QStringList, rows);
    QFETCH(QString, typed);
    FixtureContent content = fixtureContent(6, 4);
    content.question(1).key = key;
    content.question(1).otherHelp = QStringLiteral("Друга помощ");
    content.question(1).explanation = rows;
    RunFixture f(content, {{KeyAfterExplanation, 1}});
    f.registerLearner();
    RunUnderTest &t = f.t();
    // The box is overwritten only when the row supplies text, otherwise it keeps what the fixture
    // put there.
    if (!typed.isEmpty())
        t.form().Text_otg[7].text = typed;
    // Ticks the correct answer 1 and the wrong answer 2, then asks for the explanation.
    play(f, QStringLiteral("c1 c2 E"));

    QTEST(t.form().Text_otg[7].text, "expected");
    // Row 7 receives the typed text only when the key asks for a justification; otherwise it stays
    // empty.
    QTEST(t.content().row(AnswerList(1), 7), "slot");
    QVERIFY(answersLocked(t));
    // The explanation also turns off the "?" button, locks box 7 and turns the Help menu on.
    QVERIFY(!t.form().cmdTest[5].enabled);
    QVERIFY(t.form().Text_otg[7].locked);
    QVERIFY(t.form().mnu_help.enabled);
    // The key: answer 1 correct and marked, answer 2 marked but wrong.
    QVERIFY(t.form().Text_otg[1].bold && !t.form().Text_otg[1].underline);
    QVERIFY(!t.form().Text_otg[2].bold && t.form().Text_otg[2].underline);
    QVERIFY(!t.form().Text_otg[3].bold && !t.form().Text_otg[3].underline);
    // Without record 6 the explanation is not recorded as used.
    QCOMPARE(t.questions()[1].HelpUsage[4], QLatin1Char('0'));
}

void NavigationTest::explainUnanswered()
{
    FixtureContent content = fixtureContent(6, 4);
    content.question(1).explanation = {QStringLiteral("Ред")};
    RunFixture f(content, {{KeyAfterExplanation, 1}, {TrainingMode, 1}});
    f.registerLearner();
    RunUnderTest &t = f.t();
    const QString before = t.form().Text_otg[7].text;
    // Explaining before any answer raises code 24 and changes neither the box, the HelpUsage flag
    // nor the lock.
    play(f, QStringLiteral("E"));
    QCOMPARE(f.fake.dialogs.codes(), std::vector<int>{24});
    QCOMPARE(t.form().Text_otg[7].text, before);
    QCOMPARE(t.questions()[1].HelpUsage[4], QLatin1Char('1'));
    QVERIFY(!answersLocked(t));
}

void NavigationTest::justificationKeptAcrossVisits()
{
    FixtureContent content = fixtureContent(6, 4);
    content.question(1).key = QStringLiteral("1000001");
    RunFixture f(content, {{GoingBack, 1}});
    f.registerLearner();
    RunUnderTest &t = f.t();
    // A key ending in '1' raises code 27 as soon as question 1 is shown, opens box 7 and turns the
    // Help menu off.
    QCOMPARE(f.fake.dialogs.codes(), std::vector<int>{27});
    QVERIFY(!t.form().mnu_help.enabled);
    QVERIFY(!t.form().Text_otg[7].locked);
    t.form().Text_otg[7].text = QStringLiteral("Моят довод");

    // Next stores the box text in row 7, then locks the box and shows a single blank.
    play(f, QStringLiteral("c1 N"));
    QCOMPARE(t.content().row(AnswerList(1), 7), QStringLiteral("Моят довод"));
    QVERIFY(t.form().mnu_help.enabled);
    QVERIFY(t.form().Text_otg[7].locked);
    QCOMPARE(t.form().Text_otg[7].text, QStringLiteral(" "));

    // Going back raises code 27 again, restores the stored text and reopens the box.
    play(f, QStringLiteral("P"));
    QCOMPARE(f.fake.dialogs.codes(), (std::vector<int>{27, 27}));
    QCOMPARE(t.form().Text_otg[7].text, QStringLiteral("Моят довод"));
    QVERIFY(!t.form().Text_otg[7].locked);
    QVERIFY(!t.form().mnu_help.enabled);
}

void NavigationTest::justificationSavedWhenNextStops()
{
    FixtureContent content = fixtureContent(6, 4);
    content.question(1).key = QStringLiteral("1000001");
    RunFixture f(content, {});
    f.registerLearner();
    RunUnderTest &t = f.t();
    t.form().Text_otg[7].text = QStringLiteral("Довод");
    // The justification is stored and the box locked even though "No" keeps the run at position 1.
    play(f, QStringLiteral("n N"));   // unanswered, "No" to message 18
    QCOMPARE(f.fake.dialogs.codes(), (std::vector<int>{27, 18}));
    QCOMPARE(int(t.navigation().position()), 1);
    QCOMPARE(t.content().row(AnswerList(1), 7), QStringLiteral("Довод"));
    QVERIFY(t.form().Text_otg[7].locked);
    QVERIFY(t.form().mnu_help.enabled);
}

// Rows check that a Help page shown in box 7 is never stored as the justification in row 7.
void NavigationTest::helpPageNeverTakesTheJustificationsPlace_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<SettingValues>("settings");
    QTest::addColumn<QString>("typed");     // the learner's text, empty: nothing typed
    QTest::addColumn<QString>("before");    // actions before the Help page
    QTest::addColumn<QString>("after");     // actions after it
    QTest::addColumn<QString>("slot");      // row 7 at the end
    // After "Оцени" the answers are locked and the Help menu is on again: a page chosen then
    // replaces the box, and the next move must not store the page as the justification.
    QTest::newRow("help page after evaluation, then next")
        << "1000001" << SettingValues{{GoingBack, 1}, {Evaluation, 1}}
        << "Моят довод" << "c1 N P" << "N" << "Моят довод";
    QTest::newRow("help page after the explanation, then previous")
        << "1000001" << SettingValues{{GoingBack, 1}, {KeyAfterExplanation, 1}}
        << "Довод" << "c1 E" << "N P" << "Довод";
    QTest::newRow("help page, then the explanation")
        << "1000001" << SettingValues{{GoingBack, 1}, {Evaluation, 1}}
        << "Довод" << "c1 N P" << "E" << "Довод";
    // Record 21 at 2 asks for justifications without opening the box for them: the box holds
    // no justification, and the content's own slot text stays.
    QTest::newRow("record 21 at 2")
        << "1000000" << SettingValues{{GoingBack, 1}, {JustificationMode, 2}, {HelpHints, 1}}
        << "" << "c1" << "N" << "?";
}

void NavigationTest::helpPageNeverTakesTheJustificationsPlace()
{
    QFETCH(QString, key);
    QFETCH(SettingValues, settings);
    QFETCH(QString, typed);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, slot);
    FixtureContent content = fixtureContent(6, 4);
    content.question(1).key = key;
    // "?" is the content's own row 7 text, so a row expecting "?" shows that nothing overwrote it.
    content.question(1).justification = QStringLiteral("?");
    content.question(1).explanation = {QStringLiteral("Обяснение")};
    RunFixture f(content, settings);
    f.registerLearner();
    RunUnderTest &t = f.t();
    if (!typed.isEmpty())
        t.form().Text_otg[7].text = typed;
    play(f, before);
    // Only rows with Evaluation set and back at question 1 press "Оцени"; the other rows reach the
    // Help page directly.
    if (t.navigation().position() == 1 && t.setting(Evaluation) > 0)
        t.cmdTest_Click(1); // "Оцени" locks the answered question
    QVERIFY(t.form().mnu_help.enabled);
    // The Help menu handler puts the bibliography into box 7.
    t.mnu_Test_Dis_Otgowori0_Click(); // the bibliography replaces the box
    play(f, after);
    // Row 7 must still hold the learner's text, or "?" when nothing was typed.
    QCOMPARE(t.content().row(AnswerList(1), 7), slot);
}

void NavigationTest::justificationSurvivesHelpPage_data()
{
    using Item = void (TestNach::*)();
    QTest::addColumn<QString>("key");       // key of question 2
    QTest::addColumn<SettingValues>("settings");
    QTest::addColumn<QString>("typed");     // the learner's text, empty: nothing typed
    QTest::addColumn<Item>("page");
    QTest::addColumn<QString>("line");      // the line under question 2 in the report
    // Shared text that must survive into the report under question 2.
    const QString own = QStringLiteral("Защото е силикат, а не карбонат.");
    QTest::newRow("bibliography") << "0100001" << SettingValues{} << own
                                  << Item(&TestNach::mnu_Test_Dis_Otgowori0_Click) << own;
    QTest::newRow("instructions") << "0100001" << SettingValues{} << own
                                  << Item(&TestNach::mnu_help_Za_Test_Click) << own;
    QTest::newRow("mode description") << "0100000" << SettingValues{{JustificationMode, 1}} << own
                                      << Item(&TestNach::mnu_Revim_na_Test_Click) << own;
    QTest::newRow("introduction") << "0100001" << SettingValues{} << own
                                  << Item(&TestNach::mnu_help_Ochakw_rez_Click) << own;
    // When nothing is typed, the report line is the content's own "?".
    QTest::newRow("nothing typed keeps the content's slot")
        << "0100001" << SettingValues{} << "" << Item(&TestNach::mnu_help_dopuln_pomosh_Click) << "?";
    // Record 21 at 2 shows the hint line in the box instead of a justification: neither the
    // hint nor the page takes the slot's place.
    QTest::newRow("hint line of record 21 at 2")
        << "0100000" << SettingValues{{JustificationMode, 2}, {HelpHints, 1}}
        << "" << Item(&TestNach::mnu_Test_Dis_Otgowori0_Click) << "?";
}

// The learner writes the justification, presses "Оцени" (which brings the Help menu back),
// reads a Help page and moves on: the report keeps the learner's text under the question.
void NavigationTest::justificationSurvivesHelpPage()
{
    using Item = void (TestNach::*)();
    QFETCH(QString, key);
    QFETCH(SettingValues, settings);
    QFETCH(QString, typed);
    QFETCH(Item, page);
    QFETCH(QString, line);
    FixtureContent content = fixtureContent(6, 4);
    for (FixtureQuestion &question : content.questions)
        question.justification = QStringLiteral("?");
    content.question(2).key = key;
    // Evaluation and the results file settings are merged with the row's settings, so the run
    // writes the report read at the end.
    RunFixture f(content, merged({{Evaluation, 1}, {ResultsFileNumber, 1},
                                  {ResultsFileFormat, 1}}, settings));
    f.registerLearner();
    RunUnderTest &t = f.t();
    // Answers question 1 and moves to question 2, where the justification is typed.
    play(f, QStringLiteral("c1 N"));
    QCOMPARE(int(t.navigation().questionIndex()), 2);
    if (!typed.isEmpty())
        t.form().Text_otg[7].text = typed;
    play(f, QStringLiteral("c2"));
    // "Оцени" must come before the page, because the Help menu is checked to be on afterwards.
    t.cmdTest_Click(EvaluateButton);
    QVERIFY(t.form().mnu_help.enabled);
    (t.*page)();
    // Confirms the page really replaced the box text before moving on.
    QVERIFY(t.form().Text_otg[7].text != typed);
    play(f, QStringLiteral("N"));
    QCOMPARE(int(t.navigation().questionIndex()), 3);

    // "Yes" is queued for the confirmation that ending the run asks for.
    f.fake.dialogs.answers.push_back(AnswerYes);
    QCOMPARE(endStatus([&] { t.mnuKrajtest_Click(); }), 0);
    const QStringList lines = cp1251Lines(f.resultsBytes());
    // The header line of question 2 in the decoded report starts with "FIXTEST," and contains ",
    // 2,"; the line after it carries the justification.
    const int question2 = int(lines.indexOf(QRegularExpression(QStringLiteral("^FIXTEST,.*, 2,.*"))));
    // Greater than zero, so the match is not the first line and the following line exists.
    QVERIFY(question2 > 0);
    QCOMPARE(lines.value(question2 + 1), line);
}

void NavigationTest::perQuestionClockAndBarHandshake()
{
    // Per-question time of 2 minutes together with the answers bar.
    RunFixture f(fixtureContent(6, 4), {{AnswersBar, 1}, {TimePerQuestionMinutes, 2}});
    f.registerLearner();
    RunUnderTest &t = f.t();
    f.t().setLimitSeconds(50);
    // Reports that evaluation drew a score step, so the next move has something to clear.
    f.t().evaluationDrewScoreStep();
    play(f, QStringLiteral("c1 N"));
    // Moving to the next question resets the limit from 50 to 0 and zeroes bar geometry entry 9.
    QCOMPARE(t.clock().LimitSeconds, 0);
    QCOMPARE(t.bars().BarGeometry[9], 0.0f);

    // Without those settings the same move leaves the limit at 50.
    RunFixture g(fixtureContent(6, 4), {});
    g.registerLearner();
    g.t().setLimitSeconds(50);
    play(g, QStringLiteral("c1 N"));
    QCOMPARE(g.t().clock().LimitSeconds, 50);
}

QTEST_GUILESS_MAIN(NavigationTest)
#include "tst_navigation.moc"
