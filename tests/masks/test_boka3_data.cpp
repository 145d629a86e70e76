// The installation data of the detailing program of the footings, checked as the program
// uses it: every help and message number it shows resolves to a record of boka.txt whose
// rectangle holds its text, the messages that carry a value leave blank cells for it
// inside their rectangle on row 22, the editors' tables lie on the screen and the captions
// of the drawing options fit their boxes with a letter at the hotkey.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/detail/bkn4_options.h"
#include "framework/screen/masks.h"
#include "help_source.h"
#include "masks_fixture.h"
#include "rt/codepage.h"
#include "rt/units.h"

namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The help texts of the field helps and the messages of the program (all shown by their
// negative number, so each record gives its own rectangle).
constexpr int kHelpNumbers[] = {28, 43, 44, 45, 46, 47, 48, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75,
                                1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 18, 25, 49, 51, 52, 53,
                                60, 61, 62, 76, 77, 84, 85, 86, 87, 88, 89};

// Where a message writes its value on row 22: column and width of each value.
struct ValueCells {
  int number;
  std::vector<std::pair<int, int>> cells;
};
const ValueCells kValueCells[] = {
    {9, {{21, 2}}},  {11, {{19, 2}}}, {60, {{26, 2}}}, {61, {{26, 2}}},           {62, {{22, 2}}},
    {88, {{26, 2}}}, {89, {{26, 3}}}, {85, {{27, 7}, {51, 7}}}, {86, {{27, 7}, {51, 7}}},
};
constexpr int kValueRow = 22;

class BokaHelp : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(mkhelp::compile(read_text(fs::path(TES_SOURCE_DIR) / "data/help/boka.txt"), "boka.txt", records_,
                                error))
        << error;
    for (const mkhelp::HelpRecord& r : records_) by_number_[r.number] = &r;
  }
  const mkhelp::HelpRecord* find(int n) const {
    const auto it = by_number_.find(n);
    return it == by_number_.end() ? nullptr : it->second;
  }
  std::vector<mkhelp::HelpRecord> records_;
  std::map<int, const mkhelp::HelpRecord*> by_number_;
};

TEST_F(BokaHelp, EveryNumberResolvesToTextInsideItsRectangle) {
  for (const int n : kHelpNumbers) {
    SCOPED_TRACE("help " + std::to_string(n));
    const mkhelp::HelpRecord* r = find(n);
    ASSERT_NE(r, nullptr);
    ASSERT_FALSE(r->lines.empty());
    const auto [col, row, width, height] = r->rect;
    EXPECT_GE(col, 1);
    EXPECT_GE(row, 1);
    EXPECT_LE(col + width - 1, 80);
    EXPECT_LE(row + height - 1, 24);
    EXPECT_EQ(static_cast<int>(r->lines.size()), height);
    for (const std::string& line : r->lines) EXPECT_LE(static_cast<int>(line.size()), width) << line;
  }
  // No record that the program does not show.
  EXPECT_EQ(records_.size(), std::size(kHelpNumbers));
}

TEST_F(BokaHelp, MessagesWithAValueLeaveItsCellsBlankOnRow22) {
  for (const ValueCells& v : kValueCells) {
    SCOPED_TRACE("message " + std::to_string(v.number));
    const mkhelp::HelpRecord* r = find(v.number);
    ASSERT_NE(r, nullptr);
    const auto [col, row, width, height] = r->rect;
    ASSERT_LE(row, kValueRow);
    ASSERT_GE(row + height - 1, kValueRow);
    ASSERT_LT(static_cast<std::size_t>(kValueRow - row), r->lines.size());
    std::string line = r->lines[static_cast<std::size_t>(kValueRow - row)];
    line.resize(static_cast<std::size_t>(width), ' ');
    for (const auto& [at, w] : v.cells) {
      EXPECT_GE(at, col);
      EXPECT_LE(at + w - 1, col + width - 1);
      EXPECT_EQ(line.substr(static_cast<std::size_t>(at - col), static_cast<std::size_t>(w)),
                std::string(static_cast<std::size_t>(w), ' '))
          << line;
      // The value follows text on its line: it is not a blank row.
      EXPECT_NE(line.substr(0, static_cast<std::size_t>(at - col)).find_first_not_of(' '), std::string::npos);
    }
  }
}

}  // namespace

