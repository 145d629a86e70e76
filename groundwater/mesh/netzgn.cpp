// The mesh of a plan-view groundwater model: the domain quadrilateral, columns at the
// boreholes and at the element ends, rows along the element edges and through their
// points, graded lines beside them, subdivision down to the mesh step and the element
// codes at the nodes. The run stops at the first step that leaves STATE above 0.
#include <cmath>

#include "groundwater/mesh/mesh_plots.h"
#include "groundwater/mesh/mesh_work.h"

namespace tes {

using namespace mesh;

namespace {

// One run of the mesh generation over a small state: the mode, the borehole box and the
// mesh step.
class Run {
 public:
  explicit Run(std::int32_t mode) : mode_(mode) {}

  // Runs the steps in a fixed order. Columns must be complete before rows are laid, since a row
  // holds a y at every column, and all lines must stand before the nodes get codes. The early
  // checks close the graphics here; from borehole_columns on, a failed step is left to do its own
  // closing and go() just returns.
  void go() {
    bool domain = find_domain();
    // find_domain leaves a box as the domain even when it returns false, so the plan has something
    // to draw before the message appears.
    if (mode_ != kMeshSilent) Pkonel();
    if (failed()) return close_graphics();
    if (!domain) {
      // No quadrilateral over the boreholes (one x, or all on one line).
      show_texts(390, 390);
      close_graphics();
      aqvocm.STATE = kMeshErrLimit;
      return;
    }
    std::int32_t mode = mode_;
    Koninn(mode);
    if (failed()) return close_graphics();
    borehole_box();
    borehole_columns();
    if (failed()) return;
    element_columns();
    if (failed()) return;
    subdivide_columns();
    if (failed()) return;
    if (!list_edges()) return;
    // Only check runs look for crossing edges. After a hit nothing more of the mesh may be read,
    // because the chapter opened there may have rebuilt the domain.
    if (mode_ == kMeshCheck && crossing()) return;
    edge_rows();
    if (failed()) return;
    point_rows();
    if (failed()) return;
    if (mode_ != kMeshSilent) draw_mesh_and_elements();
    graded_rows();
    if (failed()) return;
    // Gaps are measured at the two outer columns only. The second pass cannot undo the first, as a
    // row put midway between two others never widens a gap.
    if (!subdivide_rows(0) || !subdivide_rows(nc())) return;
    if (mode_ != kMeshSilent) draw_mesh_and_elements();
    // codes() writes only to nodes covered by an element, so the others would keep the codes of an
    // earlier run.
    for (int r = 0; r <= nr(); ++r)
      for (int c = 0; c <= nc(); ++c) kcode(r, c) = 0;
    codes();
  }

 private:
  bool drawn() const { return mode_ != kMeshSilent; }

  // Closing the graphics, in check and drawing runs.
  void close_graphics() {
    // A silent run has no graphics window to close.
    if (!drawn()) return;
    close_plot();
    clear_mask_area();
  }

  void borehole_box() {
    xmin_ = ymin_ = 1e11f;
    xmax_ = ymax_ = -1e11f;
    for (int b = 1; b <= aqvocm.NB; ++b) {
      xmin_ = std::fmin(xmin_, aqvocm.BX(b));
      xmax_ = std::fmax(xmax_, aqvocm.BX(b));
      ymin_ = std::fmin(ymin_, aqvocm.BY(b));
      ymax_ = std::fmax(ymax_, aqvocm.BY(b));
    }
    double w = static_cast<double>(xmax_) - xmin_, h = static_cast<double>(ymax_) - ymin_;
    // The mesh step is a tenth of the longer side: a box of 400 by 1200 gives 120. It must be
    // above 0, or the subdivision loops would halve gaps until a limit stops them.
    step_ = static_cast<float>((h > w ? h : w) / 10.0);
  }

  void borehole_columns() {
    for (int b = 1; b <= aqvocm.NB; ++b) {
      float x = aqvocm.BX(b);
      // The domain sides can lie inside the outermost boreholes, and those beyond them get no
      // column. xcol(nc()) stays the right side while columns are inserted between.
      if (x < xcol(0) || x > xcol(nc())) continue;
      std::int32_t found = 0;
      Spavor(x, found);
      // Boreholes with the same x share one column.
      if (found != 0) continue;
      Spaein(x);
      if (failed()) return;
    }
  }

