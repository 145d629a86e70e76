// BKN3: the table editor of the job's bar positions (shape, diameter, legs, orientation,
// total length), with insert, delete, lock, the point editor of a free shape and the
// sketch window; Bkn3ed: the highlighted shape picture of the background mask.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "foundation/common/numbers.h"
#include "foundation/detail/boka3.h"
#include "foundation/frame/conversion.h"
#include "foundation/frame/round_steel.h"
#include "framework/project/openan.h"
#include "framework/screen/fields.h"
#include "framework/screen/lists.h"
#include "framework/screen/manager.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/boka_inc.h"
#include "incl/bokbew.h"
#include "incl/fundih.h"
#include "incl/mpull.h"
#include "incl/tabelle_com.h"
#include "incl/tes_mqw.h"
#include "rt/units.h"
#include "timber/common/pomoc.h"
#include "timber/common/window_image.h"

namespace tes {

BarTable bar_table;

namespace {

constexpr std::string_view kMasks = "BOKARECH.MSK";
constexpr std::int32_t kRows = 20;           // positions the editor offers
constexpr std::uint8_t kOpen = 2;            // PSC(r,5): the position is open for editing
constexpr std::int32_t kFree = 13;           // the free shape
constexpr std::int32_t kShownDiameters = 6;  // entries of the diameter list shown at a time
constexpr std::int32_t kDiameterValueField = 202;

// Legs of the shape codes 1 to 13 (points for the free shape).
constexpr std::array<std::uint8_t, 14> kLegs = {0, 1, 2, 3, 5, 2, 3, 4, 5, 3, 4, 5, 5, 0};

bool oriented(int code) { return code == 2 || code == 3 || code == 7 || code == 9 || code == 10 || code == 11; }
std::int32_t legs_of(int code) { return code >= 1 && code <= 13 ? kLegs[static_cast<std::size_t>(code)] : 0; }

constexpr double kPositive = 0.000001;  // a leg that must be above 0 is at least this

// Whether leg k of a position of this shape may be v when entered or checked: 0 it may,
// else the message. A leg that must be above 0 is at least `least`, one that may be 0 is
// not below -least.
std::int32_t leg_fault(int code, int k, double v, double least = kPositive) {
  const bool zero_ok = (code == 2 && k == 2) || (code == 8 && k == 5);
  if (code == 12 && k == 5) return 0;
  if (zero_ok) return v < -least ? -25 : 0;
  return v < least ? -3 : 0;
}

// Picture rectangles of the shape codes in the background mask: x and width in thirds of
// a text column, y and height in 1/7.2 of a text row.
struct Picture {
  float x, w, y, h;
};
constexpr std::array<Picture, 13> kPictures = {{{5.25f, 51.0f, 111.6f, 15.28f},
                                                {5.25f, 51.0f, 126.37f, 15.94f},
                                                {5.25f, 51.0f, 138.51f, 14.5f},
                                                {5.25f, 51.0f, 152.74f, 18.51f},
                                                {57.25f, 30.0f, 111.6f, 29.13f},
                                                {57.25f, 30.0f, 137.31f, 33.94f},
                                                {86.25f, 48.75f, 111.6f, 26.23f},
                                                {86.25f, 38.25f, 137.31f, 33.94f},
                                                {135.0f, 55.5f, 111.6f, 23.56f},
                                                {124.5f, 81.75f, 136.0f, 22.0f},
                                                {124.5f, 81.75f, 153.18f, 21.58f},
                                                {190.5f, 45.75f, 111.6f, 34.46f},
                                                {206.25f, 30.0f, 145.54f, 25.72f}}};

void recolour(std::uint8_t code, std::int32_t from, std::int32_t to) {
  if (code < 1 || code > 13) return;
  const Picture& p = kPictures[code - 1];
  const double x = p.x, w = p.w, y = p.y, h = p.h;
  const std::int32_t row = num::itrunc(y / double(7.2f)) + 1, column = num::itrunc(x / 3) + 1;
  const std::int32_t rows = num::itrunc(h / double(7.2f)), columns = num::itrunc(w / 3);
  const std::int32_t left = num::nint(x - 3.0 * (column - 1));
  const std::int32_t top = num::nint(y - double(7.2f) * (row - 1));
  const std::int32_t right = num::nint(w - 3.0 * (columns - 1) - left);
  const std::int32_t bottom = num::nint(h - double(7.2f) * (rows - 1) - top);
  Lmchco(row, column, rows, columns, dostoqw(left), dostoqw2(top), dostoqw(right), dostoqw2(bottom), from, to);
}

std::string i_format(std::int32_t v, std::string_view fmt, std::size_t width) {
  rt::Chars<12> out;
  const rt::Item items[] = {rt::item(v)};
  (void)rt::write_internal(out.ref(), fmt, items);
  return std::string(out.view().substr(0, width));
}
std::string f_format(float v, std::string_view fmt, std::size_t width) {
  rt::Chars<12> out;
  const rt::Item items[] = {rt::item(v)};
  (void)rt::write_internal(out.ref(), fmt, items);
  return std::string(out.view().substr(0, width));
}

bool in_list(double mm) {
  for (std::int32_t i = 1; i <= bar_table.m; ++i)
    if (double(bar_table.diameter(i)) == mm) return true;
  return false;
}

bool used_by_placement(std::int32_t r) {
  const std::int32_t m = std::clamp(fundih.JOBI(61), 0, static_cast<std::int32_t>(kPlacements));
  for (std::int32_t i = 1; i <= m; ++i)
    if (bokbew.PLC(i, 1) == r) return true;
  return false;
}

// Moves the placements' position numbers from r on by `by`.
void shift_placements(std::int32_t r, int by) {
  const std::int32_t m = std::clamp(fundih.JOBI(61), 0, static_cast<std::int32_t>(kPlacements));
  for (std::int32_t i = 1; i <= m; ++i) {
    const int p = bokbew.PLC(i, 1);
    if (p >= r) bokbew.PLC(i, 1) = static_cast<std::uint8_t>(std::clamp(p + by, 0, int(kCodeMax)));
  }
}

void copy_row(long to, long from) {
  for (long k = 1; k <= 31; ++k) bokbew.PSR(to, k) = bokbew.PSR(from, k);
  for (long k = 1; k <= 5; ++k) bokbew.PSC(to, k) = bokbew.PSC(from, k);
}

void mark_changed() { fundih.JOBI(80) |= kJobFlagChanged; }
void change_real(float& stored, float v) {
  if (std::fabs(double(v) - stored) > double(0.00001f)) mark_changed();
  stored = v;
}
void change_code(std::uint8_t& stored, std::uint8_t v) {
  if (v != stored) mark_changed();
  stored = v;
}

// The append row as the editor prepares it on entry.
void preset_append_row(long r) {
  for (long k = 5; k <= 31; ++k) bokbew.PSR(r, k) = 0.0f;
  bokbew.PSC(r, 1) = 3;
  bokbew.PSC(r, 2) = 3;
  bokbew.PSC(r, 3) = 0;
  bokbew.PSC(r, 4) = 1;
  bokbew.PSC(r, 5) |= kOpen;
}

// The mask state back to plain: a button that acts ends the jump that reached it, and so
// does a jump into a locked row.
void plain_mask() {
  std::int32_t plain = 1;
  Lmgpma(1, 1, plain);
}

// What a row's fields ended with.
enum class Then { Table, Leave, After };

struct Editor {
  std::int32_t c0 = 0, T = 0, B = 0, R = 0;
  std::int32_t offset = 0;  // frame offset of the higher resolution classes
  std::int32_t n = 0;
  std::int32_t r = 1, line = 0, state = 1, code = 0;
  std::int32_t append = 0;
  bool shape_changed = false, lock_toggled = false;
  std::uint8_t last = 0;
  std::int32_t k = 4;  // key result of the row's last field

