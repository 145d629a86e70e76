// The groundwater plots on the mesh tests' headless screen: a catalogue of the plots'
// titles, a small model with layers, triangles and sections, the texts and polygons among
// the plot records, and print metafiles of a listing picture's size.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "mesh_fixture.h"

namespace plottest {

// A polygon of the plot records: its pen, fill colour, fill kind and points.
struct Polygon {
  int pen, colour, kind;
  std::vector<meshtest::Xy> points;
};
// A text of the plot records: a text, or a catalogue text's number ("$TEXTI").
struct Text {
  std::string tag;  // "$TEXT " or "$TEXTI"
  std::string text;
  int colour, direction;
};

class PlotTest : public meshtest::MeshTest {
 protected:
  void SetUp() override;

  // Four boreholes of a rectangle (shifted by dx, dy) with two layers and two triangles.
  void layered_model(float dx = 0, float dy = 0);
  std::vector<Polygon> polygons();
  std::vector<Text> texts();
  // The plot windows set ($SCALE and $MSTAB records): xmin, xmax, ymin, ymax.
  std::vector<std::vector<float>> windows(const std::string& tag);

  // Draws into a print metafile as the listing pictures do (last row 23, column 2) and
  // gives its lines (CR LF cut).
  std::vector<std::string> metafile(const std::function<void()>& draw);
  // The same, compared with the golden file `name` (rewritten with TES_WRITE_GOLDEN=1).
  std::vector<std::string> golden_metafile(const std::string& name, const std::function<void()>& draw);
};

}  // namespace plottest
