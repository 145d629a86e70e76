// The mesh lines: every column from its bottom to its top node, every row through its
// nodes.
#include "groundwater/mesh/mesh_plots.h"
#include "groundwater/mesh/mesh_work.h"
#include "legacy/graphics.h"

namespace tes {

using namespace mesh;

void Ppnetz(std::int32_t& pen, std::int32_t& highlighted, std::int32_t& highlight_pen) {
  for (int c = 0; c <= nc(); ++c) {
    Gramov(xcol(c), ynode(0, c));
    Graplt(xcol(c), ynode(nr(), c), pen);
  }
  for (int r = 0; r <= nr(); ++r) {
    std::int32_t p = r + 1 == highlighted ? highlight_pen : pen;
    Gramov(xcol(0), ynode(r, 0));
    for (int c = 1; c <= nc(); ++c) Graplt(xcol(c), ynode(r, c), p);
  }
}

}  // namespace tes
