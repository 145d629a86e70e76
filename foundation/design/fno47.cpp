// FNO47: text-to-number conversion of a 20-character input field.
#include "foundation/design/fund_design.h"
#include "framework/project/fields.h"
#include "framework/project/text_helpers.h"
#include "rt/units.h"

namespace tes {

void FNO47(rt::Chars<20>& text, float& value) {
  const std::int32_t n = Lentrm(20, text.ref());
  bool point = false;
  bool valid = true;
  for (std::int32_t i = 1; i <= n && valid; ++i) {
    const char c = text.data()[i - 1];
    if (c == '+' || c == '-' || (c >= '0' && c <= '9')) continue;
    if (c == '.') {
      point = true;
      continue;
    }
    if (text.trimmed().empty()) {
      value = 0.0099f;
      return;
    }
    valid = false;
  }
  if (valid) {
    // A field of 20 characters without a point has no room for one: it is read as it stands.
    if (!point && n < 20) Substr(text.ref(), n + 1, n + 1, ".", 1, 1);
    float v = 0.0f;
    rt::Item it = rt::item(v);
    if (rt::read_internal(std::string_view(text.data(), 12), "(F12.6)", {&it, 1}).ok()) {
      value = v;
      return;
    }
  }
  text = "<";
}

}  // namespace tes
