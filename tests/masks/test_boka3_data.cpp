// The installation data of the detailing program of the footings, checked as the program
// uses it: every help and message number it shows resolves to a record of boka.txt whose
// rectangle holds its text, and the messages that carry a value leave blank cells for it
// inside their rectangle on row 22.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "help_source.h"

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
