// Menus of catalogue texts, the selection page of stored names, the listing window's title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "box_fixture.h"
#include "framework/project/stap.h"
#include "framework/screen/lists.h"
#include "incl/mpull.h"
#include "incl/paracm.h"
#include "incl/wincom.h"
#include "legacy/menus.h"
#include "rt/codepage.h"

namespace legacy_box_test {
namespace {

// Item k (from 1) of the open list as its 50 bytes.
std::string item(int k) { return tes::mpull.item_text[static_cast<std::size_t>(k - 1)].str(); }

// The pad count n - s.size() is unsigned, so s must not be longer than n bytes; a longer s would
// wrap to a huge count. Bytes are counted, not characters.
std::string padded(const std::string& s, std::size_t n) { return s + std::string(n - s.size(), ' '); }

// SetUp stores eight texts under the consecutive numbers 415 to 422 and then runs Lmpull. The
// measuring test depends on the list being empty and blank at that point, as it reads item_count 0
// and a blank item 1 after a call that fills nothing.
class Menus : public BoxScreen {
 protected:
  void SetUp() override {
    BoxScreen::SetUp();
    const char* names[8] = {"Bohrungen", "Schichten", "Dreiecksnetz", "Konturelemente",
                            "Festpotentiale", "Berechnungsart", "Ausgabe", "Netz zeichnen"};
    for (int i = 0; i < 8; ++i) set_text(415 + i, names[i]);
    tes::Lmpull();
  }
};

// Covers the plain range 415 to 422. Positions count from 1 within an item: the blank is 1, the
// text starts at 2, and a one-digit number leaves its tens place L + 2 = 16 blank and stands at
// 17.
TEST_F(Menus, RangeGivesNumberedEntriesAfterTheLongestText) {
  std::int32_t first = 415;
  // The third argument 0 fills the list; with 1 the same call only measures the width.
  tes::Mentxt(first, 422, 0);
  // Longest text "Konturelemente" / "Festpotentiale": 14 characters.
  // Each entry is a blank and its text; the number stands at L + 2 and L + 3.
  const int L = 14;
  EXPECT_EQ(tes::mpull.item_count, 8);
  // 14 + 4 = 18: the leading blank, the text, two places for the number and a closing blank.
  EXPECT_EQ(tes::mpull.item_width, L + 4);
  EXPECT_EQ(tes::mpull.yes_no, 0);
  EXPECT_EQ(item(1), padded(" Bohrungen      1 ", 50));
  EXPECT_EQ(item(4), padded(" Konturelemente 4 ", 50));
  // Values run from 1 while the arrays run from 0. With L = 14 the state is 17 * 100 + 1 = 1701
  // for these eight items, as none has a two-digit number.
  for (int i = 1; i <= 8; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    EXPECT_EQ(tes::mpull.item_value[k], static_cast<float>(i));
    EXPECT_EQ(tes::mpull.item_disabled[k], 0);
    // The one-digit number's digit is its hotkey: position L + 3, one character.
    EXPECT_EQ(tes::mpull.item_state[k], (L + 3) * 100 + 1);
  }
}

// A negative first number asks for one more entry behind the range. Mentxt takes the number by
// reference and hands it back positive, so the caller's variable reads 415 afterwards.
TEST_F(Menus, NegativeFirstAddsTheEndEntryAndTakesTheLockFlags) {
  // NAVW counts from 1, so NAVW(2) shows up as item_disabled[1] and NAVW(9) as item_disabled[8].
  tes::paracm.NAVW(2) = 1;  // item 2 locked
  tes::paracm.NAVW(9) = 1;  // the end entry's flag is taken, then cleared
  std::int32_t first = -415;
  tes::Mentxt(first, 422, 0);
  EXPECT_EQ(first, 415);
  // Eight texts of the range and the end entry.
  EXPECT_EQ(tes::mpull.item_count, 9);
  // "Ende der Eingabe" is the longest text now: 16 characters.
  EXPECT_EQ(tes::mpull.item_width, 20);
  // The end entry keeps its number although its flag was set, unlike the locked item 2 below.
  EXPECT_EQ(item(9), padded(" Ende der Eingabe 9 ", 50));
  EXPECT_EQ(tes::mpull.item_disabled[8], 1);
  EXPECT_EQ(tes::paracm.NAVW(9), 0);
  EXPECT_EQ(tes::mpull.item_disabled[1], 1);
  EXPECT_EQ(item(2), padded(" Schichten", 50)) << "a locked entry has no number";
  EXPECT_EQ(tes::mpull.item_disabled[0], 0);
}

// The state of a two-digit entry points to the tens place and has the length 2: for item 12 it is
// 9 * 100 + 2 = 902.
TEST_F(Menus, TwoDigitNumbersTakeTheirFirstDigitAsHotkey) {
  for (int i = 0; i < 12; ++i) set_text(100 + i, "Wert " + std::to_string(i + 1));
  std::int32_t first = 100;
  tes::Mentxt(first, 111, 0);
  const int L = 7;  // "Wert 10"
  // The text "Wert 12" fills positions 2 to 8 and the number follows at 9 and 10, so no blank
  // separates them. "Wert 9" is one character shorter and its number has one digit, which leaves
  // two blanks between them.
  EXPECT_EQ(item(12), padded(" Wert 1212 ", 50));
  EXPECT_EQ(tes::mpull.item_state[11], (L + 2) * 100 + 2);
  EXPECT_EQ(item(9), padded(" Wert 9  9 ", 50));
}

// The pair 49 and 50 switches to another layout: capitals, no numbers, and a width of 7 instead of
// the longest text plus 4. The shorter JA is centred over NEIN.
TEST_F(Menus, YesNoTextsBecomeTheYesNoMenu) {
  set_text(49, "ja   ");
  set_text(50, "nein ");
  std::int32_t first = 49;
  tes::Mentxt(first, 50, 0);
  EXPECT_EQ(tes::mpull.yes_no, 1);
  EXPECT_EQ(tes::mpull.item_width, 7);
  // The length 7 is passed explicitly because the literal holds a zero byte, at which the plain
  // constructor would stop.
  EXPECT_EQ(item(1).substr(0, 7), std::string("  JA \0 ", 7));
  EXPECT_EQ(item(2).substr(0, 7), std::string(" NEIN\0 ", 7));
  // Bytes 7 to 50 are 44 blanks, so neither a number nor a rest of the text stands behind the menu
  // width.
  EXPECT_EQ(item(1).substr(6), std::string(44, ' ')) << "no numbers";
}

TEST_F(Menus, MeasuringFillsNothingAndLongRangesFillTwentyFive) {
  std::int32_t first = 415;
  tes::Mentxt(first, 422, 1);
  // 14 + 4 again: measuring and filling must agree on the width.
  EXPECT_EQ(tes::mpull.item_width, 18);
  EXPECT_EQ(tes::mpull.item_count, 0);
  EXPECT_EQ(item(1), std::string(50, ' '));
  // Thirty texts are offered and 25 entries are kept. The last text is made the longest so that
  // the width shows whether the dropped entries were measured too.
  for (int i = 0; i < 30; ++i) set_text(200 + i, "T" + std::to_string(i + 1));
  set_text(229, "der l\xc3\xa4ngste Text am Ende");  // 24 characters, entry 30
  first = 200;
  tes::Mentxt(first, 229, 0);
  EXPECT_EQ(tes::mpull.item_count, 25);
  // 24 + 4 = 28, so entry 30 counts for the width although it is not in the list. The umlaut
  // counts as one character, not as its two UTF-8 bytes.
  EXPECT_EQ(tes::mpull.item_width, 28);
  // With L = 24 the number starts at position 26: " T25" takes 4 places and 21 blanks fill up to
  // 25.
  EXPECT_EQ(item(25), padded(" T25" + std::string(21, ' ') + "25 ", 50));
}

// ---- the selection page ---------------------------------------------------------------

class Selection : public BoxScreen {
 protected:
  // Fills CV from 1 to n and stores the title as text 30 and the prompt as text 31, the two
  // numbers these tests pass to Lopmsk.
  void names(int n) {
    for (int k = 1; k <= n; ++k) tes::paracm.CV(k) = "Bohrung " + std::to_string(k);
    set_text(30, "Auswahl der Bohrung");
    set_text(31, "Nummer eingeben:");
  }
};

TEST_F(Selection, TwelveNamesStandInTwoColumnsOfTen) {
  names(12);
  // captured() gives the rows in the order of the expect-row commands: r[0] is row 4, r[1] row 6,
  // r[2] row 8, r[3] row 9, r[4] row 17 and r[5] row 18.
  script("expect-row 4 \"\"\nexpect-row 6 \"\"\nexpect-row 8 \"\"\nexpect-row 9 \"\"\nexpect-row 17 \"\"\n"
         "expect-row 18 \"\"\nkey Esc\n");
  std::int32_t current = 0;
  tes::Lopmsk(1, current, 12, 30, 31);
  // Leaving with Esc gives NAV 3, while accepting gives 0. The proposal is handed back even after
  // Esc.
  EXPECT_EQ(tes::paracm.NAV, 3);
  EXPECT_EQ(current, 1) << "the proposal";
  const std::vector<std::string>& r = captured();
  // Title centred on row 4: 40 - 19 / 2.
  EXPECT_EQ(r[0].substr(30, 19), "Auswahl der Bohrung");
  // Prompt on row 6 from 40 - 16 / 2 - 3; the number field 4 after it.
  EXPECT_EQ(r[1].substr(28, 16), "Nummer eingeben:");
  // Width 10 + 5 = 15, two columns from 40 - 15.
  EXPECT_EQ(r[2].substr(24, 30), " Bohrung 1   1  Bohrung 11 11 ");
  EXPECT_EQ(r[3].substr(24, 30), " Bohrung 2   2  Bohrung 12 12 ");
  // Row 17 is the tenth line, 8 + 9; name 11 therefore starts the second column on row 8.
  EXPECT_EQ(r[4].substr(24, 15), " Bohrung 10 10 ");
  // The blank string is cut to the length of the captured row, which may be shorter than 80.
  EXPECT_EQ(r[5], std::string(80, ' ').substr(0, r[5].size())) << "ten lines a column";
}

TEST_F(Selection, TypedNumberIsKeptWhenThePageIsLeft) {
  names(12);
  // The first Enter ends the number field and the second one leaves the page, so both are needed
  // for the typed 7 to be accepted.
  script("text 7\nkey Enter\nkey Enter\n");
  std::int32_t current = 3;
  tes::Lopmsk(1, current, 12, 30, 31);
  EXPECT_EQ(current, 7);
  EXPECT_EQ(tes::paracm.NAV, 0) << "Enter on the end key of the status line accepts";
}

TEST_F(Selection, MoreThanTwentyFiveNamesShowTheScrolledList) {
  names(26);
  script("expect-row 8 \"\"\nexpect-row 17 \"\"\nkey Esc\n");
  // The proposal is one above the number passed in: 14 gives 15 here, as 0 gives 1 on the page of
  // twelve names.
  std::int32_t current = 14;
  tes::Lopmsk(1, current, 26, 30, 31);
  EXPECT_EQ(current, 15);
  const std::vector<std::string>& r = captured();
  // The proposal 15 is the fifth line: the list shows 11 to 20 at 40 - 15 / 2 - 2.
  EXPECT_NE(r[0].find(" Bohrung 11 11 "), std::string::npos) << r[0];
  EXPECT_NE(r[1].find(" Bohrung 20 20 "), std::string::npos) << r[1];
  // Column 40 - 7 - 2 = 31, which is index 30 in the row.
  EXPECT_EQ(r[0].find(" Bohrung 11"), 30u);
}

TEST_F(Selection, ScrollingTheListRefillsItsLinesAndTheEntryGoesOn) {
  names(26);
  // From line 1 nine Downs walk to line 10; the tenth and the eleventh scroll the list by
  // one entry each.
  std::string keys;
  // The keys come before the two expect-row commands, so the rows are captured after the
  // scrolling. Two scrolls move the list from 1 to 10 on to 3 to 12.
  for (int i = 0; i < 11; ++i) keys += "key Down\n";
  script(keys + "expect-row 8 \"\"\nexpect-row 17 \"\"\nkey Esc\n");
  std::int32_t current = 0;
  tes::Lopmsk(1, current, 26, 30, 31);
  EXPECT_EQ(tes::paracm.NAV, 3);
  const std::vector<std::string>& r = captured();
  EXPECT_EQ(r[0].substr(30, 15), " Bohrung 3   3 ") << r[0];
  EXPECT_EQ(r[1].substr(30, 15), " Bohrung 12 12 ") << r[1];
}

// ---- the listing window's title -------------------------------------------------------

TEST_F(BoxScreen, LocateSetsTheTitleColumnOfWindowEightOnly) {
  // Pairs of the column passed in and the title column expected, which lies 16 to the right.
  const std::int32_t columns[3][2] = {{16, 32}, {24, 40}, {32, 48}};
  for (const auto& c : columns) {
    tes::Locate(8, 1, c[0]);
    EXPECT_EQ(tes::wincom.W8COL, c[1]);
  }
  // W8COL still holds 48 from the last pass of the loop. Had window 5 been taken, column 16 would
  // have given 32.
  tes::Locate(5, 1, 16);
  EXPECT_EQ(tes::wincom.W8COL, 48);
}

TEST_F(BoxScreen, WrtxtiDrawsTheFramedTitleOnceAndCentresItDuringAListing) {
  set_text(170, "Eingabeliste");
  tes::Locate(8, 1, 16);
  tes::Wrtxti(8, 170);
  EXPECT_EQ(tes::wincom.W8TROW, 23);
  // Locate put the title column at 32, which is index 31 in the row.
  EXPECT_EQ(row(23).substr(31, 12), "Eingabeliste");
  // The same call now takes the listing branch: 32 + 18 - 4 = 46, index 45, with the division
  // rounded down.
  tes::wincom.W8LIST = 1;
  tes::Wrtxti(8, 170);
  // Start column 32 + (49 - 12) / 2 - 4.
  EXPECT_EQ(row(23).substr(45, 12), "Eingabeliste");
}

TEST_F(BoxScreen, WrtxtiOfAnotherWindowOrAnEmptyTextChangesNothing) {
  set_text(170, "Eingabeliste");
  set_text(171, std::string(80, 'x'));  // no terminator within its 80 characters
  std::vector<qw::Pixel> before, after;
  // The first snapshot is taken after the texts are stored, so a difference could only come from
  // the three calls below.
  qw::canvas().snapshot(before);
  tes::Wrtxti(5, 170);
  tes::Wrtxti(8, 0);
  tes::Wrtxti(8, 171);
  qw::canvas().snapshot(after);
  EXPECT_TRUE(after == before);
  // The title row was not recorded either, so the calls left no trace beside the canvas.
  EXPECT_EQ(tes::wincom.W8TROW, 0);
}

TEST_F(BoxScreen, WrtxtiWithProgressTitleReportsToTheProgressWindow) {
  std::vector<std::string> shown;
  // The painter collects into the local vector by reference. It must be taken off again before the
  // test ends, or a later call would write into a vector that no longer exists.
  tes::set_stapaus_painter([&](rt::CharsRef a, rt::CharsRef b, std::int32_t) { shown.push_back(a.trimmed() + "|" + b.str()); });
  set_text(318, "Netzgenerierung l\xc3\xa4uft jetzt");  // 28 characters
  tes::paracm.PRGTIT = "Pos. 12";
  tes::Wrtxti(8, 318);
  tes::set_stapaus_painter({});
  // The text reaches the painter in code page 850 and cut to 25 characters: "jetzt" loses its last
  // two letters.
  EXPECT_EQ(shown, (std::vector<std::string>{"Pos. 12|" + rt::utf8_to_cp850("Netzgenerierung läuft jet")}));
  // The report replaces the framed title, so no title row is set.
  EXPECT_EQ(tes::wincom.W8TROW, 0);
}

}  // namespace
}  // namespace legacy_box_test
