// FUB485: the hand input of the bent-up bars of one direction, group after group, with the
// plan and section sketches below the fields.
#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/common/numbers.h"
#include "foundation/design/fund_design.h"
#include "foundation/design/screen_text.h"
#include "foundation/design/sketches.h"
#include "framework/project/metafile.h"
#include "framework/screen/fields.h"
#include "framework/screen/lists.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/bokbew.h"
#include "incl/mpull.h"

namespace tes {
namespace {

using num::store;

// Lets the user enter groups of bent-up bars by hand and stores them in the design results. FUB485
// sets up a HandInput on the caller's variables and starts run(), which may first ask whether to
// go on, then repeats group() and store_group() until no further group is wanted. group() steps
// through the fields and fills the array g, whose words are already laid out as a placement row
// followed by a shape. The segment functions at the end code lengths for that shape. The outcome
// goes back through key, mode and marker, which the caller has to check.
constexpr std::string_view kMasks = "boka2.msk";
constexpr std::int32_t kFurtherMask = 4, kFurtherAnswer = 5, kFirstMask = 6, kFirstAnswer = 7;
constexpr std::int32_t kVisibleDiameters = 6;
// Segment i (from 0) takes words 11 + 2i and 12 + 2i of g, so nine segments end at word 28 of 30.
constexpr std::int32_t kMaxSegments = 9;
constexpr std::int32_t kSketchFirstRow = 13, kSketchLastRow = 24, kSketchColumn = 3, kSketchColumns = 38;

std::int32_t mask_state() {
  std::int32_t v = 0;
  Lmgpma(2, 1, v);
  return v;
}

// Outcome of a field or step of the group input.
enum class Go { Next, Back, Again, Redraw, Prompt, Abandon };

// Holds references to the caller's variables, so it must not outlive the FUB485 call. Screen
// values are in cm while g is in mm, hence the factors of 10 between fields and words.
struct HandInput {
  // Words 1 to 8 become the placement row: mark, count, spacing, x, y, z, angle, view. The shape
  // starts at word 9 with the diameter, then word 10, then a DY and a DX word per segment.
  rt::Array<float, 30>& g;
  bool dir1;
  std::int32_t& mode;
  std::int32_t& key;
  // Does two jobs: it is copied to marker to tell the caller that this direction needs no
  // automatic row, and half of it is the angle of the first direction, so it has to be pi.
  float marker_value;
  float& marker;
  float& further;
  // Start of the bar zone in cm; 0 stands for not set yet and makes the field propose a centred
  // start.
  float& zone;
  float top_level;
  float& group_no;
  rt::Array<float, 6>& marks;
  float areq;
  DesignResults& res;
  char letter;
  const rt::Array<float, 50>& BGV;

  // Geometry (cm) along and across the bars.
  float T = 0, L = 0, H = 0, H1 = 0, H2 = 0, S1 = 0, S2 = 0, S3 = 0, S4 = 0, S5 = 0, S6 = 0, S7 = 0;
  float P1 = 0, P2 = 0, C1 = 0, C2 = 0, C3 = 0, c = 0;
  float cross = 0;
  std::int32_t nav = 1;
  // Start point of the bar in the section, in cm. It is kept from one group to the next as the
  // proposal.
  float X0 = 0, Y0 = 0;
  float area = 0;      // area of the diameter matched last
  std::int32_t m = 0;  // segments stored
  bool ask_texts = false;

  // Copies the footing sizes from metres to cm, picking those that belong to the chosen direction,
  // so the drawing code need not ask for the direction again. T is no length and stays as it is.
  void geometry() {
    auto cm = [&](long k) { return store(100.0 * BGV(k)); };
    T = BGV(18);
    L = dir1 ? cm(2) : cm(1);
    H = cm(3);
    H1 = dir1 ? cm(3) : cm(10);
    H2 = dir1 ? cm(3) : cm(11);
    S1 = cm(19);
    S2 = dir1 ? cm(21) : cm(22);
    S3 = cm(20);
    S4 = dir1 ? cm(23) : cm(24);
    S6 = dir1 ? cm(25) : cm(26);
    S5 = dir1 ? cm(27) : cm(28);
    S7 = dir1 ? cm(29) : cm(30);
    P1 = dir1 ? cm(37) : cm(38);
    P2 = dir1 ? cm(39) : cm(16);
    C1 = dir1 ? cm(7) : cm(5);
    C2 = dir1 ? cm(6) : cm(4);
    C3 = dir1 ? cm(4) : cm(6);
    c = cm(8);
    cross = store(L / 20.0);
  }

