// Finding the listing: a file in the folder, or the position's data file 3 in the
// project that the folder names (directly, or as the display folder of the catalogue).
#include <vector>

#include "framework/project/openan.h"
#include "framework/project/project_files.h"
#include "rt/chars.h"
#include "rt/codepage.h"
#include "sys/files.h"
#include "sys/paths.h"
#include "view.h"

namespace view {

namespace {

// Turns the command line into the host path of one listing. A file given outright is taken as it
// is; otherwise a file of the /pos name in the folder comes first, then the position's data file
// in the project. The project is the folder itself when PLANN lies there, else the one the
// catalogue on the same drive gives for the display name. Project paths are built with backslashes
// and go through sys::host_path before the disk is touched.
bool read_logical(const std::string& logical, std::string& bytes) {
  const sys::HostPath hp = sys::host_path(logical);
  std::vector<std::uint8_t> b;
  if (!hp.ok() || !sys::file_exists(hp.path) || !tes::read_host_file(hp.path, b)) return false;
  bytes.assign(b.begin(), b.end());
  return true;
}

// Sets host only on success, so a failed attempt leaves the caller's path alone.
bool exists_logical(const std::string& logical, std::string* host = nullptr) {
  const sys::HostPath hp = sys::host_path(logical);
  if (!hp.ok() || !sys::file_exists(hp.path)) return false;
  if (host) *host = hp.path;
  return true;
}

std::string trim(std::string_view s) {
  std::size_t b = 0;
  while (b < s.size() && s[b] == ' ') ++b;
  return std::string(s.substr(b, rt::len_trim(s.substr(b))));
}

std::vector<std::string> lines_of(const std::string& bytes) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t e = bytes.find('\n', pos);
    if (e == std::string::npos) e = bytes.size();
    std::string l = bytes.substr(pos, e - pos);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(l);
    pos = e + 1;
  }
  return out;
}

// The project folder of display folder "<d>:\NAME" from "<d>:\TESSARO\cpr00000.000".
std::string from_catalogue(const std::string& folder) {
  if (folder.size() < 4 || folder[1] != ':' || folder[2] != '\\') return {};
  // "C:\HAUS\" gives the display name HAUS and the catalogue folder C:\TESSARO\.
  std::string display = folder.substr(3);
  while (!display.empty() && display.back() == '\\') display.pop_back();
  const std::string root = folder.substr(0, 3) + "TESSARO\\";
  std::string cat;
  if (display.empty() || !read_logical(root + "cpr00000.000", cat)) return {};
  bool named = false;
  for (const std::string& l : lines_of(cat)) {
    const std::string key = l.substr(0, 6), value = l.size() > 19 ? trim(l.substr(19)) : std::string();
    if (key == "$NAME:") {
      // Each $NAME: line sets this anew, so a $PFAD: line counts only for the name last read
      // before it.
      named = sys::same_name(rt::cp850_to_utf8(value), rt::cp850_to_utf8(display));
    } else if (key == "$PFAD:" && named) {
      if (value.empty() || value.find("..") != std::string::npos) return {};
      std::string p = root + value;
      if (p.back() != '\\') p += '\\';
      return p + "D1\\";
    }
  }
  return {};
}

}  // namespace

// Reads the catalogue anew at each call.
bool is_display_folder(const std::string& folder) { return !from_catalogue(folder).empty(); }

bool locate_listing(const Args& a, std::string& host, std::string& error) {
  if (!a.file.empty()) {
    if (!sys::file_exists(a.file)) {
      error = "Liste nicht gefunden: " + a.file;
      return false;
    }
    host = a.file;
    return true;
  }
  std::string folder = a.folder;
  // The names below are appended directly, so the folder must end in a backslash.
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  if (exists_logical(folder + a.name, &host)) return true;

  std::string project = exists_logical(folder + "PLANN") ? folder : from_catalogue(folder);
  std::string plann;
  if (project.empty() || !read_logical(project + "PLANN", plann)) {
    error = "Projekt nicht gefunden: " + rt::cp850_to_utf8(a.folder);
    return false;
  }
  // A record holds 16 characters of the name, so a longer /pos is cut to the same length before
  // comparing.
  const std::string name = a.name.substr(0, std::min<std::size_t>(a.name.size(), 16));
  std::int32_t record = 0;
  // Records are 400 bytes long and numbered from 1, with 0 for "not found". The first match ends
  // the loop, and an incomplete record at the end is not looked at.
  for (std::size_t r = 0; (r + 1) * 400 <= plann.size() && record == 0; ++r) {
    const std::string_view rec(plann.data() + r * 400, 400);
    const std::string_view pos = rec.substr(345, 16);
    if (rt::len_trim(pos) != 0 && rt::equal_padded(pos, name)) record = static_cast<std::int32_t>(r + 1);
  }
  // Records with a blank name are passed over above, and a blank /pos is reported as not found.
  if (record == 0 || rt::len_trim(name) == 0) {
    error = "Position nicht gefunden: " + rt::cp850_to_utf8(a.name);
    return false;
  }
  rt::Chars<14> file_name;
  tes::Posnsr(record, 3, file_name.ref());
  const std::string listing = project + file_name.trimmed();
  if (!exists_logical(listing, &host)) {
    error = "Liste nicht gefunden: " + rt::cp850_to_utf8(listing);
    return false;
  }
  return true;
}

}  // namespace view
