// BKN3P: the window in which the points of a free-shape bar position are entered, with
// append, insert and delete; Bkn3pv: the scaled preview of the polyline beside the table.
#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/common/numbers.h"
#include "foundation/detail/boka3.h"
#include "framework/project/metafile.h"
#include "framework/screen/fields.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/bokbew.h"
#include "incl/fundih.h"
#include "incl/mpull.h"
#include "incl/tes_mqw.h"
#include "ostrel/tabframe.h"
#include "rt/units.h"
#include "timber/common/pomoc.h"

namespace tes {

namespace {

constexpr std::int32_t kPoints = 13;  // points a free shape holds
constexpr std::int32_t kY0 = 3, kX0 = 4, kButtonRow = 22;
constexpr std::int32_t kWalkLimit = 100;  // field steps without a key before the end field

// Point k takes two neighbouring columns of PSR, x before y: point 1 sits in columns 5 and 6,
// point 13 in 29 and 30. Neither accessor checks r or k, so callers must keep both in range.
float& px(std::int32_t r, std::int32_t k) { return bokbew.PSR(r, 3 + 2 * k); }
float& py(std::int32_t r, std::int32_t k) { return bokbew.PSR(r, 4 + 2 * k); }

std::string two(std::int32_t v) {
  rt::Chars<2> out;
  const rt::Item items[] = {rt::item(v)};
  (void)rt::write_internal(out.ref(), "(i2)", items);
  return std::string(out.view());
}

void text_at(double x, double y, std::string_view text) {
  Mmove(num::store(x), num::store(y));
  Mcplot(text, static_cast<std::int32_t>(text.size()), 0.0f, "", 0);
}
void line(double x1, double y1, double x2, double y2) {
  Mmove(num::store(x1), num::store(y1));
  Mplot(num::store(x2), num::store(y2));
}

// Edits one position directly in bokbew.PSR, while the number of points stays in c until BKN3P
// writes it back. Points 1 to c are taken; if c is below 13, row c + 1 is the append row, marked
// "=>". run() moves the cursor (k, f) from field to field, stores each entry, then lets the
// buttons and the returned key code decide the next step. r must be set before run().
struct PointEditor {
  std::int32_t r = 0;
  std::int32_t c = 0;  // points counted
  std::int32_t k = 1;  // current point
  int f = 0;           // 0 the x field, 1 the y field

  std::int32_t rows() const { return std::min(c + 1, kPoints); }
  // Point 1 lands on screen row 8 and point 13 on row 20, which keeps the table above the button
  // row 22.
  std::int32_t row_of(std::int32_t p) const { return kY0 + 4 + p; }

  void frames() const {
    std::int32_t t1 = 0, t2 = 0, t3 = 0, t4 = 0;
    ostrel::TAB_N4(t1, t2, t3, t4, tes_mqw.res);
    Lmumra(2, 4, 22, 78, t1 - 3, t2, t3 + 3, t4 + 3, 1, 4);
    Lmumra(2, 4, 22, 78, t1 - 2, t2 + 1, t3 + 2, t4 + 2, 9, 4);
    Lmumra(2, 4, 22, 78, t1 - 1, t2 + 2, t3 + 1, t4 + 1, 1, 4);
    Lmumra(2, 24, 22, 24, t1 - 4, t2 + 3, t1 - 4, t4, 1, 1);
    Lmumra(2, 24, 22, 24, t1 - 3, t2 + 2, t1 - 3, t4 + 1, 9, 1);
    Lmumra(2, 24, 22, 24, t1 - 2, t2 + 3, t1 - 2, t4, 1, 1);
    Lmumra(7, 4, 7, 24, t1, 0, t1 - 5, 0, 1, 1);
    Lmumra(21, 4, 21, 24, t1, t2, t1 - 5, t2, 5, 1);
  }
  void layout() const {
    rdmsk("BOKARECH.MSK", 33);
    frames();
    std::string title(msktxt(1).view().substr(0, 16));
    // The last two of the title's 16 characters are overwritten with the position number. Mask
    // text 1 needs at least 14 characters, because std::string::replace throws when the start lies
    // past the end.
    title.replace(14, 2, two(r));
    Lmtueb(kY0 + 1, kX0 + 2, 16, title);
    Lmtueb(kY0 + 1, kX0 + 36, 15, msktxt(2).view().substr(0, 15));
    Lmprin(1, 2, kX0 + 1, kY0 + 2, 17, msktxt(3).view().substr(0, 17), 1);
    Lmprin(1, 2, kX0 + 1, kY0 + 3, 17, msktxt(4).view().substr(0, 17), 1);
    std::int32_t kc = 0, hit = 0;
    Lmtein(kX0 + 7, kButtonRow, 7, msktxt(5).view().substr(0, 7), 2, kc, 1, 1, hit);
    Lmtein(kX0 + 1, kButtonRow, 6, msktxt(6).view().substr(0, 6), 3, kc, 1, 1, hit);
    Lmtief(kButtonRow, kX0 + 15, 5, "     ");
  }
  // One field of point p: shown (mode 1) or edited; the entered value in `value`.
  void run_field(std::int32_t p, int which, std::int32_t mode, std::int32_t& code, float& value) const {
    const float stored = which == 0 ? px(r, p) : py(r, p);
    // The value of the same coordinate one point higher is handed to the field as well; point 1
    // has no predecessor and passes its own.
    const float above = p > 1 ? (which == 0 ? px(r, p - 1) : py(r, p - 1)) : stored;
    rt::Chars<80> text;
    value = stored;
    mpull.help_no = -64;
    Fne(kX0 + 6 + 7 * which, row_of(p), 4, "F6.3", stored, 'N', above, "", code, mode, value, text.ref());
  }
  void show_row(std::int32_t p) const {
    Lmprin(1, 2, kX0 + 2, row_of(p), 2, p > c ? std::string("=>") : two(p), 1);
    std::int32_t code = 0;
    float v = 0.0f;
    run_field(p, 0, 1, code, v);
    run_field(p, 1, 1, code, v);
  }
  void show_rows(std::int32_t from) const {
    for (std::int32_t p = from; p <= kPoints; ++p) {
      if (p <= rows()) show_row(p);
      else Lmfill(row_of(p), kX0 + 1, 1, 18, 2);
    }
  }
  void preview() const { Bkn3pv(r, c); }
  void changed() const { fundih.JOBI(80) |= kJobFlagChanged; }

