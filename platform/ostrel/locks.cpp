// Lock records: every record is written whole under a private name and then given its
// name (a new record by a second link, one put over another by a rename), under the
// advisory lock of its folder LOCKS, which the test for an existing record and the naming
// share: two programs can never both make or take a record, and nobody ever
// sees a half-written one. Every file call goes through the system's file seam.
#include "ostrel/locks.h"

#include <fcntl.h>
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
#include "sys/error_text.h"
#include "sys/io.h"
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

// The host path of the folder LOCKS; "" with `error` set when there is none.
std::string locks_folder(std::string_view folder, int* error = nullptr) {
  const std::string logical = logical_locks_folder(folder);
  if (logical.empty()) {
    if (error != nullptr) *error = ENOENT;
    return logical;
  }
  const sys::HostPath h = sys::host_path(logical);
  if (!h.ok() && error != nullptr) *error = h.status == sys::PATH_NOT_READY ? ENXIO : EINVAL;
  return h.path;
}

// Reads the first bytes of a record; -1 when it cannot be opened or read (errno tells
// why), else the number of bytes read. Allocates nothing.
long read_head(const std::string& path, char* buf, std::size_t size) noexcept {
  const int fd = sys::io::open(path, O_RDONLY);
  if (fd < 0) return -1;
  std::size_t got = 0;
  const int rc = sys::io::read_full(fd, buf, size, got);
  sys::io::close(fd);
  if (rc != 0) {
    errno = rc;
    return -1;
  }
  return static_cast<long>(got);
}

// A record as found: absent, unreadable, or read with its holder.
struct Found {
  enum Kind { None, Unreadable, Read } kind = None;
  Holder holder;
  int error = 0;  // why an unreadable record could not be read (0: its contents)
};

Found read_record(const std::string& path) {
  Found f;
  char buf[kRecordMax];
  const long n = read_head(path, buf, sizeof buf);
  if (n < 0) {
    f.kind = errno == ENOENT ? Found::None : Found::Unreadable;
    f.error = f.kind == Found::Unreadable ? errno : 0;
    return f;
  }
  f.kind = parse_holder(std::string_view(buf, static_cast<std::size_t>(n)), f.holder) ? Found::Read
                                                                                     : Found::Unreadable;
  return f;
}

// Writes `text` completely into a new file `tmp`, flushed when `durable`; 0 or the
// system's reason, with the file removed again.
int write_whole(const std::string& tmp, const std::string& text, bool durable) {
  const int fd = sys::io::open(tmp, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0) return errno;
  int rc = sys::io::write_all(fd, text);
  if (rc == 0 && durable && sys::io::fsync(fd) != 0) rc = errno;
  if (sys::io::close(fd) != 0 && rc == 0) rc = errno;
  if (rc != 0) sys::io::unlink(tmp);
  return rc;
}

// File systems that cannot make a second name for a file (link() refused as such).
bool no_hard_links(int error) { return error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == EXDEV; }

// One folder LOCKS, held under its advisory lock while a record in it is read and changed.
class LocksFolder {
 public:
  explicit LocksFolder(std::string_view folder) : logical_(logical_locks_folder(folder)) {
    host_ = locks_folder(folder, &error_);
    if (host_.empty()) return;
    if (sys::io::mkdir(host_, 0777) != 0 && errno != EEXIST) {
      error_ = errno;
      return;
    }
    guard_ = std::make_unique<AdvisoryLock>(host_, AdvisoryLock::OnFolder{});
    if (!guard_->held()) error_ = guard_->error() != 0 ? guard_->error() : EIO;
  }
  int error() const { return error_; }
  std::string host(const std::string& name) const { return host_ + "/" + name; }
  std::string logical(const std::string& name) const { return logical_ + "\\" + name; }

