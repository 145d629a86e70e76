// Metdrw: a picture drawn into a dialog with the window library's mapped drawing.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/project/picture.h"
#include "framework/project/picture_impl.h"
#include "framework/project/project_files.h"
#include "framework/screen/screen.h"
#include "incl/tes_mqw.h"
#include "rt/codepage.h"
#include "sys/files.h"
#include "sys/paths.h"
#include "window/qw.h"

namespace tes {

using picture_detail::read_integer;
using picture_detail::read_real;
using picture_detail::read_reals;
using picture_detail::trunc_sat;

namespace {

constexpr qw::Pixel kColours[15] = {
    qw::rgb(0, 0, 128),   qw::rgb(0, 128, 0),   qw::rgb(0, 128, 128),   qw::rgb(128, 0, 0),     qw::rgb(128, 0, 128),
    qw::rgb(128, 128, 0), qw::rgb(192, 192, 192), qw::rgb(128, 128, 128), qw::rgb(0, 0, 255),   qw::rgb(0, 255, 0),
    qw::rgb(0, 255, 255), qw::rgb(255, 0, 0),   qw::rgb(255, 0, 255),   qw::rgb(255, 255, 0), qw::rgb(255, 255, 255)};

// The smallest character cell height of a picture's text, in pixels (capitals of about
// nine pixels).
constexpr int kLegibleHeight = 14;

// The anisotropic mapping of a device context: logical to device pixels.
struct Mapping {
  double wox = 0, woy = 0, wex = 1, wey = 1;  // window origin and extent
  double vox = 0, voy = 0, vex = 1, vey = 1;  // viewport origin and extent
  double ox = 0, oy = 0;                      // client origin on the canvas
  // Device points are kept within 16 bits, so a far point cannot make a line of
  // billions of pixels.
  static int device(double v) { return std::clamp(trunc_sat(v), -32768, 32767); }
  int x(double lx) const { return device((lx - wox) * vex / wex + vox + ox); }
  int y(double ly) const { return device((ly - woy) * vey / wey + voy + oy); }
  double scale_x() const { return std::fabs(vex / wex); }
  double scale_y() const { return std::fabs(vey / wey); }
};

class Drawer {
 public:
  explicit Drawer(const MetdrwWindow& w) : win_(w), cv_(qw::canvas()) {
    map_.ox = w.origin_x;
    map_.oy = w.origin_y;
    saved_colour_ = cv_.color_rgb();
    saved_style_ = cv_.set_line_style(qw::kSolidLine);
    cv_.set_color_rgb(qw::rgb(0, 0, 0));
  }
  ~Drawer() {
    cv_.set_color_rgb(saved_colour_);
    cv_.set_line_style(saved_style_);
    if (font_changed_ && tes_mqw.cur_font >= 1 && tes_mqw.cur_font <= 3) select_font(tes_mqw.cur_font);
  }

  std::int32_t run(const PictureLines& lines, std::int32_t column, std::int32_t row, std::int32_t columns,
                   std::int32_t rows) {
    column_ = column;
    row_ = row;
    columns_ = columns;
    rows_ = rows;
    std::string line, data;
    if (!lines(line) || !lines(line)) return 1;
    std::int32_t result = 0;
    while (lines(line)) {
      std::int32_t op = 0;
      if (!read_integer(line, op)) op = 0;
      if (!lines(data)) return 1;
      const bool ok = record(op, data, lines);
      if (!ok) result = 1;
      if (ended_) break;
    }
    return result;
  }

