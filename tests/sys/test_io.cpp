// The file seam: fault rules, the table of calls, and the helpers that repeat
// interrupted calls and continue short writes.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "home_fixture.h"
#include "sys/io.h"

namespace {

namespace fs = std::filesystem;
using testing_home::HomeFixture;
using sys::Call;
using sys::FaultRule;

using Io = HomeFixture;

// Each row pairs a rule text with the fields it must parse to. Lists of rules, a trailing comma
// and the names of the kinds are checked after the table.
TEST(FaultRules, ReadsTheFormOfTheEnvironmentVariable) {
  const struct {
    const char* text;
    bool ok;
    Call call;
    int nth;
    int error;
    bool later;
  } cases[] = {
      {"write:3:ENOSPC", true, Call::Write, 3, ENOSPC, false},
      {"fsync:1:EIO", true, Call::Fsync, 1, EIO, false},
      {"rename:2+:EACCES", true, Call::Rename, 2, EACCES, true},
      {"mkstemp:1:28", true, Call::Mkstemp, 1, 28, false},  // a number is an error number
      {"write:0:ENOSPC", false, Call::Count, 0, 0, false},  // calls count from 1
      {"write:x:ENOSPC", false, Call::Count, 0, 0, false},
      {"write:1:ENOSUCH", false, Call::Count, 0, 0, false},
      {"write:1:0", false, Call::Count, 0, 0, false},        // 0 is no error
      {"schreib:1:EIO", false, Call::Count, 0, 0, false},    // no such kind
      {"write:1", false, Call::Count, 0, 0, false},
      {"", false, Call::Count, 0, 0, false},
  };
  for (const auto& c : cases) {
    // Made afresh for each row, so a rule or a reason left by an earlier row cannot satisfy the
    // checks.
    std::vector<FaultRule> rules;
    std::string why;
    ASSERT_EQ(sys::parse_faults(c.text, rules, why), c.ok) << c.text;
    // A refused text has to come with a reason. The other fields of such a row are fillers and are
    // not compared.
    if (!c.ok) {
      EXPECT_FALSE(why.empty()) << c.text;
      continue;
    }
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].call, c.call) << c.text;
    EXPECT_EQ(rules[0].nth, c.nth) << c.text;
    EXPECT_EQ(rules[0].error, c.error) << c.text;
    EXPECT_EQ(rules[0].and_later, c.later) << c.text;
  }
  std::vector<FaultRule> rules;
  std::string why;
  ASSERT_TRUE(sys::parse_faults("write:3:ENOSPC,rename:1:EXDEV", rules, why));
  ASSERT_EQ(rules.size(), 2u);
  EXPECT_EQ(rules[1].call, Call::Rename);
  EXPECT_EQ(rules[1].error, EXDEV);
  // Refusing the trailing comma passes, and so does accepting it with exactly one rule. The list
  // still holds two rules here, so an accepting parse must replace them rather than add to them.
  EXPECT_FALSE(sys::parse_faults("write:3:ENOSPC,", rules, why) && rules.size() != 1);
  // Every kind has a name that reads back as itself.
  for (int i = 0; i < static_cast<int>(Call::Count); ++i) {
    // Count is not a kind the loop visits, so a look-up that returns true without setting the
    // result fails the comparison below.
    Call back = Call::Count;
    ASSERT_TRUE(sys::call_from_name(sys::call_name(static_cast<Call>(i)), back)) << i;
    EXPECT_EQ(static_cast<int>(back), i);
  }
}

// One descriptor serves both scopes and the write after them, so the file's final bytes show which
// writes got through.
TEST_F(Io, TheNthCallOfAKindFailsOnceOrFromThenOn) {
  const std::string p = (home_ / "f").string();
  const int fd = sys::io::open(p, O_WRONLY | O_CREAT | O_TRUNC);
  ASSERT_GE(fd, 0);
  {
    // With and_later false only the second write fails. The failed call is counted too, which
    // makes three calls but one fault fired.
    sys::FaultScope faults({{Call::Write, 2, ENOSPC, false}});
    ASSERT_TRUE(faults.ok());
    EXPECT_EQ(sys::io::write_all(fd, "a"), 0);
    EXPECT_EQ(sys::io::write_all(fd, "b"), ENOSPC);
    EXPECT_EQ(sys::io::write_all(fd, "c"), 0);
    EXPECT_EQ(sys::calls_made(Call::Write), 3);
    EXPECT_EQ(sys::calls_made(Call::Fsync), 0);
    EXPECT_EQ(sys::faults_fired(), 1);
  }
  {
    // A new scope counts from zero: "d" is its first write although the descriptor has already
    // seen three. With and_later true both "e" and "f" fail.
    sys::FaultScope faults({{Call::Write, 2, EIO, true}});
    EXPECT_EQ(sys::io::write_all(fd, "d"), 0);
    EXPECT_EQ(sys::io::write_all(fd, "e"), EIO);
    EXPECT_EQ(sys::io::write_all(fd, "f"), EIO);
    EXPECT_EQ(sys::faults_fired(), 2);
  }
  EXPECT_EQ(sys::io::write_all(fd, "g"), 0);  // the scope ended the faults
  EXPECT_EQ(sys::calls_made(Call::Write), 3);  // and counting ended with them
  EXPECT_EQ(sys::io::close(fd), 0);
  std::string got;
  ASSERT_EQ(sys::read_file(p, got), 0);
  EXPECT_EQ(got, "acdg");  // a failed write wrote nothing
  // Rules built in code keep the limits of the parsed form: a count from 1 and an error other than
  // 0.
  EXPECT_FALSE(sys::set_faults({{Call::Write, 0, EIO, false}}));
  EXPECT_FALSE(sys::set_faults({{Call::Write, 1, 0, false}}));
}

