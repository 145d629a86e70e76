// Cairo on the canvas buffer (arcs, thick lines, PNG) and PDF documents.
#include "window/cairo_surface.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "rt/codepage.h"
#include "rt/fpenv.h"
#include "window/canvas.h"

namespace qw {

namespace {

constexpr const char* kMonoFamily = "DejaVu Sans Mono";

// A cairo context drawing straight into an XRGB buffer, without antialiasing, so that
// every touched pixel takes exactly the drawing colour.
class BufferContext {
 public:
  BufferContext(std::uint32_t* data, int width, int height) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width);
    surface_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(data),
                                                   CAIRO_FORMAT_RGB24, width, height, stride);
    cr_ = cairo_create(surface_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  }
  ~BufferContext() {
    cairo_surface_flush(surface_);
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  BufferContext(const BufferContext&) = delete;
  BufferContext& operator=(const BufferContext&) = delete;

  cairo_t* cr() const { return cr_; }
  void set_colour(Pixel p) const {
    cairo_set_source_rgb(cr_, ((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0,
                         (p & 0xFF) / 255.0);
  }

 private:
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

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
  rt::FpGuard guard;
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width);
  if (stride != width * 4) return false;
  // Cairo wants a writable buffer; copy so that the caller's pixels stay const.
  std::vector<std::uint32_t> copy(pixels.begin(),
                                  pixels.begin() + static_cast<std::ptrdiff_t>(width) * height);
  cairo_surface_t* s = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(copy.data()), CAIRO_FORMAT_RGB24, width, height, stride);
  const cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
  return st == CAIRO_STATUS_SUCCESS;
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
  if (rx < 0 || ry < 0) return;
  const double cx = left + 0.5 + rx, cy = top + 0.5 + ry;
  std::lock_guard<std::mutex> lock(mutex_);
  {
    rt::FpGuard guard;
    BufferContext bc(pixels_.data(), width_, height_);
    cairo_t* cr = bc.cr();
    bc.set_colour(colour_);
    cairo_set_line_width(cr, 1.0);
    const double sx = std::max(rx, 0.5), sy = std::max(ry, 0.5);
    const double a0 = std::atan2((y_start + 0.5 - cy) / sy, (x_start + 0.5 - cx) / sx);
    double a1 = std::atan2((y_end + 0.5 - cy) / sy, (x_end + 0.5 - cx) / sx);
    if (a1 >= a0) a1 -= 2 * std::numbers::pi;  // counter-clockwise on the screen: decreasing angles
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, sx, sy);
    cairo_arc_negative(cr, 0, 0, 1, a0, a1);
    cairo_restore(cr);
    cairo_stroke(cr);
  }
  clear_top_bytes(pixels_, width_, height_, left, top, right, bottom);
  touch();
}

void Canvas::turned_text(std::string_view bytes, double degrees, int height, bool bold, TextCodePage cp) {
  bytes = bytes.substr(0, bytes.find('\0'));
  if (bytes.empty() || !(height > 0) || !std::isfinite(degrees)) return;
  const std::string utf8 = cp == TextCodePage::Ansi1252 ? rt::cp1252_to_utf8(bytes) : rt::cp850_to_utf8(bytes);
  std::lock_guard<std::mutex> lock(mutex_);
  double reach = height;
  {
    rt::FpGuard guard;
    BufferContext bc(pixels_.data(), width_, height_);
    cairo_t* cr = bc.cr();
    bc.set_colour(colour_);
    cairo_select_font_face(cr, kMonoFamily, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    // The height is the character cell's, ascent and descent, as the canvas fonts take it.
    constexpr double kProbe = 100.0;
    cairo_set_font_size(cr, kProbe);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    const double cell = (fe.ascent + fe.descent) / kProbe;
    cairo_set_font_size(cr, cell > 0 ? height / cell : height);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, utf8.c_str(), &ext);
    reach += std::fabs(ext.x_advance) + std::fabs(ext.width);
    cairo_translate(cr, cur_x_, cur_y_);
    // Screen y runs downwards: counter-clockwise on the screen is a negative turn.
    cairo_rotate(cr, -degrees * std::numbers::pi / 180.0);
    cairo_move_to(cr, 0, 0);
    cairo_show_text(cr, utf8.c_str());
  }
  clear_top_bytes(pixels_, width_, height_, cur_x_ - reach, cur_y_ - reach, cur_x_ + reach, cur_y_ + reach);
  touch();
}

