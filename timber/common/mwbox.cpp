// Mwbox: a rectangle given in world units.
#include "framework/project/metafile.h"
#include "timber/common/dimension.h"
#include "timber/common/world.h"

namespace tes {

void Mwbox(std::int32_t pen, std::int32_t type, float x, float y, float w, float h, float ang) {
  Mpen(pen);
  Mltype(type);
  float px = 0.0f, py = 0.0f;
  Mwtran(x, y, px, py);
  Mbox(px, py, static_cast<float>(double(world_window.sx) * w), static_cast<float>(double(world_window.sy) * h),
       ang);
}

}  // namespace tes
