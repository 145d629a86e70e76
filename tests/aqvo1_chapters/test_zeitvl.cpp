// The time-step plot, read back from the plot records: its world window, axes, ticks, the
// curve through the output times and the drop lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "chapter_fixture.h"
#include "groundwater/aqvo1/chapters.h"
#include "incl/aqvocm.h"
#include "incl/gracom.h"

namespace chapters_test {
namespace {

using tes::aqvocm;

class TimePlot : public ChapterTest {
 protected:
  // A transient model of n output times over the end time h:m:s in mode `mode`.
  void times(std::int32_t n, std::int32_t h, std::int32_t m, std::int32_t s, std::int32_t mode) {
    fresh();
    aqvocm.KIND = tes::kTransient;
    aqvocm.NZ = n;
    aqvocm.TC(1) = h;
    aqvocm.TC(2) = m;
    aqvocm.TC(3) = s;
    aqvocm.TC(4) = mode;
  }
  bool has(const std::vector<meshtest::Line>& lines, float x1, float y1, float x2, float y2, int pen) {
    return std::any_of(lines.begin(), lines.end(), [&](const meshtest::Line& l) {
      return l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2 && l.pen == pen;
    });
  }
};

TEST_F(TimePlot, CurveTicksAndDropLines) {
  times(4, 1, 0, 0, 2);
  const float tz[] = {225, 900, 2025, 3600};
  for (int i = 1; i <= 4; ++i) aqvocm.TZ(i) = tz[i - 1];
  tes::Zeitvl();
  EXPECT_FLOAT_EQ(tes::gracom.XMIN, -0.4f);
  EXPECT_FLOAT_EQ(tes::gracom.XMAX, 4.4f);
  EXPECT_FLOAT_EQ(tes::gracom.YMIN, -360.0f);
  EXPECT_FLOAT_EQ(tes::gracom.YMAX, 3960.0f);
  const int axis = aqvocm.PLTCOL(3), curve = aqvocm.PLTCOL(4);
  const auto l = lines();
  EXPECT_TRUE(has(l, -0.08f, 0, 4, 0, axis));
  EXPECT_TRUE(has(l, 0, -180, 0, 3600, axis));
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(has(l, static_cast<float>(i), 0, static_cast<float>(i), 90, axis)) << i;
  EXPECT_TRUE(has(l, 0, 0, 1, 225, curve));
  EXPECT_TRUE(has(l, 3, 2025, 4, 3600, curve));
  // Drop lines at every second step.
  EXPECT_TRUE(has(l, 2, 0, 2, 900, axis));
  EXPECT_TRUE(has(l, 4, 0, 4, 3600, axis));
  EXPECT_FALSE(has(l, 3, 0, 3, 2025, axis));
  // The plot splits the times it draws.
  EXPECT_EQ(aqvocm.TZH(4), 1);
  EXPECT_EQ(aqvocm.TZM(3), 33);
  EXPECT_EQ(aqvocm.TZS(3), 45);
}

TEST_F(TimePlot, MoreStepsDropLinesFurtherApartAndATenthTickLonger) {
  times(12, 0, 0, 12, 1);
  for (int i = 1; i <= 12; ++i) aqvocm.TZ(i) = static_cast<float>(i);
  tes::Zeitvl();
  const int axis = aqvocm.PLTCOL(3);
  const auto l = lines();
  EXPECT_TRUE(has(l, 5, 0, 5, 5, axis));
  EXPECT_TRUE(has(l, 10, 0, 10, 10, axis));
  EXPECT_FALSE(has(l, 2, 0, 2, 2, axis));
  EXPECT_TRUE(has(l, 10, 0, 10, 0.6f, axis));   // T / 20
  EXPECT_TRUE(has(l, 9, 0, 9, 0.3f, axis));     // T / 40
}

TEST_F(TimePlot, AnEmptyTimeRangeIsWidenedAndUnsetTimesAreLeftOut) {
  times(3, 0, 0, 0, 3);
  aqvocm.TZ(1) = 0;
  aqvocm.TZ(2) = 0.5f;
  aqvocm.TZ(3) = 0;
  aqvocm.TZH(1) = 7;  // a typed table keeps its split values
  tes::Zeitvl();
  EXPECT_FLOAT_EQ(tes::gracom.YMIN, -0.1f);
  EXPECT_FLOAT_EQ(tes::gracom.YMAX, 1.1f);
  const auto l = lines();
  EXPECT_TRUE(has(l, 0, 0, 2, 0.5f, aqvocm.PLTCOL(4)));
  EXPECT_EQ(aqvocm.TZH(1), 7);
}

TEST_F(TimePlot, ASteadyComputationDrawsNothing) {
  times(4, 1, 0, 0, 2);
  aqvocm.KIND = tes::kSteady;
  tes::Zeitvl();
  EXPECT_TRUE(records().empty());
}

}  // namespace
}  // namespace chapters_test
