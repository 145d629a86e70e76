// The bottom reinforcement of the plate: the worked footings, the bar choice's limits and the
// dialog, and the edge rule of side 1.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "design_fixture.h"

namespace {

using tes::PlateInput;

// Zone widths and requirements of both directions, side 1 from its edge to the column.
PlateInput footing(float L, std::array<float, 8> widths, std::array<float, 8> areas1, std::array<float, 8> areas2) {
  // Zones 1 to 8 belong to the first direction, 9 to 16 to the second. Widths are in metres and
  // add up to L; requirements are in cm2 per metre, so 14 over the 0.5 m of column zones asks for
  // 7 cm2.
  PlateInput in;
  for (long k = 1; k <= 8; ++k) {
    in.B(k) = in.B(8 + k) = widths[static_cast<std::size_t>(k - 1)];
    in.A(k) = areas1[static_cast<std::size_t>(k - 1)];
    in.A(8 + k) = areas2[static_cast<std::size_t>(k - 1)];
  }
  in.R(1) = in.R(2) = L;
  in.R(3) = 0.6f;
  in.R(8) = 0.05f;
  return in;
}

PlateInput example_a() {
  const std::array<float, 8> six{6, 6, 6, 6, 6, 6, 6, 6};
  return footing(2.0f, {0.30f, 0.20f, 0.25f, 0.25f, 0.25f, 0.25f, 0.20f, 0.30f}, six, six);
}

PlateInput example_b() {
  PlateInput in = footing(2.4f, {0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f}, {1.5f, 2.0f, 2.5f, 3.0f, 3.0f, 2.5f, 2.0f, 1.5f},
                          {1.5f, 2.0f, 2.5f, 3.0f, 3.0f, 2.5f, 2.0f, 1.5f});
  in.smax = 0.235f;
  in.dmin = 1.2f;
  return in;
}

// The fields keep the callback's argument order, since the record is filled by position. Units are
// mixed: dmin_mm in mm, dmax, d and width in cm, spacings in m, areas in cm2.
struct DialogCall {
  std::int32_t dmin_mm, n;
  float dmax, smin, smax, width, areq, provided, s_computed, d, s;
};

// The status starts at -1, so a run that never reached the design cannot pass for success, which
// is 0.
struct PlateRun {
  std::int32_t status = -1;
  tes::DesignResults res;
  tes::WorkArray work;
  std::int32_t mark = 0, layer = 0;
  std::string fault;
  std::vector<DialogCall> dialogs;
};

// Answer 1 lets the design go on with the offered bar, and 0 leaves it. The preset level of 90
// does not carry into the result: Example A ends at 74.
PlateRun run(const PlateInput& in, float answer = 1.0f) {
  PlateRun r;
  r.work(66) = 0.53f;  // BV(100)
  r.work(67) = 0.54f;  // BV(99)
  r.work(tes::kWorkLevel) = 90.0f;
  const tes::BarChoiceDialog dialog = [&](std::int32_t dmin_mm, std::int32_t n, float dmax, float smin, float smax,
                                          float width, float areq, float provided, float s_computed, float d, float s,
                                          float& ans) {
    r.dialogs.push_back({dmin_mm, n, dmax, smin, smax, width, areq, provided, s_computed, d, s});
    ans = answer;
  };
  r.status = tes::plate_reinforcement(in, r.work, r.mark, r.layer, r.res, dialog, r.fault);
  return r;
}

struct Row {
  float mark, count, spacing, x, y, level, angle;
};

// Rows count from 1 and take eight values each, so row 4 occupies FU4(25) to FU4(32). The spacing
// gets a tolerance because it comes from metres held as floats; positions and levels must match
// exactly.
void expect_rows(const tes::DesignResults& res, long first_row, const std::vector<Row>& rows) {
  for (std::size_t j = 0; j < rows.size(); ++j) {
    SCOPED_TRACE("row " + std::to_string(first_row + long(j)));
    const long at = 8 * (first_row + long(j) - 1);
    const Row& w = rows[j];
    EXPECT_EQ(res.FU4(at + 1), w.mark);
    EXPECT_EQ(res.FU4(at + 2), w.count);
    EXPECT_NEAR(res.FU4(at + 3), w.spacing, 0.01);
    EXPECT_EQ(res.FU4(at + 4), w.x);
    EXPECT_EQ(res.FU4(at + 5), w.y);
    EXPECT_EQ(res.FU4(at + 6), w.level);
    EXPECT_FLOAT_EQ(res.FU4(at + 7), w.angle);
    EXPECT_EQ(res.FU4(at + 8), 0.0f);
  }
}

// Slightly below pi / 2, by about 1.3e-6. EXPECT_FLOAT_EQ allows only 4 units in the last place,
// about 4.8e-7 here, so a more exact constant would fail the angle check.
constexpr float kHalfPi = 1.570795f;

// The column zones need 6 x 0.5 = 3 cm2: three 12 mm bars give 3.39, and 0.5 / 3 cut to 5 mm is
// 0.165. Six rows of eight values move c4 from 1 to 49.
TEST(PlateReinforcement, ExampleA) {
  design_test::load_reference_list();
  const PlateRun r = run(example_a());
  ASSERT_EQ(r.status, 0) << r.fault;
  EXPECT_TRUE(r.dialogs.empty()) << "6, 8 and 10 mm are passed over, 12 mm at 0.165 is taken";
  expect_rows(r.res, 1,
              {{1, 1, 170, 85, 50, 245, kHalfPi},
               {1, 10, 165, 255, 50, 245, kHalfPi},
               {1, 1, 170, 1910, 50, 245, kHalfPi},
               {2, 1, 170, 50, 85, 260, 0},
               {2, 10, 165, 50, 255, 260, 0},
               {2, 1, 170, 50, 1910, 260, 0}});
  EXPECT_EQ(r.res.c4, 49);
  EXPECT_EQ(r.res.c5, 4);
  EXPECT_EQ(r.res.FU5(1), 1.0f);
  EXPECT_EQ(r.res.FU5(2), 7.0f);
  EXPECT_EQ(r.res.FU5(3), 13.0f);
  const float shape[6] = {12, 1, 0, -190, 1890, 220};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(r.res.FU6(i + 1), shape[i % 6]) << "FU6(" << i + 1 << ")";
  EXPECT_EQ(r.res.c6, 13);
  EXPECT_EQ(r.mark, 2);
  EXPECT_EQ(r.work(tes::kWorkLevel), 74.0f) << "50 + 12 + 12";
}

// Both directions of Example A end with the same groups, the second by dropping its outer
// group of two bars (room left 5 mm) and laying it again with one.
TEST(PlateReinforcement, ExampleAGroups) {
  design_test::load_reference_list();
  const PlateRun r = run(example_a());
  ASSERT_EQ(r.status, 0);
  // Starts are in metres. Groups 2 to 9 continue one pitch of 0.165, groups 5 and 6 with two bars
  // each (0.7525 and 0.9175, 1.0825 and 1.2475), and so form the row of 10 bars.
  const float starts[10] = {0.0875f, 0.2575f, 0.4225f, 0.5875f, 0.7525f, 1.0825f, 1.4125f, 1.5775f, 1.7425f, 1.9125f};
  const float counts[10] = {1, 1, 1, 1, 2, 2, 1, 1, 1, 1};
  // A group is three values, start, spacing and count, and the second direction begins 30 values
  // later: its group 4 starts in work(40).
  for (long base : {0L, 30L}) {
    for (long g = 1; g <= 10; ++g) {
      SCOPED_TRACE("direction group " + std::to_string(base + g));
      EXPECT_NEAR(r.work(base + 3 * (g - 1) + 1), starts[g - 1], 1e-6);
      EXPECT_EQ(r.work(base + 3 * (g - 1) + 3), counts[g - 1]);
    }
  }
}

TEST(PlateReinforcement, ExampleB) {
  design_test::load_reference_list();
  const PlateRun r = run(example_b());
  ASSERT_EQ(r.status, 0) << r.fault;
  EXPECT_TRUE(r.dialogs.empty());
  // The starts 0.09, 0.275 and 2.31 m lie just below the 5 mm grid as floats: 85, 270, 2305.
  const std::vector<std::array<float, 3>> rows = {{1, 185, 85},   {1, 207, 270},  {3, 200, 480}, {2, 235, 1080},
                                                  {3, 200, 1515}, {1, 207, 2125}, {1, 185, 2305}};
  ASSERT_EQ(r.res.c4, 1 + 2 * 8 * 7);
  for (long dir = 0; dir < 2; ++dir) {
    for (std::size_t j = 0; j < rows.size(); ++j) {
      SCOPED_TRACE("direction " + std::to_string(dir + 1) + " row " + std::to_string(j + 1));
      const long at = 8 * (dir * 7 + long(j));
      EXPECT_EQ(r.res.FU4(at + 1), float(dir + 1));
      EXPECT_EQ(r.res.FU4(at + 2), rows[j][0]);
      EXPECT_NEAR(r.res.FU4(at + 3), rows[j][1], 0.01);
      EXPECT_EQ(r.res.FU4(at + (dir == 0 ? 4 : 5)), rows[j][2]);
    }
  }
  EXPECT_EQ(r.res.FU6(5), 2300.0f);
  EXPECT_EQ(r.res.FU6(4), -190.0f);
  EXPECT_EQ(r.res.FU6(6), 210.0f);
  // No gap between neighbouring bars above smax.
  std::vector<double> bars;
  // The groups are unrolled into single bar positions; an empty group adds none. The total of 12
  // matches the rows' counts, 1 + 1 + 3 + 2 + 3 + 1 + 1.
  for (long g = 1; g <= 10; ++g)
    for (int i = 0; i < int(r.work(3 * (g - 1) + 3)); ++i)
      bars.push_back(double(r.work(3 * (g - 1) + 1)) + i * double(r.work(3 * (g - 1) + 2)));
  ASSERT_EQ(bars.size(), 12u);
  for (std::size_t i = 1; i < bars.size(); ++i) EXPECT_LE(bars[i] - bars[i - 1], 0.235 + 1e-6) << "gap " << i;
  // Zone 2 is taken into zone 3: 3 bars at 0.20 from 0.4825; direction group 1 stays empty.
  EXPECT_NEAR(r.work(3 * 3 + 1), 0.4825, 1e-6);
  EXPECT_NEAR(r.work(3 * 3 + 2), 0.2, 1e-6);
  EXPECT_EQ(r.work(3 * 3 + 3), 3.0f);
  EXPECT_EQ(r.work(3), 0.0f);
}

// The edge shift of side 1 as first written (x moved outward) leaves a gap wider than smax.
TEST(PlateReinforcement, ExampleBLiteralEdgeShift) {
  design_test::load_reference_list();
  PlateInput in = example_b();
  // Without the flag the second bar stands at 0.275, 0.2075 before the next at 0.4825. With it the
  // bar stands at 0.164, and the gap of 0.3185 exceeds the smax of 0.235.
  in.literal_edge_shift = true;
  const PlateRun r = run(in);
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.res.FU4(2), 1.0f);
  EXPECT_NEAR(r.res.FU4(3), 75.0, 0.01);
  EXPECT_EQ(r.res.FU4(4), 85.0f);
  EXPECT_EQ(r.res.FU4(8 + 2), 1.0f);
  EXPECT_NEAR(r.res.FU4(8 + 3), 207.0, 0.01);
  EXPECT_EQ(r.res.FU4(8 + 4), 160.0f);
  // The bars of side 1: 0.089, 0.164, then 0.4825: a gap of 0.3185 m.
  EXPECT_NEAR(double(r.work(3 * 3 + 1)) - r.work(2 * 3 + 1), 0.3185, 1e-6);
}

