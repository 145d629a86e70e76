// The position manager, its dialogs and the single-position driver in a real input program
// (TIN) on a demo installation, driven by headless key scripts.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../e2e/suite_setup.h"
#include "../p1/p1_fixture.h"
#include "framework/project/install_position.h"
#include "rt/codepage.h"

namespace manager_run {
namespace {

namespace fs = std::filesystem;
using p1test::crlf_lines;
using p1test::quoted;
using p1test::read_file;
using p1test::text_lines;
using p1test::write_file;

// Chooses entry n of the main menu.
std::string menu(int n) { return "key " + std::to_string(n) + "\nkey Enter\n"; }
// Accepts the 25 description lines and the table's end field.
std::string description() {
  std::string s;
  for (int i = 0; i < 26; ++i) s += "key Enter\n";
  return s;
}
// The name field, then the end-of-mask field.
std::string name(const std::string& n) { return "text " + n + "\nkey Enter\nkey Enter\n"; }
// The name field of the open dialog, its copy switch left off, the end-of-mask field.
std::string open(const std::string& n) { return "text " + n + "\nkey Enter\nkey Enter\nkey Enter\n"; }
// Accepts the input page: its text field, its number field and its end-of-mask field.
std::string page() { return "key Enter\nkey Enter\nkey Enter\n"; }

class ManagerRun : public e2etest::SuiteFixture<ManagerRun> {
 public:
  static void set_up_suite() {
    template_ = e2etest::temp_folder("/tmp/manager_tmpl.XXXXXX");
    const std::string cmd = quoted(TES_SETUP_EXE) + " --home " + quoted((template_ / "home").string()) +
                            " --demo --data " + quoted(TES_DATA_DIR) + " > /dev/null";
    e2etest::run_command(cmd);
  }

 protected:
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(template_, ec);
  }

  void SetUp() override {
    SuiteFixture::SetUp();
    if (HasFatalFailure()) return;
    char tmpl[] = "/tmp/manager_run.XXXXXX";
    root_ = mkdtemp(tmpl);
    home_ = root_ / "home";
    fs::copy(template_ / "home", home_, fs::copy_options::recursive);
    fs::create_directories(root_ / "shots");
    registers();
    // The hand-over record is rewritten in place: the installation holds one.
    std::string hand_over;
    for (int i = 0; i < 20; ++i) hand_over += " \r\n";
    write_file(p1w() / "arbi", hand_over);
    fresh_project(project());
    // Stand-ins of the programs the manager starts (recorded, never run).
    fs::create_directories(root_ / "bin");
    for (const char* prog : {"Lexor32", "KZMAN", "TCALC", "STAPEL", "HILFE", "CALC"}) {
      write_file(root_ / "bin" / prog, "#!/bin/sh\nexit 0\n");
      fs::permissions(root_ / "bin" / prog, fs::perms::owner_all);
    }
    pos1_ = add(project(), "POS1", "10100010000000011000", "Erste Position", "Zweite Zeile");
    for (const char* ext : {"001", "003", "007", "016", "017"})
      write_file(project() / (std::string("dat0001.") + ext), std::string("pos1 file ") + ext);
    stuetze_ = add(project(), "ST\x9ATZE 2", "10000000000000000000", "Stütze", "");
    write_file(project() / "dat0002.001", "stuetze input");
    pos3_ = add(project(), "POS3", "10000000000000000000", "Temporär", "");
    write_file(project() / "dat0003.001", "pos3 input");
    patch_plan(project(), pos3_, 90, "    1");
  }
  void TearDown() override {
    std::error_code ec;
    for (auto& e : fs::recursive_directory_iterator(root_, ec))
      fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root_, ec);
  }

  fs::path drive() const { return home_ / "drives" / "c"; }
  fs::path p1w() const { return drive() / "TESSARO" / "P1W"; }
  fs::path project() const { return drive() / "TESSARO" / "W1" / "D1"; }
  fs::path shots() const { return root_ / "shots"; }

