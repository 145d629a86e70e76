// The canvas and the box log that the tests of boxes, dialogs and menus run on; the
// input is queued beforehand and the modal loops run on the test's thread.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "window/qw.h"
#include "window/window_state.h"

namespace modal_test {

inline std::string read_all(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// An 800 x 600 canvas with a 10 x 24 font, and the box log in a file of its own.
class LoggedCanvas : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(qw::set_window_config(800, 600));
    ASSERT_EQ(qw::canvas().set_font("t'Terminal'h24w10b"), 0);
    log_ = (std::filesystem::temp_directory_path() / ("qw_boxlog_" + std::to_string(::getpid()) + ".log")).string();
    std::ofstream(log_, std::ios::trunc).close();
    std::lock_guard<std::mutex> lock(qw::detail::state().mu);
    qw::detail::state().box_log_path = log_;
  }
  void TearDown() override {
    {
      std::lock_guard<std::mutex> lock(qw::detail::state().mu);
      qw::detail::state().box_log_path.clear();
    }
    qw::set_idle_hook({});
    std::filesystem::remove(log_);
    qw::Message m;
    while (qw::peek_message(m, true)) {
    }
  }

  std::string log_;
};

// The canvas filled with one colour, kept as it stood before a modal opened.
class Screen {
 public:
  explicit Screen(int colour) {
    qw::Canvas& cv = qw::canvas();
    cv.set_color(colour);
    cv.rectangle(qw::FillMode::Fill, 0, 0, cv.width() - 1, cv.height() - 1);
    cv.snapshot(pixels_);
    shadow_ = cv.shadow().dump_utf8();
  }
  // Pixels and text cells are back as they were.
  void expect_restored() const {
    std::vector<qw::Pixel> now;
    qw::canvas().snapshot(now);
    EXPECT_TRUE(now == pixels_);
    EXPECT_EQ(qw::canvas().shadow().dump_utf8(), shadow_);
  }

 private:
  std::vector<qw::Pixel> pixels_;
  std::string shadow_;
};

}  // namespace modal_test
