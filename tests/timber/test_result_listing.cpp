// The result listing: the worked examples and the layouts of the load cases, compared
// with golden listings (UTF-8 copies of the code page 850 lines), and the rules of the
// utilisation marks.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "example_columns.h"
#include "golden_listing.h"
#include "loads_fixture.h"
#include "rt/codepage.h"
#include "timber/zlt1_2/zl1kern.h"
#include "timber/zlt1_2/zl1mat.h"
#include "timber/zlt1_2/zlt1_a.h"
#include "timber_fixture.h"

namespace {

namespace fs = std::filesystem;
using timber_test::has;
using timber_test::line_with;

const fs::path kGolden = fs::path(TIMBER_GOLDEN);

class ResultListing : public loadstest::Project {
 protected:
  void SetUp() override {
    loadstest::Project::SetUp();
    tes::Zl1mat_reset();
    p1test::write_file(p1w() / "MATHOLZ.DAT", timber_test::grade5_line() + "\n");
    // The mask file as installed: code page 850 with CR LF.
    std::string text;
    for (char ch : rt::utf8_to_cp850(p1test::read_file(fs::path(TIMBER_DATA) / "zl1aus.msk"))) {
      if (ch == '\n') text += "\r\n";
      else text += ch;
    }
    p1test::write_file(p1w() / "zl1aus.msk", text);
  }
  void TearDown() override {
    tes::Zl1mat_reset();
    loadstest::Project::TearDown();
  }

