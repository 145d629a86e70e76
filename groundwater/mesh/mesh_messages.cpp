// The mesh's messages and the closing of its drawing, through the legacy boxes and
// graphics.
#include "groundwater/mesh/mesh_work.h"
#include "legacy/boxes.h"
#if __has_include("legacy/graphics.h")
#include "legacy/graphics.h"
#else
namespace tes {
void Graclo(std::int32_t& wait, std::int32_t& spare);
}
#endif

namespace tes::mesh {

void show_texts(int first, int last) { Winerr(first, last); }

void show_texts(int first, int last, int value) { Winern(first, last, value); }

void close_plot() {
  std::int32_t wait = 0, spare = 0;
  Graclo(wait, spare);
}

void clear_mask_area() { Winclr(0, 4); }

}  // namespace tes::mesh
