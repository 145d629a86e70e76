// Zlt1_a: the result listing of the single-part timber column.
//
// Every line is built in the record's line buffer ScratchText from the texts and formats
// of zl1aus.msk (sections 50 section values, 80 checks of load case H, 60 checks of H and
// HZ side by side, 70 stability, 90 deflections) and printed with its first 66 characters.
#include "timber/zlt1_2/zlt1_a.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "framework/project/listing.h"
#include "framework/project/openan.h"
#include "framework/screen/masks.h"
#include "incl/arb1_zlt1.h"
#include "incl/column_result.h"
#include "rt/units.h"
#include "timber/common/ird.h"

namespace tes {

// Divides in double and narrows to float. With an allowable value of zero there is no quotient: a
// positive stress then gives FLT_MAX, which reads as exceeded, and a zero or negative one gives 0.
// Callers take the absolute value first where the sign must not matter.
float zl1_ratio(float value, float allowed) {
  if (allowed != 0.0f) return static_cast<float>(double(value) / double(allowed));
  return Ird(value) > 0 ? FLT_MAX : 0.0f;
}

namespace {

constexpr std::string_view kMaskFile = "zl1aus.msk";
// The verdict of a check that holds ("eingehalten"), printed where an exceeded check prints
// its note: text 16 of mask 80, 18 of mask 60, 14 of mask 70.
constexpr std::int32_t kHeld80 = 16;
constexpr std::int32_t kHeld60 = 18;
constexpr std::int32_t kHeld70 = 14;
constexpr float kKbMax = 0.9090909f;  // the lateral-buckling factor printed is at most 1/1.1

// The branches below rely on these predicates rather than on bare float comparisons. The three
// that use Ird exclude one another, so a value is exactly one of zero, negative or positive.
bool exceeded(float u) { return u > kUtilisationLimit; }
bool zero(float x) { return Ird(x) == 0; }
bool negative(float x) { return Ird(x) < 0; }
bool positive(float x) { return Ird(x) > 0; }
// |a| with the sign of b; b zero counts as positive.
float with_sign(float a, float b) { return negative(b) ? -std::fabs(a) : std::fabs(a); }

// The line buffer and the steps that fill and print it.
class Lines {
 public:
  // Holds only a reference. The buffer is ScratchText of the global record, so building a line
  // changes that record, and two Lines objects on it would overwrite each other.
  explicit Lines(rt::Chars<80>& line) : line_(line) {}

  // Must come before the text and format calls of a block, because their numbers refer to the
  // section loaded last. Number 14, for example, is the tension note in section 80 but the verdict
  // "holds" in section 70.
  void mask(std::int32_t n) { rdmsk(kMaskFile, n); }
  void print_text(std::int32_t n) { Txtsch(n); }
  void print() { Fnwz7(66, line_.view()); }
  void clear() { line_.blank(); }
  // Positions count from 1 and both ends are included. There is no bounds check, so a and b must
  // lie within 1 to 80.
  void blank(std::int32_t a, std::int32_t b) {
    for (std::int32_t i = a; i <= b; ++i) line_.data()[i - 1] = ' ';
  }
  // Text n of the current mask as the line.
  void text(std::int32_t n) { line_ = msktxt(n).view(); }
  // Text n into positions a to b (cut, or padded with the text's own blanks).
  void text(std::int32_t n, std::int32_t a, std::int32_t b) { place(a, b, msktxt(n).view()); }
  // Format n with the values as the line.
  void format(std::int32_t n, std::initializer_list<float> values) { format(n, 1, 80, values); }
  // Format n with the values into positions a to b. A format whose output does not fit
  // fills the positions with asterisks, so that a wrong figure is never printed.
  void format(std::int32_t n, std::int32_t a, std::int32_t b, std::initializer_list<float> values) {
    // The elements of an initializer list are const, so they are copied into floats that can be
    // modified and that stay alive until the write below is done.
    std::vector<float> v(values);
    std::vector<rt::Item> items;
    for (float& x : v) items.push_back(rt::item(x));
    const rt::Chars<80> fmt = msktxt(n);
    rt::Chars<80> out;
    const std::size_t width = static_cast<std::size_t>(b - a + 1);
    // The write sees only the b - a + 1 characters of the field, so output too long for it fails
    // here instead of running into the next column. On success only positions a to b change, which
    // lets several formats share one line.
    if (rt::write_internal(rt::CharsRef(out.data(), width), fmt.trimmed(), items).ok()) {
      place(a, b, out.view().substr(0, width));
    } else {
      for (std::int32_t i = a; i <= b; ++i) line_.data()[i - 1] = '*';
    }
  }
  // Positions 1 to 36 of text n, or the whole line, as the heading record.
  void heading(std::string_view text) {
    // Trailing blanks are dropped because control passes the size of the text as its length.
    std::string_view t = text;
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    control(30, 0, t);
  }
  // Called ahead of a block, before its first line is printed, with a number that grows with the
  // lines the block will print. A line added to a block therefore belongs in its count too.
  void need(std::int32_t n) { control(9, n, ""); }
  static void control(std::int32_t code, std::int32_t value, std::string_view text) {
    std::int32_t unused = 0;
    Zeilzn(code, value, unused, static_cast<std::int32_t>(text.size()), text);
  }
  rt::Chars<80>& line() { return line_; }

