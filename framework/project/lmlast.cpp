// Lmlast: the load lookup of a number field. "L" typed into the field lists the project's
// positions that have result values; choosing one lists its values; the chosen value goes
// into the field (the field editor takes it from the list).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "framework/project/pfadx.h"
#include "framework/project/poslist.h"
#include "framework/project/project_files.h"
#include "incl/maske.h"
#include "incl/mpull.h"
#include "incl/mskcom.h"
#include "rt/units.h"
#include "sys/files.h"
#include "sys/paths.h"

namespace tes {

namespace {

constexpr std::int32_t kLookupRows = 10;
constexpr std::int32_t kPositionWidth = 18;
constexpr std::int32_t kValueWidth = 28;
constexpr std::size_t kPositnRecord = 600;
constexpr std::size_t kPositnEntry = 30;
constexpr std::size_t kPlanRec = 400;

// A position with result values (data file 7 stored): name, plan record, the four kind
// bytes at the start of its plan record's tail.
struct Entry {
  rt::Chars<16> name;
  std::int32_t record = 0;
  std::array<std::uint8_t, 4> kinds{};
};

struct Item {
  std::string text;
  float value = 0.0f;
};

std::vector<Entry> g_entries;
bool g_built = false;
std::string g_project;  // the project the entries were read from

std::string project_folder() {
  const std::string s = path_text(2);
  return s.substr(0, rt::len_trim(s));
}

bool read_project_file(const std::string& project, std::string_view name, std::string& out) {
  const sys::HostPath h = sys::host_path(project + std::string(name));
  std::vector<std::uint8_t> bytes;
  if (!h.ok() || !sys::file_exists(h.path) || !read_host_file(h.path, bytes)) return false;
  out.assign(bytes.begin(), bytes.end());
  return true;
}

std::vector<std::string> text_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t e = text.find('\n', at);
    if (e == std::string::npos) e = text.size();
    std::string line = text.substr(at, e - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line.substr(0, 125));
    at = e + 1;
  }
  return lines;
}

// Reads the project's positions with result values; false when a file is missing.
bool build(const std::string& project) {
  g_entries.clear();
  std::string steuern, positn, plann;
  if (!read_project_file(project, "STEUERN", steuern) || !read_project_file(project, "POSITN", positn) ||
      !read_project_file(project, "PLANN", plann))
    return false;
  const std::vector<std::string> lines = text_lines(steuern);
  std::int32_t pages = 0;
  const rt::Item it = rt::item(pages);
  if (lines.empty() || !rt::read_internal(lines[0], "(I4)", {&it, 1}).ok()) return false;
  for (std::int32_t page = 1; page <= pages; ++page) {
    const std::size_t base = static_cast<std::size_t>(page - 1) * kPositnRecord;
    if (base + kPositnRecord > positn.size()) break;
    for (std::size_t e = 0; e < 20; ++e) {
      const std::string_view name = std::string_view(positn).substr(base + e * kPositnEntry, 16);
      if (name == "xxxxxxxxxxxxxxxx" || rt::len_trim(name) == 0) continue;
      const std::int32_t r = (page - 1) * 20 + static_cast<std::int32_t>(e) + 1;
      const std::size_t at = static_cast<std::size_t>(r - 1) * kPlanRec;
      if (at + kPlanRec > plann.size() || plann[at + 6] != '1') continue;
      Entry en;
      en.name = name;
      en.record = r;
      for (std::size_t k = 0; k < 4; ++k) en.kinds[k] = static_cast<std::uint8_t>(plann[at + 366 + k]);
      g_entries.push_back(en);
    }
  }
  return true;
}

bool kind_allowed(const Entry& e) {
  for (std::size_t k = 0; k < 4; ++k)
    if ((static_cast<std::int32_t>(e.kinds[k]) & maske.lookup_mask[k]) != 0) return true;
  return false;
}

std::vector<Item> position_items() {
  std::vector<Item> items;
  for (const Entry& e : g_entries)
    if (kind_allowed(e)) items.push_back({" " + e.name.str(), static_cast<float>(e.record)});
  return items;
}

bool kind_fits(std::string_view line, const rt::Chars<3>& kind) {
  if (kind.len_trim() == 0) return true;
  if (kind == "M") return line[15] == 'M';
  if (kind == "H") return line[15] == 'H';
  return kind == line.substr(15, 3);
}

// The value lines of a position's result file that fit the field's kind; false when the
// file is missing.
bool value_items(const std::string& project, std::int32_t record, std::vector<Item>& items) {
  char name[16];
  std::snprintf(name, sizeof name, "DAT%04d.007", std::clamp<std::int32_t>(record, 0, 9999));
  std::string text;
  if (record < 1 || !read_project_file(project, name, text)) return false;
  for (const std::string& line : text_lines(text)) {
    if (line.size() < 27 || !kind_fits(line, mpull.lookup_kind)) continue;
    float v = 0.0f;
    const rt::Item it = rt::item(v);
    if (!rt::read_internal(std::string_view(line).substr(19, 8), "(F8.3)", {&it, 1}).ok()) continue;
    std::string t(kValueWidth - 1, ' ');
    t.replace(1, 15, line.substr(0, 15));
    t[17] = '=';
    t.replace(19, 8, line.substr(19, 8));
    items.push_back({t, v});
  }
  return true;
}