TEST_F(Io, AFaultedCloseStillClosesTheDescriptor) {
  const std::string p = (home_ / "f").string();
  const int fd = sys::io::open(p, O_WRONLY | O_CREAT);
  ASSERT_GE(fd, 0);
  {
    sys::FaultScope faults({{Call::Close, 1, EIO, false}});
    // Unlike write_all, which returns the error number, close gives -1 and leaves the number in
    // errno.
    EXPECT_EQ(sys::io::close(fd), -1);
    EXPECT_EQ(errno, EIO);
  }
  // Asked of the system directly. Nothing has been opened since, so the number cannot have been
  // given to another file, and EBADF means it was released.
  EXPECT_EQ(::fcntl(fd, F_GETFD), -1);
  EXPECT_EQ(errno, EBADF);
}

// A write that takes at most three bytes and is interrupted every other time, and a
// read that gives at most five: the helpers must still move every byte.
int g_write_turn = 0;
// The turn is raised before the test, so calls 1, 3, 5 write and calls 2, 4, 6 are interrupted. A
// repeated call therefore gets through.
ssize_t choppy_write(int fd, const void* buf, std::size_t n) {
  if (++g_write_turn % 2 == 0) {
    errno = EINTR;
    return -1;
  }
  return ::write(fd, buf, std::min<std::size_t>(n, 3));
}
// Short but never interrupted. Eight bytes at offset 10 go as 3 at 10, 3 at 13 and 2 at 16, so the
// helper must move the offset along with the buffer.
ssize_t choppy_pwrite(int fd, const void* buf, std::size_t n, off_t at) {
  return ::pwrite(fd, buf, std::min<std::size_t>(n, 3), at);
}
int g_read_turn = 0;
ssize_t choppy_read(int fd, void* buf, std::size_t n) {
  if (++g_read_turn % 3 == 0) {
    errno = EINTR;
    return -1;
  }
  return ::read(fd, buf, std::min<std::size_t>(n, 5));
}

TEST_F(Io, ShortAndInterruptedCallsMoveEveryByte) {
  // Starting from the real calls keeps every call that is not replaced here working as usual.
  sys::FileCalls table = sys::real_file_calls();
  table.write = choppy_write;
  table.pwrite = choppy_pwrite;
  table.read = choppy_read;
  sys::set_file_calls(table);
  std::string bytes;
  // The pattern repeats only every 256 bytes, so a lost or doubled piece of three or five bytes
  // shifts what follows and shows in the comparison.
  for (int i = 0; i < 70000; ++i) bytes.push_back(static_cast<char>(i * 7));
  const std::string p = (home_ / "lang").string();
  const int fd = sys::io::open(p, O_RDWR | O_CREAT | O_TRUNC);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(sys::io::write_all(fd, bytes), 0);
  EXPECT_EQ(sys::io::pwrite_all(fd, "XYZW1234", 8, 10), 0);
  sys::io::close(fd);
  // The positioned write lies inside the file, so eight bytes change and the length stays 70000.
  bytes.replace(10, 8, "XYZW1234");
  std::string got;
  EXPECT_EQ(sys::read_file(p, got), 0);
  sys::reset_file_calls();
  EXPECT_EQ(got.size(), bytes.size());
  EXPECT_TRUE(got == bytes);
  // At most three bytes a call means at least 23334 writes for 70000 bytes, and at most five means
  // at least 14000 reads.
  EXPECT_GT(g_write_turn, 1000);  // the choppy table was really used
  EXPECT_GT(g_read_turn, 1000);
}

