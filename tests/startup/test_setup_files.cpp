// What tes-setup installs for the start-up: the path table, the project pointer, the batch
// file, the registers, the window resources and the demo project's files.
#include "startup_fixture.h"

#include <algorithm>
#include <vector>

#include "framework/project/chaina.h"
#include "framework/project/inialr.h"
#include "groundwater/aqvo1/aqvo1.h"
#include "timber/zlt1/zlt1_identity.h"

namespace startup_test {
namespace {

using SetupFiles = Installed;

std::string table_record(const std::string& table, int r) { return table.substr(static_cast<std::size_t>(r - 1) * 52, 52); }

std::string path_record(std::string_view path) {
  std::string r(2, '\0');
  r[0] = static_cast<char>(path.size());
  r += path;
  r.resize(52, ' ');
  return r;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t e = text.find("\r\n", at);
    if (e == std::string::npos) break;
    out.push_back(text.substr(at, e - at));
    at = e + 2;
  }
  return out;
}

TEST_F(SetupFiles, PathTableAndProjectPointer) {
  const std::string table = read_file(p1w() / "RECHNEN");
  ASSERT_EQ(table.size(), 14u * 52u);
  const std::string p1w_path = "\\TESSARO\\P1W\\";
  const std::string expected[10] = {p1w_path, "C:\\TESSARO\\W1\\D1\\", "", p1w_path, "", p1w_path, "", p1w_path, "", ""};
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(table_record(table, k + 4), path_record(expected[k - 1])) << "path " << k;
  EXPECT_EQ(table.substr(260, 19), std::string("\x11\0", 2) + "C:\\TESSARO\\W1\\D1\\");
  EXPECT_EQ(read_file(p1w() / "nampr.txt"), "C:\\TESSARO\\W1\\D1\\\r\n\r\n\r\n");
}

TEST_F(SetupFiles, BatchFileInItsStartState) {
  const std::string stapcom = read_file(p1w() / "stapcom");
  EXPECT_EQ(stapcom.size(), 892u);
  const std::vector<std::string> l = lines(stapcom);
  ASSERT_EQ(l.size(), 43u);
  const std::string zero = "0" + std::string(13, ' '), one = "1" + std::string(13, ' ');
  for (int i = 1; i <= 22; ++i) EXPECT_EQ(l[static_cast<std::size_t>(i - 1)], zero) << i;
  EXPECT_EQ(l[22], one);  // control words
  EXPECT_EQ(l[23], one);
  EXPECT_EQ(l[24], zero);  // no position
  EXPECT_EQ(l[25], one);   // listing reset flag
  EXPECT_EQ(l[26], zero);
  EXPECT_EQ(l[27], one);
  EXPECT_EQ(l[28], one);
  EXPECT_EQ(l[30], "  0.000" + std::string(7, ' '));
  EXPECT_EQ(l[33], std::string(16, ' '));
  EXPECT_EQ(l[37], std::string(80, ' '));
}

TEST_F(SetupFiles, DemoProjectFiles) {
  // The demo columns take the first four plan records, the multi-part column the fifth and
  // the groundwater positions the sixth and seventh, the demo footings the eighth to eleventh;
  // the rest of the plans is empty.
  const std::string plan = read_file(project() / "PLANN");
  ASSERT_EQ(plan.size(), 200u * 400u);
  EXPECT_EQ(plan.substr(4 * 400 + 345, 21), "MSTUETZE1       F.092");
  EXPECT_EQ(plan.substr(5 * 400 + 345, 21), "GW-STAT         F.111");
  EXPECT_EQ(plan.substr(6 * 400 + 345, 21), "GW-INST         F.111");
  EXPECT_EQ(plan.substr(7 * 400 + 345, 21), "FUND1           F.107");
  EXPECT_EQ(plan.substr(8 * 400 + 345, 21), "FUND4           F.107");
  EXPECT_EQ(plan.substr(9 * 400 + 345, 21), "FUND2           F.107");
  EXPECT_EQ(plan.substr(10 * 400 + 345, 21), "FUND3           F.107");
  EXPECT_EQ(plan.substr(11 * 400), std::string(189 * 400, ' '));
  EXPECT_EQ(read_file(project() / "steuern"), "10   \r\n0    \r\n0    \r\n0    \r\n1    \r\n");
  EXPECT_EQ(read_file(project() / "LPOSN"), "1" + std::string(13, ' ') + "\r\n" + std::string(16, ' ') + "\r\n" +
                                                std::string(50, ' ') + "\r\n" + std::string(50, ' ') + "\r\n" +
                                                std::string(5, ' ') + "\r\n");
}

TEST_F(SetupFiles, WindowResourcesBesideThePrograms) {
  const std::string installed = read_file(p1w() / "tes_res.txt");
  EXPECT_EQ(installed, read_file(fs::path(TES_DATA_DIR) / "resources/tes_res.txt"));
  // The programs find the file in their working folder.
  unsetenv("TES_RESOURCES");
  const qw::Handle lib = qw::load_library("tes_res.dll");
  ASSERT_NE(lib, 0);
  ASSERT_NE(qw::find_dialog(lib, 113), nullptr);
  ASSERT_NE(qw::find_dialog(lib, 114), nullptr);
  std::vector<int> ids;
  for (const qw::DialogItem& it : qw::find_dialog(lib, 113)->items) ids.push_back(it.id);
  for (int id : {1, 2, 3, 1009, 1010}) EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
  ids.clear();
  for (const qw::DialogItem& it : qw::find_dialog(lib, 114)->items) {
    if (it.kind == qw::ItemKind::Combo || it.kind == qw::ItemKind::Button || it.kind == qw::ItemKind::DefButton) {
      ids.push_back(it.id);
    }
  }
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 1010, 1011}));
}

