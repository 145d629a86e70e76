// A headless window program that draws lines and boxes, then lists the drawing stack's
// libraries (cairo, FreeType, fontconfig) mapped into the process (/proc/self/maps):
// none may be there. Then, by its arguments:
//   text            with no font record, selects a font and draws a line of text: the
//                   font is looked up through fontconfig and drawn with FreeType, so the
//                   drawing module and the glyph module have brought all three;
//   record FILE     writes the font record (as tes-setup makes it) to FILE and ends;
//   recorded FILE   the same text with the font record FILE: the glyph module alone has
//                   brought FreeType, and neither cairo nor fontconfig is mapped;
//   unseen FILE     the same text in a run whose script writes no screen dump: no one
//                   sees the pixels, no glyph is drawn and none of the three is mapped.
// The text modes but "unseen" need a script with a shot command (TES_SCRIPT).
// Ends with status 0 when the maps are as they should be, 3 when not.
#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "rt/runtime.h"
#include "window/font.h"
#include "window/qw.h"

namespace {

enum class Mode { Lines, Text, Recorded, Unseen };
Mode mode = Mode::Lines;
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
  if (mode != Mode::Lines) {
    if (cv.set_font("t'Terminal'h16w8") != 0) {
      std::printf("no font\n");
      return 0;
    }
    cv.move_to(8, 8);
    cv.out_text("Position :");
    const std::set<std::string> after = drawing_stack();
    for (const std::string& f : after) std::printf("mapped after text: %s\n", f.c_str());
    if (mode == Mode::Text)
      maps_ok = maps_ok && has(after, "cairo") && has(after, "freetype") && has(after, "fontconfig");
    else if (mode == Mode::Unseen)
      maps_ok = maps_ok && after.empty();
    else
      maps_ok = maps_ok && has(after, "freetype") && !has(after, "cairo") && !has(after, "fontconfig");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  rt::set_args(argc, argv);
  const std::string what = argc > 1 ? argv[1] : "";
  if (what == "record" && argc > 2) {
    std::ofstream(argv[2]) << qw::font_record_text();
    return 0;
  }
  if (what == "text") {
    mode = Mode::Text;
    qw::use_font_record("/nonexistent/fonts.txt");
  } else if ((what == "recorded" || what == "unseen") && argc > 2) {
    mode = what == "recorded" ? Mode::Recorded : Mode::Unseen;
    qw::use_font_record(argv[2]);
  }
  const int status = qw::run_program(draw);
  if (status != 0) return status;
  return maps_ok ? 0 : 3;
}
