// The groundwater computation program run headless as a program of its own on a demo
// installation. Each case checks the lock log, the next program, the exit status, the
// return program in the hand-over file and the plan state.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "demo_installation.h"
#include "groundwater/aqvo2/aqvo2.h"
#include "groundwater/aqvo2/aqvo2_main.h"
#include "groundwater/aqvo2/assembly.h"
#include "groundwater/aqvo2/driver.h"
#include "groundwater/aqvo2/record_store.h"
#include "incl/aqvo2_work.h"
#include "incl/aqvocm.h"
#include "rt/runtime.h"
#include "window/qw.h"
#include "framework/project/arbi.h"
#include "framework/project/stap.h"
#include "groundwater/model/gw_model_builder.h"
#include "ostrel/locks.h"
#include "p1_fixture.h"
#include "rt/codepage.h"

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
  static void set_up_suite() {
    make_template(AQVO2_EXE, "aqvo2", {"STAPEL", "Lexor32"});
  }

  void SetUp() override {
    DemoInstallation::SetUp();
    if (HasFatalFailure()) return;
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
  std::string boxes() const { return read_file(root_ / "shots" / "boxes.log"); }
  char plan_state() const {
    const std::string plan = read_file(project() / "PLANN");
    return plan.size() >= 400 ? plan[2] : '?';
  }
  bool locked() const { return fs::exists(project() / "LOCKS" / "0001"); }
  // The program in this process (a child of the test), headless, with the key script
  // `script` and `solve` as the driver's solution step; the process ends with the
  // program's exit status.
  [[noreturn]] void run_child(const std::string& script, std::function<void()> solve) const {
    write_file(root_ / "keys.script", script);
    setenv("TES_BACKEND", "headless", 1);
    setenv("TES_SCRIPT", (root_ / "keys.script").c_str(), 1);
    setenv("TES_SHOTS", (root_ / "shots").c_str(), 1);
    setenv("TES_USER", "holzbau", 1);
    setenv("TES_SPAWN_LOG", (root_ / "spawn.log").c_str(), 1);
    setenv("TES_OSTREL_LOG", (root_ / "ostrel.log").c_str(), 1);
    fs::create_directories(root_ / "shots");
    tes::compute_steps().solve = std::move(solve);
    char name[] = "aqvo2";
    char* argv[] = {name, nullptr};
    rt::set_args(1, argv);
    std::_Exit(qw::run_program([] {
      tes::Aqvo2mw();
      return 0;
    }));
  }
  // Text row `row` (1 to 25) of the dump `name` the key script's shot wrote.
  std::string shot_row(const std::string& name, int row) const {
    std::istringstream text(read_file(root_ / "shots" / (name + ".txt")));
    std::string line;
    for (int r = 1; r <= row; ++r)
      if (!std::getline(text, line)) return {};
    return line;
  }
};

// The strip computed over time (output times 225, 900, 2025 and 3600 s).
tes::GwModelBuilder transient_strip() {
  tes::GwModelBuilder b = strip_model();
  tes::Aqvocm& m = b.model();
  m.KIND = tes::kTransient;
  m.NZ = 4;
  const float times[4] = {225, 900, 2025, 3600};
  for (long k = 1; k <= 4; ++k) m.TZ(k) = times[k - 1], m.TZF(k) = tes::kYes;
  m.TOLA = m.TOLB = 0;
  return b;
}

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

// The installation's demo positions, handed over as the input program's compute action
// does: each is computed and listed without a message and handed to the viewer.
TEST_F(Aqvo2Run, TheDemoPositionsComputeWithoutAMessage) {
  for (const auto& [name, number] : {std::pair<std::string, int>{"GW-STAT", 6}, {"GW-INST", 7}}) {
    SCOPED_TRACE(name);
    TearDown();
    SetUp();
    tes::ArbiRecord a = hand_over_record(name, number);
    a.code = "F.111";
    a.ret_prog = "aqvo1.EXE";
    a.ret_len = 9;
    store_hand_over(a);
    ASSERT_EQ(tes::Stapwr(13, a.name, a.code, 1), 0);
    const std::string before = read_file(project() / "PLANN");
    ASSERT_GE(before.size(), static_cast<std::size_t>(number) * 400);
    EXPECT_EQ(before.substr(static_cast<std::size_t>(number - 1) * 400 + 345, 16), name + std::string(16 - name.size(), ' '));
    EXPECT_EQ(run(), 0) << read_file(root_ / "out.txt") << boxes();
    EXPECT_EQ(spawned(), "Lexor32");
    EXPECT_TRUE(boxes().empty()) << boxes();
    EXPECT_EQ(read_file(project() / "PLANN")[static_cast<std::size_t>(number - 1) * 400 + 2], '1');
    char listing[16];
    std::snprintf(listing, sizeof listing, "dat%04d.003", number);
    EXPECT_NE(read_file(project() / listing).find(name), std::string::npos);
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
    bool results = false;  // ARB2 and aqvo.itr are written before the computation fails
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
      // A well that puts 285 m3/s into the strip raises the water above the layer's last
      // boundary (20 m) in the last time step only: the flows meet it after ARB2 and
      // aqvo.itr are written (a stronger well fails at the assembly of a step before).
      {"water above the layer after the last step",
       [](Aqvo2Run& t) {
         tes::GwModelBuilder b = strip_model();
         tes::Aqvocm& m = b.model();
         m.KIND = tes::kTransient;
         m.NZ = 1;
         m.TZ(1) = 225, m.TZF(1) = tes::kYes;
         m.TOLA = m.TOLB = 0;
         m.KSW(6) = tes::kYes, m.KCNT(6) = 1;
         const float well[3] = {50, 5, -285};
         for (long c = 1; c <= 3; ++c) tes::element(m, 6, 1, c) = well[c - 1];
         t.write_model(b);
       },
       "362-364", true},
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
    if (c.results) {
      EXPECT_FALSE(read_file(p1w() / "ARB2").empty());
      EXPECT_EQ(read_file(p1w() / "aqvo.itr").size(), 12u);
    }
  }
}