TEST(PlateReinforcement, DialogAtTheLimit) {
  design_test::load_reference_list();
  PlateInput in = example_a();
  // 14 cm2/m over 0.5 m makes 7 cm2. With dmax at 10 mm that takes 9 bars (8 give 6.32, 9 give
  // 7.11), and 0.5 / 9 = 0.0556 is cut to 0.055.
  for (long k = 1; k <= 16; ++k) in.A(k) = 14.0f;
  in.dmax = 1.0f;
  PlateRun r = run(in, 1.0f);
  ASSERT_EQ(r.status, 0);
  ASSERT_EQ(r.dialogs.size(), 2u) << "one dialog per direction";
  const DialogCall& c = r.dialogs[0];
  EXPECT_EQ(c.dmin_mm, 6);
  EXPECT_EQ(c.n, 9);
  EXPECT_EQ(c.dmax, 1.0f);
  EXPECT_FLOAT_EQ(c.width, 50.0f);
  EXPECT_FLOAT_EQ(c.areq, 7.0f);
  EXPECT_FLOAT_EQ(c.provided, 9 * 0.79f);
  EXPECT_NEAR(c.s_computed, 0.055, 1e-6);
  EXPECT_EQ(c.d, 1.0f);
  EXPECT_NEAR(c.s, 0.055, 1e-6);
  // Answer 1 goes on with 10 mm at 55 mm.
  EXPECT_EQ(r.res.FU6(1), 10.0f);
  EXPECT_NEAR(r.work(4 * 3 + 2), 0.055, 1e-6) << "the column group at the chosen spacing";

  r = run(in, 0.0f);
  EXPECT_EQ(r.status, tes::kDesignLeft);
  EXPECT_EQ(r.dialogs.size(), 1u);
  EXPECT_EQ(r.res.c4, 1) << "nothing written";
}

