// Models for the groundwater benchmarks, set directly in the model block aqvocm.
#pragma once

#include <random>

#include "incl/aqvocm.h"

namespace gwbench {

// nb boreholes in a w x h rectangle: the four corners first, the rest inside, drawn with
// seed; no element kind switched on.
inline void boreholes(int nb, unsigned seed, float w, float h) {
  tes::aqvocm = tes::Aqvocm{};
  for (int k = 1; k <= tes::kElementKinds; ++k) tes::aqvocm.KSW(k) = tes::kNo;
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> ux(0, w), uy(0, h);
  tes::aqvocm.NB = nb;
  const float corners[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  for (int b = 1; b <= nb; ++b) {
    tes::aqvocm.BX(b) = b <= 4 ? corners[b - 1][0] : ux(rng);
    tes::aqvocm.BY(b) = b <= 4 ? corners[b - 1][1] : uy(rng);
  }
}

// 14 boreholes and `points` fixed-height points along a diagonal; 13 points give a mesh
// of 100 columns and 97 rows, 20 points pass the column limit.
inline void limit_model(int points) {
  boreholes(14, 7, 1000, 1000);
  tes::aqvocm.KSW(9) = tes::kYes;
  tes::aqvocm.KCNT(9) = points;
  for (int n = 1; n <= points; ++n) {
    tes::aqvocm.ET9(n, 1) = 30.f + 47.f * static_cast<float>(n);
    tes::aqvocm.ET9(n, 2) = 40.f + 45.5f * static_cast<float>(n);
  }
}

}  // namespace gwbench
