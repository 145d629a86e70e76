// The unit table and the record level of the three kinds of files.
//
// Formatted sequential: one record is one line. Lines are written with CR LF; on reading a
// line ends at LF and one CR before it is dropped, so CR LF and LF files both read. A last
// line without a line end reads as a line. Writing after a last line without line end
// first ends that line, so two records never run into one.
//
// Unformatted sequential: records in the framing of framing.h.
//
// Sequential writes make the written record the last one of the file: an existing file
// opened and written (or rewound and written) keeps nothing of its old tail. The position
// after a read that met the end of the file stays at the end: a BACKSPACE there only
// clears that state (the next read meets the end again), and a write appends.
//
// Direct access: record n stands at byte (n - 1) * record_length, without framing or line
// ends. Formatted records are padded with blanks, unformatted ones with zero bytes; a
// longer record is refused with IOS_RECORD_LONG. A record that does not lie completely in
// the file reads with IOS_PAST_END. A write past the end fills the records between with
// blanks (formatted) or zero bytes (unformatted). Record number 0 means the record after
// the last one transferred (1 after the open).
//
// Append: sequential, positioned after the last record.
//
// Thread safety: the table and each unit have a lock; a transfer holds its unit for its
// whole duration.
#include "rt/units.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "rt/framing.h"
#include "rt/unit_file.h"
#include "rt/units_impl.h"
#include "sys/io.h"

namespace rt {

namespace {

using detail::UnitFile;

struct Unit {
  std::mutex m;
  std::atomic<std::thread::id> owner{};
  bool open = false;
  int number = 0;
  OpenSpec spec;
  std::string path;
  std::unique_ptr<UnitFile> file;
  std::uint64_t pos = 0;                 // sequential: where the next record starts
  std::uint64_t line_end_known_at = 0;   // formatted: a line end is known to end here
  bool after_end = false;                // a sequential read met the end of the file
  long next_rec = 1;                     // direct: the record after the last transferred

  bool formatted() const { return spec.form == Form::Formatted; }
  bool direct() const { return spec.access == Access::Direct; }
};

// Holds a unit's lock and remembers the holder, so that closing every unit at a fatal end
// does not wait for a transfer the failing thread itself left half done.
class UnitGuard {
 public:
  explicit UnitGuard(Unit& u) : u_(u) {
    u_.m.lock();
    u_.owner.store(std::this_thread::get_id());
  }
  ~UnitGuard() {
    u_.owner.store(std::thread::id{});
    u_.m.unlock();
  }
  UnitGuard(const UnitGuard&) = delete;
  UnitGuard& operator=(const UnitGuard&) = delete;

