// Helpers shared by the legacy graphics primitives.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "framework/project/metafile.h"
#include "framework/project/unit_write.h"
#include "incl/gracom.h"
#include "incl/maske.h"
#include "incl/metcom.h"
#include "rt/fpenv.h"
#include "rt/units.h"

namespace tes::graphics_detail {

// The unit of the screen drawings that Grawin starts.
inline constexpr std::int32_t kScreenUnit = 77;

inline bool plot_records() { return gracom.PLTREC == kPlotRecords; }

// Writes the first 72 characters of the record buffer to the plot-record unit.
inline void write_buffer() {
  write_or_end(gracom.PLTUNIT, "(A72)", {rt::item(rt::CharsRef(gracom.PLTBUF.d, 72))});
}

// One plot record: the 80-character buffer written with `fmt` (blank-filled), then its
// first 72 characters.
inline void plot_record(std::string_view fmt, std::initializer_list<rt::Item> items) {
  gracom.PLTBUF = "";
  const rt::Status s =
      rt::write_internal(gracom.PLTBUF.ref(), fmt, std::span<const rt::Item>(items.begin(), items.size()));
  if (!s.ok()) rt::fatal("run-time error: plot record: " + s.message);
  write_buffer();
}

// A plot record that is a text alone (a tag, or the text of a text record).
inline void plot_text_record(std::string_view text) {
  gracom.PLTBUF = text;
  write_buffer();
}

// A zero extent is widened by 1 on each side, so that the transforms never divide by
// zero (the rule the plots apply to their ranges).
void widen(float& lo, float& hi);

inline void set_world(float xmin, float xmax, float ymin, float ymax) {
  gracom.XMIN = xmin;
  gracom.XMAX = xmax;
  gracom.YMIN = ymin;
  gracom.YMAX = ymax;
}

// The window lines are clipped to: the writer's window in plot units with its bottom
// raised by 1.0 and its top lowered by 1.1.
struct PlotWindow {
  float left, right, bottom, top;
};
inline PlotWindow plot_window() {
  return {metcom.window[0], metcom.window[1], static_cast<float>(double(metcom.window[2]) + 1.0),
          static_cast<float>(double(metcom.window[3]) - 1.1)};
}

// The colour of what follows: palette slot 15 takes the pen, the writer draws in slot 15.
inline void pen_colour(std::int32_t pen) {
  maske.colour[14] = pen;
  Msetco(15);
}

// A line of two points in plot units through the writer.
inline void line(float x1, float y1, float x2, float y2) {
  const float x[2] = {x1, x2}, y[2] = {y1, y2};
  Mline(x, y, 2);
}

// The text screen the graphics window is laid out on. A block without rows or columns is
// taken as the standard 25 by 80 screen, as the metafile writer does, so that the cell
// sizes never divide by zero.
inline std::int32_t screen_rows() { return gracom.NROWS > 0 ? gracom.NROWS : 25; }
inline std::int32_t screen_columns() { return gracom.NCOLS > 0 ? gracom.NCOLS : 80; }

// Sets window 5 and the pixel viewport for a drawing from row 2 to last_row - 2 and from
// first_col to right_col, and starts the writer on unit (name_len 0: on the screen).
void open_window(std::int32_t last_row, std::int32_t first_col, std::int32_t right_col, std::int32_t unit,
                 std::string_view name, std::int32_t name_len);

// Draws a text of n characters at the plot point (px, py) in direction 1 to 4 and colour.
void draw_text(float px, float py, std::string_view text, std::int32_t n, std::int32_t colour,
               std::int32_t direction);

// The plot point of a text: the world point (x, y) in mode 2, else the pixel offset
// (px, py) inside the graphics window's viewport.
struct PlotPoint {
  float x, y;
};
PlotPoint text_point(std::int32_t px, std::int32_t py, float x, float y, std::int32_t mode);

// The position fields of a text's plot record: the pair the mode does not use is written
// as zeros (mode 1 clears the world point, any other mode the pixel offset).
struct RecordPosition {
  float x, y;
  std::int32_t px, py;
};
inline RecordPosition record_position(std::int32_t px, std::int32_t py, float x, float y, std::int32_t mode) {
  if (mode == 1) return {0.0f, 0.0f, px, py};
  return {x, y, 0, 0};
}

}  // namespace tes::graphics_detail
