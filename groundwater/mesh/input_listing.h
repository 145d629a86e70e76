// The printed listing of the groundwater model's input: boreholes and layer boundaries,
// the triangle net, the layer parameters, the contour elements, the computation with its
// time steps and the section lines, with two plans as embedded pictures. Each section is
// written when its output switch (SW) is 1.
#pragma once

namespace tes {

// The whole input listing, framed by the listing window's title and record 26.
void Geninp();
// Boreholes, triangle net and its drawing, layers, contour elements of kinds 1 to 4.
void Aqv32a();
// Contour elements of kinds 5 to 9 and their drawing, the computation, the section lines;
// then the input chapters' table state starts afresh.
void Aqv32b();

}  // namespace tes
