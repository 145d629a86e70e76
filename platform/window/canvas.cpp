// The canvas: state, exact integer primitives, graphic text and the shadow's upkeep.
#include "window/canvas.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <fstream>

#include "rt/codepage.h"
#include "window/draw_box.h"

namespace qw {

namespace {

// Buffers from half a huge page up are mapped on their own, in whole huge pages aligned
// to one, and offered to the kernel as huge pages; smaller ones come from calloc.
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kHugeFrom = kHugePage / 2;

std::size_t huge_extent(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

// `n` pixels from `p` on set to `colour`, through the C library's wide-character fill,
// which stores many pixels at a time (the compiler makes a pixel-by-pixel loop of a
// plain fill); a wide character is a 32-bit value here, as a pixel is.
static_assert(sizeof(wchar_t) == sizeof(Pixel));
void fill_pixels(Pixel* p, std::size_t n, Pixel colour) {
  std::wmemset(reinterpret_cast<wchar_t*>(p), static_cast<wchar_t>(colour), n);
}

}  // namespace

void* allocate_zeroed(std::size_t bytes) {
  if (bytes < kHugeFrom) return std::calloc(bytes == 0 ? 1 : bytes, 1);
  const std::size_t extent = huge_extent(bytes);
  // One huge page more than needed, then the ends cut off so that the rest is aligned.
  void* raw = mmap(nullptr, extent + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
  if (aligned > start) munmap(raw, aligned - start);
  if (const std::size_t tail = start + kHugePage - aligned; tail > 0)
    munmap(reinterpret_cast<void*>(aligned + extent), tail);
  void* p = reinterpret_cast<void*>(aligned);
  // Only advice: where the kernel has no huge pages the buffer is in small ones.
  madvise(p, extent, MADV_HUGEPAGE);
  return p;
}

void release_zeroed(void* p, std::size_t bytes) noexcept {
  if (p == nullptr) return;
  if (bytes < kHugeFrom) {
    std::free(p);
    return;
  }
  munmap(p, huge_extent(bytes));
}

std::uint8_t palette_index(Pixel p) {
  p &= 0x00FFFFFFu;
  for (int i = 0; i < 16; ++i) {
    if (kPalette16[i] == p) return static_cast<std::uint8_t>(i);
  }
  return kNoColourIndex;
}

Canvas::Canvas(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
  shadow_.set_geometry(CellGeometry{std::max(1, width_ / kShadowColumns),
                                    std::max(1, height_ / kShadowRows), 0, 0});
}

Canvas::~Canvas() = default;

// ---- state -------------------------------------------------------------------------

int Canvas::set_color(int index) {
  std::lock_guard<std::mutex> lock(mutex_);
  const int old = palette_index(colour_);
  colour_ = kPalette16[((index % 16) + 16) % 16];
  return old;
}

Pixel Canvas::set_color_rgb(Pixel colour) {
  std::lock_guard<std::mutex> lock(mutex_);
  const Pixel old = colour_;
  colour_ = colour & 0x00FFFFFFu;
  return old;
}

int Canvas::color_index() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return palette_index(colour_);
}

Pixel Canvas::color_rgb() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return colour_;
}

std::uint16_t Canvas::set_line_style(std::uint16_t mask) {
  std::lock_guard<std::mutex> lock(mutex_);
  const std::uint16_t old = line_style_;
  line_style_ = mask;
  style_pos_ = 0;
  return old;
}

std::uint16_t Canvas::line_style() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return line_style_;
}

void Canvas::set_fill_mask(const std::uint8_t mask[8]) {
  std::lock_guard<std::mutex> lock(mutex_);
  solid_fill_ = true;
  for (int i = 0; i < 8; ++i) {
    fill_[i] = mask[i];
    if (mask[i] != 0xFF) solid_fill_ = false;
  }
}

void Canvas::set_solid_fill() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::fill(std::begin(fill_), std::end(fill_), std::uint8_t{0xFF});
  solid_fill_ = true;
}

void Canvas::fill_mask(std::uint8_t out[8]) const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::copy(std::begin(fill_), std::end(fill_), out);
}

