// The driver's iteration control on crafted measure sequences: the sweep and the solution
// replaced through the driver's seam, the assembly, the grid work file and the result
// file real.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "groundwater/aqvo2/driver.h"
#include "groundwater/aqvo2/grid.h"
#include "run_fixture.h"

namespace aqvo2run {
namespace {

using tes::aqvocm;

struct Measures {
  float sum, max;
};

// Sets the measures; `heads`, when not negative, becomes the head of every free node.
void leave(Measures m, float heads = -1.0f) {
  aqvocm.SUMCHG = m.sum;
  aqvocm.MAXCHG = m.max;
  if (heads < 0.0f) return;
  for (long j = 1; j <= tes::grid_rows(); ++j) {
    std::vector<float> row(static_cast<std::size_t>(tes::grid_columns()));
    tes::read_block_row(tes::kBlockHeads, j, row.data());
    for (float& v : row) {
      if (v >= 0.0f) v = heads;
    }
    tes::write_block_row(tes::kBlockHeads, j, row.data());
  }
}

// The heads of the free nodes of block 28 (one value when they are all equal, else NaN).
float free_heads() {
  float seen = -1.0f;
  for (long j = 1; j <= tes::grid_rows(); ++j) {
    std::vector<float> row(static_cast<std::size_t>(tes::grid_columns()));
    tes::read_block_row(tes::kBlockHeads, j, row.data());
    for (float v : row) {
      if (v < 0.0f) continue;
      if (seen >= 0.0f && v != seen) return std::nanf("");
      seen = v;
    }
  }
  return seen;
}

class DriverTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    confined_strip();
  }
  // Sweep k and solution k (from 1) leave what the functions give.
  void craft(std::function<void(int)> sweep, std::function<void(int)> solve) {
    tes::compute_steps().sweep = [this, sweep](std::int32_t& counter) {
      ++sweeps_;
      ++counter;
      sweep(sweeps_);
    };
    tes::compute_steps().solve = [this, solve] {
      ++solves_;
      solve(solves_);
    };
  }
  int sweeps_ = 0, solves_ = 0;
};

TEST_F(DriverTest, PhaseZeroSweepsWhileSuccessiveChangesDifferByAHundred) {
  const float largest[4] = {1000, 500, 300, 250};
  craft([&](int k) { leave({1, largest[k - 1]}); }, [](int) { leave({0, 0}); });
  run();
  EXPECT_EQ(aqvocm.STATE, 0);
  EXPECT_EQ(sweeps_, 4);
  EXPECT_EQ(solves_, 1);
  EXPECT_TRUE(box_ranges().empty());
  // The fourth iteration's solution is the first: the counter, below 15 after it, is 1.
  EXPECT_EQ(arb2().itcount, 1);
}

// The first solution is compared with the measures before the first iteration (0), so a
// counter that stops at n stops after n + 1 solutions; the divergence counts against the
// best mean change, which the first solution sets.
struct StopCase {
  const char* name;
  std::function<Measures(int)> solve;  // measures of solution k
  int solves;
  std::string box;
};

class StopTest : public DriverTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopTest, StopsAfterItsCountAndWritesTheResults) {
  const StopCase& c = GetParam();
  craft([](int) { leave({0.1f, 0.5f}); }, [&c](int k) { leave(c.solve(k)); });
  run();
  EXPECT_EQ(aqvocm.STATE, 0) << "a stop message still ends with results";
  EXPECT_EQ(solves_, c.solves);
  EXPECT_EQ(box_ranges(), std::vector<std::string>{c.box});
  const Arb2 a = arb2();
  EXPECT_EQ(a.heads.size(), static_cast<std::size_t>(a.ny) + 1);
  EXPECT_EQ(work_file("aqvo.itr").size(), 12u);
}

const float kUlp = 0.5f - std::nextafter(0.5f, 0.0f);

INSTANTIATE_TEST_SUITE_P(
    Stops, StopTest,
    ::testing::Values(
        StopCase{"Oscillation", [](int k) { return Measures{0.1f, k % 2 ? -0.5f : 0.5f}; }, 6, "506-509"},
        StopCase{"StagnationBy15",
                 [](int k) { return Measures{0.1f, 0.5f - static_cast<float>(k) * kUlp}; }, 16, "510-511"},
        StopCase{"StagnationBy100", [](int) { return Measures{0.1f, 0.5f}; }, 101, "510-511"},
        StopCase{"Divergence", [](int k) { return k == 1 ? Measures{2, 10} : Measures{4, 8}; }, 11, "577-581"}),
    [](const ::testing::TestParamInfo<StopCase>& i) { return std::string(i.param.name); });

