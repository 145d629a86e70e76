// The catalogue the installation ships, read back through the catalogue routines: every
// number the groundwater programs show is there, fits where it is shown, and keeps the
// rules the menus, boxes and placeholders rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "legacy/catalogue.h"
#include "rt/units.h"

namespace {

using catalogue_test::CatalogueFixture;

// Both ends are inclusive, so a single text is written {31, 31}.
struct Range {
  int first, last;
};

// Expands the ranges in table order, so {2, 3} and {23, 29} give 2, 3, 23 up to 29. A range whose
// last lies below its first adds nothing, and overlapping ranges repeat their numbers.
std::vector<int> numbers(const std::vector<Range>& ranges) {
  std::vector<int> out;
  for (const Range& r : ranges)
    for (int n = r.first; n <= r.last; ++n) out.push_back(n);
  return out;
}

// Where the numbers are shown.
const std::vector<Range> kBoxes = {
    {2, 3},     {23, 29},   {31, 31},   {51, 52},   {55, 55},   {61, 68},   {74, 74},   {93, 94},
    {99, 101},  {131, 132}, {316, 317}, {320, 322}, {324, 325}, {348, 349}, {362, 366}, {390, 390},
    {404, 405}, {425, 436}, {440, 440}, {444, 461}, {464, 474}, {477, 485}, {487, 488}, {501, 502},
    {506, 513}, {515, 520}, {577, 602}, {606, 606}, {608, 610}};
// A number may stand in more than one place table and must then keep each table's cap: 49 and 50
// are also in kMenus, so they are held to 30 as well as 80.
const std::vector<Range> kPages = {{30, 30},   {32, 33},   {40, 50},   {53, 54},   {57, 60},   {70, 73},
                                   {76, 92},   {95, 98},   {102, 130}, {133, 154}, {167, 169}, {323, 323},
                                   {400, 403}, {406, 412}, {415, 423}, {438, 439}, {441, 443}, {495, 500}};
const std::vector<Range> kListings = {{102, 103}, {111, 111}, {147, 147}, {155, 156}, {179, 184}, {200, 200},
                                      {208, 208}, {241, 241}, {248, 249}, {254, 254}, {256, 256}, {259, 262},
                                      {264, 276}, {288, 288}, {290, 298}, {302, 305}, {307, 308}, {357, 357},
                                      {361, 361}, {410, 410}, {489, 495}, {498, 500}, {504, 504}, {514, 514},
                                      {521, 576}};
const std::vector<Range> kWindow8 = {{170, 176}, {318, 318}, {476, 476}, {603, 605}};
// Text 307 is listed here and in kListings, because the tables go by place and not by number.
const std::vector<Range> kPlots = {{56, 56},   {69, 69},   {75, 75},   {157, 157}, {307, 307}, {328, 331},
                                   {333, 335}, {342, 343}, {346, 347}, {350, 350}, {352, 352}, {486, 486},
                                   {505, 505}, {607, 607}};
// The menus: the chapter items and every choice range the pages offer.
const std::vector<Range> kMenus = {{415, 422}, {49, 50}, {115, 116}, {117, 118}, {119, 121}, {499, 500}};

// The boxes as the programs show them: first and last text of each call.
const std::vector<Range> kBoxRanges = {
    {2, 2},     {3, 3},     {23, 23},   {24, 24},   {25, 26},   {27, 28},   {29, 29},   {31, 31},   {51, 52},
    {55, 55},   {61, 62},   {63, 63},   {64, 64},   {65, 68},   {74, 74},   {93, 94},   {99, 99},   {100, 100},
    {101, 101}, {131, 131}, {132, 132}, {316, 317}, {320, 322}, {324, 325}, {348, 349}, {362, 364}, {365, 366},
    {390, 390}, {404, 405}, {425, 425}, {426, 426}, {427, 427}, {428, 428}, {429, 429}, {430, 430}, {431, 431},
    {432, 432}, {433, 433}, {434, 434}, {435, 435}, {436, 436}, {440, 440}, {444, 445}, {446, 447}, {448, 449},
    {450, 451}, {452, 453}, {454, 455}, {456, 457}, {458, 459}, {460, 461}, {464, 464}, {465, 465}, {466, 466},
    {467, 467}, {468, 468}, {469, 469}, {470, 470}, {471, 471}, {472, 473}, {474, 474}, {477, 477}, {478, 478},
    {479, 479}, {480, 480}, {481, 481}, {482, 482}, {483, 484}, {485, 485}, {487, 488}, {501, 502}, {506, 509},
    {510, 511}, {512, 513}, {515, 516}, {517, 518}, {519, 519}, {520, 520}, {577, 581}, {582, 582}, {583, 583},
    {584, 584}, {585, 585}, {586, 586}, {587, 587}, {588, 588}, {589, 589}, {590, 590}, {591, 592}, {593, 594},
    {595, 596}, {597, 598}, {599, 600}, {601, 602}, {606, 606}, {608, 610}};

// Boxes that insert a number, and the largest number their callers pass: a borehole (at
// most 50), a triangle (at most 100), an element row (at most 20).
struct Placeholder {
  // The texts of one box. At least one of them must hold the "$"; the others may be plain lines.
  Range range;
  int largest;
};
// The "$" check works in both directions: each row here needs a "$" in its range, and a "$" in a
// text outside these ranges fails the test. A new box with a number therefore needs a row here.
const std::vector<Placeholder> kPlaceholders = {
    {{25, 26}, 50},   {{29, 29}, 50},   {{61, 62}, 100},  {{448, 449}, 20}, {{450, 451}, 20}, {{452, 453}, 20},
    {{454, 455}, 20}, {{456, 457}, 20}, {{458, 459}, 20}, {{465, 465}, 20}, {{466, 466}, 20}, {{467, 467}, 20},
    {{468, 468}, 20}, {{469, 469}, 20}, {{470, 470}, 20}, {{471, 471}, 20}, {{472, 473}, 20}, {{474, 474}, 20},
    {{591, 592}, 20}, {{593, 594}, 20}, {{595, 596}, 20}, {{597, 598}, 20}, {{599, 600}, 20}, {{601, 602}, 20}};

// Budgets the layout fixes by name: the page's text before its field, window 8's texts
// before their values.
const std::map<int, int> kNamedBudgets = {{45, 23}, {103, 30}, {260, 14}, {318, 8}, {603, 16}};

// Uses the catalogue source twice: as compiled files that the catalogue routines read back, and as
// entries in memory, since the budgets are looked up in the source's entries.
class Installed : public CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    std::string count, texts, error;
    // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test runs
    // against half a catalogue.
    ASSERT_TRUE(mkcat::catalogue_bytes(CATALOGUE_SOURCE, count, texts, error)) << error;
    // The temporary stream closes at the end of the statement, so both files are complete on disk
    // before Intxtn is called.
    std::ofstream(file("aqvo.sqn"), std::ios::binary) << count;
    std::ofstream(file("aqvo.rnn"), std::ios::binary) << texts;
    std::string source;
    std::ifstream in(CATALOGUE_SOURCE, std::ios::binary);
    source.assign(std::istreambuf_iterator<char>(in), {});
    ASSERT_TRUE(mkcat::compile(source, CATALOGUE_SOURCE, entries_, error)) << error;
    tes::Intxtn();
  }
  // Reads one text into an 80-byte blank buffer and cuts it at the length ExtvuxA returns. It does
  // not trim, so trailing blanks that belong to the text stay visible to the tests.
  static std::string text(int n) {
    std::string buf(80, ' ');
    std::int32_t len = 0;
    tes::ExtvuxA(n, rt::CharsRef(buf), len);
    return buf.substr(0, static_cast<std::size_t>(len));
  }
  // Gives 0 for a number the source does not have; the first test reports that as a missing
  // budget.
  int budget(int n) const {
    for (const auto& e : entries_)
      if (e.number == n) return e.budget;
    return 0;
  }
  std::vector<mkcat::Entry> entries_;
};

