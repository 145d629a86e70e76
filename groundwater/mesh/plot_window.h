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

// Window fit over the boreholes: their range (a flat range widened by 1), fitted to the
// drawing area's shape with height factor k, a tenth of margin at the right and bottom.
PlotWindow fit_boreholes(float k);
// The framed plot: axis margins, world window, both axes in C2, the title (a catalogue
// text) at the reference screen's (10, 15) and text 607 at the window's lower left, in C1.
void plot_frame(PlotWindow w, std::int32_t title);

}  // namespace tes::mesh
