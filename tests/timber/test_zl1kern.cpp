// The design kernel: the worked examples, the section search, links and refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <span>
#include <vector>
#include <tuple>

#include "timber/zlt1_2/coefficients.h"
#include "timber/zlt1_2/zl1kern.h"
#include "timber/zlt1_2/zl1mat.h"
#include "timber_fixture.h"

namespace {

using timber_test::column;
using tes::TrialOutcome;

// Link values keyed by (table, row, component); a failing load or entry on request.
class StubLinks final : public tes::LinkValues {
 public:
  std::map<std::tuple<int, int, int>, double> values;
  std::map<std::tuple<int, int, int>, std::int16_t> statuses;
  std::int32_t load_status = 0;
  int loads = 0, releases = 0;
  std::int32_t load() override {
    ++loads;
    return load_status;
  }
  std::int16_t value(double& v, std::int32_t t, std::int32_t r, std::int32_t k) override {
    const auto key = std::make_tuple(t, r, k);
    if (auto s = statuses.find(key); s != statuses.end()) return s->second;
    if (auto it = values.find(key); it != values.end()) v = it->second;
    return 0;
  }
  void release() override { ++releases; }
};

class Kernel : public timber_test::InScratchFolder {
 protected:
  void SetUp() override {
    InScratchFolder::SetUp();
    write_grade_file(timber_test::grade5_line() + "\n");
    report.keep_trace = true;
  }
  std::int32_t run(tes::Arb1Zlt1& r, tes::LinkValues& links) {
    return tes::Zl1kern(r, res, links, sa1, sb1, sa2, sb2, report);
  }
  std::int32_t run(tes::Arb1Zlt1& r) {
    tes::NoLinks none;
    return run(r, none);
  }
  tes::ColumnResult res;
  tes::KernelReport report;
  float sa1 = -1, sb1 = -1, sa2 = -1, sb2 = -1;
};

void rel(double got, double want, const char* what) { EXPECT_NEAR(got, want, std::fabs(want) * 1e-4) << what; }

TEST_F(Kernel, ExampleOneAxialForceOnAGivenRectangle) {
  tes::Arb1Zlt1 r = column(12, 20, -100);
  ASSERT_EQ(run(r), tes::KERN_OK);
  rel(res.AreaA, 240, "A");
  rel(res.InertiaY, 8000, "Iy");
  rel(res.InertiaZ, 2880, "Iz");
  rel(res.LambdaY, 51.96152, "lambda y");
  rel(res.OmegaY, 1.4540, "omega y");
  rel(res.LambdaZ, 86.60254, "lambda z");
  rel(res.OmegaZ, 2.4464, "omega z");
  rel(res.SigmaN1, -4.16667, "sigma N1");
  rel(res.SigmaC1, -4.16667, "sigma C1");
  rel(res.SigmaS1, 10.193, "sigma S1");
  rel(res.ZulOmega1, 4.4964, "zul omega 1");
  rel(sa1, 10.193, "stab axial 1");
  EXPECT_EQ(sb1, 0.0f);
  EXPECT_EQ(res.SectionSearched, 0);
  EXPECT_EQ(res.ResultB, r.SectionB);
  rel(res.ResultB, 0.12, "b in m");
  rel(res.ResultH, 0.20, "h in m");
  // Utilisations the listing shows.
  EXPECT_NEAR(std::fabs(res.SigmaC1) / res.AllowStress[3], 0.379, 5e-4);
  EXPECT_NEAR(res.SigmaS1 / res.AllowStress[3], 0.927, 5e-4);
  // Without HZ every HZ value stays 0.
  EXPECT_EQ(res.SigmaN2, 0.0f);
  EXPECT_EQ(res.SigmaS2, 0.0f);
  EXPECT_EQ(res.ZulOmega2, 0.0f);
  EXPECT_EQ(sa2, 0.0f);
}

TEST_F(Kernel, ExampleTwoBendingShearAndDeflection) {
  tes::Arb1Zlt1 r = column(12, 20, -50);
  r.LoadSumH = {-50, 5, 0, 5, 0};
  r.BucklingLengthZ2 = 3.0f;
  r.DeflectionH = 1;
  r.LoadShapeY1 = 2;
  r.SupportCaseY = 2;
  ASSERT_EQ(run(r), tes::KERN_OK);
  rel(res.LambdaB1Y, 0.4346, "lambda B1Y");
  rel(res.LambdaB2Y, 0.4859, "lambda B2Y");
  EXPECT_EQ(res.LambdaB1Z, 0.0f);
  EXPECT_EQ(res.KB1Y, 1.0f);
  rel(res.SigmaM1, 6.25, "sigma M1");
  rel(res.Tau1, 0.3125, "tau 1");
  rel(res.SigmaT1, 2.9647, "sigma T1");
  rel(res.SigmaC1, -7.3718, "sigma C1");
  rel(res.SigmaS1 - sa1, 5.2885, "m y");
  rel(sa1, 5.0967, "stab axial 1");
  rel(sb1, 6.25, "stab bending 1");
  rel(res.SigmaS1, 10.385, "sigma S1");
  rel(res.Deflection1Y, 0.0058594, "deflection 1Y");
  EXPECT_EQ(res.Deflection1Z, 0.0f);
  rel(res.Deflection1, 0.0058594, "deflection 1");
  EXPECT_NEAR(res.SigmaT1 / res.AllowStress[1], 0.282, 5e-4);
  EXPECT_NEAR(std::fabs(res.SigmaC1) / res.AllowStress[3], 0.670, 5e-4);
  EXPECT_NEAR(res.Tau1 / res.AllowStress[6], 0.347, 5e-4);
  EXPECT_NEAR(res.SigmaS1 / res.AllowStress[3], 0.944, 5e-4);
}

TEST_F(Kernel, ExampleThreeSearchesTheSquare) {
  tes::Arb1Zlt1 r = column(0, 0, -100);
  ASSERT_EQ(run(r), tes::KERN_OK);
  EXPECT_EQ(res.SectionSearched, 1);
  EXPECT_EQ(res.OneSideGiven, 0);
  EXPECT_EQ(res.SideRatio, 1.0f);
  EXPECT_EQ(res.AdjustState, 4);
  rel(res.ResultB, 0.14, "b");
  rel(res.ResultH, 0.14, "h");
  rel(res.AreaA, 196, "A");
  rel(res.InertiaY, 3201.3, "Iy");
  rel(res.InertiaZ, 3201.3, "Iz");
  rel(res.LambdaY, 74.2307, "lambda");
  rel(res.OmegaY, 2.0081, "omega");
  rel(res.SigmaS1, 10.245, "sigma S1");
  rel(res.ZulOmega1, 5.478, "zul omega");
  EXPECT_NEAR(res.SigmaS1 / res.AllowStress[3], 0.931, 5e-4);
  EXPECT_EQ(res.SearchStart, 0.06f);
  EXPECT_EQ(res.SearchStep, 0.01f);
}

// The sections of a trace as centimetres "b x h" and their outcome.
struct Step {
  int b, h;
  TrialOutcome outcome;
};

int cm(float m) { return static_cast<int>(std::lround(m * 100.0f)); }

// The trace holds exactly the steps `want`.
void expect_trace(const std::vector<tes::TrialSection>& trace, std::span<const Step> want) {
  ASSERT_EQ(trace.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(cm(trace[i].b), want[i].b) << i;
    EXPECT_EQ(cm(trace[i].h), want[i].h) << i;
    EXPECT_EQ(trace[i].outcome, want[i].outcome) << i;
  }
}

TEST_F(Kernel, ExampleThreeTrace) {
  tes::Arb1Zlt1 r = column(0, 0, -100);
  ASSERT_EQ(run(r), tes::KERN_OK);
  const Step want[] = {
      {6, 6, TrialOutcome::Slender},   {7, 6, TrialOutcome::Slender},   {7, 7, TrialOutcome::Axial},
      {8, 7, TrialOutcome::Axial},     {8, 8, TrialOutcome::Axial},     {9, 8, TrialOutcome::Axial},
      {9, 9, TrialOutcome::Axial},     {10, 9, TrialOutcome::Axial},    {10, 10, TrialOutcome::Failed},
      {11, 10, TrialOutcome::Failed},  {11, 11, TrialOutcome::Failed},  {12, 11, TrialOutcome::Failed},
      {12, 12, TrialOutcome::Failed},  {13, 12, TrialOutcome::Failed},  {13, 13, TrialOutcome::Failed},
      {14, 13, TrialOutcome::Failed},  {14, 14, TrialOutcome::Passed},  {14, 14, TrialOutcome::TrialRatio},
      {14, 14, TrialOutcome::Passed},
  };
  expect_trace(report.trace, want);
  if (HasFatalFailure()) return;
  rel(report.trace[0].value, 173.205, "lambda 6x6");
  rel(report.trace[1].value, 173.205, "lambda 7x6");
  rel(report.trace[8].value, 32.4, "sigma S at 10x10");
  rel(report.trace[15].value, 12.077, "sigma S at 14x13");
  for (std::size_t i = 9; i <= 15; ++i) EXPECT_LT(report.trace[i].value, report.trace[i - 1].value) << i;
  for (std::size_t i = 8; i <= 15; ++i) EXPECT_EQ(report.trace[i].criterion, 4) << i;
  // The trial: one centimetre higher and one narrower.
  const tes::TrialSection& trial = report.trace[17];
  rel(trial.area, 195, "trial area");
  rel(trial.ratio, 0.15 / 0.13, "trial ratio");
  EXPECT_EQ(trial.adjust, 4);
}

TEST_F(Kernel, AdjustmentTrialThatFailsIsUndone) {
  // Buckling length 3.0 m about y and 1.5 m about z: side ratio 2, height governs.
  tes::Arb1Zlt1 r = column(0, 0, -415);
  r.BucklingLengthZ1 = 1.5f;
  ASSERT_EQ(run(r), tes::KERN_OK);
  EXPECT_EQ(res.SideRatio, 2.0f);
  EXPECT_EQ(res.AdjustState, 3);
  const std::size_t n = report.trace.size();
  ASSERT_GE(n, 4u);
  const tes::TrialSection& first = report.trace[n - 4];
  EXPECT_EQ(first.outcome, TrialOutcome::Passed);
  EXPECT_EQ(report.trace[n - 3].outcome, TrialOutcome::TrialAdopted);
  const tes::TrialSection& trial = report.trace[n - 2];
  EXPECT_EQ(trial.outcome, TrialOutcome::Failed);
  EXPECT_EQ(cm(trial.b), cm(first.b) - 1);
  EXPECT_EQ(cm(trial.h), cm(first.h) + 1);
  const tes::TrialSection& back = report.trace[n - 1];
  EXPECT_EQ(back.outcome, TrialOutcome::Passed);
  EXPECT_EQ(back.b, first.b);
  EXPECT_EQ(back.h, first.h);
  EXPECT_EQ(res.ResultB, first.b);
  EXPECT_EQ(res.ResultH, first.h);
}

TEST_F(Kernel, AdjustmentTrialRejectedAtOnceGrowsInsteadOfBeingUndone) {
  // A tension of 30 kN without moments, buckling lengths 1.5 m about y and 0.5 m about z:
  // growth component 4, side ratio 3, adjustment allowed. 6x6 passes (sigma N 8.33 against
  // zul 2 = 10.5), the slender trials 5x7 and 4x8 pass, and the trial 3x9 (27 cm2) is
  // rejected at once: sigma N = 30/27*10 = 11.11 > 10.5. Such a section goes to the growth
  // step like any section rejected at once, so the height grows from the trial: 3x10
  // (30 cm2, sigma N 10.0) passes, and its own trial 2x11 exceeds the side ratio (5.5), so
  // the search keeps 3x10 in state 4. Taking back the section saved before the trial, as
  // for a trial that fails the checks, would have ended on 4x8 (32 cm2).
  tes::Arb1Zlt1 r = column(0, 0, 30);
  r.BucklingLengthY1 = 1.5f;
  r.BucklingLengthZ1 = 0.5f;
  ASSERT_EQ(run(r), tes::KERN_OK);
  EXPECT_EQ(res.SideRatio, 3.0f);
  const Step want[] = {
      {6, 6, TrialOutcome::Passed}, {6, 6, TrialOutcome::TrialAdopted},  {5, 7, TrialOutcome::Passed},
      {5, 7, TrialOutcome::TrialAdopted}, {4, 8, TrialOutcome::Passed},  {4, 8, TrialOutcome::TrialAdopted},
      {3, 9, TrialOutcome::Axial},  {3, 10, TrialOutcome::Passed},       {3, 10, TrialOutcome::TrialRatio},
      {3, 10, TrialOutcome::Passed},
  };
  expect_trace(report.trace, want);
  if (HasFatalFailure()) return;
  rel(report.trace[6].value, 11.1111, "sigma N of the rejected trial");
  EXPECT_EQ(res.AdjustState, 4);
  EXPECT_EQ(cm(res.ResultB), 3);
  EXPECT_EQ(cm(res.ResultH), 10);
  rel(res.AreaA, 30, "A");
  rel(res.SigmaN1, 10.0, "sigma N");
}

TEST_F(Kernel, SearchThatCyclesStopsAtTheStepGuard) {
  // A tension of 3 kN with My = 0.25 kNm, buckling lengths 3 m and 2 m: the passing 5x7
  // tries 4x8, which is too slender; growing from it leads through slender sections back
  // to 5x7, which tries 4x8 again. The search reports its bound instead of running on.
  report.keep_trace = false;
  tes::Arb1Zlt1 r = column(0, 0, 3);
  r.BucklingLengthZ1 = 2.0f;
  r.LoadSumH[3] = 0.25f;
  EXPECT_EQ(run(r), tes::KERN_BOUND);
}

TEST_F(Kernel, CircleSearchGrowsTheDiameter) {
  tes::Arb1Zlt1 r = column(0, 0, -100);
  r.SectionKind = 2;
  ASSERT_EQ(run(r), tes::KERN_OK);
  ASSERT_GE(report.trace.size(), 3u);
  for (std::size_t i = 0; i < report.trace.size(); ++i) EXPECT_EQ(cm(report.trace[i].d), 6 + static_cast<int>(i));
  EXPECT_EQ(report.trace.back().outcome, TrialOutcome::Passed);
  EXPECT_NE(report.trace[report.trace.size() - 2].outcome, TrialOutcome::Passed);
  EXPECT_EQ(res.ResultD, report.trace.back().d);
  EXPECT_LE(res.SigmaS1, res.AllowStress[3]);
}

TEST_F(Kernel, OneSideGivenGrowsTheOther) {
  tes::Arb1Zlt1 r = column(10, 0, -100);
  ASSERT_EQ(run(r), tes::KERN_OK);
  EXPECT_EQ(res.OneSideGiven, 1);
  ASSERT_FALSE(report.trace.empty());
  EXPECT_EQ(cm(report.trace[0].h), 6);
  for (const auto& t : report.trace) EXPECT_EQ(cm(t.b), 10);
  EXPECT_EQ(report.trace.back().outcome, TrialOutcome::Passed);
}

TEST_F(Kernel, HugeLoadStopsAtTheBound) {
  tes::Arb1Zlt1 r = column(0, 0, -1.0e6f);
  ASSERT_EQ(run(r), tes::KERN_BOUND);
  EXPECT_EQ(report.trace.back().outcome, TrialOutcome::Bound);
  EXPECT_LE(res.ResultB, 2.005f);
  EXPECT_LE(res.ResultH, 2.005f);
  EXPECT_GE(res.ResultB, 1.995f);  // the last section tried
}

TEST_F(Kernel, GradeWithoutTensionUnderLinkedTensionStopsAtOnce) {
  write_grade_file(timber_test::grade_line(1, {"0.", "8000.", "240.", "500.", "7.", "0.", "0.", "6.", "2.", ".9",
                                               ".9", "0."}) +
                   "\n");
  tes::Arb1Zlt1 r = column(0, 0, 0);
  r.GradeNumber = 1;
  StubLinks links;
  links.values[{1, 3, 1}] = -10.0;  // a taken-over pull
  ASSERT_EQ(run(r, links), tes::KERN_BOUND);
  EXPECT_EQ(r.LoadSumH[0], 10.0f);
  ASSERT_EQ(report.trace.size(), 1u);
  EXPECT_EQ(report.trace[0].outcome, TrialOutcome::Bound);
}

TEST_F(Kernel, LinkedAxialForceMovesBothLoadCases) {
  tes::Arb1Zlt1 r = column(12, 20, -100);
  r.UseHZ = 1;
  r.LoadSumHZ = {-100, 0, 0, 0, 0};
  StubLinks links;
  links.values[{1, 2, 1}] = 10.0;
  links.values[{1, 5, 4}] = 1.5;
  ASSERT_EQ(run(r, links), tes::KERN_OK);
  EXPECT_EQ(r.LoadSumH[0], -110.0f);
  EXPECT_EQ(r.LoadSumHZ[0], -110.0f);
  EXPECT_EQ(r.LoadSumH[3], 1.5f);
  EXPECT_EQ(r.LoadSumHZ[3], 1.5f);
  EXPECT_EQ(links.loads, 1);
  EXPECT_EQ(links.releases, 1);
  // HZ holds H: its own links add on top.
  tes::Arb1Zlt1 r2 = column(12, 20, -100);
  r2.UseHZ = 1;
  r2.LoadSumHZ = {-100, 0, 0, 0, 0};
  links.values[{2, 1, 1}] = 5.0;
  ASSERT_EQ(run(r2, links), tes::KERN_OK);
  EXPECT_EQ(r2.LoadSumH[0], -110.0f);
  EXPECT_EQ(r2.LoadSumHZ[0], -115.0f);
}

TEST_F(Kernel, WithoutHZItsSumsAreCleared) {
  tes::Arb1Zlt1 r = column(12, 20, -100);
  r.LoadSumHZ = {-300, 1, 2, 3, 4};
  StubLinks links;
  links.values[{2, 1, 1}] = 50.0;  // not asked for
  ASSERT_EQ(run(r, links), tes::KERN_OK);
  for (float v : r.LoadSumHZ) EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(res.SigmaS2, 0.0f);
}

struct LinkFailure {
  const char* name;
  double value;
  std::int16_t status;
  std::int32_t load_status;
  std::int32_t want;
};

TEST_F(Kernel, LinkFailuresStopTheDesignAndNameTheEntry) {
  const LinkFailure cases[] = {
      {"no results", 1.0e300, 0, 0, tes::KERN_LINK_MISSING},
      {"more than the mark", 5.0e300, 0, 0, tes::KERN_LINK_MISSING},
      {"library status", 0.0, -4, 0, tes::KERN_LINK_STATUS},
      {"beyond the design range", 2.0e7, 0, 0, tes::KERN_LINK_RANGE},
      {"link file", 0.0, 0, 1, tes::KERN_LINK_FILE},
  };
  for (const LinkFailure& c : cases) {
    tes::Arb1Zlt1 r = column(12, 20, -100);
    r.UseHZ = 1;
    StubLinks links;
    links.load_status = c.load_status;
    if (c.status != 0)
      links.statuses[{2, 7, 3}] = c.status;
    else
      links.values[{2, 7, 3}] = c.value;
    links.values[{1, 1, 1}] = 10.0;
    ASSERT_EQ(run(r, links), c.want) << c.name;
    EXPECT_EQ(r.LoadSumH[0], -100.0f) << c.name;  // nothing taken over
    EXPECT_EQ(res.AreaA, 0.0f) << c.name;         // nothing computed
    if (c.want != tes::KERN_LINK_FILE) {
      EXPECT_EQ(report.link_case, 2) << c.name;
      EXPECT_EQ(report.link_row, 7) << c.name;
      EXPECT_EQ(report.link_component, 3) << c.name;
      EXPECT_EQ(report.link_status, c.status) << c.name;
    }
  }
}

TEST_F(Kernel, MaterialProblemsStopTheDesign) {
  tes::Arb1Zlt1 r = column(12, 20, -100);
  r.GradeNumber = 6;  // not in the one-line file
  ASSERT_EQ(run(r), tes::KERN_MATERIAL);
  EXPECT_EQ(report.material, tes::MAT_NO_GRADE);
  std::filesystem::remove(dir_ / "MATHOLZ.DAT");
  tes::Arb1Zlt1 r2 = column(12, 20, -100);
  ASSERT_EQ(run(r2), tes::KERN_MATERIAL);
  EXPECT_EQ(report.material, tes::MAT_NO_FILE);
  EXPECT_EQ(res.AreaA, 0.0f);
}

struct BadRecord {
  const char* field;
  void (*spoil)(tes::Arb1Zlt1&);
};

TEST_F(Kernel, RecordIsValidatedFirst) {
  const BadRecord cases[] = {
      {"GradeNumber", [](tes::Arb1Zlt1& r) { r.GradeNumber = 0; }},
      {"GradeNumber", [](tes::Arb1Zlt1& r) { r.GradeNumber = 15; }},
      {"GradeNumber", [](tes::Arb1Zlt1& r) { r.RenumberedFlag = 0; r.GradeNumber = 9; }},
      {"SectionKind", [](tes::Arb1Zlt1& r) { r.SectionKind = 3; }},
      {"SupportCaseY", [](tes::Arb1Zlt1& r) { r.SupportCaseY = 5; }},
      {"SupportCaseZ", [](tes::Arb1Zlt1& r) { r.SupportCaseZ = 0; }},
      {"LoadShapeY1", [](tes::Arb1Zlt1& r) { r.LoadShapeY1 = 0; }},
      {"LoadShapeZ2", [](tes::Arb1Zlt1& r) { r.LoadShapeZ2 = 5; }},
      {"SectionB", [](tes::Arb1Zlt1& r) { r.SectionB = -1; }},
      {"SectionH", [](tes::Arb1Zlt1& r) { r.SectionH = NAN; }},
      {"SectionH", [](tes::Arb1Zlt1& r) { r.SectionH = 0.001f; }},
      {"SectionD", [](tes::Arb1Zlt1& r) { r.SectionKind = 2; r.SectionD = 5000; }},
      {"GlobalFactor", [](tes::Arb1Zlt1& r) { r.FactorFlag = 1; r.GlobalFactor = 0; }},
      {"NetArea", [](tes::Arb1Zlt1& r) { r.NetSection = 1; r.NetArea = 100.5f; }},
      {"NetInertiaY", [](tes::Arb1Zlt1& r) { r.NetSection = 1; r.NetInertiaY = -1; }},
      {"NetByPercent", [](tes::Arb1Zlt1& r) { r.NetSection = 1; r.NetByPercent = 0; r.SectionH = 0; }},
      {"ColumnLength", [](tes::Arb1Zlt1& r) { r.ColumnLength = INFINITY; }},
      {"BucklingLengthZ1", [](tes::Arb1Zlt1& r) { r.BucklingLengthZ1 = -3; }},
      {"LoadSumH", [](tes::Arb1Zlt1& r) { r.LoadSumH[4] = 1e30f; }},
      {"LoadSumHZ", [](tes::Arb1Zlt1& r) { r.UseHZ = 1; r.LoadSumHZ[0] = NAN; }},
      {"LoadPosY1", [](tes::Arb1Zlt1& r) {
         r.DeflectionH = 1; r.LoadSumH[3] = 5; r.LoadShapeY1 = 4; r.SupportCaseY = 2; r.LoadPosY1 = 0; }},
      {"LoadPosZ1", [](tes::Arb1Zlt1& r) {
         r.DeflectionH = 1; r.LoadSumH[4] = 5; r.LoadShapeZ1 = 4; r.LoadPosZ1 = 3.0f; }},
      {"LoadPosY1", [](tes::Arb1Zlt1& r) {
         r.DeflectionH = 1; r.LoadSumH[3] = 5; r.LoadShapeY1 = 1; r.SupportCaseY = 4; }},
  };
  for (const BadRecord& c : cases) {
    tes::Arb1Zlt1 r = column(12, 20, -100);
    c.spoil(r);
    const auto before = tes::arb1_encode(r);
    EXPECT_EQ(run(r), tes::KERN_RECORD) << c.field;
    EXPECT_STREQ(report.field, c.field);
    if (std::string_view(c.field).substr(0, 7) != "LoadPos") {
      EXPECT_EQ(tes::arb1_encode(r), before) << c.field;
    }
  }
  // A position of 0 is right for a cantilever.
  tes::Arb1Zlt1 r = column(12, 20, -100);
  r.DeflectionH = 1;
  r.LoadSumH[3] = 5;
  r.LoadShapeY1 = 4;
  r.SupportCaseY = 1;
  r.LoadPosY1 = 0;
  EXPECT_EQ(run(r), tes::KERN_OK);
  EXPECT_GT(res.Deflection1Y, 0.0f);
}

TEST_F(Kernel, RecordNotYetRenumberedUsesTheCurvesOfItsCurrentGrade) {
  tes::Arb1Zlt1 now = column(12, 20, -100);
  now.GradeNumber = 5;
  ASSERT_EQ(run(now), tes::KERN_OK);
  const tes::ColumnResult current = res;
  tes::Arb1Zlt1 old = column(12, 20, -100);
  old.RenumberedFlag = 0;
  old.GradeNumber = 1;  // the older number of today's grade 5
  ASSERT_EQ(run(old), tes::KERN_OK);
  EXPECT_EQ(res.OmegaZ, current.OmegaZ);
  EXPECT_EQ(res.SigmaS1, current.SigmaS1);
  EXPECT_EQ(res.AllowStress, current.AllowStress);
  // Older grade 5 is glulam (today's 8): its own curve, not the one of today's grade 5.
  old = column(12, 20, -100);
  old.RenumberedFlag = 0;
  old.GradeNumber = 5;
  ASSERT_EQ(run(old), tes::KERN_OK);
  float w8 = 0;
  ASSERT_EQ(tes::Zl1om(8, res.LambdaZ, w8), tes::COEF_OK);
  EXPECT_EQ(res.OmegaZ, w8);
}

TEST_F(Kernel, TensionMemberGetsNoStability) {
  tes::Arb1Zlt1 r = column(12, 20, 50);
  ASSERT_EQ(run(r), tes::KERN_OK);
  EXPECT_GT(res.SigmaN1, 0.0f);
  EXPECT_EQ(res.SigmaS1, 0.0f);
  EXPECT_EQ(res.ZulOmega1, 0.0f);
  rel(res.SigmaT1, 50.0 / 240 * 10, "tension edge");
}

TEST_F(Kernel, ResultStartsFromZeroEveryCall) {
  tes::Arb1Zlt1 r = column(12, 20, -50);
  r.LoadSumH = {-50, 5, 0, 5, 0};
  r.BucklingLengthZ2 = 3.0f;
  ASSERT_EQ(run(r), tes::KERN_OK);
  ASSERT_GT(res.SigmaM1, 0.0f);
  tes::Arb1Zlt1 r2 = column(12, 20, -100);
  ASSERT_EQ(run(r2), tes::KERN_OK);
  EXPECT_EQ(res.SigmaM1, 0.0f);
  EXPECT_EQ(res.Tau1, 0.0f);
  EXPECT_EQ(sb1, 0.0f);
}

TEST_F(Kernel, SectionSizesAreMetresAfterwards) {
  tes::Arb1Zlt1 r = column(12, 20, -100);
  ASSERT_EQ(run(r), tes::KERN_OK);
  EXPECT_FLOAT_EQ(r.SectionB, 0.12f);
  EXPECT_EQ(r.SectionH, 20.0f);  // the height is converted inside the design only
}

}  // namespace
