// Profile files on SimpleIni (byte strings, no conversion, case-insensitive names).
#include "sys/profile.h"

// Bytes as they are in the file; the template definitions are compiled here.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>

#include "rt/codepage.h"
#include "sys/file_cache.h"
#include "sys/files.h"
#include "sys/io.h"
#include "sys/paths.h"

namespace fs = std::filesystem;

namespace sys {

namespace {

std::mutex& notice_mutex() {
  static std::mutex m;
  return m;
}

std::function<void(std::string_view)>& notice_handler() {
  static std::function<void(std::string_view)> h;
  return h;
}

std::string cut_at_zero(std::string_view s) { return std::string(s.substr(0, std::min(s.find('\0'), s.size()))); }

// The file's bytes with every line cut at its first zero byte.
std::string cut_lines_at_zero(const std::string& raw) {
  std::string out;
  out.reserve(raw.size());
  bool skipping = false;
  for (char c : raw) {
    if (c == '\n' || c == '\r') skipping = false;
    if (c == '\0') skipping = true;
    if (!skipping) out.push_back(c);
  }
  return out;
}

enum class Load { Ok, Missing, Unreadable };

void prepare(CSimpleIniA& ini) {
  ini.SetUnicode(false);
  ini.SetMultiKey(false);
  ini.SetMultiLine(false);
  ini.SetSpaces(false);
}

// The profile files as read by this process, by host path, parsed. An entry serves while
// the file's stamp stays the same (see file_cache.h), so a file that another process
// rewrote during the run is read anew; writes of this process replace the entry with what
// they wrote.
struct Cached {
  FileStamp stamp;
  std::string data;  // the file's bytes with every line cut at its first zero byte
  std::unique_ptr<CSimpleIniA> ini;
};

std::mutex& cache_mutex() {
  static std::mutex m;
  return m;
}

std::map<std::string, Cached>& cache() {
  static std::map<std::string, Cached> c;
  return c;
}

// Parses `data` into a new entry; false when the library cannot read it.
bool parse(const FileStamp& stamp, std::string data, Cached& out) {
  auto ini = std::make_unique<CSimpleIniA>();
  prepare(*ini);
  if (ini->LoadData(data.data(), data.size()) < 0) return false;
  out.stamp = stamp;
  out.data = std::move(data);
  out.ini = std::move(ini);
  return true;
}

// The host path of profile `file` (see profile.h) and the stamp of what is there, from one
// look at the file when it is there as named: 0, or the system's error number as
// file_stamp gives it. `path` is empty when the name cannot be mapped.
int locate(std::string_view file, std::string& path, FileStamp& stamp) {
  path.clear();
  std::string name = cut_at_zero(file);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (name.empty()) return ENOENT;
  if (name.find_first_of("\\/:") == std::string::npos) {
    const fs::path folder = windows_folder();
    const std::string host = rt::cp850_to_utf8(name);
    path = (folder / host).string();
    // The name as given is the one taken when it exists; only a missing one is looked for
    // in another case.
    if (const int rc = file_stamp(path, stamp); rc != ENOENT) return rc;
    const std::string found = find_entry(folder, host);
    if (found.empty() || found == host) return ENOENT;
    path = (folder / found).string();
  } else {
    const HostPath hp = host_path(name);
    if (!hp.ok()) return ENOENT;
    path = hp.path;
    if (hp.stamped) {
      stamp = hp.stamp;
      return 0;
    }
  }
  return file_stamp(path, stamp);
}

// The entry of `path`, whose look-up gave `found` and `stamp` (see locate), read from the
// file when it is new or changed; call with the cache locked. `entry` is set only for
// Load::Ok.
Load load(const std::string& path, int found, const FileStamp& stamp, Cached*& entry) {
  entry = nullptr;
  if (path.empty()) return Load::Missing;
  auto& c = cache();
  if (found != 0) {
    c.erase(path);
    return found == EISDIR ? Load::Unreadable : Load::Missing;
  }
  if (auto it = c.find(path); it != c.end() && it->second.stamp == stamp) {
    entry = &it->second;
    return Load::Ok;
  }
  // The stamp is the one taken before the read: a change in between is seen next time.
  std::string bytes;
  Cached fresh;
  if (read_file(path, bytes) != 0 || !parse(stamp, cut_lines_at_zero(bytes), fresh)) {
    c.erase(path);
    return Load::Unreadable;
  }
  entry = &(c[path] = std::move(fresh));
  return Load::Ok;
}

void report_unreadable(const std::string& path) {
  notice("Profildatei kann nicht gelesen werden: " + rt::utf8_to_cp850(path));
}

// The raw value, or nothing when the file, the section or the key is missing.
std::optional<std::string> lookup(std::string_view file, std::string_view section, std::string_view key) {
  std::string path;
  FileStamp stamp;
  const int found = locate(file, path, stamp);
  Load l;
  std::optional<std::string> value;
  {
    std::lock_guard<std::mutex> lock(cache_mutex());
    Cached* entry = nullptr;
    l = load(path, found, stamp, entry);
    if (l == Load::Ok) {
      const char* v = entry->ini->GetValue(cut_at_zero(section).c_str(), cut_at_zero(key).c_str(), nullptr);
      if (v != nullptr) value = v;
    }
  }
  // The message goes out with the cache unlocked: its handler may read a profile itself.
  if (l == Load::Unreadable) report_unreadable(path);
  return value;
}

std::string unquoted(std::string_view v) {
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
  while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v = v.substr(1, v.size() - 2);
  }
  return std::string(v);
}

std::string value_or_default(std::string_view file, std::string_view section, std::string_view key,
                             std::string_view def) {
  const std::optional<std::string> v = lookup(file, section, key);
  if (v) return unquoted(*v);
  std::string d = cut_at_zero(def);
  while (!d.empty() && d.back() == ' ') d.pop_back();
  return d;
}

}  // namespace

