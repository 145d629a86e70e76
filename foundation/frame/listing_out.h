// Formatted lines of the footing listings: one write of a format and its values to a
// listing unit. Texts and numbers are passed by value; the write takes copies.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "rt/io_item.h"
#include "rt/units.h"

namespace tes::listing_out {

using Value = std::variant<std::int32_t, float, std::string>;

// Writes the values through the format to the unit.
inline void put(std::int32_t unit, std::string_view fmt, std::vector<Value> values = {}) {
  std::vector<rt::Item> items;
  items.reserve(values.size());
  for (Value& v : values) {
    if (auto* i = std::get_if<std::int32_t>(&v)) items.push_back(rt::item(*i));
    else if (auto* f = std::get_if<float>(&v)) items.push_back(rt::item(*f));
    else items.push_back(rt::item(rt::CharsRef(std::get<std::string>(v))));
  }
  rt::write(unit, fmt, items);
}

// A text blank-filled or cut to n characters (a text variable of that length).
inline std::string field(std::string_view text, std::size_t n) {
  std::string s(text.substr(0, n));
  s.resize(n, ' ');
  return s;
}

}  // namespace tes::listing_out
