// Block BOKBEW: the bar placements (rows 1 to 50) and bar positions (rows 1 to 21) of a
// footing job. Tables are indexed (row, column) and laid out column by column.
//
// The one-byte codes PLC and PSC (and PLN of BOKA.INC) hold 0 to 127 only: in that range a
// byte reads the same signed or unsigned, and the job reader refuses any other value.
#pragma once

#include <cstdint>

#include "rt/array.h"

namespace tes {

inline constexpr long kPlacements = 50;  // rows of the placement tables
inline constexpr long kPositions = 21;   // rows of the bar-position tables
inline constexpr std::uint8_t kCodeMax = 127;

struct Bokbew {
  rt::Array2<float, kPlacements, 4> PLR;         // x, y, z of the first bar, spacing (m)
  rt::Array2<std::uint8_t, kPlacements, 5> PLC;  // position, direction, bars, kind, bit 2 open
  rt::Array<std::int16_t, kPlacements> PLI;      // angle in whole degrees
  rt::Array2<float, kPositions, 31> PSR;         // overall values, diameter (m), legs
  rt::Array2<std::uint8_t, kPositions, 5> PSC;   // shape, points of shape 13, mirror code
};

extern Bokbew bokbew;

}  // namespace tes
