// Drawing helpers shared by message boxes and dialogs: they draw onto the program's
// canvas, keep the pixels (and text cells) under them and give them back when closed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "window/window_state.h"

namespace qw::detail {

// Saves the canvas's drawing state and the pixels of a cell-aligned rectangle; the
// destructor restores both.
class ModalSurface {
 public:
  // Rectangle in cells (column, row from 1) or pixels; pixels are widened to whole cells.
  ModalSurface(int x1, int y1, int x2, int y2);
  ~ModalSurface();
  ModalSurface(const ModalSurface&) = delete;
  ModalSurface& operator=(const ModalSurface&) = delete;

  Canvas& cv() { return cv_; }
  int cell_w() const { return geo_.cell_w; }
  int cell_h() const { return geo_.cell_h; }
  // Pixel corners of the saved rectangle.
  int left() const { return x1_; }
  int top() const { return y1_; }
  int right() const { return x2_; }
  int bottom() const { return y2_; }

  void fill(int x1, int y1, int x2, int y2, int colour);
  void border(int x1, int y1, int x2, int y2, int colour);
  // Code page 1252 text with its top-left corner at (x, y).
  void text(int x, int y, std::string_view text1252, int colour);
  void text_u32(int x, int y, std::u32string_view text, int colour);

 private:
  Canvas& cv_;
  CellGeometry geo_;
  int x1_, y1_, x2_, y2_;
  std::vector<std::uint8_t> saved_;
  Pixel colour_;
  std::uint16_t style_;
  std::uint8_t mask_[8];
  int cur_x_, cur_y_;
};

// Makes sure the canvas has a font for box texts (the program's own when it has one).
void ensure_font(Canvas& cv);

// Runs the idle hook (a timer tick while a modal is open).
void run_idle_hook();

// Quoted text for the log: UTF-8 in double quotes, quotes, backslashes, line ends and
// tabs escaped.
std::string quote(std::string_view utf8);
std::string quote1252(std::string_view text1252);

// The modal's place in the library: registers it for the script while it is open.
class ModalScope {
 public:
  explicit ModalScope(ModalBase* m);
  ~ModalScope();

 private:
  ModalBase* previous_;
};

}  // namespace qw::detail
