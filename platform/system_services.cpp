#include "platform/system_services.h"

#include <chrono>

namespace veriton {

void SystemRandom::seedFromClock()
{
    engine_.seed(static_cast<unsigned>(
        std::chrono::system_clock::now().time_since_epoch().count()));
}

float SystemRandom::next()
{
    // 24 random bits give every single-precision value of [0, 1) with that spacing, never 1.
    return float(engine_() >> 8) / 16777216.0f;
}

} // namespace veriton
