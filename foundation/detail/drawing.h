// The foundation drawings: up to three views of the footing (plan, section along y drawn
// turned, section along x) in a frame at one common scale, with the concrete outline,
// dimension chains, symbols and the bars of the placements; drawn through the metafile
// writer into the graphics window or into a position data file. The state lives in block
// BOKDRAW (incl/bokdraw.h). Lengths of the job in metres, of the drawing in drawing units.
#pragma once

#include <cstdint>
#include <string_view>

#include "incl/bokdraw.h"
#include "rt/array.h"
#include "rt/chars.h"

namespace tes {

using DrawLine = rt::Array<float, kDrawPoints>;

// ---- bounds ----

// The largest length, in metres, that the drawing takes from the job: far above any
// footing, and so far below the single range that at the largest scale (1e10 drawing
// units a metre) every coordinate, chain segment and sum of them stays a finite single.
inline constexpr float kDrawLengthMax = 1.0e6f;
// Whether v is a finite number of at most kDrawLengthMax either way. Judged by its bits,
// without arithmetic: with the floating-point traps on, a signalling NaN traps in any
// instruction it reaches, a comparison included.
bool draw_length_ok(float v);
// Whether every job value the bars of the drawing read passes draw_length_ok: the section
// positions JOBR(52) to JOBR(54) and, for each placement of 1 to JOBI(61) that names a bar
// position of the job and a direction 1 to 3, its PLR row and the values its position's
// shape is drawn from (PSR 1, 2, 4 to 9 and the points of a free shape).
bool bars_drawable();

// ---- layout ----

// The drawing in the frame (x0, y0, width, height). Mode 1 writes a metafile named by the
// next metafile number JOBI(85) + 1 (the name goes to `name`), any other mode draws in the
// graphics window. Status 0 drawn, 1 the views do not fit (scale below 0.01) or a length
// the drawing reads fails draw_length_ok (the footing's geometry; the bars' values when
// option 32 or 64 draws bars); on status 1 a metafile holds only its start records.
void bknzf(float x0, float y0, float width, float height, std::int32_t mode, std::int32_t options,
           rt::Chars<14>& name, std::int32_t& status);
std::int32_t Bknzfa(std::int32_t options);              // view columns, 1 or 2
std::int32_t Bknzfb(std::int32_t options);              // view rows, 1 or 2
float Bknzfh(std::int32_t options, float width);        // width of one view cell
float Bknzfw(std::int32_t options, float height);       // height of one view cell
// The vertical and horizontal extents of a view kind in metres.
void Bknzfo(float& vertical, float& horizontal, std::uint8_t kind);

// ---- outlines and symbols ----

// One view's outline round the centre (xc, yc); returns the view's reference point.
// Symbol options: 2 axis symbol, 4 load signs, 8 column side numbers.
void bknzf1(std::int32_t symbols, std::uint8_t kind, float xc, float yc, float s, std::int32_t mode, float& xr,
            float& yr);
void Bknzfr(std::uint8_t kind, float x, float y, float a, float b);  // axis symbol
void Bknzfk(std::uint8_t kind, float x, float y);                    // load signs of a section

// ---- dimension chains ----

// The chains of one view on the sides of the side code (1 low y, 2 low x, 4 high y, 8 high x).
void Bknzfs(std::uint8_t kind, float xc, float yc, float s, std::int32_t mode, std::uint8_t side);
// Drops the values below 0.000001 from the first n, keeping the order; n and the result
// are the new count.
std::int32_t Bknzfc(rt::Array<float, kChainSegments>& values, std::int32_t& n);

// ---- bars and clipping ----

// The bars of the placements in view `kind` at scale s from the reference point (xr, yr).
void BKNZF2(std::uint8_t kind, float s, std::int32_t mode, float xr, float yr);
// Whether placement i's bars in the view plane (test 1) or crossing it (test 0) are drawn.
bool Bknzfi(std::int32_t test, std::int32_t i);
// The points where the first bar of placement i crosses the view's cutting plane at c.
void Bknzfd(std::int32_t i, std::uint8_t kind, float c, DrawLine& u, DrawLine& v, std::int32_t& n);
// The polyline of n points, segment by segment clipped to the clipping window.
void Bknzfl(const float* x, const float* y, std::int32_t n);
// Whether the point lies in the clipping window, bounds included.
bool Bknzfp(float x, float y);
// Clips the segment in place to the clipping window: flag 1 draw it, -1 nothing remains.
void Bknzfv(float& x1, float& y1, float& x2, float& y2, std::int16_t& flag);

// ---- drawing steps ----

// The start of a drawing step: Msetfa(file) into a metafile (mode not 0), Msetco(screen) in
// the graphics window; then line type 1 and pen 2.
void draw_start(std::int32_t mode, std::int32_t file, std::int32_t screen);
// The footing group of the views: 1 single footing (types 1, 5), 2 pocket footing, 3 block
// footing (types 3, 4), 0 for any other type.
int footing_group();
// A line of two points.
void draw_line(double x1, double y1, double x2, double y2);
// A rectangle from the corner (x, y), angle 0.
void draw_box(double x, double y, double w, double h);
// A text of one or more characters at (x, y) in the size 1.4 or 1.2 the symbols use.
void draw_text(double x, double y, float size, std::string_view text);

// ---- bar shapes ----

// The polyline of bar position p in its own plane: detail 1 simplified, 0 with the hook
// details; orientation 1 swaps the axes, 2 negates the first. Count 0 for a position
// outside the table, a shape code outside 1 to 13 or a free shape without points.
void Bknzfm(std::int32_t p, std::int32_t detail, std::int32_t orientation, DrawLine& x, DrawLine& y,
            std::int32_t& n);

}  // namespace tes
