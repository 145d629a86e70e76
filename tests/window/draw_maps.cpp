// A headless window program that draws lines and boxes, then lists the drawing stack's
// libraries (cairo, FreeType, fontconfig) mapped into the process (/proc/self/maps):
// none may be there. With the argument "text" it then selects a font and draws a line
// of text, and the drawing module must have brought all three. Ends with status 0 when
// the maps are as they should be, 3 when not.
#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "rt/runtime.h"
#include "window/qw.h"

namespace {

bool with_text = false;
bool maps_ok = false;

std::set<std::string> drawing_stack() {
  const std::regex stack(R"(/lib(cairo|freetype|fontconfig)[^/]*\.so)");
  std::ifstream maps("/proc/self/maps");
  std::set<std::string> found;
  for (std::string line; std::getline(maps, line);) {
    const std::size_t slash = line.find('/');
    if (slash != std::string::npos && std::regex_search(line, stack)) found.insert(line.substr(slash));
  }
  return found;
}

bool has(const std::set<std::string>& libs, const std::string& name) {
  for (const std::string& l : libs) {
    if (l.find("/lib" + name) != std::string::npos) return true;
  }
  return false;
}

int draw() {
  qw::Canvas& cv = qw::canvas();
  cv.clear(qw::kPalette16[1]);
  cv.set_color(15);
  cv.move_to(8, 8);
  cv.line_to(200, 100);
  cv.rectangle(qw::FillMode::Border, 10, 10, 120, 60);
  const std::set<std::string> before = drawing_stack();
  for (const std::string& f : before) std::printf("mapped before text: %s\n", f.c_str());
  maps_ok = before.empty();
  if (with_text) {
    if (cv.set_font("t'Terminal'h16w8") != 0) {
      std::printf("no font\n");
      return 0;
    }
    cv.move_to(8, 8);
    cv.out_text("Position :");
    const std::set<std::string> after = drawing_stack();
    for (const std::string& f : after) std::printf("mapped after text: %s\n", f.c_str());
    maps_ok = maps_ok && has(after, "cairo") && has(after, "freetype") && has(after, "fontconfig");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  rt::set_args(argc, argv);
  with_text = argc > 1 && std::string(argv[1]) == "text";
  const int status = qw::run_program(draw);
  if (status != 0) return status;
  return maps_ok ? 0 : 3;
}
