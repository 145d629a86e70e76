// File services; see files.h.
#include "sys/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "rt/codepage.h"
#include "sys/io.h"
#include "sys/paths.h"

namespace fs = std::filesystem;

namespace sys {

namespace {

std::string folder_of(const std::string& path) {
  const fs::path p(path);
  const fs::path parent = p.parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

int sync_folder(const std::string& folder) {
  const int fd = io::open(folder, O_RDONLY | O_DIRECTORY);
  if (fd < 0) return errno;
  const int rc = io::fsync(fd) == 0 ? 0 : errno;
  io::close(fd);
  return rc;
}

// Our temporary files are named ".NAME.tes-XXXXXX" (NAME the target's name).
constexpr std::string_view kTempMark = ".tes-";
constexpr std::size_t kTempRandom = 6;
constexpr time_t kStaleTempSeconds = 60;

bool is_our_temp(const std::string& name) {
  return name.size() > 1 + kTempMark.size() + kTempRandom && name[0] == '.' &&
         name.compare(name.size() - kTempRandom - kTempMark.size(), kTempMark.size(), kTempMark) == 0;
}

// Removes the temporary files of ours in `folder` that a process ended before its
// commit left behind: those not changed for a minute (a live replacement writes its
// file within that time). Failures only leave them for the next time.
void remove_stale_temps(const std::string& folder) {
  std::vector<std::string> names;
  if (io::list_folder(folder, names) != 0) return;
  const time_t now = ::time(nullptr);
  for (const std::string& n : names) {
    if (!is_our_temp(n)) continue;
    const std::string path = folder + "/" + n;
    struct stat st {};
    if (io::lstat(path, st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (now - st.st_mtim.tv_sec > kStaleTempSeconds) io::unlink(path);
  }
}

// A new empty temporary file beside `target`; returns its descriptor or -1 (errno set).
int make_temp(const std::string& target, std::string& temp) {
  const std::string folder = folder_of(target);
  remove_stale_temps(folder);
  temp = (fs::path(folder) / ("." + fs::path(target).filename().string() + std::string(kTempMark) + "XXXXXX")).string();
  return io::mkstemp(temp);
}

// The process's file-creation mask, read once while the process starts (before any
// thread runs): reading it means setting it, and a mask set to 0 for a moment would give
// files another thread creates then the wrong permissions.
const mode_t g_umask = [] {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}();

mode_t new_file_mode() { return static_cast<mode_t>(0666 & ~g_umask); }

// Flushes, gives the permissions and renames the temporary file over the target, then
// flushes the folder (user data only). A failure before the rename leaves the target as
// it was and removes the temporary file; a failing flush of the folder after it is
// reported too (the target then holds the new contents, but they may not be on the disk
// yet).
int finish_replace(int fd, const std::string& temp, const std::string& target, mode_t mode, Durability durability) {
  int rc = 0;
  if (io::fchmod(fd, mode) != 0) rc = errno;
  if (rc == 0 && io::fsync(fd) != 0) rc = errno;
  if (io::close(fd) != 0 && rc == 0) rc = errno;
  if (rc == 0 && io::rename(temp, target) != 0) rc = errno;
  if (rc != 0) {
    io::unlink(temp);
    return rc;
  }
  return durability == Durability::UserData ? sync_folder(folder_of(target)) : 0;
}

// The target as it is before a replacement: whether it is a file of its own, its size
// and its permissions (those of a new file when there is none).
struct Existing {
  bool file = false;
  off_t size = 0;
  mode_t mode = 0;
};

Existing existing(const std::string& target) {
  Existing e;
  struct stat st {};
  if (io::stat(target, st) == 0) {
    e.file = S_ISREG(st.st_mode);
    e.size = st.st_size;
    e.mode = st.st_mode & 07777;
  } else {
    e.mode = new_file_mode();
  }
  return e;
}

// True when the file `target` holds exactly the bytes that `next(buf, n, got)` gives,
// read in pieces; a failure to read either side counts as a difference (the file is
// then replaced as usual).
template <typename Next>
bool file_holds(const std::string& target, const Existing& e, std::size_t size, Next next) {
  if (!e.file || e.size != static_cast<off_t>(size)) return false;
  const int fd = io::open(target, O_RDONLY);
  if (fd < 0) return false;
  bool same = true;
  char have[16384];
  char want[sizeof have];
  for (std::size_t at = 0; same && at < size;) {
    const std::size_t n = std::min(sizeof have, size - at);
    std::size_t got = 0;
    std::size_t wanted = 0;
    same = io::read_full(fd, have, n, got) == 0 && got == n && next(want, n, at, wanted) == 0 && wanted == n &&
           std::memcmp(have, want, n) == 0;
    at += n;
  }
  // The whole file was read: a file that grew meanwhile is not the same.
  std::size_t extra = 0;
  if (same && (io::read_full(fd, have, 1, extra) != 0 || extra != 0)) same = false;
  io::close(fd);  // only read, so a failing close loses nothing
  return same;
}

}  // namespace

bool file_exists(const std::string& host) {
  struct stat st {};
  return !host.empty() && io::stat(host, st) == 0 && !S_ISDIR(st.st_mode);
}

bool folder_exists(const std::string& host) {
  struct stat st {};
  return !host.empty() && io::stat(host, st) == 0 && S_ISDIR(st.st_mode);
}

int replace_file(const std::string& host, std::string_view bytes, Durability durability) {
  const Existing before = existing(host);
  const bool unchanged = file_holds(host, before, bytes.size(), [&](char* buf, std::size_t n, std::size_t at, std::size_t& got) {
    std::memcpy(buf, bytes.data() + at, n);
    got = n;
    return 0;
  });
  if (unchanged) return 0;
  std::string temp;
  const int fd = make_temp(host, temp);
  if (fd < 0) return errno;
  if (const int rc = io::write_all(fd, bytes); rc != 0) {
    io::close(fd);
    io::unlink(temp);
    return rc;
  }
  return finish_replace(fd, temp, host, before.mode, durability);
}

FileReplacement::FileReplacement(std::string target, Durability durability)
    : target_(std::move(target)), durability_(durability) {
  const int fd = make_temp(target_, temp_);
  if (fd < 0) {
    error_ = errno;
    temp_.clear();
    done_ = true;
    return;
  }
  io::close(fd);
}

FileReplacement::~FileReplacement() {
  if (!done_ && !temp_.empty()) io::unlink(temp_);
}

int FileReplacement::commit() {
  if (done_) return error_ != 0 ? error_ : EINVAL;
  done_ = true;
  const int fd = io::open(temp_, O_RDWR);
  if (fd < 0) {
    const int rc = errno;
    io::unlink(temp_);
    return rc;
  }
  const Existing before = existing(target_);
  struct stat written {};
  const bool unchanged =
      before.file && io::fstat(fd, written) == 0 &&
      file_holds(target_, before, static_cast<std::size_t>(written.st_size),
                 [&](char* buf, std::size_t n, std::size_t at, std::size_t& got) { return io::pread_full(fd, buf, n, at, got); });
  // The target already holds these bytes: it stays as it is, with its time. A temporary
  // file that cannot be removed is put in place instead, so that none is left behind.
  if (unchanged && io::unlink(temp_) == 0) {
    io::close(fd);
    return 0;
  }
  return finish_replace(fd, temp_, target_, before.mode, durability_);
}

int copy_file(const std::string& from, const std::string& to) {
  const int in = io::open(from, O_RDONLY);
  if (in < 0) return errno;
  struct stat st {};
  if (io::fstat(in, st) != 0 || S_ISDIR(st.st_mode)) {
    const int rc = S_ISDIR(st.st_mode) ? EISDIR : errno;
    io::close(in);
    return rc;
  }
  const Existing before = existing(to);
  const bool same = before.mode == (st.st_mode & 07777) && file_holds(to, before, static_cast<std::size_t>(st.st_size),
                               [&](char* buf, std::size_t n, std::size_t at, std::size_t& got) {
                                 return io::pread_full(in, buf, n, at, got);
                               });
  if (same) {
    // The copy is there already (bytes and permissions): at most its time is set to the
    // source's.
    io::close(in);
    struct stat now {};
    if (io::stat(to, now) == 0 && now.st_mtim.tv_sec == st.st_mtim.tv_sec && now.st_mtim.tv_nsec == st.st_mtim.tv_nsec) {
      return 0;
    }
    const struct timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
    return io::utimensat(to, times) == 0 ? 0 : errno;
  }
  std::string temp;
  const int out = make_temp(to, temp);
  if (out < 0) {
    const int rc = errno;
    io::close(in);
    return rc;
  }
  int rc = 0;
  char buf[65536];
  for (;;) {
    std::size_t n = 0;
    rc = io::read_full(in, buf, sizeof buf, n);
    if (rc != 0 || n == 0) break;
    rc = io::write_all(out, buf, n);
    if (rc != 0) break;
  }
  io::close(in);
  if (rc == 0) {
    const struct timespec times[2] = {{0, UTIME_NOW}, st.st_mtim};
    if (io::futimens(out, times) != 0) rc = errno;
  }
  if (rc != 0) {
    io::close(out);
    io::unlink(temp);
    return rc;
  }
  return finish_replace(out, temp, to, st.st_mode & 07777, Durability::UserData);
}

bool modification_time(const std::string& host, rt::DateTime& out) {
  struct stat st {};
  if (host.empty() || io::stat(host, st) != 0) return false;
  struct tm tm {};
  const time_t t = st.st_mtim.tv_sec;
  if (::localtime_r(&t, &tm) == nullptr) return false;
  out.year = tm.tm_year + 1900;
  out.month = tm.tm_mon + 1;
  out.day = tm.tm_mday;
  out.hour = tm.tm_hour;
  out.minute = tm.tm_min;
  out.second = tm.tm_sec;
  out.hundredth = static_cast<int>(st.st_mtim.tv_nsec / 10000000);
  return true;
}

bool write_protected(const std::string& host) {
  struct stat st {};
  if (host.empty() || io::stat(host, st) != 0) return false;
  if (io::access(host, W_OK) != 0) return true;
  // The administrator may write anything; a file without any write bit still counts as
  // protected, like a file with the read-only attribute.
  return ::geteuid() == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool match_pattern(std::string_view name, std::string_view pattern) {
  if (pattern == "*.*") pattern = "*";
  const std::u32string n = rt::utf8_decode(name);
  const std::u32string p = rt::utf8_decode(pattern);
  auto eq = [](char32_t a, char32_t b) {
    return a == b || same_name(rt::utf8_encode(a), rt::utf8_encode(b));
  };
  // Greedy walk with one back-tracking point per "*".
  std::size_t i = 0, j = 0, star = std::u32string::npos, mark = 0;
  while (i < n.size()) {
    if (j < p.size() && (p[j] == U'?' || (p[j] != U'*' && eq(p[j], n[i])))) {
      ++i;
      ++j;
    } else if (j < p.size() && p[j] == U'*') {
      star = j++;
      mark = i;
    } else if (star != std::u32string::npos) {
      j = star + 1;
      i = ++mark;
    } else {
      return false;
    }
  }
  while (j < p.size() && p[j] == U'*') ++j;
  return j == p.size();
}

int delete_matching(const std::string& folder, std::string_view pattern) {
  if (pattern.empty() || pattern.find('/') != std::string_view::npos ||
      pattern.find('\\') != std::string_view::npos || pattern == "." || pattern == "..") {
    return 0;
  }
  int count = 0;
  std::vector<std::string> names;
  io::list_folder(folder, names);
  for (const std::string& n : names) {
    const std::string path = (fs::path(folder) / n).string();
    struct stat st {};
    if (io::lstat(path, st) != 0 || S_ISDIR(st.st_mode)) continue;
    if (!match_pattern(n, pattern)) continue;
    if (io::unlink(path) == 0) ++count;
  }
  return count;
}

}  // namespace sys
