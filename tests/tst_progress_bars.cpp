// The three bars: seeding from the layout capture, the time bar, the answers bar with its guard,
// and the save bar, with the numbers at the design size.

#include "display/layout.h"
#include "run/progress_bars.h"

#include <QtTest>

using namespace veriton;

namespace {

using G = ProgressBars;

// The window at its design size, captured, with bars seeded for `questions` questions and the
// time limit `timeLimit`.
struct Bars {
    // The layout is captured from the form before seed reads it, so every bar starts from the
    // captured design-size numbers that seededAtTheDesignSize pins down; the 4 and 0 are passed to
    // capture as given.
    Bars(int questions, int timeLimit)
    {
        layout.capture(form, 4, 0);
        bars.seed(layout, questions, timeLimit);
    }
    FormModel form;
    ProportionalLayout layout;
    ProgressBars bars;
    // Index into form.Shape_Lenta: these tests read 0 and 1 for the time bar, 2 to 4 for the
    // answers bar and 5 and 6 for the save bar.
    const Control &shape(int i) const { return form.Shape_Lenta[size_t(i)]; }
};

} // namespace

// Each private slot is one Qt Test case; a slot with a _data companion runs once per row that
// companion adds, and reads the row's columns through QFETCH or QTEST.
class ProgressBarsTest : public QObject {
    Q_OBJECT
private slots:
    void seededAtTheDesignSize();
    void timeBarRunsItsLimit();
    void timeBarSeenOnlyWithALimit_data();
    void timeBarSeenOnlyWithALimit();
    void timeBarReset_data();
    void timeBarReset();
    void answersBarFillsTheColumn();
    void answersBarRightRightWrong();
    void answersBarShownFromTheObligatoryPosition();
    void answersBarGuardAfterGoingBack();
    void correctAnswersCount_data();
    void correctAnswersCount();
    void saveBarFillsWithTheLastLine_data();
    void saveBarFillsWithTheLastLine();
    void countOfCallsSaturates();
};

void ProgressBarsTest::seededAtTheDesignSize()
{
    // With 17 questions and a limit of 120, each expected step matches a strip's length divided by
    // its count and rounded down: 6000 / 17 ≈ 352.9 gives AnswersStep 352, 4100 / 120 ≈ 34.2 gives
    // TimeStep 34, and 6600 / 17 ≈ 388.2 gives SaveStep 388.
    Bars b(17, 120);
    const ProgressBars &g = b.bars;
    QCOMPARE(g[G::WrongTop], 6400.0f);
    QCOMPARE(g[G::CorrectTop], 6400.0f);
    QCOMPARE(g[G::WrongHeight], 20.0f);
    QCOMPARE(g[G::CorrectHeight], 20.0f);
    QCOMPARE(g[G::RemainingHeight], 6000.0f);
    QCOMPARE(g[G::AnswersStep], 352.0f);
    QCOMPARE(g[G::UsedTimeTop], 4580.0f);
    QCOMPARE(g[G::TimeLeftHeight], 4100.0f);
    QCOMPARE(g[G::UsedTimeHeight], 20.0f);
    QCOMPARE(g[G::TimeStep], 34.0f);
    QCOMPARE(g[G::SaveLeft], 3720.0f);
    QCOMPARE(g[G::SaveRemainingWidth], 6600.0f);
    QCOMPARE(g[G::SaveDoneWidth], 20.0f);
    QCOMPARE(g[G::SaveStep], 388.0f);
    QCOMPARE(g[G::ScoreStepDrawn], 0.0f);
    // No drawing call has been made yet, so the call counter starts at zero.
    QCOMPARE(g.BarUpdates, int16_t(0));
}

