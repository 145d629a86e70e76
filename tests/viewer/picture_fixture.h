// A recording drawing target and configurations for the picture interpreter.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/project/picture.h"
#include "window/qw.h"

namespace viewer_test {

struct Op {
  char kind;  // 'c' colour, 'p' pattern, 'l' line, 'd' dot
  int a, b, c, d;
  bool operator==(const Op&) const = default;
};

class RecordingTarget : public tes::PictureTarget {
 public:
  void set_colour(std::int32_t index) override { ops.push_back({'c', index, 0, 0, 0}); }
  void set_pattern(std::uint16_t mask) override { ops.push_back({'p', mask, 0, 0, 0}); }
  void line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    ops.push_back({'l', x1, y1, x2, y2});
  }
  void dot(std::int32_t x, std::int32_t y) override { ops.push_back({'d', x, y, x, y}); }
  std::vector<Op> lines() const {
    std::vector<Op> out;
    for (const Op& o : ops)
      if (o.kind == 'l' || o.kind == 'd') out.push_back(o);
    return out;
  }
  std::vector<Op> ops;
};

// An 800 by 600 screen of 24 by 18 cm (0.3 mm a pixel) with the picture rectangle in
// cells first column, last row, last column, first row of 25 rows by 80 columns.
inline tes::PictureConfig screen(int c1, int r2, int c2, int r1) {
  tes::PictureConfig c;
  c.screen_w = 24.0f;
  c.screen_h = 18.0f;
  c.vp_left = 0;
  c.vp_bottom = 599;
  c.vp_right = 799;
  c.vp_top = 0;
  c.rect = {c1, r2, c2, r1, 25, 80};
  return c;
}

// A metafile of the given records after the two header lines.
inline std::string meta(const std::vector<std::string>& records) {
  std::string s = "ANFANG METAFILE\r\n0 0\r\n";
  for (const auto& r : records) s += r + "\r\n";
  return s;
}

struct Drawing {
  RecordingTarget target;
  tes::PictureFont font;
  tes::PictureRun run;
  tes::PictureState state;
  std::int32_t result = 0;
};

inline void draw(Drawing& r, const tes::PictureConfig& config, const std::string& file) {
  tes::PictureContext pc{config, r.font, r.run, r.target, {}};
  r.result = tes::interpret_picture(pc, tes::picture_lines_of(file));
  r.state = pc.state;
}

// The pixels of the canvas that differ from the background: their box and the direction
// they run in (the main axis of the pixels).
struct Ink {
  int n = 0, left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
  double degrees = 0;  // counter-clockwise on the screen, -90..90
};
inline Ink ink(qw::Pixel background = qw::rgb(255, 255, 255)) {
  const qw::Canvas& c = qw::canvas();
  Ink k;
  double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      if (c.get_pixel(x, y) == background) continue;
      ++k.n;
      k.left = std::min(k.left, x);
      k.right = std::max(k.right, x);
      k.top = std::min(k.top, y);
      k.bottom = std::max(k.bottom, y);
      sx += x, sy += y, sxx += double(x) * x, syy += double(y) * y, sxy += double(x) * y;
    }
  if (k.n == 0) return k;
  const double mx = sx / k.n, my = sy / k.n;
  const double cxx = sxx / k.n - mx * mx, cyy = syy / k.n - my * my, cxy = sxy / k.n - mx * my;
  // Screen y runs down, so the angle's sign is turned.
  k.degrees = -0.5 * std::atan2(2 * cxy, cxx - cyy) * 180.0 / 3.14159265358979;
  return k;
}
// How far two directions of an axis lie apart in degrees (90 and -90 are one).
inline double axis_apart(double a, double b) {
  const double off = std::fmod(std::fabs(a - b), 180.0);
  return std::min(off, 180.0 - off);
}

}  // namespace viewer_test