// The diameter limits are in cm, d_mm in mm. The dialogs are those of one direction; the loop
// doubles them because both directions get the same input.
struct ChoiceCase {
  float a_column, a_edge, dmin, dmax, smin, smax;
  std::size_t dialogs;
  float d_mm;
  double column_spacing;
  const char* why;
};

// The bar choice over the column zones (Example A's zones, 0.5 m over the column).
TEST(PlateReinforcement, BarChoiceCases) {
  design_test::load_reference_list();
  const ChoiceCase cases[] = {
      {6, 6, 0.6f, 2.8f, 0.06f, 0.25f, 0, 12, 0.165, "a bar below the edge zones' need is passed over"},
      {3, 1, 0.6f, 2.8f, 0.06f, 0.25f, 0, 6, 0.08, "A 3 <= 3.14: the first bar covering the edge zones, s >= smin"},
      {0.5f, 0.5f, 0.6f, 2.8f, 0.06f, 0.25f, 0, 6, 0.25, "A <= 3.14: 0.5 capped at smax without the dialog"},
      {6, 6, 1.4f, 1.4f, 0.06f, 0.25f, 0, 14, 0.25, "at Dmax, smin <= s <= smax: accepted"},
      {30, 6, 1.4f, 1.4f, 0.06f, 0.25f, 1, 14, 0.05, "at Dmax with s below smin: the dialog"},
      {4, 20, 0.6f, 2.8f, 0.06f, 0.25f, 1, 12, 0.25, "s set to smax and more provided than required: the dialog"},
      {26, 50, 0.6f, 3.0f, 0.06f, 0.25f, 0, 28, 0.165, "Dmax not a list bar: the list's end counts as Dmax"},
      {26, 50, 0.6f, 2.2f, 0.06f, 0.25f, 0, 20, 0.1, "Dmax between list bars: 20 mm counts as Dmax"},
  };
  // The spacing follows from the column zones: 26 cm2/m makes 13 cm2, which takes 5 bars of 20 mm
  // (3.14 each) at 0.5 / 5 = 0.1, or 3 bars of 28 mm (6.16 each) at 0.1667, cut to 0.165.
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.why);
    PlateInput in = example_a();
    for (long k = 1; k <= 16; ++k) in.A(k) = c.a_edge;
    in.A(4) = in.A(5) = in.A(12) = in.A(13) = c.a_column;
    in.dmin = c.dmin;
    in.dmax = c.dmax;
    in.smin = c.smin;
    in.smax = c.smax;
    const PlateRun r = run(in);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.dialogs.size(), 2 * c.dialogs);
    EXPECT_EQ(r.res.FU6(1), c.d_mm);
    EXPECT_NEAR(r.work(4 * 3 + 2), c.column_spacing, 1e-6);
  }
}