  bool has_append() const { return n < kRows; }
  std::int32_t table_rows() const { return has_append() ? n + 1 : n; }
  bool append_row() const { return r > n; }
  bool open() const { return (bokbew.PSC(r, 5) & kOpen) != 0; }
  int shape() const { return bokbew.PSC(r, 1); }

  // Commands 0, 10 and 11 take the row count and give the current row back.
  void table(std::int32_t action, std::int32_t rows) {
    std::int32_t a = action;
    r = rows;
    tabelle(a, r, line, state, code);
  }
  void navigate(std::int32_t action) {
    std::int32_t a = action;
    tabelle(a, r, line, state, code);
  }

  void show(std::int32_t column, std::int32_t width, std::string_view text) const {
    Lmprin(1, 2, column, line, width, text, 1);
  }
  void blank(std::int32_t column, std::int32_t width) const { Lmfill(line, column, 1, width, 2); }
  void number() const { show(c0 + 1, 3, append_row() ? std::string(" =>") : i_format(r, "(i3)", 3)); }
  void total() const { show(c0 + 54, 7, f_format(bokbew.PSR(r, 3), "(F7.3)", 7)); }
  void point_button() const {
    Lmknop(c0 + 17, line, 20, msktxt(8).view().substr(0, 20), 10, bokbew.PSC(r, 2) >= 2 ? 1 : 0);
  }
  // The frame round the row's leg cells (columns c0+17 to `last_col`).
  void leg_frame(std::int32_t last_col, std::int32_t slot) const {
    Lmumra(line, c0 + 17, line, last_col, 0, dostoqw2(-6) + offset, 0, dostoqw2(7), slot, 4);
  }

