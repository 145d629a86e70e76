// Placement of the columns and rows the contour elements need: end columns with graded
// columns beside them (operations 1 and 2), a row along a listed edge (operation 3), rows
// through points and vertical elements (operation 4) and graded rows below and above an
// edge or point (operations 5 and 6).
#include <cmath>
#include <vector>

#include "groundwater/mesh/mesh_work.h"

namespace tes {

using namespace mesh;

namespace {

constexpr int kOffsets = 9;
constexpr float kOffsetsFine[kOffsets] = {0.02f, 0.5f, 1.f, 10.f, 100.f, 1000.f, 10000.f, 100000.f, 1000000.f};
constexpr float kOffsetsCoarse[kOffsets] = {0.5f, 1.f, 10.f, 100.f, 1000.f, 10000.f, 100000.f, 1000000.f, 10000000.f};
constexpr int kMaxCrossings = 50;

const float* offsets_of(int kind) { return (kind == 1 || kind == 3) ? kOffsetsFine : kOffsetsCoarse; }

// ---- operations 1 and 2 ----------------------------------------------------------------

void end_columns(int op, int kind, float x1, float step, bool shared_end) {
  float x = x1;
  std::int32_t found = 0;
  Spavor(x, found);
  if (found == 0) Spaein(x);
  if (shared_end || failed() || kind == 7) return;
  const float* offsets = offsets_of(kind);
  for (int i = 0; i < kOffsets; ++i) {
    if (offsets[i] > step) continue;
    float prev = x;
    double moved = op == kColumnsLeft ? static_cast<double>(x) - offsets[i] : static_cast<double>(x) + offsets[i];
    x = static_cast<float>(moved);
    // Graded columns stay within the mesh's own side columns.
    if (op == kColumnsLeft ? x < xcol(0) : x > xcol(nc())) continue;
    Spavor(x, found);
    if (found != 0) continue;
    float probe = x;
    if (op == kColumnsLeft)
      Klinks(probe, prev, found);
    else
      Krecht(probe, prev, found);
    if (found != 0) {
      x = probe;
      continue;
    }
    Spaein(x);
    if (failed()) return;
  }
}

// ---- operation 3 -----------------------------------------------------------------------

struct Crossing {
  float v;
  int entry;
};

class EdgeRow {
 public:
  EdgeRow(int pos, int count) : pos_(pos), count_(count) {}

  void lay(const Edge& own, int id) {
    c1_ = column_of(own.x1);
    c2_ = column_of(own.x2);
    if (c1_ < 0 || c2_ < 0) return fail_with(425, 425, kMeshErrPlacement);
    if (c1_ == c2_) return fail_with(placement_text(id), placement_text(id), kMeshErrPlacement);
    int i = first_interval(c1_, own.y1);
    if (i < 0) return fail_with(placement_text(id), placement_text(id), kMeshErrPlacement);
    if (!insert_row(i)) return;
    o_ = i;
    ynode(o_, c1_) = own.y1;
    for (int j = c1_ + 1; j < c2_; ++j) ynode(o_, j) = edge_line(own, xcol(j));

    // Later edges that end where the row starts continue it to the left.
    for (int q = pos_ + 1; q <= count_; ++q) {
      if (!chainable(q)) continue;
      Edge e = edge_at(q);
      if (e.x2 == xcol(c1_) && e.y2 == ynode(o_, c1_) && !follow(q, e, -1, c1_, 479)) return;
    }
    if (!extend(-1)) return;

    ynode(o_, c2_) = own.y2;
    for (int q = pos_ + 1; q <= count_; ++q) {
      if (!chainable(q)) continue;
      Edge e = edge_at(q);
      if (e.x1 == xcol(c2_) && e.y1 == ynode(o_, c2_) && !follow(q, e, +1, c2_, 481)) return;
    }
    extend(+1);
  }

 private:
  static int first_interval(int c, float y) {
    for (int i = 1; i <= nr(); ++i)
      if (ynode(i - 1, c) < y && y < ynode(i, c)) return i;
    return -1;
  }

  // A later edge can continue the row unless it was laid already or is vertical.
  static bool chainable(int q) { return aqvocm.SEGTAG(q) != 0 && aqvocm.SEGX1(q) != aqvocm.SEGX2(q); }

  // Lays edge q into the row between column at and its far end (dir -1: it ends at column
  // at and starts further left; +1: it starts there and ends further right), marks it laid
  // and moves at to its far end.
  bool follow(int q, const Edge& e, int dir, int& at, int text) {
    int ce = column_of(dir < 0 ? e.x1 : e.x2);
    if (ce < 0) {
      fail_with(text, text, kMeshErrPlacement);
      return false;
    }
    int lo = dir < 0 ? ce : at, hi = dir < 0 ? at : ce;
    for (int j = lo; j <= hi; ++j) ynode(o_, j) = edge_line(e, xcol(j));
    aqvocm.SEGTAG(q) = 0;
    at = ce;
    return true;
  }

