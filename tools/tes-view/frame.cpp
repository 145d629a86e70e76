// The page frame: the head and the foot the viewer gives every page.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "framework/project/inialr.h"
#include "rt/chars.h"
#include "rt/codepage.h"
#include "rt/runtime.h"
#include "sys/files.h"
#include "sys/paths.h"
#include "view.h"

namespace view {

namespace {

std::string trim(std::string_view s) {
  std::size_t b = 0;
  while (b < s.size() && s[b] == ' ') ++b;
  return std::string(s.substr(b, rt::len_trim(s.substr(b))));
}

// `left` and `right` in one line of the page's width, `right` ending in its last column;
// the left text gives way when both do not fit.
std::string two_sided(const std::string& left, const std::string& right) {
  const std::size_t width = kColumns;
  const std::string r = right.substr(0, width);
  std::string line = left.substr(0, width - std::min(width, r.size() + (r.empty() ? 0 : 1)));
  line.resize(width - r.size(), ' ');
  return line + r;
}

}  // namespace

void take_position_header(std::string_view listing, PageFrame& frame) {
  // The position header's line: "POS.: " or "PLAN: ", the name, three blanks, the title.
  for (std::string_view l : listing_lines(listing)) {
    if (!(l.starts_with("POS.: ") || l.starts_with("PLAN: "))) continue;
    l.remove_prefix(6);
    const std::size_t gap = l.find("   ");
    if (frame.position.empty()) frame.position = trim(l.substr(0, gap));
    if (frame.title.empty() && gap != std::string_view::npos) frame.title = trim(l.substr(gap));
    return;
  }
}

PageFrame page_frame(const Args& a, const std::string& listing_host, std::string_view listing) {
  PageFrame f;
  // The project as the programs name it: the display folder without its drive.
  if (a.file.empty() && is_display_folder(a.folder)) {
    std::string folder = a.folder;
    while (!folder.empty() && folder.back() == '\\') folder.pop_back();
    f.project = trim(folder.size() > 2 && folder[1] == ':' ? std::string_view(folder).substr(2) : folder);
    while (!f.project.empty() && f.project.front() == '\\') f.project.erase(0, 1);
  }
  take_position_header(listing, f);
  // Without a position header "/pos" names the position, unless it named the file itself.
  const std::string file = std::filesystem::path(listing_host).filename().string();
  if (f.position.empty() && a.file.empty() && !sys::same_name(file, rt::cp850_to_utf8(trim(a.name))))
    f.position = trim(a.name);
  rt::DateTime t;
  if (sys::modification_time(listing_host, t)) {
    char d[16];
    std::snprintf(d, sizeof d, "%02d.%02d.%04d", t.day % 100, t.month % 100, t.year % 10000);
    f.date = d;
  }
  std::array<rt::Chars<80>, 3> footer;
  tes::office_footers(footer);
  for (std::size_t i = 0; i < footer.size(); ++i) f.footer[i] = footer[i].trimmed();
  return f;
}

std::array<std::string, 2> page_head(const PageFrame& f) {
  const std::string project = f.project.empty() ? std::string() : "Projekt: " + f.project;
  const std::string position = f.position.empty() ? std::string() : "Position: " + f.position;
  return {two_sided(project, f.date), two_sided(position, f.title)};
}

std::vector<std::string> page_foot(const PageFrame& f, std::size_t page) {
  std::vector<std::string> out;
  for (const std::string& l : f.footer)
    if (rt::len_trim(l) != 0) out.push_back(l);
  const std::string n = "Seite " + std::to_string(page + 1);
  out.push_back(std::string((kColumns - n.size()) / 2, ' ') + n);
  return out;
}

}  // namespace view
