// The test clock, tick by tick: the counters and the counter caption, the penalty hold with its
// burst, the time-up prompt, the timed end, and what waits while a modal window is open.

#include "run/test_clock.h"
#include "run/test_setup.h"
#include "support/fakes.h"

#include <QtTest>
#include <deque>
#include <functional>

using namespace veriton;
using namespace veriton::test;

namespace {

// Records what is drawn on the window's surface.
struct RecordingSurface : WindowSurface {
    void drawPoints(int width, const std::vector<SurfacePoint> &drawn) override
    {
        ++draws;
        penWidth = width;
        points = drawn;
        shownWhenCleared = false;
    }
    void clear() override
    {
        ++clears;
        points.clear();
    }
    void showNow() override {}
    int draws = 0;
    int clears = 0;
    int penWidth = 0;
    bool shownWhenCleared = true;
    std::vector<SurfacePoint> points;
};

// The run around the clock: its setup, the position, the form, and records of what the clock
// asked for. Message 8 is "open" while askToMoveOn runs `whilePromptOpen`.
struct Host : ClockHost {
    Host() { setup.QuestionCount = 17; }

    int maxPosition() const override { return maxPos; }
    int questionIndex() const override { return question; }
    int16_t &questionSeconds() override { return seconds[size_t(question)]; }
    FormModel &form() override { return model; }
    bool modalWindowOpen() const override { return modal; }
    void stepTimeBar() override { ++timeBarSteps; }
    void resetTimeBar() override { ++timeBarResets; }
    Random &random() override { return rnd; }
    WindowSurface *surface() override { return &canvas; }
    bool askToMoveOn() override
    {
        prompts.push_back(clock.LimitSeconds);
        modal = true;
        if (whilePromptOpen)
            whilePromptOpen();
        modal = false;
        if (answers.empty())
            return false;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    void moveOn() override
    {
        moves.push_back(clock.LimitSeconds);
        ++maxPos;
        ++question;
    }
    void endTest() override
    {
        endedAt = clock.TestSeconds;
        throw ProgramEnd{0};
    }

    // Settings from record=value pairs, and the time limit start-up takes from them.
    void set(std::initializer_list<std::pair<int, int>> values)
    {
        for (auto [record, value] : values)
            setup.Settings[size_t(record - 1)] = int16_t(value);
        setup.TimeLimit = setup.timeLimitFromSettings();
    }
    // n seconds as the window brings them: each tick, then the event of its own that runs what
    // fell due at it (which waits while a modal window is open). False when the program ended.
    bool ticks(int n)
    {
        try {
            for (int i = 0; i < n; ++i) {
                clock.tick(*this);
                clock.runDeferred(*this);
            }
        } catch (const ProgramEnd &) {
            return false;
        }
        return true;
    }

    TestSetup setup;
    TestClock clock{setup};
    int maxPos = 1;
    int question = 1;
    std::array<int16_t, 71> seconds{}; // seconds on each question, by content number
    FormModel model;
    bool modal = false;
    int timeBarSteps = 0;
    int timeBarResets = 0;
    SequenceRandom rnd{{0.5f}};
    RecordingSurface canvas;
    std::deque<bool> answers;
    std::function<void()> whilePromptOpen;
    std::vector<int> prompts; // LimitSeconds at each message 8
    std::vector<int> moves;   // LimitSeconds at each move
    int endedAt = -1;
};

const QString Hold = QStringLiteral("Наказателно задържане от: ");

} // namespace

class ClockTest : public QObject {
    Q_OBJECT
private slots:
    void countsEveryTick();
    void counterCaption_data();
    void counterCaption();
    void noCounterStillCountsTheQuestion();
    void penaltyHoldExample_data();
    void penaltyHoldExample();
    void holdCondition_data();
    void holdCondition();
    void burstPoints();
    void timeUpPrompt_data();
    void timeUpPrompt();
    void noPromptOnceTheLastPositionIsReached();
    void timedEnd();
    void timedEndAfterAHold();
    void timeBarSteppedByRecord14_data();
    void timeBarSteppedByRecord14();
    void questionSecondsSaturate();
    void modalWindowDefersThePrompt();
    void holdGoesOnUnderAModalWindow();
    void promptUnderItsOwnBoxComesOnceAfterIt();
    void deferredPromptDroppedAfterAMove();
    void modalWindowDefersTheTimedEnd();
    void aTickLeavesThePromptAndTheEndToRunDeferred_data();
    void aTickLeavesThePromptAndTheEndToRunDeferred();
};

void ClockTest::countsEveryTick()
{
    Host host;
    TestClock &clock = host.clock;
    host.question = 3;
    QVERIFY(host.ticks(5));
    QCOMPARE(clock.LimitSeconds, 5);
    QCOMPARE(clock.TestSeconds, 5);
    QCOMPARE(host.seconds[3], int16_t(5));
    host.question = 4;
    QVERIFY(host.ticks(2));
    QCOMPARE(host.seconds[3], int16_t(5));
    QCOMPARE(host.seconds[4], int16_t(2));
    QCOMPARE(clock.TestSeconds, 7);
}

void ClockTest::counterCaption_data()
{
    QTest::addColumn<int>("record10");
    QTest::addColumn<int>("record15");
    QTest::addColumn<int>("record34");
    QTest::addColumn<int>("record35");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("border");
    // 37 seconds on the question, LimitSeconds 37.
    QTest::newRow("per question") << 1 << 0 << 2 << 0 << " t: 37/120 s " << false;
    QTest::newRow("per question, down") << 1 << 1 << 2 << 0 << " T: 83 s " << true;
    QTest::newRow("whole test") << 1 << 0 << 0 << 10 << " t: 37/600 s " << false;
    QTest::newRow("whole test, down") << 1 << 1 << 0 << 10 << " T: 563 s " << true;
    QTest::newRow("no limit") << 1 << 0 << 0 << 0 << " t: 37/0 s " << false;
    QTest::newRow("no limit, down") << 1 << 1 << 0 << 0 << " T: -37 s " << true;
    QTest::newRow("negative record 10 shows it") << -1 << 0 << 2 << 0 << " t: 37/120 s " << false;
    QTest::newRow("record 15 negative counts down") << 2 << -1 << 2 << 0 << " T: 83 s " << true;
    QTest::newRow("limit product saturates") << 1 << 0 << 0 << 600 << " t: 37/32767 s " << false;
}

void ClockTest::counterCaption()
{
    QFETCH(int, record10);
    QFETCH(int, record15);
    QFETCH(int, record34);
    QFETCH(int, record35);
    QFETCH(QString, caption);
    QFETCH(bool, border);
    Host host;
    host.set({{TimeCounter, record10}, {CountDown, record15}, {TimePerQuestionMinutes, record34},
              {TimeForTestMinutes, record35}});
    host.setup.TimeLimit = 32767; // no prompt, no end in this test
    QVERIFY(host.ticks(37));
    QCOMPARE(host.model.Label1[0].text, caption);
    QCOMPARE(host.model.Label1[0].border, border);
    QCOMPARE(host.model.Label1[0].autoSize, border);
}

void ClockTest::noCounterStillCountsTheQuestion()
{
    Host host;
    host.set({{TimeCounter, 0}, {TimePerQuestionMinutes, 2}});
    QVERIFY(host.ticks(37));
    QCOMPARE(host.model.Label1[0].text, QStringLiteral("  "));
    QCOMPARE(host.seconds[1], int16_t(37));
}

void ClockTest::penaltyHoldExample_data()
{
    QTest::addColumn<int>("record15");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("tick61");
    QTest::addColumn<QString>("tick99");
    QTest::newRow("counting up") << 0 << "0/40" << "1/40" << "39/40";
    QTest::newRow("counting down") << 1 << "40" << "39" << "1";
}

void ClockTest::penaltyHoldExample()
{
    QFETCH(int, record15);
    QFETCH(QString, first);
    QFETCH(QString, tick61);
    QFETCH(QString, tick99);
    // Record 36 is 20, holds are on, and the learner reaches the fifth question at 59 s.
    Host host;
    TestClock &clock = host.clock;
    host.set({{MinimumSecondsPerQuestion, 20}, {PenaltyHolds, 1}, {CountDown, record15}});
    QVERIFY(host.ticks(59));
    QCOMPARE(host.canvas.draws, 0);
    host.maxPos = 5;
    host.question = 5;
    Control &holdBox = host.model.Text_Dru[4];
    Control &next = host.model.cmdTest[NextButton];

    QVERIFY(host.ticks(1));
    QCOMPARE(clock.TestSeconds, 60);
    QCOMPARE(clock.PenaltyStart, int16_t(60));
    QCOMPARE(holdBox.text, Hold + first + " [s]");
    QVERIFY(holdBox.visible);
    QVERIFY(!next.enabled);
    // The burst: drawn in full and cleared within the tick.
    QCOMPARE(host.canvas.draws, 1);
    QCOMPARE(host.canvas.clears, 1);
    QCOMPARE(host.canvas.penWidth, 15);
    QCOMPARE(host.rnd.drawn, size_t(3 * 30000));
    QVERIFY(host.canvas.points.empty());

    for (int t = 61; t <= 99; ++t) {
        next.enabled = true; // whatever else gave it back, every hold second takes it again
        host.seconds[5] = 7;
        const int resets = host.timeBarResets;
        QVERIFY(host.ticks(1));
        QVERIFY(!next.enabled);
        QCOMPARE(clock.LimitSeconds, 0);
        QCOMPARE(host.seconds[5], int16_t(0));
        QCOMPARE(host.timeBarResets, resets + 1);
        if (t == 61)
            QCOMPARE(holdBox.text, Hold + tick61 + " [s]");
    }
    QCOMPARE(holdBox.text, Hold + tick99 + " [s]");
    QCOMPARE(host.canvas.draws, 1);

    QVERIFY(host.ticks(1));
    QCOMPARE(clock.TestSeconds, 100);
    QVERIFY(!holdBox.visible);
    QVERIFY(next.enabled);
    QCOMPARE(clock.PenaltyStart, int16_t(0));
    QCOMPARE(clock.LimitSeconds, 1);
    QCOMPARE(host.seconds[5], int16_t(1));
}

void ClockTest::holdCondition_data()
{
    QTest::addColumn<int>("record36");
    QTest::addColumn<int>("record8");
    QTest::addColumn<int>("maxPosition");
    QTest::addColumn<int>("secondsBefore");
    QTest::addColumn<bool>("hold");
    QTest::newRow("record 36 at 0") << 0 << 1 << 5 << 0 << false;
    QTest::newRow("position 5 reached in time") << 20 << 1 << 5 << 100 << false;
    QTest::newRow("position 5 too fast") << 20 << 1 << 5 << 98 << true;
    QTest::newRow("position 10 too fast") << 20 << 1 << 10 << 150 << true;
    QTest::newRow("position 6 is no multiple of 5") << 20 << 1 << 6 << 10 << false;
    QTest::newRow("holds off") << 20 << 0 << 5 << 10 << false;
    // 13108 x 5 passes the 16-bit bound; it stays at 32767 instead of wrapping round to 4.
    QTest::newRow("product saturates") << 13108 << 1 << 5 << 100 << true;
}

void ClockTest::holdCondition()
{
    QFETCH(int, record36);
    QFETCH(int, record8);
    QFETCH(int, maxPosition);
    QFETCH(int, secondsBefore);
    QFETCH(bool, hold);
    Host host;
    TestClock &clock = host.clock;
    host.set({{MinimumSecondsPerQuestion, record36}, {PenaltyHolds, record8}});
    clock.TestSeconds = secondsBefore;
    host.maxPos = maxPosition;
    QVERIFY(host.ticks(1));
    QCOMPARE(host.model.Text_Dru[4].visible, hold);
    QCOMPARE(host.model.cmdTest[NextButton].enabled, !hold);
    QCOMPARE(clock.PenaltyStart, int16_t(hold ? secondsBefore + 1 : 0));
    QCOMPARE(host.canvas.draws, hold ? 1 : 0);
}

void ClockTest::burstPoints()
{
    SequenceRandom random({0.5f, 0.25f, 0.1f, 0.0f, 0.999f, 0.999f});
    const auto points = TestClock::burstPoints(random, 11880, 8310);
    QCOMPARE(int(points.size()), 30000);
    QCOMPARE(points[0].x, 0.5f * 11880);
    QCOMPARE(points[0].y, 0.25f * 8310);
    QCOMPARE(points[0].colour, 2);   // 1.5 rounds to 2
    QCOMPARE(points[1].x, 0.0f);
    QCOMPARE(points[1].y, 0.999f * 8310);
    QCOMPARE(points[1].colour, 15);  // 14.985
    for (const SurfacePoint &p : points) {
        QVERIFY(p.x >= 0 && p.x < 11880 && p.y >= 0 && p.y < 8310);
        QVERIFY(p.colour >= 0 && p.colour <= 15);
    }
    QCOMPARE(standardColour(12), rgb(255, 0, 0));
    QCOMPARE(standardColour(1), rgb(0, 0, 128));
}

void ClockTest::timeUpPrompt_data()
{
    QTest::addColumn<int>("record7");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QList<int>>("prompts");
    QTest::addColumn<int>("moves");
    QTest::newRow("No, No") << 1 << QList<bool>{false, false} << QList<int>{120, 240} << 0;
    QTest::newRow("Yes") << 1 << QList<bool>{true} << QList<int>{120, 120} << 1;
    QTest::newRow("No, then Yes") << 1 << QList<bool>{false, true} << QList<int>{120, 240} << 1;
    QTest::newRow("record 7 at 0") << 0 << QList<bool>{true} << QList<int>{} << 0;
}

void ClockTest::timeUpPrompt()
{
    QFETCH(int, record7);
    QFETCH(QList<bool>, answers);
    QFETCH(QList<int>, prompts);
    QFETCH(int, moves);
    Host host;
    host.set({{TimePerQuestionMinutes, 2}, {NextLeavesUnanswered, record7}});
    QCOMPARE(host.setup.TimeLimit, 120);
    host.answers.assign(answers.begin(), answers.end());
    QVERIFY(host.ticks(119));
    QVERIFY(host.prompts.empty());
    QVERIFY(host.ticks(121));
    QCOMPARE(QList<int>(host.prompts.begin(), host.prompts.end()), prompts);
    QCOMPARE(int(host.moves.size()), moves);
    // "Yes" starts the new visit's time from 0 before the move.
    for (int at : host.moves)
        QCOMPARE(at, 0);
}

void ClockTest::noPromptOnceTheLastPositionIsReached()
{
    Host host;
    host.set({{TimePerQuestionMinutes, 2}, {NextLeavesUnanswered, 1}});
    host.maxPos = 17;
    host.question = 3; // gone back: the last position stays reached
    QVERIFY(host.ticks(480));
    QVERIFY(host.prompts.empty());
}

void ClockTest::timedEnd()
{
    Host host;
    TestClock &clock = host.clock;
    host.set({{TimeForTestMinutes, 10}});
    QCOMPARE(host.setup.TimeLimit, 600);
    QVERIFY(host.ticks(600));
    QVERIFY(!host.ticks(1));
    QCOMPARE(host.endedAt, 601);
    QCOMPARE(clock.LimitSeconds, 601);
}

void ClockTest::timedEndAfterAHold()
{
    // A hold restarts the time: the end comes 601 ticks after its last second.
    Host host;
    TestClock &clock = host.clock;
    host.set({{TimeForTestMinutes, 10}, {MinimumSecondsPerQuestion, 20}, {PenaltyHolds, 1}});
    host.maxPos = 5;
    QVERIFY(host.ticks(99)); // a hold from 1 to 99
    QCOMPARE(clock.LimitSeconds, 0);
    QVERIFY(host.ticks(600));
    QVERIFY(!host.ticks(1));
    QCOMPARE(host.endedAt, 99 + 601);
}

void ClockTest::timeBarSteppedByRecord14_data()
{
    QTest::addColumn<int>("record14");
    QTest::addColumn<int>("steps");
    QTest::newRow("on") << 1 << 3;
    QTest::newRow("off") << 0 << 0;
}

void ClockTest::timeBarSteppedByRecord14()
{
    QFETCH(int, record14);
    QFETCH(int, steps);
    Host host;
    host.set({{TimeBar, record14}});
    QVERIFY(host.ticks(3));
    QCOMPARE(host.timeBarSteps, steps);
}

void ClockTest::questionSecondsSaturate()
{
    Host host;
    host.seconds[1] = 32766;
    QVERIFY(host.ticks(3));
    QCOMPARE(host.seconds[1], int16_t(32767));
}

void ClockTest::modalWindowDefersThePrompt()
{
    Host host;
    TestClock &clock = host.clock;
    host.set({{TimePerQuestionMinutes, 2}, {NextLeavesUnanswered, 1}, {TimeCounter, 1}, {TimeBar, 1}});
    host.answers = {true};
    QVERIFY(host.ticks(100));
    // Another handler's box is open from 100 s to 250 s.
    host.modal = true;
    QVERIFY(host.ticks(150));
    QVERIFY(host.prompts.empty());
    QVERIFY(clock.hasDeferred());
    // Meanwhile the counting went on, visibly.
    QCOMPARE(clock.TestSeconds, 250);
    QCOMPARE(host.model.Label1[0].text, QStringLiteral(" t: 250/120 s "));
    QCOMPARE(host.timeBarSteps, 250);

    // The box closes and its handler finishes: the prompt comes once.
    host.modal = false;
    clock.runDeferred(host);
    QCOMPARE(int(host.prompts.size()), 1);
    QCOMPARE(int(host.moves.size()), 1);
    QVERIFY(!clock.hasDeferred());
    clock.runDeferred(host);
    QCOMPARE(int(host.prompts.size()), 1);
}

void ClockTest::holdGoesOnUnderAModalWindow()
{
    Host host;
    host.set({{MinimumSecondsPerQuestion, 20}, {PenaltyHolds, 1}});
    host.maxPos = 5;
    host.modal = true;
    QVERIFY(host.ticks(3));
    QCOMPARE(host.canvas.draws, 1);
    QVERIFY(host.model.Text_Dru[4].visible);
    QVERIFY(!host.model.cmdTest[NextButton].enabled);
    QCOMPARE(host.model.Text_Dru[4].text, Hold + "2/99 [s]");
}

void ClockTest::promptUnderItsOwnBoxComesOnceAfterIt()
{
    Host host;
    TestClock &clock = host.clock;
    host.set({{TimePerQuestionMinutes, 2}, {NextLeavesUnanswered, 1}});
    host.answers = {false, false};
    bool nested = false;
    // Message 8 stays open for 125 s: the ticks under it count, and ask nothing.
    host.whilePromptOpen = [&] {
        if (nested)
            return;
        nested = true;
        QVERIFY(host.ticks(125));
    };
    QVERIFY(host.ticks(120));
    QCOMPARE(int(host.prompts.size()), 1);
    QCOMPARE(clock.LimitSeconds, 245);
    // "No": after the box, the prompt that fell due under it (240 s) comes once.
    clock.runDeferred(host);
    QCOMPARE(QList<int>(host.prompts.begin(), host.prompts.end()), (QList<int>{120, 245}));
    QVERIFY(host.moves.empty());
}

void ClockTest::deferredPromptDroppedAfterAMove()
{
    Host host;
    TestClock &clock = host.clock;
    host.set({{TimePerQuestionMinutes, 2}, {NextLeavesUnanswered, 1}});
    host.modal = true;
    QVERIFY(host.ticks(121));
    // The handler under whose box the time was up moved on to the next question.
    clock.LimitSeconds = 0;
    host.maxPos = 2;
    host.modal = false;
    clock.runDeferred(host);
    QVERIFY(host.prompts.empty());
    QVERIFY(!clock.hasDeferred());
}

void ClockTest::modalWindowDefersTheTimedEnd()
{
    Host host;
    TestClock &clock = host.clock;
    host.set({{TimeForTestMinutes, 10}});
    host.modal = true;
    QVERIFY(host.ticks(700));
    QCOMPARE(host.endedAt, -1);
    // runDeferred inside the window does nothing yet.
    clock.runDeferred(host);
    QCOMPARE(host.endedAt, -1);
    host.modal = false;
    QVERIFY_THROWS_EXCEPTION(ProgramEnd, clock.runDeferred(host));
    QCOMPARE(host.endedAt, 700);
}

void ClockTest::aTickLeavesThePromptAndTheEndToRunDeferred_data()
{
    QTest::addColumn<int>("record34");
    QTest::addColumn<int>("record35");
    QTest::addColumn<int>("dueAt");
    QTest::newRow("time-up prompt") << 2 << 0 << 120;
    QTest::newRow("timed end") << 0 << 10 << 601;
}

void ClockTest::aTickLeavesThePromptAndTheEndToRunDeferred()
{
    QFETCH(int, record34);
    QFETCH(int, record35);
    QFETCH(int, dueAt);
    Host host;
    TestClock &clock = host.clock;
    host.set({{TimePerQuestionMinutes, record34}, {TimeForTestMinutes, record35}, {NextLeavesUnanswered, 1}});
    // With no window open, the tick at which it falls due and the ticks after it still only
    // count: nothing is asked and nothing ends inside a tick.
    for (int i = 0; i < dueAt + 2; ++i)
        clock.tick(host);
    QVERIFY(host.prompts.empty());
    QCOMPARE(host.endedAt, -1);
    QVERIFY(clock.hasDeferred());
    QCOMPARE(clock.TestSeconds, dueAt + 2);

    // Its own event runs it once.
    if (record35 > 0) {
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, clock.runDeferred(host));
        QCOMPARE(host.endedAt, dueAt + 2);
    } else {
        clock.runDeferred(host);
        QCOMPARE(QList<int>(host.prompts.begin(), host.prompts.end()), QList<int>{dueAt + 2});
    }
    QVERIFY(!clock.hasDeferred());
    clock.runDeferred(host);
    QCOMPARE(int(host.prompts.size()), record34 > 0 ? 1 : 0);
}

QTEST_APPLESS_MAIN(ClockTest)
#include "tst_clock.moc"
