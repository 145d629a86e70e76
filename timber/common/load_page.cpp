// Load_page: the load page of one load case, with its row operations and leaving tests.
#include "timber/common/load_page.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "framework/project/listing.h"
#include "framework/project/loadbind.h"
#include "framework/screen/fields.h"
#include "framework/screen/lists.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/LoadMenu.h"
#include "incl/mpull.h"
#include "incl/tabelle_com.h"
#include "rt/units.h"
#include "timber/common/ird.h"
#include "timber/common/pomoc.h"

namespace tes {

namespace {

constexpr std::int32_t kRows = 10;
constexpr std::array<std::int32_t, 5> kColumn = {31, 41, 50, 59, 68};
constexpr std::array<std::string_view, 5> kSpec = {"f8.2", "f7.2", "f7.2", "f7.2", "f7.2"};
constexpr std::string_view kFirstRowName = "Lastfall H";

float& value_at(const LoadCaseView& v, std::int32_t row, std::int32_t k) {
  return v.values[static_cast<std::size_t>(k - 1)][row - 1];
}

void clear_row(const LoadCaseView& v, std::int32_t row) {
  v.names[row - 1] = "";
  for (std::int32_t k = 1; k <= 5; ++k) {
    value_at(v, row, k) = 0.0f;
    Lwdel(v.table, row, k);
  }
}

// Row `to` takes name, values and links of row `from`.
void copy_row(const LoadCaseView& v, std::int32_t from, std::int32_t to) {
  v.names[to - 1] = v.names[from - 1];
  for (std::int32_t k = 1; k <= 5; ++k) {
    value_at(v, to, k) = value_at(v, from, k);
    Lwcopy(v.table, from, k, v.table, to, k);
  }
}

bool accepting(std::int32_t c) { return c < 1 || c > 5; }

// The page in progress: where the cursor stands and what the page has drawn.
class Page {
 public:
  Page(const LoadPageView& v, const LoadPageSetup& s)
      : v_(v), s_(s), t_(v.load), fixed_first_(v.load.table == 2 && v.sums_h != nullptr) {}

  std::int32_t run();

 private:
  enum class At { Row, Name, Value, AfterLast, Blank, Buttons, Table, Leave };

  std::int32_t& count() const { return *t_.count; }
  void say(std::int32_t n) const { (s_.message != nullptr ? s_.message : Pomoc)(n); }
  void sum_line() const {
    if (t_.table == 2) Sumld2(t_, 0, s_.mask_file);
    else Sumld1(t_, 0, s_.mask_file);
  }
  std::int32_t first_editable() const { return fixed_first_ ? 2 : 1; }
  std::int32_t rows_shown() const { return std::min(count() + 1, kRows); }
  void set_help() const { mpull.help_no = s_.help; }

  void enter();
  void show_fixed_row(std::int32_t line) const;
  void draw_rows();
  void draw_buttons() const;
  void refit_table();
  At buttons();
  bool switch_hit(std::int32_t column, std::string_view caption, std::int32_t& hit);

