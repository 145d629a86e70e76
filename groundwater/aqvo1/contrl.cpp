// Contrl: the input checks of the groundwater model, chapter by chapter, then the mesh in
// check mode.
#include "groundwater/aqvo1/contrl.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "groundwater/mesh/mesh.h"
#include "groundwater/model/gw_model.h"
#include "incl/aqvocm.h"
#include "incl/gracom.h"
#include "incl/paracm.h"
#include "legacy/boxes.h"
#include "legacy/graphics.h"

namespace tes {

namespace {

CheckChapters g_chapters;

constexpr double kPi = 3.1415925f;       // the angle constant of the slope tests
constexpr double kMaxSlope = 30;         // degrees
constexpr float kMinArea = 0.0001f;      // smallest triangle area
constexpr std::int32_t kMaskWindow = 0;  // the mask area, cleared from row 4
constexpr std::int32_t kMaskTop = 4;
constexpr std::int32_t kMeshLastRow = 22;  // graphics window of the mesh run
constexpr std::int32_t kMeshFirstCol = 2;

using Chapter = std::function<void()> CheckChapters::*;

// What became of one finding.
enum class Outcome {
  Skipped,    // answer 2: the checks go on
  Corrected,  // answer 1: the chapter ran; the model may have changed
  End,        // answer 3, or the chapter was cancelled: on to the closing note
};

// Rows of element kind k that take part: its count while it is switched on. Read afresh at
// every use, since a correction chapter may change switches and counts.
int rows(int kind) { return aqvocm.KSW(kind) == kYes ? aqvocm.KCNT(kind) : 0; }

float& et(int kind, int row, int col) { return element(aqvocm, kind, row, col); }

// The angle of dy over dx (dx not 0), as |atan| in degrees, above 30.
bool too_steep(double dy, double dx) { return std::fabs(std::atan(dy / dx)) / kPi * 180.0 > kMaxSlope; }

// An element line in order: from the smaller x, or, at one x, from the smaller y. The end
// values in columns va and vb (0: none) go with their end points.
void put_in_order(int kind, int row, int va, int vb) {
  float& x1 = et(kind, row, 1);
  float& y1 = et(kind, row, 2);
  float& x2 = et(kind, row, 3);
  float& y2 = et(kind, row, 4);
  if (!(x2 < x1 || (x1 == x2 && y1 > y2))) return;
  std::swap(x1, x2);
  std::swap(y1, y2);
  if (va != 0) std::swap(et(kind, row, va), et(kind, row, vb));
}

// The slope of an element line (columns 1 to 4); a vertical line has none.
bool line_too_steep(int kind, int row) {
  const double dx = std::fabs(static_cast<double>(et(kind, row, 1)) - et(kind, row, 3));
  if (dx == 0) return false;
  return too_steep(std::fabs(static_cast<double>(et(kind, row, 2)) - et(kind, row, 4)), dx);
}

// Two kind-1 lines meeting in an end point with different values there. Every pairing of
// their end points is compared, so the test is the same for (i, j) and (j, i).
bool ends_disagree(int i, int j) {
  auto at = [](int n, int end, float& x, float& y, float& v) {
    x = et(1, n, end == 0 ? 1 : 3);
    y = et(1, n, end == 0 ? 2 : 4);
    v = et(1, n, end == 0 ? 6 : 7);
  };
  for (int ei = 0; ei < 2; ++ei) {
    for (int ej = 0; ej < 2; ++ej) {
      float xi, yi, vi, xj, yj, vj;
      at(i, ei, xi, yi, vi);
      at(j, ej, xj, yj, vj);
      if (xi == xj && yi == yj && vi != vj) return true;
    }
  }
  return false;
}

struct Segment {
  float x1, y1, x2, y2;
  int tag;  // kind * 100 + row
};

using Segments = std::vector<Segment>;

// The first text of the crossing message of the element kind that a segment belongs to.
std::int32_t crossing_text(int kind) {
  switch (kind) {
    case 1: return 591;
    case 2: return 593;
    case 3: return 595;
    case 4: return 597;
    case 5: return 599;
    default: return 601;  // kind 8
  }
}

// The segments of the first crossing round, none vertical: the kind-1, -5 and -8 lines
// that are not vertical, and the lower and upper edge of every area of kinds 2 to 4 (an
// area without width has no edges to test).
Segments sloped_segments() {
  Segments s;
  auto lines = [&s](int kind) {
    for (int n = 1; n <= rows(kind); ++n) {
      if (et(kind, n, 1) == et(kind, n, 3)) continue;
      s.push_back({et(kind, n, 1), et(kind, n, 2), et(kind, n, 3), et(kind, n, 4), kind * 100 + n});
    }
  };
  lines(1);
  for (int kind = 2; kind <= 4; ++kind) {
    for (int n = 1; n <= rows(kind); ++n) {
      if (et(kind, n, 1) == et(kind, n, 3)) continue;
      s.push_back({et(kind, n, 1), et(kind, n, 2), et(kind, n, 3), et(kind, n, 4), kind * 100 + n});
      s.push_back({et(kind, n, 1), et(kind, n, 6), et(kind, n, 3), et(kind, n, 5), kind * 100 + n});
    }
  }
  lines(5);
  lines(8);
  return s;
}

// The segments of the second round, all vertical: the vertical kind-1, -5 and -8 lines
// and both vertical sides of every area of kinds 2 to 4, in the same kind order.
Segments vertical_segments() {
  Segments s;
  auto lines = [&s](int kind) {
    for (int n = 1; n <= rows(kind); ++n) {
      if (et(kind, n, 1) != et(kind, n, 3)) continue;
      s.push_back({et(kind, n, 1), et(kind, n, 2), et(kind, n, 3), et(kind, n, 4), kind * 100 + n});
    }
  };
  lines(1);
  for (int kind = 2; kind <= 4; ++kind) {
    for (int n = 1; n <= rows(kind); ++n) {
      s.push_back({et(kind, n, 1), et(kind, n, 2), et(kind, n, 1), et(kind, n, 6), kind * 100 + n});
      s.push_back({et(kind, n, 3), et(kind, n, 4), et(kind, n, 3), et(kind, n, 5), kind * 100 + n});
    }
  }
  lines(5);
  lines(8);
  return s;
}

// The list goes into the model's segment work list as well.
void store(const Segments& s) {
  long i = 1;
  for (const Segment& g : s) {
    aqvocm.SEGX1(i) = g.x1;
    aqvocm.SEGY1(i) = g.y1;
    aqvocm.SEGX2(i) = g.x2;
    aqvocm.SEGY2(i) = g.y2;
    aqvocm.SEGTAG(i) = g.tag;
    ++i;
  }
}

// Two sloped segments cross, or lie on one line with overlapping x ranges.
bool sloped_conflict(Segment a, Segment b) {
  float xs = 0, ys = 0;
  std::int32_t result = kSegNoCrossing;
  Sa7000(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, xs, ys, result);
  if (result == kSegCrossing) return true;
  if (result != kSegOneLine) return false;
  const float a_lo = std::fmin(a.x1, a.x2), a_hi = std::fmax(a.x1, a.x2);
  const float b_lo = std::fmin(b.x1, b.x2), b_hi = std::fmax(b.x1, b.x2);
  return a_hi > b_lo && b_hi > a_lo;
}

// Two vertical segments at one x where an end of the second lies strictly inside the
// first's y range.
bool vertical_conflict(Segment a, Segment b) {
  if (a.x1 != b.x1) return false;
  const float lo = std::fmin(a.y1, a.y2), hi = std::fmax(a.y1, a.y2);
  auto inside = [&](float y) { return y > lo && y < hi; };
  return inside(b.y1) || inside(b.y2);
}

// One run of the checks: the skip flag and the steps.
class Checks {
 public:
  void run() {
    paracm.MSGANS = kAnswerCorrect;
    skipped_ = false;
    if (layers_and_boreholes() && triangles() && soil() && kind1() && areas() &&
        element_lines(5, 0, 0, 444, &CheckChapters::Konele) && element_lines(8, 5, 6, 446, &CheckChapters::Fixgwh) &&
        crossings(sloped_segments, sloped_conflict) && crossings(vertical_segments, vertical_conflict) &&
        output()) {
      mesh();
    }
    closing_note();
  }