// A batch run: from the input listing on, the texts of the status box go to the batch
// progress window, which shows the position on row 8, "Berechnung läuft ... " on row 10
// and the step on row 11: the input listing, then per result section its title, and in
// the isoline section a text per output time. The window is drawn by the screen's painter
// in a child process running the program; the painter is taken over at the first solution
// and records the three rows of the canvas after each drawing.
TEST_F(Aqvo2Run, ABatchRunShowsTheOutputStepsInTheProgressWindow) {
  tes::GwModelBuilder b = transient_strip();
  b.model().SW(12) = tes::kYes;
  write_model(b);
  run_mode(2);
  const fs::path record = root_ / "progress.txt";
  EXPECT_EXIT(run_child("",
                        [record] {
                          tes::set_stapaus_painter([record](rt::CharsRef t1, rt::CharsRef t2, std::int32_t counter) {
                            tes::paint_stapaus(t1, t2, counter);
                            std::string rows;
                            for (int r : {8, 10, 11}) rows += qw::canvas().row_text_utf8(r) + "\n";
                            write_file(record, (fs::exists(record) ? read_file(record) : std::string()) + rows);
                          });
                          tes::Sb7500();
                        }),
              ::testing::ExitedWithCode(1), "");
  // Computed and entered in the plan; started from the test's folder, the batch program
  // is not found there, which ends the child with status 1.
  EXPECT_EQ(plan_state(), '1');
  EXPECT_EQ(return_program(), "STAPEL.EXE");
  EXPECT_NE(log().find("Run_Next_Program\tSTAPEL"), std::string::npos) << log();
  std::istringstream text(read_file(record));
  std::vector<std::string> steps;
  for (std::string position, action, step; std::getline(text, position) && std::getline(text, action) &&
                                          std::getline(text, step);) {
    // One byte per column; the fields start at column 32 with a blank.
    position = rt::utf8_to_cp850(position), action = rt::utf8_to_cp850(action), step = rt::utf8_to_cp850(step);
    EXPECT_EQ(position.find(" GW-TEST "), 31u) << position;
    EXPECT_EQ(action.find("Aktion"), 20u) << action;
    EXPECT_EQ(action.find(rt::utf8_to_cp850(" Berechnung läuft ... ")), 31u) << action;
    ASSERT_GE(step.size(), 57u) << step;
    const std::string shown = step.substr(32, 25);
    steps.push_back(shown.substr(0, shown.find_last_not_of(' ') + 1));
  }
  // Each step clears the window's text (Winclr) before its title (Wrtxti, Wrtext).
  const std::vector<std::string> expected = {
      "", "Eingabeprotokoll", "", "Iterationsverlauf", "", "Kontrollpunkte", "", "Mengen Art 4 und 5", "",
      "Isolinienpläne", "", "Isolinien Zeitpunkt  1", "", "Isolinien Zeitpunkt  2", "", "Isolinien Zeitpunkt  3", "",
      "Isolinien Zeitpunkt  4", "", "Isolinien Zeitpunkt", "", "Schnitte"};
  std::vector<std::string> expected850;
  for (const std::string& e : expected) expected850.push_back(rt::utf8_to_cp850(e));
  EXPECT_EQ(steps, expected850);
}

// The same window in the program's own process: a box of the output phase (isolines
// without a count, texts 348-349) waits for its key in front of the batch progress window,
// which names the position, "Berechnung läuft ... " and the isoline section.
TEST_F(Aqvo2Run, ABoxOfTheOutputWaitsInFrontOfTheProgressWindow) {
  tes::GwModelBuilder b = strip_model();
  b.model().SW(12) = tes::kYes;
  b.model().OV(1) = 0;
  write_model(b);
  run_mode(2);
  EXPECT_EQ(run("shot waiting\nkey Enter\n"), 0) << read_file(root_ / "out.txt") << boxes();
  EXPECT_EQ(spawned(), "STAPEL");
  EXPECT_EQ(plan_state(), '1');
  EXPECT_NE(boxes().find("Winerr \"348-349"), std::string::npos) << boxes();
  const std::string position = rt::utf8_to_cp850(shot_row("waiting", 8));
  const std::string action = rt::utf8_to_cp850(shot_row("waiting", 10));
  const std::string step = rt::utf8_to_cp850(shot_row("waiting", 11));
  EXPECT_EQ(position.find(" GW-TEST "), 31u) << position;
  EXPECT_EQ(action.find("Aktion"), 20u) << action;
  EXPECT_EQ(action.find(rt::utf8_to_cp850(" Berechnung läuft ... ")), 31u) << action;
  EXPECT_EQ(step.find(rt::utf8_to_cp850(" Isolinienpläne ")), 31u) << step;
}