namespace {

// The format lines of the listing masks (BOKAAUS.MSK): each writes its items, one of each
// edit descriptor's kind, within the 66 columns a listing line prints.
TEST(BokaListingMasks, FormatLinesWriteWithin66Columns) {
  const std::string file =
      rt::utf8_to_cp850(read_text(fs::path(TES_SOURCE_DIR) / "data/p1w/BOKAAUS.MSK"));
  std::istringstream in(file);
  std::string line;
  int formats = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line.resize(rt::len_trim(line));
    if (line.size() < 2 || line.front() != '(' || line.back() != ')') continue;
    SCOPED_TRACE(line);
    ++formats;
    // One item per data edit descriptor (a repeat count makes that many).
    std::vector<std::int32_t> ints;
    std::vector<float> reals;
    std::vector<std::string> texts;
    std::vector<char> kinds;
    bool quoted = false;
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
      const char ch = line[i];
      if (ch == '\'') {
        quoted = !quoted;
        continue;
      }
      if (quoted) continue;
      std::size_t j = i;
      int repeat = 0;
      while (j < line.size() && std::isdigit(static_cast<unsigned char>(line[j]))) repeat = repeat * 10 + (line[j++] - '0');
      const char d = static_cast<char>(std::toupper(static_cast<unsigned char>(line[j])));
      if (d != 'I' && d != 'F' && d != 'E' && d != 'A') {
        i = j;
        continue;
      }
      int width = 0;
      std::size_t k = j + 1;
      while (k < line.size() && std::isdigit(static_cast<unsigned char>(line[k]))) width = width * 10 + (line[k++] - '0');
      while (k < line.size() && (line[k] == '.' || std::isdigit(static_cast<unsigned char>(line[k])))) ++k;
      for (int r = 0; r < std::max(repeat, 1); ++r) {
        kinds.push_back(d);
        if (d == 'A') texts.push_back(std::string(static_cast<std::size_t>(width > 0 ? width : 16), 'x'));
      }
      i = k - 1;
    }
    ints.resize(kinds.size(), 1);
    reals.resize(kinds.size(), 1.0f);
    std::vector<rt::Item> items;
    std::size_t t = 0;
    for (std::size_t n = 0; n < kinds.size(); ++n) {
      if (kinds[n] == 'I') items.push_back(rt::item(ints[n]));
      else if (kinds[n] == 'A') items.push_back(rt::item(rt::CharsRef{texts[t].data(), texts[t].size()})), ++t;
      else items.push_back(rt::item(reals[n]));
    }
    rt::Chars<200> out;
    EXPECT_TRUE(rt::write_internal(out.ref(), line, items).ok());
    EXPECT_LE(rt::len_trim(out.view()), 66u) << out.trimmed();
  }
  EXPECT_GT(formats, 0);
}

}  // namespace

