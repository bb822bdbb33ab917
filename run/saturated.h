#pragma once
// The run keeps its counts and the products of its settings in signed 16-bit fields. A value
// beyond their bounds stays at the bound instead of wrapping round to the other sign.

#include <algorithm>
#include <cstdint>

namespace veriton {

constexpr int16_t saturated16(long long value)
{
    return int16_t(std::clamp<long long>(value, -32768, 32767));
}

} // namespace veriton
