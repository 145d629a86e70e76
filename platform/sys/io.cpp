// The file seam; see io.h.
#include "sys/io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace sys {

namespace {

// Sends file calls through a replaceable table of functions and builds whole-file and folder
// operations on top. The wrappers in io take the current table from calls(): the real functions, a
// table given to set_file_calls, or kFaulty, which counts calls by kind and may fail them before
// it forwards to base(). TES_FAULT and TES_CALLS can switch kFaulty on while the program starts.
// Rules, counters and table changes are guarded by g_fault_mutex, but the wrappers read the table
// pointer without it.
constexpr std::array<const char*, static_cast<std::size_t>(Call::Count)> kCallNames = {
    "open",  "close",  "read",   "write",  "fsync", "ftruncate", "rename",
    "link",  "unlink", "mkstemp", "mkdir", "rmdir", "stat",      "access",
    "chmod", "utimes", "opendir", "readdir", "flock"};

// The entries are matched to FileCalls by position alone. Neighbours such as rename and link have
// the same type, so a swap would compile unnoticed. AT_EACCESS checks with the effective user and
// group, where plain access() uses the real ones.
constexpr FileCalls kReal = {
    [](const char* p, int f, mode_t m) { return ::open(p, f, m); },
    ::close,
    ::read,
    ::pread,
    ::write,
    ::pwrite,
    ::fsync,
    ::ftruncate,
    ::rename,
    ::link,
    ::unlink,
    [](char* t) { return ::mkostemp(t, O_CLOEXEC); },
    ::mkdir,
    ::rmdir,
    [](const char* p, struct stat* st) { return ::stat(p, st); },
    [](const char* p, struct stat* st) { return ::lstat(p, st); },
    [](int fd, struct stat* st) { return ::fstat(fd, st); },
    [](const char* p, int m) { return ::faccessat(AT_FDCWD, p, m, AT_EACCESS); },
    ::fchmod,
    ::futimens,
    [](const char* p, const struct timespec t[2]) { return ::utimensat(AT_FDCWD, p, t, 0); },
    ::opendir,
    ::readdir,
    ::closedir,
    ::flock,
};

// The table the wrappers call, and below it the table the fault checks forward to.
std::atomic<const FileCalls*> g_calls{&kReal};
constinit FileCalls g_base = kReal;
std::atomic<bool> g_base_set{false};

// Fault mode.
std::mutex g_fault_mutex;
// The rules outlive every static object: a file replacement that a static object removes
// at the program's end still calls through the seam after this file's objects are gone.
std::vector<FaultRule>& fault_rules() {
  static auto* rules = new std::vector<FaultRule>();
  return *rules;
}
// Read and written under g_fault_mutex; choose_table relies on its callers holding it.
bool g_fault_mode = false;
std::array<int, static_cast<std::size_t>(Call::Count)> g_counts{};
int g_fired = 0;

// The acquire pairs with the release in set_file_calls: whoever sees true also sees the copied
// table.
const FileCalls& base() { return g_base_set.load(std::memory_order_acquire) ? g_base : kReal; }
const FileCalls& calls() { return *g_calls.load(std::memory_order_relaxed); }

// Counts a call of kind `c`; the error number its rule chooses, or 0.
int take_fault(Call c) {
  const std::lock_guard<std::mutex> lock(g_fault_mutex);
  const int n = ++g_counts[static_cast<std::size_t>(c)];
  for (const FaultRule& r : fault_rules()) {
    // The first matching rule wins. With "write:2:ENOSPC,write:1+:EIO" the first write fails with
    // EIO, the second with ENOSPC, since the earlier rule now fits, and the third and later ones
    // with EIO again.
    if (r.call == c && (n == r.nth || (r.and_later && n > r.nth))) {
      ++g_fired;
      return r.error;
    }
  }
  return 0;
}

template <typename R>
R failed() {
  if constexpr (std::is_pointer_v<R>) {
    return nullptr;
  } else {
    return -1;
  }
}

// The entry of the fault-mode table for member M of kind C: counts the call, fails it
// when a rule says so, else forwards it to the base table.
template <Call C, auto M>
struct Faulty;
template <Call C, typename R, typename... A, R (*FileCalls::*M)(A...)>
struct Faulty<C, M> {
  static R call(A... a) {
    // A call failed here does not reach the system, so nothing on the disk changes. take_fault has
    // released the mutex before the real call runs, so a waiting flock does not hold up other
    // threads' calls.
    if (const int e = take_fault(C); e != 0) {
      errno = e;
      return failed<R>();
    }
    return (base().*M)(a...);
  }
};

// A faulted close still closes the descriptor, as a failing close of the system does.
int faulty_close(int fd) {
  const int e = take_fault(Call::Close);
  const int r = base().close(fd);
  if (e != 0) {
    errno = e;
    return -1;
  }
  return r;
}

// closedir has no kind of its own, so it is neither counted nor failed.
int forward_closedir(DIR* d) { return base().closedir(d); }

// Related calls share a kind: with the rule "read:2:EIO", one read followed by one pread makes the
// pread fail.
constexpr FileCalls kFaulty = {
    Faulty<Call::Open, &FileCalls::open>::call,
    faulty_close,
    Faulty<Call::Read, &FileCalls::read>::call,
    Faulty<Call::Read, &FileCalls::pread>::call,
    Faulty<Call::Write, &FileCalls::write>::call,
    Faulty<Call::Write, &FileCalls::pwrite>::call,
    Faulty<Call::Fsync, &FileCalls::fsync>::call,
    Faulty<Call::Ftruncate, &FileCalls::ftruncate>::call,
    Faulty<Call::Rename, &FileCalls::rename>::call,
    Faulty<Call::Link, &FileCalls::link>::call,
    Faulty<Call::Unlink, &FileCalls::unlink>::call,
    Faulty<Call::Mkstemp, &FileCalls::mkstemp>::call,
    Faulty<Call::Mkdir, &FileCalls::mkdir>::call,
    Faulty<Call::Rmdir, &FileCalls::rmdir>::call,
    Faulty<Call::Stat, &FileCalls::stat>::call,
    Faulty<Call::Stat, &FileCalls::lstat>::call,
    Faulty<Call::Stat, &FileCalls::fstat>::call,
    Faulty<Call::Access, &FileCalls::access>::call,
    Faulty<Call::Chmod, &FileCalls::fchmod>::call,
    Faulty<Call::Utimes, &FileCalls::futimens>::call,
    Faulty<Call::Utimes, &FileCalls::utimensat>::call,
    Faulty<Call::Opendir, &FileCalls::opendir>::call,
    Faulty<Call::Readdir, &FileCalls::readdir>::call,
    forward_closedir,
    Faulty<Call::Flock, &FileCalls::flock>::call,
};

// The table for the current state: the fault checks while rules are set, else the base.
void choose_table() {
  // With faults on, kFaulty asks base() at each call, so a table set later takes effect although
  // g_calls still points to kFaulty.
  g_calls.store(g_fault_mode ? &kFaulty : &base(), std::memory_order_release);
}

struct ErrnoName {
  const char* name;
  int value;
};
constexpr ErrnoName kErrnoNames[] = {
    {"EPERM", EPERM},   {"ENOENT", ENOENT},   {"EINTR", EINTR},   {"EIO", EIO},
    {"EBADF", EBADF},   {"EAGAIN", EAGAIN},   {"ENOMEM", ENOMEM}, {"EACCES", EACCES},
    {"EBUSY", EBUSY},   {"EEXIST", EEXIST},   {"EXDEV", EXDEV},   {"ENOTDIR", ENOTDIR},
    {"EISDIR", EISDIR}, {"EINVAL", EINVAL},   {"ENFILE", ENFILE}, {"EMFILE", EMFILE},
    {"EFBIG", EFBIG},   {"ENOSPC", ENOSPC},   {"EROFS", EROFS},   {"EMLINK", EMLINK},
    {"ENAMETOOLONG", ENAMETOOLONG}, {"ENOTEMPTY", ENOTEMPTY}, {"ELOOP", ELOOP},
    {"EDQUOT", EDQUOT}, {"ESTALE", ESTALE},   {"ENOLCK", ENOLCK}, {"EWOULDBLOCK", EWOULDBLOCK},
};

bool parse_number(std::string_view s, int& out) {
  // Nine digits at most keep the value at 999999999 or less, which fits a 32-bit int without
  // overflow. Signs and blanks are refused, and out keeps its value on failure.
  if (s.empty() || s.size() > 9) return false;
  int v = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  return true;
}

bool parse_errno(std::string_view s, int& out) {
  for (const ErrnoName& e : kErrnoNames) {
    if (s == e.name) {
      out = e.value;
      return true;
    }
  }
  // Zero is refused because take_fault returns 0 for "no fault".
  return parse_number(s, out) && out > 0;
}

// TES_FAULT, read once when the program starts.
const bool g_env_faults = [] {
  const char* text = std::getenv("TES_FAULT");
  if (text == nullptr || *text == '\0') return false;
  std::vector<FaultRule> rules;
  std::string why;
  if (!parse_faults(text, rules, why)) {
    std::fprintf(stderr, "TES_FAULT=%s: %s\n", text, why.c_str());
    std::exit(2);
  }
  // The result needs no check: parse_faults has let through only known kinds, call numbers from 1
  // on and positive error numbers.
  set_faults(rules);
  return true;
}();

// TES_CALLS=FILE: the calls of each kind that the process made are counted from its start
// and appended to FILE as one line when it ends normally ("NAME open=N close=N ...").
// The report itself is written past the seam, so it neither counts nor can be faulted.
void report_calls() {
  const char* path = std::getenv("TES_CALLS");
  if (path == nullptr || *path == '\0') return;
  std::string line = program_invocation_short_name;
  for (std::size_t k = 0; k < kCallNames.size(); ++k) {
    line += ' ';
    line += kCallNames[k];
    line += '=';
    line += std::to_string(calls_made(static_cast<Call>(k)));
  }
  line += '\n';
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) return;
  const ssize_t put = ::write(fd, line.data(), line.size());  // one append: lines of several processes do not mix
  (void)put;
  ::close(fd);
}

