// The 3D hand-over of a footing: the calls the library receives (as its model file shows
// them) and the hand-over file TESSCHN.V01.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/detail/modell3d.h"
#include "out_fixture.h"

namespace {

using namespace b3out_test;

// A single footing 2.0 × 1.5 × 0.6 m, column 0.3 × 0.3 at (1.0, 0.75), flat, all views.
const std::string kFooting = R"(job
JOBI(1) = 1
JOBI(60) = 3 3
JOBI(90) = 4
JOBI(91) = 1 1 1 1
JOBR(82) = 1.0 1.0
GEO(1) = 2.0 1.5 0.6 1.0 0.3 0.75 0.3
GEO(10) = 0.6
GEO(44) = 0.5
PLC(1,1) = 1 1 10 1
PLC(2,1) = 2 2 4 1
PLC(3,1) = 3 3 2 1
MODFLG = 1
MODNA2 = "tess3d"
BV(102) = 7
)";

// The arrays of three placements of three positions, as the result builder gives them:
// position 1 code 1 with L1 0.5 mm, position 2 a free shape of 3 segments, position 3
// code 1 with L1 0.005 mm.
tes::Model3DArrays arrays() {
  tes::Model3DArrays w;
  const float a[30] = {1, 10, 150, 100, 200, 50, 0, 1, 0, 0,          //
                       2, 4, 200, 300, 400, 60, 1.5707964f, 1, 0, 0,  //
                       3, 2, 100, 10, 20, 30, 0, 1, 0, 0};
  for (long i = 0; i < 30; ++i) w.A(i + 1) = a[i];
  const float s[20] = {12, 1, 0, 0.5f, 1900, 0,               // position 1 from 1
                       10, 3, 100, 0, 0, 500, -100, 0,        // position 2 from 7
                       8, 1, 0, 0.005f, 1200, 0};             // position 3 from 15
  for (long i = 0; i < 20; ++i) w.S(i + 1) = s[i];
  w.B(1) = 1;
  w.B(2) = 7;
  w.B(3) = 15;
  w.B(4) = 21;
  return w;
}

