// The legacy graphics primitives: world-coordinate lines, circles, filled polygons, texts and
// axes, drawn on the screen, written into a print metafile or written as plot records.
//
// The state is the block gracom (incl/gracom.h); the graphics window is window 5 of wincom.
// Output goes through the metafile writer (framework/project/metafile.h), whose window in
// plot units (metcom.window) is the drawing area. With gracom.PLTREC = kPlotRecords every
// primitive writes its plot record ("(A72)", the first 72 characters of gracom.PLTBUF) to
// the unit gracom.PLTUNIT instead of drawing. Write failures of plot records and
// metafiles end the program through the run-time's error path.
#pragma once

#include <cstdint>
#include <string_view>

namespace tes {

// ---- opening and closing ----------------------------------------------------------------
// Opens the graphics window on the mask screen beside a page: window 5 from row 2 to
// last_row - 2 and from first_col to the last column; the writer draws on the screen.
void Grawin(std::int32_t last_row, std::int32_t first_col);
// Opens graphics output into the metafile named by the first name_len characters of name
// (on unit), or on the screen when name_len is 0; window 5 ends one column earlier.
void Grawou(std::int32_t name_len, std::string_view name, std::int32_t unit, std::int32_t last_row,
            std::int32_t first_col);
// Ends the drawing; wait = 1 first shows the continue box and waits for a key. With
// nothing open it only clears window 5.
void Graclo(std::int32_t wait, std::int32_t spare);

// ---- world window -----------------------------------------------------------------------
// Sets the world window (a zero extent is widened by 1 on each side).
void Grascl(float xmin, float xmax, float ymin, float ymax);
// Fits the four values to the drawing area's shape with 10 % margins (changed in place)
// and sets them as the world window.
void Gramst(float& xmin, float& xmax, float& ymin, float& ymax);

// ---- primitives -------------------------------------------------------------------------
// Current point := (x, y); nothing is drawn.
void Gramov(float x, float y);
// Line from the current point to (x, y), clipped to the plot window; pen 0 is the
// default pen. The current point becomes (x, y).
void Graplt(float x, float y, std::int32_t pen);
// Selects the writer's pen.
void Grapen(std::int32_t pen);
// Circle of 72 steps around (x, y); the points stay in the point lists. A fill kind other
// than 0 fills it as Grapfl does.
void Gracrc(float x, float y, float r, std::int32_t pen, std::int32_t colour, std::int32_t kind);
// Polygon over the first n points of the point lists: kinds 2 to 9 dashed scan lines,
// 10 invisible ones, 11 and above solid ones; pen < 0 draws no outline.
void Grapfl(std::int32_t n, std::int32_t pen, std::int32_t colour, std::int32_t kind);

// ---- texts and axes ---------------------------------------------------------------------
// Text at the world point (x, y) (mode 2) or at the pixel offset (px, py) from the
// graphics window's top-left corner (mode 1), in direction 1 to 4 (0, 90, 180, 270
// degrees). Its length runs to the first 0x00 or 0xFF byte, at most 255 characters.
// style is only written into the plot record.
void Gratxt(std::int32_t px, std::int32_t py, float x, float y, std::int32_t mode, std::string_view text,
            std::int32_t colour, std::int32_t style, std::int32_t direction);
// The same for the catalogue text `number`.
void Gratxi(std::int32_t px, std::int32_t py, float x, float y, std::int32_t mode, std::int32_t number,
            std::int32_t colour, std::int32_t style, std::int32_t direction);
// Axes with ticks and labels for the ranges xmin..xmax and ymin..ymax; dx and dy are the
// tick lengths and label offsets. kind 1 both axes (xmin and ymin return the positions
// of the y axis and the x axis), 2 only the x axis, 3 only the y axis.
void graaxe(std::int32_t kind, float& xmin, float xmax, float& ymin, float ymax, float dx, float dy,
            std::int32_t pen);

// ---- transforms -------------------------------------------------------------------------
// World to plot units.
float Grafbx(float x);
float Grafby(float y);
// Graphics-window pixel to world.
float Grafix(std::int32_t px);
float Grafiy(std::int32_t py);
// World x to a screen pixel column (also kept in gracom.NXPIX).
std::int32_t Grafnx(float x);
// Coordinates of the old 640 by 350 screen to pixels of the drawing area.
std::int32_t Grapix(std::int32_t n);
std::int32_t Grapiy(std::int32_t n);

}  // namespace tes
