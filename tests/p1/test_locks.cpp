// Position locks between processes and users, and their release on every program end.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "child.h"
#include "framework/project/arbi.h"
#include "framework/project/pfadx.h"
#include "framework/project/position_lock.h"
#include "incl/tes_pos.h"
#include "ostrel/locks.h"
#include "ostrel/messages.h"
#include "p1_fixture.h"
#include "sys/error_text.h"
#include "sys/io.h"
#include "sys/process.h"

namespace {

namespace fs = std::filesystem;
using p1test::read_file;

const std::string kFolder = "C:\\TESSARO\\W1\\D1\\";

// The id of a process that has ended and been collected: surely no running process's.
pid_t ended_process() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  if (child > 0) ::waitpid(child, nullptr, 0);
  return child;
}

class Locks : public p1test::Install {
 protected:
  void SetUp() override {
    Install::SetUp();
    tes::tes_pos.calc_mode = 0;
    p1test::write_file(p1w() / "arbi", "");
    tes::ArbiRecord r;
    r.name = "POS27";
    r.pos_number = 27;
    r.code = "F.086";
    r.folder = kFolder;
    r.folder_len = static_cast<std::int32_t>(kFolder.size());
    r.ret_prog = "STAPEL.EXE";
    r.ret_len = 10;
    ASSERT_EQ(tes::Plsir(7, r, 0), 0);
  }
  p1test::ChildEnv env(const std::string& user) const {
    return {home_.string(), p1w().string(), user, (home_ / ("spawn-" + user + ".log")).string(),
            (home_ / ("ostrel-" + user + ".log")).string(), bin().string()};
  }
  fs::path record() const { return project() / "LOCKS" / "0027"; }
  // Waits for a file the children make; fails the test rather than waiting for ever.
  static bool wait_for(const fs::path& p) {
    for (int i = 0; i < 60000; ++i) {
      if (fs::exists(p)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  static void touch(const fs::path& p) { p1test::write_file(p, "x"); }
  // Starts a calculation of `user` that holds the position until it is killed; its process
  // id once it holds the lock, 0 when it does not get there.
  pid_t start_holding(const std::string& user) const {
    const fs::path ready = home_ / ("holding-" + user);
    std::error_code ec;
    fs::remove(ready, ec);
    const std::string cmd =
        p1test::child_command(env(user), "calc hold " + p1test::quoted(ready.string())) + " >/dev/null 2>&1 &";
    if (std::system(cmd.c_str()) != 0 || !wait_for(ready)) return 0;
    std::string pid_text;
    for (int i = 0; i < 1000 && pid_text.empty(); ++i) {
      pid_text = read_file(ready);
      if (pid_text.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return static_cast<pid_t>(std::atol(pid_text.c_str()));
  }
};

TEST_F(Locks, TwoUsersRacingGetExactlyOneWinnerEachRound) {
  const int rounds = 50;
  const fs::path sync = home_ / "sync";
  fs::create_directories(sync);
  for (const char* user : {"user-a", "user-b"}) {
    const std::string cmd = p1test::child_command(env(user), "race 27 " + p1test::quoted(kFolder) + " " +
                                                                 std::to_string(rounds) + " " +
                                                                 p1test::quoted(sync.string())) +
                            " >/dev/null 2>&1 &";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
  for (int r = 0; r < rounds; ++r) {
    const std::string n = std::to_string(r);
    touch(sync / ("go" + n));
    ASSERT_TRUE(wait_for(sync / ("res" + n + "user-a")));
    ASSERT_TRUE(wait_for(sync / ("res" + n + "user-b")));
    const int winners = (read_file(sync / ("res" + n + "user-a")) == "won") +
                        (read_file(sync / ("res" + n + "user-b")) == "won");
    EXPECT_EQ(winners, 1) << "round " << r;
    touch(sync / ("unlock" + n));
    ASSERT_TRUE(wait_for(sync / ("done" + n + "user-a")));
    ASSERT_TRUE(wait_for(sync / ("done" + n + "user-b")));
    EXPECT_FALSE(fs::exists(record())) << "round " << r;
  }
}

TEST_F(Locks, ALockBelongsToItsUserWhileItsProgramRuns) {
  // This test's process holds it for user-a.
  ASSERT_EQ(ostrel::LockPosition(27, "user-a", kFolder), 0);
  ASSERT_TRUE(fs::exists(record()));
  EXPECT_EQ(read_file(record()).substr(0, 7), "user-a\n");

  // user-b's calculation finds it locked: message, back to the batch program, and the exit
  // status says that nothing was computed.
  EXPECT_EQ(p1test::run(env("user-b"), "calc exit"), 1);
  EXPECT_NE(read_file(home_ / "ostrel-user-b.log").find("anderen Benutzer bearbeitet: user-a, seit "),
            std::string::npos);
  EXPECT_EQ(read_file(home_ / "spawn-user-b.log"), "STAPEL\n");
  EXPECT_EQ(read_file(record()).substr(0, 7), "user-a\n");

  // The same user may take it again.
  EXPECT_EQ(p1test::run(env("user-a"), "ostrel-lock 27 " + p1test::quoted(kFolder)), 0);
  ASSERT_EQ(ostrel::LockPosition(27, "user-a", kFolder), 0);

  // Another user's unlock leaves it.
  setenv("TES_USER", "user-b", 1);
  ostrel::UnLockPosition(27, kFolder + std::string(1, '\0'));
  std::int32_t flag = -1;
  ostrel::IsPositionLocked(27, flag, kFolder);
  unsetenv("TES_USER");
  EXPECT_TRUE(fs::exists(record()));
  EXPECT_EQ(flag, 1);
}

TEST_F(Locks, AnUnreadableRecordCountsAsAnotherUsers) {
  fs::create_directories(record());  // a folder where the record should be
  setenv("TES_USER", "user-a", 1);
  std::int32_t flag = 0;
  ostrel::IsPositionLocked(27, flag, kFolder);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(ostrel::LockPosition(27, "user-a", kFolder), 1);
  EXPECT_EQ(ostrel::lock_state(27, kFolder), ostrel::LockState::Unreadable);
  unsetenv("TES_USER");

  // A calculation meeting it names the problem and hands back to the batch program.
  EXPECT_EQ(p1test::run(env("user-a"), "calc exit"), 1);
  EXPECT_NE(read_file(home_ / "ostrel-user-a.log").find("nicht lesbar"), std::string::npos);
  EXPECT_EQ(read_file(home_ / "spawn-user-a.log"), "STAPEL\n");
  EXPECT_TRUE(fs::is_directory(record()));
}

TEST_F(Locks, EveryEndReleasesTheLockExceptTheHandOver) {
  struct Case {
    const char* end;
    int exit_status;
    bool record_stays;
    const char* started;  // what the spawn log holds afterwards
  } cases[] = {
      {"plsir", 0, false, ""},
      {"open-fail", 1, false, "STAPEL\n"},
      {"stapel", 0, false, "STAPEL\n"},
      {"divzero", 1, false, "STAPEL\n"},
      {"keep-boka3", 0, true, "BOKA3\n"},
      {"keep-missing", 1, false, ""},
  };
  for (const Case& c : cases) {
    std::error_code ec;
    fs::remove(record(), ec);
    fs::remove(home_ / "spawn-user-a.log", ec);
    EXPECT_EQ(p1test::run(env("user-a"), std::string("calc ") + c.end), c.exit_status) << c.end;
    EXPECT_EQ(fs::exists(record()), c.record_stays) << c.end;
    EXPECT_EQ(read_file(home_ / "spawn-user-a.log"), c.started) << c.end;
  }
}

// The judgement of a record's holder, with the process table of the test: process 4711
// runs since tick 900, every other process id is free.
int fake_start_time(long pid, unsigned long long& start) {
  if (pid == 4713) return EIO;  // its entry cannot be read
  if (pid != 4711) return ESRCH;
  start = 900;
  return 0;
}

TEST(LockHolder, OnlyARecordOfThisHostWhoseProcessIsGoneIsStale) {
  struct Case {
    const char* text;
    ostrel::Liveness expected;
    const char* why;
  } cases[] = {
      {"anna\nhere\n4711\n2024-01-01 08:00:00\n900\n", ostrel::Liveness::Running, "its process runs"},
      {"anna\nhere\n4712\n2024-01-01 08:00:00\n900\n", ostrel::Liveness::Gone, "no such process on this host"},
      {"anna\nhere\n4711\n2024-01-01 08:00:00\n901\n", ostrel::Liveness::Gone,
       "the id now names a later process (another start time)"},
      {"anna\nthere\n4712\n2024-01-01 08:00:00\n900\n", ostrel::Liveness::Unknown,
       "another host: never judged from here"},
      {"anna\nhere\n4712\n2024-01-01 08:00:00\n", ostrel::Liveness::Unknown,
       "an earlier version's record has no start time: never taken over"},
      {"anna\nhere\nx\n2024-01-01 08:00:00\n900\n", ostrel::Liveness::Unknown, "a process id that is no number"},
      {"anna\nhere\n4713\n2024-01-01 08:00:00\n900\n", ostrel::Liveness::Unknown,
       "the process table cannot be read: that tells nothing"},
      {"anna\n", ostrel::Liveness::Unknown, "only the user"},
      {"anna\nhere\n4712\n2024-01-01 08:00:00\n900\nkept\n", ostrel::Liveness::Kept,
       "handed to the next program: its first holder has ended, the lock stays"},
  };
  for (const Case& c : cases) {
    ostrel::Holder h;
    ASSERT_TRUE(ostrel::parse_holder(c.text, h)) << c.why;
    EXPECT_EQ(h.user, "anna") << c.why;
    EXPECT_EQ(ostrel::judge_holder(h, "here", fake_start_time), c.expected) << c.why;
  }
  ostrel::Holder h;
  EXPECT_FALSE(ostrel::parse_holder("anna", h)) << "no complete first line";
  EXPECT_FALSE(ostrel::parse_holder("", h));
}

TEST(LockHolder, ARecordOfThisProcessNamesItAsRunning) {
  ostrel::Holder h;
  std::string text;
  ASSERT_EQ(ostrel::holder_text("anna", text), 0);
  ASSERT_TRUE(ostrel::parse_holder(text, h));
  EXPECT_TRUE(h.identified);
  EXPECT_FALSE(h.kept);
  EXPECT_EQ(h.pid, static_cast<long>(::getpid()));
  EXPECT_EQ(h.host, sys::host_name());
  EXPECT_EQ(ostrel::judge_holder(h, sys::host_name(), sys::process_start_time), ostrel::Liveness::Running);
  ASSERT_EQ(ostrel::holder_text("anna", text, true), 0);
  ASSERT_TRUE(ostrel::parse_holder(text, h));
  EXPECT_TRUE(h.kept);
  EXPECT_EQ(ostrel::holder_description(h).substr(0, 11), "anna, seit ");
}

TEST(LockHolder, TheProcessTableTellsAnEndedProcess) {
  unsigned long long start = 0;
  ASSERT_EQ(sys::process_start_time(::getpid(), start), 0);
  EXPECT_GT(start, 0u);
  const pid_t child = ended_process();
  ASSERT_GT(child, 0);
  EXPECT_EQ(sys::process_start_time(child, start), ESRCH);
  EXPECT_EQ(sys::process_start_time(0, start), ESRCH);
}

// Lock records written as the test says: each case is met by user-b's calculation, which
// either takes the record over (and ends as the calculation does) or is refused.
TEST_F(Locks, AStaleRecordOfThisHostIsTakenOverAndNoOtherIs) {
  unsigned long long my_start = 0;
  ASSERT_EQ(sys::process_start_time(::getpid(), my_start), 0);
  const std::string host = sys::host_name();
  const std::string me = std::to_string(::getpid());
  const pid_t gone = ended_process();
  ASSERT_GT(gone, 0);
  const std::string dead = std::to_string(gone);
  struct Case {
    std::string record;
    bool taken_over;
    const char* why;
  } cases[] = {
      {"user-a\n" + host + "\n" + dead + "\n2024-01-01 08:00:00\n12345\n", true, "process gone"},
      {"user-a\n" + host + "\n" + me + "\n2024-01-01 08:00:00\n" + std::to_string(my_start + 1) + "\n", true,
       "id used again by another process"},
      {"user-a\n" + host + "\n" + me + "\n2024-01-01 08:00:00\n" + std::to_string(my_start) + "\n", false,
       "its process runs"},
      {"user-a\nanderer-rechner\n" + dead + "\n2024-01-01 08:00:00\n12345\n", false, "another host"},
      {"user-a\n" + host + "\n" + dead + "\n2024-01-01 08:00:00\n", false, "earlier version"},
      {"user-a\n" + host + "\n" + dead + "\n2024-01-01 08:00:00\n12345\nkept\n", false, "kept for the next program"},
  };
  for (const Case& c : cases) {
    fs::create_directories(record().parent_path());
    p1test::write_file(record(), c.record);
    std::error_code ec;
    fs::remove(home_ / "ostrel-user-b.log", ec);
    const int rc = p1test::run(env("user-b"), "calc plsir");
    const std::string log = read_file(home_ / "ostrel-user-b.log");
    if (c.taken_over) {
      EXPECT_EQ(rc, 0) << c.why;
      EXPECT_NE(log.find("Die Sperre wurde \x81" "bernommen."), std::string::npos) << c.why << log;
      EXPECT_NE(log.find("user-a, seit 01.01.2024 08:00:00"), std::string::npos) << c.why << log;
      EXPECT_FALSE(fs::exists(record())) << c.why << ": released by user-b's end";
    } else {
      EXPECT_EQ(rc, 1) << c.why;
      EXPECT_NE(log.find("anderen Benutzer bearbeitet: user-a"), std::string::npos) << c.why << log;
      EXPECT_EQ(read_file(record()), c.record) << c.why;
    }
  }
}

// Real processes: user-a's calculation holds the position and is killed.
TEST_F(Locks, TheLockOfAKilledCalculationIsTakenOverALiveOneIsRefused) {
  const pid_t holder = start_holding("user-a");
  ASSERT_GT(holder, 0);
  EXPECT_EQ(read_file(record()).substr(0, 7), "user-a\n");

  EXPECT_EQ(p1test::run(env("user-b"), "calc plsir"), 1);
  const std::string refused = read_file(home_ / "ostrel-user-b.log");
  EXPECT_NE(refused.find("Die Position wird von einem anderen Benutzer bearbeitet: user-a, seit "), std::string::npos)
      << refused;

  ASSERT_EQ(::kill(holder, SIGKILL), 0);
  unsigned long long start = 0;
  for (int i = 0; i < 5000 && sys::process_start_time(holder, start) == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(sys::process_start_time(holder, start), ESRCH);
  EXPECT_TRUE(fs::exists(record())) << "a killed program releases nothing";

  std::error_code ec;
  fs::remove(home_ / "ostrel-user-b.log", ec);
  EXPECT_EQ(p1test::run(env("user-b"), "calc plsir"), 0);
  const std::string taken = read_file(home_ / "ostrel-user-b.log");
  EXPECT_NE(taken.find("Die Sperre wurde \x81" "bernommen."), std::string::npos) << taken;
  EXPECT_NE(taken.find("user-a, seit "), std::string::npos) << taken;
  EXPECT_FALSE(fs::exists(record()));
}

// The kept lock outlives the program that kept it, for every other user, and goes on to
// its own user's next program.
TEST_F(Locks, AKeptLockIsNotStaleWhenItsHolderHasEnded) {
  EXPECT_EQ(p1test::run(env("user-a"), "calc keep-boka3"), 0);
  ASSERT_TRUE(fs::exists(record()));
  ostrel::Holder h;
  ASSERT_TRUE(ostrel::parse_holder(read_file(record()), h));
  EXPECT_TRUE(h.kept);
  EXPECT_EQ(h.user, "user-a");

  EXPECT_EQ(p1test::run(env("user-b"), "calc plsir"), 1);
  EXPECT_NE(read_file(home_ / "ostrel-user-b.log").find("anderen Benutzer bearbeitet: user-a"), std::string::npos);
  EXPECT_TRUE(fs::exists(record()));

  // The next program of user-a takes it as its own: it now names that program, no longer kept.
  const pid_t next = start_holding("user-a");
  ASSERT_GT(next, 0);
  ASSERT_TRUE(ostrel::parse_holder(read_file(record()), h));
  EXPECT_FALSE(h.kept);
  EXPECT_EQ(h.pid, static_cast<long>(next));
  ::kill(next, SIGKILL);
}

// The companion of an in-use mark in the plan record.
TEST_F(Locks, AnInUseMarkOfAProgramThatEndedIsTakenOver) {
  const pid_t gone = ended_process();
  ASSERT_GT(gone, 0);
  const fs::path companion = project() / "LOCKS" / "0027.use";
  const std::string host = sys::host_name();
  setenv("TES_USER", "user-b", 1);

  // No companion (a mark of an earlier version): it cannot be judged and stays.
  ostrel::TakeResult r = ostrel::take_in_use_record(27, "user-b", "user-a", kFolder);
  EXPECT_EQ(r.kind, ostrel::TakeResult::Other);
  EXPECT_EQ(r.holder.user, "user-a");
  EXPECT_FALSE(fs::exists(companion));

  // A companion of a running program.
  fs::create_directories(companion.parent_path());
  unsigned long long my_start = 0;
  ASSERT_EQ(sys::process_start_time(::getpid(), my_start), 0);
  const std::string live = "user-a\n" + host + "\n" + std::to_string(::getpid()) + "\n2024-01-01 08:00:00\n" +
                           std::to_string(my_start) + "\n";
  p1test::write_file(companion, live);
  r = ostrel::take_in_use_record(27, "user-b", "user-a", kFolder);
  EXPECT_EQ(r.kind, ostrel::TakeResult::Other);
  EXPECT_EQ(ostrel::position_held_text(r.holder),
            "Die Position wird von einem anderen Benutzer bearbeitet: user-a, seit 01.01.2024 08:00:00.");
  EXPECT_EQ(read_file(companion), live);

  // A companion of a program that ended: taken over, it now names this process.
  p1test::write_file(companion, "user-a\n" + host + "\n" + std::to_string(gone) + "\n2024-01-01 08:00:00\n1\n");
  r = ostrel::take_in_use_record(27, "user-b", "user-a", kFolder);
  EXPECT_EQ(r.kind, ostrel::TakeResult::TakenOver);
  EXPECT_EQ(r.holder.user, "user-a");
  ostrel::Holder h;
  ASSERT_TRUE(ostrel::parse_holder(read_file(companion), h));
  EXPECT_EQ(h.user, "user-b");
  EXPECT_EQ(h.pid, static_cast<long>(::getpid()));

  // Cleared with the mark, by its own user only.
  setenv("TES_USER", "user-a", 1);
  ostrel::clear_in_use_record(27, kFolder);
  EXPECT_TRUE(fs::exists(companion));
  setenv("TES_USER", "user-b", 1);
  ostrel::clear_in_use_record(27, kFolder);
  EXPECT_FALSE(fs::exists(companion));
  unsetenv("TES_USER");
}

// A calculation in a project that cannot be written: it says so, leaves no lock and hands
// back to the batch program.
TEST_F(Locks, ACalculationInAReadOnlyProjectSaysSo) {
  fs::permissions(project(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(p1test::run(env("user-a"), "calc plsir"), 1);
  fs::permissions(project(), fs::perms::owner_all);
  const std::string log = read_file(home_ / "ostrel-user-a.log");
  EXPECT_NE(log.find("Das Projekt C:\\TESSARO\\W1\\D1\\ ist schreibgesch\x81tzt: die Position 27 kann nicht "
                     "berechnet werden."),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("anderen Benutzer"), std::string::npos) << log;
  EXPECT_EQ(read_file(home_ / "spawn-user-a.log"), "STAPEL\n");
  EXPECT_FALSE(fs::exists(project() / "LOCKS"));
}

// The files in the project's folder LOCKS, sorted.
std::vector<std::string> lock_files(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The take and the release of a lock record with the N-th call of each kind they make
// failing: a take either holds a complete record or fails with the record's name and the
// reason, leaving no record and no temporary file; a release that fails says so, keeps the
// lock remembered, and the next release (the program's end) removes it.
TEST_F(Locks, EveryFailingCallOfATakeOrAReleaseLeavesNoHalfLock) {
  setenv("TES_USER", "user-a", 1);
  tes::Pfads(2, static_cast<std::int32_t>(kFolder.size()), kFolder);
  const fs::path locks = project() / "LOCKS";
  std::vector<std::string> shown;
  ostrel::set_message_presenter(
      [&](std::string_view, std::string_view text, ostrel::BoxIcon) { shown.emplace_back(text); });
  const std::string file = "C:\\TESSARO\\W1\\D1\\LOCKS\\0027";

  using Count = std::array<int, static_cast<std::size_t>(sys::Call::Count)>;
  Count take_calls{}, release_calls{};
  {
    sys::FaultScope count({});
    ASSERT_EQ(tes::Lock_current_position(27), 0);
    for (std::size_t k = 0; k < take_calls.size(); ++k) take_calls[k] = sys::calls_made(static_cast<sys::Call>(k));
  }
  {
    sys::FaultScope count({});
    tes::Unlock_current_position(27);
    for (std::size_t k = 0; k < release_calls.size(); ++k)
      release_calls[k] = sys::calls_made(static_cast<sys::Call>(k));
  }
  ASSERT_FALSE(fs::exists(record()));
  for (const sys::Call c : {sys::Call::Mkdir, sys::Call::Flock, sys::Call::Write, sys::Call::Link})
    EXPECT_GT(take_calls[static_cast<std::size_t>(c)], 0) << sys::call_name(c);
  EXPECT_GT(release_calls[static_cast<std::size_t>(sys::Call::Unlink)], 0);

  for (std::size_t k = 0; k < take_calls.size(); ++k) {
    for (int n = 1; n <= take_calls[k]; ++n) {
      const sys::Call call = static_cast<sys::Call>(k);
      SCOPED_TRACE(std::string("take ") + sys::call_name(call) + ":" + std::to_string(n));
      std::error_code ec;
      fs::remove_all(locks, ec);
      ostrel::TakeResult r;
      {
        sys::FaultScope faults({{call, n, EIO, false}});
        r = ostrel::take_position_lock(27, "user-a", kFolder);
      }
      if (r.ok()) {
        EXPECT_EQ(lock_files(locks), std::vector<std::string>{"0027"});
        ostrel::Holder h;
        ASSERT_TRUE(ostrel::parse_holder(read_file(record()), h));
        EXPECT_EQ(h.user, "user-a");
        EXPECT_TRUE(h.identified);
      } else {
        // Failed, or Unreadable when the failing call was the one that looks for a record.
        EXPECT_TRUE(r.kind == ostrel::TakeResult::Failed || r.kind == ostrel::TakeResult::Unreadable) << r.kind;
        EXPECT_NE(r.error, 0);
        EXPECT_EQ(r.file, file);
        // The reason: the system's, or what the path lookup made of it (a drive not ready).
        if (r.error != ENXIO) {
          EXPECT_EQ(r.error, EIO);
        }
        if (r.kind == ostrel::TakeResult::Failed) {
          EXPECT_EQ(ostrel::take_failed_text(27, r), "Die Sperre der Position 27 kann nicht angelegt werden: " + file +
                                                         " (" + sys::error_text(r.error) + ").");
        }
        EXPECT_EQ(lock_files(locks), std::vector<std::string>{});
      }
    }
  }

  for (std::size_t k = 0; k < release_calls.size(); ++k) {
    for (int n = 1; n <= release_calls[k]; ++n) {
      const sys::Call call = static_cast<sys::Call>(k);
      SCOPED_TRACE(std::string("release ") + sys::call_name(call) + ":" + std::to_string(n));
      std::error_code ec;
      fs::remove_all(locks, ec);
      ASSERT_EQ(tes::Lock_current_position(27), 0);
      shown.clear();
      {
        sys::FaultScope faults({{call, n, EIO, false}});
        tes::Unlock_current_position(27);
      }
      if (fs::exists(record())) {
        ASSERT_EQ(shown.size(), 1u);
        const std::string says = "Die Sperre der Position 27 kann nicht aufgehoben werden: " + file + " (";
        EXPECT_EQ(shown[0].substr(0, says.size()), says);
        EXPECT_TRUE(shown[0] == says + sys::error_text(EIO) + ")." ||
                    shown[0] == says + sys::error_text(ENXIO) + ").")
            << shown[0];
        EXPECT_TRUE(tes::position_lock_held());
        tes::release_position_lock();
      }
      EXPECT_FALSE(tes::position_lock_held());
      EXPECT_EQ(lock_files(locks), std::vector<std::string>{});
    }
  }
  ostrel::set_message_presenter({});
  unsetenv("TES_USER");
}

// A whole calculation whose lock record cannot be put in place (TES_FAULT): the message
// names the record and the reason, no lock and no temporary file is left, and the batch
// goes on.
TEST_F(Locks, ACalculationWhoseLockCannotBeMadeSaysWhyAndLeavesNothing) {
  setenv("TES_FAULT", "link:1:ENOSPC", 1);
  const int rc = p1test::run(env("user-a"), "calc plsir");
  unsetenv("TES_FAULT");
  EXPECT_EQ(rc, 1);
  const std::string log = read_file(home_ / "ostrel-user-a.log");
  EXPECT_NE(log.find("Die Sperre der Position 27 kann nicht angelegt werden: C:\\TESSARO\\W1\\D1\\LOCKS\\0027 "
                     "(Datentr\x84ger voll)."),
            std::string::npos)
      << log;
  EXPECT_EQ(read_file(home_ / "spawn-user-a.log"), "STAPEL\n");
  EXPECT_EQ(lock_files(project() / "LOCKS"), std::vector<std::string>{});
}

}  // namespace
