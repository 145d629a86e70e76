// The table element: a framed window of V visible rows over N data rows with a scroll
// bar, and the row navigator the page code calls after each row.
//
// Screen rows: the data rows of the window lie at first_row + 1 .. first_row + V; the
// window position p of the current row is 1..V and its data row is F + p.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "framework/screen/lists.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/maske.h"
#include "incl/tabelle_com.h"
#include "incl/tes_mqw.h"
#include "ostrel/tabframe.h"

namespace tes {

TabelleCom tabelle_com;

namespace {

TabelleCom& t = tabelle_com;

// Where the navigator stands between the steps of one call.
struct Nav {
  std::int32_t& row;    // R
  std::int32_t& state;  // S
  std::int32_t& code;
  std::int32_t pos;     // p
};

std::int32_t max_above() { return std::max(t.rows - t.visible, 0); }

void set_row(Nav& n, std::int32_t pos) {
  n.pos = std::clamp(pos, 1, std::max(t.visible, 1));
  n.row = t.above + n.pos;
}

void blank_last_row() {
  if (t.visible > 0) Lmfill(t.first_row + t.visible, t.scroll_col, 1, t.scroll_width, 2);
}

void page_rows(Nav& n, std::int32_t above) {
  t.above = std::clamp(above, 0, max_above());
  n.state = 1;
  n.code = 4;
  set_row(n, n.pos);
  n.row = std::min(n.row, std::max(t.rows, 1));
}

void end_field(Nav& n);

// A scroll-bar code acts on the window.
void bar_action(Nav& n, std::int32_t hit) {
  t.bar_hit = hit;
  switch (hit) {
    case 2:  // up arrow
      t.repeat = 1;
      n.code = 4;
      if (t.above == 0) {
        if (n.pos > 1) set_row(n, n.pos - 1);
        t.repeat = 0;
        break;
      }
      t.saved_row = n.pos;
      tabelle4(1);
      t.above -= 1;
      t.indicator = 2;
      set_row(n, 1);
      break;
    case 4:  // down arrow
      t.repeat = 2;
      n.code = 4;
      if (t.above + t.visible >= t.rows) {
        t.repeat = 0;
        break;
      }
      t.saved_row = n.pos;
      tabelle4(-1);
      t.above += 1;
      t.indicator = 2;
      set_row(n, t.visible);
      break;
    case 5:  // page back: the former first visible row becomes the last
      page_rows(n, t.above - (t.visible - 1));
      break;
    case 1:  // page forward: the former last visible row becomes the first
      if (t.above + t.visible >= t.rows) {
        n.state = 2;
        end_field(n);
        break;
      }
      page_rows(n, t.above + t.visible - 1);
      break;
    case -1: {  // thumb drag
      std::int32_t thumb = t.thumb_row;
      Lmbalk(1, thumb, t.bar_col, t.bar_top, t.bar_bottom);
      t.thumb_row = thumb;
      const std::int32_t span = t.bar_bottom - t.bar_top - 2;
      std::int32_t above = 0;
      if (span > 0) {
        above = static_cast<std::int32_t>(static_cast<float>(thumb - 1 - t.bar_top) *
                                              static_cast<float>(t.rows - t.visible) / static_cast<float>(span) +
                                          0.5f);
      }
      page_rows(n, above);
      break;
    }
    default: break;
  }
}

// The status-line end field: Enter leaves the table with code 1, Page Up goes to row 1.
void end_field(Nav& n) {
  if (n.state == 1) {
    set_row(n, 1);
    n.code = 4;
    n.state = 2;
    return;
  }
  // Code 4 offers the field again; a field that never answers otherwise leaves the table
  // as cancelled after many rounds rather than hanging.
  n.code = 3;
  for (int round = 0; round < 1000; ++round) {
    std::int32_t mode = 2, code = 4;
    Endc(mode, code);
    if (maske.mask_state > kMaskPlain || (code == 4 && maske.cursor_row != 25 && maske.mask_state == kMaskJump)) {
      std::int32_t hit = 0;
      tabelle3(hit);
      if (hit != 0) {
        bar_action(n, hit);
        return;
      }
      set_row(n, 1);
      n.code = 4;
      return;
    }
    if (code == 0) code = 1;
    if (code >= 1 && code <= 3) {
      n.code = code;
      return;
    }
    if (code == 5) {
      n.row = 1;
      n.code = 4;
      if (t.above > 0) n.state = 1;
      t.above = 0;
      n.pos = 1;
      return;
    }
  }
}

// While an arrow is held the arrow action repeats.
bool repeat_arrow(Nav& n) {
  if (t.repeat == 0 || t.indicator == 2) return false;
  std::int32_t button = 0;
  Lmtast(button);
  if (button == 0) {
    t.repeat = 0;
    return false;
  }
  bar_action(n, t.repeat == 1 ? 2 : 4);
  return true;
}

void next_row(Nav& n) {
  if (t.indicator == 1 || t.indicator == -1) {
    n.state = 2;
    t.indicator = 0;
  } else if (t.indicator == 2) {
    set_row(n, t.saved_row);
    n.state = 2;
    t.indicator = 0;
  }
  if (repeat_arrow(n)) return;
  if (maske.mask_state == kMaskJump) {
    std::int32_t hit = 0;
    tabelle3(hit);
    if (hit != 0) {
      bar_action(n, hit);
      return;
    }
  }
  if (n.row >= t.rows) {
    t.repeat = 0;
    end_field(n);
    return;
  }
  if (n.pos >= t.visible) {
    if (maske.mask_state == kMaskJump) {
      end_field(n);
      return;
    }
    tabelle4(-1);
    t.above += 1;
    t.indicator = 1;
    set_row(n, t.visible);
    return;
  }
  set_row(n, n.pos + 1);
}

void previous_row(Nav& n) {
  if (n.row <= 1) {
    t.repeat = 0;
    n.code = 4;
    set_row(n, 1);
    return;
  }
  if (n.pos <= 1) {
    tabelle4(1);
    t.above -= 1;
    t.indicator = -1;
    set_row(n, 1);
    return;
  }
  set_row(n, n.pos - 1);
}

void sync(Nav& n) {
  if (t.pending > 0) {
    n.row = t.pending;
    t.pending = 0;
  }
  if (n.state == 2) {
    n.row += t.correction;
    t.correction = 0;
  }
  n.row = std::clamp(n.row, 1, std::max(t.rows, 1));
  bool thumb = n.state == 2;
  if (t.indicator == 1 || t.indicator == -1) {
    n.state = 2;
    t.indicator = 0;
  } else if (t.indicator == 2) {
    n.state = 1;
    n.code = 4;
    t.indicator = 0;
    thumb = true;
  }
  if (n.row <= t.above) t.above = n.row - 1;
  if (n.row > t.above + t.visible) t.above = n.row - t.visible;
  t.above = std::clamp(t.above, 0, max_above());
  n.pos = n.row - t.above;
  if (n.state == 1) t.prev_thumb = -1;
  if (thumb || n.state == 1) tabelle2();
}

void rows_changed(Nav& n, std::int32_t count) {
  maske.mask_state = kMaskPlain;
  count = std::max(count, 0);
  if (count < t.rows) {
    t.rows = count;
    if (t.above + 1 > t.rows && n.pos == 1 && t.above > 0) {
      tabelle4(1);
      t.above -= 1;
    }
    if (n.pos < t.visible) Lmscro(2, t.first_row + n.pos + 1, t.scroll_col, t.visible - n.pos, t.scroll_width, -1, 0);
    if (t.above + t.visible <= t.rows) {
      t.pending = t.above + t.visible;
      n.state = 1;
      t.correction = n.pos - 1;
    } else {
      n.row = t.above + n.pos;
      if (n.pos == 1 && n.row == t.rows) n.state = 1;
      blank_last_row();
    }
    n.row = std::clamp(n.row, 1, std::max(t.rows, 1));
    return;
  }
  t.rows = count;
  n.row = t.above + n.pos;
  if (n.pos < t.visible) Lmscro(2, t.first_row + n.pos, t.scroll_col, t.visible - n.pos, t.scroll_width, 1, 0);
  t.indicator = 1;
}

void row_appended(Nav& n, std::int32_t count) {
  t.rows = std::max(count, 0);
  if (n.pos + 1 > t.visible) {
    tabelle4(-1);
    blank_last_row();
    t.above += 1;
    n.pos = t.visible;
  } else {
    n.pos += 1;
  }
  t.pending = t.above + n.pos;
  n.row = t.pending;
}

void start(Nav& n, std::int32_t action) {
  tabelle5(action == -2 ? -1 : 0);
  t.rows = std::max(n.row, 0);
  t.thumb_row = t.bar_top + 1;
  t.prev_thumb = t.thumb_row;
  t.above = 0;
  t.pending = t.correction = t.saved_row = t.indicator = t.repeat = t.bar_hit = 0;
  n.row = 1;
  n.pos = 1;
  n.state = 1;
  n.code = 4;
}

}  // namespace

void tabelle(std::int32_t& action, std::int32_t& row, std::int32_t& screen_row, std::int32_t& state,
             std::int32_t& code) {
  Nav n{row, state, code, screen_row - t.first_row};
  if ((action == 0 || action == -2) && screen_row == 0) {
    start(n, action);
  } else {
    const std::int32_t a = (action == 0 || action == -2) ? 4 : action;
    switch (a) {
      case -1: {
        const std::int32_t current = state;
        tabelle5(0);
        t.rows = std::max(row, 0);
        row = std::clamp(current, 1, std::max(t.rows, 1));
        if (maske.mask_state > kMaskPlain) row = t.above + 1;
        if (row <= t.above || row > t.above + t.visible) t.above = std::clamp(row - 1, 0, max_above());
        n.pos = row - t.above;
        state = 2;
        code = 4;
        t.prev_thumb = -1;
        tabelle2();
        break;
      }
      case 1: end_field(n); break;
      case 2:
        if (!repeat_arrow(n)) previous_row(n);
        break;
      case 3: sync(n); break;
      case 4: next_row(n); break;
      case 5:
        row = 1;
        code = 4;
        if (t.above > 0) state = 1;
        t.above = 0;
        n.pos = 1;
        break;
      case 11: row_appended(n, row); break;
      default: rows_changed(n, row); break;
    }
  }
  screen_row = t.first_row + n.pos;
}

// Thumb row for the rows above the window; the bar is redrawn when it moved.
void tabelle2() {
  std::int32_t thumb = t.bar_top + 1;
  if (t.rows > t.visible) {
    thumb = static_cast<std::int32_t>(static_cast<float>(t.bar_bottom - t.bar_top - 2) * static_cast<float>(t.above) /
                                          static_cast<float>(t.rows - t.visible) +
                                      static_cast<float>(t.bar_top) + 1.5f);
  }
  thumb = std::min(thumb, t.bar_bottom - 1);
  t.thumb_row = thumb;
  if (thumb != t.prev_thumb && t.no_bar == 0) {
    Lmbalk(-2, thumb, t.bar_col, t.bar_top, t.bar_bottom);
  }
  t.prev_thumb = thumb;
}

// Scroll-bar code of the pointer cell: 2 up arrow, 4 down arrow, 5 above the thumb, 1
// below it, -1 the thumb, 0 elsewhere (and always for a table without a bar).
void tabelle3(std::int32_t& hit) {
  hit = 0;
  if (t.no_bar != 0) return;
  if (maske.cursor_col != t.bar_col && maske.cursor_col != t.bar_col + 1) return;
  const std::int32_t r = maske.cursor_row;
  if (r < t.bar_top || r > t.bar_bottom) return;
  if (r == t.bar_top) hit = 2;
  else if (r == t.bar_bottom) hit = 4;
  else if (r < t.thumb_row) hit = 5;
  else if (r > t.thumb_row) hit = 1;
  else hit = -1;
  maske.mask_state = kMaskPlain;
}

void tabelle4(std::int32_t n) {
  if (t.visible - 1 <= 0) return;
  Lmscro(2, t.first_row + (n >= 0 ? 1 : 2), t.scroll_col, t.visible - 1, t.scroll_width, n, 0);
}

void tabelle5(std::int32_t mode) {
  t.frame_row = mskpar(1);
  t.left_col = mskpar(2);
  t.titles = std::max(mskpar(3), 0);
  t.width = mskpar(4);
  std::int32_t v = mskpar(5);
  t.top_line = v >= 1000 ? 1 : 0;
  v -= 1000 * t.top_line;
  t.bottom_line = v >= 100 ? 1 : 0;
  v -= 100 * t.bottom_line;
  t.visible = std::max(v, 0);
  t.title_col = mskpar(6);
  t.title_len = mskpar(7);
  t.no_bar = mskpar(8);
  t.bar_col = t.left_col + t.width - 2;
  t.first_row = t.frame_row + t.titles + 1;
  t.bar_top = t.frame_row - t.top_line + (t.titles == 0 ? 1 : 0);
  t.bar_bottom = t.frame_row + t.titles + t.visible + t.bottom_line + 2;
  t.scroll_col = t.left_col + 2;
  t.scroll_width = t.width - 5;
  if (mode < 0) return;

  const std::int32_t res = tes_mqw.res;
  std::int32_t l = 0, tp = 0, r = 0, b = 0;
  ostrel::TAB_N1(l, tp, r, b, res);
  static constexpr std::int32_t kSlots[3] = {11, 9, 11};
  for (std::int32_t k = 0; k < 3; ++k) {
    Lmumra(t.bar_top, t.left_col, t.bar_bottom, t.bar_col + 1, l + k, tp + k, r - k, b - k, kSlots[k], 2);
  }
  if (t.no_bar == 0) {
    std::int32_t thumb = t.bar_top + 1;
    Lmbalk(0, thumb, t.bar_col, t.bar_top, t.bar_bottom);
  }
  if (t.titles > 0) {
    std::int32_t x = 0, y = 0;
    ostrel::TAB_N2(x, y, res);
    const std::int32_t row = t.frame_row + t.titles + 1;
    Lmumra(row, t.left_col, row, t.bar_col - 1, l + x, y, r - x, y, 11, 1);
  }
  if (t.top_line != 0) {
    std::int32_t a = 0, c = 0, d = 0, e = 0;
    ostrel::TAB_N3(a, c, d, e, res);
    Lmumra(t.bar_top, t.left_col, t.bar_top, t.bar_col - 1, a, c, d, e, 9, 1);
  }
  if (t.bottom_line != 0) {
    std::int32_t a = 0, c = 0, d = 0, e = 0;
    ostrel::TAB_N4(a, c, d, e, res);
    Lmumra(t.bar_bottom - 1, t.left_col, t.bar_bottom - 1, t.bar_col - 1, a, c, d, e, 10, 1);
  }
  const bool title_field = t.titles > 0 && t.title_len > 0 && t.title_col > 0;
  if (title_field) {
    const rt::Chars<80> line = msktxt(1);
    const std::int32_t col = std::clamp(t.left_col + t.title_col, 1, 80);
    const std::int32_t len = std::clamp(t.title_len, 1, 81 - col);
    Lmtueb(t.frame_row + 1, col, len, line.sub(static_cast<std::size_t>(col), static_cast<std::size_t>(col + len - 1)));
  }
  const std::int32_t width = std::clamp(t.width - 3, 0, 80);
  for (std::int32_t k = title_field ? 2 : 1; k <= std::min(t.titles, 24); ++k) {
    const rt::Chars<80> line = msktxt(k);
    const std::int32_t col = std::clamp(t.left_col + 1, 1, 80);
    const std::int32_t len = std::min(width, 81 - col);
    if (len <= 0) continue;
    // A title line ended by a 0x00 byte is a header a legacy page built from its own texts:
    // its characters run from the left column + 1 (a blank, then the texts at their columns)
    // and its rows are the rows the texts stood on, from the frame row. A mask file's title
    // lines are screen images on the rows below the frame row.
    const std::size_t end = line.view().find('\0');
    if (end != std::string_view::npos) {
      const std::int32_t n = std::min(len, static_cast<std::int32_t>(end));
      if (n > 0) Fnw(col, t.frame_row + k - 1, n, line.view().substr(0, static_cast<std::size_t>(n)));
      continue;
    }
    Fnw(col, t.frame_row + k, len, line.sub(static_cast<std::size_t>(col), static_cast<std::size_t>(col + len - 1)));
  }
}

}  // namespace tes
