// The element table routine: row start, field loop on the mask editor, row end with append
// and the insert and delete buttons, leaving a row and the table navigation.
#include "groundwater/aqvo1/element_table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "framework/screen/fields.h"
#include "framework/screen/lists.h"
#include "framework/screen/screen.h"
#include "groundwater/model/gw_model.h"
#include "incl/aqvocm.h"
#include "incl/gracom.h"
#include "incl/paracm.h"
#include "legacy/boxes.h"
#include "legacy/catalogue.h"
#include "legacy/graphics.h"
#include "legacy/pages.h"

namespace tes {

namespace {

// The bound check of the page editor runs for a gate of 10 and more.
constexpr std::int32_t kBoundCheckGate = 10;
// The program's constant for pi; the angle tests are built on it, not on a rounder value.
constexpr float kPi = 3.1415925f;
constexpr double kSteepest = 30.0;  // degrees

// Message texts of the limit checks.
constexpr std::int32_t kBelowText = 2;
constexpr std::int32_t kAboveText = 3;
constexpr std::int32_t kMessagesShown = 3;  // the fourth failing entry is taken

// Kinds 6 to 9 never write back to the model: from_mask passes over them, and stepping back does
// not stop on them.
bool shown_only(std::int32_t kind) { return kind >= 6 && kind <= 9; }
bool head_field(std::int32_t kind) { return kind > 20; }
// Choice fields keep their value in IV even over a real column, so both copying directions have to
// test for them before the column type.
bool choice_kind(std::int32_t kind) { return kind == 5 || kind == 11 || kind == 25 || kind == 26; }

// The run must not be 0, so the callers test for that first. The constant kPi lies slightly below
// pi, which makes the result a trace larger than the true angle. A rise of 5 over a run of 10
// gives about 26.6 degrees, a rise of 6 about 31.
double degrees(double rise, double run) { return std::fabs(std::atan(rise / run)) / static_cast<double>(kPi) * 180.0; }

// Where the routine goes next.
enum class Next { RowStart, FieldLoop, RowEnd, LeaveRow, TableNav, Return, Restart };

// The state of one table while it is edited. Two counts are kept apart: rows is what the screen
// shows, while nr is the model's own count and stays 0 as long as the length is open. In that
// state accepting the last row appends another, and leaving the table settles nr. The object
// survives a restart by the switch; start sets the rows, the current row and the draw state
// afresh.
struct Run {
  ElementTable& t;
  // A reference into the model, so every change shows there at once; the table's count pointer
  // must not be null.
  std::int32_t& nr;             // the stored row count
  std::int32_t rows = 1;        // rows shown
  std::int32_t cur = 1;         // current row
  std::int32_t draw = 1;        // draw state of the mask and the table element
  bool first_plot = true;
  std::int32_t ins_col = 0, del_col = 0, button_row = 0, entry_row = 0;
  std::int32_t line = 0;        // the current row's screen row
  std::int32_t err = 0;         // error word: the field to edit again
  std::int32_t errors = 0;      // messages for the current field
  // A position, not a field number: INVORD turns it into the field.
  std::int32_t pos = 0;         // entry position
  std::int32_t dir = kNavNext;  // the direction a skipped field passes on in
  std::int32_t code = 0;        // navigation code of the last field

  Run(ElementTable& table) : t(table), nr(*table.count) {}

  const TableField& field(std::int32_t i) const { return t.fields[static_cast<std::size_t>(i - 1)]; }
  const TableColumn& column(std::int32_t c) const { return t.columns[static_cast<std::size_t>(c - 1)]; }
  std::int32_t nfields() const { return static_cast<std::int32_t>(t.fields.size()); }
  std::int32_t ncolumns() const { return static_cast<std::int32_t>(t.columns.size()); }

  // Gives any numeric cell as float for the checks; a text cell or an unset column counts as 0.
  float real(std::int32_t c, std::int32_t r) const {
    const TableColumn& col = column(c);
    if (col.real) return col.real(r);
    if (col.integer) return static_cast<float>(col.integer(r));
    return 0.0f;
  }

