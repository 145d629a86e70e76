// BKN4: the bar-placement editor. A scrolling table of the job's placements (at most 49),
// a panel of buttons and drawing-option check boxes under it and a small drawing of the
// footing beside the panel. Every stored change goes straight into the placement table of
// the job and sets the changed bit 8 of JOBI(80); the job file is written by the driver.
//
// Rows of 49 and more placements have no empty row below them: the table then shows the
// placements only, and nothing is preset or written past the job's arrays.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/detail/bkn4_options.h"
#include "foundation/detail/boka3.h"
#include "framework/project/help.h"
#include "framework/screen/fields.h"
#include "framework/screen/lists.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/boka_inc.h"
#include "incl/bokbew.h"
#include "incl/fundih.h"
#include "incl/maske.h"
#include "incl/mpull.h"
#include "incl/tabelle_com.h"
#include "incl/tes_mqw.h"
#include "ostrel/tabframe.h"
#include "rt/io_item.h"
#include "rt/units.h"
#include "timber/common/pomoc.h"
#include "timber/common/window_image.h"

namespace tes {

namespace {

constexpr std::string_view kMaskFile = "BOKARECH.MSK";
constexpr std::string_view kOptionMasks = "fdmt_ein.msk";
constexpr std::int32_t kTableRows = 49;   // rows the table offers at most
constexpr std::int32_t kHiddenRows = 19;  // the end-of-row field of a closed row lies this far below
constexpr float kSame = 0.00001f;         // reals closer than this count as unchanged

// The fields of a row in column order.
enum Field { kPos = 1, kKind, kDir, kX, kY, kZ, kCount, kSpacing, kMark1, kMark2, kEndField, kPastLast };

enum class RowState { Normal, Full, Appending };

// What ended the editing of a row.
enum class RowEnd { Confirmed, Navigate, Leave };

std::string fmt_int(const char* format, std::int32_t v) {
  rt::Chars<16> out;
  rt::Item items[] = {rt::item(v)};
  rt::write_internal(out.ref(), format, items);
  return std::string(out.view());
}

std::string fmt_real(const char* format, float v) {
  rt::Chars<16> out;
  rt::Item items[] = {rt::item(v)};
  rt::write_internal(out.ref(), format, items);
  return std::string(out.view());
}

std::string cut(const std::string& s, std::size_t n) { return s.substr(0, std::min(s.size(), n)); }

// Row `from` of the placement table copied into row `to`: codes, values, marks and angle.
void copy_placement(std::int32_t to, std::int32_t from) {
  for (std::int32_t k = 1; k <= 5; ++k) bokbew.PLC(to, k) = bokbew.PLC(from, k);
  for (std::int32_t k = 1; k <= 4; ++k) bokbew.PLR(to, k) = bokbew.PLR(from, k);
  boka.PLN(to) = boka.PLN(from);
  bokbew.PLI(to) = bokbew.PLI(from);
}

class Editor {
 public:
  std::int32_t run();

 private:
  auto& b() const { return bokbew; }
  std::int32_t n() const { return fundih.JOBI(61); }
  std::int32_t options() const { return fundih.JOBI(50); }
  // Rows the table holds: the placements and, below 49 of them, the empty row.
  std::int32_t table_rows() const { return n() < kTableRows ? n() + 1 : std::max(n(), 1); }
  bool is_placement(std::int32_t i) const { return i >= 1 && i <= n(); }
  bool open(std::int32_t i) const { return (b().PLC(i, 5) & 2) != 0; }
  // The bar position of row i, 0 when the row names none of the job's positions.
  std::int32_t position(std::int32_t i) const {
    const std::int32_t p = b().PLC(i, 1);
    return p >= 1 && p <= std::min<std::int32_t>(fundih.JOBI(60), kPositions) ? p : 0;
  }
  std::int32_t shape(std::int32_t i) const { return position(i) != 0 ? b().PSC(position(i), 1) : 0; }
  std::int32_t kind(std::int32_t i) const { return b().PLC(i, 4); }
  bool angled(std::int32_t i) const { return kind(i) == 6 || kind(i) == 7; }
  bool mark_shown(std::int32_t bit) const { return (options() & 64) != 0 && (options() & bit) != 0; }
  void changed() const { fundih.JOBI(80) |= kJobFlagChanged; }

