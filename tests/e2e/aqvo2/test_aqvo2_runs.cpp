// The groundwater computation program run headless as a program of its own on a demo
// installation. Each case checks the lock log, the next program, the exit status, the
// return program in the hand-over file and the plan state.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "demo_installation.h"
#include "groundwater/aqvo2/aqvo2_main.h"
#include "groundwater/aqvo2/driver.h"
#include "rt/fpenv.h"
#include "rt/runtime.h"
#include "window/qw.h"
#include "framework/project/arbi.h"
#include "framework/project/stap.h"
#include "groundwater/model/gw_model_builder.h"
#include "ostrel/locks.h"
#include "p1_fixture.h"

namespace {

namespace fs = std::filesystem;
using e2etest::kFolder;
using p1test::quoted;
using p1test::read_file;
using p1test::write_file;

// The strip aquifer: boreholes (0,0), (100,0), (100,10), (0,10) with heights (0, 20),
// one layer (1.0, 0.2), two triangles, the fixed lines x = 10 and x = 90 at 1 and 3, the
// observation point (50, 0), start values 4, switches 9 and 10 on.
tes::GwModelBuilder strip_model() {
  tes::GwModelBuilder b;
  tes::Aqvocm& m = b.model();
  m.NB = 4;
  const float bx[4] = {0, 100, 100, 0}, by[4] = {0, 0, 10, 10};
  for (int k = 1; k <= 4; ++k) {
    m.BNAME(k) = "B" + std::to_string(k);
    m.BX(k) = bx[k - 1], m.BY(k) = by[k - 1];
    m.HT(k, 0) = 0, m.HT(k, 1) = 20;
    m.BVA(k) = 4, m.BVB(k) = 4;
  }
  m.NL = 1;
  m.LNAME(1) = "Kies";
  m.LK(1) = 1.0f, m.LS(1) = 0.2f;
  m.NT = 2;
  m.TRI1(1) = 1, m.TRI2(1) = 2, m.TRI3(1) = 3;
  m.TRI1(2) = 1, m.TRI2(2) = 3, m.TRI3(2) = 4;
  m.IANF = 1, m.KIND = tes::kSteady, m.KOPT = 1, m.NZ = 0;
  m.TOLB = 0.001f, m.TOLA = 0.0001f;
  for (long k = 1; k <= 14; ++k) m.SW(k) = tes::kNo;
  m.SW(9) = m.SW(10) = tes::kYes;
  for (int k = 1; k <= tes::kElementKinds; ++k) m.KSW(k) = tes::kNo, m.KCNT(k) = 0;
  const auto put = [&m](int kind, int n, std::initializer_list<float> cols) {
    m.KSW(kind) = tes::kYes;
    if (m.KCNT(kind) < n) m.KCNT(kind) = n;
    long c = 1;
    for (float v : cols) tes::element(m, kind, n, c++) = v;
  };
  put(8, 1, {10, 0, 10, 10, 1, 1});
  put(8, 2, {90, 0, 90, 10, 3, 3});
  put(7, 1, {50, 0});
  return b;
}

class Aqvo2Run : public e2etest::DemoInstallation<Aqvo2Run> {
 public:
  static void SetUpTestSuite() {
    make_template(AQVO2_EXE, "aqvo2", {"STAPEL", "Lexor32"});
  }

