#pragma once
// Stops a run whose steps no longer come: an event loop that no longer runs the learner's
// steps, or a handler that never returns. It prints the seed, the last step and what that
// step did, then aborts the process, so that the test fails with the seed instead of hanging.

#include <QString>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace veriton::test {

class Watchdog {
public:
    Watchdog(quint32 seed, std::chrono::seconds patience);
    ~Watchdog();
    // A step begins (called from the GUI thread).
    void stepped(int step, const QString &action);

private:
    void watch();

    const quint32 seed_;
    const std::chrono::seconds patience_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
    int step_ = 0;
    std::string action_ = "start-up";
    std::thread thread_;
};

} // namespace veriton::test