 private:
  // The message step: the finding's box with the three answers, then the chapters on
  // answer 1. The answer word is 1 again afterwards, unless the checks end.
  Outcome report(std::int32_t first, std::int32_t last, std::initializer_list<Chapter> chapters,
                 std::optional<std::int32_t> value = std::nullopt) {
    Winclr(kMaskWindow, kMaskTop);
    paracm.MSGANS = kAnswerCorrect;
    if (value)
      Winern(first, last, *value);
    else
      Winerr(first, last);
    const std::int32_t answer = paracm.MSGANS;
    Outcome outcome = Outcome::Skipped;
    if (answer == kAnswerSkipAll) return Outcome::End;
    if (answer == kAnswerSkip) {
      skipped_ = true;
    } else {
      for (Chapter c : chapters) {
        const std::function<void()>& open = g_chapters.*c;
        if (!open) continue;
        open();
        if (paracm.NAV == kNavCancel) return Outcome::End;
      }
      outcome = Outcome::Corrected;
    }
    paracm.MSGANS = kAnswerCorrect;
    return outcome;
  }

  // The message step for a test that reads the model afresh after a correction: false
  // when the checks end.
  bool found(std::int32_t first, std::int32_t last, std::initializer_list<Chapter> chapters,
             std::optional<std::int32_t> value = std::nullopt) {
    return report(first, last, chapters, value) != Outcome::End;
  }

