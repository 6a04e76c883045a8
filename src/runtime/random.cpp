/*
 * Both kinds of draw spend one step of the same 64-bit state, so the seed and the order of calls
 * settle every result.
 */
#include "runtime/random.h"

#include <cmath>
#include <utility>

namespace rt {

int random_source::integer(int low, int high) {
    if (high < low) std::swap(low, high);
    // Widened before the subtraction, since the full range of int has 2^32 choices. A range of one
    // value still uses up a draw.
    const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % choices));
}

double random_source::real(double low, double high) {
    constexpr int spare_bits = 11;
    const double fraction = static_cast<double>(next() >> spare_bits) * 0x1p-53;
    const double value = low + (high - low) * fraction;
    // Rounding can land on the open end.
    return value == high ? std::nextafter(high, low) : value;
}

std::uint64_t random_source::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15U;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBU;
    return bits ^ (bits >> 31);
}

} // namespace rt
