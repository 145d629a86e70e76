// Showing the pages in a window: one page at a time, page keys to turn, Esc to end.
#include <algorithm>

#include "framework/project/picture.h"
#include "rt/codepage.h"
#include "view.h"
#include "view_picture.h"
#include "window/qw.h"

namespace view {

namespace {

// The window: 80 columns of 8 pixels and lines of 12 pixels, like the PDF page a margin
// round it: two columns at each side and a line above the head and below the foot. The
// head takes two lines and a rule, the page's 60 lines follow, then a rule and the foot
// (up to three footer lines and the page number).
constexpr int kCellW = 8, kCellH = 12;
constexpr int kMarginX = 2 * kCellW, kMarginY = kCellH;
constexpr int kHeadRows = 3, kFootRows = 5;
// 12 + 3 * 12 = 48 pixels from the window's top.
constexpr int kBodyTop = kMarginY + kHeadRows * kCellH;
constexpr int kRows = kHeadRows + kLinesPerPage + kFootRows;
// 640 + 32 = 672 pixels wide, and 68 rows of 12 plus 24 = 840 pixels high.
constexpr int kWindowW = kColumns * kCellW + 2 * kMarginX, kWindowH = kRows * kCellH + 2 * kMarginY;
constexpr const char* kFont = "t'Courier New'h12w8";
constexpr const char* kBoldFont = "t'Courier New'h12w8e";

// A picture's virtual pixels scaled onto the window's cells.
class WindowTarget : public tes::PictureTarget {
 public:
  // The origin is the window row of the virtual screen's top; the left edge is the same for all
  // pictures.
  explicit WindowTarget(int origin_y) : y0_(origin_y) {}
  void set_colour(std::int32_t index) override {
    // White becomes black as in the PDF, because draw_page() paints on white.
    qw::canvas().set_color((index & 15) == 15 ? 0 : index & 15);
  }
  // The canvas applies the pattern itself and keeps it, so draw_page() sets the solid line again
  // after a picture.
  void set_pattern(std::uint16_t mask) override { qw::canvas().set_line_style(mask); }
  void line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    qw::Canvas& cv = qw::canvas();
    cv.move_to(sx(x1), sy(y1));
    cv.line_to(sx(x2), sy(y2));
  }
  void dot(std::int32_t x, std::int32_t y) override { qw::canvas().set_pixel(sx(x), sy(y)); }

