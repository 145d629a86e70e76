// The stroke-font screen plotter: world window fitted to a pixel window, clipped
// vectors with the writer's pen, line type and colour, and texts in the stroke font of
// ZGRA.DAT.
//
// ZGRA.DAT is an unformatted sequential file in the run-time's framing with three
// records of 16-bit words: first stroke index of codes 1-255, last stroke index of codes
// 1-255, and 1,250 stroke words. Stroke word k: pen = k / 10000, dx = (k / 100) % 100 - 39,
// dy = k % 100 - 29, in sixtieths of the character size from its origin; pen 1 draws.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tes {

void Owinit(float left, float right, float bottom, float top, float spare1, float spare2);
void Oinioli();
void Oscale(float xmin, float xmax, float ymin, float ymax);
void Ocsize(float width, float height, float angle);
void Omove(float x, float y);
void Oplot(float x, float y);
void Oiplot(float dx, float dy);
// Draws the first n characters at the pen position; n = -1 draws the first character
// with every stroke clipped and sets n to 1.
void Ocplot(std::int32_t& n, std::string_view text);
// One vector between two pixel points with the writer's line type, pen and colour.
void Mdrwvec(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t spare = 0);
void Mdrwls(std::int32_t type);
// Clips the vector in place to the pixel window; flag -1 nothing visible, 1 visible.
void Ochkvec(double& x1, double& y1, double& x2, double& y2, std::int32_t& flag);
// The same clipping to the window (left, right, bottom, top): rejected when both ends lie
// beyond one side; a vector within 0.01 of vertical or horizontal keeps its first end's x
// or y; else the middle pair of its ends and the line's meets with the window's sides.
void Oclipv(double& x1, double& y1, double& x2, double& y2, double left, double right, double bottom, double top,
            std::int32_t& flag);
struct PlotPoint {
  double x, y;
};
// Sorts n points by x and returns the middle two.
void Osorpoi(std::int32_t n, PlotPoint* points, PlotPoint& a, PlotPoint& b);

// Reads the three tables of a framed ZGRA.DAT held in memory; false when the framing is
// broken or a record is short.
bool read_font_tables(std::span<const std::uint8_t> file, std::int16_t* first, std::int16_t* last,
                      std::int16_t* strokes);

// Reads the same tables straight from the file's bytes as 16-bit words counted from 0 at
// its start, dropping the framing: word k is dropped when k mod 65 = 0 while the first
// table fills, (k + 1) mod 65 = 0 for the second, (k + 2) mod 65 = 0 for the strokes.
// Up to 1,250 strokes are read (the rest stay as they are); false when either index
// table is short.
bool read_font_words(std::span<const std::uint8_t> file, std::int16_t* first, std::int16_t* last,
                     std::int16_t* strokes);

// A stroke word decoded.
struct Stroke {
  std::int32_t pen, dx, dy;
};
constexpr Stroke decode_stroke(std::int32_t k) { return {k / 10000, (k / 100) % 100 - 39, k % 100 - 29}; }

}  // namespace tes
