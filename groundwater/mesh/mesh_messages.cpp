// The mesh's messages and the closing of its drawing, through the legacy boxes and
// graphics.
#include "groundwater/mesh/mesh_work.h"
#include "legacy/boxes.h"
#include "legacy/graphics.h"

namespace tes::mesh {

void show_texts(int first, int last) { Winerr(first, last); }

void show_texts(int first, int last, int value) { Winern(first, last, value); }

void close_plot() { Graclo(0, 0); }

void clear_mask_area() { Winclr(0, 4); }

}  // namespace tes::mesh
