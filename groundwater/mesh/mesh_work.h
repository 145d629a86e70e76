// Working pieces shared by the mesh routines (not part of the library's interface): the
// mesh read through indices counted from 0, the element tables by kind, the derived
// points and edge lines every step must compute alike, and the failure paths.
#pragma once

#include <cmath>
#include <cstdint>

#include "groundwater/mesh/mesh.h"
#include "incl/aqvocm.h"

namespace tes::mesh {

inline constexpr int kMaxIndex = 100;        // last column and row index (101 lines)
inline constexpr int kMaxEdges = 100;        // edge list of the run
inline constexpr float kRowTolerance = 0.0001f;

// Mesh fields, counted from 0.
inline std::int32_t& nc() { return aqvocm.NX; }
inline std::int32_t& nr() { return aqvocm.NY; }
inline float& xcol(int c) { return aqvocm.XC(c + 1); }
inline float& ynode(int r, int c) { return aqvocm.YN(c + 1, r + 1); }
inline std::int32_t& kcode(int r, int c) { return aqvocm.KC(c + 1, r + 1); }
inline bool failed() { return aqvocm.STATE > 0; }

// A kind takes part in the mesh when it has rows and is not switched off.
inline bool takes_part(int kind) { return aqvocm.KCNT(kind) != 0 && aqvocm.KSW(kind) != kNo; }
// Rows of a kind's table that the mesh reads (the count, within the table's rows).
int element_rows(int kind);
// Column col of element n of a kind.
float et(int kind, int n, int col);

// x ± d/2: the points of kind-1 bands, used alike where columns are placed and found.
inline float half_off(float x, float d, int sign) {
  return static_cast<float>(static_cast<double>(x) + sign * (static_cast<double>(d) / 2.0));
}

// An edge of the edge list: its points, x1 <= x2 (its id, 0 once laid into a row, is
// SEGTAG of its entry).
struct Edge {
  float x1, y1, x2, y2;
};
// Entry p (1-based) of the block's segment work list.
inline Edge edge_at(int p) {
  return {aqvocm.SEGX1(p), aqvocm.SEGY1(p), aqvocm.SEGX2(p), aqvocm.SEGY2(p)};
}
// The line of an edge at x (also outside its ends).
inline float edge_line(const Edge& e, float x) {
  double y1 = e.y1, y2 = e.y2, x1 = e.x1, x2 = e.x2;
  return static_cast<float>(y1 + (y2 - y1) / (x2 - x1) * (static_cast<double>(x) - x1));
}

// The smallest float above y that is at least y + d: a raise that still moves y where
// float rounding would swallow d.
inline float raise_by(float y, float d) {
  float up = static_cast<float>(static_cast<double>(y) + d);
  float next = std::nextafter(y, INFINITY);
  return up > next ? up : next;
}

// The column whose x equals x exactly (first such), or -1.
int column_of(float x);
// The highest row whose node y at column c lies within 0.0001 of y, or -1.
int highest_row_near(int c, float y);

// Element number of an edge id and the kind-specific placement text 581 + kind.
inline int element_of(int id) {
  int k = id / 100;
  return k <= 4 ? (id - 100 * k - 1) / 2 + 1 : id - 100 * k;
}
inline int placement_text(int id) { return 581 + id / 100; }

// Messages and closing. show_texts: a box of texts first..last; with a value the first
// "$(fmt)" of each text shows it.
void show_texts(int first, int last);
void show_texts(int first, int last, int value);
void close_plot();           // Graclo(0, 0)
void clear_mask_area();      // Winclr(0, 4)
// The failure convention of the placement routines: texts, close the plot, clear the
// mask area, raise STATE.
void fail_with(int first, int last, std::int32_t flag);
// Opening the chapters (registered by the input program; nothing when unset).
void open_konele();
void open_fixgwh();

// The stages drawn in check and drawing runs: mesh in the mesh pen, elements in the
// element pens.
void draw_mesh_and_elements();

// Inserts a row at index o (rows o..NY move up by one; the new row holds the old row o's
// values until the caller sets it). Fails with texts 483-484 and flag 1 at 101 rows.
bool insert_row(int o);

// The domain quadrilateral without its drawing; false when the boreholes span no
// quadrilateral of positive area (the domain is then their box, widened where flat).
bool find_domain();

// Diagnostics of the last domain search: passes made and the last trial spacing.
struct DomainSearch {
  int passes = 0;
  double spacing = 0;
};
const DomainSearch& last_domain_search();

}  // namespace tes::mesh
