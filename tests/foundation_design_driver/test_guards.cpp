// The guards of the determination, each reached by a small footing with floating-point traps
// on: a defined result or a message, never a trap.
#include <gtest/gtest.h>

#include <string>

#include "driver_fixture.h"
#include "rt/fpenv.h"

namespace driver_test {
namespace {

class Guards : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    rt::enable_fp_traps();
  }
  void TearDown() override {
    rt::disable_fp_traps();
    DriverTest::TearDown();
  }
};

TEST_F(Guards, ColumnZonesRequiringNothing) {
  Footing f = example_a();
  f.BV(69) = f.BV(70) = 0.0f;  // A(4), A(5): nothing over the column in the first direction
  const Run r = run(f);
  ASSERT_EQ(r.status, 0);
  ASSERT_EQ(r.rows(), 3) << "the second direction alone";
  for (long k = 1; k <= 3; ++k) {
    EXPECT_EQ(r.row(k, 1), 1.0f);
    EXPECT_EQ(r.row(k, 7), 0.0f);
  }
}

TEST_F(Guards, WalkStopsAtTheLargestBarNotAboveDmax) {
  tes::boka.SETR(4) = 9;  // no bar of 9 mm: 8 mm counts as Dmax
  const Run r = run(example_a());
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.FU6(1), 8.0f);
}

TEST_F(Guards, TwoWallBarsHaveNoSpacing) {
  tes::boka.SETR(13) = 2;
  tes::boka.SETR(14) = 2;
  Footing f = example_a();
  f.BGV(18) = 2.0f;
  f.BGV(19) = 0.5f;
  f.BGV(20) = 0.6f;
  f.BGV(21) = f.BGV(22) = 0.9f;
  for (long k = 23; k <= 26; ++k) f.BGV(k) = 0.2f;
  f.BGV(36) = 0.03f;
  f.BV(54) = 4.0f;
  f.BV(56) = 1.0f;  // 2 bars of 6 mm suffice for wall pair 1
  const Run r = run(f);
  ASSERT_EQ(r.status, 0) << (boxes().empty() ? "" : boxes().front());
  EXPECT_EQ(r.row(7, 1), 3.0f);
  EXPECT_EQ(r.row(7, 2), 1.0f) << "one bar a wall";
  EXPECT_EQ(r.row(7, 3), 0.0f) << "no spacing for one bar";
}

// A column as wide as the footing: every run of the top's four slopes is 0, so they have no
// slope; the bent-up bars find no anchorage and the user goes on without them.
TEST_F(Guards, SlopesWithoutRun) {
  Footing f = example_b();
  f.BGV(5) = f.BGV(7) = 2.4f;
  f.BGV(12) = f.BGV(13) = 2.4f;
  f.BV(90) = 8.0f;
  script("text 3\nkey Enter\nkey Enter\ntext 3\nkey Enter\nkey Enter\n");
  const Run r = run(f);
  ASSERT_EQ(r.status, 0) << (boxes().empty() ? "" : boxes().front());
  EXPECT_EQ(r.c5, 4) << "the plates' marks; both directions skipped";
}

// A hand-entered group whose bar mark has no place in FU5 is not stored: a message, and the
// input ends as after the answer "no further group".
TEST_F(Guards, HandGroupWithoutRoomIsNotStored) {
  std::string error;
  ASSERT_TRUE(load_lists(error));
  tes::ruquer = tes::Ruquer{};
  tes::ruquer.n = tes::rund_new.n(1);
  for (long i = 1; i <= tes::ruquer.n; ++i) {
    tes::ruquer.diameter(i) = tes::rund_new.value1(1, i);
    tes::ruquer.area(i) = tes::rund_new.value2(1, i);
  }
  Footing f = example_a();
  rt::Array<float, 30> group;
  rt::Array<float, 6> marks;
  marks(6) = 30.0f;  // the group's mark 30 would end its shape in FU5(31): the last place
  tes::DesignResults res;
  std::int32_t mode = 1, key = 0;
  float marker = 0, further = 0, zone = 0, group_no = 0;
  // Group 1: 2 bars, the first diameter, 15 cm, the presets of zone start, view stop and start
  // point, no segment; one more group, on the same presets.
  script("text 2\nkey Enter\nkey Enter\ntext 15\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n"
         "key PgDn\nkey Enter\ntext 1\nkey Enter\nkey Enter\n"
         "key Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey PgDn\nkey Enter\n");
  tes::FUB485(group, 1.0f, mode, key, 3.14159f, marker, further, zone, 74.0f, group_no, marks, 8.0f, res,
              rt::Chars<16>("Y"), f.BGV);
  EXPECT_EQ(res.c4, 9) << "mark 30 is stored";
  EXPECT_EQ(marks(6), 31.0f);
  EXPECT_EQ(marker, 3.14159f) << "the input ended";
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].find("keinen Platz"), std::string::npos) << boxes()[0];
}

}  // namespace
}  // namespace driver_test
