// The detailing program run headless as a program of its own on the demo installation, on
// the demo footing FUND1: the lock log, the next program, the exit status and the bytes of
// the job, its data files and the listing.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "call_counts.h"
#include "demo_installation.h"
#include "framework/project/stap.h"
#include "footing_files.h"
#include "fund_text.h"
#include "p1_fixture.h"

namespace {

namespace fs = std::filesystem;
using p1test::quoted;
using p1test::read_file;
using p1test::write_file;

using e2etest::job_text;
using e2etest::kFund1;
using e2etest::kFund4;

class Boka3Run : public e2etest::DemoInstallation<Boka3Run> {
 public:
  // The design program beside it, which makes the result files the detailing starts from.
  static void set_up_suite() {
    make_template(BOKA3_EXE, "BOKA3", {"STAPEL", "Lexor32"});
    fs::copy_file(BOKA2_EXE, bin() / "BOKA2");
  }

  void SetUp() override {
    DemoInstallation::SetUp();
    if (HasFatalFailure()) return;
    e2etest::hand_over_footing(*this, "FUND1", kFund1);
    if (HasFatalFailure()) return;
    store_job("");
  }
  fs::path data(int n) const { return file(n, kFund1); }
  int run(const std::string& variables = "") {
    fs::remove(root_ / "spawn.log");
    return start(variables, quoted(program_.string()));
  }
  bool locked() const { return fs::exists(lock_record(kFund1)); }
  // Writes data file 18 from the job text of FUND1 with the lines `more` after it.
  void store_job(const std::string& more) { e2etest::store_fund1_job(more, data(18)); }
  std::string out() const { return read_file(root_ / "out.txt") + read_file(root_ / "shots" / "boxes.log"); }