namespace masks_test {
namespace {

// The table masks of the two editors: the table from row T = p1 + p3 + 2 to the row above
// the panel row B = p1 + p3 + p5 - 97, which must stay on the screen above the status
// line, and not below `last_b` where the panel needs rows under it (the check boxes of
// the placement editor reach B + 12).
struct TableMask {
  int number;
  int last_b;
};
const TableMask kTableMasks[] = {{30, 24}, {40, 12}};

using BokaMasks = MaskTest;

TEST_F(BokaMasks, TablesLieOnTheScreen) {
  write_file(program_ / "BOKARECH.MSK",
             rt::utf8_to_cp850(read_text(std::filesystem::path(TES_SOURCE_DIR) / "data/p1w/BOKARECH.MSK")));
  for (const TableMask& m : kTableMasks) {
    SCOPED_TRACE("mask " + std::to_string(m.number));
    boxes().clear();
    tes::rdmsk("BOKARECH.MSK", m.number);
    ASSERT_EQ(tes::rdmsk_status(), 0);
    const int t = tes::mskpar(1) + tes::mskpar(3) + 2;
    const int b = tes::mskpar(1) + tes::mskpar(3) + tes::mskpar(5) - 97;
    EXPECT_LT(t, b);
    EXPECT_LE(b, m.last_b);
  }
}

// The captions of the drawing options: in the editor's panel (mask 41 of BOKARECH.MSK,
// boxes 12 columns wide) and in the options dialog (mask 150 of fdmt_ein.msk): each fits
// its box and has a letter at its hotkey.
TEST_F(BokaMasks, OptionCaptionsFitWithALetterAtTheHotkey) {
  struct Source {
    const char* file;
    int mask;
  };
  for (const Source src : {Source{"BOKARECH.MSK", 41}, Source{"fdmt_ein.msk", 150}}) {
    write_file(program_ / src.file,
               rt::utf8_to_cp850(read_text(std::filesystem::path(TES_SOURCE_DIR) / "data/p1w" / src.file)));
  }
  for (const tes::Bkn4Option& o : tes::kBkn4Options) {
    SCOPED_TRACE("option bit " + std::to_string(o.bit));
    const struct {
      const char* file;
      int mask, text, width, hot;
    } captions[] = {{"BOKARECH.MSK", 41, o.panel_text, 12, o.panel_hot},
                    {"fdmt_ein.msk", 150, o.dialog_text, o.dialog_width, o.dialog_hot}};
    for (const auto& c : captions) {
      SCOPED_TRACE(std::string(c.file) + " mask " + std::to_string(c.mask) + " text " + std::to_string(c.text));
      boxes().clear();
      tes::rdmsk(c.file, c.mask);
      ASSERT_EQ(tes::rdmsk_status(), 0);
      const std::string text = tes::msktxt(c.text).trimmed();
      EXPECT_LE(static_cast<int>(text.size()), c.width) << text;
      ASSERT_GE(c.hot, 1);
      ASSERT_LE(c.hot, static_cast<int>(text.size())) << text;
      EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(text[static_cast<std::size_t>(c.hot - 1)]))) << text;
    }
  }
}

// The buttons of the bar-position editor (mask 31), its point editor (mask 33) and the
// placement editor (mask 41, whose text 23 holds four captions from characters 1, 10, 22 and
// 28): each caption as the editor cuts it from its text fits the button, nothing of the
// text is cut off, and a letter stands at the hotkey.
TEST_F(BokaMasks, ButtonCaptionsFitWithALetterAtTheHotkey) {
  write_file(program_ / "BOKARECH.MSK",
             rt::utf8_to_cp850(read_text(std::filesystem::path(TES_SOURCE_DIR) / "data/p1w/BOKARECH.MSK")));
  struct Button {
    int mask, text, from, width, hot;
  };
  const Button buttons[] = {{31, 1, 0, 7, 2},   {31, 2, 0, 6, 3},   {31, 7, 0, 16, 7},  {31, 9, 0, 15, 4},
                            {31, 8, 0, 20, 10}, {33, 5, 0, 7, 2},   {33, 6, 0, 6, 3},   {41, 1, 0, 7, 2},
                            {41, 2, 0, 6, 2},   {41, 23, 0, 9, 2},  {41, 23, 9, 12, 2}, {41, 23, 21, 6, 2},
                            {41, 23, 27, 13, 5}, {41, 18, 0, 11, 2}, {41, 17, 0, 10, 2}};
  for (const Button& b : buttons) {
    SCOPED_TRACE("mask " + std::to_string(b.mask) + " text " + std::to_string(b.text) + " from " +
                 std::to_string(b.from + 1));
    boxes().clear();
    tes::rdmsk("BOKARECH.MSK", b.mask);
    ASSERT_EQ(tes::rdmsk_status(), 0);
    const std::string whole = tes::msktxt(b.text).trimmed();
    // The caption: the button's part of the text; a part ends where the next one begins.
    const std::string rest = b.from < static_cast<int>(whole.size()) ? whole.substr(static_cast<std::size_t>(b.from)) : "";
    std::string caption = rest.substr(0, std::min<std::size_t>(rest.size(), static_cast<std::size_t>(b.width)));
    while (!caption.empty() && caption.back() == ' ') caption.pop_back();
    ASSERT_FALSE(caption.empty()) << whole;
    if (b.text != 23 || b.from == 27) {
      EXPECT_LE(static_cast<int>(rest.size()), b.width) << "cut off: " << whole;
    }
    ASSERT_LE(b.hot, static_cast<int>(caption.size())) << caption;
    EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(caption[static_cast<std::size_t>(b.hot - 1)]))) << caption;
  }
}

}  // namespace
}  // namespace masks_test
