/*
 * Gives modal boxes a place to draw on the program's canvas and leaves that canvas as it was. A
 * surface copies the pixels and drawing state on construction, draws through the canvas, and puts
 * both back on destruction, so its lifetime must enclose the drawing. The remaining helpers supply
 * a fallback font, run the idle hook, quote log texts and keep track of the innermost open modal.
 */
#include "window/dialog_view.h"

#include <algorithm>

#include "rt/codepage.h"

namespace qw::detail {

ModalSurface::ModalSurface(int x1, int y1, int x2, int y2) : cv_(canvas()), geo_(cv_.cell_geometry()) {
  ensure_font(cv_);
  // Read again because setting a font may change the cell size.
  geo_ = cv_.cell_geometry();
  // Widen to whole cells, so that the shadow under the box comes back too.
  auto snap_down = [](int v, int m, int c) { return v - ((v - m) % c + c) % c; };
  // With a margin of 4 and 8 pixel cells, 2 snaps down to -4 and is then cut to 0.
  x1_ = std::max(0, snap_down(std::min(x1, x2), geo_.x_margin, geo_.cell_w));
  y1_ = std::max(0, snap_down(std::min(y1, y2), geo_.y_margin, geo_.cell_h));
  x2_ = snap_down(std::max(x1, x2), geo_.x_margin, geo_.cell_w) + geo_.cell_w - 1;
  y2_ = snap_down(std::max(y1, y2), geo_.y_margin, geo_.cell_h) + geo_.cell_h - 1;
  x2_ = std::min(x2_, cv_.width() - 1);
  y2_ = std::min(y2_, cv_.height() - 1);
  saved_.resize(cv_.image_size(x1_, y1_, x2_, y2_));
  cv_.get_image(x1_, y1_, x2_, y2_, saved_);
  colour_ = cv_.color_rgb();
  style_ = cv_.line_style();
  cv_.fill_mask(mask_);
  cv_.current_point(cur_x_, cur_y_);
  cv_.set_line_style(kSolidLine);
  cv_.set_solid_fill();
}

ModalSurface::~ModalSurface() {
  // Pset overwrites what the box drew instead of combining with it.
  cv_.put_image(x1_, y1_, saved_, PutAction::Pset);
  cv_.set_color_rgb(colour_);
  cv_.set_line_style(style_);
  cv_.set_fill_mask(mask_);
  cv_.move_to(cur_x_, cur_y_);
}

void ModalSurface::fill(int x1, int y1, int x2, int y2, int colour) {
  cv_.set_color(colour);
  cv_.rectangle(FillMode::Fill, x1, y1, x2, y2);
}

void ModalSurface::border(int x1, int y1, int x2, int y2, int colour) {
  cv_.set_color(colour);
  cv_.rectangle(FillMode::Border, x1, y1, x2, y2);
}

void ModalSurface::text(int x, int y, std::string_view text1252, int colour) {
  std::u32string u;
  for (unsigned char c : text1252) {
    if (c == 0) break;
    u += rt::cp1252_to_unicode(c);
  }
  text_u32(x, y, u, colour);
}

void ModalSurface::text_u32(int x, int y, std::u32string_view text, int colour) {
  cv_.set_color(colour);
  cv_.move_to(x, y);
  cv_.out_text_u32(text);
}

void ensure_font(Canvas& cv) {
  if (cv.has_font()) return;
  const CellGeometry g = cv.cell_geometry();
  const std::string def = "t'Terminal'h" + std::to_string(g.cell_h) + "w" + std::to_string(g.cell_w) + "b";
  // The second font is a fixed fallback for when none fits the cell size.
  if (cv.set_font(def) != 0) cv.set_font("t'Terminal'h16w8b");
}

void run_idle_hook() {
  // The hook is copied under the lock and called after its release, so it may take the same mutex
  // itself.
  std::function<void()> hook;
  {
    std::lock_guard<std::mutex> lock(state().mu);
    hook = state().idle_hook;
  }
  if (hook) hook();
}

std::string quote(std::string_view utf8) {
  std::string r = "\"";
  for (char c : utf8) {
    if (c == '"' || c == '\\') r += '\\';
    if (c == '\n' || c == '\t') {
      r += c == '\n' ? "\\n" : "\\t";
      continue;
    }
    r += c;
  }
  return r + "\"";
}

std::string quote1252(std::string_view text1252) {
  return quote(rt::cp1252_to_utf8(text1252.substr(0, text1252.find('\0'))));
}

// Remembers the modal already open, so nested ones must close in reverse order.
ModalScope::ModalScope(ModalBase* m) : previous_(state().modal) { state().modal = m; }
ModalScope::~ModalScope() { state().modal = previous_; }

}  // namespace qw::detail