 private:
  bool record(std::int32_t op, const std::string& data, const PictureLines& lines) {
    switch (op) {
      case 0: {
        std::string skip;
        lines(skip);
        return true;
      }
      case 1: {
        double v[2];
        if (!read_reals(data, v) || !(v[0] > 0) || !(v[1] > 0)) return false;
        const double ratio = win_.ypixels > 0 ? double(win_.xpixels) / win_.ypixels : 0.0;
        W_ = ratio * 0.75 * 2.54 * v[0];
        H_ = 2.54 * v[1];
        return W_ > 0 && H_ > 0;
      }
      case 2: return window(data);
      case 3: {
        double v[2];
        return read_reals(data, v);
      }
      case 4:
      case 5:
      case 6:
      case 7:
      case 10:
      case 11:
      case 12: {
        double v[2];
        if (!read_reals(data, v)) return false;
        const bool relative = op == 5 || op == 7 || op == 10 || op == 12;
        const double x = relative ? cx_ + v[0] * fx_ : v[0] * fx_, y = relative ? cy_ + v[1] * fy_ : v[1] * fy_;
        if (op == 5 || op == 6 || op == 10) line_to(x, y);
        if (op == 11 || op == 12) cv_.set_pixel(map_.x(x), map_.y(y));
        cx_ = x;
        cy_ = y;
        if (op == 10) ended_ = true;
        return true;
      }
      case 8: {
        std::string text;
        lines(text);
        std::int32_t n = 0;
        if (!read_integer(data, n) || n == 0) return false;
        text = rt::cp850_to_cp1252(text.substr(0, static_cast<std::size_t>(std::clamp(n, 0, 80))));
        draw_text(text);
        return true;
      }
      case 9: {
        double v[3];
        if (!read_reals(data, v)) return false;
        font_height_ = trunc_sat(fy_ * v[1] / (text_mode_ == 0 ? -2.54 : -10.0));
        // The escapement in tenths of a degree.
        escapement_ = trunc_sat(v[2] * 1800.0 / 3.14);
        return true;
      }
      case 13: {
        std::int32_t n = 0;
        if (!read_integer(data, n) || n == 0) return false;
        if (n >= 1 && n <= 3) pen_width_ = 0;
        if (n == 4 || n == 5) pen_width_ = 10;
        if (n == 6) pen_width_ = 20;
        return true;
      }
      case 14: {
        std::int32_t n = 0;
        if (!read_integer(data, n)) return false;
        constexpr std::uint16_t styles[5] = {0xFFFF, 0xAAAA, 0xFF00, 0xFF00, 0xFF18};
        if (n >= 1 && n <= 5) cv_.set_line_style(styles[n - 1]);
        return true;
      }
      case 15: {
        double v[8];
        if (!read_reals(data, v)) return false;
        const double cx = v[1] * fx_, cy = v[2] * fy_, rx = v[3] * fx_, ry = v[4] * fy_;
        const double a = v[5], b = v[5] + v[6];
        const int l = map_.x(cx - rx), r = map_.x(cx + rx), t = map_.y(cy + ry), bt = map_.y(cy - ry);
        cv_.arc(std::min(l, r), std::min(t, bt), std::max(l, r), std::max(t, bt), map_.x(cx + rx * std::cos(a)),
                map_.y(cy + ry * std::sin(a)), map_.x(cx + rx * std::cos(b)), map_.y(cy + ry * std::sin(b)));
        return true;
      }
      case 91: {
        std::int32_t n = 0;
        if (!read_integer(data, n) || n == 0) return false;
        text_mode_ = n - 1;
        return true;
      }
      case 140: {
        std::int32_t n = 0;
        if (!read_integer(data, n) || n == 0) return false;
        if (n >= 1 && n <= 15) cv_.set_color_rgb(kColours[n - 1]);
        return true;
      }
      default:
        return true;
    }
  }