  void header() {
    Lmphel(2, 4, 4, 72, 0);
    const std::string l2 = std::string(15, ' ') + "EINGABE BELIEBIEGER AUFBIEGUNGEN PARALLEL " + letter + std::string(14, ' ');
    Lmprin(17, 18, 4, 2, 72, l2, 1);
    rt::Chars<72> l3(ask_texts ? " Wegen nicht automatisch erstellter Schubbewehrung, wird sie"
                               : " Wegen exzentrische St\x81tzenstellung mu\xE1 die Schubbewehrung");
    Lmprin(17, 18, 4, 3, 72, l3.view(), 1);
    rt::Chars<27> t1(ask_texts ? "von Hand eingegeben." : "von Hand eingegeben werden.");
    rt::Chars<24> t2("O.K.-Biegebewehrung   cm");
    float top = store(top_level / 10.0);
    Lmprin(17, 18, 4, 4, 72,
           screen_line<72>("(1X,A27,11X,A24,2X,F6.1,1X)", {rt::item(t1), rt::item(t2), rt::item(top)}).view(), 1);
    rt::Chars<28> t3("Erf. Gesamtschubbwehr.  cm2");
    rt::Chars<24> t4("Vorh. Betondeckung    cm");
    float half = store(areq / 2.0), cc = c;
    Lmprin(17, 18, 4, 5, 72,
           screen_line<72>("(1X,A28,F6.1,4X,A24,2X,F6.1,1X)",
                           {rt::item(t3), rt::item(half), rt::item(t4), rt::item(cc)})
               .view(),
           1);
    Lmphel(2, 4, 4, 72, 1);
  }

  void clear_sketch() {
    for (std::int32_t r = kSketchFirstRow; r <= kSketchLastRow; ++r)
      Fnw(kSketchColumn, r, kSketchColumns, std::string(kSketchColumns, ' '));
  }
  void plan() {
    clear_sketch();
    Fub485s(cross, BGV);
  }
  void section() {
    clear_sketch();
    Fub485g(T, L, H, H1, H2, S1, S2, S3, S4, S5, S6, S7, C1, C2, top_level, cross, P1, P2);
  }
  void bar_row(float at, std::int32_t colour) {
    Mpen(2);
    Msetco(colour);
    // The bars end one cover short of both edges: 300 cm with 5 cm cover leaves 290.
    const float len = store(double(L) - 2.0 * c);
    // In the first direction the bars run along y, so the zone position is an x and the drawing is
    // turned by a quarter circle; otherwise the two coordinates change places.
    if (dir1) Fub485r(at, c, g(2), len, store(g(3) / 10.0), 1.5708f);
    else Fub485r(c, at, g(2), len, store(g(3) / 10.0), 0.0f);
  }
  void polygon(std::int32_t count, std::int32_t colour) {
    Mpen(2);
    Msetco(colour);
    float x = 0, y = 0;
    Fub485p(X0, Y0, g, count, x, y);
  }
  void start_cross(float x, float y, std::int32_t colour) {
    Mpen(1);
    Msetco(colour);
    Fub485k(x, y, cross);
  }
  void label(std::int32_t column, std::int32_t row, std::string_view text) { Fnw(column, row, 21, text); }

