// Fixtures of the listing tests: the drawing tests' installation (position 7 in the program
// folder) with the listing masks and the round-steel lists installed, a job set from its
// text and stored as the work file arb18, and the listing written by BOKAI and BOKAA with
// the plot files it refers to, each run through the metafile checker.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "draw_fixture.h"
#include "foundation/detail/boka3.h"
#include "golden_listing.h"
#include "incl/boka_inc.h"
#include "incl/bokbew.h"
#include "incl/comdru.h"
#include "incl/fundih.h"
#include "job_fixture.h"
#include "metafile_check.h"
#include "rt/codepage.h"
#include "rt/units.h"

namespace listtest {

namespace fs = std::filesystem;

constexpr std::int32_t kListUnit = 10;

// The text of a file of the source tree.
inline std::string source_text(const std::string& relative) {
  return p1test::read_file(fs::path(TES_SOURCE_DIR) / relative);
}

class ListingTest : public drawtest::DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    saved_comdru_ = tes::comdru;
    std::ofstream(p1w() / "BOKAAUS.MSK", std::ios::binary)
        << timber_test::installed_mask_file(fs::path(TES_SOURCE_DIR) / "data/p1w/BOKAAUS.MSK");
    install_lists();
    std::ofstream(p1w() / "dat0007.000", std::ios::binary) << "Fundament unter der St\x81tze S7\r\n";
  }
  void TearDown() override {
    tes::comdru = saved_comdru_;
    DrawTest::TearDown();
  }

  // The job of the text (on cleared blocks), stored as arb18 of the work folder too.
  void load(const std::string& text) {
    fdtest::clear_shared_job();
    std::string error;
    ASSERT_TRUE(tesfund::parse_job(text, tes::shared_job_blocks(), error)) << error;
    fdtest::write_job(p1w());
  }
  void load_file(const std::string& relative, const std::string& more = "") { load(source_text(relative) + more); }

  // The listing unit opened on a file of the installation's folder, and the file's lines
  // (code page 850) once it is closed.
  void open_listing(const std::string& file) {
    tes::comdru.base_unit = kListUnit;
    tes::comdru.cur_unit = kListUnit;
    rt::OpenSpec s;
    s.host_path = (home_ / file).string();
    s.status = rt::OpenStatus::Unknown;
    ASSERT_TRUE(rt::open(kListUnit, s).ok());
  }
  std::vector<std::string> close_listing(const std::string& file) {
    rt::close(kListUnit);
    std::string text;
    EXPECT_EQ(sys::read_file((home_ / file).string(), text), 0);
    return p1test::crlf_lines(text);
  }

  // The listing's lines in UTF-8; the names of the plot files it refers to in `plots`.
  std::vector<std::string> list() {
    open_listing("druck.lst");
    std::int32_t status = 0;
    tes::BOKAI(status, kListUnit);
    tes::BOKAA(status, kListUnit);
    const std::vector<std::string> raw = close_listing("druck.lst");
    std::vector<std::string> out;
    plots.clear();
    for (const std::string& l : raw) {
      out.push_back(rt::cp850_to_utf8(l));
      if (l.rfind("\\  25   0  14", 0) == 0) plots.push_back(l.substr(13, 11));
    }
    check_plots();
    return out;
  }

  // The option words of the listing's drawings, in their order.
  static std::vector<std::int32_t> drawing_options() {
    const auto& J = tes::fundih.JOBI;
    std::vector<std::int32_t> out;
    if (J(65) == 1) out.push_back((J(68) + 2 * J(74) + 8 * J(69)) * 16 + 2);
    if (J(66) == 1) out.push_back((J(70) + 2 * J(74) + 8 * J(71)) * 16 + 4);
    if (J(67) == 1) out.push_back((J(72) + 2 * J(74) + 8 * J(73)) * 16 + 8);
    return out;
  }

  // What the checker holds a drawing to: the cells and scale it was drawn with, and the
  // diameters of the job's positions.
  static metacheck::Expect expect_of_state() {
    metacheck::Expect e;
    for (long k = 1; k <= tes::bokdraw.views; ++k)
      e.cells.push_back({tes::bokdraw.ox(k), tes::bokdraw.oy(k), tes::bokdraw.cw(k), tes::bokdraw.ch(k)});
    e.scale = tes::bokdraw.scale;
    for (long p = 1; p <= std::min<long>(tes::fundih.JOBI(60), tes::kPositions); ++p)
      e.diameters.push_back(tes::bokbew.PSR(p, 4));
    return e;
  }
  void check_file(const std::string& name, const metacheck::Expect& e) {
    for (const std::string& problem : metacheck::check(lines_of(name), e)) ADD_FAILURE() << name << ": " << problem;
  }

  // The lines of a drawing from its first colour record on (the writer leaves out a pen
  // record that repeats the pen of the drawing before).
  static std::vector<std::string> drawn_part(const std::vector<std::string>& lines) {
    const auto at = std::find(lines.begin(), lines.end(), " 140");
    return {at, lines.end()};
  }

  // Every plot file of the listing through the checker: the sketch files for their frame,
  // numbers and chains; each drawing against its cells and scale, which a second drawing
  // of the same options (into plot file 199) gives, and which must write the same records.
  void check_plots() {
    const std::int32_t n = std::clamp(tes::fundih.JOBI(60), 0, static_cast<std::int32_t>(tes::kPositions));
    const std::size_t sketches = tes::fundih.JOBI(75) == 1 ? static_cast<std::size_t>((n + 1) / 2) : 0;
    const std::vector<std::int32_t> options = drawing_options();
    ASSERT_EQ(plots.size(), sketches + options.size());
    for (std::size_t k = 0; k < sketches; ++k) check_file(plots[k], metacheck::Expect{});
    const std::int32_t counter = tes::fundih.JOBI(85);
    for (std::size_t k = 0; k < options.size(); ++k) {
      tes::fundih.JOBI(85) = 98;
      rt::Chars<14> name;
      std::int32_t status = 0;
      tes::bknzf(0, 0, 240, 165.6f, 1, options[k], name, status);
      EXPECT_EQ(drawn_part(lines_of("dat0007.199")), drawn_part(lines_of(plots[sketches + k]))) << plots[sketches + k];
      check_file(plots[sketches + k], expect_of_state());
    }
    tes::fundih.JOBI(85) = counter;
  }

  // The listing and every plot file compared with their golden files.
  void golden(const std::string& name, const std::vector<std::string>& lines) {
    timber_test::golden_listing(fs::path(DRAW_GOLDEN), name, lines);
    for (const std::string& p : plots) DrawTest::golden(p, name + "_" + p.substr(8) + ".met");
  }

  std::vector<std::string> plots;
  tes::Comdru saved_comdru_;
};

}  // namespace listtest
