// BILINI and the plan and section sketches of the hand input of bent-up bars.
#include "foundation/design/sketches.h"

#include <bit>
#include <cmath>
#include <utility>

#include "foundation/common/numbers.h"
#include "framework/project/metafile.h"
#include "framework/project/plotter.h"
#include "framework/screen/screen.h"
#include "incl/metcom.h"
#include "rt/chars.h"
#include "rt/units.h"
#include "timber/common/world.h"

namespace tes {

// Draws dimensioned plan and section sketches of a footing, along with the bars and bar polygons
// that go on them. Fub485s and Fub485g each begin with start_sketch(), which fits a world window
// around the footing, has BILINI set up the screen, and leaves the text and tick sizes in this
// shared state. The dimension helpers read those sizes, so they must come after it. Drawing goes
// through small wrappers that tell an optional recorder about a call before passing it to the
// plotter. The remaining Fub485 functions draw or compute in whatever window is current.
SketchState sketch_state;

namespace {

using num::store;

// Holding the recorder in a function-local static means it exists from the first use on; while it
// is empty, note() does nothing.
SketchRecorder& recorder() {
  static SketchRecorder fn;
  return fn;
}

void note(std::string kind, float a = 0, float b = 0, float c = 0, float d = 0, std::string text = {}) {
  if (recorder()) recorder()(SketchCall{std::move(kind), a, b, c, d, std::move(text)});
}

void move(float x, float y) {
  note("move", x, y);
  Mmove(x, y);
}
// dx and dy are offsets from the current pen position, not a target point, which is why segment()
// subtracts its ends and start_sketch() closes the frame with negative lengths.
void line(float dx, float dy) {
  note("line", dx, dy);
  Miplot(dx, dy);
}
void box(float x, float y, float w, float h) {
  note("box", x, y, w, h);
  Mbox(x, y, w, h, 0.0f);
}
void pen(std::int32_t n) {
  note("pen", float(n));
  Mpen(n);
}
void colour(std::int32_t c) {
  note("colour", float(c));
  Msetco(c);
}
void size(float w, float h, float angle) {
  note("size", w, h, angle);
  Mcsize(w, h, angle);
}
void segment(float x1, float y1, float x2, float y2) {
  move(x1, y1);
  line(store(double(x2) - x1), store(double(y2) - y1));
}
// A text, or a value in its format, at (x, y).
void label(float x, float y, std::string_view text, float value, std::string_view fmt) {
  std::string shown(text);
  if (!fmt.empty()) {
    // The text is formatted here only for the recorder; the plotter receives the value and the
    // format and writes the number itself.
    rt::Chars<20> out;
    float v = value;
    const rt::Item items[] = {rt::item(v)};
    (void)rt::write_internal(out.ref(), fmt, items);
    // The field as the format writes it, with its leading blanks.
    const std::size_t width = std::size_t(std::stoi(std::string(fmt.substr(2))));
    // The width is read from the third character of the format on, so the format must look like
    // "(F6.1)": an opening bracket, one letter, then the digits. There 120 is recorded as "
    // 120.0", six characters wide.
    shown = std::string(out.view().substr(0, width));
  }
  note("text", x, y, 0, 0, shown);
  Mmove(x, y);
  if (fmt.empty()) Mcplot(text, std::int32_t(text.size()), 0.0f, "", 0);
  else Mcplot("", std::int32_t(shown.size()), value, fmt, std::int32_t(fmt.size()));
}

float entry(std::int32_t i) {
  std::int32_t v = 0;
  Uwbcx(i, v);
  return float(v);
}
float real_entry(std::int32_t i) {
  std::int32_t v = 0;
  Uwbcx(i, v);
  // The entry holds the bit pattern of a float in an integer, so it is reinterpreted, whereas
  // entry() converts the number.
  return std::bit_cast<float>(v);
}

// The common start of a sketch: world window from the size D and height E, the screen window,
// the frame. Returns the margin m (the left and bottom value).
float start_sketch(float D, float E) {
  SketchState& s = sketch_state;
  float left, right, bottom, top;
  // The side that is tighter for the screen sets the scale, and the other follows from the fixed
  // ratio 1 / 0.74 = 1.35135. D = E = 200 gives y from -50 to 250 and x from -50 to about 355; D =
  // 400 with E = 200 gives x from -100 to 500 and y from -100 to 344. Either way a quarter of the
  // governing size stays free at the left and below for dimensions.
  if (1.35 * E >= D) {
    top = store(1.25 * E);
    bottom = store(-0.25 * E);
    left = store(-0.25 * E);
    right = store((double(top) - bottom) * 1.35135 + left);
  } else {
    right = store(1.25 * D);
    left = store(-0.25 * D);
    bottom = store(-0.25 * D);
    top = store((double(right) - left) * 0.74 + bottom);
  }
  BILINI(0, 0, 0, 0, left, bottom, right, top, dostoqw(15), dostoqw(324), dostoqw2(15), dostoqw2(184));
  Mwscal(left, right, bottom, top, left, right, bottom, top, 0);
  // Text and ticks scale with the right edge of the window, so they keep about the same share of
  // the screen for a small or a large footing.
  s.ts = store(right / 90.0);
  s.cross = store(right / 20.0);
  pen(6);
  colour(11);
  move(left, bottom);
  line(store(double(right) - left), 0.0f);
  line(0.0f, store(double(top) - bottom));
  line(store(double(left) - right), 0.0f);
  line(0.0f, store(double(bottom) - top));
  pen(1);
  // The result is negative, so callers reach the margin left of and below the footing with
  // fractions such as m / 3, and the one beyond the far edges by subtracting them.
  return left;
}

void text_size(bool upright) {
  const float ts = sketch_state.ts;
  size(store(0.8 * ts), ts, upright ? 1.5708f : 0.0f);
}

// A dimension line in x at height y from xa to xb with ticks, its label above the middle.
void dim_x(float y, float xa, float xb, float value, std::string_view fmt) {
  const float t = sketch_state.cross;
  segment(xa, y, xb, y);
  segment(xa, store(y - t / 2.0), xa, store(y + t / 2.0));
  segment(xb, store(y - t / 2.0), xb, store(y + t / 2.0));
  text_size(false);
  // The plotter places text by its start, so the label is moved back by two text heights to sit
  // roughly about the middle.
  label(store((double(xa) + xb) / 2.0 - 2.0 * sketch_state.ts), store(y + t / 4.0), "", value, fmt);
}
// A dimension line in y at x from ya to yb with ticks, its upright label beside the middle.
void dim_y(float x, float ya, float yb, float value, std::string_view fmt) {
  const float t = sketch_state.cross;
  segment(x, ya, x, yb);
  segment(store(x - t / 2.0), ya, store(x + t / 2.0), ya);
  segment(store(x - t / 2.0), yb, store(x + t / 2.0), yb);
  text_size(true);
  label(store(x - t / 4.0), store((double(ya) + yb) / 2.0 - 2.0 * sketch_state.ts), "", value, fmt);
}

struct Piece {
  float length;
  const char* fmt;
};
// A chain of dimension pieces in x (or y) from `from`.
void chain(bool in_x, float at, float from, std::initializer_list<Piece> pieces) {
  float p = from;
  for (const Piece& pc : pieces) {
    // Each piece starts where the previous one ended, so the lengths must add up to the total for
    // the chain to close on the far edge.
    const float q = store(double(p) + pc.length);
    if (in_x) dim_x(at, p, q, pc.length, pc.fmt);
    else dim_y(at, p, q, pc.length, pc.fmt);
    p = q;
  }
}

// The polygon walk of the group record: DX at 12 + 2(k - 1), coded DY at 11 + 2(k - 1).
void walk(float x0, float y0, const rt::Array<float, 30>& g, std::int32_t first, std::int32_t count, float& x,
          float& y) {
  x = x0;
  y = y0;
  move(x, y);
  // At most nine steps are read, which keeps the highest index at 12 + 2 * 8 = 28, inside the 30
  // places of the record.
  for (std::int32_t k = 1; k <= count && k <= 9; ++k) {
    const float dx = store(g(12 + 2 * (k - 1)) / 10.0), dy = store(g(11 + 2 * (k - 1)) / 10.0);
    // Steps up to and including `first` only move the pen, so 0 draws the whole polygon and 2
    // starts drawing with the third step. The position advances in both cases.
    if (k > first) {
      line(dx, dy);
    } else {
      move(store(double(x) + dx), store(double(y) + dy));
    }
    x = store(double(x) + dx);
    y = store(double(y) + dy);
  }
}

}  // namespace

void set_sketch_recorder(SketchRecorder r) { recorder() = std::move(r); }

void BILINI(float m1, float m2, float m3, float m4, float x0, float y0, float x1, float y1, std::int32_t px0,
            std::int32_t px1, std::int32_t py0, std::int32_t py1) {
  SketchState& s = sketch_state;
  const float P10 = entry(10), P11 = entry(11);
  // The four margins shrink the window in proportion to its far corner; an entry of 0 drops the
  // margin instead of dividing by it. start_sketch() passes zeros and so keeps the full window.
  const double g1 = P11 != 0 ? double(m1) * x1 / P11 : 0.0, g2 = P11 != 0 ? double(m2) * x1 / P11 : 0.0;
  const double g3 = P10 != 0 ? double(m3) * y1 / P10 : 0.0, g4 = P10 != 0 ? double(m4) * y1 / P10 : 0.0;
  metcom.rotation = 0.0f;
  metcom.window = {store(x0 + g1), store(x1 - g2), store(y0 + g3), store(y1 - g4)};
  metcom.screen = 1;
  metcom.viewport = {std::int32_t(entry(2)), std::int32_t(entry(3)), std::int32_t(entry(4)), std::int32_t(entry(5))};
  // The two vertical viewport entries may come in either order, so they are sorted before being
  // kept.
  s.ylow = std::min(metcom.viewport[1], metcom.viewport[3]);
  s.yhigh = std::max(metcom.viewport[1], metcom.viewport[3]);
  s.e64 = store(10.0 * real_entry(64));
  s.e65 = store(10.0 * real_entry(65));
  const float P66 = real_entry(66);
  // Only a positive, finite entry gives a stretch; 0 marks it as unusable, and f below then
  // becomes 0 as well. The pixel columns are multiplied by the entry itself, not by this
  // reciprocal.
  metcom.stretch = P66 > 0.0f && std::isfinite(P66) ? store(1.0 / P66) : 0.0f;
  s.x0 = x0;
  s.y0 = y0;
  s.x1 = x1;
  s.y1 = y1;
  s.px0 = px0;
  s.px1 = px1;
  s.py0 = py0;
  s.py1 = py1;
  const double f = metcom.stretch > 0.0f ? double(P66) : 0.0;
  Owinit(float(num::nint(px0 * f)), float(num::nint(px1 * f)), float(py0), float(py1), 0.0f, 0.0f);
  Oscale(x0, x1, y0, y1);
  // Colour, line type, pen and text size are reset so that a sketch does not inherit them from the
  // one before.
  metcom.colour = 15;
  metcom.line_type = 1;
  metcom.pen = 1;
  metcom.text_size = {2.6f, 2.6f};
  Ocsize(2.6f, 2.6f, 0.0f);
}

void Fub485s(float& cross, const rt::Array<float, 50>& BGV) {
  // The record is in metres and the sketch in centimetres, so lengths are read through this; the
  // kind in BGV(18) is not a length and is read directly.
  auto cm = [&](long k) { return store(100.0 * BGV(k)); };
  const float a = cm(1), b = cm(2);
  const std::int32_t T = num::nint(BGV(18));
  const float m = start_sketch(a, b);
  cross = sketch_state.cross;
  const float cx = cm(4), cy = cm(6);
  // Footing outline and overall dimensions.
  pen(3);
  colour(11);
  box(0.0f, 0.0f, a, b);
  pen(1);
  colour(15);
  dim_x(store(m / 3.0), 0.0f, a, a, "(F6.1)");
  chain(true, store(2.0 * m / 3.0), 0.0f, {{cx, "(F6.1)"}, {store(double(a) - cx), "(F6.1)"}});
  dim_y(store(m / 3.0), 0.0f, b, b, "(F5.1)");
  chain(false, store(2.0 * m / 3.0), 0.0f, {{cy, "(F6.1)"}, {store(double(b) - cy), "(F6.1)"}});
  // Outlines of the walls or the pocket, and the column.
  pen(3);
  colour(11);
  auto centred = [&](float w, float h) { box(store(cx - w / 2.0), store(cy - h / 2.0), w, h); };
  if (T == 2) {
    const float w = cm(22), h = cm(21);
    centred(w, h);
    // The inner rectangle is the outer one less the wall on each side: a width of 120 with walls
    // of 20 and 20 leaves 80, starting 20 in from the left.
    box(store(cx - w / 2.0 + cm(24)), store(cy - h / 2.0 + cm(23)), store(double(w) - cm(24) - cm(26)),
        store(double(h) - cm(23) - cm(25)));
  } else if (T == 3 || T == 4) {
    centred(cm(38), cm(37));
    centred(cm(16), cm(39));
  }
  centred(cm(5), cm(7));
  // Centre mark.
  pen(2);
  colour(15);
  segment(cx, store(cy - cross), cx, store(cy + cross));
  segment(store(cx - cross), cy, store(cx + cross), cy);
  // Position chains over the column faces, or over the walls.
  pen(1);
  const float above = store(double(b) - m / 3.0), right = store(double(a) - m / 3.0);
  if (T == 2) {
    const float w = cm(22), h = cm(21);
    // The five pieces add up to a whatever the position of the pocket: a = 300, cx = 150, w = 120
    // and walls of 20 give 90, 20, 80, 20 and 90.
    chain(true, above, 0.0f,
          {{store(cx - w / 2.0), "(F6.1)"}, {cm(24), "(F6.1)"}, {store(double(w) - cm(24) - cm(26)), "(F6.1)"},
           {cm(26), "(F6.1)"}, {store(double(a) - cx - w / 2.0), "(F6.1)"}});
    chain(false, right, 0.0f,
          {{store(cy - h / 2.0), "(F6.1)"}, {cm(23), "(F5.1)"}, {store(double(h) - cm(23) - cm(25)), "(F5.1)"},
           {cm(25), "(F5.1)"}, {store(double(b) - cy - h / 2.0), "(F6.1)"}});
  } else {
    chain(true, above, 0.0f,
          {{store(cx - cm(5) / 2.0), "(F6.1)"}, {cm(5), "(F5.1)"}, {store(double(a) - cx - cm(5) / 2.0), "(F6.1)"}});
    chain(false, right, 0.0f,
          {{store(cy - cm(7) / 2.0), "(F6.1)"}, {cm(7), "(F5.1)"}, {store(double(b) - cy - cm(7) / 2.0), "(F6.1)"}});
  }
  // The coordinate origin.
  segment(store(2.0 * m / 3.0), store(2.0 * m / 3.0), 0.0f, 0.0f);
  colour(5);
  text_size(false);
  label(store(7.0 * m / 8.0), store(8.0 * m / 9.0), "Koordinatenursprung", 0.0f, "");
}

void Fub485g(float T, float L, float H, float H1, float H2, float S1, float S2, float S3, float S4, float S5,
             float S6, float S7, float C1, float C2, float top, float& cross, float P1, float P2) {
  const std::int32_t t = num::nint(T);
  // The height of the reinforcement comes in mm, while the other lengths are drawn in cm.
  const float C = store(top / 10.0);
  start_sketch(L, store(double(H) + S1));
  cross = sketch_state.cross;
  colour(11);
  pen(3);
  // The outline from point to point.
  auto path = [&](std::initializer_list<std::pair<float, float>> pts) {
    bool first = true;
    std::pair<float, float> last{};
    for (const auto& p : pts) {
      if (first) move(p.first, p.second);
      else line(store(double(p.first) - last.first), store(double(p.second) - last.second));
      first = false;
      last = p;
    }
  };
  if (t == 2) {
    const float xl = store(C2 - S2 / 2.0), xr = store(C2 + S2 / 2.0), ht = store(double(H) + S1);
    const float fl = store(double(ht) - S3);
    pen(1);
    // The open mouth of the pocket is drawn with pen 1 and the concrete outline after it with pen
    // 3, so the opening does not look like a solid edge.
    path({{store(double(xr) - S6), ht}, {store(double(xl) + S4), ht}});
    pen(3);
    path({{store(double(xl) + S4), ht}, {xl, ht}, {xl, H}, {0.0f, H1}, {0.0f, 0.0f}, {L, 0.0f}, {L, H2}, {xr, H},
          {xr, ht}, {store(double(xr) - S6), ht}, {store(double(xr) - S7), fl}, {store(double(xl) + S5), fl},
          {store(double(xl) + S4), ht}});
  } else if (t == 3 || t == 4) {
    // In these kinds the pocket is sunk into the footing, so its floor is measured down from H and
    // not from a raised wall top as in kind 2; P1 is its width at the top and P2 at the floor.
    const float ol = store(C2 - P1 / 2.0), orr = store(C2 + P1 / 2.0), fl = store(double(H) - S3);
    pen(1);
    path({{ol, H}, {orr, H}});
    pen(3);
    path({{orr, H}, {L, H2}, {L, 0.0f}, {0.0f, 0.0f}, {0.0f, H1}, {ol, H}, {store(C2 - P2 / 2.0), fl},
          {store(C2 + P2 / 2.0), fl}, {orr, H}});
  } else {
    // The column is shown as a stub 50 high that is left open at the top, so this path does not
    // return to its start.
    const float cl = store(C2 - C1 / 2.0), cr = store(C2 + C1 / 2.0), hc = store(double(H) + 50.0);
    path({{cl, hc}, {cl, H}, {0.0f, H1}, {0.0f, 0.0f}, {L, 0.0f}, {L, H2}, {cr, H}, {cr, hc}});
  }
  // Width of the footing: two pieces from the ends towards the middle, the label between.
  pen(1);
  colour(15);
  // Only the outer quarters of the line are drawn, which leaves the middle free for the label: L =
  // 200 gives pieces from 0 to 50 and from 150 to 200, with the text from about 67.
  const float y = store(-L / 8.0), q = store(L / 4.0), tk = sketch_state.cross;
  segment(0.0f, y, q, y);
  segment(store(double(L) - q), y, L, y);
  segment(0.0f, store(y - tk / 2.0), 0.0f, store(y + tk / 2.0));
  segment(L, store(y - tk / 2.0), L, store(y + tk / 2.0));
  text_size(false);
  label(store(L / 3.0), y, "", L, "(F6.1)");
  // The chain above the footing.
  const float at = t == 2 ? store((double(H) + S1) * 1.125) : store(double(H) + 50.0 + L / 10.0);
  if (t == 2)
    chain(true, at, 0.0f,
          {{store(C2 - S2 / 2.0), "(F5.1)"}, {S4, "(F5.1)"}, {store(double(S2) - S6 - S4), "(F5.1)"}, {S6, "(F5.1)"},
           {store(double(L) - C2 - S2 / 2.0), "(F5.1)"}});
  else if (t == 3 || t == 4)
    chain(true, at, 0.0f,
          {{store(C2 - P1 / 2.0), "(F5.1)"}, {P1, "(F5.1)"}, {store(double(L) - C2 - P1 / 2.0), "(F5.1)"}});
  else
    chain(true, at, 0.0f,
          {{store(C2 - C1 / 2.0), "(F5.1)"}, {C1, "(F5.1)"}, {store(double(L) - C2 - C1 / 2.0), "(F5.1)"}});
  // The left height and the height of the bending reinforcement.
  const float xl = store(-L / 10.0);
  segment(xl, 0.0f, xl, H1);
  segment(store(xl - tk / 2.0), 0.0f, store(xl + tk / 2.0), 0.0f);
  segment(store(xl - tk / 2.0), H1, store(xl + tk / 2.0), H1);
  text_size(true);
  label(store(-L / 7.0), 0.0f, "", H1, "(F5.1)");
  const float xr = store(1.1 * L);
  // This dimension runs from the right edge height down to the reinforcement, so its label shows
  // H2 - C and not the full height.
  segment(xr, H2, xr, C);
  segment(store(xr - tk / 2.0), H2, store(xr + tk / 2.0), H2);
  segment(store(xr - tk / 2.0), C, store(xr + tk / 2.0), C);
  label(store(1.15 * L), store(H2 / 20.0), "", store(double(H2) - C), "(F5.1)");
  text_size(false);
  label(store(L / 10.0), store(-L / 20.0), "OK-Biegebewehrung", 0.0f, "");
  pen(2);
  segment(store(L / 10.0), C, store(L / 10.0 + 0.8 * L), C);
  pen(1);
}

void Fub485k(float x, float y, float s) {
  // s is the full length of each stroke, half of it on either side of the centre.
  segment(store(x - s / 2.0), y, store(x + s / 2.0), y);
  segment(x, store(y - s / 2.0), x, store(y + s / 2.0));
}

void Fub485r(float x, float y, float count, float length, float spacing, float angle) {
  const std::int32_t k = num::nint(count);
  const double ca = std::cos(double(angle)), sa = std::sin(double(angle));
  const float dx = store(ca * length), dy = store(sa * length);
  float px = x, py = y;
  // A count of zero or less still draws one bar.
  for (std::int32_t i = 0; i < std::max(k, 1); ++i) {
    move(px, py);
    line(dx, dy);
    // The step swaps sine and cosine against the bar direction: at angle 0 the bars run along x
    // and are stacked in y, at a quarter turn they run along y and are stacked in x.
    px = store(double(px) + sa * spacing);
    py = store(double(py) + ca * spacing);
  }
}

void Fub485p(float x0, float y0, const rt::Array<float, 30>& group, std::int32_t count, float& x, float& y) {
  // With 0 as the first step the whole polygon is drawn in the current colour, and the caller gets
  // its end point back.
  walk(x0, y0, group, 0, count, x, y);
}

void Fub485t(float x0, float y0, const rt::Array<float, 30>& group, std::int32_t first, std::int32_t count) {
  // The colour is left at 2 afterwards, so a caller that needs another one must set it again.
  colour(2);
  float x = 0, y = 0;
  walk(x0, y0, group, first, count, x, y);
}

void Fub485e(float& x, float& y, float x0, float y0, const rt::Array<float, 30>& group, std::int32_t count, float dx,
             float dy) {
  // Finds the end point of a group without drawing; the sums stay in double and are rounded once
  // at the end, after the extra offset dx, dy is added.
  double sx = x0, sy = y0;
  for (std::int32_t k = 1; k <= count && k <= 9; ++k) {
    const double DX = group(12 + 2 * (k - 1)), DY = group(11 + 2 * (k - 1));
    sx += (DX - double(0.000001f) < 0 ? -1.0 : 1.0) * std::fabs(DX) / 10.0;
    // The coded DY carries an extra 0.1 in its magnitude, which is taken off before the sign is
    // put back: -150.1 gives -1 * 150 / 10 = -15. An exact 0 is skipped, since taking 0.1 off it
    // would leave a false step.
    if (DY != 0.0) sy += num::sign_of(num::trunc(DY)) * (std::fabs(DY) - double(0.1f)) / 10.0;
  }
  x = store(sx + dx);
  y = store(sy + dy);
}

}  // namespace tes
