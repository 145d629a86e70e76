// A headless screen (800 x 600) with the legacy library's start values, a box log in the
// test's folder and a catalogue of the tests' texts written by the catalogue generator.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "masks_fixture.h"
#include "window/qw.h"

namespace legacy_box_test {

class BoxScreen : public masks_test::MaskTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Text n of the catalogue (UTF-8 here, code page 850 there): the catalogue is written
  // again and loaded.
  void set_text(std::int32_t n, const std::string& utf8);
  // Lines of the box log so far.
  std::vector<std::string> box_log() const;
  // Colour index of the pixel in the middle of cell (row, column).
  static int cell_colour(int row, int column);
  // Colour index of pixel (x, y) in a recorded shot.
  static int shot_colour(const std::vector<qw::Pixel>& shot, int x, int y);
  // Colour index held by palette slot `slot`.
  static int slot(int s);

  std::string log_path_;
  std::map<std::int32_t, std::string> texts_;
};

}  // namespace legacy_box_test
