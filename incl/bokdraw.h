// Block BOKDRAW: the drawing state of the foundation drawings, shared by the layout, the
// view outlines, the dimension chains and the bars: the view layout, the clipping window,
// the reference point of the current view and the working polylines. Every drawing sets it
// afresh before use.
#pragma once

#include <cstdint>

#include "rt/array.h"

namespace tes {

inline constexpr long kDrawViews = 3;        // view slots of a drawing
inline constexpr long kDrawPoints = 40;      // points of a bar polyline
inline constexpr long kOutlinePoints = 18;   // points of an outline polyline
inline constexpr long kChainSegments = 9;    // segments of a dimension chain

struct Bokdraw {
  // The layout: view count, per slot the view kind (1 plan, 2 section along y, 3 section
  // along x), the dimension side code, the cell's origin, width and height.
  std::int32_t views = 0;
  rt::Array<std::uint8_t, kDrawViews> kind;
  rt::Array<std::uint8_t, kDrawViews> side;
  rt::Array<float, kDrawViews> ox, oy, cw, ch;
  float scale = 0;               // drawing units per metre
  float xc = 0, yc = 0;          // centre of the current view
  float xr = 0, yr = 0;          // reference point of the current view
  float sa = 0, sb = 0;          // symbol sizes of the load signs
  // The clipping window: x from wx0 to wx1, y from wy0 to wy1.
  float wx0 = 0, wx1 = 0, wy0 = 0, wy1 = 0;
  rt::Array<float, kOutlinePoints> px, py;        // outline polyline
  rt::Array<float, kDrawPoints> bx, by;           // bar polyline
  rt::Array<float, kDrawPoints> dx, dy;           // crossing points
  rt::Array<float, kChainSegments> chain;         // segments of the current chain
  std::int32_t chain_n = 0;                       // and their count
};

extern Bokdraw bokdraw;

}  // namespace tes
