// The demo columns of a fresh demo installation: plan records, descriptions, input records,
// link files, and the designs they give with the installed grade file.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../suite_setup.h"
#include "demo_columns.h"
#include "demo_footings.h"
#include "example_columns.h"
#include "framework/project/loadbind.h"
#include "incl/LoadBind.h"
#include "incl/column_result.h"
#include "rt/codepage.h"
#include "rt/units.h"
#include "sadrik/sadrik.h"
#include "timber/common/arb1_record.h"
#include "timber/zlt1_2/zl1kern.h"
#include "timber/zlt1_2/zl1mat.h"
#include "timber/zlt2/arb1_zlt2_record.h"
#include "timber/zlt2/zlt2.h"

namespace {

namespace fs = std::filesystem;

constexpr int kUnit = 43;
const char* const kNames[4] = {"STUETZE1", "STUETZE2", "STUETZE3", "STUETZE4"};

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the installer on `home`; its exit status and what it printed.
int install(const fs::path& home, std::string& out) {
  const std::string cmd = std::string("'") + TES_SETUP_EXE + "' --demo --home '" + home.string() + "' 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  if (p == nullptr) return -1;
  char buf[4096];
  std::size_t n;
  out.clear();
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  const int st = ::pclose(p);
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

// The records the demo positions are meant to hold: the worked examples of the design in
// grade 5 (short name "S13 ") with their load rows, and the circle with a stored link.
tes::Arb1Zlt1 with_grade_name(tes::Arb1Zlt1 r) {
  r.GradeShortName = "S13 ";
  return r;
}

tes::Arb1Zlt1 intended(int n) {
  using timber_test::column;
  tes::Arb1Zlt1 r;
  switch (n) {
    case 1:
    case 3:
      r = with_grade_name(n == 1 ? column(12, 20, -100) : column(0, 0, -100));
      r.LoadCountH = 1;
      r.LoadNameH[0] = "Auflast Decke";
      r.LoadH[0][0] = -100;
      break;
    case 2:
      r = with_grade_name(column(12, 20, -50));
      r.LoadSumH = {-50, 5, 0, 5, 0};
      r.BucklingLengthZ2 = 3.0f;
      r.DeflectionH = 1;
      r.LoadShapeY1 = 2;
      r.SupportCaseY = 2;
      r.LoadCountH = 1;
      r.LoadNameH[0] = "Auflast und Wind";
      r.LoadH[0][0] = -50;
      r.LoadH[1][0] = 5;
      r.LoadH[3][0] = 5;
      break;
    default:
      r = with_grade_name(column(0, 0, 0));
      r.SectionKind = 2;
      r.SectionD = 20;
      r.ColumnLength = 2.9f;
      r.BucklingLengthY1 = r.BucklingLengthY2 = r.BucklingLengthZ1 = r.BucklingLengthZ2 = 2.9f;
      r.UseHZ = 1;
      // Row 1 of H is taken over (stored as 0, not in the sums).
      r.LoadCountH = 2;
      r.LoadNameH[0] = "Auflast aus STUETZE1";
      r.LoadNameH[1] = "Eigengewicht";
      r.LoadH[0][1] = -1.5f;
      r.LoadSumH = {-1.5f, 0, 0, 0, 0};
      r.LoadCountHZ = 2;
      r.LoadNameHZ[0] = "Lastfall H";
      r.LoadNameHZ[1] = "Wind";
      r.LoadHZ[0][0] = -1.5f;
      r.LoadHZ[1][1] = 2.0f;
      r.LoadHZ[3][1] = 1.5f;
      r.LoadSumHZ = {-1.5f, 2.0f, 0, 1.5f, 0};
      break;
  }
  return r;
}

// The taken-over loads of one link file, through the link table and Lwwert.
class LinkFile final : public tes::LinkValues {
 public:
  explicit LinkFile(std::string logical) : path_(std::move(logical)) {}
  std::int32_t load() override {
    tes::loadbind.ni = 2;
    tes::loadbind.nj = 11;
    tes::loadbind.nk = 5;
    tes::Loadbind(1, path_);
    return tes::loadbind.allocated ? tes::lw_load_status() : -1;
  }
  std::int16_t value(double& v, std::int32_t t, std::int32_t r, std::int32_t k) override {
    return tes::Lwwert(v, t, r, k);
  }
  void release() override { tes::lw_release(); }

 private:
  std::string path_;
};

class DemoPositions : public e2etest::SuiteFixture<DemoPositions> {
 public:
  static void set_up_suite() {
    root_ = e2etest::temp_folder((fs::temp_directory_path() / "tes_demo_XXXXXX").string());
    std::string out;
    e2etest::need(install(root_ / "home", out) == 0, out);
  }

 protected:
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  void SetUp() override {
    ::setenv("TESSARO_HOME", home().c_str(), 1);
    old_ = fs::current_path();
    SuiteFixture::SetUp();
  }
  void TearDown() override {
    fs::current_path(old_);
    tes::lw_release();
  }
  static fs::path home() { return root_ / "home"; }
  static fs::path project() { return home() / "drives/c/TESSARO/W1/D1"; }
  static std::string logical(const std::string& file) { return "C:\\TESSARO\\W1\\D1\\" + file; }
  static std::string data_file(int pos, int n) {
    char name[16];
    std::snprintf(name, sizeof name, "dat%04d.%03d", pos, n);
    return name;
  }
  static tes::Arb1Status read_record(const fs::path& p, tes::Arb1Zlt1& rec) {
    rt::OpenSpec spec;
    spec.host_path = p.string();
    spec.status = rt::OpenStatus::Old;
    spec.form = rt::Form::Unformatted;
    spec.read_only = true;
    if (!rt::open(kUnit, spec).ok()) return tes::ARB1_READ;
    const tes::Arb1Status st = tes::arb1_read(kUnit, rec);
    rt::close(kUnit);
    return st;
  }
  static fs::path root_;
  fs::path old_;
};

fs::path DemoPositions::root_;

TEST_F(DemoPositions, PlanRecordsNameTheFourColumns) {
  const std::string plan = slurp(project() / "PLANN");
  ASSERT_GE(plan.size(), 4u * 400u);
  for (int i = 0; i < 4; ++i) {
    const std::string rec = plan.substr(static_cast<std::size_t>(i) * 400, 400);
    EXPECT_EQ(rec.substr(345, 16), std::string(kNames[i]) + "        ");
    EXPECT_EQ(rec.substr(361, 5), "F.086") << kNames[i];
    EXPECT_EQ(rec[0], '1') << kNames[i] << ": input stored";
    EXPECT_EQ(rec[15], '1') << kNames[i] << ": link file stored";
    EXPECT_EQ(rec.substr(20, 75).find_first_not_of(" 0"), std::string::npos) << kNames[i];
    EXPECT_NE(rec.substr(295, 50).find_first_not_of(' '), std::string::npos) << kNames[i] << ": description";
  }
  // The fifth slot holds the multi-part column, the sixth and seventh the groundwater
  // positions, the eighth to eleventh the demo footings, the twelfth stays free.
  EXPECT_EQ(plan.substr(4 * 400 + 345, 21), "MSTUETZE1       F.092");
  EXPECT_EQ(plan.substr(5 * 400 + 345, 21), "GW-STAT         F.111");
  EXPECT_EQ(plan.substr(6 * 400 + 345, 21), "GW-INST         F.111");
  EXPECT_EQ(plan.substr(7 * 400 + 345, 21), "FUND1           F.107");
  EXPECT_EQ(plan.substr(8 * 400 + 345, 21), "FUND4           F.107");
  EXPECT_EQ(plan.substr(9 * 400 + 345, 21), "FUND2           F.107");
  EXPECT_EQ(plan.substr(10 * 400 + 345, 21), "FUND3           F.107");
  EXPECT_EQ(plan.substr(11 * 400 + 345, 21), std::string(21, ' '));
  // The load-transfer library finds each position by its name.
  for (int i = 0; i < 4; ++i) {
    rt::Chars<260> file;
    const std::int32_t n = sadrik::Get_Position_File(logical(kNames[i]), file);
    ASSERT_GT(n, 0) << kNames[i];
    EXPECT_EQ(std::string(file.data(), static_cast<std::size_t>(n)),
              logical(data_file(i + 1, 1).substr(0, 7)));
  }
}

TEST_F(DemoPositions, DescriptionsAreTwentyFiveLinesInCodePage850) {
  for (int i = 1; i <= 4; ++i) {
    const std::string d = slurp(project() / data_file(i, 0));
    ASSERT_EQ(d.size(), 25u * 68u) << i;
    for (std::size_t l = 0; l < 25; ++l) EXPECT_EQ(d.substr(l * 68 + 66, 2), "\r\n") << i << " line " << l;
    EXPECT_NE(d.substr(0, 66).find_first_not_of(' '), std::string::npos) << i;
  }
  // "Rundholzstütze" with the u umlaut as byte 0x81.
  EXPECT_EQ(slurp(project() / data_file(4, 0)).substr(0, 14), "Rundholzst\x81tze");
}

// Every text of a demo column or footing fits its field and is installed whole: the plan
// record's two texts (50 characters) and each description line (66), in code page 850.
TEST_F(DemoPositions, DemoTextsFitTheirFields) {
  const auto padded = [](std::string s, std::size_t n) {
    s.resize(std::max(s.size(), n), ' ');
    return s;
  };
  // The demo columns in plan records 1 to 4, the demo footings in records 8 to 11.
  std::vector<std::pair<std::size_t, setup::DemoColumnText>> texts;
  for (std::size_t i = 0; i < setup::demo_column_texts().size(); ++i) texts.emplace_back(i, setup::demo_column_texts()[i]);
  for (std::size_t i = 0; i < setup::demo_footing_texts().size(); ++i)
    texts.emplace_back(7 + i, setup::demo_footing_texts()[i].text);
  ASSERT_EQ(texts.size(), 8u);
  const std::string plan = slurp(project() / "PLANN");
  ASSERT_GE(plan.size(), 11u * 400u);
  for (const auto& [i, t] : texts) {
    SCOPED_TRACE(t.name);
    if (i < 4) EXPECT_STREQ(t.name, kNames[i]);
    EXPECT_EQ(plan.substr(i * 400 + 345, 16), padded(t.name, 16));
    const std::string rec = plan.substr(i * 400, 400);
    const std::string desc1 = rt::utf8_to_cp850(t.desc1), desc2 = rt::utf8_to_cp850(t.desc2);
    EXPECT_LE(desc1.size(), 50u) << t.desc1;
    EXPECT_LE(desc2.size(), 50u) << t.desc2;
    EXPECT_EQ(rec.substr(295, 50), padded(desc1, 50));
    EXPECT_EQ(rec.substr(245, 50), padded(desc2, 50));
    ASSERT_LE(t.description.size(), 25u);
    const std::string d = slurp(project() / data_file(static_cast<int>(i) + 1, 0));
    ASSERT_EQ(d.size(), 25u * 68u);
    for (std::size_t l = 0; l < t.description.size(); ++l) {
      const std::string line = rt::utf8_to_cp850(t.description[l]);
      EXPECT_LE(line.size(), 66u) << "line " << l + 1 << ": " << t.description[l];
      EXPECT_EQ(d.substr(l * 68, 66), padded(line, 66)) << "line " << l + 1;
    }
  }
}

TEST_F(DemoPositions, InputRecordsReadBackAsIntended) {
  for (int i = 1; i <= 4; ++i) {
    const fs::path p = project() / data_file(i, 1);
    EXPECT_EQ(fs::file_size(p), 1770u) << i;
    tes::Arb1Zlt1 got;
    ASSERT_EQ(read_record(p, got), tes::ARB1_OK) << i;
    const tes::Arb1Zlt1 want = intended(i);
    EXPECT_EQ(tes::arb1_encode(got), tes::arb1_encode(want)) << kNames[i - 1];
    EXPECT_EQ(got.GradeNumber, 5);
    EXPECT_EQ(got.RenumberedFlag, 1);
  }
}

TEST_F(DemoPositions, LinkFilesLoadIntoTheLinkTable) {
  // The first three hold no link: an empty link file.
  for (int i = 1; i <= 3; ++i) {
    std::vector<sadrik::BindEntry> links;
    ASSERT_EQ(sadrik::parse_link_file(slurp(project() / data_file(i, 16)), links), 0) << i;
    EXPECT_TRUE(links.empty()) << i;
    LinkFile f(logical(data_file(i, 16)));
    ASSERT_EQ(f.load(), 0) << i;
    for (std::int32_t t = 1; t <= 2; ++t)
      for (std::int32_t r = 1; r <= 11; ++r)
        for (std::int32_t k = 1; k <= 5; ++k) EXPECT_EQ(tes::Lwstat(t, r, k), 0) << i;
    f.release();
  }
  // STUETZE4: the axial force of H row 1 is a stored value from STUETZE1.
  LinkFile f(logical(data_file(4, 16)));
  ASSERT_EQ(f.load(), 0);
  int linked = 0;
  for (std::int32_t t = 1; t <= 2; ++t)
    for (std::int32_t r = 1; r <= 11; ++r)
      for (std::int32_t k = 1; k <= 5; ++k) linked += tes::Lwstat(t, r, k) != 0 ? 1 : 0;
  EXPECT_EQ(linked, 1);
  EXPECT_EQ(tes::Lwstat(1, 1, 1), -1);
  EXPECT_EQ(tes::lw_reference(*tes::lw_ref(1, 1, 1)), "STUETZE1");
  double v = -7;
  EXPECT_EQ(f.value(v, 1, 1, 1), 0);
  EXPECT_EQ(v, 100.0);
  rt::Chars<8> mark;
  tes::Lwmark(mark, 8, 1, 1, 1);
  EXPECT_EQ(mark.str(), "      \x9a"
                        "1");
  f.release();
}

// A second run changes nothing; a demo position the user removed is entered again in its
// free slot, while the others keep what the user changed.
TEST_F(DemoPositions, SecondRunEntersOnlyMissingColumns) {
  std::string out;
  ASSERT_EQ(install(home(), out), 0) << out;
  EXPECT_NE(out.find("up to date"), std::string::npos) << out;

  std::string plan = slurp(project() / "PLANN");
  plan.replace(2 * 400, 400, std::string(400, ' '));  // STUETZE3 removed
  std::ofstream(project() / "PLANN", std::ios::binary | std::ios::trunc) << plan;
  fs::remove(project() / data_file(3, 1));
  std::ofstream(project() / data_file(1, 1), std::ios::binary | std::ios::app) << "x";
  const std::string changed1 = slurp(project() / data_file(1, 1));
  // The hand-over record, installed empty, keeps what a program wrote into it.
  const fs::path arbi = home() / "drives/c/TESSARO/P1W/arbi";
  ASSERT_TRUE(fs::is_regular_file(arbi));
  EXPECT_EQ(fs::file_size(arbi), 0u);
  std::ofstream(arbi, std::ios::binary | std::ios::trunc) << "STUETZE2\r\n";

  ASSERT_EQ(install(home(), out), 0) << out;
  EXPECT_NE(out.find("dat0003.001"), std::string::npos) << out;
  EXPECT_EQ(out.find("dat0001"), std::string::npos) << out;
  const std::string after = slurp(project() / "PLANN");
  EXPECT_EQ(after.substr(2 * 400 + 345, 16), "STUETZE3        ");
  EXPECT_EQ(after.substr(0, 2 * 400), plan.substr(0, 2 * 400));
  EXPECT_EQ(after.substr(3 * 400), plan.substr(3 * 400));
  EXPECT_EQ(slurp(project() / data_file(1, 1)), changed1);
  EXPECT_EQ(slurp(arbi), "STUETZE2\r\n");
  std::ofstream(arbi, std::ios::binary | std::ios::trunc).close();
  tes::Arb1Zlt1 got;
  ASSERT_EQ(read_record(project() / data_file(3, 1), got), tes::ARB1_OK);
  EXPECT_EQ(tes::arb1_encode(got), tes::arb1_encode(intended(3)));
  // Put STUETZE1 back as installed for the tests that follow.
  std::string one = changed1;
  one.pop_back();
  std::ofstream(project() / data_file(1, 1), std::ios::binary | std::ios::trunc) << one;
}

// A plan file without a free place: the installer says so and writes none of the files.
TEST(DemoPositionsFullPlan, NothingIsWrittenWithoutAFreePlace) {
  std::string tmpl = (fs::temp_directory_path() / "tes_demo_full_XXXXXX").string();
  ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
  const fs::path home = fs::path(tmpl) / "home";
  const fs::path project = home / "drives/c/TESSARO/W1/D1";
  std::string out;
  ASSERT_EQ(install(home, out), 0) << out;
  std::string plan = slurp(project / "PLANN");
  for (std::size_t r = 0; r * 400 < plan.size(); ++r) {
    char name[17];
    std::snprintf(name, sizeof name, "ANDERE%-10zu", r + 1);
    plan.replace(r * 400 + 345, 16, name);
  }
  std::ofstream(project / "PLANN", std::ios::binary | std::ios::trunc) << plan;
  for (const auto& e : fs::directory_iterator(project))
    if (e.path().filename().string().rfind("dat", 0) == 0) fs::remove(e.path());

  EXPECT_NE(install(home, out), 0);
  EXPECT_NE(out.find("STUETZE1"), std::string::npos) << out;
  EXPECT_NE(out.find("no free place"), std::string::npos) << out;
  EXPECT_EQ(slurp(project / "PLANN"), plan);
  for (const auto& e : fs::directory_iterator(project))
    EXPECT_NE(e.path().filename().string().rfind("dat", 0), 0u) << e.path();
  std::error_code ec;
  fs::remove_all(tmpl, ec);
}

// The designs the road lists: a check of the worked examples, the searched square and
// the circle with its taken-over load.
struct Design {
  int position;
  float utilisation;   // stability H (or HZ for the circle)
  float b, h, d;       // resulting section, m
};

// MSTUETZE1, the multi-part column: two parts nailed together, as its input program would
// store it, with the material values of the installed grade file and an empty link file.
TEST_F(DemoPositions, TheMultiPartColumnReadsBackAsIntended) {
  const fs::path p = project() / data_file(5, 1);
  ASSERT_EQ(fs::file_size(p), 2030u);
  rt::OpenSpec spec;
  spec.host_path = p.string();
  spec.status = rt::OpenStatus::Old;
  spec.form = rt::Form::Unformatted;
  spec.read_only = true;
  ASSERT_TRUE(rt::open(kUnit, spec).ok());
  tes::Arb1Zlt2 r;
  ASSERT_EQ(tes::arb1_zlt2_read(kUnit, r), tes::ARB1_OK);
  rt::close(kUnit);
  EXPECT_EQ(r.SectionType, 1);
  EXPECT_EQ(r.PartMaterial, (std::array<std::int32_t, 3>{3, 9, 3}));
  // S 10 and BS 14 of MATHOLZ.DAT; glued laminated timber keeps G' = G.
  EXPECT_FLOAT_EQ(r.PartE[0], 10000.0f);
  EXPECT_FLOAT_EQ(r.PartE[1], 11000.0f);
  EXPECT_FLOAT_EQ(r.PartGRed[0], 333.33334f);
  EXPECT_FLOAT_EQ(r.PartGRed[1], 500.0f);
  EXPECT_FLOAT_EQ(r.PartStress[2][0], 14.0f);
  EXPECT_EQ(r.PartStress[3], r.PartStress[1]);
  EXPECT_FLOAT_EQ(r.PartB1, 20.0f);
  EXPECT_FLOAT_EQ(r.PartH1, 16.0f);
  EXPECT_FLOAT_EQ(r.PartB2, 12.0f);
  EXPECT_FLOAT_EQ(r.PartH2, 20.0f);
  EXPECT_FLOAT_EQ(r.MinPartB, 0.12f);
  EXPECT_FLOAT_EQ(r.MinPartH, 0.16f);
  EXPECT_EQ(r.ConnectionType, 1);
  EXPECT_EQ(r.ConnectorCount, 3);
  EXPECT_EQ(r.NailText.str(), "31 x  80  ");
  EXPECT_FLOAT_EQ(r.ConnDistance2[1], 0.05f);
  EXPECT_EQ(r.UseHZ, 1);
  EXPECT_EQ(r.LoadSumH, (tes::LoadSums{-30, 0, 0, 0, 5}));
  EXPECT_EQ(r.LoadSumHZ, r.LoadSumH);
  EXPECT_EQ(r.LoadNameHZ[0].trimmed(), "Lastfall H");
  EXPECT_EQ(r.DeflectionH, 1);
  EXPECT_EQ(r.SupportCaseY, 2);
  EXPECT_EQ(r.SupportCaseZ, 3);
  EXPECT_FLOAT_EQ(r.BucklingLengthY1, 3.0f);
  EXPECT_FLOAT_EQ(r.BucklingLengthZ1, 2.121321f);
  EXPECT_EQ(tes::zlt2_out_of_range(r), false);
  std::vector<sadrik::BindEntry> links;
  ASSERT_EQ(sadrik::parse_link_file(slurp(project() / data_file(5, 16)), links), 0);
  EXPECT_TRUE(links.empty());
}

// Installing the demo again changes no byte of the multi-part column.
TEST_F(DemoPositions, ASecondInstallationLeavesTheMultiPartColumn) {
  const std::vector<std::string> files = {"PLANN", data_file(5, 0), data_file(5, 1), data_file(5, 16)};
  std::vector<std::string> before;
  for (const std::string& f : files) before.push_back(slurp(project() / f));
  std::string out;
  ASSERT_EQ(install(home(), out), 0) << out;
  for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(slurp(project() / files[i]), before[i]) << files[i];
}

class DemoDesigns : public DemoPositions, public ::testing::WithParamInterface<Design> {};

TEST_P(DemoDesigns, DesignWithTheInstalledGradeFile) {
  const Design& c = GetParam();
  fs::current_path(home() / "drives/c/TESSARO/P1W");
  tes::Zl1mat_reset();
  tes::Arb1Zlt1 r;
  ASSERT_EQ(read_record(project() / data_file(c.position, 1), r), tes::ARB1_OK);
  LinkFile links(logical(data_file(c.position, 16)));
  tes::ColumnResult res;
  tes::KernelReport report;
  float a1 = 0, b1 = 0, a2 = 0, b2 = 0;
  ASSERT_EQ(tes::Zl1kern(r, res, links, a1, b1, a2, b2, report), tes::KERN_OK) << report.status;
  const float u = r.UseHZ == 1 ? res.SigmaS2 / res.AllowStress[11] : res.SigmaS1 / res.AllowStress[3];
  EXPECT_NEAR(u, c.utilisation, 5e-4);
  if (r.SectionKind == 2) {
    EXPECT_NEAR(res.ResultD, c.d, 1e-6);
  } else {
    EXPECT_NEAR(res.ResultB, c.b, 1e-6);
    EXPECT_NEAR(res.ResultH, c.h, 1e-6);
  }
  tes::Zl1mat_reset();
}

INSTANTIATE_TEST_SUITE_P(Road, DemoDesigns,
                         ::testing::Values(Design{1, 0.927f, 0.12f, 0.20f, 0}, Design{2, 0.944f, 0.12f, 0.20f, 0},
                                           Design{3, 0.931f, 0.14f, 0.14f, 0}, Design{4, 0.406f, 0, 0, 0.20f}));

}  // namespace