void Canvas::move_to(int x, int y, int* old_x, int* old_y) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (old_x) *old_x = cur_x_;
  if (old_y) *old_y = cur_y_;
  cur_x_ = x;
  cur_y_ = y;
  style_pos_ = 0;
}

void Canvas::current_point(int& x, int& y) const {
  std::lock_guard<std::mutex> lock(mutex_);
  x = cur_x_;
  y = cur_y_;
}

// ---- primitives ----------------------------------------------------------------------

void Canvas::plot(int x, int y) {
  if (unseen_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
          static_cast<std::size_t>(x)] = colour_;
}

void Canvas::draw_line(int x1, int y1, int x2, int y2, bool continue_style) {
  if (unseen_) return;  // a line changes pixels only
  if (!continue_style) style_pos_ = 0;
  const bool solid = line_style_ == kSolidLine;
  // The mask advances with every pixel of the line, drawn or clipped.
  bresenham(x1, y1, x2, y2, [&](int x, int y) {
    if (solid || (line_style_ & (0x8000u >> style_pos_)) != 0) plot(x, y);
    style_pos_ = (style_pos_ + 1) & 15;
  });
}

void Canvas::line_to(int x, int y) {
  std::lock_guard<std::mutex> lock(mutex_);
  draw_line(cur_x_, cur_y_, x, y, true);
  cur_x_ = x;
  cur_y_ = y;
  touch();
}

void Canvas::fill_rect(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // The shadow follows a solid fill that covers whole cells.
  if (solid_fill_) {
    const CellGeometry& g = shadow_.geometry();
    const std::uint8_t bg = palette_index(colour_);
    const int spare = g.cell_h >= 3 ? 1 : 0;  // rows a cell fill may leave out at each end
    for (int r = 1; r <= kShadowRows; ++r) {
      const int top = g.y_margin + (r - 1) * g.cell_h;
      const int bottom = top + g.cell_h - 1;
      if (y1 > top + spare || y2 < bottom - spare) continue;
      for (int c = 1; c <= kShadowColumns; ++c) {
        const int left = g.x_margin + (c - 1) * g.cell_w;
        if (x1 > left || x2 < left + g.cell_w - 1) continue;
        ShadowCell cell = shadow_.cell(r, c);
        cell.ch = ' ';
        cell.bg = bg;
        shadow_.set_cell(r, c, cell);
      }
    }
  }
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, width_ - 1);
  y2 = std::min(y2, height_ - 1);
  if (unseen_ || x1 > x2 || y1 > y2) return;
  for (int y = y1; y <= y2; ++y) {
    Pixel* row = &pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)];
    if (solid_fill_) {
      fill_pixels(row + x1, static_cast<std::size_t>(x2 - x1 + 1), colour_);
      continue;
    }
    const std::uint8_t bits = fill_[y & 7];
    for (int x = x1; x <= x2; ++x) {
      if (bits & (0x80u >> (x & 7))) row[x] = colour_;
    }
  }
}

void Canvas::rectangle(FillMode mode, int x1, int y1, int x2, int y2) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (mode == FillMode::Fill) {
    fill_rect(x1, y1, x2, y2);
  } else {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const int saved = style_pos_;
    draw_line(x1, y1, x2, y1, false);
    draw_line(x2, y1, x2, y2, false);
    draw_line(x2, y2, x1, y2, false);
    draw_line(x1, y2, x1, y1, false);
    style_pos_ = saved;
  }
  touch();
}

void Canvas::set_pixel(int x, int y) {
  std::lock_guard<std::mutex> lock(mutex_);
  plot(x, y);
  touch();
}

void Canvas::set_pixel_rgb(int x, int y, Pixel colour) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (unseen_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
          static_cast<std::size_t>(x)] = colour & 0x00FFFFFFu;
  touch();
}

Pixel Canvas::get_pixel(int x, int y) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kOutside;
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

