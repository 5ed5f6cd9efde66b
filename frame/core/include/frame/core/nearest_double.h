#pragma once

#include <cstdint>
#include <string_view>

namespace frame {

// The double nearest to the decimal number digits × 10^exponent, ties to even, from every digit
// however many there are: exact, as the digits a pupil types must give the same double on every
// platform. `digits` are decimal digits, the first of them not 0 (so never empty).
//
// A value beyond the largest double (its nearest being 2^1024 or more) gives +infinity; one nearer
// 0 than to the smallest subnormal, 2^-1074, gives +0 (ties to even: half of 2^-1074 gives 0).
//
// Whole-number arithmetic of its own, a few kilobytes of code: no long double, no table of powers.
double NearestDouble(std::string_view digits, std::int64_t exponent);

}  // namespace frame