 private:
  Unit& u_;
};

struct Table {
  std::mutex m;
  std::map<int, std::shared_ptr<Unit>> units;
};

Table& table() {
  static Table* t = new Table;  // never destroyed: units are closed at exit
  return *t;
}

std::string unit_name(int unit) { return "unit " + std::to_string(unit); }

Status not_open(int unit) { return Status::fail(IOS_NOT_OPEN, unit_name(unit) + " is not open"); }

Status wrong_access(const Unit& u, const char* what) {
  return Status::fail(IOS_WRONG_ACCESS, unit_name(u.number) + ": " + what);
}

std::shared_ptr<Unit> find_unit(int unit) {
  Table& t = table();
  std::lock_guard lock(t.m);
  auto it = t.units.find(unit);
  return it == t.units.end() ? nullptr : it->second;
}

template <class F>
Status with_unit(int unit, F&& f) {
  std::shared_ptr<Unit> u = find_unit(unit);
  if (!u) return not_open(unit);
  UnitGuard guard(*u);
  if (!u->open) return not_open(unit);
  return f(*u);
}

Status eof(Unit& u) {
  u.after_end = true;
  return Status::fail(IOS_EOF, unit_name(u.number) + ": end of file " + u.path);
}

// A status of the framing reader, with a failure of the host file taking precedence.
Status framing_status(Unit& u, Status s) {
  Status r = u.file->take_read_error();
  if (!r.ok()) return r;
  if (s.code == IOS_EOF) return eof(u);
  if (!s.ok()) s.message = unit_name(u.number) + ": " + s.message + " (" + u.path + ")";
  return s;
}

// ---- formatted sequential ----

Status read_line(Unit& u, std::string& line) {
  line.clear();
  UnitFile& f = *u.file;
  std::uint64_t p = u.pos;
  bool ended = false;
  char buf[512];
  while (p < f.size()) {
    const std::size_t k = f.read_at(p, reinterpret_cast<std::uint8_t*>(buf), sizeof buf);
    if (k == 0) break;
    const void* nl = std::memchr(buf, '\n', k);
    if (nl) {
      const auto n = static_cast<std::size_t>(static_cast<const char*>(nl) - buf);
      line.append(buf, n);
      p += n + 1;
      ended = true;
      break;
    }
    line.append(buf, k);
    p += k;
  }
  Status r = f.take_read_error();
  if (!r.ok()) return r;
  if (p == u.pos) return eof(u);
  if (!ended && p < f.size()) {
    return Status::fail(IOS_READ, unit_name(u.number) + ": cannot read " + u.path);
  }
  if (u.spec.ctrl_z_ends && !line.empty() && line[0] == '\x1A') return eof(u);
  if (ended && !line.empty() && line.back() == '\r') line.pop_back();
  u.pos = p;
  u.after_end = false;
  return Status::good();
}

Status write_line(Unit& u, std::string_view line) {
  UnitFile& f = *u.file;
  std::string out;
  out.reserve(line.size() + 4);
  if (u.pos > 0 && u.pos == f.size() && u.line_end_known_at != u.pos) {
    std::uint8_t last = 0;
    if (f.read_at(u.pos - 1, &last, 1) == 1 && last != '\n') out += "\r\n";
  }
  out += line;
  out += "\r\n";
  Status s = f.write_at(u.pos, out.data(), out.size());
  if (!s.ok()) return s;
  u.pos += out.size();
  f.truncate(u.pos);
  u.line_end_known_at = u.pos;
  u.after_end = false;
  return s;
}

// Start of the line that ends just before the position.
void line_back(Unit& u) {
  if (u.pos == 0) return;
  UnitFile& f = *u.file;
  std::uint64_t p = u.pos - 1;  // the LF that ends the previous line (or its last byte)
  while (p > 0) {
    std::uint8_t buf[512];
    const std::uint64_t from = p >= sizeof buf ? p - sizeof buf : 0;
    const std::size_t k = f.read_at(from, buf, static_cast<std::size_t>(p - from));
    const auto* nl = static_cast<const std::uint8_t*>(memrchr(buf, '\n', k));
    if (nl) {
      p = from + static_cast<std::uint64_t>(nl - buf) + 1;
      break;
    }
    if (k < p - from) {  // a failed read: stay where the line was
      p = u.pos;
      break;
    }
    p = from;
  }
  u.pos = p;
}

// ---- unformatted sequential ----

Status start_framed_read(Unit& u) {
  if (u.pos != 0) return Status::good();
  return framing_status(u, framing::read_file_mark(*u.file, u.pos));
}

Status read_framed(Unit& u, std::vector<std::uint8_t>& bytes) {
  Status s = start_framed_read(u);
  if (!s.ok()) return s;
  std::uint64_t next = 0;
  s = framing::read_record_at(*u.file, u.pos, bytes, next);
  if (!s.ok()) return framing_status(u, s);
  u.pos = next;
  u.after_end = false;
  return s;
}

// Writes `blocks` (framed record bytes, possibly none) at the position, then the end byte,
// and cuts the file after it.
Status write_framed_end(Unit& u, std::vector<std::uint8_t> blocks) {
  std::uint64_t at = u.pos;
  if (at == 0) blocks.insert(blocks.begin(), framing::kFileMark);
  blocks.push_back(framing::kEndOfData);
  Status s = u.file->write_at(at, blocks.data(), blocks.size());
  if (!s.ok()) return s;
  u.pos = at + blocks.size() - 1;  // on the end byte: the next record replaces it
  u.file->truncate(at + blocks.size());
  u.after_end = false;
  return s;
}

Status write_framed(Unit& u, std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> blocks;
  framing::append_blocks(bytes, blocks);
  return write_framed_end(u, std::move(blocks));
}

Status framed_back(Unit& u) {
  if (u.pos <= 1) return Status::good();
  std::uint64_t start = 0;
  Status s = framing::previous_record_start(*u.file, u.pos, start);
  if (s.code == IOS_EOF) return Status::good();
  if (!s.ok()) return framing_status(u, s);
  u.pos = start;
  return s;
}

// Position after the last record (append).
Status framed_end(Unit& u) {
  u.pos = 0;
  if (u.file->size() == 0) return Status::good();
  Status s = start_framed_read(u);
  while (s.ok()) {
    std::uint64_t next = 0;
    s = framing::skip_record_at(*u.file, u.pos, next);
    if (s.ok()) u.pos = next;
  }
  if (s.code == IOS_EOF) {
    u.after_end = false;
    return Status::good();
  }
  return framing_status(u, s);
}

// ---- direct access ----

Status direct_record(Unit& u, long rec, std::uint64_t& offset) {
  if (rec == 0) rec = u.next_rec;
  // Record numbers whose offset no file can reach are refused before the offset overflows.
  constexpr std::uint64_t kMaxOffset = std::uint64_t{1} << 62;
  if (rec < 1 || static_cast<std::uint64_t>(rec - 1) > kMaxOffset / u.spec.record_length) {
    return Status::fail(IOS_BAD_UNIT, unit_name(u.number) + ": invalid record number " + std::to_string(rec));
  }
  u.next_rec = rec;
  offset = static_cast<std::uint64_t>(rec - 1) * u.spec.record_length;
  return Status::good();
}

Status read_direct(Unit& u, long rec, std::string& out) {
  std::uint64_t off = 0;
  Status s = direct_record(u, rec, off);
  if (!s.ok()) return s;
  const std::size_t len = u.spec.record_length;
  if (off + len > u.file->size()) {
    return Status::fail(IOS_PAST_END, unit_name(u.number) + ": record " + std::to_string(u.next_rec) +
                                          " lies past the end of " + u.path);
  }
  out.resize(len);
  const std::size_t got = u.file->read_at(off, reinterpret_cast<std::uint8_t*>(out.data()), len);
  Status r = u.file->take_read_error();
  if (!r.ok()) return r;
  if (got != len) return Status::fail(IOS_READ, unit_name(u.number) + ": cannot read " + u.path);
  ++u.next_rec;
  return s;
}

Status write_direct(Unit& u, long rec, std::string_view bytes) {
  std::uint64_t off = 0;
  Status s = direct_record(u, rec, off);
  if (!s.ok()) return s;
  const std::size_t len = u.spec.record_length;
  if (bytes.size() > len) {
    return Status::fail(IOS_RECORD_LONG, unit_name(u.number) + ": a record of " + std::to_string(bytes.size()) +
                                             " bytes does not fit the record length " + std::to_string(len));
  }
  const std::uint8_t pad = u.formatted() ? ' ' : 0;
  UnitFile& f = *u.file;
  if (off > f.size()) {
    s = f.fill_at(f.size(), pad, off - f.size());
    if (!s.ok()) return s;
  }
  std::string record(bytes);
  record.resize(len, static_cast<char>(pad));
  s = f.write_at(off, record.data(), record.size());
  if (!s.ok()) return s;
  ++u.next_rec;
  return s;
}

// ---- records of any unit ----

Status get_record(Unit& u, long rec, std::string& out) {
  if (u.direct()) return read_direct(u, rec, out);
  if (rec != 0) return wrong_access(u, "a record number needs direct access");
  if (u.formatted()) return read_line(u, out);
  std::vector<std::uint8_t> bytes;
  Status s = read_framed(u, bytes);
  out.assign(bytes.begin(), bytes.end());
  return s;
}

Status put_record(Unit& u, long rec, std::string_view bytes) {
  if (u.direct()) return write_direct(u, rec, bytes);
  if (rec != 0) return wrong_access(u, "a record number needs direct access");
  if (u.formatted()) return write_line(u, bytes);
  const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
  return write_framed(u, {p, bytes.size()});
}

// ---- unformatted lists ----

std::size_t element_size(const Item& it) {
  switch (it.kind) {
    case ItemKind::Int8: return 1;
    case ItemKind::Int16: return 2;
    case ItemKind::Int32: return 4;
    case ItemKind::Int64: return 8;
    case ItemKind::Float: return 4;
    case ItemKind::Double: return 8;
    case ItemKind::Logical: return 4;
    case ItemKind::Text: return it.len;
  }
  return 0;
}

void put_le(std::string& out, std::uint64_t v, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::uint64_t get_le(const char* p, std::size_t n) {
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
  return v;
}

std::string pack(std::span<const Item> items) {
  std::string out;
  for (const Item& it : items) {
    for (std::size_t i = 0; i < it.count; ++i) {
      switch (it.kind) {
        case ItemKind::Int8: put_le(out, static_cast<std::uint8_t>(static_cast<const std::int8_t*>(it.ptr)[i]), 1); break;
        case ItemKind::Int16: put_le(out, static_cast<std::uint16_t>(static_cast<const std::int16_t*>(it.ptr)[i]), 2); break;
        case ItemKind::Int32: put_le(out, static_cast<std::uint32_t>(static_cast<const std::int32_t*>(it.ptr)[i]), 4); break;
        case ItemKind::Int64: put_le(out, static_cast<std::uint64_t>(static_cast<const std::int64_t*>(it.ptr)[i]), 8); break;
        case ItemKind::Float: put_le(out, std::bit_cast<std::uint32_t>(static_cast<const float*>(it.ptr)[i]), 4); break;
        case ItemKind::Double: put_le(out, std::bit_cast<std::uint64_t>(static_cast<const double*>(it.ptr)[i]), 8); break;
        case ItemKind::Logical: put_le(out, static_cast<const bool*>(it.ptr)[i] ? 1 : 0, 4); break;
        case ItemKind::Text: out.append(static_cast<const char*>(it.ptr) + i * it.len, it.len); break;
      }
    }
  }
  return out;
}

// Fills the items from the record; a record shorter than the list fills what it holds.
Status unpack(std::span<const Item> items, std::string_view rec, int unit) {
  std::size_t at = 0;
  for (const Item& it : items) {
    const std::size_t n = element_size(it);
    for (std::size_t i = 0; i < it.count; ++i) {
      if (rec.size() - at < n) {
        return Status::fail(IOS_RECORD_SHORT, unit_name(unit) + ": the record holds " + std::to_string(rec.size()) +
                                                  " bytes, fewer than the list needs");
      }
      const char* p = rec.data() + at;
      const std::uint64_t v = it.kind == ItemKind::Text ? 0 : get_le(p, n);
      switch (it.kind) {
        case ItemKind::Int8: static_cast<std::int8_t*>(it.ptr)[i] = static_cast<std::int8_t>(v); break;
        case ItemKind::Int16: static_cast<std::int16_t*>(it.ptr)[i] = static_cast<std::int16_t>(v); break;
        case ItemKind::Int32: static_cast<std::int32_t*>(it.ptr)[i] = static_cast<std::int32_t>(v); break;
        case ItemKind::Int64: static_cast<std::int64_t*>(it.ptr)[i] = static_cast<std::int64_t>(v); break;
        case ItemKind::Float: static_cast<float*>(it.ptr)[i] = std::bit_cast<float>(static_cast<std::uint32_t>(v)); break;
        case ItemKind::Double: static_cast<double*>(it.ptr)[i] = std::bit_cast<double>(v); break;
        case ItemKind::Logical: static_cast<bool*>(it.ptr)[i] = v != 0; break;
        case ItemKind::Text: std::memcpy(static_cast<char*>(it.ptr) + i * it.len, p, n); break;
      }
      at += n;
    }
  }
  return Status::good();
}

// ---- opening ----

thread_local std::string t_last_system_error;

Status open_error(int unit, const std::string& path, int err, OpenStatus status) {
  std::string m = unit_name(unit) + ": cannot open " + path + ": " + std::strerror(err);
  if (err == ENOENT) return detail::system_failure(Status::fail(IOS_NOT_FOUND, std::move(m), err));
  if (err == EEXIST && status == OpenStatus::New)
    return detail::system_failure(Status::fail(IOS_EXISTS, std::move(m), err));
  return detail::system_failure(Status::fail(IOS_OPEN, std::move(m), err));
}

int open_scratch(std::string& path) {
  const char* dir = std::getenv("TMPDIR");
  path = std::string(dir && *dir ? dir : "/tmp") + "/tes_scratch_XXXXXX";
  const int fd = sys::io::mkstemp(path);
  if (fd >= 0) sys::io::unlink(path);
  return fd;
}

}  // namespace

Status detail::system_failure(Status s) {
  t_last_system_error = s.message;
  return s;
}

std::string last_system_error() { return t_last_system_error; }

Status open(int unit, const OpenSpec& spec) {
  if (unit < 0) return Status::fail(IOS_BAD_UNIT, "invalid unit number " + std::to_string(unit));
  if (spec.access == Access::Direct && spec.record_length == 0) {
    return Status::fail(IOS_BAD_UNIT, unit_name(unit) + ": direct access needs a record length");
  }
  if (spec.status != OpenStatus::Scratch && spec.host_path.empty()) {
    return Status::fail(IOS_BAD_UNIT, unit_name(unit) + ": no file name");
  }
  if (spec.access == Access::Append && spec.read_only) {
    return Status::fail(IOS_BAD_UNIT, unit_name(unit) + ": append access cannot be read-only");
  }
  detail::ensure_exit_handler();
  (void)close(unit);

  std::string path = spec.host_path;
  bool writable = !spec.read_only;
  int fd = -1;
  if (spec.status == OpenStatus::Scratch) {
    fd = open_scratch(path);
    writable = true;
  } else {
    int flags = writable ? O_RDWR : O_RDONLY;
    if (spec.status == OpenStatus::New) flags |= O_CREAT | O_EXCL;
    if (spec.status == OpenStatus::Unknown) flags |= O_CREAT;
    fd = sys::io::open(path, flags, 0666);
    int err = errno;
    if (fd < 0 && writable && (err == EACCES || err == EROFS) && spec.status != OpenStatus::New &&
        spec.access != Access::Append && sys::io::access(path, F_OK) == 0) {
      // An existing file that may not be written is still opened for reading.
      fd = sys::io::open(path, O_RDONLY);
      if (fd >= 0) writable = false;
    }
    if (fd < 0) return open_error(unit, path, err, spec.status);
  }
  if (fd < 0) return open_error(unit, path, errno, spec.status);
  struct stat st {};
  if (sys::io::fstat(fd, st) != 0 || S_ISDIR(st.st_mode)) {
    sys::io::close(fd);
    return open_error(unit, path, EISDIR, spec.status);
  }
  if (spec.exclusive && sys::io::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    sys::io::close(fd);
    if (err == EWOULDBLOCK) {
      return Status::fail(IOS_BUSY, unit_name(unit) + ": " + path + " is in use by another program");
    }
    return open_error(unit, path, err, spec.status);
  }

  auto u = std::make_shared<Unit>();
  u->number = unit;
  u->spec = spec;
  u->path = path;
  u->file = std::make_unique<UnitFile>(fd, writable, path);
  u->open = true;
  if (spec.access == Access::Append) {
    if (spec.form == Form::Formatted) {
      u->pos = u->file->size();
    } else {
      Status s = framed_end(*u);
      if (!s.ok()) {
        (void)u->file->close();
        return s;
      }
    }
  }
  Table& t = table();
  std::lock_guard lock(t.m);
  t.units[unit] = std::move(u);
  return Status::good();
}

Status close(int unit, bool remove) {
  std::shared_ptr<Unit> u;
  {
    Table& t = table();
    std::lock_guard lock(t.m);
    auto it = t.units.find(unit);
    if (it == t.units.end()) return Status::good();
    u = std::move(it->second);
    t.units.erase(it);
  }
  UnitGuard guard(*u);
  if (!u->open) return Status::good();
  u->open = false;
  Status s = u->file->close();
  if (remove && u->spec.status != OpenStatus::Scratch && sys::io::unlink(u->path) != 0 && s.ok()) {
    const int err = errno;
    s = detail::system_failure(
        Status::fail(IOS_WRITE, unit_name(unit) + ": cannot delete " + u->path + ": " + std::strerror(err), err));
  }
  return s;
}

void close_all() {
  std::map<int, std::shared_ptr<Unit>> units;
  {
    Table& t = table();
    std::lock_guard lock(t.m);
    units.swap(t.units);
  }
  for (auto& [number, u] : units) {
    // A transfer that this very thread left half done (a fatal end inside it) cannot
    // finish; its unit is flushed without the lock.
    if (u->owner.load() == std::this_thread::get_id()) {
      u->open = false;
      (void)u->file->close();
      continue;
    }
    UnitGuard guard(*u);
    if (!u->open) continue;
    u->open = false;
    (void)u->file->close();
  }
}

bool is_open(int unit) { return find_unit(unit) != nullptr; }

std::string unit_path(int unit) {
  std::shared_ptr<Unit> u = find_unit(unit);
  return u ? u->path : std::string();
}

Status rewind(int unit) {
  return with_unit(unit, [](Unit& u) {
    u.pos = 0;
    u.after_end = false;
    u.next_rec = 1;
    return u.file->flush();
  });
}

Status backspace(int unit) {
  return with_unit(unit, [](Unit& u) {
    if (u.direct()) return wrong_access(u, "BACKSPACE needs sequential access");
    if (u.after_end) {
      u.after_end = false;
      return Status::good();
    }
    if (u.formatted()) {
      line_back(u);
      return u.file->take_read_error();
    }
    return framed_back(u);
  });
}

Status endfile(int unit) {
  return with_unit(unit, [](Unit& u) {
    if (u.direct()) return wrong_access(u, "ENDFILE needs sequential access");
    Status s;
    if (u.formatted()) {
      s = u.file->check_writable();
      if (s.ok()) u.file->truncate(u.pos);
    } else {
      s = write_framed_end(u, {});
    }
    if (s.ok()) u.after_end = true;
    return s;
  });
}

Status write_unf(int unit, std::span<const Item> items, long rec) {
  return with_unit(unit, [&](Unit& u) {
    if (u.formatted()) return wrong_access(u, "unformatted write on a formatted file");
    return put_record(u, rec, pack(items));
  });
}

Status read_unf(int unit, std::span<const Item> items, long rec) {
  return with_unit(unit, [&](Unit& u) {
    if (u.formatted()) return wrong_access(u, "unformatted read of a formatted file");
    std::string bytes;
    Status s = get_record(u, rec, bytes);
    if (!s.ok()) return s;
    return unpack(items, bytes, u.number);
  });
}

Status write_record(int unit, std::span<const std::uint8_t> bytes, long rec) {
  return with_unit(unit, [&](Unit& u) {
    return put_record(u, rec, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  });
}

Status read_record(int unit, std::vector<std::uint8_t>& bytes, long rec) {
  return with_unit(unit, [&](Unit& u) {
    std::string s;
    Status st = get_record(u, rec, s);
    bytes.assign(s.begin(), s.end());
    return st;
  });
}

namespace detail {

Status put_text_records(int unit, std::span<const std::string> records, long rec) {
  return with_unit(unit, [&](Unit& u) {
    if (!u.formatted()) return wrong_access(u, "formatted write on an unformatted file");
    if (!u.direct() && rec != 0) return wrong_access(u, "a record number needs direct access");
    for (const std::string& r : records) {
      Status s = put_record(u, rec, r);
      if (!s.ok()) return s;
      rec = 0;  // further records follow the first
    }
    return Status::good();
  });
}

Status with_text_source(int unit, long rec, const std::function<Status(const RecordSource&)>& body) {
  return with_unit(unit, [&](Unit& u) {
    if (!u.formatted()) return wrong_access(u, "formatted read of an unformatted file");
    if (!u.direct() && rec != 0) return wrong_access(u, "a record number needs direct access");
    const RecordSource src = [&u, &rec](std::string& record) {
      Status s = get_record(u, rec, record);
      rec = 0;
      return s;
    };
    return body(src);
  });
}

}  // namespace detail

}  // namespace rt
