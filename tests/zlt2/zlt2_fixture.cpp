/*
 * Fills a working folder and clears the program state before each test, and wraps the write and
 * read of the record. SetUp writes a short input mask file built here beside the installed output
 * masks and grade file, and compiles one help message for the range check. The folder must be
 * ready before a test calls Zl2_dat or read_arb1, which take the grade and the captions from it.
 * TearDown closes open files before the base fixture finishes.
 */
#include "zlt2_fixture.h"

#include "framework/project/help.h"
#include "help_source.h"
#include "incl/allgpf.h"
#include "incl/commal.h"
#include "rt/codepage.h"
#include "rt/units.h"
#include "timber/zlt2/arb1_zlt2_record.h"
#include "timber/zlt2/zlt2.h"

namespace zlt2_test {

namespace fs = std::filesystem;

namespace {

// The masks of the input mask file that the record's routines read: the captions (1) and
// the question on an older material numbering (317 its window, 318 the text).
std::string input_masks() {
  std::string m = "#\n    1\n    9*\n  0  0  5\n";
  for (const char* c : kCaptionSource) m += std::string(c) + "\n";
  m += "#\n  317\n    9*\n  0  0  0  0  8 10  5 60\n#\n  318\n    1*\n  9 12  1 40\n";
  m += "Ältere Baustoffnummern umstellen?\n#\n";
  return m;
}

// The one message the record's routines show themselves.
constexpr const char* kHelpSource =
    "Hilfetexte der Tests\n\n@41 feld=2 18 76 2\nGespeicherte Werte lagen außerhalb ihres Bereichs.\n"
    "Sie sind auf ihre Vorgaben gesetzt.\n";

}  // namespace

void Zlt2Test::SetUp() {
  MaskTest::SetUp();
  write_file(program_ / "zl2ein.msk", rt::utf8_to_cp850(input_masks()));
  write_file(program_ / "zl2aus.msk",
             rt::utf8_to_cp850(read_file(fs::path(TES_SOURCE_DIR) / "data/p1w/zl2aus.msk")));
  write_file(program_ / "MATHOLZ.DAT", read_file(fs::path(TES_SOURCE_DIR) / "data/p1w/MATHOLZ.DAT"));
  tes::allgpf.path[3] = "C:\\TESSARO\\P1W\\";
  // Length of the path with each escaped backslash counted once: 3 + 8 + 4 = 15.
  tes::allgpf.path_len[3] = 15;
  tes::arb1_zlt2 = tes::Arb1Zlt2{};
  tes::commal.prog_state = 0;
  tes::commal.key_result = 0;
  write_file(program_ / "zlt2.txt", kHelpSource);
  std::string error;
  ASSERT_TRUE(mkhelp::build_help_files((program_ / "zlt2.txt").string(), program_.string(), error)) << error;
  tes::set_help_base("zlt2");
  tes::help_window = tes::HelpWindow{};
}

void Zlt2Test::TearDown() {
  rt::close_all();
  MaskTest::TearDown();
}

std::string Zlt2Test::bytes_of(const tes::Arb1Zlt2& rec) {
  const auto b = tes::arb1_zlt2_encode(rec);
  return std::string(b.begin(), b.end());
}

std::int32_t Zlt2Test::write_arb1() { return tes::zlt2_write_arb1(); }
std::int32_t Zlt2Test::read_arb1() { return tes::zlt2_read_arb1(); }

}  // namespace zlt2_test
