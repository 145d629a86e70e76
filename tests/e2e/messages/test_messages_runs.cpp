// What a user is told when a program finds its installation missing or damaged, before
// its window exists: the box names the file and the reason, reaches the box log like
// every other box, and the program ends with status 1. And a fresh installation, on which
// no input program has run, computing a demo position in a batch run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "demo_installation.h"
#include "framework/project/arbi.h"
#include "framework/project/chaina.h"
#include "framework/project/inialr.h"
#include "p1_fixture.h"
#include "p3/p3_fixture.h"
#include "timber/zlt1/zlt1_identity.h"

namespace {

namespace fs = std::filesystem;
using p1test::quoted;
using p1test::read_file;
using p1test::write_file;

class StartMessages : public e2etest::DemoInstallation<StartMessages> {
 public:
  static void set_up_suite() { make_template(ZLT1_1_EXE, "ZLT1_1", {"ZLT1_2", "STAPEL", "Lexor32", "KZMAN"}); }

  // Runs the input program in `folder` with an empty key script; its exit status.
  int run_in(const fs::path& folder) const {
    return start(script_variable(""), "sh -c " + quoted("cd " + quoted(folder.string()) + " && exec timeout -s KILL 60 " +
                                                        quoted(program_.string())));
  }
  std::string box_log() const { return read_file(root_ / "shots" / "boxes.log"); }
};

TEST_F(StartMessages, BoxesBeforeTheWindowNameTheFileAndReachTheBoxLog) {
  const std::string table = read_file(p1w() / "RECHNEN");
  const struct {
    const char* what;
    std::function<void(StartMessages&)> damage;
    const char* shown;  // in the box log (UTF-8)
  } cases[] = {
      {"missing version register", [](StartMessages& t) { fs::remove(t.p1w() / "versv"); },
       "Fehler beim Öffnen der Datei C:\\\\TESSARO\\\\P1W\\\\versv: Datei nicht gefunden\" -> OK (no window)"},
      {"path table cut inside path 1",
       [&table](StartMessages& t) { write_file(t.p1w() / "RECHNEN", table.substr(0, 4 * 52 + 9)); },
       "Die Pfadtabelle C:\\\\TESSARO\\\\P1W\\\\RECHNEN ist beschädigt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    c.damage(*this);
    EXPECT_EQ(run_in(p1w()), 1) << read_file(root_ / "out.txt");
    EXPECT_NE(box_log().find(c.shown), std::string::npos) << box_log();
    EXPECT_EQ(box_log().find("versv\""), std::string::npos) << "the damaged table is named, not versv";
  }
}

TEST_F(StartMessages, OutsideTheProgramFolderTheBoxSaysWhereTheInstallationIs) {
  EXPECT_EQ(run_in(drive() / "TESSARO"), 1) << read_file(root_ / "out.txt");
  const std::string log = box_log();
  EXPECT_NE(log.find("Die Pfadtabelle RECHNEN fehlt im aktuellen Ordner C:\\\\TESSARO\\\\"), std::string::npos) << log;
  EXPECT_NE(log.find("Programmordner C:\\\\TESSARO\\\\P1W der Installation " + home_.string()), std::string::npos)
      << log;
  EXPECT_NE(log.find("Starten Sie das Programm dort (" + p1w().string() + ")"), std::string::npos) << log;
}

namespace fresh {

namespace fs = std::filesystem;
using p1test::read_file;

// A fresh installation on which no input program has run: STAPEL and the calculation
// program ZLT1_2 side by side in its bin folder.
class FreshBatch : public e2etest::DemoInstallation<FreshBatch> {
 public:
  static void set_up_suite() {
    make_template(STAPEL_EXE, "STAPEL", {"Lexor32", "KZMAN"});
    fs::copy_file(ZLT1_2_EXE, bin() / "ZLT1_2");
    fs::copy_file(fs::path(TES_DATA_DIR) / "stapel.tab", bin() / "stapel.tab");
  }
  // The programs the last run started, one a line (recorded, not run).
  std::string spawned() const { return read_file(root_ / "spawn.log"); }
  int run(const fs::path& program) const { return start(script_variable(""), "timeout -s KILL 60 " + quoted(program.string())); }
  std::string said() const {
    return read_file(root_ / "out.txt") + read_file(root_ / "shots" / "boxes.log") + read_file(root_ / "ostrel.log");
  }
};

TEST_F(FreshBatch, ComputesADemoPositionBeforeAnyInputProgramStarted) {
  // The version register holds what the input program registers for its code at start.
  const std::string versv = read_file(p1w() / "versv");
  const std::size_t at = static_cast<std::size_t>(tes::program_number(tes::zlt1::kProgramCode) - 65) * 15;
  ASSERT_GE(versv.size(), at + 15);
  EXPECT_EQ(versv.substr(at, 15), tes::registered_version(tes::zlt1::kVersion).str() + tes::zlt1::kDate.str());

  // What the compute action leaves for a batch run of position 1: the batch list with the
  // position pending, the hand-over file naming the project and the input program.
  p3test::write_batch_list(p1w() / "stap", {{"STUETZE1", "F.086", "   1", ""}});
  tes::ArbiRecord a = hand_over_record("STUETZE1", 1);
  a.version = tes::registered_version(tes::zlt1::kVersion);
  store_hand_over(a);
  const std::string plan_before = read_file(project() / "PLANN");
  ASSERT_EQ(plan_before.substr(2, 1), "0") << "no listing stored yet";

  ASSERT_EQ(run(program_), 0) << said();
  ASSERT_EQ(spawned(), "ZLT1_2\n") << said();
  EXPECT_EQ(read_file(p1w() / "stap").substr(25, 4), "   0");

  fs::remove(root_ / "spawn.log");
  ASSERT_EQ(run(bin() / "ZLT1_2"), 0) << said();
  EXPECT_EQ(said().find("versv"), std::string::npos) << said();
  EXPECT_EQ(spawned(), "STAPEL\n") << said();
  // The listing is stored and the plan record says so.
  EXPECT_TRUE(fs::exists(file(3))) << said();
  EXPECT_EQ(read_file(project() / "PLANN").substr(2, 1), "1") << said();
  EXPECT_NE(read_file(file(3)).find("STUETZE1"), std::string::npos);

  // The next round finds nothing pending and brings the manager to the front.
  fs::remove(root_ / "spawn.log");
  ASSERT_EQ(run(program_), 0) << said();
  EXPECT_EQ(spawned(), "") << said();
  EXPECT_NE(read_file(root_ / "ostrel.log").find("SetForeground_TessaroKZManager"), std::string::npos) << said();
}

}  // namespace fresh

}  // namespace
