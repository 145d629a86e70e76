// Program start and user name; see process.h.
#include "sys/process.h"

#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <thread>

#include "sys/io.h"
#include "sys/paths.h"

// Turns a program name or a command into a host path, then either records the start or launches it
// with posix_spawn, and collects its exit status. The starters share one order: resolve, record,
// start, so a name that cannot be resolved fails in test mode too. The folder override and the
// recorder are process-wide state behind one mutex. A caller that receives a Process passes it to
// wait_process, while spawn leaves the collecting to a thread of its own. The remaining functions
// identify the user, the machine and a running process.
extern char** environ;

namespace fs = std::filesystem;

namespace sys {

namespace {

std::mutex& state_mutex() {
  static std::mutex m;
  return m;
}
std::string& folder_override() {
  static std::string f;
  return f;
}
SpawnRecorder& recorder() {
  static SpawnRecorder r;
  return r;
}

// Only `s` is folded, and only in ASCII, so `suffix` must be given in upper case: ".exe" matches
// ".EXE", but a suffix with lower-case letters matches nothing.
bool iequal_suffix(std::string_view s, std::string_view suffix) {
  if (s.size() < suffix.size()) return false;
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    char c = s[s.size() - suffix.size() + i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    if (c != suffix[i]) return false;
  }
  return true;
}

// The bare name, or empty when the name is not one.
std::string bare_name(std::string_view name) {
  name = name.substr(0, std::min(name.find('\0'), name.size()));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  // Blanks are cut on both sides of this step: "PLANN .EXE " becomes "PLANN .EXE", then "PLANN ",
  // then "PLANN". One ending is dropped, so "A.EXE.EXE" keeps a dot and is refused below.
  if (iequal_suffix(name, ".EXE")) name.remove_suffix(4);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  if (name.empty()) return {};
  for (char c : name) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return {};
  }
  return std::string(name);
}

// The backslash is escaped as well, so that a literal backslash followed by "t" in an argument
// stays distinct from a tab when the log is read back.
std::string escape_field(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\\') out += "\\\\";
    else if (c == '\t') out += "\\t";
    else if (c == '\n') out += "\\n";
    else out.push_back(c);
  }
  return out;
}

// Test mode: records the start and returns true.
bool record(const std::string& host, const std::vector<std::string>& args) {
  std::vector<std::string> argv;
  argv.push_back(fs::path(host).filename().string());
  argv.insert(argv.end(), args.begin(), args.end());
  SpawnRecorder r;
  {
    // The recorder is copied under the lock and called after its release, because it may itself
    // call functions that take this non-recursive mutex. A recorder that is set takes precedence
    // over the log file.
    std::lock_guard<std::mutex> lock(state_mutex());
    r = recorder();
  }
  if (r) {
    r(argv);
    return true;
  }
  const char* log = std::getenv("TES_SPAWN_LOG");
  if (log == nullptr || *log == '\0') return false;
  std::string line;
  for (std::size_t i = 0; i < argv.size(); ++i) line += (i > 0 ? "\t" : "") + escape_field(argv[i]);
  line += '\n';
  append_file(log, line);
  return true;
}

int start(const std::string& host, const std::vector<std::string>& args, bool detached, int& pid) {
  // `argv` points into the strings of `store`, so `store` must be complete before the pointers are
  // taken and must live until posix_spawn returns; growing it later could move the strings.
  std::vector<std::string> store;
  store.push_back(host);
  store.insert(store.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& s : store) argv.push_back(s.data());
  argv.push_back(nullptr);

  posix_spawnattr_t attr;
  posix_spawn_file_actions_t actions;
  posix_spawnattr_init(&attr);
  posix_spawn_file_actions_init(&actions);
  // The program gets a clean signal state and none of our files beyond the standard three.
  sigset_t none, all;
  // Blocked and ignored signals survive an exec, so without this reset the new program would
  // inherit whatever this one blocks or ignores.
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
  if (detached) flags = static_cast<short>(flags | POSIX_SPAWN_SETSID);
  posix_spawnattr_setflags(&attr, flags);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  pid_t child = -1;
  // posix_spawn returns the error number itself, and it does not search PATH, so `host` must
  // already be resolved. `pid` is written only on success.
  const int rc = posix_spawn(&child, host.c_str(), &actions, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) return SPAWN_FAILED;
  pid = child;
  return SPAWN_OK;
}

}  // namespace

