// The hand input of bent-up bars through the driver: the must mode on an eccentric column and
// the ask mode when the bars cannot be laid automatically.
#include <gtest/gtest.h>

#include <string>

#include "driver_fixture.h"

namespace driver_test {
namespace {

using HandInput = DriverTest;

// 3.0 x 2.0 m, h 0.6, the column at x 1.0 and 0.8 from the low-y edge, A(17) 8; the plates
// lay 8 mm bars in both directions without the dialog.
Footing eccentric() {
  Footing f = example_a();
  f.zones(1, {0.25f, 0.25f, 0.25f, 0.25f, 0.5f, 0.5f, 0.5f, 0.5f}, {3, 3, 3, 3, 3, 3, 3, 3});
  f.zones(2, {0.2f, 0.2f, 0.2f, 0.2f, 0.3f, 0.3f, 0.3f, 0.3f}, {3, 3, 3, 3, 3, 3, 3, 3});
  f.BGV(1) = 3.0f;
  f.BGV(2) = 2.0f;
  f.BGV(4) = 1.0f;
  f.BGV(6) = 0.8f;
  f.BV(90) = 8.0f;
  return f;
}

// One group in the edit pass of the fields: count, diameter, spacing (texts, or Enter on the
// preset when empty), the presets of zone start, view stop and start point, the segments,
// Page Down for the end-of-mask prompt and Enter there.
std::string group_keys(const std::string& count, const std::string& dia, const std::string& spacing,
                       const std::string& segments) {
  auto field = [](const std::string& t) { return (t.empty() ? std::string() : "text " + t + "\n") + "key Enter\n"; };
  return field(count) + field(dia) + "expect-row 7 \"\"\n" + field(spacing) + "key Enter\nkey Enter\nkey Enter\nkey Enter\n" +
         segments + "key PgDn\nkey Enter\n";
}

TEST_F(HandInput, MustModeTwoGroupsThenEscInX) {
  const std::string y1 = group_keys("5", "12", "15", "text 40\nkey Enter\nkey Enter\ntext 30\nkey Enter\ntext 30\nkey Enter\n"
                                                     "text 120\nkey Enter\nkey Enter\n");
  // The second group keeps the first's values as presets (the zone start goes back to its
  // default): six Enter keys take the three segments again.
  const std::string y2 = group_keys("3", "", "", "key Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n");
  const std::string more = "text 1\nkey Enter\nkey Enter\n", done = "text 0\nkey Enter\nkey Enter\n";
  script("expect-row 2 \"\"\n" + y1 + more + y2 + done + "key Esc\n");
  const Run r = run(eccentric());
  EXPECT_EQ(r.status, tes::kDesignLeft) << "Esc in the X direction leaves the design";
  ASSERT_GE(captured().size(), 2u);
  EXPECT_EQ(captured()[0].substr(3, 72),
            std::string(15, ' ') + "EINGABE BELIEBIEGER AUFBIEGUNGEN PARALLEL Y" + std::string(14, ' '));
  EXPECT_NE(captured()[1].find("Vorh. Schubbewehrung   cm2  11.3"), std::string::npos) << captured()[1];
  // The two plate marks, then the Y groups as marks 3 and 4; no automatic row.
  ASSERT_EQ(r.row(1, 1), 1.0f);
  long first = 0;
  for (long k = 1; k <= r.rows(); ++k)
    if (r.row(k, 1) == 3.0f) {
      first = k;
      break;
    }
  ASSERT_GT(first, 0);
  ASSERT_EQ(r.rows(), first + 1) << "Y's groups are kept, nothing after them";
  expect_rows(r, first, {{3, 5, 150, 700, 50, 550, kHalfPi, 0}, {4, 3, 150, 850, 50, 550, kHalfPi, 0}});
  expect_shape(r, 3, {12, 3, 0.1f, 400, 300.1f, 300, 0.1f, 1200});
  expect_shape(r, 4, {12, 3, 0.1f, 400, 300.1f, 300, 0.1f, 1200});
}

// The diameter's pick list shows six of the nine bars; walking down past the last one shown
// scrolls it, and the list is rebuilt from the entry it reports.
TEST_F(HandInput, DiameterListScrolls) {
  std::string keys = "text 5\nkey Enter\n";
  for (int i = 0; i < 8; ++i) keys += "key Down\n";
  keys += "expect-row 9 \"\"\nexpect-row 13 \"\"\nkey Enter\nexpect-row 7 \"\"\nkey Esc\n";
  script(keys);
  const Run r = run(eccentric());
  EXPECT_EQ(r.status, tes::kDesignLeft);
  ASSERT_EQ(captured().size(), 3u);
  EXPECT_EQ(captured()[0].substr(38, 4), " 14 ") << captured()[0];
  EXPECT_EQ(captured()[1].substr(38, 4), " 28 ") << captured()[1];
  // The bar chosen at the foot of the list: 5 x 6.16 x 2.
  EXPECT_NE(captured()[2].find("cm2  61.6"), std::string::npos) << captured()[2];
}

// Ask mode: 28 mm bars over the column would need 25 a side; the retry fails too.
Footing heavy_shear() {
  Footing f = example_a();
  f.BV(90) = 600.0f;
  return f;
}

TEST_F(HandInput, AskModeAnswerThreeSkipsTheDirection) {
  tes::boka.SETR(5) = 28;
  // Y: go on without bent-up bars; X: the same.
  script("expect-row 9 \"\"\ntext 3\nkey Enter\nkey Enter\ntext 3\nkey Enter\nkey Enter\n");
  const Run r = run(heavy_shear());
  ASSERT_EQ(r.status, 0) << (boxes().empty() ? "" : boxes().front());
  ASSERT_EQ(captured().size(), 1u);
  EXPECT_NE(captured()[0].find("Die Aufbiegungen wurden nicht erzeugt. St\xC3\xA4" "be parallel  Y"), std::string::npos)
      << captured()[0];
  EXPECT_EQ(r.rows(), 6) << "the plates only";
  // Marks 3 and 4 are counted with empty shapes.
  EXPECT_EQ(r.c5, 4);
  EXPECT_EQ(r.FU5(3), 13.0f);
}

TEST_F(HandInput, AskModeAnswerTwoLeaves) {
  tes::boka.SETR(5) = 28;
  script("text 2\nkey Enter\nkey Enter\n");
  const Run r = run(heavy_shear());
  EXPECT_EQ(r.status, tes::kDesignLeft);
  EXPECT_EQ(r.rows(), 6);
}

TEST_F(HandInput, AskModeAnswerOneOpensTheHandInput) {
  tes::boka.SETR(5) = 28;
  // The header of the ask mode, then Esc in the first field.
  script("text 1\nkey Enter\nkey Enter\nexpect-row 3 \"\"\nkey Esc\n");
  const Run r = run(heavy_shear());
  EXPECT_EQ(r.status, tes::kDesignLeft);
  ASSERT_EQ(captured().size(), 1u);
  EXPECT_EQ(captured()[0].substr(3, 72), " Wegen nicht automatisch erstellter Schubbewehrung, wird sie" + std::string(12, ' '));
}

}  // namespace
}  // namespace driver_test
