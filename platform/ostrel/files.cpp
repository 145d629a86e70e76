// Copy, modification date, write-protect test, the batch dialog's page values and the
// decimal separator.
#include "ostrel/files.h"

#include <cerrno>
#include <cstdio>
#include <locale>
#include <sstream>
#include <string>

#include "ostrel/text.h"
#include "sys/files.h"
#include "sys/io.h"
#include "sys/paths.h"

namespace ostrel {

void copyf(std::string_view source, std::string_view target, std::int32_t& status) {
  const sys::HostPath from = sys::host_path(c_text(source));
  const sys::HostPath to = sys::host_path(c_text(target));
  if (!from.ok() || !to.ok()) {
    status = from.ok() ? to.status : from.status;
    return;
  }
  // Failures are the system's error numbers, which the callers name to the user.
  if (!sys::file_exists(from.path)) {
    status = ENOENT;
    return;
  }
  // A copy onto a write-protected file is refused, as the original system's copy refuses it.
  if (sys::file_exists(to.path) && sys::write_protected(to.path)) {
    status = EACCES;
    return;
  }
  status = sys::copy_file(from.path, to.path);
}

void modify_date(std::string_view path, rt::CharsRef date) {
  date.blank();
  const sys::HostPath h = sys::host_path(c_text(path));
  rt::DateTime t;
  if (!h.ok() || !sys::modification_time(h.path, t)) return;
  char b[32];
  std::snprintf(b, sizeof b, "%02d/%02d/%04d %02d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute, t.second);
  date = b;
}

std::int32_t Is_Projekt_Schreibgeschuzt(std::string_view path) {
  const sys::HostPath h = sys::host_path(c_text(path));
  if (!h.ok()) return 1;
  // A project's files are replaced through a temporary file beside them: a folder that
  // cannot be written protects every file in it.
  const std::size_t slash = h.path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string(".") : h.path.substr(0, slash);
  if (sys::write_protected(folder)) return 1;
  if (sys::file_exists(h.path) || sys::folder_exists(h.path)) return sys::write_protected(h.path) ? 1 : 0;
  return 0;
}

void RW_Page_dbs(std::int32_t mode, std::int32_t& v1, std::int32_t& v2) {
  const std::string file = (sys::tessaro_home() / "page_dbs.txt").string();
  if (mode == 1) {
    long a = 0, b = 0;
    std::string text;
    std::istringstream in(sys::read_file(file, text) == 0 ? text : std::string());
    if (in >> a >> b) {
      v1 = static_cast<std::int32_t>(a);
      v2 = static_cast<std::int32_t>(b);
    } else {
      v1 = 0;
      v2 = 0;
    }
    return;
  }
  if (mode == 0) sys::replace_file(file, std::to_string(v1) + " " + std::to_string(v2) + "\n");
}

void punkt_line(char& c) {
  c = '.';
  try {
    const std::locale user("");
    c = std::use_facet<std::numpunct<char>>(user).decimal_point();
  } catch (const std::exception&) {
    // No usable user locale: the point.
  }
}

}  // namespace ostrel
