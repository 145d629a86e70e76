// The plots of the groundwater model's input chapters, of its input listing and of the
// computation's result plots: the plan of the boreholes, the triangle net, the contour
// elements, the oblique view of the boreholes, the mesh plot with its section lines and
// the plot of the triangle-net chapter. All draw into the open graphics window (on the
// screen or into a metafile); every argument is passed by reference.
#pragma once

#include <cstdint>

namespace tes {

// Value range of the mesh and its plot window (mode 1: over every column and node, fitted
// to the drawing area; a mode below 0: the range only, a flat one widened by 1).
void Werber(std::int32_t& mode, float& xmin, float& xmax, float& ymin, float& ymax, float& spare);
// Plan plot of the boreholes.
void Pprofe();
// Plan plot of the boreholes in its own simpler window, with the title and axes in the
// given colours.
void Pprofm(std::int32_t& title, std::int32_t& marker, std::int32_t& axis);
// Plan plot of the triangle net.
void Prodre();
// Plan plot of the boreholes and the contour elements.
void Prokon();
// Oblique view of the boreholes with their layer boundaries.
void Ppsche();
// Every triangle of the net as a polygon (hatched in fill unless it is 0), numbered when
// number is not 0.
void Pdrnet(std::int32_t& pen, std::int32_t& fill, std::int32_t& number);
// The number t at the centroid of the corner boreholes k1, k2, k3.
void Pldrnr(std::int32_t& t, std::int32_t& k1, std::int32_t& k2, std::int32_t& k3, std::int32_t& pen);
// The mesh plot with the contour elements and the section lines.
void Pverti();
// The plot of the triangle-net chapter.
void Pdreie();

}  // namespace tes
