// Menu of catalogue texts in the open pull-down list.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/screen/lists.h"
#include "incl/mpull.h"
#include "incl/paracm.h"
#include "legacy/pages.h"
#include "legacy/menus.h"
#include "rt/chars.h"

namespace tes {

namespace {

// Turns a range of catalogue texts into the entries of `mpull` in two passes over the range. The
// first pass reads every text, finds the longest one and decides whether the menu is a yes/no
// menu. The second pass, skipped in mode 1, writes the entries. It has to come later because the
// column of the numbers depends on the longest text, and whether there are numbers at all depends
// on every text.
constexpr std::string_view kEndOfInput = "Ende der Eingabe";

using Entry = CatalogueText;

// "ja", " ja" and "nein" (blanks after them only) become " JA " / "NEIN" followed by 0x00,
// cut to the text's own length; false for any other text.
bool yes_no_text(Entry& e) {
  const std::string_view t = e.view();
  std::string_view word;
  if (rt::equal_padded(t, "ja") || rt::equal_padded(t, " ja")) {
    word = " JA ";
  } else if (rt::equal_padded(t, "nein")) {
    word = "NEIN";
  } else {
    return false;
  }
  // The length stays as it was, so a "ja" of length 2 is later viewed as " J".
  for (std::size_t i = 0; i < 4; ++i) e.chars[i] = word[i];
  e.chars[4] = '\0';
  return true;
}

}  // namespace

void Mentxt(std::int32_t& first, std::int32_t last, std::int32_t mode) {
  const bool with_end = first < 0;
  const std::int32_t from = std::abs(first);
  first = from;
  // The sign of first only carries the flag for the end entry: first = -5 and last = 7 give from =
  // 5 and count = 4, the fourth entry being the end text.
  const std::int32_t count = last - from + 1 + (with_end ? 1 : 0);
  bool yes_no = true;
  std::int32_t longest = 0;
  const std::int32_t filled = std::clamp(count, 0, kListItems);
  Entry entries[kListItems];
  for (std::int32_t i = 1; i <= count; ++i) {
    Entry e;
    if (with_end && i == count) {
      e.chars = kEndOfInput;
      e.length = static_cast<std::int32_t>(kEndOfInput.size());
    } else {
      e = catalogue_text(from + i - 1);
    }
    if (!yes_no_text(e)) yes_no = false;
    longest = std::max(longest, e.length);
    if (i <= filled) entries[i - 1] = e;
  }
  // An empty range never enters the loop and would otherwise still count as a yes/no menu.
  if (count < 1) yes_no = false;
  if (mode != 1) {
    for (std::int32_t i = 1; i <= filled; ++i) {
      const Entry& e = entries[i - 1];
      const std::size_t k = static_cast<std::size_t>(i - 1);
      mpull.item_text[k] = " " + std::string(e.view());
      mpull.item_disabled[k] = with_end ? paracm.NAVW(i) : 0;
      // Cleared only after the old word was copied above, so the end entry passes the number test
      // below.
      if (with_end && i == count) paracm.NAVW(i) = 0;
      mpull.item_value[k] = static_cast<float>(i);
      mpull.item_col[k] = 1;
      mpull.item_row[k] = 1;
      if (!yes_no && paracm.NAVW(i) == 0 && longest + 4 <= 50) {
        rt::CharsRef t = mpull.item_text[k].ref();
        const std::string number = (i < 10 ? " " : "") + std::to_string(i);
        t.at1(static_cast<std::size_t>(longest + 2)) = number[0];
        t.at1(static_cast<std::size_t>(longest + 3)) = number[1];
        t.at1(static_cast<std::size_t>(longest + 4)) = ' ';
        const std::int32_t hot_pos = i < 10 ? 2 : 1;
        const std::int32_t hot_len = i < 10 ? 1 : 2;
        // Hot column times 100 plus hot length: with longest = 10, entry 3 gives 1301 and entry 12
        // gives 1202.
        mpull.item_state[k] = (hot_pos + longest + 1) * 100 + hot_len;
      }
    }
    mpull.item_count = filled;
  }
  mpull.yes_no = yes_no ? 1 : 0;
  mpull.item_width = yes_no ? longest + 2 : longest + 4;
}

}  // namespace tes
