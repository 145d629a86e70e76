// The chapters on the element table routine: the contour elements' switch mask and kind
// list, the fixed heights, the layer and soil tables.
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

// Screen row 7, column 34..36: the switch of the fixed-height lines; the contour elements'
// switch of kind 1 stands on row 7 at column 57.
const std::string kLineSwitch = "click 35 7\n";
const std::string kKind1Switch = "click 58 7\n";

// The kind list with kinds 2 and 3 switched on: kind 2 chosen and left forward, kind 3
// chosen and left back with code 5 from its row 1; the list then proposes kind 2 again,
// whose table (taken from the proposal) is left forward; the list proposes kind 3 and is
// cancelled.
TEST_F(TableTest, StepBackFromKind3ProposesKind2) {
  tes::Aqvocm& m = aqvocm;
  m.VISIT(8) = 0;  // an existing model: the switches are kept
  m.KSW(2) = m.KSW(3) = tes::kYes;
  const std::string list_choice = take() + take();  // the proposal and the end field
  script(take() + enter("1") + take() + leave() +  // switch mask done; kind 2 left forward
         enter("2") + take() + back() +           // kind 3: PgUp on row 1
         list_choice + enter("7") + leave() +     // the proposal: kind 2 again, x1 typed
         cancel());
  tes::Konele();
  EXPECT_EQ(paracm.NAV, tes::kNavCancel);
  EXPECT_EQ(m.VISIT(11), 0) << "kind 3's table was left back";
  EXPECT_EQ(m.ET2(1, 1), 7.0f) << "kind 2's table ran from the proposal";
  EXPECT_EQ(m.ET3(1, 1), 0.0f);
  EXPECT_EQ(m.VISIT(8), 0);
  EXPECT_EQ(paracm.LSTDONE, 1) << "kind 2 (entry 1) done last";
}

// A new model: the switches start at no; with every kind off the chapter ends after the
// switch mask. On entry the mesh is reset to the two-by-two domain mesh; the chapter ends
// with the answer word and every scroll mark at 0.
TEST_F(TableTest, NoKindSwitchedOnEndsTheChapter) {
  tes::Aqvocm& m = aqvocm;
  m.KSW(4) = tes::kYes;  // reset by the new model's switch mask
  m.NX = 7;
  m.NY = 9;
  paracm.MSGANS = 1;
  paracm.LSTDONE = 0;
  script(take());
  tes::Konele();
  EXPECT_EQ(paracm.NAV, 0);
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(m.KSW(k), tes::kNo) << "kind " << k;
  EXPECT_EQ(m.NX, 1);
  EXPECT_EQ(m.NY, 1);
  EXPECT_EQ(paracm.MSGANS, 0);
  for (int s = 1; s <= 100; ++s) ASSERT_EQ(paracm.SCRMARK(s), 0) << "slot " << s;
  EXPECT_EQ(paracm.LSTCUR, 1);
  EXPECT_EQ(paracm.LSTDONE, -1);
  EXPECT_EQ(m.VISIT(8), 0);
}

// A click on kind 1's switch turns it on; the list then offers kind 1 alone.
TEST_F(TableTest, SwitchTurnedOnByAClick) {
  script(kKind1Switch + take() + take() + take() + leave());
  tes::Konele();
  EXPECT_EQ(aqvocm.KSW(1), tes::kYes);
  EXPECT_EQ(aqvocm.KSW(2), tes::kNo);
  EXPECT_EQ(paracm.NAV, 0);
  EXPECT_EQ(aqvocm.VISIT(9), 0) << "kind 1's table ran";
}

