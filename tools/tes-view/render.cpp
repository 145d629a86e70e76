// The pages as PDF (real text, pictures as lines) and as plain text.
#include <cmath>
#include <filesystem>
#include <vector>

#include "framework/project/picture.h"
#include "framework/project/project_files.h"
#include "rt/codepage.h"
#include "sys/files.h"
#include "sys/paths.h"
#include "view.h"
#include "view_picture.h"
#include "window/cairo_surface.h"
#include "window/canvas.h"

namespace view {

namespace {

// The page: A4 portrait; 80 columns of 6 points and 60 lines of 12 points, placed so that
// the cells fall on whole pixels at 300 dpi.
constexpr double kPageW = 595.28, kPageH = 841.89;
// At 300 dpi the left edge lies at pixel 240 and the top at pixel 200; a cell is 25 by 50 pixels.
constexpr double kLeft = 57.6, kTop = 48.0;
constexpr double kCellW = 6.0, kCellH = 12.0;
constexpr double kBaseline = 9.5;  // from the top of a line

// Rows outside the body are allowed: -3 gives 12 points for the first head line, 60 gives 768 for
// the rule above the foot.
double line_top(int i) { return kTop + i * kCellH; }

// A picture's virtual pixels on the page: 25 by 50 pixels a cell, 0.24 points each.
class PdfTarget : public tes::PictureTarget {
 public:
  // The origin is in points and marks where the virtual screen's top left corner falls, which may
  // be above the picture's own box.
  PdfTarget(qw::PdfDocument& pdf, double origin_x, double origin_y) : pdf_(pdf), x0_(origin_x), y0_(origin_y) {}
  void set_colour(std::int32_t index) override {
    // White does not show on paper: it prints black.
    const qw::Pixel p = (index & 15) == 15 ? qw::rgb(0, 0, 0) : qw::kPalette16[index & 15];
    pdf_.set_color(((p >> 16) & 255) / 255.0, ((p >> 8) & 255) / 255.0, (p & 255) / 255.0);
  }
  // Only kept here: line() cuts the line into solid runs by it, so no dash pattern is set in the
  // PDF.
  void set_pattern(std::uint16_t mask) override { mask_ = mask; }
  void line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    for_each_run(mask_, x1, y1, x2, y2, [&](int ax, int ay, int bx, int by) { segment(ax, ay, bx, by); });
  }
  void dot(std::int32_t x, std::int32_t y) override { segment(x, y, x, y); }

 private:
  // A run of pixels from a to b, both included: a line through the pixel centres that
  // reaches half a pixel beyond them.
  void segment(int ax, int ay, int bx, int by) {
    // A run from x = 3 to x = 7 has its centres at 3.5 and 7.5 and is drawn from 3.0 to 8.0: five
    // pixels, 1.2 points.
    double x1 = ax + 0.5, y1 = ay + 0.5, x2 = bx + 0.5, y2 = by + 0.5;
    const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    // A single pixel has no direction; taking the x axis makes it one pixel long and one wide.
    const double ux = len > 0 ? dx / len : 1.0, uy = len > 0 ? dy / len : 0.0;
    x1 -= ux * 0.5;
    y1 -= uy * 0.5;
    x2 += ux * 0.5;
    y2 += uy * 0.5;
    pdf_.line(x0_ + x1 * kPixel, y0_ + y1 * kPixel, x0_ + x2 * kPixel, y0_ + y2 * kPixel, kPixel);
  }
  qw::PdfDocument& pdf_;
  double x0_, y0_;
  std::uint16_t mask_ = 0xFFFF;
};

void box(qw::PdfDocument& pdf, double x1, double y1, double x2, double y2) {
  pdf.line(x1, y1, x2, y1, 0.5);
  pdf.line(x2, y1, x2, y2, 0.5);
  pdf.line(x2, y2, x1, y2, 0.5);
  pdf.line(x1, y2, x1, y1, 0.5);
}

}  // namespace

