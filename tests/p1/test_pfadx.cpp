// The path table, the project search and the project identity.
#include <gtest/gtest.h>

#include <string>

#include "framework/project/pfadx.h"
#include "framework/project/prjnam.h"
#include "incl/allgpf.h"
#include "p1_fixture.h"

namespace {

namespace fs = std::filesystem;
using p1test::crlf_lines;
using p1test::read_file;
using p1test::write_file;

// A path table of 14 records with the given paths 1 to 10.
std::string path_table(const std::vector<std::string>& paths) {
  std::string t(14 * 52, ' ');
  t[0] = 1;
  t[1] = 0;
  for (std::size_t k = 0; k < paths.size(); ++k) {
    // Four records precede the paths, so path 1 starts at 4 * 52 = 208, path 2 at 260 and path 10
    // at 676.
    const std::size_t at = (k + 4) * 52;
    // The length is stored low byte first. The paths used here are short enough to leave the high
    // byte zero.
    t[at] = static_cast<char>(paths[k].size());
    t[at + 1] = 0;
    t.replace(at + 2, paths[k].size(), paths[k]);
  }
  return t;
}

// Fixture for the project search: a test places project folders with project_at, writes the path
// table with table, runs the search with pfadx and reads the outcome from the shared allgpf
// through path. The table and nampr.txt both name the current project, so tests compare them
// before and after.
class Search : public p1test::Install {
 protected:
  void SetUp() override {
    Install::SetUp();
    // The installation brings its own project W1, which a search would find. Without it each test
    // decides which projects exist.
    fs::remove_all(drive() / "TESSARO" / "W1");
    line2 = std::string(60, '2');
    // A project change must replace the first line of nampr.txt and keep the other two, so those
    // get recognizable texts.
    write_file(p1w() / "nampr.txt", "C:\\TESSARO\\W1\\D1\\\r\n" + line2 + "\r\nDrei\r\n");
  }
  // Paths 1 and 4 name the program folder, path 2 is the project the search tries first, and the
  // paths in between stay blank.
  void table(const std::string& path2, const std::string& path10 = "") {
    write_file(p1w() / "RECHNEN", path_table({"\\TESSARO\\P1W\\", path2, "", "\\TESSARO\\P1W\\", "", "", "", "", "",
                                              path10}));
  }
  void project_at(char d, int n) {
    // A folder counts as a project because it has a PLANN file; one blank record is enough.
    write_file(drive(d) / "TESSARO" / ("W" + std::to_string(n)) / "D1" / "PLANN", std::string(400, ' '));
  }
  std::int32_t pfadx() {
    // The preset -5 is no result of the search, so a status that was left unset would show up.
    std::int32_t st = -5;
    tes::Pfadx(1, st, 7, "RECHNEN");
    return st;
  }
  std::string path(int k) {
    const auto i = static_cast<std::size_t>(k - 1);
    // The text is taken by its stored length, since the fixed field is longer than the path.
    return std::string(tes::allgpf.path[i].data(), static_cast<std::size_t>(tes::allgpf.path_len[i]));
  }
  std::string line2;
};

TEST_F(Search, AProjectInPathTwoWritesNothing) {
  project_at('c', 3);
  table("C:\\TESSARO\\W3\\D1\\", "\\ANDERS\\");
  const std::string before = read_file(p1w() / "RECHNEN");
  const std::string pointer = read_file(p1w() / "nampr.txt");
  // Status 1 means that path 2 already leads to a project, so neither the table nor nampr.txt may
  // be rewritten.
  EXPECT_EQ(pfadx(), 1);
  EXPECT_EQ(path(2), "C:\\TESSARO\\W3\\D1\\");
  // Path 6 is blank in the table, yet it is filled with the program folder in lower case, even
  // though path 10 names another folder.
  EXPECT_EQ(path(6), "\\tessaro\\p1w\\");
  EXPECT_EQ(read_file(p1w() / "RECHNEN"), before);
  EXPECT_EQ(read_file(p1w() / "nampr.txt"), pointer);
}

TEST_F(Search, TheFirstNumberedProjectOfTheDriveIsTaken) {
  project_at('c', 12);
  project_at('c', 40);
  table("C:\\TESSARO\\W3\\D1\\");
  // W3 does not exist, so the search goes through the numbers and takes 12 before 40. Status 0
  // reports that path 2 was replaced.
  EXPECT_EQ(pfadx(), 0);
  EXPECT_EQ(path(2), "C:\\TESSARO\\W12\\D1\\");
  const std::string t = read_file(p1w() / "RECHNEN");
  // The new path has 18 characters, hex 12. It fills bytes 262 to 279, and blanks follow up to the
  // record's end at 312.
  EXPECT_EQ(t[260], '\x12');
  EXPECT_EQ(t[261], '\0');
  EXPECT_EQ(t.substr(262, 18), "C:\\TESSARO\\W12\\D1\\");
  EXPECT_EQ(t.substr(280, 32), std::string(32, ' '));
  EXPECT_EQ(t.size(), 14u * 52u);
  const auto lines = crlf_lines(read_file(p1w() / "nampr.txt"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "C:\\TESSARO\\W12\\D1\\");
  EXPECT_EQ(lines[1], line2);
  EXPECT_EQ(lines[2], "Drei");
}

TEST_F(Search, OtherDrivesAreSearchedFromC) {
  project_at('d', 1);
  // Neither W3 nor another project exists on C, so the search moves on to D.
  table("C:\\TESSARO\\W3\\D1\\");
  EXPECT_EQ(pfadx(), 0);
  EXPECT_EQ(path(2), "D:\\TESSARO\\W1\\D1\\");
}

TEST_F(Search, OversizedLengthsAndShortTablesAreClamped) {
  project_at('c', 3);
  std::string t = path_table({"\\TESSARO\\P1W\\", "C:\\TESSARO\\W3\\D1\\"});
  t[4 * 52] = 120;  // path 1 claims 120 characters
  // Cutting at 312 bytes keeps path 2 complete, which is enough to go on. The missing paths get
  // length 0, and the claimed 120 of path 1 is limited to the 50 characters a record can hold.
  t.resize(6 * 52);  // paths 3 to 10 missing
  write_file(p1w() / "RECHNEN", t);
  EXPECT_EQ(pfadx(), 1);
  EXPECT_EQ(tes::allgpf.path_len[0], 50);
  EXPECT_EQ(tes::allgpf.path_len[3], 0);
}

TEST_F(Search, NoProjectAnywhereEndsTheProgram) {
  table("C:\\TESSARO\\W3\\D1\\");
  const std::string before = read_file(p1w() / "RECHNEN");
  // The exit happens in a child process that works on the same files, so the comparison afterwards
  // still proves that nothing was written.
  EXPECT_EXIT(pfadx(), ::testing::ExitedWithCode(1), "Kein Projekt vorhanden - Programmstop");
  EXPECT_EQ(read_file(p1w() / "RECHNEN"), before);
}

TEST_F(Search, MissingPathTableSaysWhereTheInstallationIs) {
  // Started in the program folder of an installation that lacks its table, and where no
  // installation is.
  EXPECT_EXIT(pfadx(), ::testing::ExitedWithCode(1),
              "Pfadtabelle RECHNEN fehlt im aktuellen Ordner C:.TESSARO.P1W.*Programmordner C:.TESSARO.P1W der "
              "Installation .*Starten Sie das Programm dort");
  // The program folder is the current one, so the test leaves it before removing it.
  fs::current_path(drive());
  fs::remove_all(p1w());
  EXPECT_EXIT(pfadx(), ::testing::ExitedWithCode(1), "Diese Installation gibt es nicht: tes-setup legt sie an");
}

// A table cut inside a record, or before the project's path, names no folder right: the
// program ends naming the table, not a file the cut paths would have pointed to.
TEST_F(Search, DamagedTableEndsTheProgramNamingIt) {
  project_at('c', 3);
  // The sizes are an empty file, a cut inside path 1 at 215, an end just before path 2 at 260,
  // path 2 one byte short at 311, and a cut inside the last record at 718.
  for (const std::size_t size : std::initializer_list<std::size_t>{0, 4 * 52 + 7, 5 * 52, 6 * 52 - 1, 14 * 52 - 10}) {
    SCOPED_TRACE(size);
    write_file(p1w() / "RECHNEN", path_table({"\\TESSARO\\P1W\\", "C:\\TESSARO\\W3\\D1\\"}).substr(0, size));
    const std::string before = read_file(p1w() / "RECHNEN");
    // The pattern stops before the umlaut, so the match does not depend on its encoding.
    EXPECT_EXIT(pfadx(), ::testing::ExitedWithCode(1), "Die Pfadtabelle C:.TESSARO.P1W.RECHNEN ist besch");
    EXPECT_EQ(read_file(p1w() / "RECHNEN"), before);
  }
}

TEST_F(Search, TheOlderSearchForPlanDat) {
  table("C:\\TESSARO\\W3\\D1\\");
  std::int32_t st = 9;
  tes::Pfadp(1, st, 7, "RECHNEN");
  // Unlike Pfadx, this search reports a missing project with -1 and lets the program go on.
  EXPECT_EQ(st, -1);
  // An empty file will do, because the search asks for its existence and not its content.
  write_file(drive('d') / "TESSARO" / "W4" / "D1" / "PLAN.DAT", "");
  tes::Pfadp(1, st, 7, "RECHNEN");
  EXPECT_EQ(st, 0);
  EXPECT_EQ(path(2), "D:\\TESSARO\\W4\\D1\\");
  write_file(drive('c') / "TESSARO" / "W3" / "D1" / "PLAN.DAT", "");
  tes::Pfadp(1, st, 7, "RECHNEN");
  // Both W3 on C and W4 on D now have the file, so path 2 fits whichever of them it names.
  EXPECT_EQ(st, 1);
}

TEST_F(Search, SetAndNameTheProject) {
  table("C:\\TESSARO\\W3\\D1\\");
  project_at('d', 12);
  const std::string long_name = "Projekt Zw\x94lf mit einem sehr langen Namen dahinter";
  write_file(drive('d') / "TESSARO" / "W12" / "$.NAM", long_name + "\r\n");
  // Prjset is given no table name; the result is read back under the lower-case name.
  fs::rename(p1w() / "RECHNEN", p1w() / "rechnen");
  EXPECT_EQ(tes::Prjset('D', 0, 12), 1);
  const std::string t = read_file(p1w() / "rechnen");
  EXPECT_EQ(t.substr(260, 2), std::string("\x12\0", 2));
  EXPECT_EQ(t.substr(262, 18), "D:\\TESSARO\\W12\\D1\\");
  const auto lines = crlf_lines(read_file(p1w() / "nampr.txt"));
  EXPECT_EQ(lines[0], "D:\\TESSARO\\W12\\D1\\");
  EXPECT_EQ(lines[1], line2);

  rt::Chars<2> d;
  rt::Chars<39> name;
  std::int32_t n = 0;
  EXPECT_EQ(tes::Prjnam(d, name, n), 1);
  EXPECT_EQ(d, "D:");
  EXPECT_EQ(n, 12);
  // The field of 39 keeps 37 characters of the 50 in the name, then a blank, then a NUL at index
  // 38.
  EXPECT_EQ(name.view().substr(0, 38), long_name.substr(0, 37) + " ");
  EXPECT_EQ(name[38], '\0');
  // There is no W5 on D, so the lookup by drive and number answers 0.
  EXPECT_EQ(tes::Prjnmw('D', 5, name), 0);
}

}  // namespace

#include "framework/project/plan.h"
#include "framework/project/prjrld.h"
#include "incl/commal.h"
#include "incl/tes_pos.h"

namespace {

TEST_F(Search, ReloadAfterAProjectChangeReadsTheNewPlanFile) {
  project_at('c', 3);
  table("C:\\TESSARO\\W3\\D1\\");
  fs::rename(p1w() / "RECHNEN", p1w() / "rechnen");
  std::string other(400, ' ');
  other.replace(345, 5, "OTHER");
  write_file(drive('c') / "TESSARO" / "W12" / "D1" / "PLANN", other);
  std::int32_t st = 0;
  tes::Pfadx(1, st, 7, "rechnen");
  EXPECT_EQ(st, 1);
  // The page count belongs to the shared state that Plnget works with, and this fixture does not
  // set it.
  tes::commal.plan_pages = 1;
  tes::plannf();
  ASSERT_EQ(tes::Plnget(1), 0);
  // The buffer still comes from W3, whose record has no name. This makes the later OTHER proof of
  // a fresh read.
  EXPECT_EQ(tes::plan_buffer_record(1).substr(345, 5), "     ");
  ASSERT_EQ(tes::Prjset('C', 0, 12), 1);
  // Prjset changes the table on disk; Prjrld then brings the paths and the loaded buffer in line
  // with it.
  EXPECT_EQ(tes::Prjrld(), 0);
  EXPECT_EQ(path(2), "C:\\TESSARO\\W12\\D1\\");
  // The reload must not cost the user the slot taken before it.
  EXPECT_EQ(tes::tes_pos.plan_holder[0], 1);
  EXPECT_EQ(tes::plan_buffer_record(1).substr(345, 5), "OTHER");
  // The slot lives in global state, so it is given back for the tests that follow.
  tes::Plnrel(1);
}

}  // namespace