  // A question of two masks (the direction letter on the first, the answer on the second).
  // Returns 3 when the user abandoned it; `stored` and `value` give the answer.
  std::int32_t question(std::int32_t qmask, std::int32_t amask, float preset, float lo, float hi, bool& stored,
                        float& value) {
    // Cleared only before the loop: an answer given once stays valid if the user comes back to the
    // question and leaves it without a new value.
    stored = false;
    for (;;) {
      rdmsk(kMasks, qmask);
      Fnw(mskpar(4) + mskpar(2) + 2, mskpar(1), 1, std::string(1, letter));
      rdmsk(kMasks, amask);
      rdpull(1);
      std::int32_t code = 0;
      float v = 0.0f;
      Numein(mskpar(2), mskpar(1), 2, "I1", preset, preset, code, nav, v, lo, hi);
      key = code;
      // Codes 2 and 5 ask again from the start, so both masks are read anew.
      if (code == 2 || code == 5) continue;
      if (code == 3) return 3;
      if (code == 0) {
        stored = true;
        value = v;
      }
      Endc(nav, code);
      key = code;
      if (code == 2 || code == 5) continue;
      if (code == 3) return 3;
      return 0;
    }
  }

  // The diameter field with its pick list of the bar table.
  Go diameter() {
    const std::int32_t n = ruquer.n;
    // The first group starts with the smallest bar; later groups find the last choice in g(9).
    if (g(9) < 0.1f) g(9) = ruquer.diameter(1);
    for (;;) {
      long cur = 1;
      for (long i = 1; i <= n; ++i)
        if (ruquer.diameter(i) == g(9)) cur = i;
      const std::int32_t visible = std::min(kVisibleDiameters, n);
      Lmpull();
      mpull.kind = kChoiceList;
      mpull.item_width = 4;
      mpull.item_count = visible;
      mpull.list_row = 8;
      mpull.list_col = 39;
      mpull.total_entries = n;
      mpull.scrolling = n > visible ? 1 : 0;
      // Places the current bar one line above the bottom so that the next larger one shows: with
      // 12 bars, 6 visible and bar 8 current, entries 4 to 9 appear. The last bar goes to the
      // bottom line instead, giving 7 to 12. The next line stops a start before entry 1.
      const long first = cur == n ? cur + 1 - visible : cur + 2 - visible;
      mpull.first_entry = std::int32_t(std::max(first, 1L));
      std::int32_t code = 0;
      float value = 0.0f;
      // The field can return just because the list was moved; the entries are then filled again
      // from the new first_entry before the field is shown once more.
      for (;;) {
        // Each shown entry: " 12 ", its number the diameter (the value field of columns 2-3).
        for (std::int32_t k = 0; k < visible; ++k) {
          const long e = mpull.first_entry + k;
          const auto at = std::size_t(k);
          if (e > n) {
            mpull.item_text[at].blank();
            mpull.item_disabled[at] = 1;
            continue;
          }
          std::int32_t dmm = num::nint(ruquer.diameter(e));
          mpull.item_text[at] = screen_line<4>("(' ',I2,' ')", {rt::item(dmm)}).view();
          mpull.value_text[at].blank();
          mpull.item_value[at] = float(dmm);
          mpull.item_disabled[at] = 0;
        }
        rt::Chars<20> text;
        Fne(35, 8, 4, "f2.0", g(9), 'N', g(9), "", code, nav, value, text.ref());
        if (mpull.reentry == 1 || mpull.reentry == 2 || mpull.reentry == 999) continue;
        break;
      }
      // Unlike in result_of, code 2 does not mean Back here: the group starts again at its first
      // field.
      if (code == 2) return Go::Redraw;
      if (code == 0) {
        long hit = 0;
        for (long i = 1; i <= n; ++i)
          if (ruquer.diameter(i) == value) hit = i;
        if (hit == 0) continue;  // not a diameter of the list: asked again
        g(9) = value;
      }
      // Done even when the diameter was not changed, because provided_line() needs the area of the
      // bar in g(9).
      for (long i = 1; i <= n; ++i)
        if (ruquer.diameter(i) == g(9)) area = ruquer.area(i);
      return result_of(code);
    }
  }

