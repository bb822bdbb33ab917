#pragma once
// Notices the end of the desktop session while the program runs, so that the run can end in
// order and lose nothing: a logout or a shutdown ends a program with a signal (TERM, HUP, or INT
// from a terminal), by taking its display away (the X server ends with the session, and Qt then
// leaves through exit()), or by a session manager's "die", which makes Qt quit the event loop.
// A KILL signal or a power cut cannot be noticed. A broken pipe never ends the program: a write
// to an output whose reader has gone fails, and the program goes on.
//
// A signal is only noted in its handler (one byte down a pipe); the end itself runs from the
// event loop, in whatever loop is running then (a box's included). A Quit event sent to the
// application from outside runs it at once. An exit() of the process while the watch is armed
// runs it from the exit handler, on the stack of whatever called exit(): the display is gone
// by then, so the end must not touch a window.
//
// A session manager's request to save the program's state (commitDataRequest,
// saveStateRequest) is not an end: a desktop may send it and go on.

#include <QObject>
#include <functional>

namespace veriton {

class SessionEndWatch : public QObject {
public:
    enum class Cause {
        Signal,      // TERM, HUP or INT
        Quit,        // the application was told to quit, or its event loop left, from outside
        ProcessExit, // the process is leaving through exit() (the display connection broke)
    };

    // `end` ends the run; it is called at most once, and never after disarm().
    explicit SessionEndWatch(std::function<void(Cause)> end);
    ~SessionEndWatch() override;
    SessionEndWatch(const SessionEndWatch &) = delete;
    SessionEndWatch &operator=(const SessionEndWatch &) = delete;

    // Runs the end for `cause` now, unless it has run or the watch is disarmed.
    void endNow(Cause cause);
    // The program has ended on its own: nothing is ended for the session from now on.
    void disarm() { armed_ = false; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void noteSignal(int number);
    static void atProcessExit();
    void readSignalPipe();

    std::function<void(Cause)> end_;
    bool armed_ = true;
    bool signalsTaken_ = false;
};

} // namespace veriton