  void buttons() const {
    std::int32_t kc = 0, hit = 0;
    Lmtein(c0 + 7, B, 7, msktxt(1).view().substr(0, 7), 2, kc, 1, 1, hit);
    Lmtein(c0 + 1, B, 6, msktxt(2).view().substr(0, 6), 3, kc, 1, 1, hit);
    Lmtein(R - 13, B, 16, msktxt(7).view().substr(0, 16), 7, kc, 1, 1, hit);
    Lmtein(R - 28, B, 15, msktxt(9).view().substr(0, 15), 4, kc, 1, 1, hit);
    Lmtief(B, c0 + 15, 28, std::string(28, ' '));
  }
  bool hit(std::int32_t column, std::int32_t width, std::int32_t line_no, std::int32_t hot) const {
    std::int32_t kc = 0, h = 0;
    Lmtein(column, B, width, msktxt(line_no).view().substr(0, static_cast<std::size_t>(width)), hot, kc, 2, 1, h);
    return h != 0;
  }

  void start();
  enum class Start { First, Diameter, Back };
  Then row(Start from);
  Then field(int f, std::int32_t& c);
  Then locked_row();
  // The fields: each takes and checks its value, or asks again; c is its key result.
  void shape_field(std::int32_t& c);
  void diameter_field(std::int32_t& c);
  void leg_field(int leg, std::int32_t& c);
  void orientation_field(std::int32_t& c);
  // After the row: whether it runs again, from its start or from the diameter.
  enum class Again { No, Start, Diameter };
  Again after_row();
  bool test_buttons();
  void point_editor();
  void sketch();
  void remove();
  void insert();
  void renumber(std::int32_t from) const;
  bool final_check();
  std::int32_t run();
};

void Editor::start() {
  offset = tes_mqw.res >= 2 ? -1 : 0;
  for (std::size_t i = 0; i < kListItems; ++i) {
    mpull.item_text[i].blank();
    mpull.value_text[i].blank();
    mpull.item_value[i] = 0.0f;
    mpull.item_state[i] = 0;
  }
  mpull.item_count = 0;
  std::int32_t closed = 0;
  Closan(9, closed);
  bar_table_load();
  Eas();
  n = std::clamp(fundih.JOBI(60), 0, static_cast<std::int32_t>(kPositions));
  state = 1;
  append = n == 0 ? 2 : 0;
  shape_changed = lock_toggled = false;
  rdmsk(kMasks, 200);
  rdmsk(kMasks, 30);
  c0 = mskpar(2);
  T = mskpar(1) + mskpar(3) + 2;
  B = mskpar(1) + mskpar(3) + mskpar(5) - 97;
  R = mskpar(4) - 3;
  line = 0;
  table(0, table_rows());
  rdmsk(kMasks, 31);
  if (has_append()) preset_append_row(n + 1);
  buttons();
}

// The diameter with the list's diameters offered; the field again until the value is one
// of them.
void Editor::diameter_field(std::int32_t& c) {
  const std::int32_t m = bar_table.m;
  float shown = num::store(double(bokbew.PSR(r, 4)) * 1000.0);
  if (shown < 0.1f && m > 0) shown = bar_table.diameter(1);
  std::int32_t current = 0;
  for (std::int32_t j = 1; j <= m; ++j)
    if (bar_table.diameter(j) == shown) current = j;
  const std::int32_t visible = std::min(kShownDiameters, m);
  std::int32_t first = 1;
  if (current >= 1 && current < m) first = std::max(1, current - visible + 2);
  else if (current == m && m > 0) first = std::max(1, m - visible + 1);
  for (;;) {
    float value = shown;
    rt::Chars<80> text;
    Lmpull();
    mpull.kind = kChoiceList;
    mpull.item_width = 4;
    mpull.item_count = visible;
    mpull.list_row = line;
    mpull.list_col = c0 + 17;
    mpull.total_entries = m;
    mpull.scrolling = m > visible ? 1 : 0;
    mpull.first_entry = first;
    for (;;) {
      for (std::int32_t i = 0; i < visible; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::int32_t e = mpull.first_entry + i;
        if (e > m) {
          mpull.item_text[at].blank();
          mpull.item_disabled[at] = 1;
          continue;
        }
        const std::string entry = " " + i_format(num::nint(bar_table.diameter(e)), "(i2)", 2) + " ";
        mpull.item_text[at] = entry;
        mpull.value_text[at].blank();
        float v = 0.0f;
        const rt::Item items[] = {rt::item(v)};
        (void)rt::read_internal(std::string_view(entry).substr(1, 2), "(f2.0)", items);
        mpull.item_value[at] = v;
        mpull.item_state[at] = kDiameterValueField;
        mpull.item_disabled[at] = 0;
      }
      mpull.help_no = -44;
      Fne(c0 + 14, line, 4, "f2.0", shown, 'N', shown, "", c, state, value, text.ref());
      if (mpull.reentry == 1 || mpull.reentry == 2 || mpull.reentry == 999) continue;
      break;
    }
    if (c != 0 && c != 999) return;
    c = 0;
    const double entered = num::nint(value);
    if (!in_list(entered)) {
      Pomoc(-18);
      continue;
    }
    change_real(bokbew.PSR(r, 4), num::store(entered * double(0.001f)));
    return;
  }
}

void Editor::shape_field(std::int32_t& c) {
  for (;;) {
    Bkn3ed(last, bokbew.PSC(r, 1), line, state);
    float value = 0.0f;
    const float stored = bokbew.PSC(r, 1);
    const float above = r > 1 ? bokbew.PSC(r - 1, 1) : stored;
    rt::Chars<80> text;
    mpull.help_no = -43;
    Fne(c0 + 9, line, 4, "F2.0", stored, 'N', above, "", c, state, value, text.ref());
    if (c != 0 && c != 999) return;
    c = 0;
    const std::int32_t code = num::nint(value);
    if (code < 1 || code > 13) {
      Pomoc(-6);
      continue;
    }
    const bool changed = code != bokbew.PSC(r, 1);
    if (changed && used_by_placement(r)) {
      Pomoc(-13);
      continue;
    }
    // A free shape's point count stays when the shape stays.
    if (changed || code != kFree) bokbew.PSC(r, 2) = static_cast<std::uint8_t>(legs_of(code));
    state = 1;
    shape_changed = true;
    if (code == kFree) point_button();
    else blank(c0 + 17, 20);
    change_code(bokbew.PSC(r, 1), static_cast<std::uint8_t>(code));
    if (changed && code == kFree) bokbew.PSR(r, 5) = bokbew.PSR(r, 6) = 0.0f;
    BKNGBH(r);
    Bkn3ed(last, bokbew.PSC(r, 1), line, state);
    return;
  }
}

void Editor::leg_field(int leg, std::int32_t& c) {
  const long col = 4 + leg;
  const std::int32_t column = c0 + 18 + 7 * (leg - 1);
  for (;;) {
    float value = 0.0f;
    const float stored = bokbew.PSR(r, col);
    const bool above_free = r > 1 && bokbew.PSC(r - 1, 1) == kFree;
    const float above = r > 1 && !above_free ? bokbew.PSR(r - 1, col) : stored;
    rt::Chars<80> text;
    mpull.help_no = -45;
    Fne(column, line, 4, "F6.3", stored, 'N', above, "", c, state, value, text.ref());
    if (c != 0 && c != 999) return;
    c = 0;
    if (const std::int32_t fault = leg_fault(shape(), leg, value); fault != 0) {
      Pomoc(fault);
      continue;
    }
    change_real(bokbew.PSR(r, col), value);
    BKNGBH(r);
    total();
    return;
  }
}

void Editor::orientation_field(std::int32_t& c) {
  for (;;) {
    rdpull(1);
    if (mpull.selection < 0) mpull.selection = -mpull.selection;
    mpull.list_row = line + 2;
    mpull.item_value[1] = 1101.0f;
    mpull.item_value[2] = 1101.0f;
    const int o = std::clamp(int(bokbew.PSC(r, 3)), 0, 3);
    const rt::Chars<80> shown = msktxt(o + 3);
    const int ao = r > 1 ? std::clamp(int(bokbew.PSC(r - 1, 3)), 0, 3) : o;
    const rt::Chars<80> above = msktxt(ao + 3);
    rt::Chars<11> text;
    float value = 0.0f;
    mpull.help_no = -46;
    mpull.help2 = -47;
    Fne(c0 + 63, line, 11, shown.view().substr(0, 11), 0.0f, 'S', 0.0f, above.view().substr(0, 11), c, state,
        value, text.ref());
    if (c != 0 && c != 999) return;
    c = 0;
    for (int i = 3; i <= 6; ++i) {
      if (rt::Chars<11>(msktxt(i).view().substr(0, 11)) == text) {
        change_code(bokbew.PSC(r, 3), static_cast<std::uint8_t>(i - 3));
        return;
      }
    }
    // A text that names no orientation is offered again.
  }
}

// One field of an editable row: Then::After to go on with the next field.
Then Editor::field(int f, std::int32_t& c) {
  if (f == 1) shape_field(c);
  else if (f == 2) diameter_field(c);
  else if (f <= 7) leg_field(f - 2, c);
  else orientation_field(c);
  if (c == 3) return Then::Leave;
  if (c == 1 || c == 5) return Then::Table;
  return Then::After;
}

// A locked row: its values shown, and the input resting in the hidden field below it.
Then Editor::locked_row() {
  Bkn3ed(last, bokbew.PSC(r, 1), line, state);
  const int s = shape();
  show(c0 + 9, 2, i_format(s, "(i2)", 2));
  show(c0 + 14, 3, f_format(num::store(double(bokbew.PSR(r, 4)) * 1000.0), "(F3.0)", 3));
  if (s != kFree) {
    const std::int32_t legs = legs_of(s);
    for (int k = 1; k <= 5; ++k) {
      const std::int32_t column = k == 1 ? c0 + 17 : c0 + 25 + 7 * (k - 2);
      const std::int32_t width = k == 1 ? 8 : 7;
      if (k > legs) {
        blank(column, width);
        continue;
      }
      const std::string v = f_format(bokbew.PSR(r, 4 + k), "(F6.3)", 6);
      show(column, width, k == 1 ? "  " + v : " " + v);
    }
  }
  total();
  if (oriented(s)) show(c0 + 63, 11, msktxt(std::clamp(int(bokbew.PSC(r, 3)), 0, 3) + 3).view().substr(0, 11));
  else blank(c0 + 63, 11);

  std::int32_t mask = 0, jrow = 0, jcol = 0;
  Lmgpma(0, 6, jrow);
  Lmgpma(0, 7, jcol);
  Lmgpma(0, 1, mask);
  if (jrow == line && jcol >= 3 && jcol <= 77 && !(s == kFree && jcol >= c0 + 17 && jcol <= c0 + 25 && mask > 1))
    plain_mask();
  std::int32_t c = 4;
  if (state != 1) {
    Lmgpma(0, 1, mask);
    if (mask == 1 || jrow == line) {
      Lmumra(line, c0 + 1, line, c0 + 74, 0, dostoqw2(-6) + offset, 0, dostoqw2(7), 6, 4);
      plain_mask();
    }
    Lmgpma(0, 1, mask);
    if (mask == 1) {
      float value = 0.0f;
      rt::Chars<80> text;
      mpull.help_no = -48;
      Fne(79, line + 19, 4, "F1.0", 0.0f, 'N', 0.0f, "", c, state, value, text.ref());
      std::int32_t target = line;
      Lmgpma(1, 6, target);
      Lmumra(line, c0 + 1, line, c0 + 74, 0, dostoqw2(-6) + offset, 0, dostoqw2(7), 2, 4);
      if (s == kFree) {
        Lmumra(line, c0 + 17, line, c0 + 37, dostoqw(-4), dostoqw2(-6) + offset, dostoqw(-5), dostoqw2(-6) + offset,
               11, 1);
        Lmumra(line, c0 + 17, line, c0 + 37, dostoqw(-4), dostoqw2(7), dostoqw(-5), dostoqw2(7), 11, 1);
      }
    }
  }
  k = c;
  if (c == 3) return Then::Leave;
  if (c == 1 || c == 5 || c == 2) return Then::Table;
  return Then::After;
}

// The fields of row r in order; a field that is not offered passes the cursor on.
Then Editor::row(Start from) {
  if (append == 2) state = 1;
  if (from == Start::First) {
    number();
    if ((state == 1 || append_row()) && shape() == kFree) point_button();
  }
  if (!open() && !append_row()) return locked_row();
  int f = from == Start::Back ? 8 : from == Start::Diameter ? 2 : 1;
  std::int32_t c = from == Start::Back ? 2 : 4;
  for (;;) {
    if (f < 1) {
      k = 2;
      return Then::Table;
    }
    if (f > 8) {
      k = c;
      return Then::After;
    }
    const int s = shape();
    bool offered = true;
    if (f >= 3 && f <= 7) {
      const int leg = f - 2;
      offered = leg <= legs_of(s) && s != kFree;
      if (leg == 1 && offered) {
        leg_frame(c0 + 38, 2);
        blank(c0 + 17, 1);
        blank(c0 + 24, 1);
        blank(c0 + 31, 1);
      }
      if (!offered && s != kFree) {
        bokbew.PSR(r, 4 + leg) = 0.0f;
        blank(c0 + 18 + 7 * (leg - 1), 6);
      }
    } else if (f == 8) {
      total();
      offered = oriented(s);
      if (!offered) {
        bokbew.PSC(r, 3) = 0;
        blank(c0 + 63, 11);
      }
    }
    if (!offered) {
      f += c == 2 ? -1 : 1;
      continue;
    }
    const Then then = field(f, c);
    if (then == Then::Leave) return then;
    if (then == Then::Table) {
      k = c;
      return then;
    }
    f += c == 2 ? -1 : 1;
  }
}

Editor::Again Editor::after_row() {
  if (k == 0 && r == n && append == 0 && has_append()) {
    state = 1;
    append = 2;
    return Again::No;
  }
  if (k == 0 && append_row()) {
    n += 1;
    number();
    fundih.JOBI(60) = n;
    mark_changed();
    if (n < kRows) {
      const long a = n + 1;
      for (long j = 5; j <= 31; ++j) bokbew.PSR(a, j) = 0.0f;
      bokbew.PSC(a, 1) = bokbew.PSC(n, 1);
      bokbew.PSC(a, 2) = bokbew.PSC(n, 1) == kFree ? 0 : bokbew.PSC(n, 2);
      bokbew.PSC(a, 3) = 0;
      bokbew.PSC(a, 4) = bokbew.PSC(n, 4);
      bokbew.PSC(a, 5) |= kOpen;
      append = 2;
      table(11, n + 1);
    }
  }
  if (shape_changed) {
    shape_changed = false;
    state = 2;
    return Again::Diameter;
  }
  if (append == 2) {
    state = 2;
    append = 1;
    return Again::Start;
  }
  if (lock_toggled) {
    lock_toggled = false;
    state = 2;
    return Again::Start;
  }
  return Again::No;
}

void Editor::point_editor() {
  std::int32_t jrow = 0, jcol = 0;
  Lmgpma(0, 6, jrow);
  Lmgpma(0, 7, jcol);
  savwin(1);
  Lmfens(2, 2, 22, 78);
  std::int32_t p = r;
  BKN3P(p);
  reswin(1);
  rdmsk(kMasks, 31);
  BKNGBH(r);
  total();
  point_button();
  Lmgpma(1, 6, jrow);
  Lmgpma(1, 7, jcol);
}

void Editor::sketch() {
  const int s = shape();
  if (!in_list(num::nint(double(bokbew.PSR(r, 4)) * 1000.0))) return Pomoc(-18);
  if (s < 1 || s > 13) return Pomoc(-6);
  if (s == kFree && bokbew.PSC(r, 2) < 2) return Pomoc(-49);
  if (s != kFree) {
    for (int k2 = 1; k2 <= legs_of(s); ++k2)
      if (leg_fault(s, k2, bokbew.PSR(r, 4 + k2), double(0.0001f)) != 0) return Pomoc(-51);
  }
  savwin(1);
  Lmfens(3, 2, 21, 77);
  BKN3Z(r);
  reswin(1);
  rdmsk(kMasks, 31);
}

void Editor::remove() {
  if (append_row()) return Pomoc(-1);
  if (used_by_placement(r)) return Pomoc(-10);
  const std::int32_t was = n;
  n -= 1;
  fundih.JOBI(60) = n;
  for (long i = r; i <= std::min<long>(n + 1, kPositions - 1); ++i) copy_row(i, i + 1);
  shift_placements(r, -1);
  mark_changed();
  if (was == kRows) {
    // The freed last row is the append row from now on.
    preset_append_row(n + 1);
    state = 1;
    Lmfill(B - 1, c0 + 5, 1, R - 4, 2);
  } else {
    table(10, table_rows());
  }
  renumber(r);
  if (r > n) append = 2;
}

void Editor::insert() {
  if (n + 2 > kRows) return Pomoc(-4);
  if (append_row() || n == 0) return Pomoc(-2);
  for (long i = n + 1; i >= r; --i) copy_row(i + 1, i);
  shift_placements(r, 1);
  mark_changed();
  n += 1;
  fundih.JOBI(60) = n;
  table(10, table_rows());
  renumber(r + 1);
}

// The numbers of the rows from `from` on, while their screen rows lie above the buttons.
void Editor::renumber(std::int32_t from) const {
  for (std::int32_t i = from, l = line + (from - r); i <= table_rows() && l < B - 1; ++i, ++l) {
    const std::string text = i > n ? std::string(" =>") : i_format(i, "(i3)", 3);
    Lmprin(1, 2, c0 + 1, l, 3, text, 1);
  }
}

// The buttons after a row: true when one of them acted.
bool Editor::test_buttons() {
  std::int32_t jrow = 0, jcol = 0, word8 = 0;
  Lmgpma(0, 6, jrow);
  Lmgpma(0, 7, jcol);
  Lmgpma(0, 8, word8);
  if (shape() == kFree) {
    // A jump target on the button's cells counts as a hit too (no field of a free-shape
    // row lies there); the jump target of a field of the row does not.
    std::int32_t kc = 0, h = 0;
    Lmtein(c0 + 17, line, 20, msktxt(8).view().substr(0, 20), 10, kc, 2, 1, h);
    const bool on_button = jrow == line && jcol >= c0 + 17 && jcol <= c0 + 36;
    if (h != 0 || on_button || word8 > 0) {
      plain_mask();
      point_editor();
      return true;
    }
  }
  if (hit(R - 13, 16, 7, 7)) {
    plain_mask();
    sketch();
    return true;
  }
  if (hit(R - 28, 15, 9, 4)) {
    bokbew.PSC(r, 5) ^= kOpen;
    std::int32_t row_to = open() ? line : line + 19, col_to = open() ? c0 + 9 : 79;
    Lmgpma(1, 6, row_to);
    Lmgpma(1, 7, col_to);
    state = 1;
    lock_toggled = true;
    return true;
  }
  Lmgpma(0, 6, jrow);
  if (jrow == 25) return false;
  if (hit(c0 + 1, 6, 2, 3)) {
    plain_mask();
    remove();
    return true;
  }
  if (hit(c0 + 7, 7, 1, 2)) {
    plain_mask();
    insert();
    return true;
  }
  return false;
}

// The check of every position on leaving: false (with the message) at the first fault.
bool Editor::final_check() {
  if (n == 0) {
    Pomoc(-8);
    return false;
  }
  for (std::int32_t i = 1; i <= std::min(n, static_cast<std::int32_t>(kPositions)); ++i) {
    const std::string no = i_format(i, "(i2)", 2);
    const int s = bokbew.PSC(i, 1);
    if (s == kFree && bokbew.PSC(i, 2) < 2) {
      Pomocq(-60, 26, 22, 2, no);
      return false;
    }
    if (s >= 1 && s < kFree) {
      for (int k2 = 1; k2 <= legs_of(s); ++k2) {
        if (leg_fault(s, k2, bokbew.PSR(i, 4 + k2)) != 0) {
          Pomocq(-9, 21, 22, 2, no);
          return false;
        }
      }
    }
    if (!in_list(num::nint(double(bokbew.PSR(i, 4)) * 1000.0))) {
      Pomocq(-61, 26, 22, 2, no);
      return false;
    }
    if (s < 1 || s > 13) {
      Pomocq(-62, 22, 22, 2, no);
      return false;
    }
  }
  if (const JobFault f = job_check(); f.message == -88) {
    job_fault_message(f);
    return false;
  }
  for (std::int32_t i = 1; i <= n; ++i) BKNGBH(i);
  return true;
}

std::int32_t Editor::run() {
  start();
  std::int32_t from = 4;  // the result that brought the cursor to the row
  for (;;) {
    navigate(3);
    if (n >= B - T && append == 0) append = 1;
    std::int32_t action = 4;
    if (r <= n || append != 0) {
      Then then = row(from == 2 ? Start::Back : Start::First);
      bool acted = false;
      while (then == Then::After) {
        const Again again = after_row();
        if (again == Again::No) {
          if (state != 1) acted = test_buttons();
          break;
        }
        then = row(again == Again::Diameter ? Start::Diameter : Start::First);
      }
      if (then == Then::Leave) return 3;
      if (acted) {
        from = 4;
        continue;
      }
      if (then == Then::Table) action = k;
    } else {
      blank(c0 + 1, R - 1);
    }
    if (state == 1 && action == 4 && line >= tabelle_com.first_row + tabelle_com.visible && r < table_rows()) {
      // The window is drawn: editing starts at its first row.
      state = 2;
      r = tabelle_com.above + 1;
      from = 4;
      continue;
    }
    from = action;
    navigate(action);
    if (code == 3) return 3;
    if (code == 2 || code == 4 || code == 5) continue;
    if (final_check()) return code;
    from = 4;
  }
}

}  // namespace

void bar_table_load() {
  qswlesen();
  const std::int32_t list = std::max(named_list(boka.RSLIST), 1);
  BarTable& t = bar_table;
  t = BarTable{};
  t.m = std::clamp(rund_new.n(list), 0, static_cast<std::int32_t>(kRoundSteelBars));
  for (long j = 1; j <= t.m; ++j) {
    t.diameter(j) = rund_new.value1(list, j);
    t.third(j) = rund_new.value3(list, j);
  }
}

void Bkn3ed(std::uint8_t& last, std::uint8_t code, std::int32_t screen_row, std::int32_t state) {
  if (code == last || state == 1) return;
  std::int32_t mask = 0, cursor = 0;
  Lmgpma(0, 1, mask);
  Lmgpma(0, 3, cursor);
  if (mask > 1 && cursor != screen_row) return;
  recolour(last, 16, 15);
  recolour(code, 15, 16);
  last = code;
}

void BKN3(std::int32_t& key) {
  set_save_hook([] { Belmsk(1); });
  Editor e;
  key = e.run();
  if (key == 3) Eas();
}

}  // namespace tes
