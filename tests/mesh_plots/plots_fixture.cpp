/*
 * Gives the plot tests a known model and turns what a plot draws into values they can compare. The
 * plot writes text records, and the readers here fetch them anew on each call and cut numbers from
 * fixed columns. The metafile path instead ends the records, switches the shared graphics state to
 * print, draws, and reads the written file back as lines.
 */
#include "plots_fixture.h"

#include <cstdlib>
#include <fstream>

#include "golden_listing.h"
#include "incl/aqvocm.h"
#include "incl/gracom.h"
#include "incl/metcom.h"
#include "legacy/graphics.h"
#include "rt/units.h"

namespace plottest {

namespace {
constexpr int kMetaUnit = 42;

// Cutting the field first keeps strtof from running on into a neighbour that touches it. A blank
// field gives 0, but a record shorter than the start column makes substr throw.
float number(const std::string& r, std::size_t at, std::size_t width) {
  return std::strtof(r.substr(at, width).c_str(), nullptr);
}
int integer(const std::string& r, std::size_t at) { return std::atoi(r.substr(at, 6).c_str()); }
}  // namespace

void PlotTest::SetUp() {
  MeshTest::SetUp();
  const std::pair<int, const char*> titles[] = {
      {56, "Lageplan Bohrungen"},   {69, "Schrägbild"},   {75, "Dreiecksnetz"},
      {157, "Netz und Schnitte"},   {331, "Randelemente"}, {333, "Lageplan"},
      {390, "Bohrungen auf einer Linie"}, {607, "[m]"},
  };
  for (const auto& [n, t] : titles) set_text(n, t);
}

void PlotTest::layered_model(float dx, float dy) {
  meshtest::reset_model({{0 + dx, 0 + dy}, {100 + dx, 0 + dy}, {100 + dx, 50 + dy}, {0 + dx, 50 + dy}});
  tes::aqvocm.NL = 2;
  // Each row holds one borehole's three boundaries around two layers: 2, 5, 9 at borehole 1 gives
  // bands 3 and 4 thick.
  const float heights[4][3] = {{2, 5, 9}, {1, 4, 8}, {3, 6, 10}, {2, 4, 7}};
  for (int b = 1; b <= 4; ++b) {
    tes::aqvocm.BNAME(b) = std::string("B") + std::to_string(b);
    for (int l = 0; l <= 2; ++l) tes::aqvocm.HT(b, l) = heights[b - 1][l];
    tes::aqvocm.BVA(b) = 3;
    tes::aqvocm.BVB(b) = 6;
  }
  tes::aqvocm.NT = 2;
  // The two triangles share the diagonal from borehole 1 to 3 and so cover the whole rectangle.
  tes::aqvocm.TRI1(1) = 1, tes::aqvocm.TRI2(1) = 2, tes::aqvocm.TRI3(1) = 3;
  tes::aqvocm.TRI1(2) = 1, tes::aqvocm.TRI2(2) = 3, tes::aqvocm.TRI3(2) = 4;
}

std::vector<Polygon> PlotTest::polygons() {
  std::vector<Polygon> out;
  const std::vector<std::string> r = records();
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (r[i].rfind("$POLYF", 0) != 0) continue;
    Polygon p{integer(r[i], 12), integer(r[i], 18), integer(r[i], 24), {}};
    int n = integer(r[i], 6);
    // The points stand one per record after the head. If the records end early, the polygon keeps
    // fewer points than its head announces.
    for (int k = 1; k <= n && i + k < r.size(); ++k)
      p.points.push_back({number(r[i + k], 0, 15), number(r[i + k], 15, 15)});
    out.push_back(p);
  }
  return out;
}

std::vector<Text> PlotTest::texts() {
  std::vector<Text> out;
  const std::vector<std::string> r = records();
  for (std::size_t i = 0; i < r.size(); ++i) {
    // The number is kept as a string so that both kinds compare alike; the direction stands six
    // columns further right than in a "$TEXT " record.
    if (r[i].rfind("$TEXTI", 0) == 0)
      out.push_back({"$TEXTI", std::to_string(integer(r[i], 44)), integer(r[i], 50), integer(r[i], 62)});
    else if (r[i].rfind("$TEXT ", 0) == 0 && i + 1 < r.size())
      out.push_back({"$TEXT ", r[i + 1], integer(r[i], 44), integer(r[i], 56)});
  }
  return out;
}

std::vector<std::vector<float>> PlotTest::windows(const std::string& tag) {
  std::vector<std::vector<float>> out;
  for (const std::string& r : records())
    if (r.rfind(tag, 0) == 0)
      out.push_back({number(r, 6, 15), number(r, 21, 15), number(r, 36, 15), number(r, 51, 15)});
  return out;
}

std::vector<std::string> PlotTest::metafile(const std::function<void()>& draw) {
  records();  // ends the plot records
  tes::gracom.PLTREC = 0;
  tes::metcom = tes::Metcom{};  // every picture starts from the writer's first state
  tes::gracom.GRMODE = tes::kDevicePrint;
  const std::string name = "C:\\TESSARO\\P1W\\BILD.MET";
  tes::Grawou(static_cast<std::int32_t>(name.size()), name, kMetaUnit, 23, 2);
  draw();
  // The metafile has to be closed before it is read back below.
  tes::Graclo(0, 0);
  tes::gracom.GRMODE = 0;
  std::vector<std::string> lines;
  std::ifstream in(program_ / "BILD.MET", std::ios::binary);
  for (std::string l; std::getline(in, l);) {
    // The binary stream leaves the CR of each CR LF in the line.
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

std::vector<std::string> PlotTest::golden_metafile(const std::string& name, const std::function<void()>& draw) {
  std::vector<std::string> lines = metafile(draw);
  EXPECT_GT(lines.size(), 5u) << name;
  timber_test::golden_listing(MESH_PLOTS_GOLDEN, name, lines);
  return lines;
}

}  // namespace plottest