  // The design of position `pos` by BOKA2, which must hand it to BOKA3; the result file it
  // leaves in the work folder.
  std::string design(std::int32_t pos = kFund1) {
    if (pos != kFund1) e2etest::hand_over_footing(*this, pos == kFund4 ? "FUND4" : "FUND1", pos);
    EXPECT_EQ(start({}, quoted((bin() / "BOKA2").string())), 0) << out();
    EXPECT_EQ(spawned(), "BOKA3") << out();
    return read_file(p1w() / "ARB10");
  }
  // A script whose first command is a dump: the dump is there when the program waited for
  // input, that is, when an editor was drawn.
  std::string drew_nothing_script() const { return script_variable("shot waited\n"); }
  bool waited() const { return fs::exists(root_ / "shots" / "waited.png"); }
  // Text row `row` (1 to 25) of the dump `name`.
  std::string shot_row(const std::string& name, int row) const {
    std::istringstream text(read_file(root_ / "shots" / (name + ".txt")));
    std::string line;
    for (int r = 1; r <= row; ++r)
      if (!std::getline(text, line)) return std::string();
    return line;
  }
};

// The key scripts that finish the bar-position editor and the bar-placement editor: page
// forward from the first field, Enter at the end field.
const std::string kFinishBoth = "key PgDn\nkey Enter\nkey PgDn\nkey Enter\n";

// A job the program cannot take: a message naming the file and the fault, "STAPEL", the
// lock released, nothing written, exit 1.
TEST_F(Boka3Run, RefusedJobsEndOnTheAbortRoad) {
  struct Case {
    const char* name;
    bool stored;       // false: no data file 18
    std::string more;  // lines after FUND1's job text
    const char* says;  // a part of the message
  } cases[] = {{"missing data file 18", false, "", "Datei 18 der Position"},
               {"footing type 0", true, "JOBI(1) = 0\n", "JOBI(1) = 0, nicht 1 bis 5"},
               {"footing type 6", true, "JOBI(1) = 6\n", "JOBI(1) = 6, nicht 1 bis 5"},
               {"concrete class 6", true, "JOBI(2) = 6\n", "Betong"},
               {"a NaN in the geometry", true, "GEO(3) = x:7FC00000\n",
                "arb18 (Datei 18 der Position) hat einen Wert, der keine endliche Zahl ist"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    if (!c.stored) {
      fs::remove(data(18));
    } else {
      store_job(c.more);
    }
    const std::string before = fs::exists(data(18)) ? read_file(data(18)) : std::string();
    EXPECT_EQ(run(), 1) << out();
    EXPECT_EQ(spawned(), "STAPEL") << out();
    EXPECT_NE(out().find(c.says), std::string::npos) << out();
    EXPECT_FALSE(locked());
    EXPECT_EQ(lock_events(), (std::vector<std::string>{"LockPosition", "UnLockPosition"})) << log();
    EXPECT_EQ(fs::exists(data(18)) ? read_file(data(18)) : std::string(), before);
    EXPECT_FALSE(fs::exists(data(10)));
    EXPECT_FALSE(fs::exists(data(3)));
  }
}

// A batch run whose batch word 2 is above 1 skips the editors: the design's results are
// stored as they are, the job is not rewritten, the listing and plan entry follow, and the
// run hands the batch back.
TEST_F(Boka3Run, BatchWord2Above1KeepsTheDesign) {
  for (const std::int32_t pos : {kFund1, kFund4}) {
    SCOPED_TRACE("position " + std::to_string(pos));
    TearDown();
    SetUp();
    run_mode(2);
    batch_word2(2);
    const std::string arb10 = design(pos);
    const std::string job = read_file(file(18, pos));
    EXPECT_EQ(run(drew_nothing_script()), 0) << out();
    EXPECT_EQ(spawned(), "STAPEL") << out();
    EXPECT_FALSE(waited());
    EXPECT_TRUE(read_file(file(10, pos)) == arb10) << "data file 10 is not the design's result file";
    EXPECT_TRUE(read_file(file(18, pos)) == job) << "data file 18 changed";
    EXPECT_TRUE(fs::exists(file(3, pos)));
    EXPECT_FALSE(fs::exists(lock_record(pos)));
    EXPECT_EQ(lock_events().back(), "UnLockPosition") << log();
  }
}

// Batch word 2 as the suite's own batch writes it (1): the editors are shown, a key script
// finishes them, and the run hands the batch back.
TEST_F(Boka3Run, BatchWord2Of1ShowsTheEditors) {
  run_mode(2);
  batch_word2(1);
  design();
  EXPECT_EQ(run(script_variable("shot waited\n" + kFinishBoth)), 0) << out();
  EXPECT_TRUE(waited());
  EXPECT_EQ(spawned(), "STAPEL") << out();
  EXPECT_TRUE(fs::exists(data(3)));
  EXPECT_FALSE(locked());
}

// Status 3: no editor, the results rebuilt from the job as it stands.
TEST_F(Boka3Run, Status3DrawsNoEditorAndRebuildsTheResults) {
  const std::string arb10 = design();
  store_job("JOBI(79) = 3\n");
  fs::remove(p1w() / "ARB10");
  EXPECT_EQ(run(drew_nothing_script()), 0) << out();
  EXPECT_EQ(spawned(), "Lexor32") << out();
  EXPECT_FALSE(waited());
  EXPECT_EQ(read_file(data(10)).size(), 6000u);
  EXPECT_TRUE(read_file(data(10)) == read_file(p1w() / "ARB10")) << "data file 10 is not the rebuilt result file";
  EXPECT_FALSE(locked());
}

// Ending the editing with Esc after a change: the job keeps its stored form, data file
// 18 is as it was, and the results are built from it.
TEST_F(Boka3Run, EndingTheEditingDropsTheEdits) {
  design();
  const std::string job = read_file(data(18));
  // The bar position inserted a second time (a change of the job), then Esc.
  EXPECT_EQ(run(script_variable("on-end fail\nkey Alt+E\nshot edited\nkey Esc\n")), 0) << out();
  EXPECT_EQ(shot_row("edited", 7).substr(0, 12), "    2      3") << read_file(root_ / "shots" / "edited.txt");
  EXPECT_EQ(spawned(), "Lexor32") << out();
  EXPECT_TRUE(read_file(data(18)) == job) << "data file 18 changed";
  EXPECT_TRUE(read_file(p1w() / "arb18") == job) << "arb18 changed";
  EXPECT_FALSE(locked());
}

// JOBI(79) of the job text of a job file.
std::string status_word(const std::string& job) {
  const std::size_t at = job.find("\nJOBI(79) = ");
  if (at == std::string::npos) return "0";
  const std::size_t from = at + 12;
  return job.substr(from, job.find_first_of(" \n", from) - from);
}

// Finishing both editors without a change: the job keeps its status, the results, the
// listing with its sketch and drawings, the plan entry, the viewer; the lock BOKA2 kept is
// taken over and released.
TEST_F(Boka3Run, FinishingUnchangedKeepsTheStatusAndListsThePosition) {
  design();
  const std::string before = job_text(data(18));
  EXPECT_EQ(run(script_variable("on-end fail\n" + kFinishBoth)), 0) << out();
  EXPECT_EQ(spawned(), "Lexor32") << out();
  EXPECT_EQ(status_word(job_text(data(18))), status_word(before)) << job_text(data(18));
  for (int n : {3, 10, 111, 112, 113, 114}) EXPECT_TRUE(fs::exists(data(n))) << n;
  EXPECT_FALSE(fs::exists(data(115)));
  EXPECT_EQ(read_file(project() / "PLANN").substr((kFund1 - 1) * 400 + 2, 1), "1");
  EXPECT_FALSE(locked());
  EXPECT_EQ(lock_events().back(), "UnLockPosition") << log();
}

// A job at the editors' limits, 21 bar positions and 50 placements, finished unchanged: both
// editors take it and the job comes back byte for byte.
TEST_F(Boka3Run, AFullJobFinishedUnchangedIsStoredBackEqual) {
  std::string more = "JOBI(60) = 21 50\n";
  for (int p = 1; p <= 21; ++p) {
    more += "PSC(" + std::to_string(p) + ",1) = 3 3 0 1\n";
    more += "PSR(" + std::to_string(p) + ",1) = 1.89 0.22 2.3 0.012 0.19 1.89 0.22\n";
  }
  for (int i = 1; i <= 50; ++i) {
    more += "PLC(" + std::to_string(i) + ",1) = " + std::to_string((i - 1) % 21 + 1) + " 2 1 1\n";
    more += "PLR(" + std::to_string(i) + ",1) = -0.915 0.95 0.545 0.17\n";
  }
  store_job(more);
  ASSERT_NE(job_text(data(18)).find("\nJOBI(60) = 21 50"), std::string::npos) << job_text(data(18));
  // The first finish stores the totals of the placements (JOBR(50), JOBR(51)); the second
  // changes nothing.
  ASSERT_EQ(run(script_variable("on-end fail\n" + kFinishBoth)), 0) << out();
  const std::string job = read_file(data(18));
  EXPECT_NE(job_text(data(18)).find("\nJOBR(50) = 115 102.12"), std::string::npos) << job_text(data(18));
  EXPECT_EQ(run(script_variable("on-end fail\n" + kFinishBoth)), 0) << out();
  EXPECT_EQ(spawned(), "Lexor32") << out();
  EXPECT_TRUE(read_file(data(18)) == job) << job_text(data(18));
  EXPECT_NE(job_text(data(18)).find("\nJOBI(60) = 21 50"), std::string::npos);
  EXPECT_FALSE(locked());
}

// Finishing after a change (the bar position inserted a second time): status 2 stored.
TEST_F(Boka3Run, FinishingAfterAChangeStoresStatus2) {
  design();
  ASSERT_NE(status_word(job_text(data(18))), "2");
  EXPECT_EQ(run(script_variable("on-end fail\nkey Alt+E\n" + kFinishBoth)), 0) << out();
  const std::string job = job_text(data(18));
  EXPECT_EQ(status_word(job), "2") << job;
  EXPECT_NE(job.find("\nJOBI(60) = 2 6"), std::string::npos) << job;
  EXPECT_TRUE(read_file(p1w() / "arb18") == read_file(data(18)));
}

// The bytes of every file and folder of the installation after a run, by its path in the
// installation (times and inodes differ from run to run).
std::map<std::string, std::string> installation_bytes(const fs::path& home) {
  std::map<std::string, std::string> out;
  for (const auto& [name, state] : e2etest::tree_state(home)) out[name] = std::get<0>(state);
  return out;
}

// The lines "beep" of the run's box log.
std::size_t beeps(const std::string& log) {
  std::size_t n = 0;
  for (std::size_t at = log.find("beep\n"); at != std::string::npos; at = log.find("beep\n", at + 1))
    n += at == 0 || log[at - 1] == '\n';
  return n;
}

// F11 (the temporary save) and the menu command of the positions item while each editor
// reads keys: the program's save hook answers each with a beep, nothing is saved mid-edit,
// and the run leaves every file as the same finish without them leaves it.
TEST_F(Boka3Run, F11ChangesNoFile) {
  design();
  ASSERT_EQ(run(script_variable("on-end fail\n" + kFinishBoth)), 0) << out();
  EXPECT_EQ(beeps(out()), 0u) << out();
  const std::map<std::string, std::string> plain = installation_bytes(home_);

  TearDown();
  SetUp();
  design();
  const std::string save = "key F11\nmenu 118\n";
  ASSERT_EQ(run(script_variable("on-end fail\n" + save + "key PgDn\nkey Enter\n" + save +
                                "key PgDn\nkey Enter\n")),
            0)
      << out();
  EXPECT_EQ(spawned(), "Lexor32") << out();
  EXPECT_EQ(out().find("menu 118 greyed"), std::string::npos) << out();
  EXPECT_EQ(beeps(out()), 4u) << out();
  EXPECT_FALSE(locked());
  const std::map<std::string, std::string> with_f11 = installation_bytes(home_);
  EXPECT_EQ(e2etest::changed_entries(plain, with_f11), std::vector<std::string>{});
  EXPECT_TRUE(with_f11.count("drives/c/TESSARO/P1W/arb18") == 1);
  EXPECT_TRUE(with_f11.count("drives/c/TESSARO/W1/D1/dat0008.018") == 1);
}

// The hand-over file of the 3D model cannot be written (a folder of its name stands in the
// work folder): the message names it, the run ends on the abort road before the listing.
TEST_F(Boka3Run, AHandOverFileThatCannotBeWrittenEndsTheRun) {
  design();
  store_job("JOBI(79) = 3\n");
  fs::create_directories(p1w() / "TESSCHN.V01");
  EXPECT_EQ(run(), 1) << out();
  EXPECT_EQ(spawned(), "STAPEL") << out();
  EXPECT_NE(out().find("TESSCHN.V01"), std::string::npos) << out();
  EXPECT_FALSE(locked());
  EXPECT_EQ(lock_events().back(), "UnLockPosition") << log();
  EXPECT_FALSE(fs::exists(data(3)));
  EXPECT_FALSE(fs::exists(data(10)));
}

}  // namespace