  bool layers_and_boreholes() {
    if ((aqvocm.NL < 1 || aqvocm.NL > kMaxLayers) && !found(324, 325, {&CheckChapters::Bezsch})) return false;
    if ((aqvocm.NB < 3 || aqvocm.NB > kMaxBoreholes) && !found(320, 322, {&CheckChapters::Profil})) return false;
    for (int b = 1; b <= aqvocm.NB; ++b) {
      for (int r = 1; r <= aqvocm.NL; ++r) {
        if (aqvocm.HT(b, r) < aqvocm.HT(b, r - 1) && !found(25, 26, {&CheckChapters::Profil}, b)) return false;
      }
    }
    return true;
  }

  // Marks every borehole that is a corner of a triangle (the first entries of SEGTAG); a
  // corner outside 1 to NB marks nothing.
  static void mark_corners() {
    for (int b = 1; b <= kMaxBoreholes; ++b) aqvocm.SEGTAG(b) = 0;
    for (int t = 1; t <= aqvocm.NT; ++t) {
      for (std::int32_t c : {aqvocm.TRI1(t), aqvocm.TRI2(t), aqvocm.TRI3(t)}) {
        if (c >= 1 && c <= aqvocm.NB) aqvocm.SEGTAG(c) = 1;
      }
    }
  }

  // A triangle whose corners are boreholes and whose area is not below 0.0001.
  static bool has_area(int t) {
    const std::int32_t c[3] = {aqvocm.TRI1(t), aqvocm.TRI2(t), aqvocm.TRI3(t)};
    for (std::int32_t k : c) {
      if (k < 1 || k > aqvocm.NB) return false;
    }
    const double x1 = aqvocm.BX(c[0]), y1 = aqvocm.BY(c[0]);
    const double x2 = aqvocm.BX(c[1]), y2 = aqvocm.BY(c[1]);
    const double x3 = aqvocm.BX(c[2]), y3 = aqvocm.BY(c[2]);
    const auto area = static_cast<float>((y2 * x1 + y1 * x3 + y3 * x2 - y3 * x1 - y1 * x2 - y2 * x3) / 2);
    return std::fabs(area) >= kMinArea;
  }

  bool triangles() {
    if ((aqvocm.NT < 1 || aqvocm.NT > kMaxTriangles) && !found(27, 28, {&CheckChapters::Drnetz})) return false;
    mark_corners();
    for (int b = 1; b <= aqvocm.NB; ++b) {
      if (aqvocm.SEGTAG(b) != 0) continue;
      const Outcome o = report(29, 29, {&CheckChapters::Drnetz}, b);
      if (o == Outcome::End) return false;
      // The net may have changed: the later boreholes are tested against it.
      if (o == Outcome::Corrected) mark_corners();
    }
    for (int t = 1; t <= aqvocm.NT; ++t) {
      if (!has_area(t) && !found(61, 62, {&CheckChapters::Drnetz}, t)) return false;
    }
    return true;
  }

  bool soil() {
    for (int r = 1; r <= aqvocm.NL; ++r) {
      if (!(aqvocm.LK(r) > 0) && !found(63, 63, {&CheckChapters::Kennwt})) return false;
      if ((aqvocm.LS(r) < 0 || aqvocm.LS(r) > 1) && !found(64, 64, {&CheckChapters::Kennwt})) return false;
    }
    return true;
  }

