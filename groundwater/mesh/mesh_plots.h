// The drawings of the mesh and its elements: the element plan the mesh generation draws
// after the domain, the mesh lines, the contour elements with their markers and the
// borehole markers.
#pragma once

#include <cstdint>

namespace tes {

// Plan plot of the boreholes, the mesh and the contour elements into the open graphics
// window.
void Pkonel();
// The mesh lines in pen; row r is drawn in the highlight pen when r + 1 equals
// highlighted (0 highlights nothing).
void Ppnetz(std::int32_t& pen, std::int32_t& highlighted, std::int32_t& highlight_pen);
// The contour elements of every switched-on kind, in the pens A, B and C by kind.
void Ppkele(std::int32_t& pen_a, std::int32_t& pen_b, std::int32_t& pen_c);
// One marker: 1 a triangle, 2 to 5 arrows to +y, +x, -y, -x; any other kind nothing.
void Kmarke(float& x, float& y, float& size, std::int32_t& kind, std::int32_t& pen);
// Borehole markers of half size h with the names (mode 1) or numbers (mode 2) beside them.
void Pprofi(std::int32_t& mode, float& h, std::int32_t& marker, std::int32_t& text);

}  // namespace tes
