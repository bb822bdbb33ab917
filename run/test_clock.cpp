/*
 * Counts the run's time once per tick and acts on it. Two counts are kept: LimitSeconds, the
 * seconds since the last move, hold or accepted prompt, and TestSeconds, the seconds of the whole
 * run. Each tick raises both and the question's own seconds, redraws the counter and the time bar,
 * and applies the penalty hold on every fifth position reached. It only raises flags for the
 * time-up prompt and the timed end. runDeferred carries these out later, once no modal window is
 * open, through the ClockHost that supplies the form, the positions, the random source and the
 * drawing surface.
 */
#include "run/test_clock.h"

#include "content/numbers.h"
#include "platform/services.h"
#include "run/saturated.h"

namespace veriton {

namespace {

const QString HoldPrefix = QStringLiteral("Наказателно задържане от: ");

} // namespace

void TestClock::tick(ClockHost &host)
{
    ++LimitSeconds;
    ++TestSeconds;
    showTimeCounter(host);
    if (setting(TimeBar) > 0)
        host.stepTimeBar();
    // The hold runs before the checks below and sets LimitSeconds to 0, so a held tick never
    // raises a prompt or an end.
    penaltyHold(host);

    // The prompt opens a box and the end ends the run: neither runs inside the tick, so that
    // the next tick can come while the box is open.
    if (promptDue(host) && !promptWaiting_) {
        promptWaiting_ = true;
        // Remembered so that runDeferred can drop the prompt if LimitSeconds has since been reset
        // below it.
        promptDueAt_ = LimitSeconds;
    }
    if (timedEndDue())
        endWaiting_ = true;
}

void TestClock::runDeferred(ClockHost &host)
{
    // While a box is open, both flags stay set for a later call.
    if (host.modalWindowOpen())
        return;
    if (promptWaiting_) {
        promptWaiting_ = false;
        // A move or a hold since it fell due has started the visit's time again: the
        // question it was about is no longer the one on screen, or its time is not up.
        const bool stillDue = LimitSeconds >= promptDueAt_ && setting(TimePerQuestionMinutes) > 0
            && setting(NextLeavesUnanswered) > 0 && host.maxPosition() < setup_.QuestionCount;
        if (stillDue)
            timeUpPrompt(host);
    }
    if (endWaiting_) {
        endWaiting_ = false;
        host.endTest();
    }
}

bool TestClock::promptDue(ClockHost &host) const
{
    const int limit = setup_.TimeLimit;
    // Due at each whole multiple of the limit: with a limit of 60, at 60, 120 and so on.
    return LimitSeconds > 0 && limit > 0 && LimitSeconds % limit == 0
        && setting(TimePerQuestionMinutes) > 0 && setting(NextLeavesUnanswered) > 0
        && host.maxPosition() < setup_.QuestionCount;
}

bool TestClock::timedEndDue() const
{
    // With a limit of 600 the end falls due on second 601, not 600.
    return LimitSeconds > setup_.TimeLimit && setting(TimeForTestMinutes) > 0;
}

void TestClock::timeUpPrompt(ClockHost &host)
{
    // A refusal keeps LimitSeconds running.
    if (!host.askToMoveOn())
        return; // asked again at the next whole multiple of the limit
    LimitSeconds = 0;
    host.moveOn();
}

void TestClock::showTimeCounter(ClockHost &host)
{
    int16_t &seconds = host.questionSeconds();
    // The question's seconds stop at 32767 instead of turning negative.
    seconds = saturated16(seconds + 1LL);

    if (setting(TimeCounter) == 0)
        return;
    const int perQuestion = setting(TimePerQuestionMinutes);
    int elapsed = LimitSeconds;
    int limit = saturated16(setting(TimeForTestMinutes) * 60LL);
    // A per-question limit takes precedence over the test limit: 2 minutes gives elapsed = the
    // question's seconds and limit = 120.
    if (perQuestion > 0) {
        elapsed = seconds;
        limit = saturated16(perQuestion * 60LL);
    }
    Control &counter = host.form().Label1[0];
    const bool countDown = setting(CountDown) != 0;
    counter.border = countDown;
    if (countDown)
        counter.autoSize = true;
    counter.text = counterCaption(countDown, elapsed, limit, LimitSeconds);
}

QString TestClock::counterCaption(bool countDown, int elapsed, int limit, int limitSeconds)
{
    // Counts down from LimitSeconds even under a per-question limit: a limit of 120 with
    // LimitSeconds 45 shows " T: 75 s ".
    if (countDown)
        return QStringLiteral(" T: %1 s ").arg(qint64(limit) - limitSeconds);
    return QStringLiteral(" t: %1/%2 s ").arg(elapsed).arg(limit);
}

void TestClock::penaltyHold(ClockHost &host)
{
    const int maxPosition = host.maxPosition();
    // The hold lasts until the learner has spent, on average, the minimum seconds per
    // question reached.
    const int16_t bound = saturated16(qint64(setting(MinimumSecondsPerQuestion)) * maxPosition);
    // Position 0 passes the modulo test but gets a bound of 0, so it never holds. With 20 s per
    // question at position 10 the bound is 200, and at 150 seconds of test time the learner is
    // held for 50 more.
    const bool holding = maxPosition % 5 == 0 && setting(PenaltyHolds) > 0 && TestSeconds < bound;
    FormModel &form = host.form();
    if (!holding) {
        form.Text_Dru[HintLineBox].visible = false;
        form.cmdTest[NextButton].enabled = true;
        // 0 marks that no hold is running.
        PenaltyStart = 0;
        return;
    }
    if (PenaltyStart == 0)
        PenaltyStart = saturated16(TestSeconds);
    showPenaltyHold(host, bound);
}

void TestClock::showPenaltyHold(ClockHost &host, int bound)
{
    FormModel &form = host.form();
    // The burst is drawn on the hold's first tick only.
    if (PenaltyStart == TestSeconds) {
        const auto points = burstPoints(host.random(), form.innerWidth, form.innerHeight);
        if (WindowSurface *surface = host.surface()) {
            surface->drawPoints(BurstPenWidth, points);
            surface->clear();
        }
    }
    Control &holdBox = form.Text_Dru[HintLineBox];
    holdBox.visible = true;
    form.cmdTest[NextButton].enabled = false;
    holdBox.text = holdText(setting(CountDown) != 0, TestSeconds, PenaltyStart, bound);

    // These resets keep the question's time from running out while the hold lasts.
    LimitSeconds = 0;
    host.questionSeconds() = 0;
    host.resetTimeBar();
}

QString TestClock::holdText(bool countDown, int testSeconds, int penaltyStart, int bound)
{
    if (countDown)
        return HoldPrefix + QString::number(bound - testSeconds) + QStringLiteral(" [s]");
    // With a start of 150 and a bound of 200, second 170 shows "20/50 [s]".
    return HoldPrefix + QString::number(testSeconds - penaltyStart) + QStringLiteral("/")
        + QString::number(saturated16(qint64(bound) - penaltyStart)) + QStringLiteral(" [s]");
}

std::vector<SurfacePoint> TestClock::burstPoints(Random &random, double innerWidth, double innerHeight)
{
    std::vector<SurfacePoint> points(BurstPoints);
    for (SurfacePoint &point : points) {
        point.x = random.next() * float(innerWidth);
        point.y = random.next() * float(innerHeight);
        // The colour is the rounded product of a random value and the pen width.
        point.colour = int(roundHalfEven(double(random.next() * float(BurstPenWidth))));
    }
    return points;
}

} // namespace veriton