  // The new node at column n next to column m: the row keeps the fraction of the gap
  // between its neighbours that it has at m, where a later edge passing closer than a
  // neighbour takes that neighbour's place.
  bool extend_node(int m, int n, int dir) {
    double y = ynode(o_, m);
    double lo = ynode(o_ - 1, m), hi = ynode(o_ + 1, m);
    float xm = xcol(m);
    crossings_.clear();
    for (int q = pos_ + 1; q <= count_; ++q) {
      Edge e = edge_at(q);
      bool spans = dir < 0 ? (e.x1 < xm && xm <= e.x2) : (e.x1 <= xm && xm < e.x2);
      if (!spans) continue;
      if (static_cast<int>(crossings_.size()) >= kMaxCrossings) {
        fail_with(24, 24, kMeshErrPlacement);
        return false;
      }
      crossings_.push_back({edge_line(e, xm), q});
    }
    double gap_below = y - lo, gap_above = hi - y;
    int upper = 0, lower = 0;
    for (const Crossing& c : crossings_) {
      if (c.v > y && c.v - y < gap_above) {
        hi = c.v;
        upper = c.entry;
        gap_above = c.v - y;
      }
      if (c.v < y && y - c.v < gap_below) {
        lo = c.v;
        lower = c.entry;
        gap_below = y - c.v;
      }
    }
    double t = hi == lo ? 0.5 : (y - lo) / (hi - lo);
    double hi_n = upper != 0 ? edge_line(edge_at(upper), xcol(n)) : ynode(o_ + 1, n);
    double lo_n = lower != 0 ? edge_line(edge_at(lower), xcol(n)) : ynode(o_ - 1, n);
    ynode(o_, n) = static_cast<float>(lo_n + (hi_n - lo_n) * t);
    return true;
  }

  // Extension to the left (dir -1, from c1 down to column 0) or to the right (+1, from c2
  // up to the last column). A later edge that ends (starts) at a new node is laid into the
  // row, and the extension starts again from its far end; every restart lays one edge, so
  // at most count restarts happen.
  bool extend(int dir) {
    int& end = dir < 0 ? c1_ : c2_;
    for (bool restart = true; restart;) {
      restart = false;
      for (int m = end; !restart && (dir < 0 ? m >= 1 : m <= nc() - 1); m += dir) {
        int n = m + dir;
        if (!extend_node(m, n, dir)) return false;
        for (int q = pos_ + 1; q <= count_; ++q) {
          if (!chainable(q)) continue;
          Edge e = edge_at(q);
          bool meets = dir < 0 ? (e.x2 == xcol(n) && e.y2 == ynode(o_, n))
                               : (e.x1 == xcol(n) && e.y1 == ynode(o_, n));
          if (!meets) continue;
          end = n;
          if (!follow(q, e, dir, end, dir < 0 ? 480 : 482)) return false;
          restart = true;
          break;
        }
      }
    }
    return true;
  }

