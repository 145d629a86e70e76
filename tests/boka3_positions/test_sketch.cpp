// The dimensioned sketch of a bar position (listing mode, into a metafile): part labels,
// the header box, the scale, and positions whose points coincide.
#include <cmath>

#include "draw_fixture.h"
#include "foundation/detail/boka3.h"
#include "framework/screen/masks.h"
#include "incl/bokbew.h"
#include "rt/fpenv.h"

namespace drawtest {
namespace {

using tes::bokbew;

class Sketch : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    tes::settxt(2, "LEGENDE");
    tes::settxt(11, "('D=',I2,' L=',F6.2)");
    tes::settxt(17, "ZWEITE ZEILE");
  }
  // Position r of the shape with its legs (or points of a free shape), diameter 12 mm.
  static void position(int r, int shape, std::vector<float> values, int points = 0) {
    bokbew.PSC(r, 1) = static_cast<std::uint8_t>(shape);
    bokbew.PSC(r, 2) = static_cast<std::uint8_t>(points);
    bokbew.PSR(r, 3) = 1.0f;
    bokbew.PSR(r, 4) = 0.012f;
    for (std::size_t k = 0; k < values.size(); ++k) bokbew.PSR(r, static_cast<long>(5 + k)) = values[k];
  }
  std::vector<Record> sketch(int r, int mode = 1) {
    return drawn([&] { tes::Bkn3zd(0.0f, 0.0f, 200.0f, 100.0f, r, mode); });
  }
  // The part labels: each text record that follows the step beside the part (a relative
  // move, a line type between them).
  static std::vector<std::string> labels(const std::vector<Record>& r) {
    std::vector<std::string> out;
    int before = 0;
    for (const Record& rec : r) {
      if (rec.op == 8 && before == 7) out.push_back(shown(rec));
      if (rec.op != 14) before = rec.op;
    }
    return out;
  }
  // A text record's text with its count: "6:  1.24".
  static std::string shown(const Record& rec) {
    const std::size_t nl = rec.text.find('\n');
    std::string n = rec.text.substr(0, nl), t = rec.text.substr(nl + 1);
    while (!n.empty() && n.front() == ' ') n.erase(0, 1);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return n + ":" + t;
  }
  static int count(const std::vector<Record>& r, int op) {
    return static_cast<int>(std::count_if(r.begin(), r.end(), [&](const Record& x) { return x.op == op; }));
  }
};

TEST_F(Sketch, PartsAreLabelledSixMillimetresLonger) {
  struct Case {
    float leg;
    const char* text;  // the count line and the label
  };
  const Case cases[] = {
      {1.23f, "6:  1.24"},   // metres above 1 m
      {0.50f, "2:51"},       // centimetres, one more than the part
      {0.995f, "6:  1.00"},  // L' = 1.001: metres
      {0.99f, "6:  1.00"},   // L' = 0.996 would read 100 cm: metres as well
      {0.08f, "2: 9"},       // short parts in centimetres too
      {12.5f, "6: 12.51"},
  };
  for (const Case& c : cases) {
    position(1, 1, {c.leg});
    const auto got = labels(sketch(1));
    ASSERT_EQ(got.size(), 1u) << c.leg;
    EXPECT_EQ(got[0], c.text) << c.leg;
  }
}

TEST_F(Sketch, HeaderBoxHoldsOneOrTwoDigits) {
  struct Case {
    int r;
    double width;
    const char* number;
  };
  for (const Case& c : {Case{9, 6.58, "1:9"}, Case{10, 11.66, "2:10"}}) {
    position(c.r, 1, {1.0f});
    const auto rec = sketch(c.r);
    // The number at (5, 92.5), then the box from (3, 91).
    std::size_t i = 0;
    while (i < rec.size() && !(rec[i].op == 8)) ++i;
    ASSERT_LT(i, rec.size());
    EXPECT_EQ(shown(rec[i]), c.number);
    while (i < rec.size() && !(rec[i].op == 4 && std::fabs(rec[i].v[0] - 3) < 1e-6)) ++i;
    ASSERT_LT(i + 2, rec.size()) << c.r;
    EXPECT_NEAR(rec[i].v[1], 91, 1e-5);
    EXPECT_EQ(rec[i + 1].op, 5);
    EXPECT_NEAR(rec[i + 1].v[0], c.width, 1e-5) << c.r;
    EXPECT_NEAR(rec[i + 2].v[1], 7.0, 1e-6);
    // Diameter and length through line 11 of the mask.
    while (i < rec.size() && rec[i].op != 8) ++i;
    ASSERT_LT(i, rec.size());
    EXPECT_EQ(shown(rec[i]), "27:D=12 L=  1.00");
  }
}

TEST_F(Sketch, StraightBarFillsTheWidth) {
  position(1, 1, {2.0f});
  const auto rec = sketch(1, 0);
  // The polyline follows the pen-4 record: from the left edge to the right one at
  // mid-height of the drawing area (10 + 74 / 2).
  std::size_t i = 0;
  while (i < rec.size() && !(rec[i].op == 13 && rec[i].v[0] == 4)) ++i;
  ASSERT_LT(i + 2, rec.size());
  EXPECT_EQ(rec[i + 1].op, 4);
  EXPECT_NEAR(rec[i + 1].v[0], 0, 1e-5);
  EXPECT_NEAR(rec[i + 1].v[1], 47, 1e-5);
  EXPECT_EQ(rec[i + 2].op, 6);
  EXPECT_NEAR(rec[i + 2].v[0], 200, 1e-4);
  EXPECT_NEAR(rec[i + 2].v[1], 47, 1e-5);
}

TEST_F(Sketch, RingShowsItsDiameterAndOnePart) {
  position(1, 5, {0.5f, 0.3f});
  bokbew.PSR(1, 1) = 0.5f;
  const auto rec = sketch(1);
  // Of the ring's parts only the first hook part is labelled: 30 cm and 0.6 cm more.
  EXPECT_EQ(labels(rec), std::vector<std::string>{"2:31"});
  int ring = 0;
  for (const Record& r : rec) ring += shown(r) == "9:d= 0.50 m";
  EXPECT_EQ(ring, 1);
}

TEST_F(Sketch, CoincidingPointsDrawWithoutTrap) {
  // Three equal points: scale 1, the bar at the centre, no label and no chain.
  position(1, 13, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 3);
  // One point: only the header and the legend.
  position(2, 13, {0.5f, 0.5f}, 1);
  // Two parts of one length and a zero-length one between them.
  position(3, 13, {0, 0, 0.4f, 0, 0.4f, 0, 0.4f, 0.3f}, 4);
  rt::enable_fp_traps();
  const auto equal = sketch(1), single = sketch(2), zero = sketch(3);
  rt::disable_fp_traps();
  EXPECT_TRUE(labels(equal).empty());
  // Legend X and axis corner: two lines each, and the polyline's two steps.
  EXPECT_EQ(count(equal, 6), 6);
  // The bar follows the second pen-4 record (the first is the header's).
  std::size_t i = equal.size();
  for (std::size_t j = 0; j < equal.size(); ++j)
    if (equal[j].op == 13 && equal[j].v[0] == 4) i = j;
  ASSERT_LT(i + 1, equal.size());
  EXPECT_NEAR(equal[i + 1].v[0], 100, 1e-5);
  EXPECT_NEAR(equal[i + 1].v[1], 13 + 71 / 2.0, 1e-5);
  EXPECT_TRUE(labels(single).empty());
  EXPECT_EQ(count(single, 6), 2);
  EXPECT_EQ(labels(zero).size(), 2u);
}

}  // namespace
}  // namespace drawtest
