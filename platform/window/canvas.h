// The drawing canvas: the child window's client area as a pixel buffer.
//
// The canvas is an XRGB buffer of width x height 32-bit pixels (0x00RRGGBB), row by row
// from the top. Primitives are exact integer ones, as the window library drew them:
//   - rectangles include both corners; a border rectangle is four lines in the current
//     line style, a filled one uses the current fill mask;
//   - lines include both end points (Bresenham; from the first point to the second, so a
//     line drawn backwards may differ in its middle pixels, as it did);
//   - the line style is a 16-bit mask: bit 15 decides the first pixel, then bit 14, ...,
//     wrapping round every 16 pixels; a 0 bit leaves the pixel unchanged. The position in
//     the mask runs on from one line_to to the next (a polyline keeps its rhythm) and
//     starts at bit 15 again after set_line_style or move_to; each side of a border
//     rectangle starts afresh;
//   - the fill mask is 8 bytes, one per pixel row; bit 7 is the leftmost pixel; the mask
//     is anchored at the canvas origin (pixel (x, y) uses row y % 8, bit 7 - x % 8); a 0
//     bit leaves the pixel unchanged. The solid mask (all 0xFF) is the default;
//   - everything is clipped to the buffer; coordinates outside it are simply not drawn.
// The current colour is a 16-colour table index or any RGB value; the current point is
// where line_to and out_text start.
//
// Curves, thick lines and PNG output go through cairo on the same buffer.
//
// Threads: the program thread draws, the presenting thread copies. Every member function
// locks the canvas; snapshot() copies the pixels under the lock. version() grows with
// every change, so a presenter can tell when to present again.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "window/font.h"
#include "window/image.h"
#include "window/shadow.h"

namespace qw {

using Pixel = std::uint32_t;  // 0x00RRGGBB

// Zeroed memory for a pixel buffer (canvas.cpp): it comes zeroed from the system, so the
// buffer starts black without being written. A large buffer is asked for in huge pages
// where the system has them, so that its first clear takes a few page faults instead of
// one for every 4 KiB; nullptr when there is no memory.
void* allocate_zeroed(std::size_t bytes);
void release_zeroed(void* p, std::size_t bytes) noexcept;

// Storage for a pixel buffer that starts black without writing it (allocate_zeroed).
template <typename T>
struct ZeroedAllocator {
  using value_type = T;
  ZeroedAllocator() = default;
  template <typename U>
  ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    void* p = allocate_zeroed(n * sizeof(T));
    if (p == nullptr) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) noexcept { release_zeroed(p, n * sizeof(T)); }
  template <typename U>
  void construct(U*) noexcept {}  // value-initialised: already zero
  template <typename U, typename A, typename... Rest>
  void construct(U* p, A&& a, Rest&&... rest) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(a), std::forward<Rest>(rest)...);
  }
  friend bool operator==(const ZeroedAllocator&, const ZeroedAllocator&) noexcept { return true; }
};
using PixelBuffer = std::vector<Pixel, ZeroedAllocator<Pixel>>;

constexpr Pixel rgb(int r, int g, int b) {
  return (static_cast<Pixel>(r & 0xFF) << 16) | (static_cast<Pixel>(g & 0xFF) << 8) |
         static_cast<Pixel>(b & 0xFF);
}

// The 16-colour table every drawing unit uses (index -> RGB).
inline constexpr Pixel kPalette16[16] = {
    rgb(0, 0, 0),       rgb(0, 0, 128),   rgb(0, 128, 0),   rgb(0, 128, 128),
    rgb(128, 0, 0),     rgb(128, 0, 128), rgb(128, 128, 0), rgb(192, 192, 192),
    rgb(128, 128, 128), rgb(0, 0, 255),   rgb(0, 255, 0),   rgb(0, 255, 255),
    rgb(255, 0, 0),     rgb(255, 0, 255), rgb(255, 255, 0), rgb(255, 255, 255)};

// Index of an RGB value in the 16-colour table; kNoColourIndex when it has none.
std::uint8_t palette_index(Pixel p);

enum class FillMode { Border, Fill };

// Code page of the bytes handed to out_text.
enum class TextCodePage { Oem850, Ansi1252 };

inline constexpr std::uint16_t kSolidLine = 0xFFFF;
// What get_pixel reports for a point outside the buffer (no pixel has this value).
inline constexpr Pixel kOutside = 0xFFFFFFFFu;

