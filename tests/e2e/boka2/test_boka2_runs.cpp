// The design program run headless as a program of its own on the demo installation, on the
// demo footing FUND1: the lock log, the next program, the exit status and the bytes of the
// job, its data file 18 and the work and result files.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
using e2etest::kFund2;
using e2etest::kFund3;
using e2etest::kFund4;
using e2etest::word_text;

class Boka2Run : public e2etest::DemoInstallation<Boka2Run> {
 public:
  static void set_up_suite() { make_template(BOKA2_EXE, "BOKA2", {"STAPEL", "BOKA3"}); }

  void SetUp() override {
    DemoInstallation::SetUp();
    if (HasFatalFailure()) return;
    take("FUND1", kFund1);
    if (HasFatalFailure()) return;
    // Its job as the demo installation stores it.
    store_job("");
  }
  // The footing `name`, plan record `number`, handed over as the compute action of the
  // footing input leaves it.
  void take(const std::string& name, std::int32_t number) {
    number_ = number;
    e2etest::hand_over_footing(*this, name, number);
  }
  fs::path data18() const { return file(18, number_); }
  std::int32_t number_ = kFund1;
  int run() { return start({}, quoted(program_.string())); }
  bool locked() const { return fs::exists(lock_record(kFund1)); }
  // Writes data file 18 from the job text of FUND1 with the lines `more` after it.
  void store_job(const std::string& more) { e2etest::store_fund1_job(more, data18()); }
  std::string out() const { return read_file(root_ / "out.txt") + read_file(root_ / "shots" / "boxes.log"); }
  // Designs the demo footing `name` (plan record `number`): the run hands it to BOKA3, the
  // stored job is the golden job text `golden` and equals the work file arb18. The job, or
  // none after a failure.
  std::unique_ptr<tes::JobData> designed(const std::string& name, std::int32_t number, const std::string& golden) {
    take(name, number);
    EXPECT_EQ(run(), 0) << out();
    EXPECT_EQ(spawned(), "BOKA3") << out();
    const std::string text = job_text(data18());
    EXPECT_EQ(text, read_file(fs::path(BOKA2_RUN_GOLDEN) / golden));
    EXPECT_EQ(read_file(p1w() / "arb18"), read_file(data18()));
    auto job = std::make_unique<tes::JobData>();
    std::string error;
    if (!tesfund::parse_job(text, job->blocks(), error)) {
      ADD_FAILURE() << error;
      return nullptr;
    }
    return job;
  }
};

// The demo installation's footings: each data file 18 is the job file of its text in
// data/demo (FUND4's a job of version 0, the others of version 4), and its dump gives that
// file again. FUND1's is stored anew by the fixture, the others as tes-setup left them.
TEST_F(Boka2Run, DemoFootingsHoldTheirJobs) {
  struct Footing {
    const char* name;
    std::int32_t number;
    const char* source;
    const char* version;  // the dump's version statement ("" for version 0)
  } footings[] = {{"FUND1", kFund1, "fund1.job", "\nJOBI(90) = 4"},
                  {"FUND4", kFund4, "fund4.job", ""},
                  {"FUND2", kFund2, "fund2.job", "\nJOBI(90) = 4"},
                  {"FUND3", kFund3, "fund3.job", "\nJOBI(90) = 4"}};
  std::map<std::string, std::string> files;
  for (const Footing& f : footings) {
    SCOPED_TRACE(f.name);
    number_ = f.number;
    std::vector<std::uint8_t> expected;
    std::string error;
    ASSERT_TRUE(tesfund::job_file_from_text(read_file(fs::path(TES_DATA_DIR) / "demo" / f.source), expected, error))
        << error;
    const std::string stored = read_file(data18());
    EXPECT_EQ(stored, std::string(expected.begin(), expected.end()));
    const std::string dump = job_text(data18());
    EXPECT_NE(dump.find(std::string("\nPOSNAM = \"") + f.name + "\""), std::string::npos) << dump;
    if (*f.version == '\0') EXPECT_EQ(dump.find("JOBI(90)"), std::string::npos) << dump;
    else EXPECT_NE(dump.find(f.version), std::string::npos) << dump;
    std::vector<std::uint8_t> again;
    ASSERT_TRUE(tesfund::job_file_from_text(dump, again, error)) << error;
    EXPECT_EQ(std::string(again.begin(), again.end()), stored);
    files[data18().filename().string()] = stored;
  }
  // A second set-up changes nothing.
  const std::string plan = read_file(project() / "PLANN");
  const std::string cmd = quoted(TES_SETUP_EXE) + " --home " + quoted(home_.string()) + " --demo --data " +
                          quoted(TES_DATA_DIR) + " > /dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(read_file(project() / "PLANN"), plan);
  for (const auto& [name, bytes] : files) EXPECT_EQ(read_file(project() / name), bytes) << name;
}

