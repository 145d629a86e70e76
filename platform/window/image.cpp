// Images of canvas rectangles: size, get and put with the replace actions.
#include "window/image.h"

#include <algorithm>
#include <cstring>

#include "window/canvas.h"

namespace qw {

namespace {

void put_u16(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v & 0xFF);
  p[1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}
void put_u32(std::uint8_t* p, std::uint32_t v) {
  put_u16(p, v & 0xFFFF);
  put_u16(p + 2, v >> 16);
}
std::uint32_t get_u16(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8);
}
std::uint32_t get_u32(const std::uint8_t* p) { return get_u16(p) | (get_u16(p + 2) << 16); }

struct Rect {
  int x1, y1, x2, y2;
  int w() const { return x2 - x1 + 1; }
  int h() const { return y2 - y1 + 1; }
};

// Both sides within kMaxImageSide (computed wide, so that no difference overflows).
bool side_ok(int x1, int y1, int x2, int y2) {
  const long long w = static_cast<long long>(x2) - x1, h = static_cast<long long>(y2) - y1;
  return w > -kMaxImageSide && w < kMaxImageSide && h > -kMaxImageSide && h < kMaxImageSide;
}

Rect normalised(int x1, int y1, int x2, int y2) {
  return Rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

std::size_t pixel_bytes(int w, int h) {
  return 4 * static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
}

// Room for the cells of a w x h rectangle: at most w / cell_w by h / cell_h whole cells.
std::size_t trailer_bytes(int w, int h, const CellGeometry& g) {
  const auto cols = static_cast<std::size_t>(w / g.cell_w);
  const auto rows = static_cast<std::size_t>(h / g.cell_h);
  return kImageTrailerHead + 3 * cols * rows;
}

// First cell index (from 0) whose start is at or after `from`, on a grid with `margin`
// and `size`.
int first_cell_at_or_after(int from, int margin, int size) {
  const int d = from - margin;
  if (d <= 0) return 0;
  return (d + size - 1) / size;
}

}  // namespace

bool image_dimensions(std::span<const std::uint8_t> image, std::int32_t& width,
                      std::int32_t& height) {
  if (image.size() < kImageHeaderSize) return false;
  width = static_cast<std::int32_t>(get_u32(&image[kImageWidthOffset]));
  height = static_cast<std::int32_t>(get_u32(&image[kImageHeightOffset]));
  if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) return false;
  return image.size() >= kImageHeaderSize + pixel_bytes(width, height);
}

std::size_t Canvas::image_size(int x1, int y1, int x2, int y2) const {
  if (!side_ok(x1, y1, x2, y2)) return 0;
  std::lock_guard<std::mutex> lock(mutex_);
  const Rect r = normalised(x1, y1, x2, y2);
  return kImageHeaderSize + pixel_bytes(r.w(), r.h()) +
         trailer_bytes(r.w(), r.h(), shadow_.geometry());
}

bool Canvas::get_image(int x1, int y1, int x2, int y2, std::span<std::uint8_t> image) const {
  if (!side_ok(x1, y1, x2, y2)) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  const Rect r = normalised(x1, y1, x2, y2);
  const int w = r.w(), h = r.h();
  const std::size_t pixels_end = kImageHeaderSize + pixel_bytes(w, h);
  if (image.size() < pixels_end) return false;

  std::uint8_t* p = image.data();
  std::memset(p, 0, kImageHeaderSize);
  p[0] = 'B';
  p[1] = 'M';
  const CellGeometry& g = shadow_.geometry();
  const std::size_t total = std::min(image.size(), pixels_end + trailer_bytes(w, h, g));
  put_u32(p + 2, static_cast<std::uint32_t>(total));
  put_u32(p + 10, static_cast<std::uint32_t>(kImageHeaderSize));
  put_u32(p + 14, 40);
  put_u32(p + kImageWidthOffset, static_cast<std::uint32_t>(w));
  put_u32(p + kImageHeightOffset, static_cast<std::uint32_t>(h));
  put_u16(p + 26, 1);
  put_u16(p + 28, 8);
  put_u32(p + 34, static_cast<std::uint32_t>(w) * static_cast<std::uint32_t>(h));
  for (int i = 0; i < 16; ++i) put_u32(p + 54 + 4 * i, kPalette16[i]);  // blue, green, red, 0

  std::uint8_t* out = p + kImageHeaderSize;
  // Pixels no one sees are not read: the image carries zeros in their place.
  if (unseen_) std::memset(out, 0, pixel_bytes(w, h));
  for (int y = r.y1; !unseen_ && y <= r.y2; ++y) {
    for (int x = r.x1; x <= r.x2; ++x, out += 4) {
      const Pixel v = (x < 0 || y < 0 || x >= width_ || y >= height_)
                          ? 0
                          : pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                    static_cast<std::size_t>(x)];
      put_u32(out, v);
    }
  }

  // Text-cell trailer: the whole cells inside the rectangle, as far as the array holds.
  if (image.size() < pixels_end + kImageTrailerHead) return true;
  std::uint8_t* t = p + pixels_end;
  const std::size_t room = (std::min(image.size(), total) - pixels_end - kImageTrailerHead) / 3;
  std::memset(t, 0, std::min(image.size(), total) - pixels_end);
  const int c0 = first_cell_at_or_after(r.x1, g.x_margin, g.cell_w);
  const int r0 = first_cell_at_or_after(r.y1, g.y_margin, g.cell_h);
  int cols = 0, rows = 0;
  while (c0 + cols < kShadowColumns && g.x_margin + (c0 + cols + 1) * g.cell_w - 1 <= r.x2) ++cols;
  while (r0 + rows < kShadowRows && g.y_margin + (r0 + rows + 1) * g.cell_h - 1 <= r.y2) ++rows;
  if (cols > 0 && static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows) > room)
    rows = static_cast<int>(room / static_cast<std::size_t>(cols));
  if (cols == 0 || rows == 0) cols = rows = 0;
  t[0] = 'T';
  t[1] = 'S';
  put_u16(t + 2, static_cast<std::uint32_t>(g.x_margin + c0 * g.cell_w - r.x1));
  put_u16(t + 4, static_cast<std::uint32_t>(g.y_margin + r0 * g.cell_h - r.y1));
  put_u16(t + 6, static_cast<std::uint32_t>(g.cell_w));
  put_u16(t + 8, static_cast<std::uint32_t>(g.cell_h));
  put_u16(t + 10, static_cast<std::uint32_t>(cols));
  put_u16(t + 12, static_cast<std::uint32_t>(rows));
  std::uint8_t* cell = t + kImageTrailerHead;
  for (int rr = 0; rr < rows; ++rr) {
    for (int cc = 0; cc < cols; ++cc, cell += 3) {
      const ShadowCell s = shadow_.cell(r0 + rr + 1, c0 + cc + 1);
      cell[0] = s.ch;
      cell[1] = s.fg;
      cell[2] = s.bg;
    }
  }
  return true;
}

