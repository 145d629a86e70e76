// A legacy page written into the listing.
#include "legacy/outmsk.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/project/listing.h"
#include "legacy/pages.h"
#include "rt/format.h"
#include "rt/units.h"

namespace tes {

namespace {

// Walks the page from its lowest to its highest row and sends each row to the listing as a text
// line, a heading or an empty line, with control records around them. `Page` bundles the caller's
// arrays and answers questions about single rows, and its field_text turns a field into text by
// its kind. Each line starts as 80 blanks, then takes the texts and after them the fields, so a
// field overwrites a text at the same place. In mode 1 the last block of text rows is found before
// the walk, because its start record must precede its first line.
constexpr std::int32_t kPageBreak = 9;     // control record: page break after nn lines
constexpr std::int32_t kBlockStart = 13;   // control records around the last text block
constexpr std::int32_t kBlockEnd = 14;
constexpr std::int32_t kHeading = 30;

std::string fetch(std::int32_t n) { return std::string(catalogue_text(n).view()); }

// Capitals, the umlauts of code page 850 included.
void capitals(std::string& s) {
  for (char& c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    else if (u == 0x84) c = '\x8E';
    else if (u == 0x94) c = '\x99';
    else if (u == 0x81) c = '\x9A';
  }
}

void put(std::string& line, std::int32_t column, std::string_view text) {
  // Columns count from 1. A text starting outside the line is dropped and one running over the end
  // is cut, so the line keeps its 80 characters: at column 78 a text of 5 keeps 3.
  if (column < 1 || column > static_cast<std::int32_t>(line.size())) return;
  const auto at = static_cast<std::size_t>(column - 1);
  line.replace(at, std::min(text.size(), line.size() - at), text.substr(0, line.size() - at));
}

// The value written with the field's format ("" when the format does not take it).
template <class T>
std::string formatted(const rt::Chars<80>& fmt, T value) {
  std::vector<std::string> records;
  const rt::Item items[] = {rt::item(value)};
  if (!rt::format_write(fmt.trimmed(), items, records).ok() || records.empty()) return "";
  return records.front();
}

std::string trim_right(std::string s) {
  s.resize(rt::len_trim(s));
  return s;
}

// The text of the chosen entry of a choice field's range.
std::string choice_text(float range, std::int32_t chosen) {
  std::int32_t first = 0, last = 0;
  choice_range(range, first, last);
  // The choice counts from 1: range value 120125 is texts 120 to 125, so choice 3 fetches text
  // 122.
  return fetch(first + chosen - 1);
}

// Holds references to the caller's arrays and is valid only during the call. The two counts are
// copies, so clearing ntxt at the end of Outmsk does not reach them.
struct Page {
  std::int32_t ntxt;
  const Paracm::Ints &txt, &trow, &tcol;
  std::int32_t nfld;
  const Paracm::Ints &frow, &fcol;
  const Paracm::Texts& fmt;
  const Paracm::Ints &fwid, &fkind, &iv;
  const Paracm::Reals& rv;
  const Paracm::Doubles& dv;
  const Paracm::Texts& cv;
  const Paracm::Ints& fenab;