  // Program-name file and version register record of the program code F.099.
  void registers() {
    std::string names = read_file(p1w() / "pronamew");
    if (names.size() < 35 * 58) names.resize(35 * 58, ' ');
    names.replace(34 * 58, 58, std::string("TIN.EXE     TIN         Testeingabe St\x81tze").append(58 - 42, ' '));
    write_file(p1w() / "pronamew", names);
    std::string versions = read_file(p1w() / "versv");
    if (versions.size() < 35 * 15) versions.resize(35 * 15, ' ');
    versions.replace(34 * 15, 15, "V1.0 21.12.2026");
    write_file(p1w() / "versv", versions);
  }
  static void fresh_project(const fs::path& folder) {
    fs::create_directories(folder);
    for (const auto& e : fs::directory_iterator(folder)) {
      const std::string n = e.path().filename().string();
      if (n.size() > 3 && (n.substr(0, 3) == "dat" || n.substr(0, 3) == "DAT")) fs::remove(e.path());
    }
    write_file(folder / "PLANN", std::string(10 * 20 * 400, ' '));
  }
  static std::int32_t add(const fs::path& folder, const std::string& name, const std::string& flags,
                          const std::string& desc1, const std::string& desc2) {
    tes::NewPosition p;
    p.name = name;
    p.code = "F.099";
    p.flags = flags;
    p.desc1 = rt::utf8_to_cp850(desc1);
    p.desc2 = rt::utf8_to_cp850(desc2);
    p.description = {"Beschreibung " + name};
    return tes::Install_position(folder.string(), p, 10);
  }
  static void patch_plan(const fs::path& folder, std::int32_t r, std::size_t at, std::string_view bytes) {
    std::string plan = read_file(folder / "PLANN");
    plan.replace(static_cast<std::size_t>(r - 1) * 400 + at, bytes.size(), bytes);
    write_file(folder / "PLANN", plan);
  }
  std::string record(std::int32_t r, const fs::path& folder = {}) const {
    return read_file((folder.empty() ? project() : folder) / "PLANN")
        .substr(static_cast<std::size_t>(r - 1) * 400, 400);
  }

  // Runs the program with the script (and the arguments); its exit status.
  int run(const std::string& script, const std::string& args = "", const std::map<std::string, std::string>& env = {}) {
    ++runs_;
    const fs::path file = root_ / ("run" + std::to_string(runs_) + ".script");
    write_file(file, script);
    std::string cmd = "cd " + quoted(p1w().string()) + " && env TESSARO_HOME=" + quoted(home_.string()) +
                      " TES_BACKEND=headless TES_SCRIPT=" + quoted(file.string()) +
                      " TES_SHOTS=" + quoted(shots().string()) +
                      " TES_SPAWN_LOG=" + quoted((root_ / "spawn.log").string()) +
                      " TES_OSTREL_LOG=" + quoted((root_ / "ostrel.log").string()) +
                      " TIN_LOG=" + quoted((root_ / "manager.log").string()) +
                      " TES_USER=tester TIN_PROGRAMS=" + quoted((root_ / "bin").string());
    for (const auto& [k, v] : env) cmd += " " + k + "=" + quoted(v);
    cmd += " " + quoted(TIN_PROGRAM) + " " + args + " > " + quoted((root_ / "out.txt").string()) + " 2>&1";
    const int rc = std::system(cmd.c_str());
    if (rc == -1 || !WIFEXITED(rc)) return -1;
    return WEXITSTATUS(rc);
  }
  std::vector<std::string> log() const { return text_lines(read_file(root_ / "manager.log")); }
  std::string boxes() const { return read_file(shots() / "boxes.log"); }
  std::string spawned() const { return read_file(root_ / "spawn.log"); }
  std::string notes() const { return read_file(root_ / "ostrel.log"); }
  std::string output() const { return read_file(root_ / "out.txt"); }
  std::vector<std::string> shot(const std::string& name) const {
    return text_lines(read_file(shots() / (name + ".txt")));
  }
  std::string shot_text(const std::string& name) const { return read_file(shots() / (name + ".txt")); }
  // Row r (1..25) of a dump.
  std::string row(const std::string& name, int r) const {
    const std::vector<std::string> rows = shot(name);
    return r >= 1 && static_cast<std::size_t>(r) <= rows.size() ? rows[static_cast<std::size_t>(r - 1)] : std::string();
  }
  // Sets the state line of stapcom (what the program finds at start-up).
  void stapcom_state(int state) {
    std::vector<std::string> l = stapcom();
    ASSERT_EQ(l.size(), 43u);
    l[21] = std::to_string(state) + std::string(13, ' ');
    std::string out;
    for (const auto& x : l) out += x + "\r\n";
    write_file(p1w() / "stapcom", out);
  }
  std::vector<std::string> stapcom() const { return crlf_lines(read_file(p1w() / "stapcom")); }
  std::vector<std::string> arbi() const { return crlf_lines(read_file(p1w() / "arbi")); }
  std::string diag() const {
    return "log:\n" + read_file(root_ / "manager.log") + "boxes:\n" + boxes() + "out:\n" + output();
  }

