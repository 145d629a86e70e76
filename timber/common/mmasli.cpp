// Mmasli: a chain of dimension lines with value labels.
#include <algorithm>
#include <string>

#include "framework/project/fields.h"
#include "framework/project/metafile.h"
#include "incl/metcom.h"
#include "rt/units.h"
#include "timber/common/dimension.h"
#include "timber/common/world.h"

namespace tes {

namespace {

constexpr float kOvershoot = 1.5f;     // the dimension line reaches past both ends
constexpr float kMark = 3.0f;          // length of the end marks
constexpr float kDot = 0.4f;           // radius of the end dots
constexpr float kCharWidth = 2.54f;    // width of one label character
constexpr float kLabelRise = 2.0f;     // label above the line
constexpr float kRaisedRise = 3.27f;   // the raised third decimal

void dot(float x, float y) { Mcirc(60.0f, x, y, kDot, kDot, 0.0f, 6.2831855f, 0.0f); }

void mark(float x, float y) {
  Mmove(x, static_cast<float>(double(y) - kOvershoot));
  Miplot(0.0f, kMark);
}

// The label of one segment of length len whose start lies at xc on the line yl.
void label(float len, float xc, float yl, float f, std::int32_t u) {
  rt::Chars<21> B;
  float v = static_cast<float>(double(f) * len);
  std::int32_t e = 17;
  if (u == 3 || u == 1 || u == 2) {
    const rt::Item items[] = {rt::item(v)};
    rt::write_internal(B.sub(1, 20), u == 2 ? "(F20.1)" : "(F20.3)", items);
    e = u == 3 ? 0 : (u == 2 ? 19 : 17);
  } else {
    rt::Chars<1> zero = "0";
    const rt::Item items[] = {rt::item(v), rt::item(zero)};
    rt::write_internal(B.sub(1, 20), "(F19.2,A1)", items);
  }
  const auto at = [&](std::int32_t p) { return B[static_cast<std::size_t>(p - 1)]; };

  std::int32_t s = 21;
  for (std::int32_t p = 1; p <= 20; ++p)
    if (at(p) != ' ') {
      s = p;
      break;
    }
  std::int32_t last = 20;
  if (at(20) == '0') last = u == 2 ? 18 : 19;
  if (u == 3) {
    last = 19;
    if (at(19) == '0') {
      last = 18;
      if (at(18) == '0') last = 16;
    }
  }
  if (u < 2) {
    float back = 0.0f;
    Idprd(back, 1, 21, B.ref());
    if (back < 0.1f) s += 2;
  }
  if (s == e || (s == e - 1 && at(s) == '0')) s = e + 1;

  const float w = static_cast<float>((last - s + 1) * double(kCharWidth));
  const float dx = static_cast<float>(double(len) / 2.0 - double(w) / 2.0);
  Mmove(static_cast<float>(double(xc) + dx), static_cast<float>(double(yl) + kLabelRise));
  const std::int32_t shown = u != 2 && last == 20 ? 19 : last;
  if (shown >= s)
    Mcplot(B.view().substr(static_cast<std::size_t>(s - 1)), shown - s + 1, 0.0f, "", 0);
  if (u == 1 && last == 20) {
    Mmove(static_cast<float>(double(xc) + dx + (19 - s + 1) * double(kCharWidth)),
          static_cast<float>(double(yl) + kRaisedRise));
    Mcplot(B.view().substr(19, 1), 1, 0.0f, "", 0);
  }
}

}  // namespace

void Mmasli(std::span<const float> L, std::int32_t n, float x, float y, float a, float f, std::int32_t lbl,
            std::int32_t u, float off) {
  Mpen(1);
  Mltype(1);
  Mcsize(1.0f, 1.0f, a);
  const float R = metcom.rotation;
  metcom.rotation = static_cast<float>(double(R) + a);

  const std::size_t count = std::min(static_cast<std::size_t>(std::max(n, 0)), L.size());
  double sum = 0.0;
  for (std::size_t i = 0; i < count; ++i) sum += L[i];
  const auto S = static_cast<float>(sum);
  if (S > 0.0f) {
    float x0 = 0.0f, y0 = 0.0f;
    Mtrwin(x, y, x0, y0, a);
    for (std::int32_t pass = 1; pass <= 2; ++pass) {
      if (pass == 1 && (off == 0.0f || n == 1)) continue;
      const float yl = pass == 1 ? static_cast<float>(double(y0) + off) : y0;
      if (pass == 1) {
        // The extension lines of the overall dimension.
        Mmove(x0, yl);
        Miplot(0.0f, -off);
        Mimove(S, 0.0f);
        Miplot(0.0f, off);
      }
      Mmove(static_cast<float>(double(x0) - kOvershoot), yl);
      Miplot(static_cast<float>(double(S) + 2.0 * kOvershoot), 0.0f);
      mark(x0, yl);
      dot(x0, yl);
      float xc = x0;
      const std::size_t segments = pass == 1 ? 1 : count;
      for (std::size_t i = 0; i < segments; ++i) {
        const float len = pass == 1 ? S : L[i];
        if (lbl != 0) label(len, xc, yl, f, u);
        xc = static_cast<float>(double(xc) + len);
        mark(xc, yl);
        dot(xc, yl);
      }
    }
  }
  metcom.rotation = R;
}

}  // namespace tes