[[maybe_unused]] const bool g_env_calls = [] {
  const char* path = std::getenv("TES_CALLS");
  if (path == nullptr || *path == '\0') return false;
  // An empty rule list turns counting on without failing anything. With TES_FAULT in force,
  // counting already runs and this call would wipe its rules. g_env_faults is set by now because
  // it is defined earlier in the same file.
  if (!g_env_faults) set_faults({});
  std::atexit(report_calls);
  return true;
}();

}  // namespace

// The value of c is the index, so kCallNames must keep the order of Call's enumerators.
// Call::Count, one past the end, gives nullptr.
const char* call_name(Call c) {
  const auto i = static_cast<std::size_t>(c);
  return i < kCallNames.size() ? kCallNames[i] : nullptr;
}

bool call_from_name(std::string_view name, Call& out) {
  for (std::size_t i = 0; i < kCallNames.size(); ++i) {
    if (name == kCallNames[i]) {
      out = static_cast<Call>(i);
      return true;
    }
  }
  return false;
}

const FileCalls& real_file_calls() { return kReal; }

void set_file_calls(const FileCalls& table) {
  const std::lock_guard<std::mutex> lock(g_fault_mutex);
  // Both switches lead to kReal while g_base is overwritten, so a call that starts meanwhile is
  // not sent through a half-copied table. In fault mode such a call may go uncounted.
  g_base_set.store(false, std::memory_order_release);
  g_calls.store(&kReal, std::memory_order_release);
  g_base = table;
  g_base_set.store(true, std::memory_order_release);
  choose_table();
}

