#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace veriton {

// Entry 0 is the default grade; entries 1..count come from the settings file.
struct GradeScale {
    std::array<uint8_t, 16> thresholds{};
    std::array<QString, 16> texts;
    uint8_t count = 0;
};

} // namespace veriton
