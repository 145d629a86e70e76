// The position header and a whole listing with an embedded picture.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/project/datu.h"
#include "framework/project/listing.h"
#include "framework/project/metafile.h"
#include "framework/project/openan.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "incl/tes_pos.h"
#include "metafile_fixture.h"

namespace {

using listing_test::Installation;
using listing_test::slurp;
using tes::comdru;

constexpr int kListingUnit = 10;

class Project : public Installation {
 protected:
  void SetUp() override {
    Installation::SetUp();
    saved_comdru_ = comdru;
    saved_compos_ = tes::compos;
    saved_commal_ = tes::commal;
    saved_pos_ = tes::tes_pos;
    std::filesystem::create_directories(host("PRJ"));
    std::filesystem::create_directories(host("TESSARO/P1W"));
    set_path(2, "C:\\PRJ\\");
    set_path(4, "C:\\TESSARO\\P1W\\");
    comdru.base_unit = kListingUnit;
    comdru.cur_unit = 0;
    tes::compos.pos_number = 27;
    tes::compos.pos_name = "POS 27";
    tes::compos.pos_values[0] = 0;
    tes::commal.prog_state = 0;
    tes::commal.prog_code = "F.111";
    tes::tes_pos.plan_numbers = 0;
  }
  void TearDown() override {
    comdru = saved_comdru_;
    tes::compos = saved_compos_;
    tes::commal = saved_commal_;
    tes::tes_pos = saved_pos_;
    Installation::TearDown();
  }
  void write_description(const std::vector<std::string>& lines) {
    std::ofstream out(host("PRJ/dat0027.000"), std::ios::binary | std::ios::trunc);
    for (const auto& l : lines) out << l << "\r\n";
  }
  // Begins a listing and opens it as the position's data file 3.
  void open_listing() {
    std::int32_t result = 0;
    tes::Zeilzn(12, 1, result, 0, "");
    std::int32_t unit = 0;
    tes::Zeilzn(5, -1, unit, 0, "");
    ASSERT_EQ(unit, kListingUnit);
    std::int32_t status = 0;
    tes::Openan(unit, status, 11, "dat0027.003", tes::kOpenUnknown, tes::kFormFormatted, tes::kAccessSequential, 0, 2);
    ASSERT_EQ(status, 0);
  }
  std::string listing() {
    rt::close(kListingUnit);
    return slurp(host("PRJ/dat0027.003"));
  }
  static void control(std::int32_t code, std::int32_t value, std::string_view text) {
    std::int32_t result = -7;
    tes::Zeilzn(code, value, result, static_cast<std::int32_t>(text.size()), text);
    EXPECT_EQ(result, -7);
  }

