#include "random_learner/watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace veriton::test {

Watchdog::Watchdog(quint32 seed, std::chrono::seconds patience)
    : seed_(seed), patience_(patience), thread_([this] { watch(); })
{
}

Watchdog::~Watchdog()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void Watchdog::stepped(int step, const QString &action)
{
    std::lock_guard lock(mutex_);
    last_ = std::chrono::steady_clock::now();
    step_ = step;
    action_ = action.toStdString();
}

void Watchdog::watch()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        wake_.wait_for(lock, std::chrono::milliseconds(200));
        if (stopping_ || std::chrono::steady_clock::now() - last_ < patience_)
            continue;
        std::fprintf(stderr, "random learner seed %u: stuck, no step for %lld s after step %d: %s\n",
                     unsigned(seed_), static_cast<long long>(patience_.count()), step_, action_.c_str());
        std::fflush(stderr);
        std::abort();
    }
}

} // namespace veriton::test