  bool text_on(std::int32_t row) const {
    for (std::int32_t i = 1; i <= ntxt; ++i)
      if (trow(i) == row) return true;
    return false;
  }
  // The text standing at column 1 of the row, or -1.
  std::int32_t first_column_text(std::int32_t row) const {
    // Returns the index in the page's text list, not the catalogue number; the first match wins.
    for (std::int32_t i = 1; i <= ntxt; ++i)
      if (trow(i) == row && tcol(i) == 1) return i;
    return -1;
  }
  bool heading_below(std::int32_t row) const {
    for (std::int32_t i = 1; i <= ntxt; ++i)
      if (trow(i) == row + 1 && fetch(txt(i)).starts_with("===")) return true;
    return false;
  }
  std::string field_text(std::int32_t i) const {
    switch (fkind(i)) {
      case 2:
      case 7: return trim_right(formatted(fmt(i), rv(i)));
      case 3:
      case 8: return formatted(fmt(i), dv(i));
      case 4:
      case 9: {
        std::string t = cv(i).trimmed();
        // A negative width becomes 0 before the cast, which would otherwise turn it into a huge
        // size.
        t.resize(std::min<std::size_t>(t.size(), static_cast<std::size_t>(std::max(fwid(i), 0))));
        // The 0x00 that ends a stored text must not get into the listing line.
        std::replace(t.begin(), t.end(), '\0', ' ');
        return t;
      }
      case 5: return choice_text(rv(i), iv(i));
      case 10: return formatted(rt::Chars<80>("(I2)"), iv(i));
      case 11: return "";
      default: return formatted(fmt(i), iv(i));
    }
  }
};

}  // namespace

void Outmsk(std::int32_t& ntxt, const Paracm::Ints& txt, const Paracm::Ints& trow,
            const Paracm::Ints& tcol, std::int32_t nfld, const Paracm::Ints& frow,
            const Paracm::Ints& fcol, const Paracm::Texts& fmt, const Paracm::Ints& fwid,
            const Paracm::Ints& fkind, const Paracm::Ints& iv, const Paracm::Reals& rv,
            const Paracm::Doubles& dv, const Paracm::Texts& cv, const Paracm::Ints& fenab,
            std::int32_t& mode) {
  const Page p{ntxt, txt, trow, tcol, nfld, frow, fcol, fmt, fwid, fkind, iv, rv, dv, cv, fenab};
  // With neither texts nor fields f stays 100 above l = 0, so the row loop does not run. m follows
  // the texts alone, since the framed block is made of text rows.
  std::int32_t f = 100, l = 0, m = 0;
  for (std::int32_t i = 1; i <= ntxt; ++i) {
    f = std::min(f, trow(i));
    l = std::max(l, trow(i));
    m = std::max(m, trow(i));
  }
  for (std::int32_t i = 1; i <= nfld; ++i) {
    f = std::min(f, frow(i));
    l = std::max(l, frow(i));
  }
  const bool first_part = mode == 1;
  // Climbs from the last text row while the row above also has a text: with texts in rows 3, 7, 8
  // and 9 the block is 7 to 9.
  std::int32_t b = m;
  if (first_part) {
    while (p.text_on(b - 1)) --b;
  }
  std::int32_t result = 0;
  for (std::int32_t v = f; v <= l; ++v) {
    const bool heading = p.heading_below(v);
    const std::int32_t lead = p.first_column_text(v);
    const std::string lead_text = lead > 0 ? fetch(txt(lead)) : std::string();
    if (lead_text.size() > 1 && lead_text[0] == '.') {
      std::int32_t nn = 0;
      const rt::Item items[] = {rt::item(nn)};
      // A number that does not read counts as 0.
      if (!rt::read_internal(lead_text, "(1X,I2)", items).ok()) nn = 0;
      Fnwz7(0, "");
      if (nn > 1) Zeilzn(kPageBreak, nn, result, 0, "");
      // This row is left by `continue` before the start record could be written, so the block
      // begins one row lower.
      if (v == b) b = v + 1;
      continue;
    }
    if (first_part && v == b) Zeilzn(kBlockStart, 0, result, 0, "");
    if (lead_text == ".") {
      Fnwz7(0, "");
      continue;
    }
    bool any = p.text_on(v);
    for (std::int32_t i = 1; i <= nfld && !any; ++i) any = frow(i) == v;
    // A row without text or field still gives one empty line, which keeps the vertical spacing of
    // the page.
    if (!any) {
      Fnwz7(0, "");
      continue;
    }
    std::string line(80, ' ');
    for (std::int32_t i = 1; i <= ntxt; ++i) {
      if (trow(i) != v) continue;
      std::string t = fetch(txt(i));
      if (heading) capitals(t);
      put(line, tcol(i), t);
    }
    for (std::int32_t i = 1; i <= nfld; ++i) {
      // A field that is not enabled leaves its place blank, though its row still counts as used
      // above.
      if (frow(i) != v || fenab(i) <= 0) continue;
      put(line, fcol(i), p.field_text(i));
    }
    // The underline row is dropped without `continue`, so the block end record below is still
    // written when the underline is the last text row.
    if (!line.starts_with("===")) {
      // For a blank line find_last_not_of gives npos, and adding 1 wraps it to length 0.
      const auto length = static_cast<std::int32_t>(line.find_last_not_of(' ') + 1);
      if (heading) {
        // The texts are capitals already; this pass covers the field values in the line.
        capitals(line);
        Zeilzn(kHeading, 0, result, length, line);
      } else {
        Fnwz7(length, line);
      }
    }
    if (first_part && v == m) Zeilzn(kBlockEnd, 0, result, 0, "");
  }
  if (first_part) {
    ntxt = 0;
    mode = 0;
  }
}

}  // namespace tes
