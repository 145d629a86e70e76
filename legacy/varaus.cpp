// Shows or edits one field of a legacy page by its kind: numbers, texts, choices from catalogue
// menus (short pull-down lists and the 12-line long list), display-only values, check boxes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "framework/project/loadbind.h"
#include "framework/screen/fields.h"
#include "framework/screen/lists.h"
#include "framework/screen/screen.h"
#include "incl/gracom.h"
#include "incl/mpull.h"
#include "legacy/boxes.h"
#include "legacy/catalogue.h"
#include "legacy/graphics.h"
#include "legacy/menus.h"
#include "legacy/pages.h"
#include "rt/units.h"

namespace tes {

namespace {

// Handles one page field per call: VARAUS counts the visit in FMARK, sets the help number and
// hands the field to a routine chosen by its kind. The routines for numbers, texts and choices
// start Fne from the stored value, leave its exit code in `paracm.NAV` and store the result only
// when that code is 0. Choices first let Mentxt fill and measure `mpull`, because the place of the
// list depends on its width and line count. Display kinds use FMARK to avoid writing a value
// again, and check boxes toggle their value on a hit.
constexpr std::int32_t kLongList = 25;     // more texts than this make the long list
constexpr std::int32_t kLongMost = 50;     // texts a long list holds
constexpr std::int32_t kLongLines = 12;    // lines of the long list
constexpr std::int32_t kChoiceList = 11;   // short list whose entries alone are accepted
constexpr std::int32_t kNoLines = 5;       // list kind without lines
constexpr char kArrowUp = 24, kArrowDown = 25;

struct Field {
  std::int32_t f = 0, row = 0, col = 0, kind = 0, table_row = 0, rows = 0;
  std::int32_t load_mode = -1, i = 0, j = 0, k = 0;
};


// A text value as far as its 0x00 byte.
std::string_view to_terminator(std::string_view v) { return v.substr(0, std::min(v.find('\0'), v.size())); }

// The field's help number for the help key, set again before every entry (the list reset at
// the end of an entry clears it).
void entry_help(std::int32_t f) { mpull.help_no = paracm.FHELP(f); }

// Entry bookkeeping common to all entry kinds.
void after_entry(const Field& x, std::int32_t mode) {
  // Mode 1 keeps the visit count made by VARAUS; otherwise the mark is fixed at 3, whatever the
  // count was.
  if (mode != 1) paracm.FMARK(x.f) = 3;
  if (paracm.NAV != kNavNext) gracom.GWBIG = 0;
}

// Kinds 1, 2, 3.
void number(const Field& x, std::int32_t mode) {
  Paracm& p = paracm;
  const std::int32_t f = x.f;
  auto value = [&]() -> double { return x.kind == 1 ? p.IV(f) : x.kind == 2 ? p.RV(f) : p.DV(f); };
  auto second = [&]() -> double { return x.kind == 1 ? p.IV2(f) : x.kind == 2 ? p.RV2(f) : p.DV2(f); };
  // start is the value offered for editing, deflt the default handed to Fne. Outside a table both
  // are the field's own value.
  double start = value(), deflt = value();
  if (x.table_row != 0) {
    deflt = second();
    // Keeps the index within SCRMARK even when the row number lies outside the table slots.
    const std::int32_t slot = std::clamp(p.TROWNO, 1, kTableSlots);
    const bool from_value =
        (p.INSMODE == 1 && p.SCRMARK(slot) == kFreeSlot) || p.INSMODE != 1 || p.LSTDONE >= p.LSTCUR;
    // Inside a table the second value is the start only if INSMODE is 1, the row's slot is not
    // free and LSTDONE is still below LSTCUR. In every other case editing starts from the field's
    // own value.
    if (!from_value) start = second();
  }
  const std::string spec = entry_format(p.FMT(f).view());
  const bool bound = x.kind == 2 && (x.load_mode == 1 || x.load_mode == 2);
  float result = 0.0f;
  std::int32_t code = 0;
  rt::Chars<80> text;
  for (;;) {
    // A return of 1 from either Loadmenu call begins the round again. After the entry this drops
    // what was typed, since the next Fne starts from the unchanged start value.
    if (bound && Loadmenu(1, x.i, x.j, x.k, x.i, x.j - 1, x.k) == 1) continue;
    entry_help(f);
    Fne(x.col, x.row, static_cast<std::int32_t>(spec.size()), spec, static_cast<float>(start), 'N',
        static_cast<float>(deflt), "", code, mode, result, text.ref());
    if (bound && Loadmenu(0, x.i, x.j, x.k, x.i, x.j - 1, x.k) == 1) continue;
    break;
  }
  p.NAV = code;
  if (code == 0) {
    double v = result;
    if (bound) Lwwert(v, x.i, x.j, x.k);
    switch (x.kind) {
      // Both copies take the new value, so a later table entry finds it as its default. The entry
      // arrives as a float, hence rounding: cutting would turn 6.9999 into 6.
      case 1: p.IV(f) = p.IV2(f) = static_cast<std::int32_t>(std::lround(v)); break;
      case 2: p.RV(f) = p.RV2(f) = static_cast<float>(v); break;
      default: p.DV(f) = p.DV2(f) = v; break;
    }
    p.FEDIT(f) = 0;
  }
  after_entry(x, mode);
}

// Kind 4: a text of the field's width; the stored text ends with 0x00 after its last letter.
void text(const Field& x, std::int32_t mode) {
  Paracm& p = paracm;
  const std::int32_t f = x.f;
  rt::Chars<80> work;
  const std::string shown(to_terminator(p.CV(f).view()));
  const std::string deflt(to_terminator((x.table_row != 0 ? p.CV2(f) : p.CV(f)).view()));
  work = shown;
  // Both the buffer and its part given to Fne need a width from 1 to 80.
  const std::int32_t w = std::clamp(p.FWID(f), 1, 80);
  std::int32_t code = 0;
  float rv = 0.0f;
  Fne(x.col, x.row, w, shown, 0.0f, 'S', 0.0f, deflt, code, mode, rv, work.ref().sub(1, static_cast<std::size_t>(w)));
  p.NAV = code;
  if (code == 0) {
    p.CV(f) = work;
    const std::size_t n = work.len_trim();
    // The index n is the place just after the last letter: "Sand" gets its 0x00 at index 4. A text
    // of 80 letters has no room for one and stays without.
    if (n < 80) p.CV(f)[n] = '\0';
    p.FEDIT(f) = 0;
  }
  after_entry(x, mode);
}

// The long list: lines f..f+11 of the range, each like a menu entry (a blank, the text, its
// number at L + 2 and L + 3, a blank), arrows instead of the text at the ends.
void fill_long(std::int32_t first, std::int32_t n, std::int32_t top, std::int32_t L) {
  const std::int32_t bottom = top + kLongLines - 1;
  mpull.kind = kChoiceList;
  mpull.item_count = std::min(kLongLines, n);
  mpull.item_width = L + 4;
  // One leading blank plus the longest text; the number follows directly after this part.
  const std::size_t text_part = static_cast<std::size_t>(L + 1);
  for (std::int32_t line = 1; line <= mpull.item_count; ++line) {
    const std::size_t at = static_cast<std::size_t>(line - 1);
    const std::int32_t e = top + line - 1;
    std::string s(text_part, ' ');
    if ((line == 1 && top > 1) || (line == kLongLines && bottom < n)) {
      s[text_part / 2] = line == 1 ? kArrowUp : kArrowDown;
    } else {
      const CatalogueText t = catalogue_text(first + e - 1);
      s.replace(1, std::min(t.view().size(), text_part - 1), t.view().substr(0, text_part - 1));
    }
    const std::string num = std::to_string(e);
    s += num.size() < 2 ? " " + num : num;
    s += ' ';
    mpull.item_text[at] = s;
    mpull.value_text[at].blank();
    mpull.item_value[at] = static_cast<float>(e);
    mpull.item_disabled[at] = 0;
    const std::int32_t pos = e < 10 ? 2 : 1;
    // Same coding as in Mentxt: with L = 20, entry 7 gives 2301 and entry 12 gives 2202.
    mpull.item_state[at] = (pos + L + 1) * 100 + (e < 10 ? 1 : 2);
  }
}

// Kinds 5 and 13: a choice from the menu of the field's catalogue range.
void choice(const Field& x, std::int32_t mode, std::int32_t& shown) {
  Paracm& p = paracm;
  const std::int32_t f = x.f;
  std::int32_t first = 0, last = 0;
  choice_range(p.RV(f), first, last);
  shown = 1;
  // The list is cut to its limit here, while the test for a long list uses the full size of the
  // range.
  const std::int32_t n = std::min(last - first + 1, kLongMost);
  const bool long_list = last - first + 1 > kLongList;
  // Mentxt may change its first argument, and first is needed unchanged for fetching texts further
  // down.
  std::int32_t menu_first = first;
  Mentxt(menu_first, last, 0);
  const bool yes_no = mpull.yes_no == 1;
  const std::int32_t width = mpull.item_width;
  const std::int32_t columns = gracom.NCOLS, rows = gracom.NROWS;
  // The list goes to the right of the number if it fits, else two rows lower at the field's
  // column, else against the right edge. With 80 columns, field column 60 and width 20, both 63 +
  // 22 and 60 + 22 are too wide, so it starts at 57.
  std::int32_t lc = x.col + 3, lr = x.row;
  if (lc + width + 2 > columns) {
    lr = x.row + 2;
    lc = x.col;
    if (x.col + width + 2 > columns) lc = columns - width - 3;
  }
  if (!long_list) {
    const std::int32_t lines = mpull.item_count;
    // A list that would run off the bottom moves above the field: row 20 with 8 lines on 25 rows
    // gives row 9. If even that is above the screen, it starts at row 2.
    if (lr + lines > rows) lr -= lines + 3;
    if (lr < 1) lr = 2;
  } else {
    lc -= 2;
  }
  mpull.list_col = lc;
  mpull.list_row = lr;

  std::int32_t code = 4;
  float result = 0.0f;
  rt::Chars<80> buf;
  std::int32_t c = p.IV(f);
  if (long_list) {
    // Takes back the 4 columns that Mentxt added for the blanks and the number, leaving the
    // longest text.
    const std::int32_t L = width - 4;
    std::int32_t top = 1;
    // Opens the window with the current choice inside and the last entries as its limit. With n =
    // 40, choice 20 starts it at 15 and choice 38 at 29; choices below 11 start at 1.
    if (c >= 11) top = std::max(std::min(c - 5, n - kLongLines + 1), 1);
    for (;;) {
      fill_long(first, n, top, L);
      mpull.list_col = lc;
      mpull.list_row = lr;
      mpull.total_entries = mpull.item_count;
      const std::int32_t bottom = top + kLongLines - 1;
      entry_help(f);
      Fne(x.col, x.row, 4, "F3.0", static_cast<float>(c), 'N', static_cast<float>(c), "", code, mode, result,
          buf.ref());
      // Mode 1 must leave after one round, since code 0 could otherwise keep the loop scrolling.
      // Any other exit code leaves c unchanged.
      if (code != 0 || mode == 1) break;
      const std::int32_t typed = static_cast<std::int32_t>(std::lround(result));
      // Choosing the number of an arrow line scrolls by 10 instead of selecting. From the window
      // 15 to 26, number 26 moves it to 25 to 36, where 26 is an ordinary line and can be chosen.
      // At the first and last entry of the range there is no arrow, so those numbers select at
      // once.
      if (typed == top && top > 1) {
        top = std::max(top - 10, 1);
        continue;
      }
      if (typed == bottom && bottom < n) {
        top = std::min(top + 10, n - kLongLines + 1);
        continue;
      }
      c = typed;
      break;
    }
  } else {
    if (p.FDIS(f) > 0) {
      // FDIS is a sum of powers of two naming the entries that stay open, taken apart from the
      // highest entry down. With 3 entries and FDIS = 5, 4 fits and leaves 1, 2 does not fit, 1
      // fits: entry 2 is disabled and loses its hot position. A value of 0 restricts nothing.
      std::int64_t rest = p.FDIS(f);
      for (std::int32_t e = mpull.item_count; e >= 1; --e) {
        const std::int64_t bit = std::int64_t{1} << (e - 1);
        const std::size_t at = static_cast<std::size_t>(e - 1);
        if (bit <= rest) {
          rest -= bit;
        } else {
          mpull.item_disabled[at] = 1;
          mpull.item_state[at] = 0;
        }
      }
    }
    mpull.kind = kChoiceList;
    if (yes_no) {
      if (x.kind == 13) {
        // Typed as 1 or 0 without lines: a list of kind 5 that only checks the number.
        mpull.yes_no = 0;
        mpull.kind = kNoLines + 10;
        mpull.item_count = 2;
        mpull.item_value[0] = 1.0f;
        mpull.item_value[1] = 0.0f;
      }
      // "No" is stored as 2 but shown and typed as 0, so it is converted here and back again after
      // the entry.
      const float shown_value = c == 2 ? 0.0f : static_cast<float>(c);
      Fne(x.col, x.row, 4, "F1.0", shown_value, 'N', shown_value, "", code, mode, result, buf.ref());
      if (code == 0) c = std::lround(result) == 0 ? 2 : static_cast<std::int32_t>(std::lround(result));
    } else if (x.kind == 5) {
      // With nothing chosen yet, the first entry is proposed.
      if (c == 0) c = 1;
      Fne(x.col, x.row, 4, "F2.0", static_cast<float>(c), 'N', static_cast<float>(c), "", code, mode, result,
          buf.ref());
      if (code == 0) c = static_cast<std::int32_t>(std::lround(result));
    } else {
      Lmpull();  // kind 13 keeps its choice: the list is not offered
      code = kNavNext;
    }
  }
  p.NAV = code;
  if (code == 0) {
    p.IV(f) = c;
    p.FEDIT(f) = 0;
  }

  // The chosen text beside the number; a "#" choice carries a number of its own.
  const std::int32_t chosen = p.IV(f);
  if (chosen != 0) {
    const CatalogueText t = catalogue_text(first + chosen - 1);
    std::string s(t.view().substr(0, rt::len_trim(t.view())));
    if (!s.empty() && s[0] == '#' && s.size() <= 9) {
      const std::int32_t w = static_cast<std::int32_t>(s.size());
      const std::size_t dot = s.find('.');
      // The pattern gives the format: "##.##" has 5 characters and 2 after the point, so "F5.2";
      // "####" gives "F4.0".
      const std::int32_t d = dot == std::string::npos ? 0 : static_cast<std::int32_t>(s.size() - dot - 1);
      const std::string spec = "F" + std::to_string(w) + "." + std::to_string(d);
      if (x.kind == 5 && code == 0 && mode != 1) {
        std::int32_t c2 = 0;
        float r2 = 0.0f;
        Fne(x.col + 3, x.row, 4, spec, static_cast<float>(p.DV(f)), 'N', static_cast<float>(p.DV(f)), "", c2, mode,
            r2, buf.ref());
        // The exit code of the second entry replaces that of the choice, so it decides how the
        // page moves on. The choice itself is already stored and stays even if this number is not
        // accepted.
        p.NAV = c2;
        if (c2 == 0) p.DV(f) = r2;
      }
      rt::Chars<20> out;
      const rt::CharsRef o = out.ref().sub(1, static_cast<std::size_t>(w));
      // Without decimals the value is rounded and written with an integer format, because an F
      // format would add a decimal point.
      if (d > 0) {
        double dv = p.DV(f);
        const rt::Item items[] = {rt::item(dv)};
        (void)rt::write_internal(o, "(F" + std::to_string(w) + "." + std::to_string(d) + ")", items);
      } else {
        std::int32_t iv = static_cast<std::int32_t>(std::lround(p.DV(f)));
        const rt::Item items[] = {rt::item(iv)};
        (void)rt::write_internal(o, "(I" + std::to_string(w) + ")", items);
      }
      s = o.str();
    }
    const std::int32_t clr = p.CLRWID(f);
    // Clears one column more than the text may fill, starting one column before it, so no rest of
    // a longer earlier text remains.
    Lmfill(x.row, x.col + 2, 1, clr + 1, 2);
    const std::int32_t len = std::min(static_cast<std::int32_t>(s.size()), clr);
    if (len > 0) Lmprin(4, 2, x.col + 3, x.row, len, s, 0);
  }
  after_entry(x, mode);
}

// Kinds 6 to 9: the value written with the field's format.
void show_value(const Field& x, std::int32_t mode, std::int32_t& shown) {
  Paracm& p = paracm;
  const std::int32_t f = x.f;
  shown = 0;
  // VARAUS has already counted this visit, so 1 means the first. Outside a table the value is
  // written that once only.
  const bool first_visit = p.FMARK(f) == 1;
  if (!first_visit && x.table_row == 0) return;
  if (x.kind == 7 && x.table_row != 0 && !first_visit) {
    // After its first visit, a real value in a table is written again only when it is the current
    // field in mode 1 or when CURPOS has reached the last field.
    const bool current = p.FORD(f) == p.CURPOS && mode == 1;
    if (!current && p.CURPOS != p.NFLD) return;
  }
  rt::Chars<80> line;
  const std::string fmt = p.FMT(f).trimmed();
  const std::int32_t w = std::clamp(p.FWID(f), 1, 80);
  if (x.kind == 9) {
    line = to_terminator(p.CV(f).view()).substr(0, static_cast<std::size_t>(w));
  } else if (x.kind == 6) {
    std::int32_t v = p.IV(f);
    const rt::Item items[] = {rt::item(v)};
    (void)rt::write_internal(line.ref(), fmt, items);
  } else if (x.kind == 7) {
    float v = p.RV(f);
    const rt::Item items[] = {rt::item(v)};
    (void)rt::write_internal(line.ref(), fmt, items);
  } else {
    double v = p.DV(f);
    const rt::Item items[] = {rt::item(v)};
    (void)rt::write_internal(line.ref(), fmt, items);
  }
  Fnw(x.col, x.row, w, line.view());
}

// Kinds 11 and 14: a button with the field's hotkey letter.
void check(const Field& x, std::int32_t boxes, std::int32_t& after, std::int32_t& before, std::int32_t& shown,
           std::int32_t& mode, std::int32_t& mode_after, std::int32_t stored_kind) {
  Paracm& p = paracm;
  const std::int32_t f = x.f;
  shown = 1;
  // before and after report the state as 1 or 0, while the field itself switches between 1 and 2.
  before = p.IV(f) == 1 ? 1 : 0;
  const bool multi = x.table_row != 0 && stored_kind != 26 && x.rows > 1;
  std::string caption;
  std::int32_t hot = 2;
  auto make_caption = [&] {
    char letter = boxes == 1 ? 'J' : p.HOTKEY(f);
    // FROW is the screen row plus 2, so this is the line's distance from the field's own row: FROW
    // 12 and table row 11 give '1'.
    if (multi && p.CBHIT == f) letter = static_cast<char>('0' + (x.table_row - (p.FROW(f) - 2)));
    if (x.kind == 14) {
      const std::string label = p.CV(f).trimmed();
      caption = " " + label + " " + letter + " ";
      // Position of the letter counted from 1: blank, label, blank, letter. A label of 4 letters
      // puts it at 7.
      hot = static_cast<std::int32_t>(label.size()) + 3;
    } else {
      caption = std::string(" ") + letter + " ";
    }
  };
  make_caption();
  const std::int32_t w = static_cast<std::int32_t>(caption.size());
  Lmknop(x.col, x.row, w, caption, hot, p.IV(f) == 1 ? 1 : 0);
  std::int32_t key = 0, hit = 0;
  Lmtein(x.col, x.row, w, caption, hot, key, mode, 1, hit);
  p.NAV = key;
  if (hit != 0) {
    if (multi && p.CBHIT != f) {
      p.CBHIT = f;  // a first hit in a multi-line table only selects the box
    } else {
      p.IV(f) = p.IV(f) == 1 ? 2 : 1;
    }
    // A hit may have changed CBHIT and with it the letter, so the caption is rebuilt before the
    // button is drawn again.
    make_caption();
    Lmknop(x.col, x.row, w, caption, hot, p.IV(f) == 1 ? 1 : 0);
    p.FEDIT(f) = 0;
  }
  after = p.IV(f) == 1 ? 1 : 0;
  mode_after = mode;
}

// Kind 12: the chosen catalogue text, shown once.
void show_choice(const Field& x, std::int32_t& shown) {
  Paracm& p = paracm;
  const std::int32_t f = x.f;
  shown = 1;
  if (p.FMARK(f) != 1) return;
  std::int32_t first = 0, last = 0;
  choice_range(p.RV(f), first, last);
  const bool yes_no = measure_menu(first, last);
  // Mentxt's width includes 2 columns beyond the longest yes/no text and 4 beyond a numbered one.
  const std::int32_t cut = mpull.item_width - 2;
  // Cleared before the test for 0, so a field without a choice shows as blank.
  Lmfill(x.row, x.col, 1, p.CLRWID(f), 2);
  const std::int32_t c = p.IV(f);
  if (c == 0) return;
  std::string s;
  if (yes_no) {
    s = c == 2 ? " N " : " J ";
  } else {
    const CatalogueText t = catalogue_text(first + c - 1);
    s = std::string(t.view());
    p.CV(f) = s;
  }
  const std::int32_t len = std::min(static_cast<std::int32_t>(s.size()), cut);
  if (len > 0) Fnw(x.col, x.row, len, s);
}

}  // namespace

void VARAUS(std::int32_t field, std::int32_t row, std::int32_t column, std::int32_t kind, std::int32_t boxes,
            std::int32_t& after, std::int32_t& before, std::int32_t& shown, std::int32_t table_row,
            std::int32_t& mode, std::int32_t& mode_after, std::int32_t rows, std::int32_t load_mode, std::int32_t i,
            std::int32_t j, std::int32_t k) {
  Paracm& p = paracm;
  Field x{field, row, column, kind, table_row, rows, load_mode, i, j, k};
  // Must come before the dispatch: show_value and show_choice take a count of 1 as the first
  // visit.
  p.FMARK(field) += 1;
  entry_help(field);
  shown = 1;
  switch (kind) {
    case 1:
    case 2:
    case 3: number(x, mode); break;
    case 4: text(x, mode); break;
    case 5:
    case 13: choice(x, mode, shown); break;
    case 6:
    case 7:
    case 8:
    case 9: show_value(x, mode, shown); break;
    case 11:
    // The stored kind goes along because kind may be the reduced one, and check has to recognise
    // 26.
    case 14: check(x, boxes, after, before, shown, mode, mode_after, p.FKIND(field)); break;
    case 12: show_choice(x, shown); break;
    default: shown = 0; break;
  }
}

}  // namespace tes
