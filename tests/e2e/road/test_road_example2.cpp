// The road of a new position on a fresh demo installation: the input program ZLT1_1,
// headless, enters the column of the second worked example in its pages, saves it and
// chooses compute; the calculation program ZLT1_2 designs and lists it; the viewer gets
// the listing. Each program's start of the next one is recorded (TES_SPAWN_LOG) and the
// test starts the recorded program itself.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "../suite_setup.h"
#include "example_columns.h"
#include "p1_fixture.h"
#include "rt/codepage.h"
#include "rt/units.h"
#include "timber/common/arb1_record.h"

namespace {

namespace fs = std::filesystem;

using p1test::quoted;
using p1test::read_file;
using p1test::text_lines;

std::string rstrip(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// A line of the spawn log: the started program and its arguments, tab-separated, with
// "\\", "\t" and "\n" escaped.
std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\t') {
      out.emplace_back();
    } else if (line[i] == '\\' && i + 1 < line.size()) {
      const char c = line[++i];
      out.back() += c == 't' ? '\t' : c == 'n' ? '\n' : c;
    } else {
      out.back() += line[i];
    }
  }
  return out;
}

// The keys of the road: a new position with the column of the second worked example,
// saved, then computed in display mode.
const char* const kInputScript =
    "on-end fail\n"
    "# manager: new position, its name, the end of the name mask\n"
    "key 1\nkey Enter\ntext BEISPIEL2\nkey Enter\nkey Enter\n"
    "# description: the first line, then the rest of the table\n"
    "text Beispiel 2\n"
    "key Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n"
    "key Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n"
    "key Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n"
    "# page 1: grade 5 (S 13) by its key, h = 20 cm, b = 12 cm\n"
    "key Alt+O\ntext 20\nkey Enter\ntext 12\nkey Enter\nkey PgDn\n"
    "# page 2: one row N -50, Qy 5, Qz left, My 5; deflection switch on; end step\n"
    "text Auflast und Wind\nkey Enter\ntext -50\nkey Enter\ntext 5\nkey Enter\nkey Enter\ntext 5\nkey Enter\n"
    "key Alt+E\nkey PgDn\nkey Enter\n"
    "# page 3: length 3.0 m; support cases 2 and load shape 2 as they are\n"
    "text 3\nkey Enter\nkey PgDn\nkey Enter\n"
    "# page 4: the derived lengths\n"
    "key PgDn\nkey Enter\n"
    "# manager: compute the position, display mode as the dialog proposes\n"
    "key 3\nkey Enter\ntext BEISPIEL2\nkey Enter\nkey PgDn\n";

struct ProgramRun {
  int status = -1;
  std::vector<std::string> started;  // the last program started, with its arguments
};

class RoadExample2 : public e2etest::SuiteFixture<RoadExample2> {
 public:
  static void set_up_suite() {
    root_ = e2etest::temp_folder((fs::temp_directory_path() / "tes_road_XXXXXX").string());
    fs::create_directories(root_ / "shots");
    const std::string setup = quoted(TES_BIN_DIR "/tes-setup") + " --demo --home " + quoted(home().string()) +
                              " > " + quoted((root_ / "setup.out").string()) + " 2>&1";
    e2etest::need(std::system(setup.c_str()) == 0, setup + ": " + read_file(root_ / "setup.out"));
    std::ofstream(root_ / "input.script") << kInputScript;
    input_ = run("ZLT1_1", {}, root_ / "input.script");
    compute_ = run("ZLT1_2", {});
    if (compute_.started.size() > 1) {
      std::vector<std::string> args(compute_.started.begin() + 1, compute_.started.end());
      args.insert(args.end(), {"--out", (root_ / "view").string()});
      view_ = run(compute_.started[0], args);
    }
  }