void ProgressBarsTest::timeBarRunsItsLimit()
{
    Bars b(17, 120);
    for (int tick = 1; tick <= 120; ++tick)
        b.bars.stepTimeBar(b.form, 1, 120);
    // After 120 ticks of 34, shape 0 is down to 4100 - 4080 = 20 and shape 1 has grown to 20 +
    // 4080 = 4100, its top moved up to 4580 - 4080 = 500.
    QCOMPARE(b.shape(0).rect.height, 20.0);
    QCOMPARE(b.shape(0).rect.top, 500.0);
    QCOMPARE(b.shape(1).rect.height, 4100.0);
    QCOMPARE(b.shape(1).rect.top, 4580.0 - 120 * 34);
    QVERIFY(b.shape(0).visible && b.shape(1).visible);

    // The 121st tick changes nothing.
    const std::array<float, 31> before = b.bars.BarGeometry;
    b.bars.stepTimeBar(b.form, 1, 120);
    QCOMPARE(b.bars.BarGeometry, before);
    QCOMPARE(b.shape(1).rect.height, 4100.0);
}

void ProgressBarsTest::timeBarSeenOnlyWithALimit_data()
{
    QTest::addColumn<int>("record14");
    QTest::addColumn<int>("timeLimit");
    QTest::addColumn<bool>("seen");
    // The rows bound the visibility rule: a limit of 3 shows both shapes and 2 does not, 1 counts
    // as no limit, and a record14 of 0 hides them even with a limit of 120.
    QTest::newRow("limit 120") << 1 << 120 << true;
    QTest::newRow("limit 3") << 1 << 3 << true;
    QTest::newRow("limit 2") << 1 << 2 << false;
    QTest::newRow("no limit") << 1 << 1 << false;
    QTest::newRow("record 14 at 0") << 0 << 120 << false;
}

void ProgressBarsTest::timeBarSeenOnlyWithALimit()
{
    QFETCH(int, record14);
    QFETCH(int, timeLimit);
    QFETCH(bool, seen);
    Bars b(17, timeLimit);
    b.bars.stepTimeBar(b.form, record14, timeLimit);
    QCOMPARE(b.shape(0).visible, seen);
    QCOMPARE(b.shape(1).visible, seen);
    // The geometry steps all the same.
    QCOMPARE(b.bars[G::TimeStepsDone], 1.0f);
}

void ProgressBarsTest::timeBarReset_data()
{
    QTest::addColumn<int>("record35");
    QTest::addColumn<bool>("restarts");
    // A record35 of 0 makes resetTimeBar restart the bar for each question; 10 leaves the 50 ticks
    // already run in place, so the bar runs once over the whole test.
    QTest::newRow("per question") << 0 << true;
    QTest::newRow("whole test: runs once") << 10 << false;
}

void ProgressBarsTest::timeBarReset()
{
    QFETCH(int, record35);
    QFETCH(bool, restarts);
    Bars b(17, 120);
    for (int tick = 1; tick <= 50; ++tick)
        b.bars.stepTimeBar(b.form, 1, 120);
    b.bars.resetTimeBar(b.layout, record35, 120);
    // Without a restart the values stay where 50 ticks of 34 put them: 4100 - 1700 = 2400 left, a
    // top of 4580 - 1700 = 2880 and a used height of 20 + 1700 = 1720.
    QCOMPARE(b.bars[G::TimeStepsDone], restarts ? 0.0f : 50.0f);
    QCOMPARE(b.bars[G::TimeLeftHeight], restarts ? 4100.0f : 4100.0f - 50 * 34);
    QCOMPARE(b.bars[G::UsedTimeTop], restarts ? 4580.0f : 4580.0f - 50 * 34);
    QCOMPARE(b.bars[G::UsedTimeHeight], restarts ? 20.0f : 20.0f + 50 * 34);
    // The shapes keep their place until the next step.
    QCOMPARE(b.shape(0).rect.height, 4100.0 - 50 * 34);
    b.bars.stepTimeBar(b.form, 1, 120);
    // After a restart the next tick is the first again, giving 4100 - 34 = 4066; without one it is
    // the 51st, giving 4100 - 1734 = 2366.
    QCOMPARE(b.shape(0).rect.height, restarts ? 4100.0 - 34 : 4100.0 - 51 * 34);

    // Even after the window has been stretched, the bar restarts in twips of the capture size.
    b.form.innerWidth = 20490;
    b.form.innerHeight = 10500;
    // resize runs before the reset, so the layout already holds the stretched sizes when
    // resetTimeBar reads it; the expected 4100 and 34 are still the seed values.
    b.layout.resize(b.form);
    b.bars.resetTimeBar(b.layout, 0, 120);
    QCOMPARE(b.bars[G::TimeLeftHeight], 4100.0f);
    QCOMPARE(b.bars[G::TimeStep], 34.0f);
}

