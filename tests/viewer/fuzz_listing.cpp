// Fuzz target: the viewer's layout of any listing, and its text pages.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "view.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const view::Layout layout = view::lay_out(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const view::Page& p : layout.pages) {
    for (const view::Line& l : p.lines) {
      if (l.picture >= static_cast<int>(layout.pictures.size())) __builtin_trap();
    }
  }
  (void)view::page_text(layout, view::PageFrame{});
  return 0;
}
