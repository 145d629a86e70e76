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
  static void SetUpTestSuite() { make_template(BOKA3_EXE, "BOKA3", {"STAPEL", "Lexor32"}); }

  void SetUp() override {
    DemoInstallation::SetUp();
    tes::ArbiRecord a = hand_over_record("FUND1", kFund1);
    a.code = "F.107";
    a.ret_prog = "FUNDEIN.EXE";
    a.ret_len = 11;
    store_hand_over(a);
    if (HasFatalFailure()) return;
    store_job("");
  }
  fs::path data(int n) const {
    char b[16];
    std::snprintf(b, sizeof b, "dat0008.%03d", n);
    return project() / b;
  }
  int run(const std::string& variables = "") { return start(variables, quoted(program_.string())); }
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

}  // namespace
