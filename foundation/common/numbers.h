// Numbers of the footing programs: how values are stored, evaluated and rounded.
//
// Storage and evaluation. Every stored value keeps its declared precision: reals are
// `float`, counts and codes 32-bit (16-bit or one byte where a block says so). A formula
// is evaluated in `double` from its float operands and stored back as float (the original
// evaluated at 53 bits and rounded on store). A constant in such a formula is a
// single-precision literal (`0.05f`), widened where the formula uses it, so that it has
// the value the original's single-precision constant had. Build without fast-math and
// with -ffp-contract=off: the worked examples depend on these roundings to the millimetre.
//
// Rounding. The routines round in several different ways; each way has its own name here
// and a caller picks the one its rule names, never a "close enough" one:
//   nint(x)      nearest integer, halves away from zero        nint(-2.5) = -3
//   trunc(x)     toward zero, as a real                         trunc(-2.7) = -2.0
//   itrunc(x)    toward zero, as an integer                     itrunc(-2.7) = -2
//   half(x)      down to a multiple of 0.5, toward zero         half(2.7) = 2.5
//   ceil5(x)     up to a multiple of 5: trunc(x / 5 + 0.99) * 5 ceil5(101) = 105
//   round(x)     trunc(x + 0.5): differs from nint below zero  round(-2.5) = -2.0
//   len5(x)      a bar length to a multiple of 5 with the 0.9 rule: trunc(x / 5 + 0.9) * 5
//                                                               len5(100.5) = 100, len5(100.6) = 105
//   cut5(x)      a length in m down to 5 mm, toward zero: 0.005 * trunc(200 x)
//                                                               cut5(0.1715) = 0.17
//   sign_of(x)   the sign of x + 0.000001, so that 0 counts as positive (the hand-entered
//                segments of the bent-up bars)                 sign_of(0) = 1, sign_of(-0.4) = -1
// The constants 0.99 and 0.9 are single-precision literals like every constant of the
// routines (0.9f lies below 0.9, so len5(100.5) stays 100).
// The integer results saturate at the 32-bit limits and give 0 for NaN: converting such a
// value would be undefined, and no length or count of a footing comes near them.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace tes::num {

// The two values of pi the routines write: the conversion of the result arrays uses
// 3.1415927; the schedule and the starter bars 3.14159 (as float 3.14159012).
inline constexpr float kPi7 = 3.1415927f;
inline constexpr float kPi5 = 3.14159f;

// Stores a value evaluated in double at the declared single precision.
inline float store(double v) { return static_cast<float>(v); }

// A whole-numbered double as a 32-bit integer, saturated; 0 for NaN.
inline std::int32_t to_int32(double whole) {
  if (std::isnan(whole)) return 0;
  if (whole >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (whole <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(whole);
}

inline double trunc(double x) { return std::trunc(x); }
inline std::int32_t itrunc(double x) { return to_int32(std::trunc(x)); }
inline std::int32_t nint(double x) { return to_int32(x >= 0.0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5)); }
inline double half(double x) { return 0.5 * std::trunc(2.0 * x); }
inline double ceil5(double x) { return std::trunc(x / 5.0 + double(0.99f)) * 5.0; }
inline double round(double x) { return std::trunc(x + 0.5); }
inline double len5(double x) { return std::trunc(x / 5.0 + double(0.9f)) * 5.0; }
inline double cut5(double x) { return double(0.005f) * std::trunc(200.0 * x); }
inline double sign_of(double x) { return x + double(0.000001f) < 0.0 ? -1.0 : 1.0; }

}  // namespace tes::num
