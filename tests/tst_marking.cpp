// Marking answers with the answer boxes, the count of answer clicks and the wrong-answer removal.

#include "support/run_fixture.h"

#include <QtTest>

using namespace veriton;
using namespace veriton::test;

class MarkingTest : public QObject {
    Q_OBJECT
private slots:
    void optionButtons();
    void checkBoxes();
    void clickCountStopsAt255();
    void unreachableBoxesIgnoreClicks();
    void removeWrongAnswer_data();
    void removeWrongAnswer();
    void removalDeclined();
    void struckMarkedAnswerStaysMarked();
    void tickingTheAnswersShownAsCorrectScores_data();
    void tickingTheAnswersShownAsCorrectScores();
    void hintStrikesAnAnswerShownAsWrong_data();
    void hintStrikesAnAnswerShownAsWrong();
};

namespace {

// The display position (1..n) whose text shows answer d of question q.
int positionShowing(const RunUnderTest &t, int q, int d)
{
    // Scans display positions 1..AnswerCount for the text that ends with answer d's text. It
    // returns 0 when no position shows that answer.
    for (int i = 1; i <= t.setup().AnswerCount; ++i) {
        if (t.form().Text_otg[i].text.endsWith(answerText(q, d)))
            return i;
    }
    return 0;
}

} // namespace

// Answer orders that are not their own inverse: taking the key to display order the wrong way
// round puts the correct answer at another position.
void MarkingTest::tickingTheAnswersShownAsCorrectScores_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<int>("correctShownAt"); // position of answer 1 on screen
    // In 3142, position 2 shows answer 1; in 2413, position 3 does. The two orders are each
    // other's inverse, so a mix-up of direction turns one into the other.
    QTest::newRow("3142") << "3142" << 2;
    QTest::newRow("2413") << "2413" << 3;
}

void MarkingTest::tickingTheAnswersShownAsCorrectScores()
{
    QFETCH(QString, order);
    QFETCH(int, correctShownAt);
    RunFixture f(fixtureContent(6, 4), {{ShuffleAnswers, 1}, {Evaluation, 1}},
                 drawsForAnswerOrder(order));
    f.registerLearner();
    RunUnderTest &t = f.t();
    QCOMPARE(t.order().AnswerOrder, order);
    QCOMPARE(positionShowing(t, 1, 1), correctShownAt);
    for (int q = 1; q <= 5; ++q) {
        QCOMPARE(int(t.navigation().questionIndex()), q);
        // The correct answers used here are 1, 2, 3, 4 and 1 for questions 1 to 5.
        const int correct = (q - 1) % 4 + 1;
        t.learnerClicksCheckBox(positionShowing(t, q, correct));
        // There is no Next after the fifth question; evaluation follows directly.
        if (q < 5)
            t.cmdTest_Click(NextButton);
    }
    t.cmdTest_Click(EvaluateButton);
    QCOMPARE(t.form().Text_Dru[2].text, QStringLiteral(" 100%"));

    // The same run with one wrong answer at the last position scores what is left.
    RunFixture g(fixtureContent(6, 4), {{ShuffleAnswers, 1}, {Evaluation, 1}},
                 drawsForAnswerOrder(order));
    g.registerLearner();
    RunUnderTest &u = g.t();
    for (int q = 1; q <= 5; ++q) {
        const int correct = (q - 1) % 4 + 1;
        // On question 5 the correct answer is 1, so the click goes to 1 % 4 + 1 = 2. That is a
        // wrong answer, which leaves four of five right, or 80%.
        u.learnerClicksCheckBox(positionShowing(u, q, q == 5 ? correct % 4 + 1 : correct));
        if (q < 5)
            u.cmdTest_Click(NextButton);
    }
    u.cmdTest_Click(EvaluateButton);
    QCOMPARE(u.form().Text_Dru[2].text, QStringLiteral(" 80%"));
}

void MarkingTest::hintStrikesAnAnswerShownAsWrong_data()
{
    // Reuses the same two answer orders.
    tickingTheAnswersShownAsCorrectScores_data();
}