void set_notice_handler(std::function<void(std::string_view)> handler) {
  std::lock_guard<std::mutex> lock(notice_mutex());
  notice_handler() = std::move(handler);
}

void notice(std::string_view text) {
  std::function<void(std::string_view)> h;
  {
    std::lock_guard<std::mutex> lock(notice_mutex());
    h = notice_handler();
  }
  if (h) {
    h(text);
    return;
  }
  const std::string u = rt::cp850_to_utf8(text);
  std::fwrite(u.data(), 1, u.size(), stderr);
  std::fputc('\n', stderr);
}

fs::path windows_folder() { return tessaro_home() / "windows"; }

std::string profile_path(std::string_view file) {
  std::string path;
  FileStamp stamp;
  locate(file, path, stamp);
  return path;
}

std::string profile_string(std::string_view file, std::string_view section, std::string_view key,
                           std::string_view def, std::size_t max_len) {
  std::string v = value_or_default(file, section, key, def);
  if (v.size() > max_len) v.resize(max_len);
  return v;
}

std::size_t profile_string(std::string_view file, std::string_view section, std::string_view key,
                           std::string_view def, rt::CharsRef buffer) {
  if (buffer.size() == 0) return 0;
  const std::string v = profile_string(file, section, key, def, buffer.size() - 1);
  for (std::size_t i = 0; i < v.size(); ++i) buffer[i] = v[i];
  buffer[v.size()] = '\0';
  return v.size();
}

std::int32_t profile_int(std::string_view file, std::string_view section, std::string_view key, std::int32_t def) {
  const std::optional<std::string> raw = lookup(file, section, key);
  if (!raw) return def;
  const std::string v = unquoted(*raw);
  std::size_t i = 0;
  bool neg = false;
  if (i < v.size() && (v[i] == '-' || v[i] == '+')) neg = v[i++] == '-';
  std::int64_t n = 0;
  for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i) {
    n = n * 10 + (v[i] - '0');
    if (n > INT32_MAX) n = INT32_MAX;
  }
  return static_cast<std::int32_t>(neg ? -n : n);
}

bool write_profile_string(std::string_view file, std::string_view section, std::string_view key,
                          std::string_view value) {
  std::string path;
  FileStamp stamp;
  const int found = locate(file, path, stamp);
  if (path.empty()) return false;
  const std::string s = cut_at_zero(section), k = cut_at_zero(key), v = cut_at_zero(value);
  std::unique_lock<std::mutex> lock(cache_mutex());
  Cached* entry = nullptr;
  const Load l = load(path, found, stamp, entry);
  if (l == Load::Unreadable) {
    lock.unlock();
    report_unreadable(path);
    return false;
  }
  if (s.empty() || k.empty()) return false;
  // The change is made on a copy: the entry keeps the file's state until the file is written.
  CSimpleIniA ini;
  prepare(ini);
  if (entry != nullptr && ini.LoadData(entry->data.data(), entry->data.size()) < 0) return false;
  if (ini.SetValue(s.c_str(), k.c_str(), v.c_str()) < 0) return false;
  std::string text;
  if (ini.Save(text) < 0) return false;
  // The original files have CR LF line ends.
  std::string crlf;
  crlf.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') crlf.push_back('\r');
    crlf.push_back(c);
  }
  if (replace_file(path, crlf) != 0) return false;
  // What was written is what the next read finds, unless the file changes again.
  FileStamp now;
  Cached written;
  if (file_stamp(path, now) == 0 && parse(now, crlf, written)) {
    cache()[path] = std::move(written);
  } else {
    cache().erase(path);
  }
  return true;
}

}  // namespace sys
