// Logical paths and drives; see paths.h.
#include "sys/paths.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <system_error>

#include "rt/codepage.h"
#include "sys/file_cache.h"
#include "sys/io.h"

namespace fs = std::filesystem;

namespace sys {

namespace {

char32_t fold(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}

std::u32string folded(std::string_view utf8) {
  std::u32string s = rt::utf8_decode(utf8);
  for (char32_t& c : s) c = fold(c);
  return s;
}

bool is_separator(char c) { return c == '\\' || c == '/'; }

// A byte that cannot be part of a file name on the original system.
bool bad_name_byte(unsigned char c) {
  return c < 32 || c == '<' || c == '>' || c == ':' || c == '"' || c == '|' || c == '?' || c == '*';
}

bool is_dir(const fs::path& p) {
  struct stat st {};
  return io::stat(p.string(), st) == 0 && S_ISDIR(st.st_mode);
}

fs::path canonical_or_empty(const fs::path& p) {
  std::error_code ec;
  fs::path c = fs::canonical(p, ec);
  return ec ? fs::path() : c;
}

// `inner` lies in `outer` (both canonical); the relative part goes to `rel`.
bool inside(const fs::path& inner, const fs::path& outer, fs::path& rel) {
  auto i = inner.begin();
  for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
    if (i == inner.end() || *i != *o) return false;
  }
  rel.clear();
  for (; i != inner.end(); ++i) rel /= *i;
  return true;
}

}  // namespace

bool same_name(std::string_view a, std::string_view b) {
  if (a == b) return true;
  return folded(a) == folded(b);
}

namespace {

// The folders listed while one name is resolved, so that no folder is read twice for it.
// Kept only for the one resolution: files appear and vanish between calls.
class Listings {
 public:
  const std::vector<std::string>& of(const fs::path& folder) {
    const std::string key = folder.string();
    auto it = std::find_if(seen_.begin(), seen_.end(), [&](const auto& e) { return e.first == key; });
    if (it != seen_.end()) return it->second;
    seen_.emplace_back(key, std::vector<std::string>());
    io::list_folder(key, seen_.back().second);
    return seen_.back().second;
  }

 private:
  std::vector<std::pair<std::string, std::vector<std::string>>> seen_;
};

// The entry of `folder` that `name` names: itself when it exists, else the first in byte
// order of the entries equal to it but for case; "" when none. `absent`: the name itself is
// known not to exist.
std::string find_entry_in(const fs::path& folder, std::string_view name, Listings& listings, bool absent = false) {
  struct stat st {};
  if (!absent && io::lstat((folder / fs::path(std::string(name))).string(), st) == 0) return std::string(name);
  std::string best;
  const std::u32string want = folded(name);
  for (const std::string& entry : listings.of(folder)) {
    if (folded(entry) == want && (best.empty() || entry < best)) best = entry;
  }
  return best;
}

}  // namespace

std::string find_entry(const fs::path& folder, std::string_view name) {
  Listings listings;
  return find_entry_in(folder, name, listings);
}

fs::path tessaro_home() {
  if (const char* h = std::getenv("TESSARO_HOME"); h != nullptr && *h != '\0') return fs::path(h);
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr && *home != '\0' ? home : "/") / ".tessaro";
}

namespace {

char lower_letter(char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); }
char upper_letter(char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); }

fs::path drives_root() { return tessaro_home() / "drives"; }

// The drive's folder as drive_folder chooses it, and whether it is a folder: the lower-case
// name when it is a folder, else the upper-case one when that is, else the lower-case one.
// `lower_there` / `upper_there` false: that name is known to be absent (no look-up made).
fs::path choose_drive_folder(const fs::path& drives, char letter, bool& present, bool lower_there = true,
                             bool upper_there = true) {
  const fs::path lower = drives / std::string(1, lower_letter(letter));
  present = true;
  if (lower_there && is_dir(lower)) return lower;
  const fs::path upper = drives / std::string(1, upper_letter(letter));
  if (upper_there && is_dir(upper)) return upper;
  present = false;
  return lower;
}

}  // namespace

fs::path drive_folder(char letter) {
  bool present = false;
  return choose_drive_folder(drives_root(), letter, present);
}