 protected:
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  static fs::path home() { return root_ / "home"; }
  static fs::path project() { return home() / "drives/c/TESSARO/W1/D1"; }
  static fs::path p1w() { return home() / "drives/c/TESSARO/P1W"; }
  // The new position takes the first slot after the demo positions.
  static fs::path stored(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "dat0012.%03d", n);
    return project() / name;
  }
  static std::string log(const char* name) { return read_file(root_ / name); }

  // Runs a program of the build headless in the programs' working folder.
  static ProgramRun run(const std::string& program, const std::vector<std::string>& args, const fs::path& script = {}) {
    const fs::path spawn = root_ / "spawn.log";
    std::ofstream(spawn, std::ios::trunc).close();
    std::string cmd = "cd " + quoted(p1w().string()) + " && env TESSARO_HOME=" + quoted(home().string()) +
                      " TES_BACKEND=headless TES_SHOTS=" + quoted((root_ / "shots").string()) +
                      " TES_SPAWN_LOG=" + quoted(spawn.string()) +
                      " TES_OSTREL_LOG=" + quoted((root_ / "ostrel.log").string());
    if (!script.empty()) cmd += " TES_SCRIPT=" + quoted(script.string());
    cmd += " " + quoted(std::string(TES_BIN_DIR) + "/" + program);
    for (const std::string& a : args) cmd += " " + quoted(a);
    cmd += " >> " + quoted((root_ / "programs.out").string()) + " 2>&1";
    ProgramRun r;
    const int st = std::system(cmd.c_str());
    r.status = st != -1 && WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    const std::vector<std::string> started = text_lines(read_file(spawn));
    if (!started.empty()) r.started = fields(started.back());
    return r;
  }
  static std::string diag() {
    return "programs:\n" + log("programs.out") + "boxes:\n" + read_file(root_ / "shots/boxes.log") + "ostrel:\n" +
           log("ostrel.log");
  }

  static fs::path root_;
  static ProgramRun input_, compute_, view_;
};

fs::path RoadExample2::root_;
ProgramRun RoadExample2::input_, RoadExample2::compute_, RoadExample2::view_;

TEST_F(RoadExample2, InputProgramSavesTheColumnAndHandsItOver) {
  ASSERT_EQ(input_.status, 0) << diag();
  EXPECT_EQ(input_.started, (std::vector<std::string>{"ZLT1_2"})) << diag();
  // No box on the way (a save that reports a file is one).
  EXPECT_EQ(read_file(root_ / "shots/boxes.log").find("box "), std::string::npos) << diag();

  rt::OpenSpec spec;
  spec.host_path = stored(1).string();
  spec.status = rt::OpenStatus::Old;
  spec.form = rt::Form::Unformatted;
  spec.read_only = true;
  ASSERT_TRUE(rt::open(44, spec).ok());
  tes::Arb1Zlt1 r;
  const tes::Arb1Status st = tes::arb1_read(44, r);
  rt::close(44);
  ASSERT_EQ(st, tes::ARB1_OK);
  // What the design reads is the worked example's column.
  tes::Arb1Zlt1 want = timber_test::column(12, 20, -50);
  want.LoadSumH = {-50, 5, 0, 5, 0};
  EXPECT_EQ(r.GradeNumber, 5);
  EXPECT_EQ(r.GradeKind, 1);
  EXPECT_EQ(r.SectionKind, 1);
  EXPECT_EQ(r.SectionB, 12.0f);
  EXPECT_EQ(r.SectionH, 20.0f);
  EXPECT_EQ(r.NetSection, 0);
  EXPECT_EQ(r.FactorFlag, 0);
  EXPECT_EQ(r.UseHZ, 0);
  EXPECT_EQ(r.LoadCountH, 1);
  EXPECT_EQ(r.LoadNameH[0].trimmed(), "Auflast und Wind");
  EXPECT_EQ(r.LoadSumH, want.LoadSumH);
  EXPECT_EQ(r.ColumnLength, 3.0f);
  EXPECT_EQ(r.SupportCaseY, 2);
  EXPECT_EQ(r.SupportCaseZ, 2);
  EXPECT_EQ(r.LoadShapeY1, 2);
  EXPECT_EQ(r.DeflectionH, 1);
  EXPECT_EQ(r.BucklingLengthY1, 3.0f);
  EXPECT_EQ(r.BucklingLengthZ1, 3.0f);
  EXPECT_EQ(r.BucklingLengthZ2, 3.0f);
  EXPECT_EQ(r.BucklingLengthY2, 0.0f);  // no moment about z: not needed, cleared
  // The plan record names the new position, its input stored.
  const std::string rec = read_file(project() / "PLANN").substr(11 * 400, 400);
  EXPECT_EQ(rec.substr(345, 21), "BEISPIEL2       F.086");
  EXPECT_EQ(rec[0], '1');
}

