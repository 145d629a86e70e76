// Stand-ins for the parts of the legacy library that other files provide: the catalogue
// fetch, the menu of catalogue texts, the boxes and the graphics window.
#include "page_doubles.h"

#include <algorithm>
#include <cstring>

#include "framework/screen/screen.h"
#include "incl/gracom.h"
#include "incl/mpull.h"
#include "incl/paracm.h"
#include "incl/wincom.h"
#include "legacy/page_deps.h"

namespace page_test {

namespace {
// Catalogue texts by number, filled by use_catalogue and read by ExtvuxA. Being a function's
// static, the map exists before its first use, whatever the start order of other globals.
std::map<std::int32_t, std::string>& texts() {
  static std::map<std::int32_t, std::string> t;
  return t;
}
}  // namespace

// The boxes and graphics window routines below append their name and arguments here in call order,
// so a test can compare the sequence. legacy_start_values empties the list.
std::vector<std::string>& legacy_calls() {
  static std::vector<std::string> c;
  return c;
}

// Puts the shared blocks into a known state before a test. The catalogue is not reset here, so
// texts from an earlier use_catalogue stay until the next call replaces them.
void legacy_start_values() {
  using tes::gracom;
  using tes::paracm;
  gracom.NROWS = 25;
  gracom.NCOLS = 80;
  std::int32_t w = 0, h = 0;
  tes::Uwbcx(4, w);
  tes::Uwbcx(3, h);
  // The queried values are one less than the sizes stored: 639 gives a width of 640.
  gracom.PIXW = w + 1;
  gracom.PIXH = h + 1;
  gracom.DEFPEN = 9;
  tes::wincom.WINCOL = 9;
  paracm.MSGANS = 0;
  for (std::int32_t s = 1; s <= tes::kTableSlots; ++s) paracm.SCRMARK(s) = tes::kFreeSlot;
  paracm.LSTDONE = 0;
  paracm.LSTCUR = 1;
  legacy_calls().clear();
}

void use_catalogue(const std::map<std::int32_t, std::string>& t) { texts() = t; }

}  // namespace page_test

namespace tes {

// Copies what fits and returns that count without the terminator. A text that fills the buffer
// gets no terminator, so callers must go by the length. An unknown number gives length 0.
void ExtvuxA(std::int32_t n, rt::CharsRef text, std::int32_t& length) {
  const auto& t = page_test::texts();
  const auto it = t.find(n);
  const std::string s = it == t.end() ? std::string() : it->second;
  const std::size_t k = std::min(s.size(), text.size());
  std::memcpy(text.data(), s.data(), k);
  if (k < text.size()) text[k] = '\0';
  length = static_cast<std::int32_t>(k);
}

void Mentxt(std::int32_t& first, std::int32_t last, std::int32_t mode) {
  // A negative first number asks for an extra closing entry, and the caller gets the number back
  // as positive. With first = -10 and last = 12, first becomes 10 and there are 4 entries: texts
  // 10 to 12 and the closing one.
  const bool end_entry = first < 0;
  first = std::abs(first);
  const std::int32_t count = last - first + 1 + (end_entry ? 1 : 0);
  std::vector<std::string> e;
  std::int32_t L = 0;
  bool yes_no = true;
  for (std::int32_t i = 1; i <= count; ++i) {
    std::string s;
    if (end_entry && i == count) {
      s = "Ende der Eingabe";
    } else {
      rt::Chars<81> buf;
      std::int32_t len = 0;
      ExtvuxA(first + i - 1, buf.ref(), len);
      s = std::string(buf.view().substr(0, static_cast<std::size_t>(len)));
    }
    // For a text of blanks only, the search returns npos, and adding 1 wraps to 0, which leaves an
    // empty string.
    const std::string trimmed = s.substr(0, s.find_last_not_of(' ') + 1);
    if (trimmed == "ja" || trimmed == " ja" || trimmed == "nein") {
      std::string r = trimmed == "nein" ? "NEIN" : " JA ";
      r += '\0';
      // Overwrites in place and stops at the entry's own size, so the width measured below does
      // not change.
      for (std::size_t k = 0; k < std::min(r.size(), s.size()); ++k) s[k] = r[k];
    } else {
      // A single other entry turns the whole menu into a numbered one.
      yes_no = false;
    }
    L = std::max(L, static_cast<std::int32_t>(s.size()));
    e.push_back(s);
  }
  mpull.yes_no = yes_no ? 1 : 0;
  mpull.item_width = yes_no ? L + 2 : L + 4;
  // Mode 1 only measures: the flag and the width are set, while the item list and its count keep
  // their old contents.
  if (mode == 1) return;
  const std::int32_t n = std::min(count, kListItems);
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::size_t at = static_cast<std::size_t>(i - 1);
    // The first character of each text is dropped. A numbered item is padded to L + 1, then gets
    // two places for the number and a blank, which makes the L + 4 of item_width.
    std::string s = e[at].size() > 1 ? e[at].substr(1) : std::string();
    s.resize(static_cast<std::size_t>(L), ' ');
    if (!yes_no) {
      const std::string num = std::to_string(i);
      s.resize(static_cast<std::size_t>(L) + 1, ' ');
      s += num.size() < 2 ? " " + num : num;
      s += ' ';
    }
    mpull.item_text[at] = s;
    mpull.value_text[at].blank();
    // The value is the position in the menu, counted from 1, not the catalogue number.
    mpull.item_value[at] = static_cast<float>(i);
    mpull.item_disabled[at] = 0;
    mpull.item_state[at] = 0;
  }
  mpull.item_count = n;
}

void Winerr(std::int32_t first, std::int32_t last) {
  page_test::legacy_calls().push_back("Winerr " + std::to_string(first) + " " + std::to_string(last));
}

void Winclr(std::int32_t window, std::int32_t row) {
  page_test::legacy_calls().push_back("Winclr " + std::to_string(window) + " " + std::to_string(row));
}

void Grawin(std::int32_t last_row, std::int32_t first_col) {
  page_test::legacy_calls().push_back("Grawin " + std::to_string(last_row) + " " + std::to_string(first_col));
  // Needs NCOLS from legacy_start_values. Grawin(12, 51) with 80 columns sets rows 2 to 10 and
  // columns 51 to 80, and clears 9 rows of 30 cells. The max keeps at least one row for a small
  // last_row.
  wincom.ROW1(kGraphicsWindow) = 2;
  wincom.COL1(kGraphicsWindow) = first_col;
  wincom.ROW2(kGraphicsWindow) = last_row - 2;
  wincom.COL2(kGraphicsWindow) = gracom.NCOLS;
  // The frame as the graphics window draws it: its cells cleared.
  Lmfill(2, first_col, std::max(last_row - 3, 1), gracom.NCOLS - first_col + 1, 9);
}

void Graclo(std::int32_t wait, std::int32_t spare) {
  (void)spare;
  page_test::legacy_calls().push_back("Graclo " + std::to_string(wait));
  // All four limits at zero mean that no graphics window is set. The wait argument is only logged;
  // no box is called from here.
  wincom.ROW1(kGraphicsWindow) = wincom.COL1(kGraphicsWindow) = 0;
  wincom.ROW2(kGraphicsWindow) = wincom.COL2(kGraphicsWindow) = 0;
}

}  // namespace tes