  static inline fs::path template_;
  fs::path root_, home_;
  std::int32_t pos1_ = 0, stuetze_ = 0, pos3_ = 0;
  int runs_ = 0;
};

TEST_F(ManagerRun, FixtureHasItsPositions) {
  EXPECT_EQ(pos1_, 1);
  EXPECT_EQ(stuetze_, 2);
  EXPECT_EQ(pos3_, 3);
}

// ---- main menu ------------------------------------------------------------------------

TEST_F(ManagerRun, MenuEntriesOpenTheirDialogs) {
  struct Case {
    int entry;
    int row;  // of the dialog's title
    const char* title;
  };
  const Case cases[] = {{1, 3, "Neue Position anlegen"},
                        {2, 3, "Position bearbeiten oder kopieren"},
                        {3, 2, "Position berechnen"},
                        {4, 3, "Position ausgeben"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    ASSERT_EQ(run("on-end fail\n" + menu(c.entry) + "shot dialog\nkey Esc\nshot back\nkey Esc\n"), 0) << diag();
    EXPECT_EQ(row("dialog", c.row).substr(0, 40).find(c.title), 4u) << shot_text("dialog");
    EXPECT_NE(shot_text("back").find("Positionsverwaltung"), std::string::npos) << shot_text("back");
  }
}

TEST_F(ManagerRun, ExtraEntryShowsItsTextAndNumber) {
  const std::string text = std::string(" Sonderaktion") + std::string(13, ' ') + " 9";
  EXPECT_EQ(run("on-end fail\nshot menu\n" + menu(5), "", {{"TIN_EXTRA", "9:" + text}, {"TIN_STOP", "9"}}), 49)
      << diag();
  // Entry 5 below the four entries of the list at column 20: its number in column 28 of
  // the entry, the state less 4. Choosing it returns its state at once.
  const std::string r = row("menu", 13);
  EXPECT_EQ(r.substr(19, 13), " Sonderaktion") << shot_text("menu");
  EXPECT_EQ(r.substr(45, 2), " 5") << shot_text("menu");
  ASSERT_FALSE(log().empty());
  EXPECT_EQ(log().back().substr(0, 12), "mask state 9");
}

TEST_F(ManagerRun, MatProgramShowsItsThirdEntry) {
  EXPECT_EQ(run("on-end fail\nshot menu\nkey Esc\n", "", {{"TIN_CODE", "F.090"}}), 0) << diag();
  EXPECT_NE(row("menu", 11).find(" Mattenreihen"), std::string::npos) << shot_text("menu");
}

TEST_F(ManagerRun, WriteProtectedProjectAsksAgainAndEndsWithoutWriting) {
  fs::permissions(project() / "PLANN", fs::perms::owner_read | fs::perms::group_read);
  ASSERT_EQ(run("on-end fail\n" + menu(1) + "answer OK\nshot menu\nkey Esc\n"), 0) << diag();
  EXPECT_NE(shot_text("menu").find("Positionsverwaltung"), std::string::npos) << shot_text("menu");
  EXPECT_TRUE(log().empty()) << diag();
  EXPECT_NE(boxes().find("ist schreibgesch\xC3\xBCtzt: Positionen"), std::string::npos) << diag();

  // The whole project write-protected: End leaves stapcom as it was.
  fs::permissions(project() / "PLANN", fs::perms::owner_all);
  const std::string before = read_file(p1w() / "stapcom");
  fs::permissions(project(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(run("on-end fail\nkey Esc\n"), 0) << diag();
  fs::permissions(project(), fs::perms::owner_all);
  EXPECT_EQ(read_file(p1w() / "stapcom"), before);
}

TEST_F(ManagerRun, EscInTheMainMenuWritesTheHandOverFilesAndEnds) {
  ASSERT_EQ(run("on-end fail\nkey Esc\n"), 0) << diag();
  const std::vector<std::string> s = stapcom();
  ASSERT_EQ(s.size(), 43u) << diag();
  EXPECT_EQ(s[21], "1" + std::string(13, ' '));
  EXPECT_EQ(s[34].substr(0, 7), "TIN.EXE");
  EXPECT_TRUE(fs::exists(project() / "LPOSN"));
  EXPECT_NE(notes().find("SetForeground_TessaroKZManager"), std::string::npos) << notes();
  EXPECT_TRUE(spawned().empty()) << spawned();
}

// ---- new position ---------------------------------------------------------------------

TEST_F(ManagerRun, NewPositionRefusesANameInUse) {
  ASSERT_EQ(run("on-end fail\n" + menu(1) + "text POS1\nkey Enter\nanswer OK\nshot kept\nkey Esc\nkey Esc\n"), 0)
      << diag();
  EXPECT_NE(boxes().find("Name schon vergeben oder Projekt voll"), std::string::npos) << boxes();
  EXPECT_NE(row("kept", 7).find("POS1"), std::string::npos) << shot_text("kept");
  EXPECT_TRUE(log().empty()) << diag();
}

TEST_F(ManagerRun, NewPositionWritesItsHandOverAndIsSaved) {
  write_file(p1w() / "arb16", "stale");
  ASSERT_EQ(run("on-end fail\n" + menu(1) + name("NEU") + description(), "", {{"TIN_STOP", "1"}}), 41) << diag();
  ASSERT_FALSE(log().empty());
  EXPECT_EQ(log().back().substr(0, 30), "mask state 1 name NEU number 4");
  const std::vector<std::string> a = arbi();
  ASSERT_GE(a.size(), 19u);
  EXPECT_EQ(a[8], "NEU" + std::string(13, ' '));
  EXPECT_EQ(a[9].substr(0, 11), "dat0004.001");
  EXPECT_EQ(a[4], "    1");
  EXPECT_EQ(a[18].find_first_not_of(' '), std::string::npos) << a[18];
  EXPECT_EQ(crlf_lines(read_file(p1w() / "arb0")).size(), 25u);
  EXPECT_FALSE(fs::exists(p1w() / "arb16"));

  // Through the input page and its save: the new position's plan record.
  ASSERT_EQ(run("on-end fail\n" + menu(1) + name("NEU") + description() + page() + "key Esc\n"), 0) << diag();
  const std::string r4 = record(4);
  EXPECT_EQ(r4.substr(345, 16), "NEU" + std::string(13, ' '));
  EXPECT_EQ(r4.substr(361, 5), "F.099");
  EXPECT_EQ(r4.substr(145, 6), "tester");
  EXPECT_EQ(r4[197], '/') << r4.substr(195, 25);
}

TEST_F(ManagerRun, PlanProgramNewPositionSkipsTheDescriptionEditor) {
  ASSERT_EQ(run("on-end fail\n" + menu(1) + "shot plan\n" + name("NEU") + "shot status\n", "",
                {{"TIN_CODE", "F.089"}, {"TIN_STOP", "1"}}),
            41)
      << diag();
  EXPECT_NE(row("plan", 3).find("Neuen Plan anlegen"), std::string::npos) << shot_text("plan");
  EXPECT_EQ(log().back().substr(0, 30), "mask state 1 name NEU number 4");
  const std::vector<std::string> lines = crlf_lines(read_file(p1w() / "arb0"));
  ASSERT_EQ(lines.size(), 25u);
  for (const auto& l : lines) EXPECT_EQ(l.find_first_not_of(' '), std::string::npos) << l;
}

// ---- open and copy --------------------------------------------------------------------

TEST_F(ManagerRun, OpenRefusesAnUnknownNameAndListsAPattern) {
  ASSERT_EQ(run("on-end fail\n" + menu(2) +
                "text XYZ\nkey Enter\nanswer OK\ntext P*\nkey Enter\nshot list\nkey Esc\n"
                "key Esc\nkey Esc\n"),
            0)
      << diag();
  EXPECT_NE(boxes().find("Position nicht vorhanden"), std::string::npos) << boxes();
  // Two candidates: the whole list at column 59 from row 8, a blank before each name.
  EXPECT_EQ(row("list", 8).substr(58, 6), " POS1 ") << shot_text("list");
  EXPECT_EQ(row("list", 9).substr(58, 6), " POS3 ") << shot_text("list");
}

TEST_F(ManagerRun, ListButtonListsEveryPositionOfTheProgram) {
  // The button " * " at column 17 + 17 of the name row.
  ASSERT_EQ(run("on-end fail\n" + menu(2) + "shot dialog\nclick 35 7\nshot list\nkey Esc\nkey Esc\nkey Esc\n"), 0)
      << diag();
  EXPECT_EQ(row("dialog", 7).substr(33, 3), " * ") << shot_text("dialog");
  EXPECT_EQ(row("list", 8).substr(58, 6), " POS1 ") << shot_text("list");
  EXPECT_EQ(row("list", 9).substr(58, 11), " STÜTZE 2 ") << shot_text("list");
  EXPECT_EQ(row("list", 10).substr(58, 6), " POS3 ") << shot_text("list");
}

TEST_F(ManagerRun, OpenLoadsThePositionAndMarksItInUse) {
  ASSERT_EQ(run("on-end fail\n" + menu(2) + open("STÜTZE 2") + description(), "", {{"TIN_STOP", "3"}}), 43)
      << diag();
  ASSERT_FALSE(log().empty());
  EXPECT_EQ(log().back().substr(0, 37), "mask state 3 name STÜTZE 2 number 2 ");
  EXPECT_EQ(read_file(p1w() / "arb1"), "stuetze input");
  EXPECT_EQ(record(2).substr(95, 6), "tester");
}

TEST_F(ManagerRun, AnotherUsersPositionIsReportedAndOpened) {
  patch_plan(project(), stuetze_, 95, "kollege");
  ASSERT_EQ(
      run("on-end fail\n" + menu(2) + open("STÜTZE 2") + "answer OK\n" + description(), "", {{"TIN_STOP", "3"}}),
      43)
      << diag();
  EXPECT_EQ(record(2).substr(95, 7), "kollege");
  EXPECT_NE(notes().find("von einem anderen Benutzer bearbeitet"), std::string::npos) << notes();
  ASSERT_FALSE(log().empty());
  EXPECT_EQ(log().back().substr(0, 12), "mask state 3");
}

TEST_F(ManagerRun, CopyTakesANewNameAndSavesTheSourceData) {
  const std::string mark_before = record(1).substr(95, 50);
  const std::string script = "on-end fail\n" + menu(2) + "text POS1\nkey Enter\n" + "key 1\nkey Enter\n" +
                             "text STÜTZE 2\nkey Enter\nanswer OK\n" + "text KOPIE\nkey Enter\n" + "key Enter\n" +
                             description() + page() + "key Esc\n";
  // The page leaves the loaded work files as they are: the save stores the source's data.
  ASSERT_EQ(run(script, "", {{"TIN_KEEP_FILES", "1"}}), 0) << diag();
  EXPECT_NE(boxes().find("Name der Kopie schon vergeben"), std::string::npos) << boxes();
  bool copied = false;
  for (const auto& l : log()) copied = copied || l.substr(0, 33) == "mask state 3 name KOPIE number 4 ";
  EXPECT_TRUE(copied) << diag();
  EXPECT_EQ(record(4).substr(345, 5), "KOPIE");
  EXPECT_EQ(read_file(project() / "dat0004.001"), read_file(project() / "dat0001.001"));
  EXPECT_EQ(record(1).substr(95, 50), mark_before);
}

// ---- output selection -----------------------------------------------------------------

TEST_F(ManagerRun, OutputOfAListedPositionGoesToTheViewer) {
  ASSERT_EQ(run("on-end fail\n" + menu(4) + "text POS1\nkey Enter\n"), 0) << diag();
  const std::vector<std::string> s = stapcom();
  ASSERT_EQ(s.size(), 43u);
  EXPECT_EQ(s[3].substr(0, 2), "1 ");
  for (int l = 17; l <= 20; ++l) EXPECT_EQ(s[static_cast<std::size_t>(l - 1)].substr(0, 2), "1 ") << l;
  EXPECT_EQ(s[21].substr(0, 2), "7 ");
  EXPECT_EQ(s[26].substr(0, 2), "0 ");
  const std::vector<std::string> starts = text_lines(spawned());
  ASSERT_FALSE(starts.empty()) << diag();
  // One start per line, the arguments separated by tabs: the viewer for the position.
  EXPECT_EQ(starts.back().substr(starts.back().size() - 10), "\t/pos\tPOS1") << spawned();
}

TEST_F(ManagerRun, OutputOfAPositionWithoutListingReturnsStateFive) {
  ASSERT_EQ(run("on-end fail\n" + menu(4) + "text STÜTZE 2\nkey Enter\n", "", {{"TIN_STOP", "5"}}), 45) << diag();
  EXPECT_EQ(log().back().substr(0, 12), "mask state 5");
}

TEST_F(ManagerRun, OutputOfATemporarySaveIsRefused) {
  ASSERT_EQ(run("on-end fail\n" + menu(4) + "text POS3\nkey Enter\nanswer OK\nkey Esc\nkey Esc\n"), 0) << diag();
  EXPECT_NE(notes().find("nur tempor"), std::string::npos) << notes();
  EXPECT_EQ(boxes().find("Position nicht vorhanden"), std::string::npos) << boxes();
  EXPECT_TRUE(spawned().empty());
}

// ---- single-position driver -----------------------------------------------------------

TEST_F(ManagerRun, DriverOpensTheNamedPosition) {
  stapcom_state(3);
  ASSERT_EQ(run("on-end fail\nkey Esc\n", "POS1"), 0) << diag();
  ASSERT_FALSE(log().empty()) << diag();
  EXPECT_EQ(log().front().substr(0, 34), "modifi state 3 name POS1 number 1 ");
  EXPECT_EQ(record(1).substr(95, 6), "tester");
  EXPECT_EQ(arbi()[8], "POS1" + std::string(12, ' '));
}

TEST_F(ManagerRun, DriverEndsWithStatusOneOnAnUnknownName) {
  stapcom_state(3);
  const std::string plan = read_file(project() / "PLANN");
  EXPECT_EQ(run("on-end fail\nanswer OK\n", "NICHTDA"), 1) << diag();
  EXPECT_NE(boxes().find("NICHTDA          POSITION NICHT VORHANDEN"), std::string::npos) << boxes();
  EXPECT_TRUE(spawned().empty());
  EXPECT_EQ(notes().find("SetForeground"), std::string::npos) << notes();
  EXPECT_EQ(read_file(project() / "PLANN"), plan);
  EXPECT_TRUE(log().empty());
}

TEST_F(ManagerRun, DriverConvertsTheArgumentToTheStoredCodePage) {
  stapcom_state(3);
  for (const std::string& arg : {std::string("'STÜTZE 2'"), std::string("\"$(printf 'ST\\334TZE 2')\"")}) {
    SCOPED_TRACE(arg);
    fs::remove(root_ / "manager.log");
    ASSERT_EQ(run("on-end fail\nkey Esc\n", arg), 0) << diag();
    ASSERT_FALSE(log().empty()) << diag();
    EXPECT_EQ(log().front().substr(0, 39), "modifi state 3 name STÜTZE 2 number 2 ");
  }
}

TEST_F(ManagerRun, DriverPrintRunReturnsStateFive) {
  stapcom_state(5);
  ASSERT_EQ(run("on-end fail\n", "POS1", {{"TIN_STOP", "5"}}), 45) << diag();
  EXPECT_EQ(log().front().substr(0, 14), "modifi state 5");
}

TEST_F(ManagerRun, DriverCreatesANewPositionOnce) {
  stapcom_state(1);
  ASSERT_EQ(run("on-end fail\nshot mask\ntext NEU\nkey Enter\nkey Enter\n" + description() + page(),
                "XXXXXXXXXXXXXXXX"),
            0)
      << diag();
  EXPECT_NE(row("mask", 3).find("Neue Position anlegen"), std::string::npos) << shot_text("mask");
  // The name field at column 17, after the caption's colon, starts empty.
  EXPECT_EQ(row("mask", 7).substr(15, 17), ":" + std::string(16, ' ')) << shot_text("mask");
  const std::vector<std::string> l = log();
  ASSERT_EQ(l.size(), 3u) << diag();  // the driver's return, the page, the save
  EXPECT_EQ(l[0].substr(0, 32), "modifi state 1 name NEU number 4");
  EXPECT_EQ(l[1], "page 0");
  EXPECT_EQ(l[2], "save 0");
  EXPECT_EQ(record(4).substr(345, 3), "NEU");
}

TEST_F(ManagerRun, DriverCancelledNewPositionEndsWithoutChaining) {
  stapcom_state(1);
  const std::string plan = read_file(project() / "PLANN");
  ASSERT_EQ(run("on-end fail\nkey Esc\n", "XXXXXXXXXXXXXXXX"), 0) << diag();
  EXPECT_TRUE(log().empty()) << diag();
  EXPECT_TRUE(spawned().empty()) << spawned();
  EXPECT_EQ(notes().find("SetForeground"), std::string::npos) << notes();
  EXPECT_EQ(read_file(project() / "PLANN"), plan);
}

TEST_F(ManagerRun, DriverStoresANewNameInTheStoredCodePage) {
  stapcom_state(1);
  ASSERT_EQ(run("on-end fail\nkey Enter\nkey Enter\n" + description() + page(), "'NÄHE'"), 0) << diag();
  EXPECT_EQ(record(4).substr(345, 4), "N\x8EHE");
}

// ---- temporary save -------------------------------------------------------------------

TEST_F(ManagerRun, F11OnThePageSavesTemporarily) {
  ASSERT_EQ(run("on-end fail\n" + menu(2) + open("POS1") + description() +
                "text Seite\nkey F11\nkey Esc\nkey Esc\n"
                "key Esc\n"),
            0)
      << diag();
  const std::vector<std::string> l = log();
  ASSERT_GE(l.size(), 2u) << diag();
  EXPECT_EQ(l[1], "ippa 0");
  EXPECT_EQ(read_file(project() / "dat0001.001"), read_file(p1w() / "arb1"));
  EXPECT_EQ(record(1).substr(85, 10), "    1    1");
}

TEST_F(ManagerRun, F11InTheMainMenuDoesNothing) {
  ASSERT_EQ(run("on-end fail\nkey F11\nkey Esc\n"), 0) << diag();
  EXPECT_TRUE(log().empty()) << diag();
}

TEST_F(ManagerRun, CancelledPageOffersTheTemporarySave) {
  struct Case {
    std::string chapter, answer;
    bool asked, saved;
  };
  const Case cases[] = {{"1", "key Enter\n", true, true}, {"1", "key Esc\n", true, false}, {"0", "", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chapter + c.answer);
    fs::remove(root_ / "manager.log");
    fs::remove(shots() / "boxes.log");
    const std::string stored = read_file(project() / "dat0001.001");
    ASSERT_EQ(run("on-end fail\n" + menu(2) + open("POS1") + description() + "key Esc\n" + c.answer + "key Esc\n", "",
                  {{"TIN_CHAPTER", c.chapter}, {"TIN_KEEP_FILES", "1"}}),
              0)
        << diag();
    EXPECT_EQ(boxes().find("dialog 112") != std::string::npos, c.asked) << boxes();
    bool saved = false;
    for (const auto& line : log()) saved = saved || line == "ippa 0";
    EXPECT_EQ(saved, c.saved) << diag();
    if (!c.saved) {
      EXPECT_EQ(read_file(project() / "dat0001.001"), stored);
    }
  }
}

// ---- frame commands -------------------------------------------------------------------

TEST_F(ManagerRun, AboutBoxShowsTheProgramsRecord) {
  ASSERT_EQ(run("on-end fail\nmenu 127\nanswer OK\nkey Esc\n"), 0) << diag();
  EXPECT_NE(boxes().find("dialog 103"), std::string::npos) << boxes();
  EXPECT_NE(boxes().find("\"Testeingabe Stütze\""), std::string::npos) << boxes();
}

// The field's whole text (20 characters) goes to the clipboard, in the window's code page.
TEST_F(ManagerRun, CopyFromThePageFieldPutsItsTextOnTheClipboard) {
  ASSERT_EQ(run("on-end fail\n" + menu(2) + open("POS1") + description() +
                    "text Größe\nkey Ctrl+C\nexpect-clipboard \"Größe               \"\nclipboard-fail on\nkey "
                    "Ctrl+C\nanswer OK\n"
                    "key Esc\nkey Esc\nkey Esc\n",
                "", {{"TIN_CHAPTER", "0"}}),
            0)
      << diag();
  EXPECT_NE(boxes().find("box \"CHYBA !!!\" \"Otvorenie Clipboardu\""), std::string::npos) << boxes();
}

TEST_F(ManagerRun, PasteInTheMenuFieldDoesNothing) {
  ASSERT_EQ(run("on-end fail\nclipboard \"2\"\nkey Ctrl+V\nshot menu\nkey Esc\n"), 0) << diag();
  EXPECT_NE(shot_text("menu").find("Positionsverwaltung"), std::string::npos);
  EXPECT_TRUE(log().empty()) << diag();
}

TEST_F(ManagerRun, ProjectChangeInTheMainMenuShowsTheNewProject) {
  const fs::path w2 = drive() / "TESSARO" / "W2" / "D1";
  fresh_project(w2);
  write_file(w2.parent_path() / "$.NAM", "Projekt Zwei\r\n");
  write_file(w2 / "steuern", read_file(project() / "steuern"));
  write_file(w2 / "LPOSN", read_file(project() / "LPOSN"));
  ASSERT_EQ(run("on-end fail\nkey F12\ndialog-click 3\ndialog-pick 1011 \"Projekt Zwei\"\nanswer OK\nanswer OK\n"
                "shot changed\nkey F12\nanswer OK\nshot same\nkey Esc\n"),
            0)
      << diag();
  EXPECT_NE(row("changed", 4).find("Projekt Zwei"), std::string::npos) << shot_text("changed");
  EXPECT_NE(row("same", 4).find("Projekt Zwei"), std::string::npos) << shot_text("same");
  EXPECT_TRUE(log().empty()) << diag();
}

TEST_F(ManagerRun, ProjectDialogOnThePageChangesNothing) {
  const std::string pointer = read_file(p1w() / "nampr.txt");
  ASSERT_EQ(run("on-end fail\n" + menu(2) + open("POS1") + description() +
                    "key F12\nanswer OK\nkey Esc\nshot menu\n"
                    "key Esc\n",
                "", {{"TIN_CHAPTER", "0"}}),
            0)
      << diag();
  EXPECT_NE(boxes().find("dialog 113"), std::string::npos) << boxes();
  EXPECT_NE(row("menu", 4).find("Demoprojekt"), std::string::npos) << shot_text("menu");
  EXPECT_EQ(read_file(p1w() / "nampr.txt"), pointer);
}

// ---- bad input ------------------------------------------------------------------------

TEST_F(ManagerRun, MissingMaskFileEndsThroughTheOpenError) {
  fs::remove(drive() / "TESSARO" / "hoKZ.msk");
  const std::string before = read_file(p1w() / "stapcom");
  const std::string plan = read_file(project() / "PLANN");
  EXPECT_NE(run("answer OK\nanswer OK\nanswer OK\n"), 0) << diag();
  EXPECT_NE(boxes().find("HOKZ.MSK"), std::string::npos) << boxes();
  EXPECT_EQ(read_file(p1w() / "stapcom"), before);
  EXPECT_EQ(read_file(project() / "PLANN"), plan);
}

TEST_F(ManagerRun, FilesMissingWhileRunningEndThroughTheOpenError) {
  struct Case {
    std::string file;    // removed after the start-up
    std::string script;  // reaches the first use of the file
    std::string named;   // as the open error names it
  };
  const Case cases[] = {
      {"stapcom", "key Esc\nanswer OK\n", "STAPCOM"},
      {"PLANN", menu(1) + "answer OK\n", "plann"},
      {"arbi", menu(1) + "text NEU\nkey Enter\nkey Enter\nanswer OK\n", "arbi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path where = c.file == "PLANN" ? project() / c.file : p1w() / c.file;
    const std::string kept = read_file(where);
    const std::string plan = read_file(project() / "PLANN");
    fs::remove(shots() / "boxes.log");
    EXPECT_NE(run(c.script, "", {{"TIN_REMOVE", where.string()}}), 0) << diag();
    EXPECT_NE(boxes().find("Fehler beim \xC3\x96"
                           "ffnen der Datei"),
              std::string::npos)
        << boxes();
    EXPECT_NE(boxes().find(c.named), std::string::npos) << boxes();
    EXPECT_FALSE(fs::exists(where)) << "made anew";
    if (c.file != "PLANN") {
      EXPECT_EQ(read_file(project() / "PLANN"), plan);
    }
    write_file(where, kept);
  }
}

}  // namespace
}  // namespace manager_run
