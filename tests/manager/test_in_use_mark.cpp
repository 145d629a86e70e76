// The in-use mark in the plan buffer.
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "framework/project/plan.h"
#include "framework/screen/manager.h"
#include "incl/allgpf.h"
#include "incl/compos.h"
#include "ostrel/locks.h"
#include "ostrel/messages.h"
#include "ostrel/user.h"
#include "sys/error_text.h"
#include "sys/io.h"
#include "sys/process.h"

namespace manager_test {
namespace {

class InUseMark : public ::testing::Test {
 protected:
  void SetUp() override {
    ostrel::set_message_presenter(
        [this](std::string_view title, std::string_view text, ostrel::BoxIcon) { shown_.push_back(std::string(title) + "|" + std::string(text)); });
    tes::compos.pos_number = 2;
    // The project whose LOCKS folder receives the mark's companion.
    home_ = std::filesystem::temp_directory_path() / ("tes_in_use_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(home_ / "drives/c/TESSARO/W1/D1");
    if (const char* h = std::getenv("TESSARO_HOME")) old_home_ = h;
    setenv("TESSARO_HOME", home_.c_str(), 1);
    saved_ = tes::allgpf;
    tes::allgpf.path[1] = kProject;
    tes::allgpf.path_len[1] = static_cast<std::int16_t>(std::string(kProject).size());
  }
  void TearDown() override {
    ostrel::set_message_presenter({});
    tes::allgpf = saved_;
    if (old_home_.empty()) unsetenv("TESSARO_HOME");
    else setenv("TESSARO_HOME", old_home_.c_str(), 1);
    std::error_code ec;
    std::filesystem::remove_all(home_, ec);
  }
  std::filesystem::path companion() const { return home_ / "drives/c/TESSARO/W1/D1/LOCKS/0002.use"; }
  static constexpr const char* kProject = "C:\\TESSARO\\W1\\D1\\";

  static std::string user_field() { return tes::plan_buffer_record(2).substr(95, 50); }
  static void put_user_field(const std::string& held) {
    std::string rec(400, ' ');
    rec.replace(0, 8, "STUETZE2");
    rec.replace(95, held.size(), held);
    tes::plan_buffer_store(2, rec);
  }
  static std::string me() {
    std::string u = ostrel::get_name_string();
    u.resize(50, ' ');
    return u;
  }

  std::vector<std::string> shown_;
  std::filesystem::path home_;
  std::string old_home_;
  tes::Allgpf saved_;
};

TEST_F(InUseMark, FreeOrOwnFieldTakesTheUserName) {
  const std::vector<std::string> table = {std::string(50, ' '), std::string(1, '\0') + "alt", " jemand", me()};
  for (const std::string& held : table) {
    SCOPED_TRACE(held);
    put_user_field(held);
    tes::mark_position_in_use();
    EXPECT_EQ(user_field(), me());
    EXPECT_EQ(tes::plan_buffer_record(2).substr(0, 8), "STUETZE2");
    ostrel::Holder h;
    std::ifstream in(companion(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(ostrel::parse_holder(text, h));
    EXPECT_EQ(h.user, ostrel::get_name_string());
    sys::ProcessId self;
    ASSERT_EQ(sys::this_process(self), 0);
    EXPECT_EQ(h.pid, self.pid);
  }
  EXPECT_TRUE(shown_.empty());
}

TEST_F(InUseMark, AnotherUsersNameIsReportedAndKept) {
  const std::string other = std::string("jemand-anders").append(37, ' ');
  ASSERT_NE(other, me());
  put_user_field(other);
  tes::mark_position_in_use();
  EXPECT_EQ(user_field(), other);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0], "Bemerkung|Die Position wird von einem anderen Benutzer bearbeitet: jemand-anders.");
  EXPECT_FALSE(std::filesystem::exists(companion()));
}

TEST_F(InUseMark, TheMarkOfAProgramThatEndedIsTakenOverWithANotice) {
  put_user_field(std::string("jemand-anders").append(37, ' '));
  std::filesystem::create_directories(companion().parent_path());
  // A process id above any the system gives: the companion names a program that has ended.
  std::ofstream(companion(), std::ios::binary)
      << "jemand-anders\n" << sys::host_name() << "\n999999999\n2024-01-01 08:00:00\n1\n";
  tes::mark_position_in_use();
  EXPECT_EQ(user_field(), me());
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_NE(shown_[0].find("(jemand-anders, seit 01.01.2024 08:00:00)"), std::string::npos) << shown_[0];
}

// The mark's companion with the N-th call of each kind it makes failing: the mark is set
// all the same (as before there were companions), and either its companion is complete or a
// box names it and the reason and no file of it is left.
TEST_F(InUseMark, EveryFailingCallOfTheCompanionLeavesItWholeOrNoneWithABox) {
  const std::filesystem::path locks = companion().parent_path();
  std::array<int, static_cast<std::size_t>(sys::Call::Count)> made{};
  put_user_field(std::string(50, ' '));
  {
    sys::FaultScope count({});
    tes::mark_position_in_use();
    for (std::size_t k = 0; k < made.size(); ++k) made[k] = sys::calls_made(static_cast<sys::Call>(k));
  }
  ASSERT_TRUE(std::filesystem::exists(companion()));
  ASSERT_TRUE(shown_.empty());
  for (std::size_t k = 0; k < made.size(); ++k) {
    for (int n = 1; n <= made[k]; ++n) {
      const sys::Call call = static_cast<sys::Call>(k);
      SCOPED_TRACE(std::string(sys::call_name(call)) + ":" + std::to_string(n));
      std::error_code ec;
      std::filesystem::remove_all(locks, ec);
      put_user_field(std::string(50, ' '));
      shown_.clear();
      {
        sys::FaultScope faults({{call, n, EIO, false}});
        tes::mark_position_in_use();
      }
      std::vector<std::string> files;
      for (const auto& e : std::filesystem::directory_iterator(locks, ec)) files.push_back(e.path().filename().string());
      // A failing look at the project's permissions finds it write-protected: it says so
      // and marks nothing.
      if (shown_.size() == 1 && shown_[0].find("ist schreibgesch\x81tzt") != std::string::npos) {
        EXPECT_EQ(user_field(), std::string(50, ' '));
        EXPECT_EQ(files, std::vector<std::string>{});
        continue;
      }
      EXPECT_EQ(user_field(), me());
      if (shown_.empty()) {
        EXPECT_EQ(files, std::vector<std::string>{"0002.use"});
        continue;
      }
      ASSERT_EQ(shown_.size(), 1u) << shown_[0];
      const std::string says =
          "Fehler|Die Bearbeitung der Position kann nicht vermerkt werden: C:\\TESSARO\\W1\\D1\\LOCKS\\0002.use (";
      EXPECT_EQ(shown_[0].substr(0, says.size()), says);
      // The reason: the system's, or what the path lookup made of it (a drive not ready).
      EXPECT_TRUE(shown_[0] == says + sys::error_text(EIO) + ")." ||
                  shown_[0] == says + sys::error_text(ENXIO) + ").")
          << shown_[0];
      EXPECT_EQ(files, std::vector<std::string>{});
    }
  }
}

}  // namespace
}  // namespace manager_test
