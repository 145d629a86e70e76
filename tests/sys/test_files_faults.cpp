// The atomic replacement under failing calls: each step of replace_file and of
// FileReplacement::commit made to fail through the file seam, and then every call of
// every kind that the operation makes.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "home_fixture.h"
#include "sys/files.h"
#include "sys/io.h"

namespace {

namespace fs = std::filesystem;
using testing_home::HomeFixture;
using sys::Call;

using FileFaults = HomeFixture;

const std::string kOld = "alter Inhalt, der bleiben muss\n";
const std::string kNew = "neu";

// The names in `folder` other than `keep`: leftovers.
std::vector<std::string> others(const fs::path& folder, const std::string& keep) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) {
    if (e.path().filename() != keep) out.push_back(e.path().filename().string());
  }
  return out;
}

using Operation = std::function<int(const std::string& target)>;

int replace_with(const std::string& target, const std::string& next) { return sys::replace_file(target, next); }

int commit_with(const std::string& target, const std::string& next) {
  sys::FileReplacement r(target);
  if (r.error() != 0) return r.error();
  // The new contents come by other means (a unit of the run-time in the system).
  std::ofstream(r.temp_path(), std::ios::binary) << next;
  return r.commit();
}

int by_replace_file(const std::string& target) { return replace_with(target, kNew); }
int by_replacement(const std::string& target) { return commit_with(target, kNew); }

struct Step {
  const char* operation;
  Operation run;
  Call call;
  int nth;           // the nth call of the kind during the operation
  bool after_rename; // the target already holds the new contents when it fails
};

// Each step of the two replacements, in the order they come.
const Step kSteps[] = {
    {"replace_file", by_replace_file, Call::Mkstemp, 1, false},  // the temporary file
    {"replace_file", by_replace_file, Call::Write, 1, false},    // its contents
    {"replace_file", by_replace_file, Call::Chmod, 1, false},    // the target's permissions
    {"replace_file", by_replace_file, Call::Fsync, 1, false},    // to the disk
    {"replace_file", by_replace_file, Call::Close, 1, false},    // a close may report a late write error
    {"replace_file", by_replace_file, Call::Rename, 1, false},   // over the target
    {"replace_file", by_replace_file, Call::Open, 1, true},      // the folder, to flush it
    {"replace_file", by_replace_file, Call::Fsync, 2, true},     // the folder's entry to the disk
    {"commit", by_replacement, Call::Mkstemp, 1, false},
    {"commit", by_replacement, Call::Open, 1, false},            // the written temporary file again
    {"commit", by_replacement, Call::Chmod, 1, false},
    {"commit", by_replacement, Call::Fsync, 1, false},
    {"commit", by_replacement, Call::Close, 2, false},           // the first close is the constructor's
    {"commit", by_replacement, Call::Rename, 1, false},
    {"commit", by_replacement, Call::Open, 2, true},
    {"commit", by_replacement, Call::Fsync, 2, true},
};

TEST_F(FileFaults, EveryStepOfAReplacementFailsCleanly) {
  const fs::path folder = make_dir("proj");
  const std::string target = (folder / "PLANN").string();
  for (const Step& s : kSteps) {
    for (const int error : {ENOSPC, EIO}) {
      SCOPED_TRACE(std::string(s.operation) + " " + sys::call_name(s.call) + ":" + std::to_string(s.nth) + " " +
                   std::strerror(error));
      make_file("proj/PLANN", kOld);
      int rc = 0;
      {
        sys::FaultScope faults({{s.call, s.nth, error, false}});
        ASSERT_TRUE(faults.ok());
        rc = s.run(target);
        EXPECT_EQ(sys::faults_fired(), 1);  // the row names a call the operation makes
      }
      EXPECT_EQ(rc, error);
      EXPECT_EQ(slurp(target), s.after_rename ? kNew : kOld);
      EXPECT_EQ(others(folder, "PLANN"), std::vector<std::string>{});
      const std::string text = sys::path_error_text(target, rc);
      EXPECT_NE(text.find(target), std::string::npos);
      EXPECT_NE(text.find(std::strerror(error)), std::string::npos);
    }
  }
}