// Hands on the lit stretches of a patterned line, both ends included. With mask 0xFF00 a line from
// (0,0) to (19,0) gives two runs, x 0 to 7 and x 16 to 19.
void for_each_run(std::uint16_t mask, int x1, int y1, int x2, int y2,
                  const std::function<void(int, int, int, int)>& run) {
  if (mask == 0xFFFF) {
    run(x1, y1, x2, y2);
    return;
  }
  // The pixels of the line as the canvas steps them, bit 15 of the mask for the first.
  const long long dx = std::llabs(static_cast<long long>(x2) - x1), dy = std::llabs(static_cast<long long>(y2) - y1);
  // The longer axis sets the steps, so the line has n + 1 pixels. A single point has n = 0, and
  // the two lines that divide by n treat it apart.
  const long long n = std::max(dx, dy);
  bool in = false;
  int sx = 0, sy = 0, px = x1, py = y1;
  for (long long k = 0; k <= n; ++k) {
    const int x = n == 0 ? x1 : static_cast<int>(x1 + std::llround(double(x2 - double(x1)) * double(k) / double(n)));
    const int y = n == 0 ? y1 : static_cast<int>(y1 + std::llround(double(y2 - double(y1)) * double(k) / double(n)));
    const bool on = (mask >> (15 - k % 16)) & 1;
    if (on && !in) sx = x, sy = y;
    // The run ended on the pixel before this one, which px and py still hold.
    if (!on && in) run(sx, sy, px, py);
    in = on;
    px = x;
    py = y;
  }
  // A run that reaches the line's end has met no gap to close it.
  if (in) run(sx, sy, px, py);
}

// False covers a refused name as well as a missing or unreadable file; the PDF and the window then
// both draw a box with the name in the picture's place.
bool load_picture(const std::string& folder, const Picture& p, std::string& bytes) {
  if (p.refused) return false;
  const std::string entry = sys::find_entry(folder, rt::cp850_to_utf8(p.name));
  if (entry.empty()) return false;
  std::vector<std::uint8_t> b;
  const std::string path = (std::filesystem::path(folder) / entry).string();
  if (!sys::file_exists(path) || !tes::read_host_file(path, b)) return false;
  bytes.assign(b.begin(), b.end());
  return true;
}

// The screen a picture is interpreted for: 80 columns by 25 rows of page cells. That is 480 by 300
// points, or about 16.93 by 10.58 cm. Both targets use it, so they differ only in how they scale
// its pixels.
tes::PictureConfig virtual_screen(const Picture& p) {
  tes::PictureConfig c;
  c.screen_w = static_cast<float>(kColumns * kCellW / 72.0 * 2.54);
  c.screen_h = static_cast<float>(25 * kCellH / 72.0 * 2.54);
  c.vp_left = 0;
  // The last pixel row, not the height; rows count downwards from 0 at the top.
  c.vp_bottom = 25 * kCellPixelsY - 1;
  c.vp_right = kColumns * kCellPixelsX - 1;
  c.vp_top = 0;
  c.rect = p.rect;
  return c;
}

// Without a readable file the font stays as the caller made it, and the pages are still produced.
void load_font(const std::string& font_path, tes::PictureFont& font) {
  std::vector<std::uint8_t> b;
  if (!font_path.empty() && sys::file_exists(font_path) && tes::read_host_file(font_path, b))
    tes::read_picture_font(b, font);
}

// The text form of the pages, in UTF-8 and without trailing blanks. It is the one output that
// shows the warnings for unknown control records.
std::string page_text(const Layout& layout, const PageFrame& frame) {
  std::string out;
  const auto add = [&](const std::string& l850) { out += rt::cp850_to_utf8(l850.substr(0, rt::len_trim(l850))) + '\n'; };
  const std::string rule(kColumns, '-');
  for (std::size_t i = 0; i < layout.pages.size(); ++i) {
    // The form feed stands between pages, so none follows the last.
    if (i > 0) out += '\f';
    for (const std::string& l : page_head(frame)) add(l);
    out += rule + '\n';
    for (const Line& l : layout.pages[i].lines) {
      switch (l.kind) {
        case Line::PictureStart: {
          const Picture& p = layout.pictures[static_cast<std::size_t>(l.picture)];
          // The picture's other lines come out empty, so it takes as many lines here as on the
          // page.
          out += "[Bild " + rt::cp850_to_utf8(p.name) + "]";
          break;
        }
        case Line::PictureRest:
          break;
        default:
          out += rt::cp850_to_utf8(l.text.substr(0, rt::len_trim(l.text)));
      }
      out += '\n';
    }
    out += rule + '\n';
    for (const std::string& l : page_foot(frame, i)) add(l);
  }
  return out;
}