TEST_F(Boka2Run, FUND1IsDesignedStoredAndHandedToTheDetailingProgram) {
  EXPECT_EQ(run(), 0) << out();
  EXPECT_EQ(spawned(), "BOKA3") << out();
  // The lock stays for the detailing program.
  EXPECT_EQ(lock_events(), (std::vector<std::string>{"LockPosition"})) << log();
  EXPECT_TRUE(locked());
  // The job went back as version 4 with the design's positions and placements, also as
  // data file 18.
  const std::string job = job_text(data18());
  EXPECT_NE(job.find("\nJOBI(90) = 4"), std::string::npos) << job;
  EXPECT_NE(job.find("\nJOBI(60) = 1 6"), std::string::npos) << job;
  EXPECT_EQ(read_file(p1w() / "arb18"), read_file(data18()));
  EXPECT_EQ(read_file(data18()).size(), 2232u);
  // Work files, result file and the debug listings.
  EXPECT_EQ(read_file(p1w() / "ARB1").size(), 1200u);
  EXPECT_EQ(read_file(p1w() / "ARB10").size(), 6000u);
  EXPECT_EQ(p1test::crlf_lines(read_file(p1w() / "bv0.TXT")).size(), 170u);
  // The job, the work files and the result file as the design of example A leaves them
  // (as text: a dump gives its file again byte for byte). The determination's spacing of
  // 0.165 m comes as 164.99998 mm; FUX1.TXT prints it as 165.0000.
  EXPECT_EQ(job, read_file(fs::path(BOKA2_RUN_GOLDEN) / "fund1.txt"));
  EXPECT_EQ(word_text(tesfund::WordKind::Words, p1w() / "ARB1"), read_file(fs::path(BOKA2_RUN_GOLDEN) / "fund1.arb1"));
  EXPECT_EQ(word_text(tesfund::WordKind::Words, p1w() / "ARB2"), read_file(fs::path(BOKA2_RUN_GOLDEN) / "fund1.arb2"));
  EXPECT_EQ(word_text(tesfund::WordKind::Titled, p1w() / "ARB10"), read_file(fs::path(BOKA2_RUN_GOLDEN) / "fund1.arb10"));
  EXPECT_EQ(read_file(p1w() / "FUX1.TXT"), read_file(fs::path(BOKA2_GOLDEN) / "example_a.fux1"));
}