 private:
  // A text shorter than the field leaves the remaining positions as they were, so a line that is
  // put together from pieces is cleared first.
  void place(std::int32_t a, std::int32_t b, std::string_view s) {
    const std::size_t width = static_cast<std::size_t>(b - a + 1);
    const std::size_t n = std::min(width, s.size());
    std::memcpy(line_.data() + (a - 1), s.data(), n);
  }
  rt::Chars<80>& line_;
};

// Elements 0, 3 and 4 of the load sums, suffix 1 for load case H and 2 for HZ. A positive axial
// value is tension, a negative one compression.
struct Loads {
  float N1, My1, Mz1, N2, My2, Mz2;
};

// The checks of load case H alone.
void checks_h(Lines& l, const Arb1Zlt1& r, const ColumnResult& c, const Loads& q, float StabAxial1,
              float StabBending1) {
  // Layout as used by the checks: 0 bending, 1 tension, 3 compression, 6 shear for load case H.
  // The same four for HZ lie 8 places higher, at 8, 9, 11 and 14.
  const auto& zul = c.AllowStress;
  const float sN1 = c.SigmaN1, sM1 = c.SigmaM1, tau1 = c.Tau1;
  l.mask(80);
  l.print_text(0);
  l.need(negative(q.N1) ? 4 : 3);
  // One mask text serves twice: positions 1 to 36 become the heading record, and positions 39 to
  // 62 are printed in this listing from position 10 on.
  const rt::Chars<80> title = msktxt(1);
  l.heading(title.view().substr(0, 36));
  l.clear();
  std::memcpy(l.line().data() + 9, title.data() + 38, 24);
  l.print();
  l.format(2, {zul[3], zul[1]});
  l.print();
  l.format(3, {zul[0], zul[6]});
  l.print();
  if (negative(q.N1)) {
    l.format(4, {c.ZulOmega1});
    l.print();
  }

  l.print_text(0);
  l.need(2 + (zero(sM1) ? 0 : 1) + (zero(sN1) ? 0 : 1));
  l.print_text(zero(q.N1) ? 6 : 5);
  // -1 marks "no ratio yet". The axial block sets u first, and the bending block computes its own
  // ratio only if the mark is still there, so bending alone is judged only without axial stress.
  float u = -1.0f;
  std::int32_t m = 0;
  if (!zero(sN1)) {
    l.format(7, {sN1});
    // Shear shares the line of the axial stress only when no bending line follows; otherwise it
    // goes on the bending line, so it is listed once.
    if (zero(sM1) && !zero(tau1)) l.format(9, 40, 80, {tau1});
    l.print();
    if (positive(sN1) && zul[1] == 0.0f) {
      u = FLT_MAX;  // tension on a grade without allowable tension
      m = 14;
    } else if (r.GradeNumber == 1) {
      u = zl1_ratio(std::fabs(c.SigmaC1), zul[3]);
      m = 13;
    } else {
      // The larger ratio decides, and its note goes with it: tension 0.75 against compression 0.60
      // gives u = 0.75 and text 14. Equal ratios stay with compression, text 13.
      const float rt_ = zl1_ratio(c.SigmaT1, zul[1]);
      const float rc = zl1_ratio(std::fabs(c.SigmaC1), zul[3]);
      if (rc < rt_) {
        u = rt_;
        m = 14;
      } else {
        u = rc;
        m = 13;
      }
    }
  }
  if (!zero(sM1)) {
    l.format(8, {with_sign(sM1, sN1)});
    if (!zero(tau1)) l.format(9, 40, 80, {tau1});
    l.print();
    if (u == -1.0f) {
      u = zl1_ratio(std::fabs(sM1), zul[0]);
      m = 12;
    }
  }
  // Without axial and bending stress, shear becomes the main check. u2 then keeps its mark -1, so
  // the same ratio is not listed a second time.
  if (zero(sN1) && zero(sM1)) {
    l.clear();
    l.format(9, 10, 80, {tau1});
    l.print();
    u = zl1_ratio(std::fabs(tau1), zul[6]);
    m = 15;
  }
  l.format(10, {u});
  float u2 = -1.0f;
  if ((!zero(sN1) || !zero(sM1)) && !zero(tau1)) {
    u2 = zl1_ratio(std::fabs(tau1), zul[6]);
    l.format(11, 40, 80, {u2});
  }
  const bool over = exceeded(u) || exceeded(u2);
  if (over) l.need(2);
  l.print();
  // The verdicts: the note of an exceeded check, else that it holds.
  l.clear();
  // The first verdict may fill positions 10 to 80, so the shear verdict has to be written after
  // it; in the reverse order it would be overwritten.
  l.text(exceeded(u) ? m : kHeld80, 10, 80);
  if (u2 != -1.0f) l.text(exceeded(u2) ? 15 : kHeld80, 40, 80);
  l.print();

  // Stability
  if (positive(q.N1) || (zero(q.N1) && (zero(sM1) || r.SectionKind == 2))) return;
  // Reached under compression, or without axial force when a section other than the circle (kind
  // 2) is in bending.
  l.mask(70);
  l.print_text(0);
  l.need(!zero(q.N1) && !zero(sM1) ? 4 : 3);
  l.print_text(1);
  if (!zero(q.N1)) {
    l.clear();
    l.text(11, 10, 25);
    l.format(7, 26, 80, {with_sign(StabAxial1, sN1)});
    l.print();
  }
  if (!zero(sM1)) {
    l.clear();
    // Section kind 1 selects text 13, the circle text 12.
    l.text(14 - r.SectionKind, 10, 25);
    l.format(7, 26, 80, {with_sign(StabBending1, sN1)});
    l.print();
  }
  // The stability stress is measured against allowable bending when there is no axial force,
  // otherwise against allowable compression.
  const float us = zero(q.N1) ? zl1_ratio(c.SigmaS1, zul[0]) : zl1_ratio(c.SigmaS1, zul[3]);
  l.format(10, {us});
  l.text(exceeded(us) ? 9 : kHeld70, 40, 80);
  l.print();
}

// Utilisation of one column of the side-by-side checks: u and the text of its fault.
void column_utilisation(const Arb1Zlt1& r, float N, float sN, float sM, float sC, float sT, float zB, float zD,
                        float zZ, float& u, std::int32_t& m) {
  m = 0;
  if (zero(sN)) {
    u = zl1_ratio(std::fabs(sM), zB);
    m = 14;
    return;
  }
  u = zl1_ratio(std::fabs(sC), zD);
  m = 15;
  // Grade 1 is judged by its compression ratio alone, except under tension with an allowable
  // tension of zero, which counts as exceeded.
  if (r.GradeNumber == 1) {
    if (positive(sN) && zZ == 0.0f) {
      u = FLT_MAX;  // tension on a grade without allowable tension
      m = 16;
    }
    return;
  }
  // An exceeded compression ratio of a compressed column stands. Otherwise the tension ratio
  // replaces it when exceeded or when the axial stress is tensile: with tensile stress,
  // compression 0.9 and tension 0.7, the result is 0.7 with text 16.
  if (exceeded(u) && negative(N)) return;
  const float ut = zl1_ratio(std::fabs(sT), zZ);
  if (exceeded(ut) || positive(sN)) {
    u = ut;
    m = 16;
  }
}

// The checks of load cases H and HZ side by side. False when the deflections are skipped.
bool checks_h_hz(Lines& l, const Arb1Zlt1& r, const ColumnResult& c, const Loads& q, float StabAxial1,
                 float StabBending1, float StabAxial2, float StabBending2) {
  const auto& zul = c.AllowStress;
  const float sN1 = c.SigmaN1, sM1 = c.SigmaM1, tau1 = c.Tau1;
  const float sN2 = c.SigmaN2, sM2 = c.SigmaM2, tau2 = c.Tau2;
  const bool circle = r.SectionKind == 2;
  l.mask(60);
  l.print_text(0);
  l.need(5);
  l.heading(msktxt(1).view());
  l.print_text(2);
  l.format(3, {zul[3], zul[1], zul[11], zul[9]});
  l.print();
  l.format(4, {zul[0], zul[6], zul[8], zul[14]});
  l.print();
  // The format fills both columns, so the column without compression is blanked afterwards.
  if (negative(sN1) || negative(sN2)) {
    l.format(5, {c.ZulOmega1, c.ZulOmega2});
    if (!negative(sN1)) l.blank(17, 40);
    if (!negative(sN2)) l.blank(40, 66);
    l.print();
  }
  // Comes to one more than the lines printed below. Axial stress, bending and shear together give
  // 3 + 1 + 2 + 3 = 9 for eight lines; shear alone gives 2 + 3 = 5 for four.
  std::int32_t n = (!zero(sN1) || !zero(sN2)) ? 3 : 2;
  if (!zero(sM1) || !zero(sM2)) ++n;
  if (n > 2) n += 2;
  if (!zero(tau1) || !zero(tau2)) n += 3;
  l.print_text(0);
  l.need(n);
  l.print_text(!zero(q.N1) && !zero(q.N2) ? 6 : !zero(q.N1) ? 7 : !zero(q.N2) ? 8 : 9);

  if (!zero(sN1) || !zero(sN2) || !zero(sM1) || !zero(sM2)) {
    if (!zero(sN1) || !zero(sN2)) {
      l.format(10, {sN1, sN2});
      l.print();
    }
    if (!zero(sM1) || !zero(sM2)) {
      l.format(11, {with_sign(sM1, sN1), with_sign(sM2, sN2)});
      l.print();
    }
    float u1 = 0, u2 = 0;
    std::int32_t m1 = 0, m2 = 0;
    column_utilisation(r, q.N1, sN1, sM1, c.SigmaC1, c.SigmaT1, zul[0], zul[3], zul[1], u1, m1);
    column_utilisation(r, q.N2, sN2, sM2, c.SigmaC2, c.SigmaT2, zul[8], zul[11], zul[9], u2, m2);
    l.format(12, {u1, u2});
    l.print();
    l.clear();
    l.text(exceeded(u1) ? m1 : kHeld60, 10, 80);
    l.text(exceeded(u2) ? m2 : kHeld60, 40, 80);
    l.print();
  }
  if (!zero(tau1) || !zero(tau2)) {
    l.format(13, {tau1, tau2});
    l.print();
    const float u1 = zl1_ratio(std::fabs(tau1), zul[6]), u2 = zl1_ratio(std::fabs(tau2), zul[14]);
    l.format(12, {u1, u2});
    l.print();
    l.clear();
    l.text(exceeded(u1) ? 17 : kHeld60, 10, 80);
    l.text(exceeded(u2) ? 17 : kHeld60, 40, 80);
    l.print();
  }

  // Stability
  const bool no_pressure = !negative(sN1) && !negative(sN2);
  // With neither compression nor bending in either load case, the caller also leaves out the
  // deflections. The next return skips only the stability block and keeps them.
  if (no_pressure && zero(sM1) && zero(sM2)) return false;
  if (no_pressure && ((positive(sN1) && (positive(sN2) || r.UseHZ == 0)) || (circle && zero(sN1) && zero(sN2))))
    return true;
  l.mask(70);
  l.print_text(0);
  l.need(5);
  l.print_text(1);
  // Column H takes the sign of sigma N1, column HZ that of sigma N2 (1 when zero).
  const float s1 = negative(sN1) ? -1.0f : 1.0f, s2 = negative(sN2) ? -1.0f : 1.0f;
  l.clear();
  bool mark = false;
  if (!zero(sN1)) {
    l.text(11, 10, 25);
    l.format(7, 26, 80, {std::fabs(StabAxial1) * s1});
    mark = true;
  }
  if (!zero(sN2)) {
    l.text(11, 40, 55);
    l.format(7, 56, 80, {std::fabs(StabAxial2) * s2});
    mark = true;
  }
  if (mark) l.print();
  l.clear();
  mark = false;
  // Column H is filled even when its bending stress is zero, but mark is set only for a real one.
  // The line is thus printed only if at least one load case has bending to show.
  if (!(!zero(sM1) && zero(sN1) && circle)) {
    l.text(14 - r.SectionKind, 10, 25);
    l.format(7, 26, 80, {std::fabs(StabBending1) * s1});
    if (!zero(sM1)) mark = true;
  }
  if (!zero(sM2) && !(zero(sN2) && circle)) {
    l.text(14 - r.SectionKind, 40, 55);
    l.format(7, 56, 80, {std::fabs(StabBending2) * s2});
    mark = true;
  }
  if (mark) l.print();
  const float u1 = zero(sN1) ? zl1_ratio(c.SigmaS1, zul[0]) : zl1_ratio(c.SigmaS1, zul[3]);
  const float u2 = zero(sN2) ? zl1_ratio(c.SigmaS2, zul[8]) : zl1_ratio(c.SigmaS2, zul[11]);
  l.format(8, {u1, u2});
  // A circle without axial stress has no stability check in that column. Its ratio has been
  // formatted with the other one, so it is blanked, and its verdict is left out.
  const bool listed1 = !(circle && zero(sN1)), listed2 = !(circle && zero(sN2));
  if (!listed1) l.blank(1, 35);
  if (!listed2) l.blank(35, 80);
  l.print();
  l.clear();
  if (listed1) l.text(exceeded(u1) ? 9 : kHeld70, 10, 80);
  if (listed2) l.text(exceeded(u2) ? 9 : kHeld70, 40, 80);
  l.print();
  return true;
}

// One deflection line: column H at 43-49 (else 36-51 blank), column HZ at 59-65 (else
// 52-80 blank).
void deflection_line(Lines& l, std::int32_t text, bool h, float fh, bool hz, float fhz) {
  // The mask text supplies the whole line first; each column then either receives its figure or is
  // blanked together with the text around it.
  l.text(text);
  if (h) l.format(6, 43, 49, {static_cast<float>(double(fh) * 100.0)});
  else l.blank(36, 51);
  if (hz) l.format(6, 59, 80, {static_cast<float>(double(fhz) * 100.0)});
  else l.blank(52, 80);
}

void deflections(Lines& l, const Arb1Zlt1& r, const ColumnResult& c, const Loads& q) {
  const bool hz = r.UseHZ == 1;
  l.mask(90);
  // Moments about both axes raise the count to 6, even when one belongs to H and the other to HZ.
  // Different support cases take one off, since the resultant line is then not printed.
  std::int32_t n = 4;
  const bool y1 = !zero(q.My1), z1 = !zero(q.Mz1), y2 = !zero(q.My2), z2 = !zero(q.Mz2);
  if ((y1 && z1) || (y2 && z2) || (y1 && z2) || (y2 && z1)) n = 6;
  if (r.SupportCaseY != r.SupportCaseZ) n -= 1;
  l.print_text(0);
  l.need(n);
  l.text(1);
  // Must precede the heading call, which passes on the line as it stands at that moment.
  if (r.DeflectionH == 0) l.blank(36, 51);
  if (r.DeflectionHZ == 0) l.blank(52, 80);
  l.heading(l.line().view());
  const bool dh = r.DeflectionH == 1, dhz = hz && r.DeflectionHZ == 1;
  if (y1 || (hz && y2)) {
    deflection_line(l, 2, dh && y1, c.Deflection1Y, dhz && y2, c.Deflection2Y);
    l.print();
  }
  if (z1 || (hz && z2)) {
    deflection_line(l, 3, dh && z1, c.Deflection1Z, dhz && z2, c.Deflection2Z);
    l.print();
  }
  if ((!zero(c.Deflection1Y) || !zero(c.Deflection2Y)) && (!zero(c.Deflection1Z) || !zero(c.Deflection2Z)) &&
      r.SupportCaseY == r.SupportCaseZ) {
    // A resultant is listed only if both directions have the same load shape and, for shape 4,
    // also the same load position. The equal support cases were tested just above.
    const bool h = dh && !zero(c.Deflection1) && r.LoadShapeY1 == r.LoadShapeZ1 &&
                   (r.LoadShapeY1 != 4 || Ird(r.LoadPosY1 - r.LoadPosZ1) == 0);
    const bool z = dhz && !zero(c.Deflection2) && r.LoadShapeY2 == r.LoadShapeZ2 &&
                   (r.LoadShapeY2 != 4 || Ird(r.LoadPosY2 - r.LoadPosZ2) == 0);
    deflection_line(l, 4, h, c.Deflection1, z, c.Deflection2);
    if (h || z) l.print();
  }
  l.print_text(5);
}

}  // namespace

// Reads the global record and column_result, so the design must have succeeded first. It closes
// the unit itself and status comes from that close, which is why the caller reports a failure
// without a listing unit.
void Zlt1_a(std::int32_t unit, std::int32_t& status, float StabAxial1, float StabBending1, float StabAxial2,
            float StabBending2) {
  Arb1Zlt1& r = arb1_zlt1;
  const ColumnResult& c = column_result;
  Lines l(r.ScratchText);
  const Loads q{r.LoadSumH[0], r.LoadSumH[3], r.LoadSumH[4], r.LoadSumHZ[0], r.LoadSumHZ[3], r.LoadSumHZ[4]};
  const bool hz = r.UseHZ == 1;
  const float sN1 = c.SigmaN1, sN2 = c.SigmaN2, sM1 = c.SigmaM1, sM2 = c.SigmaM2;

  // Section values and slenderness
  Lines::control(23, 2, "");
  l.mask(50);
  l.print_text(0);
  const bool tension = positive(q.N1) && (!hz || positive(q.N2));
  const bool unloaded = zero(q.N1) && zero(q.My1) && zero(q.Mz1) && zero(q.N2) && zero(q.My2) && zero(q.Mz2);
  l.print_text(tension || unloaded ? 14 : 1);
  if (r.SectionKind == 2) l.format(3, {c.ResultD * 100.0f, c.ResultD * 100.0f});
  else l.format(2, {c.ResultH * 100.0f, c.ResultB * 100.0f});
  l.print();
  l.format(4, {c.AreaA, c.AreaA});
  l.print();
  if (r.NetSection == 1) {
    l.format(12, {c.AreaNet, c.AreaNet});
    l.print();
  }
  const float lmax = std::max(c.LambdaY, c.LambdaZ);
  // The inertia lines are left out only if there is no compression, no bending and no slenderness
  // above 250. A tension member with slenderness 260 still shows them.
  if (!(!negative(sN1) && !negative(sN2) && lmax <= 250.0f && zero(sM1) && zero(sM2))) {
    const auto radius = [&](float inertia) {
      // Radius of gyration, the root of inertia over area: area 400 and inertia 13333 give about
      // 5.77. An area that is not positive gives 0 instead of a division by zero.
      return c.AreaA > 0.0f ? static_cast<float>(std::sqrt(double(inertia) / double(c.AreaA))) : 0.0f;
    };
    l.format(5, {c.InertiaY, radius(c.InertiaY), c.InertiaZ, radius(c.InertiaZ)});
    // Inertias above 10,000,000 are written again with format 15 over their own column, leaving
    // the rest of the line as it is.
    if (c.InertiaY > 10000000.0f) l.format(15, 15, 27, {c.InertiaY});
    if (c.InertiaZ > 10000000.0f) l.format(15, 41, 53, {c.InertiaZ});
    l.print();
    if (r.NetSection == 1) {
      l.format(13, {c.InertiaNetY, c.InertiaNetZ});
      l.print();
    }
  }
  bool too_slender = false;
  if (negative(sN1) || negative(sN2)) {
    l.format(6, {c.LambdaY, c.OmegaY, c.LambdaZ, c.OmegaZ});
    if (c.LambdaY > 250.0f) l.blank(30, 40);
    if (c.LambdaZ > 250.0f) l.blank(56, 80);
    // Marks the axis with the larger omega; equal values get no mark. This follows the blanking,
    // which covers the same positions and would erase the mark.
    if (c.OmegaY > c.OmegaZ) l.text(7, 38, 40);
    if (c.OmegaY < c.OmegaZ) l.text(7, 64, 66);
    l.print();
    too_slender = c.LambdaY > 250.0f || c.LambdaZ > 250.0f;
    // Slenderness above 150 and up to 250 adds a note and the checks go on. Above 250 under
    // compression, text 8 takes the place of all checks and deflections.
    if (!too_slender && (c.LambdaY > 150.0f || c.LambdaZ > 150.0f)) {
      l.print_text(0);
      l.print_text(9);
      l.print_text(0);
    }
  }
  if (too_slender) {
    l.print_text(0);
    l.print_text(8);
  } else {
    if (!positive(sN1) && !zero(sM1) && r.SectionKind != 2) {
      // The cap applies to the printed figure only: a factor of 1.0 appears as 0.909 while the
      // result record keeps 1.0. An axis without a moment is blanked below.
      l.format(10, {c.LambdaB1Z, std::min(c.KB1Z, kKbMax), c.LambdaB1Y, std::min(c.KB1Y, kKbMax)});
      if (zero(q.Mz1)) l.blank(18, 40);
      if (zero(q.My1)) l.blank(41, 66);
      l.print();
    }
    if (!positive(sN2) && !zero(sM2) && r.SectionKind != 2) {
      l.format(11, {c.LambdaB2Z, std::min(c.KB2Z, kKbMax), c.LambdaB2Y, std::min(c.KB2Y, kKbMax)});
      if (zero(q.Mz2)) l.blank(18, 40);
      if (zero(q.My2)) l.blank(41, 66);
      l.print();
    }
    // Only the side-by-side checks can turn this off; with load case H alone the deflections
    // depend just on whether they were requested.
    bool with_deflections = true;
    if (!hz) checks_h(l, r, c, q, StabAxial1, StabBending1);
    else with_deflections = checks_h_hz(l, r, c, q, StabAxial1, StabBending1, StabAxial2, StabBending2);
    if (with_deflections && (r.DeflectionH == 1 || r.DeflectionHZ == 1)) deflections(l, r, c, q);
  }
  Lines::control(2, 0, " ");
  Closan(unit, status);
}

}  // namespace tes
