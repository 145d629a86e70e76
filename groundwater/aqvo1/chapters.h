// Input chapters of the groundwater model: boreholes (Profil), the triangle net (Drnetz),
// the computation kind and time control (Berart with its time-step plot Zeitvl) and the
// output options (Aqvo31). Each chapter takes no arguments, works on the model block
// (incl/aqvocm.h) and the page words (incl/paracm.h), and leaves its navigation code in
// paracm.NAV: 3 after a cancel, else 0.
//
// Beside the chapters this header gives the rules the chapters apply to a value, so that
// they are one piece of code for the chapters and their tests.
#pragma once

#include <cstdint>

namespace tes {

// Chapter 2: the borehole count mask, the borehole list and the mask of each borehole with
// the table of its layer boundaries.
void Profil();
// Chapter 3: the triangle table with the automatic net.
void Drnetz();
// Chapter 7: computation kind, tolerances, start mode and the output times.
void Berart();
// The time-step plot into the open graphics window (only for a transient computation).
void Zeitvl();
// Chapter 8: output switches, output-time flags and sections.
void Aqvo31();

// ---- rules of the chapters --------------------------------------------------------------

// Boreholes. The fields of the borehole mask by their number in the mask.
inline constexpr std::int32_t kBoreholeX = 3;
inline constexpr std::int32_t kBoreholeB = 4;
inline constexpr std::int32_t kBoreholeY = 5;
inline constexpr std::int32_t kBoreholeA = 6;
inline constexpr std::int32_t kBoreholeTop = 7;
inline constexpr std::int32_t kBoreholeBoundary = 9;
// Copies the value of field `field` of borehole b (layer row r for the boundary field)
// into the same value of borehole b + 1, so that the next borehole starts with it.
void borehole_entry_aid(std::int32_t b, std::int32_t field, std::int32_t r);
// The message pair of the borehole checks after an accepted field (0 when it passes):
// 51 for a value b above the value a (the field of value b, with IANF 1), 55 for a
// boundary above the one before it (the boundary field of row r).
std::int32_t borehole_check(std::int32_t b, std::int32_t field, std::int32_t r);

// Triangles: 74 when two corners of triangle t are equal, else 0.
std::int32_t triangle_check(std::int32_t t);

// Time control: the end time T in seconds for the time-step plot, an empty range widened
// to 1 s so that the plot's world window has an extent.
double plot_end_time();

// Sections: the mesh line a section of the given direction (1 along a mesh row, the
// coordinate a y value; any other along a mesh column, the coordinate an x value) snaps
// to. Lines 1..NY+1 are the mesh rows, NY+1+j mesh column j; 0 when the coordinate lies
// in no mesh interval. The strictly nearest line wins; a tie keeps the first found.
std::int32_t section_line(float coordinate, std::int32_t direction);

}  // namespace tes