void Canvas::thick_line(double x1, double y1, double x2, double y2, double thickness) {
  if (!(thickness > 0) || !std::isfinite(thickness) || !std::isfinite(x1) || !std::isfinite(y1) ||
      !std::isfinite(x2) || !std::isfinite(y2))
    return;
  std::lock_guard<std::mutex> lock(mutex_);
  {
    rt::FpGuard guard;
    BufferContext bc(pixels_.data(), width_, height_);
    cairo_t* cr = bc.cr();
    bc.set_colour(colour_);
    cairo_set_line_width(cr, thickness);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_move_to(cr, x1 + 0.5, y1 + 0.5);
    cairo_line_to(cr, x2 + 0.5, y2 + 0.5);
    cairo_stroke(cr);
  }
  const double m = thickness / 2 + 1;
  clear_top_bytes(pixels_, width_, height_, std::min(x1, x2) - m, std::min(y1, y2) - m,
                  std::max(x1, x2) + m, std::max(y1, y2) + m);
  touch();
}

// ---- PDF -----------------------------------------------------------------------------

struct PdfDocument::Impl {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
};

PdfDocument::PdfDocument() : impl_(std::make_unique<Impl>()) {}

PdfDocument::~PdfDocument() { close(); }

bool PdfDocument::open(const std::string& path, double width_pt, double height_pt) {
  close();
  rt::FpGuard guard;
  cairo_surface_t* s = cairo_pdf_surface_create(path.c_str(), width_pt, height_pt);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return false;
  }
  impl_->surface = s;
  impl_->cr = cairo_create(s);
  cairo_set_source_rgb(impl_->cr, 0, 0, 0);
  return cairo_status(impl_->cr) == CAIRO_STATUS_SUCCESS;
}

bool PdfDocument::is_open() const { return impl_->cr != nullptr; }

void PdfDocument::next_page() {
  if (!impl_->cr) return;
  rt::FpGuard guard;
  cairo_show_page(impl_->cr);
}

double PdfDocument::text(double x, double y, std::string_view utf8, double size, bool bold) {
  if (!impl_->cr) return 0;
  rt::FpGuard guard;
  cairo_t* cr = impl_->cr;
  cairo_select_font_face(cr, kMonoFamily, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  const std::string s(utf8);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, s.c_str(), &ext);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, s.c_str());
  return ext.x_advance;
}

double PdfDocument::char_advance(double size) const {
  if (!impl_->cr) return 0;
  rt::FpGuard guard;
  cairo_t* cr = impl_->cr;
  cairo_select_font_face(cr, kMonoFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, "M", &ext);
  return ext.x_advance;
}

void PdfDocument::line(double x1, double y1, double x2, double y2, double width_pt) {
  if (!impl_->cr) return;
  rt::FpGuard guard;
  cairo_t* cr = impl_->cr;
  cairo_set_line_width(cr, width_pt);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_stroke(cr);
}

void PdfDocument::set_color(double r, double g, double b) {
  if (!impl_->cr) return;
  rt::FpGuard guard;
  cairo_set_source_rgb(impl_->cr, std::clamp(r, 0.0, 1.0), std::clamp(g, 0.0, 1.0),
                       std::clamp(b, 0.0, 1.0));
}

bool PdfDocument::close() {
  if (!impl_->surface) return true;
  rt::FpGuard guard;
  const bool ok = cairo_status(impl_->cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(impl_->cr);
  cairo_surface_finish(impl_->surface);
  const bool ok2 = cairo_surface_status(impl_->surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(impl_->surface);
  impl_->cr = nullptr;
  impl_->surface = nullptr;
  return ok && ok2;
}

}  // namespace qw