void MarkingTest::hintStrikesAnAnswerShownAsWrong()
{
    QFETCH(QString, order);
    // Question 1's correct answer is the one shown at position 1, where the removal starts
    // looking: it must pass over it and strike the next position, which shows a wrong answer.
    FixtureContent content = fixtureContent(6, 4);
    // shownFirst is the answer at display position 1, for example 3 for order 3142.
    const int shownFirst = order[0].digitValue();
    // The key gets a single 1, at that answer, so position 1 shows question 1's only correct
    // answer.
    content.question(1).key = QStringLiteral("0000000");
    content.question(1).key[shownFirst - 1] = QLatin1Char('1');
    RunFixture f(content, {{ShuffleAnswers, 1}, {WrongAnswerRemoval, 1}}, drawsForAnswerOrder(order));
    f.registerLearner();
    RunUnderTest &t = f.t();
    QCOMPARE(positionShowing(t, 1, shownFirst), 1);
    f.fake.dialogs.answers.push_back(AnswerYes);
    t.cmdTest_Click(HintButton);
    // The removal asks first with message 22, and the AnswerYes queued above accepts it.
    QCOMPARE(f.fake.dialogs.codes().back(), 22);
    QString struck;
    for (int i = 1; i <= 4; ++i)
        struck += t.form().Text_otg[i].underline ? QLatin1Char('1') : QLatin1Char('0');
    // One digit per display position 1..4: only position 2 is struck and its box disabled, while
    // position 1 stays usable.
    QCOMPARE(struck, QStringLiteral("0100"));
    QVERIFY(!t.form().Otgowor_M[2].enabled);
    QVERIFY(t.form().Otgowor_M[1].enabled);
    // After a removal, HelpUsage's first character is 2. removalDeclined shows that it otherwise
    // reads 10000.
    QCOMPARE(t.questions()[1].HelpUsage.left(1), QStringLiteral("2"));
}

void MarkingTest::optionButtons()
{
    RunFixture f(fixtureContent(6, 4), {{SingleAnswerButtons, 1}});
    f.registerLearner();
    RunUnderTest &t = f.t();
    QCOMPARE(int(t.questions()[1].AttemptCounts), 0);
    t.learnerClicksOptionButton(2);
    t.learnerClicksOptionButton(3);
    // UserMarks holds one digit per answer. Only answer 3 is set, because turning a button on
    // turns the previous one off.
    QCOMPARE(t.questions()[1].UserMarks, QStringLiteral("001000"));
    QCOMPARE(int(t.questions()[1].AttemptCounts), 2);
    QCOMPARE(t.form().Otgowor_E[2].value, 0);
    QCOMPARE(t.form().Otgowor_E[3].value, 1);
    // A click on the button that is already on changes nothing and is not counted.
    t.learnerClicksOptionButton(3);
    QCOMPARE(t.questions()[1].UserMarks, QStringLiteral("001000"));
    QCOMPARE(int(t.questions()[1].AttemptCounts), 2);
}

void MarkingTest::checkBoxes()
{
    RunFixture f(fixtureContent(6, 4), {});
    f.registerLearner();
    RunUnderTest &t = f.t();
    t.learnerClicksCheckBox(1);
    t.learnerClicksCheckBox(3);
    QCOMPARE(t.questions()[1].UserMarks, QStringLiteral("101000"));
    // A second click on box 1 clears it. All three clicks count, unlike the repeated option-button
    // click above.
    t.learnerClicksCheckBox(1);
    QCOMPARE(t.questions()[1].UserMarks, QStringLiteral("001000"));
    QCOMPARE(int(t.questions()[1].AttemptCounts), 3);
    QCOMPARE(t.form().Otgowor_M[1].value, 0);
    QCOMPARE(t.form().Otgowor_M[3].value, 1);
}

void MarkingTest::clickCountStopsAt255()
{
    RunFixture f(fixtureContent(6, 4), {});
    f.registerLearner();
    // 300 clicks on one box: the count stops at 255, and since 300 toggles is an even number, the
    // box ends clear.
    for (int k = 0; k < 300; ++k)
        f.t().learnerClicksCheckBox(2);
    QCOMPARE(int(f.t().questions()[1].AttemptCounts), 255);
    QCOMPARE(f.t().questions()[1].UserMarks, QStringLiteral("000000"));
}

void MarkingTest::unreachableBoxesIgnoreClicks()
{
    RunFixture f(fixtureContent(6, 4), {});
    f.registerLearner();
    RunUnderTest &t = f.t();
    t.learnerClicksCheckBox(5);        // beyond the answer count
    t.learnerClicksOptionButton(1);    // the option frame is hidden on a check-box question
    QCOMPARE(t.questions()[1].UserMarks, QStringLiteral("000000"));
    // A disabled box, as a removal leaves one, ignores a click and does not count it.
    t.form().Otgowor_M[2].enabled = false;
    t.learnerClicksCheckBox(2);
    QCOMPARE(t.questions()[1].UserMarks, QStringLiteral("000000"));
    QCOMPARE(int(t.questions()[1].AttemptCounts), 0);
}

