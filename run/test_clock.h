#pragma once
// The test clock Timer1: one tick a second from registration to the end of the program. Each
// tick counts a second against the time limit, for the test and for the question on screen,
// writes the time counter, steps the time bar, runs the penalty hold that stops a learner who
// moves through the questions too fast, offers to move on when the time for a question is up,
// and ends the test when the time for the whole test is up. It counts ticks, not wall time.
//
// A tick never opens a box nor ends the run itself: the time-up prompt and the timed end wait
// for runDeferred, which the host runs as an event of its own once no other event is running.
// So the ticks go on while the prompt, a box that follows it, or any other of the program's
// modal windows is open: the counters, the counter, the time bar and the penalty hold go on as
// usual, and what falls due meanwhile waits until the window has closed, and then runs once.

#include "model/form_model.h"
#include "platform/window_surface.h"
#include "run/test_setup.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace veriton {

class Random;

// What the clock needs of the run around it; the main window's logic provides it.
class ClockHost {
public:
    virtual ~ClockHost() = default;
    virtual int maxPosition() const = 0;
    virtual int questionIndex() const = 0;  // the question on screen, 0 before the first
    // The seconds counted on the question on screen over all its visits.
    virtual int16_t &questionSeconds() = 0;
    virtual FormModel &form() = 0;
    // True while one of the program's modal windows is open: the handler that opened it has
    // not finished its steps.
    virtual bool modalWindowOpen() const = 0;
    virtual void stepTimeBar() = 0;
    virtual void resetTimeBar() = 0;
    virtual Random &random() = 0;
    virtual WindowSurface *surface() = 0;   // none while no window shows the run
    // Message 8, "go on to the next question?": true for "Yes".
    virtual bool askToMoveOn() = 0;
    virtual void moveOn() = 0;              // the next button's move
    virtual void endTest() = 0;             // the timed end; ends the program
};

class TestClock {
public:
    static constexpr int BurstPoints = 30000;
    static constexpr int BurstPenWidth = 15;

    // The clock reads the settings, the question count and the time limit from the setup.
    explicit TestClock(const TestSetup &setup) : setup_(setup) {}

    // The Timer event of Timer1.
    void tick(ClockHost &host);
    // Runs the time-up prompt or the timed end that fell due at a tick, unless a modal window
    // is open: then they go on waiting.
    void runDeferred(ClockHost &host);
    // A prompt or an end waits for runDeferred.
    bool hasDeferred() const { return promptWaiting_ || endWaiting_; }

    // The hold text: "Наказателно задържане от: 3/40 [s]" (counting up) or "... 37 [s]".
    static QString holdText(bool countDown, int testSeconds, int penaltyStart, int bound);
    // The counter caption: " t: 37/120 s " or, counting down, " T: 83 s ".
    static QString counterCaption(bool countDown, int elapsed, int limit, int limitSeconds);
    // The burst: for each point an x, a y and a colour drawn in that order from `random`.
    static std::vector<SurfacePoint> burstPoints(Random &random, double innerWidth, double innerHeight);

    int32_t LimitSeconds = 0;  // seconds counted against TimeLimit
    int32_t TestSeconds = 0;   // ticks since registration
    int16_t PenaltyStart = 0;  // TestSeconds at the first tick of the running hold; 0: none

private:
    void showTimeCounter(ClockHost &host);
    void penaltyHold(ClockHost &host);
    void showPenaltyHold(ClockHost &host, int bound);
    bool promptDue(ClockHost &host) const;
    bool timedEndDue() const;
    void timeUpPrompt(ClockHost &host);
    int setting(SettingRecord record) const { return setup_.setting(record); }

    const TestSetup &setup_;
    bool promptWaiting_ = false;
    int32_t promptDueAt_ = 0;   // LimitSeconds when the waiting prompt fell due
    bool endWaiting_ = false;
};

} // namespace veriton
