// The plan-file path and the project-name lookup of the position selection.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "foundation/detail/ausw_pos.h"
#include "out_fixture.h"

namespace {

using namespace b3out_test;

// Compares the path text, its format and its length for project numbers of one and two digits,
// then tries an asterisk search limited to the first n characters. The name lookup runs in a
// fixture that points TESSARO_HOME at its own temporary folder, where drives/d takes the place of
// drive D, and puts the variable back before the folder is removed. Project 9 has a name file
// there, project 10 just its folder.
TEST(AuswPf, ProjectsBelowTenTakeOneDigitAndFromTenTwo) {
  struct Case {
    std::int32_t number;
    const char* format;
    const char* path;
    std::int32_t length;
  } cases[] = {{9, "(i1)", "D:\\tessaro\\W9\\d1\\plann", 22}, {10, "(i2)", "D:\\tessaro\\W10\\d1\\plann", 23}};
  for (const Case& c : cases) {
    std::int32_t length = 0;
    EXPECT_EQ(tes::Auswfm(c.number < 10 ? 1 : 2), c.format);
    EXPECT_EQ(tes::Auswpf('D', c.number, length), c.path);
    EXPECT_EQ(length, c.length);
  }
}

TEST(AuswWc, OnlyTheFirstNCharactersAreSearchedForAnAsterisk) {
  EXPECT_TRUE(tes::Auswwc(16, "F*"));
  EXPECT_FALSE(tes::Auswwc(16, "FUND1"));
  // With n = 2 the search sees FU alone; the asterisk is the third character and is found with n =
  // 3.
  EXPECT_FALSE(tes::Auswwc(2, "FU*"));
  EXPECT_TRUE(tes::Auswwc(3, "FU*"));
}

class AuswNm : public InFolder {
 protected:
  void SetUp() override {
    InFolder::SetUp();
    const char* old = ::getenv("TESSARO_HOME");
    had_home_ = old != nullptr;
    // Copied at once, because a later setenv may invalidate the pointer getenv gave.
    if (had_home_) old_home_ = old;
    ::setenv("TESSARO_HOME", dir_.c_str(), 1);
    fs::create_directories(dir_ / "drives/d/tessaro/W9");
    fs::create_directories(dir_ / "drives/d/tessaro/W10");
    // The literal is split after \xe1 because the hex escape would otherwise take the e as a
    // further digit.
    std::ofstream(dir_ / "drives/d/tessaro/W9/$.nam", std::ios::binary) << "Wohnhaus Lindenstra\xe1" "e\r\nzweite Zeile\r\n";
  }
  void TearDown() override {
    if (had_home_)
      ::setenv("TESSARO_HOME", old_home_.c_str(), 1);
    else
      ::unsetenv("TESSARO_HOME");
    InFolder::TearDown();
  }
  std::string name(char drive, std::int32_t number, std::int32_t* length = nullptr) {
    // Prefilled, so a call that leaves the field untouched shows up as a wrong name.
    rt::Chars<37> n("vorher");
    std::int32_t len = 0;
    tes::Auswnm(n, drive, number, len);
    if (length) *length = len;
    return n.trimmed();
  }
  bool had_home_ = false;
  std::string old_home_;
};

TEST_F(AuswNm, TheFirstLineOfTheNameFileIsTheProjectsName) {
  std::int32_t length = 0;
  EXPECT_EQ(name('D', 9, &length), "Wohnhaus Lindenstra\xe1" "e");
  EXPECT_EQ(length, 22);
  EXPECT_EQ(name('d', 9), "Wohnhaus Lindenstra\xe1" "e");
}

TEST_F(AuswNm, AMissingNameFileOrAnInvalidProjectGivesUnbekannt) {
  std::int32_t length = 0;
  EXPECT_EQ(name('D', 10, &length), "unbekannt");  // a project folder without a name file
  // The length of project 10's plan path, as in the path test, not the 9 characters of the name.
  EXPECT_EQ(length, 23);
  // A letter outside C..Z or a number outside 1..80 opens nothing, even with a file there.
  fs::create_directories(dir_ / "drives/b/tessaro/W9");
  std::ofstream(dir_ / "drives/b/tessaro/W9/$.nam") << "Laufwerk B\r\n";
  for (auto [drive, number] : {std::pair{'B', 9}, std::pair{'1', 9}, std::pair{'D', 0}, std::pair{'D', 81}})
    EXPECT_EQ(name(drive, number), "unbekannt") << drive << number;
  fs::create_directories(dir_ / "drives/d/tessaro/W12");
  std::ofstream(dir_ / "drives/d/tessaro/W12/$.nam");  // empty
  EXPECT_EQ(name('D', 12), "unbekannt");
}

}  // namespace
