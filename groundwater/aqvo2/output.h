// The result output of the groundwater flow computation: the listing sections (iteration
// result, node table at the observation points, balances of the element kinds 4 and 5),
// the isoline maps and the section plots, each drawing a metafile of the listing, and the
// plot helpers of the result plots (scale bar, pixel row).
//
// Every section reads the result file ARB2 afresh from its start; the grid it reads back
// (NX, NY, XC, the node y coordinates and, for the sections, the node codes) replaces the
// model's. A read of ARB2 that fails ends the program through the run-time's error path.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "incl/aqvocm.h"

namespace tes {

// The result output after a successful computation: the six sections in order, then the
// position's plan entry with the number of drawings (only while STATE is 0). Returns at
// once, without closing record or plan entry, when MSGANS is 2 after a section.
void Genrnd();

// The sections, run by Genrnd.
void Aqvo33();  // iteration result (switch 9)
void Aqvo34();  // heads and flows at the observation points, time table (switch 10)
void Aqvo35();  // balances of the kind-4 areas and kind-5 lines (switch 11); STATE 1 when
                // an element does not lie on mesh lines
void Aqvo36();  // isoline maps of the heads (switch 12)
void Aqvo37();  // isoline map of the head changes (switch 13)
void Aqvo38();  // plan of the sections and one drawing per section (switch 14)

// Isoline map kinds of Pisoli.
inline constexpr std::int32_t kMapSteadyHeads = 1;
inline constexpr std::int32_t kMapChanges = 2;
inline constexpr std::int32_t kMapHeadsAtTime = 5;
inline constexpr std::int32_t kMapTransientHeads = 6;

// One isoline map of `kind` (output time t for kind 5) into the open graphics output.
void Pisoli(std::int32_t kind, std::int32_t t);

// A corner of a triangle of the isoline tracing.
struct IsoCorner {
  float x, y, v;
};
// Level k of the isolines: vmin - step / 2 + k step.
float iso_level(float vmin, float step, std::int32_t k);
// The isolines of every level L(k) <= vmax through the triangle (corners taken
// cyclically): drawn in plot colour 7, and each segment appended to ARB3 (on ULGL) as two
// records (x, y, L, k).
void Isosch(const std::array<IsoCorner, 3>& corners, float vmin, float vmax, float step);

// Section plots.
void Pschna();                 // plan of the section lines
void Pschii(std::int32_t s);   // section s
// Top values T and boundaries B of the nodes of section s (grid and node codes in
// memory); STATE 1 (with its message) for a node outside the triangle net.
void Obeunt(std::int32_t s);
// A dashed line of pieces four pixels long, the first in pen, the next in the default
// pen, and so on.
void Strlrt(float x1, float y1, float x2, float y2, std::int32_t pen);

// The values along the line of the section being drawn, p = 1 .. points.
struct SectionLine {
  std::int32_t points = 0;
  std::vector<float> P, T, H;           // position, top value, final head
  std::vector<std::vector<float>> B;    // B[k][p]: layer boundary k, k = 0 .. NL
};
extern SectionLine section_line;

// Whether section s lies on a mesh line of its direction: a row 1 .. ny+1 (direction 1)
// or a column line ny+2 .. ny+nx+2 (direction 2).
bool section_fits(std::int32_t s);

// Plot helpers.
// Scale bar at (ix, iy) of the 640 x 350 layout for the value range a over the world
// length b, with the unit text t1 after its value and the title t2 above it.
void Grablk(std::int32_t ix, std::int32_t iy, float a, float b, std::int32_t t1, std::int32_t t2, std::int32_t pen);
// The pixel row of world y (top of the window row 0, bottom the last row).
std::int32_t Grafny(float y);

}  // namespace tes

namespace tes::out {

// ARB2 read back by the output, in its record groups.
// Closes UARB2 and opens "ARB2" on it again (open code kOpenOld or kOpenUnknown).
void reopen_arb2(std::int32_t code);
// Groups 1 to 3: NY, NX, the node y coordinates (and, with `codes`, the node codes), XC.
void read_grid(bool codes);
// Group 4: ITCOUNT, SUMCHG, MAXCHG and the end time (hours, minutes, seconds, as read).
struct Summary {
  double hours = 0, minutes = 0, seconds = 0;
  double end_time() const { return hours * 3600.0 + minutes * 60.0 + seconds; }
};
Summary read_summary();
// One row of nx + 1 values; `rows` rows of a group passed over.
void read_row(std::vector<float>& row);
void skip_rows(long rows);

// The drawing sequence of a map or a section: the listing line, the next plot file of
// the position, graphics output into it, the listing page counter + 1, the plot, the
// closing and the five control records.
void drawing(const std::function<void()>& plot);
// The end of every section: NAV 0, LSTCUR 1, LSTDONE -1, the scroll marks free.
void end_section();
// Plot colour n (1 .. 8) of the model.
std::int32_t colour(int n);

}  // namespace tes::out