  // Teilen takes its arguments by reference, so the values, literals among them, are passed on as
  // local copies. The list position is 0 because only kRowAlongEdge uses it, and edge_rows calls
  // Teilen directly for that.
  void teilen(std::int32_t op, std::int32_t kind, std::int32_t id, float x1, float y1, float x2,
              float y2, bool shared = false) {
    std::int32_t pos = 0, count = count_;
    Teilen(op, kind, id, pos, count, x1, y1, x2, y2, step_, xmin_, xmax_, ymin_, ymax_, shared);
  }

  // Whether another non-vertical kind-1 band starts or ends exactly at (x, y).
  static bool band_end_shared(int n, float x, float y, bool vertical) {
    for (int m = 1; m <= element_rows(1); ++m) {
      if (m == n) continue;
      // Only bands of the orientation asked for are compared: vertical ones with vertical, the
      // others among themselves. The end test below is exact, so ends that differ by one rounding
      // step do not count as shared.
      if ((et(1, m, 1) == et(1, m, 3)) != vertical) continue;
      if ((et(1, m, 1) == x && et(1, m, 2) == y) || (et(1, m, 3) == x && et(1, m, 4) == y)) return true;
    }
    return false;
  }

  void element_columns() {
    for (int k = 1; k <= kElementKinds; ++k) {
      if (!takes_part(k)) continue;
      for (int n = 1; n <= element_rows(k); ++n) {
        float x1 = et(k, n, 1), y1 = et(k, n, 2);
        if (k == 1) {
          float x2 = et(1, n, 3), y2 = et(1, n, 4), d = et(1, n, 5);
          if (x1 == x2) {
            // A vertical band needs columns at its sides, not at its axis: x 100 and width 4 give
            // 98 and 102. codes() derives the same values through half_off, so they match these
            // columns.
            teilen(kColumnsLeft, k, 0, half_off(x1, d, -1), y1, 0, 0);
            if (failed()) return;
            teilen(kColumnsRight, k, 0, half_off(x1, d, 1), y1, 0, 0);
          } else {
            teilen(kColumnsLeft, k, 0, x1, y1, 0, 0, band_end_shared(n, x1, y1, false));
            if (failed()) return;
            teilen(kColumnsRight, k, 0, x2, y2, 0, 0, band_end_shared(n, x2, y2, false));
          }
        } else if (k == 6 || k == 7 || k == 9) {
          teilen(kColumnsLeft, k, 0, x1, y1, 0, 0);
          if (failed()) return;
          // Kinds 6 and 9 are graded on both sides of their single point; kind 7 gets only the
          // first operation.
          if (k != 7) teilen(kColumnsRight, k, 0, x1, y1, 0, 0);
        } else {
          teilen(kColumnsLeft, k, 0, x1, y1, 0, 0);
          if (failed()) return;
          teilen(kColumnsRight, k, 0, et(k, n, 3), et(k, n, 4), 0, 0);
        }
        if (failed()) return;
      }
    }
  }

  void subdivide_columns() {
    // An insertion shifts the columns behind it and may leave halves that are still too wide, so
    // the scan starts again each time. With step 100 a gap of 250 becomes two of 125 and then four
    // of 62.5.
    for (bool again = true; again;) {
      again = false;
      for (int i = 1; i <= nc(); ++i) {
        double gap = static_cast<double>(xcol(i)) - xcol(i - 1);
        if (gap > step_) {
          float x = static_cast<float>((static_cast<double>(xcol(i - 1)) + xcol(i)) / 2.0);
          Spaein(x);
          if (failed()) return;
          again = true;
          break;
        }
      }
    }
  }

  // ---- edge list --------------------------------------------------------------------

  struct Candidate {
    // Kinds 1 to 4 have two edges, numbered 100k + 2n - 1 (lower) and 100k + 2n (upper); kinds 5
    // and 8 have one, 100k + n. Element 3 of kind 2 gives 205 and 206, and element_of turns both
    // back into 3. The key is the y at the element's first point and sets the listing order.
    int id;
    float x1, y1, x2, y2, key;
  };