  // Common meaning of the field codes; 0 and codes not listed move on to the next field.
  static Go result_of(std::int32_t code) {
    switch (code) {
      case 1: return Go::Prompt;
      case 2: return Go::Back;
      case 3: return Go::Abandon;
      case 5: return Go::Redraw;
      default: return Go::Next;
    }
  }

  Go number(std::int32_t column, std::int32_t row, std::string_view fmt, float shown, float lo, float hi, float& out,
            bool& stored) {
    std::int32_t code = 0;
    float v = 0.0f;
    stored = false;
    // The third argument is the length of the format text, not the field width: "F5.1" passes 4,
    // just as "I1" passes 2 in question().
    Numein(column, row, std::int32_t(fmt.size()), fmt, shown, shown, code, nav, v, lo, hi);
    key = code;
    // out changes only on code 0, so leaving a field in another way keeps the former value.
    if (code == 0) {
      out = v;
      stored = true;
    }
    return result_of(code);
  }

  void provided_line() {
    if (nav != 2) return;
    rt::Chars<26> t("Vorh. Schubbewehrung   cm2");
    // Count times bar area times 2: 10 bars of 2.01 cm2 show as 40.2.
    float v = store(double(g(2)) * area * 2.0);
    Fnw(43, 7, 34, screen_line<34>("(A,F6.1)", {rt::item(t), rt::item(v)}).view());
  }

  void coordinates_box(std::int32_t i) {
    float x = 0, y = 0;
    Fub485e(x, y, X0, Y0, g, i, 0.0f, 0.0f);
    Lmphel(10, 43, 1, 32, 0);
    Fnw(43, 10, 32, screen_line<32>("(' Kordinaten X/Y ',F7.1,'/',F7.1)", {rt::item(x), rt::item(y)}).view());
    Lmphel(10, 43, 1, 32, 1);
  }

  // Step 12: the segments of the polygon (edit pass only). Prompt, or Abandon.
  Go segments() {
    Fnw(43, 11, 30, "Eingabe der einzelnen Polygon-");
    Fnw(43, 12, 30, "punkte des jew. Stabes");
    // i counts segments from 0, and at_dy tells which of a segment's two fields is next. A segment
    // is entered as DX, then DY.
    std::int32_t i = 0;
    bool at_dy = false;
    for (;;) {
      // Ends after nine segments, or once the user has stepped past two segments without storing a
      // DY. With m = 0, i may reach 1 and the step to 2 ends the input.
      if (i > kMaxSegments - 1 || i > m + 1) return Go::Prompt;
      std::int32_t nr = i + 1;
      rt::Chars<4> t1("Nr.");
      rt::Chars<5> t2("DX cm");
      Fnw(43, 13 + i, 14, screen_line<14>("(A4,I3,2X,A5)", {rt::item(t1), rt::item(nr), rt::item(t2)}).view());
      Fnw(67, 13 + i, 5, "DY cm");
      coordinates_box(i);
      bool stored = false;
      if (!at_dy) {
        if (mask_state() > 1) {
          Fub485t(X0, Y0, g, i, kMaxSegments);
          polygon(i, 16);
        }
        float dx = store(g(12 + 2 * i) / 10.0);
        const Go go = number(58, 13 + i, "F7.1", dx, -10000.0f, 10000.0f, dx, stored);
        if (stored) {
          g(12 + 2 * i) = segment_dx(dx);
          coordinates_box(i);
        }
        if (go == Go::Abandon) return go;
        if (go == Go::Prompt) return end_segments();
        if (go == Go::Back) {
          // There is no segment before the first, so Back stays in this field and only draws the
          // start cross again.
          if (i == 0) {
            start_cross(X0, Y0, 2);
            start_cross(X0, Y0, 3);
            continue;
          }
          polygon(kMaxSegments, 2);
          // Back from DX goes to the DY field of the segment before, which is why at_dy is set.
          --i;
          polygon(i, 16);
          at_dy = true;
          continue;
        }
        if (go == Go::Redraw) continue;
      }
      at_dy = false;
      // Decoded first, otherwise the 0.1 added by segment_dy would get into the shown value.
      float dy = segment_dy_cm(g(11 + 2 * i));
      const Go go = number(73, 13 + i, "F7.1", dy, -10000.0f, 10000.0f, dy, stored);
      if (stored) {
        g(11 + 2 * i) = segment_dy(dy);
        // Only a stored DY makes a segment count; a DX alone leaves m as it was. Going back to an
        // earlier segment cannot lower m.
        m = std::max(m, i + 1);
        coordinates_box(i + 1);
      }
      if (go == Go::Abandon) return go;
      if (go == Go::Prompt) return end_segments();
      if (go == Go::Back) continue;  // the DX field of the same segment
      if (go == Go::Redraw) {
        at_dy = true;
        continue;
      }
      ++i;
      Mpen(2);
      Msetco(6);
      if (mask_state() <= 1) polygon(i, 6);
    }
  }