// A solution that makes the changes grow is undone to the heads before it; the mean
// change, no longer above the one before the first solution, finishes the computation.
TEST_F(DriverTest, GrowthIsUndoneAndFinishes) {
  craft([](int) { leave({1, 1}); },
        [](int k) { k == 1 ? leave({0.5f, 0.5f}, 11.0f) : leave({5, 5}, 12.0f); });
  run();
  EXPECT_EQ(aqvocm.STATE, 0);
  EXPECT_EQ(solves_, 2);
  const Arb2 a = arb2();
  EXPECT_EQ(a.sumchg, 0.5f);
  EXPECT_EQ(a.maxchg, 0.5f);
  const long c = a.column_of(50);
  ASSERT_GE(c, 0);
  EXPECT_EQ(a.heads[0][static_cast<std::size_t>(c)], 11.0f);
  EXPECT_EQ(tes::driver_counts().restorations, 0);
}

// Undone growth with the mean change above the saved one: phase 3 sweeps 301 times, then
// solves again; the eleventh restoration finishes.
TEST_F(DriverTest, ElevenRestorationsFinish) {
  bool grew = false;  // the last solution returned the small change
  int since_sweep = 0;
  craft(
      [&](int k) {
        since_sweep = 0;
        leave({0.1f, 0.9f - 1e-5f * static_cast<float>(k)});
      },
      [&](int) {
        const bool big = grew && since_sweep > 0;
        ++since_sweep;
        grew = !big;
        big ? leave({5, 5}) : leave({0.5f, 0.5f});
      });
  run();
  EXPECT_EQ(aqvocm.STATE, 0);
  EXPECT_EQ(tes::driver_counts().restorations, 11);
  EXPECT_EQ(solves_, 22);
  EXPECT_EQ(sweeps_, 1 + 10 * 301);
  EXPECT_TRUE(box_ranges().empty());
}

// A zero pivot puts back the heads before the first solution and sweeps only from then on.
TEST_F(DriverTest, ZeroPivotRestoresAndSweepsOnly) {
  float at_second_sweep = 0;
  craft(
      [&](int k) {
        if (k == 2) at_second_sweep = free_heads();
        leave({k == 3 ? 0.0f : 1.0f, 1}, 5.0f + 0.25f * static_cast<float>(k));
      },
      [](int k) {
        if (k == 1) leave({0.5f, 0.5f}, 11.0f);
        else aqvocm.STATE = 1;  // the solver's zero pivot
      });
  run();
  EXPECT_EQ(aqvocm.STATE, 0);
  EXPECT_EQ(solves_, 2);
  EXPECT_EQ(sweeps_, 3);
  EXPECT_EQ(at_second_sweep, 5.25f) << "the heads of the first sweep, before the first solution";
}

// A sweep that fails ends the computation without results; the grid work file is written
// out all the same.
TEST_F(DriverTest, AFailedSweepFailsTheComputation) {
  craft([](int) { aqvocm.STATE = 362; }, [](int) { leave({0, 0}); });
  run();
  EXPECT_EQ(aqvocm.STATE, 1);
  EXPECT_EQ(solves_, 0);
  EXPECT_TRUE(arb2().records.empty());
  EXPECT_FALSE(work_file("aqvo.rnd").empty());
  EXPECT_FALSE(tes::aqvo_rnd.is_open());
}

// Final heads beyond the last layer boundary met by the flows: texts 362-364, ARB2 and
// aqvo.itr still written, and the computation failed.
TEST_F(DriverTest, HeadsBeyondTheBoundaryFailAfterTheFlows) {
  craft([](int) { leave({1, 1}); }, [](int) { leave({0, 0}, 25.0f); });
  run();
  EXPECT_EQ(aqvocm.STATE, 1);
  EXPECT_EQ(box_ranges(), std::vector<std::string>{"362-364"});
  const Arb2 a = arb2();
  ASSERT_FALSE(a.heads.empty());
  const long c = a.column_of(50);
  ASSERT_GE(c, 0);
  EXPECT_EQ(a.heads[0][static_cast<std::size_t>(c)], 25.0f);
  EXPECT_EQ(work_file("aqvo.itr").size(), 12u);
}

// The iteration limit is the graph's width: the counters restart and the sweeps go on;
// the 20th restart ends the iteration with text 621, and the results are written.
TEST_F(DriverTest, TheTwentiethRestartEndsTheIteration) {
  craft([](int k) { leave({1, k % 2 ? 1000.0f : 2000.0f}); }, [](int) { leave({0, 0}); });
  run();
  EXPECT_EQ(aqvocm.STATE, 0);
  EXPECT_EQ(solves_, 0);
  EXPECT_EQ(sweeps_, 20 * 620);
  EXPECT_EQ(box_ranges(), std::vector<std::string>{"621-621"});
  EXPECT_FALSE(arb2().heads.empty());
}