// The demo footing FUND2: FUND1's footing 0.8 m high under a 0.3 x 0.3 m column, with 8
// starter bars of 16 mm (one total) and 3 stirrups of 8 mm. The design lays FUND1's plate
// bars and leaves the bottom allowance of 74 mm; the starter bars add two bar positions.
TEST_F(Boka2Run, FUND2GetsItsStarterBars) {
  const auto job = designed("FUND2", kFund2, "fund2.txt");
  ASSERT_TRUE(job);
  EXPECT_EQ(job->fundih.JOBI(60), 3);
  EXPECT_EQ(job->fundih.JOBI(61), 15);
  // Position 2, the starter bar: shape 2 with legs 1.77 and 0.23, 2.00 long.
  EXPECT_EQ(job->bokbew.PSC(2, 1), 2);
  EXPECT_FLOAT_EQ(job->bokbew.PSR(2, 5), 1.77f);
  EXPECT_FLOAT_EQ(job->bokbew.PSR(2, 6), 0.23f);
  EXPECT_FLOAT_EQ(job->bokbew.PSR(2, 3), 2.00f);
  // Position 3, the stirrup: shape 6, 0.24 x 0.24 with 0.095 ends, 1.15 long.
  EXPECT_EQ(job->bokbew.PSC(3, 1), 6);
  EXPECT_NEAR(job->bokbew.PSR(3, 5), 0.24f, 1e-6);
  EXPECT_NEAR(job->bokbew.PSR(3, 6), 0.24f, 1e-6);
  EXPECT_NEAR(job->bokbew.PSR(3, 7), 0.095f, 1e-6);
  EXPECT_NEAR(job->bokbew.PSR(3, 3), 1.15f, 1e-6);
  // The bar at corner 1: kind 6, angle 0.
  EXPECT_EQ(job->bokbew.PLC(7, 4), 6);
  EXPECT_EQ(job->bokbew.PLI(7), 0);
  EXPECT_NEAR(job->bokbew.PLR(7, 1), -0.104f, 1e-6);
  EXPECT_NEAR(job->bokbew.PLR(7, 2), 0.104f, 1e-6);
  EXPECT_NEAR(job->bokbew.PLR(7, 3), 0.696f, 1e-6);
  EXPECT_EQ(job->bokbew.PLR(7, 4), 0.0f);
  // The work array as the starter bars left it (ARB1 word k + 2 is BV(k)): three bar
  // positions, 120 placement words; eight bar records and the stirrups' in FU7.
  const std::string arb1 = read_file(p1w() / "ARB1");
  const auto word = [](const std::string& f, std::size_t k) {
    float v = 0;
    std::memcpy(&v, f.data() + 4 * (k - 1), 4);
    return v;
  };
  ASSERT_EQ(arb1.size(), 1200u);
  EXPECT_EQ(word(arb1, 21 + 2), 3.0f);
  EXPECT_EQ(word(arb1, 3 + 2), 120.0f);
  EXPECT_EQ(word(arb1, 46 + 2), 74.0f);
  EXPECT_EQ(word(read_file(p1w() / "FU7"), 1), 9.0f);
  // The records of the eight bars and of the stirrups (FU7 as text: one record a line).
  std::vector<std::uint8_t> fu7;
  ASSERT_EQ(tesfund::read_bytes((p1w() / "FU7").string(), fu7), 0);
  std::string fu7_text, error;
  ASSERT_TRUE(tesfund::word_text_from_file(tesfund::WordKind::Fu7, fu7, fu7_text, error)) << error;
  // Corner 1 (row 1) takes the x-foot at angle 0; each bar 1.6 cm with legs L2 177, L1 23,
  // L3 0, 200 long, its reference point 187.4 cm high; the stirrups (row 9) 3 at 30.0 cm.
  EXPECT_EQ(fu7_text, read_file(fs::path(BOKA2_RUN_GOLDEN) / "fund2.fu7"));
  EXPECT_EQ(read_file(p1w() / "FUX1.TXT"), read_file(fs::path(BOKA2_RUN_GOLDEN) / "fund2.fux1"));
}

