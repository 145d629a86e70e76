// End-of-mask confirmation on the status line's right arrow button.
#include <cstdint>
#include <string>
#include <utility>

#include "framework/screen/fields.h"
#include "framework/screen/screen.h"
#include "incl/maske.h"

namespace tes {

namespace {
constexpr std::string_view kRightArrow = " [\xAF] ";
AlfeinFn& editor() {
  static AlfeinFn fn;
  return fn;
}
}  // namespace

void set_endc_editor(AlfeinFn fn) { editor() = std::move(fn); }

void Endc(std::int32_t& mode, std::int32_t& code) {
  if (mode == 1) {
    mode = 2;
    code = 5;
    maske.mask_state = kMaskPlain;
    maske.hot_row = 0;
    return;
  }
  if (maske.mask_state > kMaskPlain) {
    // A click or a hotkey waits.
    if ((maske.cursor_row < maske.rows && maske.hot_row < maske.rows) ||
        (maske.key_code > 1 && maske.hot_row < maske.rows)) {
      code = 5;
      return;
    }
    maske.mask_state = kMaskPlain;
    if (maske.hot_row != maske.rows) {
      code = 0;
      return;
    }
  }
  Lmknoe(25, 76, kRightArrow, 5);
  Lmkns1(25, 78, kRightArrow.substr(2), 1, 1, 0);
  rt::Chars<1> entry;
  code = 4;
  if (editor()) {
    editor()(76, 25, entry.ref(), 1, code);
  } else {
    const std::string current(entry.view());
    Alfein(76, 25, 1, current, current, code, 0, entry.ref());
  }
  if (code == 1) maske.mask_state = kMaskPlain;
  Lmknoa(25, 76, kRightArrow, 5);
  Lmkns1(25, 78, kRightArrow.substr(2), 1, 0, 0);
  Easlin();
}

}  // namespace tes
