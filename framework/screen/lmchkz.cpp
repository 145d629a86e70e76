// Special keys of the line editor, cursor steps, insert, delete and backspace.
#include <cstdint>
#include <cstring>

#include "framework/screen/field_draw.h"
#include "framework/screen/fields.h"
#include "incl/maske.h"
#include "incl/mpull.h"
#include "incl/mskcom.h"

namespace tes {

namespace {

constexpr std::int32_t kConsumed = -1;
constexpr std::int32_t kHelpShown = -2;
constexpr std::int32_t kCharacter = 1000;

bool hotkey_scan(std::int32_t s) {
  return (s >= 16 && s <= 25) || (s >= 30 && s <= 38) || (s >= 44 && s <= 50) || (s >= 120 && s <= 130);
}

bool check_list() { return mpull.kind == kCheckList; }

}  // namespace

void Lmmocu(std::int32_t direction, std::int32_t length) {
  std::int32_t& cur = mskcom.cursor;
  if (direction == 1) {
    if (cur >= length || check_list()) {
      mskcom.result = 4;
      return;
    }
    ++cur;
  } else {
    if (cur <= 1 || check_list()) {
      mskcom.result = 2;
      return;
    }
    cur = std::max(cur > length ? cur - 2 : cur - 1, 1);
  }
  mskcom.result = kConsumed;
}

void Lmzelb(std::int32_t mode, rt::CharsRef text, std::int32_t length) {
  const std::size_t n = static_cast<std::size_t>(length);
  if (length <= 0 || text.size() < n) return;
  std::int32_t& cur = mskcom.cursor;
  const std::size_t at = static_cast<std::size_t>(std::clamp(cur, 1, length));
  if (mode == 1) {
    if (text[n - 1] != ' ') {
      Belmsk(1);
      return;
    }
    std::memmove(text.data() + at, text.data() + at - 1, n - at);
    text.at1(at) = ' ';
  } else if (mode == 2) {
    std::memmove(text.data() + at - 1, text.data() + at, n - at);
    text[n - 1] = ' ';
  } else {
    if (cur <= 1) {
      Belmsk(1);
      return;
    }
    const std::size_t gone = static_cast<std::size_t>(std::min(cur, length + 1) - 1);  // 1-based
    std::memmove(text.data() + gone - 1, text.data() + gone, n - gone);
    text[n - 1] = ' ';
    cur = static_cast<std::int32_t>(gone);
  }
  field_show(text.view(), length, 5, 6);
  list_match(text.view(), length);
}

void Lmchkz(rt::CharsRef text, std::int32_t length) {
  const std::int32_t key = mskcom.key;
  std::int32_t& result = mskcom.result;
  result = kConsumed;
  if (key != 0) {
    if (key == 13) {
      result = 0;
    } else if (key == 8) {
      Lmzelb(3, text, length);
    } else if (key == 27) {
      result = 3;
      if (check_list() && maske.status_redraw != 1) {
        if (mpull.current > 0) {
          const std::size_t i = static_cast<std::size_t>(mpull.current - 1);
          Lmeumr(mpull.item_row[i], mpull.item_col[i], mpull.item_width, 11, 1);
        }
        mpull.current = 0;
        result = 0;
      }
    } else if (key == 9 || (key == '+' && mskcom.text_field == 0)) {
      result = 999;
    } else if (mpull.kind == kChoiceOnlyList) {
      Belmsk(1);
    } else {
      result = kCharacter;
    }
    return;
  }
  const std::int32_t scan = maske.scan_code;
  if (hotkey_scan(scan)) return;
  switch (scan) {
    case 77: Lmmocu(1, length); break;
    case 75: Lmmocu(2, length); break;
    case 82: Lmzelb(1, text, length); break;
    case 83: Lmzelb(2, text, length); break;
    case 81: result = 1; break;
    case 72:
    case 80: {
      const std::int32_t dir = scan == 72 ? -1 : 1;
      if (mpull.kind >= kChoiceList && mpull.kind <= kCheckList && mpull.open_flag != 0) {
        result = list_arrow_key(dir, text, length);
      } else if (mskcom.arrow_mode == 1) {
        result = scan == 72 ? 6 : 7;
      } else {
        result = scan == 72 ? 2 : 4;
      }
      break;
    }
    case 71: mskcom.cursor = 1; break;
    case 79: mskcom.cursor = length; break;
    case 116:
      if (mskcom.text_field == 1) {
        mskcom.cursor = std::min(static_cast<std::int32_t>(rt::len_trim(text.view().substr(0, static_cast<std::size_t>(length)))) + 1, length);
      } else {
        Belmsk(1);
      }
      break;
    case 73: result = 5; break;
    case 59:
      if (mpull.help_no != 0 || mpull.help2 != 0) {
        field_hooks().help();
        result = kHelpShown;
      } else {
        Belmsk(1);
      }
      break;
    default: Belmsk(1); break;
  }
}

}  // namespace tes
