// The section sketches of screen 1 written into a metafile: the rectangles of the five
// type pictures and, for each section type, the names of its dimensions in their order.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "framework/project/metafile.h"
#include "incl/metcom.h"
#include "screens_fixture.h"
#include "timber/common/world.h"
#include "timber/zlt2/sketch.h"

namespace {

using zlt2_1_test::ScreenTest;

class Sketches : public ScreenTest {
 protected:
  static constexpr const char* kName = "TYP.MET";
  void start() {
    tes::Zeiini();
    tes::Metini(21, kName, 7, 0, 0, 0, 0);
    tes::metcom.rotation = 0.0f;
  }
  // The opcodes written since start() and the texts of the text records (opcode 8).
  void finish(std::vector<int>& opcodes, std::vector<std::string>& texts) {
    tes::Metend();
    std::istringstream in(read_file(std::filesystem::current_path() / kName));
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lines.push_back(l);
    }
    for (std::size_t i = 2; i < lines.size(); ++i) {
      const std::string& l = lines[i];
      if (l.size() != 2 || !std::isdigit(static_cast<unsigned char>(l[1]))) continue;
      opcodes.push_back(std::stoi(l));
      if (opcodes.back() == 8 && i + 2 < lines.size()) {
        std::string t = lines[i + 2];
        while (!t.empty() && t.back() == ' ') t.pop_back();
        texts.push_back(t);
        i += 2;
      }
    }
  }
};

// Seventeen rectangles: 3, 4, 5, 2 and 3 for the types 1 to 5; each is one move.
TEST_F(Sketches, TheTypePicturesAreSeventeenRectangles) {
  start();
  tes::Zl2_typ();
  std::vector<int> opcodes;
  std::vector<std::string> texts;
  finish(opcodes, texts);
  int moves = 0;
  for (int op : opcodes) moves += op == 4 ? 1 : 0;
  EXPECT_EQ(moves, 17);
  EXPECT_TRUE(texts.empty());
}

TEST_F(Sketches, EachTypeNamesItsDimensions) {
  const std::vector<std::vector<std::string>> want = {
      {"z", "y", "b1", "b2", "h2", "h1", "h1"},
      {"z", "y", "b1", "h2", "h1", "h1", "b2/2", "b2/2"},
      {"z", "y", "b2", "h2", "h1", "h1", "b1/2", "b1/2"},
      {"z", "y", "b1", "b2", "h2", "h1"},
      {"z", "y", "b1", "b2", "h2", "h1", "h3", "b3"},
  };
  for (std::int32_t type = 1; type <= 5; ++type) {
    SCOPED_TRACE(type);
    start();
    tes::Typdim(type);
    std::vector<int> opcodes;
    std::vector<std::string> texts;
    finish(opcodes, texts);
    EXPECT_EQ(texts, want[static_cast<std::size_t>(type - 1)]);
  }
}

}  // namespace
