// The bar-placement editor on a headless screen: the installed editor masks, the stroke
// font, the round-steel lists and the program's help files in the program folder, a job
// from the fixture tool's job text, and the messages shown recorded by their help numbers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "font_source.h"
#include "foundation/detail/boka3.h"
#include "foundation/frame/job_file.h"
#include "framework/project/help.h"
#include "framework/project/pfadx.h"
#include "fund_text.h"
#include "help_log.h"
#include "help_source.h"
#include "incl/boka_inc.h"
#include "incl/mpull.h"
#include "masks_fixture.h"
#include "rt/codepage.h"
#include "rund_source.h"

namespace b3plc_test {

namespace fs = std::filesystem;

class EditorTest : public masks_test::MaskTest {
 protected:
  void SetUp() override {
    MaskTest::SetUp();
    for (const char* name : {"BOKARECH.MSK", "fdmt_ein.msk"}) {
      write_file(program_ / name, rt::utf8_to_cp850(read_file(fs::path(TES_SOURCE_DIR) / "data/p1w" / name)));
    }
    mkfont::FontTables font;
    std::string error;
    ASSERT_TRUE(mkfont::compile(read_file(FONT_SOURCE), FONT_SOURCE, font, error)) << error;
    const auto font_bytes = mkfont::font_file(font);
    write_file(program_ / "ZGRA.DAT", std::string(font_bytes.begin(), font_bytes.end()));
    std::string list_file;
    std::vector<std::uint8_t> list;
    ASSERT_TRUE(mkrund::source_bytes(std::string(TES_SOURCE_DIR) + "/data/rundstahl/quersch1.txt", list_file, list,
                                     error))
        << error;
    write_file(program_ / "QUERSCH1.DAT", std::string(list.begin(), list.end()));
    tes::Pfads(4, 14, "\\TESSARO\\P1W\\");
    tes::Pfads(6, 14, "\\TESSARO\\P1W\\");
    const fs::path help = fs::path(TES_SOURCE_DIR) / "data/help/boka.txt";
    if (fs::exists(help)) {
      ASSERT_TRUE(mkhelp::build_help_files(help.string(), program_.string(), error)) << error;
    }
    tes::set_help_base("boka");
    help_log_ = std::make_unique<masks_test::HelpLog>(shown_);
  }
  void TearDown() override {
    help_log_.reset();
    tes::mpull.help_no = 0;
    tes::JobData().store(tes::shared_job_blocks());
    MaskTest::TearDown();
  }

  void job(const std::string& text) {
    tes::JobData().store(tes::shared_job_blocks());
    std::string error;
    ASSERT_TRUE(tesfund::parse_job("job\n" + text, tes::shared_job_blocks(), error)) << error;
    // The family's mask names, as the job reader leaves them.
    tes::BK_BD();
  }
  // The editor run on the job with the key script; its result.
  std::int32_t run(const std::string& keys) {
    script(keys);
    std::int32_t state = 0;
    tes::BKN4(state);
    return state;
  }
  // The help numbers of the messages shown, in order.
  const std::vector<int>& messages() const { return shown_; }
  // Columns first..first + n - 1 of the k-th row the script captured (UTF-8).
  std::string captured_cells(std::size_t k, std::size_t first, std::size_t n) {
    if (k >= captured().size()) return "<not captured>";
    const std::string raw = rt::utf8_to_cp850(captured()[k]);
    if (raw.size() < first - 1 + n) return rt::cp850_to_utf8(raw.substr(std::min(raw.size(), first - 1)));
    return rt::cp850_to_utf8(raw.substr(first - 1, n));
  }

  // The 25 rows of the screen as they stand (UTF-8), for failure messages.
  static std::string screen() {
    std::string out;
    for (int r = 1; r <= 25; ++r) out += row_utf8(r) + "\n";
    return out;
  }

  std::vector<int> shown_;
  std::unique_ptr<masks_test::HelpLog> help_log_;
};

}  // namespace b3plc_test
