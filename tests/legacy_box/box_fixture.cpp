#include "box_fixture.h"

#include <fstream>
#include <sstream>

#include "framework/screen/screen.h"
#include "incl/maske.h"
#include "incl/gracom.h"
#include "incl/paracm.h"
#include "incl/wincom.h"
#include "legacy/setup.h"
#include "window/window_state.h"

namespace legacy_box_test {

void BoxScreen::SetUp() {
  MaskTest::SetUp();
  clear_texts();
  tes::paracm = tes::Paracm{};
  tes::wincom = tes::Wincom{};
  tes::gracom = tes::Gracom{};
  // The screen parameters the start values take come from the installed configuration.
  std::int32_t status = 0;
  tes::Lbconf(status, 1, 0);
  ASSERT_EQ(status, 0);
  tes::set_legacy_start_values();
  // What loading the catalogue sets: the check box's captions.
  tes::paracm.BUTT1 = " korrigieren ";
  tes::paracm.BUTT2 = " \x81" "bergehen ";
  tes::paracm.BUTT3 = " alle \x81" "bergehen ";
  log_path_ = (home_ / "boxes.log").string();
  qw::detail::state().box_log_path = log_path_;
}

void BoxScreen::TearDown() {
  qw::detail::state().box_log_path.clear();
  clear_texts();
  MaskTest::TearDown();
}

std::vector<std::string> BoxScreen::box_log() const {
  std::ifstream in(log_path_);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

int BoxScreen::cell_colour(int row, int column) {
  const qw::CellGeometry g = qw::canvas().cell_geometry();
  return screen_test::pixel_index(g.x_margin + (column - 1) * g.cell_w + g.cell_w / 2,
                                  g.y_margin + (row - 1) * g.cell_h + g.cell_h / 2);
}

int BoxScreen::shot_colour(const std::vector<qw::Pixel>& shot, int x, int y) {
  return qw::palette_index(shot.at(static_cast<std::size_t>(y * qw::canvas().width() + x)));
}

int BoxScreen::slot(int s) { return tes::slot_colour(s); }

}  // namespace legacy_box_test
