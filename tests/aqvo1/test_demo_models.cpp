// The groundwater demo models of the installation (data/demo): what each holds, and that
// the section lies on the mesh line stored with it.
#include <gtest/gtest.h>

#include <string>

#include "groundwater/mesh/mesh.h"
#include "groundwater/model/gw_model.h"
#include "groundwater/model/gw_model_builder.h"
#include "incl/aqvocm.h"
#include "legacy/boxes.h"
#include "p1_fixture.h"

namespace {

// Parses a model file from the demo directory into a fresh builder. A parse error is reported with
// its text but does not stop the test, so the checks after it still run, on whatever the builder
// then holds.
tes::Aqvocm demo(const std::string& name) {
  tes::GwModelBuilder b;
  std::string error;
  EXPECT_TRUE(b.parse_text(p1test::read_file(std::string(TES_DATA_DIR) + "/demo/" + name), error)) << error;
  return b.model();
}

TEST(DemoModels, BothHoldTheSameAquiferWithEveryKindOfInput) {
  for (const char* name : {"gw-stat.gwm", "gw-inst.gwm"}) {
    SCOPED_TRACE(name);
    const tes::Aqvocm m = demo(name);
    EXPECT_GE(m.NB, 4);
    EXPECT_LE(m.NB, 6);
    EXPECT_EQ(m.NL, 2);
    EXPECT_GE(m.NT, 1);
    for (int k : {6, 7, 8}) {
      EXPECT_EQ(m.KSW(k), tes::kYes) << k;
      EXPECT_GE(m.KCNT(k), 1) << k;
    }
    EXPECT_EQ(m.KCNT(6), 1);
    EXPECT_EQ(m.NSECT, 1);
    EXPECT_EQ(m.SW(14), tes::kYes) << "the section is listed and plotted";
    // A model entered completely: no mask or table is shown with its new-input defaults.
    for (long v = 1; v <= 100; ++v) EXPECT_EQ(m.VISIT(v), 0) << v;
    // Depths grow downward at every borehole.
    for (int b = 1; b <= m.NB; ++b) {
      // Row 0 is the start of the first layer, so with NL = 2 each borehole gets two comparisons:
      // row 1 against row 0 and row 2 against row 1. Equal depths fail too.
      for (int r = 1; r <= m.NL; ++r) EXPECT_GT(m.HT(b, r), m.HT(b, r - 1)) << b << " " << r;
    }
  }
  EXPECT_EQ(demo("gw-stat.gwm").KIND, tes::kSteady);
}

TEST(DemoModels, TheTransientModelHasFiveQuadraticOutputTimes) {
  tes::Aqvocm m = demo("gw-inst.gwm");
  EXPECT_EQ(m.KIND, tes::kTransient);
  EXPECT_EQ(m.NZ, 5);
  EXPECT_EQ(m.TC(4), tes::kTimesQuadratic);
  EXPECT_EQ(tes::end_time_seconds(m), 3600);
  // The times are recomputed in a copy, which leaves the stored ones to compare with. Growing
  // quadratically to 3600 s in five steps they are 144, 576, 1296, 2304 and 3600.
  tes::Aqvocm computed = m;
  tes::compute_output_times(computed);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(m.TZ(i), computed.TZ(i)) << i;
    EXPECT_EQ(m.TZF(i), tes::kYes) << i;
  }
  EXPECT_EQ(m.TZ(5), 3600.0f);
}

TEST(DemoModels, TheSectionLiesOnItsStoredMeshLine) {
  tes::BoxRecorder boxes;
  for (const char* name : {"gw-stat.gwm", "gw-inst.gwm"}) {
    SCOPED_TRACE(name);
    tes::aqvocm = demo(name);
    // Netzgn works on the global model, so this copy keeps the section values as they were read.
    const tes::Aqvocm stored = tes::aqvocm;
    tes::aqvocm.STATE = 0;
    std::int32_t mode = tes::kMeshSilent;
    tes::Netzgn(mode);
    ASSERT_EQ(tes::aqvocm.STATE, 0);
    EXPECT_TRUE(boxes.calls().empty());
    ASSERT_EQ(stored.SECTB(1), 2) << "along a mesh column";
    std::int32_t line = 0;
    for (int j = 1; j <= tes::aqvocm.NX + 1; ++j) {
      if (tes::aqvocm.XC(j) == stored.SECTA(1)) line = tes::aqvocm.NY + 1 + j;
    }
    EXPECT_NE(line, 0) << "no mesh column at x = " << stored.SECTA(1);
    EXPECT_EQ(stored.SECTC(1), line);
  }
}

}  // namespace
