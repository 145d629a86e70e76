// A screen with the mask system started, the fixture mask file in the working folder, and
// input from a key script played when the program waits.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../screen/screen_fixture.h"
#include "window/qw.h"

namespace masks_test {

class MaskTest : public screen_test::ScreenTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The commands (headless script language: key, text, click, rclick, move, menu, tick,
  // clipboard, numlock, expect-row, shot) are played one at a time whenever the program waits for input.
  // Running out of commands fails the test.
  void script(const std::string& text);
  int beeps() const;
  // Commands of the script not played yet.
  std::size_t script_left() const;
  // Rows recorded by the script's "expect-row ROW \"\"" lines, as they were then (UTF-8).
  std::vector<std::string>& captured();
  // The canvas's pixels at each "shot NAME" of the script (the name is not used).
  std::vector<std::vector<qw::Pixel>>& shots();
  std::vector<std::string>& boxes();
  // Text row (code page 850 bytes) and its UTF-8 form.
  static std::string row(int r);
  static std::string row_utf8(int r);
  // Characters first..first + n - 1 of row r as UTF-8.
  static std::string cells(int r, int first, int n);

  qw::Handle lib_ = 0, menu_ = 0;
};

}  // namespace masks_test
