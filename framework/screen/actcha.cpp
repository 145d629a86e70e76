// Character actions of the line editor: typing a character, right-justifying a number,
// checking a character of a number.
#include <cstdint>
#include <cstring>

#include "framework/screen/field_draw.h"
#include "framework/screen/fields.h"
#include "incl/mpull.h"
#include "rt/codepage.h"

namespace tes {

namespace {
bool beeps_at_end(std::int32_t length) { return length > 1 && mpull.kind == kNoList; }
}  // namespace

void Actcha(rt::CharsRef text, std::int32_t length) {
  const std::size_t n = static_cast<std::size_t>(length);
  if (length <= 0 || text.size() < n) return;
  const char c = static_cast<char>(rt::cp1252_to_cp850(static_cast<unsigned char>(mskcom.key & 0xFF)));
  std::int32_t& cur = mskcom.cursor;
  if (mskcom.text_field == 1) {
    const std::int32_t at = std::clamp(cur, 1, length);
    text.at1(static_cast<std::size_t>(at)) = c;
    field_part(text.view(), at, 1, 5, 6);
    if (at < length) {
      cur = at + 1;
    } else {
      cur = length;
      if (beeps_at_end(length)) Belmsk(1);
    }
    return;
  }
  if (cur > length) {
    if (text[0] != ' ') {
      if (beeps_at_end(length)) Belmsk(1);
      return;
    }
    if (text[n - 1] != ' ') std::memmove(text.data(), text.data() + 1, n - 1);
    text[n - 1] = c;
  } else {
    text.at1(static_cast<std::size_t>(std::max(cur, 1))) = c;
    cur = std::max(cur, 1) + 1;
  }
  field_show(text.view(), length, 5, 6);
}

void Actbla(rt::CharsRef text, std::int32_t length, std::int32_t position) {
  const std::int32_t keep = std::min(length, position) - 1;
  if (length <= 0) return;
  if (keep > 0) {
    const std::size_t k = static_cast<std::size_t>(keep), n = static_cast<std::size_t>(length);
    std::memmove(text.data() + (n - k), text.data(), k);
    std::memset(text.data(), ' ', n - k);
  } else {
    text.sub(1, static_cast<std::size_t>(length)).blank();
  }
  field_show(text.view(), length, 5, 6);
  mskcom.cursor = length + 1;
}

void Chknum(std::int32_t& status) {
  const std::int32_t k = mskcom.key;
  status = 1;
  if (mpull.yes_no == 1) {
    if (k == 'J' || k == 'j') mskcom.key = '1';
    if (k == 'N' || k == 'n') mskcom.key = '0';
    if (mskcom.key == '0' || mskcom.key == '1') status = 0;
  } else if (k > 0 && k < 128 && std::strchr("0123456789+-eE", k) != nullptr) {
    status = 0;
  } else if (k == '.' && mskcom.int_field == 0) {
    status = 0;
  }
  if (status != 0) Belmsk(1);
}

}  // namespace tes
