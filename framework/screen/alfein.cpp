// Text field editor.
#include <algorithm>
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

namespace tes {

namespace {

std::string_view head(std::string_view s, std::int32_t n) {
  return s.substr(0, std::min(s.size(), static_cast<std::size_t>(std::max(n, 0))));
}

// The item the field's current text stands for (0 when none).
std::int32_t preselect(std::string_view text, std::int32_t length) {
  const std::string_view t = head(text, length);
  const std::string_view cut = t.substr(0, rt::len_trim(t));
  for (std::int32_t i = 1; i <= std::min(mpull.item_count, kListItems); ++i) {
    const std::size_t k = static_cast<std::size_t>(i - 1);
    if (rt::equal_padded(head(mpull.value_text[k].view(), length), t) ||
        rt::equal_padded(head(mpull.item_text[k].view(), length), t)) {
      return i;
    }
    const std::int32_t start = static_cast<std::int32_t>(mpull.item_value[k] / 100.0f);
    if (start >= 1 && start <= 50 &&
        rt::equal_padded(mpull.item_text[k].view().substr(static_cast<std::size_t>(start - 1)), cut)) {
      return i;
    }
  }
  return 0;
}

bool in_obligatory_list(std::string_view result, std::int32_t length) {
  for (std::int32_t i = 0; i < std::min(mpull.item_count, kListItems); ++i) {
    if (rt::equal_padded(head(mpull.value_text[static_cast<std::size_t>(i)].view(), length), head(result, length))) {
      return true;
    }
  }
  return false;
}

// The field in slots fg on bg, with a list of another field not hiding it.
void show_text(std::int32_t column, std::int32_t row, std::string_view text, std::int32_t length, std::int32_t fg,
               std::int32_t bg) {
  const std::int32_t kind = mpull.kind;
  mpull.kind = kNoList;
  text_show(row, column, text, length, fg, bg);
  mpull.kind = kind;
}

}  // namespace

void Alfein(std::int32_t column, std::int32_t row, std::int32_t length, std::string_view text,
            std::string_view deflt, std::int32_t& code, std::int32_t mode, rt::CharsRef result) {
  if (length <= 0) field_stop("*F*ALFEIN: NCH<0");
  if (column < 0) field_stop("*F*ALFEIN: NSPALT<0");
  if (row < 0) field_stop("*F*ALFEIN: NZEIL<0");
  // The texts may be the caller's result variable: work on copies.
  const std::string current(head(text, length));
  const std::string fallback(head(deflt, length));
  const rt::CharsRef out = result.sub(1, std::min(result.size(), static_cast<std::size_t>(length)));

  mskcom.text_field = 1;
  if (mpull.reentry == 0) {
    mpull.given_kind = mpull.kind;
    mpull.kind = list_kind_in_use(mpull.kind);
  }
  mpull.yes_no = 0;

  if (mode == 1) {
    code = 4;
    show_text(column, row, current, length, 4, 5);
    if (mpull.given_kind < 0 && mpull.kind >= kChoiceList && mpull.kind <= kCheckList) {
      Lmpula(1);
      Lmpula(0);
    }
    Lmpull();
    return;
  }

  for (;;) {
    if (mpull.kind != kNoList && mpull.reentry == 0) {
      if (std::lround(mpull.selection) >= 0) {
        mpull.selection = static_cast<float>(preselect(current, length));
      } else {
        mpull.selection = -mpull.selection;
      }
    }
    rt::Chars<80> work;
    Strinp(column, column, work.ref().sub(1, static_cast<std::size_t>(std::min(length, 80))), current,
           std::min(length, 80), row);
    if (mpull.reentry > 0) return;
    code = std::max(mskcom.result, 0);
    out = work.view().substr(0, out.size());
    if (code == 999) {
      code = 0;
      out = fallback;
    }
    if (mpull.list_state == kListChosen) {
      const std::int32_t sel = static_cast<std::int32_t>(std::lround(mpull.selection));
      if (sel >= 1 && sel <= kListItems) out = head(mpull.value_text[static_cast<std::size_t>(sel - 1)].view(), length);
      break;
    }
    const std::int32_t given = mpull.given_kind < 0 ? -mpull.given_kind : mpull.given_kind;
    if (given <= 10 || code != 0) break;
    if (in_obligatory_list(out.view(), length)) break;
    Belmsk(1);
  }

  if (maske.mask_state == kMaskPlain) {
    const std::int32_t kind = mpull.kind;
    const bool other_check = kind == 4 && !(mpull.list_row == row && mpull.list_col == column);
    if (other_check && maske.hot_row == row && maske.hot_col == column) {
      mpull.kind = kNoList;
      text_show(row, column, current, length, 6, 5);
      mpull.kind = kind;
      if (field_visible(row)) Lmeumr(row, column, length, 2, 2);
    } else {
      const std::string shown = code == 0 ? std::string(out.view()) : current;
      show_text(column, row, shown, length, 6, 5);
    }
  }
  Lmpull();
}

}  // namespace tes
