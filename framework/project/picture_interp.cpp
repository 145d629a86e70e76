// The picture interpreter: a metafile's records drawn into the configured rectangle.
#include <algorithm>
#include <cmath>

#include "framework/project/picture.h"
#include "framework/project/picture_impl.h"

namespace tes {

using picture_detail::kScaleMax;
using picture_detail::kScaleMin;
using picture_detail::read_integer;
using picture_detail::read_real;
using picture_detail::read_reals;
using picture_detail::trunc_sat;

namespace {

bool scale_ok(double s) { return std::isfinite(s) && std::fabs(s) >= kScaleMin && std::fabs(s) <= kScaleMax; }

// The opcode line's value: leading blanks, a sign and digits; anything else gives 0.
std::int32_t opcode_of(std::string_view line) {
  std::int32_t v = 0;
  return read_integer(line, v) ? v : 0;
}

constexpr double kLineWidths[6] = {0.18, 0.25, 0.35, 0.5, 0.7, 1.0};
constexpr std::uint16_t kPatterns[5] = {0xFFFF, 0xCCCC, 0xFFF0, 0xFF00, 0xC7F8};

// One picture's run over its records: the context, the line source and the parts of the
// context every record uses.
struct Interpreter {
  PictureContext& pc;
  const PictureLines& lines;
  const PictureConfig& c;
  PictureState& st;
  PictureRun& run;

  Interpreter(PictureContext& p, const PictureLines& l)
      : pc(p), lines(l), c(p.config), st(p.state), run(p.run) {}

