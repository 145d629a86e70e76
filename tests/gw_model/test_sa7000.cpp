// Sa7000, the segment test: one table of segment pairs and their results.
#include <gtest/gtest.h>

#include "groundwater/model/gw_model.h"

namespace tes {
namespace {

// Result 1 means that the crossing counts for both segments, 0 that it does not or that segment 2
// is too short, 2 that the lines are parallel and 3 that they coincide. In the second case segment
// 1 lies on y = x and segment 2 on y = 10 - x/2; they meet at x = 20/3, beyond segment 2's end at
// x = 4, hence 0.
TEST(Sa7000Test, ResultsOfSegmentPairs) {
  struct Case {
    const char* why;
    float s1[4], s2[4];
    std::int32_t result;
    float xs, ys;  // checked when the result is 0 or 1 and the lines cross
    bool point;
  };
  const Case cases[] = {
      {"an X: both segments hold the crossing", {0, 0, 10, 10}, {0, 10, 10, 0}, 1, 5, 5, true},
      {"the lines cross beyond segment 2's end", {0, 0, 10, 10}, {0, 10, 4, 8}, 0, 6.6666665f, 6.6666665f, true},
      {"the lines cross beyond segment 1's end", {0, 0, 2, 2}, {0, 10, 10, 0}, 0, 5, 5, true},
      {"a vertical segment 2 through segment 1 stands at its own x and does not count",
       {0, 0, 10, 0}, {5, -5, 5, 5}, 0, 5, 0, true},
      {"segment 2 horizontal: ys is its y", {0, 0, 10, 5}, {0, 2, 10, 2}, 1, 4, 2, true},
      {"touching at segment 1's end point is no crossing", {0, 0, 5, 5}, {5, 5, 10, 0}, 0, 5, 5, true},
      {"parallel, apart", {0, 0, 10, 5}, {0, 1, 10, 6}, 2, 0, 0, false},
      {"on one line, overlapping", {0, 0, 5, 0}, {4, 0, 9, 0}, 3, 0, 0, false},
      {"on one line, apart (the caller tests the x ranges)", {0, 0, 4, 0}, {5, 0, 9, 0}, 3, 0, 0, false},
      {"segment 2 shorter than 0.0001", {0, 0, 10, 10}, {5, 5, 5.00005f, 5}, 0, -1, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    float x1 = c.s1[0], y1 = c.s1[1], x2 = c.s1[2], y2 = c.s1[3];
    float x3 = c.s2[0], y3 = c.s2[1], x4 = c.s2[2], y4 = c.s2[3];
    float xs = -1, ys = -1;
    // -9 is none of the result codes, so a result that was never set fails the comparison.
    std::int32_t result = -9;
    Sa7000(x1, y1, x2, y2, x3, y3, x4, y4, xs, ys, result);
    EXPECT_EQ(result, c.result);
    // Parallel and coincident lines have point false and xs 0, so they take neither branch and
    // their xs and ys stay unchecked.
    if (c.point) {
      EXPECT_FLOAT_EQ(xs, c.xs);
      EXPECT_FLOAT_EQ(ys, c.ys);
    } else if (c.xs == -1) {
      EXPECT_EQ(xs, -1.0f);  // returned before computing a point
      EXPECT_EQ(ys, -1.0f);
    }
    // The inputs are not changed.
    EXPECT_EQ(x1, c.s1[0]);
    EXPECT_EQ(y4, c.s2[3]);
  }
}

}  // namespace
}  // namespace tes
