// Grawou: opens graphics output into a metafile, or on the screen.
#include "legacy/graphics.h"
#include "legacy/graphics_impl.h"

namespace tes {

void Grawou(std::int32_t name_len, std::string_view name, std::int32_t unit, std::int32_t last_row,
            std::int32_t first_col) {
  graphics_detail::open_window(last_row, first_col, graphics_detail::screen_columns() - 1, unit, name, name_len);
}

}  // namespace tes