// Beyond the steps above: whichever call of whichever kind fails, the target holds the
// old or the new contents, no temporary file is left, and a failure that leaves the old
// contents is reported. The same for new contents of the old size, which are compared
// byte by byte first, and for the old contents again, which leave the file alone.
TEST_F(FileFaults, AnyFailingCallLeavesTheOldOrTheNewFile) {
  const fs::path folder = make_dir("proj");
  const std::string target = (folder / "steuern").string();
  make_file("proj/.steuern.tes-abcdef", "eine alte Leiche");  // something for the sweep to look at
  std::string same_size = kOld;
  same_size.back() = '!';
  for (const std::string& next : {kNew, same_size, kOld}) {
    for (const auto& op : {replace_with, commit_with}) {
      SCOPED_TRACE(next);
      make_file("proj/steuern", kOld);
      std::array<int, static_cast<std::size_t>(Call::Count)> made{};
      {
        sys::FaultScope count({});
        ASSERT_EQ(op(target, next), 0);
        for (std::size_t k = 0; k < made.size(); ++k) made[k] = sys::calls_made(static_cast<Call>(k));
      }
      EXPECT_EQ(made[static_cast<std::size_t>(Call::Rename)], next == kOld ? 0 : 1);
      for (std::size_t k = 0; k < made.size(); ++k) {
        for (int n = 1; n <= made[k]; ++n) {
          const Call call = static_cast<Call>(k);
          SCOPED_TRACE(std::string(sys::call_name(call)) + ":" + std::to_string(n));
          make_file("proj/steuern", kOld);
          int rc = 0;
          {
            sys::FaultScope faults({{call, n, EIO, false}});
            rc = op(target, next);
          }
          const std::string now = slurp(target);
          EXPECT_TRUE(now == kOld || now == next) << now;
          if (now != next) {
            EXPECT_EQ(rc, EIO);
          }
          EXPECT_EQ(others(folder, "steuern"), std::vector<std::string>{".steuern.tes-abcdef"});
        }
      }
    }
  }
}

TEST_F(FileFaults, AReplacementSweepsOnlyOldTemporaryFilesOfOurs) {
  const fs::path folder = make_dir("proj");
  const struct {
    const char* name;
    bool old;
    bool removed;
  } cases[] = {
      {".PLANN.tes-Ab12Cd", true, true},     // ours, left by a killed process
      {".dat0001.001.tes-xYz789", true, true},
      {".PLANN.tes-Qw34Er", false, false},   // ours, but a live replacement may be writing it
      {".PLANN.tes-kurz", true, false},      // not six random characters
      {"PLANN.tes-Ab12Cd", true, false},     // no leading dot
      {".profile", true, false},             // a user's file
      {".PLANN.Ab12Cd", true, false},        // without our mark
  };
  for (const auto& c : cases) {
    const fs::path p = make_file(fs::path("proj") / c.name, "x");
    if (c.old) {
      const struct timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 61, 0}};
      ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
    }
  }
  make_dir("proj/.alt.tes-Ab12Cd");  // a folder is never removed
  ::utimensat(AT_FDCWD, (folder / ".alt.tes-Ab12Cd").c_str(),
              std::array<timespec, 2>{{{0, UTIME_OMIT}, {1000, 0}}}.data(), 0);
  ASSERT_EQ(sys::replace_file((folder / "PLANN").string(), kNew), 0);
  for (const auto& c : cases) EXPECT_EQ(fs::exists(folder / c.name), !c.removed) << c.name;
  EXPECT_TRUE(fs::is_directory(folder / ".alt.tes-Ab12Cd"));
  EXPECT_EQ(slurp(folder / "PLANN"), kNew);
}

}  // namespace
