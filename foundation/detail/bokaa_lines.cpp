// The line writer of the detailing program's listings.
#include "foundation/detail/bokaa_lines.h"

#include <vector>

#include "framework/project/listing.h"
#include "rt/units.h"

namespace tes::boka_listing {

// The name ends at its first blank; without one, find gives npos and substr keeps the whole name.
std::string_view mask_file() {
  const std::string_view name = bkform.masks(2).view();
  return name.substr(0, name.find(' '));
}

void Lines::write(std::int32_t n, std::int32_t a, std::int32_t b, std::initializer_list<rt::Item> items) const {
  const std::vector<rt::Item> list(items);
  format_items(n, a, b, list);
}

void Lines::put_value(std::int32_t a, std::int32_t b, std::string_view format, const rt::Item& item) const {
  const rt::CharsRef f = field(a, b);
  // The value goes to a scratch buffer cut to the field's width, so a failed write leaves no
  // partial digits in the line: 12345 with "(i4)" in 27 to 30 gives only asterisks.
  rt::Chars<80> out;
  if (rt::write_internal(rt::CharsRef(out.data(), f.size()), format, {&item, 1}).ok()) put(a, b, out.view());
  else f.fill('*');
}

void record(std::int32_t code, std::int32_t value, std::int32_t& status) { Zeilzn(code, value, status, 1, " "); }

// The caller selects its mask first, since the heading comes from the current one.
void section_head(std::int32_t keep, std::int32_t& status, std::int32_t heading) {
  Txtsch(0);
  record(9, keep, status);
  Lines::heading(heading);
  Txtsch(0);
}

// The 64-bit argument lets callers add their offset before the range check without overflow; 20 +
// 10 = 30 becomes 25.
std::int32_t text_number(std::int64_t n) { return n >= 0 && n <= 24 ? static_cast<std::int32_t>(n) : 25; }

}  // namespace tes::boka_listing