  std::string text(std::int32_t k) const { return std::string(texts_[static_cast<std::size_t>(k - 1)].view()); }
  std::string kind_text(std::int32_t k) const {
    return k >= 1 && k <= 8 ? text(6).substr(static_cast<std::size_t>(7 * k - 7), 5) : std::string(5, ' ');
  }
  std::string dir_text(std::int32_t d) const { return text(2 + std::clamp(d, 1, 3)).substr(0, 2); }

  void preset_empty(std::uint8_t v);
  void start();
  void draw_panel();
  void show_row(std::int32_t i, std::int32_t line, std::int32_t from);
  void show_visible();
  void show_marks(std::int32_t bit);
  void after_store(std::int32_t i) const;
  RowEnd edit_row(std::int32_t& code);
  bool enterable(std::int32_t f) const;
  std::int32_t first_field() const;
  std::int32_t field_column(std::int32_t f) const;
  // One field: 0 stored (or nothing to store), else the key result; -1 enter it again.
  std::int32_t field(std::int32_t f, std::int32_t& code);
  // A text field with the list made ready before: the number (1 to entries) of the entry
  // whose text the answer is, 0 (with a beep) for none; code the key result.
  std::int32_t choice(std::int32_t column, std::int32_t width, const std::string& now, std::int32_t help,
                      std::int32_t entries, const std::function<std::string(std::int32_t)>& text_of,
                      std::int32_t& code);
  std::int32_t numeric(std::int32_t column, std::string_view spec, float value, float proposal, float& result,
                       std::int32_t help, std::int32_t row = 0);
  bool end_of_row(std::int32_t& code);
  bool panel();
  bool hit(std::int32_t column, std::int32_t row, std::int32_t width, const std::string& caption,
           std::int32_t hot) const;
  void dialog(std::int32_t which);
  void delete_row();
  void insert_row();
  void resize_table();
  bool finish();
  void area_warning(std::int32_t message, float provided, float required);