  const LoadPageView& v_;
  const LoadPageSetup& s_;
  const LoadCaseView& t_;
  const bool fixed_first_;
  std::int32_t row_ = 1, line_ = 0, pass_ = 1, table_code_ = 4;
  std::int32_t created_ = 0, pending_ = 0, shown_ = 1;
  std::int32_t left_ = 0, button_row_ = 0;
};

void Page::enter() {
  Eas();
  pass_ = 1;
  created_ = 0;
  pending_ = 0;

  rdmsk(s_.mask_file, s_.mask_texts);
  {
    const rt::Chars<80> first = msktxt(1), second = msktxt(2);
    t_.scratch.fill(' ');
    const rt::CharsRef scratch = t_.scratch;
    std::copy_n(first.data(), std::min<std::size_t>(80, scratch.size()), scratch.data());
    if (scratch.size() >= 80) std::copy_n(second.data(), 41, scratch.data() + 39);
  }
  rdmsk(s_.mask_file, s_.mask_marks);
  Lmtueb(-19, 46, 30, msktxt(1).view().substr(0, 30));
  rdmsk(s_.mask_file, s_.mask_reset);
  {
    std::int32_t a = 0, r = 0, l = 0, p = 0, c = 0;
    tabelle(a, r, l, p, c);
  }
  const std::string_view scratch = t_.scratch.view();
  Lmprin(1, 2, 5, 23, 20, scratch.substr(0, 20), 1);
  if (scratch.size() >= 59) Lmprin(1, 2, 4, 16, 20, scratch.substr(39, 20), 0);

  Zl1_2k(t_);

  rdmsk(s_.mask_file, s_.mask_table);
  shown_ = rows_shown();
  {
    std::int32_t a = 0, l = 0;
    row_ = shown_;
    tabelle(a, row_, l, pass_, table_code_);
  }
  left_ = mskpar(2);
  button_row_ = mskpar(5) + mskpar(3) + mskpar(1) + 3;
  t_.scratch.fill(' ');
  Lmtief(button_row_, left_ + 15, s_.sunken_width, t_.scratch.view().substr(0, static_cast<std::size_t>(s_.sunken_width)));
  sum_line();
}

// Row 1 of load case HZ: the name and the sums of H, and the marks of the components H
// takes over.
void Page::show_fixed_row(std::int32_t line) const {
  Lmprin(1, 2, 4, line, 25, t_.names[0].view(), 1);
  rt::Chars<45> text;
  rt::Item items[] = {rt::item(value_at(t_, 1, 1)), rt::item(value_at(t_, 1, 2)), rt::item(value_at(t_, 1, 3)),
                      rt::item(value_at(t_, 1, 4)), rt::item(value_at(t_, 1, 5))};
  rt::write_internal(text.ref(), "(5F9.2)", items);
  Lmprin(1, 2, 30, line, 45, text.view(), 1);
  const std::array<std::int32_t, 5> linked = link_flags(1);
  rdmsk(s_.mask_file, s_.mask_marks);
  for (std::int32_t k = 1; k <= 5; ++k) {
    Lmprin(1, 2, mskpar(k + 3), 6, 3, linked[static_cast<std::size_t>(k - 1)] != 0 ? "(*)" : "   ", 1);
  }
}

// Every visible line of the table drawn from the rows as they stand.
void Page::draw_rows() {
  const TabelleCom& tc = tabelle_com;
  for (std::int32_t pos = 1; pos <= tc.visible; ++pos) {
    const std::int32_t r = tc.above + pos;
    const std::int32_t line = tc.first_row + pos;
    Lmfill(line, tc.scroll_col, 1, tc.scroll_width, 2);
    if (r > shown_) continue;
    if (fixed_first_ && r == 1) {
      show_fixed_row(line);
      continue;
    }
    std::int32_t c = 0;
    rt::Chars<25> out;
    Alfein(4, line, 25, t_.names[r - 1].view(), "", c, 1, out.ref());
    if (r > count()) continue;
    for (std::int32_t k = 1; k <= 5; ++k) {
      const auto i = static_cast<std::size_t>(k - 1);
      loadmenu.link = Lwstat(t_.table, r, k);
      float result = 0.0f;
      rt::Chars<20> text;
      Fne(kColumn[i], line, static_cast<std::int32_t>(kSpec[i].size()), kSpec[i], value_at(t_, r, k), 'N', 0.0f, "", c, 1,
          result, text.ref());
      loadmenu.link = 0;
    }
  }
}

void Page::draw_buttons() const {
  std::int32_t kc = 0, hit = 0;
  Lmtein(left_ + 1, button_row_, static_cast<std::int32_t>(v_.caption_delete.size()), v_.caption_delete, 3, kc, 1, 1, hit);
  Lmtein(left_ + 7, button_row_, static_cast<std::int32_t>(v_.caption_insert.size()), v_.caption_insert, 2, kc, 1, 1, hit);
  if (v_.use_hz != nullptr) {
    Lmknop(left_ + 37, button_row_, static_cast<std::int32_t>(v_.caption_use_hz.size()), v_.caption_use_hz, 2, *v_.use_hz);
  }
  Lmknop(left_ + s_.deflection_offset, button_row_, static_cast<std::int32_t>(v_.caption_deflection.size()),
         v_.caption_deflection, 2, *v_.deflection);
}

// The table element follows the rows shown, then every line is drawn again.
void Page::refit_table() {
  const std::int32_t shown = rows_shown();
  if (shown != shown_) {
    shown_ = shown;
    std::int32_t a = 10, r = shown_;
    tabelle(a, r, line_, pass_, table_code_);
  }
  row_ = std::clamp(row_, 1, shown_);
  draw_rows();
}

bool Page::switch_hit(std::int32_t column, std::string_view caption, std::int32_t& hit) {
  std::int32_t kc = 0;
  Lmtein(column, button_row_, static_cast<std::int32_t>(caption.size()), caption, 2, kc, 2, 1, hit);
  return hit != 0;
}

// The buttons under the table in the edit pass; the step that follows.
Page::At Page::buttons() {
  std::int32_t jump_row = 0;
  Lmgpma(0, 6, jump_row);
  const bool to_status_line = jump_row == 25;
  std::int32_t kc = 0, hit = 0;
  // A button acted on leaves the jump mode: the row is edited again from its name.
  auto back_to_row = [] {
    std::int32_t plain = 1;
    Lmgpma(1, 1, plain);
    return At::Row;
  };
  if (!to_status_line) {
    // Delete and insert; the fixed first row of load case HZ counts as no row.
    struct RowButton {
      std::int32_t column;
      std::string_view caption;
      std::int32_t hot, refusal;
      std::int32_t (*act)(const LoadCaseView&, std::int32_t);
    };
    const RowButton row_buttons[] = {{left_ + 1, v_.caption_delete, 3, -1, load_delete_row},
                                     {left_ + 7, v_.caption_insert, 2, -2, load_insert_row}};
    for (const RowButton& b : row_buttons) {
      Lmtein(b.column, button_row_, static_cast<std::int32_t>(b.caption.size()), b.caption, b.hot, kc, 2, 1, hit);
      if (hit == 0) continue;
      const std::int32_t msg = (fixed_first_ && row_ == 1) ? b.refusal : b.act(t_, row_);
      if (msg != 0) say(msg);
      else refit_table();
      sum_line();
      return back_to_row();
    }
  }
  // After a switch on the way to the status line the next button is tested.
  auto after_switch = [&]() -> bool {
    if (!to_status_line) return true;
    std::int32_t past = 26;
    Lmgpma(1, 3, past);
    return false;
  };
  if (v_.use_hz != nullptr && switch_hit(left_ + 37, v_.caption_use_hz, hit)) {
    *v_.use_hz = 1 - *v_.use_hz;
    if (*v_.use_hz == 0) {
      for (std::int32_t r = 1; r <= kRows + 1; ++r) {
        for (std::int32_t k = 1; k <= 5; ++k) Lwdel(2, r, k);
      }
    }
    Lmknop(left_ + 37, button_row_, static_cast<std::int32_t>(v_.caption_use_hz.size()), v_.caption_use_hz, 2, *v_.use_hz);
    if (after_switch()) return back_to_row();
  }
  if (switch_hit(left_ + s_.deflection_offset, v_.caption_deflection, hit)) {
    if (*v_.deflection == 0 && !load_deflection_allowed(t_)) {
      say(-9);
    } else {
      *v_.deflection = 1 - *v_.deflection;
      Lmknop(left_ + s_.deflection_offset, button_row_, static_cast<std::int32_t>(v_.caption_deflection.size()),
             v_.caption_deflection, 2, *v_.deflection);
    }
    if (after_switch()) return back_to_row();
  }
  return At::Table;
}

std::int32_t Page::run() {
  if (fixed_first_) load_refresh_first_row(t_, v_.sums_h);
  enter();

  At at = At::Row;
  std::int32_t from = 4;  // the code that brought the cursor to the row
  std::int32_t c = 4;     // the code of the last field
  std::int32_t k = 1;
  for (;;) {
    switch (at) {
      case At::Row: {
        std::int32_t a = 3;
        tabelle(a, row_, line_, pass_, table_code_);
        row_ = std::clamp(row_, 1, kRows);
        if (pass_ == 1 && created_ == 0) {
          // The table asks for its window to be drawn: every visible line and the
          // buttons, then the current row is edited.
          draw_rows();
          draw_buttons();
          pass_ = 2;
        }
        if (fixed_first_ && row_ == 1) {
          show_fixed_row(line_);
          c = 4;
          at = At::Buttons;
        } else if (from == 2 && (row_ <= count() || created_ != 0)) {
          k = 5;
          at = At::Value;
        } else {
          at = At::Name;
        }
        break;
      }
      case At::Name: {
        set_help();
        const std::string_view above = row_ > 1 ? t_.names[row_ - 2].view() : std::string_view();
        rt::Chars<25> out = t_.names[row_ - 1];
        Alfein(4, line_, 25, t_.names[row_ - 1].view(), above, c, pass_, out.ref());
        if (c == 3) return 3;
        if (accepting(c)) {
          t_.names[row_ - 1] = out;
          if (row_ > count()) {
            // The entry row becomes a load row, drawn once and then edited.
            count() = row_;
            pass_ = 1;
            created_ = 1;
            pending_ = 1;
          }
          k = 1;
          at = At::Value;
        } else if (c == 4) {
          k = 1;
          at = (row_ > count() && created_ == 0) ? At::Blank : At::Value;
        } else {
          at = At::Table;
        }
        break;
      }
      case At::Blank:
        if (pass_ == 1) Lmfill(line_, 29, 1, 48, 2);
        c = 4;
        at = At::Buttons;
        break;
      case At::Value: {
        const auto i = static_cast<std::size_t>(k - 1);
        loadmenu.kind = static_cast<std::int16_t>(k <= 3 ? 1 : 2);
        if (Loadmenu(1, t_.table, row_, k, t_.table, row_ - 1, k) == 1) break;
        set_help();
        const float copy = row_ > 1 ? value_at(t_, row_ - 1, k) : 0.0f;
        float result = value_at(t_, row_, k);
        rt::Chars<20> text;
        Fne(kColumn[i], line_, static_cast<std::int32_t>(kSpec[i].size()), kSpec[i], value_at(t_, row_, k), 'N', copy, "", c,
            pass_, result, text.ref());
        const std::int32_t again = Loadmenu(0, t_.table, row_, k, t_.table, row_ - 1, k);
        loadmenu.kind = 0;
        if (again == 1) break;  // the link of the row above was taken over
        if (c == 3) return 3;
        if (accepting(c)) {
          value_at(t_, row_, k) = result;
          sum_line();
        }
        if (accepting(c) || c == 4) {
          if (k < 5) ++k;
          else at = At::AfterLast;
        } else if (c == 2) {
          if (k > 1) --k;
          else at = At::Name;
        } else {
          at = At::Table;
        }
        break;
      }
      case At::AfterLast:
        if (pending_ >= 1 && pending_ <= 3) {
          Vypis(pending_, pass_);
          k = 1;
          at = At::Value;
          break;
        }
        at = At::Buttons;
        if (row_ == count()) {
          created_ = 0;
          if (row_ == shown_ && shown_ < kRows) {
            // One more row to enter.
            shown_ += 1;
            std::int32_t a = 11, r = shown_;
            tabelle(a, r, line_, pass_, table_code_);
            from = 4;
            at = At::Row;
          }
        }
        break;
      case At::Buttons:
        if (pass_ == 1) {
          draw_buttons();
          at = At::Table;
        } else {
          at = buttons();
          if (at == At::Row) from = 4;
        }
        if (at == At::Table && accepting(c)) c = 4;
        break;
      case At::Table: {
        sum_line();
        if (c == 5 && row_ <= first_editable()) return 5;
        std::int32_t a = c;
        tabelle(a, row_, line_, pass_, table_code_);
        if (table_code_ == 2 || table_code_ == 4) {
          from = c;
          at = At::Row;
        } else if (table_code_ == 3 || table_code_ == 5) {
          return table_code_;
        } else {
          at = At::Leave;
        }
        break;
      }
      case At::Leave: {
        sum_line();
        const std::int32_t msg = load_leave_check(v_);
        if (msg == 0) {
          Zl1_2k(t_);
          return table_code_;
        }
        say(msg);
        if (msg == -9) draw_buttons();
        // The table is offered again from its current row.
        const std::int32_t ended = table_code_;
        table_code_ = 4;
        from = 4;
        at = At::Row;
        if (msg != -14) {
          c = ended;
          at = At::Table;
        }
        break;
      }
    }
  }
}

}  // namespace

std::array<std::int32_t, 5> link_flags(std::int32_t table) {
  std::array<std::int32_t, 5> flags{};
  for (std::int32_t k = 1; k <= 5; ++k) {
    for (std::int32_t r = 1; r <= kRows; ++r) {
      if (Lwstat(table, r, k) != 0) flags[static_cast<std::size_t>(k - 1)] = 1;
    }
  }
  return flags;
}

std::int32_t load_delete_row(const LoadCaseView& v, std::int32_t row) {
  std::int32_t& count = *v.count;
  if (count <= 0 || row < 1 || row > count) return -1;
  count -= 1;
  for (std::int32_t r = row; r <= count; ++r) copy_row(v, r + 1, r);
  clear_row(v, count + 1);
  return 0;
}

std::int32_t load_insert_row(const LoadCaseView& v, std::int32_t row) {
  std::int32_t& count = *v.count;
  if (count <= 0 || row < 1 || row > count) return -2;
  if (count >= kRows) return -3;
  count += 1;
  for (std::int32_t r = count; r > row; --r) copy_row(v, r - 1, r);
  clear_row(v, row);
  return 0;
}

bool load_deflection_allowed(const LoadCaseView& v) {
  const std::array<std::int32_t, 5> linked = link_flags(v.table);
  return Ird(v.sums[3]) != 0 || Ird(v.sums[4]) != 0 || linked[3] != 0 || linked[4] != 0;
}

void load_refresh_first_row(const LoadCaseView& hz, const float* sums_h) {
  hz.names[0] = kFirstRowName;
  for (std::int32_t k = 1; k <= 5; ++k) {
    value_at(hz, 1, k) = sums_h[k - 1];
    Lwdel(hz.table, 1, k);
  }
  if (*hz.count <= 0) *hz.count = 1;
}

std::int32_t load_leave_check(const LoadPageView& v) {
  const LoadCaseView& t = v.load;
  const std::array<std::int32_t, 5> linked = link_flags(t.table);
  if (*v.deflection == 1 && !load_deflection_allowed(t)) {
    *v.deflection = 0;
    return -9;
  }
  if (linked[0] == 0 && v.grade_number != nullptr && *v.grade_number == 1 && Ird(t.sums[0]) == 1) return -10;
  bool any = false;
  for (std::int32_t k = 0; k < 5; ++k) any = any || Ird(t.sums[k]) != 0 || linked[static_cast<std::size_t>(k)] != 0;
  if (!any) return -14;
  if (v.use_hz != nullptr && *v.use_hz == 0 && v.deflection_hz != nullptr) *v.deflection_hz = 0;
  return 0;
}

void Load_page(const LoadPageView& v, const LoadPageSetup& s, std::int32_t& code) {
  Page page(v, s);
  code = page.run();
  loadmenu.kind = 0;
}

LoadPageSetup load_page_setup(std::string_view mask_file, std::int32_t table) {
  LoadPageSetup s;
  s.mask_file = mask_file;
  if (table == 2) {
    s.mask_texts = 42;
    s.mask_reset = 41;
    s.mask_table = 40;
    s.help = -12;
    s.sunken_width = 33;
    s.deflection_offset = 49;
  }
  return s;
}

}  // namespace tes