std::string executable_folder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : exe.parent_path().string();
}

std::string program_folder() {
  {
    std::lock_guard<std::mutex> lock(state_mutex());
    if (!folder_override().empty()) return folder_override();
  }
  return executable_folder();
}

void set_program_folder(std::string folder) {
  std::lock_guard<std::mutex> lock(state_mutex());
  folder_override() = std::move(folder);
}

void set_spawn_recorder(SpawnRecorder r) {
  std::lock_guard<std::mutex> lock(state_mutex());
  recorder() = std::move(r);
}

// `host` is set only with SPAWN_OK. A folder or a file without execute permission gives
// SPAWN_NOT_FOUND, just as a missing name does.
int resolve_program(std::string_view name, std::string& host) {
  const std::string bare = bare_name(name);
  if (bare.empty()) return SPAWN_BAD_NAME;
  const fs::path folder = program_folder();
  const std::string found = find_entry(folder, bare);
  if (found.empty()) return SPAWN_NOT_FOUND;
  const fs::path p = folder / found;
  struct stat st {};
  if (io::stat(p.string(), st) != 0 || !S_ISREG(st.st_mode) || io::access(p.string(), X_OK) != 0) {
    return SPAWN_NOT_FOUND;
  }
  host = p.string();
  return SPAWN_OK;
}