  // True while the row still holds unfinished new input. Only 100 marks exist, so rows above 100
  // share the last one.
  bool new_input(std::int32_t r) const {
    return paracm.NEWFLAG == 1 && paracm.LSTDONE < paracm.LSTCUR && paracm.SCRMARK(std::clamp(r, 1, 100)) != 0;
  }

  bool switched_off() const { return t.switch_value != nullptr && *t.switch_value != kYes; }

  // ---- rows ----
  void copy_row(std::int32_t to, std::int32_t from) {
    for (const TableColumn& c : t.columns) {
      if (c.real) c.real(to) = c.real(from);
      else if (c.integer) c.integer(to) = c.integer(from);
      else if (c.text) c.text(to) = c.text(from);
    }
  }
  void clear_row(std::int32_t r) {
    for (const TableColumn& c : t.columns) {
      if (c.real) c.real(r) = 0.0f;
      else if (c.integer) c.integer(r) = 0;
      else if (c.text) c.text(r).blank();
    }
  }
  // A real value loses its fraction in an integer column (2.9 becomes 2), and a text column can
  // only be blanked.
  void set_cell(std::int32_t c, std::int32_t r, float v) {
    const TableColumn& col = column(c);
    if (col.real) col.real(r) = v;
    else if (col.integer) col.integer(r) = static_cast<std::int32_t>(v);
    else if (col.text) col.text(r).blank();
  }
  // Cells of the same type are copied directly, which keeps text and large integers exact; only
  // mixed pairs take the way through float.
  void copy_cell(std::int32_t to_c, std::int32_t to_r, std::int32_t from_c, std::int32_t from_r) {
    const TableColumn& to = column(to_c);
    const TableColumn& from = column(from_c);
    if (to.text && from.text) to.text(to_r) = from.text(from_r);
    else if (to.integer && from.integer) to.integer(to_r) = from.integer(from_r);
    else set_cell(to_c, to_r, real(from_c, from_r));
  }

  // ---- the mask ----
  void define_mask() {
    gracom.GWROW = t.gw_row;
    gracom.GWCOL = t.gw_col;
    std::vector<MaskField> fields;
    fields.reserve(t.fields.size());
    for (const TableField& f : t.fields) {
      // The entry order is left at 0, so Define_mask gives field i the position i.
      fields.push_back({.kind = f.kind, .row = f.row, .col = f.col, .format = f.format, .help = f.help, .menu = f.menu});
    }
    Define_mask(t.texts, fields, t.default_help);
  }

  // The row's values into the mask's fields, and back.
  void to_mask() {
    Paracm& p = paracm;
    for (std::int32_t i = 1; i <= nfields(); ++i) {
      const TableField& f = field(i);
      if (f.column == kRowNumberField) {
        p.IV(i) = cur;
      } else if (f.column == kSwitchField) {
        p.IV(i) = *t.switch_value;
      } else if (f.column >= 1 && f.column <= ncolumns()) {
        const TableColumn& c = column(f.column);
        if (c.text) p.CV(i) = c.text(cur);
        else if (choice_kind(f.kind)) p.IV(i) = c.integer ? c.integer(cur) : static_cast<std::int32_t>(c.real(cur));
        else if (c.integer) p.IV(i) = c.integer(cur);
        else p.RV(i) = c.real(cur);
      }
    }
  }
  // Writes back every editable field, not just the one edited. It must run before the hooks and
  // checks, since those read the model and not the mask words.
  void from_mask() {
    const Paracm& p = paracm;
    for (std::int32_t i = 1; i <= nfields(); ++i) {
      const TableField& f = field(i);
      if (f.column < 1 || f.column > ncolumns() || shown_only(f.kind)) continue;
      const TableColumn& c = column(f.column);
      if (c.text) c.text(cur) = p.CV(i);
      else if (choice_kind(f.kind)) set_cell(f.column, cur, static_cast<float>(p.IV(i)));
      else if (c.integer) c.integer(cur) = p.IV(i);
      else c.real(cur) = p.RV(i);
    }
  }
  // The switch field itself keeps its word; otherwise a table switched off could not be switched
  // on again. A table without a switch leaves all words untouched.
  void enable_fields() {
    if (t.switch_value == nullptr) return;
    const std::int32_t word = switched_off() ? -1 : 1;
    for (std::int32_t i = 1; i <= nfields(); ++i) {
      if (field(i).column != kSwitchField) paracm.FENAB(i) = word;
    }
  }