void restore_counters() {
  mpull.first_entry = 1;
  mpull.total_entries = 0;
  mpull.scrolling = 0;
}

// Fills the open list with the window of entries from the first shown one and opens it
// beside the field; false when there is nothing to show.
bool show(const std::vector<Item>& items, std::int32_t width, rt::CharsRef text) {
  const std::int32_t total = static_cast<std::int32_t>(items.size());
  if (total < 1) return false;
  std::int32_t first = std::max<std::int32_t>(mpull.first_entry, 1);
  if (first > total) first = 1;
  const std::int32_t rows = std::min(kLookupRows, total);
  const bool scrolls = total > rows;
  const LookupPlace place = lookup_place(mskcom.field_row, mskcom.field_col, mskcom.field_end, rows, width, scrolls,
                                         maske.rows > 0 ? maske.rows : 25);
  mpull.given_kind = 1;
  mpull.kind = kChoiceList;
  mpull.item_width = width;
  mpull.item_count = rows;
  mpull.list_col = place.column;
  mpull.list_row = place.row;
  mpull.total_entries = total;
  mpull.scrolling = scrolls ? 1 : 0;
  mpull.first_entry = first;
  for (std::int32_t i = 1; i <= rows; ++i) {
    const std::size_t k = static_cast<std::size_t>(i - 1);
    const std::int32_t entry = first + i - 1;
    const bool has = entry <= total;
    mpull.item_text[k] = has ? items[static_cast<std::size_t>(entry - 1)].text : std::string();
    mpull.value_text[k].blank();
    mpull.item_value[k] = has ? items[static_cast<std::size_t>(entry - 1)].value : 0.0f;
    mpull.item_disabled[k] = has ? 0 : 1;
    mpull.item_state[k] = 0;
    mpull.item_col[k] = place.column;
    mpull.item_row[k] = place.row + i - 1;
  }
  text.blank();
  PoslistScreen& screen = poslist_screen();
  if (mpull.open_flag == 0 && screen.open_list) screen.open_list(2);
  return true;
}

}  // namespace

LookupPlace lookup_place(std::int32_t field_row, std::int32_t field_col, std::int32_t field_end, std::int32_t rows,
                         std::int32_t width, bool scrolls, std::int32_t bottom_row) {
  LookupPlace p{field_col, field_row + 2};
  if (p.row + rows - 1 >= bottom_row) {
    // Above the field, ending one row above it, right of the field's end.
    p.row = std::max<std::int32_t>(field_row - rows, 1);
    p.column = field_end + 2;
  }
  const std::int32_t span = width + (scrolls ? 3 : 0);
  if (p.column + span - 1 > 80) p.column = std::max<std::int32_t>(80 - span + 1, 1);
  return p;
}

void Lmlast_forget() {
  g_entries.clear();
  g_built = false;
  g_project.clear();
}

void Lmlast(rt::CharsRef text, std::int32_t length, std::int32_t& result) {
  result = 0;
  rt::Chars<3>& state = mpull.lookup_state;
  const bool open = mpull.open_flag != 0;
  PoslistScreen& screen = poslist_screen();
  if (state == "L" && !open) {
    state = "LL";
    if (screen.open_list) screen.open_list(0);
    mpull.first_entry = 1;
  }
  if (state.len_trim() == 0 && !open) {
    const std::string_view t = text.view().substr(0, static_cast<std::size_t>(std::clamp<std::int32_t>(
                                                          length, 0, static_cast<std::int32_t>(text.size()))));
    const std::size_t first = t.find_first_not_of(' ');
    state = first == std::string_view::npos ? std::string_view() : t.substr(first, 3);
  }

  bool shown = false;
  const std::string project = project_folder();
  if ((state[0] == 'L' || state[0] == 'l') && state[1] == ' ') {
    state = "L";
    if (!g_built || g_project != project) {
      g_built = build(project);
      g_project = project;
    }
    shown = show(position_items(), kPositionWidth, text);
  } else if (state == "LL") {
    std::vector<Item> items;
    const std::int32_t record = static_cast<std::int32_t>(std::lround(mpull.selection));
    shown = value_items(project, record, items) && show(items, kValueWidth, text);
  } else {
    state.blank();
    return;
  }
  if (shown) {
    result = 1;
    return;
  }
  result = 2;
  state = "L";
  restore_counters();
  if (screen.beep) screen.beep();
}

}  // namespace tes