  // Element lines of kinds 1, 5 and 8: put in order (with their end values in columns va
  // and vb), then their slopes.
  bool element_lines(int kind, int va, int vb, std::int32_t first, Chapter chapter) {
    if (rows(kind) <= 0) return true;
    for (int n = 1; n <= rows(kind); ++n) put_in_order(kind, n, va, vb);
    for (int n = 1; n <= rows(kind); ++n) {
      if (line_too_steep(kind, n) && !found(first, first + 1, {chapter})) return false;
    }
    return true;
  }

  bool kind1() {
    if (!element_lines(1, 6, 7, 93, &CheckChapters::Konele)) return false;
    for (int i = 1; i <= rows(1); ++i) {
      for (int j = i + 1; j <= rows(1); ++j) {
        if (ends_disagree(i, j) && !found(65, 68, {&CheckChapters::Konele})) return false;
      }
    }
    return true;
  }

  // Kinds 2 to 4: the right side right of the left one, and neither edge steeper than 30
  // degrees. An area without width has no edge angles (its first message says so).
  bool areas() {
    struct Texts {
      int kind;
      std::int32_t not_right, steep;
    };
    for (const Texts& k : {Texts{2, 99, 100}, Texts{3, 101, 31}, Texts{4, 131, 132}}) {
      if (rows(k.kind) <= 0) continue;
      for (int n = 1; n <= rows(k.kind); ++n) {
        if (!(et(k.kind, n, 3) > et(k.kind, n, 1)) && !found(k.not_right, k.not_right, {&CheckChapters::Konele}))
          return false;
        if (n > rows(k.kind)) break;  // the correction removed the row
        const double dx = static_cast<double>(et(k.kind, n, 3)) - et(k.kind, n, 1);
        if (dx == 0) continue;
        const bool steep = too_steep(static_cast<double>(et(k.kind, n, 4)) - et(k.kind, n, 2), dx) ||
                           too_steep(static_cast<double>(et(k.kind, n, 6)) - et(k.kind, n, 5), dx);
        if (steep && !found(k.steep, k.steep, {&CheckChapters::Konele})) return false;
      }
    }
    return true;
  }

  // One crossing round over every pair i < j of the list (segment i first). After a
  // correction the list is built again from the model and the round goes on with the next
  // pair.
  bool crossings(Segments (*build)(), bool (*conflict)(Segment, Segment)) {
    Segments s = build();
    store(s);
    for (std::size_t i = 0; i < s.size(); ++i) {
      for (std::size_t j = i + 1; j < s.size(); ++j) {
        if (!conflict(s[i], s[j])) continue;
        const std::int32_t text = crossing_text(s[i].tag / 100);
        const Outcome o = report(text, text + 1, {&CheckChapters::Konele, &CheckChapters::Fixgwh}, s[i].tag % 100);
        if (o == Outcome::End) return false;
        if (o == Outcome::Corrected) {
          s = build();
          store(s);
        }
      }
    }
    return true;
  }

  bool output() {
    for (int k = 1; k <= 30; ++k) {
      if (aqvocm.SW(k) == kYes) return true;
    }
    return found(365, 366, {&CheckChapters::Aqvo31});
  }

  // The mesh in check mode, in the graphics window beside the mask area; it reports its
  // own findings.
  static void mesh() {
    aqvocm.STATE = kStateOk;
    gracom.GWROW = kMeshLastRow;
    gracom.GWCOL = kMeshFirstCol;
    Winclr(kMaskWindow, kMaskTop);
    Grawin(kMeshLastRow, kMeshFirstCol);
    std::int32_t mode = kMeshCheck;
    Netzgn(mode);
    Graclo(0, 0);
    Winclr(kMaskWindow, kMaskTop);
  }

  // The closing note after a skip or a last answer of 3, as a plain box.
  void closing_note() {
    if (paracm.MSGANS != kAnswerSkipAll && !skipped_) return;
    const std::int32_t answer = paracm.MSGANS;
    paracm.MSGANS = 0;
    Winerr(608, 610);
    paracm.MSGANS = answer;
  }

  bool skipped_ = false;
};

}  // namespace

void set_check_chapters(CheckChapters chapters) { g_chapters = std::move(chapters); }

void Contrl() { Checks().run(); }

}  // namespace tes
