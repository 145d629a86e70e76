#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "home_fixture.h"
#include "sys/process.h"

namespace {

namespace fs = std::filesystem;
using testing_home::HomeFixture;

class Spawn : public HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    for (const char* n : {"ZLT1_2", "zlt2_2", "STAPEL"}) make_program(n, "#!/bin/sh\nexit 0\n");
    sys::set_program_folder((home_ / "bin").string());
  }
  void TearDown() override {
    sys::set_program_folder("");
    sys::set_spawn_recorder({});
    HomeFixture::TearDown();
  }
  void make_program(const std::string& name, const std::string& script) {
    const fs::path p = make_file(fs::path("bin") / name, script);
    ::chmod(p.c_str(), 0755);
  }
};

TEST_F(Spawn, RefusesNamesThatAreNotBareProgramNames) {
  sys::set_spawn_recorder([](const std::vector<std::string>&) { FAIL() << "nothing may start"; });
  for (const char* n : {"../x", "a b;rm", "/bin/sh", "", "   ", ".EXE", "ZLT1_2;ls", "zlt1_2.exe.exe", "$(x)"}) {
    std::string host;
    EXPECT_EQ(sys::resolve_program(n, host), sys::SPAWN_BAD_NAME) << n;
    EXPECT_EQ(sys::spawn(n, {}), sys::SPAWN_BAD_NAME) << n;
  }
  EXPECT_EQ(sys::spawn("KZMAN", {}), sys::SPAWN_NOT_FOUND);
}

TEST_F(Spawn, AcceptsBareNamesInAnyCaseAndRecordsTheArguments) {
  std::vector<std::vector<std::string>> seen;
  sys::set_spawn_recorder([&](const std::vector<std::string>& argv) { seen.push_back(argv); });
  EXPECT_EQ(sys::spawn("ZLT1_2", {"POS1"}), sys::SPAWN_OK);
  EXPECT_EQ(sys::spawn("zlt1_2.exe", {}), sys::SPAWN_OK);
  EXPECT_EQ(sys::spawn("ZLT2_2  .EXE", {"a b", "c;d"}), sys::SPAWN_OK);
  const std::vector<std::vector<std::string>> want = {
      {"ZLT1_2", "POS1"}, {"ZLT1_2"}, {"zlt2_2", "a b", "c;d"}};
  EXPECT_EQ(seen, want);
}

TEST_F(Spawn, LogFileRecordsOneLinePerStart) {
  const fs::path log = home_ / "spawn.log";
  ::setenv("TES_SPAWN_LOG", log.c_str(), 1);
  EXPECT_EQ(sys::spawn("stapel", {"x\ty", "z\\"}), sys::SPAWN_OK);
  int code = -1;
  EXPECT_EQ(sys::spawn_wait("STAPEL", {}, code), sys::SPAWN_OK);
  EXPECT_EQ(code, 0);
  ::unsetenv("TES_SPAWN_LOG");
  EXPECT_EQ(slurp(log), "STAPEL\tx\\ty\tz\\\\\nSTAPEL\n");
}

TEST_F(Spawn, WaitReturnsTheExitStatus) {
  make_program("KERN", "#!/bin/sh\nexit $1\n");
  int code = -1;
  ASSERT_EQ(sys::spawn_wait("kern", {"7"}, code), sys::SPAWN_OK);
  EXPECT_EQ(code, 7);
  sys::Process p;
  ASSERT_EQ(sys::spawn_process("KERN.exe", {"3"}, p), sys::SPAWN_OK);
  EXPECT_GT(p.pid, 0);
  EXPECT_EQ(sys::wait_process(p), 3);
  EXPECT_EQ(sys::wait_process(p), -1);
}

TEST_F(Spawn, SystemCommandsAreFoundOnThePathAndWaitedFor) {
  make_file("path/druck", "#!/bin/sh\nexit $#\n");
  ::chmod((home_ / "path/druck").c_str(), 0755);
  make_file("path/nicht-ausfuehrbar", "#!/bin/sh\n");
  const std::string old_path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  ::setenv("PATH", ("/nirgends:" + (home_ / "path").string()).c_str(), 1);
  const struct {
    std::vector<std::string> argv;
    int status;  // of the start
    int exit;    // of the command
  } cases[] = {
      {{"druck", "a", "b c"}, sys::SPAWN_OK, 2},                  // found in the second folder
      {{(home_ / "path/druck").string()}, sys::SPAWN_OK, 0},      // a path is taken as it stands
      {{"nicht-ausfuehrbar"}, sys::SPAWN_NOT_FOUND, -1},
      {{"fehlt"}, sys::SPAWN_NOT_FOUND, -1},
      {{}, sys::SPAWN_BAD_NAME, -1},
  };
  for (const auto& c : cases) {
    sys::Process p;
    EXPECT_EQ(sys::spawn_command(c.argv, p), c.status) << (c.argv.empty() ? "" : c.argv[0]);
    if (c.status == sys::SPAWN_OK) {
      EXPECT_EQ(sys::wait_process(p), c.exit);
    }
  }
  ::setenv("PATH", old_path.c_str(), 1);
}

TEST_F(Spawn, WaitingForAProgramWhoseEndWasCollectedReturnsAtOnce) {
  sys::Process p;
  ASSERT_EQ(sys::spawn_command({"/bin/true"}, p), sys::SPAWN_OK);
  int st = 0;
  ASSERT_EQ(::waitpid(p.pid, &st, 0), p.pid);  // someone else collects its end
  EXPECT_EQ(sys::wait_process(p), -1);          // no spinning on ECHILD
  EXPECT_EQ(p.pid, -1);
}

TEST_F(Spawn, DetachedProgramGetsItsArgumentsWithoutAShell) {
  const fs::path out = home_ / "out.txt";
  make_program("SCHREIB", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$1.tmp\" && mv \"$1.tmp\" \"$1\"\n");
  ASSERT_EQ(sys::spawn("SCHREIB", {out.string(), "a b", "$(rm -rf x);"}), sys::SPAWN_OK);
  for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(fs::exists(out));
  EXPECT_EQ(slurp(out), out.string() + "|a b|$(rm -rf x);|");
}

TEST_F(Spawn, ProgramFolderIsTheExecutablesByDefault) {
  sys::set_program_folder("");
  EXPECT_EQ(fs::path(sys::program_folder()), fs::canonical("/proc/self/exe").parent_path());
}

TEST(UserName, SettingOverridesTheLoginName) {
  ::setenv("TES_USER", "pruefer", 1);
  EXPECT_EQ(sys::user_name(), "pruefer");
  ::unsetenv("TES_USER");
  EXPECT_FALSE(sys::user_name().empty());
}

}  // namespace