int spawn(std::string_view name, const std::vector<std::string>& args) {
  std::string host;
  if (const int rc = resolve_program(name, host); rc != SPAWN_OK) return rc;
  if (record(host, args)) return SPAWN_OK;
  int pid = -1;
  if (const int rc = start(host, args, true, pid); rc != SPAWN_OK) return rc;
  // Nobody waits for a detached program; a small thread collects its end so that it does
  // not linger as a zombie while this program runs.
  std::thread([pid] {
    // `pid` is captured by value because the thread outlives the call. Waiting for this one id
    // leaves the ends of other children to wait_process.
    int st = 0;
    while (::waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return SPAWN_OK;
}

int spawn_process(std::string_view name, const std::vector<std::string>& args, Process& out) {
  // Resetting first means that after a failed start `out` holds pid -1, for which wait_process
  // returns -1 at once.
  out = Process{};
  std::string host;
  if (const int rc = resolve_program(name, host); rc != SPAWN_OK) return rc;
  if (record(host, args)) {
    out.recorded = true;
    return SPAWN_OK;
  }
  return start(host, args, false, out.pid);
}

int spawn_command(const std::vector<std::string>& argv, Process& out) {
  out = Process{};
  if (argv.empty() || argv[0].empty()) return SPAWN_BAD_NAME;
  std::string host;
  auto runnable = [](const std::string& p) {
    struct stat st {};
    return io::stat(p, st) == 0 && S_ISREG(st.st_mode) && io::access(p, X_OK) == 0;
  };
  if (argv[0].find('/') != std::string::npos) {
    if (runnable(argv[0])) host = argv[0];
  } else if (const char* path = std::getenv("PATH"); path != nullptr) {
    // Takes the first runnable candidate in PATH order. An empty element means the current folder:
    // "/usr/bin::/bin" tries "/usr/bin", "." and "/bin".
    std::string_view rest(path);
    while (host.empty()) {
      const std::size_t colon = rest.find(':');
      const std::string dir(rest.substr(0, colon));
      const std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + argv[0];
      if (runnable(candidate)) host = candidate;
      // The last element has no colon; leaving here keeps `colon + 1` from wrapping round to 0,
      // which would repeat that element forever.
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  if (host.empty()) return SPAWN_NOT_FOUND;
  // `start` puts the host path in as the first argument itself, so only the elements after argv[0]
  // are passed on.
  const std::vector<std::string> args(argv.begin() + 1, argv.end());
  if (record(host, args)) {
    out.recorded = true;
    return SPAWN_OK;
  }
  return start(host, args, false, out.pid);
}

int wait_process(Process& p) {
  if (p.recorded) {
    p.recorded = false;
    return 0;
  }
  if (p.pid <= 0) return -1;
  int st = 0;
  pid_t r;
  do {
    r = ::waitpid(p.pid, &st, 0);
  } while (r < 0 && errno == EINTR);
  // Cleared even when the wait failed: once a child is collected the system may give its id to
  // another process, so a second call must not wait for it.
  p.pid = -1;
  if (r < 0) return -1;
  if (WIFEXITED(st)) return WEXITSTATUS(st);
  // A program ended by SIGKILL (9) gives 137, the same value as one that exits with 137 itself.
  if (WIFSIGNALED(st)) return 128 + WTERMSIG(st);
  return -1;
}

int spawn_wait(std::string_view name, const std::vector<std::string>& args, int& exit_status) {
  Process p;
  exit_status = -1;
  const int rc = spawn_process(name, args, p);
  if (rc == SPAWN_OK) exit_status = wait_process(p);
  return rc;
}

namespace {

// The login name of the process's user, asked of the system once: it cannot change while
// the process runs.
std::string system_user_name() {
  char buf[LOGIN_NAME_MAX + 1] = {};
  if (::getlogin_r(buf, sizeof buf) == 0 && buf[0] != '\0') return buf;
  struct passwd pw {};
  struct passwd* res = nullptr;
  // `pw.pw_name` points into this buffer, so the name is copied into the returned string before
  // the buffer goes.
  std::vector<char> store(16384);
  if (::getpwuid_r(::geteuid(), &pw, store.data(), store.size(), &res) == 0 && res != nullptr && pw.pw_name != nullptr) {
    return pw.pw_name;
  }
  return {};
}

}  // namespace

std::string user_name() {
  if (const char* u = std::getenv("TES_USER"); u != nullptr && *u != '\0') return u;
  // Only the system's answer is kept, even an empty one; the environment variables are read anew
  // on each call.
  static const std::string from_system = system_user_name();
  if (!from_system.empty()) return from_system;
  for (const char* var : {"USER", "LOGNAME"}) {
    if (const char* u = std::getenv(var); u != nullptr && *u != '\0') return u;
  }
  return {};
}

std::string host_name() {
  char host[256] = {};
  // One byte of the zeroed buffer is held back, so a name that is cut short still ends in a zero.
  if (::gethostname(host, sizeof host - 1) != 0) return {};
  return host;
}

int process_start_time(long pid, unsigned long long& start) {
  if (pid <= 0) return ESRCH;
  // /proc/PID/stat: "pid (name) state ..."; the name may hold blanks and parentheses, so
  // the fields are counted from the last ')'. The state is field 3, the start time field 22.
  std::string line;
  if (const int rc = read_file("/proc/" + std::to_string(pid) + "/stat", line); rc != 0)
    return rc == ENOENT || rc == ESRCH ? ESRCH : rc;
  // For "812 (a) b) S 1" the last ')' is the one before "S"; the first would make "b)" the state.
  const std::size_t close = line.rfind(')');
  if (close == std::string::npos) return EINVAL;
  std::istringstream fields(line.substr(close + 1));
  std::string state;
  fields >> state;
  if (!fields) return EINVAL;
  if (state == "Z" || state == "X" || state == "x") return ESRCH;
  std::string skip;
  // Skips fields 4 to 21, so the next read is field 22. On a line that is too short the stream
  // fails and the read below gives EINVAL.
  for (int field = 4; field < 22; ++field) fields >> skip;
  unsigned long long ticks = 0;
  if (!(fields >> ticks)) return EINVAL;
  start = ticks;
  return 0;
}

int this_process(ProcessId& out) {
  out.pid = static_cast<long>(::getpid());
  return process_start_time(out.pid, out.start);
}

}  // namespace sys
