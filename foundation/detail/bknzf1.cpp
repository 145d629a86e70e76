// bknzf1, Bknzfr, Bknzfk: the outline of one view of the foundation drawing and its symbols.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>
#include <utility>

#include "foundation/common/numbers.h"
#include "foundation/detail/drawing.h"
#include "framework/project/metafile.h"
#include "incl/bokgeo.h"
#include "timber/common/dimension.h"

namespace tes {

namespace {

// Draws the concrete outline of one view, a plan or one of two sections, scaled by s from metre
// values in the shared geometry block and centred on (xc, yc). bknzf1 picks the view by kind, and
// the view routine draws boxes, lines or a closed polyline. It hands back in xr and yr where the
// structural origin falls: the column axis in plan, that axis at the footing's top in the
// sections. BKNZF2 projects bars from such a point, so outline and bars agree only with the same
// s. Bknzfr and Bknzfk add axis and load arrows on request.
double G(long k) { return bokgeo.GEO(k); }

// A polyline through the outline's working arrays.
void poly(std::initializer_list<std::pair<double, double>> pts) {
  // Each call overwrites px and py in the shared drawing block, so a list lasts only until the
  // next call; the longest list below has 17 points.
  Bokdraw& d = bokdraw;
  std::int32_t n = 0;
  for (const auto& [x, y] : pts) {
    ++n;
    d.px(n) = num::store(x);
    d.py(n) = num::store(y);
  }
  Mline(std::span<const float>(d.px.data(), n), std::span<const float>(d.py.data(), n), n);
}

// The four lines joining two rectangles' corners: low x and low y, low x and high y, high x
// and high y, high x and low y.
void join(double ax, double ay, double aw, double ah, double bx, double by, double bw, double bh) {
  draw_line(ax, ay, bx, by);
  draw_line(ax, ay + ah, bx, by + bh);
  draw_line(ax + aw, ay + ah, bx + bw, by + bh);
  draw_line(ax + aw, ay, bx + bw, by);
}

// Groups 2 and 3 replace the column by their own rectangle in kx to kh, and the sloped top at the
// end is drawn round whichever core is left there.
void plan(int g, std::int32_t symbols, float xc, float yc, double s, std::int32_t mode, float& xr, float& yr) {
  const double xl = num::store(xc - s * G(1) / 2), yb = num::store(yc - s * G(2) / 2);
  // G(4) counts from the low-x edge but G(6) from the high-y edge, hence G(2) - G(6). With s = 20,
  // G(2) = 2 and G(6) = 0.8 the column centre lies 24 above yb.
  const double cx = num::store(xl + s * G(4)), cy = num::store(yb + s * (G(2) - G(6)));
  const double hx = num::store(s * G(5) / 2), hy = num::store(s * G(7) / 2);
  const bool round = num::nint(G(47)) != 0;
  // Set this early because the return for a flat top further down must not leave the caller
  // without the origin.
  xr = num::store(cx), yr = num::store(cy);
  if (round) Mcirc(5.0f, xr, yr, num::store(hx), num::store(hy), 0.0f, 6.2831854f, 0.0f);
  else draw_box(cx - hx, cy - hy, 2 * hx, 2 * hy);
  if (g == 1 && !round && mode == 1 && (symbols & 8) != 0) {
    // The axis arrows leave the column centre to the right and downwards, so with them the 1 moves
    // left and the 4 moves up to stay clear.
    const bool axis = (symbols & 2) != 0;
    Mcsize(1.4f, 1.4f, 0.0f);
    draw_text(axis ? cx - 3 : cx, cy - hy - 5, 0, "1");
    draw_text(cx, cy + hy + 2, 0, "3");
    draw_text(cx - hx - 4, cy - 2, 0, "2");
    draw_text(cx + hx + 2, axis ? cy + 2 : cy - 2, 0, "4");
  }
  // Measured from the column centre, an arrow is the column's width plus 12 long, but stops 4
  // short of the footing's edge. With s = 20, G(1) = 2, G(4) = 1 and G(5) = 0.4 that is min(16,
  // 20) = 16.
  if ((symbols & 2) != 0)
    Bknzfr(1, xr, yr, num::store(std::min(s * (G(1) - G(4)) - 4, s * G(5) + 12)),
           num::store(std::min(s * (G(2) - G(6)) - 4, s * G(7) + 12)));
  draw_box(xl, yb, s * G(1), s * G(2));
  // The core round which the plateau lies: column, wall ring or pocket opening.
  double kx = cx - hx, ky = cy - hy, kw = 2 * hx, kh = 2 * hy;
  if (g == 2) {
    // From the column's face outwards come the gap G(32) and the wall's top thickness G(24), so ox
    // is the wall's outer face; G(31) and G(23) do the same for oy.
    const double ox = num::store(cx - hx - s * (G(32) + G(24))), oy = num::store(cy - hy - s * (G(31) + G(23)));
    draw_box(ox, oy, s * G(22), s * G(21));
    const double tx = num::store(ox + s * G(24)), ty = num::store(oy + s * G(23));
    const double tw = num::store(s * (G(22) - G(24) - G(26))), th = num::store(s * (G(21) - G(23) - G(25)));
    draw_box(tx, ty, tw, th);
    // G(28) and G(27) count from the outer face just as G(24) and G(23) do, so only the
    // differences move the floor against the mouth: 0.25 against 0.2 sets it in by 0.05.
    const double fx = num::store(tx + s * (G(28) - G(24))), fy = num::store(ty + s * (G(27) - G(23)));
    const double fw = num::store(s * (G(22) - G(28) - G(30))), fh = num::store(s * (G(21) - G(27) - G(29)));
    draw_box(fx, fy, fw, fh);
    join(tx, ty, tw, th, fx, fy, fw, fh);
    kx = ox, ky = oy, kw = s * G(22), kh = s * G(21);
  } else if (g == 3) {
    const double fw = num::store(s * G(16)), fh = num::store(s * G(39));
    const double fx = num::store(cx - fw / 2), fy = num::store(cy - fh / 2);
    draw_box(fx, fy, fw, fh);
    const double tw = num::store(s * G(38)), th = num::store(s * G(37));
    const double tx = num::store(cx - tw / 2), ty = num::store(cy - th / 2);
    // With upright pocket walls mouth and floor coincide, and a second box with corner lines would
    // only retrace the first.
    if (std::max(std::fabs(G(37) - G(39)), std::fabs(G(38) - G(16))) > double(0.000001f)) {
      draw_box(tx, ty, tw, th);
      join(tx, ty, tw, th, fx, fy, fw, fh);
    }
    kx = tx, ky = ty, kw = tw, kh = th;
  }
  // If even the lower edge height equals G(3), the top is flat and has no slope lines. With G(3) =
  // 0.5, G(10) = 0.5 and G(11) = 0.3 the minimum is 0.3, so drawing goes on.
  if (std::fabs(std::min(G(10), G(11)) - G(3)) < double(0.000001f)) return;
  const bool single_round = g == 1 && num::nint(G(47)) == 1;
  const double bx = num::store(xl + s * G(45)), by = num::store(yb + s * G(46));
  const double bw = num::store(s * (G(1) - 2 * G(45))), bh = num::store(s * (G(2) - 2 * G(46)));
  if (std::max(G(45), G(46)) > double(0.000001f) || single_round) draw_box(bx, by, bw, bh);
  // The plateau is the core widened by G(12) and G(13) on both sides. Without widening it falls on
  // the core's own box and is left out, except round a single round column, where only a circle
  // has been drawn so far.
  const double px = num::store(kx - s * G(12)), py = num::store(ky - s * G(13));
  const double pw = num::store(kw + 2 * s * G(12)), ph = num::store(kh + 2 * s * G(13));
  if (std::max(G(12), G(13)) > double(0.000001f) || single_round) draw_box(px, py, pw, ph);
  join(bx, by, bw, bh, px, py, pw, ph);
}

// The section along y: the footing height runs along x, the column at the low-x side.
void section_y(int g, std::int32_t symbols, float xc, float yc, double s, float& xr, float& yr) {
  // Group 2 adds the wall height G(19) above the footing, and 0.6 m more makes room for the column
  // stub. Bknzfs centres its chains with the same sum, so the two have to change together.
  const double H = g == 2 ? G(3) + G(19) : G(3);
  const double xa = num::store(xc - s * (H + 0.6f) / 2), xb = num::store(xc + s * (H + 0.6f) / 2);
  const double xt = num::store(xb - s * G(3));
  const double ylo = num::store(yc - s * G(2) / 2), yhi = num::store(ylo + s * G(2));
  const double y1 = num::store(ylo + s * (G(2) - G(6) - G(7) / 2)), y2 = num::store(y1 + s * G(7));
  const double ym = num::store((y1 + y2) / 2);
  // Both ends of this section get the greater edge height, whereas section_x shows G(10) and G(11)
  // each at its own end.
  const double xe = num::store(xb - s * std::max(G(10), G(11)));
  const float ax = num::store(std::max(s * G(3) - 5, 7.0)), ay = num::store(std::min(s * (G(2) - G(6)) - 4, s * G(7) + 12));
  // The column's foot stops G(35) above the pocket floor. With G(20) = 0.8 and G(35) = 0.05 it
  // lies 1.35 s from xa and the floor 1.4 s.
  const double dc = num::store(xa + s * (G(20) - G(35) + 0.6f));
  if (g == 1) {
    draw_line(xa, y1, xt, y1);
    draw_line(xa, y2, xt, y2);
    if ((symbols & 2) != 0) Bknzfr(2, num::store(xt), num::store(ym), ax, ay);
    if ((symbols & 4) != 0) Bknzfk(2, num::store(xt), num::store(ym));
    // The first point is repeated at the end to close the outline. Where G(46) is 0 two
    // neighbouring points coincide, so a missing edge strip needs no case of its own.
    poly({{xb, ylo}, {xb, yhi}, {xe, yhi}, {xe, yhi - s * G(46)}, {xt, y2 + s * G(13)}, {xt, y1 - s * G(13)},
          {xe, ylo + s * G(46)}, {xe, ylo}, {xb, ylo}});
    xr = num::store(xt), yr = num::store(ym);
  } else if (g == 2) {
    const double xw = num::store(xa + 0.6f * s), xf = num::store(xw + s * G(20));
    poly({{xa, y1}, {dc, y1}, {dc, y2}, {xa, y2}});
    // The points step from high to low y: plateau edge, outer face, mouth, floor, floor, mouth,
    // outer face, plateau edge. With s = 1, y2 = 0, G(33) = 0.1, G(25) = 0.2, G(13) = 0.05, G(29)
    // = G(27) = 0.25, G(23) = 0.2 and G(21) = 1 they are 0.35, 0.3, 0.1, 0.05, -0.45, -0.5, -0.7
    // and -0.75; q6 to q12 spans G(21).
    const double q5 = num::store(y2 + s * (G(33) + G(25) + G(13))), q6 = num::store(q5 - s * G(13));
    const double q8 = num::store(q6 - s * G(25)), q9 = num::store(q8 - s * (G(29) - G(25)));
    const double q10 = num::store(q9 - s * (G(21) - G(27) - G(29))), q11 = num::store(q10 - s * (G(27) - G(23)));
    const double q12 = num::store(q11 - s * G(23)), q14 = num::store(q12 - s * G(13));
    poly({{xb, ylo}, {xb, yhi}, {xe, yhi}, {xe, yhi - s * G(46)}, {xt, q5}, {xt, q6}, {xw, q6}, {xw, q8}, {xf, q9},
          {xf, q10}, {xw, q11}, {xw, q12}, {xt, q12}, {xt, q14}, {xe, ylo + s * G(46)}, {xe, ylo}, {xb, ylo}});
    xr = num::store(xt), yr = num::store(ym);
    // The symbols sit at the middle of the pocket floor, which need not be the column axis; yr
    // stays on the axis for the bars.
    const float mid = num::store((q9 + q10) / 2);
    if ((symbols & 2) != 0) Bknzfr(2, num::store(xt), mid, ax, ay);
    if ((symbols & 4) != 0) Bknzfk(2, num::store(xw), mid);
  } else {
    const double xf = num::store(xt + s * G(20));
    poly({{xa, y1}, {dc, y1}, {dc, y2}, {xa, y2}});
    poly({{xb, ylo}, {xb, yhi}, {xe, yhi}, {xe, yhi - s * G(46)}, {xt, ym + s * (G(37) / 2 + G(13))},
          {xt, ym + s * G(37) / 2}, {xf, ym + s * G(39) / 2}, {xf, ym - s * G(39) / 2}, {xt, ym - s * G(37) / 2},
          {xt, ym - s * (G(37) / 2 + G(13))}, {xe, ylo + s * G(46)}, {xe, ylo}, {xb, ylo}});
    xr = num::store(xt), yr = num::store(ym);
    if ((symbols & 2) != 0) Bknzfr(2, xr, yr, ax, ay);
    if ((symbols & 4) != 0) Bknzfk(2, xr, yr);
  }
}

// The section along x: the footing height runs along y, the column at the high-y side.
void section_x(int g, std::int32_t symbols, float xc, float yc, double s, float& xr, float& yr) {
  const double H = g == 2 ? G(3) + G(19) : G(3);
  const double yb = num::store(yc - s * (H + 0.6f) / 2), ya = num::store(yc + s * (H + 0.6f) / 2);
  const double yt = num::store(yb + s * G(3));
  const double xl = num::store(xc - s * G(1) / 2), xr0 = num::store(xl + s * G(1));
  const double x1 = num::store(xl + s * (G(4) - G(5) / 2)), x2 = num::store(x1 + s * G(5));
  const double xm = num::store((x1 + x2) / 2);
  const double e10 = num::store(yb + s * G(10)), e11 = num::store(yb + s * G(11));
  // The arrow along the height is at least 7 long, so that a thin footing still shows one: s = 20
  // and G(3) = 0.5 give max(5, 7) = 7.
  const float ax = num::store(std::min(s * (G(1) - G(4)) - 4, s * G(5) + 12)), ay = num::store(std::max(s * G(3) - 5, 7.0));
  const double dc = num::store(ya - s * (G(20) - G(35) + 0.6f));
  if (g == 1) {
    draw_line(x1, ya, x1, yt);
    draw_line(x2, ya, x2, yt);
    if ((symbols & 2) != 0) Bknzfr(3, num::store(xm), num::store(yt), ax, ay);
    if ((symbols & 4) != 0) Bknzfk(3, num::store(xm), num::store(yt));
    poly({{xl, yb}, {xr0, yb}, {xr0, e11}, {xr0 - s * G(45), e11}, {x2 + s * G(12), yt}, {x1 - s * G(12), yt},
          {xl + s * G(45), e10}, {xl, e10}, {xl, yb}});
    xr = num::store(xm), yr = num::store(yt);
  } else if (g == 2) {
    const double yw = num::store(ya - 0.6f * s), yf = num::store(yw - s * G(20));
    poly({{x1, ya}, {x1, dc}, {x2, dc}, {x2, ya}});
    // The same walk as q5 to q14 in section_y, from high x to low x, with the outer width G(22)
    // between p6 and p12.
    const double p5 = num::store(x2 + s * (G(34) + G(26) + G(12))), p6 = num::store(p5 - s * G(12));
    const double p8 = num::store(p6 - s * G(26)), p9 = num::store(p8 - s * (G(30) - G(26)));
    const double p10 = num::store(p9 - s * (G(22) - G(30) - G(28))), p11 = num::store(p10 - s * (G(28) - G(24)));
    const double p12 = num::store(p11 - s * G(24)), p14 = num::store(p12 - s * G(12));
    poly({{xl, yb}, {xr0, yb}, {xr0, e11}, {xr0 - s * G(45), e11}, {p5, yt}, {p6, yt}, {p6, yw}, {p8, yw}, {p9, yf},
          {p10, yf}, {p11, yw}, {p12, yw}, {p12, yt}, {p14, yt}, {xl + s * G(45), e10}, {xl, e10}, {xl, yb}});
    xr = num::store(xm), yr = num::store(yt);
    const float mid = num::store((p9 + p10) / 2);
    if ((symbols & 2) != 0) Bknzfr(3, mid, num::store(yt), ax, ay);
    if ((symbols & 4) != 0) Bknzfk(3, mid, num::store(yw));
  } else {
    const double yf = num::store(yt - s * G(20));
    poly({{x1, ya}, {x1, dc}, {x2, dc}, {x2, ya}});
    poly({{xl, yb}, {xr0, yb}, {xr0, e11}, {xr0 - s * G(45), e11}, {xm + s * (G(38) / 2 + G(12)), yt},
          {xm + s * G(38) / 2, yt}, {xm + s * G(16) / 2, yf}, {xm - s * G(16) / 2, yf}, {xm - s * G(38) / 2, yt},
          {xm - s * (G(38) / 2 + G(12)), yt}, {xl + s * G(45), e10}, {xl, e10}, {xl, yb}});
    xr = num::store(xm), yr = num::store(yt);
    if ((symbols & 2) != 0) Bknzfr(3, xr, yr, ax, ay);
    if ((symbols & 4) != 0) Bknzfk(3, xr, yr);
  }
}

}  // namespace

// With group 0 or a kind outside 1 to 3 no view is drawn, and xr and yr keep the caller's values.
// In symbols, 2 asks for axis arrows, 4 for load arrows in the sections and 8 for side numbers in
// the plan.
void bknzf1(std::int32_t symbols, std::uint8_t kind, float xc, float yc, float s, std::int32_t mode, float& xr,
            float& yr) {
  draw_start(mode, 0, 1);
  const int g = footing_group();
  if (g == 0) return;
  if (kind == 1) plan(g, symbols, xc, yc, s, mode, xr, yr);
  else if (kind == 2) section_y(g, symbols, xc, yc, s, xr, yr);
  else if (kind == 3) section_x(g, symbols, xc, yc, s, xr, yr);
}

// The second arrow points down because y and z grow downwards on the drawing, as the subtraction
// in BKNZF2's projection has it.
void Bknzfr(std::uint8_t kind, float x, float y, float a, float b) {
  const double X = x, Y = y, A = a, B = b;
  Mltype(5);
  Mpen(1);
  draw_line(X, Y, X + A, Y);
  Mltype(1);
  draw_line(X + A - 4, Y - 1.5f, X + A, Y);
  draw_line(X + A - 4, Y + 1.5f, X + A, Y);
  draw_text(X + A, Y + 2, 1.4f, kind == 2 ? "z" : "x");
  Mltype(5);
  Mpen(1);
  draw_line(X, Y, X, Y - B);
  Mltype(1);
  draw_line(X - 1.5f, Y - B + 3, X, Y - B);
  draw_line(X + 1.5f, Y - B + 3, X, Y - B);
  draw_text(X + 4, Y - B - 3, 1.4f, kind == 3 ? "z" : "y");
  // Lines drawn after a symbol, such as plan's footing box, take over the line type and pen left
  // here.
  Mltype(1);
  Mpen(2);
}

void Bknzfk(std::uint8_t kind, float x, float y) {
  Bokdraw& d = bokdraw;
  d.sa = 12.0f;
  d.sb = 4.0f;
  const double X = x, Y = y;
  Mltype(1);
  Mpen(1);
  if (kind == 2) {
    draw_line(X - 4, Y + 12, X - 4, Y - 12);
    draw_line(X - 6, Y - 8, X - 4, Y - 12);
    draw_line(X - 2, Y - 8, X - 4, Y - 12);
    draw_text(X - 12, Y - 16.8f, 1.2f, "+Hy");
    // The arc starts at its highest point and sweeps half a turn over the left side to (X - 8, Y -
    // 8), where the two head strokes meet; radii and head have to be changed together.
    Mcirc(2.0f, num::store(X - 8), y, 6.0f, 8.0f, 1.5707964f, 3.1415927f, 0.0f);
    draw_line(X - 8, Y - 8, X - 12, Y - 8.8f);
    draw_line(X - 8, Y - 8, X - 10.6666667f, Y - 4.8f);
    draw_text(X - 15.2f, Y + 10, 1.2f, "+Mx");
  } else if (kind == 3) {
    draw_line(X - 12, Y + 4, X + 12, Y + 4);
    draw_line(X + 8, Y + 2, X + 12, Y + 4);
    draw_line(X + 8, Y + 6, X + 12, Y + 4);
    draw_text(X + 12, Y + 6.4f, 1.2f, "+Hx");
    // Half a turn from the right end over the top, ending at (X - 8, Y + 8), the tip of the head
    // below.
    Mcirc(4.0f, x, num::store(Y + 8), 8.0f, 8.0f, 0.0f, 3.1415927f, 0.0f);
    draw_line(X - 8, Y + 8, X - 9, Y + 11.6f);
    draw_line(X - 8, Y + 8, X - 5.6f, Y + 10.2666667f);
    draw_text(X - 14, Y + 14, 1.2f, "+My");
  }
  Mltype(1);
  Mpen(2);
}

}  // namespace tes