// Column zones requiring nothing: that direction gets no bar mark, row or layer.
TEST(PlateReinforcement, NothingOverTheColumn) {
  design_test::load_reference_list();
  PlateInput in = example_a();
  // Only the first direction's column zones are cleared; its edge zones keep 6. The second
  // direction then takes mark 1 and the lowest layer, so the level ends at 50 + 12 = 62.
  in.A(4) = in.A(5) = 0.0f;
  const PlateRun r = run(in);
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.mark, 1);
  EXPECT_EQ(r.res.c4, 1 + 3 * 8);
  EXPECT_EQ(r.res.FU4(1), 1.0f);
  EXPECT_EQ(r.res.FU4(4), 50.0f) << "the second direction's bars";
  EXPECT_EQ(r.res.FU4(6), 55.0f + 190.0f) << "the first layer";
  EXPECT_EQ(r.work(tes::kWorkLevel), 62.0f);
}

// The result arrays have room for what they hold, and no more.
TEST(PlateReinforcement, RefusesWhatDoesNotFit) {
  design_test::load_reference_list();
  tes::DesignResults res;
  // c4 is the next free position: 626 leaves 15 values, one row of 8 and 7 over. The first row
  // stays in place when the second is refused, hence 634 afterwards.
  res.c4 = 640 - 8 - 8 + 2;  // room for one row
  PlateRun r;
  const tes::BarChoiceDialog none = [](std::int32_t, std::int32_t, float, float, float, float, float, float, float,
                                       float, float, float&) {};
  const std::int32_t st = tes::plate_reinforcement(example_a(), r.work, r.mark, r.layer, res, none, r.fault);
  EXPECT_EQ(st, tes::kDesignRefused);
  EXPECT_FALSE(r.fault.empty());
  EXPECT_EQ(res.c4, 640 - 8 - 8 + 2 + 8);

  tes::ruquer.n = 0;
  EXPECT_EQ(tes::plate_reinforcement(example_a(), r.work, r.mark, r.layer, res, none, r.fault), tes::kDesignRefused);
}

}  // namespace

