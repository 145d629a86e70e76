// Whole computations of the strip aquifer through the driver, the mesh generated from the
// model, checked against closed-form and independent solutions read back from ARB2.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <cstdint>
#include <vector>

#include "groundwater/aqvo2/driver.h"
#include "run_fixture.h"

namespace aqvo2run {
namespace {

using tes::aqvocm;

TEST_F(RunTest, ConfinedStripIsLinearAndConvergesAtTwelve) {
  confined_strip();
  run();
  ASSERT_EQ(aqvocm.STATE, 0);
  const Arb2 a = arb2();
  ASSERT_GE(a.column_of(10), 0);
  ASSERT_GE(a.column_of(90), 0);
  EXPECT_EQ(a.itcount, 12);
  EXPECT_EQ(a.sumchg, 0.0f);
  EXPECT_EQ(a.maxchg, 0.0f);
  EXPECT_EQ(std::signbit(a.maxchg), false);
  for (std::size_t j = 0; j < a.heads.size(); ++j) {
    for (std::size_t i = 0; i < a.x.size(); ++i) {
      const double x = a.x[i];
      const double h = std::fabs(a.heads[j][i]);
      const double expect = x < 10 ? 1 : x > 90 ? 3 : 1 + (x - 10) / 40;
      // Single-precision elimination over the generated mesh's uneven columns: within
      // 2e-6 of the head (1.25e-6 seen at x = 50).
      EXPECT_NEAR(h, expect, 2e-6 * expect) << "x " << x << " row " << j;
      const bool fixed = x == 10 || x == 90;
      EXPECT_EQ(fixed, a.heads[j][i] < 0.0f) << "x " << x;
      EXPECT_EQ(a.change[j][i], fixed ? 0.0f : 4.0f - a.heads[j][i]) << "x " << x;
      if (x > 10 && x < 90) {
        EXPECT_NEAR(a.flow_x[j][i], -0.4f, 1e-4) << "x " << x;
      }
    }
  }
  // aqvo.itr: the file mark, one record of the two measures, the end byte.
  EXPECT_EQ(work_file("aqvo.itr"), std::string("\x4B\x08", 2) + std::string(8, '\0') + std::string("\x08\x82", 2));
  EXPECT_TRUE(box_ranges().empty());
}

// Dupuit: (20 - h)^2 = 225 - 125 (x - 10) / 80 between the fixed heads 5 and 10; every
// solution after the first costs 11 iterations.
TEST_F(RunTest, UnconfinedStripFollowsDupuit) {
  strip(5, 10);
  aqvocm.IANF = 2;
  for (int b = 1; b <= 4; ++b) aqvocm.BVA(b) = 5;
  run();
  ASSERT_EQ(aqvocm.STATE, 0);
  const Arb2 a = arb2();
  const std::int32_t n = tes::driver_counts().solves;
  ASSERT_GT(n, 1);
  EXPECT_EQ(a.itcount, 11 * n - 10);
  for (std::size_t i = 0; i < a.x.size(); ++i) {
    const double x = a.x[i];
    const double expect = x < 10 ? 5 : x > 90 ? 10 : 20 - std::sqrt(225 - 125 * (x - 10) / 80);
    EXPECT_NEAR(std::fabs(a.heads[0][i]), expect, 1e-4) << "x " << x;
  }
  const long c = a.column_of(50);
  ASSERT_GE(c, 0);
  EXPECT_NEAR(std::fabs(a.heads[0][static_cast<std::size_t>(c)]), 7.2525, 1e-4);
  EXPECT_NEAR(-a.flow_x[0][static_cast<std::size_t>(c)], 0.781, 0.781 * 0.01);
}

// Independent 1-D implicit Euler on the mesh's columns: storage 0.2, transmissivity
// 0.016, the columns x = 10 and 90 held at 1 and 3, the others starting at 4.
std::vector<double> euler(const std::vector<float>& x, std::vector<double> h, double dt) {
  const std::size_t n = x.size();
  std::vector<double> a(n), b(n), c(n), d(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (x[i] == 10.0f || x[i] == 90.0f) {
      b[i] = 1, d[i] = h[i];
      continue;
    }
    const double w = i == 0 ? (double(x[1]) - x[0]) / 2
                     : i == n - 1 ? (double(x[n - 1]) - x[n - 2]) / 2
                                  : (double(x[i + 1]) - x[i - 1]) / 2;
    const double s = w * 0.2 / dt;
    b[i] = s, d[i] = s * h[i];
    if (i > 0) {
      const double cl = 0.016 / (double(x[i]) - x[i - 1]);
      a[i] = -cl, b[i] += cl;
    }
    if (i + 1 < n) {
      const double cr = 0.016 / (double(x[i + 1]) - x[i]);
      c[i] = -cr, b[i] += cr;
    }
  }
  for (std::size_t i = 1; i < n; ++i) {
    const double m = a[i] / b[i - 1];
    b[i] -= m * c[i - 1];
    d[i] -= m * d[i - 1];
  }
  std::vector<double> out(n);
  out[n - 1] = d[n - 1] / b[n - 1];
  for (std::size_t i = n - 1; i-- > 0;) out[i] = (d[i] - c[i] * out[i + 1]) / b[i];
  return out;
}

class TransientTest : public RunTest, public ::testing::WithParamInterface<tes::StoreBacking> {};

TEST_P(TransientTest, TenStepsAndTheImplicitEuler) {
  transient_strip();
  std::vector<float> steps;
  tes::compute_steps().solve = [&steps] {
    steps.push_back(aqvocm.DT);
    tes::Sb7500();
  };
  run(GetParam());
  ASSERT_EQ(aqvocm.STATE, 0);
  const std::vector<float> expect = {56.25f, 56.25f, 56.25f, 56.25f, 225, 225, 225, 562.5f, 562.5f, 1575};
  EXPECT_EQ(steps, expect);
  const Arb2 a = arb2();
  EXPECT_EQ(a.itcount, 0);
  EXPECT_EQ(a.hours, 1.0f);
  EXPECT_EQ(a.minutes, 0.0f);
  EXPECT_EQ(a.seconds, 0.0f);
  ASSERT_EQ(a.at_time.size(), 4u);
  std::vector<double> h(a.x.size());
  for (std::size_t i = 0; i < h.size(); ++i) h[i] = a.x[i] == 10.0f ? 1 : a.x[i] == 90.0f ? 3 : 4;
  std::size_t step = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    for (; step < expect.size() && (k == 0 ? 4u : k == 1 ? 7u : k == 2 ? 9u : 10u) > step; ++step) {
      h = euler(a.x, h, expect[step]);
    }
    for (std::size_t j = 0; j < a.at_time[k].size(); ++j) {
      for (std::size_t i = 0; i < h.size(); ++i) {
        EXPECT_NEAR(std::fabs(a.at_time[k][j][i]), h[i], 1e-5) << "time " << k << " x " << a.x[i] << " row " << j;
      }
    }
  }
  EXPECT_EQ(a.heads, a.at_time[3]);
}

INSTANTIATE_TEST_SUITE_P(Backings, TransientTest, ::testing::Values(tes::StoreBacking::File, tes::StoreBacking::Memory));

// Both backings give the same ARB2, byte for byte, steady and transient.
TEST_F(RunTest, BackingsGiveTheSameResultFile) {
  for (const int kind : {tes::kSteady, tes::kTransient}) {
    std::string files[2];
    int n = 0;
    for (const auto backing : {tes::StoreBacking::File, tes::StoreBacking::Memory}) {
      if (kind == tes::kTransient) transient_strip();
      else confined_strip();
      std::filesystem::remove(program_ / "aqvo.rnd");
      run(backing);
      ASSERT_EQ(aqvocm.STATE, 0);
      files[n++] = work_file("ARB2");
    }
    EXPECT_FALSE(files[0].empty());
    EXPECT_EQ(files[0], files[1]) << "kind " << kind;
  }
}

}  // namespace
}  // namespace aqvo2run

