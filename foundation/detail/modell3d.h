// modell3D: the finished footing with its reinforcement handed to the 3D model library
// (Velkon): header, footing body, bar placements, bar positions, views, sections and their
// titles; then the hand-over file TESSCHN.V01 in the current folder and the model stored.
#pragma once

#include <cstdint>

#include "foundation/frame/job_file.h"
#include "rt/array.h"

namespace tes {

// The placement, address and shape arrays of the hand-over, in the layouts of FU4, FU5
// and FU6 (filled by the result builder Bokplb).
struct Model3DArrays {
  rt::Array<float, 640> A;  // 10 reals a placement
  rt::Array<float, 32> B;   // B(p): index in S of position p's shape record; B(p + 1) after it
  rt::Array<float, 500> S;  // shape records: diameter mm, family code, 0 or dy, legs mm
};

struct Model3DResult {
  // 0, or the system's error number when TESSCHN.V01 could not be written (then the model
  // was released unstored).
  int file_error = 0;
  // The first non-zero status a library call returned, 0 when every call was taken.
  std::int16_t library_status = 0;
};

// Hands the job to the library. Sets the slope flag JOBI(38). The footing type JOBI(1)
// must be 1 to 5 (the program refuses other jobs at its start). A placement whose bar
// position lies outside 1..JOBI(60) or whose direction PLC(i,2) lies outside 1..3 is not
// handed over.
Model3DResult modell3D(const JobBlocks& job, const Model3DArrays& arrays);

// The four records of TESSCHN.V01, each ending in CR LF: MODFLG (i2), MODNA1 (a55),
// MODNA2 (a55), BV(102) (f4.0).
std::string tesschn_v01_text(const JobBlocks& job);

}  // namespace tes
