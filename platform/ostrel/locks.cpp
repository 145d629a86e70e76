// Lock records: a new record is made by hard-linking a finished temporary file to the record
// name, which fails when the name exists, so two processes can never both make a record; a
// record that changes hands (a stale one taken over, a kept one marked) is replaced by a
// rename under the folder's advisory lock.
#include "ostrel/locks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "ostrel/advisory.h"
#include "ostrel/notify.h"
#include "ostrel/text.h"
#include "ostrel/user.h"
#include "rt/runtime.h"
#include "sys/paths.h"
#include "sys/process.h"

namespace ostrel {

namespace {

constexpr std::size_t kRecordMax = 1024;

std::string record_name(std::int32_t pos) {
  char b[16];
  std::snprintf(b, sizeof b, "%04d", static_cast<int>(pos));
  return b;
}

// "" without a project folder.
std::string logical_locks_folder(std::string_view folder) {
  std::string f = c_text(folder);
  if (f.empty()) return f;
  if (f.back() != '\\') f += '\\';
  return f + "LOCKS";
}

std::string locks_folder(std::string_view folder) {
  const std::string logical = logical_locks_folder(folder);
  return logical.empty() ? logical : sys::host_path(logical).path;
}

// Reads the first bytes of a record with async-signal-safe calls only. -1 when it cannot be
// opened (errno tells why), else the number of bytes read.
long read_head(const char* path, char* buf, std::size_t size) noexcept {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, buf + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return static_cast<long>(got);
}

// A record as found: absent, unreadable, or read with its holder.
struct Found {
  enum Kind { None, Unreadable, Read } kind = None;
  Holder holder;
};

Found read_record(const std::string& path) {
  Found f;
  char buf[kRecordMax];
  const long n = read_head(path.c_str(), buf, sizeof buf);
  if (n < 0) {
    f.kind = errno == ENOENT ? Found::None : Found::Unreadable;
    return f;
  }
  f.kind = parse_holder(std::string_view(buf, static_cast<std::size_t>(n)), f.holder) ? Found::Read
                                                                                     : Found::Unreadable;
  return f;
}

// Writes `text` completely into a new file `tmp` and flushes it; 0 or the system's reason,
// with the file removed again.
int write_whole(const std::string& tmp, const std::string& text) {
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int rc = 0;
  std::size_t done = 0;
  while (rc == 0 && done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      rc = n < 0 ? errno : EIO;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (rc == 0 && ::fsync(fd) != 0) rc = errno;
  if (::close(fd) != 0 && rc == 0) rc = errno;
  if (rc != 0) ::unlink(tmp.c_str());
  return rc;
}

// One folder LOCKS, held under its advisory lock while a record in it is read and changed.
class LocksFolder {
 public:
  explicit LocksFolder(std::string_view folder) : logical_(logical_locks_folder(folder)), host_(locks_folder(folder)) {
    if (host_.empty()) {
      error_ = logical_.empty() ? ENOENT : ENAMETOOLONG;
      return;
    }
    if (::mkdir(host_.c_str(), 0777) != 0 && errno != EEXIST) {
      error_ = errno;
      return;
    }
    guard_ = std::make_unique<AdvisoryLock>(host_, AdvisoryLock::OnFolder{});
    if (!guard_->held()) error_ = guard_->error() != 0 ? guard_->error() : EIO;
  }
  int error() const { return error_; }
  std::string host(const std::string& name) const { return host_ + "/" + name; }
  std::string logical(const std::string& name) const { return logical_ + "\\" + name; }

  // Makes the record `name` when it does not exist; 0, EEXIST, or the system's reason.
  int make(const std::string& name, const std::string& text) const {
    const std::string tmp = temp_name(name);
    if (const int rc = write_whole(tmp, text); rc != 0) return rc;
    const int rc = ::link(tmp.c_str(), host(name).c_str()) == 0 ? 0 : errno;
    ::unlink(tmp.c_str());
    return rc;
  }
  // Puts `text` in place of the record `name`, whatever it holds; 0 or the system's reason.
  int replace(const std::string& name, const std::string& text) const {
    const std::string tmp = temp_name(name);
    if (const int rc = write_whole(tmp, text); rc != 0) return rc;
    if (::rename(tmp.c_str(), host(name).c_str()) != 0) {
      const int rc = errno;
      ::unlink(tmp.c_str());
      return rc;
    }
    return 0;
  }

 private:
  std::string temp_name(const std::string& name) const {
    return host_ + "/." + name + "." + std::to_string(::getpid()) + ".tmp";
  }
  std::string logical_, host_;
  std::unique_ptr<AdvisoryLock> guard_;
  int error_ = 0;
};

TakeResult failed(std::string file, int error) {
  TakeResult r;
  r.kind = TakeResult::Failed;
  r.file = std::move(file);
  r.error = error;
  return r;
}

TakeResult with_kind(TakeResult::Kind kind, Holder holder = {}) {
  TakeResult r;
  r.kind = kind;
  r.holder = std::move(holder);
  return r;
}

bool stale(const Holder& h) { return judge_holder(h, sys::host_name(), sys::process_start_time) == Liveness::Gone; }

// Takes the record `name` for `me`: made when absent, renewed when it is already this
// user's (it then names this process and is no longer kept), taken over when its holder's
// program is gone.
TakeResult take_record(const LocksFolder& dir, const std::string& name, const std::string& me) {
  if (dir.error() != 0) return failed(dir.logical(name), dir.error());
  const std::string text = holder_text(me);
  for (;;) {
    const Found f = read_record(dir.host(name));
    if (f.kind == Found::Unreadable) return with_kind(TakeResult::Unreadable);
    if (f.kind == Found::None) {
      const int rc = dir.make(name, text);
      if (rc == EEXIST) continue;  // made meanwhile by a program outside this folder's lock
      return rc == 0 ? with_kind(TakeResult::Made) : failed(dir.logical(name), rc);
    }
    const bool mine = !me.empty() && f.holder.user == me;
    if (!mine && !stale(f.holder)) return with_kind(TakeResult::Other, f.holder);
    if (const int rc = dir.replace(name, text); rc != 0) return failed(dir.logical(name), rc);
    return with_kind(mine ? TakeResult::Mine : TakeResult::TakenOver, f.holder);
  }
}

std::string in_use_name(std::int32_t pos) { return record_name(pos) + ".use"; }

}  // namespace

bool parse_holder(std::string_view text, Holder& out) {
  out = Holder{};
  std::string_view lines[6];
  std::size_t count = 0;
  while (count < 6) {
    const std::size_t nl = text.find('\n');
    if (nl == std::string_view::npos) break;
    lines[count++] = text.substr(0, nl);
    text.remove_prefix(nl + 1);
  }
  if (count == 0) return false;
  out.user = std::string(lines[0]);
  if (count > 1) out.host = std::string(lines[1]);
  if (count > 3) out.since = std::string(lines[3]);
  if (count < 5) return true;
  char* end = nullptr;
  const std::string pid(lines[2]), start(lines[4]);
  const long p = std::strtol(pid.c_str(), &end, 10);
  if (pid.empty() || *end != '\0' || p <= 0) return true;
  const unsigned long long s = std::strtoull(start.c_str(), &end, 10);
  if (start.empty() || *end != '\0') return true;
  out.pid = p;
  out.start = s;
  out.identified = true;
  out.kept = count > 5 && lines[5] == "kept";
  return true;
}

std::string holder_text(std::string_view user, bool kept) {
  const sys::ProcessId me = sys::this_process();
  const rt::DateTime t = rt::now();
  char when[64];
  std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  std::string text = std::string(user) + "\n" + sys::host_name() + "\n" + std::to_string(me.pid) + "\n" + when + "\n" +
                     std::to_string(me.start) + "\n";
  if (kept) text += "kept\n";
  return text;
}

Liveness judge_holder(const Holder& h, std::string_view this_host, StartTimeOf start_time_of) {
  if (h.kept) return Liveness::Kept;
  if (!h.identified || h.host.empty() || h.host != this_host) return Liveness::Unknown;
  unsigned long long start = 0;
  if (!start_time_of(h.pid, start)) return Liveness::Gone;
  return start == h.start ? Liveness::Running : Liveness::Gone;
}

std::string system_reason(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return "keine Berechtigung zum Schreiben";
    case EROFS: return "der Datentr\x84ger ist schreibgesch\x81tzt";
    case ENOSPC:
    case EDQUOT: return "der Datentr\x84ger ist voll";
    case ENAMETOOLONG: return "der Pfad ist zu lang";
    case ENOENT:
    case ENOTDIR: return "der Ordner ist nicht vorhanden";
    case EIO: return "Ein-/Ausgabefehler des Datentr\x84gers";
    default: return "Systemfehler " + std::to_string(error);
  }
}

std::string holder_description(const Holder& h) {
  std::string text = h.user.empty() ? std::string("unbekannt") : h.user;
  if (!h.host.empty() && h.host != sys::host_name()) text += " auf dem Rechner " + h.host;
  // "YYYY-MM-DD hh:mm:ss" is shown as "DD.MM.YYYY hh:mm:ss".
  const std::string& s = h.since;
  if (s.size() == 19 && s[4] == '-' && s[7] == '-' && s[10] == ' ')
    text += ", seit " + s.substr(8, 2) + "." + s.substr(5, 2) + "." + s.substr(0, 4) + " " + s.substr(11);
  else if (!s.empty())
    text += ", seit " + s;
  return text;
}

std::string position_held_text(const Holder& h) {
  return "Die Position wird von einem anderen Benutzer bearbeitet: " + holder_description(h) + ".";
}

std::string takeover_notice(std::int32_t pos, const Holder& former) {
  return "Die Position " + std::to_string(pos) + " war gesperrt (" + holder_description(former) +
         "), aber das Programm, das sie gesperrt hat, l\x84uft nicht mehr. Die Sperre wurde \x81" "bernommen.";
}

std::string lock_record_path(std::int32_t pos, std::string_view folder) {
  const std::string dir = locks_folder(folder);
  return dir.empty() ? std::string() : dir + "/" + record_name(pos);
}

void IsPositionLocked(std::int32_t pos, std::int32_t& flag, std::string_view folder) {
  const std::string me = c_text(get_name_string());
  const Found f = read_record(lock_record_path(pos, folder));
  switch (f.kind) {
    case Found::None: flag = 0; return;
    case Found::Unreadable: flag = 1; return;
    case Found::Read: break;
  }
  // A record whose program is gone holds nobody: the next lock takes it over.
  flag = (me.empty() || f.holder.user != me) && !stale(f.holder) ? 1 : 0;
}

LockState lock_state(std::int32_t pos, std::string_view folder) {
  const Found f = read_record(lock_record_path(pos, folder));
  switch (f.kind) {
    case Found::None: return LockState::Free;
    case Found::Unreadable: return LockState::Unreadable;
    case Found::Read: break;
  }
  const std::string me = c_text(get_name_string());
  return !me.empty() && f.holder.user == me ? LockState::Mine : LockState::Other;
}

TakeResult take_position_lock(std::int32_t pos, std::string_view user, std::string_view folder) {
  const LocksFolder dir(folder);
  TakeResult r = take_record(dir, record_name(pos), c_text(user));
  if (r.kind == TakeResult::Made || r.kind == TakeResult::TakenOver)
    notify("LockPosition", std::to_string(pos) + "\t" + c_text(folder));
  return r;
}

std::int32_t LockPosition(std::int32_t pos, std::string_view user, std::string_view folder) {
  return take_position_lock(pos, user, folder).ok() ? 0 : 1;
}

TakeResult keep_lock_record(std::int32_t pos, std::string_view folder) {
  const LocksFolder dir(folder);
  const std::string name = record_name(pos);
  if (dir.error() != 0) return failed(dir.logical(name), dir.error());
  const std::string me = c_text(get_name_string());
  const Found f = read_record(dir.host(name));
  if (f.kind != Found::Read || me.empty() || f.holder.user != me) return failed(dir.logical(name), ENOENT);
  if (const int rc = dir.replace(name, holder_text(me, true)); rc != 0) return failed(dir.logical(name), rc);
  return with_kind(TakeResult::Mine);
}

void UnLockPosition(std::int32_t pos, std::string_view folder) {
  const std::string me = c_text(get_name_string());
  const std::string path = lock_record_path(pos, folder);
  const Found f = read_record(path);
  const bool held = f.kind == Found::Read && !me.empty() && f.holder.user == me;
  release_lock_record(path.c_str(), me.data(), me.size());
  if (held) notify("UnLockPosition", std::to_string(pos) + "\t" + c_text(folder));
}

void release_lock_record(const char* host_path, const char* user, std::size_t user_len) noexcept {
  if (host_path == nullptr || host_path[0] == '\0' || user_len == 0) return;
  char buf[512];
  const long n = read_head(host_path, buf, sizeof buf);
  if (n < 0) return;
  const std::size_t got = static_cast<std::size_t>(n);
  if (got > user_len && std::memcmp(buf, user, user_len) == 0 && buf[user_len] == '\n') ::unlink(host_path);
}

TakeResult take_in_use_record(std::int32_t pos, std::string_view user, std::string_view mark_user,
                              std::string_view folder) {
  const std::string me = c_text(user), marked = c_text(mark_user);
  const LocksFolder dir(folder);
  const std::string name = in_use_name(pos);
  if (marked.empty() || marked == me) {
    if (dir.error() != 0) return failed(dir.logical(name), dir.error());
    if (const int rc = dir.replace(name, holder_text(me)); rc != 0) return failed(dir.logical(name), rc);
    return with_kind(marked.empty() ? TakeResult::Made : TakeResult::Mine);
  }
  // Another user's mark: its companion tells whether that user's program still runs. A mark
  // without one (set by an earlier version) cannot be judged.
  const Holder h = in_use_holder(pos, marked, folder);
  if (dir.error() != 0 || !h.identified) return with_kind(TakeResult::Other, h);
  TakeResult r = take_record(dir, name, me);
  if (r.kind == TakeResult::Unreadable) return with_kind(TakeResult::Other, h);
  return r;
}

Holder in_use_holder(std::int32_t pos, std::string_view mark_user, std::string_view folder) {
  const std::string marked = c_text(mark_user);
  const std::string dir = locks_folder(folder);
  Found f;
  if (!dir.empty()) f = read_record(dir + "/" + in_use_name(pos));
  if (f.kind == Found::Read && f.holder.user == marked) return f.holder;
  Holder h;
  h.user = marked;
  return h;
}

void clear_in_use_record(std::int32_t pos, std::string_view folder) {
  const std::string me = c_text(get_name_string());
  const LocksFolder dir(folder);
  if (dir.error() != 0) return;
  const Found f = read_record(dir.host(in_use_name(pos)));
  if (f.kind == Found::Read && !me.empty() && f.holder.user == me) ::unlink(dir.host(in_use_name(pos)).c_str());
}

}  // namespace ostrel