  // The candidate edges in visiting order: kinds 1, 2, 3, 4, 5, 8; lower before upper.
  static std::vector<Candidate> candidates() {
    std::vector<Candidate> list;
    // With at most ten elements per kind, kinds 1 to 4 give up to 80 edges and kinds 5 and 8 up to
    // 20, which together just fill kMaxEdges.
    static constexpr int kKinds[] = {1, 2, 3, 4, 5, 8};
    for (int k : kKinds) {
      if (!takes_part(k)) continue;
      for (int n = 1; n <= element_rows(k); ++n) {
        float x1 = et(k, n, 1), y1 = et(k, n, 2), x2 = et(k, n, 3), y2 = et(k, n, 4);
        if (k == 1) {
          // A vertical band has no edge that runs across columns; point_rows lays its rows
          // instead.
          if (x1 == x2) continue;
          float d = et(1, n, 5);
          float lo = half_off(y1, d, -1), hi = half_off(y1, d, 1);
          list.push_back({100 + 2 * n - 1, x1, lo, x2, half_off(y2, d, -1), lo});
          list.push_back({100 + 2 * n, x1, hi, x2, half_off(y2, d, 1), hi});
        } else if (k <= 4) {
          // Column 5 holds the y above x2 and column 6 the y above x1, so the upper edge runs from
          // y4 to y3.
          float y3 = et(k, n, 5), y4 = et(k, n, 6);
          list.push_back({100 * k + 2 * n - 1, x1, y1, x2, y2, y1});
          list.push_back({100 * k + 2 * n, x1, y4, x2, y3, y4});
        } else if (x1 != x2) {
          list.push_back({100 * k + n, x1, y1, x2, y2, y1});
        }
      }
    }
    return list;
  }

  bool list_edges() {
    std::vector<Candidate> cands = candidates();
    std::vector<bool> listed(cands.size(), false);
    count_ = 0;
    for (;;) {
      float best_key = 1e11f;
      int best = -1;
      for (std::size_t i = 0; i < cands.size(); ++i) {
        if (listed[i]) continue;
        // Picks the smallest key left. An equal key replaces the earlier pick, so ties are listed
        // last candidate first: keys 5, 3, 3 come out as third, second, first.
        if (!(cands[i].key > best_key)) {
          best_key = cands[i].key;
          best = static_cast<int>(i);
        }
      }
      // The list is complete when no candidate is left or when the smallest remaining key exceeds
      // 1e10.
      if (best < 0 || best_key > 1e10f) return true;
      if (count_ >= kMaxEdges) {
        show_texts(23, 23);
        close_graphics();
        aqvocm.STATE = kMeshErrLimit;
        return false;
      }
      ++count_;
      listed[static_cast<std::size_t>(best)] = true;
      const Candidate& c = cands[static_cast<std::size_t>(best)];
      // Edge requires x1 <= x2, so both ends are exchanged together. The place in the list still
      // follows the y of the element's original first point.
      bool swap = c.x1 > c.x2;
      aqvocm.SEGX1(count_) = swap ? c.x2 : c.x1;
      aqvocm.SEGY1(count_) = swap ? c.y2 : c.y1;
      aqvocm.SEGX2(count_) = swap ? c.x1 : c.x2;
      aqvocm.SEGY2(count_) = swap ? c.y1 : c.y2;
      aqvocm.SEGTAG(count_) = c.id;
    }
  }

  // Texts of two crossing edges, by the kind of the first.
  static int crossing_text(int kind) {
    switch (kind) {
      case 1: return 448;
      case 2: return 450;
      case 3: return 452;
      case 4: return 454;
      case 5: return 456;
      default: return 458;
    }
  }

  static bool strictly_between(double v, double a, double b) {
    return (a < v && v < b) || (b < v && v < a);
  }

  // Check runs: two listed edges that cross strictly inside both are an input error.
  bool crossing() {
    for (int u = 1; u <= count_; ++u) {
      Edge eu = edge_at(u);
      if (eu.x1 == eu.x2) continue;
      double su = (static_cast<double>(eu.y2) - eu.y1) / (static_cast<double>(eu.x2) - eu.x1);
      for (int w = 1; w <= count_; ++w) {
        if (w == u) continue;
        Edge ew = edge_at(w);
        if (ew.x1 == ew.x2) continue;
        double sw = (static_cast<double>(ew.y2) - ew.y1) / (static_cast<double>(ew.x2) - ew.x1);
        // Parallel edges are passed over, including those lying on one another; this also keeps
        // the divisor below from being 0.
        if (sw == su) continue;
        // Equates the two lines: (0, 0)-(10, 10) and (0, 4)-(10, 4) have slopes 1 and 0 and meet
        // at xs = 4. Edges that only touch at an end pass the strict test below and are no error.
        double xs = (su * eu.x1 - sw * ew.x1 + ew.y1 - eu.y1) / (su - sw);
        if (!strictly_between(xs, eu.x1, eu.x2) || !strictly_between(xs, ew.x1, ew.x2)) continue;
        draw_mesh_and_elements();
        int id = aqvocm.SEGTAG(u);
        int text = crossing_text(id / 100);
        show_texts(text, text + 1, element_of(id));
        close_plot();
        open_konele();
        clear_mask_area();
        // Set after the chapter has returned, so that the caller finds the error flag whatever the
        // chapter did to STATE.
        aqvocm.STATE = kMeshErrLimit;
        return true;
      }
    }
    return false;
  }

