// The screens of ZLT2_1 on a headless screen: the installed input mask file, help files
// and grade file in the working folder, the stroke font for the sketches, an empty link
// table of the program's shape and the record at the defaults of a new position. The
// messages shown are logged by their help numbers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "help_log.h"
#include "incl/arb1_zlt2.h"
#include "masks_fixture.h"

namespace zlt2_1_test {

class ScreenTest : public masks_test::MaskTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs a screen with the key script; the screen's result.
  std::int32_t run(const std::string& keys, const std::function<void(std::int32_t&)>& screen);
  // The help numbers of the messages shown, in order.
  const std::vector<int>& messages() const { return shown_; }
  tes::Arb1Zlt2& rec() { return tes::arb1_zlt2; }
  // Links entry (i, j, k) of the link table to POS2 with a stored value of 20.
  static void link(std::int32_t i, std::int32_t j, std::int32_t k);

  std::vector<int> shown_;
  std::unique_ptr<masks_test::HelpLog> help_log_;
  tes::Arb1Zlt2 saved_;
};

}  // namespace zlt2_1_test