TEST_F(RoadExample2, CalculationListsRecordsUnlocksAndStartsTheViewer) {
  ASSERT_EQ(compute_.status, 0) << diag();
  EXPECT_EQ(compute_.started,
            (std::vector<std::string>{"Lexor32", "/s", "ZLT1", "/prj", "C:\\DEMO", "/pos", "BEISPIEL2"}))
      << diag();
  // The listing: the input listing, then the result listing of the worked example.
  const std::string listing = rt::cp850_to_utf8(read_file(stored(3)));
  std::string text;
  for (const std::string& l : text_lines(listing)) text += l + "\n";
  const std::size_t results = text.find("\\  23   2   0\n");
  ASSERT_NE(results, std::string::npos) << text;
  EXPECT_EQ(text.substr(0, results), read_file(fs::path(ROAD_GOLDEN) / "example2_input.lst"));
  EXPECT_EQ(text.substr(results), read_file(fs::path(TIMBER_GOLDEN) / "example2.lst"));
  // Recorded as calculated: the listing's flag in the plan record.
  const std::string rec = read_file(project() / "PLANN").substr(11 * 400, 400);
  EXPECT_EQ(rec.substr(0, 3), "101") << rec.substr(0, 20);
  // Locked for the calculation and unlocked at its end; no lock is left.
  const std::string ostrel = log("ostrel.log");
  const std::size_t lock = ostrel.find("LockPosition\t12\t");
  const std::size_t unlock = ostrel.find("UnLockPosition\t12\t");
  ASSERT_NE(lock, std::string::npos) << ostrel;
  ASSERT_NE(unlock, std::string::npos) << ostrel;
  EXPECT_LT(lock, unlock);
  std::error_code ec;
  EXPECT_TRUE(fs::is_empty(project() / "LOCKS", ec) || !fs::exists(project() / "LOCKS")) << ec.message();
  // The hand-over names the batch program to return to.
  const std::vector<std::string> arbi = text_lines(read_file(p1w() / "arbi"));
  ASSERT_GE(arbi.size(), 19u);
  EXPECT_EQ(rstrip(arbi[18]), "STAPEL.EXE");
}

TEST_F(RoadExample2, ViewerShowsTheListingText) {
  ASSERT_EQ(view_.status, 0) << diag();
  const std::string shown = read_file(root_ / "view" / "dat0012.003.txt");
  ASSERT_FALSE(shown.empty()) << diag();
  // The listing's lines without its control records; a heading record shows its text
  // (its length counts the listing's bytes, so it is cut before the conversion).
  std::vector<std::string> want;
  for (const std::string& l : text_lines(read_file(stored(3)))) {
    if (l.empty() || l[0] != '\\') {
      want.push_back(rstrip(rt::cp850_to_utf8(l)));
    } else if (l.size() > 13 && l.substr(1, 4) == "  30") {
      want.push_back(rstrip(rt::cp850_to_utf8(l.substr(13, static_cast<std::size_t>(std::stoi(l.substr(9, 4)))))));
    }
  }
  // Each page's lines stand between the two rules that set off the page's head and foot.
  std::vector<std::string> got;
  bool body = false;
  for (std::string l : text_lines(shown)) {
    l.erase(std::remove(l.begin(), l.end(), '\f'), l.end());
    if (l == std::string(80, '-')) {
      body = !body;
      continue;
    }
    if (body) got.push_back(rstrip(l));
  }
  while (!want.empty() && want.back().empty()) want.pop_back();
  while (!got.empty() && got.back().empty()) got.pop_back();
  EXPECT_EQ(got, want);
}

}  // namespace