  // ---- rows ---------------------------------------------------------------------------

  void edge_rows() {
    for (int p = 1; p <= count_; ++p) {
      Edge e = edge_at(p);
      // The id is read afresh for each entry, because it is 0 once an edge has been laid into a
      // row. The edge itself is a copy, so Teilen cannot alter the list through the coordinates.
      std::int32_t op = kRowAlongEdge, kind = 0, id = aqvocm.SEGTAG(p), pos = p, count = count_;
      Teilen(op, kind, id, pos, count, e.x1, e.y1, e.x2, e.y2, step_, xmin_, xmax_, ymin_, ymax_);
      if (failed()) return;
    }
  }

  void point_rows() {
    static constexpr int kKinds[] = {1, 5, 8, 6, 7, 9};
    for (int k : kKinds) {
      if (!takes_part(k)) continue;
      for (int n = 1; n <= element_rows(k); ++n) {
        float x1 = et(k, n, 1), y1 = et(k, n, 2);
        if (k == 1 || k == 5 || k == 8) {
          float x2 = et(k, n, 3), y2 = et(k, n, 4);
          // Elements that are not vertical already have their rows from edge_rows.
          if (x1 != x2) continue;
          if (k == 1) {
            float d = et(1, n, 5);
            // The id has the form of a lower edge because element_of halves the numbers of kinds 1
            // to 4: for element 3, 105 gives 3, whereas 103 would give 2.
            teilen(kRowsThrough, k, 100 + 2 * n - 1, half_off(x1, d, -1), y1, half_off(x1, d, 1), y2);
          } else {
            teilen(kRowsThrough, k, 100 * k + n, x1, y1, x2, y2);
          }
        } else {
          teilen(kRowsThrough, k, 100 * k + n, x1, y1, x1, y1);
        }
        if (failed()) return;
      }
    }
  }

  void graded_rows() {
    // Kind 7 is absent here: point_rows gives it a row, but no graded rows follow.
    static constexpr int kKinds[] = {1, 2, 3, 4, 5, 8, 6, 9};
    for (int k : kKinds) {
      if (!takes_part(k)) continue;
      for (int n = 1; n <= element_rows(k); ++n) {
        graded_rows_of(k, n);
        if (failed()) return;
      }
    }
  }

  // Grades downwards from the element's lower edge and upwards from its upper one, or from the
  // same line or point where it has no height. The second operation runs only if the first left
  // STATE at 0, so a failure is reported once.
  void graded_rows_of(int k, int n) {
    float x1 = et(k, n, 1), y1 = et(k, n, 2);
    if (k == 6 || k == 9) {
      teilen(kRowsBelow, k, 0, x1, y1, x1, y1);
      if (!failed()) teilen(kRowsAbove, k, 0, x1, y1, x1, y1);
      return;
    }
    float x2 = et(k, n, 3), y2 = et(k, n, 4);
    if (k == 1) {
      float d = et(1, n, 5);
      if (x1 != x2) {
        teilen(kRowsBelow, k, 0, x1, half_off(y1, d, -1), x2, half_off(y2, d, -1));
        if (!failed()) teilen(kRowsAbove, k, 0, x1, half_off(y1, d, 1), x2, half_off(y2, d, 1));
        return;
      }
      // A vertical band stacked on another: none at a shared lower end, none above at a
      // shared upper end.
      if (band_end_shared(n, x1, y1, true)) return;
      teilen(kRowsBelow, k, 0, half_off(x1, d, -1), y1, half_off(x1, d, 1), y1);
      if (failed() || band_end_shared(n, x2, y2, true)) return;
      teilen(kRowsAbove, k, 0, half_off(x2, d, -1), y2, half_off(x2, d, 1), y2);
      return;
    }
    if (k <= 4) {
      teilen(kRowsBelow, k, 0, x1, y1, x2, y2);
      if (!failed()) teilen(kRowsAbove, k, 0, x1, et(k, n, 6), x2, et(k, n, 5));
      return;
    }
    if (x1 != x2) {
      teilen(kRowsBelow, k, 0, x1, y1, x2, y2);
      if (!failed()) teilen(kRowsAbove, k, 0, x1, y1, x2, y2);
      return;
    }
    // A vertical element is graded below its first point and above its second.
    teilen(kRowsBelow, k, 0, x1, y1, x1, y1);
    if (!failed()) teilen(kRowsAbove, k, 0, x2, y2, x2, y2);
  }