void reset_file_calls() {
  const std::lock_guard<std::mutex> lock(g_fault_mutex);
  // Fault mode stays as it is: kFaulty then forwards to kReal.
  g_base_set.store(false, std::memory_order_release);
  choose_table();
}

bool set_faults(const std::vector<FaultRule>& rules) {
  for (const FaultRule& r : rules) {
    // All rules are checked before anything changes, so a refused list leaves the earlier rules
    // and counters in force.
    if (r.call == Call::Count || r.nth < 1 || r.error == 0) return false;
  }
  const std::lock_guard<std::mutex> lock(g_fault_mutex);
  fault_rules() = rules;
  g_counts.fill(0);
  g_fired = 0;
  g_fault_mode = true;
  choose_table();
  return true;
}

void clear_faults() {
  const std::lock_guard<std::mutex> lock(g_fault_mutex);
  // The counters are kept, so calls_made and faults_fired still answer for the time before.
  fault_rules().clear();
  g_fault_mode = false;
  choose_table();
}

int calls_made(Call c) {
  const std::lock_guard<std::mutex> lock(g_fault_mutex);
  const auto i = static_cast<std::size_t>(c);
  return i < g_counts.size() ? g_counts[i] : 0;
}

int faults_fired() {
  const std::lock_guard<std::mutex> lock(g_fault_mutex);
  return g_fired;
}