bool write_outputs(const Layout& layout, const PageFrame& frame, const std::string& folder, const std::string& font_path,
                   const std::string& pdf_path, const std::string& txt_path, std::string& error) {
  tes::PictureFont font;
  load_font(font_path, font);
  tes::PictureRun run;

  // The document is written to temp_path(), and commit() is reached only after close() has
  // succeeded.
  sys::FileReplacement pdf_file(pdf_path);
  if (pdf_file.error() != 0) {
    error = "PDF kann nicht geschrieben werden: " + pdf_path;
    return false;
  }
  {
    // The block ends the document's life before the commit below.
    qw::PdfDocument pdf;
    if (!pdf.open(pdf_file.temp_path(), kPageW, kPageH)) {
      error = "PDF kann nicht geschrieben werden: " + pdf_path;
      return false;
    }
    // Scales the font so that one character advances exactly one cell of 6 points. If 10 points
    // advanced 6.02, the size would be about 9.97.
    const double size = 10.0 * kCellW / pdf.char_advance(10.0);
    for (std::size_t pi = 0; pi < layout.pages.size(); ++pi) {
      if (pi > 0) pdf.next_page();
      int row = 0;
      for (const Line& l : layout.pages[pi].lines) {
        // Skipped without counting a row, as in Builder::used(); otherwise the lines after it
        // would slide down towards the foot.
        if (l.kind == Line::Warning) continue;
        const double y = line_top(row);
        if (l.kind == Line::Text || l.kind == Line::Heading) {
          const std::size_t n = rt::len_trim(l.text);
          if (n > 0) pdf.text(kLeft, y + kBaseline, rt::cp850_to_utf8(l.text.substr(0, n)), size, l.kind == Line::Heading);
        } else if (l.kind == Line::PictureStart) {
          const Picture& p = layout.pictures[static_cast<std::size_t>(l.picture)];
          std::string bytes;
          if (load_picture(folder, p, bytes)) {
            // The rectangle's first row lies on the box's first line.
            PdfTarget target(pdf, kLeft, y - (p.rect[3] - 1) * kCellH);
            const tes::PictureConfig config = virtual_screen(p);
            tes::PictureContext pc{config, font, run, target, {}};
            tes::interpret_picture(pc, tes::picture_lines_of(bytes));
            // The picture leaves its last colour set, and the text after it must be black again.
            pdf.set_color(0, 0, 0);
          } else {
            // The box stays one point inside the picture's lines at top and bottom, clear of the
            // text above and below.
            const double bottom = y + p.lines * kCellH;
            box(pdf, kLeft, y + 1, kLeft + kColumns * kCellW, bottom - 1);
            pdf.text(kLeft + kCellW, y + kBaseline, rt::cp850_to_utf8(p.name), size);
            // On a picture of one line the message would fall on the next line's text.
            if (p.lines > 1) pdf.text(kLeft + kCellW, y + kCellH + kBaseline, "Fehler beim Oeffnen von Metafile!", size);
          }
        }
        ++row;
      }
      // The frame: the head above the page's lines, the foot below them, each set off
      // by a rule.
      const auto frame_line = [&](int r, const std::string& l850) {
        const std::size_t n = rt::len_trim(l850);
        if (n > 0) pdf.text(kLeft, line_top(r) + kBaseline, rt::cp850_to_utf8(l850.substr(0, n)), size);
      };
      const std::array<std::string, 2> head = page_head(frame);
      // The head takes rows -3 and -2. Row -1 holds the rule, 6 points down and so in the middle
      // of the line.
      frame_line(-3, head[0]);
      frame_line(-2, head[1]);
      const double right = kLeft + kColumns * kCellW;
      pdf.line(kLeft, line_top(-1) + 6, right, line_top(-1) + 6, 0.5);
      pdf.line(kLeft, line_top(kLinesPerPage) + 6, right, line_top(kLinesPerPage) + 6, 0.5);
      int r = kLinesPerPage + 1;
      // The foot starts in row 61, under the rule in row 60. With three footer lines the page
      // number stands in row 64, which ends at 828 of the page's 841.89 points.
      for (const std::string& l : page_foot(frame, pi)) frame_line(r++, l);
    }
    if (!pdf.close()) {
      error = "PDF kann nicht geschrieben werden: " + pdf_path;
      return false;
    }
  }
  if (pdf_file.commit() != 0) {
    error = "PDF kann nicht geschrieben werden: " + pdf_path;
    return false;
  }
  // The PDF is already in place here, so a failure leaves it there without its new text file.
  if (sys::replace_file(txt_path, page_text(layout, frame)) != 0) {
    error = "Textdatei kann nicht geschrieben werden: " + txt_path;
    return false;
  }
  return true;
}

}  // namespace view