 private:
  static int sx(std::int32_t x) {
    // Fractions are dropped: pixel 30 gives 30 * 8 / 25 = 9, and the last one, 1999, gives 639,
    // still inside the 80 columns. The product is formed in 64 bits so that a far coordinate does
    // not overflow it.
    return kMarginX + static_cast<int>(static_cast<long long>(x) * kCellW / kCellPixelsX);
  }
  int sy(std::int32_t y) const { return y0_ + static_cast<int>(static_cast<long long>(y) * kCellH / kCellPixelsY); }
  int y0_;
};

// Takes code page 850 text and passes it on unconverted, unlike the PDF. The plain font is put
// back after bold text, since the other calls rely on finding it set.
void text_at(int x, int y, const std::string& text850, bool bold) {
  qw::Canvas& cv = qw::canvas();
  if (bold) cv.set_font(kBoldFont);
  cv.move_to(x, y);
  cv.out_text(text850);
  if (bold) cv.set_font(kFont);
}

void rule(int y) {
  qw::Canvas& cv = qw::canvas();
  cv.move_to(kMarginX, y);
  cv.line_to(kMarginX + kColumns * kCellW - 1, y);
}

// Paints the whole page from scratch and loads its pictures from disk each time. The index must
// name an existing page.
void draw_page(const Layout& layout, const PageFrame& frame, std::size_t index, const std::string& folder,
               const tes::PictureFont& font) {
  qw::Canvas& cv = qw::canvas();
  cv.clear(qw::rgb(255, 255, 255));
  cv.set_line_style(qw::kSolidLine);
  cv.set_color(0);
  const std::array<std::string, 2> head = page_head(frame);
  text_at(kMarginX, kMarginY, head[0], false);
  text_at(kMarginX, kMarginY + kCellH, head[1], false);
  rule(kBodyTop - kCellH / 2);
  const Page& page = layout.pages[index];
  int row = 0;
  tes::PictureRun run;
  for (const Line& l : page.lines) {
    if (l.kind == Line::Warning) continue;
    const int y = kBodyTop + row * kCellH;
    // Set for each line, because a picture before it may have left another colour.
    cv.set_color(0);
    if (l.kind == Line::Text || l.kind == Line::Heading) {
      text_at(kMarginX, y, l.text, l.kind == Line::Heading);
    } else if (l.kind == Line::PictureStart) {
      const Picture& p = layout.pictures[static_cast<std::size_t>(l.picture)];
      std::string bytes;
      if (load_picture(folder, p, bytes)) {
        // The rectangle's first row must land on line y. If it is row 3, the origin lies 2 * 12 =
        // 24 pixels above y.
        WindowTarget target(y - (p.rect[3] - 1) * kCellH);
        const tes::PictureConfig config = virtual_screen(p);
        tes::PictureContext pc{config, font, run, target, {}};
        tes::interpret_picture(pc, tes::picture_lines_of(bytes));
        // Otherwise the picture's pattern would carry over to a later box and to the rule above
        // the foot.
        cv.set_line_style(qw::kSolidLine);
      } else {
        cv.set_color(0);
        // One pixel inside the picture's lines: with 21 lines the border runs from y + 1 to y +
        // 250.
        cv.rectangle(qw::FillMode::Border, kMarginX, y + 1, kMarginX + kColumns * kCellW - 1, y + p.lines * kCellH - 2);
        text_at(kMarginX + kCellW, y + 1, p.name, false);
        text_at(kMarginX + kCellW, y + kCellH + 1, "Fehler beim Oeffnen von Metafile!", false);
      }
    }
    ++row;
  }
  cv.set_color(0);
  // 48 + 60 * 12 = 768, whatever the number of lines on the page, so the foot does not move when
  // pages are turned.
  const int foot_top = kBodyTop + kLinesPerPage * kCellH;
  rule(foot_top + kCellH / 2);
  int r = 1;
  for (const std::string& l : page_foot(frame, index)) text_at(kMarginX, foot_top + kCellH * r++, l, false);
  qw::log_line("tes-view: Seite " + std::to_string(index + 1));
}

}  // namespace

// Runs the window until Esc or its closing and returns 0 for either. The font is loaded once, the
// pictures with each page drawn.
int show_pages(const Layout& layout, const PageFrame& frame, const std::string& folder, const std::string& font_path) {
  return qw::run_program([&]() -> int {
    tes::PictureFont font;
    load_font(font_path, font);
    qw::set_window_config(kWindowW, kWindowH);
    // Must come before the first draw_page(), which sets a font only for bold text.
    qw::canvas().set_font(kFont);
    qw::set_caption(qw::frame_window(), "tes-view");
    qw::show_window(qw::frame_window(), true);
    std::size_t page = 0;
    // The size is unsigned, so subtracting 1 from an empty list would wrap round to a huge number.
    const std::size_t last = layout.pages.empty() ? 0 : layout.pages.size() - 1;
    // draw_page() needs a page to index.
    if (layout.pages.empty()) return 0;
    draw_page(layout, frame, page, folder, font);
    for (;;) {
      qw::Message m;
      // A wait that brings no message is simply repeated.
      if (!qw::wait_message(m, -1)) continue;
      if (m.message == qw::WM_CLOSE) return 0;
      if (m.message != qw::WM_KEYDOWN) {
        qw::default_window_proc(m);
        continue;
      }
      std::size_t next = page;
      switch (m.wparam) {
        case qw::VK_ESCAPE: return 0;
        case qw::VK_NEXT:
        case qw::VK_DOWN:
        // Turning stops at the last page and does not wrap round to the first.
        case qw::VK_SPACE: next = std::min(page + 1, last); break;
        case qw::VK_PRIOR:
        case qw::VK_UP: next = page > 0 ? page - 1 : 0; break;
        case qw::VK_HOME: next = 0; break;
        case qw::VK_END: next = last; break;
        default: break;
      }
      // Other keys, and turning beyond either end, leave the page as it is without drawing it
      // again.
      if (next != page) {
        page = next;
        draw_page(layout, frame, page, folder, font);
      }
    }
  });
}

}  // namespace view
