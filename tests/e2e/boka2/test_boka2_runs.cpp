// The design program run headless as a program of its own on the demo installation, on the
// demo footing FUND1: the lock log, the next program, the exit status and the bytes of the
// job, its data file 18 and the work and result files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo_installation.h"
#include "framework/project/stap.h"
#include "fund_text.h"
#include "p1_fixture.h"

namespace {

namespace fs = std::filesystem;
using p1test::quoted;
using p1test::read_file;
using p1test::write_file;

// FUND1 is the eighth position of the demo project (after four columns, the multi-part one
// and the two groundwater positions).
constexpr std::int32_t kFund1 = 8;

class Boka2Run : public e2etest::DemoInstallation<Boka2Run> {
 public:
  static void SetUpTestSuite() { make_template(BOKA2_EXE, "BOKA2", {"STAPEL", "BOKA3"}); }

  void SetUp() override {
    DemoInstallation::SetUp();
    tes::ArbiRecord a = hand_over_record("FUND1", kFund1);
    a.code = "F.107";
    a.ret_prog = "FUNDEIN.EXE";
    a.ret_len = 11;
    store_hand_over(a);
    if (HasFatalFailure()) return;
    ASSERT_EQ(tes::Stapwr(13, a.name, a.code, kFund1), 0);
    // Its job as the demo installation stores it.
    store_job("");
  }
  fs::path data18() const { return project() / "dat0008.018"; }
  int run() { return start({}, quoted(program_.string())); }
  std::string spawned() const {
    const std::string s = read_file(root_ / "spawn.log");
    return s.substr(0, std::min(s.find('\t'), s.find('\n')));
  }
  std::string log() const { return read_file(root_ / "ostrel.log"); }
  bool locked() const { return fs::exists(project() / "LOCKS" / "0008"); }
  // The job text of a job file.
  std::string job_text(const fs::path& p) const {
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(tesfund::read_bytes(p.string(), bytes), 0) << p;
    std::string text, error;
    EXPECT_TRUE(tesfund::job_text_from_file(bytes, text, error)) << error;
    return text;
  }
  // Writes data file 18 from the job text of FUND1 with the lines `more` after it.
  void store_job(const std::string& more) {
    const std::string text = read_file(fs::path(TES_DATA_DIR) / "demo" / "fund1.job") + more;
    std::vector<std::uint8_t> file;
    std::string error;
    ASSERT_TRUE(tesfund::job_file_from_text(text, file, error)) << error;
    ASSERT_EQ(tesfund::write_bytes(data18().string(), file), 0);
  }
  std::string out() const { return read_file(root_ / "out.txt") + read_file(root_ / "shots" / "boxes.log"); }
};

// The demo installation's footings: FUND4's data file 18 is the job file of its text, a job
// of version 0 (FUND1's is stored anew by the fixture).
TEST_F(Boka2Run, DemoFootingsHoldTheirJobs) {
  const fs::path stored = project() / "dat0009.018";
  std::vector<std::uint8_t> expected;
  std::string error;
  ASSERT_TRUE(tesfund::job_file_from_text(read_file(fs::path(TES_DATA_DIR) / "demo" / "fund4.job"), expected, error))
      << error;
  EXPECT_EQ(read_file(stored), std::string(expected.begin(), expected.end()));
  EXPECT_EQ(job_text(stored).find("JOBI(90)"), std::string::npos);  // version 0
  EXPECT_NE(job_text(stored).find("POSNAM = \"FUND4\""), std::string::npos);
  // A second set-up changes nothing.
  const std::string plan = read_file(project() / "PLANN"), fund4 = read_file(project() / "dat0009.018");
  const std::string cmd = quoted(TES_SETUP_EXE) + " --home " + quoted(home_.string()) + " --demo --data " +
                          quoted(TES_DATA_DIR) + " > /dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(read_file(project() / "PLANN"), plan);
  EXPECT_EQ(read_file(project() / "dat0009.018"), fund4);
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
  EXPECT_FALSE(read_file(p1w() / "FUX1.TXT").empty());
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
  static void SetUpTestSuite() { make_template(FUNDEIN_EXE, "FUNDEIN", {"STAPEL", "BOKA2"}); }
  int run(const std::string& script) { return start(script_variable(script), quoted(program_.string())); }
};

TEST_F(FundeinRun, ComputeHandsTheFootingToTheDesignProgram) {
  EXPECT_EQ(run("on-end fail\ntext 3\nkey Enter\ntext FUND1\nkey Enter\nkey PgDn\n"), 0)
      << read_file(root_ / "out.txt") << read_file(root_ / "shots" / "boxes.log");
  const std::string s = read_file(root_ / "spawn.log");
  EXPECT_EQ(s.substr(0, s.find_first_of("\t\n")), "BOKA2") << s;
}

}  // namespace
