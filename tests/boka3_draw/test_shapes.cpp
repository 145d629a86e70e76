// Bar shape polylines: the thirteen shapes, their details, mirror codes and orientations.
#include <cmath>

#include "draw_fixture.h"
#include "incl/bokbew.h"

namespace drawtest {
namespace {

using tes::bokbew;

// Each test writes one reinforcement position into the shared block bokbew, has Bknzfm turn it
// into a polyline, and compares the point count and selected coordinates. position() must
// therefore run before shape(), and the points stay in x and y only until the next call of
// shape().
class Shapes : public DrawTest {
 protected:
  // Position 1 with the shape code, points, mirror code, overall sizes and legs a to e.
  void position(int code, int points, int mirror, float s1, float s2, std::vector<float> legs) {
    // The three codes are narrowed to one byte each, so values above 255 would wrap.
    bokbew.PSC(1, 1) = static_cast<std::uint8_t>(code);
    bokbew.PSC(1, 2) = static_cast<std::uint8_t>(points);
    bokbew.PSC(1, 3) = static_cast<std::uint8_t>(mirror);
    bokbew.PSR(1, 1) = s1;
    bokbew.PSR(1, 2) = s2;
    // Legs a, b, c and so on go to PSR columns 5, 6, 7 onwards. Columns beyond the given list keep
    // what an earlier call stored.
    for (std::size_t k = 0; k < legs.size(); ++k) bokbew.PSR(1, static_cast<long>(5 + k)) = legs[k];
  }
  std::int32_t shape(int detail, int orientation) {
    // Starting from -1 shows that Bknzfm sets the count itself, also when it is 0.
    std::int32_t n = -1;
    tes::Bknzfm(1, detail, orientation, x, y, n);
    return n;
  }
  tes::DrawLine x, y;
};

// count covers the whole polyline, while first may list fewer points; those after it are not
// compared.
struct Case {
  int code, detail;
  std::vector<float> legs;
  int count;
  std::vector<std::pair<float, float>> first;  // the first points
};

TEST_F(Shapes, PointsOfEachShape) {
  // Very short legs are left out: shape 2 with b = 0.00005 has 2 points instead of 3, and shape 8
  // has 6 points with e = 0.0005 but 8 with e = 0.2, starting at (a - e, c) = (0.3, 0.3). Keep the
  // ten-point shape 12 last, because the checks after the loop read its points from x and y.
  const std::vector<Case> cases = {
      {1, 1, {1.5f}, 2, {{0, 0}, {1.5f, 0}}},
      {2, 1, {0.4f, 1.2f}, 3, {{0, 0.4f}, {0, 0}, {1.2f, 0}}},
      {2, 1, {0.4f, 0.00005f}, 2, {{0, 0.4f}, {0, 0}}},
      {3, 1, {0.2f, 1.8f, 0.3f}, 4, {{0, 0.2f}, {0, 0}, {1.8f, 0}, {1.8f, 0.3f}}},
      {4, 1, {0.1f, 0.3f, 0.6f, 0.3f, 0.1f}, 6, {{0.1f, 0.3f}, {0, 0.3f}, {0, 0}, {0.6f, 0}, {0.6f, 0.3f}, {0.5f, 0.3f}}},
      {6, 1, {0.5f, 0.4f}, 5, {{0, 0.4f}, {0, 0}, {0.5f, 0}, {0.5f, 0.4f}, {0, 0.4f}}},
      {6, 0, {0.5f, 0.4f, 0.1f}, 7, {{0.5f * std::cos(0.5f) + 0.1f * std::sin(0.5f), 0.5f * std::sin(0.5f) + 0.4f - 0.1f * std::cos(0.5f)}}},
      {7, 1, {0.5f, 0.2f, 1.0f, 0.5f}, 4, {{0, 0.2f}, {0.5f, 0}, {1.5f, 0}, {2.0f, 0.2f}}},
      {8, 1, {0.5f, 0.4f, 0.3f, 0.1f, 0.0005f}, 6, {{0.5f, 0.3f}, {0.5f, 0.4f}, {0, 0.4f}}},
      {8, 1, {0.5f, 0.4f, 0.3f, 0.1f, 0.2f}, 8, {{0.3f, 0.3f}, {0.5f, 0.3f}, {0.5f, 0.4f}}},
      {9, 1, {1.0f, 0.5f, 0.3f}, 3, {{0, 0.3f}, {1.0f, 0.3f}, {1.5f, 0}}},
      {10, 1, {1.0f, 0.5f, 0, 0.2f}, 4, {{0, 0.2f}, {1.0f, 0.2f}, {1.5f, 0}, {1.7f, 0}}},
      {11, 1, {1.0f, 0.5f, 0.3f, 0.2f, 0.1f}, 6, {{0, 0.3f}, {1.0f, 0.3f}, {1.5f, 0}, {1.7f, 0}, {2.2f, 0.3f}, {2.3f, 0.3f}}},
      {12, 1, {1.0f, 0.5f, 0.1f, 0.2f, 0.0005f}, 8, {{0.1f, 0.3f}, {0.1f, 0.5f}, {0, 0.5f}}},
      {12, 1, {1.0f, 0.5f, 0.1f, 0.2f, 0.05f}, 10, {{0.05f, 0.3f}, {0.1f, 0.3f}}},
  };
  for (const Case& c : cases) {
    position(c.code, 0, 0, 0, 0, c.legs);
    ASSERT_EQ(shape(c.detail, 0), c.count) << "shape " << c.code;
    for (std::size_t k = 0; k < c.first.size(); ++k) {
      EXPECT_NEAR(x(static_cast<long>(k + 1)), c.first[k].first, 1e-6) << "shape " << c.code << " point " << k + 1;
      EXPECT_NEAR(y(static_cast<long>(k + 1)), c.first[k].second, 1e-6) << "shape " << c.code << " point " << k + 1;
    }
  }
  // Shape 12 with its end legs: the last point is (a - c + e, b - d).
  EXPECT_NEAR(x(10), 0.95f, 1e-6);
  EXPECT_NEAR(y(10), 0.3f, 1e-6);
}

TEST_F(Shapes, RingOfShapeFiveClosesOntoItsFirstPoint) {
  position(5, 0, 0, 1.0f, 0, {0, 0.1f});
  // The 36 points are 35 steps round a circle of diameter 1.0 centred at (0.5, 0.5), so x(1) =
  // (cos 45° + 1) / 2 = 0.853553.
  ASSERT_EQ(shape(1, 0), 36);
  EXPECT_NEAR(x(1), 0.853553, 1e-6);
  EXPECT_NEAR(y(1), 0.853553, 1e-6);
  EXPECT_NEAR(x(36), x(1), 2e-6);
  EXPECT_NEAR(y(36), y(1), 2e-6);
  // The angle grows in single precision: point 20's angle is the float sum of 19 steps.
  float t = 0.7853975f;
  for (int k = 1; k < 20; ++k) t = t + 0.17951943f;
  // Compared exactly: multiplying the step by 19, or taking the cosine in single precision, could
  // change the last bits.
  EXPECT_EQ(x(20), static_cast<float>((std::cos(double(t)) + 1.0) / 2.0));
  // Detail 0 appends four points for the end hooks of leg b = 0.1, whose offset along each axis is
  // h = 0.0707.
  ASSERT_EQ(shape(0, 0), 40);
  const float h = static_cast<float>(double(0.7071f) * double(0.1f));
  EXPECT_NEAR(x(37), x(36) - h, 1e-6);
  EXPECT_NEAR(y(40), y(35) - h, 1e-6);
  EXPECT_EQ(x(38), x(36));
  EXPECT_EQ(y(39), y(35));
}

TEST_F(Shapes, FreeShapeMovedToItsSmallestCoordinates) {
  position(13, 3, 0, 0, 0, {0.5f, -0.2f, 1.5f, 0.3f, 0.7f, 0.1f});
  ASSERT_EQ(shape(1, 0), 3);
  EXPECT_NEAR(x(1), 0, 1e-7);
  EXPECT_NEAR(y(1), 0, 1e-7);
  // The smallest x is 0.5 and the smallest y is -0.2, so (1.5, 0.3) becomes (1.0, 0.5).
  EXPECT_NEAR(x(2), 1.0f, 1e-6);
  EXPECT_NEAR(y(2), 0.5f, 1e-6);
  position(13, 1, 0, 0, 0, {0.5f, 0.7f});
  ASSERT_EQ(shape(1, 0), 1);
  EXPECT_EQ(x(1), 0);
  EXPECT_EQ(y(1), 0);
  // A count above 13 reads 13 points, never past the table.
  position(13, 40, 0, 0, 0, {});
  EXPECT_EQ(shape(1, 0), 13);
}

TEST_F(Shapes, NoPointsGiveCountZero) {
  position(13, 0, 0, 0, 0, {});
  EXPECT_EQ(shape(1, 0), 0);
  for (int code : {0, 14, 127}) {
    // Nonzero legs make sure that the unknown code alone gives the count 0.
    position(code, 0, 0, 0, 0, {1, 1, 1, 1, 1});
    EXPECT_EQ(shape(1, 0), 0) << code;
  }
  std::int32_t n = -1;
  tes::Bknzfm(0, 1, 0, x, y, n);
  EXPECT_EQ(n, 0);
  tes::Bknzfm(22, 1, 0, x, y, n);
  EXPECT_EQ(n, 0);
}

TEST_F(Shapes, MirrorAndOrientation) {
  // Shape 3 (0, a), (0, 0), (b, 0), (b, c) with the overall sizes 1.8 by 0.3.
  const std::vector<float> legs = {0.2f, 1.8f, 0.3f};
  struct M {
    int mirror, orientation;
    float x1, y1;  // the first point
  };
  // Mirror code 1 turns x into 1.8 - x, code 2 turns y into 0.3 - y, and code 3 does both.
  // Orientation 1 then swaps the axes, so (0, 0.2) with code 3 goes through (1.8, 0.1) to (0.1,
  // 1.8). Orientation 2 negates the mirrored x.
  for (const M& m : {M{0, 0, 0, 0.2f}, M{1, 0, 1.8f, 0.2f}, M{2, 0, 0, 0.1f}, M{3, 0, 1.8f, 0.1f}, M{3, 1, 0.1f, 1.8f},
                     M{0, 2, 0, 0.2f}, M{1, 2, -1.8f, 0.2f}}) {
    position(3, 0, m.mirror, 1.8f, 0.3f, legs);
    ASSERT_EQ(shape(1, m.orientation), 4);
    EXPECT_NEAR(x(1), m.x1, 1e-6) << m.mirror << " " << m.orientation;
    EXPECT_NEAR(y(1), m.y1, 1e-6) << m.mirror << " " << m.orientation;
  }
}

}  // namespace
}  // namespace drawtest
