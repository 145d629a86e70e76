// File services; see files.h.
#include "sys/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "rt/codepage.h"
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
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int rc = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return rc;
}

// A new empty temporary file beside `target`; returns its descriptor or -1 (errno set).
int make_temp(const std::string& target, std::string& temp) {
  const fs::path t(target);
  temp = (fs::path(folder_of(target)) / ("." + t.filename().string() + ".XXXXXX")).string();
  return ::mkstemp(temp.data());
}

int write_all(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(n);
  }
  return 0;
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

// Flushes, gives the permissions and renames the temporary file over the target.
int finish_replace(int fd, const std::string& temp, const std::string& target, mode_t mode) {
  int rc = 0;
  if (::fchmod(fd, mode) != 0) rc = errno;
  if (rc == 0 && ::fsync(fd) != 0) rc = errno;
  if (::close(fd) != 0 && rc == 0) rc = errno;
  if (rc == 0 && ::rename(temp.c_str(), target.c_str()) != 0) rc = errno;
  if (rc != 0) {
    ::unlink(temp.c_str());
    return rc;
  }
  sync_folder(folder_of(target));
  return 0;
}

mode_t target_mode(const std::string& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
  return new_file_mode();
}

}  // namespace

bool file_exists(const std::string& host) {
  struct stat st {};
  return !host.empty() && ::stat(host.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool folder_exists(const std::string& host) {
  struct stat st {};
  return !host.empty() && ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int replace_file(const std::string& host, std::string_view bytes) {
  std::string temp;
  const int fd = make_temp(host, temp);
  if (fd < 0) return errno;
  if (const int rc = write_all(fd, bytes); rc != 0) {
    ::close(fd);
    ::unlink(temp.c_str());
    return rc;
  }
  return finish_replace(fd, temp, host, target_mode(host));
}

FileReplacement::FileReplacement(std::string target) : target_(std::move(target)) {
  const int fd = make_temp(target_, temp_);
  if (fd < 0) {
    error_ = errno;
    temp_.clear();
    done_ = true;
    return;
  }
  ::close(fd);
}

FileReplacement::~FileReplacement() {
  if (!done_ && !temp_.empty()) ::unlink(temp_.c_str());
}

int FileReplacement::commit() {
  if (done_) return error_ != 0 ? error_ : EINVAL;
  done_ = true;
  const int fd = ::open(temp_.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    const int rc = errno;
    ::unlink(temp_.c_str());
    return rc;
  }
  return finish_replace(fd, temp_, target_, target_mode(target_));
}

int copy_file(const std::string& from, const std::string& to) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return errno;
  struct stat st {};
  if (::fstat(in, &st) != 0 || S_ISDIR(st.st_mode)) {
    const int rc = S_ISDIR(st.st_mode) ? EISDIR : errno;
    ::close(in);
    return rc;
  }
  std::string temp;
  const int out = make_temp(to, temp);
  if (out < 0) {
    const int rc = errno;
    ::close(in);
    return rc;
  }
  int rc = 0;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(in, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      rc = errno;
      break;
    }
    if (n == 0) break;
    rc = write_all(out, std::string_view(buf, static_cast<std::size_t>(n)));
    if (rc != 0) break;
  }
  ::close(in);
  if (rc == 0) {
    const struct timespec times[2] = {{0, UTIME_NOW}, st.st_mtim};
    if (::futimens(out, times) != 0) rc = errno;
  }
  if (rc != 0) {
    ::close(out);
    ::unlink(temp.c_str());
    return rc;
  }
  return finish_replace(out, temp, to, st.st_mode & 07777);
}

bool modification_time(const std::string& host, rt::DateTime& out) {
  struct stat st {};
  if (host.empty() || ::stat(host.c_str(), &st) != 0) return false;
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
  if (host.empty() || ::stat(host.c_str(), &st) != 0) return false;
  if (::faccessat(AT_FDCWD, host.c_str(), W_OK, AT_EACCESS) != 0) return true;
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
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code sec;
    const fs::file_status st = it->symlink_status(sec);
    if (sec || fs::is_directory(st)) continue;
    if (!match_pattern(it->path().filename().string(), pattern)) continue;
    if (::unlink(it->path().c_str()) == 0) ++count;
  }
  return count;
}

}  // namespace sys