// The demo footing FUND3, a block footing with a pocket: the plate's two marks, the pocket's
// hoops and walls; the schedule merges the walls of opposite sides.
TEST_F(Boka2Run, FUND3GetsItsPocket) {
  const auto job = designed("FUND3", kFund3, "fund3.txt");
  ASSERT_TRUE(job);
  EXPECT_EQ(job->fundih.JOBI(60), 4);
  EXPECT_EQ(job->fundih.JOBI(61), 12);
  // The hoops: shape 8 of 0.601 four times and 0.068, kind 5 in direction 1.
  EXPECT_EQ(job->bokbew.PSC(2, 1), 8);
  for (long k = 5; k <= 8; ++k) EXPECT_FLOAT_EQ(job->bokbew.PSR(2, k), 0.601f) << k;
  EXPECT_FLOAT_EQ(job->bokbew.PSR(2, 9), 0.068f);
  EXPECT_EQ(job->bokbew.PLC(4, 4), 5);
  EXPECT_EQ(job->bokbew.PLC(4, 2), 1);
  // The walls: shape 3, 0.864 (sides 2 and 4) and 0.876 (sides 1 and 3) by 1.242 and 0.12,
  // kind 7, at 270 and 90 in direction 2 and at 0 and 180 in direction 3.
  const float first[] = {0.864f, 0.876f};
  const int angles[2][2] = {{270, 90}, {0, 180}};
  const long rows[2][2] = {{6, 7}, {11, 12}};
  for (long p = 3; p <= 4; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(job->bokbew.PSC(p, 1), 3);
    EXPECT_FLOAT_EQ(job->bokbew.PSR(p, 5), first[p - 3]);
    EXPECT_FLOAT_EQ(job->bokbew.PSR(p, 6), 1.242f);
    EXPECT_FLOAT_EQ(job->bokbew.PSR(p, 7), 0.12f);
    for (int k = 0; k < 2; ++k) {
      const long r = rows[p - 3][k];
      EXPECT_EQ(job->bokbew.PLC(r, 1), p) << r;
      EXPECT_EQ(job->bokbew.PLC(r, 2), p - 1) << r;
      EXPECT_EQ(job->bokbew.PLC(r, 4), 7) << r;
      EXPECT_EQ(job->bokbew.PLI(r), angles[p - 3][k]) << r;
    }
  }
}

TEST_F(Boka2Run, HandEditedResultsStandAndNothingIsWritten) {
  store_job("JOBI(79) = 2\n");
  const std::string before = read_file(data18());
  EXPECT_EQ(run(), 0) << out();
  EXPECT_EQ(spawned(), "BOKA3");
  EXPECT_EQ(read_file(data18()), before);
  EXPECT_FALSE(fs::exists(p1w() / "ARB10"));
  EXPECT_FALSE(fs::exists(p1w() / "ARB1"));
}

// A job the program cannot take: a message, "STAPEL", no lock, nothing written, exit 1.
TEST_F(Boka2Run, RefusedJobsEndOnTheAbortRoad) {
  struct Case {
    const char* name;
    bool stored;           // false: no data file 18
    std::string counts;    // bytes of FUND1's job where one is changed
    std::size_t at;        // which one
    char value;            // into what
  } cases[] = {{"missing data file 18", false, "", 0, 0},
               // JOBI(90..91) = 4, 1: version 5
               {"version 5", true, std::string("\x04\0\0\0\x01\0\0\0\x01\0\0\0", 12), 0, 5},
               // JOBI(60..61) = 1, 6: 51 placements, the records those of 6
               {"51 placements", true, std::string("\x01\0\0\0\x06\0\0\0", 8), 4, 51}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    if (!c.stored) {
      fs::remove(data18());
    } else {
      std::string bytes = read_file(data18());
      const std::size_t at = bytes.find(c.counts);
      ASSERT_NE(at, std::string::npos);
      bytes[at + c.at] = c.value;
      write_file(data18(), bytes);
    }
    const std::string before = fs::exists(data18()) ? read_file(data18()) : std::string();
    EXPECT_EQ(run(), 1) << out();
    EXPECT_EQ(spawned(), "STAPEL") << out();
    EXPECT_FALSE(locked());
    EXPECT_EQ(lock_events(), (std::vector<std::string>{"LockPosition", "UnLockPosition"})) << log();
    EXPECT_NE(log().find("Aktualisieren_TessaroKZManager"), std::string::npos) << log();
    EXPECT_EQ(fs::exists(data18()) ? read_file(data18()) : std::string(), before);
    EXPECT_FALSE(fs::exists(p1w() / "ARB10"));
  }
}

}  // namespace

