// The conversion of result arrays into the job's bar positions and placements, and the
// overall values of every bar shape.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "calc_fixture.h"
#include "foundation/frame/conversion.h"

namespace {

using tes::bokbew;
using tes::bokgeo;
using tes::fundih;

// Converts one position with the given shape words and one placement of it.
void convert_one(const std::vector<float>& words, const std::vector<float>& placement = {}) {
  // The caller clears the blocks and sets up the footing first; whatever it has put into the
  // tables is still there when the conversion runs. A failed ASSERT leaves only this helper, and
  // the calling test goes on.
  fdcalc::Results res;
  res.position(words);
  if (placement.empty()) {
    res.placement({1, 1, 100, 500, 500, 100, 0, 0});
  } else {
    res.placement(placement);
  }
  // The conversion takes its counts from these two words, positions in 60 and placements in 61, so
  // they must agree with what was added to the arrays.
  fundih.JOBI(60) = 1;
  fundih.JOBI(61) = 1;
  ASSERT_EQ(tes::bokrbf_check(res.fu4, res.fu5, res.fu6), tes::ResultLimit::none);
  tes::Bokrbf(res.fu4, res.fu5, res.fu6);
}

// The words hold the diameter in mm, the family number and then lengths in mm whose meaning
// depends on the family. The values are the same lengths in metres, in the order in which the
// table stores them.
struct ShapeCase {
  const char* what;
  std::vector<float> words;
  int shape, legs, mirror;
  std::vector<float> values;  // legs, or the points x1, y1, x2, ... of a free shape (m)
};

// The signs choose the mirror code. A single near end gives 0 when positive and 2 when negative, a
// single far end gives 1 and 3. With both ends bent the sense of w3 is reversed: negative gives 0
// and positive 2.
TEST(Conversion, EveryFamilyRowAndMirrorCode) {
  // Polygon B stores steps as pairs of y and x. From (0, 0) the words 100, 200, -300, 50 lead to
  // (200, 100) and (250, -200); lifting the lowest point to 0 gives (0, 0.2), (0.2, 0.3), (0.25,
  // 0). A shape wholly negative is shifted in x as well. Polygon A starts with a rise of 100, then
  // steps by (200, 50), (300, 0) and (0, -100).
  const ShapeCase cases[] = {
      {"straight", {12, 1, 0, 0, 2000, 0}, 1, 1, 0, {2.0f}},
      {"both ends, w3 negative", {12, 1, 0, -190, 1890, 220}, 3, 3, 0, {0.19f, 1.89f, 0.22f}},
      {"both ends, w3 positive", {12, 1, 0, 190, 1890, 220}, 3, 3, 2, {0.19f, 1.89f, 0.22f}},
      {"near end positive", {12, 1, 0, 150, 1800, 0}, 2, 2, 0, {0.15f, 1.8f}},
      {"near end negative", {12, 1, 0, -150, 1800, 0}, 2, 2, 2, {0.15f, 1.8f}},
      {"far end positive", {12, 1, 0, 0, 1800, 150}, 2, 2, 1, {0.15f, 1.8f}},
      {"far end negative", {12, 1, 0, 0, 1800, -150}, 2, 2, 3, {0.15f, 1.8f}},
      {"family 2 as shape 11", {12, 2, 0, 0, 0, 300, 400, 500, 600, 400, 500, 0, 700, 0, 0}, 11, 5, 0,
       {0.3f, 0.5f, 0.4f, 0.6f, 0.7f}},
      {"family 2 as shape 11 below", {12, 2, 0, 0, 0, 300, -400, 500, 600, -400, 500, 0, 700, 0, 0}, 11, 5, 2,
       {0.3f, 0.5f, 0.4f, 0.6f, 0.7f}},
      {"family 2 as shape 7", {12, 2, 0, 0, 0, 0, 400, 300, 600, 400, 200, 0, 0, 0, 0}, 7, 4, 0,
       {0.3f, 0.4f, 0.6f, 0.2f}},
      {"family 2 as shape 7 below", {12, 2, 0, 0, 0, 0, -400, 300, 600, -400, 200, 0, 0, 0, 0}, 7, 4, 2,
       {0.3f, 0.4f, 0.6f, 0.2f}},
      {"polygon A", {12, 2, 0, 100, 50, 200, 0, 0, 300, 0, 0, 0, 0, 0, -100}, 13, 5, 0,
       {0, 0, 0, 0.1f, 0.2f, 0.15f, 0.5f, 0.15f, 0.5f, 0.05f}},
      {"polygon B", {12, 3, 100, 200, -300, 50}, 13, 3, 0, {0, 0.2f, 0.2f, 0.3f, 0.25f, 0}},
      {"polygon B wholly negative", {12, 3, -100, -200, -100, -100}, 13, 3, 0, {0.3f, 0.2f, 0.1f, 0.1f, 0, 0}},
      {"shear loop", {8, 100, 0, 0, 300, 200}, 5, 2, 0, {0.2f, 0.3f}},
      {"shear 101", {8, 101, 0, 100, 200, 300}, 6, 3, 0, {0.2f, 0.1f, 0.3f}},
      {"shear 102", {8, 102, 0, 100, 200, 300}, 6, 3, 0, {0.2f, 0.1f, 0.3f}},
      {"hoop as shape 8", {6, 103, 0, 601, 601, 601, 601, 68, 68}, 8, 5, 0, {0.601f, 0.601f, 0.601f, 0.601f, 0.068f}},
      {"polygon C", {6, 103, 0, 100, 200, 150, 100, 50, 0}, 13, 7, 0,
       {0.15f, 0, 0.2f, 0, 0.2f, 0.1f, 0, 0.1f, 0, 0, 0.2f, 0, 0.2f, 0.15f}},
      {"polygon C closing leg", {6, 103, 0, 100, 200, 150, 100, 0, 30}, 13, 7, 0,
       {0.2f, 0, 0.2f, 0.1f, 0, 0.1f, 0, 0, 0.2f, 0, 0.2f, 0.15f, 0.17f, 0.15f}},
      {"105 as shape 12", {8, 105, 0, 100, 200, 300, 400, 300, 200, 100, 50}, 12, 5, 0,
       {0.4f, 0.3f, 0.2f, 0.1f, 0.05f}},
      {"105 as shape 6", {8, 105, 0, 100, 200, 300, 200, 300, 100, 0, 0}, 6, 3, 0, {0.2f, 0.3f, 0.1f}},
      {"polygon D", {8, 105, 0, 100, 200, 300, 400, 0, 0, 0, 50}, 13, 7, 0,
       {0, 0, 0.05f, 0, 0.05f, 0.1f, 0.25f, 0.1f, 0.25f, 0.4f, 0.65f, 0.4f, 0.7f, 0.4f}},
      {"starter straight", {16, 106, 0, 0, 2000, 0}, 1, 1, 0, {2.0f}},
      {"starter three legs", {16, 107, 0, -230, 1770, 50}, 3, 3, 0, {0.23f, 1.77f, 0.05f}},
      {"starter foot", {16, 106, 0, -230, 1770, 0}, 2, 2, 0, {0.23f, 1.77f}},
      {"starter far foot", {16, 106, 0, 0, 1770, 230}, 2, 2, 1, {0.23f, 1.77f}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from cleared tables, because the conversion can leave old shape words
    // standing and a case could then pass on the values of the one before.
    fdcalc::clear_blocks();
    fdcalc::example_a_footing();
    fdcalc::Results res;
    res.position(c.words);
    res.placement({1, 1, 100, 500, 500, 100, 0, 0});
    fundih.JOBI(60) = 1;
    fundih.JOBI(61) = 1;
    // The check comes first in the same way as a caller must use it: the conversion runs only when
    // no limit is named.
    ASSERT_EQ(tes::bokrbf_check(res.fu4, res.fu5, res.fu6), tes::ResultLimit::none);
    tes::Bokrbf(res.fu4, res.fu5, res.fu6);
    EXPECT_EQ(bokbew.PSC(1, 1), c.shape);
    EXPECT_EQ(bokbew.PSC(1, 2), c.legs);
    EXPECT_EQ(bokbew.PSC(1, 3), c.mirror);
    EXPECT_EQ(bokbew.PSC(1, 4), 1);
    EXPECT_EQ(bokbew.PSC(1, 5), 0);
    EXPECT_FLOAT_EQ(bokbew.PSR(1, 4), c.words[0] / 1000.0f);
    // Just the listed values are compared, from column 5 on; columns 1 to 3 hold the overall
    // values and 4 the diameter.
    for (std::size_t k = 0; k < c.values.size(); ++k) {
      EXPECT_NEAR(bokbew.PSR(1, 5 + static_cast<long>(k)), c.values[k], 1e-6) << "value " << k + 1;
    }
  }
}

TEST(Conversion, UnknownFamilyKeepsThePosition) {
  fdcalc::clear_blocks();
  fdcalc::example_a_footing();
  // Family 50 is not known to the conversion, so shape, leg count and legs are set beforehand to
  // show what survives. The legs are set as millimetres: 300 has to come out as 0.3.
  bokbew.PSC(1, 1) = 4;
  bokbew.PSC(1, 2) = 2;
  bokbew.PSR(1, 5) = 300.0f;
  bokbew.PSR(1, 6) = 400.0f;
  convert_one({10, 50, 0, 1, 2, 3});
  EXPECT_EQ(bokbew.PSC(1, 1), 4);
  EXPECT_EQ(bokbew.PSC(1, 2), 2);
  EXPECT_FLOAT_EQ(bokbew.PSR(1, 5), 0.3f);  // the legs still go to metres
  EXPECT_FLOAT_EQ(bokbew.PSR(1, 4), 0.01f);
}

TEST(Conversion, LastPolygonTakesItsStepsFromTheEndAddress) {
  fdcalc::clear_blocks();
  fdcalc::example_a_footing();
  fdcalc::Results res;
  // This position takes six words, so the second one starts at word 7 and ends before 15. Its
  // eight words less diameter and family leave six, which are three steps and so four points.
  res.position({12, 1, 0, 0, 1000, 0});
  res.position({12, 3, 100, 200, 100, 300, 100, 400});  // 3 steps to FU5(3) = 15
  res.placement({2, 1, 100, 500, 500, 100, 0, 0});
  fundih.JOBI(60) = 2;
  fundih.JOBI(61) = 1;
  ASSERT_EQ(res.w5(3), 15.0f);
  tes::Bokrbf(res.fu4, res.fu5, res.fu6);
  EXPECT_EQ(bokbew.PSC(2, 1), 13);
  EXPECT_EQ(bokbew.PSC(2, 2), 4);
  // Point 4 lies in columns 11 and 12, since point 1 starts at 5. The x steps 200 + 300 + 400 give
  // 0.9 and the y steps 3 x 100 give 0.3.
  EXPECT_FLOAT_EQ(bokbew.PSR(2, 11), 0.9f);
  EXPECT_FLOAT_EQ(bokbew.PSR(2, 12), 0.3f);
  EXPECT_FLOAT_EQ(bokbew.PSR(2, 1), 0.9f);
  EXPECT_FLOAT_EQ(bokbew.PSR(2, 2), 0.3f);
  // The total is the sum of the three sloping steps, for example sqrt(0.2^2 + 0.1^2) = sqrt(0.05)
  // for the first.
  EXPECT_FLOAT_EQ(bokbew.PSR(2, 3), static_cast<float>(std::sqrt(0.05) + std::sqrt(0.1) + std::sqrt(0.17)));
}

// A placement record holds the position number, the number of bars, their spacing, x, y and z in
// mm, the angle in radians and the view code.
struct PlacementCase {
  const char* what;
  std::vector<float> words;  // shape words of position 1
  std::vector<float> r;      // the placement record
  std::int32_t kind_of_footing;
  int direction, kind;
  float x, y, z;
  int angle;
};

TEST(Conversion, PlacementKindsAndReferencePoints) {
  // This is half of 3.14159012 and lies just below a true quarter turn; the conversion still has
  // to arrive at a whole 90 degrees.
  const float hp = 1.5707951f;
  // The reference point is then moved by shape. The bending bar is raised by its 190 leg, 0.5 +
  // 0.19 = 0.69, and along y its three bars move y back by g, 0.6 - 0.4 = 0.2. Polygon B rises by
  // the 0.2 it dips below its start. The two hoops go down by one spacing, 0.5 - 0.039 = 0.461.
  // The starter bar rises by its foot, 0.5 + 0.23 = 0.73.
  const PlacementCase cases[] = {
      // x0 = 0.5 - 1 = -0.5, y0 = 2 - 1 - 0.4 = 0.6, z0 = 0.6 - 0.1 = 0.5; g = 2 x 0.2 = 0.4.
      {"bending bar along y", {12, 1, 0, -190, 1890, 220}, {1, 3, 200, 500, 400, 100, 0, 0}, 1, 3, 1, -0.5f, 0.2f,
       0.69f, 0},
      {"bending bar along x", {12, 1, 0, -190, 1890, 220}, {1, 3, 200, 500, 400, 100, hp, 0}, 1, 2, 1, -0.5f, 0.6f,
       0.69f, 0},
      {"shape 7 lifted by its width", {12, 2, 0, 0, 0, 0, 400, 300, 600, 400, 200, 0, 0, 0, 0},
       {1, 1, 200, 500, 400, 100, 0, 0}, 1, 3, 1, -0.5f, 0.6f, 0.9f, 0},
      {"polygon B along y", {12, 3, 100, 200, -300, 50}, {1, 1, 200, 500, 400, 100, 0, 0}, 1, 3, 8, -0.5f, 0.6f,
       0.7f, 0},
      {"polygon B along x", {12, 3, 100, 200, -300, 50}, {1, 1, 200, 500, 400, 100, hp, 0}, 1, 2, 8, -0.5f, 0.6f,
       0.7f, 0},
      {"shear loop", {8, 100, 0, 0, 300, 200}, {1, 3, 200, 500, 400, 100, hp, 0}, 1, 1, 2, -0.5f, 0.7f, 0.1f, 0},
      {"shear 101", {8, 101, 0, 100, 200, 300}, {1, 3, 200, 500, 400, 100, hp, 0}, 1, 1, 2, -0.5f, 0.6f, 0.1f, 0},
      {"shear 102 single footing", {8, 102, 0, 100, 200, 300}, {1, 1, 200, 500, 400, 100, 0, 0}, 5, 1, 2, -0.5f,
       0.6f, 0.5f, 0},
      {"shear 102 angle 0", {8, 102, 0, 100, 200, 300}, {1, 1, 200, 500, 400, 100, 0, 0}, 2, 1, 4, -0.5f, 0.6f,
       0.5f, 0},
      {"shear 102 angled", {8, 102, 0, 100, 200, 300}, {1, 1, 200, 500, 400, 100, hp, 0}, 2, 1, 5, -0.5f, 0.6f,
       0.5f, 0},
      {"hoops", {6, 103, 0, 601, 601, 601, 601, 68, 68}, {1, 2, 39, 500, 400, 100, hp, 1.1f}, 4, 1, 5, -0.5f, 0.6f,
       0.461f, 0},
      {"105 along y", {8, 105, 0, 100, 200, 300, 400, 300, 200, 100, 50}, {1, 3, 200, 500, 400, 100, 0, 0}, 1, 3, 3,
       -0.7f, 0.2f, 0.7f, 0},
      {"105 along x", {8, 105, 0, 100, 200, 300, 400, 300, 200, 100, 50}, {1, 3, 200, 500, 400, 100, hp, 0}, 1, 2, 3,
       -0.5f, 0.8f, 0.7f, 0},
      {"starter bar -90", {16, 106, 0, -230, 1770, 0}, {1, 1, 0, 500, 400, 100, -hp, 1.3f}, 1, 2, 6, -0.5f, 0.6f,
       0.73f, 270},
      {"wall bar 90", {12, 107, 0, -876, 1242, 120}, {1, 3, 200, 500, 400, 100, hp, 1.1f}, 2, 2, 7, -0.5f, 0.6f,
       1.376f, 90},
      {"wall bar 180 placed as angled", {12, 107, 0, -876, 1242, 120}, {1, 3, 200, 500, 400, 100, 3.14159012f, 4.4f}, 2, 3, 7,
       -0.5f, 0.6f, 1.376f, 180},
      {"wall bar 360", {12, 107, 0, -876, 1242, 120}, {1, 1, 200, 500, 400, 100, 6.2831855f, 0}, 2, 3, 7, -0.5f,
       0.6f, 1.376f, 360},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.what);
    fdcalc::clear_blocks();
    fdcalc::example_a_footing();
    // The kind is set after the example footing so that the case's value is the one in force; it
    // decides between directions 5 and 2 for the two shear 102 rows at angle 0.
    fundih.JOBI(1) = c.kind_of_footing;
    fdcalc::Results res;
    res.position(c.words);
    res.placement(c.r);
    fundih.JOBI(60) = 1;
    fundih.JOBI(61) = 1;
    ASSERT_EQ(tes::bokrbf_check(res.fu4, res.fu5, res.fu6), tes::ResultLimit::none);
    tes::Bokrbf(res.fu4, res.fu5, res.fu6);
    EXPECT_EQ(fundih.JOBI(50), 942);
    EXPECT_EQ(bokbew.PLC(1, 1), 1);
    EXPECT_EQ(bokbew.PLC(1, 2), c.direction);
    EXPECT_EQ(bokbew.PLC(1, 3), static_cast<int>(c.r[1]));
    EXPECT_EQ(bokbew.PLC(1, 4), c.kind);
    EXPECT_EQ(bokbew.PLC(1, 5), 0);
    EXPECT_NEAR(bokbew.PLR(1, 1), c.x, 1e-6);
    EXPECT_NEAR(bokbew.PLR(1, 2), c.y, 1e-6);
    EXPECT_NEAR(bokbew.PLR(1, 3), c.z, 1e-6);
    EXPECT_FLOAT_EQ(bokbew.PLR(1, 4), c.r[2] / 1000.0f);
    // Negative angles are brought into the positive range, so -90 becomes 270, while a full turn
    // stays 360 and is not reduced to 0. Bending bars report 0 even when their radians say 90.
    EXPECT_EQ(bokbew.PLI(1), c.angle);
  }
}

TEST(Conversion, RightAnglesFromTheViewCode) {
  // The digit of the code picks the angle: 1 gives 90, 2 gives 0, 3 gives 270 and 4 gives 180.
  // Digit 5 gives 0 like digit 2.
  const std::pair<float, int> cases[] = {{1.1f, 90}, {2.2f, 0}, {3.3f, 270}, {4.4f, 180}, {5.5f, 0}};
  for (const auto& [code, angle] : cases) {
    for (const std::int32_t kind : {1, 5}) {
      fdcalc::clear_blocks();
      fdcalc::example_a_footing();
      fundih.JOBI(37) = 1;
      fundih.JOBI(1) = kind;
      // The radians say 45 degrees; right angles take the code's digit instead (not for kind 5).
      convert_one({12, 107, 0, -876, 1242, 120}, {1, 1, 200, 500, 400, 100, 0.7853982f, code});
      EXPECT_EQ(bokbew.PLI(1), kind == 5 ? 45 : angle) << code << " kind " << kind;
      const int a = bokbew.PLI(1);
      // Directions split at the diagonals: 46 to 134 and 226 to 314 degrees count as 2, the rest
      // as 3. Exactly 45, the result for kind 5, is therefore 3.
      EXPECT_EQ(bokbew.PLC(1, 2), (a >= 46 && a <= 134) || (a >= 226 && a <= 314) ? 2 : 3);
    }
  }
}

TEST(Conversion, ExampleAOnePositionSixPlacements) {
  fdcalc::clear_blocks();
  fdcalc::example_a_footing();
  fdcalc::Results res;
  res.position({12, 1, 0, -190, 1890, 220});
  fdcalc::example_a_placements(res, 1.5707951f, 1.0f);
  fundih.JOBI(60) = 1;
  fundih.JOBI(61) = 6;
  tes::Bokrbf(res.fu4, res.fu5, res.fu6);
  EXPECT_EQ(fundih.JOBI(50), 942);
  const int psc[] = {3, 3, 0, 1, 0};
  for (long j = 1; j <= 5; ++j) EXPECT_EQ(bokbew.PSC(1, j), psc[j - 1]) << j;
  // The first three are overall values: the long leg 1.89, the far leg 0.22 and the total 0.19 +
  // 1.89 + 0.22 = 2.30. Then come the diameter and the three legs.
  const float psr[] = {1.89f, 0.22f, 2.30f, 0.012f, 0.19f, 1.89f, 0.22f};
  for (long j = 1; j <= 7; ++j) EXPECT_NEAR(bokbew.PSR(1, j), psr[j - 1], 1e-6) << j;
  const float plr[6][4] = {{-0.915f, 0.95f, 0.545f, 0.17f}, {-0.745f, 0.95f, 0.545f, 0.165f},
                           {0.91f, 0.95f, 0.545f, 0.17f},   {-0.95f, 0.915f, 0.53f, 0.17f},
                           {-0.95f, -0.74f, 0.53f, 0.165f}, {-0.95f, -0.91f, 0.53f, 0.17f}};
  for (long i = 1; i <= 6; ++i) {
    EXPECT_EQ(bokbew.PLC(i, 1), 1);
    // The first three placements run in direction 2 and the last three in direction 3, yet the
    // angle stays 0 for all six, as for other bending bars.
    EXPECT_EQ(bokbew.PLC(i, 2), i <= 3 ? 2 : 3);
    EXPECT_EQ(bokbew.PLC(i, 4), 1);
    EXPECT_EQ(bokbew.PLI(i), 0);
    for (long j = 1; j <= 4; ++j) EXPECT_NEAR(bokbew.PLR(i, j), plr[i - 1][j - 1], 1e-6) << i << "," << j;
  }
}

TEST(Conversion, CheckNamesTheLimit) {
  struct Case {
    const char* what;
    std::int32_t m, n;
    std::vector<float> fu4;
    std::vector<float> fu5, fu6;
    tes::ResultLimit limit;
  };
  const std::vector<float> one = {12, 1, 0, 0, 1000, 0};
  // The 51 placements come with an empty FU4, so the count has to be refused before any record is
  // read. For the polygon, addresses 1 and 29 span 28 words; less the two leading ones that is 13
  // steps and 14 points, one too many. With 27 there are 12 steps and 13 points, which pass.
  const Case cases[] = {
      {"22 positions", 22, 0, {}, {1, 7}, one, tes::ResultLimit::positions},
      {"51 placements", 1, 51, {}, {1, 7}, one, tes::ResultLimit::placements},
      {"position 2 of 1", 1, 1, {2, 1, 0, 0, 0, 0, 0, 0}, {1, 7}, one, tes::ResultLimit::positions},
      {"position 0", 1, 1, {0, 1, 0, 0, 0, 0, 0, 0}, {1, 7}, one, tes::ResultLimit::positions},
      {"128 bars", 1, 1, {1, 128, 0, 0, 0, 0, 0, 0}, {1, 7}, one, tes::ResultLimit::bars},
      {"127 bars", 1, 1, {1, 127, 0, 0, 0, 0, 0, 0}, {1, 7}, one, tes::ResultLimit::none},
      {"14 points", 1, 0, {}, {1, 29}, {12, 3}, tes::ResultLimit::polygon_points},
      {"13 points", 1, 0, {}, {1, 27}, {12, 3}, tes::ResultLimit::none},
  };
  for (const Case& c : cases) {
    fdcalc::clear_blocks();
    fundih.JOBI(60) = c.m;
    fundih.JOBI(61) = c.n;
    EXPECT_EQ(tes::bokrbf_check(c.fu4, c.fu5, c.fu6), c.limit) << c.what;
  }
}

struct OverallCase {
  int shape;
  std::vector<float> legs;
  double o1, o2, o3;
};

// Slopes count with their true length: shape 7 has two of 0.5 plus 0.6. Closed shapes count their
// sides twice, as in 2 x (0.2 + 0.1 + 0.3) = 1.2 for shape 6. In shape 12 the last leg enters
// without its sign, 0.3 + 0.2 + 0.1 + 0.05 = 0.65.
TEST(Conversion, OverallValuesOfEveryShape) {
  const double h34 = 0.5;  // sqrt(0.3^2 + 0.4^2)
  const OverallCase cases[] = {
      {1, {2.0f}, 2.0, 0.0, 2.0},
      {2, {0.2f, 1.5f}, 1.5, 0.2, 1.7},
      {3, {0.2f, 1.5f, 0.3f}, 1.5, 0.3, 2.0},
      {4, {0.1f, 0.2f, 1.5f, 0.3f, 0.05f}, 1.5, 0.3, 2.15},
      {5, {0.2f, 0.3f}, 0.2, 0.2, 3.14159012 * 0.2 + 0.6},
      {6, {0.2f, 0.1f, 0.3f}, 0.2, 0.1, 1.2},
      {7, {0.3f, 0.4f, 0.6f, 0.3f}, 1.2, 0.4, h34 + h34 + 0.6},
      {8, {0.1f, 0.4f, 0.5f, 0.3f, 0.2f}, 0.2, 0.5, 0.2 + 1.2 + 0.4},
      {9, {1.0f, 0.3f, 0.4f}, 1.3, 0.4, h34 + 1.0},
      {10, {1.0f, 0.3f, 0.4f, 0.2f}, 1.5, 0.4, h34 + 1.2},
      {11, {1.0f, 0.3f, 0.4f, 0.2f, 0.1f}, 1.9, 0.4, 2 * h34 + 1.3},
      {12, {0.4f, 0.3f, 0.2f, 0.1f, -0.05f}, 0.4, 0.3, 0.4 + 2 * 0.65},
      {13, {0, 0.2f, 0.3f, 0.6f, 0.3f, 0}, 0, 0, 0},
      {14, {1.0f}, 7.0, 8.0, 9.0},
  };
  for (const OverallCase& c : cases) {
    fdcalc::clear_blocks();
    // These values must survive for shape 14, which has no rule for its overall values; for the
    // other shapes they must be overwritten.
    bokbew.PSR(1, 1) = 7.0f;
    bokbew.PSR(1, 2) = 8.0f;
    bokbew.PSR(1, 3) = 9.0f;
    bokbew.PSC(1, 1) = static_cast<std::uint8_t>(c.shape);
    // A free shape stores its number of points, two values each; the others store their number of
    // legs.
    bokbew.PSC(1, 2) = static_cast<std::uint8_t>(c.shape == 13 ? c.legs.size() / 2 : c.legs.size());
    for (std::size_t k = 0; k < c.legs.size(); ++k) bokbew.PSR(1, 5 + static_cast<long>(k)) = c.legs[k];
    tes::BKNGBH(1);
    // Shape 13 takes its overall values from its points: the extent is 0.3 by 0.6, and the length
    // is the slope 0.5 plus the drop 0.6, so 1.1.
    double o1 = c.o1, o2 = c.o2, o3 = c.o3;
    if (c.shape == 13) {  // (0, 0.2), (0.3, 0.6), (0.3, 0): 0.5 + 0.6
      o1 = 0.3;
      o2 = 0.6;
      o3 = h34 + 0.6;
    }
    EXPECT_NEAR(bokbew.PSR(1, 1), o1, 1e-6) << c.shape;
    EXPECT_NEAR(bokbew.PSR(1, 2), o2, 1e-6) << c.shape;
    EXPECT_NEAR(bokbew.PSR(1, 3), o3, 1e-6) << c.shape;
  }
}

}  // namespace