  void plot() {
    if (!t.plot) return;
    const std::int32_t kept = nr;
    // While the length is open the count is 0 and the plot would find no rows, so it is lent the
    // current row number. The 0 has to come back afterwards, because row_end appends only while nr
    // is 0.
    if (nr == 0) nr = cur;
    t.plot();
    nr = kept;
  }

  // ---- checks ----
  void apply_aids(std::int32_t i) {
    // Tables with this option protect rows already counted: with nr 4 the aids act from row 5 on,
    // and with an open count of 0 on every row.
    if (t.aids_beyond_count && cur <= nr) return;
    for (const TableAid& a : t.aids) {
      if (a.field == i) copy_cell(a.to, a.next_row ? cur + 1 : cur, a.from, cur);
    }
  }

  // Lower and upper bounds take separate passes because LIM holds a single value per field. Each
  // pass marks its limited fields with '+' in FLAGSTR. If a field has two limits of the same
  // bound, the later one in the list counts.
  void limits(std::int32_t i) {
    Paracm& p = paracm;
    for (const std::int32_t bound : {kLowerBound, kUpperBound}) {
      bool any = false;
      Inistr(p.FLAGSTR.ref(), 100, '-');
      for (const TableLimit& l : t.limits) {
        if (l.bound != bound || l.field < 1 || l.field > 100) continue;
        p.FLAGSTR[static_cast<std::size_t>(l.field - 1)] = '+';
        p.LIM(l.field) = l.value;
        any = true;
      }
      if (!any) continue;
      const std::int32_t text = bound == kLowerBound ? kBelowText : kAboveText;
      Vuxe03(bound, text, text, err, kBoundCheckGate, i, p.FLAGSTR.view(), p.FENAB, p.FKIND, p.IV, p.RV, p.DV,
             p.LIM, draw, errors);
    }
  }

  bool slope_ok() const {
    const double dx = std::fabs(static_cast<double>(real(1, cur)) - real(3, cur));
    const double dy = std::fabs(static_cast<double>(real(2, cur)) - real(4, cur));
    // A vertical line passes: it has no slope to test, and the division by 0 is avoided.
    return dx == 0.0 || degrees(dy, dx) <= kSteepest;
  }
  bool edges_ok() const {
    const double dx = static_cast<double>(real(3, cur)) - real(1, cur);
    // A row whose right side was taken on its fourth entry at the left side has no edges.
    if (dx == 0.0) return true;
    // One edge runs from column 2 on the left to column 4 on the right, the other from column 6 on
    // the left to column 5 on the right. The sign of dx does not matter, as the angle is taken
    // absolute.
    return degrees(static_cast<double>(real(4, cur)) - real(2, cur), dx) <= kSteepest &&
           degrees(static_cast<double>(real(6, cur)) - real(5, cur), dx) <= kSteepest;
  }
  // Kind-1 elements joined at an end point to this line while exactly one of the two is
  // horizontal: one message each.
  std::int32_t joined_across(const TableCheck& c) {
    const Aqvocm& m = aqvocm;
    if (m.KSW(1) != kYes || m.KCNT(1) <= 0) return 0;
    const float x1 = real(1, cur), y1 = real(2, cur), x2 = real(3, cur), y2 = real(4, cur);
    const bool level = y1 == y2;
    std::int32_t found = 0;
    for (std::int32_t r = 1; r <= std::min(m.KCNT(1), kElementRows[0]); ++r) {
      const float a1 = m.ET1(r, 1), b1 = m.ET1(r, 2), a2 = m.ET1(r, 3), b2 = m.ET1(r, 4);
      // End points must agree exactly, without a tolerance. Should the table itself hold kind 1,
      // the current row meets itself here, but both sides are then equally level and it is passed
      // over.
      const bool meet = (x1 == a1 && y1 == b1) || (x1 == a2 && y1 == b2) || (x2 == a1 && y2 == b1) ||
                        (x2 == a2 && y2 == b2);
      if (!meet || level == (b1 == b2)) continue;
      Winerr(c.first, c.last);
      ++found;
    }
    return found;
  }