namespace aqvo2run {
namespace {

// Start option 2 continues from the heads the last run left in aqvo.rnd, but only from a
// file made for this grid; any other file is left aside with texts 316-317 and the run
// starts from the model's start values.
TEST_F(RunTest, StartOptionTwoTakesOnlyAFittingOldFile) {
  struct Case {
    const char* what;
    std::function<void()> change;  // after the first run
    std::vector<std::string> boxes;
  };
  const std::vector<Case> cases = {
      {"the same grid", [] {}, {}},
      {"another grid",
       [] {
         aqvocm.BY(3) = 20, aqvocm.BY(4) = 20;
         aqvocm.ET8(1, 4) = 20, aqvocm.ET8(2, 4) = 20;
       },
       {"316-317"}},
      {"a cut file",
       [this] {
         const std::string bytes = work_file("aqvo.rnd");
         std::ofstream(program_ / "aqvo.rnd", std::ios::binary | std::ios::trunc)
             << bytes.substr(0, bytes.size() / 4);
       },
       {"316-317"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    confined_strip();
    std::filesystem::remove(program_ / "aqvo.rnd");
    run();
    ASSERT_EQ(aqvocm.STATE, 0);
    const Arb2 first = arb2();
    confined_strip();
    aqvocm.KOPT = 2;
    c.change();
    boxes.reset();
    boxes = std::make_unique<tes::BoxRecorder>();
    run();
    ASSERT_EQ(aqvocm.STATE, 0);
    EXPECT_EQ(box_ranges(), c.boxes);
    EXPECT_EQ(aqvocm.KOPT, 2) << "the model keeps its start option";
    const Arb2 second = arb2();
    const long k = second.column_of(50);
    ASSERT_GE(k, 0);
    ASSERT_FALSE(second.change.empty());
    if (c.boxes.empty()) {
      // The start values are the old heads: the head changed by nothing since.
      EXPECT_NEAR(second.change[0][static_cast<std::size_t>(k)], 0.0f, 1e-5);
      // Continued from the converged heads: the solution comes back to them.
      EXPECT_EQ(second.heads, first.heads);
      EXPECT_LT(tes::driver_counts().solves, 3);
    } else {
      // Started afresh: the start values 4 changed into the solution.
      EXPECT_NEAR(second.change[0][static_cast<std::size_t>(k)], 2.0f, 1e-5);
    }
  }
}

}  // namespace
}  // namespace aqvo2run
