// Number field editor: I, F and E formats, limits, yes/no fields and load numbers.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

#include "framework/screen/field_draw.h"
#include "framework/screen/fields.h"
#include "framework/screen/lists.h"
#include "framework/screen/screen.h"
#include "incl/maske.h"
#include "incl/mpull.h"
#include "incl/mskcom.h"
#include "rt/fpenv.h"
#include "rt/units.h"

namespace tes {

namespace {

constexpr double kFloatMax = 3.4028234663852886e38;

struct FieldFormat {
  std::string text;  // "(I5)", "(F8.2)", "(E10.3)"
  std::int32_t width = 0;
  bool integer = false, exponent = false;
};

std::string write_value(const std::string& fmt, std::int32_t width, double v, bool integer) {
  rt::Chars<40> out;
  const rt::CharsRef t = out.ref().sub(1, static_cast<std::size_t>(width));
  rt::Status st;
  if (integer) {
    if (!std::isfinite(v) || std::fabs(v) >= 2147483647.0) return std::string(static_cast<std::size_t>(width), '*');
    std::int32_t i = static_cast<std::int32_t>(std::lround(v));
    const rt::Item items[] = {rt::item(i)};
    st = rt::write_internal(t, fmt, items);
  } else {
    const rt::Item items[] = {rt::item(v)};
    st = rt::write_internal(t, fmt, items);
  }
  if (!st.ok()) return std::string(static_cast<std::size_t>(width), '*');
  return t.str();
}

// The shown text of a value.
std::string shown_text(const FieldFormat& f, double v) {
  if (f.integer) return write_value(f.text, f.width, v, true);
  if (f.exponent && std::fabs(v) < 100000.0) return write_value("(F10.3)", f.width, v, false);
  return write_value(f.text, f.width, v, false);
}

bool read_number(std::string_view text, std::string_view fmt, double& v) {
  v = 0.0;
  const rt::Item items[] = {rt::item(v)};
  if (!rt::read_internal(text, fmt, items).ok()) return false;
  return std::isfinite(v);
}

// The typed text as the field's number; false when it is refused.
bool accept(const FieldFormat& f, std::string_view typed, float minimum, float maximum, float& result) {
  double x = 0.0;
  if (mpull.list_state == kListChosen) {
    x = mpull.selection;
  } else {
    std::string t(typed);
    t += ',';
    if (!read_number(t, f.exponent ? "(E20.0)" : "(F20.0)", x)) return false;
  }
  const std::int32_t given = mpull.given_kind < 0 ? -mpull.given_kind : mpull.given_kind;
  if (given > 10) {
    bool found = false;
    for (std::int32_t i = 0; i < std::min(mpull.item_count, kListItems); ++i) {
      if (std::fabs(mpull.item_value[static_cast<std::size_t>(i)] - x) <= 0.001) found = true;
    }
    if (!found) return false;
  }
  if (f.integer) {
    if (std::fabs(x) > 1e9) return false;
    const double r = static_cast<double>(std::lround(x));
    if (write_value(f.text, f.width, r, true).find('*') != std::string::npos) return false;
    x = r;
  } else {
    if (std::fabs(x) > kFloatMax) return false;
    const std::string a = write_value("(E20.8)", 20, x, false);
    if (!read_number(a, "(E20.8)", x)) return false;
    const std::string own = write_value(f.text, f.width, x, false);
    if (own.find('*') != std::string::npos) return false;
    if (!read_number(own, "(E20.8)", x) || std::fabs(x) > kFloatMax) return false;
  }
  if (x < minimum || x > maximum) return false;
  result = static_cast<float>(x);
  return true;
}

FieldFormat parse_format(std::int32_t format_len, std::string_view format) {
  std::string s(format.substr(0, std::min(format.size(), static_cast<std::size_t>(std::max(format_len, 0)))));
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  FieldFormat f;
  const char letter = s.empty() ? ' ' : s[0];
  if (letter == 'I') {
    if (s.size() > 3) field_stop("*F*NUMEIN: NCH>3");
    f.integer = true;
  } else if (letter == 'E') {
    f.exponent = true;
  } else if (letter != 'F') {
    field_stop("NUMEIN: F/I-FMT");
  }
  const bool one_digit = (f.integer && s.size() == 2) || (!f.integer && s.size() > 2 && s[2] == '.');
  const std::string digits = s.substr(1, one_digit ? 1 : 2);
  f.width = 0;
  for (char c : digits) {
    if (c >= '0' && c <= '9') f.width = f.width * 10 + (c - '0');
  }
  if (f.width > 19) field_stop("*F*NUMEIN: NFW>19");
  if (f.width < 1) field_stop("NUMEIN: F/I-FMT");
  f.text = "(" + s + ")";
  return f;
}

void show_caption(std::int32_t column, std::int32_t row, std::int32_t width) {
  rt::Chars<20> caption;
  Numvtx(caption.ref(), width);
  if (field_visible(row)) Lmknop(column, row, width, caption.view().substr(0, static_cast<std::size_t>(width)), 0, 0);
}

void show_number(std::int32_t column, std::int32_t row, const std::string& text, std::int32_t width, std::int32_t fg,
                 std::int32_t bg) {
  const std::int32_t kind = mpull.kind;
  mpull.kind = kNoList;
  text_show(row, column, text, width, fg, bg);
  mpull.kind = kind;
}

void make_yes_no_list(std::int32_t column, std::int32_t row) {
  mpull.kind = kChoiceList;
  mpull.given_kind = 1;
  mpull.item_count = 2;
  mpull.item_width = 6;
  mpull.list_col = column + 3;
  mpull.list_row = row;
  mpull.item_text[0] = "  JA  ";
  mpull.item_text[1] = " NEIN ";
  mpull.value_text[0].blank();
  mpull.value_text[1].blank();
  mpull.item_value[0] = 1.0f;
  mpull.item_value[1] = 0.0f;
  mpull.item_disabled[0] = mpull.item_disabled[1] = 0;
}

}  // namespace

void Numein(std::int32_t column, std::int32_t row, std::int32_t format_len, std::string_view format,
            float value, float deflt, std::int32_t& code, std::int32_t mode, float& result, float minimum,
            float maximum) {
  mskcom.text_field = 0;
  const bool resumed = mpull.reentry > 0;
  if (!resumed) {
    mpull.selection = value;
    mpull.given_kind = mpull.kind;
    mpull.kind = list_kind_in_use(mpull.kind);
  }
  const FieldFormat f = parse_format(format_len, format);
  mskcom.int_field = f.integer ? 1 : 0;
  load_field.format = f.text;
  const std::int32_t w = f.width;
  std::string shown = shown_text(f, value);
  const std::int32_t link_at_entry = loadmenu.link;

  if (mode == 1) {
    code = 4;
    if (loadmenu.link != 0) show_caption(column, row, w);
    else show_number(column, row, shown, w, 4, 5);
    Lmpull();
    return;
  }
  if (mpull.yes_no == 1 && !resumed) make_yes_no_list(column, row);
  const std::int32_t kind_in_use = mpull.kind;
  const std::string backup = shown;
  result = value;

  for (;;) {
    if (loadmenu.link != 0) {
      show_caption(column, row, w);
      const auto& button = field_hooks().load_button;
      if (button && button(mode, column, row, w, value, code, result)) break;
    }
    if (loadmenu.link != 0) {
      // Not pressed (or no button): in mode 2 the value stands, else the line editor runs.
      if (mode == 2 && maske.mask_state == kMaskPlain) {
        code = 4;
        result = value;
        Lmpull();
        return;
      }
    }
    // A load-number field whose button was not pressed waits for its key in the line
    // editor; what was typed there is no value of the field.
    const bool button_field = loadmenu.link != 0;
    rt::Chars<20> work;
    const rt::CharsRef edit = work.ref().sub(1, static_cast<std::size_t>(w));
    Strinp(column + w - 1, column, edit, shown, w, row);
    if (load_field.sign != 0) {
      std::int32_t neg = 0, pos = 0;
      Numfrl(neg, pos);
      const std::int32_t sign = load_field.sign;
      load_field.sign = 0;
      if (link_at_entry != 0 && (link_at_entry < 0) == (sign < 0)) loadmenu.link = link_at_entry;
      else loadmenu.link = sign < 0 ? -neg : pos;
      show_caption(column, row, w);
    }
    if (mpull.reentry > 0) return;
    code = mskcom.result;
    if (code != 0) {
      if (code == 999) {
        code = 0;
        result = deflt;
        if (loadmenu.kind != 0) loadmenu.copy_request = 1;
      } else {
        result = value;
      }
      if (code < 0) code = 0;
      shown = shown_text(f, result);
      break;
    }
    if (button_field && loadmenu.link != 0) {
      result = value;
      break;
    }
    float accepted = result;
    bool ok = false;
    {
      // Parsing runs without traps; refusals cover what cannot be held.
      rt::FpGuard guard;
      ok = accept(f, edit.view(), minimum, maximum, accepted);
    }
    if (ok) {
      result = accepted;
      shown = shown_text(f, result);
      break;
    }
    Belmsk(1);
    mpull.kind = kind_in_use;
    shown = backup;
    result = value;
  }

  if (maske.mask_state > kMaskPlain && code != 1 && !(maske.mask_state == kMaskJump && mpull.load_lookup == 1)) {
    Lmpull();
    return;
  }
  if (loadmenu.link != 0) show_caption(column, row, w);
  else show_number(column, row, shown, w, 6, 5);
  Lmpull();
}

}  // namespace tes
