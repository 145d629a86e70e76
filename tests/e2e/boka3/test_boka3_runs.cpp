// The detailing program run headless as a program of its own on the demo installation, on
// the demo footing FUND1: the lock log, the next program, the exit status and the bytes of
// the job, its data files and the listing.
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

// FUND1 is the eighth position of the demo project.
constexpr std::int32_t kFund1 = 8;

class Boka3Run : public e2etest::DemoInstallation<Boka3Run> {
 public:
  // The design program beside it, which makes the result files the detailing starts from.
  static void SetUpTestSuite() {
    make_template(BOKA3_EXE, "BOKA3", {"STAPEL", "Lexor32"});
    fs::copy_file(BOKA2_EXE, bin() / "BOKA2");
  }

  void SetUp() override {
    DemoInstallation::SetUp();
    tes::ArbiRecord a = hand_over_record("FUND1", kFund1);
    a.code = "F.107";
    a.ret_prog = "FUNDEIN.EXE";
    a.ret_len = 11;
    store_hand_over(a);
    if (HasFatalFailure()) return;
    ASSERT_EQ(tes::Stapwr(13, a.name, a.code, kFund1), 0);
    store_job("");
  }
  fs::path data(int n) const {
    char b[16];
    std::snprintf(b, sizeof b, "dat0008.%03d", n);
    return project() / b;
  }
  int run(const std::string& variables = "") {
    fs::remove(root_ / "spawn.log");
    return start(variables, quoted(program_.string()));
  }
  std::string spawned() const {
    const std::string s = read_file(root_ / "spawn.log");
    return s.substr(0, std::min(s.find('\t'), s.find('\n')));
  }
  std::string log() const { return read_file(root_ / "ostrel.log"); }
  bool locked() const { return fs::exists(project() / "LOCKS" / "0008"); }
  // Writes data file 18 from the job text of FUND1 with the lines `more` after it.
  void store_job(const std::string& more) {
    const std::string text = read_file(fs::path(TES_DATA_DIR) / "demo" / "fund1.job") + more;
    std::vector<std::uint8_t> file;
    std::string error;
    ASSERT_TRUE(tesfund::job_file_from_text(text, file, error)) << error;
    ASSERT_EQ(tesfund::write_bytes(data(18).string(), file), 0);
  }
  std::string out() const { return read_file(root_ / "out.txt") + read_file(root_ / "shots" / "boxes.log"); }

  // The design of position `pos` by BOKA2, which must hand it to BOKA3; the result file it
  // leaves in the work folder.
  std::string design(std::int32_t pos = kFund1) {
    if (pos != kFund1) {
      tes::ArbiRecord a = hand_over_record(pos == 9 ? "FUND4" : "FUND1", pos);
      a.code = "F.107";
      a.ret_prog = "FUNDEIN.EXE";
      a.ret_len = 11;
      store_hand_over(a);
      EXPECT_EQ(tes::Stapwr(13, a.name, a.code, pos), 0);
    }
    EXPECT_EQ(start({}, quoted((bin() / "BOKA2").string())), 0) << out();
    EXPECT_EQ(spawned(), "BOKA3") << out();
    return read_file(p1w() / "ARB10");
  }
  // Batch word 2, line 23 of the batch file stapcom.
  void batch_word2(int value) {
    std::vector<std::string> lines = p1test::crlf_lines(read_file(p1w() / "stapcom"));
    ASSERT_GE(lines.size(), 23u);
    lines[22] = std::to_string(value) + std::string(13, ' ');
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    write_file(p1w() / "stapcom", text);
  }
  // A script whose first command is a dump: the dump is there when the program waited for
  // input, that is, when an editor was drawn.
  std::string drew_nothing_script() const { return script_variable("shot waited\n"); }
  bool waited() const { return fs::exists(root_ / "shots" / "waited.png"); }
};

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
               {"concrete class 6", true, "JOBI(2) = 6\n", "Betong"}};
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