void ProgressBarsTest::answersBarFillsTheColumn()
{
    // A limit of 1 keeps the time bar out of the answers-bar cases. In updateAnswerBars the second
    // argument is the position from which the bars show, and the third is the count of correct
    // answers so far.
    Bars b(17, 1);
    // Moves to positions 2..17, then an evaluation at 17: 17 drawing calls.
    for (int position = 2; position <= 17; ++position)
        b.bars.updateAnswerBars(b.form, position, 5, 0);
    b.bars.updateAnswerBars(b.form, 17, 5, 0);
    QCOMPARE(b.bars.BarUpdates, int16_t(17));
    // With no correct answers, all 17 steps of 352 come off the remaining strip: 6000 - 17 * 352 =
    // 16. Shape 4 keeps its top at 400.
    QCOMPARE(b.shape(4).rect.height, 16.0);
    QCOMPARE(b.shape(4).rect.top, 400.0);
}

void ProgressBarsTest::answersBarRightRightWrong()
{
    // Positions 1 and 2 answered correctly, position 3 wrongly, moving forward each time.
    Bars b(17, 1);
    // The third argument runs 1, 2, 2: one correct after position 1, two after position 2, and
    // still two after the wrong answer at position 3.
    b.bars.updateAnswerBars(b.form, 2, 5, 1);
    b.bars.updateAnswerBars(b.form, 3, 5, 2);
    b.bars.updateAnswerBars(b.form, 4, 5, 2);
    // Three steps leave 6000 - 3 * 352 = 4944 for shape 4. Shape 3 starts where it ends (400 +
    // 4944 = 5344) and is 20 + 2 * 352 = 724 high for the two correct answers. Shape 2 starts at
    // 5344 + 724 = 6048 and is 20 + 352 = 372 high for the wrong one.
    QCOMPARE(b.shape(4).rect.top, 400.0);
    QCOMPARE(b.shape(4).rect.height, 4944.0);
    QCOMPARE(b.shape(3).rect.top, 5344.0);
    QCOMPARE(b.shape(3).rect.height, 724.0);
    QCOMPARE(b.shape(2).rect.top, 6048.0);
    QCOMPARE(b.shape(2).rect.height, 372.0);
    QCOMPARE(b.bars[G::CorrectDrawn], 2.0f);
}

void ProgressBarsTest::answersBarShownFromTheObligatoryPosition()
{
    Bars b(17, 1);
    for (int position = 2; position <= 7; ++position) {
        b.bars.updateAnswerBars(b.form, position, 8, 0);
        // While the position is below 8, the three shapes and Label1[2] stay hidden, yet each call
        // still draws its step, as the height check after the loop shows.
        QVERIFY(!b.shape(2).visible && !b.shape(3).visible && !b.shape(4).visible);
        QVERIFY(!b.form.Label1[2].visible);
    }
    b.bars.updateAnswerBars(b.form, 8, 8, 0);
    QVERIFY(b.shape(2).visible && b.shape(3).visible && b.shape(4).visible);
    QVERIFY(b.form.Label1[2].visible);
    // Seven steps drawn, for positions 1..7.
    QCOMPARE(b.shape(4).rect.height, 6000.0 - 7 * 352);
}

void ProgressBarsTest::answersBarGuardAfterGoingBack()
{
    Bars b(17, 1);
    for (int position = 2; position <= 4; ++position)
        b.bars.updateAnswerBars(b.form, position, 2, 0);
    // Snapshot after three forward moves to 4. The next three calls, including the move to 5 past
    // the furthest position so far, must leave every value as it is here.
    const std::array<float, 31> drawn = b.bars.BarGeometry;
    // Back twice to 2, then forward again: every call counts, none draws any more.
    for (int position : {3, 4, 5}) {
        b.bars.updateAnswerBars(b.form, position, 2, 0);
        QCOMPARE(b.bars.BarGeometry, drawn);
    }
    // The counter counts every call, drawing or not: 3 + 3 = 6.
    QCOMPARE(b.bars.BarUpdates, int16_t(6));
}

