// A test suite that makes what its tests share once, before its first test: an
// installation, the runs all of its tests read.
//
// The test framework skips every test of a suite whose own set-up recorded a failure or
// let an exception out, and a skipped test does not fail a run. So the suite's steps,
// Suite::set_up_suite(), record no failure: a step that cannot be done throws (need(),
// run_command() and temp_folder() here, the file system's calls on their own), the reason
// is kept, and the SetUp of each test of the suite fails with it.
#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace e2etest {

// Ends the suite's set-up with `why` unless `ok`.
inline void need(bool ok, const std::string& why) {
  if (!ok) throw std::runtime_error(why);
}

// Runs `cmd` by the shell; ends the suite's set-up naming it unless it ends with status 0.
inline void run_command(const std::string& cmd) {
  const int status = std::system(cmd.c_str());
  if (status == 0) return;
  const std::string end = status == -1         ? "could not be started"
                          : WIFEXITED(status)   ? "ended with status " + std::to_string(WEXITSTATUS(status))
                          : WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                                                : "ended with wait status " + std::to_string(status);
  need(false, cmd + ": " + end);
}

// A new folder made from the mkdtemp pattern `pattern`.
inline std::filesystem::path temp_folder(const std::string& pattern) {
  std::string name = pattern;
  if (::mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
  return name;
}

// Suite is the test fixture itself, so that each suite keeps its own outcome.
template <class Suite>
class SuiteFixture : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    done_ = false;
    reason_.clear();
    // A failure a step records all the same is taken as its reason, not reported.
    ::testing::TestPartResultArray recorded;
    {
      ::testing::ScopedFakeTestPartResultReporter catcher(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &recorded);
      try {
        Suite::set_up_suite();
      } catch (const std::exception& e) {
        reason_ = e.what();
      } catch (...) {
        reason_ = "an exception of unknown type";
      }
    }
    for (int i = 0; i < recorded.size(); ++i) {
      const ::testing::TestPartResult& r = recorded.GetTestPartResult(i);
      if (!r.failed()) continue;
      if (!reason_.empty()) reason_ += "\n";
      reason_ += std::string(r.file_name() ? r.file_name() : "") + ":" + std::to_string(r.line_number()) + ": " +
                 r.message();
    }
    done_ = reason_.empty();
  }

 protected:
  // Fails the test when the suite's set-up did not come through. A fixture's own SetUp
  // calls it first and returns on HasFatalFailure().
  void SetUp() override {
    if (!done_)
      GTEST_FAIL() << "the suite's set-up failed: "
                   << (reason_.empty() ? std::string("set_up_suite() did not run") : reason_);
  }

 private:
  static inline bool done_ = false;
  static inline std::string reason_;
};

}  // namespace e2etest