  // Puts this process's record for `user` in place of the record `name`: written whole
  // under a private name, then given the record's name. 0, or the system's reason with the
  // record as it was and no private file left.
  //
  // A record that was `absent` gets its name by a second link to the private file: nobody
  // ever sees it half-written, and nothing is flushed. A machine that goes down loses such a
  // record at worst, and then no program holds the position any more, which is what the
  // lost record would have said after the restart anyway. A kept record (the lock handed to
  // the next program) and a record put over another one are flushed and renamed into place.
  int put_holder(const std::string& name, const std::string& user, bool kept = false, bool absent = false) const {
    std::string text;
    if (const int rc = holder_text(user, text, kept); rc != 0) return rc;
    const std::string tmp = temp_name(name);
    const bool quick = absent && !kept;
    if (const int rc = write_whole(tmp, text, !quick); rc != 0) return rc;
    if (quick) {
      if (sys::io::link(tmp, host(name)) == 0) {
        if (sys::io::unlink(tmp) == 0) return 0;
        // The private name cannot be given up: take nothing rather than leave it behind.
        const int rc = errno;
        sys::io::unlink(host(name));
        sys::io::unlink(tmp);
        return rc;
      }
      const int rc = errno;
      if (!no_hard_links(rc)) {
        sys::io::unlink(tmp);
        return rc;
      }
    }
    if (sys::io::rename(tmp, host(name)) != 0) {
      const int rc = errno;
      sys::io::unlink(tmp);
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
  const Found f = read_record(dir.host(name));
  if (f.kind == Found::Unreadable) {
    TakeResult r = failed(dir.logical(name), f.error);
    r.kind = TakeResult::Unreadable;
    return r;
  }
  const bool mine = f.kind == Found::Read && !me.empty() && f.holder.user == me;
  if (f.kind == Found::Read && !mine && !stale(f.holder)) return with_kind(TakeResult::Other, f.holder);
  if (const int rc = dir.put_holder(name, me, false, f.kind == Found::None); rc != 0)
    return failed(dir.logical(name), rc);
  if (f.kind == Found::None) return with_kind(TakeResult::Made);
  return with_kind(mine ? TakeResult::Mine : TakeResult::TakenOver, f.holder);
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

int holder_text(std::string_view user, std::string& out, bool kept) {
  sys::ProcessId me;
  if (const int rc = sys::this_process(me); rc != 0) return rc;
  const rt::DateTime t = rt::now();
  char when[64];
  std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  out = std::string(user) + "\n" + sys::host_name() + "\n" + std::to_string(me.pid) + "\n" + when + "\n" +
        std::to_string(me.start) + "\n";
  if (kept) out += "kept\n";
  return 0;
}

Liveness judge_holder(const Holder& h, std::string_view this_host, StartTimeOf start_time_of) {
  if (h.kept) return Liveness::Kept;
  if (!h.identified || h.host.empty() || h.host != this_host) return Liveness::Unknown;
  unsigned long long start = 0;
  const int rc = start_time_of(h.pid, start);
  if (rc == ESRCH) return Liveness::Gone;
  if (rc != 0) return Liveness::Unknown;
  return start == h.start ? Liveness::Running : Liveness::Gone;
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

std::string take_failed_text(std::int32_t pos, const TakeResult& r) {
  return "Die Sperre der Position " + std::to_string(pos) + " kann nicht angelegt werden: " + r.file + " (" +
         sys::error_text(r.error) + ").";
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
  if (const int rc = dir.put_holder(name, me, true); rc != 0) return failed(dir.logical(name), rc);
  return with_kind(TakeResult::Mine);
}

int unlock_position(std::int32_t pos, std::string_view folder) {
  const std::string me = c_text(get_name_string());
  int error = 0;
  const std::string dir = locks_folder(folder, &error);
  if (dir.empty()) return error;
  const std::string path = dir + "/" + record_name(pos);
  bool removed = false;
  const int rc = release_lock_record(path, me, &removed);
  if (removed) notify("UnLockPosition", std::to_string(pos) + "\t" + c_text(folder));
  return rc;
}

void UnLockPosition(std::int32_t pos, std::string_view folder) { unlock_position(pos, folder); }

int release_lock_record(const std::string& host_path, std::string_view user, bool* removed) noexcept {
  if (removed != nullptr) *removed = false;
  if (host_path.empty() || user.empty()) return 0;
  char buf[512];
  const long n = read_head(host_path, buf, sizeof buf);
  if (n < 0) return errno == ENOENT ? 0 : errno;
  const std::size_t got = static_cast<std::size_t>(n);
  if (got <= user.size() || std::memcmp(buf, user.data(), user.size()) != 0 || buf[user.size()] != '\n') return 0;
  if (sys::io::unlink(host_path) != 0) return errno == ENOENT ? 0 : errno;
  if (removed != nullptr) *removed = true;
  return 0;
}

std::string lock_record_file(std::int32_t pos, std::string_view folder) {
  return logical_locks_folder(folder) + "\\" + record_name(pos);
}

TakeResult take_in_use_record(std::int32_t pos, std::string_view user, std::string_view mark_user,
                              std::string_view folder) {
  const std::string me = c_text(user), marked = c_text(mark_user);
  const LocksFolder dir(folder);
  const std::string name = in_use_name(pos);
  if (marked.empty() || marked == me) {
    if (dir.error() != 0) return failed(dir.logical(name), dir.error());
    if (const int rc = dir.put_holder(name, me); rc != 0) return failed(dir.logical(name), rc);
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
  if (f.kind == Found::Read && !me.empty() && f.holder.user == me) sys::io::unlink(dir.host(in_use_name(pos)));
}

}  // namespace ostrel