TEST_F(SetupFiles, EveryCalculationProgramRegisteredAsItsInputProgramRegistersIt) {
  // A fresh installation's version register holds, for the code of each installed
  // calculation program, the version and date its input program registers at start.
  struct Case {
    rt::Chars<5> code, version;
    rt::Chars<10> date;
  };
  const Case cases[] = {
      {tes::zlt1::kProgramCode, tes::zlt1::kVersion, tes::zlt1::kDate},  // ZLT1_2, from ZLT1_1
      {rt::Chars<5>(tes::kAqvoCode), rt::Chars<5>(tes::kAqvoVersion), rt::Chars<10>(tes::kAqvoDate)},  // aqvo2
  };
  const std::string versv = read_file(p1w() / "versv");
  for (const Case& c : cases) {
    const std::size_t at = static_cast<std::size_t>(tes::program_number(c.code) - 65) * 15;
    ASSERT_GE(versv.size(), at + 15) << c.code.str();
    EXPECT_EQ(versv.substr(at, 15), tes::registered_version(c.version).str() + c.date.str()) << c.code.str();
  }
}

TEST_F(SetupFiles, RegistersFromTheirSourcesKeepWhatProgramsWrote) {
  // Data with two version records and one program name; the installation's version
  // register already holds record 47, as a program wrote it.
  const fs::path data = root_ / "data";
  fs::copy(TES_DATA_DIR, data, fs::copy_options::recursive);
  std::ofstream(data / "registers/versv.txt", std::ios::app) << "F.111 | 6.30a | 01.06.2024\nF.086 | 4.10 | 01.01.2020\n";
  std::ofstream(data / "registers/pronamew.txt", std::ios::app) << "F.111 | AQVO1 | GW1 | Grundwasserabsenkung\n";
  std::string versv(47 * 15, '\0');
  versv.replace(46 * 15, 15, "6.19b01.02.2023");
  write_file(p1w() / "versv", versv);
  const std::string cmd = std::string("'") + TES_SETUP_EXE + "' --home '" + home_.string() + "' --demo --data '" +
                          data.string() + "' > /dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::string after = read_file(p1w() / "versv");
  ASSERT_EQ(after.size(), 47u * 15u);
  EXPECT_EQ(after.substr(46 * 15, 15), "6.19b01.02.2023");
  EXPECT_EQ(after.substr(21 * 15, 15), "4.10 01.01.2020");
  const std::string names = read_file(p1w() / "pronamew");
  ASSERT_EQ(names.size(), 47u * 58u);
  EXPECT_EQ(names.substr(46 * 58, 58),
            "AQVO1       GW1         Grundwasserabsenkung          " + std::string(4, ' '));
  EXPECT_EQ(names.substr(0, 58), std::string(58, ' '));

  // A bad line is refused.
  std::ofstream(data / "registers/pronamew.txt", std::ios::app) << "F.0AB | X | Y | Z\n";
  EXPECT_NE(std::system(cmd.c_str()), 0);
}

}  // namespace
}  // namespace startup_test