// Output times the time marching cannot reach are refused before the grid is made.
TEST_F(DriverTest, UnusableOutputTimesAreRefused) {
  const std::vector<std::vector<float>> cases = {{}, {0, 900}, {225, 225, 900}, {900, 225}, {-5}};
  for (const auto& times : cases) {
    boxes.reset();
    boxes = std::make_unique<tes::BoxRecorder>();
    strip(1, 3);
    aqvocm.KIND = tes::kTransient;
    aqvocm.NZ = static_cast<std::int32_t>(times.size());
    for (std::size_t k = 0; k < times.size(); ++k) aqvocm.TZ(static_cast<long>(k) + 1) = times[k];
    std::filesystem::remove(program_ / "aqvo.rnd");
    run();
    EXPECT_EQ(aqvocm.STATE, 1);
    EXPECT_EQ(box_ranges(), std::vector<std::string>{"620-620"}) << times.size();
    EXPECT_FALSE(std::filesystem::exists(program_ / "aqvo.rnd"));
    EXPECT_TRUE(arb2().records.empty());
  }
}

// 100 quadratic output times up to 1e8 s: 4 + 3 + 2 + 97 steps, every output taken at the
// step that ends exactly at it.
TEST_F(DriverTest, HundredQuadraticTimes) {
  aqvocm.KIND = tes::kTransient;
  aqvocm.NZ = 100;
  for (long k = 1; k <= 100; ++k) {
    const double f = static_cast<double>(k) / 100.0;
    aqvocm.TZ(k) = static_cast<float>(1e8 * f * f);
    aqvocm.TZF(k) = 1;
  }
  std::vector<double> ends;
  craft([](int) {}, [&](int k) {
    ends.push_back(aqvocm.TNOW);
    leave({1, 1}, static_cast<float>(k) / 10.0f);
  });
  run();
  ASSERT_EQ(aqvocm.STATE, 0);
  EXPECT_EQ(solves_, 106);
  const Arb2 a = arb2();
  ASSERT_EQ(a.at_time.size(), 100u);
  const long c = a.column_of(50);
  ASSERT_GE(c, 0);
  for (int k = 1; k <= 100; ++k) {
    const int step = k == 1 ? 4 : k == 2 ? 7 : 9 + (k - 3);
    EXPECT_EQ(a.at_time[static_cast<std::size_t>(k - 1)][0][static_cast<std::size_t>(c)],
              static_cast<float>(step) / 10.0f)
        << "time " << k;
    EXPECT_EQ(ends[static_cast<std::size_t>(step - 1)], aqvocm.TZ(k)) << "time " << k;
    EXPECT_EQ(aqvocm.TZF(k), 1);
  }
  EXPECT_EQ(a.hours, 27777.0f);
  EXPECT_EQ(a.minutes, 46.0f);
  EXPECT_EQ(a.seconds, 40.0f);
}

// A transient run that becomes steady before its last output time flags the later times 2,
// ends at the reached time and repeats the last row written for the times not reached.
TEST_F(DriverTest, EarlySteadyStateFlagsLaterTimes) {
  aqvocm.KIND = tes::kTransient;
  aqvocm.NZ = 4;
  const float times[4] = {225, 900, 2025, 3600};
  for (int k = 1; k <= 4; ++k) aqvocm.TZ(k) = times[k - 1], aqvocm.TZF(k) = 1;
  craft([](int) {}, [](int k) { leave({k == 5 ? 0.0f : 1.0f, 1}, static_cast<float>(k)); });
  run();
  ASSERT_EQ(aqvocm.STATE, 0);
  EXPECT_EQ(solves_, 5);
  EXPECT_EQ(aqvocm.TZF(1), 1);
  for (int k = 2; k <= 4; ++k) EXPECT_EQ(aqvocm.TZF(k), 2) << k;
  const Arb2 a = arb2();
  EXPECT_EQ(a.hours, 0.0f);
  EXPECT_EQ(a.minutes, 7.0f);
  EXPECT_EQ(a.seconds, 30.0f);
  ASSERT_EQ(a.at_time.size(), 4u);
  const std::vector<float> last = a.at_time[0].back();
  for (std::size_t k = 1; k < 4; ++k) {
    for (const auto& row : a.at_time[k]) EXPECT_EQ(row, last) << "time " << k + 1;
  }
  const long c = a.column_of(50);
  EXPECT_EQ(a.at_time[0][0][static_cast<std::size_t>(c)], 4.0f);
  EXPECT_EQ(a.heads[0][static_cast<std::size_t>(c)], 5.0f);
}

}  // namespace
}  // namespace aqvo2run
