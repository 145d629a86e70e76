// The contour elements of all switched-on kinds, drawn kind by kind with sizes taken
// from the world window, and the marker symbols.
#include <cmath>

#include "groundwater/mesh/mesh_plots.h"
#include "groundwater/mesh/mesh_work.h"
#include "incl/gracom.h"
#include "legacy/graphics.h"

namespace tes {

using namespace mesh;

namespace {

// Draws the contour elements as lines, outlines, filled polygons and marker symbols. Ppkele
// derives the sizes from the world window in gracom, so that window must be set before it runs; it
// then passes the table rows of each kind that takes part to element, which picks the shape by
// kind and reads the coordinates through et. Symbols go through marker to Kmarke, which builds
// them from moves and pen lines.
void line(float x1, float y1, float x2, float y2, std::int32_t pen) {
  Gramov(x1, y1);
  Graplt(x2, y2, pen);
}

void marker(double x, double y, float size, std::int32_t kind, std::int32_t pen) {
  float fx = static_cast<float>(x), fy = static_cast<float>(y);
  Kmarke(fx, fy, size, kind, pen);
}

// The outline (c1, c2), (c3, c4), (c3, c5), (c1, c6) of a quadrilateral element.
void outline(int k, int n, std::int32_t pen) {
  float c1 = et(k, n, 1), c2 = et(k, n, 2), c3 = et(k, n, 3), c4 = et(k, n, 4), c5 = et(k, n, 5), c6 = et(k, n, 6);
  Gramov(c1, c2);
  Graplt(c3, c4, pen);
  Graplt(c3, c5, pen);
  Graplt(c1, c6, pen);
  Graplt(c1, c2, pen);
}

// Pen b serves kinds 1 and 3, pen a kinds 4, 5 and 7, and pen c the rest. s is the marker size, m
// the least marker spacing of kind 8 and d the line offset of kind 1.
void element(int k, int n, std::int32_t a, std::int32_t b, std::int32_t c, float s, float q, float m, float d) {
  float c1 = et(k, n, 1), c2 = et(k, n, 2);
  switch (k) {
    case 1: {
      float c3 = et(1, n, 3), c4 = et(1, n, 4);
      for (float off : {-d, d}) {
        // The two lines are shifted up and down, but sideways for a vertical element, where a
        // vertical shift would lay both along the same line.
        if (c1 != c3)
          line(c1, c2 + off, c3, c4 + off, b);
        else
          line(c1 + off, c2, c3 + off, c4, b);
      }
      break;
    }
    case 2: {
      outline(2, n, c);
      if (et(2, n, 9) != 1) break;
      float c3 = et(2, n, 3), c4 = et(2, n, 4), c5 = et(2, n, 5), c6 = et(2, n, 6);
      const float corners[4][2] = {{c1, c2}, {c3, c4}, {c3, c5}, {c1, c6}};
      for (const auto& p : corners) marker(p[0], p[1], s, 1, c);
      marker((static_cast<double>(c1) + c3) / 2, (static_cast<double>(c2) + c4 + c5 + c6) / 4, s, 1, c);
      break;
    }
    case 3: {
      const float xs[4] = {c1, et(3, n, 3), et(3, n, 3), c1};
      const float ys[4] = {c2, et(3, n, 4), et(3, n, 5), et(3, n, 6)};
      for (int i = 0; i < 4; ++i) {
        gracom.X(i + 1) = xs[i];
        gracom.Y(i + 1) = ys[i];
      }
      Grapfl(4, b, b, 2);
      break;
    }
    case 4: {
      outline(4, n, a);
      float c3 = et(4, n, 3), c4 = et(4, n, 4), c5 = et(4, n, 5), c6 = et(4, n, 6);
      double xm = (static_cast<double>(c1) + c3) / 2;
      // Marker kinds 2, 4, 3 and 5 point up, down, right and left; with c2 and c4 the lower ends
      // and c1 left of c3, the four arrows point into the element.
      marker(xm, (static_cast<double>(c2) + c4) / 2, s, 2, a);
      marker(xm, (static_cast<double>(c5) + c6) / 2, s, 4, a);
      marker(c1, (static_cast<double>(c2) + c6) / 2, s, 3, a);
      marker(c3, (static_cast<double>(c4) + c5) / 2, s, 5, a);
      break;
    }
    case 5: {
      float c3 = et(5, n, 3), c4 = et(5, n, 4);
      line(c1, c2, c3, c4, a);
      if (c1 != c3)
        marker((static_cast<double>(c1) + c3) / 2, (static_cast<double>(c2) + c4) / 2, s, 2, a);
      else
        marker(c1, (static_cast<double>(c2) + c4) / 2, s, 3, a);
      break;
    }
    case 6:
      Gracrc(c1, c2, q, c, c, 1);
      break;
    case 7:
      Gracrc(c1, c2, q, a, a, 0);
      break;
    case 8: {
      float c3 = et(8, n, 3), c4 = et(8, n, 4);
      marker(c1, c2, s, 1, c);
      line(c1, c2, c3, c4, c);
      marker(c3, c4, s, 1, c);
      double len = std::hypot(static_cast<double>(c3) - c1, static_cast<double>(c4) - c2);
      // Truncation keeps the spacing at m or more: a length of 50 with m = 15 gives 3 parts and
      // inner markers at 1/3 and 2/3, while a length below 2 m leaves just the two end markers.
      int parts = static_cast<int>(len / m);
      for (int i = 1; parts > 1 && i < parts; ++i) {
        double t = static_cast<double>(i) / parts;
        marker(c1 + (c3 - static_cast<double>(c1)) * t, c2 + (c4 - static_cast<double>(c2)) * t, s, 1, c);
      }
      break;
    }
    default:
      marker(c1, c2, s, 1, c);
      break;
  }
}

}  // namespace

// With size 2, h is 1 and kind 2 has a stem from y - 1 to y + 1 and its tip at y + 3, so an arrow
// is centred on its stem and not on its whole length. Kinds outside 1 to 5 draw nothing.
void Kmarke(float& x, float& y, float& size, std::int32_t& kind, std::int32_t& pen) {
  float h = size / 2;
  auto closed = [&](float ax, float ay, float bx, float by, float cx, float cy) {
    Gramov(ax, ay);
    Graplt(bx, by, pen);
    Graplt(cx, cy, pen);
    Graplt(ax, ay, pen);
  };
  switch (kind) {
    case 1:
      closed(x - h, y - h, x + h, y - h, x, y + h);
      break;
    case 2:
      line(x, y - h, x, y + h, pen);
      closed(x - h, y + h, x + h, y + h, x, y + 3 * h);
      break;
    case 3:
      line(x - h, y, x + h, y, pen);
      closed(x + h, y - h, x + 3 * h, y, x + h, y + h);
      break;
    case 4:
      line(x, y - h, x, y + h, pen);
      closed(x - h, y - h, x + h, y - h, x, y - 3 * h);
      break;
    case 5:
      line(x - h, y, x + h, y, pen);
      closed(x - 3 * h, y, x - h, y + h, x - h, y - h);
      break;
    default:
      break;
  }
}

void Ppkele(std::int32_t& pen_a, std::int32_t& pen_b, std::int32_t& pen_c) {
  float x0 = gracom.XMIN, x1 = gracom.XMAX;
  // A world window 300 wide gives s = 2, q = 1.2 and m = 20, so symbols keep their share of the
  // plot at any scale.
  float s = (x1 - x0) / 150, q = (x1 - x0) / 250, m = (x1 - x0) / 15;
  // Half the world width of one screen pixel at the window's left edge.
  float d = std::fabs(x0 - Grafix(Grafnx(x0) - 1)) / 2;
  for (int k = 1; k <= kElementKinds; ++k) {
    if (!takes_part(k)) continue;
    for (int n = 1; n <= element_rows(k); ++n) element(k, n, pen_a, pen_b, pen_c, s, q, m, d);
  }
}

}  // namespace tes