namespace {

struct DriveRoot {
  char letter;
  fs::path folder;
};

// The drives present, in letter order, from one listing of the drives folder: only the
// letters that have an entry there are looked at.
std::vector<DriveRoot> drives_present() {
  const fs::path drives = drives_root();
  std::vector<std::string> names;
  io::list_folder(drives.string(), names);
  bool lower[26] = {}, upper[26] = {};
  for (const std::string& n : names) {
    if (n.size() != 1) continue;
    if (n[0] >= 'a' && n[0] <= 'z') lower[n[0] - 'a'] = true;
    if (n[0] >= 'A' && n[0] <= 'Z') upper[n[0] - 'A'] = true;
  }
  std::vector<DriveRoot> out;
  for (int i = 0; i < 26; ++i) {
    if (!lower[i] && !upper[i]) continue;
    bool present = false;
    const char letter = static_cast<char>('A' + i);
    fs::path folder = choose_drive_folder(drives, letter, present, lower[i], upper[i]);
    if (present) out.push_back({letter, std::move(folder)});
  }
  return out;
}

// The drive's folder when the drive is ready (its folder exists and can be read).
bool ready_folder(char letter, fs::path& folder) {
  const char up = upper_letter(letter);
  if (up < 'A' || up > 'Z') return false;
  bool present = false;
  folder = choose_drive_folder(drives_root(), up, present);
  return present && io::access(folder.string(), R_OK | X_OK) == 0;
}

}  // namespace

std::string present_drives() {
  std::string letters;
  for (const DriveRoot& d : drives_present()) letters.push_back(d.letter);
  return letters;
}

bool drive_ready(char letter) {
  fs::path folder;
  return ready_folder(letter, folder);
}

namespace {

// What is known of the drives, kept while the drives folder is unchanged: its entries are
// the drives, so a drive added, removed or put elsewhere changes its times. Each part is
// made when it is first needed.
struct DriveCache {
  std::string folder;  // the drives folder it belongs to
  FileStamp seen;
  // The present drives with their folders made canonical; a drive whose folder could not
  // be made canonical is tried again every time.
  bool roots_made = false;
  std::vector<std::pair<char, fs::path>> roots;
  // The folder of each drive found ready; empty: not known, looked at when needed. A
  // drive found not ready is not kept: its folder may come back without the drives
  // folder changing (the target of a link).
  fs::path ready[26];
  // The drive of the last working folder looked up (as getcwd gives it) and its names
  // below the drive's folder; kept only while every drive's folder is known, since one
  // found later could hold the working folder.
  bool cwd_known = false;
  std::string cwd;
  char cwd_drive = 0;
  std::vector<std::string> cwd_parts;
};

// The cache brought up to the drives folder's state, locked while it lives. Nothing is kept
// while the drives folder cannot be looked at.
class Drives {
 public:
  Drives() : lock_(mutex()) {
    const std::string folder = drives_root().string();
    struct stat st {};
    there_ = io::stat(folder, st) == 0;
    DriveCache& c = cache();
    if (!there_ || c.folder != folder || !(c.seen == stamp_of(st))) {
      c = DriveCache();
      if (there_) {
        c.folder = folder;
        c.seen = stamp_of(st);
      }
    }
  }

  // The drive holding `host` (canonical), with the part below the drive's folder; the
  // first in letter order when the folders of several drives hold it.
  char drive_of(const fs::path& host, fs::path& rel) {
    if (host.empty() || !there_) return 0;
    DriveCache& c = cache();
    if (!c.roots_made) {
      for (const DriveRoot& d : drives_present()) c.roots.emplace_back(d.letter, canonical_or_empty(d.folder));
      c.roots_made = true;
    }
    for (auto& [letter, root] : c.roots) {
      if (root.empty()) {
        bool present = false;
        root = canonical_or_empty(choose_drive_folder(drives_root(), letter, present));
      }
      if (!root.empty() && inside(host, root, rel)) return letter;
    }
    return 0;
  }

  // drive_of for the working folder `cwd`, with its names below the drive's folder. The
  // working folder is asked for on every call, so a change of it is always seen; only
  // what it is matched against the drives is kept.
  char drive_of_cwd(const std::string& cwd, std::vector<std::string>& parts) {
    DriveCache& c = cache();
    if (there_ && c.cwd_known && c.cwd == cwd) {
      parts = c.cwd_parts;
      return c.cwd_drive;
    }
    fs::path rel;
    const char d = drive_of(fs::path(cwd), rel);
    parts.clear();
    if (d != 0) {
      for (const auto& p : rel) parts.push_back(p.string());
    }
    const bool all_known = std::none_of(c.roots.begin(), c.roots.end(), [](const auto& r) { return r.second.empty(); });
    if (there_ && c.roots_made && all_known) {
      c.cwd_known = true;
      c.cwd = cwd;
      c.cwd_drive = d;
      c.cwd_parts = parts;
    }
    return d;
  }

