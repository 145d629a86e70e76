#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "home_fixture.h"
#include "rt/chars.h"
#include "sys/io.h"
#include "sys/profile.h"

namespace {

namespace fs = std::filesystem;
using testing_home::HomeFixture;

class Profile : public HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    make_file("windows/tessaro.ini",
              "[Graphic]\r\nRes=3\r\nxpixels=960\r\n\r\n[VGAFont]\r\nFont_32 = t'Terminal'h12w8b \r\n"
              "[pfade]\r\nhelpRoot=C:\\TESSARO\\P1W\r\nquoted=\"a b \"\r\n");
    sys::set_notice_handler([this](std::string_view t) { notices_.emplace_back(t); });
  }
  void TearDown() override {
    sys::set_notice_handler({});
    HomeFixture::TearDown();
  }
  std::vector<std::string> notices_;
};

TEST_F(Profile, ReadsValuesIgnoringCase) {
  const struct {
    const char *section, *key, *expected;
  } cases[] = {
      {"Graphic", "Res", "3"},
      {"GRAPHIC", "res", "3"},
      {"vgafont", "FONT_32", "t'Terminal'h12w8b"},
      {"pfade", "helpRoot", "C:\\TESSARO\\P1W"},
      {"pfade", "quoted", "a b "},
      {"pfade", "fehlt", "DeFaUlT"},
      {"Fehlt", "Res", "DeFaUlT"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sys::profile_string("TESSARO.INI", c.section, c.key, "DeFaUlT", 256), c.expected)
        << c.section << "/" << c.key;
  }
  EXPECT_EQ(sys::profile_int("tessaro.ini", "graphic", "XPIXELS", 0), 960);
  EXPECT_EQ(sys::profile_int("tessaro.ini", "graphic", "ypixels", 7), 7);
  EXPECT_TRUE(notices_.empty());
}

TEST_F(Profile, MissingFileGivesDefaultsWithTrailingBlanksDropped) {
  EXPECT_EQ(sys::profile_string("tesaroKZ.ini", "Bueroname", "Fuss2", " ", 79), "");
  EXPECT_EQ(sys::profile_string("tesaroKZ.ini", "Bueroname", "Fuss_N", "KUNDE", 79), "KUNDE");
  EXPECT_EQ(sys::profile_int("tesaroKZ.ini", "Graphic", "Res", 0), 0);
  EXPECT_TRUE(notices_.empty());
}

TEST_F(Profile, ValueIsCutToTheMaximumLength) {
  EXPECT_EQ(sys::profile_string("tessaro.ini", "VGAFont", "Font_32", "", 5), "t'Ter");
  rt::Chars<10> buf("**********");
  EXPECT_EQ(sys::profile_string("tessaro.ini", "VGAFont", "Font_32", "", buf.ref()), 9u);
  EXPECT_EQ(std::string(buf.data(), 10), std::string("t'Termina\0", 10));
  rt::Chars<6> small("######");
  EXPECT_EQ(sys::profile_string("tessaro.ini", "Graphic", "Res", "", small.ref()), 1u);
  EXPECT_EQ(std::string(small.data(), 6), std::string("3\0####", 6));
}

TEST_F(Profile, WrittenValuesReadBack) {
  ASSERT_TRUE(sys::write_profile_string("tessaro.ini", "graphic", "XPIXELS", "800"));
  ASSERT_TRUE(sys::write_profile_string("tessaro.ini", "Neu", "Schl\x81ssel", "\x84\x94\x81"));
  EXPECT_EQ(sys::profile_int("tessaro.ini", "Graphic", "xpixels", 0), 800);
  EXPECT_EQ(sys::profile_string("tessaro.ini", "NEU", "SCHL\x81SSEL", "", 80), "\x84\x94\x81");
  EXPECT_EQ(sys::profile_string("tessaro.ini", "VGAFont", "Font_32", "", 80), "t'Terminal'h12w8b");
  const std::string text = slurp(home_ / "windows/tessaro.ini");
  // One section, one key: the existing names keep their spelling.
  EXPECT_NE(text.find("[Graphic]\r\n"), std::string::npos);
  EXPECT_EQ(text.find("[graphic]"), std::string::npos);
  EXPECT_NE(text.find("xpixels=800\r\n"), std::string::npos);
  EXPECT_EQ(text.find("\n\n"), std::string::npos) << "every line ends with CR LF";
  // The write left no temporary file.
  int files = 0;
  for (const auto& e : fs::directory_iterator(home_ / "windows")) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
}