  void insert() {
    if (k > c) return Pomoc(-2);
    if (c == kPoints) return Pomoc(-4);
    // Copying runs from the last point down so that no value is overwritten before it has moved.
    // With c = 3 and k = 2, point 3 goes to 4 and 2 to 3; points 2 and 3 are then equal, and the
    // cursor stands on the copy to be edited.
    for (std::int32_t i = c; i >= k; --i) px(r, i + 1) = px(r, i), py(r, i + 1) = py(r, i);
    c += 1;
    changed();
    show_rows(k);
    preview();
  }
  void remove() {
    if (k > c) return Pomoc(-1);
    Lmfill(row_of(k), kX0 + 1, kButtonRow - row_of(k), 18, 2);
    // Slot c is not cleared. Once c drops by one it is the append row, which therefore shows the
    // former last point's values.
    for (std::int32_t i = k; i < c; ++i) px(r, i) = px(r, i + 1), py(r, i) = py(r, i + 1);
    changed();
    c -= 1;
    show_rows(k);
    preview();
    k = std::min(k, rows());
  }
  // The buttons after a field: true when one acted.
  bool buttons() {
    std::int32_t jrow = 0;
    Lmgpma(0, 6, jrow);
    if (jrow == 25) return false;
    std::int32_t kc = 0, hit = 0;
    // The same two buttons as in layout(), now called with 2 instead of 1, and here the hit result
    // is evaluated.
    Lmtein(kX0 + 7, kButtonRow, 7, msktxt(5).view().substr(0, 7), 2, kc, 2, 1, hit);
    if (hit != 0) {
      insert();
      return true;
    }
    Lmtein(kX0 + 1, kButtonRow, 6, msktxt(6).view().substr(0, 6), 3, kc, 2, 1, hit);
    if (hit != 0) {
      remove();
      return true;
    }
    return false;
  }
  // The end field: true when the window is left.
  bool end_field() {
    std::int32_t mode = 2, code = 4;
    Endc(mode, code);
    if (code == 5) {
      show_rows(1);
      preview();
      k = 1, f = 0;
      return false;
    }
    // Codes 2 and 0 return to the field the cursor was on; the remaining codes close the window.
    return code != 2 && code != 0;
  }

