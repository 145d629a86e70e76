// Grapen: selects the writer's pen.
#include "legacy/graphics.h"
#include "legacy/graphics_impl.h"

namespace tes {

void Grapen(std::int32_t pen) {
  using namespace graphics_detail;
  if (plot_records()) {
    plot_record("('$PENNR',I6)", {rt::item(pen)});
    return;
  }
  Mpen(pen);
}

}  // namespace tes