  Go end_segments() {
    if (mask_state() <= 1) {
      polygon(8, 2);
      polygon(m, 6);
    }
    return Go::Prompt;
  }

  // Step 13: the group into the results. False when it did not fit (nothing stored).
  bool store_group() {
    // Removes empty segments, since they would add words without length to the shape. After a
    // removal k stays where it is, because the following segment has moved into its place.
    for (std::int32_t k = 1; k <= m;) {
      // A DY of zero may be coded as 0.1, so its limit is 0.11; a DX has no such addition.
      const bool empty = std::fabs(g(11 + 2 * (k - 1))) < 0.11f && std::fabs(g(12 + 2 * (k - 1))) < 0.1f;
      if (!empty) {
        ++k;
        continue;
      }
      for (std::int32_t j = k; j < kMaxSegments; ++j) {
        g(11 + 2 * (j - 1)) = g(11 + 2 * j);
        g(12 + 2 * (j - 1)) = g(12 + 2 * j);
      }
      g(11 + 2 * (kMaxSegments - 1)) = 0.0f;
      g(12 + 2 * (kMaxSegments - 1)) = 0.0f;
      --m;
    }
    polygon(m, 16);
    // The mark is the current counter value. The caller raises it before the first group and run()
    // before a further one, so groups do not share a mark.
    g(1) = marks(6);
    group_no = g(1);
    PlacementRow row;
    for (long k = 1; k <= 8; ++k) row(k) = g(k);
    const std::int32_t mark = num::nint(g(1));
    // Two leading words, diameter and g(10), plus two for a segment: 3 segments make 8 words.
    const std::int32_t k6 = 2 * m + 2;
    // Room is checked for row, mark and shape together before anything is written, so a group is
    // never half stored. c4 is the next free word: a row of 8 still fits at 633, as 633 + 7 = 640.
    if (res.c4 + 7 > 640 || mark < 1 || mark + 1 > 31 || res.c6 + k6 - 1 > 500) return false;
    res.append_row(row);
    res.append_shape(mark, &g(9), k6);
    return true;
  }

