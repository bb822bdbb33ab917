#include "app/session_end.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

namespace veriton {

namespace {

constexpr int EndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe from the signal handler to the event loop, and the watch that reads it. One watch
// at a time; the process keeps the pipe, since a signal may still come as the watch goes.
int signalPipe[2] = {-1, -1};
SessionEndWatch *activeWatch = nullptr;
struct sigaction previousActions[std::size(EndSignals)];
bool exitHandlerRegistered = false;

} // namespace

SessionEndWatch::SessionEndWatch(std::function<void(Cause)> end) : end_(std::move(end))
{
    if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        signalPipe[0] = signalPipe[1] = -1;
    activeWatch = this;
    // Without the pipe the signals keep their default action, which ends the program at once:
    // better than a signal that is taken and never acted on.
    if (signalPipe[0] >= 0) {
        auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] { readSignalPipe(); });
        struct sigaction action {};
        action.sa_handler = &SessionEndWatch::noteSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (size_t i = 0; i < std::size(EndSignals); ++i)
            signalsTaken_ = sigaction(EndSignals[i], &action, &previousActions[i]) == 0 || signalsTaken_;
    }
    // The program's outputs may go to a pipe whose reader (a launcher, a logger) has ended with
    // the session; Qt's warning that the display is gone is then a write to a broken pipe, whose
    // signal would end the process before the run's end. A write to it fails instead, and the
    // program goes on. This holds for the rest of the process: the end may still be on its way
    // when the watch goes.
    ::signal(SIGPIPE, SIG_IGN);
    if (!exitHandlerRegistered)
        exitHandlerRegistered = std::atexit(&SessionEndWatch::atProcessExit) == 0;
    QCoreApplication::instance()->installEventFilter(this);
}

SessionEndWatch::~SessionEndWatch()
{
    armed_ = false;
    if (signalsTaken_)
        for (size_t i = 0; i < std::size(EndSignals); ++i)
            sigaction(EndSignals[i], &previousActions[i], nullptr);
    if (activeWatch == this)
        activeWatch = nullptr;
}

void SessionEndWatch::endNow(Cause cause)
{
    if (!armed_)
        return;
    armed_ = false;
    end_(cause);
}

// Only what is safe in a signal handler: one byte down a non-blocking pipe. A full pipe
// already holds a byte that will be read.
void SessionEndWatch::noteSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

void SessionEndWatch::readSignalPipe()
{
    char bytes[64];
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    endNow(Cause::Signal);
}

void SessionEndWatch::atProcessExit()
{
    if (activeWatch)
        activeWatch->endNow(Cause::ProcessExit);
}

bool SessionEndWatch::eventFilter(QObject *watched, QEvent *event)
{
    // The program leaves its event loops itself with exit(), never with quit(): a Quit event is
    // the platform's (a session manager's "die") or the desktop's. Without this, Qt would close
    // the main window, whose close asks the learner whether to end the test.
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance() && armed_) {
        endNow(Cause::Quit);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace veriton
