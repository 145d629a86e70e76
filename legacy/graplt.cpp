// Graplt: a line from the current point, clipped to the plot window.
#include "legacy/graphics.h"
#include "legacy/graphics_impl.h"

namespace tes {

namespace {

using graphics_detail::PlotWindow;

struct Point {
  float x, y;
};

// Both ends at or beyond one edge of the window.
bool outside(const Point& a, const Point& b, const PlotWindow& w) {
  return (a.x <= w.left && b.x <= w.left) || (a.x >= w.right && b.x >= w.right) ||
         (a.y <= w.bottom && b.y <= w.bottom) || (a.y >= w.top && b.y >= w.top);
}

// Where the line through a and b meets the ordinate y (x) or the abscissa x (y).
float x_at(const Point& a, const Point& b, float y) {
  return static_cast<float>(double(a.x) + (double(y) - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y));
}
float y_at(const Point& a, const Point& b, float x) {
  return static_cast<float>(double(a.y) + (double(x) - a.x) * (double(b.y) - a.y) / (double(b.x) - a.x));
}

// Moves an end of an axis-parallel segment onto the window's edges lo and hi along the
// coordinate that varies (c1, c2).
void clip_parallel(float& c1, float& c2, float lo, float hi) {
  if (c1 <= lo && c2 >= lo) c1 = lo;
  if (c2 <= lo && c1 >= lo) c2 = lo;
  if (c1 >= hi && c2 <= hi) c1 = hi;
  if (c2 >= hi && c1 <= hi) c2 = hi;
}

// The clipping of an oblique segment, in its fixed order: first the ends beyond an edge
// that the line crosses within the window, then the eight corner rules.
void clip_oblique(Point& p1, Point& p2, const PlotWindow& w) {
  const Point a = p1, b = p2;
  const float xb = x_at(a, b, w.bottom), xt = x_at(a, b, w.top);
  const float yr = y_at(a, b, w.right), yl = y_at(a, b, w.left);
  Point* ends[2] = {&p1, &p2};
  if (w.left <= xb && xb <= w.right)
    for (Point* p : ends)
      if (p->y < w.bottom) *p = {xb, w.bottom};
  if (w.left <= xt && xt <= w.right)
    for (Point* p : ends)
      if (p->y > w.top) *p = {xt, w.top};
  if (w.bottom <= yr && yr <= w.top)
    for (Point* p : ends)
      if (p->x > w.right) *p = {w.right, yr};
  if (w.bottom <= yl && yl <= w.top)
    for (Point* p : ends)
      if (p->x < w.left) *p = {w.left, yl};

  if (p1.x <= w.left && p2.x >= w.left) p1 = {w.left, yl};
  if (p2.x <= w.left && p1.x >= w.left) p2 = {w.left, yl};
  if (p1.x <= w.right && p2.x >= w.right) p2 = {w.right, yr};
  if (p2.x <= w.right && p1.x >= w.right) p1 = {w.right, yr};
  if (p1.y <= w.bottom && p2.y >= w.bottom) p1 = {xb, w.bottom};
  if (p2.y <= w.bottom && p1.y >= w.bottom) p2 = {xb, w.bottom};
  if (p1.y <= w.top && p2.y >= w.top) p2 = {xt, w.top};
  if (p2.y <= w.top && p1.y >= w.top) p1 = {xt, w.top};
}

}  // namespace

void Graplt(float x, float y, std::int32_t pen) {
  using namespace graphics_detail;
  if (plot_records()) {
    plot_record("('$PLOT ',2E15.8,I6)", {rt::item(x), rt::item(y), rt::item(pen)});
    return;
  }
  Point p1{Grafbx(gracom.XCUR), Grafby(gracom.YCUR)};
  Point p2{Grafbx(x), Grafby(y)};
  gracom.XCUR = x;
  gracom.YCUR = y;

  const PlotWindow w = plot_window();
  if (outside(p1, p2, w)) return;
  if (p1.x == p2.x) {
    clip_parallel(p1.y, p2.y, w.bottom, w.top);
  } else if (p1.y == p2.y) {
    clip_parallel(p1.x, p2.x, w.left, w.right);
  } else {
    clip_oblique(p1, p2, w);
    // A segment that passes outside a corner can survive the corner rules with both
    // ends beyond one edge: it lies wholly outside and is not drawn.
    if (outside(p1, p2, w)) return;
  }

  const std::int32_t p = pen == 0 ? gracom.DEFPEN : pen;
  if (gracom.GRMODE == 2 && p == gracom.DEFPEN) return;
  pen_colour(p);
  line(p1.x, p1.y, p2.x, p2.y);
}

}  // namespace tes