bool parse_faults(std::string_view text, std::vector<FaultRule>& out, std::string& why) {
  // On failure out may hold the rules read before the bad one, so it is complete only after a true
  // result.
  out.clear();
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view rule = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    // "write:3+:ENOSPC" has its colons at 5 and 8, giving the kind "write", the number "3+" and
    // the error "ENOSPC". A third colon would land in the error part and be refused there.
    const std::size_t c1 = rule.find(':');
    const std::size_t c2 = c1 == std::string_view::npos ? c1 : rule.find(':', c1 + 1);
    if (c2 == std::string_view::npos) {
      why = "a rule is KIND:N:ERRNO, not \"" + std::string(rule) + "\"";
      return false;
    }
    FaultRule r;
    const std::string_view kind = rule.substr(0, c1);
    std::string_view nth = rule.substr(c1 + 1, c2 - c1 - 1);
    const std::string_view err = rule.substr(c2 + 1);
    if (!call_from_name(kind, r.call)) {
      why = "no call kind \"" + std::string(kind) + "\"";
      return false;
    }
    if (!nth.empty() && nth.back() == '+') {
      r.and_later = true;
      nth.remove_suffix(1);
    }
    if (!parse_number(nth, r.nth) || r.nth < 1) {
      why = "the call number \"" + std::string(nth) + "\" is not a number from 1 on";
      return false;
    }
    if (!parse_errno(err, r.error)) {
      why = "no error number \"" + std::string(err) + "\"";
      return false;
    }
    out.push_back(r);
  }
  if (out.empty()) {
    why = "no rule";
    return false;
  }
  return true;
}

