// ListingLine: builds listing lines from the texts and formats of a listing mask file.
#include "timber/common/listing_line.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/project/listing.h"
#include "framework/screen/masks.h"
#include "rt/units.h"

namespace tes {

namespace {

constexpr std::int32_t kPrinted = 66;  // characters of a listing line

// Positions a to b, clamped to the line.
rt::CharsRef span(rt::Chars<80>& line, std::int32_t a, std::int32_t b) {
  const std::int32_t first = std::clamp(a, 1, 81), last = std::clamp(b, first - 1, 80);
  return rt::CharsRef(line.data() + (first - 1), static_cast<std::size_t>(last - first + 1));
}

// Writes the items with format text n into the field; asterisks when that fails.
void write_field(rt::CharsRef field, std::int32_t n, std::span<const rt::Item> items) {
  const rt::Chars<80> fmt = msktxt(n);
  rt::Chars<80> out;
  const rt::CharsRef target(out.data(), field.size());
  if (rt::write_internal(target, fmt.trimmed(), items).ok()) {
    std::memcpy(field.data(), out.data(), field.size());
  } else {
    field.fill('*');
  }
}

}  // namespace

void ListingLine::mask(std::int32_t n) const { rdmsk(mask_file_, n); }

void ListingLine::print() const { print(kPrinted); }

void ListingLine::print(std::int32_t width) const { Fnwz7(width, line_.view()); }

void ListingLine::format_items(std::int32_t n, std::int32_t a, std::int32_t b, std::span<const rt::Item> items) const {
  write_field(span(line_, a, b), n, items);
}

void ListingLine::print_text(std::int32_t n) { Txtsch(n); }

void ListingLine::text(std::int32_t n) const { line_ = msktxt(n).view(); }

void ListingLine::put(std::int32_t a, std::int32_t b, std::string_view s) const { span(line_, a, b) = s; }

void ListingLine::put_text(std::int32_t a, std::int32_t b, std::int32_t n) const { put(a, b, msktxt(n).view()); }

void ListingLine::format(std::int32_t n, std::int32_t a, std::int32_t b, std::initializer_list<float> values) const {
  std::vector<float> v(values);
  std::vector<rt::Item> items;
  for (float& x : v) items.push_back(rt::item(x));
  write_field(span(line_, a, b), n, items);
}

void ListingLine::format_int(std::int32_t n, std::int32_t a, std::int32_t b,
                             std::initializer_list<std::int32_t> values) const {
  std::vector<std::int32_t> v(values);
  std::vector<rt::Item> items;
  for (std::int32_t& x : v) items.push_back(rt::item(x));
  write_field(span(line_, a, b), n, items);
}

void ListingLine::format_named(std::int32_t n, std::string_view name, std::initializer_list<float> values) const {
  rt::Chars<25> text(name);
  std::vector<float> v(values);
  std::vector<rt::Item> items{rt::item(text)};
  for (float& x : v) items.push_back(rt::item(x));
  write_field(span(line_, 1, 80), n, items);
}

void ListingLine::heading(std::int32_t n) {
  // The heading's length counts at least one character, as for an empty text.
  const rt::Chars<80> t = msktxt(n);
  control(30, 0, t.view().substr(0, std::max<std::size_t>(t.len_trim(), 1)));
}

void ListingLine::control(std::int32_t code, std::int32_t value, std::string_view text) {
  std::int32_t unused = 0;
  Zeilzn(code, value, unused, static_cast<std::int32_t>(text.size()), text);
}

rt::CharsRef ListingLine::field(std::int32_t a, std::int32_t b) const { return span(line_, a, b); }

}  // namespace tes
