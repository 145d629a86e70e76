// A window program that draws a screen of text, shows its window and ends; then it lists
// every library of SDL's stack (SDL, its sound, Wayland and X input libraries) mapped
// into the process (/proc/self/maps) and ends with status 3 when there is one. A headless
// run must map none; the same program in a real window maps the display module's SDL.
#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "rt/runtime.h"
#include "window/qw.h"

namespace {

int draw() {
  qw::Canvas& cv = qw::canvas();
  cv.clear(qw::kPalette16[1]);
  cv.set_color(15);
  cv.move_to(8, 8);
  cv.out_text("Position :");
  qw::set_caption(qw::frame_window(), "window_maps");
  qw::show_window(qw::frame_window(), true);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  rt::set_args(argc, argv);
  const int status = qw::run_program(draw);
  if (status != 0) return status;
  // The libraries SDL brings: cairo links X11 and xcb itself, so those are not asked about.
  const std::regex sdl_stack(R"(/lib(SDL2|asound|pulse|wayland-|decor|xkbcommon|Xcursor|Xi|Xrandr|Xss)[^/]*\.so)");
  std::ifstream maps("/proc/self/maps");
  std::set<std::string> found;
  for (std::string line; std::getline(maps, line);) {
    const std::size_t slash = line.find('/');
    if (slash != std::string::npos && std::regex_search(line, sdl_stack)) found.insert(line.substr(slash));
  }
  for (const std::string& f : found) std::printf("mapped: %s\n", f.c_str());
  return found.empty() ? 0 : 3;
}