  void place_rectangle();
  // One record: its opcode, its data line, and `line` for the lines it reads itself. False
  // when the record ends the picture; `bad` when its data do not hold its values.
  bool record(std::int32_t op, std::string& line, const std::string& data, bool& bad);
  // The records with more than one value to check or compute; each gives true when the
  // record is skipped as malformed.
  bool page_size(const std::string& data);
  bool world_window(const std::string& data);
  bool to_point(std::int32_t op, const std::string& data);
  bool by_offset(std::int32_t op, const std::string& data);
  bool line_width(const std::string& data);
};

// The rectangle in pixels and its physical size.
void Interpreter::place_rectangle() {
  const std::int32_t kx = static_cast<std::int32_t>((std::int64_t{c.vp_right} + 1) / c.rect[5]);
  const std::int32_t ky = static_cast<std::int32_t>((std::int64_t{c.vp_bottom} + 1) / c.rect[4]);
  st.left = trunc_sat(double(kx) * (c.rect[0] - 1.0));
  st.right = trunc_sat(double(kx) * c.rect[2] - 1.0);
  st.bottom = trunc_sat(double(ky) * c.rect[1] - 1.0);
  st.top = trunc_sat(double(ky) * (c.rect[3] - 1.0));
  st.W = double(c.screen_w) / (double(c.vp_right) + 1.0) * (double(st.right) - st.left);
  st.H = double(c.screen_h) / (double(c.vp_bottom) + 1.0) * (double(st.bottom) - st.top);
}

// Record 1: the page size in inches and the scale denominator that fits it into the
// rectangle (at least the run's smallest denominator).
bool Interpreter::page_size(const std::string& data) {
  double v[2];
  if (!read_reals(data, v) || !(v[0] > 0.0) || !(v[1] > 0.0)) return true;
  const double t = 2.54 * v[0], u = 2.54 * v[1];
  const double ratio = std::min(st.W / t, st.H / u);
  double B = Rnd05(ratio);
  if (run.min_set && run.min_denominator >= B) B = run.min_denominator;
  if (!scale_ok(1.0 / B) || !(B > 0.0)) return true;
  st.t = t;
  st.u = u;
  st.B = B;
  st.sx = st.sy = 1.0 / B;
  return false;
}

// Record 2: the world window, centred in the rectangle.
bool Interpreter::world_window(const std::string& data) {
  double v[4];
  if (!read_reals(data, v) || !(v[1] > v[0]) || !(v[3] > v[2])) return true;
  const double w = double(st.right) - st.left, h = double(st.bottom) - st.top;
  const double sx = (st.t / (v[1] - v[0])) / (st.W / w) * st.sx;
  const double sy = (st.u / (v[3] - v[2])) / (st.H / h) * st.sy;
  if (!scale_ok(sx) || !scale_ok(sy)) return true;
  st.sx = sx;
  st.sy = sy;
  const double kxo = std::max(0.0, std::trunc((w - (v[1] - v[0]) * sx) / 2.0));
  const double kyo = std::max(0.0, std::trunc((h - (v[3] - v[2]) * sy) / 2.0));
  st.ox = st.left + kxo - c.vp_left - v[0] * sx;
  st.oy = (double(c.vp_bottom) - st.bottom) + kyo - v[2] * sy;
  if (c.vp_bottom > c.vp_top) run.flip = true;
  return false;
}

// Records 4, 6 and 11: move, draw a line or set a dot to a world point.
bool Interpreter::to_point(std::int32_t op, const std::string& data) {
  double v[2];
  if (!read_reals(data, v)) return true;
  const double x = v[0] * st.sx + st.shift_x + st.ox, y = v[1] * st.sy + st.oy + st.shift_y;
  if (op == 6) Clplin(pc, st.cx, st.cy, x, y);
  if (op == 11) Clplin(pc, x, y, x, y);
  st.cx = x;
  st.cy = y;
  return false;
}

// Records 5, 7 and 12: the same by an offset from the current point.
bool Interpreter::by_offset(std::int32_t op, const std::string& data) {
  double v[2];
  if (!read_reals(data, v)) return true;
  const double x = st.cx + v[0] * st.sx, y = st.cy + v[1] * st.sy;
  if (op == 5) Clplin(pc, st.cx, st.cy, x, y);
  if (op == 12) Clplin(pc, x, y, x, y);
  st.cx = x;
  st.cy = y;
  return false;
}

// Record 13: the line width in millimetres as a thickness in pixels.
bool Interpreter::line_width(const std::string& data) {
  std::int32_t n = 0;
  if (!read_integer(data, n)) return true;
  const double mm = n >= 1 && n <= 6 ? kLineWidths[n - 1] : 0.18;
  const double per_pixel = double(c.screen_w) * 10.0 / (double(st.right) + 1.0);
  const double px = per_pixel > 0.0 ? std::trunc(mm / per_pixel + 1.0) : 1.0;
  st.thickness = std::clamp(trunc_sat(px), 1, picture_detail::kMaxThickness);
  return false;
}

bool Interpreter::record(std::int32_t op, std::string& line, const std::string& data, bool& bad) {
  switch (op) {
    case 0:
      lines(line);
      lines(line);
      break;
    case 1:
      bad = page_size(data);
      break;
    case 2:
      bad = world_window(data);
      break;
    case 3: {
      double v[2];
      if (!(bad = !read_reals(data, v))) {
        st.shift_x = v[0] * st.sx;
        st.shift_y = v[1] * st.sy;
      }
      break;
    }
    case 4:
    case 6:
    case 11:
      bad = to_point(op, data);
      break;
    case 5:
    case 7:
    case 12:
      bad = by_offset(op, data);
      break;
    case 8: {
      std::string text;
      lines(text);
      Csize(pc, text);
      break;
    }
    case 9: {
      double v[3];
      if (!(bad = !read_reals(data, v))) {
        st.text_w = 2.54 * v[0];
        st.text_h = 2.54 * v[1];
        st.text_angle = v[2];
      }
      break;
    }
    case 10:
      return false;
    case 13:
      bad = line_width(data);
      break;
    case 14: {
      std::int32_t n = 0;
      if (!(bad = !read_integer(data, n))) {
        st.pattern = n >= 1 && n <= 5 ? kPatterns[n - 1] : 0xFFFF;
        pc.target.set_pattern(st.pattern);
      }
      break;
    }
    case 15: {
      double v[8];
      if (!(bad = !read_reals(data, v))) Ctext(pc, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
      break;
    }
    case 91: {
      std::int32_t n = 0;
      if (!(bad = !read_integer(data, n))) st.text_mode = n;
      break;
    }
    case 100: {
      double s = 0.0;
      if (!(bad = !read_real(data, s))) {
        run.min_set = true;
        run.min_denominator = s;
      }
      break;
    }
    case 140: {
      std::int32_t n = 0;
      if (!(bad = !read_integer(data, n))) {
        st.colour = n == 7 ? 0 : n;
        pc.target.set_colour(st.colour & 15);
      }
      break;
    }
    default:
      --st.records;
      break;
  }
  return true;
}

}  // namespace

std::int32_t interpret_picture(PictureContext& pc, const PictureLines& lines) {
  if (!picture_config_usable(pc.config)) return -1;
  Interpreter in(pc, lines);
  in.place_rectangle();

  std::string line, data;
  if (!lines(line) || !lines(line)) return 0;
  pc.target.set_colour(pc.state.colour);

  while (lines(line)) {
    const std::int32_t op = opcode_of(line);
    if (!lines(data)) break;
    if (op > 140) continue;
    ++pc.state.records;
    bool bad = false;
    if (!in.record(op, line, data, bad)) return 0;
    if (bad) ++pc.state.skipped;
  }
  return 0;
}

}  // namespace tes
