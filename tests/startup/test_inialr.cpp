// The start-up on a demo installation: version register, title, calculation mode, menu
// items, the files of the previous program, the listing settings and footers.
#include "startup_fixture.h"

#include <sys/wait.h>

#include "framework/project/chaina.h"

namespace startup_test {
namespace {

constexpr std::size_t kVersv47 = 46 * 15;    // byte offset of versv record 47 ("F.111")
constexpr std::size_t kPronamew47 = 46 * 58;  // byte offset of pronamew record 47

bool greyed(int item) {
  const int st = qw::menu_item_state(tes::tes_mqw.menu_handle, item);
  return st >= 0 && (static_cast<unsigned>(st) & qw::MF_GRAYED) != 0;
}

void put_record(const fs::path& file, std::size_t offset, std::string_view bytes) {
  std::string text = read_file(file);
  if (text.size() < offset + bytes.size()) text.resize(offset + bytes.size(), ' ');
  text.replace(offset, bytes.size(), bytes);
  write_file(file, text);
}

using Startup = Installed;

TEST_F(Startup, VersionLetterBlankedWhenTheOfficeDoesNotPrintIt) {
  office_key(home_, "PrintVersionsBuchstabe", "");  // missing: "NEIN"
  start("F.111", "6.20a");
  const std::string versv = read_file(p1w() / "versv");
  ASSERT_GE(versv.size(), kVersv47 + 15);
  EXPECT_EQ(versv.substr(kVersv47, 15), "6.20 24.05.2024");
  EXPECT_EQ(tes::commal.prog_version, "6.20 ");
  EXPECT_EQ(tes::comdru.hdr_version, "6.20 ");
  EXPECT_EQ(qw::caption(qw::child_window()), "Grundwasserabsenkung  V6.20");
  EXPECT_EQ(tes::tes_pos.calc_mode, 0);
  for (int item : {109, 110, 111}) EXPECT_TRUE(greyed(item)) << item;
  EXPECT_FALSE(greyed(119));
}

TEST_F(Startup, VersionLetterKeptWhenTheOfficePrintsIt) {
  office_key(home_, "PrintVersionsBuchstabe", "JA");
  start("F.111", "6.20a");
  EXPECT_EQ(read_file(p1w() / "versv").substr(kVersv47, 15), "6.20a24.05.2024");
  EXPECT_EQ(tes::commal.prog_version, "6.20a");
  EXPECT_EQ(qw::caption(qw::child_window()), "Grundwasserabsenkung  V6.20a");
}

TEST_F(Startup, BlankVersionReadsTheRegisterAndRunsInCalculationMode) {
  put_record(p1w() / "versv", kVersv47, "6.19b01.02.2023");
  const std::string before = read_file(p1w() / "versv");
  start("F.111", "     ");
  EXPECT_EQ(tes::commal.prog_version, "6.19b");
  EXPECT_EQ(date, "01.02.2023");
  EXPECT_EQ(tes::tes_pos.calc_mode, 1);
  for (int item : {109, 110, 111}) EXPECT_FALSE(greyed(item)) << item;
  EXPECT_EQ(read_file(p1w() / "versv"), before);  // read, not written
}

TEST_F(Startup, BlankVersionWithoutARecordNamesTheRegisterAndWhoFillsIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  put_record(p1w() / "versv", kVersv47, std::string(15, ' '));
  write_file(p1w() / "versv", read_file(p1w() / "versv").substr(0, kVersv47 + 7));  // record 47 cut
  EXPECT_EXIT(start("F.111", "     "), ::testing::ExitedWithCode(1),
              "Keine Version f.*r Programm F.111 im Versionsregister C:.TESSARO.P1W.versv: das Eingabeprogramm oder "
              "tes-setup tr.*gt sie ein");
}

TEST_F(Startup, WindowTitleIsCutAndEndsWithAZeroByte) {
  struct Case {
    std::string title, version, text;
  };
  const Case cases[] = {
      {"Grundwasserabsenkung", "6.20 ", "Grundwasserabsenkung  V6.20"},
      {"Titel", "     ", "Titel  V"},
      {std::string(50, 'T'), "6.20a", std::string(40, 'T')},
      {std::string(36, 'T'), "6.20a", std::string(36, 'T') + "  V6"},
  };
  for (const Case& c : cases) {
    const rt::Chars<41> t = tes::window_title(c.title, c.version);
    const std::string_view v = t.view();
    ASSERT_NE(v.find('\0'), std::string_view::npos) << c.title;
    EXPECT_EQ(v.substr(0, v.find('\0')), c.text) << c.title;
  }
}

TEST_F(Startup, FooterLinesAreCentredFromColumn76) {
  struct Case {
    std::size_t length, column;
  };
  for (const Case c : {Case{31, 23}, Case{9, 34}, Case{10, 34}, Case{76, 1}, Case{79, 1}, Case{1, 38}}) {
    const std::string value(c.length, 'F');
    const rt::Chars<80> line = tes::footer_line(value);
    EXPECT_EQ(line.view().find('F') + 1, c.column) << c.length;
    EXPECT_EQ(line.view().substr(c.column - 1, c.length), value) << c.length;
    EXPECT_EQ(line.len_trim(), c.column - 1 + c.length) << c.length;
  }
}

TEST_F(Startup, FootersFromTheOfficeSettings) {
  office_key(home_, "Fuss1", "");
  office_key(home_, "Fuss_N", "");
  start("F.111", "6.20a");
  EXPECT_EQ(tes::comnam.footer[0].view().substr(22, 31), "Korvendahl Programmsysteme GmbH");
  EXPECT_EQ(tes::comnam.footer[0].view().substr(0, 22), std::string(22, ' '));

  office_key(home_, "Fuss_N", "Kunde 123");
  office_key(home_, "Fuss3", "nicht gezeigt");
  start("F.111", "6.20a");
  EXPECT_EQ(tes::comnam.footer[1].view().substr(33, 9), "Kunde 123");
  EXPECT_EQ(tes::comnam.footer[1].len_trim(), 42u);
  EXPECT_EQ(tes::comnam.footer[2].len_trim(), 0u);

  office_key(home_, "Fuss_N", "KUNDE");
  office_key(home_, "Fuss2", "Zeile zwei");
  start("F.111", "6.20a");
  EXPECT_EQ(tes::comnam.footer[1].view().substr(33, 10), "Zeile zwei");
  EXPECT_EQ(tes::comnam.footer[2].view().substr(31, 13), "nicht gezeigt");
}

TEST_F(Startup, FilesOfThePreviousProgram) {
  // The batch file asks for a new position; LPOSN names the last position handed on.
  std::string stapcom = read_file(p1w() / "stapcom");
  const std::size_t line22 = 21 * 16;
  ASSERT_EQ(stapcom.substr(line22, 16), std::string("0") + std::string(13, ' ') + "\r\n");
  stapcom.replace(line22, 1, "1");
  write_file(p1w() / "stapcom", stapcom);
  write_file(project() / "steuern", "3    \r\n0    \r\n0    \r\n0    \r\n7    \r\n");
  write_file(project() / "LPOSN", "27            \r\nPOS27           \r\n" + std::string(50, 'b') + "\r\n" +
                                      std::string(50, 'a') + "\r\nF.111\r\n");
  start("F.111", "6.20a");
  EXPECT_EQ(tes::commal.prog_state, 1);
  EXPECT_TRUE(tes::tes_mqw.new_pos_run);
  EXPECT_FALSE(tes::tes_mqw.print_run);
  EXPECT_EQ(tes::commal.plan_pages, 3);
  EXPECT_EQ(tes::compos.pos_name, "POS27");
  EXPECT_EQ(tes::compos.pos_desc1, std::string(50, 'a'));
  EXPECT_EQ(tes::compos.pos_code, "F.111");
  EXPECT_EQ(tes::compos.pos_number, 0);
  EXPECT_EQ(tes::commal.prog_table[0], "AQVO1");
  EXPECT_EQ(tes::commal.prog_table[1], "AQVO2");
  // The demo plan file: 10 plans of blank records.
  EXPECT_EQ(tes::tes_pos.plan_size, 200 * 400);
}

TEST_F(Startup, StartModeOneNeedsNoRegisterBatchOrControlFile) {
  tes::commal.prog_table[0] = "VORHER";
  for (const fs::path& f : {p1w() / "versv", p1w() / "stapcom", project() / "steuern"}) fs::remove(f);
  start("F.111", "6.20a", tes::kStartNoFiles);
  EXPECT_EQ(tes::commal.prog_version, "6.20 ");
  EXPECT_EQ(tes::commal.prog_table[0], "VORHER");
  EXPECT_EQ(tes::commal.plan_pages, 10);
  EXPECT_FALSE(fs::exists(p1w() / "versv"));
}

TEST_F(Startup, StartModeTwoSkipsOnlyTheControlFiles) {
  fs::remove(project() / "steuern");
  fs::remove(project() / "LPOSN");
  start("F.111", "6.20a", tes::kStartNoControl);
  EXPECT_EQ(read_file(p1w() / "versv").substr(kVersv47, 15), "6.20 24.05.2024");
  EXPECT_FALSE(fs::exists(project() / "LPOSN"));
}

TEST_F(Startup, TitleFromTheProgramNameFile) {
  std::string rec = std::string("AQVO1") + std::string(7, ' ') + "GW" + std::string(10, ' ') + "Grundwasser";
  rec.resize(58, ' ');
  put_record(p1w() / "pronamew", kPronamew47, rec);
  start("F.111", "6.20a", tes::kStartFull, 1);
  EXPECT_EQ(title, "Grundwasser");
  EXPECT_EQ(qw::caption(qw::child_window()), "Grundwasser  V6.20");
}

TEST_F(Startup, ListingSettingsFromTheScreenParameters) {
  start("F.111", "6.20a");
  std::int32_t lines = 0;
  tes::Uwbcx(10, lines);
  EXPECT_EQ(tes::comdru.lines_per_page, lines);
  struct Map {
    std::int32_t parameter, entry;
  };
  for (const Map m : {Map{11, 11}, Map{13, 2}, Map{14, 1}, Map{15, 10}, Map{16, 6}, Map{59, 13}, Map{60, 14},
                      Map{72, 25}, Map{73, 24}}) {
    std::int32_t v = 0;
    tes::Uwbcx(m.parameter, v);
    EXPECT_EQ(tes::comdru.prt_table[static_cast<std::size_t>(m.entry - 1)], v) << m.parameter;
  }
  const std::int32_t first = tes::comdru.prt_table[20], last = tes::comdru.prt_table[22];
  EXPECT_GE(first, 2);
  EXPECT_LT(first, last);
  EXPECT_EQ(tes::comdru.prt_table[21], 1);
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(tes::comdru.tab50[k], tes::comdru.prt_table[15 + k]);
  EXPECT_EQ(tes::comhm.menu_switch[10], 1);
  EXPECT_EQ(tes::comdru.batch_unit, 0);
}

TEST_F(Startup, ColumnRulesOfTheListing) {
  // Parameters 67 and 68 (first and last print column) are fields 1 and 2 of bconf line 30.
  const std::string bconf = read_file(p1w() / "bconf");
  std::size_t at = 0;
  for (int line = 1; line < 30; ++line) at = bconf.find('\n', at) + 1;
  const std::size_t end = bconf.find('\n', at);
  struct Case {
    std::int32_t first, last, want_first, want_last;
  };
  for (const Case c : {Case{1, 60, 7, 60}, Case{10, 10, 10, 77}, Case{12, 70, 12, 70}, Case{0, 0, 7, 77}}) {
    const std::string line30 = std::to_string(c.first) + " " + std::to_string(c.last) + " 0 0 0 0 0 0 0 0 \r";
    write_file(p1w() / "bconf", bconf.substr(0, at) + line30 + bconf.substr(end));
    start("F.111", "6.20a");
    EXPECT_EQ(tes::comdru.prt_table[20], c.want_first) << c.first << " " << c.last;
    EXPECT_EQ(tes::comdru.prt_table[22], c.want_last) << c.first << " " << c.last;
  }
}

TEST_F(Startup, ProgramCodeWithoutANumberEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const char* code : {"F.0AB", "F.064"}) {
    EXPECT_EXIT(start(code, "6.20a"), ::testing::ExitedWithCode(1), "Programmnummer") << code;
  }
}

TEST_F(Startup, MissingFilesEndWithTheOpenError) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    fs::path file;
    const char* shown;
    std::int32_t title_switch;
  };
  const Case cases[] = {{p1w() / "RECHNEN", "RECHNEN", 0},   {p1w() / "versv", "versv", 0},
                        {p1w() / "stapcom", "stapcom", 0},   {project() / "steuern", "steuern", 0},
                        {p1w() / "pronamew", "pronamew", 1}};
  for (const Case& c : cases) {
    fs::rename(c.file, root_ / "kept");
    EXPECT_EXIT(start("F.111", "6.20a", tes::kStartFull, c.title_switch),
                [](int s) { return WIFEXITED(s) && WEXITSTATUS(s) != 0; }, c.shown)
        << c.shown;
    fs::rename(root_ / "kept", c.file);
  }
}

}  // namespace
}  // namespace startup_test