TEST_F(Installed, EveryListedNumberHasATextWithinItsPlace) {
  struct Place {
    const char* name;
    const std::vector<Range>& ranges;
    int cap;  // the most any text of the place may have
  };
  const std::vector<Place> places = {{"box", kBoxes, 60},      {"page", kPages, 80},   {"listing", kListings, 80},
                                     {"window 8", kWindow8, 25}, {"plot", kPlots, 80}, {"menu", kMenus, 30}};
  for (const Place& p : places) {
    for (const int n : numbers(p.ranges)) {
      const std::string t = text(n);
      EXPECT_FALSE(t.empty()) << p.name << " text " << n;
      const int b = budget(n);
      EXPECT_GT(b, 0) << p.name << " text " << n << " states its room in the source";
      EXPECT_LE(b, p.cap) << p.name << " text " << n;
      // The smaller of budget and cap decides: text 603 has budget 16 in a place with cap 25, so
      // 16 holds. Without a budget the cap alone is used, so that a missing budget does not also
      // fail the length check with a limit of 0.
      EXPECT_LE(static_cast<int>(t.size()), std::min(b > 0 ? b : p.cap, p.cap)) << p.name << " text " << n << ": " << t;
    }
  }
  for (const auto& [n, b] : kNamedBudgets) {
    EXPECT_LE(static_cast<int>(text(n).size()), b) << "text " << n;
    // Pins the budget itself, so raising it in the source fails here even while the text is still
    // short enough.
    EXPECT_EQ(budget(n), b) << "text " << n;
  }
  // 22 characters and the three digits make 25, the cap of window 8.
  EXPECT_LE(text(175).size(), 22u) << "text 175 is followed by a three-digit time in window 8";
}