  void SetUp() override {
    DemoInstallation::SetUp();
    // The version register's record of F.111 (record 47) is the installation's.
    // Its record in the program-name file: input program, listing name and title.
    std::string names = read_file(p1w() / "pronamew");
    if (names.size() < 47 * 58) names.resize(47 * 58, ' ');
    names.replace(46 * 58, 58, std::string("aqvo1.EXE   ") + "AQVO        " + "GRUNDWASSERBEWEGUNG" + std::string(15, ' '));
    write_file(p1w() / "pronamew", names);
    write_model(strip_model());
    hand_over();
  }
  void write_model(tes::GwModelBuilder b) { ASSERT_TRUE(b.write_arb1(file(1).string()).ok()); }
  // The hand-over file as the compute action of the input program writes it.
  void hand_over() {
    tes::ArbiRecord a = hand_over_record("GW-TEST", 1);
    a.code = "F.111";
    a.ret_prog = "aqvo1.EXE";
    a.ret_len = 9;
    store_hand_over(a);
    if (HasFatalFailure()) return;
    ASSERT_EQ(tes::Stapwr(13, a.name, a.code, 1), 0);
  }
  int run(const std::string& script = {}) {
    return start(script_variable(script), "timeout -s KILL 120 " + quoted(program_.string()));
  }
  std::string spawned() const {
    const std::string s = read_file(root_ / "spawn.log");
    return s.substr(0, s.find('\t') == std::string::npos ? s.find('\n') : std::min(s.find('\t'), s.find('\n')));
  }
  std::string log() const { return read_file(root_ / "ostrel.log"); }
  std::string boxes() const { return read_file(root_ / "shots" / "boxes.log"); }
  char plan_state() const {
    const std::string plan = read_file(project() / "PLANN");
    return plan.size() >= 400 ? plan[2] : '?';
  }
  bool locked() const { return fs::exists(project() / "LOCKS" / "0001"); }
  // The program in this process, headless, with a solution step that traps.
  [[noreturn]] void run_trapping_child() const {
    setenv("TES_BACKEND", "headless", 1);
    setenv("TES_SCRIPT", (root_ / "keys.script").c_str(), 1);
    setenv("TES_SHOTS", (root_ / "shots").c_str(), 1);
    setenv("TES_USER", "holzbau", 1);
    setenv("TES_SPAWN_LOG", (root_ / "spawn.log").c_str(), 1);
    setenv("TES_OSTREL_LOG", (root_ / "ostrel.log").c_str(), 1);
    fs::create_directories(root_ / "shots");
    tes::compute_steps().solve = [] {
      rt::enable_fp_traps();
      volatile float zero = 0.0f;
      volatile float q = 1.0f / zero;
      (void)q;
    };
    char name[] = "aqvo2";
    char* argv[] = {name, nullptr};
    rt::set_args(1, argv);
    std::_Exit(qw::run_program([] {
      tes::Aqvo2mw();
      return 0;
    }));
  }
};

// A computed position: listed, entered in the plan and handed to the viewer, or back to
// the batch program in a batch run; the lock taken and released once.
TEST_F(Aqvo2Run, AComputedPositionIsListedEnteredAndHandedOn) {
  struct Case {
    int mode;
    std::string started;
  };
  for (const Case& c : {Case{1, "Lexor32"}, Case{2, "STAPEL"}}) {
    SCOPED_TRACE(c.mode);
    TearDown();
    SetUp();
    run_mode(c.mode);
    const std::string model = read_file(file(1));
    EXPECT_EQ(run(), 0) << read_file(root_ / "out.txt") << boxes();
    EXPECT_EQ(spawned(), c.started);
    EXPECT_EQ(lock_events(), (std::vector<std::string>{"LockPosition", "UnLockPosition"})) << log();
    EXPECT_FALSE(locked());
    EXPECT_EQ(return_program(), "STAPEL.EXE");
    EXPECT_EQ(plan_state(), '1');
    EXPECT_EQ(read_file(file(1)), model);
    EXPECT_TRUE(boxes().empty()) << boxes();
    // The listing: the input listing and the result pages after the position header.
    EXPECT_NE(read_file(file(3)).find("GW-TEST"), std::string::npos);
    EXPECT_FALSE(read_file(p1w() / "ARB2").empty());
    // The confined strip: both measures 0 at column 57 of the iteration page; the
    // observation point (50, 0) with its head 2, the change 4 - 2 and the flow 0.4.
    int zeros = 0;
    bool point = false;
    for (const std::string& l : p1test::crlf_lines(read_file(file(3)))) {
      if (l.size() >= 64 && l.substr(56, 8) == "  0.0000") ++zeros;
      if (l.size() >= 51 && l.substr(3, 8) == "   50.00") {
        point = l.substr(19, 8) == "    2.00" && l.substr(29, 8) == "   2.000" && l.substr(42, 9) == "    0.400";
      }
    }
    EXPECT_EQ(zeros, 2);
    EXPECT_TRUE(point) << read_file(file(3));
    EXPECT_EQ(read_file(p1w() / "aqvo.itr").size(), 12u);
  }
}

TEST_F(Aqvo2Run, APositionLockedByAnotherUserIsLeftAlone) {
  ASSERT_EQ(ostrel::LockPosition(1, "jemand", kFolder), 0);
  const std::string arbi = read_file(p1w() / "arbi");
  EXPECT_EQ(run("key Enter\n"), 1);
  EXPECT_EQ(spawned(), "STAPEL");
  EXPECT_TRUE(lock_events().empty()) << log();
  EXPECT_EQ(ostrel::lock_state(1, kFolder), ostrel::LockState::Other);
  EXPECT_EQ(read_file(p1w() / "arbi"), arbi);
  EXPECT_FALSE(fs::exists(file(3)));
  EXPECT_EQ(plan_state(), '0');
}

// Runs that compute nothing: a message, no plan entry, the position unlocked, the batch
// handed on, exit status 1, the model of the position untouched.
TEST_F(Aqvo2Run, RunsThatComputeNothingUnlockAndHandTheBatchOn) {
  struct Case {
    std::string what;
    std::function<void(Aqvo2Run&)> make;
    std::string box;  // a line of the box log that the run shows, "" for a support-library box
  };
  const std::vector<Case> cases = {
      {"no stored model", [](Aqvo2Run& t) { fs::remove(t.file(1)); }, ""},
      {"damaged model",
       [](Aqvo2Run& t) {
         const std::string bytes = read_file(t.file(1));
         write_file(t.file(1), bytes.substr(0, bytes.size() / 2));
       },
       ""},
      {"a node outside the triangle net",
       [](Aqvo2Run& t) {
         tes::GwModelBuilder b = strip_model();
         b.model().NT = 1;
         t.write_model(b);
       },
       "477-477"},
      {"output times that cannot be reached",
       [](Aqvo2Run& t) {
         tes::GwModelBuilder b = strip_model();
         b.model().KIND = tes::kTransient;
         b.model().NZ = 2;
         b.model().TZ(1) = 900, b.model().TZ(2) = 225;
         b.model().TZF(1) = b.model().TZF(2) = 1;
         t.write_model(b);
       },
       "620-620"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    c.make(*this);
    const std::string model = fs::exists(file(1)) ? read_file(file(1)) : std::string("none");
    EXPECT_EQ(run("key Enter\nkey Enter\nkey Enter\n"), 1) << read_file(root_ / "out.txt") << boxes();
    EXPECT_EQ(spawned(), "STAPEL");
    EXPECT_EQ(lock_events(), (std::vector<std::string>{"LockPosition", "UnLockPosition"})) << log();
    EXPECT_FALSE(locked());
    EXPECT_EQ(return_program(), "STAPEL.EXE");
    EXPECT_EQ(plan_state(), '0');
    EXPECT_EQ(fs::exists(file(1)) ? read_file(file(1)) : std::string("none"), model);
    if (c.box.empty()) {
      EXPECT_NE(log().find("box\t"), std::string::npos) << log();
    } else {
      EXPECT_NE(boxes().find(c.box), std::string::npos) << boxes();
    }
  }
}

// A floating-point trap inside the computation (raised here through the driver's solution
// step, in a child process running the program): the run ends with status 1 through the
// trap's path, which releases the lock and hands the batch on; the hand-over file and the
// plan stay as they were.
TEST_F(Aqvo2Run, ATrapInTheSolutionReleasesTheLock) {
  const std::string arbi = read_file(p1w() / "arbi");
  p1test::write_file(root_ / "keys.script", "key Enter\nkey Enter\n");
  EXPECT_EXIT(run_trapping_child(), ::testing::ExitedWithCode(1), "");
  // The lock guard releases the record itself (no unlock call of the support library) and
  // names the batch program as the next one; started from the test's folder, the batch
  // program is not found there.
  EXPECT_EQ(lock_events(), (std::vector<std::string>{"LockPosition"})) << log();
  EXPECT_NE(log().find("Run_Next_Program\tSTAPEL"), std::string::npos) << log();
  EXPECT_FALSE(locked());
  EXPECT_EQ(read_file(p1w() / "arbi"), arbi);
  EXPECT_EQ(plan_state(), '0');
}

}  // namespace
