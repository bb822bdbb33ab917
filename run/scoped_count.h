#pragma once
// A counter raised by one for as long as a scope stands, however the scope is left (a return
// or an exception): the open modal windows, the events being handled.

namespace veriton {

class ScopedCount {
public:
    explicit ScopedCount(int &count) : count_(count) { ++count_; }
    ~ScopedCount() { --count_; }
    ScopedCount(const ScopedCount &) = delete;
    ScopedCount &operator=(const ScopedCount &) = delete;

private:
    int &count_;
};

} // namespace veriton