namespace {

// The stand-in of the footing input: its manager's compute action hands FUND1 to BOKA2.
class FundeinRun : public e2etest::DemoInstallation<FundeinRun> {
 public:
  static void set_up_suite() { make_template(FUNDEIN_EXE, "FUNDEIN", {"STAPEL", "BOKA2", "Lexor32"}); }
  int run(const std::string& script) {
    // A program that stops waiting for input must not hold up the tests.
    return start(script_variable(script), "timeout -s KILL 60 " + quoted(program_.string()));
  }
  std::string out() const { return read_file(root_ / "out.txt") + boxes(); }
  std::string boxes() const { return read_file(root_ / "shots" / "boxes.log") + read_file(root_ / "ostrel.log"); }
  // What the project stores of its positions: the plan file and the data files with their
  // bytes. Not the manager's own: its control files (steuern, LPOSN), the plan file's
  // advisory lock and the in-use mark of a position opened for editing (the user field of
  // the plan record and its companion record), which the manager sets before the input
  // program runs and which a later opening takes over once the program has ended.
  std::map<std::string, std::string> project_files() const {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(project())) {
      const std::string name = fs::relative(e.path(), project()).string();
      if (!e.is_regular_file() || name == "steuern" || name == "LPOSN" || name == "PLANN.lck" ||
          name.find(".use") != std::string::npos)
        continue;
      std::string bytes = read_file(e.path());
      if (name == "PLANN")
        for (std::size_t r = 0; r + 400 <= bytes.size(); r += 400) bytes.replace(r + 95, 50, 50, '.');
      files[name] = bytes;
    }
    return files;
  }
  // The names of the files that differ between two such maps (or are in one only).
  static std::string changed(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b) {
    std::string names;
    for (const auto& [name, bytes] : a)
      if (b.count(name) == 0 || b.at(name) != bytes) names += name + " ";
    for (const auto& [name, bytes] : b)
      if (a.count(name) == 0) names += name + " ";
    return names;
  }
};

TEST_F(FundeinRun, ComputeHandsTheFootingToTheDesignProgram) {
  EXPECT_EQ(run("on-end fail\ntext 3\nkey Enter\ntext FUND1\nkey Enter\nkey PgDn\n"), 0)
      << read_file(root_ / "out.txt") << read_file(root_ / "shots" / "boxes.log");
  const std::string s = read_file(root_ / "spawn.log");
  EXPECT_EQ(s.substr(0, s.find_first_of("\t\n")), "BOKA2") << s;
}

// New, edit and print are the footing input's, which lies outside this system: each shows
// the box that says so and stores nothing; the manager goes on.
TEST_F(FundeinRun, NewEditAndPrintShowTheBoxAndStoreNothing) {
  std::string description;  // the description page of a new position, line by line to its end
  for (int i = 0; i < 26; ++i) description += "key Enter\n";
  struct Case {
    const char* what;
    std::string script;  // main menu entry, the position, then the box
  } cases[] = {
      {"new", "key 1\nkey Enter\ntext FUND9\nkey Enter\nkey Enter\n" + description},
      {"edit", "key 2\nkey Enter\ntext FUND1\nkey Enter\nkey Enter\nkey Enter\n" + description},  // not as a copy
      {"print", "key 4\nkey Enter\ntext FUND1\nkey Enter\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    const auto before = project_files();
    EXPECT_EQ(run("on-end fail\n" + c.script + "answer OK\nclose\n"), 0) << out();
    EXPECT_NE(boxes().find("\"Die Eingabe der Fundamente ist nicht Teil dieses Systems; es wird nichts gespeichert.\""),
              std::string::npos)
        << out();
    EXPECT_EQ(changed(before, project_files()), "");
    EXPECT_EQ(read_file(root_ / "spawn.log").find("BOKA2"), std::string::npos) << read_file(root_ / "spawn.log");
  }
}

}  // namespace