  // Counted messages are shown for the first three failing entries; on the fourth, errors is 4, no
  // box appears and field_step goes on. An uncounted message leaves the tally alone, so by itself
  // it never lets the entry through.
  void message(const TableMessage& m) {
    if (m.counted) ++errors;
    if (!m.counted || errors <= kMessagesShown) {
      if (m.with_value) Winern(m.first, m.last, m.value);
      else Winerr(m.first, m.last);
    }
  }

  // Runs the checks of field i in list order and stops at the first failure, so one entry gets the
  // message of one check only. The order in the table's list therefore decides which message wins.
  void kind_checks(std::int32_t i) {
    for (const TableCheck& c : t.checks) {
      if (err != 0) return;
      if (c.field != i) continue;
      TableMessage verdict{c.first, c.last, c.counted};
      switch (c.kind) {
        case TableCheckKind::Slope:
          if (slope_ok()) continue;
          break;
        case TableCheckKind::RightOfLeft:
          if (real(3, cur) > real(1, cur)) continue;
          break;
        case TableCheckKind::Edge:
          if (edges_ok()) continue;
          break;
        case TableCheckKind::Connection:
          if (joined_across(c) == 0) continue;
          // joined_across has already shown its boxes, perhaps several, so message is not called;
          // the entry still counts as one failure.
          if (c.counted) ++errors;
          err = i;
          continue;
        case TableCheckKind::Custom:
          verdict = c.custom ? c.custom(cur) : TableMessage{};
          if (verdict.first == 0) continue;
          break;
      }
      message(verdict);
      err = i;
    }
  }

  // ---- the steps ----
  void start() {
    Paracm& p = paracm;
    draw = 1;
    first_plot = true;
    define_mask();
    // A new page: no jump target of an earlier page (or of the page before a restart) is
    // remembered or pending.
    p.JMPROW = p.JMPCOL = p.PNDROW = p.PNDCOL = 0;
    // An empty table still shows one row to type into, while nr stays 0.
    rows = std::max(nr, 1);
    // Defaults go into row 1 only, and before the rows are drawn; later rows get their starting
    // values from the aids.
    if (new_input(1)) {
      for (const auto& [c, v] : t.defaults) {
        if (c >= 1 && c <= ncolumns()) set_cell(c, 1, v);
      }
    }
    Eas();
    p.FRESH = 1;
    Vuxe04();
    // A column of -1 instead of 0 marks a table without the two buttons.
    ins_col = t.buttons ? 0 : -1;
    del_col = ins_col;
    Vuxtbi(ins_col, del_col, button_row, entry_row);
    std::int32_t action = 0, r = std::max(nr, 1), code4 = 0;
    line = 0;
    tabelle(action, r, line, draw, code4);
    cur = 1;
    p.NAV = 0;
  }

