// Frame around a field or a list item.
#include <cstdint>
#include <cstdlib>

#include "framework/screen/lists.h"
#include "framework/screen/screen.h"
#include "incl/maske.h"
#include "incl/mpull.h"

namespace tes {

// The outline of the cells column .. column + width - 1 of the row, widened by |t - 1|
// pixels to each side. A thickness other than 1 marks a field's focus: it is not drawn
// on the status line, in numbered and check lists, nor round the field that owns the
// open list. Rows outside the screen (hidden fields) are never drawn.
void Lmeumr(std::int32_t row, std::int32_t column, std::int32_t width, std::int32_t slot,
            std::int32_t thickness) {
  const std::int32_t rows = maske.rows > 0 ? maske.rows : 25;
  if (row < 1 || row > rows || width <= 0) return;
  if (thickness != 1) {
    if (row == rows) return;
    if (mpull.kind == kNumberedList || mpull.kind == kCheckList) return;
    if (mpull.kind != kNoList && row == mpull.list_row && column == mpull.list_col) return;
  }
  std::int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  Lmxypi(column, width, x1, x2, row, y1, y2);
  const std::int32_t w = std::abs(thickness - 1);
  Lmline(x1 - w, y1, x2 + w, y2, slot, 0);
}

}  // namespace tes