void Canvas::get_pixels(std::span<const int> x, std::span<const int> y,
                        std::span<Pixel> out) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const std::size_t n = std::min({x.size(), y.size(), out.size()});
  for (std::size_t i = 0; i < n; ++i) {
    if (x[i] < 0 || y[i] < 0 || x[i] >= width_ || y[i] >= height_) {
      out[i] = kOutside;
    } else {
      out[i] = pixels_[static_cast<std::size_t>(y[i]) * static_cast<std::size_t>(width_) +
                       static_cast<std::size_t>(x[i])];
    }
  }
}

void Canvas::set_pixels(std::span<const int> x, std::span<const int> y,
                        std::span<const Pixel> colours) {
  std::lock_guard<std::mutex> lock(mutex_);
  const std::size_t n = unseen_ ? 0 : std::min({x.size(), y.size(), colours.size()});
  for (std::size_t i = 0; i < n; ++i) {
    if (x[i] < 0 || y[i] < 0 || x[i] >= width_ || y[i] >= height_) continue;
    pixels_[static_cast<std::size_t>(y[i]) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x[i])] = colours[i] & 0x00FFFFFFu;
  }
  touch();
}

void Canvas::recolor(int x, int y, int w, int h, Pixel from, Pixel to) {
  std::lock_guard<std::mutex> lock(mutex_);
  from &= 0x00FFFFFFu;
  to &= 0x00FFFFFFu;
  const int x1 = std::max(x, 0), y1 = std::max(y, 0);
  const int x2 = std::min(x + w - 1, width_ - 1), y2 = std::min(y + h - 1, height_ - 1);
  for (int py = y1; !unseen_ && py <= y2; ++py) {
    Pixel* row = &pixels_[static_cast<std::size_t>(py) * static_cast<std::size_t>(width_)];
    for (int px = x1; px <= x2; ++px) {
      if (row[px] == from) row[px] = to;
    }
  }
  const std::uint8_t fi = palette_index(from), ti = palette_index(to);
  const CellGeometry& g = shadow_.geometry();
  for (int r = 1; r <= kShadowRows; ++r) {
    const int top = g.y_margin + (r - 1) * g.cell_h;
    if (top < y || top + g.cell_h > y + h) continue;
    for (int c = 1; c <= kShadowColumns; ++c) {
      const int left = g.x_margin + (c - 1) * g.cell_w;
      if (left < x || left + g.cell_w > x + w) continue;
      ShadowCell cell = shadow_.cell(r, c);
      if (cell.fg == fi) cell.fg = ti;
      if (cell.bg == fi) cell.bg = ti;
      shadow_.set_cell(r, c, cell);
    }
  }
  touch();
}

void Canvas::clear(Pixel colour) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!unseen_) fill_pixels(pixels_.data(), pixels_.size(), colour & 0x00FFFFFFu);
  shadow_.clear(palette_index(colour));
  touch();
}

// ---- text ----------------------------------------------------------------------------

int Canvas::set_font(std::string_view definition, std::string* warning) {
  FontSpec spec;
  if (!parse_font_definition(definition, spec)) return -1;
  std::string fallback;
  std::shared_ptr<const Font> f = Font::open(spec, &fallback);
  if (!f) return -1;
  if (warning) {
    *warning = fallback;
  } else if (!fallback.empty()) {
    std::fprintf(stderr, "warning: %s\n", fallback.c_str());
  }
  std::lock_guard<std::mutex> lock(mutex_);
  font_ = std::move(f);
  return 0;
}

bool Canvas::has_font() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return font_ != nullptr;
}

std::shared_ptr<const Font> Canvas::font() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return font_;
}