  Next row_start() {
    Paracm& p = paracm;
    std::int32_t action = 3, code3 = 4;
    tabelle(action, cur, line, draw, code3);
    cur = std::clamp(cur, 1, rows);
    p.TROWNO = cur;
    // Coming back from the row below, editing resumes at the last field and moves backwards, and
    // the window and first plot are not set up again.
    if (p.NAV == kNavBack) {
      pos = nfields();
      p.CURPOS = pos;
      dir = kNavBack;
      return Next::FieldLoop;
    }
    err = 0;
    pos = 1;
    p.CURPOS = 0;
    dir = kNavNext;
    // The graphics window must be open before the first plot is drawn into it.
    if (t.gw_row > 0) Grawin(t.gw_row, t.gw_col);
    if (first_plot && !(t.first_plot_only_when_on && switched_off())) plot();
    first_plot = false;
    return Next::FieldLoop;
  }

  // One position of the field loop.
  Next field_step() {
    // Edits one field: model to mask, edit, mask to model, then hook, aids, limits, checks and
    // plot, and finally the step that the navigation code asks for. The order matters, as each
    // part reads what the one before it left in the model.
    Paracm& p = paracm;
    std::int32_t i = p.INVORD(std::clamp(pos, 1, kPageItems));
    if (p.CURPOS != 0) p.CURPOS = pos;
    to_mask();
    enable_fields();
    if (t.before_field) t.before_field(cur, i);
    // Hands the editor the current direction, so that a field that cannot be entered is passed on
    // the same way and not bounced back.
    p.NAV = dir;
    VXMSK2A(t.plot, line, draw, nr);
    // A jump by the pointer may have made another field current.
    pos = std::clamp(p.CURPOS, 1, nfields());
    i = p.INVORD(pos);
    code = p.NAV;
    from_mask();
    err = 0;
    const TableField& f = field(i);
    // A changed switch is stored before the restart, because start and the enable words read it
    // from there; the hook and checks are left out for this entry.
    if (f.column == kSwitchField && p.IV(i) != *t.switch_value) {
      *t.switch_value = p.IV(i);
      // The click that turned the switch is used up: the mask leaves the jump mode.
      std::int32_t plain = 1;
      Lmgpma(1, 1, plain);
      return Next::Restart;
    }
    if (t.after_field) t.after_field(cur, i, code);
    // The hook may end the row (the triangle net leaves it after its generation).
    code = p.NAV;

    // Aids run ahead of the checks, so a value about to be refused is copied too; the next
    // accepted entry copies over it. The second condition serves a known table whose length is
    // open.
    if ((code == kNavAccepted && new_input(cur)) || (p.NEWFLAG == 0 && nr == 0)) apply_aids(i);
    if (code == kNavAccepted) limits(i);
    // Kind checks wait until the limits have passed, and do not run while draw is 1 or on a
    // disabled field.
    if (err == 0 && p.FENAB(i) > 0 && draw != 1 && code == kNavAccepted) kind_checks(i);
    // Staying at the same position makes the field be edited again. After the fourth counted
    // failure err is still set, but errors is 4 and the entry goes through.
    if (err != 0 && errors <= kMessagesShown) return Next::FieldLoop;

    if (code == kNavAccepted && p.FENAB(i) > 0 &&
        std::find(t.plot_fields.begin(), t.plot_fields.end(), i) != t.plot_fields.end()) {
      plot();
    }

    switch (code) {
      case kNavPageBack:
        // With an open count the current row is unfinished and not counted: paging back from row 4
        // leaves 3 rows.
        if (nr == 0) nr = cur - 1;
        return Next::TableNav;
      case kNavForward: return Next::LeaveRow;
      case kNavBack: {
        dir = kNavBack;
        std::int32_t back = pos - 1;
        // Looks for the nearest earlier field that can be entered. If there is none, the row is
        // left with the back code, which table_nav hands on to the table element.
        while (back >= 1) {
          const std::int32_t j = p.INVORD(back);
          const std::int32_t kind = field(j).kind;
          if (p.FENAB(j) > 0 && !shown_only(kind) && (t.back_reaches_head || !head_field(kind))) break;
          --back;
        }
        if (back < 1) return Next::LeaveRow;
        pos = back;
        return Next::FieldLoop;
      }
      case kNavCancel: return Next::Return;
      case kNavAccepted:
      case kNavNext:
        // The next field starts with its own three messages.
        errors = 0;
        dir = kNavNext;
        ++pos;
        return pos > nfields() ? Next::RowEnd : Next::FieldLoop;
      default: return Next::RowEnd;
    }
  }