  // Designs the column and lists its results; the listing's lines in UTF-8.
  std::vector<std::string> list(tes::Arb1Zlt1 r) {
    tes::NoLinks none;
    tes::KernelReport report;
    float sa1 = 0, sb1 = 0, sa2 = 0, sb2 = 0;
    EXPECT_EQ(tes::Zl1kern(r, tes::column_result, none, sa1, sb1, sa2, sb2, report), tes::KERN_OK);
    tes::arb1_zlt1 = r;
    return list_results(sa1, sb1, sa2, sb2);
  }
  // Lists column_result and arb1_zlt1 as they are.
  std::vector<std::string> list_results(float sa1 = 0, float sb1 = 0, float sa2 = 0, float sb2 = 0) {
    open_listing();
    std::int32_t status = -1;
    tes::Zlt1_a(kListUnit, status, sa1, sb1, sa2, sb2);
    EXPECT_EQ(status, 0);
    std::vector<std::string> out;
    for (const std::string& l : listing()) out.push_back(rt::cp850_to_utf8(l));
    return out;
  }
  // Compares with the golden listing `name`; TES_WRITE_GOLDEN=1 writes it instead.
  void golden(const std::string& name, const std::vector<std::string>& lines) {
    timber_test::golden_listing(kGolden, name, lines);
  }
};

// Every value of the listing's lines, and every field of asterisks, is followed by a blank
// or the end of the line: it never runs into the next label, unit or mark. True when a field
// of asterisks was seen.
bool expect_values_apart(const std::vector<std::string>& lines, const std::string& where) {
  static const std::regex value("-?[0-9]+\\.[0-9]*(E[-+][0-9]+)?|\\*{3,}");
  bool stars = false;
  for (const std::string& l : lines) {
    if (!l.empty() && l[0] == '\\') continue;  // a control record
    for (auto m = std::sregex_iterator(l.begin(), l.end(), value); m != std::sregex_iterator(); ++m) {
      const std::size_t end = static_cast<std::size_t>(m->position()) + m->str().size();
      if (m->str()[0] == '*') stars = true;
      EXPECT_TRUE(end == l.size() || l[end] == ' ') << where << ": " << m->str() << " in '" << l << "'";
    }
  }
  return stars;
}

tes::Arb1Zlt1 example2() {
  tes::Arb1Zlt1 r = timber_test::column(12, 20, -50);
  r.LoadSumH = {-50, 5, 0, 5, 0};
  r.BucklingLengthZ2 = 3.0f;
  r.DeflectionH = 1;
  r.LoadShapeY1 = 2;
  r.SupportCaseY = 2;
  return r;
}

TEST_F(ResultListing, ExampleOne) {
  const auto lines = list(timber_test::column(12, 20, -100));
  golden("example1", lines);
  EXPECT_NE(line_with(lines, "Ausnutzung u =").find("0.379"), std::string::npos);
  EXPECT_TRUE(has(lines, "Ausnutzung u =  0.927"));
  // z governs: the mark stands behind omega z.
  const std::string slender = line_with(lines, "ly =");
  ASSERT_GE(slender.size(), 66u);
  EXPECT_EQ(slender.substr(63, 3), "<--");
  EXPECT_NE(slender.find("w 1.454 "), std::string::npos) << slender;
  EXPECT_NE(slender.find("w 2.446 "), std::string::npos) << slender;
}

TEST_F(ResultListing, ExampleTwo) {
  const auto lines = list(example2());
  golden("example2", lines);
  const std::string kb = line_with(lines, "Kipp.H ");
  ASSERT_FALSE(kb.empty());
  EXPECT_EQ(kb.substr(17, 23), std::string(23, ' '));  // Mz1 zero: 18-40 blank
  EXPECT_NE(kb.find("lBy= 0.4346 kBy= 0.909"), std::string::npos);
  EXPECT_TRUE(has(lines, "Ausnutzung u =  0.670"));
  EXPECT_TRUE(has(lines, "Ausnutzung u =  0.347"));
  EXPECT_TRUE(has(lines, "Ausnutzung u =  0.944"));
  EXPECT_NE(line_with(lines, "um die y-Achse").find("0.586"), std::string::npos);
}

TEST_F(ResultListing, ExampleThree) {
  const auto lines = list(timber_test::column(0, 0, -100));
  golden("example3", lines);
  EXPECT_NE(line_with(lines, "h / b =").find("14.0 cm /  14.0 cm"), std::string::npos);
  EXPECT_TRUE(has(lines, "Ausnutzung u =  0.931"));
}

TEST(ResultListingGoldens, ValuesStandApartFromLabelsAndUnits) {
  int files = 0;
  for (const auto& e : fs::directory_iterator(kGolden)) {
    if (e.path().extension() != ".lst") continue;
    ++files;
    std::vector<std::string> lines;
    std::istringstream in(p1test::read_file(e.path()));
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    const std::string name = e.path().stem().string();
    // The units (cm², MN/m²) are characters of code page 850: none became the replacement.
    for (const std::string& l : lines) EXPECT_EQ(l.find(rt::kReplacementByte), std::string::npos) << name << ": " << l;
    const bool stars = expect_values_apart(lines, name);
    // Only a tension on a grade without allowable tension has no figure to list.
    EXPECT_EQ(stars, name.rfind("grade1_tension", 0) == 0) << name;
  }
  EXPECT_GT(files, 0);
}

TEST_F(ResultListing, EveryCheckEndsWithItsVerdict) {
  // Example 2: stresses with shear and stability, all held; the HZ stability of the side
  // by side layout is exceeded.
  const auto lines = list(example2());
  const std::string stress = "         eingehalten                   eingehalten";
  EXPECT_EQ(line_with(lines, stress).substr(0, stress.size()), stress);
  const std::string stability = line_with(lines, "Ausnutzung u =  0.944");
  EXPECT_EQ(stability.substr(39, 11), "eingehalten") << stability;
  EXPECT_TRUE(has(lines, "w * N/A  [MN/m²]    -5.097"));
  EXPECT_TRUE(has(lines, "M/(kB*W) [MN/m²]    -6.250"));
  EXPECT_FALSE(has(lines, "Normalkraft:"));
}

TEST_F(ResultListing, MomentOfInertiaAboveTenMillionIsListed) {
  // 60 x 140 cm: Iy = 0.6 * 1.4^3 * 8333333.5 = 13,720,000 cm4 takes the scaled format in
  // positions 15-27; Iz = 2,520,000 cm4 keeps the fixed one.
  const auto lines = list(timber_test::column(60, 140, -100));
  const std::string l = line_with(lines, "Iy ");
  ASSERT_GE(l.size(), 53u) << l;
  EXPECT_EQ(l.substr(14, 13), " 1.37E+07 cm4") << l;
  EXPECT_EQ(l.substr(38, 15), "Iz 2520000. cm4") << l;
  EXPECT_FALSE(expect_values_apart(lines, "60 x 140"));
  // Above ten million about z as well: 140 x 60 turned.
  const auto turned = list(timber_test::column(140, 60, -100));
  const std::string t = line_with(turned, "Iy ");
  ASSERT_GE(t.size(), 53u) << t;
  EXPECT_EQ(t.substr(40, 13), " 1.37E+07 cm4") << t;
  EXPECT_FALSE(expect_values_apart(turned, "140 x 60"));
}

TEST_F(ResultListing, TheListingClosesAndEndsItsBlock) {
  const auto lines = list(timber_test::column(12, 20, -100));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "\\   2   0   1 ");
  EXPECT_EQ(lines.front(), "\\  23   2   0");
}

// Further layouts, each from a designed column.
struct Layout {
  const char* name;
  bool installed_grades;  // all 14 grades instead of the one-line grade 5
  std::function<void(tes::Arb1Zlt1&)> set;
};

class Layouts : public ResultListing, public ::testing::WithParamInterface<Layout> {};

