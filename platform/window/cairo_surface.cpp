// Cairo on the canvas buffer (arcs, thick lines, turned text, PNG) and PDF documents,
// through the drawing module (draw_module.h), loaded at the first of them.
#include "window/cairo_surface.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>
#include <string>
#include <vector>

#include "rt/codepage.h"
#include "rt/fpenv.h"
#include "window/canvas.h"
#include "window/draw_module.h"
#include "window/font.h"

namespace qw {

namespace {

// Cairo sets the unused top byte of the pixels it touches; the canvas keeps it 0.
void clear_top_bytes(PixelBuffer& px, int width, int height, double x1, double y1,
                     double x2, double y2) {
  const auto clampx = [&](double v) { return static_cast<int>(std::clamp(v, -1.0, double(width))); };
  const auto clampy = [&](double v) { return static_cast<int>(std::clamp(v, -1.0, double(height))); };
  const int xa = std::max(0, clampx(std::floor(std::min(x1, x2))) - 1);
  const int ya = std::max(0, clampy(std::floor(std::min(y1, y2))) - 1);
  const int xb = std::min(width - 1, clampx(std::ceil(std::max(x1, x2))) + 1);
  const int yb = std::min(height - 1, clampy(std::ceil(std::max(y1, y2))) + 1);
  for (int y = ya; y <= yb; ++y)
    for (int x = xa; x <= xb; ++x)
      px[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] &= 0x00FFFFFFu;
}

}  // namespace

bool write_png_file(const std::string& path, std::span<const std::uint32_t> pixels, int width,
                    int height) {
  if (width <= 0 || height <= 0 ||
      pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return false;
  const TesDrawTable& draw = detail::draw_table();
  rt::FpGuard guard;
  // Cairo wants a writable buffer; copy so that the caller's pixels stay const.
  std::vector<std::uint32_t> copy(pixels.begin(),
                                  pixels.begin() + static_cast<std::ptrdiff_t>(width) * height);
  return draw.write_png(path.c_str(), copy.data(), width, height) == 1;
}

bool Canvas::write_png(const std::string& path) const {
  std::vector<Pixel> copy;
  snapshot(copy);
  return write_png_file(path, copy, width_, height_);
}

void Canvas::arc(int left, int top, int right, int bottom, int x_start, int y_start, int x_end,
                 int y_end) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  // The box excludes its right and bottom edge; the path runs through pixel centres.
  const double rx = (right - left - 1) / 2.0, ry = (bottom - top - 1) / 2.0;
  if (rx < 0 || ry < 0 || unseen_) return;
  const double cx = left + 0.5 + rx, cy = top + 0.5 + ry;
  const TesDrawTable& draw = detail::draw_table();
  std::lock_guard<std::mutex> lock(mutex_);
  {
    rt::FpGuard guard;
    const double sx = std::max(rx, 0.5), sy = std::max(ry, 0.5);
    const double a0 = std::atan2((y_start + 0.5 - cy) / sy, (x_start + 0.5 - cx) / sx);
    double a1 = std::atan2((y_end + 0.5 - cy) / sy, (x_end + 0.5 - cx) / sx);
    if (a1 >= a0) a1 -= 2 * std::numbers::pi;  // counter-clockwise on the screen: decreasing angles
    draw.arc(pixels_.data(), width_, height_, colour_, cx, cy, sx, sy, a0, a1);
  }
  clear_top_bytes(pixels_, width_, height_, left, top, right, bottom);
  touch();
}

void Canvas::turned_text(std::string_view bytes, double degrees, int height, bool bold, TextCodePage cp) {
  bytes = bytes.substr(0, bytes.find('\0'));
  if (bytes.empty() || !(height > 0) || !std::isfinite(degrees) || unseen_) return;
  const std::string utf8 = cp == TextCodePage::Ansi1252 ? rt::cp1252_to_utf8(bytes) : rt::cp850_to_utf8(bytes);
  const TesDrawTable& draw = detail::draw_table();
  std::lock_guard<std::mutex> lock(mutex_);
  double reach = height;
  {
    rt::FpGuard guard;
    reach += draw.turned_text(pixels_.data(), width_, height_, colour_, cur_x_, cur_y_, utf8.c_str(), degrees,
                              height, bold ? 1 : 0);
  }
  clear_top_bytes(pixels_, width_, height_, cur_x_ - reach, cur_y_ - reach, cur_x_ + reach, cur_y_ + reach);
  touch();
}

void Canvas::thick_line(double x1, double y1, double x2, double y2, double thickness) {
  if (!(thickness > 0) || !std::isfinite(thickness) || !std::isfinite(x1) || !std::isfinite(y1) ||
      !std::isfinite(x2) || !std::isfinite(y2) || unseen_)
    return;
  const TesDrawTable& draw = detail::draw_table();
  std::lock_guard<std::mutex> lock(mutex_);
  {
    rt::FpGuard guard;
    draw.thick_line(pixels_.data(), width_, height_, colour_, x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5, thickness);
  }
  const double m = thickness / 2 + 1;
  clear_top_bytes(pixels_, width_, height_, std::min(x1, x2) - m, std::min(y1, y2) - m,
                  std::max(x1, x2) + m, std::max(y1, y2) + m);
  touch();
}

// ---- PDF -----------------------------------------------------------------------------

struct PdfDocument::Impl {
  void* doc = nullptr;  // the module's document
};

PdfDocument::PdfDocument() : impl_(std::make_unique<Impl>()) {}

PdfDocument::~PdfDocument() { close(); }

bool PdfDocument::open(const std::string& path, double width_pt, double height_pt) {
  close();
  const TesDrawTable& draw = detail::draw_table();
  rt::FpGuard guard;
  // The text of documents is in the recorded font files, as the screen's is, so that a
  // document asks fontconfig (and reads its configuration) only for a style with no
  // recorded file. The module is told again only when the record names other files.
  static std::mutex faces_mutex;
  static std::string told[2];
  static int told_index[2] = {};
  {
    std::lock_guard<std::mutex> lock(faces_mutex);
    for (int bold = 0; bold < 2; ++bold) {
      std::string file;
      int index = 0;
      if (!recorded_default_face(bold == 1, file, index)) file.clear();
      if (file == told[bold] && index == told_index[bold]) continue;
      if (file.empty() || draw.pdf_use_face(bold, file.c_str(), index) != 1) {
        draw.pdf_use_face(bold, nullptr, 0);
        file.clear();
        index = 0;
      }
      told[bold] = file;
      told_index[bold] = index;
    }
  }
  impl_->doc = draw.pdf_open(path.c_str(), width_pt, height_pt);
  return impl_->doc != nullptr;
}

bool PdfDocument::is_open() const { return impl_->doc != nullptr; }

void PdfDocument::next_page() {
  if (!impl_->doc) return;
  rt::FpGuard guard;
  detail::draw_table().pdf_next_page(impl_->doc);
}

double PdfDocument::text(double x, double y, std::string_view utf8, double size, bool bold) {
  if (!impl_->doc) return 0;
  rt::FpGuard guard;
  const std::string s(utf8);
  return detail::draw_table().pdf_text(impl_->doc, x, y, s.c_str(), size, bold ? 1 : 0);
}

double PdfDocument::char_advance(double size) const {
  if (!impl_->doc) return 0;
  rt::FpGuard guard;
  return detail::draw_table().pdf_char_advance(impl_->doc, size);
}

void PdfDocument::line(double x1, double y1, double x2, double y2, double width_pt) {
  if (!impl_->doc) return;
  rt::FpGuard guard;
  detail::draw_table().pdf_line(impl_->doc, x1, y1, x2, y2, width_pt);
}

void PdfDocument::set_color(double r, double g, double b) {
  if (!impl_->doc) return;
  rt::FpGuard guard;
  detail::draw_table().pdf_set_color(impl_->doc, std::clamp(r, 0.0, 1.0), std::clamp(g, 0.0, 1.0),
                                     std::clamp(b, 0.0, 1.0));
}

bool PdfDocument::close() {
  if (!impl_->doc) return true;
  rt::FpGuard guard;
  const bool ok = detail::draw_table().pdf_close(impl_->doc) == 1;
  impl_->doc = nullptr;
  return ok;
}

}  // namespace qw
