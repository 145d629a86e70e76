// The sketches of the hand input of bent-up bars: the plan of the footing with its column and
// the section along the bars, drawn on the screen in the lower left quarter of the mask
// (rows 13 to 24, columns 3 to 40), and the small drawing helpers on them. Coordinates are
// world values in cm: the plan from the footing's lower left corner, the section from the
// footing's lower left corner along the bars, y upwards.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "rt/array.h"

namespace tes {

// What BILINI keeps beside the metafile writer's block: the world and pixel windows, the
// configuration entries 3 and 5 in order, entries 64 and 65 times 10, and the last sketch's
// text size and cross size.
struct SketchState {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;       // world window
  std::int32_t px0 = 0, px1 = 0, py0 = 0, py1 = 0;
  std::int32_t ylow = 0, yhigh = 0;
  float e64 = 0, e65 = 0;
  float ts = 0, cross = 0;                     // text size and cross size of the last sketch
};
extern SketchState sketch_state;

// A test seam: every plot call of the sketches is handed to the recorder (when set) before it
// is drawn. kind is "move", "line" (relative), "box", "text" (the label as it is written),
// "size", "pen" or "colour"; a, b, c, d its values.
struct SketchCall {
  std::string kind;
  float a = 0, b = 0, c = 0, d = 0;
  std::string text;
};
using SketchRecorder = std::function<void(const SketchCall&)>;
void set_sketch_recorder(SketchRecorder recorder);

// BILINI: switches the plot calls to the screen and sets up the screen plotter for the world
// window (x0, y0)..(x1, y1) on the pixel window px0..px1 x py0..py1; m1 to m4 are margins in
// text cells (every caller passes 0).
void BILINI(float m1, float m2, float m3, float m4, float x0, float y0, float x1, float y1, std::int32_t px0,
            std::int32_t px1, std::int32_t py0, std::int32_t py1);

// Fub485s: the plan of the footing of computation record BGV; the cross size comes back.
void Fub485s(float& cross, const rt::Array<float, 50>& BGV);
// Fub485g: the section along the bars (values in cm as the hand input takes them; `top` the
// top of the bending reinforcement in mm).
void Fub485g(float T, float L, float H, float H1, float H2, float S1, float S2, float S3, float S4, float S5,
             float S6, float S7, float C1, float C2, float top, float& cross, float P1, float P2);
// Fub485k: a cross of the given size centred on (x, y).
void Fub485k(float x, float y, float size);
// Fub485r: a row of count bars (rounded) of the given length from (x, y), spacing apart.
void Fub485r(float x, float y, float count, float length, float spacing, float angle);
// Fub485p: the bar polygon of the group record from (x0, y0) over `count` segments; the end
// point comes back.
void Fub485p(float x0, float y0, const rt::Array<float, 30>& group, std::int32_t count, float& x, float& y);
// Fub485t: draws over (colour 2) the segments first + 1 to count of the polygon.
void Fub485t(float x0, float y0, const rt::Array<float, 30>& group, std::int32_t first, std::int32_t count);
// Fub485e: the exact point after `count` segments (the 0.1 mm coding of DY removed), plus
// (dx, dy).
void Fub485e(float& x, float& y, float x0, float y0, const rt::Array<float, 30>& group, std::int32_t count, float dx,
             float dy);

}  // namespace tes
