// The bar-choice dialog through the driver: Example A with a requirement that only very small
// spacings give, and the largest diameter limited to 10 mm.
#include <gtest/gtest.h>

#include <string>

#include "driver_fixture.h"
#include "framework/screen/masks.h"

namespace driver_test {
namespace {

using Dialog = DriverTest;

Footing dense() {
  Footing f = example_a();
  const std::array<float, 8> w{0.30f, 0.20f, 0.25f, 0.25f, 0.25f, 0.25f, 0.20f, 0.30f};
  const std::array<float, 8> a{14, 14, 14, 14, 14, 14, 14, 14};
  f.zones(1, w, a);
  f.zones(2, w, a);
  return f;
}

TEST_F(Dialog, AnswerOneGoesOnWithTheShownBar) {
  tes::boka.SETR(4) = 10;
  // Each direction: the edit pass of the answer field (Enter stores the preset 1), then the
  // end-of-mask prompt.
  script("expect-row 11 \"\"\nexpect-row 14 \"\"\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n");
  const Run r = run(dense());
  ASSERT_EQ(r.status, 0) << (boxes().empty() ? "" : boxes().front());
  ASSERT_EQ(captured().size(), 2u);
  EXPECT_EQ(captured()[0].substr(3, 74),
            " ERRECHNETER STABABST.  =   5.5  cm    ERRECHNETE STABANZAHL =      9" + std::string(5, ' '));
  EXPECT_EQ(captured()[1].substr(3, 74),
            " STABDURCHMESSER           =  10 mm    STABABSTAND           =    5.5 cm " + std::string(1, ' '));
  EXPECT_EQ(r.FU6(1), 10.0f) << "the bar of the dialog";
  // The bars over the column lie at the dialog's spacing.
  bool found = false;
  for (long k = 1; k <= r.rows(); ++k)
    if (r.row(k, 1) == 1.0f && std::fabs(r.row(k, 3) - 55.0f) < 0.01f) found = true;
  EXPECT_TRUE(found);
}

TEST_F(Dialog, AnswerZeroLeavesTheDesign) {
  tes::boka.SETR(4) = 10;
  script("key Backspace\ntext 0\nkey Enter\nkey Enter\n");
  const Run r = run(dense(), "FUND1");
  EXPECT_EQ(r.status, tes::kDesignLeft);
  EXPECT_EQ(r.c4, 1) << "nothing was laid";
  // The leaving screen: mask 1 with the position name at (p1, p2 + 25).
  EXPECT_EQ(cells(10, 8, 24), "Abbruch der Position   :");
  EXPECT_EQ(cells(10, 33, 16), "FUND1" + std::string(11, ' '));
}

TEST_F(Dialog, EscKeepsTheAnswerShown) {
  tes::boka.SETR(4) = 10;
  // Esc leaves the dialog without storing: the driver's preset 1 goes on, twice.
  script("key Esc\nkey Esc\n");
  const Run r = run(dense());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.FU6(1), 10.0f);
}

}  // namespace
}  // namespace driver_test

namespace driver_test {
namespace {

// The design's mask file: every mask reads, with the header positions the routines take.
TEST_F(Dialog, MaskFileHeaders) {
  struct Case {
    std::int32_t mask, p1, p2, p4;
  };
  // 1 leaving screen (name at p2 + 25), 2 answer field, 4 and 6 direction letter at
  // p4 + p2 + 2, 5 and 7 answer fields.
  const Case cases[] = {{1, 10, 8, 24}, {2, 17, 72, 0}, {4, 9, 8, 40}, {5, 12, 54, 0}, {6, 9, 8, 53}, {7, 15, 54, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("mask " + std::to_string(c.mask));
    boxes().clear();
    tes::rdmsk("boka2.msk", c.mask);
    EXPECT_EQ(tes::rdmsk_status(), 0);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(tes::mskpar(1), c.p1);
    EXPECT_EQ(tes::mskpar(2), c.p2);
    if (c.p4 != 0) {
      EXPECT_EQ(tes::mskpar(4), c.p4);
    }
  }
  tes::rdmsk("boka2.msk", 3);
  EXPECT_EQ(tes::rdmsk_status(), 0);
  bool shown = false;
  for (int r = 9; r <= 14; ++r) shown = shown || row_utf8(r).find("mehr als 480 Verlegewerte") != std::string::npos;
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace driver_test