class Canvas {
 public:
  // A canvas of width x height pixels, all black, with the cell geometry derived from
  // the size (width / 80, height / 25, no margins) until set_cell_geometry says otherwise.
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }

  // --- state ---------------------------------------------------------------------
  // Colour by 16-colour table index (taken modulo 16); returns the previous index
  // (kNoColourIndex when the previous colour was an RGB value outside the table).
  int set_color(int index);
  // Colour by RGB value; returns the previous RGB value.
  Pixel set_color_rgb(Pixel colour);
  int color_index() const;  // kNoColourIndex when the colour is outside the table
  Pixel color_rgb() const;

  // Returns the previous mask.
  std::uint16_t set_line_style(std::uint16_t mask);
  std::uint16_t line_style() const;
  void set_fill_mask(const std::uint8_t mask[8]);
  void set_solid_fill();
  void fill_mask(std::uint8_t out[8]) const;

  // Moves the current point; returns the previous one.
  void move_to(int x, int y, int* old_x = nullptr, int* old_y = nullptr);
  void current_point(int& x, int& y) const;

  // --- primitives ------------------------------------------------------------------
  // Line from the current point to (x, y) in the current colour and line style; the
  // current point becomes (x, y).
  void line_to(int x, int y);
  // Rectangle with corners (x1, y1) and (x2, y2) in either order, both included.
  void rectangle(FillMode mode, int x1, int y1, int x2, int y2);
  void set_pixel(int x, int y);                     // current colour
  void set_pixel_rgb(int x, int y, Pixel colour);  // given colour, current unchanged
  // Pixel value; kOutside outside the buffer.
  Pixel get_pixel(int x, int y) const;
  // Bulk forms: one call for many points (x[i], y[i]); points outside are skipped (get
  // gives kOutside for them). The spans must have equal lengths (the shortest one counts).
  void get_pixels(std::span<const int> x, std::span<const int> y, std::span<Pixel> out) const;
  void set_pixels(std::span<const int> x, std::span<const int> y, std::span<const Pixel> colours);
  // Every pixel of colour `from` in the rectangle (x, y, width, height) takes colour
  // `to`; shadow cells wholly inside it change their foreground or background likewise.
  void recolor(int x, int y, int width, int height, Pixel from, Pixel to);
  // Whole buffer in one colour; the shadow is cleared to that colour's index.
  void clear(Pixel colour);

  // Curves and thick lines (cairo, antialiasing off so that pixels keep exact colours).
  // Arc as the Win32 Arc call draws it: the ellipse inside the bounding box (left, top)
  // to (right, bottom), counter-clockwise on the screen from the ray through
  // (x_start, y_start) to the ray through (x_end, y_end); equal rays give the whole
  // ellipse. Current colour, 1 pixel wide.
  void arc(int left, int top, int right, int bottom, int x_start, int y_start, int x_end,
           int y_end);
  // Line of `thickness` pixels with butt ends, in the current colour.
  void thick_line(double x1, double y1, double x2, double y2, double thickness);

  // --- images ----------------------------------------------------------------------
  // Bytes an image of the rectangle (corners in either order, both included) takes,
  // header and text-cell trailer included (layout in image.h); 0 when a side is longer
  // than kMaxImageSide.
  std::size_t image_size(int x1, int y1, int x2, int y2) const;
  // Takes the rectangle into `image` (at least image_size bytes; a shorter array is left
  // untouched and false returned, as for a side longer than kMaxImageSide). Pixels
  // outside the buffer are stored as 0.
  bool get_image(int x1, int y1, int x2, int y2, std::span<std::uint8_t> image) const;
  // Puts an image with its top-left pixel at (x, y), clipped to the buffer. False when
  // the array is not a valid image (too short for the size it records). Pset also
  // restores the text cells recorded in the image at the cells under the new place
  // (when the place is cell-aligned); the other actions leave the shadow as it is.
  bool put_image(int x, int y, std::span<const std::uint8_t> image, PutAction action);

  // --- fonts and text --------------------------------------------------------------
  // Selects the font of a definition (font.h); 0 on success, -1 when the definition
  // cannot be met (the previous font stays). A face that had to fall back to the default
  // family gives a message in `warning` ("" otherwise) or, without one, on stderr.
  int set_font(std::string_view definition, std::string* warning = nullptr);
  bool has_font() const;
  std::shared_ptr<const Font> font() const;
  // Graphic text at the current point (its top-left corner), in the current colour, with
  // a transparent background; a zero byte ends the text. Each character takes the font's
  // cell (width x height) and is cut to it; box-drawing characters (U+2500..U+257F) and
  // block elements (U+2580..U+259F) are drawn as exact lines and blocks that join from
  // cell to cell; OEM bytes 1..31 and 127 show the screen font's symbols. The current point moves to the
  // end of the text. Without a font nothing is drawn.
  void out_text(std::string_view bytes, TextCodePage cp = TextCodePage::Oem850);
  // The same for Unicode text (dialog texts); the shadow records it as code page 850.
  void out_text_u32(std::u32string_view text);
  // Text turned by `degrees` counter-clockwise on the screen (cairo, no antialiasing, the
  // default monospace family, bold when asked): the baseline starts at the current point,
  // the character cell (ascent and descent) is `height` pixels high, as with set_font's
  // "hN"; a zero byte ends the text. Drawn
  // in the current colour; the current point and the text-cell shadow stay as they are.
  void turned_text(std::string_view bytes, double degrees, int height, bool bold,
                   TextCodePage cp = TextCodePage::Oem850);
  // Width in pixels the text would take (up to a zero byte); 0 without a font.
  int text_extent(std::string_view bytes) const;

  // --- text-cell shadow ------------------------------------------------------------
  void set_cell_geometry(int cell_w, int cell_h, int x_margin, int y_margin);
  CellGeometry cell_geometry() const;
  // A copy of the shadow (taken under the lock).
  TextShadow shadow() const;
  ShadowCell cell(int row, int column) const;
  std::string row_text_utf8(int row) const;   // row 1..25, 80 characters
  std::string shadow_dump_utf8() const;       // 25 lines

  // --- drawing no one sees ---------------------------------------------------------
  // With `unseen` on, the canvas keeps the text-cell shadow exactly as before (texts,
  // solid fills, clears, recolouring, the cells images carry) but leaves its pixels as
  // they are: lines, points, fills, texts and images change no pixel, and no glyph is
  // rendered (so no font file is opened, unless a definition without a cell width needs
  // the face's own width). Curves and turned text (cairo), which change no text cell,
  // are skipped as well, so the drawing module is not loaded for them.
  // What get_pixel, get_image, snapshot and write_png give is then meaningless; it is
  // for runs whose pixels nothing shows (qw::skip_unseen_drawing).
  void set_pixels_unseen(bool unseen);
  bool pixels_unseen() const;

  // --- output and presentation -----------------------------------------------------
  // Writes the buffer as a PNG file (width x height, 24-bit); false on failure.
  bool write_png(const std::string& path) const;
  // Writes the shadow's UTF-8 dump; false on failure.
  bool write_shadow_text(const std::string& path) const;
  // Copies the pixels into `out` (resized to width x height); returns the version the
  // copy shows.
  std::uint64_t snapshot(std::vector<Pixel>& out) const;
  std::uint64_t version() const { return version_.load(std::memory_order_acquire); }

  // Direct access for the backends and tests on the drawing thread; hold lock() while
  // using data().
  std::unique_lock<std::mutex> lock() const { return std::unique_lock<std::mutex>(mutex_); }
  const Pixel* data() const { return pixels_.data(); }

 private:
  struct Impl;
  void touch() { version_.fetch_add(1, std::memory_order_acq_rel); }
  void plot(int x, int y);  // current colour, clipped, no lock
  void draw_line(int x1, int y1, int x2, int y2, bool continue_style);  // no lock
  void fill_rect(int x1, int y1, int x2, int y2);                       // no lock
  void draw_text(std::u32string_view text, std::string_view shadow_bytes);

  int width_, height_;
  PixelBuffer pixels_;
  mutable std::mutex mutex_;
  std::atomic<std::uint64_t> version_{1};
  Pixel colour_ = rgb(255, 255, 255);
  std::uint16_t line_style_ = kSolidLine;
  int style_pos_ = 0;
  std::uint8_t fill_[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  bool solid_fill_ = true;
  bool unseen_ = false;
  int cur_x_ = 0, cur_y_ = 0;
  std::shared_ptr<const Font> font_;
  TextShadow shadow_;
};

}  // namespace qw