void Canvas::draw_text(std::u32string_view text, std::string_view shadow_bytes) {
  if (!font_ || text.empty()) return;
  const Font& f = *font_;
  const int cw = f.cell_width(), ch = f.cell_height();
  const std::uint8_t fg = palette_index(colour_);
  int x0 = cur_x_;
  const int y0 = cur_y_;
  const BoxPlotter plotter{[this](int x, int y) { plot(x, y); }};
  for (std::size_t i = 0; i < text.size(); ++i, x0 += cw) {
    const char32_t c = text[i];
    if (!unseen_ && !draw_box_char(c, x0, y0, cw, ch, plotter)) {
      // The glyph is cut to its cell, so that no character reaches into its neighbours.
      const Glyph& g = f.glyph(c);
      const int gx0 = std::max(0, -g.left), gx1 = std::min(g.width, cw - g.left);
      const int gy0 = std::max(0, -g.top), gy1 = std::min(g.rows, ch - g.top);
      for (int gy = gy0; gy < gy1; ++gy) {
        const std::uint8_t* row = &g.coverage[static_cast<std::size_t>(gy * g.width)];
        for (int gx = gx0; gx < gx1; ++gx) {
          if (row[gx] != 0) plot(x0 + g.left + gx, y0 + g.top + gy);
        }
      }
    }
    if (f.spec().underline && !unseen_) {
      const int uy = y0 + std::min(f.baseline() + 1, ch - 1);
      for (int x = x0; x < x0 + cw; ++x) plot(x, uy);
    }
    int row = 0, col = 0;
    if (i < shadow_bytes.size() && shadow_.cell_at(x0 + cw / 2, y0 + ch / 2, row, col)) {
      ShadowCell cell = shadow_.cell(row, col);
      cell.ch = static_cast<std::uint8_t>(shadow_bytes[i]);
      cell.fg = fg;
      shadow_.set_cell(row, col, cell);
    }
  }
  cur_x_ = x0;
  touch();
}

namespace {
std::string_view up_to_zero(std::string_view s) {
  const std::size_t z = s.find('\0');
  return z == std::string_view::npos ? s : s.substr(0, z);
}
}  // namespace

void Canvas::out_text(std::string_view bytes, TextCodePage cp) {
  bytes = up_to_zero(bytes);
  std::u32string text;
  std::string oem;
  text.reserve(bytes.size());
  oem.reserve(bytes.size());
  for (char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    if (cp == TextCodePage::Oem850) {
      text.push_back(oem_glyph(u));
      oem.push_back(b);
    } else {
      const char32_t c = (u < 32 || u == 127) ? oem_glyph(u) : rt::cp1252_to_unicode(u);
      text.push_back(c);
      oem.push_back(static_cast<char>(oem_byte(c)));
    }
  }
  std::lock_guard<std::mutex> lock(mutex_);
  draw_text(text, oem);
}

void Canvas::out_text_u32(std::u32string_view text) {
  std::string oem;
  oem.reserve(text.size());
  for (char32_t c : text) oem.push_back(static_cast<char>(oem_byte(c)));
  std::lock_guard<std::mutex> lock(mutex_);
  draw_text(text, oem);
}

int Canvas::text_extent(std::string_view bytes) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!font_) return 0;
  return static_cast<int>(up_to_zero(bytes).size()) * font_->cell_width();
}

// ---- drawing no one sees -------------------------------------------------------------

void Canvas::set_pixels_unseen(bool unseen) {
  std::lock_guard<std::mutex> lock(mutex_);
  unseen_ = unseen;
}

bool Canvas::pixels_unseen() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return unseen_;
}

// ---- shadow --------------------------------------------------------------------------

void Canvas::set_cell_geometry(int cell_w, int cell_h, int x_margin, int y_margin) {
  std::lock_guard<std::mutex> lock(mutex_);
  shadow_.set_geometry(CellGeometry{std::max(1, cell_w), std::max(1, cell_h), x_margin, y_margin});
}

CellGeometry Canvas::cell_geometry() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return shadow_.geometry();
}

TextShadow Canvas::shadow() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return shadow_;
}

ShadowCell Canvas::cell(int row, int column) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return shadow_.cell(row, column);
}

std::string Canvas::row_text_utf8(int row) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return shadow_.row_utf8(row);
}

std::string Canvas::shadow_dump_utf8() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return shadow_.dump_utf8();
}

bool Canvas::write_shadow_text(const std::string& path) const {
  const std::string text = shadow_dump_utf8();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  return static_cast<bool>(out);
}

std::uint64_t Canvas::snapshot(std::vector<Pixel>& out) const {
  std::lock_guard<std::mutex> lock(mutex_);
  out.assign(pixels_.begin(), pixels_.end());
  return version();
}

}  // namespace qw