bool Canvas::put_image(int x, int y, std::span<const std::uint8_t> image, PutAction action) {
  std::int32_t w = 0, h = 0;
  if (!image_dimensions(image, w, h)) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  if (x >= width_ || y >= height_ || x <= -w || y <= -h) return true;  // wholly outside
  const std::uint8_t* src = image.data() + kImageHeaderSize;
  const int xa = std::max(x, 0), xb = std::min(x + w - 1, width_ - 1);
  const int ya = std::max(y, 0), yb = std::min(y + h - 1, height_ - 1);
  for (int py = ya; !unseen_ && py <= yb; ++py) {
    const std::uint8_t* s = src + 4 * (static_cast<std::size_t>(py - y) * static_cast<std::size_t>(w) +
                                       static_cast<std::size_t>(xa - x));
    Pixel* d = &pixels_[static_cast<std::size_t>(py) * static_cast<std::size_t>(width_)];
    for (int px = xa; px <= xb; ++px, s += 4) {
      const Pixel v = get_u32(s) & 0x00FFFFFFu;
      Pixel& o = d[px];
      switch (action) {
        case PutAction::Pset: o = v; break;
        case PutAction::Preset: o = ~v & 0x00FFFFFFu; break;
        case PutAction::And: o &= v; break;
        case PutAction::Or: o |= v; break;
        case PutAction::Xor: o ^= v; break;
      }
    }
  }

  // Pset brings the recorded cells back, when the image lands on the cell grid with the
  // cell size it was taken with.
  const std::size_t pixels_end = kImageHeaderSize + pixel_bytes(w, h);
  if (action == PutAction::Pset && image.size() >= pixels_end + kImageTrailerHead) {
    const std::uint8_t* t = image.data() + pixels_end;
    const CellGeometry& g = shadow_.geometry();
    const int cols = static_cast<int>(get_u16(t + 10)), rows = static_cast<int>(get_u16(t + 12));
    const std::size_t need = kImageTrailerHead + 3 * static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows);
    if (t[0] == 'T' && t[1] == 'S' && image.size() >= pixels_end + need &&
        static_cast<int>(get_u16(t + 6)) == g.cell_w && static_cast<int>(get_u16(t + 8)) == g.cell_h) {
      const int left = x + static_cast<int>(get_u16(t + 2)) - g.x_margin;
      const int top = y + static_cast<int>(get_u16(t + 4)) - g.y_margin;
      if (left % g.cell_w == 0 && top % g.cell_h == 0) {
        const int col0 = left / g.cell_w + 1, row0 = top / g.cell_h + 1;
        const std::uint8_t* cell = t + kImageTrailerHead;
        for (int rr = 0; rr < rows; ++rr) {
          for (int cc = 0; cc < cols; ++cc, cell += 3) {
            shadow_.set_cell(row0 + rr, col0 + cc, ShadowCell{cell[0], cell[1], cell[2]});
          }
        }
      }
    }
  }
  touch();
  return true;
}

}  // namespace qw
