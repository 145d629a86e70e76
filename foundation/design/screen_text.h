// A screen line of the design dialogs written through a format: the line's width in
// characters, blank-padded; a value too wide for its field fills it with asterisks.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "rt/chars.h"
#include "rt/io_item.h"
#include "rt/units.h"

namespace tes {

template <std::size_t N = 74>
rt::Chars<N> screen_line(std::string_view fmt, std::initializer_list<rt::Item> items) {
  rt::Chars<N> line;
  (void)rt::write_internal(line.ref(), fmt, std::span<const rt::Item>(items.begin(), items.size()));
  return line;
}

}  // namespace tes
