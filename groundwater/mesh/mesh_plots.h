// The drawings the mesh generation makes while it works: the element plan after the
// domain, the mesh lines and the contour elements.
#pragma once

#include <cstdint>

namespace tes {

// Plan plot of the contour elements, the mesh and the boreholes into the open graphics
// window.
void Pkonel();
// The mesh lines in pen; row r is drawn in the highlight pen when r + 1 equals
// highlighted (0 highlights nothing).
void Ppnetz(std::int32_t& pen, std::int32_t& highlighted, std::int32_t& highlight_pen);
// The contour elements of every switched-on kind.
void Ppkele(std::int32_t& pen_a, std::int32_t& pen_b, std::int32_t& pen_c);

}  // namespace tes
