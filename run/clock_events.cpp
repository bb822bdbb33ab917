// The test clock's tick, the timed end, and the running of the window's events with what the
// clock left waiting under a modal window.

#include "run/clock_link.h"
#include "run/test_nach.h"

namespace veriton {

void TestNach::Timer1_Timer()
{
    clock.tick(*clockLink_);
}

void TestNach::endTestByTime()
{
    if (ArgumentMode != 0)
        saveJustification();
    EndTest();
}

void TestNach::handleEvent(const std::function<void()> &handler)
{
    ++runningEvents_;
    try {
        handler();
    } catch (...) {
        --runningEvents_;
        throw;
    }
    --runningEvents_;
    if (runningEvents_ > 0 || !clock.hasDeferred())
        return;
    // What fell due under a modal window runs now, as an event of its own.
    ++runningEvents_;
    try {
        clock.runDeferred(*clockLink_);
    } catch (...) {
        --runningEvents_;
        throw;
    }
    --runningEvents_;
}

} // namespace veriton