std::vector<std::string> model_lines() {
  std::istringstream in(slurp("TESSCHN.V3D"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    EXPECT_TRUE(!line.empty() && line.back() == '\r') << line;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The lines of the model that start with the call's name.
std::vector<std::string> calls(const std::string& name) {
  std::vector<std::string> out;
  for (const std::string& l : model_lines())
    if (l.rfind(name + " ", 0) == 0) out.push_back(l);
  return out;
}

// Model lines against the expected ones: words equal, numbers within 1e-5 of their size
// (the library takes single precision: 0.3 m arrive as 30.0000019 cm).
void expect_lines(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    std::istringstream a(actual[i]), e(expected[i]);
    std::vector<std::string> aw, ew;
    for (std::string w; a >> w;) aw.push_back(w);
    for (std::string w; e >> w;) ew.push_back(w);
    ASSERT_EQ(aw.size(), ew.size()) << actual[i];
    for (std::size_t k = 0; k < aw.size(); ++k) {
      char* end = nullptr;
      const double ev = std::strtod(ew[k].c_str(), &end);
      if (end != ew[k].c_str() && *end == 0)
        EXPECT_NEAR(std::strtod(aw[k].c_str(), nullptr), ev, 1e-5 * std::max(1.0, std::fabs(ev)))
            << actual[i] << " word " << k;
      else
        EXPECT_EQ(aw[k], ew[k]) << actual[i];
    }
  }
}

class Modell3D : public InFolder {
 protected:
  tes::Model3DResult run(const std::string& text, const tes::Model3DArrays& w = arrays()) {
    job_ = job_from(text);
    return tes::modell3D(job_->blocks(), w);
  }
  std::unique_ptr<tes::JobData> job_;
};

TEST_F(Modell3D, FlatFootingWithAllViewsGivesTheGoldenModelAndHandOverFile) {
  const auto r = run(kFooting);
  EXPECT_EQ(r.file_error, 0);
  EXPECT_EQ(r.library_status, 0);
  EXPECT_EQ(job_->fundih.JOBI(38), 0);
  expect_lines(calls("Allgemein_3D"), {"Allgemein_3D 0 12 107 101 0 0 0 0 1 3 3 2 2 4"});
  expect_lines(calls("Fundament_3D"), {"Fundament_3D 0 0 0 1 10 200 150 100 75 30 30 0 0 60 0"});
  expect_lines(calls("Ansicht_3D"), {"Ansicht_3D 0 0 2 530 0 0", "Ansicht_3D 0 1 3 0 -330 0"});
  expect_lines(calls("Schnitt_3D"), {"Schnitt_3D 0 0 3 0 -660 0 0 75 200 180 100",
                                                           "Schnitt_3D 0 1 2 860 0 0 100 0 150 180 100"});
  expect_lines(calls("Text_3D"), {"Text_3D 0 0 5 9 330 0 1.57079637 ANSICHT X",
                                                        "Text_3D 0 1 5 9 0 -130 0 ANSICHT Y",
                                                        "Text_3D 0 2 5 11 0 -450 0 SCHNITT A-A",
                                                        "Text_3D 0 3 5 11 650 0 1.57079637 SCHNITT B-B"});
  EXPECT_EQ(slurp("TESSCHN.V3D"), golden("footing.v3d"));

  const std::string v01 = slurp("TESSCHN.V01");
  EXPECT_EQ(v01.size(), 124u);
  EXPECT_EQ(v01, " 1\r\n" + std::string(55, ' ') + "\r\ntess3d" + std::string(49, ' ') + "\r\n  7.\r\n");
  EXPECT_EQ(v01, golden("footing.v01"));
  EXPECT_FALSE(fs::exists("TESSCHN.V01.tmp"));
}

TEST_F(Modell3D, ShapesArriveWithTheirKindsAndCountsAndPlacementsWithTheirHeights) {
  run(kFooting);
  // Code 1 with L1 0.5 mm: kind 11 with L1, L2, L3; its placement 0.5 mm lower (in cm).
  // The free shape of 3 segments: 4 points. Code 1 with L1 0.005 mm: kind 0, |L2|, Z kept.
  expect_lines(calls("Position_3D"), {"Position_3D 0 0 4 12 11 1 1 3 0.05 190 0",
                                                            "Position_3D 0 1 4 10 99 1 1 8 0 0 0 10 50 10 50 0",
                                                            "Position_3D 0 2 4 8 0 1 1 1 120"});
  const auto v = calls("Verlegung_3D");
  ASSERT_EQ(v.size(), 3u);
  // Every value of the block is scaled by 0.1: the plan angle arrives in tenths of a radian.
  expect_lines(v, {"Verlegung_3D 0 0 0 10 8 10 20 4.95 0 0 0 15 0",
                   "Verlegung_3D 0 1 1 4 8 30 40 6 0.15707964 0 20 0 0",
                   "Verlegung_3D 0 2 2 2 8 1 2 3 0 0 0 10 0"});
}

TEST_F(Modell3D, SlopeFlagFollowsTheFallOfTheTop) {
  struct Case {
    const char* geo10;
    int flag;
  } cases[] = {{"0.59998", 1}, {"0.599995", 0}};
  for (const Case& c : cases) {
    run(kFooting + "GEO(10) = " + c.geo10 + "\n");
    EXPECT_EQ(job_->fundih.JOBI(38), c.flag) << c.geo10;
  }
}

TEST_F(Modell3D, NoViewsWantedSendsZeroCountsAndNoViewSectionOrTitle) {
  run(kFooting + "JOBI(91) = 0 0 0 0\n");
  expect_lines(calls("Allgemein_3D"), {"Allgemein_3D 0 12 107 101 0 0 0 0 1 3 3 0 0 0"});
  EXPECT_TRUE(calls("Ansicht_3D").empty());
  EXPECT_TRUE(calls("Schnitt_3D").empty());
  EXPECT_TRUE(calls("Text_3D").empty());
}

TEST_F(Modell3D, ViewWordsNearTheIntegerLimitGiveSaturatedCounts) {
  // The counts are sums of job words: taken beyond 32 bits, then held to 16.
  run(kFooting + "JOBI(91) = 2147483647 2147483647 0 0\n");
  expect_lines(calls("Allgemein_3D"), {"Allgemein_3D 0 12 107 101 0 0 0 0 1 3 3 32767 0 32767"});
  EXPECT_TRUE(calls("Ansicht_3D").empty());
}

TEST_F(Modell3D, OnlyViewYGetsIndexAndTitleNumberZero) {
  const auto r = run(kFooting + "JOBI(91) = 0 1 0 0\n");
  EXPECT_EQ(r.library_status, 0);
  expect_lines(calls("Ansicht_3D"), {"Ansicht_3D 0 0 3 0 -330 0"});
  expect_lines(calls("Text_3D"), {"Text_3D 0 0 5 9 0 -130 0 ANSICHT Y"});
}

TEST_F(Modell3D, PlacementOfAnUnknownPositionOrDirectionIsNotHandedOver) {
  for (const char* line : {"PLC(2,1) = 4\n", "PLC(2,2) = 0\n", "PLC(2,2) = 4\n"}) {
    tes::Model3DArrays w = arrays();
    if (std::string(line).rfind("PLC(2,1)", 0) == 0) w.A(11) = 4;  // position 4 of 3
    const auto r = run(kFooting + line, w);
    EXPECT_EQ(r.library_status, 0) << line;
    const auto v = calls("Verlegung_3D");
    ASSERT_EQ(v.size(), 2u) << line;
    EXPECT_EQ(v[0].substr(0, 16), "Verlegung_3D 0 0");
    EXPECT_EQ(v[1].substr(0, 16), "Verlegung_3D 0 2");
  }
}

TEST_F(Modell3D, AFolderInTheWayOfTheHandOverFileStoresNoModel) {
  fs::create_directory("TESSCHN.V01");
  const auto r = run(kFooting);
  EXPECT_NE(r.file_error, 0);
  EXPECT_FALSE(fs::exists("TESSCHN.V3D"));
  EXPECT_TRUE(fs::is_directory("TESSCHN.V01"));
  // The model was released: the next hand-over starts from its header.
  fs::remove("TESSCHN.V01");
  const auto again = run(kFooting);
  EXPECT_EQ(again.file_error, 0);
  EXPECT_EQ(again.library_status, 0);
}

TEST_F(Modell3D, HandOverFileRecordsTakeTheirFormats) {
  struct Case {
    const char* lines;
    std::string expected;
  } cases[] = {
      {"MODFLG = 0\nMODNA1 = \"Haus Süd\"\nBV(102) = 1234\n",
       " 0\r\nHaus S\x81" "d" + std::string(47, ' ') + "\r\ntess3d" + std::string(49, ' ') + "\r\n****\r\n"},
      {"MODFLG = 123\nBV(102) = -7\n",
       "**\r\n" + std::string(55, ' ') + "\r\ntess3d" + std::string(49, ' ') + "\r\n -7.\r\n"},
  };
  for (const Case& c : cases) {
    auto job = job_from(kFooting + c.lines);
    EXPECT_EQ(tes::tesschn_v01_text(job->blocks()), c.expected) << c.lines;
  }
}

}  // namespace

namespace {

// One placement (x 100, y 200, z 50 mm, spacing 150, plan angle 0, second angle `second`)
// of one position with the shape record `shape`.
tes::Model3DArrays one_position(std::initializer_list<float> shape, float second = 0) {
  tes::Model3DArrays w;
  const float a[10] = {1, 10, 150, 100, 200, 50, 0, 1, second, 0};
  for (long i = 0; i < 10; ++i) w.A(i + 1) = a[i];
  long k = 0;
  for (float v : shape) w.S(++k) = v;
  w.B(1) = 1;
  w.B(2) = static_cast<float>(k + 1);
  return w;
}

TEST_F(Modell3D, FamilyCodesGiveTheirKindsValuesAndPlacementAdjustments) {
  struct Case {
    const char* name;
    tes::Model3DArrays w;
    const char* position;
    const char* placement;
  } cases[] = {
      {"100", one_position({10, 100, 0, 100, 200, 300}), "Position_3D 0 0 4 10 77 1 1 2 15 20",
       "Verlegung_3D 0 0 0 10 8 25 20 5 0 0.15707964 0 0 15"},
      {"102", one_position({10, 102, 0, 300, 200, 100}), "Position_3D 0 0 4 10 51 1 1 4 30 20 10 10",
       "Verlegung_3D 0 0 0 10 8 30 40 5 0 0.15707964 0 0 15"},
      {"106", one_position({10, 106, 0, 100, 200, 300}), "Position_3D 0 0 4 10 21 1 1 3 10 20 30",
       "Verlegung_3D 0 0 0 10 8 10 20 -25 0 0 0 15 0"},
      {"105 symmetric", one_position({10, 105, 0, 100, 200, 100, 200, 100, 200, 100, 50}),
       "Position_3D 0 0 4 10 99 1 1 20 0 0 5 0 5 10 25 10 25 20 45 20 45 30 65 30 65 40 70 40",
       "Verlegung_3D 0 0 0 10 8 5 20 5 0 0 0 15 0"},
      {"2", one_position({10, 2, 0, 100, 200, 300, 20, 0, 400, 0, 0, 0, 0, 0, 50}),
       "Position_3D 0 0 4 10 99 1 1 12 0 0 0 10 30 30 30 32 70 32 70 37",
       "Verlegung_3D 0 0 0 10 8 10 20 3 0 0 0 15 0"},
      {"103", one_position({10, 103, 0, 100, 200, 300, 400, 500, 0}),
       "Position_3D 0 0 4 10 99 1 1 14 0 0 50 0 50 40 30 40 30 30 50 30 50 60",
       "Verlegung_3D 0 0 0 10 8 40 50 5 0 0.15707964 0 0 15"},
      {"second angle", one_position({10, 1, 0, 0, 1200, 0}, 0.5f), "Position_3D 0 0 4 10 0 1 1 1 120",
       "Verlegung_3D 0 0 0 10 8 10 20 5 0 0.15707964 0 0 -15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = run(kFooting + "JOBI(60) = 1 1\n", c.w);
    EXPECT_EQ(r.library_status, 0);
    expect_lines(calls("Position_3D"), {c.position});
    expect_lines(calls("Verlegung_3D"), {c.placement});
  }
  // The largest diameter of codes 106 and 107 widens the layout: D = 0.09 · 10 + 0.5 + 0.6.
  run(kFooting + "JOBI(60) = 1 1\n", one_position({10, 106, 0, 100, 200, 300}));
  expect_lines(calls("Ansicht_3D"), {"Ansicht_3D 0 0 2 550 0 0", "Ansicht_3D 0 1 3 0 -350 0"});
}

}  // namespace