  // The table element may move the current row through r. The clamp keeps it inside the rows,
  // which a deletion has just made fewer.
  void redraw_rows(std::int32_t shift) {
    Vuxe07(rows, line, shift, cur);
    std::int32_t action = 10, r = rows, result = 4;
    tabelle(action, r, line, draw, result);
    cur = std::clamp(r, 1, rows);
  }

  Next row_end() {
    Paracm& p = paracm;
    if (!t.row_end) return Next::LeaveRow;
    // Accepting the last counted row while a further row is shown opens the count again. With nr
    // 4, rows 5 and cur 4, nr becomes 0 and rows 4, and the append below then brings row 5 back.
    if (nr != 0 && nr < rows && nr == cur) {
      nr = 0;
      rows -= 1;
    }
    if (cur == rows && code == kNavAccepted && nr == 0) {
      if (rows < t.limit) {
        rows += 1;
        // The finished row stops being new input, so a later return to it does not run the
        // new-input aids over its neighbour.
        p.SCRMARK(std::clamp(cur, 1, 100)) = 0;
        std::int32_t action = 11, r = rows, result = 4;
        tabelle(action, r, line, draw, result);
        cur = std::clamp(r, 1, rows);
        return Next::RowStart;
      }
      // The table is full, so the open count is settled at the limit instead of adding a row.
      nr = t.limit;
      return Next::LeaveRow;
    }
    if (!t.buttons) return Next::LeaveRow;
    std::int32_t key = 0, inserted = 0, deleted = 0;
    Lmtein(ins_col, button_row, 7, " EINFG ", 2, key, draw, 1, inserted);
    Lmtein(del_col, button_row, 5, " LOE ", 2, p.NAV, draw, 1, deleted);
    if (deleted != 0) {
      if (rows < 2) {
        // The only row cannot be removed; its cells are emptied and the mask is set to be drawn
        // anew.
        clear_row(cur);
        draw = 1;
      } else {
        rows -= 1;
        if (nr > 0) nr -= 1;
        // Upwards order, so that each row is read before it is overwritten. With 5 rows and cur 3,
        // row 4 moves to 3 and row 5 to 4; the cells of row 5 keep their old values beyond the new
        // end.
        for (std::int32_t r = cur; r <= rows; ++r) copy_row(r, r + 1);
        Vuxe06(cur, -1);
      }
      redraw_rows(-1);
      plot();
      return Next::RowStart;
    }
    if (inserted != 0) {
      if (rows >= t.limit) {
        nr = t.limit;
        return Next::LeaveRow;
      }
      rows += 1;
      // An open count of 0 has to stay 0, or the table would be taken as finished with one row.
      if (nr > 0) nr += 1;
      // With 4 rows and cur 3, CopyCurrent moves row 4 to 5 and copies row 3 to 4, so the new row
      // follows the current one. Otherwise row 2 is copied to 3 as well, and the new row stands at
      // the current place. Row 1 has no row above it, so there both ways give the same.
      const std::int32_t lowest = t.insert == TableInsert::CopyCurrent ? cur + 1 : std::max(cur, 2);
      // Downwards order, since going up would spread one row over all those below it.
      for (std::int32_t r = rows; r >= lowest; --r) copy_row(r, r - 1);
      Vuxe06(cur, 1);
      redraw_rows(1);
      return Next::RowStart;
    }
    return Next::LeaveRow;
  }