  // One group from step 6 to its end. Returns false when the user abandoned it.
  bool group() {
    // g is not cleared between groups, so count, spacing, diameter and segment lengths of the last
    // group serve as proposals. Only the words set here and the segment count start afresh.
    g(10) = 3.0f;
    g(7) = dir1 ? store(marker_value / 2.0) : 0.0f;
    g(1) = g(8) = 0.0f;
    m = 0;
    int f = 0;  // field: 0 count .. 6 Y0, 7 the start point and the segments, 8 the prompt
    // f is the current field; the switch below handles it and the second switch turns its outcome
    // into the next value of f. Leaving the loop is possible only from the prompt or by
    // abandoning.
    for (;;) {
      Go go = Go::Next;
      bool stored = false;
      switch (f) {
        case 0: {
          label(8, 7, "Anzahl der St\x84" "be     ");
          float v = g(2);
          go = number(33, 7, "I4", v, 1.0f, float(kCodeMax), v, stored);
          if (stored) g(2) = v;
          // The first field has nothing before it, so Back just asks it again.
          if (go == Go::Back) go = Go::Again;
          break;
        }
        case 1:
          label(8, 8, "Stabdurchmesser    mm");
          go = diameter();
          if (go != Go::Redraw && go != Go::Abandon) provided_line();
          break;
        case 2: {
          label(8, 9, "Stababstand        cm");
          float v = store(g(3) / 10.0);
          go = number(34, 9, "F5.1", v, 1.0f, 999.0f, v, stored);
          if (stored) g(3) = store(10.0 * v);
          break;
        }
        case 3: {
          label(8, 10, "Bereichsanfang     cm");
          if (nav == 2) {
            // Centres the group on C3: 5 bars at 20 cm around 150 start at 150 - 40 = 110.
            if (zone == 0.0f) zone = store(C3 - (double(g(2)) - 1.0) * (g(3) / 10.0) / 2.0);
            if (mask_state() < 2) {
              plan();
              bar_row(zone, 16);
            }
          }
          float v = zone;
          // The former start is kept so that the old bars can be drawn over in colour 2 before the
          // new ones appear.
          const float old = zone;
          go = number(34, 10, "F5.1", v, 0.0f, 300.0f, v, stored);
          if (stored) {
            further = v;
            zone = v;
            bar_row(old, 2);
            bar_row(zone, 16);
          }
          if (go == Go::Back) provided_line();
          break;
        }
        case 4: {
          Fnw(4, 11, 35, "Stop f\x81r Ansicht, weiter mit Return");
          // The number typed here is thrown away; the field only holds the plan on screen until
          // the user goes on to the section.
          float v = 0.0f;
          go = number(40, 11, "I1", 0.0f, 0.0f, 1.0f, v, stored);
          if (go == Go::Next || go == Go::Prompt) {
            if (nav == 2) {
              section();
              polygon(m, 16);
            }
            start_cross(X0, Y0, 3);
          }
          break;
        }
        case 5: {
          label(43, 8, "Koord.Stabanfg. X0 cm");
          float v = X0;
          go = number(69, 8, "F6.1", v, 0.0f, 1000.0f, v, stored);
          if (stored) X0 = v;
          break;
        }
        case 6: {
          label(43, 9, "Koord.Stabanfg. Y0 cm");
          float v = Y0;
          const float ox = X0, oy = Y0;
          go = number(69, 9, "F6.1", v, 0.0f, 600.0f, v, stored);
          if (stored) Y0 = v;
          if (go == Go::Next || go == Go::Prompt) {
            start_cross(ox, oy, 2);
            start_cross(X0, Y0, 3);
            const float zs = store(10.0 * zone), x0 = store(10.0 * X0);
            // In the first direction the zone gives x and the bar start gives y; in the second it
            // is the other way round. A zone of 110 cm and X0 of 5 cm become 1100 and 50 mm, or 50
            // and 1100.
            g(4) = g(7) != 0.0f ? zs : x0;
            g(5) = g(7) != 0.0f ? x0 : zs;
            g(6) = store(10.0 * Y0);
            if (nav == 1) go = Go::Prompt;
          }
          break;
        }
        case 7:
          go = segments();
          break;
        default: {
          std::int32_t code = 0;
          Endc(nav, code);
          key = code;
          if (code == 2) continue;
          if (code == 3) return false;
          if (code == 5) {
            plan();
            f = 0;
            continue;
          }
          return true;
        }
      }
      switch (go) {
        case Go::Abandon: return false;
        case Go::Prompt: f = 8; break;
        case Go::Redraw:
          plan();
          f = 0;
          break;
        case Go::Again: break;
        case Go::Back: {
          // Back from the spacing to the diameter, from the zone start to the spacing, from the
          // view stop and from X0 to the zone start, from Y0 to the view stop.
          constexpr int kBack[] = {0, 0, 1, 2, 3, 3, 4};
          // segments() handles Back itself and never returns it, so f is at most 6 here and stays
          // inside the table.
          f = kBack[f];
          break;
        }
        case Go::Next:
          ++f;
          // The segments are asked only when nav is not 1; otherwise the group goes straight to
          // the closing prompt.
          if (f == 7 && nav == 1) f = 8;
          break;
      }
    }
  }