TEST_F(Profile, ResolutionWrittenWithZeroByteReadsAsTheDigit) {
  // "Res" is written as one digit followed by a zero byte.
  const char res[2] = {'2', '\0'};
  ASSERT_TRUE(sys::write_profile_string("tessaro.ini", "Graphic", "Res", std::string_view(res, 2)));
  EXPECT_EQ(sys::profile_string("tessaro.ini", "Graphic", "Res", "", 80), "2");
  EXPECT_EQ(sys::profile_int("tessaro.ini", "Graphic", "Res", 0), 2);
  EXPECT_EQ(slurp(home_ / "windows/tessaro.ini").find('\0'), std::string::npos);
}

TEST_F(Profile, ZeroByteInTheFileEndsTheValue) {
  make_file("windows/z.ini", std::string("[s]\r\nk=12\0" "34\r\nm=5\r\n", 18));
  EXPECT_EQ(sys::profile_string("z.ini", "s", "k", "", 80), "12");
  EXPECT_EQ(sys::profile_int("z.ini", "s", "m", 0), 5);
}

TEST_F(Profile, NewFileIsCreated) {
  ASSERT_TRUE(sys::write_profile_string("neu.ini", "Bueroname", "Fuss1", "Firma"));
  EXPECT_EQ(slurp(home_ / "windows/neu.ini"), "[Bueroname]\r\nFuss1=Firma\r\n");
}

TEST_F(Profile, UnreadableFileGivesAMessageAndDefaults) {
  make_dir("windows/kaputt.ini");
  EXPECT_EQ(sys::profile_string("kaputt.ini", "a", "b", "vorgabe", 80), "vorgabe");
  ASSERT_EQ(notices_.size(), 1u);
  EXPECT_NE(notices_[0].find("kaputt.ini"), std::string::npos);
  EXPECT_FALSE(sys::write_profile_string("kaputt.ini", "a", "b", "c"));
  EXPECT_TRUE(fs::is_directory(home_ / "windows/kaputt.ini"));
}

TEST_F(Profile, LogicalPathNamesAFileOnADrive) {
  make_file("drives/c/tessaro/p1w/helpsaro.ini", "[F.111]\r\nname=vevo0111.hlp\r\n");
  EXPECT_EQ(sys::profile_string("C:\\TESSARO\\P1W\\HELPSARO.INI", "f.111", "NAME", "vevo0000.hlp", 80),
            "vevo0111.hlp");
  EXPECT_EQ(sys::profile_string("C:\\TESSARO\\P1W\\HELPSARO.INI", "F.112", "name", "vevo0000.hlp", 80),
            "vevo0000.hlp");
}

// A file changed behind the process's back (by another process) is read again when its
// size or its modification time differs; one changed in neither is taken from the cache.
TEST_F(Profile, FileChangedByAnotherProcessIsReadAgain) {
  const fs::path ini = home_ / "windows/tessaro.ini";
  EXPECT_EQ(sys::profile_int("tessaro.ini", "Graphic", "Res", 0), 3);
  const struct {
    const char* what;
    std::string bytes;
    bool new_time;
    int res;
  } cases[] = {
      {"another size", "[Graphic]\r\nRes=42\r\n", false, 42},
      {"another size again", "[Graphic]\r\nRes=5\r\n", false, 5},
      {"the same size, another time", "[Graphic]\r\nRes=6\r\n", true, 6},
  };
  for (const auto& c : cases) {
    const auto before = fs::last_write_time(ini);
    {
      std::ofstream out(ini, std::ios::binary | std::ios::trunc);  // in place: the same file
      out << c.bytes;
    }
    if (c.new_time) fs::last_write_time(ini, before + std::chrono::seconds(7));
    else fs::last_write_time(ini, before);
    EXPECT_EQ(sys::profile_int("tessaro.ini", "Graphic", "Res", 0), c.res) << c.what;
    EXPECT_EQ(sys::profile_string("tessaro.ini", "Graphic", "xpixels", "-", 80), "-") << c.what;
  }
}

