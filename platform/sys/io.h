// The file seam: every operating-system file call of the system goes through here.
//
// The calls themselves sit in one table of function pointers (FileCalls), one entry per
// call, and each wrapper below makes its call through that table. Nothing else in the
// system calls the C library's file functions, so the table is the one place where a
// test can make a call fail, and the wrappers are the one place where an interrupted
// call (EINTR) is repeated and a short write is continued.
//
// Conventions: the raw wrappers (open, close, rename, ...) keep the system's own form,
// -1 (or nullptr) with errno set on failure; the helpers (write_all, read_full,
// read_file, ...) return 0 for success or the system's error number. With no fault set a
// wrapper costs one indirect call more than the bare system call.
//
// Test mode: set_faults makes the N-th call of a kind fail with a chosen error number
// (FaultRule); the environment variable TES_FAULT does the same for a whole program, read
// once at start-up, as a comma-separated list of rules
//     KIND:N:ERRNO       the N-th call of KIND fails (counted from the start), once
//     KIND:N+:ERRNO      the N-th and every later call of KIND fail
// with KIND one of the names of call_name ("write", "fsync", "rename", ...) and ERRNO a
// name ("ENOSPC", "EIO", ...) or a number, e.g. TES_FAULT=write:3:ENOSPC,rename:1:EACCES.
// A failed call has no effect (nothing is written, renamed or opened). set_file_calls
// replaces the table itself (to simulate short writes or interruptions); see
// docs/fault-injection.md.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

// The kinds of call, as counted by the fault rules.
enum class Call : int {
  Open,       // open (also of folders)
  Close,      // close
  Read,       // read, pread
  Write,      // write, pwrite
  Fsync,      // fsync (files and folders)
  Ftruncate,  // ftruncate
  Rename,     // rename
  Link,       // link
  Unlink,     // unlink
  Mkstemp,    // making a new temporary file
  Mkdir,      // mkdir
  Rmdir,      // rmdir
  Stat,       // stat, lstat, fstat
  Access,     // access (as the effective user)
  Chmod,      // fchmod
  Utimes,     // futimens, utimensat
  Opendir,    // opendir
  Readdir,    // readdir
  Flock,      // flock
  Count
};

// The name of a kind in a fault rule ("open", "write", ...); nullptr for Call::Count.
const char* call_name(Call c);
// The kind a name stands for; false when there is none.
bool call_from_name(std::string_view name, Call& out);

// The table of the system's file calls.
struct FileCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  int (*close)(int fd);
  ssize_t (*read)(int fd, void* buf, std::size_t n);
  ssize_t (*pread)(int fd, void* buf, std::size_t n, off_t at);
  ssize_t (*write)(int fd, const void* buf, std::size_t n);
  ssize_t (*pwrite)(int fd, const void* buf, std::size_t n, off_t at);
  int (*fsync)(int fd);
  int (*ftruncate)(int fd, off_t n);
  int (*rename)(const char* from, const char* to);
  int (*link)(const char* from, const char* to);
  int (*unlink)(const char* path);
  int (*mkstemp)(char* templ);  // the new file is opened with O_CLOEXEC
  int (*mkdir)(const char* path, mode_t mode);
  int (*rmdir)(const char* path);
  int (*stat)(const char* path, struct stat* st);
  int (*lstat)(const char* path, struct stat* st);
  int (*fstat)(int fd, struct stat* st);
  int (*access)(const char* path, int mode);  // as the effective user
  int (*fchmod)(int fd, mode_t mode);
  int (*futimens)(int fd, const struct timespec times[2]);
  int (*utimensat)(const char* path, const struct timespec times[2]);
  DIR* (*opendir)(const char* path);
  struct dirent* (*readdir)(DIR* d);
  int (*closedir)(DIR* d);
  int (*flock)(int fd, int op);
};

// The table of the real calls.
const FileCalls& real_file_calls();
// Test mode: replaces the table (a copy of real_file_calls with some entries changed);
// reset_file_calls returns to the real one. Fault rules apply on top of either.
void set_file_calls(const FileCalls& calls);
void reset_file_calls();