  void run() {
    geometry();
    ask_texts = mode == 0;
    if (mode == 0) {
      Eas();
      nav = 1;
      for (;;) {
        bool stored = false;
        float v = 0.0f;
        if (question(kFirstMask, kFirstAnswer, 1.0f, 1.0f, 3.0f, stored, v) == 3) {
          key = 3;
          return;
        }
        if (stored) mode = num::nint(v);
        // Still 0 when the question was left without an answer, so it is asked again. An answer of
        // 1 goes on to the input; 2 and 3 return, and the caller reads mode to tell them apart.
        if (mode == 0) continue;
        if (mode == 2) return;
        if (mode == 3) {
          marker = marker_value;
          return;
        }
        Eas();
        break;
      }
    } else {
      Eas();
    }
    header();
    nav = 1;
    g = {};
    plan();
    // The bar is proposed to start in the upper corner, one cover from the side and from the top:
    // H1 = 100 and c = 5 give the point 5 / 95.
    X0 = c;
    Y0 = store(double(H1) - c);
    zone = 0.0f;
    for (;;) {
      if (!group()) {
        // Key 3 makes the caller leave the design. Groups stored earlier remain in the results.
        key = 3;
        return;
      }
      if (!store_group()) {
        design_message("Die Gruppe der Aufbiegungen hat in den Ergebnisfeldern keinen Platz mehr.");
        // The marker is set here too, so after the message the caller goes on without an automatic
        // row for this direction.
        marker = marker_value;
        return;
      }
      nav = 1;
      Eas();
      bool stored = false;
      float v = 0.0f;
      if (question(kFurtherMask, kFurtherAnswer, 0.0f, 0.0f, 1.1f, stored, v) == 3) {
        key = 3;
        return;
      }
      if (stored) further = v;
      zone = 0.0f;
      // Only a typed 1 asks for another group; leaving the question without a value ends the
      // input.
      if (!(stored && num::nint(v) == 1)) {
        marker = marker_value;
        return;
      }
      Eas();
      // Raised only once another group is certain, so the counter ends on the last mark used.
      marks(6) = store(double(marks(6)) + 1.0);
      nav = 1;
      ask_texts = mode == 0;
      header();
      plan();
    }
  }
};

}  // namespace

// Cuts to whole millimetres towards zero and keeps the sign: 12.37 cm gives 123, -12.37 gives
// -123.
float segment_dx(float cm) {
  const double v = 10.0 * cm;
  return store(num::sign_of(v) * num::trunc(std::fabs(v)));
}

// Like segment_dx, but with 0.1 added to the amount: 12.37 cm gives 123.1 and -5 cm gives -50.1.
// Whoever reads the length back has to drop the fraction.
float segment_dy(float cm) {
  const double v = 10.0 * cm;
  return store(num::sign_of(v) * (num::trunc(std::fabs(v)) + double(0.1f)));
}

float segment_dy_cm(float coded) {
  if (coded == 0.0f) return 0.0f;
  return store((coded < 0.0f ? -1.0 : 1.0) * (std::fabs(double(coded)) - double(0.1f)) / 10.0);
}

// Directions below 1.5 are the first one, and the first character of name is the letter shown in
// the texts. On return, key 3 means abandoned, while marker equal to marker_value means no
// automatic row is to follow.
void FUB485(rt::Array<float, 30>& group, float direction, std::int32_t& mode, std::int32_t& key, float marker_value,
            float& marker, float& further, float& zone_start, float top_level, float& group_no,
            rt::Array<float, 6>& marks, float areq, DesignResults& res, const rt::Chars<16>& name,
            const rt::Array<float, 50>& BGV) {
  HandInput h{group, direction < 1.5f, mode, key, marker_value, marker, further, zone_start, top_level, group_no,
              marks, areq, res, name.view()[0], BGV};
  h.run();
}

}  // namespace tes