  // The drive's folder when it is ready (see ready_folder); `known`: it was found ready
  // before and not looked at now.
  bool ready(char letter, fs::path& folder, bool& known) {
    const char up = upper_letter(letter);
    known = false;
    if (up < 'A' || up > 'Z') return false;
    fs::path& kept = cache().ready[up - 'A'];
    if (there_ && !kept.empty()) {
      folder = kept;
      known = true;
      return true;
    }
    if (!ready_folder(up, folder)) return false;
    if (there_) kept = folder;
    return true;
  }

 private:
  // Left to the end of the process on purpose: path look-ups may run in exit handlers.
  static std::mutex& mutex() {
    static std::mutex& m = *new std::mutex;
    return m;
  }
  static DriveCache& cache() {
    static DriveCache& c = *new DriveCache;
    return c;
  }

  std::unique_lock<std::mutex> lock_;
  bool there_ = false;
};

fs::path working_folder() {
  std::error_code ec;
  fs::path cwd = fs::current_path(ec);
  return ec ? fs::path() : cwd;
}

// The working folder as getcwd gives it, without making a path of it; empty when it
// cannot be had.
std::string working_folder_text() {
  char buf[PATH_MAX];
  if (::getcwd(buf, sizeof buf) != nullptr) return std::string(buf);
  if (errno != ERANGE) return {};
  // Longer than the usual limit: the system allocates what it needs.
  std::unique_ptr<char, decltype(&std::free)> long_cwd(::getcwd(nullptr, 0), &std::free);
  return long_cwd ? std::string(long_cwd.get()) : std::string();
}

}  // namespace

char current_drive() {
  std::vector<std::string> parts;
  const char d = Drives().drive_of_cwd(working_folder_text(), parts);
  return d != 0 ? d : 'C';
}

namespace {

// "NUL", in any folder and with any extension, is the null device, as on Windows: what is
// written to it is thrown away (the screen plotter opens it as its metafile unit).
bool is_null_device(std::string_view s) {
  const std::size_t slash = s.find_last_of("\\/:");
  std::string_view last = slash == std::string_view::npos ? s : s.substr(slash + 1);
  last = last.substr(0, last.find('.'));
  while (!last.empty() && last.back() == ' ') last.remove_suffix(1);
  return last.size() == 3 && (last[0] | 0x20) == 'n' && (last[1] | 0x20) == 'u' && (last[2] | 0x20) == 'l';
}

}  // namespace

