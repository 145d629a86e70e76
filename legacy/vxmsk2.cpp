// One step of a legacy page: draws what the page description asks for and edits the current
// field. The chapter calls it in a loop and moves paracm.CURPOS by the navigation code.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "framework/screen/screen.h"
#include "incl/gracom.h"
#include "incl/LoadMenu.h"
#include "incl/maske.h"
#include "incl/mpull.h"
#include "incl/txtvux.h"
#include "legacy/boxes.h"
#include "legacy/catalogue.h"
#include "legacy/graphics.h"
#include "legacy/menus.h"
#include "legacy/pages.h"

namespace tes {

namespace {

// The kind VARAUS edits: 21..25 as 1..5, 26 as 11, 27..30 as 6..9.
std::int32_t reduced(std::int32_t kind) {
  if (kind >= 21 && kind <= 25) return kind - 20;
  if (kind == 26) return 11;
  if (kind >= 27 && kind <= 30) return kind - 21;
  return kind;
}

bool value_kind(std::int32_t k) {
  return (k >= 1 && k <= 4) || (k >= 6 && k <= 9) || (k >= 21 && k <= 24) || (k >= 27 && k <= 30);
}

bool check_box(std::int32_t k) { return k == 11 || k == 14 || k == 26; }

bool enabled(std::int32_t i) { return paracm.FENAB(i) > 0; }

struct Step {
  std::int32_t row = 0;   // row argument: 0 or the screen row of the table line
  std::int32_t rows = 0;  // lines of the chapter's table
  std::int32_t boxes = 0;
  bool entry_field = false;

