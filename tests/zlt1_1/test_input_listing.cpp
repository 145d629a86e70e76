// The input listing of the single-part column: the listing step from ARB1 with the
// position's own link file, compared with a golden listing (UTF-8 copy of the code page
// 850 lines), and the rules of its blocks.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "framework/project/loadbind.h"
#include "framework/project/openan.h"
#include "golden_listing.h"
#include "incl/commal.h"
#include "loads_fixture.h"
#include "rt/codepage.h"
#include "timber/common/arb1_record.h"
#include "timber/common/input_listing.h"
#include "timber/zlt1/listing.h"
#include "timber/zlt1/zlt1.h"

namespace {

namespace fs = std::filesystem;
using timber_test::has;
using timber_test::line_with;

const fs::path kGolden = fs::path(TES_SOURCE_DIR) / "tests/zlt1_1/golden";

using timber_test::installed_mask_file;

// The column of the golden listing: 12 x 20, row 1 with a stored link on N, row 2 with
// N = -50 and My = 5.
tes::Arb1Zlt1 golden_column() {
  tes::Arb1Zlt1 r;
  tes::arb1_defaults(r);
  r.GradeNumber = 5;
  r.GradeKind = 1;
  r.GradeShortName = "S13 ";
  r.SectionB = 12.0f;
  r.SectionH = 20.0f;
  r.LoadCountH = 2;
  r.LoadNameH[0] = "Auflast aus Pos. 2";
  r.LoadNameH[1] = "Eigenlast und Wind";
  r.LoadH[0][1] = -50.0f;
  r.LoadH[3][1] = 5.0f;
  r.LoadSumH = {-50.0f, 0.0f, 0.0f, 5.0f, 0.0f};
  r.BucklingLengthY1 = 3.0f;
  r.BucklingLengthZ1 = 3.0f;
  r.BucklingLengthZ2 = 3.0f;
  return r;
}

class InputListing : public loadstest::Project {
 protected:
  void SetUp() override {
    loadstest::Project::SetUp();
    p1test::write_file(p1w() / "zl1aus.msk", installed_mask_file(fs::path(TES_SOURCE_DIR) / "data/p1w/zl1aus.msk"));
    p1test::write_file(p1w() / "zl1ein.msk", installed_mask_file(fs::path(TES_SOURCE_DIR) / "data/p1w/zl1ein.msk"));
    install_print_masks();
    saved_ = tes::arb1_zlt1;
    tes::commal.key_result = 0;
    tes::commal.prog_state = 5;
  }
  void TearDown() override {
    tes::arb1_zlt1 = saved_;
    tes::commal.prog_state = 0;
    loadstest::Project::TearDown();
  }

  // The record as the work file ARB1 of the position.
  void write_arb1(const tes::Arb1Zlt1& r) {
    std::int32_t status = 0;
    tes::Openan(21, status, 4, "ARB1", tes::kOpenUnknown, tes::kFormUnformatted, tes::kAccessSequential, 0, 4);
    ASSERT_EQ(tes::arb1_write(21, r), tes::ARB1_OK);
    tes::Closan(21, status);
  }
  // The position's own link file with the stored value 20 (factor 1) on N of row 1 of H.
  void write_links() {
    empty_table();
    link(1, 1, 1, -1, "POS2", 1.0, 20.0);
    tes::Lwsave(1);
    tes::lw_release();
  }
  // Runs the listing step; the listing's lines in UTF-8.
  std::vector<std::string> run(bool& listed, std::int32_t& status) {
    open_listing();
    status = -1;
    listed = tes::Zlt1_i(kListUnit, status, 0);
    std::vector<std::string> out;
    for (const std::string& l : listing()) out.push_back(rt::cp850_to_utf8(l));
    return out;
  }
  std::vector<std::string> list(const tes::Arb1Zlt1& r) {
    write_arb1(r);
    bool listed = false;
    std::int32_t status = -1;
    auto lines = run(listed, status);
    EXPECT_TRUE(listed);
    return lines;
  }
  // Compares with the golden listing `name`; TES_WRITE_GOLDEN=1 writes it instead.
  static void golden(const std::string& name, const std::vector<std::string>& lines) {
    timber_test::golden_listing(kGolden, name, lines);
  }
  static std::string columns(const std::string& utf8, std::size_t a, std::size_t b) {
    return timber_test::listing_columns(utf8, a, b);
  }