  tes::Comdru saved_comdru_;
  tes::Compos saved_compos_;
  tes::Commal saved_commal_;
  tes::TesPos saved_pos_;
};

// The header lines that every position gets (mode 1 with the title "Stahlstuetze").
std::string header(const std::string& prefix) {
  std::string title_line = prefix + "POS 27   Stahlstuetze";
  title_line.resize(65, ' ');
  return "\\   1   0   1 \r\n\\  30   0  21POSITIONSBESCHREIBUNG\r\n \r\n \r\n" + title_line +
         "\r\n \r\n \r\n\\  23   1   1 \r\n";
}

TEST_F(Project, GoldenListingWithAPicture) {
  write_description({"Stuetze im Erdgeschoss", "", "Achse B/3", "", "   "});
  open_listing();
  std::int32_t status = 0;
  tes::Potxa(status, 0, 1, 12, "Stahlstuetze und mehr");
  tes::Fnwz7(0, "");
  tes::Fnwz7(66, std::string(70, '='));
  tes::Fnwz7(85, std::string(80, '-') + "12345");
  tes::Wprint("Ergebnisse");
  control(9, 6, " ");
  control(13, 0, " ");
  tes::Fnwz7(11, "  Nr   Last");
  control(14, 0, " ");
  tes::Fnwz7(11, "   1   12.5");
  tes::Fnwz7(11, "   2    7.0");
  control(15, 0, " ");

  rt::Chars<14> name;
  rt::Chars<80> path;
  std::int32_t unit = 0, len = 0;
  tes::Pofnz(1, name.ref(), 0, unit, status, path.ref(), len);
  ASSERT_EQ(status, 0);
  tes::Metini(21, path.view(), len, 0, 0, 0, 0);
  tes::Mmove(10, 10);
  tes::Mplot(230, 170);
  tes::Metend();
  control(27, 15, "80 10 10 21 0");
  control(27, 5, "2 23 79 3 25 80");
  control(27, 99, " ");
  control(24, 21, " ");
  control(25, 0, std::string(name.view().substr(0, 11)));
  control(2, 0, " ");

  EXPECT_EQ(listing(), slurp(LISTING_DATA "/golden_listing.lst"));
  const auto meta = lines_of("PRJ/dat0027.101");
  ASSERT_GE(meta.size(), 4u);
  EXPECT_EQ(meta.front(), "ANFANG METAFILE");
  EXPECT_EQ(meta.back(), "230. 170.");
}

// A description line that the user began with the control mark stays text: in the
// listing it gets a leading blank, and the viewer shows it on the one page as typed.
TEST_F(Project, DescriptionWithTheControlMarkStaysText) {
  write_description({"\\   1   0   1", "\\  30   0   5HALLO", "Zeile 3"});
  open_listing();
  std::int32_t status = 0;
  tes::Potxa(status, 0, 1, 12, "Stahlstuetze");
  control(2, 0, " ");
  EXPECT_EQ(listing(), header("POS.: ") + " \\   1   0   1\r\n \\  30   0   5HALLO\r\nZeile 3\r\n \r\n\\   2   0   1 \r\n");

  const std::string out = home_ + "/out";
  const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u TES_SCRIPT TES_BACKEND=headless TESSARO_HOME='" + home_ +
                          "' '" TES_VIEW_EXE "' '" + host("PRJ/dat0027.003") + "' --out '" + out + "' 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  const std::string text = slurp(out + "/dat0027.003.txt");
  EXPECT_EQ(text.find('\f'), std::string::npos) << text;
  EXPECT_NE(text.find("\n \\   1   0   1\n \\  30   0   5HALLO\nZeile 3\n"), std::string::npos) << text;
  // The PDF shows the lines as text on its single page, and no bold heading "HALLO".
  FILE* f = popen(("pdftotext -layout '" + out + "/dat0027.003.pdf' - 2>&1").c_str(), "r");
  ASSERT_NE(f, nullptr);
  std::string pdf;
  char buf[512];
  while (std::fgets(buf, sizeof buf, f)) pdf += buf;
  pclose(f);
  EXPECT_EQ(pdf.find('\f'), pdf.size() - 1) << pdf;
  // The layout spreads the blanks: compare with runs of blanks as one.
  std::string squashed;
  for (char c : pdf)
    if (c != ' ' || squashed.empty() || squashed.back() != ' ') squashed += c;
  EXPECT_NE(squashed.find("\n \\ 1 0 1\n \\ 30 0 5HALLO\nZeile 3\n"), std::string::npos) << pdf;
}

TEST_F(Project, AllBlankDescriptionWritesOnlyTheHeader) {
  write_description({"", "   ", std::string(1, '\0')});
  open_listing();
  std::int32_t status = 0;
  tes::Potxa(status, 0, 1, 12, "Stahlstuetze");
  EXPECT_EQ(listing(), header("POS.: "));
}

TEST_F(Project, PlanProgramsStopAfterTheTitleRecord) {
  write_description({"Beschreibung"});
  tes::tes_pos.plan_numbers = 1;
  open_listing();
  std::int32_t status = 0;
  tes::Potxa(status, 0, 1, 12, "Stahlstuetze");
  EXPECT_EQ(listing(), header("PLAN: "));
}

TEST_F(Project, MissingDescriptionCountsAsBlank) {
  // The reader creates the missing file empty; nothing of an earlier header shows.
  open_listing();
  std::int32_t status = 0;
  tes::Potxa(status, 0, 1, 12, "Stahlstuetze");
  EXPECT_EQ(listing(), header("POS.: "));
}

TEST_F(Project, ProgramTitleComesFromTheProgramNameFile) {
  write_description({});
  // pronamew: record (program number - 64) of 58 bytes: file, short name, title.
  std::string records(58 * 46, ' ');
  std::string rec = std::string("ZLT1_1.EXE  ") + "ZLT1        " + std::string("Stahlstuetze").append(18, ' ') + "    ";
  ASSERT_EQ(rec.size(), 58u);
  records += rec;
  std::ofstream(host("TESSARO/P1W/pronamew"), std::ios::binary) << records;
  open_listing();
  std::int32_t status = 0;
  tes::Potxa(status, 0, 0, 0, "ignored");
  EXPECT_EQ(listing(), header("POS.: "));
}

TEST_F(Project, LongTitleIsCutToForty) {
  write_description({});
  open_listing();
  std::int32_t status = 0;
  const std::string title(50, 'T');
  tes::Potxa(status, 0, 1, 50, title);
  const std::string got = listing();
  EXPECT_NE(got.find("POS.: POS 27   " + std::string(40, 'T') + std::string(10, ' ') + "\r\n"), std::string::npos);
  EXPECT_EQ(got.find(std::string(41, 'T')), std::string::npos);
}

}  // namespace