  // Rows inserted at column c until no gap there is wider than the mesh step.
  bool subdivide_rows(int c) {
    for (bool again = true; again;) {
      again = false;
      for (int i = 1; i <= nr(); ++i) {
        double gap = static_cast<double>(ynode(i, c)) - ynode(i - 1, c);
        if (!(gap > step_)) continue;
        // insert_row would do the same shift, but its failure path closes the plot in silent runs
        // too; close_graphics does not.
        if (nr() >= kMaxIndex) {
          show_texts(483, 484);
          close_graphics();
          aqvocm.STATE = kMeshErrLimit;
          return false;
        }
        for (int j = 0; j <= nc(); ++j)
          for (int r = nr(); r >= i; --r) ynode(r + 1, j) = ynode(r, j);
        ++nr();
        // The old row i now stands at i + 1, so the new row lies midway at every column, not just
        // at c: between 10 and 30 it gets 20. The scan then restarts, as the halves may still be
        // too wide.
        for (int j = 0; j <= nc(); ++j)
          ynode(i, j) = static_cast<float>((static_cast<double>(ynode(i - 1, j)) + ynode(i + 1, j)) / 2.0);
        again = true;
        break;
      }
    }
    return true;
  }

  // ---- codes --------------------------------------------------------------------------

  void kennez(std::int32_t shape, std::int32_t code, float x1, float y1, float x2, float y2) {
    std::int32_t mode = mode_;
    Kennez(shape, code, x1, y1, x2, y2, mode);
  }

  void codes() {
    // The order matters where elements overlap: a node written twice keeps the code of the later
    // kind.
    static constexpr int kKinds[] = {2, 3, 4, 1, 5, 6, 7, 8, 9};
    for (int k : kKinds) {
      if (!takes_part(k)) continue;
      for (int n = 1; n <= element_rows(k); ++n) {
        // Node codes number the elements directly, unlike the edge ids of kinds 1 to 4: element 12
        // of kind 7 gives 712.
        std::int32_t code = 100 * k + n;
        float x1 = et(k, n, 1), y1 = et(k, n, 2);
        if (k == 1) {
          float x2 = et(1, n, 3), y2 = et(1, n, 4), d = et(1, n, 5);
          if (x1 != x2)
            kennez(kShapeFilled, code, x1, half_off(y1, d, -1), x2, half_off(y2, d, 1));
          else
            kennez(kShapeFilled, code, half_off(x1, d, -1), y1, half_off(x1, d, 1), y2);
        } else if (k <= 4) {
          // Column 5 is the upper y at x2, so the two corners passed lie diagonally opposite. Kind
          // 4 marks only its outline.
          kennez(k == 4 ? kShapeOutline : kShapeFilled, code, x1, y1, et(k, n, 3), et(k, n, 5));
        } else if (k == 5 || k == 8) {
          kennez(kShapeSegment, code, x1, y1, et(k, n, 3), et(k, n, 4));
        } else {
          kennez(kShapePoint, code, x1, y1, x1, y1);
        }
        if (failed()) return;
      }
    }
  }

  std::int32_t mode_;
  // Set by borehole_box() and constant afterwards. step_ is the widest gap the subdivisions leave
  // between neighbouring columns, and between rows at the outer columns.
  float xmin_ = 0, xmax_ = 0, ymin_ = 0, ymax_ = 0, step_ = 0;
  // Length of the edge list; still 0 while the columns are placed.
  int count_ = 0;
};

}  // namespace

void Netzgn(std::int32_t& mode) { Run(mode).go(); }

}  // namespace tes