namespace io {

namespace {
// Repeats a call that was interrupted before it did anything.
template <typename F>
auto retry(F f) {
  for (;;) {
    const auto r = f();
    // With the rule "open:1:EINTR" the first call fails, the repeat is call 2 and goes through,
    // and calls_made reports 2 opens.
    if (!(r < 0 && errno == EINTR)) return r;
  }
}
}  // namespace

int open(const std::string& path, int flags, mode_t mode) {
  return retry([&] { return calls().open(path.c_str(), flags | O_CLOEXEC, mode); });
}
// Not repeated on EINTR: Linux has released the descriptor by then, and a second close could hit
// one that another thread has just opened.
int close(int fd) { return calls().close(fd); }
ssize_t read(int fd, void* buf, std::size_t n) { return retry([&] { return calls().read(fd, buf, n); }); }
ssize_t pread(int fd, void* buf, std::size_t n, std::uint64_t at) {
  return retry([&] { return calls().pread(fd, buf, n, static_cast<off_t>(at)); });
}
int fsync(int fd) { return retry([&] { return calls().fsync(fd); }); }
int ftruncate(int fd, std::uint64_t n) {
  return retry([&] { return calls().ftruncate(fd, static_cast<off_t>(n)); });
}
int rename(const std::string& from, const std::string& to) { return calls().rename(from.c_str(), to.c_str()); }
int link(const std::string& from, const std::string& to) { return calls().link(from.c_str(), to.c_str()); }
int unlink(const std::string& path) { return calls().unlink(path.c_str()); }
// templ must end in "XXXXXX"; the system writes the chosen name into the string itself.
int mkstemp(std::string& templ) { return retry([&] { return calls().mkstemp(templ.data()); }); }
int mkdir(const std::string& path, mode_t mode) { return calls().mkdir(path.c_str(), mode); }
int rmdir(const std::string& path) { return calls().rmdir(path.c_str()); }
int stat(const std::string& path, struct stat& st) { return calls().stat(path.c_str(), &st); }
int lstat(const std::string& path, struct stat& st) { return calls().lstat(path.c_str(), &st); }
int fstat(int fd, struct stat& st) { return calls().fstat(fd, &st); }
int access(const std::string& path, int mode) { return calls().access(path.c_str(), mode); }
int fchmod(int fd, mode_t mode) { return retry([&] { return calls().fchmod(fd, mode); }); }
int futimens(int fd, const struct timespec times[2]) { return calls().futimens(fd, times); }
int utimensat(const std::string& path, const struct timespec times[2]) {
  return calls().utimensat(path.c_str(), times);
}
int flock(int fd, int op) { return retry([&] { return calls().flock(fd, op); }); }

namespace {
// Moves `n` bytes by calls of `step(done)` (which moves bytes from offset `done` on),
// repeating interrupted calls and continuing after short ones. A step that moves
// nothing ends a read (the end of the file) and fails a write (the medium takes no
// more). `done` receives the bytes moved.
template <typename Step>
int move_all(std::size_t n, bool writing, std::size_t& done, Step step) {
  done = 0;
  while (done < n) {
    // Of 10 bytes, a step that moves 4 leaves done at 4, and the next step is asked for the 6 from
    // offset 4 on.
    const ssize_t r = step(done);
    if (r < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // For a read, 0 with done below n is how the caller learns that the file ended.
    if (r == 0) return writing ? ENOSPC : 0;
    done += static_cast<std::size_t>(r);
  }
  return 0;
}
}  // namespace

// On an error, the bytes of earlier steps are already written and their number is not reported, so
// callers have to treat the file as partly written.
int write_all(int fd, const void* buf, std::size_t n) {
  const char* p = static_cast<const char*>(buf);
  std::size_t done = 0;
  return move_all(n, true, done, [&](std::size_t d) { return calls().write(fd, p + d, n - d); });
}

int write_all(int fd, std::string_view bytes) { return write_all(fd, bytes.data(), bytes.size()); }

int pwrite_all(int fd, const void* buf, std::size_t n, std::uint64_t at) {
  const char* p = static_cast<const char*>(buf);
  std::size_t done = 0;
  return move_all(n, true, done, [&](std::size_t d) {
    // The offset moves along with the buffer, because pwrite neither uses nor changes the file
    // position.
    return calls().pwrite(fd, p + d, n - d, static_cast<off_t>(at + d));
  });
}

int read_full(int fd, void* buf, std::size_t n, std::size_t& got) {
  char* p = static_cast<char*>(buf);
  return move_all(n, false, got, [&](std::size_t d) { return calls().read(fd, p + d, n - d); });
}

int pread_full(int fd, void* buf, std::size_t n, std::uint64_t at, std::size_t& got) {
  char* p = static_cast<char*>(buf);
  return move_all(n, false, got, [&](std::size_t d) {
    return calls().pread(fd, p + d, n - d, static_cast<off_t>(at + d));
  });
}

int read_rest(int fd, std::string& out) {
  char buf[65536];
  for (;;) {
    std::size_t got = 0;
    if (const int rc = read_full(fd, buf, sizeof buf, got); rc != 0) return rc;
    out.append(buf, got);
    // A short piece means the end of the file. 70000 bytes come as 65536 and 4464; exactly 65536
    // bytes need a second round that gets 0.
    if (got < sizeof buf) return 0;
  }
}

int list_folder(const std::string& path, std::vector<std::string>& names) {
  names.clear();
  DIR* d = calls().opendir(path.c_str());
  if (d == nullptr) return errno;
  int rc = 0;
  for (;;) {
    // readdir returns null both at the end and on an error, and leaves errno alone at the end;
    // only a cleared errno tells them apart.
    errno = 0;
    const struct dirent* e = calls().readdir(d);
    if (e == nullptr) {
      rc = errno;
      break;
    }
    // remove_tree relies on this: with "." or ".." in the list it would descend into the same
    // folder again or climb out of it.
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    names.emplace_back(e->d_name);
  }
  calls().closedir(d);
  if (rc != 0) names.clear();
  return rc;
}

}  // namespace io

namespace {

// `host` opened for reading and looked at: 0 with `fd` open for the caller to close, or the
// error number (EISDIR for a folder) with nothing left open. Nothing is written through
// `fd`, so a failing close loses nothing.
int open_to_read(const std::string& host, int& fd, struct stat& st) {
  fd = io::open(host, O_RDONLY);
  if (fd < 0) return errno;
  int rc = io::fstat(fd, st) != 0 ? errno : 0;
  if (rc == 0 && S_ISDIR(st.st_mode)) rc = EISDIR;
  if (rc != 0) io::close(fd);
  return rc;
}

}  // namespace

int read_file(const std::string& host, std::string& out) {
  out.clear();
  int fd = -1;
  struct stat st {};
  if (const int rc = open_to_read(host, fd, st); rc != 0) return rc;
  // The size is only a hint for the memory: read_rest reads to the real end, so a file in /proc
  // that reports 0 is still read whole.
  if (st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
  const int rc = io::read_rest(fd, out);
  io::close(fd);
  if (rc != 0) out.clear();
  return rc;
}

int file_size(const std::string& host, std::uint64_t& size) {
  size = 0;
  int fd = -1;
  struct stat st {};
  if (const int rc = open_to_read(host, fd, st); rc != 0) return rc;
  size = static_cast<std::uint64_t>(st.st_size);
  io::close(fd);
  return 0;
}

int append_file(const std::string& host, std::string_view bytes) {
  const int fd = io::open(host, O_WRONLY | O_CREAT | O_APPEND, 0666);
  if (fd < 0) return errno;
  int rc = io::write_all(fd, bytes);
  // A close can report a write error that was held back, so it counts as a failure unless an
  // earlier error is already being returned.
  if (io::close(fd) != 0 && rc == 0) rc = errno;
  return rc;
}

int make_folders(const std::string& host) {
  if (host.empty()) return ENOENT;
  struct stat st {};
  if (io::stat(host, st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
  if (errno != ENOENT) return errno;
  std::string parent = host;
  while (parent.size() > 1 && parent.back() == '/') parent.pop_back();
  const std::size_t slash = parent.rfind('/');
  // For "/a/b/c/" the trailing slash is gone, the last one left is at 4, and "/a/b" is made first.
  // "/a" has its slash at 0 and "a" has none, which ends the recursion.
  if (slash != std::string::npos && slash > 0) {
    if (const int rc = make_folders(parent.substr(0, slash)); rc != 0) return rc;
  }
  // EEXIST is taken as success, since another process may have made the folder after the stat
  // above.
  if (io::mkdir(host) != 0 && errno != EEXIST) return errno;
  return 0;
}

int remove_tree(const std::string& host) {
  struct stat st {};
  // lstat does not follow a symbolic link: the link itself is removed, and the tree it points to
  // stays. Something already gone counts as removed.
  if (io::lstat(host, st) != 0) return errno == ENOENT ? 0 : errno;
  if (!S_ISDIR(st.st_mode)) return io::unlink(host) == 0 || errno == ENOENT ? 0 : errno;
  std::vector<std::string> names;
  if (const int rc = io::list_folder(host, names); rc != 0) return rc;
  for (const std::string& n : names) {
    if (const int rc = remove_tree(host + "/" + n); rc != 0) return rc;
  }
  // rmdir takes only an empty folder, so it comes after the contents.
  return io::rmdir(host) == 0 || errno == ENOENT ? 0 : errno;
}

std::string path_error_text(const std::string& path, int error) { return path + ": " + std::strerror(error); }

}  // namespace sys
