// Support library services: copies, dates, write protection, page values, the manager
// stand-in, and the installer's position writer.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "framework/project/install_position.h"
#include "framework/project/pfadx.h"
#include "ostrel/files.h"
#include "p1_fixture.h"
#include "sys/io.h"

namespace {

namespace fs = std::filesystem;
using p1test::read_file;
using p1test::write_file;

// Exercises the support library through files in a test installation: each test prepares files or
// permissions, makes the calls and then checks the returned values and the bytes on disk. The
// copy, date and write protection tests rely on names being resolved from DOS-style or padded
// text. The later tests enter positions in the plan file and read path table records back through
// the project functions.
class Support : public p1test::Install {};

TEST_F(Support, CopyReplacesButNotAWriteProtectedTarget) {
  write_file(p1w() / "a", "new");
  write_file(p1w() / "b", "old");
  std::int32_t st = -1;
  // The explicit length 2 keeps the NUL in the source name, and the target name carries trailing
  // blanks. Both paddings must be stripped, or the copy would not end up in the plain file b.
  ostrel::copyf(std::string("a\0", 2), "b   ", st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(read_file(p1w() / "b"), "new");
  fs::permissions(p1w() / "b", fs::perms::owner_read);
  write_file(p1w() / "a", "newer");
  ostrel::copyf("a", "b", st);
  EXPECT_NE(st, 0);
  EXPECT_EQ(read_file(p1w() / "b"), "new");
  ostrel::copyf("missing", "c", st);
  EXPECT_NE(st, 0);
  EXPECT_FALSE(fs::exists(p1w() / "c"));
}

TEST_F(Support, ModifyDateAndWriteProtection) {
  rt::Chars<25> date("x");
  // The count 23 covers the 21 path characters, the written NUL and the literal's own terminator.
  // A file that does not exist must clear the preset "x".
  ostrel::modify_date(std::string("C:\\TESSARO\\W1\\D1\\none\0", 23), date);
  EXPECT_EQ(date, "");
  ostrel::modify_date("C:\\TESSARO\\W1\\D1\\PLANN", date);
  EXPECT_EQ(date.at1(3), '/');
  EXPECT_EQ(date.at1(6), '/');
  EXPECT_EQ(date.at1(11), ' ');
  // A stamp such as 05/01/2024 14:03:07 takes 19 characters, so six blanks fill the 25.
  EXPECT_EQ(date.view().substr(19), std::string(6, ' '));

  EXPECT_EQ(ostrel::Is_Projekt_Schreibgeschuzt("C:\\TESSARO\\W1\\D1\\plann"), 0);
  EXPECT_EQ(ostrel::Is_Projekt_Schreibgeschuzt("C:\\TESSARO\\W1\\D1\\plann1"), 0);
  fs::permissions(project() / "PLANN", fs::perms::owner_read);
  EXPECT_NE(ostrel::Is_Projekt_Schreibgeschuzt("C:\\TESSARO\\W1\\D1\\plann"), 0);
  // A folder that cannot be written protects its files, also the ones that can.
  fs::permissions(project() / "PLANN", fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(project(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_NE(ostrel::Is_Projekt_Schreibgeschuzt("C:\\TESSARO\\W1\\D1\\plann"), 0);
  EXPECT_NE(ostrel::Is_Projekt_Schreibgeschuzt("C:\\TESSARO\\W1\\D1\\plann1"), 0);
  // While the folder lacks write permission nothing in it can be created or removed, so the right
  // is given back before the test ends.
  fs::permissions(project(), fs::perms::owner_all);
}

TEST_F(Support, PageValuesAreKeptBetweenRuns) {
  std::int32_t a = 5, b = 6;
  // Mode 1 reads and mode 0 stores. With nothing stored yet the read must overwrite 5 and 6 with
  // zeros.
  ostrel::RW_Page_dbs(1, a, b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  a = 3;
  b = 12;
  ostrel::RW_Page_dbs(0, a, b);
  std::int32_t c = 0, d = 0;
  ostrel::RW_Page_dbs(1, c, d);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(d, 12);
  char sep = 0;
  ostrel::punkt_line(sep);
  EXPECT_TRUE(sep == '.' || sep == ',');
}

TEST_F(Support, TheManagerStandInRecordsItsArguments) {
  const std::string log = (home_ / "kzman.log").string();
  // The single quotes make the shell pass ZLT 1 as one argument, which the log shows by a tab
  // between the arguments and a blank inside the second.
  const std::string cmd = "TES_KZMAN_LOG='" + log + "' '" KZMAN_EXE "' /s 'ZLT 1'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(read_file(log), "/s\tZLT 1\n");
}

// A position that cannot be entered says which file failed and why; the plan file keeps
// its bytes.
TEST_F(Support, AnInstalledPositionThatCannotBeEnteredSaysWhy) {
  tes::NewPosition p;
  p.name = "DEMO1";
  std::string why;
  std::filesystem::remove(project() / "PLANN");
  EXPECT_EQ(tes::Install_position(project().string(), p, 1, &why), 0);  // no plan file
  EXPECT_NE(why.find("PLANN"), std::string::npos) << why;

  write_file(project() / "PLANN", std::string(20 * 400, 'x'));
  why.clear();
  // One page holds 20 records of 400 bytes, and none of them is blank. The text is cleared before
  // each call so that an earlier reason cannot satisfy the check.
  EXPECT_EQ(tes::Install_position(project().string(), p, 1, &why), 0);  // all 20 records taken
  EXPECT_NE(why.find("no free place"), std::string::npos) << why;

  write_file(project() / "PLANN", std::string(400, ' '));
  why.clear();
  {
    // The blank record offers a free place, so the failing rename is what stops the entry. The
    // inner block ends the fault before the file is read back.
    sys::FaultScope faults({{sys::Call::Rename, 1, ENOSPC, true}});
    ASSERT_TRUE(faults.ok());
    EXPECT_EQ(tes::Install_position(project().string(), p, 1, &why), 0);
  }
  EXPECT_NE(why.find("PLANN: " + std::string(std::strerror(ENOSPC))), std::string::npos) << why;
  EXPECT_EQ(read_file(project() / "PLANN"), std::string(400, ' '));
}

TEST_F(Support, InstalledPositionsTakeTheNextFreeRecords) {
  write_file(project() / "PLANN", std::string(400, ' '));
  tes::NewPosition p;
  p.name = "DEMO1";
  p.code = "F.086";
  p.desc1 = "Beispiel";
  p.description = {"Zeile 1", "Zeile 2"};
  EXPECT_EQ(tes::Install_position(project().string(), p, 1), 1);
  p.name = "DEMO2";
  // DEMO1 used up the single blank record, so DEMO2 is appended as record 2 and the file grows
  // from 400 to 800 bytes.
  EXPECT_EQ(tes::Install_position(project().string(), p, 1), 2);
  const std::string plan = read_file(project() / "PLANN");
  ASSERT_EQ(plan.size(), 800u);
  EXPECT_EQ(plan.substr(400 + 345, 5), "DEMO2");
  EXPECT_EQ(plan.substr(400 + 295, 8), "Beispiel");
  const auto lines = p1test::crlf_lines(read_file(project() / "dat0002.000"));
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[1], "Zeile 2" + std::string(59, ' '));
}

TEST_F(Support, PathTableRecordsAndTheCodeTable) {
  std::string t(14 * 52, ' ');
  // Record 2 starts at byte 52 with a two-byte length, low byte first, followed by the text.
  t.replace(52, 7, std::string("\x05\0F.086", 7));
  write_file(p1w() / "rechnen", t);
  std::int32_t st = -1;
  // A record has 52 bytes, two of them for the length. The claimed 70 and the 60 characters given
  // are therefore both cut to 50.
  tes::Dirwr(7, 70, std::string(60, 'z'), 1, st, 7, "rechnen");
  EXPECT_EQ(st, 0);
  std::int32_t len = 0;
  rt::Chars<80> text;
  tes::Dirrd(7, len, text, 1, st, 7, "rechnen");
  EXPECT_EQ(len, 50);
  EXPECT_EQ(text, std::string(50, 'z'));
  // Pfadc is given no file name, so Pfadh has to take in the table before it.
  tes::Pfadh(1, st, 7, "rechnen");
  std::int32_t value = 0;
  rt::Chars<5> code;
  tes::Pfadc(1, value, code);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(code, "F.086");
}

}  // namespace