TEST_F(Io, ReadFileAndFileSizeReadWholeFilesAndNameWhatFails) {
  // The explicit length keeps the zero byte, where a plain literal would end after "a".
  make_file("d/a", std::string("a\0b\r\n", 5));
  make_file("d/leer", "");
  const struct {
    const char* rel;
    int error;
    std::string bytes;
  } cases[] = {
      {"d/a", 0, std::string("a\0b\r\n", 5)},
      {"d/leer", 0, ""},
      {"d/fehlt", ENOENT, ""},
      {"d", EISDIR, ""},
  };
  for (const auto& c : cases) {
    // Filled beforehand, so the rows that fail also prove that the old contents are cleared. The
    // 99 in size does the same for file_size.
    std::string out = "vorher";
    EXPECT_EQ(sys::read_file((home_ / c.rel).string(), out), c.error) << c.rel;
    EXPECT_EQ(out, c.bytes) << c.rel;
    // The size says what the read finds, failures included.
    std::uint64_t size = 99;
    EXPECT_EQ(sys::file_size((home_ / c.rel).string(), size), c.error) << c.rel;
    EXPECT_EQ(size, c.bytes.size()) << c.rel;
  }
  // Whichever of these calls fails, its error comes back and no partial contents are handed out.
  for (const Call kind : {Call::Open, Call::Read, Call::Stat}) {
    sys::FaultScope faults({{kind, 1, EIO, false}});
    std::string out;
    EXPECT_EQ(sys::read_file((home_ / "d/a").string(), out), EIO) << sys::call_name(kind);
    EXPECT_EQ(out, "") << sys::call_name(kind);
  }
  for (const Call kind : {Call::Open, Call::Stat}) {
    sys::FaultScope faults({{kind, 1, EIO, false}});
    std::uint64_t size = 99;
    EXPECT_EQ(sys::file_size((home_ / "d/a").string(), size), EIO) << sys::call_name(kind);
    EXPECT_EQ(size, 0u) << sys::call_name(kind);
  }
  EXPECT_EQ(sys::path_error_text("/x/PLANN", ENOSPC), "/x/PLANN: " + std::string(std::strerror(ENOSPC)));
}

TEST_F(Io, FoldersAreMadeListedAndRemoved) {
  const std::string deep = (home_ / "a/b/c").string();
  ASSERT_EQ(sys::make_folders(deep), 0);
  EXPECT_TRUE(fs::is_directory(deep));
  EXPECT_EQ(sys::make_folders(deep + "/"), 0);  // an existing folder is fine
  make_file("a/b/c/x");
  make_file("a/b/y");
  // "y" is a file, so no folder can be made below it.
  EXPECT_EQ(sys::make_folders((home_ / "a/b/y/z").string()), ENOTDIR);
  std::vector<std::string> names;
  ASSERT_EQ(sys::io::list_folder((home_ / "a/b").string(), names), 0);
  // A folder's entries come in no fixed order. The expected list also shows that "." and ".." are
  // left out and that "x" inside "c" is not listed.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"c", "y"}));
  EXPECT_EQ(sys::io::list_folder((home_ / "fehlt").string(), names), ENOENT);
  {
    // A folder that cannot be removed is reported. Once the scope has ended, the next call must
    // cope with whatever this one left and finish the job.
    sys::FaultScope faults({{Call::Rmdir, 1, EBUSY, false}});
    EXPECT_EQ(sys::remove_tree((home_ / "a").string()), EBUSY);
  }
  EXPECT_EQ(sys::remove_tree((home_ / "a").string()), 0);
  EXPECT_FALSE(fs::exists(home_ / "a"));
  EXPECT_EQ(sys::remove_tree((home_ / "a").string()), 0);  // nothing there is no error
  {
    // Lets the first mkdir pass, so an error that comes partway down the path must be returned as
    // well.
    sys::FaultScope faults({{Call::Mkdir, 2, EROFS, false}});
    EXPECT_EQ(sys::make_folders((home_ / "n/m").string()), EROFS);
  }
}

TEST_F(Io, AppendAddsToTheEnd) {
  const std::string p = (home_ / "log").string();
  // There is no log yet, so the first append also has to create it.
  EXPECT_EQ(sys::append_file(p, "eins\n"), 0);
  EXPECT_EQ(sys::append_file(p, "zwei\n"), 0);
  EXPECT_EQ(slurp(p), "eins\nzwei\n");
  // This scope lasts to the end of the test. The failed append must leave the two earlier lines as
  // they were.
  sys::FaultScope faults({{Call::Write, 1, ENOSPC, false}});
  EXPECT_EQ(sys::append_file(p, "drei\n"), ENOSPC);
  EXPECT_EQ(slurp(p), "eins\nzwei\n");
}

}  // namespace
