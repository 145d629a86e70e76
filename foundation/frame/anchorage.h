// Anchorage and lap lengths of the starter bars: the feet of corner bars and of bars between
// the corners, the legs of one bar, the bars of a round column, the ring stirrup, the bar
// choice of footing kind 5, and the 15-word bar records of the scratch file FU7 (unit 11).
// Lengths in cm, areas in cm2, angles in radians; all values are the caller's variables.
#pragma once

#include <cstdint>
#include <span>

#include "rt/array.h"

namespace tes {

inline constexpr std::int32_t kStarterUnit = 11;  // FU7

// The 22 arguments of the leg routines, in their order.
struct BarLegArgs {
  float L1 = 0, L2 = 0, L3 = 0, L = 0;  // out: foot, vertical leg, end bend, overall length
  float flag = 0;     // side flag of the bar (whole part not 0: compression; 0.1: end bend)
  float alpha = 0;    // out: lap factor
  float d = 0;        // bar diameter
  float pi = 0;       // not used by the legs
  float work = 0;     // work value
  float type = 0;     // footing kind
  float h = 0;        // footing height
  float lreq = 0;     // required anchorage length
  float k = 0;        // lap factor of the caller (1)
  float t = 0;        // bottom allowance
  float free = 0;     // room of the foot; 0 on return
  float s = 0;        // 1: staggered lap
  float dL = 0;       // length addition
  float z = 0;        // out: height of the bar's reference point
  float spacing = 0;  // out: 0
  float count = 0;    // out: 1
  float code = 0;     // out: 106
  float lb = 0;       // basic anchorage length
};

// The side flags the caller keeps: flags of the sides 1 to 4 (1 -y, 2 -x, 3 +y, 4 +x), the
// lap stagger flag (5), and the bar counters of the sides 1 to 4 (6 to 9).
using SideFlags = rt::Array<float, 9>;

// FUBR1: legs of one bar of a rectangular column.
void FUBR1(BarLegArgs& a);
// FUBR5: legs of one bar of a round column.
void FUBR5(BarLegArgs& a);
// The legs of both: `round_column` selects FUBR5's last tension case.
void bar_legs(BarLegArgs& a, bool round_column);

// FUBR3: foot of the corner bar `corner` (1 -x -y, 2 -x +y, 3 +x +y, 4 +x -y). The work
// values receive the extent p and the comparison length q.
void FUBR3(float& work, const SideFlags& flags, float LX, float LY, float CX, float CY, float c, float BX, float BY,
           float cc, float d, float& flag, float& angle, float pi, float& s, float corner, float& free,
           float& work2);

// FUBR2: foot of a bar between the corners of side `side`; advances the side's counter.
void FUBR2(float side, SideFlags& flags, float& free, float LX, float LY, float CX, float CY, float c, float BX,
           float BY, float cc, float d, float& flag, float& angle, float pi, float& s, float& pair, float pair1,
           float pair2);

// FUBR4: all N bars of a round column of diameter BX, each written as a record through FUB512
// at unit 11's position. Returns the first failing word status, else 0.
std::int32_t FUBR4(float BX, float cc, float ds, float N, SideFlags& flags, float LX, float LY, float CX, float CY,
                   float c, BarLegArgs& legs, float orientation);

// LRUNDB: the ring stirrup of diameter D.
void LRUNDB(float& L, float D, float d, float& hook, float pi);

// The starter-bar routine's copy of the job's round-steel list (ascending diameters).
struct StarterBars {
  std::int32_t n = 0;
  rt::Array<float, 40> dia;   // mm
  rt::Array<float, 40> area;  // cm2
};
extern StarterBars starter_bars;

// FU515: the bar for footing kind 5 (four bars giving As within the limits).
void FU515(float BX, float BY, float dmin, float dmax, float As, float& d, float& a, std::int32_t& found);

// FUB511 / FUB512: one 15-word record of unit 11 at its position. The first failing word
// status, else 0.
std::int32_t FUB511(std::span<float, 15> values);
std::int32_t FUB512(std::span<const float, 15> values);

}  // namespace tes
