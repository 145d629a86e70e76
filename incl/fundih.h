// Block FUNDIH: the control words and real values of a footing job.
#pragma once

#include <cstdint>

#include "rt/array.h"

namespace tes {

// Job status JOBI(79) and the flag bits of JOBI(80).
inline constexpr std::int32_t kJobHandEdited = 2;    // status: hand-edited results stand
inline constexpr std::int32_t kJobSkipEditors = 3;   // status: the detailing program skips its editors
inline constexpr std::int32_t kJobFlagChanged = 8;   // flag bit: results changed by hand
inline constexpr std::int32_t kJobFlagDesign = 4;    // flag bit: cleared by every design
// The file version of the job files the programs write (JOBI(90)).
inline constexpr std::int32_t kJobVersion = 4;

struct Fundih {
  rt::Array<std::int32_t, 100> JOBI;  // control words; 60 = m positions, 61 = n placements, 90 version
  rt::Array<float, 100> JOBR;         // real job values
};

extern Fundih fundih;

}  // namespace tes