  tes::Arb1Zlt1 saved_;
};

TEST_F(InputListing, GoldenWithAStoredLink) {
  write_links();
  const auto lines = list(golden_column());
  golden("input_stored_link", lines);
  // The linked axial force shows its marker, ending in column 34.
  const std::string row1 = line_with(lines, "Auflast aus Pos. 2");
  ASSERT_FALSE(row1.empty());
  EXPECT_EQ(columns(row1, 27, 34), "      Ü1");
  const std::string row2 = line_with(lines, "Eigenlast und Wind");
  EXPECT_EQ(columns(row2, 27, 34), "  -50.00");
  EXPECT_EQ(columns(row2, 51, 58), "    5.00");
  // The sum line: the typed -50 less the taken-over 20 in columns 23 to 34.
  const std::string sum = line_with(lines, "Summe");
  EXPECT_EQ(columns(sum, 23, 34), "      -70.00");
  EXPECT_EQ(columns(sum, 51, 58), "    5.00");
  // The taken-over load is listed after the table.
  EXPECT_TRUE(has(lines, "POS2"));
}

TEST_F(InputListing, TheRecordIsStoredBackIntoDataFileOne) {
  tes::Arb1Zlt1 r = golden_column();
  write_arb1(r);
  bool listed = false;
  std::int32_t status = -1;
  run(listed, status);
  EXPECT_TRUE(listed);
  EXPECT_EQ(status, 0);
  const fs::path data1 = project() / loadstest::data_file(1, 1);
  ASSERT_TRUE(fs::exists(data1));
  EXPECT_EQ(p1test::read_file(data1), p1test::read_file(p1w() / "ARB1"));
}

TEST_F(InputListing, AMissingOrShortRecordListsNothing) {
  for (const std::string& bytes : {std::string(), std::string(100, '\x4B')}) {
    p1test::write_file(p1w() / "ARB1", bytes);
    bool listed = true;
    std::int32_t status = -1;
    const auto lines = run(listed, status);
    EXPECT_FALSE(listed);
    EXPECT_EQ(status, 2);
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(fs::exists(project() / loadstest::data_file(1, 1)));
    EXPECT_EQ(p1test::read_file(p1w() / "ARB1"), bytes);
  }
}

TEST_F(InputListing, AStalePageResultDoesNotCancelTheListing) {
  write_arb1(golden_column());
  tes::commal.key_result = 3;
  bool listed = false;
  std::int32_t status = -1;
  const auto lines = run(listed, status);
  EXPECT_TRUE(listed);
  EXPECT_FALSE(lines.empty());
}

TEST_F(InputListing, AMissingWidthListsTextEleven) {
  tes::Arb1Zlt1 r = golden_column();
  r.SectionB = 0.0f;
  const auto lines = list(r);
  EXPECT_NE(line_with(lines, "Breite").find("nicht angegeben"), std::string::npos);
  EXPECT_NE(line_with(lines, "Höhe").find("20.0 cm"), std::string::npos);
}

// Percentages are listed as whole numbers (halves away from zero), absolute values as reals.
TEST_F(InputListing, NetValues) {
  struct Case {
    std::int32_t by_percent;
    std::array<float, 3> values;
    std::array<const char*, 3> shown;
  };
  const Case cases[] = {
      {1, {80.0f, 75.5f, 60.0f}, {"An =  80 %", "Iny =  76 %", "Inz =  60 %"}},
      {0, {200.0f, 7000.0f, 2500.0f}, {"An =   200.00 cm2", "Iny =    7000. cm4", "Inz =    2500. cm4"}},
  };
  for (const Case& c : cases) {
    tes::Arb1Zlt1 r = golden_column();
    r.NetSection = 1;
    r.NetByPercent = c.by_percent;
    r.NetArea = c.values[0];
    r.NetInertiaY = c.values[1];
    r.NetInertiaZ = c.values[2];
    const std::string net = line_with(list(r), "An =");
    for (const char* text : c.shown) EXPECT_NE(net.find(text), std::string::npos) << net;
    EXPECT_LE(rt::utf8_to_cp850(net).size(), 66u);
  }
}

// A record in the old numbering, listed as it stands in a print run: the class digit of
// the old numbering in column 60; a hardwood letter in column 57 in the current one.
TEST_F(InputListing, GradeLines) {
  tes::Arb1Zlt1 r = golden_column();
  r.RenumberedFlag = 0;
  r.OldGradeClass = 2;
  std::string line = line_with(list(r), "Holzart:");
  EXPECT_EQ(columns(line, 16, 24), "Nadelholz");
  EXPECT_EQ(columns(line, 60, 60), "2");
  EXPECT_NE(line.find("Güteklasse:"), std::string::npos) << line;
  r = golden_column();
  r.GradeKind = 3;
  r.GradeNumber = 14;
  r.HardwoodLetter = "C";
  line = line_with(list(r), "Holzart:");
  EXPECT_EQ(columns(line, 11, 18), "Laubholz");
  EXPECT_EQ(columns(line, 57, 57), "C");
  EXPECT_EQ(rt::utf8_to_cp850(line).size(), 66u);
  EXPECT_EQ(rt::utf8_to_cp850(line).find_first_not_of(' ', 57), std::string::npos) << line;
  r.GradeKind = 4;  // outside 1 to 3: no group text
  line = line_with(list(r), "Holzart:");
  EXPECT_EQ(columns(line, 11, 30), std::string(20, ' ')) << line;
}

TEST_F(InputListing, FactorLine) {
  tes::Arb1Zlt1 r = golden_column();
  r.FactorFlag = 1;
  r.GlobalFactor = 1.15f;
  const std::string line = line_with(list(r), "Faktor");
  EXPECT_EQ(columns(line, 33, 36), "ja  ");
  EXPECT_EQ(columns(line, 45, 54), "k =  1.150");
}

TEST_F(InputListing, OneRowWritesNoSumLine) {
  tes::Arb1Zlt1 r = golden_column();
  r.LoadCountH = 1;
  r.LoadH[0][0] = -50.0f;
  r.LoadH[0][1] = 0.0f;
  r.LoadH[3][1] = 0.0f;
  EXPECT_FALSE(has(list(r), "Summe"));
}

TEST_F(InputListing, AMissingSourcePrintsAStar) {
  empty_table();
  link(1, 1, 1, 3, "POS2");  // a source without results
  tes::Lwsave(1);
  tes::lw_release();
  const auto lines = list(golden_column());
  const std::string row1 = line_with(lines, "Auflast aus Pos. 2");
  EXPECT_EQ(columns(row1, 27, 34), "      V3");
  EXPECT_EQ(columns(line_with(lines, "Summe"), 23, 34), "           *");
}

TEST_F(InputListing, RowOneOfHzShowsTheTotalsOfH) {
  write_links();
  tes::Arb1Zlt1 r = golden_column();
  r.UseHZ = 1;
  r.LoadCountHZ = 2;
  r.LoadNameHZ[0] = "Lastfall H";
  r.LoadHZ[0][0] = -50.0f;
  r.LoadHZ[3][0] = 5.0f;
  r.LoadNameHZ[1] = "Wind";
  r.LoadHZ[1][1] = 2.0f;
  r.LoadSumHZ = {-50.0f, 2.0f, 0.0f, 5.0f, 0.0f};
  const auto lines = list(r);
  golden("input_hz", lines);
  const std::string row1 = line_with(lines, "Lastfall H  ");
  ASSERT_FALSE(row1.empty());
  EXPECT_EQ(columns(row1, 27, 34), "  -70.00");
  EXPECT_EQ(columns(row1, 51, 58), "    5.00");
}

TEST_F(InputListing, SupportCasesAndLoadShapes) {
  tes::Arb1Zlt1 r = golden_column();
  r.DeflectionH = 1;
  r.ColumnLength = 3.0f;
  r.LoadShapeY1 = 4;
  r.LoadPosY1 = 1.25f;
  r.SupportCaseY = 1;
  r.SupportCaseZ = 7;  // outside 1 to 4: blanks
  r.LoadH[4][1] = 2.0f;
  r.LoadSumH[4] = 2.0f;
  r.LoadShapeZ1 = 1;
  const auto lines = list(r);
  const std::string y = line_with(lines, "My: Einzellast");
  EXPECT_NE(y.find("1.250 m vom Kopf"), std::string::npos) << y;
  const std::string z = line_with(lines, "Mz: Moment konstant");
  ASSERT_FALSE(z.empty());
  EXPECT_EQ(columns(z, 1, 15), std::string(15, ' '));
  EXPECT_EQ(columns(z, 22, 22), "z");
  const std::string sy = line_with(lines, "Lagerung um y");
  EXPECT_EQ(columns(sy, 37, 47), "frei       ");
  EXPECT_EQ(columns(sy, 56, 66), "eingespannt");
  const std::string sz = line_with(lines, "Lagerung um z");
  EXPECT_EQ(columns(sz, 37, 47), std::string(11, ' ')) << sz;
  EXPECT_EQ(rt::utf8_to_cp850(sz).find_first_not_of(' ', 55), std::string::npos) << sz;
}

TEST_F(InputListing, BucklingLengthsFollowTheLoads) {
  struct Case {
    const char* name;
    std::int32_t kind;
    float n, my;
    bool compression_line, lateral_line;
  };
  const Case cases[] = {
      {"tension only circle", 2, 10.0f, 0.0f, false, false},
      {"compressed, no moment", 1, -10.0f, 0.0f, true, false},
      {"compressed with My", 1, -10.0f, 5.0f, true, true},
      {"tension with My", 1, 10.0f, 5.0f, false, true},
      {"tension circle with My", 2, 10.0f, 5.0f, false, false},
  };
  for (const Case& c : cases) {
    tes::Arb1Zlt1 r = golden_column();
    r.SectionKind = c.kind;
    r.SectionD = 20.0f;
    r.LoadCountH = 1;
    r.LoadH = {};
    r.LoadH[0][0] = c.n;
    r.LoadH[3][0] = c.my;
    r.LoadSumH = {c.n, 0.0f, 0.0f, c.my, 0.0f};
    const auto lines = list(r);
    EXPECT_EQ(has(lines, "sky ="), c.compression_line) << c.name;
    EXPECT_EQ(has(lines, "Kipplängen:"), c.lateral_line) << c.name;
    if (c.lateral_line) {
      EXPECT_NE(line_with(lines, "Kipplängen:").find("lBy =  3.000 m"), std::string::npos) << c.name;
    }
  }
}

TEST_F(InputListing, LnkcmpCountsLinkedComponents) {
  empty_table();
  link(1, 2, 5, -1, "POS2", 1.0, 1.0);
  tes::arb1_zlt1 = golden_column();
  tes::arb1_zlt1.LoadSumH = {10.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  std::int32_t compression = -1, moment_z = -1, moment_y = -1;
  tes::Lnkcmp(compression, moment_z, moment_y);
  EXPECT_EQ(compression, 0);
  EXPECT_EQ(moment_z, 1);
  EXPECT_EQ(moment_y, 0);
  link(1, 3, 1, -2, "POS2", 1.0, 1.0);
  tes::Lnkcmp(compression, moment_z, moment_y);
  EXPECT_EQ(compression, 1);
}

TEST(InputListingColumns, SupportEndTexts) {
  const std::int32_t first[] = {16, 17, 17, 18}, second[] = {18, 17, 18, 18};
  for (std::int32_t c = 1; c <= 4; ++c) {
    EXPECT_EQ(tes::support_end_text(c, 1), first[c - 1]);
    EXPECT_EQ(tes::support_end_text(c, 2), second[c - 1]);
  }
  EXPECT_EQ(tes::support_end_text(0, 1), 0);
  EXPECT_EQ(tes::support_end_text(5, 2), 0);
  EXPECT_EQ(tes::load_field_first(1), 27);
  EXPECT_EQ(tes::load_field_last(5), 66);
}

}  // namespace
