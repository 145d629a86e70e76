/*
 * Prepares the files and the shared record that an input screen needs, then runs one screen from a
 * key script and collects the messages it shows. SetUp writes the grade file before Zl2_dat, which
 * takes the default material values from it. TearDown closes the message log, restores the saved
 * record and releases the link table before the base fixture finishes.
 */
#include "screens_fixture.h"

#include "font_source.h"
#include "framework/project/help.h"
#include "framework/project/loadbind.h"
#include "help_source.h"
#include "incl/mpull.h"
#include "rt/codepage.h"
#include "timber/zlt2/zlt2.h"

namespace zlt2_1_test {

namespace fs = std::filesystem;

void ScreenTest::SetUp() {
  MaskTest::SetUp();
  const fs::path data = fs::path(TES_SOURCE_DIR) / "data";
  write_file(program_ / "zl2ein.msk", rt::utf8_to_cp850(read_file(data / "p1w/zl2ein.msk")));
  write_file(program_ / "MATHOLZ.DAT", read_file(data / "p1w/MATHOLZ.DAT"));
  mkfont::FontTables font;
  std::string error;
  ASSERT_TRUE(mkfont::compile(read_file(FONT_SOURCE), FONT_SOURCE, font, error)) << error;
  const auto bytes = mkfont::font_file(font);
  write_file(program_ / "ZGRA.DAT", std::string(bytes.begin(), bytes.end()));
  ASSERT_TRUE(mkhelp::build_help_files((data / "help/zlt2.txt").string(), program_.string(), error)) << error;
  tes::set_help_base("zlt2");
  help_log_ = std::make_unique<masks_test::HelpLog>(shown_);
  tes::lw_release();
  tes::Lwinit(0, 2, 11, 5);
  ASSERT_TRUE(tes::loadbind.allocated);
  saved_ = tes::arb1_zlt2;
  tes::arb1_zlt2 = tes::Arb1Zlt2{};
  tes::Zl2_dat();
}

void ScreenTest::TearDown() {
  help_log_.reset();
  tes::arb1_zlt2 = saved_;
  tes::mpull.help_no = 0;
  tes::lw_release();
  tes::loadbind.ni = tes::loadbind.nj = tes::loadbind.nk = 0;
  MaskTest::TearDown();
}

std::int32_t ScreenTest::run(const std::string& keys, const std::function<void(std::int32_t&)>& screen) {
  shown_.clear();
  script(keys);
  // Stays at -1 when a screen leaves its result alone, as Zl2_4 does when it is passed over.
  std::int32_t code = -1;
  screen(code);
  return code;
}

void ScreenTest::link(std::int32_t i, std::int32_t j, std::int32_t k) {
  // The entry has to lie inside the table that Lwinit allocates in SetUp, since the pointer is
  // dereferenced at once.
  tes::LinkRecord& r = *tes::lw_record(i, j, k);
  r.link = -1;
  r.support = r.load = r.reaction = 1;
  r.factor = 1.0;
  r.value = 20.0;
  tes::lw_set_reference(*tes::lw_ref(i, j, k), "POS2");
}

}  // namespace zlt2_1_test