HostPath host_path(std::string_view logical) {
  HostPath out;
  std::string_view s = logical.substr(0, std::min(logical.find('\0'), logical.size()));
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (s.empty()) {
    out.status = PATH_INVALID;
    return out;
  }

  if (is_null_device(s)) {
    out.path = "/dev/null";
    return out;
  }

  char drive = 0;
  bool drive_given = false;
  if (s.size() >= 2 && s[1] == ':') {
    drive_given = true;
    const char c = s[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
      out.status = PATH_INVALID;
      return out;
    }
    drive = static_cast<char>(c >= 'a' ? c - 32 : c);
    s.remove_prefix(2);
  } else if (s[0] == '/' || (s.size() >= 2 && is_separator(s[0]) && is_separator(s[1]))) {
    // A host path or a network name: never taken as a file of the system.
    out.status = PATH_INVALID;
    return out;
  }
  const bool absolute = !s.empty() && is_separator(s[0]);

  // Where the walk starts: the drive's folder, with the working folder's components for a
  // relative name on the current drive. A relative name while the working folder lies in
  // no drive is taken in the working folder, and ".." stays inside it.
  fs::path root;
  std::vector<std::string> parts;  // host names below root
  std::vector<std::string> cwd_parts;
  std::string cwd;
  char cwd_drive = 0;
  bool ready_known = false;  // the drive's folder is taken from the cache
  {
    Drives drives;
    // The working folder and its drive matter only to a name without a drive or a relative one.
    if (!drive_given || !absolute) {
      cwd = working_folder_text();
      cwd_drive = drives.drive_of_cwd(cwd, cwd_parts);
    }
    if (drive == 0) drive = cwd_drive != 0 ? cwd_drive : 'C';
    if (!absolute && !drive_given && cwd_drive == 0) {
      root = fs::path(cwd);
    } else {
      if (!drives.ready(drive, root, ready_known)) {
        out.status = PATH_NOT_READY;
        return out;
      }
      if (!absolute && drive == cwd_drive) parts = std::move(cwd_parts);
    }
  }

  // The names below root as the path gives them: "." dropped, ".." taking back the name
  // before it. The working folder's names are the folders' own.
  std::vector<bool> own(parts.size(), true);
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && is_separator(s[i])) ++i;
    std::size_t j = i;
    while (j < s.size() && !is_separator(s[j])) ++j;
    std::string_view comp = s.substr(i, j - i);
    i = j;
    if (comp.empty() || comp == ".") continue;
    if (comp == "..") {
      if (!parts.empty()) {
        parts.pop_back();
        own.pop_back();
      }
      continue;
    }
    // Trailing dots and blanks are not part of a name on the original file system.
    while (!comp.empty() && (comp.back() == '.' || comp.back() == ' ')) comp.remove_suffix(1);
    if (comp.empty() ||
        std::any_of(comp.begin(), comp.end(), [](char c) { return bad_name_byte(static_cast<unsigned char>(c)); })) {
      out.status = PATH_INVALID;
      return out;
    }
    parts.push_back(rt::cp850_to_utf8(comp));
    own.push_back(false);
  }

  // Each name is matched against its folder's entries, ignoring case. A path that exists
  // as it is written, or whose folder does, needs no look-up of the names above it: each
  // of them then exists as written and would be taken as it is.
  const auto joined = [&] {
    fs::path w = root;
    for (const auto& p : parts) w /= p;
    return w;
  };
  fs::path whole = joined();
  struct stat st {};
  bool as_written = false, folder_as_written = false;
  // The drive's root itself is not looked at here: a link whose target has gone is there.
  const auto look = [&] {
    as_written = !parts.empty() && io::lstat(whole.string(), st) == 0;
    folder_as_written = !as_written && parts.size() > 1 && io::lstat(whole.parent_path().string(), st) == 0;
  };
  look();
  if (!as_written && !folder_as_written && ready_known) {
    // The drive was ready when it was last looked at, and nothing of the path is found in
    // it: its folder may have gone without the drives folder changing (the target of a
    // link), and the drive is then not ready.
    const fs::path before = root;
    if (!ready_folder(drive, root)) {
      out.status = PATH_NOT_READY;
      return out;
    }
    if (root != before) {
      whole = joined();
      look();
    }
  }
  std::size_t first = 0;  // names before it are taken as written
  bool last_absent = false;
  if (as_written) {
    first = parts.size();
  } else if (folder_as_written || parts.size() == 1) {
    first = parts.size() - 1;
    last_absent = true;  // in the folder as written, which is the folder it resolves to
  }
  Listings listings;
  fs::path folder = root;
  bool parent_missing = false;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (k >= first && !own[k] && !parent_missing) {
      const std::string found = find_entry_in(folder, parts[k], listings, last_absent && k + 1 == parts.size());
      if (found.empty()) {
        parent_missing = true;
      } else {
        parts[k] = found;
      }
    }
    folder /= parts[k];
  }

  fs::path result = root;
  for (const auto& p : parts) result /= p;
  out.path = result.string();
  // A path ending in a separator names a folder: keep the separator.
  if (!s.empty() && is_separator(s.back()) && !parts.empty()) {
    out.path.push_back('/');
  } else if (as_written && S_ISREG(st.st_mode)) {
    // The path as written is the result, and what lstat saw of it is what stat sees.
    out.stamped = true;
    out.stamp = stamp_of(st);
  }
  return out;
}

std::string logical_path(const fs::path& host) {
  std::error_code ec;
  const fs::path c = fs::weakly_canonical(host, ec);
  if (ec) return {};
  fs::path rel;
  const char d = Drives().drive_of(c, rel);
  if (d == 0) return {};
  std::string out{d, ':'};
  for (const auto& p : rel) {
    out.push_back('\\');
    out += rt::utf8_to_cp850(p.string());
  }
  if (out.size() == 2) out.push_back('\\');
  return out;
}

std::string logical_cwd() {
  std::string s = logical_path(working_folder());
  if (!s.empty() && s.back() != '\\') s.push_back('\\');
  return s;
}

}  // namespace sys