  int pos_, count_;
  int o_ = 0;
  int c1_ = 0, c2_ = 0;
  std::vector<Crossing> crossings_;
};

// ---- operation 4 -----------------------------------------------------------------------

// The row through y at column c1 (flat from c1 to c2, proportional outside): an existing
// row within 0.0001 is taken as it is. False when it failed.
bool row_through(float y, int c1, int c2, int id) {
  for (int r = 0; r <= nr(); ++r)
    if (std::fabs(static_cast<double>(ynode(r, c1)) - y) < kRowTolerance) return true;
  int i = -1;
  for (int k = 1; k <= nr(); ++k) {
    if (ynode(k - 1, c1) < y && y < ynode(k, c1)) {
      i = k;
      break;
    }
  }
  if (i < 0) {
    fail_with(placement_text(id), placement_text(id), kMeshErrPlacement);
    return false;
  }
  if (!insert_row(i)) return false;
  int o = i;
  ynode(o, c1) = y;
  ynode(o, c2) = y;
  double below = ynode(o - 1, c1), above = ynode(o + 1, c1);
  double t = (y - below) / (above - below);
  for (int j = 0; j <= nc(); ++j) {
    if (j < c1 || j > c2) {
      double lo = ynode(o - 1, j), hi = ynode(o + 1, j);
      ynode(o, j) = static_cast<float>(lo + (hi - lo) * t);
    } else {
      ynode(o, j) = y;
    }
  }
  return true;
}

void rows_through(int id, float x1, float y1, float x2, float y2) {
  int c1 = column_of(x1), c2 = column_of(x2);
  if (c1 < 0 || c2 < 0) return fail_with(427, 427, kMeshErrPlacement);
  if (!row_through(y1, c1, c2, id)) return;
  if (y2 == y1) return;
  if (!row_through(y2, c1, c2, id)) return;
  if (x2 == x1) return;
  // Separation: every node between the element's columns strictly above the one below,
  // raised in steps of 0.01 (at least one float step). Raising a node can only disturb
  // the node above it, so one sweep up each column does what restarting after every
  // raise would do.
  for (int c = c1; c <= c2; ++c)
    for (int r = 1; r <= nr(); ++r)
      while (std::isfinite(ynode(r - 1, c)) && !(ynode(r, c) > ynode(r - 1, c)))
        ynode(r, c) = raise_by(ynode(r, c), 0.01f);
}

// ---- operations 5 and 6 ----------------------------------------------------------------

// A graded row between rows a (kept) and b (the neighbour) at every column, at fraction f
// of the way from a towards b; false when it would not lie strictly between them
// wherever they differ (float rounding at large coordinates).
bool graded_row(int a, int b, double f, std::vector<float>& row) {
  row.resize(static_cast<std::size_t>(nc() + 1));
  for (int j = 0; j <= nc(); ++j) {
    double ya = ynode(a, j), yb = ynode(b, j);
    float y = static_cast<float>(ya + (yb - ya) * f);
    if (ya != yb && !((y > ya && y < yb) || (y < ya && y > yb))) return false;
    row[static_cast<std::size_t>(j)] = y;
  }
  return true;
}

void graded_rows(int op, int kind, float x1, float y1, float x2) {
  bool below = op == kRowsBelow;
  int c1 = column_of(x1), c2 = column_of(x2);
  if (c1 < 0 || c2 < 0) return fail_with(below ? 428 : 430, below ? 428 : 430, kMeshErrPlacement);
  int r = -1;
  if (below) {
    r = highest_row_near(c1, y1);
  } else {
    // The row at y1 exactly, else the lowest within 0.0001 (a row reused by operation 4).
    for (int k = nr(); k >= 0; --k)
      if (ynode(k, c1) == y1) r = k;
    if (r < 0)
      for (int k = nr(); k >= 0; --k)
        if (std::fabs(static_cast<double>(ynode(k, c1)) - y1) < kRowTolerance) r = k;
  }
  if (r < 0) return fail_with(below ? 429 : 431, below ? 429 : 431, kMeshErrPlacement);
  const float* offsets = offsets_of(kind);
  std::vector<float> row;
  for (int i = 0; i < kOffsets; ++i) {
    // No graded rows beyond the domain's bottom or top row.
    if (below ? r == 0 : r == nr()) return;
    int nb = below ? r - 1 : r + 1;
    double sign = below ? 1.0 : -1.0;  // gaps measured away from the element
    double g1 = sign * (static_cast<double>(ynode(r, c1)) - ynode(nb, c1));
    double g2 = sign * (static_cast<double>(ynode(r, c2)) - ynode(nb, c2));
    double gap = g2 < g1 ? g2 : g1;  // at c2 when strictly smaller there, else at c1
    if (!(static_cast<double>(offsets[i]) + 0.001f < gap)) continue;
    double f = offsets[i] / gap;
    if (!graded_row(r, nb, f, row)) continue;
    int o = below ? r : r + 1;
    if (!insert_row(o)) return;
    for (int j = 0; j <= nc(); ++j) ynode(o, j) = row[static_cast<std::size_t>(j)];
    r = o;
  }
}

}  // namespace

void Teilen(std::int32_t& op, std::int32_t& kind, std::int32_t& id, std::int32_t& pos,
            std::int32_t& count, float& x1, float& y1, float& x2, float& y2, float& step,
            float& xmin, float& xmax, float& ymin, float& ymax, bool shared_end) {
  (void)xmin, (void)xmax, (void)ymin, (void)ymax;
  switch (op) {
    case kColumnsLeft:
    case kColumnsRight:
      end_columns(op, kind, x1, step, shared_end);
      break;
    case kRowAlongEdge:
      if (id != 0) EdgeRow(pos, count).lay({x1, y1, x2, y2}, id);
      break;
    case kRowsThrough:
      rows_through(id, x1, y1, x2, y2);
      break;
    case kRowsBelow:
    case kRowsAbove:
      graded_rows(op, kind, x1, y1, x2);
      break;
    default:
      break;
  }
}

}  // namespace tes
