// Gratxt: a text at a world point or at a pixel offset inside the graphics window.
#include <algorithm>

#include "legacy/catalogue.h"
#include "legacy/graphics.h"
#include "legacy/graphics_impl.h"

namespace tes {

namespace graphics_detail {

namespace {

// Character size in plot units.
constexpr float kCharWidth = 0.9f, kCharHeight = 1.3f;
constexpr double kPi = 3.1415925;

// The angle of direction 1 to 4 (0, 90, 180 and 270 degrees); any other direction is
// drawn as direction 1.
float angle(std::int32_t direction) {
  switch (direction) {
    case 2: return 1.5707963f;
    case 3: return static_cast<float>(kPi);
    case 4: return static_cast<float>(3.0 * kPi / 2.0);
    default: return 0.0f;
  }
}

}  // namespace

PlotPoint text_point(std::int32_t px, std::int32_t py, float x, float y, std::int32_t mode) {
  if (mode == 2) return {Grafbx(x), Grafby(y)};
  return {Grafbx(Grafix(gracom.VPL + px)), Grafby(Grafiy(gracom.VPT + py))};
}

void draw_text(float px, float py, std::string_view text, std::int32_t n, std::int32_t colour,
               std::int32_t direction) {
  Mmove(px, py);
  Mcsize(kCharWidth, kCharHeight, angle(direction));
  pen_colour(colour);
  Mcplot(text, n, 0.0f, "", 0);
}

}  // namespace graphics_detail

void Gratxt(std::int32_t px, std::int32_t py, float x, float y, std::int32_t mode, std::string_view text,
            std::int32_t colour, std::int32_t style, std::int32_t direction) {
  using namespace graphics_detail;
  std::int32_t n = std::min<std::int32_t>(Strlen(text), static_cast<std::int32_t>(text.size()));
  if (plot_records()) {
    RecordPosition r = record_position(px, py, x, y, mode);
    plot_record("('$TEXT ',2F10.3,7I6)", {rt::item(r.x), rt::item(r.y), rt::item(r.px), rt::item(r.py), rt::item(mode),
                 rt::item(colour), rt::item(style), rt::item(direction), rt::item(n)});
    plot_text_record(text.substr(0, static_cast<std::size_t>(n)));
    return;
  }
  const PlotPoint p = text_point(px, py, x, y, mode);
  draw_text(p.x, p.y, text, n, colour, direction);
}

}  // namespace tes
