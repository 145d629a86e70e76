// Two users edit one position with ZLT1_1, each a process of its own on a demo
// installation: the in-use mark of a program that runs holds the position for its user,
// the mark of a program that was killed is taken over. A project that cannot be written
// says so.
#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "demo_installation.h"
#include "ostrel/locks.h"
#include "p1_fixture.h"
#include "sys/process.h"

namespace {

namespace fs = std::filesystem;
using p1test::quoted;
using p1test::read_file;

class Zlt1_1InUse : public e2etest::DemoInstallation<Zlt1_1InUse> {
 public:
  static void set_up_suite() { make_template(ZLT1_1_EXE, "ZLT1_1", {"ZLT1_2", "STAPEL", "Lexor32", "KZMAN"}); }

  void SetUp() override {
    DemoInstallation::SetUp();
    if (HasFatalFailure()) return;
    store_hand_over(hand_over_record("STUETZE1", 1));
  }
  void TearDown() override {
    if (anna_ > 0) ::kill(anna_, SIGKILL);
    DemoInstallation::TearDown();
  }

  fs::path companion() const { return project() / "LOCKS" / "0001.use"; }
  // The user field of position 1's plan record.
  std::string marked() const { return read_file(project() / "PLANN").substr(95, 50); }

  // User anna opens STUETZE1 and stays on its first input page (the key script feeds it
  // clock ticks for far longer than the test runs). Her program's process id.
  pid_t start_anna() {
    p1test::write_file(root_ / "anna.script", "tick 100000000\n");
    const std::string cmd = "cd " + quoted(p1w().string()) + " && TESSARO_HOME=" + quoted(home_.string()) +
                            " TES_BACKEND=headless TES_USER=anna TES_SCRIPT=" +
                            quoted((root_ / "anna.script").string()) +
                            " TES_BOXLOG=" + quoted((root_ / "anna-boxes.log").string()) +
                            " TES_SPAWN_LOG=" + quoted((root_ / "anna-spawn.log").string()) + " timeout -s KILL 120 " +
                            quoted(program_.string()) + " STUETZE1 > " + quoted((root_ / "anna.txt").string()) +
                            " 2>&1 &";
    if (std::system(cmd.c_str()) != 0) return 0;
    // Her mark has reached the plan file, and its companion names her program.
    for (int i = 0; i < 30000; ++i) {
      ostrel::Holder h;
      if (fs::exists(companion()) && ostrel::parse_holder(read_file(companion()), h) && h.user == "anna" &&
          marked().substr(0, 5) == "anna ")
        return anna_ = static_cast<pid_t>(h.pid);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 0;
  }
  // holzbau opens STUETZE1, confirms the box about anna's mark, and saves it from the jump
  // page.
  int holzbau_saves() const {
    std::error_code ec;
    fs::remove(root_ / "shots" / "boxes.log", ec);
    return start(script_variable("answer OK\ntext 5\n"), "timeout -s KILL 60 " + quoted(program_.string()) + " STUETZE1");
  }
  std::string shown() const { return read_file(root_ / "shots" / "boxes.log"); }

  pid_t anna_ = 0;
};

TEST_F(Zlt1_1InUse, AMarkOfARunningProgramHoldsTheMarkOfAKilledOneIsTakenOver) {
  const std::string before = read_file(file(1));
  ASSERT_GT(start_anna(), 0) << read_file(root_ / "anna.txt");

  // anna's program runs: holzbau is told who edits the position since when, and his save is
  // refused.
  EXPECT_EQ(holzbau_saves(), 0) << read_file(root_ / "out.txt");
  const std::string refused = shown();
  const std::string held = "Die Position wird von einem anderen Benutzer bearbeitet: anna, seit ";
  EXPECT_NE(refused.find(held), std::string::npos) << refused;
  EXPECT_EQ(refused.find("bernommen"), std::string::npos) << refused;
  EXPECT_NE(refused.find(held, refused.find(held) + 1), std::string::npos) << "the save says so again: " << refused;
  EXPECT_EQ(marked().substr(0, 5), "anna ");
  EXPECT_EQ(read_file(file(1)), before);

  // anna's program is killed: her mark and its companion stay behind.
  ASSERT_EQ(::kill(anna_, SIGKILL), 0);
  unsigned long long start = 0;
  for (int i = 0; i < 10000 && sys::process_start_time(anna_, start) == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(sys::process_start_time(anna_, start), ESRCH);
  anna_ = 0;
  EXPECT_EQ(marked().substr(0, 5), "anna ");
  ASSERT_TRUE(fs::exists(companion()));

  // holzbau takes the position over with a notice naming anna, and saves it: the mark is
  // cleared and with it its companion.
  EXPECT_EQ(holzbau_saves(), 0) << read_file(root_ / "out.txt");
  const std::string taken = shown();
  EXPECT_NE(taken.find("war gesperrt (anna, seit "), std::string::npos) << taken;
  EXPECT_NE(taken.find("Die Sperre wurde \xC3\xBC" "bernommen."), std::string::npos) << taken;
  EXPECT_EQ(taken.find(held), std::string::npos) << taken;
  EXPECT_EQ(marked()[0], '\0');
  EXPECT_FALSE(fs::exists(companion()));
}

// The project folder cannot be written: the manager says so for every chosen action, the
// start for a position says so instead of marking it, and no file of the project changes.
TEST_F(Zlt1_1InUse, AReadOnlyProjectSaysSoAndChangesNothing) {
  const std::string plann = read_file(project() / "PLANN");
  fs::permissions(project(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const std::string says = "Das Projekt C:\\\\TESSARO\\\\W1\\\\D1\\\\ ist schreibgesch\xC3\xBCtzt: ";
  struct Case {
    const char* script;
    const char* args;
    int boxes;
    const char* consequence;
  } cases[] = {
      {"key Enter\nanswer OK\ntext 2\nkey Enter\nanswer OK\nkey Esc\n", "", 2,
       "Positionen k\xC3\xB6nnen darin nicht angelegt, ge\xC3\xA4ndert oder berechnet werden."},
      {"answer OK\n", "STUETZE1", 1, "die Position kann nicht gespeichert werden."},
  };
  for (const Case& c : cases) {
    std::error_code ec;
    fs::remove(root_ / "shots" / "boxes.log", ec);
    EXPECT_EQ(start(script_variable(c.script), "timeout -s KILL 60 " + quoted(program_.string()) + " " + c.args), 0)
        << read_file(root_ / "out.txt");
    const std::string log = shown();
    int count = 0;
    for (std::size_t at = log.find(says + c.consequence); at != std::string::npos;
         at = log.find(says + c.consequence, at + 1))
      ++count;
    EXPECT_EQ(count, c.boxes) << log;
    EXPECT_EQ(log.find("beep"), std::string::npos) << log;
    EXPECT_EQ(read_file(project() / "PLANN"), plann) << c.args;
    EXPECT_FALSE(fs::exists(project() / "LOCKS")) << c.args;
  }
  fs::permissions(project(), fs::perms::owner_all);
}

}  // namespace
