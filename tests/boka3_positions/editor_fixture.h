// The bar-position editor on a headless screen: the installed editor masks, the round-steel
// lists, help files whose message n reads "MELDUNG n", and a job set from its text. The
// help window's dialogs go to a box log that the tests read.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/detail/boka3.h"
#include "foundation/frame/job_file.h"
#include "framework/project/help.h"
#include "fund_text.h"
#include "incl/bokbew.h"
#include "incl/fundih.h"
#include "incl/tes_mqw.h"
#include "masks_fixture.h"
#include "rt/codepage.h"
#include "font_source.h"
#include "rund_source.h"
#include "window/window_state.h"

namespace positions_test {

class EditorTest : public masks_test::MaskTest {
 protected:
  // Messages (negative help numbers) the editor shows.
  static constexpr int kMessages[] = {1, 2, 3, 4, 6, 8, 9, 10, 13, 18, 25, 49, 51, 60, 61, 62, 88};

  void SetUp() override {
    ::setenv("TES_RESOURCES", RESOURCES, 1);
    MaskTest::SetUp();
    tes::tes_mqw.res_lib = lib_;
    write_file(program_ / "BOKARECH.MSK",
               rt::utf8_to_cp850(read_file(std::filesystem::path(TES_SOURCE_DIR) / "data/p1w/BOKARECH.MSK")));
    std::string file, error;
    std::vector<std::uint8_t> lists;
    ASSERT_TRUE(mkrund::source_bytes(std::string(RUNDSTAHL_DATA) + "/quersch1.txt", file, lists, error)) << error;
    write_file(program_ / "QUERSCH1.DAT", std::string(lists.begin(), lists.end()));
    // The stroke font, so that the drawings start without a message.
    mkfont::FontTables font;
    ASSERT_TRUE(mkfont::compile(read_file(FONT_SOURCE), FONT_SOURCE, font, error)) << error;
    const auto glyphs = mkfont::font_file(font);
    write_file(program_ / "ZGRA.DAT", std::string(glyphs.begin(), glyphs.end()));
    // Help record n: text line n, shown in rows 20 to 22 from column 2 (row 22 keeps the
    // cells the messages write their values into blank).
    std::string num, hlp;
    for (int n = 1; n <= 99; ++n) {
      char rec[40];
      std::snprintf(rec, sizeof rec, "%4d%4d%12s%2d%2d%2d%2d", n, n, "", 2, 22, 76, 1);
      num += std::string(rec, 28);
      std::string line = "MELDUNG " + std::to_string(n);
      line.resize(78, ' ');
      hlp += line;
    }
    write_file(program_ / "boka.num", num);
    write_file(program_ / "boka.hlp", hlp);
    tes::set_help_base("boka");
    qw::detail::state().box_log_path = (program_ / "boxes.log").string();
    tes::JobData().store(tes::shared_job_blocks());
  }
  void TearDown() override {
    qw::detail::state().box_log_path.clear();
    tes::JobData().store(tes::shared_job_blocks());
    MaskTest::TearDown();
    ::unsetenv("TES_RESOURCES");
  }
  void job(const std::string& text) {
    std::string error;
    ASSERT_TRUE(tesfund::parse_job("job\n" + text, tes::shared_job_blocks(), error)) << error;
  }
  std::int32_t run() {
    std::int32_t key = -1;
    tes::BKN3(key);
    return key;
  }
  // The help window: the dialogs opened (each message one) and the text it showed last.
  int dialogs() const {
    const std::string log = read_file(program_ / "boxes.log");
    int n = 0;
    for (std::size_t at = log.find(" open\n"); at != std::string::npos; at = log.find(" open\n", at + 1)) ++n;
    return n;
  }
  static std::string last_help() {
    std::string s(tes::help_window.lines[0].data());
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
};

}  // namespace positions_test