  void run() {
    layout();
    c = std::clamp<std::int32_t>(bokbew.PSC(r, 2), 0, kPoints);
    show_rows(1);
    preview();
    k = 1, f = 0;
    std::int32_t walk = 0;
    for (;;) {
      // A pass that stores a value resets the counter. After 100 passes in a row without one, the
      // end field is offered, so the loop cannot circle through the fields forever.
      if (++walk > kWalkLimit) {
        walk = 0;
        if (end_field()) return;
        continue;
      }
      Lmprin(1, 2, kX0 + 2, row_of(k), 2, k > c ? std::string("=>") : two(k), 1);
      std::int32_t code = 0;
      float value = 0.0f;
      run_field(k, f, 2, code, value);
      // Leaves before the store below, so whatever was in the current field is dropped; earlier
      // entries are already in bokbew.
      if (code == 3) return;
      if (code == 0 || code == 999) {
        walk = 0;
        float& stored = f == 0 ? px(r, k) : py(r, k);
        if (std::fabs(double(value) - stored) > double(0.00001f)) changed();
        stored = value;
        // A new point counts only once its y is entered; an x alone is stored in the slot but
        // leaves c unchanged.
        if (f == 1 && k > c) {
          // The append row's point is taken.
          c += 1;
          // The next append row starts as a copy of the point just taken. At c = 13 there is no
          // further slot, and the copy would write beyond the point columns.
          if (c < kPoints) px(r, c + 1) = px(r, c), py(r, c + 1) = py(r, c);
          preview();
          show_row(c);
          if (c < kPoints) show_row(c + 1);
        } else {
          preview();
        }
      }
      // Runs after the store, so insert and delete work on the value just entered. When a button
      // acted, k or c may have changed and the key code is ignored.
      if (code != 1 && buttons()) continue;
      switch (code) {
        case 1:
          if (end_field()) return;
          break;
        case 2:
          if (f == 1) f = 0;
          else if (k > 1) --k, f = 1;
          break;
        case 5:
          if (k > 1) --k;
          f = 0;
          break;
        default:
          if (f == 0) {
            f = 1;
          } else if (k < rows()) {
            // After an append, rows() has grown by one, so this step leads onto the new append
            // row.
            ++k, f = 0;
          } else if (c == kPoints) {
            f = 0;  // the cursor stays on point 13
          } else if (end_field()) {
            return;
          }
          break;
      }
    }
  }
};

}  // namespace

void BKN3P(std::int32_t& r) {
  // The accessors index PSR with r unchecked, so a position outside the range must be turned away
  // here.
  if (r < 1 || r > kPositions) return;
  PointEditor e;
  e.r = r;
  e.run();
  // The count is written back however the window was left, matching the coordinates, which were
  // stored during entry.
  bokbew.PSC(r, 2) = static_cast<std::uint8_t>(e.c);
}

// Takes the count as an argument because the editor's c is ahead of PSC while points are being
// entered. An r out of range gives n = 0, and only axes and legend are drawn.
void Bkn3pv(std::int32_t r, std::int32_t count) {
  Lmfill(5, 25, 18, 53, 2);
  Metini(10, " ", 0, 0.0f, 0.0f, 0.0f, 0.0f);
  const std::int32_t n = r >= 1 && r <= kPositions ? std::clamp(count, 0, kPoints) : 0;
  // Starting the limits at 0 keeps the origin inside the box, so the axes fall within the picture
  // even when the points lie far from it.
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  for (std::int32_t k = 1; k <= n; ++k) {
    xmin = std::min(xmin, double(px(r, k))), xmax = std::max(xmax, double(px(r, k)));
    ymin = std::min(ymin, double(py(r, k))), ymax = std::max(ymax, double(py(r, k)));
  }
  const double dx = xmax - xmin, dy = ymax - ymin;
  // One scale for both directions keeps the shape undistorted; the tighter direction decides.
  // Points (0,0) and (2.6,1) give min(50, 100) = 50, ox = 0 and oy = 25, so x runs from 80 to 210
  // and y from 60 to 110. If either extent is practically zero, the scale is 1, which avoids the
  // division.
  const double s = dx > 1e-10 && dy > 1e-10 ? std::min(130.0 / dx, 100.0 / dy) : 1.0;
  const double ox = (130.0 - s * dx) / 2, oy = (100.0 - s * dy) / 2;
  auto X = [&](double x) { return 80.0 + ox + s * (x - xmin); };
  auto Y = [&](double y) { return 35.0 + oy + s * (y - ymin); };

  // The axes through the origin, dashed, with arrow heads.
  const double y0 = Y(0), x0 = X(0);
  Mltype(4);
  line(80, y0, 220, y0);
  line(x0, 35, x0, 145);
  Mltype(1);
  line(215, y0 + 1.5, 220, y0);
  line(215, y0 - 1.5, 220, y0);
  line(x0 - 1.5, 140, x0, 145);
  line(x0 + 1.5, 140, x0, 145);
  Mcsize(1.2f, 1.2f, 0.0f);
  text_at(220, y0 + 2, "x");
  text_at(x0 + 4, 145 - 3, "y");

  // The corner of the points' box and the legend.
  const double cx = 80 + ox, cy = 35 + oy;
  Mpen(1);
  Msetco(16);
  line(cx - 3, cy - 3, cx + 3, cy + 3);
  line(cx - 3, cy + 3, cx + 3, cy - 3);
  Msetco(15);
  Mmove(num::store(cx + 6), num::store(cy - 4));
  Mcplot(msktxt(7).view(), 27, 0.0f, "", 0);

  for (std::int32_t k = 1; k <= n; ++k) {
    const float X1 = num::store(X(px(r, k))), Y1 = num::store(Y(py(r, k)));
    if (k > 1) {
      Msetco(16);
      Mplot(X1, Y1);
      Msetco(1);
    }
    text_at(double(X1) + 1, double(Y1) + 1, two(k));
    // Writing the label moved the pen, so it is set back on the point; the next segment starts
    // from here.
    Mmove(X1, Y1);
  }
  Metend();
}

}  // namespace tes
