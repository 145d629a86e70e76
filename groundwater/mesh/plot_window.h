// The plot window of the groundwater plans: the window fit over a set of points and the
// framed plot with axes, title and the corner text.
#pragma once

#include <cstdint>

namespace tes::mesh {

struct PlotWindow {
  float xmin, xmax, ymin, ymax;
  float width;  // W', the fitted width
};

// Plot colours C1 to C6 (entries 1 to 4, 6 and 7 of the colour table).
std::int32_t plot_colour(int c);

// A range of points: it starts empty (1.0E11 down to -1.0E11) and grows by add().
struct Range {
  double xmin = 1.0e11, xmax = -1.0e11, ymin = 1.0e11, ymax = -1.0e11;
  void add(double x, double y);
  // A flat range widened by 1 on both sides (both axes when both are flat).
  void widen_flat();
};
// The range of the boreholes.
Range borehole_range();

// Whether the graphics viewport covers more than three quarters of the drawing area.
bool large_viewport();

// A range fitted to the drawing area's shape with height factor k, a tenth of margin at
// the right and bottom, any extra width on the left and extra height at the top.
PlotWindow fit_range(const Range& r, float k);
// Window fit over the boreholes: their range (a flat range widened by 1), fitted with
// height factor k.
PlotWindow fit_boreholes(float k);
// The framed plot: axis margins, world window, both axes in C2, the title (a catalogue
// text) at the reference screen's (10, 15) and text 607 at the window's lower left, in C1.
void plot_frame(PlotWindow w, std::int32_t title);
// The axes over the world window, with tick lengths of its width / xdiv and its height /
// ydiv (the y axis up to an eighth below the top), in the axis colour; then the title and
// text 607 in the title colour.
void frame_axes(std::int32_t title, float xdiv, float ydiv, std::int32_t axis, std::int32_t text);
// The plan of the boreholes in the cleared graphics frame: the window fit, the plot frame
// with the title, the markers with the names; gives the window.
PlotWindow borehole_plan(std::int32_t title);
// The cleared graphics frame with the boreholes in their own simpler window (Pprofm in
// the colours C1, C3, C2).
void simple_plan();
// The title (a catalogue text) at the reference screen's (10, 15).
void plot_title(std::int32_t title, std::int32_t colour);

}  // namespace tes::mesh
