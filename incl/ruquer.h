// Block RUQUER: the working bar table of the design program, filled by the design driver from
// the job's round-steel list. Bars stand in ascending order of diameter, bar 1 the smallest.
#pragma once

#include <cstdint>

#include "incl/rund_new.h"
#include "rt/array.h"

namespace tes {

struct Ruquer {
  std::int32_t n = 0;                           // bars of the table (1 to 40)
  rt::Array<float, kRoundSteelBars> area;       // cross-section area of one bar (cm2)
  rt::Array<float, kRoundSteelBars> third;      // the list's third value (kg/m)
  rt::Array<float, kRoundSteelBars> fourth;     // always 1.0
  rt::Array<float, kRoundSteelBars> diameter;   // diameter (mm)
};

extern Ruquer ruquer;

}  // namespace tes
