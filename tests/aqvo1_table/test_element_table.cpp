// The element table routine on the contour-element tables: the slope test, the entry aids
// of a new model, append mode, the insert and delete buttons and the uncounted connection
// message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "groundwater/aqvo1/elements.h"
#include "incl/aqvocm.h"
#include "incl/paracm.h"
#include "table_fixture.h"

namespace table_test {
namespace {

using tes::aqvocm;
using tes::paracm;

// Kind 1 in a new model: row 1 from (x1, y1) to (x2, y2) typed, the rest of the row taken
// as shown, then the empty appended row 2 left forward.
TEST_F(TableTest, SlopeOfALineElement) {
  struct Case {
    std::vector<std::string> line;      // x1, y1, x2, y2
    std::vector<std::string> messages;  // boxes shown
    float y2;                           // stored end point y
    const char* why;
  };
  const Case cases[] = {
      {{"0", "0", "10", "6"}, {"93-94"}, 0.0f, "about 31 degrees: refused, y2 typed again as 0"},
      {{"0", "0", "10", "5"}, {}, 5.0f, "about 26.6 degrees"},
      {{"3", "0", "3", "50"}, {}, 50.0f, "vertical: passes, no division by zero"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    aqvocm.KSW(1) = tes::kYes;
    aqvocm.KCNT(1) = 0;
    aqvocm.VISIT(9) = 1;
    std::string keys = row(c.line);
    if (!c.messages.empty()) keys += enter("0");
    script(keys + take() + take() + take() + take() + leave());
    const std::size_t before = boxes_->calls().size();
    std::int32_t back = 0;
    tes::Konel1(back);
    EXPECT_EQ(script_left(), 0u);
    std::vector<std::string> shown = messages();
    shown.erase(shown.begin(), shown.begin() + static_cast<long>(before));
    EXPECT_EQ(shown, c.messages);
    EXPECT_EQ(aqvocm.KCNT(1), 1);
    EXPECT_EQ(aqvocm.ET1(1, 4), c.y2);
    EXPECT_EQ(back, 0);
    EXPECT_EQ(paracm.NAV, 0);
  }
}

// Three messages for one field, the fourth failing entry is taken without one.
TEST_F(TableTest, FourthSteepEntryIsTaken) {
  aqvocm.KSW(1) = tes::kYes;
  script(row({"0", "0", "10"}) + enter("6") + enter("7") + enter("8") + enter("9") + take() + take() + take() + take() +
         leave());
  std::int32_t back = 0;
  tes::Konel1(back);
  EXPECT_EQ(messages(), (std::vector<std::string>{"93-94", "93-94", "93-94"}));
  EXPECT_EQ(aqvocm.KCNT(1), 1);
  EXPECT_EQ(aqvocm.ET1(1, 4), 9.0f);
}

// A new model: the row-1 defaults, x2 pre-filled from x1, and the appended row 2 starting
// at row 1's end point; leaving on the empty row 2 stores row 1 only.
TEST_F(TableTest, NewModelAidsAndAppend) {
  aqvocm.KSW(1) = tes::kYes;
  script(enter("5") + enter("2") + take() + enter("8") + take() + enter("1.5") + take() + enter("0.25") + leave());
  std::int32_t back = 0;
  tes::Konel1(back);
  EXPECT_EQ(aqvocm.KCNT(1), 1);
  EXPECT_EQ(aqvocm.ET1(1, 1), 5.0f);
  EXPECT_EQ(aqvocm.ET1(1, 2), 2.0f);
  EXPECT_EQ(aqvocm.ET1(1, 3), 5.0f) << "x2 takes x1";
  EXPECT_EQ(aqvocm.ET1(1, 4), 8.0f);
  EXPECT_EQ(aqvocm.ET1(1, 5), 0.01f) << "the width's default";
  EXPECT_EQ(aqvocm.ET1(1, 6), 1.5f);
  EXPECT_EQ(aqvocm.ET1(1, 7), 1.5f) << "the end level takes the start level";
  EXPECT_EQ(aqvocm.ET1(1, 8), 0.25f);
  // Row 2 (not stored) starts at row 1's end point with its width and coefficient.
  EXPECT_EQ(aqvocm.ET1(2, 1), 5.0f);
  EXPECT_EQ(aqvocm.ET1(2, 2), 8.0f);
  EXPECT_EQ(aqvocm.ET1(2, 5), 0.01f);
  EXPECT_EQ(aqvocm.ET1(2, 8), 0.25f);
  EXPECT_EQ(aqvocm.VISIT(9), 0) << "leaving clears the visit flag";
  EXPECT_EQ(paracm.SCRMARK(1), tes::kFreeSlot);
}

// An existing model without rows: the aids act although the table was visited (visit flag
// 0 and no stored rows), without the row-1 defaults.
TEST_F(TableTest, AidsOfAnEmptyVisitedTable) {
  aqvocm.KSW(7) = tes::kYes;
  aqvocm.VISIT(15) = 0;
  script(enter("4") + enter("6") + leave());
  std::int32_t back = 0;
  tes::Konel7(back);
  // Row 1 done, appended row 2 took the point as its start; the table is left on row 2.
  EXPECT_EQ(aqvocm.KCNT(7), 1);
  EXPECT_EQ(aqvocm.ET7(2, 1), 4.0f);
  EXPECT_EQ(aqvocm.ET7(2, 2), 6.0f);
}

// A kind-5 line sharing its start with a sloping kind-1 element while being horizontal
// itself: texts 487-488 each time, not counted, until the line is changed.
TEST_F(TableTest, ConnectionMessageIsNotCounted) {
  tes::Aqvocm& m = aqvocm;
  m.KSW(1) = tes::kYes;
  m.KCNT(1) = 1;
  const float e1[8] = {10, 10, 20, 15, 1, 0, 0, 0};
  for (int c = 1; c <= 8; ++c) m.ET1(1, c) = e1[c - 1];
  m.KSW(5) = tes::kYes;
  // (10,10)-(30,10) joins the kind-1 start: refused five times (beyond the count of
  // three), then (30,12) is accepted (both slope).
  script(row({"10", "10", "30"}) + enter("10") + enter("10") + enter("10") + enter("10") + enter("10") + enter("12") +
         leave());
  std::int32_t back = 0;
  tes::Konel5(back);
  EXPECT_EQ(messages(), std::vector<std::string>(5, "487-488"));
  EXPECT_EQ(m.KCNT(5), 1);
  EXPECT_EQ(m.ET5(1, 4), 12.0f);
}

// With kind 1 switched off the same line is taken at once.
TEST_F(TableTest, ConnectionNeedsKind1SwitchedOn) {
  tes::Aqvocm& m = aqvocm;
  m.KSW(1) = tes::kNo;
  m.KCNT(1) = 1;
  const float e1[4] = {10, 10, 20, 15};
  for (int c = 1; c <= 4; ++c) m.ET1(1, c) = e1[c - 1];
  m.KSW(5) = tes::kYes;
  script(row({"10", "10", "30", "10"}) + leave());
  std::int32_t back = 0;
  tes::Konel5(back);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(m.KCNT(5), 1);
}

// Kind 2: a right side not right of the left side is refused with text 99 after x2, an upper
// edge steeper than 30 degrees with text 100 after the upper left corner.
TEST_F(TableTest, QuadrilateralChecks) {
  aqvocm.KSW(2) = tes::kYes;
  // x2 = 10 refused, 20 taken; the upper edge from (10, 0) to (20, 20) refused, (10, 20) taken.
  script(enter("10") + enter("0") + enter("10") + enter("20") + take() + enter("20") + enter("0") + enter("20") + take() +
         take() + leave());
  std::int32_t back = 0;
  tes::Konel2(back);
  EXPECT_EQ(messages(), (std::vector<std::string>{"99-99", "100-100"}));
  EXPECT_EQ(aqvocm.KCNT(2), 1);
  EXPECT_EQ(aqvocm.ET2(1, 3), 20.0f);
  EXPECT_EQ(aqvocm.ET2(1, 4), 0.0f);
  EXPECT_EQ(aqvocm.ET2(1, 6), 20.0f);
  EXPECT_EQ(aqvocm.ET2(1, 9), 1.0f) << "the choice's default: yes";
}

// A right side taken on its fourth entry at the left side (x2 = x1) leaves the row without
// edges: the edge test is passed over instead of dividing by zero.
TEST_F(TableTest, EdgeTestOfAZeroWidthArea) {
  aqvocm.KSW(2) = tes::kYes;
  script(enter("10") + enter("0") + enter("10") + enter("10") + enter("10") + enter("10") + take() + enter("20") +
         take() + take() + take() + leave());
  std::int32_t back = 0;
  tes::Konel2(back);
  EXPECT_EQ(messages(), (std::vector<std::string>{"99-99", "99-99", "99-99"}));
  EXPECT_EQ(aqvocm.KCNT(2), 1);
  EXPECT_EQ(aqvocm.ET2(1, 3), 10.0f);
  EXPECT_EQ(aqvocm.ET2(1, 6), 20.0f);
}

// Up in the first field of row 2 goes back to the last field of row 1 (the row number,
// shown only, is passed over).
TEST_F(TableTest, BackFromBelowStartsAtTheLastField) {
  tes::Aqvocm& m = aqvocm;
  m.KSW(7) = tes::kYes;
  m.KCNT(7) = 2;
  m.VISIT(15) = 0;
  for (int r = 1; r <= 2; ++r) {
    m.ET7(r, 1) = static_cast<float>(r);
    m.ET7(r, 2) = static_cast<float>(10 * r);
  }
  script(pass() + pass() + up() + enter("9") + leave());
  std::int32_t back = 0;
  tes::Konel7(back);
  EXPECT_EQ(m.ET7(1, 1), 1.0f);
  EXPECT_EQ(m.ET7(1, 2), 9.0f);
  EXPECT_EQ(m.ET7(2, 2), 20.0f);
  EXPECT_EQ(m.KCNT(7), 2);
}

}  // namespace
}  // namespace table_test

namespace table_test {
namespace {

// " EINFG " and " LOE " on kind 6 (points with a value, 10 rows): row r holds (r, 10 r,
// 100 r). The row is reached with Down through its fields, the button clicked in its x
// field, the table then left forward.
TEST_F(TableTest, InsertAndDelete) {
  struct Case {
    std::int32_t rows, at;
    const char* button;
    std::vector<float> result;  // column 1 of rows 1, 2, ... (the stored rows)
    float behind;               // column 1 of the slot after the last stored row
    const char* why;
  };
  const Case cases[] = {
      {5, 3, " EINFG ", {1, 2, 3, 3, 4, 5}, 0, "row 3 of 5: the current row duplicated"},
      {5, 3, " LOE ", {1, 2, 4, 5}, 5, "row 3 of 5: the old last row stays behind"},
      {1, 1, " EINFG ", {1, 1}, 0, "a single row duplicated"},
      {1, 1, " LOE ", {0}, 0, "the only row cleared"},
      {10, 3, " EINFG ", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, "a full table takes no row (spare slot untouched)"},
      {10, 3, " LOE ", {1, 2, 4, 5, 6, 7, 8, 9, 10}, 10, "a full table less row 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    tes::Aqvocm& m = aqvocm;
    for (int r = 1; r <= 11; ++r) {
      const float v = r <= c.rows ? static_cast<float>(r) : 0.0f;
      m.ET6(r, 1) = v;
      m.ET6(r, 2) = 10 * v;
      m.ET6(r, 3) = 100 * v;
    }
    m.KSW(6) = tes::kYes;
    m.KCNT(6) = c.rows;
    m.VISIT(14) = 0;
    // A first run shows the table and is cancelled: where the button stands.
    script(cancel());
    std::int32_t back = 0;
    tes::Konel6(back);
    ASSERT_EQ(paracm.NAV, tes::kNavCancel);
    std::string keys;
    for (int r = 1; r < c.at; ++r) keys += pass() + pass() + pass();
    script(keys + click_on(c.button) + leave());
    tes::Konel6(back);
    EXPECT_EQ(script_left(), 0u);
    ASSERT_EQ(m.KCNT(6), static_cast<std::int32_t>(c.result.size()));
    for (std::size_t r = 1; r <= c.result.size(); ++r) {
      EXPECT_EQ(m.ET6(static_cast<long>(r), 1), c.result[r - 1]) << "row " << r;
      EXPECT_EQ(m.ET6(static_cast<long>(r), 3), 100 * c.result[r - 1]) << "row " << r;
    }
    EXPECT_EQ(m.ET6(static_cast<long>(c.result.size()) + 1, 1), c.behind);
  }
}

}  // namespace
}  // namespace table_test