// A balance area whose corner lies on no mesh line when the output looks for it (here
// moved off the mesh by the solution step, after the mesh was made: the mesh generator
// puts every corner of an area on its lines): the balance section shows texts 517-518,
// the output fails, the listing stays as far as it was written, no plan entry is made,
// the position is unlocked and the batch handed on with exit status 1.
TEST_F(Aqvo2Run, AFailedBalanceMakesNoPlanEntry) {
  tes::GwModelBuilder b = strip_model();
  tes::Aqvocm& m = b.model();
  m.SW(11) = tes::kYes;
  m.KSW(4) = tes::kYes, m.KCNT(4) = 1;
  const float area[6] = {40, 2, 60, 2, 8, 8};
  for (long c = 1; c <= 6; ++c) tes::element(m, 4, 1, c) = area[c - 1];
  write_model(b);
  const std::string model = read_file(file(1));
  EXPECT_EXIT(run_child("key Enter\n",
                        [] {
                          tes::Sb7500();
                          tes::aqvocm.ET4(1, 2) = 2.25f;
                        }),
              ::testing::ExitedWithCode(1), "");
  EXPECT_NE(boxes().find("Winerr \"517-518"), std::string::npos) << boxes();
  EXPECT_NE(log().find("Run_Next_Program\tSTAPEL"), std::string::npos) << log();
  EXPECT_EQ(lock_events(), (std::vector<std::string>{"LockPosition", "UnLockPosition"})) << log();
  EXPECT_FALSE(locked());
  EXPECT_EQ(return_program(), "STAPEL.EXE");
  EXPECT_EQ(plan_state(), '0');
  EXPECT_EQ(read_file(file(1)), model);
  const std::string listing = read_file(file(3));
  EXPECT_NE(listing.find("ERGEBNIS DER ITERATION"), std::string::npos) << listing;
}

// A floating-point trap inside the solver (an infinite coefficient put into the
// equations through the driver's solution step, in a child process running the program):
// the run ends with status 1 through the trap's path, which releases the lock and hands
// the batch on; the hand-over file and the plan stay as they were. Up to the trap the
// solver has shown text 603 at column 32 of the status box and the remaining equations
// right-aligned at columns 48 to 52.
TEST_F(Aqvo2Run, ATrapInTheSolutionReleasesTheLock) {
  const std::string arbi = read_file(p1w() / "arbi");
  EXPECT_EXIT(run_child("shot trapped\nkey Enter\nkey Enter\n",
                        [] {
                          // Every active equation from the 21st on takes an infinite
                          // coefficient on the equation before it.
                          std::vector<float> eq(static_cast<std::size_t>(tes::eq_length()));
                          const long neq = (tes::aqvocm.NX + 1L) * (tes::aqvocm.NY + 1L);
                          for (long m = 21; m <= neq; ++m) {
                            tes::aqvo_lgl.read(m, eq.data(), eq.size());
                            if (eq[static_cast<std::size_t>(tes::eq_flag() - 1)] == tes::kInactiveFlag) continue;
                            eq[static_cast<std::size_t>(tes::eq_diagonal() - 2)] = INFINITY;
                            tes::aqvo_lgl.write(m, eq.data(), eq.size());
                          }
                          tes::Sb7500();
                        }),
              ::testing::ExitedWithCode(1), "");
  // The lock guard releases the record itself (no unlock call of the support library) and
  // names the batch program as the next one; started from the test's folder, the batch
  // program is not found there.
  EXPECT_EQ(lock_events(), (std::vector<std::string>{"LockPosition"})) << log();
  EXPECT_NE(log().find("Run_Next_Program\tSTAPEL"), std::string::npos) << log();
  EXPECT_FALSE(locked());
  EXPECT_EQ(read_file(p1w() / "arbi"), arbi);
  EXPECT_EQ(plan_state(), '0');
  const std::string status = shot_row("trapped", 23);
  ASSERT_GE(status.size(), 52u) << status;
  EXPECT_EQ(status.find("Noch Gleichungen"), 31u) << status;
  // "(I5)": the count's last digit at column 52, blanks before it.
  const std::string count = status.substr(47, 5);
  const std::string digits = count.substr(count.find_first_not_of(' ') == std::string::npos ? 5 : count.find_first_not_of(' '));
  EXPECT_FALSE(digits.empty()) << status;
  EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << status;
  EXPECT_EQ(status.substr(52, 1), " ") << status;
}

}  // namespace
