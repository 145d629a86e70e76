// Helpers shared by the page routines: format widths and choice ranges.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "incl/mpull.h"
#include "legacy/boxes.h"
#include "legacy/catalogue.h"
#include "legacy/graphics.h"
#include "legacy/menus.h"
#include "legacy/pages.h"

namespace tes {

// Decodes the compact values that describe page fields and menus. Formats are scanned character by
// character for a width or rewritten for the field editor, and choice ranges are split into two
// text numbers. Menus are measured through Mentxt, which works on the shared `mpull`.
FormatWidth format_width(std::string_view fmt, std::size_t look, std::string_view stops, std::int32_t digits) {
  FormatWidth r;
  std::int32_t used = 0;
  const std::size_t n = std::min(fmt.size(), look);
  for (std::size_t i = 0; i < n; ++i) {
    const char c = fmt[i];
    if (stops.find(c) != std::string_view::npos) break;
    if (c == 'F' || c == 'E') r.real = true;
    if (c >= '0' && c <= '9' && used < digits) {
      r.width = r.width * 10 + (c - '0');
      ++used;
    }
  }
  return r;
}

std::string entry_format(std::string_view fmt) {
  std::string s;
  for (char c : fmt.substr(0, rt::len_trim(fmt))) {
    if (c != '(' && c != ')') s += c;
  }
  if (!s.empty() && s[0] == 'I') s = "F" + s.substr(1) + ".0";
  return s;
}

void choice_range(float value, std::int32_t& first, std::int32_t& last) {
  const double v = std::fabs(static_cast<double>(value));
  first = static_cast<std::int32_t>(v / 1000.0);
  last = static_cast<std::int32_t>(v) - 1000 * first;
  // A negative value shifts both ends by 1000: 5010 means texts 5 to 10, -5010 means 1005 to 1010.
  if (value < 0.0f) {
    first += 1000;
    last += 1000;
  }
}

CatalogueText catalogue_text(std::int32_t n) {
  CatalogueText t;
  ExtvuxA(n, t.chars.ref(), t.length);
  t.length = std::clamp(t.length, 0, 80);
  return t;
}

bool measure_menu(std::int32_t first, std::int32_t last) {
  const std::int32_t kept = mpull.yes_no;
  // Mentxt overwrites the flag, so it is saved before and restored after; first is a local copy
  // that Mentxt may change.
  Mentxt(first, last, 1);
  const bool yes_no = mpull.yes_no == 1;
  mpull.yes_no = kept;
  return yes_no;
}

}  // namespace tes
