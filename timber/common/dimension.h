// Dimension chains, world rectangles and ellipse arcs of the timber sketches, on top of the
// metafile writer and the stroke-font screen plotter (framework/project/metafile.h,
// plotter.h). They use the writer's rotation (metcom.rotation) and output mode
// (metcom.screen), the plotter's window (olicom.window) and the clip result of its last
// vector (ogracom.clip); the plotter always clips. Lengths are drawing units, angles
// radians unless a comment says otherwise.
#pragma once

#include <cstdint>
#include <span>

namespace tes {

// A chain of n dimension lines of the lengths L from (x, y) at the angle a, with dots and
// marks at the ends of the segments. lbl != 0 labels each segment with f times its length
// in the label kind u (1: two decimals and a raised third, 2: one decimal, 3: up to three
// decimals, others: two decimals); off != 0 with n > 1 adds the overall dimension off
// units away. A chain whose total is not positive draws nothing. The rotation is the same
// afterwards.
void Mmasli(std::span<const float> L, std::int32_t n, float x, float y, float a, float f, std::int32_t lbl,
            std::int32_t u, float off);
// A rectangle of world width w and height h at the world point (x, y), turned by ang.
void Mwbox(std::int32_t pen, std::int32_t type, float x, float y, float w, float h, float ang);
// An arc of the ellipse with the radii a and b round (x, y), turned by rot, from the angle
// start over sweep, in segments of `step` degrees. On the screen it is drawn as a polyline
// starting at the arc's first point; into a metafile it goes as record 15 with the step,
// the turned centre, a, b, start, sweep and the total rotation in degrees.
void Mcirc(float step, float x, float y, float a, float b, float start, float sweep, float rot);
// Draws the arc round the turned centre (xc, yc) when the centre lies inside the plotter
// window or the ellipse meets the line of one of its edges; drawn = 1 when it did.
void Okreis(float step, float xc, float yc, float a, float b, float start, float sweep, float rot,
            std::int32_t& drawn);
// The polyline of the arc from the pen position: N = sweep / step / 0.017453292 segments
// (nearest, halves away from zero; 1 when that is 0; none when negative or the step is not
// positive); count grows by clip result + 1 for each.
void Ocircl(std::int32_t status, float step, float xc, float yc, float a, float b, float start, float sweep,
            float rot, std::int32_t& count);
// The points where the line through P1 and P2 meets the ellipse; flag 1 when it misses
// (or P1 and P2 are one point), the outputs then mean nothing.
void Ozschn2(float& X1, float& Y1, float& X2, float& Y2, float P1x, float P1y, float P2x, float P2y, float xc,
             float yc, float a, float b, float rot, std::int32_t& flag);
// The roots of A t^2 + B t + C = 0 (one root twice when A or the discriminant is about 0);
// flag 1 when there is none.
void Ozquad(float& r1, float& r2, double A, double B, double C, std::int32_t& flag);

}  // namespace tes