namespace {

TEST(DesignResults, AppendsWithinTheirRoom) {
  tes::DesignResults res;
  tes::PlacementRow row;
  row(1) = 1;
  for (int k = 0; k < 80; ++k) ASSERT_TRUE(res.append_row(row));
  EXPECT_EQ(res.c4, 641);
  EXPECT_FALSE(res.append_row(row)) << "FU4 holds 640 values";
  EXPECT_EQ(res.c4, 641);
  const float shape[6] = {12, 1, 0, -190, 1890, 220};
  // A shape also writes the start of the one after it, so mark 30 fills FU5(31) with 1 + 6 = 7,
  // and mark 31 would need FU5(32).
  EXPECT_TRUE(res.append_shape(30, shape, 6)) << "bar mark 30 ends in FU5(31)";
  EXPECT_EQ(res.FU5(31), 7.0f);
  EXPECT_FALSE(res.append_shape(31, shape, 6));
  // Six values from 496 would end at 501. A refused append leaves c6 where it was.
  res.c6 = 496;
  EXPECT_FALSE(res.append_shape(2, shape, 6)) << "FU6 holds 500 values";
  EXPECT_EQ(res.c6, 496);
}

// A placement row of more than 127 bars cannot be held by the job's one-byte count.
TEST(PlateReinforcement, RefusesARowOfMoreThan127Bars) {
  design_test::load_reference_list();
  const std::array<float, 8> six{6, 6, 6, 6, 6, 6, 6, 6};
  // Uniform requirements let the groups join into one long row. Even at a pitch of 0.25 m, 127
  // bars span only 126 x 0.25 = 31.5 m of the 40 m.
  const PlateInput in = footing(40.0f, {5, 5, 5, 5, 5, 5, 5, 5}, six, six);
  const PlateRun r = run(in);
  EXPECT_EQ(r.status, tes::kDesignRefused);
  EXPECT_NE(r.fault.find("127"), std::string::npos) << r.fault;
}

}  // namespace
