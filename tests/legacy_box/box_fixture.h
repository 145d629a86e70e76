// A headless screen (800 x 600) with the legacy library's start values, the check box's
// captions, a box log in the test's folder and the tests' catalogue texts.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue_double.h"
#include "masks_fixture.h"
#include "window/qw.h"

namespace legacy_box_test {

class BoxScreen : public masks_test::MaskTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Lines of the box log so far.
  std::vector<std::string> box_log() const;
  // Colour index of the pixel in the middle of cell (row, column).
  static int cell_colour(int row, int column);
  // Colour index of pixel (x, y) in a recorded shot.
  static int shot_colour(const std::vector<qw::Pixel>& shot, int x, int y);
  // Colour index held by palette slot `slot`.
  static int slot(int s);

  std::string log_path_;
};

}  // namespace legacy_box_test
