// The rounding rules of the footing programs, each under its own name.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/common/numbers.h"

namespace {

namespace num = tes::num;

TEST(FoundationNumbers, EachRoundingRuleByItsName) {
  struct Case {
    double x;
    std::int32_t nint, itrunc;
    double half, ceil5, round, len5;
  };
  const Case cases[] = {
      // Halves: nint goes away from zero, round (trunc(x + 0.5)) does so only above zero.
      {2.5, 3, 2, 2.5, 5, 3, 5},
      {-2.5, -3, -2, -2.5, 0, -2, 0},
      {-2.7, -3, -2, -2.5, 0, -2, 0},
      {2.7, 3, 2, 2.5, 5, 3, 5},
      // ceil5 takes everything above 0.05 of a step up; len5 everything above 0.1 of a step.
      {100.0, 100, 100, 100, 100, 100, 100},
      {100.2, 100, 100, 100, 105, 100, 100},
      {100.5, 101, 100, 100.5, 105, 101, 100},  // 0.9f lies below 0.9: 20.1 + 0.9f < 21
      {100.6, 101, 100, 100.5, 105, 101, 105},
      {100.04, 100, 100, 100, 100, 100, 100},  // 20.008 + 0.99f stays below 21
      {0.0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(num::nint(c.x), c.nint);
    EXPECT_EQ(num::itrunc(c.x), c.itrunc);
    EXPECT_EQ(num::trunc(c.x), static_cast<double>(c.itrunc));
    EXPECT_EQ(num::half(c.x), c.half);
    EXPECT_EQ(num::ceil5(c.x), c.ceil5);
    EXPECT_EQ(num::round(c.x), c.round);
    EXPECT_EQ(num::len5(c.x), c.len5);
  }
}

TEST(FoundationNumbers, IntegerResultsSaturateAndNanGivesZero) {
  EXPECT_EQ(num::nint(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(num::itrunc(1e12), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(num::nint(-1e12), std::numeric_limits<std::int32_t>::min());
}

TEST(FoundationNumbers, EvaluationInDoubleFromSingleOperands) {
  // L - 2c for L = 2.0, c = 0.05 in metres: in double from float operands 100 (L - 2c) lies
  // just below 190, so trunc gives 189; evaluated in float it would be 190 exactly.
  const float L = 2.0f, c = 0.05f;
  EXPECT_EQ(num::trunc(100.0 * (static_cast<double>(L) - 2.0 * static_cast<double>(c))), 189.0);
  EXPECT_EQ(std::trunc(100.0f * (L - 2.0f * c)), 190.0f);
  // The two values of pi as stored.
  EXPECT_EQ(num::kPi5, 3.14159012f);
  EXPECT_EQ(num::store(3.14159), num::kPi5);
  EXPECT_EQ(num::kPi7, num::store(3.1415927));
}

}  // namespace
