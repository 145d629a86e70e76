// The worked footings through the whole driver: plate bars, bent-up bars and the block
// footing's pocket, the set-up's limits, the skip switch and the refusals of bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "driver_fixture.h"

namespace driver_test {
namespace {

using Driver = DriverTest;

// Checks the driver's own output, before the schedule has merged anything: the two directions keep
// marks 1 and 2 although their shapes are equal. Several tests share it, so a change to these
// numbers has to hold for the deeper footing, kind 5 and the fallback list too.
void expect_example_a_arrays(const DriverTest::Run& r) {
  // Each direction has 1 + 10 + 1 bars, and the rows join up: 85 + 170 = 255, then 255 + 9 x 165 =
  // 1740, then 1740 + 170 = 1910.
  DriverTest::expect_rows(r, 1,
                          {{1, 1, 170, 85, 50, 245, kHalfPi, 0},
                           {1, 10, 165, 255, 50, 245, kHalfPi, 0},
                           {1, 1, 170, 1910, 50, 245, kHalfPi, 0},
                           {2, 1, 170, 50, 85, 260, 0, 0},
                           {2, 10, 165, 50, 255, 260, 0, 0},
                           {2, 1, 170, 50, 1910, 260, 0, 0}});
  // The counter points at the next free word, 6 x 8 + 1 = 49, while BV(3) holds the 48 words in
  // use.
  EXPECT_EQ(r.c4, 49);
  EXPECT_EQ(r.BV(3), 48.0f);
  EXPECT_EQ(r.FU5(1), 1.0f);
  EXPECT_EQ(r.FU5(2), 7.0f);
  EXPECT_EQ(r.FU5(3), 13.0f);
  DriverTest::expect_shape(r, 1, {12, 1, 0, -190, 1890, 220});
  DriverTest::expect_shape(r, 2, {12, 1, 0, -190, 1890, 220});
  // 74 mm equals the cover of 50 mm plus two layers of 12 mm bars.
  EXPECT_EQ(r.BV(46), 74.0f);
  EXPECT_EQ(r.BV(2), 1.0f);
  EXPECT_EQ(r.BV(45), 0.0f);
}

TEST_F(Driver, ExampleA) {
  const Run r = run(example_a());
  ASSERT_EQ(r.status, 0) << (boxes().empty() ? "" : boxes().front());
  // The reader installed by the fixture just counts its calls, so this must be checked before the
  // further runs below raise the count.
  EXPECT_EQ(lists_read, 1) << "the lists are read once at the set-up";
  expect_example_a_arrays(r);
  EXPECT_TRUE(boxes().empty());
  // Nothing carries over to the next run: the layers start afresh.
  expect_example_a_arrays(run(example_a()));
  // Kind 5, a single footing whose starter bars follow booklet 326, lays the same plate.
  Footing f5 = example_a();
  f5.BGV(18) = 5.0f;
  f5.BV(54) = 3.0f;
  expect_example_a_arrays(run(f5));
}

// Example D, the design stage: a deeper footing and a smaller column lay the same plate bars;
// the level value is what the starter bars take.
TEST_F(Driver, ExampleD) {
  Footing f = example_a();
  // Words 3, 10 and 11 change together to keep the top flat; lower values in 10 and 11 would make
  // it slope down to the edges.
  f.BGV(3) = f.BGV(10) = f.BGV(11) = 0.8f;
  f.BGV(5) = f.BGV(7) = 0.3f;
  const Run r = run(f);
  ASSERT_EQ(r.status, 0);
  expect_example_a_arrays(r);
}

TEST_F(Driver, ExampleBRows) {
  // SETR(2) limits the spacing to 235 mm and SETR(3) sets the smallest diameter to 12 mm.
  tes::boka.SETR(2) = 235;
  tes::boka.SETR(3) = 12;
  const Run r = run(example_b());
  ASSERT_EQ(r.status, 0);
  ASSERT_EQ(r.rows(), 14);
  // Starts of 0.09, 0.275 and 2.31 m lie just below the 5 mm grid as floats.
  const float rows[7][3] = {{1, 185, 85},   {1, 207, 270},  {3, 200, 480}, {2, 235, 1080},
                            {3, 200, 1515}, {1, 207, 2125}, {1, 185, 2305}};
  for (long dir = 0; dir < 2; ++dir)
    for (long j = 0; j < 7; ++j) {
      SCOPED_TRACE("direction " + std::to_string(dir + 1) + " row " + std::to_string(j + 1));
      const long at = 7 * dir + j + 1;
      EXPECT_EQ(r.row(at, 1), float(dir + 1));
      EXPECT_EQ(r.row(at, 2), rows[j][0]);
      EXPECT_NEAR(r.row(at, 3), rows[j][1], 0.01);
      // The bars of direction 1 are spread along x, so their start is value 4; those of direction
      // 2 are spread along y and have it in value 5.
      EXPECT_EQ(r.row(at, dir == 0 ? 4 : 5), rows[j][2]);
    }
  DriverTest::expect_shape(r, 1, {12, 1, 0, -190, 2300, 210});
}

// Bent-up bars on Example B's footing (flat top, central column, A(17) 8).
TEST_F(Driver, BentUpBarsOfExampleB) {
  tes::boka.SETR(2) = 235;
  tes::boka.SETR(3) = 12;
  Footing f = example_b();
  f.BV(90) = 8.0f;
  const Run r = run(f);
  ASSERT_EQ(r.status, 0) << (boxes().empty() ? "" : boxes().front());
  ASSERT_EQ(r.rows(), 16);
  // The bent-up bars follow the 14 plate rows, with one mark for each direction. Their low parts
  // lie one bar diameter apart: 540 + 0.1 - 460.1 = 80 and 542 + 0.1 - 450.1 = 92.
  expect_rows(r, 15, {{3, 2, 130, 1135, 105, 540, kHalfPi, 0}, {4, 2, 130, 95, 1135, 542, 0, 0}});
  // The level changes cancel out, so the bar ends at the height where it began. The lengths add up
  // to 480 + 265 + 700 + 265 + 510 = 2220, which takes the bar from 105 to 2325.
  expect_shape(r, 3, {12, 2, 0, 0, 0.1f, 480, -460.1f, 265, 700, 460.1f, 265, -0.1f, 510, 0, 0});
  expect_shape(r, 4, {12, 2, 0, 0, 0.1f, 490, -450.1f, 255, 720, 450.1f, 255, -0.1f, 510, 0, 0});
  // This is 24 mm more than without bent-up bars, the same as two further layers of 12 mm.
  EXPECT_EQ(r.BV(46), 98.0f);
  EXPECT_EQ(r.BV(3), 128.0f);
}

// A top sloping down to 0.4 m at the edges: the bent-up bars get end legs, and a bar with a first
// end leg starts at the cover position the last plate bar left in the shared bar record.
TEST_F(Driver, BentUpBarsWithEndLegsStartAtThePlateBarsCover) {
  tes::boka.SETR(2) = 235;
  tes::boka.SETR(3) = 12;
  Footing f = example_b();
  f.BV(90) = 8.0f;
  f.BGV(10) = f.BGV(11) = 0.4f;
  const Run r = run(f);
  ASSERT_EQ(r.status, 0) << (boxes().empty() ? "" : boxes().front());
  ASSERT_EQ(r.rows(), 16);
  const std::vector<float> y = shape(r, 3), x = shape(r, 4);
  ASSERT_EQ(y.size(), 15u);
  EXPECT_GT(y[3], 0.0f) << "a first end leg";
  // With a flat top the same bars start at 105 and 95. The 50 comes from the shared bar record, so
  // the plate bars have to be laid before the bent-up ones.
  EXPECT_EQ(r.row(15, 5), 50.0f) << "Y: the plate bar's cover position";
  EXPECT_GT(x[3], 0.0f);
  EXPECT_EQ(r.row(16, 4), 50.0f) << "X: the same";
  // Indices are 0-based here, so y[3] is shape word 4. The sum takes the lengths and skips the
  // level changes; it has to be a multiple of 5 mm, as the 2220 of the flat case is. The last leg
  // can carry a minus sign, hence the fabs.
  EXPECT_EQ(std::fmod(y[3] + y[5] + y[7] + y[8] + y[10] + y[12] + std::fabs(y[14]), 5.0f), 0.0f);
}

// Example C: a block footing by booklet 326, its pocket after the two plate marks.
TEST_F(Driver, ExampleCBlockFooting) {
  tes::boka.SETR(9) = 12;
  Footing f = example_a();
  f.BGV(3) = f.BGV(10) = f.BGV(11) = 1.0f;
  f.BGV(18) = 4.0f;
  f.BGV(20) = 0.6f;
  f.BGV(36) = 0.03f;
  f.BGV(37) = f.BGV(38) = 0.5f;
  f.BV(54) = 4.0f;
  f.BV(55) = 3.0f;
  f.BV(50) = 2.0f;
  f.BV(51) = 2.5f;
  const Run r = run(f);
  ASSERT_EQ(r.status, 0) << (boxes().empty() ? "" : boxes().front());
  ASSERT_EQ(r.rows(), 12);
  const float pi = 3.14159f;
  // The hoop rows join up in height: seven hoops from 404 reach 404 + 6 x 78 = 872, one step of 39
  // leads to 911, and the second hoop there lies at 950, the level of the wall bars.
  expect_rows(r, 7,
              {{3, 2, 39, 699.5f, 699.5f, 911, kHalfPi, 1.1f},
               {3, 7, 78, 699.5f, 699.5f, 404, kHalfPi, 1.1f},
               {4, 4, 194.67f, 714, 714, 950, 0, 2.2f},
               {5, 3, 280, 1286, 726, 950, pi, 4.4f},
               {6, 2, 500, 756, 1286, 950, -kHalfPi, 3.3f},
               {7, 3, 250, 756, 714, 950, kHalfPi, 1.1f}},
              0.02f);
  expect_shape(r, 3, {6, 103, 0, 601, 601, 601, 601, 68, 68});
  expect_shape(r, 4, {12, 107, 0, -876, 1242, 120});
  expect_shape(r, 5, {12, 107, 0, -876, 1242, 120});
  expect_shape(r, 6, {12, 107, 0, -864, 1242, 120});
  expect_shape(r, 7, {12, 107, 0, -864, 1242, 120});
  // As with FU5 in the schedule, the counter is two above the last mark: 7 + 2 = 9.
  EXPECT_EQ(r.c5, 9) << "the bar-mark counter ended at 7";
}

TEST_F(Driver, BatchRunShowsNoBox) {
  // This entry marks the run as a batch run. The input is refused with the same status as in the
  // dialog case; just the message box is left out, so a caller has to look at the status.
  tes::comdru.prt_table[2] = 2;
  Footing f = example_a();
  f.BV(60) = -0.1f;
  const Run r = run(f);
  EXPECT_EQ(r.status, tes::kDesignRefused);
  EXPECT_TRUE(boxes().empty());
}

TEST_F(Driver, SkipSwitchLaysNothing) {
  Footing f = example_a();
  f.BV(42) = 1.0f;
  const Run r = run(f);
  // A skipped design also reports status 0, so the caller has to tell it by c4 = 1 or BV(3) = 0.
  // FU5 then holds the first start address and no end address.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.c4, 1);
  EXPECT_EQ(r.BV(3), 0.0f);
  EXPECT_EQ(r.BV(45), 0.0f);
  EXPECT_EQ(r.BV(46), 90.0f);
  EXPECT_EQ(r.FU5(1), 1.0f);
  EXPECT_EQ(r.FU5(2), 0.0f);
}

TEST_F(Driver, ListNameThatMatchesNothingTakesList1) {
  // The fixture had selected list 1 by its name, so falling back to it must give the same arrays
  // as example A.
  tes::boka.RSLIST = "KEINE SOLCHE";
  const Run r = run(example_a());
  ASSERT_EQ(r.status, 0);
  expect_example_a_arrays(r);
}

// A plain TEST without the fixture, so it loads the lists itself and copies the diameters of list
// 1 into ruquer before design_limits is called.
TEST(DesignLimits, PlaceholdersAndPreset) {
  std::string error;
  ASSERT_TRUE(load_lists(error)) << error;
  tes::ruquer = tes::Ruquer{};
  tes::ruquer.n = tes::rund_new.n(1);
  for (long i = 1; i <= tes::ruquer.n; ++i) tes::ruquer.diameter(i) = tes::rund_new.value1(1, i);
  rt::Array<float, 20> S;
  for (long k = 1; k <= 18; ++k) S(k) = tes::kSetrDefaults[k - 1];
  tes::DesignLimits L = tes::design_limits(S, 0.0f);
  // Diameters come back in cm and spacings in m: the 6 mm and 28 mm at the ends of the list become
  // 0.6 and 2.8, while a smallest spacing of 60 mm is 0.06.
  EXPECT_FLOAT_EQ(L.dmin, 0.6f);
  EXPECT_FLOAT_EQ(L.dmax, 2.8f);
  EXPECT_FLOAT_EQ(L.smin, 0.06f);
  EXPECT_FLOAT_EQ(L.smax, 0.25f);
  EXPECT_FLOAT_EQ(L.shear_d, 0.6f);
  EXPECT_FLOAT_EQ(L.pocket_min, 0.6f);
  EXPECT_FLOAT_EQ(L.pocket_max, 2.8f);
  EXPECT_EQ(L.sw, 150.0f);
  EXPECT_EQ(L.S(15), 2.0f) << "the end kind keeps its value";
  EXPECT_EQ(S(3), -1.0f) << "the job's own settings stay";

  struct Case {
    long k;
    float v;
    float smin, smax, dmin;
    const char* why;
  };
  const Case cases[] = {
      {1, 0.0f, 0.028f, 0.25f, 0.6f, "0 stands for the largest diameter: smin 28 / 1000"},
      {1, 1.0f, 0.06f, 0.25f, 0.6f, "1 is not above 1: 0.06"},
      {1, 0.5f, 0.028f, 0.25f, 0.6f, "0.5 counts as 0"},
      {2, 1.0f, 0.06f, 0.25f, 0.6f, "smax 1 gives 0.25"},
      {3, 40.0f, 0.06f, 0.25f, 2.8f, "a setting above the list's largest diameter takes it"},
      {3, -1.5f, 0.06f, 0.25f, 0.6f, "whole part -1: the smallest diameter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    rt::Array<float, 20> s2 = S;
    // Every case changes one setting in a fresh copy, so the cases do not influence one another.
    s2(c.k) = c.v;
    L = tes::design_limits(s2, 0.0f);
    EXPECT_FLOAT_EQ(L.smin, c.smin);
    EXPECT_FLOAT_EQ(L.smax, c.smax);
    EXPECT_FLOAT_EQ(L.dmin, c.dmin);
  }
  S(3) = 12;
  EXPECT_FLOAT_EQ(tes::design_limits(S, 25.0f).dmin, 2.5f) << "BV(43) 25 raises Dmin";
  EXPECT_FLOAT_EQ(tes::design_limits(S, 4.0f).dmin, 1.2f) << "0.4 cm is not above 0.5: Dmin stays";
}

// Bad input: a message box names the fault, status 3, and nothing is laid.
TEST_F(Driver, RefusesBadInput) {
  struct Case {
    const char* why;
    // The lambdas below capture nothing and therefore convert to a plain function pointer; a
    // capturing one would not compile here.
    void (*spoil)(Footing&);
  };
  // NaN needs a case of its own because it passes a test for values below 0. The cover case sits
  // right on the border, 0.3 being half of the height 0.6.
  const Case cases[] = {
      {"a zone width below 0", [](Footing& f) { f.BV(60) = -0.1f; }},
      {"a requirement below 0", [](Footing& f) { f.BV(84) = -1.0f; }},
      {"a value that is not finite", [](Footing& f) { f.BV(70) = std::nanf(""); }},
      {"a record word that is not finite", [](Footing& f) { f.BGV(4) = INFINITY; }},
      {"a footing of no width", [](Footing& f) { f.BGV(2) = 0.0f; }},
      {"a cover of half the height", [](Footing& f) { f.BGV(8) = 0.3f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    boxes().clear();
    Footing f = example_a();
    c.spoil(f);
    const Run r = run(f);
    EXPECT_EQ(r.status, tes::kDesignRefused);
    EXPECT_EQ(r.c4, 1);
    // An ASSERT, since the next line reads the first box and must not run when there is none.
    // There, rfind from position 0 tests whether the text starts with the prefix.
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].rfind("Bewehrungsermittlung: ", 0), 0u) << boxes()[0];
  }
}

TEST_F(Driver, RefusesABrokenList) {
  struct Case {
    const char* why;
    void (*spoil)();
  };
  const Case cases[] = {
      {"no bar", [] { tes::rund_new.n(1) = 0; }},
      {"over 40 bars", [] { tes::rund_new.n(1) = 41; }},
      {"an area of 0", [] { tes::rund_new.value2(1, 3) = 0.0f; }},
      {"a diameter below 0", [] { tes::rund_new.value1(1, 1) = -6.0f; }},
      {"diameters not ascending", [] { tes::rund_new.value1(1, 4) = 9.0f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::string error;
    // The order matters: a fresh table first, as the previous case damaged the shared one, and
    // then the new damage. It survives until the run because the fixture's reader does not load
    // anything.
    ASSERT_TRUE(load_lists(error));
    boxes().clear();
    c.spoil();
    const Run r = run(example_a());
    EXPECT_EQ(r.status, tes::kDesignRefused);
    EXPECT_EQ(r.c4, 1);
    EXPECT_EQ(boxes().size(), 1u);
  }
}

}  // namespace
}  // namespace driver_test
