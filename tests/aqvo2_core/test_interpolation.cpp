// The triangle-net interpolation: the plane of the first containing triangle, the 0.05
// slack of the area test, collinear corners, points outside the net.
#include <cstdint>
#include <string>
#include <vector>

#include "core_fixture.h"

namespace aqvo2test {
namespace {

using tes::aqvocm;

// Slot 1 of the boreholes 10, 20, 30, 40: triangle 1 (0,0)-(100,0)-(100,10) carries
// z = 10 + 0.1 x + y, triangle 2 (0,0)-(100,10)-(0,10) carries z = 10 - 0.1 x + 3 y.
void heights() {
  for (int b = 1; b <= 4; ++b) {
    aqvocm.HT(b, 1) = 10.0f * static_cast<float>(b);
    aqvocm.BVA(b) = 5.0f * static_cast<float>(b);
  }
}

TEST_F(CoreTest, ZkotenTakesThePlaneOfTheFirstContainingTriangle) {
  struct Case {
    const char* why;
    float x, y;
    double expect;
    double tolerance;
  } cases[] = {
      {"at borehole 2", 100, 0, 20, 0},
      {"at borehole 4", 0, 10, 40, 0},
      {"inside triangle 1", 80, 3, 10 + 8 + 3, 2e-5},
      {"inside triangle 2", 20, 8, 10 - 2 + 24, 2e-5},
      // Just across the common edge into triangle 2, but within triangle 1's slack: the
      // lower number wins and its plane is extended (excess 0.02; triangle 2 would give 20.0006).
      {"across the common edge, within the slack", 50, 5.0002f, 10 + 5 + 5.0002, 2e-5},
      // Below the edge y = 0 the excess of the partial areas is 100 times the distance:
      // 0.04 passes the test A + 0.05 >= A1 + A2 + A3.
      {"outside by an excess of 0.04", 50, -0.0004f, 10 + 5 - 0.0004, 2e-5},
  };
  heights();
  for (const Case& c : cases) {
    aqvocm.STATE = 0;
    float x = c.x, y = c.y, v = -1;
    std::int32_t slot = 1;
    tes::Zkoten(x, y, slot, v);
    EXPECT_EQ(aqvocm.STATE, 0) << c.why;
    EXPECT_NEAR(v, c.expect, c.tolerance) << c.why;
  }
  EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(CoreTest, APointOutsideTheNetGivesItsMessage) {
  heights();
  float x = 50, y = -0.0006f, v = -1;  // excess 0.06
  std::int32_t slot = 1;
  tes::Zkoten(x, y, slot, v);
  EXPECT_EQ(aqvocm.STATE, tes::kStateFailed);
  EXPECT_EQ(v, -1.0f) << "the value stays";
  EXPECT_EQ(box_ranges(), std::vector<std::string>{"477-477"});

  aqvocm.STATE = 0;
  float gx = 101, gy = 5;
  tes::Gwkote(gx, gy, v);
  EXPECT_EQ(aqvocm.STATE, tes::kStateFailed);
  EXPECT_EQ(v, -1.0f);
  EXPECT_EQ(box_ranges(), (std::vector<std::string>{"477-477", "478-478"}));

  aqvocm.STATE = 0;
  gx = 100, gy = 10;
  tes::Gwkote(gx, gy, v);
  EXPECT_EQ(aqvocm.STATE, 0);
  EXPECT_EQ(v, 15.0f) << "borehole 3's first value";
}

// A triangle whose corners lie on one line holds no point, even where its area test
// passes; the next triangle gives the value.
TEST_F(CoreTest, ACollinearTriangleHoldsNoPoint) {
  heights();
  aqvocm.NB = 5;
  aqvocm.BX(5) = 50, aqvocm.BY(5) = 0;
  aqvocm.HT(5, 1) = 1000;
  aqvocm.NT = 3;
  // Triangle 1 becomes (1, 5, 2) on the line y = 0; the others move up.
  aqvocm.TRI1(3) = 1, aqvocm.TRI2(3) = 3, aqvocm.TRI3(3) = 4;
  aqvocm.TRI1(2) = 1, aqvocm.TRI2(2) = 2, aqvocm.TRI3(2) = 3;
  aqvocm.TRI1(1) = 1, aqvocm.TRI2(1) = 5, aqvocm.TRI3(1) = 2;
  float x = 25, y = 0, v = -1;
  std::int32_t slot = 1;
  tes::Zkoten(x, y, slot, v);
  EXPECT_EQ(aqvocm.STATE, 0);
  EXPECT_NEAR(v, 12.5, 1e-5);
}

}  // namespace
}  // namespace aqvo2test
