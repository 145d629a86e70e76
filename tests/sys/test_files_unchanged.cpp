// A replacement that would write the bytes the file already holds leaves it alone (no
// temporary file, no rename, no flush, the old modification time); one that changes the
// file is made durable as its caller asks: the file flushed, renamed over the old one, and
// for user data the folder flushed too. The calls are counted through the file seam.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "home_fixture.h"
#include "sys/files.h"
#include "sys/io.h"

namespace {

namespace fs = std::filesystem;
using sys::Call;
using sys::Durability;
using testing_home::HomeFixture;

using FilesUnchanged = HomeFixture;

using Operation = std::function<int(const std::string& target, const std::string& bytes, Durability d)>;

int by_replace_file(const std::string& target, const std::string& bytes, Durability d) {
  return sys::replace_file(target, bytes, d);
}

// The new contents come through a file of their own, as a unit of the run-time writes them.
int by_replacement(const std::string& target, const std::string& bytes, Durability d) {
  sys::FileReplacement r(target, d);
  if (r.error() != 0) return r.error();
  std::ofstream(r.temp_path(), std::ios::binary) << bytes;
  return r.commit();
}

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
  return out;
}

TEST_F(FilesUnchanged, EqualBytesChangeNothingOtherBytesAreWrittenDurably) {
  const std::string big(40000, 'x');  // longer than one piece of the comparison
  std::string big_end = big;
  big_end.back() = 'y';  // differs only in the last piece's last byte
  std::string big_start = big;
  big_start.front() = 'y';
  const struct Case {
    const char* what;
    bool exists;
    std::string old_bytes, new_bytes;
    Durability durability;
    bool unchanged;
    int fsyncs;  // file, and the folder for user data
  } cases[] = {
      {"equal bytes", true, "PLANN-Inhalt\r\n", "PLANN-Inhalt\r\n", Durability::UserData, true, 0},
      {"equal, both empty", true, "", "", Durability::UserData, true, 0},
      {"equal over several pieces", true, big, big, Durability::UserData, true, 0},
      {"equal scratch file", true, "arbi", "arbi", Durability::Scratch, true, 0},
      {"same size, one byte differs", true, "abc", "abd", Durability::UserData, false, 2},
      {"differs in the last piece", true, big, big_end, Durability::UserData, false, 2},
      {"differs in the first piece", true, big, big_start, Durability::UserData, false, 2},
      {"the old bytes and more", true, "abc", "abcd", Durability::UserData, false, 2},
      {"fewer bytes", true, "abcd", "abc", Durability::UserData, false, 2},
      {"emptied", true, "abc", "", Durability::UserData, false, 2},
      {"no file yet", false, "", "neu", Durability::UserData, false, 2},
      {"no file yet, empty", false, "", "", Durability::UserData, false, 2},
      {"scratch file changed: no flush of the folder", true, "alt", "neu", Durability::Scratch, false, 1},
  };
  for (const auto& [name, op] : {std::pair<const char*, Operation>{"replace_file", by_replace_file},
                                 std::pair<const char*, Operation>{"commit", by_replacement}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(name) + ": " + c.what);
      const fs::path folder = make_dir("proj");
      fs::remove_all(folder / "PLANN");
      const fs::path target = folder / "PLANN";
      struct stat before {};
      if (c.exists) {
        make_file("proj/PLANN", c.old_bytes);
        ::chmod(target.c_str(), 0640);
        const struct timespec old_time[2] = {{1000000000, 0}, {1000000000, 0}};  // 2001
        ASSERT_EQ(::utimensat(AT_FDCWD, target.c_str(), old_time, 0), 0);
        ASSERT_EQ(::stat(target.c_str(), &before), 0);
      }
      int rc = -1;
      int renames = 0, fsyncs = 0, temps = 0;
      {
        sys::FaultScope count({});
        rc = op(target.string(), c.new_bytes, c.durability);
        renames = sys::calls_made(Call::Rename);
        fsyncs = sys::calls_made(Call::Fsync);
        temps = sys::calls_made(Call::Mkstemp);
      }
      EXPECT_EQ(rc, 0);
      EXPECT_EQ(slurp(target), c.new_bytes);
      EXPECT_EQ(names_in(folder), std::vector<std::string>{"PLANN"});  // no temporary file left
      EXPECT_EQ(fsyncs, c.fsyncs);
      EXPECT_EQ(renames, c.unchanged ? 0 : 1);
      // A written replacement needs its temporary file before the bytes are known.
      EXPECT_EQ(temps, c.unchanged && std::string(name) == "replace_file" ? 0 : 1);
      struct stat after {};
      ASSERT_EQ(::stat(target.c_str(), &after), 0);
      if (c.exists) {
        EXPECT_EQ(after.st_mode & 07777, 0640u);  // kept, changed or not
      }
      if (c.unchanged) {
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
      } else if (c.exists) {
        EXPECT_NE(after.st_ino, before.st_ino);  // renamed over the old file
        EXPECT_NE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
      }
    }
  }
}

// A folder or a link where the file should be is never taken for equal bytes.
TEST_F(FilesUnchanged, OnlyAFileOfItsOwnCountsAsUnchanged) {
  const fs::path folder = make_dir("proj");
  make_file("proj/data", "gleich");
  fs::create_symlink("data", folder / "link");
  {
    sys::FaultScope count({});
    ASSERT_EQ(sys::replace_file((folder / "link").string(), "gleich"), 0);
    // The link's file holds the bytes: it is read through the link and left as it is.
    EXPECT_EQ(sys::calls_made(Call::Rename), 0);
  }
  EXPECT_TRUE(fs::is_symlink(folder / "link"));
  make_dir("proj/sub");
  EXPECT_NE(sys::replace_file((folder / "sub").string(), ""), 0);  // a folder is not replaced by a file
  EXPECT_TRUE(fs::is_directory(folder / "sub"));
}

// A copy onto an equal copy writes nothing: only the source's time is given to it. A copy
// whose permissions differ is made anew.
TEST_F(FilesUnchanged, ACopyThatIsThereAlreadyOnlyTakesTheSourcesTime) {
  const fs::path src = make_file("a/dat0001.001", "Satz");
  const fs::path dst = make_file("b/arb1", "Satz");
  const struct timespec source_time[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, src.c_str(), source_time, 0), 0);
  for (const mode_t mode : {0644u, 0600u}) {
    SCOPED_TRACE(mode);
    ::chmod(src.c_str(), 0644);
    ::chmod(dst.c_str(), mode);
    struct stat before {};
    ASSERT_EQ(::stat(dst.c_str(), &before), 0);
    {
      sys::FaultScope count({});
      ASSERT_EQ(sys::copy_file(src.string(), dst.string()), 0);
      EXPECT_EQ(sys::calls_made(Call::Rename), mode == 0644u ? 0 : 1);
      EXPECT_EQ(sys::calls_made(Call::Fsync), mode == 0644u ? 0 : 2);
      EXPECT_EQ(sys::calls_made(Call::Write), mode == 0644u ? 0 : 1);
    }
    struct stat after {};
    ASSERT_EQ(::stat(dst.c_str(), &after), 0);
    EXPECT_EQ(after.st_mtim.tv_sec, 1000000000);
    EXPECT_EQ(after.st_mode & 07777, 0644u);
    EXPECT_EQ(after.st_ino == before.st_ino, mode == 0644u);
    EXPECT_EQ(slurp(dst), "Satz");
    EXPECT_EQ(names_in(home_ / "b"), std::vector<std::string>{"arb1"});
  }
}

}  // namespace