// The file is opened once for any number of reads, and once more after it changed.
TEST_F(Profile, FileIsReadOnceWhileItStaysTheSame) {
  sys::FaultScope count({});
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(sys::profile_int("tessaro.ini", "Graphic", "Res", 0), 3);
    EXPECT_EQ(sys::profile_string("tessaro.ini", "pfade", "helpRoot", "", 80), "C:\\TESSARO\\P1W");
    EXPECT_EQ(sys::profile_int("tessaro.ini", "Graphic", "fehlt", -1), -1);
  }
  EXPECT_EQ(sys::calls_made(sys::Call::Open), 1);
  make_file("windows/tessaro.ini", "[Graphic]\r\nRes=2\r\n");
  EXPECT_EQ(sys::profile_int("tessaro.ini", "Graphic", "Res", 0), 2);
  EXPECT_EQ(sys::profile_int("tessaro.ini", "Graphic", "Res", 0), 2);
  EXPECT_EQ(sys::calls_made(sys::Call::Open), 2);
}

// A read looks at the file once to see whether the cached form still holds: a file there
// under the name given costs one stat and no listing; a name in another case than the
// file's is looked for in the folder (the name as given, as written in the folder, then
// the entry found), and a missing file gives the default after the same look-up.
TEST_F(Profile, EachReadLooksAtTheFileOnce) {
  make_file("windows/Anders.INI", "[A]\r\nk=7\r\n");
  const struct {
    const char* file;
    const char* section;
    const char* key;
    std::int32_t value;
    int stats;
    int listings;
  } cases[] = {
      {"tessaro.ini", "Graphic", "Res", 3, 1, 0},
      {"anders.ini", "A", "k", 7, 3, 1},
      {"fehlt.ini", "A", "k", -1, 2, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sys::profile_int(c.file, c.section, c.key, -1), c.value) << c.file;
    for (int i = 0; i < 3; ++i) {
      sys::FaultScope count({});
      EXPECT_EQ(sys::profile_int(c.file, c.section, c.key, -1), c.value) << c.file;
      EXPECT_EQ(sys::calls_made(sys::Call::Stat), c.stats) << c.file;
      EXPECT_EQ(sys::calls_made(sys::Call::Opendir), c.listings) << c.file;
      EXPECT_EQ(sys::calls_made(sys::Call::Open), 0) << c.file;
    }
  }
}

// A write goes through the cache: the values read after it are the written ones, with no
// new reading of the file.
TEST_F(Profile, WriteThenReadInTheSameProcess) {
  EXPECT_EQ(sys::profile_int("tessaro.ini", "Graphic", "Res", 0), 3);
  ASSERT_TRUE(sys::write_profile_string("tessaro.ini", "Graphic", "Res", "1"));
  sys::FaultScope count({});
  EXPECT_EQ(sys::profile_int("tessaro.ini", "graphic", "res", 0), 1);
  EXPECT_EQ(sys::profile_int("tessaro.ini", "Graphic", "xpixels", 0), 960);
  EXPECT_EQ(sys::calls_made(sys::Call::Open), 0);
}

// Two processes writing one file: each write starts from the file as it stands, so the
// other's value is kept and the last write of a key wins.
TEST_F(Profile, WriteStartsFromWhatAnotherProcessWrote) {
  ASSERT_TRUE(sys::write_profile_string("tessaro.ini", "Graphic", "Res", "1"));
  // The other process rewrites the file (as every write does: a new file renamed over it).
  const fs::path other = make_file("windows/anderer.tmp", "[Graphic]\r\nRes=2\r\nxpixels=640\r\n");
  fs::rename(other, home_ / "windows/tessaro.ini");
  ASSERT_TRUE(sys::write_profile_string("tessaro.ini", "Graphic", "xpixels", "800"));
  EXPECT_EQ(sys::profile_int("tessaro.ini", "Graphic", "Res", 0), 2);
  EXPECT_EQ(sys::profile_int("tessaro.ini", "Graphic", "xpixels", 0), 800);
  EXPECT_EQ(slurp(home_ / "windows/tessaro.ini"), "[Graphic]\r\nRes=2\r\nxpixels=800\r\n");
}

}  // namespace
