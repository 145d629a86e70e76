// The checks of a model entered as in the first scripted run of the input program: two
// boundaries out of order (one skipped, one corrected in Profil), a storage value of 1.5
// answered with skip all, the closing note; then the model written to ARB1 through
// Datout's check hook and read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks_fixture.h"
#include "groundwater/mesh/mesh.h"
#include "groundwater/model/gw_model.h"
#include "groundwater/model/gw_model_builder.h"
#include "incl/aqvocm.h"
#include "rt/units.h"

namespace aqvo1_checks {
namespace {

using tes::aqvocm;

// Boreholes of the rectangle 100 x 60, value a 2, depths 0, 4, 20 except borehole 2's
// second boundary (3) and borehole 3's (2); "Sand" 10 / 0.2, "Kies" 50 / 1.5; one kind-2
// area with value 1.0 and column 9 yes, one kind-6 point with 0.5; steady.
const char* const kRun1 =
    "TITLE \"GW1\"\n"
    "BOREHOLE \"B1\" 0 0 2 0 0 4 20\n"
    "BOREHOLE \"B2\" 100 0 2 0 0 4 3\n"
    "BOREHOLE \"B3\" 100 60 2 0 0 4 2\n"
    "BOREHOLE \"B4\" 0 60 2 0 0 4 20\n"
    "LAYER \"Sand\" 10 0.2\n"
    "LAYER \"Kies\" 50 1.5\n"
    "IANF 2\n"
    "KINDS 2 1 2 2 2 1 2 2 2\n"
    "ELEMENT 2 40 20 60 20 40 40 1.0 0 1\n"
    "ELEMENT 6 20 30 0.5\n";

TEST_F(ChecksTest, FirstScriptedRunReportsBoundariesThenStorage) {
  start(kRun1);
  tes::Gendrk();  // the triangles are generated
  ASSERT_GE(aqvocm.NT, 2);
  on_open["Profil"] = [] { aqvocm.HT(3, 2) = 20; };

  const std::string path = (home_ / "ARB1").string();
  rt::OpenSpec spec;
  spec.host_path = path;
  spec.status = rt::OpenStatus::Unknown;
  spec.form = rt::Form::Unformatted;
  aqvocm.UARB1 = 7;
  ASSERT_TRUE(rt::open(aqvocm.UARB1, spec).ok());
  tes::set_datout_check(tes::Contrl);
  boxes->answer(2);
  boxes->answer(1);
  boxes->answer(3);
  std::int32_t unit = 0, check = 0;
  const rt::Status written = tes::Datout(unit, check);
  tes::set_datout_check(nullptr);
  ASSERT_TRUE(rt::close(aqvocm.UARB1).ok());
  ASSERT_TRUE(written.ok()) << written.message;

  EXPECT_EQ(shown(), (std::vector<std::string>{"25-26/2", "25-26/3", "64-64", "608-610!"}));
  EXPECT_EQ(opened, (std::vector<std::string>{"Profil@2"}));
  EXPECT_EQ(mesh_runs(), 0);  // skip all: no mesh

  tes::GwModelBuilder back;
  ASSERT_TRUE(back.read_arb1(path).ok());
  const tes::Aqvocm& m = back.model();
  EXPECT_EQ(m.HT(2, 2), static_cast<float>(4.0 + static_cast<double>(0.001f)));  // skipped, then raised
  EXPECT_EQ(m.HT(3, 2), 20.0f);                                                  // corrected
  EXPECT_EQ(m.LS(2), 1.5f);                                                      // skipped with all the rest
  const std::int32_t counts[9] = {0, 1, 0, 0, 0, 1, 0, 0, 0};
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(m.KCNT(k), counts[k - 1]) << k;
}

}  // namespace
}  // namespace aqvo1_checks