// A new model, the chapter opened without the contour elements before it: the line
// table's switch starts at no with its fields disabled; turned on, row 1 is entered with
// the aids: a start height of 12.5 fills the end height, an end height changed to 11.0
// becomes the next row's start height. The point table stays off and is left at once.
TEST_F(TableTest, FixedHeightLineAids) {
  tes::Aqvocm& m = aqvocm;
  m.KSW(8) = tes::kYes;  // a new model starts both switches at no
  script(kLineSwitch + enter("0") + enter("0") + take() + enter("50") + enter("12.5") + "expect-row 21 \"\"\n" +
         enter("11") + leave() + take());
  tes::Fixgwh();
  EXPECT_EQ(paracm.NAV, 0);
  EXPECT_EQ(m.KSW(8), tes::kYes);
  EXPECT_EQ(m.KCNT(8), 1);
  EXPECT_EQ(m.ET8(1, 4), 50.0f) << "a vertical line passes the slope test";
  EXPECT_EQ(m.ET8(1, 5), 12.5f);
  EXPECT_EQ(m.ET8(1, 6), 11.0f);
  EXPECT_EQ(m.ET8(2, 5), 11.0f) << "the next start height";
  ASSERT_EQ(captured().size(), 1u);
  EXPECT_NE(captured()[0].find("12.50       12.50"), std::string::npos) << captured()[0];
  EXPECT_EQ(m.KSW(9), tes::kNo);
  EXPECT_EQ(m.KCNT(9), 0);
  EXPECT_EQ(m.VISIT(6), 0);
  EXPECT_EQ(m.VISIT(7), 0);
  for (int s = 1; s <= 100; ++s) ASSERT_EQ(paracm.SCRMARK(s), tes::kFreeSlot) << "slot " << s;
}

// A line table of 3 rows switched off and on again keeps its rows; its fields are
// disabled (-1) while it is off.
TEST_F(TableTest, FixedHeightSwitchKeepsTheRows) {
  tes::Aqvocm& m = aqvocm;
  m.VISIT(6) = m.VISIT(7) = 0;
  m.KSW(8) = tes::kYes;
  m.KCNT(8) = 3;
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 6; ++c) m.ET8(r, c) = static_cast<float>(10 * r + c);
  }
  // Off (a click while x1 of row 3 waits: the first pass walks the rows), on again (a
  // click at the end field of the disabled table), then the table left; the point table
  // (off) left at its end field.
  script(kLineSwitch + "expect-row 21 \"\"\n" + kLineSwitch + "expect-row 21 \"\"\n" + leave() + take());
  tes::Fixgwh();
  EXPECT_EQ(paracm.NAV, 0);
  EXPECT_EQ(m.KSW(8), tes::kYes);
  EXPECT_EQ(m.KCNT(8), 3);
  ASSERT_EQ(captured().size(), 2u);
  // The table shows two rows at a time; its first screen row holds row 2 by then.
  EXPECT_EQ(captured()[0].find("21.00"), std::string::npos) << "off: the values are not shown: " << captured()[0];
  EXPECT_NE(captured()[1].find("21.00    22.00"), std::string::npos) << "on: " << captured()[1];
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(m.ET8(r, c), static_cast<float>(10 * r + c)) << r << "," << c;
  }
}

// A steep fixed-height line is refused with 404-405; code 5 in the line table ends the
// chapter with NAV 0.
TEST_F(TableTest, FixedHeightSteepLineAndStepBack) {
  tes::Aqvocm& m = aqvocm;
  m.VISIT(6) = 0;
  m.KSW(8) = tes::kYes;
  script(row({"0", "0", "10", "6"}) + enter("5") + take() + take() + back() + back());
  tes::Fixgwh();
  EXPECT_EQ(messages(), (std::vector<std::string>{"404-405"}));
  EXPECT_EQ(paracm.NAV, 0);
  EXPECT_EQ(m.ET8(1, 4), 5.0f);
}

// The layer table: five names in a new model, left on the empty sixth row: NL = 5.
TEST_F(TableTest, LayersOfANewModel) {
  tes::Aqvocm& m = aqvocm;
  m.NB = 0;
  std::string keys;
  for (const char* name : {"Sand", "Kies", "Ton", "Mergel", "Fels"}) keys += enter(name);
  script(keys + leave());
  tes::Bezsch();
  EXPECT_EQ(paracm.NAV, 0);
  EXPECT_EQ(m.NL, 5);
  EXPECT_EQ(m.LNAME(1).view().substr(0, 4), "Sand");
  EXPECT_EQ(m.LNAME(5).view().substr(0, 4), "Fels");
  EXPECT_EQ(m.VISIT(3), 0);
  EXPECT_EQ(paracm.LSTDONE, -1);
}

