// Grawin: opens the graphics window beside a page on the mask screen.
#include "incl/wincom.h"
#include "legacy/boxes.h"
#include "legacy/graphics.h"
#include "legacy/graphics_impl.h"

namespace tes {

namespace graphics_detail {

void open_window(std::int32_t last_row, std::int32_t first_col, std::int32_t right_col, std::int32_t unit,
                 std::string_view name, std::int32_t name_len) {
  const std::int32_t rows = screen_rows(), columns = screen_columns();
  wincom.ROW1(kGraphicsWindow) = 2;
  wincom.COL1(kGraphicsWindow) = first_col;
  wincom.ROW2(kGraphicsWindow) = last_row - 2;
  wincom.COL2(kGraphicsWindow) = right_col;

  const std::int32_t cell_w = gracom.PIXW / columns, cell_h = gracom.PIXH / rows;
  gracom.VPL = cell_w * (first_col - 1) + 1;
  gracom.VPT = cell_h + 1;
  gracom.VPW = (right_col - first_col + 1) * cell_w - 2;
  gracom.VPH = (last_row - 2 - 1) * cell_h - 3;

  Metini(unit, name, name_len, static_cast<float>(first_col - 1), 1.0f, static_cast<float>(rows - last_row + 2),
         1.0f);
  gracom.GROPEN = 1;
}

}  // namespace graphics_detail

void Grawin(std::int32_t last_row, std::int32_t first_col) {
  using namespace graphics_detail;
  if (plot_records()) {
    plot_text_record("$GRAPH");
    plot_record("('$PLOTA',2I6)", {rt::item(last_row), rt::item(first_col)});
    return;
  }
  // A window that reaches the left edge and the bottom covers the page: the old graphics
  // frame is cleared first.
  if (first_col < 5 && last_row > 22 && gracom.GRMODE == kDeviceScreen) Winclr(kGraphicsWindow, 0);
  open_window(last_row, first_col, screen_columns(), kScreenUnit, "", 0);
}

}  // namespace tes
