// The isoline maps and the section plots: the tracing of one triangle, the levels, the
// maps and sections of the confined strip as golden metafiles, the sections that do not
// fit the mesh, the top values of a section and the dashed head line.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "font_source.h"
#include "framework/project/openan.h"
#include "golden_listing.h"
#include "groundwater/aqvo2/grid.h"
#include "groundwater/aqvo2/output.h"
#include "incl/gracom.h"
#include "legacy/graphics.h"
#include "incl/paracm.h"
#include "incl/wincom.h"
#include "out_fixture.h"
#include "p1_fixture.h"
#include "rt/units.h"

namespace aqvo2out {
namespace {

using tes::aqvocm;

const std::vector<float> kColumns = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

// The metafiles the listing names, in order ("\  25   0  11datNNNN.NNN").
std::vector<std::string> pictures(const std::vector<std::string>& l) {
  std::vector<std::string> out;
  for (const std::string& line : l)
    if (line.rfind("\\  25   0  11", 0) == 0) out.push_back(line.substr(13));
  return out;
}

// The plot records the drawing writes (each primitive one record instead of drawing).
std::vector<std::string> plot_records(const std::filesystem::path& home, const std::function<void()>& draw) {
  const int unit = 61;
  rt::OpenSpec spec;
  spec.host_path = (home / "plot.rec").string();
  EXPECT_TRUE(rt::open(unit, spec).ok());
  tes::gracom.PLTREC = tes::kPlotRecords;
  tes::gracom.PLTUNIT = unit;
  draw();
  rt::close(unit);
  tes::gracom.PLTREC = 0;
  return lines_of(home / "plot.rec");
}

// One triangle (0,0), (10,0), (0,10) with its corner values, traced at the single level L.
class Tracing : public OutTest {
 protected:
  std::vector<Arb3Record> trace(float a, float b, float c, float level) {
    std::filesystem::remove(program_ / "ARB3");
    std::int32_t st = 0;
    tes::Openan(aqvocm.ULGL, st, 4, "ARB3", tes::kOpenUnknown, tes::kFormUnformatted, tes::kAccessSequential, 0, 4);
    metafile([&] {
      tes::Grascl(0, 10, 0, 10);
      // Level 1 is L (vmin L - 1, step 2), level 2 lies above vmax = L.
      tes::Isosch({tes::IsoCorner{0, 0, a}, tes::IsoCorner{10, 0, b}, tes::IsoCorner{0, 10, c}}, level - 1, level, 2);
    });
    tes::Closan(aqvocm.ULGL, st);
    return arb3();
  }
};

TEST_F(Tracing, OneTriangle) {
  struct Case {
    const char* why;
    float a, b, c;
    std::vector<std::array<float, 2>> ends;
  } cases[] = {
      {"a corner on the level: from it to the opposite edge's middle", 0, 1, 2, {{10, 0}, {0, 5}}},
      {"two crossed edges, in the order of the walk", 0, 2, 2, {{5, 0}, {0, 5}}},
      {"an edge on the level, third corner above: the edge", 1, 1, 2, {{0, 0}, {10, 0}}},
      {"an edge on the level, third corner below: nothing", 1, 1, 0, {}},
      {"a lone corner on the level: a segment of no length", 1, 2, 3, {{0, 0}, {0, 0}}},
      {"every corner above: nothing", 2, 3, 4, {}},
      {"every corner below: nothing", 0, 0.5f, 0.9f, {}},
      {"the edge (3, 1) on the level", 1, 3, 1, {{0, 10}, {0, 0}}},
  };
  for (const Case& c : cases) {
    const std::vector<Arb3Record> r = trace(c.a, c.b, c.c, 1);
    ASSERT_EQ(r.size(), c.ends.size()) << c.why;
    for (std::size_t e = 0; e < r.size(); ++e) {
      EXPECT_FLOAT_EQ(r[e].x, c.ends[e][0]) << c.why;
      EXPECT_FLOAT_EQ(r[e].y, c.ends[e][1]) << c.why;
      EXPECT_EQ(r[e].level, 1.0f) << c.why;
      EXPECT_EQ(r[e].k, 1) << c.why;
    }
  }
}

// Ten levels over 0 .. 10 lie in the middles of ten bands.
TEST(IsolineLevels, TenBands) {
  for (int k = 1; k <= 10; ++k) EXPECT_FLOAT_EQ(tes::iso_level(0, 1, k), k - 0.5f);
  EXPECT_GT(tes::iso_level(0, 1, 11), 10.0f);
}

// Item 1 with switches 12 and 14 and one section along row 1: the map of four isolines
// at x = 20, 40, 60 and 80, the plan of the sections and the section, as golden
// metafiles.
TEST_F(OutTest, StripMapsAndSection) {
  confined_strip();
  aqvocm.SW(12) = aqvocm.SW(14) = tes::kYes;
  aqvocm.OV(1) = 4;
  aqvocm.NSECT = 1;
  aqvocm.SECTB(1) = 1, aqvocm.SECTC(1) = 1, aqvocm.SECTA(1) = 0;
  tes::gracom.GRMODE = tes::kDevicePrint;
  tes::Aqvo36();
  const std::vector<Arb3Record> segments = arb3();
  tes::Aqvo37();
  tes::Aqvo38();
  EXPECT_EQ(tes::wincom.PAGCNT, 3);
  ASSERT_EQ(aqvocm.STATE, 0);
  // Every segment lies on one of the four level lines, each level on its own.
  ASSERT_FALSE(segments.empty());
  ASSERT_EQ(segments.size() % 2, 0u);
  std::vector<int> per_level(5, 0);
  for (const Arb3Record& r : segments) {
    ASSERT_GE(r.k, 1);
    ASSERT_LE(r.k, 4);
    EXPECT_NEAR(r.x, 20.0f * static_cast<float>(r.k), 1e-3) << "level " << r.k;
    EXPECT_FLOAT_EQ(r.level, 1.25f + 0.5f * static_cast<float>(r.k - 1));
    ++per_level[static_cast<std::size_t>(r.k)];
  }
  for (int k = 1; k <= 4; ++k) EXPECT_GT(per_level[static_cast<std::size_t>(k)], 0) << k;
  const std::vector<std::string> l = listing();
  timber_test::golden_listing(AQVO2_OUT_GOLDEN, "strip_plots_listing", l);
  const std::vector<std::string> names = pictures(l);
  ASSERT_EQ(names.size(), 3u);
  const char* golden[3] = {"meta_isolines", "meta_section_plan", "meta_section_row1"};
  for (std::size_t n = 0; n < 3; ++n) {
    const std::vector<std::string> meta = lines_of(program_ / names[n]);
    EXPECT_GT(meta.size(), 20u) << names[n];
    timber_test::golden_listing(AQVO2_OUT_GOLDEN, golden[n], meta);
  }
  // The listing with its pictures in the viewer, headless: a shot of each of its pages.
  std::filesystem::copy_file(home_ / "druck.lst", program_ / "strip.lst");
  std::string error;
  ASSERT_TRUE(mkfont::build_font_file(FONT_SOURCE, (program_ / "zgra.dat").string(), error)) << error;
  const std::filesystem::path shots = AQVO2_OUT_SHOTS;
  std::filesystem::create_directories(shots);
  for (const char* page : {"strip_page1.png", "strip_page2.png", "strip_page3.png"})
    std::filesystem::remove(shots / page);
  {
    std::ofstream script(home_ / "script");
    script << "shot strip_page1\nkey PgDn\nshot strip_page2\nkey PgDn\nshot strip_page3\nkey Esc\n";
  }
  const std::string cmd = "env -u DISPLAY TES_BACKEND=headless TES_SCRIPT='" + (home_ / "script").string() +
                          "' TES_SHOTS='" + shots.string() + "' TESSARO_HOME='" + home_.string() + "' '" +
                          TES_VIEW_EXE + "' '" + (program_ / "strip.lst").string() + "' --out '" +
                          (home_ / "view").string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  for (const char* page : {"strip_page1.png", "strip_page2.png"})
    EXPECT_GT(std::filesystem::file_size(shots / page), 1000u) << page;
  EXPECT_NE(p1test::read_file(shots / "strip_page1.png"), p1test::read_file(shots / "strip_page2.png"));
}

// 150 isolines cross the middle line of the strip: 100 candidates are kept, the last
// crossing in the 100th place. The crossings come cell by cell, the right half of a cell
// (its first triangle) before the left: the first 99 run up to number 108 at x = 67.3
// (cell 60 to 70), the last is number 141 at x = 84.9. Labels 24 pixels apart, numbers
// above 99 written "**": one of 104 .. 108, then 141 alone; the crossings between them
// are gone.
TEST_F(OutTest, AtMostOneHundredLabelCandidates) {
  confined_strip();
  aqvocm.SW(12) = tes::kYes;
  aqvocm.OV(1) = 150;
  tes::gracom.GRMODE = tes::kDevicePrint;
  tes::Aqvo36();
  const std::vector<std::string> names = pictures(listing());
  ASSERT_EQ(names.size(), 1u);
  const std::vector<std::string> meta = lines_of(program_ / names[0]);
  int overflowing = 0, highest = 0;
  for (std::size_t i = 2; i < meta.size(); ++i) {
    if (meta[i - 2] != " 8") continue;
    if (meta[i] == "**") ++overflowing;
    if (meta[i].size() <= 2 && meta[i].find_first_not_of("0123456789") == std::string::npos)
      highest = std::max(highest, std::stoi(meta[i]));
  }
  EXPECT_EQ(overflowing, 2);
  EXPECT_GT(highest, 80);
  EXPECT_LE(highest, 99);
}

// A section on line 0 and one whose column no longer exists are passed over with their
// message; the plan and the good section are drawn.
TEST_F(OutTest, SectionsThatDoNotFitArePassedOver) {
  confined_strip();
  aqvocm.SW(14) = tes::kYes;
  aqvocm.NSECT = 3;
  aqvocm.SECTB(1) = 1, aqvocm.SECTC(1) = 0;
  aqvocm.SECTB(2) = 2, aqvocm.SECTC(2) = aqvocm.NY + 1 + aqvocm.NX + 2;
  aqvocm.SECTB(3) = 2, aqvocm.SECTC(3) = aqvocm.NY + 1 + 6;  // the column at x = 50
  tes::gracom.GRMODE = tes::kDevicePrint;
  tes::Aqvo38();
  EXPECT_EQ(box_ranges(), (std::vector<std::string>{"623-623", "623-623"}));
  EXPECT_EQ(tes::wincom.PAGCNT, 2);
  const std::vector<std::string> l = listing();
  EXPECT_EQ(pictures(l).size(), 2u);
  // The page of the section drawn shows its number twice.
  const std::size_t page = index_of(l, "   Schnitt ");
  ASSERT_LT(page, l.size());
  EXPECT_EQ(columns(l[page], 12, 9), "  3     3");
}

// The plan labels a section along a column below the column's first node and above its
// last, a thirtieth of the mesh width away plus a part of the text height.
TEST_F(OutTest, PlanLabelsOfAColumnSection) {
  set_mesh(kColumns, {0, 10});
  Arb2 a;
  a.heads = a.changes = a.qx = a.qy = std::vector<std::vector<float>>(2, std::vector<float>(11, 2.0f));
  write_arb2(a);
  aqvocm.NSECT = 1;
  aqvocm.SECTB(1) = 2, aqvocm.SECTC(1) = aqvocm.NY + 1 + 6;  // the column at x = 50
  const std::vector<std::string> r = plot_records(home_, [] { tes::Pschna(); });
  std::vector<std::pair<float, float>> at;
  for (std::size_t i = 0; i + 1 < r.size(); ++i)
    if (r[i].rfind("$TEXT ", 0) == 0 && r[i + 1].substr(0, r[i + 1].find_last_not_of(' ') + 1) == " 1")
      at.push_back({std::stof(r[i].substr(6, 10)), std::stof(r[i].substr(16, 10))});
  ASSERT_EQ(at.size(), 2u);
  const double d = 100.0 / 30, e = (double(tes::gracom.XMAX) - tes::gracom.XMIN) / 80,
               f = (double(tes::gracom.YMAX) - tes::gracom.YMIN) / (tes::gracom.NROWS - 4);
  EXPECT_NEAR(at[0].first, 50 - 1.5 * e, 1e-3);
  EXPECT_NEAR(at[0].second, 0 - 0.6 * f - d, 1e-3);
  EXPECT_NEAR(at[1].first, 50 - 1.5 * e, 1e-3);
  EXPECT_NEAR(at[1].second, 10 + 0.2 * f + d, 1e-3);
}

// A node coded with a kind-1 line and a kind-3 area: both parts of the code as read apply,
// though the line changes the node's code.
TEST_F(OutTest, TopValuesApplyTheCodeAsRead) {
  set_mesh(kColumns, {0, 10});
  aqvocm.NSECT = 1;
  aqvocm.SECTB(1) = 1, aqvocm.SECTC(1) = 1;
  aqvocm.ET1(1, 1) = 0, aqvocm.ET1(1, 2) = 0, aqvocm.ET1(1, 3) = 100, aqvocm.ET1(1, 4) = 0;
  aqvocm.ET1(1, 6) = 5, aqvocm.ET1(1, 7) = 5;
  aqvocm.ET3(1, 7) = 7;
  aqvocm.ET2(1, 7) = 9, aqvocm.ET2(1, 9) = 2;
  tes::node_code(1, 6) = 101 * 1000 + 301;
  tes::node_code(1, 7) = 201;
  tes::node_code(1, 8) = 301;
  tes::Obeunt(1);
  ASSERT_EQ(aqvocm.STATE, 0);
  const tes::SectionLine& s = tes::section_line;
  ASSERT_EQ(s.points, 11);
  EXPECT_EQ(s.T[5], 7.0f) << "the area's part applies after the line's";
  EXPECT_EQ(tes::node_code(1, 6), 101);
  EXPECT_EQ(s.T[6], -9.0f);
  EXPECT_EQ(tes::node_code(1, 7), 201);
  EXPECT_EQ(s.T[7], 7.0f);
  EXPECT_EQ(s.T[0], 0.0f);
  EXPECT_EQ(s.B[1][3], 20.0f);
  EXPECT_EQ(s.P[10], 100.0f);
}

// The head line in pieces of four pixels, alternately in the pen and the default pen; a
// line shorter than four pixels is one piece in the pen.
TEST_F(OutTest, DashedHeadLine) {
  tes::gracom.XMIN = 0, tes::gracom.XMAX = 100, tes::gracom.VPW = 100;
  const std::vector<std::string> records = plot_records(home_, [] {
    tes::Strlrt(0, 0, 0, 10, 7);  // 10 world units of 1 pixel: two pieces and a half
    tes::Strlrt(0, 0, 3, 0, 7);
  });
  std::vector<std::string> plots;
  for (const std::string& r : records)
    if (r.rfind("$PLOT ", 0) == 0) plots.push_back(r);
  ASSERT_EQ(plots.size(), 3u);
  EXPECT_EQ(std::stoi(plots[0].substr(36)), 7);
  EXPECT_EQ(std::stoi(plots[1].substr(36)), 9);
  EXPECT_NEAR(std::stof(plots[1].substr(21, 15)), 10.0f, 1e-5);
  EXPECT_EQ(std::stoi(plots[2].substr(36)), 7);
}

// The top line of a section: through every node with a confining top, only beside the
// nodes with a top value without one.
TEST_F(OutTest, TopLineOfASection) {
  for (std::int32_t ianf : {1, 2}) {
    set_mesh(kColumns, {0, 10});
    aqvocm.IANF = ianf;
    aqvocm.NSECT = 1;
    aqvocm.SECTB(1) = 1, aqvocm.SECTC(1) = 1;
    aqvocm.ET3(1, 7) = 7;
    tes::node_code(1, 6) = 301;
    Arb2 a;
    a.heads = a.changes = a.qx = a.qy = std::vector<std::vector<float>>(2, std::vector<float>(11, 2.0f));
    write_arb2(a);
    tes::gracom.VPW = 600, tes::gracom.VPH = 400, tes::gracom.PIXW = 800, tes::gracom.PIXH = 600;
    const std::vector<std::string> records = plot_records(home_, [] { tes::Pschii(1); });
    ASSERT_EQ(aqvocm.STATE, 0);
    int top = 0;
    for (const std::string& r : records)
      if (r.rfind("$PLOT ", 0) == 0 && std::stoi(r.substr(36)) == aqvocm.PLTCOL(6)) ++top;
    EXPECT_EQ(top, ianf == 1 ? 10 : 2) << "IANF " << ianf;
    EXPECT_EQ(tes::section_line.T[5], 7.0f);
  }
}

// A transient computation: a map per output time that is not flagged 2, with its time,
// then the map at the end.
TEST_F(OutTest, TransientMapsLeaveOutFlaggedTimes) {
  set_mesh(kColumns, {0, 10});
  aqvocm.KIND = tes::kTransient;
  aqvocm.NZ = 4;
  const float tz[4] = {225, 900, 2025, 3600};
  for (int k = 1; k <= 4; ++k) aqvocm.TZ(k) = tz[k - 1], aqvocm.TZF(k) = k == 2 ? tes::kNo : tes::kYes;
  Arb2 a;
  a.hours = 1;
  auto rows = [](float at_left) {
    std::vector<float> row;
    for (float x : kColumns) row.push_back(at_left + x / 100);
    return std::vector<std::vector<float>>(2, row);
  };
  a.heads = rows(5);
  a.changes = a.qx = a.qy = rows(0);
  for (int k = 1; k <= 4; ++k) a.times.push_back(rows(static_cast<float>(k)));
  write_arb2(a);
  aqvocm.SW(12) = tes::kYes;
  aqvocm.OV(1) = 2;
  tes::gracom.GRMODE = tes::kDevicePrint;
  tes::Aqvo36();
  EXPECT_EQ(tes::wincom.PAGCNT, 4);
  EXPECT_EQ(aqvocm.THOUR, 1);
  const std::vector<std::string> l = listing();
  const std::vector<std::string> names = pictures(l);
  ASSERT_EQ(names.size(), 4u);
  const char* labels[3] = {"   0: 3:45", "   0:33:45", "   1: 0: 0"};
  for (std::size_t n = 0; n < 3; ++n) {
    const std::vector<std::string> meta = lines_of(program_ / names[n]);
    EXPECT_EQ(std::count(meta.begin(), meta.end(), labels[n]), 1) << names[n];
    EXPECT_EQ(std::count(meta.begin(), meta.end(), std::string("   0:15: 0")), 0) << names[n];
  }
  // The last map's levels come from the heads at the end (5 .. 6), its legend lists them.
  const std::vector<std::string> last = lines_of(program_ / names[3]);
  EXPECT_EQ(std::count(last.begin(), last.end(), std::string("  1      5.25")), 1);
  EXPECT_EQ(std::count(last.begin(), last.end(), std::string("  2      5.75")), 1);
  EXPECT_EQ(tes::paracm.LSTDONE, -1);
}

// The scale bar takes between half and all of a fifth of the viewport's width, its value
// 1, 2 or 5 times a power of ten, written with the decimals of its size.
TEST_F(OutTest, ScaleBar) {
  for (float range : {1234.0f, 0.12f, 0.0123f, 47.0f}) {
    std::string label;
    std::int32_t limit = 0, width = -1;
    std::vector<std::pair<double, std::int32_t>> widths;  // the widths of the values a bar can take
    const std::vector<std::string> meta = metafile([&] {
      tes::Grascl(0, range, 0, range);
      tes::Grablk(tes::Grapix(10), tes::Grapiy(5), range, range, 334, 335, 1);
      limit = tes::gracom.VPW / 5;
      for (int e = -5; e <= 5; ++e)
        for (double m : {1.0, 2.0, 5.0}) {
          const double c = m * std::pow(10.0, e);
          widths.push_back({c, tes::Grafnx(static_cast<float>(c)) - tes::Grafnx(0.0f)});
        }
    });
    for (std::size_t i = 0; i + 2 < meta.size(); ++i)
      if (meta[i] == " 8" && meta[i + 2].size() > 2 && meta[i + 2].substr(meta[i + 2].size() - 2) == " m")
        label = meta[i + 2];
    ASSERT_FALSE(label.empty()) << range;
    const double v = std::stod(label);
    for (const auto& [c, w] : widths)
      if (std::fabs(c - v) <= 1e-6 * c) width = w;
    EXPECT_GT(2 * width, limit) << label;
    EXPECT_LE(width, limit) << label;
    const double mantissa = v / std::pow(10.0, std::floor(std::log10(v) + 1e-9));
    EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-4 || std::fabs(mantissa - 2) < 1e-4 || std::fabs(mantissa - 5) < 1e-4)
        << label;
    const std::string number = label.substr(0, label.size() - 2);
    if (v >= 1)
      EXPECT_EQ(number.size() - number.find('.'), 2u) << label;
    else if (v >= 0.1)
      EXPECT_EQ(number.size() - number.find('.'), 3u) << label;
    else if (v >= 0.01)
      EXPECT_EQ(number.size() - number.find('.'), 4u) << label;
    else
      EXPECT_NE(number.find('E'), std::string::npos) << label;
  }
}

}  // namespace
}  // namespace aqvo2out