  // Screen row of field i.
  std::int32_t field_row(std::int32_t i) const {
    return row != 0 && paracm.FKIND(i) <= 20 ? row : paracm.FROW(i) - 2;
  }
};


// Step 2: the topmost text as a framed title.
void framed_title() {
  Paracm& p = paracm;
  std::int32_t best = 100, title = 0;
  for (std::int32_t i = 1; i <= p.NTXT; ++i) {
    if (p.TROW(i) < best) {
      best = p.TROW(i);
      title = i;
    }
  }
  if (title == 0) return;
  const std::int32_t screen_row = p.TROW(title) - 2;
  p.TROW(title) = -std::abs(p.TROW(title));
  const std::int32_t n = p.TXT(title);
  // Read afresh: the title's text may have been cached before its page changed it.
  if (n >= 1 && n <= kIndexSize) txtvux.INDEX(n) = 0;
  if (screen_row <= 0) return;
  const CatalogueText t = catalogue_text(n);
  const std::int32_t col = p.TCOL(title);
  Lmphel(screen_row, col - 1, 1, t.length + 2, 0);
  Lmprin(17, 18, col, screen_row, t.length, t.chars.view(), 0);
  Lmphel(screen_row, col - 1, 1, t.length + 2, 1);
}

// Step 3: every text not drawn yet.
void texts() {
  Paracm& p = paracm;
  for (std::int32_t i = 1; i <= p.NTXT; ++i) {
    if (p.TROW(i) <= 0 || p.TXT(i) == 0) continue;
    const CatalogueText t = catalogue_text(p.TXT(i));
    Fnw(p.TCOL(i), p.TROW(i) - 2, t.length, t.chars.view());
    p.TROW(i) = -p.TROW(i);
  }
}

// Step 4: field widths from the formats.
void widths() {
  Paracm& p = paracm;
  for (std::int32_t i = 1; i <= p.NFLD; ++i) {
    const std::int32_t k = p.FKIND(i);
    if (k == 11 || k == 26) {
      p.FWID(i) = 3;
    } else if (value_kind(k)) {
      p.FWID(i) = std::max(format_width(p.FMT(i).view(), 20, ".A)", 2).width, 1);
    } else if (k == 5 || k == 12 || k == 25) {
      std::int32_t first = 0, last = 0;
      choice_range(p.RV(i), first, last);
      measure_menu(first, last);
      p.FWID(i) = mpull.item_width;
    } else if (k == 14) {
      p.FWID(i) = static_cast<std::int32_t>(p.CV(i).len_trim()) + 2;
    }
  }
}

// Step 5: how many columns each field may blank.
void clear_widths(const Step& s) {
  Paracm& p = paracm;
  for (std::int32_t i = 1; i <= p.NFLD; ++i) {
    const std::int32_t k = p.FKIND(i), c = p.FCOL(i), r = s.field_row(i);
    const bool choice = k == 5 || k == 12;
    std::int32_t w = gracom.NCOLS - c;
    if (s.row != 0 && k <= 20) w = p.TLEFT + p.TWIDTH - 2 - c;
    if (k > 20 && p.FROW(i) < p.THDLIM) w -= 2;
    std::int32_t passed = 0;
    for (std::int32_t t = 1; t <= p.NTXT; ++t) {
      if (p.TXT(t) == 0 || std::abs(p.TROW(t)) - 2 != r || p.TCOL(t) <= c) continue;
      w = std::min(w, p.TCOL(t) - c);
      ++passed;
    }
    if (choice) w -= passed;
    for (std::int32_t j = 1; j <= p.NFLD; ++j) {
      if (j == i || p.FKIND(j) == 0 || p.FCOL(j) <= c) continue;
      if (s.row == 0 && s.field_row(j) != r) continue;
      w = std::min(w, p.FCOL(j) - c);
    }
    if (gracom.GWROW > 0 && r >= 2 && r <= gracom.GWROW - 2) w = std::min(w, gracom.GWCOL - c);
    if (choice) w -= 3;
    p.CLRWID(i) = std::max(w, 1);
  }
}

// Step 7: hotkey letters of the check boxes, the check-box count, whether the page has an
// entry field.
void hotkeys(Step& s) {
  Paracm& p = paracm;
  for (std::int32_t pos = 1; pos <= p.NFLD; ++pos) {
    for (std::int32_t i = 1; i <= p.NFLD; ++i) {
      if (p.FORD(i) != pos) continue;
      const std::int32_t k = p.FKIND(i);
      if (check_box(k)) {
        p.HOTKEY(i) = static_cast<char>(pos <= 26 ? 'A' + pos - 1 : pos + 22);
        ++s.boxes;
      }
      if (k <= 5 || (k >= 21 && k <= 25)) s.entry_field = true;
    }
  }
}

void blank(std::int32_t row, std::int32_t column, std::int32_t width) {
  if (width > 0) Lmfill(row, column, 1, width, 2);
}

// Step 8: fields whose value must be shown.
void display(const Step& s) {
  Paracm& p = paracm;
  for (std::int32_t i = 1; i <= p.NFLD; ++i) {
    const std::int32_t k = p.FKIND(i);
    const std::int32_t r = s.field_row(i);
    if (!enabled(i) && (p.ENSEEN(i) > 0 || s.row != 0)) blank(r, p.FCOL(i), p.CLRWID(i) + (k == 5 ? 1 : 0));
    if (enabled(i) && p.ENSEEN(i) <= 0) p.FMARK(i) = 0;
    p.ENSEEN(i) = p.FENAB(i);
    if (p.FMARK(i) != 0 || !enabled(i) || k == 0 || !s.entry_field) continue;
    if (k >= 21 && s.row != 0 && p.TROWNO > 1) continue;
    std::int32_t after = 0, before = 0, shown = 0, mode = 1, mode_after = 0;
    VARAUS(i, r, p.FCOL(i), reduced(k), s.boxes, after, before, shown, s.row, mode, mode_after, s.rows, p.LOADMD,
           0, 0, 0);
  }
}

// Step 10: the " < " button enlarges the graphics window until a key.
void enlarge(const PagePlot& plot) {
  std::int32_t key = 0, hit = 0;
  const std::int32_t columns = gracom.NCOLS;
  Lmtein(columns - 3, 2, 3, " < ", 2, key, 2, 1, hit);
  if (hit == 0 || gracom.GWBIG != 0) return;
  if (gracom.GWCOL >= columns) return;  // no width to keep the ratio of
  Lmpaco(0);
  const std::int32_t old_row = gracom.GWROW, old_col = gracom.GWCOL;
  const double q = static_cast<double>(old_row) / static_cast<double>(columns - old_col);
  std::int32_t big_col = 2;
  std::int32_t big_row = static_cast<std::int32_t>((columns - 2) * q);
  if (big_row > 25) {
    big_row = 25;
    big_col = static_cast<std::int32_t>(columns - 25.0 / q);
  }
  gracom.GWBIG = 1;
  Graclo(0, 0);
  gracom.GWROW = big_row;
  gracom.GWCOL = big_col;
  Grawin(big_row, big_col);
  if (plot) plot();
  Lmtama();
  Graclo(0, 0);
  gracom.GWROW = old_row;
  gracom.GWCOL = old_col;
  Grawin(old_row, old_col);
  Lmpaco(1);
}

void step(const PagePlot& plot, std::int32_t row, std::int32_t& mode, std::int32_t rows, std::int32_t load_mode) {
  Paracm& p = paracm;
  Step s;
  s.row = row;
  s.rows = rows;

  // 1. Load mode, check-box memory, the chapter's words put aside.
  p.LOADMD = load_mode;
  if (mode == 1) p.CBBEF = -1;
  for (std::int32_t i = 1; i <= 25; ++i) {
    p.SAVED(i) = p.NAVW(i);
    p.NAVW(i) = 0;
  }

  if (p.FRESH == 1 && mode == 1) framed_title();
  if (p.CURPOS == 0 && p.NTXT > 0 && mode == 1) texts();
  if (mode == 1) {
    widths();
    clear_widths(s);
    for (std::int32_t i = 1; i <= p.NFLD; ++i) p.ENSEEN(i) = p.FENAB(i);
  }
  if (p.CURPOS == 0) p.CURPOS = 1;
  hotkeys(s);
  if (mode == 2 || row != 0) display(s);

  // 9. The current field, or the pending jump target.
  std::int32_t cur = 1;
  for (std::int32_t i = 1; i <= p.NFLD; ++i) {
    if (p.FORD(i) == p.CURPOS) {
      cur = i;
      break;
    }
  }
  bool edit = true;
  if (mode == 2 && p.PNDROW != 0) {
    for (std::int32_t i = 1; i <= p.NFLD; ++i) {
      if (s.field_row(i) != p.PNDROW || p.FCOL(i) != p.PNDCOL) continue;
      if (enabled(i)) {
        cur = i;
        p.CURPOS = p.FORD(i);
        p.PNDROW = p.PNDCOL = 0;
        break;
      }
      if (!enabled(cur)) {
        p.PNDROW = p.PNDCOL = 0;
        mode = 1;
        edit = false;
        break;
      }
    }
  }

  const std::int32_t kind = p.FKIND(cur);
  const std::int32_t red = reduced(kind);
  const std::int32_t mode_in = mode;
  std::int32_t after = 0, before = 0;
  if (edit) {
    if (mode == 2 && gracom.GWROW > 0 && gracom.GWROW < 25) enlarge(plot);
    const bool header_field = kind >= 21 && kind <= 30;
    if (enabled(cur) && (s.entry_field || mode == 2) && !(header_field && row != 0 && row != p.TENTRY)) {
      std::int32_t shown = 0, mode_after = mode;
      VARAUS(cur, s.field_row(cur), p.FCOL(cur), red, s.boxes, after, before, shown, row, mode, mode_after, rows,
             load_mode, p.LOADI, p.LOADJ, p.LOADK);
      if (check_box(kind) || red == 11 || red == 14) {
        p.CBBEF = before;
        p.CBAFT = after;
        mode = mode_after;
      }
    }

    // 12. Jump memory.
    if (enabled(cur) && red <= 5 && mode_in == 2) {
      p.JMPROW = maske.hot_row;
      p.JMPCOL = maske.hot_col;
    }
    if (enabled(cur) && (red == 11 || red == 14) && after != before && mode == 2 && p.JMPROW != 0) {
      p.PNDROW = p.JMPROW;
      p.PNDCOL = p.JMPCOL;
    }
  }

  // 13. The chapter's words back; an empty table's line is cleared when the page is left.
  for (std::int32_t i = 1; i <= 25; ++i) p.NAVW(i) = p.SAVED(i);
  if (row != 0 && rows == 0 && p.NAV == kNavForward) blank(row, p.TLEFT + 1, p.TWIDTH - 3);
}

}  // namespace

void VXMSK2A(const PagePlot& plot, std::int32_t row, std::int32_t& mode, std::int32_t rows) {
  step(plot, row, mode, rows, -1);
}

void VXMSK2B(const PagePlot& plot, std::int32_t row, std::int32_t& mode, std::int32_t rows, std::int32_t ignored,
             std::int32_t load_mode, std::int32_t i, std::int32_t j, std::int32_t k) {
  (void)ignored;
  loadmenu.kind = static_cast<std::int16_t>(load_mode);
  paracm.LOADI = i;
  paracm.LOADJ = j;
  paracm.LOADK = k;
  step(plot, row, mode, rows, load_mode);
}

}  // namespace tes