// Texts 49 and 50 must match with their trailing blanks. Every other text up to NTEXT must neither
// read as one of these answers nor end in blanks.
TEST_F(Installed, YesAndNoAreOnlyTheYesNoMenu) {
  EXPECT_EQ(text(49), "ja   ");
  EXPECT_EQ(text(50), "nein ");
  for (int n = 1; n <= tes::txtvux.NTEXT; ++n) {
    if (n == 49 || n == 50) continue;
    const std::string t = text(n);
    const std::string trimmed = t.substr(0, rt::len_trim(t));
    // The form with a leading blank is compared too, because only trailing blanks have been cut
    // off.
    EXPECT_TRUE(trimmed != "ja" && trimmed != " ja" && trimmed != "nein") << "text " << n << " reads as yes/no";
    // With no trailing blanks, the sizes measured in the other tests are the lengths of the
    // visible texts.
    EXPECT_EQ(trimmed.size(), t.size()) << "text " << n << " has trailing blanks";
  }
}

// Recomputes the box geometry from the longest text of each call, so a longer text or one more
// line can fail here although each text keeps its own budget.
TEST_F(Installed, EveryBoxFitsTheScreenInBothFaces) {
  for (const Range& r : kBoxRanges) {
    const int lines = r.last - r.first + 1;
    std::size_t longest = 0;
    for (int n = r.first; n <= r.last; ++n) longest = std::max(longest, text(n).size());
    const int width = static_cast<int>(longest) + 2;
    // The plain face: lines above the continue line, the box ends on row 23.
    const int top = 20 - lines;
    // Integer division puts the box slightly right of centre. A longest text of 60 gives width 62,
    // left column 11 and right column 72. The widest box that passes is 79, from column 2 to
    // column 80.
    const int left = 2 + (80 - width) / 2;
    EXPECT_GE(top, 1) << r.first << "-" << r.last;
    EXPECT_GE(left, 1) << r.first << "-" << r.last;
    EXPECT_LE(left + width - 1, 80) << r.first << "-" << r.last;
    // The check face: one row higher, at least 52 wide, left column at most 16.
    const int check_left = std::min(left, 16);
    // The higher position leaves room for 18 lines at most, where the plain face would take 19.
    EXPECT_GE(top - 1, 1) << r.first << "-" << r.last;
    // A text of 10 characters gives width 12 and left column 36; here the box starts at 16
    // instead, is widened to 52 and ends in column 67.
    EXPECT_LE(check_left + std::max(width, 52) - 1, 80) << r.first << "-" << r.last;
  }
}

TEST_F(Installed, EveryPlaceholderShowsItsLargestValue) {
  std::set<int> with_placeholder;
  for (const Placeholder& p : kPlaceholders) {
    bool found = false;
    for (int n = p.range.first; n <= p.range.last; ++n) {
      const std::string t = text(n);
      const std::size_t at = t.find('$');
      // In a box of several lines the number may stand in just one of them, so a line without "$"
      // is no failure by itself.
      if (at == std::string::npos) continue;
      found = true;
      with_placeholder.insert(n);
      const std::size_t close = t.find(')', at);
      ASSERT_NE(close, std::string::npos) << "text " << n;
      // The format keeps both parentheses and drops the "$": "$(I4)" gives "(I4)".
      const std::string fmt = t.substr(at + 1, close - at);
      std::string field(10, ' ');
      std::int32_t v = p.largest;
      const rt::Item items[] = {rt::item(v)};
      ASSERT_TRUE(rt::write_internal(rt::CharsRef(field), fmt, items).ok()) << "text " << n << ": " << fmt;
      // A Fortran integer field too narrow for its value is filled with asterisks: 100 in an I2
      // field shows as "**". Testing the largest value covers the smaller positive ones.
      EXPECT_EQ(field.find('*'), std::string::npos) << "text " << n << " shows " << p.largest << " as " << field;
      EXPECT_NE(field.find(std::to_string(p.largest)), std::string::npos) << "text " << n;
    }
    // Fails when the "$" was removed from a box whose caller still passes a number.
    EXPECT_TRUE(found) << "boxes " << p.range.first << "-" << p.range.last << " insert a number";
  }
  // No other text holds a "$": a box would take it for a placeholder.
  for (int n = 1; n <= tes::txtvux.NTEXT; ++n)
    if (!with_placeholder.count(n)) EXPECT_EQ(text(n).find('$'), std::string::npos) << "text " << n;
}

}  // namespace