// Layers 1..4 with every borehole's boundary depth HT(b, r) = 100 b + r.
void four_layers() {
  tes::Aqvocm& m = aqvocm;
  m.NL = 4;
  m.VISIT(3) = 0;
  for (int r = 1; r <= 4; ++r) {
    m.LNAME(r) = "L" + std::to_string(r);
    m.LK(r) = static_cast<float>(r);
    m.LS(r) = static_cast<float>(r) / 10.0f;
  }
  for (int b = 1; b <= m.NB; ++b) {
    for (int r = 0; r <= 4; ++r) m.HT(b, r) = static_cast<float>(100 * b + r);
  }
}

// The buttons of the layer table move every per-layer value: name, soil values and every
// borehole's boundary depth; the top HT(b, 0) never moves.
TEST_F(TableTest, LayerRowsMoveWithTheirDepths) {
  struct Case {
    const char* button;
    int at;                 // the row the button is used on
    std::vector<int> from;  // source layer of rows 0, 1, ... after it (row 0: the top)
    const char* why;
  };
  const Case cases[] = {
      {" EINFG ", 3, {0, 1, 2, 2, 3, 4}, "row 3 of 4: rows 1, 2, copy of 2, old 3, old 4"},
      {" EINFG ", 1, {0, 1, 1, 2, 3, 4}, "row 1: row 1 duplicated, never row 0"},
      {" LOE ", 2, {0, 1, 3, 4, 4}, "row 2 of 4: the old last row stays in the slot behind"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    tes::Aqvocm& m = aqvocm;
    four_layers();
    script(cancel());
    tes::Bezsch();
    ASSERT_EQ(paracm.NAV, tes::kNavCancel);
    std::string keys;
    for (int r = 1; r < c.at; ++r) keys += pass();
    script(keys + click_on(c.button) + leave());
    tes::Bezsch();
    EXPECT_EQ(script_left(), 0u);
    EXPECT_EQ(paracm.NAV, 0);
    const int stored = c.button[1] == 'E' ? 5 : 3;
    ASSERT_EQ(m.NL, stored);
    for (int r = 1; r < static_cast<int>(c.from.size()); ++r) {
      const int f = c.from[static_cast<std::size_t>(r)];
      EXPECT_EQ(m.LNAME(r).trimmed(), "L" + std::to_string(f)) << "row " << r;
      EXPECT_EQ(m.LK(r), static_cast<float>(f)) << "row " << r;
      EXPECT_EQ(m.LS(r), static_cast<float>(f) / 10.0f) << "row " << r;
      for (int b = 1; b <= m.NB; ++b) EXPECT_EQ(m.HT(b, r), static_cast<float>(100 * b + f)) << b << "," << r;
    }
    for (int b = 1; b <= m.NB; ++b) EXPECT_EQ(m.HT(b, 0), static_cast<float>(100 * b));
  }
}

// " LOE " on the only layer clears its name, soil values and every borehole's depth of it.
TEST_F(TableTest, OnlyLayerDeleted) {
  tes::Aqvocm& m = aqvocm;
  four_layers();
  m.NL = 1;
  script(cancel());
  tes::Bezsch();
  script(click_on(" LOE ") + leave());
  tes::Bezsch();
  EXPECT_EQ(m.NL, 1);
  EXPECT_EQ(m.LNAME(1).trimmed(), "");
  EXPECT_EQ(m.LK(1), 0.0f);
  EXPECT_EQ(m.LS(1), 0.0f);
  for (int b = 1; b <= m.NB; ++b) {
    EXPECT_EQ(m.HT(b, 0), static_cast<float>(100 * b)) << "the top stays";
    EXPECT_EQ(m.HT(b, 1), 0.0f);
  }
}

// The soil table: a permeability of -1 refused with text 2 three times and taken the
// fourth time, a storage value of 1.5 refused with text 3; exactly NL rows.
TEST_F(TableTest, SoilValueLimits) {
  tes::Aqvocm& m = aqvocm;
  four_layers();
  m.NL = 2;
  m.VISIT(17) = 0;
  script(enter("-1") + enter("-1") + enter("-1") + enter("-1") + enter("1.5") + enter("0.2") + leave());
  tes::Kennwt();
  EXPECT_EQ(messages(), (std::vector<std::string>{"2-2", "2-2", "2-2", "3-3"}));
  EXPECT_EQ(m.LK(1), -1.0f);
  EXPECT_EQ(m.LS(1), 0.2f);
  EXPECT_EQ(m.NL, 2);
  EXPECT_EQ(paracm.NAV, 0);
}

// A new model's soil table starts with permeability 0 and storage value 0.3 in row 1.
TEST_F(TableTest, SoilDefaultsOfANewModel) {
  tes::Aqvocm& m = aqvocm;
  m.NL = 1;
  m.LK(1) = 5.0f;
  script(leave());
  tes::Kennwt();
  EXPECT_EQ(m.LK(1), 0.0f);
  EXPECT_EQ(m.LS(1), 0.3f);
  EXPECT_EQ(m.NL, 1);
}

// The layer table refuses an eleventh row: the tenth name finished in a new model sets NL
// to 10 and leaves the row; the table then ends at its end field.
TEST_F(TableTest, EleventhLayerRefused) {
  tes::Aqvocm& m = aqvocm;
  m.NB = 0;
  std::string keys;
  for (int r = 1; r <= 10; ++r) keys += enter("S" + std::to_string(r));
  script(keys + take());
  tes::Bezsch();
  EXPECT_EQ(paracm.NAV, 0);
  EXPECT_EQ(m.NL, 10);
  EXPECT_EQ(m.LNAME(10).view().substr(0, 3), "S10");
  EXPECT_EQ(m.LNAME(11).trimmed(), "") << "the spare slot";
}

// The point table: x below 0 refused with text 2, a negative height taken; code 5 on its
// row 1 shows the line table again (off: left at its end field), after which the point
// table is left forward.
TEST_F(TableTest, FixedHeightPointsAndStepBackToTheLines) {
  tes::Aqvocm& m = aqvocm;
  m.VISIT(6) = m.VISIT(7) = 0;
  m.KSW(8) = tes::kNo;
  m.KSW(9) = tes::kYes;
  script(take() +                                        // the line table, off
         enter("-1") + enter("3") + enter("4") + enter("-2") +  // point 1, appended row 2
         back() + back() +                               // row 2 to row 1, row 1 back
         take() +                                        // the line table again
         leave());
  tes::Fixgwh();
  EXPECT_EQ(messages(), (std::vector<std::string>{"2-2"}));
  EXPECT_EQ(paracm.NAV, 0);
  EXPECT_EQ(m.KCNT(9), 1);
  EXPECT_EQ(m.ET9(1, 1), 3.0f);
  EXPECT_EQ(m.ET9(1, 3), -2.0f);
  EXPECT_EQ(m.KCNT(8), 0);
}

// One of 3 lines deleted (the first pass ends on row 3), the point table entered and left
// back with code 5: the line table shows its 2 lines again.
TEST_F(TableTest, FixedHeightLineDeletedThenBackFromThePoints) {
  tes::Aqvocm& m = aqvocm;
  m.VISIT(6) = m.VISIT(7) = 0;
  m.KSW(8) = m.KSW(9) = tes::kYes;
  m.KCNT(8) = 3;
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 6; ++c) m.ET8(r, c) = static_cast<float>(10 * r + c);
  }
  script(cancel());
  tes::Fixgwh();
  ASSERT_EQ(paracm.NAV, tes::kNavCancel);
  script(click_on(" LOE ") + leave() +  // row 3 deleted, the lines left
         back() +                       // the point table's row 1: back to the lines
         "expect-row 21 \"\"\nexpect-row 22 \"\"\n" + leave() + leave());
  tes::Fixgwh();
  EXPECT_EQ(paracm.NAV, 0);
  EXPECT_EQ(m.KCNT(8), 2);
  EXPECT_EQ(m.ET8(2, 1), 21.0f);
  EXPECT_EQ(m.ET8(3, 1), 31.0f) << "the old last row stays in the slot behind";
  ASSERT_EQ(captured().size(), 2u);
  EXPECT_NE(captured()[0].find("11.00"), std::string::npos) << captured()[0];
  EXPECT_NE(captured()[1].find("21.00"), std::string::npos) << captured()[1];
  EXPECT_EQ(m.KCNT(9), 0);
}

}  // namespace
}  // namespace table_test
