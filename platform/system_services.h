#pragma once
// The system clock and the pseudo-random generator.

#include "platform/services.h"

#include <random>

namespace veriton {

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class SystemRandom : public Random {
public:
    void seedFromClock() override;
    float next() override;

private:
    std::mt19937 engine_{5489u};
};

} // namespace veriton
