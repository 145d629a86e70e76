// tes-setup on a fresh home with one call of the file seam failing (TES_FAULT): it names
// the file and the system's reason, ends with status 1, leaves no temporary file, and a
// second run without the fault makes the same installation as a run that never failed.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <string>

#include "setup_run.h"

namespace {

namespace fs = std::filesystem;
using setup_test::run;
using setup_test::RunResult;
using setup_test::slurp;

struct FaultCase {
  const char* rule;   // TES_FAULT
  const char* error;  // the system's text for the error number of the rule
  const char* step;   // what fails
};

// The contents of every file and folder below `root` (no times: they differ between runs).
std::map<std::string, std::string> contents(const fs::path& root) {
  std::map<std::string, std::string> m;
  for (const auto& [rel, entry] : setup_test::snapshot(root)) m[rel] = entry.first;
  return m;
}

// A test's name from its rule: "write:1+:ENOSPC" gives "write_1__ENOSPC".
template <typename Case>
std::string rule_name(const ::testing::TestParamInfo<Case>& info) {
  std::string name = info.param.rule;
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
}

class TesSetupFaults : public setup_test::TempHome<::testing::TestWithParam<FaultCase>> {
 protected:
  std::string args() const { return "--demo --home '" + home_.string() + "'"; }
};

TEST_P(TesSetupFaults, NamesTheFileAndTheReasonAndASecondRunCompletes) {
  const FaultCase& c = GetParam();
  SCOPED_TRACE(c.step);
  // The installation a run without faults makes, in the same place.
  ASSERT_EQ(run(args()).status, 0);
  const auto clean = contents(home_);
  fs::remove_all(home_);

  const RunResult failed = run(args(), std::string("TES_FAULT=") + c.rule);
  EXPECT_EQ(failed.status, 1) << failed.out;
  // One line of tes-setup names the file (a host path) and the reason.
  bool named = false;
  std::size_t at = 0;
  while (!named && (at = failed.out.find("tes-setup: ", at)) != std::string::npos) {
    const std::string line = failed.out.substr(at, failed.out.find('\n', at) - at);
    named = line.find('/') != std::string::npos && line.find(c.error) != std::string::npos;
    ++at;
  }
  EXPECT_TRUE(named) << failed.out;
  if (fs::exists(home_)) {
    for (const auto& e : fs::recursive_directory_iterator(home_)) {
      EXPECT_EQ(e.path().filename().string().find(".tes-"), std::string::npos) << e.path();
    }
  }

  const RunResult again = run(args());
  ASSERT_EQ(again.status, 0) << again.out;
  EXPECT_TRUE(contents(home_) == clean);
}

// Calls early in the installation, where every run makes the same ones: the home
// folder, the profile files and the program folder's data.
INSTANTIATE_TEST_SUITE_P(
    Steps, TesSetupFaults,
    ::testing::Values(FaultCase{"mkdir:1:EACCES", "Permission denied", "the home folder"},
                      FaultCase{"mkdir:3:ENOSPC", "No space left on device", "a folder of the installation"},
                      FaultCase{"mkstemp:1:ENOSPC", "No space left on device", "the first temporary file"},
                      FaultCase{"mkstemp:6:EDQUOT", "Disk quota exceeded", "a later temporary file"},
                      FaultCase{"write:1:ENOSPC", "No space left on device", "the first write"},
                      FaultCase{"write:1+:ENOSPC", "No space left on device", "a full disk"},
                      FaultCase{"write:12:EIO", "Input/output error", "a later write"},
                      FaultCase{"chmod:2:EPERM", "Operation not permitted", "the permissions of a new file"},
                      FaultCase{"fsync:1:EIO", "Input/output error", "a file to the disk"},
                      FaultCase{"fsync:2:EIO", "Input/output error", "its folder to the disk"},
                      FaultCase{"close:2:EIO", "Input/output error", "the close of a written file"},
                      FaultCase{"rename:1:EXDEV", "Invalid cross-device link", "putting a file in place"},
                      FaultCase{"rename:9:EIO", "Input/output error", "a later file put in place"},
                      FaultCase{"read:1:EIO", "Input/output error", "reading the installation data"},
                      FaultCase{"open:3:EMFILE", "Too many open files", "opening a file"}),
    rule_name<FaultCase>);

// An installed file that the installer refreshes (here a damaged mask file) while one
// step of its replacement fails: the file keeps its old bytes (after the rename only the
// folder's flush can fail; the file is then new), the message names it and the reason.
struct RefreshCase {
  const char* rule;
  const char* error;
  bool after_rename;
};

using TesSetupRefreshFaults = setup_test::TempHome<::testing::TestWithParam<RefreshCase>>;

TEST_P(TesSetupRefreshFaults, TheOldFileStaysAsItWas) {
  const RefreshCase& c = GetParam();
  const std::string args = "--demo --home '" + home_.string() + "'";
  ASSERT_EQ(run(args).status, 0);
  const auto clean = contents(home_);
  const fs::path mask = home_ / "drives/c/TESSARO/P1W/zl1ein.msk";
  const std::string damaged = "   1 halb";
  { std::ofstream(mask, std::ios::binary | std::ios::trunc) << damaged; }

  const RunResult failed = run(args, std::string("TES_FAULT=") + c.rule);
  EXPECT_EQ(failed.status, 1) << failed.out;
  EXPECT_NE(failed.out.find("tes-setup: cannot write " + mask.string() + ": " + c.error), std::string::npos)
      << failed.out;
  EXPECT_EQ(slurp(mask) == damaged, !c.after_rename);
  for (const auto& e : fs::directory_iterator(mask.parent_path())) {
    EXPECT_EQ(e.path().filename().string().find(".tes-"), std::string::npos) << e.path();
  }
  ASSERT_EQ(run(args).status, 0);
  EXPECT_TRUE(contents(home_) == clean);
}

// The refresh is the only file the run writes, so its calls are the first of each kind.
INSTANTIATE_TEST_SUITE_P(Steps, TesSetupRefreshFaults,
                         ::testing::Values(RefreshCase{"mkstemp:1:ENOSPC", "No space left on device", false},
                                           RefreshCase{"write:1:ENOSPC", "No space left on device", false},
                                           RefreshCase{"chmod:1:EPERM", "Operation not permitted", false},
                                           RefreshCase{"fsync:1:EIO", "Input/output error", false},
                                           RefreshCase{"rename:1:EACCES", "Permission denied", false},
                                           RefreshCase{"fsync:2:EIO", "Input/output error", true}),
                         rule_name<RefreshCase>);

}  // namespace