void MarkingTest::removeWrongAnswer_data()
{
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("record22");
    QTest::addColumn<int>("struck");

    // The search starts at the question number modulo the answer count, with 0 meaning the last
    // answer. It moves forward, wrapping round, past correct answers. Question 3 of four answers
    // starts at 3, passes the correct 3 and 4, and strikes 1.
    QTest::newRow("search passes the correct answers") << 4 << 6 << 3 << "0011000" << 0 << 1;
    // 8 mod 4 is 0, so the search starts at answer 4, which is wrong and is struck.
    QTest::newRow("remainder 0 starts at the last answer") << 4 << 8 << 8 << "1000000" << 1 << 4;
    QTest::newRow("first position is wrong") << 4 << 6 << 2 << "1001000" << 0 << 2;
    // 5 mod 3 is 2, a correct answer, so the next position, 3, is struck.
    QTest::newRow("three answers, option buttons") << 3 << 6 << 5 << "0100000" << 1 << 3;
    // With no wrong answer nothing is struck. HintUsed stays 0 and HelpUsage keeps its starting 1.
    QTest::newRow("every answer correct") << 4 << 6 << 1 << "1111000" << 0 << 0;
}

void MarkingTest::removeWrongAnswer()
{
    QFETCH(int, answers);
    QFETCH(int, questions);
    QFETCH(int, question);
    QFETCH(QString, key);
    QFETCH(int, record22);
    QFETCH(int, struck);
    FixtureContent content = fixtureContent(questions, answers);
    content.question(question).key = key;
    // The start question puts the question under test first.
    RunFixture f(content, {{WrongAnswerRemoval, 1}, {SingleAnswerButtons, record22},
                           {FirstQuestion, question}});
    f.registerLearner();
    RunUnderTest &t = f.t();
    QCOMPARE(t.navigation().questionIndex(), int16_t(question));
    // cmdTest[5] is the removal button and is usable before the click.
    QVERIFY(t.form().cmdTest[5].enabled);
    f.fake.dialogs.answers.push_back(AnswerYes);

    t.cmdTest_Click(5);

    QCOMPARE(f.fake.dialogs.codes(), std::vector<int>{22});
    // The button is disabled after one use, even when nothing could be struck.
    QVERIFY(!t.form().cmdTest[5].enabled);
    // record22 = 1 selects option buttons, so the enabled state is read from whichever box set the
    // mode shows.
    const bool options = t.singleAnswerMode() == 1;
    for (int i = 1; i <= answers; ++i) {
        QCOMPARE(t.form().Text_otg[i].underline, i == struck);
        QCOMPARE(options ? t.form().Otgowor_E[i].enabled : t.form().Otgowor_M[i].enabled, i != struck);
    }
    QCOMPARE(int(t.questions()[question].HintUsed), struck ? 1 : 0);
    QCOMPARE(t.questions()[question].HelpUsage[0], struck ? QLatin1Char('2') : QLatin1Char('1'));
    // A removal never marks an answer.
    QCOMPARE(t.questions()[question].UserMarks, QStringLiteral("000000"));
}

void MarkingTest::removalDeclined()
{
    RunFixture f(fixtureContent(6, 4), {{WrongAnswerRemoval, 1}});
    f.registerLearner();
    RunUnderTest &t = f.t();
    f.fake.dialogs.answers.push_back(AnswerNo);
    t.cmdTest_Click(5);
    QCOMPARE(f.fake.dialogs.codes(), std::vector<int>{22});
    // After a no, the button stays usable and nothing is struck or recorded.
    QVERIFY(t.form().cmdTest[5].enabled);
    for (int i = 1; i <= 4; ++i) {
        QVERIFY(!t.form().Text_otg[i].underline);
        QVERIFY(t.form().Otgowor_M[i].enabled);
    }
    QCOMPARE(int(t.questions()[1].HintUsed), 0);
    QCOMPARE(t.questions()[1].HelpUsage, QStringLiteral("10000"));
}

void MarkingTest::struckMarkedAnswerStaysMarked()
{
    FixtureContent content = fixtureContent(6, 4);
    content.question(1).key = QStringLiteral("0011000");
    RunFixture f(content, {{WrongAnswerRemoval, 1}});
    f.registerLearner();
    RunUnderTest &t = f.t();
    t.learnerClicksCheckBox(1);
    t.learnerClicksCheckBox(3);
    f.fake.dialogs.answers.push_back(AnswerYes);
    t.cmdTest_Click(5);   // question 1: starts at 1, which is wrong
    QVERIFY(t.form().Text_otg[1].underline);
    // The strike disabled box 1, so this click neither clears the mark nor counts. The marks stay
    // 101000 and the count stays at the two earlier clicks.
    t.learnerClicksCheckBox(1);
    QCOMPARE(t.questions()[1].UserMarks, QStringLiteral("101000"));
    QCOMPARE(t.form().Otgowor_M[1].value, 1);
    QCOMPARE(int(t.questions()[1].AttemptCounts), 2);
}

QTEST_GUILESS_MAIN(MarkingTest)
#include "tst_marking.moc"
