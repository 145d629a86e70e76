// Arrays with the legacy blocks' bounds.
#include <gtest/gtest.h>

#include "rt/array.h"

namespace {

TEST(ArrayTest, ElementsSitFromTheLowerBound) {
  rt::Array<int, 11, 0> a;  // 0..11
  for (long i = 0; i <= 11; ++i) a(i) = static_cast<int>(10 * i);
  EXPECT_EQ(a.v.front(), 0);
  EXPECT_EQ(a.v.back(), 110);
  EXPECT_EQ(a.size, 12u);

  rt::Array<int, 3> b;  // 1..3
  b(1) = 7;
  EXPECT_EQ(b.v[0], 7);
}

TEST(ArrayTest, TwoDimensionsVaryTheFirstIndexFastest) {
  rt::Array2<int, 3, 2, 1, 0> a;  // (1..3, 0..2)
  a(2, 0) = 1;
  a(1, 1) = 2;
  a(3, 2) = 3;
  EXPECT_EQ(a.v[1], 1);
  EXPECT_EQ(a.v[3], 2);
  EXPECT_EQ(a.v[8], 3);
}

TEST(ArrayDeathTest, AnIndexOutsideTheBoundsEndsTheProgram) {
  rt::Array<int, 3> a;
  rt::Array2<int, 2, 2> b;
  EXPECT_EXIT(a(0) = 1, testing::ExitedWithCode(1), "Feldindex 0");
  EXPECT_EXIT(a(4) = 1, testing::ExitedWithCode(1), "Feldindex 4");
  EXPECT_EXIT(b(1, 3) = 1, testing::ExitedWithCode(1), "Feldindex 3");
}

}  // namespace
