// The stroke font compiled from its source into a folder, for tests that draw through the
// screen plotter.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "font_source.h"
#include "window/qw.h"

namespace listing_test {

// Writes "ZGRA.DAT" compiled from the font source `source` into `folder`.
inline void install_stroke_font(const std::string& source, const std::string& folder) {
  mkfont::FontTables font;
  std::string error;
  std::ifstream src(source, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(src)), std::istreambuf_iterator<char>());
  ASSERT_TRUE(mkfont::compile(text, source, font, error)) << error;
  const auto bytes = mkfont::font_file(font);
  std::ofstream(folder + "/ZGRA.DAT", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The screen plotter's set-up of a test: the font in `folder`, which becomes the current
// folder, and a black 640 by 350 canvas. Returns the folder that was current.
inline std::filesystem::path start_screen_drawing(const std::string& source, const std::string& folder) {
  install_stroke_font(source, folder);
  std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  qw::set_window_config(640, 350);
  qw::canvas().clear(qw::rgb(0, 0, 0));
  return old;
}

}  // namespace listing_test
