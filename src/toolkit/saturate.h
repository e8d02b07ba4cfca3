// Arithmetic on game values that can never overflow: a damaged save or table
// may hold numbers near the 32-bit limits, and adding to them must stay
// defined. Results stop at the limits of a signed 32-bit field.
#pragma once

#include <cstdint>
#include <limits>

namespace kv {

constexpr int32_t Saturate(int64_t v) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v < lo ? lo : (v > hi ? hi : v));
}

constexpr int32_t SatAdd(int32_t a, int32_t b) { return Saturate(int64_t{a} + b); }
constexpr int32_t SatMul(int32_t a, int32_t b) { return Saturate(int64_t{a} * b); }

}  // namespace kv
