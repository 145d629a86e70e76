// Gratxi: a catalogue text at a world point or at a pixel offset inside the graphics
// window.
#include "legacy/catalogue.h"
#include "legacy/graphics.h"
#include "legacy/graphics_impl.h"

namespace tes {

void Gratxi(std::int32_t px, std::int32_t py, float x, float y, std::int32_t mode, std::int32_t number,
            std::int32_t colour, std::int32_t style, std::int32_t direction) {
  using namespace graphics_detail;
  if (plot_records()) {
    RecordPosition r = record_position(px, py, x, y, mode);
    plot_record("('$TEXTI',2F10.3,7I6)", {rt::item(r.x), rt::item(r.y), rt::item(r.px), rt::item(r.py), rt::item(mode),
                 rt::item(number), rt::item(colour), rt::item(style), rt::item(direction)});
    return;
  }
  rt::Chars<kTextRecord> text;
  std::int32_t n = 0;
  ExtvuxA(number, text.ref(), n);
  const PlotPoint p = text_point(px, py, x, y, mode);
  draw_text(p.x, p.y, text.view(), n, colour, direction);
}

}  // namespace tes