void ProgressBarsTest::correctAnswersCount_data()
{
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("count");
    QTest::newRow("never presented") << QStringList{"000000", "000000"} << QStringList{"000000", "000000"} << 0;
    // A question counts only when its marks match its keys exactly: in this row the first question
    // matches, and the second, marked on a different answer, does not.
    QTest::newRow("one right") << QStringList{"010000", "100000"} << QStringList{"010000", "010000"} << 1;
    // One extra mark on an otherwise right question is enough to lose it, so this row counts 0.
    QTest::newRow("one mark too many") << QStringList{"011000", "000000"} << QStringList{"010000", "100000"} << 0;
    QTest::newRow("both right") << QStringList{"010000", "001100"} << QStringList{"010000", "001100"} << 2;
}

void ProgressBarsTest::correctAnswersCount()
{
    QFETCH(QStringList, marks);
    QFETCH(QStringList, keys);
    QFETCH(int, count);
    QuestionRecords questions;
    // Row 0 gets the value a new run gives it, as newRunState checks; question rows are 1 to n,
    // filled from list entries 0 to n - 1.
    questions[0].UserMarks = QStringLiteral("7     ");
    for (int k = 1; k <= marks.size(); ++k) {
        questions[size_t(k)].UserMarks = marks[k - 1];
        questions[size_t(k)].DisplayKeys = keys[k - 1];
    }
    QCOMPARE(ProgressBars::correctAnswers(questions, int(marks.size())), count);
}

void ProgressBarsTest::saveBarFillsWithTheLastLine_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<double>("step");
    QTest::newRow("17 questions") << 17 << 388.0;
    QTest::newRow("70 questions") << 70 << 94.0;
    QTest::newRow("5 questions") << 5 << 1320.0;
}

void ProgressBarsTest::saveBarFillsWithTheLastLine()
{
    QFETCH(int, questions);
    QFETCH(double, step);
    // The save bar does not depend on the time limit.
    Bars b(questions, 600);
    for (int line = 1; line <= questions; ++line) {
        b.bars.stepSaveBar(b.form);
        QVERIFY(b.shape(5).visible && b.shape(6).visible);
        QCOMPARE(b.shape(6).rect.width, 20 + line * step);
        // The red strip keeps its right edge.
        QCOMPARE(b.shape(5).rect.left + b.shape(5).rect.width, 3720.0 + 6600);
    }
    // What the step's rounding left over stays on shape 5 after the last line: 6600 - 17 * 388 =
    // 4, 6600 - 70 * 94 = 20 and 6600 - 5 * 1320 = 0, each below its question count.
    QCOMPARE(b.shape(5).rect.width, 6600 - questions * step);
    QVERIFY(b.shape(5).rect.width < questions);
    const std::array<float, 31> full = b.bars.BarGeometry;
    // One call past the last line must change no geometry value.
    b.bars.stepSaveBar(b.form);
    QCOMPARE(b.bars.BarGeometry, full);
}

void ProgressBarsTest::countOfCallsSaturates()
{
    Bars b(17, 1);
    // 32767 is the largest int16_t. The call must leave the counter there instead of wrapping it
    // to a negative value, and it draws nothing, as the unchanged RemainingHeight of 6000 shows.
    b.bars.BarUpdates = 32767;
    b.bars.updateAnswerBars(b.form, 17, 5, 0);
    QCOMPARE(b.bars.BarUpdates, int16_t(32767));
    QCOMPARE(b.bars[G::RemainingHeight], 6000.0f);
}

// QTEST_APPLESS_MAIN builds no Qt application object; these cases work on FormModel and the bars
// alone.
QTEST_APPLESS_MAIN(ProgressBarsTest)
#include "tst_progress_bars.moc"