  std::array<rt::Chars<80>, 24> texts_;
  std::int32_t L = 0, T = 0, B = 0, R = 0;
  std::int32_t row_ = 1, line_ = 0, pass_ = 1, tcode_ = 4;
  std::int32_t field_ = kPos;
  RowState rs_ = RowState::Normal;
  bool redisplay_ = false, lock_toggle_ = false;
  std::int32_t jump_field_ = 0;  // the field the lock button asks the cursor to
};

// The empty row below the placements: codes v (0 at start-up, 1 after an append), no
// values, both drawing marks, open.
void Editor::preset_empty(std::uint8_t v) {
  if (n() >= kTableRows || n() + 1 > kPlacements) return;
  const std::int32_t i = n() + 1;
  for (std::int32_t k = 1; k <= 4; ++k) {
    b().PLC(i, k) = v;
    b().PLR(i, k) = 0.0f;
  }
  b().PLI(i) = 0;
  boka.PLN(i) = 6;
  b().PLC(i, 5) |= 2;
}

void Editor::start() {
  Eas();
  rs_ = n() == 0 ? RowState::Appending : RowState::Normal;
  redisplay_ = lock_toggle_ = false;
  rdmsk(kMaskFile, 42);
  {
    std::int32_t a = -2, r = 0, l = 0, p = 0, c = 0;
    tabelle(a, r, l, p, c);
  }
  rdmsk(kMaskFile, 40);
  L = mskpar(2);
  T = mskpar(1) + mskpar(3) + 2;
  B = mskpar(1) + mskpar(3) + mskpar(5) - 97;
  R = mskpar(4) - 3;
  {
    std::int32_t a = 0, l = 0;
    row_ = table_rows();
    tabelle(a, row_, l, pass_, tcode_);
  }
  std::int32_t fl = 0, ft = 0, fr = 0, fb = 0;
  ostrel::TAB_N4(fl, ft, fr, fb, tes_mqw.res);
  Lmumra(T - 1, L, B + 1, R + 3, fl, ft, fr, fb, 11, 2);
  rdmsk(kMaskFile, 41);
  for (std::int32_t k = 1; k <= 24; ++k) texts_[static_cast<std::size_t>(k - 1)] = msktxt(k);
  preset_empty(0);
  draw_panel();
  Bkn4zw(options());
}

// Title bar, buttons, check boxes and the frame around the panel.
void Editor::draw_panel() {
  Lmtueb(T - 3, L + 1, R - L + 1, cut(text(10), static_cast<std::size_t>(R - L + 1)));
  const std::string t23 = text(23);
  Lmknop(L + 7, B, 7, cut(text(1), 7), 2, 0);
  Lmknop(L + 1, B, 6, cut(text(2), 6), 2, 0);
  Lmknop(R - 58, B, 9, t23.substr(0, 9), 2, 0);
  Lmknop(R - 49, B, 12, t23.substr(9, 12), 2, fundih.JOBI(52) != 0 ? 1 : 0);
  Lmknop(R - 37, B, 6, t23.substr(21, 6), 2, 0);
  Lmknop(R - 31, B, 13, t23.substr(27, 13), 5, 0);
  Lmknop(R - 18, B, 11, cut(text(18), 11), 2, 0);
  Lmknop(R - 7, B, 10, cut(text(17), 10), 2, 0);
  BKN4KL(options(), L, B + 1);
  Lmumra(B + 4, L, B + 13, L + 13, 0, 0, 0, 0, 11, 2);
}

// The row shown from field `from` on (kPos: all of it), in display form.
void Editor::show_row(std::int32_t i, std::int32_t line, std::int32_t from) {
  if (line < 1 || line > 25) return;
  auto put = [&](std::int32_t column, const std::string& s) {
    Lmprin(1, 2, column, line, static_cast<std::int32_t>(s.size()), s, 1);
  };
  if (from <= kPos) {
    put(L + 1, is_placement(i) ? fmt_int("(i3)", i) : std::string(" =>"));
    const std::int32_t p = b().PLC(i, 1);
    put(L + 7, fmt_int("(i2)", p == 0 ? 1 : p));
  }
  const std::int32_t p = position(i);
  put(L + 13, fmt_int("(i2)", shape(i)));
  put(L + 17, fmt_int("(i2)", p != 0 ? static_cast<std::int32_t>(std::lround(1000.0 * b().PSR(p, 4))) : 0));
  put(L + 20, kind_text(kind(i)));
  put(L + 27, "   ");
  if (angled(i)) put(L + 27, fmt_int("(i3)", b().PLI(i)));
  else put(L + 28, dir_text(b().PLC(i, 2)));
  put(L + 32, fmt_real("(F6.3)", b().PLR(i, 1)));
  put(L + 39, fmt_real("(F6.3)", b().PLR(i, 2)));
  put(L + 46, fmt_real("(F6.3)", b().PLR(i, 3)));
  put(L + 54, fmt_int("(i2)", b().PLC(i, 3)));
  put(L + 58, b().PLC(i, 3) == 1 ? std::string(5, ' ') : fmt_real("(f5.1)", 100.0f * b().PLR(i, 4)));
  if (mark_shown(512)) put(L + 65, (boka.PLN(i) & 2) != 0 ? "J" : "N");
  if (mark_shown(256)) put(L + 70, (boka.PLN(i) & 4) != 0 ? "J" : "N");
  Bkn4rw(i, line);
}

// Every visible row of the table as it stands.
void Editor::show_visible() {
  const TabelleCom& tc = tabelle_com;
  for (std::int32_t pos = 1; pos <= tc.visible; ++pos) {
    const std::int32_t r = tc.above + pos;
    const std::int32_t line = tc.first_row + pos;
    if (line > 25) break;
    Lmfill(line, L + 1, 1, R - L, 2);
    if (r <= table_rows()) show_row(r, line, kPos);
  }
}

// A mark column shown for the visible rows, or erased.
void Editor::show_marks(std::int32_t bit) {
  const TabelleCom& tc = tabelle_com;
  const std::int32_t column = bit == 512 ? L + 65 : L + 70;
  const std::int32_t mask = bit == 512 ? 2 : 4;
  for (std::int32_t pos = 1; pos <= tc.visible; ++pos) {
    const std::int32_t r = tc.above + pos;
    const std::int32_t line = tc.first_row + pos;
    if (line > 25 || r > table_rows()) break;
    const std::string s = mark_shown(bit) ? ((boka.PLN(r) & mask) != 0 ? "J" : "N") : " ";
    Lmprin(1, 2, column, line, 1, s, 1);
  }
}

void Editor::after_store(std::int32_t i) const {
  if (fundih.JOBI(52) != 0) Bkn4zw(options());
  Bkn4rw(i, line_);
}

bool Editor::enterable(std::int32_t f) const {
  const std::int32_t i = row_;
  if (f == kMark1) return mark_shown(512);
  if (f == kMark2) return mark_shown(256);
  if (f == kEndField) return !open(i) && !mark_shown(512) && !mark_shown(256);
  if (!open(i)) return false;
  if (f == kSpacing) return b().PLC(i, 3) >= 2;
  return f >= kPos && f <= kCount;
}

std::int32_t Editor::first_field() const {
  for (std::int32_t f = kPos; f < kPastLast; ++f) {
    if (enterable(f)) return f;
  }
  return kEndField;
}

std::int32_t Editor::field_column(std::int32_t f) const {
  switch (f) {
    case kMark1: return L + 65;
    case kMark2: return L + 70;
    case kEndField: return 79;
    default: return L + 7;
  }
}

std::int32_t Editor::numeric(std::int32_t column, std::string_view spec, float value, float proposal, float& result,
                             std::int32_t help, std::int32_t row) {
  mpull.help_no = help;
  std::int32_t code = 0;
  rt::Chars<80> buffer;
  result = value;
  Fne(column, row != 0 ? row : line_, static_cast<std::int32_t>(spec.size()), spec, value, 'N', proposal, "", code, 2, result,
      buffer.ref());
  return code;
}

std::int32_t Editor::choice(std::int32_t column, std::int32_t width, const std::string& now, std::int32_t help,
                            std::int32_t entries, const std::function<std::string(std::int32_t)>& text_of,
                            std::int32_t& code) {
  mpull.help_no = help;
  rt::Chars<80> answer;
  float unused = 0.0f;
  Fne(column, line_, width, now, 0.0f, 'S', 0.0f, now, code, 2, unused, answer.ref());
  if (code != 0) return 0;
  for (std::int32_t e = 1; e <= entries; ++e) {
    if (rt::equal_padded(answer.view().substr(0, static_cast<std::size_t>(width)), text_of(e))) return e;
  }
  Belmsk(1);
  return 0;
}

std::int32_t Editor::field(std::int32_t f, std::int32_t& code) {
  const std::int32_t i = row_;
  const std::int32_t above = i > 1 ? i - 1 : i;
  auto& c = b().PLC;
  auto& r = b().PLR;
  float v = 0.0f;
  switch (f) {
    case kPos: {
      const float shown = c(i, 1) == 0 ? 1.0f : static_cast<float>(c(i, 1));
      code = numeric(L + 7, "F2.0", shown, static_cast<float>(c(above, 1)), v, -65);
      if (code != 0) return code;
      const long p = std::lround(v);
      if (p < 1 || p > fundih.JOBI(60)) {
        Pomoc(-7);
        return -1;
      }
      if (p != c(i, 1)) {
        c(i, 1) = static_cast<std::uint8_t>(p);
        changed();
        redisplay_ = true;
        show_row(i, line_, kKind);
      }
      after_store(i);
      return 0;
    }
    case kKind: {
      rdpull(2);
      mpull.list_row = line_;
      mpull.selection = 0.0f;  // the entry of the field's text is preselected
      const bool stirrup = shape(i) == 6 || shape(i) == 12;
      mpull.item_disabled[2] = stirrup ? 0 : 1;
      const std::int32_t k =
          choice(L + 20, 5, kind_text(kind(i)), -66, 8, [this](std::int32_t e) { return kind_text(e); }, code);
      if (code != 0) return code;
      if (k == 0) return -1;
      if (Bkn4pa(i, k)) {
        Pomoc(-84);
        return -1;
      }
      if (k == 3 && !stirrup) {
        Pomoc(-52);
        return -1;
      }
      for (std::int32_t j = 1; j <= n(); ++j) {
        if (j == i || c(j, 1) != c(i, 1)) continue;
        if ((c(j, 4) == 3) != (k == 3)) {
          Pomoc(-53);
          return -1;
        }
      }
      if (k != kind(i)) {
        const bool was_angled = angled(i);
        c(i, 4) = static_cast<std::uint8_t>(k);
        changed();
        // The angle and the direction share their columns.
        if (was_angled != angled(i)) {
          Lmprin(1, 2, L + 27, line_, 3, "   ", 1);
          if (angled(i)) Lmprin(1, 2, L + 27, line_, 3, fmt_int("(i3)", b().PLI(i)), 1);
          else Lmprin(1, 2, L + 28, line_, 2, dir_text(c(i, 2)), 1);
        }
      }
      after_store(i);
      return 0;
    }
    case kDir: {
      if (angled(i)) {
        const float proposal = static_cast<float>(i > 1 ? b().PLI(i - 1) : b().PLI(i));
        code = numeric(L + 27, "f3.0", static_cast<float>(b().PLI(i)), proposal, v, -67);
        if (code != 0) return code;
        const long a = std::lround(v);
        if (a < 0 || a > 359) {
          Pomoc(-76);
          return -1;
        }
        if (fundih.JOBI(37) == 1 && a % 90 != 0) {
          Pomoc(-77);
          return -1;
        }
        const std::uint8_t d = (a >= 46 && a <= 134) || (a >= 226 && a <= 314) ? 2 : 3;
        if (a != b().PLI(i) || d != c(i, 2)) changed();
        b().PLI(i) = static_cast<std::int16_t>(a);
        c(i, 2) = d;
        after_store(i);
        return 0;
      }
      // The row follows its position's shape first, then its kind.
      rdpull(1);
      mpull.list_row = line_ + 1;
      mpull.selection = 0.0f;  // the entry of the field's text is preselected
      const std::int32_t s = shape(i);
      const std::int32_t k = kind(i);
      if (s == 1 || s == 2 || s == 3 || s == 4 || s == 7 || s == 9 || s == 10 || s == 11 || s == 12 || k == 3) {
        mpull.item_disabled[0] = 1;
        if (c(i, 2) <= 1) c(i, 2) = 2;  // 0 stands as entry 1
      }
      if (s == 5 || k == 2 || k == 4 || k == 5) {
        mpull.item_disabled[0] = 0;
        mpull.item_disabled[1] = mpull.item_disabled[2] = 1;
        if (c(i, 2) == 2 || c(i, 2) == 3) c(i, 2) = 1;
      }
      const std::int32_t d =
          choice(L + 28, 2, dir_text(c(i, 2)), -67, 3, [this](std::int32_t e) { return dir_text(e); }, code);
      if (code != 0) {
        Lmprin(1, 2, L + 28, line_, 2, dir_text(c(i, 2)), 1);
        return code;
      }
      if (d == 0) return -1;
      if (d != c(i, 2)) {
        c(i, 2) = static_cast<std::uint8_t>(d);
        changed();
      }
      after_store(i);
      return 0;
    }
    case kX:
    case kY:
    case kZ: {
      const std::int32_t k = f - kX + 1;
      code = numeric(L + 32 + 7 * (k - 1), "f6.3", r(i, k), r(above, k), v, -68);
      if (code != 0) return code;
      if (std::fabs(static_cast<double>(v) - r(i, k)) > kSame) changed();
      r(i, k) = v;
      after_store(i);
      return 0;
    }
    case kCount: {
      code = numeric(L + 54, "f2.0", static_cast<float>(c(i, 3)), static_cast<float>(c(above, 3)), v, -69);
      if (code != 0) return code;
      if (v < 0.01f) {
        Pomoc(-3);
        return -1;
      }
      const long m = std::clamp<long>(std::lround(v), 1, 99);
      if (m != c(i, 3)) {
        c(i, 3) = static_cast<std::uint8_t>(m);
        changed();
      }
      Lmprin(1, 2, L + 58, line_, 5, m == 1 ? std::string(5, ' ') : fmt_real("(f5.1)", 100.0f * r(i, 4)), 1);
      after_store(i);
      return 0;
    }
    case kSpacing: {
      code = numeric(L + 58, "F5.1", 100.0f * r(i, 4), 100.0f * r(above, 4), v, -69);
      if (code != 0) return code;
      const float s = static_cast<float>(static_cast<double>(v) * 0.01);
      if (std::fabs(static_cast<double>(s) - r(i, 4)) > kSame) changed();
      r(i, 4) = s;
      after_store(i);
      return 0;
    }
    case kMark1:
    case kMark2: {
      const std::int32_t mask = f == kMark1 ? 2 : 4;
      rdpull(3);
      mpull.list_row = line_ + 2;
      mpull.selection = 0.0f;  // the entry of the field's text is preselected
      if (f == kMark2) mpull.list_col += 5;
      mpull.help_no = -70;
      rt::Chars<80> answer;
      float unused = 0.0f;
      const std::string now = (boka.PLN(i) & mask) != 0 ? "J" : "N";
      Fne(field_column(f), line_, 1, now, 0.0f, 'S', 0.0f, now, code, 2, unused, answer.ref());
      if (code != 0) return code;
      const char a = answer.view()[0];
      if (a == '1' || a == 'J' || a == 'j') boka.PLN(i) |= static_cast<std::uint8_t>(mask);
      else if (a == '0' || a == 'N' || a == 'n') boka.PLN(i) &= static_cast<std::uint8_t>(~mask);
      else {
        Belmsk(1);
        return -1;
      }
      Lmprin(1, 2, field_column(f), line_, 1, (boka.PLN(i) & mask) != 0 ? "J" : "N", 1);
      return 0;
    }
    default: {
      // The end-of-row field of a closed row, out of sight below the screen.
      code = numeric(79, "F1.0", 0.0f, 0.0f, v, -71, line_ + kHiddenRows);
      return code;
    }
  }
}

// Walks the fields of the current row. Returns how the row ended and the key result.
RowEnd Editor::edit_row(std::int32_t& code) {
  const std::int32_t i = row_;
  show_row(i, line_, kPos);
  const bool closed = !open(i);
  if (closed) Lmumra(line_, L + 1, line_ + 1, L + 64, 0, 0, 0, 0, 16, 2);
  std::int32_t f = jump_field_ != 0 ? jump_field_ : first_field();
  jump_field_ = 0;
  RowEnd end = RowEnd::Confirmed;
  while (f < kPastLast) {
    if (!enterable(f)) {
      ++f;
      continue;
    }
    const std::int32_t result = field(f, code);
    if (result == -1) continue;  // refused: the same field again
    if (result == 0 || code == 4) {
      code = result == 0 ? 0 : 4;
      ++f;
      continue;
    }
    if (code == 2) {
      std::int32_t g = f - 1;
      while (g >= kPos && !enterable(g)) --g;
      if (g < kPos) {
        end = RowEnd::Navigate;
        break;
      }
      f = g;
      continue;
    }
    if (code == 3) {
      end = RowEnd::Leave;
      break;
    }
    end = RowEnd::Navigate;  // 1 and 5
    break;
  }
  if (closed) Lmumra(line_, L + 1, line_ + 1, L + 64, 0, 0, 0, 0, 2, 2);
  return end;
}

bool Editor::hit(std::int32_t column, std::int32_t row, std::int32_t width, const std::string& caption,
                 std::int32_t hot) const {
  std::int32_t key = 0, h = 0;
  Lmtein(column, row, width, cut(caption, static_cast<std::size_t>(width)), hot, key, 2, 1, h);
  if (h == 0) return false;
  // The button takes the event: the row is edited again from a plain mask state.
  std::int32_t plain = kMaskPlain;
  Lmgpma(1, 1, plain);
  return true;
}

// The rows of the table follow the placements (command 10).
void Editor::resize_table() {
  std::int32_t a = 10, r = table_rows();
  tabelle(a, r, line_, pass_, tcode_);
}

void Editor::delete_row() {
  const std::int32_t i = row_;
  if (!is_placement(i)) {
    Pomoc(-1);
    return;
  }
  const bool had_empty = n() < kTableRows;
  const std::int32_t last = std::min<std::int32_t>(had_empty ? n() + 1 : n(), kPlacements);
  for (std::int32_t j = i; j < last; ++j) copy_placement(j, j + 1);
  fundih.JOBI(61) = n() - 1;
  changed();
  if (!had_empty) preset_empty(0);
  resize_table();
  show_visible();
  if (row_ > n()) rs_ = RowState::Appending;
  if (fundih.JOBI(52) != 0) Bkn4zw(options());
}

void Editor::insert_row() {
  const std::int32_t i = row_;
  if (n() + 2 >= 50) {
    Pomoc(-4);
    return;
  }
  if (!is_placement(i) || n() <= 0) {
    Pomoc(-2);
    return;
  }
  for (std::int32_t j = n() + 1; j >= i; --j) copy_placement(j + 1, j);
  fundih.JOBI(61) = n() + 1;
  changed();
  resize_table();
  show_visible();
  if (fundih.JOBI(52) != 0) Bkn4zw(options());
}

// The options dialog (1), the bar table (2) or the section positions (3), over the editor.
void Editor::dialog(std::int32_t which) {
  savwin(1);
  if (which == 3) {
    Lmfens(7, 18, 9, 45);
    BKN4SD();
  } else {
    Lmfens(2, 2, 22, 77);
    const TabelleCom kept = tabelle_com;
    if (which == 1) {
      bkform.masks(2) = kOptionMasks;
      bkn4z(2);
    } else {
      Bkn4sl();
      BKN4SL();
    }
    tabelle_com = kept;
  }
  reswin(1);
  rdmsk(kMaskFile, 41);
  if (which == 1) {
    BKN4KL(options(), L, B + 1);
    show_marks(512);
    show_marks(256);
  }
  if (which != 2) Bkn4zw(options());
}

// The panel tested against the event that ended the row; true when something was hit.
bool Editor::panel() {
  const std::string t23 = text(23);
  if (hit(R - 18, B, 11, text(18), 2)) {
    dialog(1);
    return true;
  }
  if (hit(R - 7, B, 10, text(17), 2)) {
    dialog(2);
    return true;
  }
  if (hit(R - 58, B, 9, t23.substr(0, 9), 2)) {
    if (row_ <= kPlacements) {
      b().PLC(row_, 5) ^= 2;
      lock_toggle_ = true;
      jump_field_ = first_field();
      show_row(row_, line_, kPos);
    }
    return true;
  }
  if (hit(R - 31, B, 13, t23.substr(27, 13), 5)) {
    dialog(3);
    return true;
  }
  if (hit(R - 49, B, 12, t23.substr(9, 12), 2)) {
    fundih.JOBI(52) = 1 - fundih.JOBI(52);
    Lmknop(R - 49, B, 12, t23.substr(9, 12), 2, fundih.JOBI(52) != 0 ? 1 : 0);
    return true;
  }
  if (hit(R - 37, B, 6, t23.substr(21, 6), 2)) {
    if (fundih.JOBI(52) == 0) Bkn4zw(options());
    return true;
  }
  std::int32_t row = B + 4;
  for (const Bkn4Option& o : kBkn4Options) {
    const std::int32_t box_row = row++;
    if (!hit(L + 1, box_row, 12, text(o.panel_text), o.panel_hot)) continue;
    std::int32_t cleared = 0;
    if (const std::int32_t msg = bkn4_toggle(fundih.JOBI(50), o.bit, cleared); msg != 0) {
      Pomoc(msg);
      return true;
    }
    Lmknop(L + 1, box_row, 12, cut(text(o.panel_text), 12), o.panel_hot, (options() & o.bit) != 0 ? 1 : 0);
    if (cleared != 0) BKN4KL(options(), L, B + 1);
    if (o.bit == 64 || o.bit == 256 || o.bit == 512 || cleared == 64) {
      show_marks(512);
      show_marks(256);
    }
    Bkn4zw(options());
    return true;
  }
  std::int32_t jump_row = 0;
  Lmgpma(0, 6, jump_row);
  if (jump_row == 25) return false;
  if (hit(L + 1, B, 6, text(2), 2)) {
    delete_row();
    return true;
  }
  if (hit(L + 7, B, 7, text(1), 2)) {
    insert_row();
    return true;
  }
  return false;
}

// After the row's last field. True when the editing goes on in the same row.
bool Editor::end_of_row(std::int32_t& code) {
  if (row_ == n() && rs_ == RowState::Normal) {
    rs_ = RowState::Appending;
    return false;
  }
  // The empty row becomes a placement only when its last field was confirmed, not when
  // the cursor passed over it (to a button, a jump target or the next field).
  if (row_ == n() + 1 && row_ <= kPlacements && code == 0) {
    fundih.JOBI(61) = n() + 1;
    Lmprin(1, 2, L + 1, line_, 3, fmt_int("(i3)", row_), 1);
    Bkn4rw(row_, line_);
    if (n() >= kTableRows) return false;
    rs_ = RowState::Appending;
    preset_empty(1);
    std::int32_t a = 11, r = table_rows();
    tabelle(a, r, line_, pass_, tcode_);
    row_ = r;
    show_row(row_, line_, kPos);
    return true;
  }
  if (redisplay_) {
    redisplay_ = false;
    show_row(row_, line_, kKind);
    return false;
  }
  if (rs_ == RowState::Appending) {
    rs_ = RowState::Full;
    show_row(row_, line_, kPos);
    return false;
  }
  if (lock_toggle_) {
    lock_toggle_ = false;
    show_row(row_, line_, kPos);
    return false;
  }
  return false;
}

void Editor::area_warning(std::int32_t message, float provided, float required) {
  mpull.help_no = message;
  Belmsk(1);
  Lmpaco(0);
  Lmhelp(1);
  Lmprin(17, 18, 27, 22, 7, fmt_real("(F7.2)", provided * 10000.0f), 1);
  Lmprin(17, 18, 51, 22, 7, fmt_real("(F7.2)", required * 10000.0f), 1);
  Lmtama();
  mpull.help_no = 0;
  Lmpaco(1);
}

// The checks of finishing; true when the editor may return.
bool Editor::finish() {
  if (n() == 0) {
    Pomoc(-12);
    return false;
  }
  double a2 = 0, a3 = 0;
  for (std::int32_t i = 1; i <= n(); ++i) {
    const std::int32_t p = position(i);
    if (p == 0 || kind(i) != 1) continue;
    const double d = b().PSR(p, 4);
    const double a = d * d * b().PLC(i, 3) * 0.7853982;
    if (b().PLC(i, 2) == 3) a3 += a;
    else if (b().PLC(i, 2) == 2) a2 += a;
  }
  if (a3 < fundih.JOBR(55)) area_warning(-85, static_cast<float>(a3), fundih.JOBR(55));
  if (a2 < fundih.JOBR(56)) area_warning(-86, static_cast<float>(a2), fundih.JOBR(56));
  Bkn4sl();
  for (std::int32_t i = 1; i <= n(); ++i) {
    std::int32_t fault = 0;
    Bkn4pt(i, fault);
    if (fault != 0) {
      Pomocq(-11, 19, 22, 2, fmt_int("(i2)", i));
      return false;
    }
  }
  // The job against the limits of its result records.
  if (const JobFault f = job_check(); f.message != 0) {
    job_fault_message(f);
    return false;
  }
  Eas();
  return true;
}

std::int32_t Editor::run() {
  start();
  std::int32_t code = 4;
  for (;;) {
    // The cursor on the current row.
    {
      std::int32_t a = 3;
      tabelle(a, row_, line_, pass_, tcode_);
      row_ = std::clamp(row_, 1, table_rows());
    }
    if (pass_ == 1) {
      show_visible();
      pass_ = 2;
    }
    if (n() >= B - T && rs_ == RowState::Normal) rs_ = RowState::Full;
    if (is_placement(row_) || rs_ != RowState::Normal) {
      for (;;) {
        const RowEnd end = edit_row(code);
        if (end == RowEnd::Leave) {
          Eas();
          return 3;
        }
        if (end == RowEnd::Navigate) break;
        if (end_of_row(code)) continue;
        // A panel action leaves the cursor in the row; the row is edited again.
        if (panel()) continue;
        break;
      }
    } else {
      Lmfill(line_, L + 1, 1, R - L, 2);
    }
    // Table navigation.
    mpull.help_no = -72;
    std::int32_t a = code == 0 ? 4 : code;
    tabelle(a, row_, line_, pass_, tcode_);
    row_ = std::clamp(row_, 1, table_rows());
    if (tcode_ == 2 || tcode_ == 4) {
      code = 4;
      continue;
    }
    if (tcode_ == 3 || tcode_ == 5) {
      Eas();
      return tcode_;
    }
    if (finish()) return tcode_;
    code = 4;
    tcode_ = 4;
  }
}

}  // namespace

void BKN4(std::int32_t& state) {
  Editor e;
  state = e.run();
}

}  // namespace tes
