// The footing road as real processes on the demo installation: the batch program starts the
// design program for each pending footing, the design program hands the position with its
// lock to the detailing program (a test program installed as BOKA3 in this installation
// only, or the detailing program itself), which hands the batch back. Each program of the installation runs through a wrapper
// that records its exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "demo_installation.h"
#include "footing_files.h"
#include "fund_text.h"
#include "ostrel/locks.h"
#include "p1_fixture.h"
#include "p3/p3_fixture.h"

namespace {

namespace fs = std::filesystem;
using p1test::quoted;
using p1test::read_file;
using p1test::text_lines;
using p1test::write_file;

// The demo footings and their plan records.
struct Footing {
  const char* name;
  std::int32_t number;
};
constexpr Footing kFund1{"FUND1", e2etest::kFund1}, kFund4{"FUND4", e2etest::kFund4}, kFund2{"FUND2", e2etest::kFund2},
    kFund3{"FUND3", e2etest::kFund3};

class FootingChain : public e2etest::DemoInstallation<FootingChain> {
 public:
  static void set_up_suite() {
    make_template(STAPEL_EXE, "STAPEL.bin", {});
    fs::copy_file(BOKA2_EXE, bin() / "BOKA2.bin");
    fs::copy_file(TBOKA3_EXE, bin() / "BOKA3.bin");
    fs::copy_file(BOKA3_EXE, bin() / "BOKA3.real");
    // The batch program's table beside it, as the build has it beside its programs.
    fs::copy_file(fs::path(TES_DATA_DIR) / "stapel.tab", bin() / "stapel.tab");
    // Each program under its own name is a wrapper that runs it and records its status.
    // BOKA3 is the test program unless the installation holds the mark "real-boka3".
    for (const char* prog : {"STAPEL", "BOKA2", "BOKA3"}) {
      const std::string run = std::string(prog) == "BOKA3"
                                  ? "if [ -e \"$TESSARO_HOME/real-boka3\" ]; then \"$0.real\" \"$@\"; else \"$0.bin\" \"$@\"; fi\n"
                                  : "\"$0.bin\" \"$@\"\n";
      write_file(bin() / prog, "#!/bin/sh\n" + run + "rc=$?\necho \"" + prog + " $rc\" >> \"$TESSARO_HOME/exits.log\"\nexit $rc\n");
      fs::permissions(bin() / prog, fs::perms::owner_all);
    }
  }

