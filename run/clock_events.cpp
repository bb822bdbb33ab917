// The test clock's tick, the timed end, and the running of the window's events with the clock's
// own event: the time-up prompt and the timed end, queued after the event at which they fell due.

#include "run/clock_link.h"
#include "run/scoped_count.h"
#include "run/test_nach.h"

namespace veriton {

void TestNach::Timer1_Timer()
{
    clock.tick(*clockLink_);
}

void TestNach::endTestByTime()
{
    if (presentation.argumentMode() != 0)
        navigation.saveJustification();
    EndTest();
}

void TestNach::handleEvent(const std::function<void()> &handler)
{
    {
        const ScopedCount running(runningEvents_);
        try {
            handler();
        } catch (const ProgramEnd &) {
            ended_ = true;
            throw;
        }
    }
    queueClockEvent();
}

void TestNach::queueClockEvent()
{
    // Once no event is running any more; one at a time; none after the end of the run.
    if (runningEvents_ > 0 || clockEventQueued_ || ended_ || !clock.hasDeferred() || !svc.events)
        return;
    clockEventQueued_ = true;
    svc.events->post([this] { runClockEvent(); });
}

void TestNach::runClockEvent()
{
    clockEventQueued_ = false;
    // After the end of the run nothing is asked. An event runs inside another only in the loop
    // of a box, menu or dialog that the other opened: the clock then leaves what is due
    // waiting, and it is queued again once that event has finished.
    if (ended_)
        return;
    clock.runDeferred(*clockLink_);
}

} // namespace veriton