// One fault: the `nth` call (1 = the first after set_faults) of `call` fails with
// `error`; with `and_later` every call from the nth on fails.
struct FaultRule {
  Call call = Call::Count;
  int nth = 1;
  int error = 0;
  bool and_later = false;
};
// Test mode: sets the rules and starts counting every kind from zero (an empty list
// only counts); clear_faults ends the test mode. Returns false (and sets nothing) for a
// rule without a kind, an N below 1 or an error number of 0.
bool set_faults(const std::vector<FaultRule>& rules);
void clear_faults();
// The calls of a kind made since set_faults (counted only in the test mode).
int calls_made(Call c);
// The number of calls that a rule made fail since set_faults.
int faults_fired();
// Reads rules in the form of TES_FAULT; false with a reason for a text it cannot read.
bool parse_faults(std::string_view text, std::vector<FaultRule>& out, std::string& why);

// While it lives, the given rules are set (none: the calls are only counted); the test
// mode ends with it.
class FaultScope {
 public:
  explicit FaultScope(const std::vector<FaultRule>& rules) { ok_ = set_faults(rules); }
  ~FaultScope() { clear_faults(); }
  FaultScope(const FaultScope&) = delete;
  FaultScope& operator=(const FaultScope&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

namespace io {

// The raw wrappers: one call each, interrupted calls repeated (not close: a closed
// descriptor is closed even when interrupted).
int open(const std::string& path, int flags, mode_t mode = 0666);  // O_CLOEXEC is added
int close(int fd);
ssize_t read(int fd, void* buf, std::size_t n);
ssize_t pread(int fd, void* buf, std::size_t n, std::uint64_t at);
int fsync(int fd);
int ftruncate(int fd, std::uint64_t n);
int rename(const std::string& from, const std::string& to);
int link(const std::string& from, const std::string& to);
int unlink(const std::string& path);
// Makes a new empty file from `templ`, whose name ends in "XXXXXX" (replaced by the
// chosen characters); returns its descriptor.
int mkstemp(std::string& templ);
int mkdir(const std::string& path, mode_t mode = 0777);
int rmdir(const std::string& path);
int stat(const std::string& path, struct stat& st);
int lstat(const std::string& path, struct stat& st);
int fstat(int fd, struct stat& st);
int access(const std::string& path, int mode);  // as the effective user
int fchmod(int fd, mode_t mode);
int futimens(int fd, const struct timespec times[2]);
int utimensat(const std::string& path, const struct timespec times[2]);
int flock(int fd, int op);

// The helpers: 0 or the system's error number.
// Writes all `n` bytes (continuing after a short write).
int write_all(int fd, const void* buf, std::size_t n);
int write_all(int fd, std::string_view bytes);
int pwrite_all(int fd, const void* buf, std::size_t n, std::uint64_t at);
// Reads up to `n` bytes, fewer only at the end of the file; `got` receives the count.
int read_full(int fd, void* buf, std::size_t n, std::size_t& got);
int pread_full(int fd, void* buf, std::size_t n, std::uint64_t at, std::size_t& got);
// Reads the rest of the file into `out` (appending).
int read_rest(int fd, std::string& out);

// The names in a folder, without "." and "..", in the order the system gives them.
int list_folder(const std::string& path, std::vector<std::string>& names);

}  // namespace io

// Reads the whole file `host` into `out` (replacing its contents); 0 or the system's
// error number (EISDIR for a folder).
int read_file(const std::string& host, std::string& out);

// The size in bytes of the file `host`, as reading it would find it: 0 or the error
// number reading would give (the file is opened for reading; EISDIR for a folder).
int file_size(const std::string& host, std::uint64_t& size);

// Appends `bytes` to `host`, creating it when it is missing (for logs).
int append_file(const std::string& host, std::string_view bytes);

// Makes the folder and every missing folder above it; 0 when it exists as a folder.
int make_folders(const std::string& host);

// Removes the file, or the folder with all it holds; 0 also when there is nothing.
int remove_tree(const std::string& host);

// "path: reason" with the system's own (English) text for `error` (strerror), for standard
// error and the tools' logs; messages that reach a user take sys::error_text (German).
std::string path_error_text(const std::string& path, int error);

}  // namespace sys
