// Fixtures of the footing calculation tests: cleared job blocks, result arrays of the
// programs' room, and a work folder with the scratch files FU2 and FU7.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/frame/result_limits.h"
#include "foundation/frame/word_files.h"
#include "foundation_fixture.h"
#include "incl/boka_inc.h"
#include "incl/bokbew.h"
#include "incl/bokgeo.h"
#include "incl/fundih.h"
#include "incl/tes_pos.h"
#include "job_fixture.h"

namespace fdcalc {

// The result arrays with the room the design program gives them (FU5 and FU6 one more).
struct Results {
  std::vector<float> fu4 = std::vector<float>(tes::kFu4Words, 0.0f);
  std::vector<float> fu5 = std::vector<float>(tes::kFu5Entries + 1, 0.0f);
  std::vector<float> fu6 = std::vector<float>(tes::kFu6Words + 1, 0.0f);
  std::int32_t n4 = 1, n5 = 1, n6 = 1;  // one past the last element

  // A position's shape words appended to FU6; its number.
  std::int32_t position(const std::vector<float>& words) {
    const std::int32_t p = n5++;
    fu5[static_cast<std::size_t>(p - 1)] = static_cast<float>(n6);
    for (float w : words) fu6[static_cast<std::size_t>(n6++ - 1)] = w;
    fu5[static_cast<std::size_t>(p)] = static_cast<float>(n6);
    return p;
  }
  // A placement record of `words` words (8 or 10) appended to FU4.
  void placement(const std::vector<float>& words) {
    for (float w : words) fu4[static_cast<std::size_t>(n4++ - 1)] = w;
  }
  float w4(long k) const { return fu4[static_cast<std::size_t>(k - 1)]; }
  float w5(long k) const { return fu5[static_cast<std::size_t>(k - 1)]; }
  float w6(long k) const { return fu6[static_cast<std::size_t>(k - 1)]; }
};

// Example A's six placements of its plate: three of mark 1 at `angle` (the x bars), three of
// `second` at 0 (mm, radians).
inline void example_a_placements(Results& res, float angle, float second) {
  res.placement({1, 1, 170, 85, 50, 245, angle, 0});
  res.placement({1, 10, 165, 255, 50, 245, angle, 0});
  res.placement({1, 1, 170, 1910, 50, 245, angle, 0});
  res.placement({second, 1, 170, 50, 85, 260, 0, 0});
  res.placement({second, 10, 165, 50, 255, 260, 0, 0});
  res.placement({second, 1, 170, 50, 1910, 260, 0, 0});
}

// Clears the job blocks; the progress window draws nothing and needs no batch list.
inline void clear_blocks() {
  fdtest::clear_shared_job();
  tes::tes_pos.stap_read = 1;
}

// Example A's footing: 2.0 x 2.0 x 0.6 m under a 0.4 x 0.4 m column at the centre, cover
// 5 cm, kind 1, no starter bars.
inline void example_a_footing() {
  const float geo[] = {2.0f, 2.0f, 0.6f, 1.0f, 0.4f, 1.0f, 0.4f, 0.05f, 0.0f, 0.6f, 0.6f, 0.4f, 0.4f};
  for (long i = 1; i <= 13; ++i) tes::bokgeo.GEO(i) = geo[i - 1];
  tes::bokgeo.GEO(18) = 1.0f;
  tes::bokgeo.GEO(44) = -1.0f;
}

// A scratch installation with the design's scratch files created empty in the work folder.
class CalcScratch : public fdtest::Scratch {
 protected:
  void SetUp() override {
    fdtest::Scratch::SetUp();
    clear_blocks();
    std::int32_t status = 0;
    tes::Lib44nn(1, 0, 17, 4, status, 3, "FU2");
    ASSERT_EQ(status, 0);
    std::int32_t cs = 0;
    tes::Closan(17, cs);
    status = 0;
    tes::Lib44nn(1, 0, 11, 4, status, 3, "FU7");
    ASSERT_EQ(status, 0);
    tes::Closan(11, cs);
  }
};

}  // namespace fdcalc
