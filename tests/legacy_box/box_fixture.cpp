/*
 * Gives each test a reset screen state, its own text catalogue and its own box log, and reads
 * colours back from the canvas. The common blocks are cleared first, then the configuration is
 * read, and only then are the start values set that depend on it. The catalogue path must be in
 * place before the first set_text, which writes the catalogue file and loads it again. TearDown
 * detaches the log before the base class cleans up.
 */
#include "box_fixture.h"

#include <fstream>
#include <sstream>

#include "catalogue_source.h"
#include "framework/screen/screen.h"
#include "incl/allgpf.h"
#include "incl/txtvux.h"
#include "legacy/catalogue.h"
#include "rt/codepage.h"
#include "rt/units.h"
#include "incl/maske.h"
#include "incl/gracom.h"
#include "incl/paracm.h"
#include "incl/wincom.h"
#include "legacy/setup.h"
#include "window/window_state.h"

namespace legacy_box_test {

void BoxScreen::SetUp() {
  MaskTest::SetUp();
  tes::paracm = tes::Paracm{};
  tes::wincom = tes::Wincom{};
  tes::gracom = tes::Gracom{};
  tes::txtvux = tes::Txtvux{};
  // The screen parameters the start values take come from the installed configuration.
  std::int32_t status = 0;
  tes::Lbconf(status, 1, 0);
  ASSERT_EQ(status, 0);
  tes::set_legacy_start_values();
  // The catalogue folder is path-table entry 8.
  tes::allgpf.path[7] = "\\TESSARO\\P1W\\";
  tes::allgpf.path_len[7] = 13;
  texts_.clear();
  set_text(1, "");
  log_path_ = (home_ / "boxes.log").string();
  qw::detail::state().box_log_path = log_path_;
}

void BoxScreen::TearDown() {
  qw::detail::state().box_log_path.clear();
  rt::close_all();
  MaskTest::TearDown();
}

void BoxScreen::set_text(std::int32_t n, const std::string& utf8) {
  texts_[n] = rt::utf8_to_cp850(utf8);
  std::vector<mkcat::Entry> entries;
  // The file is written from the whole map, so texts set earlier survive a later call.
  for (const auto& [k, t] : texts_) entries.push_back(mkcat::Entry{k, t, 0, 0});
  std::string error;
  ASSERT_TRUE(mkcat::write_catalogue(entries, program_.string(), error)) << error;
  tes::Intxtn();
}

std::vector<std::string> BoxScreen::box_log() const {
  std::ifstream in(log_path_);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// Rows and columns count from 1. With cells 10 wide, column 40 is probed 395 pixels right of the
// margin.
int BoxScreen::cell_colour(int row, int column) {
  const qw::CellGeometry g = qw::canvas().cell_geometry();
  return screen_test::pixel_index(g.x_margin + (column - 1) * g.cell_w + g.cell_w / 2,
                                  g.y_margin + (row - 1) * g.cell_h + g.cell_h / 2);
}

int BoxScreen::shot_colour(const std::vector<qw::Pixel>& shot, int x, int y) {
  // A shot is stored row by row from the top, and at() throws for an index beyond it.
  return qw::palette_index(shot.at(static_cast<std::size_t>(y * qw::canvas().width() + x)));
}

int BoxScreen::slot(int s) { return tes::slot_colour(s); }

}  // namespace legacy_box_test