  // Clears the row's change mark and all field marks, so that the next row does not inherit them.
  Next leave_row() {
    Paracm& p = paracm;
    p.ROWCHG(std::clamp(cur, 1, kTableSlots)) = 0;
    p.LASTFLD = 0;
    for (std::int32_t i = 1; i <= nfields(); ++i) p.FMARK(i) = 0;
    return Next::TableNav;
  }

  // The visit flag is cleared on this way out too; a caller that wants to keep it must save it
  // beforehand, as table_keeping_visit does.
  void step_back_out() {
    Eas();
    aqvocm.VISIT(t.visit) = 0;
    paracm.NAV = kNavPageBack;
  }

  Next table_nav() {
    Paracm& p = paracm;
    if (code == kNavCancel) return Next::Return;
    if (code == kNavPageBack && cur == 1) {
      step_back_out();
      return Next::Return;
    }
    // Accepting a row means going to the next one; other codes go to the table element as they
    // are.
    std::int32_t action = code == kNavAccepted ? kNavNext : code;
    std::int32_t result = action;
    tabelle(action, cur, line, draw, result);
    cur = std::clamp(cur, 1, rows);
    switch (result) {
      case kNavBack:
      case kNavNext: return Next::RowStart;
      case kNavCancel: p.NAV = kNavCancel; return Next::Return;
      case kNavPageBack: step_back_out(); return Next::Return;
      default:
        // Finishing with an open count drops the row the cursor stands on: after three accepted
        // rows the cursor is on the appended fourth, and nr becomes 3. Finishing on row 1 leaves
        // the table empty.
        if (nr == 0) nr = cur - 1;
        // Frees the marks so that the next table does not take its rows for ones of this table.
        for (std::int32_t s = 1; s <= 100; ++s) p.SCRMARK(s) = kFreeSlot;
        p.NAV = 0;
        aqvocm.VISIT(t.visit) = 0;
        return Next::Return;
    }
  }

  // Runs the table once; true when a changed switch asks for a restart.
  bool run() {
    start();
    Next next = Next::RowStart;
    for (;;) {
      switch (next) {
        case Next::RowStart: next = row_start(); break;
        case Next::FieldLoop: next = field_step(); break;
        case Next::RowEnd: next = row_end(); break;
        case Next::LeaveRow: next = leave_row(); break;
        case Next::TableNav: next = table_nav(); break;
        case Next::Restart: return true;
        case Next::Return: return false;
      }
    }
  }
};

}  // namespace

void Element_table(ElementTable& table, std::int32_t& back) {
  Paracm& p = paracm;
  back = 0;
  p.LASTFLD = 0;
  p.NAV = 0;
  // Must be read before the run, because leaving the table clears the flag; new_input depends on
  // it for the whole table, restarts included.
  p.NEWFLAG = aqvocm.VISIT(table.visit);
  Run run(table);
  while (run.run()) {
  }
  if (p.NAV == kNavPageBack) back = 1;
}

// Exactly one accessor of a column is set, and Run tells the cell type by which one it is. The
// cell must return a reference into the model, as entries are written through it.
TableColumn real_column(std::function<float&(std::int32_t row)> cell) {
  TableColumn c;
  c.real = std::move(cell);
  return c;
}
TableColumn integer_column(std::function<std::int32_t&(std::int32_t row)> cell) {
  TableColumn c;
  c.integer = std::move(cell);
  return c;
}
TableColumn text_column(std::function<rt::Chars<80>&(std::int32_t row)> cell) {
  TableColumn c;
  c.text = std::move(cell);
  return c;
}

// Kinds count from 1. Column c of the table is column c of the element, which the slope, edge and
// connection checks rely on. The accessors capture kind and c by value, since they outlive this
// call.
std::vector<TableColumn> element_columns(std::int32_t kind) {
  std::vector<TableColumn> columns;
  for (std::int32_t c = 1; c <= kElementColumns[kind - 1]; ++c) {
    columns.push_back(real_column([kind, c](std::int32_t r) -> float& { return element(aqvocm, kind, r, c); }));
  }
  return columns;
}

}  // namespace tes