  void SetUp() override {
    DemoInstallation::SetUp();
    if (HasFatalFailure()) return;
    // The hand-over file as the last calculation left it, naming the demo project.
    tes::ArbiRecord a = hand_over_record("FUND1", kFund1.number);
    a.code = "F.107";
    a.ret_prog = "STAPEL.EXE";
    a.ret_len = 10;
    store_hand_over(a);
  }
  // The batch list of the footings, all pending.
  void pending(const std::vector<Footing>& footings) {
    std::vector<std::vector<std::string>> records;
    for (const Footing& f : footings) {
      char number[8];
      std::snprintf(number, sizeof number, "%4d", static_cast<int>(f.number));
      records.push_back({f.name, "F.107", number, ""});
    }
    p3test::write_batch_list(p1w() / "stap", records);
  }
  // Starts the batch program in the program folder and waits until the last round has
  // brought the manager to the front and every program of the chain has ended (`programs`
  // of them); the batch program's own exit status.
  int run_chain(std::size_t programs, const std::string& variables = "") {
    const std::string cmd = "cd " + quoted(p1w().string()) + " && TESSARO_HOME=" + quoted(home_.string()) + variables +
                            " TES_BACKEND=headless TES_USER=holzbau TES_SHOTS=" + quoted((root_ / "shots").string()) +
                            " TES_OSTREL_LOG=" + quoted(ostrel_log().string()) + " " + quoted((bin() / "STAPEL").string()) +
                            " > " + quoted((root_ / "out.txt").string()) + " 2>&1";
    fs::create_directories(root_ / "shots");
    const int rc = std::system(cmd.c_str());
    if (!WIFEXITED(rc) || WEXITSTATUS(rc) != 0) return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    // The chain of detached programs ends when the last round brings the manager to the
    // front; a broken chain never does, and the wait gives up.
    for (int i = 0; i < 600; ++i) {
      if (log().find("SetForeground_TessaroKZManager") != std::string::npos && exits().size() >= programs) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  fs::path ostrel_log() const { return root_ / "ostrel.log"; }
  // The exit statuses, sorted: each program starts the next before it ends, so the order
  // in which their ends are recorded is not fixed.
  std::vector<std::string> exits() const {
    std::vector<std::string> e = text_lines(read_file(home_ / "exits.log"));
    std::sort(e.begin(), e.end());
    return e;
  }
  std::vector<std::string> boka3_runs() const { return text_lines(read_file(home_ / "boka3.log")); }
  // The lock calls and manager calls of the support library's log, without their details.
  std::vector<std::string> events() const {
    std::vector<std::string> out;
    for (const std::string& l : text_lines(log()))
      if (l.find("Lock") != std::string::npos || l.find("KZManager") != std::string::npos || l.rfind("box", 0) == 0)
        out.push_back(l.substr(0, l.find('\t')));
    return out;
  }
  fs::path stored(std::int32_t number) const { return file(18, number); }
  std::string diagnosis() const {
    return read_file(root_ / "out.txt") + read_file(root_ / "shots" / "boxes.log") + log() +
           read_file(home_ / "exits.log");
  }
};

TEST_F(FootingChain, DesignThenDetailingWithTheLockHandedOver) {
  pending({kFund1});
  ASSERT_EQ(run_chain(4), 0) << diagnosis();
  // STAPEL, BOKA2, BOKA3, STAPEL: every one ended with status 0.
  EXPECT_EQ(exits(), (std::vector<std::string>{"BOKA2 0", "BOKA3 0", "STAPEL 0", "STAPEL 0"})) << diagnosis();
  // The detailing program found the lock kept for it by the same user, took it, and found
  // the job and the result file of the design.
  ASSERT_EQ(boka3_runs().size(), 1u) << diagnosis();
  EXPECT_EQ(boka3_runs()[0], "pos=FUND1 number=8 lock=holzbau/kept held=1 arb18=2232 ARB10=6000");
  // The design program locked and left the lock; the detailing program released it; the
  // batch then found nothing more and brought the manager forward.
  EXPECT_EQ(events(), (std::vector<std::string>{"LockPosition", "UnLockPosition", "SetForeground_TessaroKZManager"}))
      << log();
  EXPECT_FALSE(fs::exists(lock_record(kFund1.number)));
  EXPECT_EQ(read_file(stored(kFund1.number)).size(), 2232u);
}

TEST_F(FootingChain, APositionLockedByAnotherUserGoesNoFurther) {
  ASSERT_EQ(ostrel::LockPosition(kFund1.number, "jemand", e2etest::kFolder), 0);
  const std::string record = read_file(lock_record(kFund1.number));
  const std::string job = read_file(stored(kFund1.number));
  pending({kFund1});
  ASSERT_EQ(run_chain(3), 0) << diagnosis();
  // The design program said so and handed the batch on; the detailing program never ran.
  EXPECT_EQ(exits(), (std::vector<std::string>{"BOKA2 1", "STAPEL 0", "STAPEL 0"})) << diagnosis();
  EXPECT_TRUE(boka3_runs().empty()) << diagnosis();
  EXPECT_EQ(events(), (std::vector<std::string>{"box", "SetForeground_TessaroKZManager"})) << log();
  EXPECT_NE(log().find("jemand"), std::string::npos) << log();
  // The other user's lock and the job stay as they were.
  EXPECT_EQ(read_file(lock_record(kFund1.number)), record);
  EXPECT_EQ(read_file(stored(kFund1.number)), job);
}

// All four demo footings in one batch: each is designed and detailed, FUND4's job of version
// 0 comes back as version 4.
TEST_F(FootingChain, EveryDemoFootingEndsThroughTheDetailingProgram) {
  const std::vector<Footing> all{kFund1, kFund4, kFund2, kFund3};
  pending(all);
  ASSERT_EQ(run_chain(1 + 3 * all.size()), 0) << diagnosis();
  const std::vector<std::string> runs = boka3_runs();
  ASSERT_EQ(runs.size(), all.size()) << diagnosis();
  for (std::size_t k = 0; k < all.size(); ++k) {
    SCOPED_TRACE(all[k].name);
    EXPECT_EQ(runs[k].substr(0, runs[k].find(" lock=")),
              std::string("pos=") + all[k].name + " number=" + std::to_string(all[k].number));
    EXPECT_NE(runs[k].find(" lock=holzbau/kept held=1 "), std::string::npos) << runs[k];
    EXPECT_FALSE(fs::exists(lock_record(all[k].number)));
  }
  for (const std::string& e : exits()) EXPECT_EQ(e.substr(e.find(' ')), " 0") << diagnosis();
  const std::string text = e2etest::job_text(stored(kFund4.number));
  EXPECT_NE(text.find("\nJOBI(90) = 4 "), std::string::npos) << text;
}

// The same batch with the detailing program itself and batch word 2 (stapcom line 23) at 2,
// which the batch program hands on: no editor is drawn, the detailing program keeps what the
// design stored (data file 18 as the design wrote it, data file 10 the design's result
// file), writes the listing and ends each position with "STAPEL"; no lock is left.
TEST_F(FootingChain, TheDetailingProgramInABatchWithBatchWord2Of2KeepsTheDesign) {
  write_file(home_ / "real-boka3", "");
  batch_word2(2);
  const std::vector<Footing> all{kFund1, kFund4, kFund2, kFund3};
  pending(all);
  // A dump as the first thing of the key script: it is there when a program waited for keys
  // (with batch word 2 at 1 the detailing program's editor does).
  ASSERT_EQ(run_chain(1 + 3 * all.size(), script_variable("shot waited\n")), 0) << diagnosis();
  for (const std::string& e : exits()) EXPECT_EQ(e.substr(e.find(' ')), " 0") << diagnosis();
  EXPECT_EQ(exits().size(), 1 + 3 * all.size()) << diagnosis();
  EXPECT_FALSE(fs::exists(root_ / "shots" / "waited.png")) << "a program waited for keys";
  for (const Footing& f : all) {
    SCOPED_TRACE(f.name);
    EXPECT_FALSE(fs::exists(lock_record(f.number)));
    char b[16];
    std::snprintf(b, sizeof b, "dat%04d.003", static_cast<int>(f.number));
    EXPECT_TRUE(fs::exists(project() / b)) << "no listing";
  }
  // FUND1 as the design leaves it: the job and the result file.
  EXPECT_EQ(e2etest::job_text(stored(kFund1.number)), read_file(fs::path(BOKA2_RUN_GOLDEN) / "fund1.txt"));
  char b[16];
  std::snprintf(b, sizeof b, "dat%04d.010", static_cast<int>(kFund1.number));
  EXPECT_EQ(e2etest::word_text(tesfund::WordKind::Titled, project() / b),
            read_file(fs::path(BOKA2_RUN_GOLDEN) / "fund1.arb10"));
  // Each position locked by the design and, after the manager's refresh, released by the
  // detailing program.
  std::vector<std::string> want;
  for (std::size_t k = 0; k < all.size(); ++k) {
    want.push_back("LockPosition");
    want.push_back("Aktualisieren_TessaroKZManager");
    want.push_back("UnLockPosition");
  }
  want.push_back("SetForeground_TessaroKZManager");
  EXPECT_EQ(events(), want) << log();
}

}  // namespace
