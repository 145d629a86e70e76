// The input listing of the multi-part column from the record in memory with the position's
// own link file, compared with a golden listing (UTF-8 copy of the code page 850 lines),
// and the rules of its own sections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/project/loadbind.h"
#include "golden_listing.h"
#include "incl/commal.h"
#include "loads_fixture.h"
#include "rt/codepage.h"
#include "timber/zlt2/listing.h"
#include "timber/zlt2/zlt2.h"

namespace {

namespace fs = std::filesystem;
using timber_test::has;
using timber_test::line_with;

const fs::path kGolden = fs::path(TES_SOURCE_DIR) / "tests/zlt2/golden";

using timber_test::installed_mask_file;

// Type 1 with parts 20/16 and 12/20 of materials 3 and 9, load case HZ in use, three
// "31 x  80" nails at 5/5 cm. H: row 1 with a stored link on N, row 2 with N -30 and Mz 5,
// deflection data of H; support cases 2 and 3.
tes::Arb1Zlt2 golden_column() {
  tes::Arb1Zlt2 r;
  r.PartMaterial = {3, 9, 3};
  r.SectionType = 1;
  r.ConnectionType = 1;
  r.ConnectorCount = 3;
  r.ConnectionMode = 1;
  r.ConnectionMode = 0;
  r.NailOption = 1;
  r.MaterialFileFlag = 1;
  r.GlobalFactor = 1.0f;
  r.PartB1 = 20.0f;
  r.PartH1 = 16.0f;
  r.PartB2 = 12.0f;
  r.PartH2 = 20.0f;
  r.PartE = {10000.0f, 11500.0f, 10000.0f};
  r.PartGRed = {333.3f, 500.0f, 333.3f};
  const float s3[8] = {10.0f, 8.5f, 0.05f, 8.5f, 2.0f, 0.9f, 0.9f, 1.0f};
  const float s9[8] = {14.0f, 10.5f, 0.2f, 11.0f, 2.5f, 0.9f, 1.2f, 1.6f};
  for (std::size_t k = 0; k < 8; ++k) {
    r.PartStress[1][k] = r.PartStress[3][k] = s3[k];
    r.PartStress[2][k] = s9[k];
  }
  r.NailText = "31 x  80";
  r.NailDiameter = 31.0f;
  r.NailLength = 80.0f;
  r.ConnDistance1 = 0.05f;
  r.ConnDistance2 = {0.05f, 0.05f};
  r.DowelLetter = "X";
  r.UseHZ = 1;
  r.LoadCountH = 2;
  r.LoadNameH[0] = "Auflast aus Pos. 2";
  r.LoadNameH[1] = "Eigenlast und Wind";
  r.LoadH[0][1] = -30.0f;
  r.LoadH[4][1] = 5.0f;
  r.LoadSumH = {-30.0f, 0.0f, 0.0f, 0.0f, 5.0f};
  r.LoadCountHZ = 1;
  r.LoadNameHZ[0] = "Lastfall H";
  r.DeflectionH = 1;
  r.ColumnLength = 3.0f;
  r.LoadShapeY1 = r.LoadShapeZ1 = r.LoadShapeY2 = r.LoadShapeZ2 = 2;
  r.SupportCaseY = 2;
  r.SupportCaseZ = 3;
  r.BucklingLengthY1 = r.BucklingLengthZ1 = 3.0f;
  r.BucklingLengthY2 = 3.0f;
  return r;
}

class Zlt2Listing : public loadstest::Project {
 protected:
  void SetUp() override {
    loadstest::Project::SetUp();
    p1test::write_file(p1w() / "zl2aus.msk", installed_mask_file(fs::path(TES_SOURCE_DIR) / "data/p1w/zl2aus.msk"));
    install_print_masks();
    saved_ = tes::arb1_zlt2;
    tes::commal.prog_state = 5;
  }
  void TearDown() override {
    tes::arb1_zlt2 = saved_;
    tes::commal.prog_state = 0;
    loadstest::Project::TearDown();
  }
  // The position's own link file with the stored value 20 (factor 1) on N of row 1 of H.
  void write_links() {
    empty_table();
    link(1, 1, 1, -1, "POS2", 1.0, 20.0);
    tes::Lwsave(1);
    tes::lw_release();
  }
  // Lists the record; the listing's lines in UTF-8.
  std::vector<std::string> list(const tes::Arb1Zlt2& r) {
    tes::arb1_zlt2 = r;
    open_listing();
    std::int32_t status = -1;
    tes::Zlt2i1(kListUnit, status, 0);
    std::vector<std::string> out;
    for (const std::string& l : listing()) out.push_back(rt::cp850_to_utf8(l));
    return out;
  }
  static std::string columns(const std::string& utf8, std::size_t a, std::size_t b) {
    return timber_test::listing_columns(utf8, a, b);
  }
  tes::Arb1Zlt2 saved_;
};

TEST_F(Zlt2Listing, GoldenWithAStoredLink) {
  write_links();
  const auto lines = list(golden_column());
  timber_test::golden_listing(kGolden, "input_multi_part", lines);
  const std::string classes = line_with(lines, "Klasse");
  EXPECT_EQ(columns(classes, 21, 24), "S10 ");
  EXPECT_EQ(columns(classes, 39, 42), "BS14");
  const std::string nails = line_with(lines, "s  =");
  EXPECT_NE(nails.find("s  =   4.65 cm"), std::string::npos) << nails;
  EXPECT_NE(nails.find("e  =   3.00 cm"), std::string::npos) << nails;
  // The linked axial force shows its marker, ending in column 34.
  const std::string row1 = line_with(lines, "Auflast aus Pos. 2");
  EXPECT_EQ(columns(row1, 27, 34), "      Ü1");
  // The sum line: the typed -30 less the taken-over 20.
  EXPECT_EQ(columns(line_with(lines, "Summe"), 23, 34), "      -50.00");
  // The load shape of the moment about z names its axis in column 22.
  const std::string shape = line_with(lines, "Gleichlast");
  EXPECT_EQ(columns(shape, 22, 22), "z");
  // Support cases 2 (hinged, hinged) and 3 (hinged, fixed).
  EXPECT_EQ(columns(line_with(lines, "Lagerung um y"), 37, 47), "gelenkig   ");
  EXPECT_EQ(columns(line_with(lines, "Lagerung um y"), 56, 66), "gelenkig   ");
  EXPECT_EQ(columns(line_with(lines, "Lagerung um z"), 37, 47), "gelenkig   ");
  EXPECT_EQ(columns(line_with(lines, "Lagerung um z"), 56, 66), "eingespannt");
  // Load case HZ is used: the stresses a second time, 1.25 times, kept in memory.
  EXPECT_TRUE(has(lines, "Lastfall HZ:"));
  EXPECT_EQ(tes::arb1_zlt2.PartStress[1][8], 12.5f);
  EXPECT_FALSE(tes::loadbind.allocated);
}

TEST_F(Zlt2Listing, ASourceWithoutResultsAndAHardwoodPart) {
  empty_table();
  link(1, 1, 1, 3, "POS2");  // a source without results
  tes::Lwsave(1);
  tes::lw_release();
  tes::Arb1Zlt2 r = golden_column();
  r.PartMaterial[1] = 12;
  const auto lines = list(r);
  EXPECT_EQ(columns(line_with(lines, "Summe"), 34, 34), "*");
  const std::string classes = line_with(lines, "Klasse");
  EXPECT_EQ(columns(classes, 41, 41), "A");
  EXPECT_EQ(columns(classes, 21, 24), "S10 ");
}

TEST_F(Zlt2Listing, AnOldRecordIsNamedByItsPresentClassesAndNothingIsStored) {
  empty_table();
  tes::Lwsave(1);
  tes::lw_release();
  tes::Arb1Zlt2 r = golden_column();
  r.MaterialFileFlag = 0;
  r.PartMaterial = {2, 4, 2};  // old 2 is S10, old 4 is BS14
  const auto lines = list(r);
  const std::string classes = line_with(lines, "Klasse");
  EXPECT_EQ(columns(classes, 21, 24), "S10 ");
  EXPECT_EQ(columns(classes, 39, 42), "BS14");
  EXPECT_EQ(tes::arb1_zlt2.PartMaterial, (std::array<std::int32_t, 3>{2, 4, 2}));
  EXPECT_EQ(tes::arb1_zlt2.MaterialFileFlag, 0);
}

TEST_F(Zlt2Listing, NailLinesByChoice) {
  empty_table();
  tes::Lwsave(1);
  tes::lw_release();
  tes::Arb1Zlt2 r = golden_column();
  r.ConnectionMode = 1;  // chosen by the calculation: one line, no distances
  auto lines = list(r);
  EXPECT_TRUE(has(lines, "Wahl durch die Berechnung"));
  EXPECT_FALSE(has(lines, "Abstände"));
  r = golden_column();
  r.ConnectorCount = 9;  // e would be negative: listed as 0
  r.PreDrilled = 1;
  lines = list(r);
  const std::string nails = line_with(lines, "s  =");
  EXPECT_NE(nails.find("s  =   3.10 cm"), std::string::npos) << nails;
  EXPECT_NE(nails.find("e  =   0.00 cm"), std::string::npos) << nails;
  EXPECT_TRUE(has(lines, "Nagellöcher vorgebohrt"));
}

TEST_F(Zlt2Listing, ATypeOutOfItsRangeListsNoNumber) {
  empty_table();
  tes::Lwsave(1);
  tes::lw_release();
  tes::Arb1Zlt2 r = golden_column();
  r.SectionType = 9;
  const auto lines = list(r);
  const std::string type = line_with(lines, "Querschnittstyp");
  ASSERT_FALSE(type.empty());
  EXPECT_EQ(type.find_first_of("0123456789"), std::string::npos) << type;
  EXPECT_EQ(tes::arb1_zlt2.SectionType, 9);
}

}  // namespace