  // Record 2: the world window mapped into the picture's cells, keeping its proportions.
  bool window(const std::string& data) {
    double v[4];
    if (!read_reals(data, v)) return false;
    const double wex = std::trunc(v[1] - v[0]) * 10.0, wey = std::trunc(v[2] - v[3]) * 10.0;
    const double vx = double(win_.xpixels / 80) * columns_, vy = double(win_.ypixels / 25) * rows_;
    if (wex == 0 || wey == 0 || !(vx > 0) || !(vy > 0) || !(W_ > 0) || !(H_ > 0)) return false;
    double fx = 1.0, fy = 1.0, ox = 0.0, oy = 0.0;
    if (vy / H_ >= vx / W_) {
      fy = vx * H_ / W_ / vy;
      oy = (1.0 - fy) * vy / 2.0;
      fy = fy / 1.176;
    } else {
      fx = vy * W_ / H_ / vx;
      ox = (1.0 - fx) * vx / 2.0;
    }
    map_.wex = wex;
    map_.wey = wey;
    map_.wox = std::trunc(v[0]) * 10.0;
    map_.woy = -std::trunc(std::fabs(v[2])) * 10.0;
    map_.vex = vx;
    map_.vey = vy;
    map_.vox = double(win_.xpixels / 80) * (column_ - win_.text_col) + ox;
    map_.voy = double(win_.ypixels / 25) * (row_ - win_.text_row) + double(win_.ypixels / 25) * rows_ + oy;
    fx_ = 10.0 * fx;
    fy_ = 10.0 * fy;
    return true;
  }

  void line_to(double x, double y) {
    const int x1 = map_.x(cx_), y1 = map_.y(cy_), x2 = map_.x(x), y2 = map_.y(y);
    const double width = pen_width_ * map_.scale_x();
    if (width > 1.0) {
      cv_.thick_line(x1, y1, x2, y2, width);
    } else {
      cv_.move_to(x1, y1);
      cv_.line_to(x2, y2);
    }
  }

  // The text's baseline starts at the current point. A text that the mapping would make
  // smaller than kLegibleHeight pixels is drawn at that height, so that the labels of a
  // picture stay readable in a small help window.
  void draw_text(const std::string& text1252) {
    const int h = std::clamp(trunc_sat(std::fabs(font_height_) * map_.scale_y()), kLegibleHeight, qw::kMaxFontHeight);
    const int x = map_.x(cx_), y = map_.y(cy_);
    if (escapement_ % 3600 != 0) {
      cv_.move_to(x, y);
      cv_.turned_text(text1252, escapement_ / 10.0, h, true, qw::TextCodePage::Ansi1252);
      return;
    }
    if (cv_.set_font("t'Courier New'h" + std::to_string(h) + "e") == 0) font_changed_ = true;
    cv_.move_to(x, y - h * 4 / 5);
    cv_.out_text(text1252, qw::TextCodePage::Ansi1252);
  }

  const MetdrwWindow& win_;
  qw::Canvas& cv_;
  Mapping map_;
  std::int32_t column_ = 0, row_ = 0, columns_ = 0, rows_ = 0;
  double W_ = 0, H_ = 0, fx_ = 10.0, fy_ = 10.0, cx_ = 0, cy_ = 0;
  std::int32_t font_height_ = -8, text_mode_ = 0, pen_width_ = 0, escapement_ = 0;
  bool ended_ = false, font_changed_ = false;
  qw::Pixel saved_colour_ = 0;
  std::uint16_t saved_style_ = qw::kSolidLine;
};

}  // namespace

std::int32_t Metdrw(const MetdrwWindow& window, std::int32_t column, std::int32_t row, std::int32_t columns,
                    std::int32_t rows, std::string_view name) {
  name = name.substr(0, name.find('\0'));
  name = name.substr(0, rt::len_trim(name));
  if (name.empty()) return 0;
  const sys::HostPath hp = sys::host_path(name);
  std::vector<std::uint8_t> bytes;
  if (!hp.ok() || !sys::file_exists(hp.path) || !read_host_file(hp.path, bytes)) return 1;
  const std::string text(bytes.begin(), bytes.end());
  Drawer d(window);
  return d.run(picture_lines_of(text), column, row, columns, rows);
}

}  // namespace tes