TEST_P(Layouts, MatchTheGoldenListing) {
  const Layout& p = GetParam();
  if (p.installed_grades) {
    std::filesystem::copy_file(timber_test::installed_grade_file(), p1w() / "MATHOLZ.DAT",
                               std::filesystem::copy_options::overwrite_existing);
  }
  tes::Arb1Zlt1 r = timber_test::column(12, 20, -100);
  p.set(r);
  golden(p.name, list(r));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Layouts,
    ::testing::Values(
        Layout{"h_and_hz", false,
               [](tes::Arb1Zlt1& r) {
                 r.UseHZ = 1;
                 r.LoadSumH = {-50, 5, 0, 5, 0};
                 r.LoadSumHZ = {-80, 5, 2, 5, 1.5f};
                 r.BucklingLengthY2 = 3.0f;
                 r.BucklingLengthZ2 = 3.0f;
               }},
        Layout{"slender_over_250", false, [](tes::Arb1Zlt1& r) { r.SectionB = 4; r.LoadSumH[0] = -1; }},
        Layout{"slender_over_150", false, [](tes::Arb1Zlt1& r) { r.SectionB = 5; r.LoadSumH[0] = -5; }},
        Layout{"tension_h_and_hz", false,
               [](tes::Arb1Zlt1& r) {
                 r.UseHZ = 1;
                 r.LoadSumH = {50, 0, 0, 2, 0};
                 r.LoadSumHZ = {80, 0, 0, 2, 0};
               }},
        Layout{"circle", false,
               [](tes::Arb1Zlt1& r) {
                 r.SectionKind = 2;
                 r.SectionD = 20;
                 r.LoadSumH = {-100, 2, 0, 3, 0};
               }},
        Layout{"grade1_tension", true,
               [](tes::Arb1Zlt1& r) {
                 r.GradeNumber = 1;
                 r.LoadSumH[0] = 20;
               }},
        Layout{"grade1_tension_hz", true,
               [](tes::Arb1Zlt1& r) {
                 r.GradeNumber = 1;
                 r.UseHZ = 1;
                 r.LoadSumH[0] = 20;
                 r.LoadSumHZ[0] = 30;
               }},
        Layout{"no_axial_h_pressure_hz", false,
               [](tes::Arb1Zlt1& r) {
                 r.UseHZ = 1;
                 r.LoadSumH = {0, 0, 0, 5, 0};
                 r.LoadSumHZ = {-50, 0, 0, 5, 0};
                 r.BucklingLengthY2 = 3.0f;
                 r.BucklingLengthZ2 = 3.0f;
               }},
        Layout{"both_deflections", false,
               [](tes::Arb1Zlt1& r) {
                 r.LoadSumH = {-50, 4, 3, 3, 2};
                 r.BucklingLengthY2 = 3.0f;
                 r.BucklingLengthZ2 = 3.0f;
                 r.DeflectionH = 1;
                 r.LoadShapeY1 = 2;
                 r.LoadShapeZ1 = 2;
                 r.SupportCaseY = 2;
                 r.SupportCaseZ = 2;
               }}),
    [](const ::testing::TestParamInfo<Layout>& i) { return std::string(i.param.name); });

// The utilisation limit: 1.005 is not exceeded, the next single value up is.
TEST_F(ResultListing, UtilisationLimitIsStrict) {
  const float above = std::nextafter(1.005f, 2.0f);
  for (const auto& [u, marked] : {std::pair{1.005f, false}, std::pair{above, true}}) {
    tes::arb1_zlt1 = timber_test::column(12, 20, -100);
    tes::column_result = tes::ColumnResult{};
    tes::ColumnResult& c = tes::column_result;
    c.ResultB = 0.12f;
    c.ResultH = 0.20f;
    c.AreaA = 240;
    c.InertiaY = 8000;
    c.InertiaZ = 2880;
    c.LambdaY = 50;
    c.LambdaZ = 80;
    c.OmegaY = 1.4f;
    c.OmegaZ = 2.0f;
    c.AllowStress[3] = 10.0f;
    c.AllowStress[1] = 10.0f;
    c.AllowStress[0] = 10.0f;
    c.AllowStress[6] = 1.0f;
    c.SigmaN1 = -u * 10.0f;
    c.SigmaC1 = -u * 10.0f;
    c.SigmaS1 = 5.0f;
    const auto lines = list_results();
    EXPECT_EQ(has(lines, "sigma D überschritten!"), marked) << u;
  }
}

TEST_F(ResultListing, PrintedLateralBucklingFactorNeverExceedsTheBound) {
  tes::Arb1Zlt1 r = example2();
  const auto lines = list(r);
  tes::column_result.KB1Y = 1.0f;
  tes::column_result.KB1Z = 1.0f;
  const auto again = list_results();
  const std::string kb = line_with(again, "Kipp.H ");
  EXPECT_NE(kb.find("kBy= 0.909"), std::string::npos) << kb;
}

}  // namespace
