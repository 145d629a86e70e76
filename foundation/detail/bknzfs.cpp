// Bknzfs, Bknzfc: the dimension chains of one view of the foundation drawing.
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "foundation/common/numbers.h"
#include "foundation/detail/drawing.h"
#include "framework/project/metafile.h"
#include "incl/bokgeo.h"
#include "timber/common/dimension.h"

namespace tes {

namespace {

// Places the dimension chains round one view. Bknzfs works out the view's edges with the same
// centring as the outline in bknzf1, builds segment lists in metres for the footing group, and
// picks by kind and side bit which lists go where. The bits 1, 2, 4 and 8 mean the low-y, low-x,
// high-y and high-x side in each view. chain scales a list into the shared drawing block, has
// Bknzfc drop empty segments if asked, and passes it to the metafile.
double G(long k) { return bokgeo.GEO(k); }

constexpr float kAlongY = 1.5707964f;

// How a chain is drawn: its segments compacted or as they are, and the overall chain's
// offset, kept only while two segments are left when `two` is set.
struct Chain {
  bool compact = false;
  float overall = 0;
  bool two = false;
};

// One chain of segment lengths in metres from (x, y), along x or y.
void chain(double s, const std::vector<double>& metres, double x, double y, bool along_y, Chain how) {
  Bokdraw& d = bokdraw;
  std::int32_t n = 0;
  // Lengths are stored at drawing scale and 1 / s goes along as the way back to metres: 0.4 m at s
  // = 20 is stored as 8.
  for (double m : metres) d.chain(++n) = num::store(m * s);
  if (how.compact) Bknzfc(d.chain, n);
  float off = how.overall;
  // Tested after compacting, since an overall length beside a single remaining segment would only
  // repeat it.
  if (how.two && n != 2) off = 0;
  d.chain_n = n;
  Mmasli(std::span<const float>(d.chain.data(), static_cast<std::size_t>(n)), n, num::store(x), num::store(y),
         along_y ? kAlongY : 0.0f, num::store(1.0 / s), 1, 1, off);
}

constexpr Chain kPlain{};
constexpr Chain kCompact{true, 0, false};
// The offset is positive for chains on the low-x and high-y sides and negative on the high-x and
// low-y sides.
constexpr Chain kCompactOverall{true, 7.5f, false};
constexpr Chain kCompactOverallNeg{true, -7.5f, false};
constexpr Chain kCompactTwo{true, -7.5f, true};

}  // namespace

// Packs in place: kept never passes k, so no unread value is overwritten. Zero and negative
// lengths go and the order stays; 0, 16, 8, 16, 0 becomes 16, 8, 16 with n = 3.
std::int32_t Bknzfc(rt::Array<float, kChainSegments>& values, std::int32_t& n) {
  const std::int32_t count = std::clamp<std::int32_t>(n, 0, kChainSegments);
  std::int32_t kept = 0;
  for (std::int32_t k = 1; k <= count; ++k)
    if (!(values(k) < 0.000001f)) values(++kept) = values(k);
  n = kept;
  return kept;
}

void Bknzfs(std::uint8_t kind, float xc, float yc, float s_, std::int32_t mode, std::uint8_t side) {
  draw_start(mode, 0, 1);
  Mcsize(6.0f, 6.0f, 0.0f);
  const int g = footing_group();
  if (g == 0) return;
  const double s = s_;
  const double xl = num::store(xc - s * G(1) / 2), xr = num::store(xc + s * G(1) / 2);
  const double ylo = num::store(yc - s * G(2) / 2), yhi = num::store(yc + s * G(2) / 2);
  // This has to equal the height section_y and section_x centre on, column stub included, or the
  // chains slip off the outline.
  const double Hv = g == 2 ? G(3) + G(19) + double(0.6f) : G(3) + double(0.6f);
  const double xa = num::store(xc - s * Hv / 2), xb = num::store(xc + s * Hv / 2), xt = num::store(xb - s * G(3));
  const double xw = num::store(xa + 0.6f * s);
  const double yb = num::store(yc - s * Hv / 2), ya = num::store(yc + s * Hv / 2);
  const double e = std::max(G(10), G(11));
  // xo and yo are the pocket's low inner faces at the mouth, where FX and FY begin; WX and WY
  // begin one wall thickness earlier. xq and yq are the low corner of group 3's mouth.
  const double xo = num::store(xl + s * (G(4) - G(5) / 2 - G(32))), yo = num::store(ylo + s * (G(2) - G(6) - G(7) / 2 - G(31)));
  const double xq = num::store(xl + s * (G(4) - G(38) / 2)), yq = num::store(ylo + s * (G(2) - G(6) - G(37) / 2));
  auto bit = [side](int b) { return (side & b) != 0; };

  // The segment lists of the footing kind.
  std::vector<double> AX, AY;
  if (g == 1) {
    // The sixth segment is what the others leave of G(1), so the list always adds up to it. With
    // G(1) = 2, G(4) = 1, G(5) = 0.4, G(45) = 0.1 and G(12) = 0.05 it reads 0.1, 0.65, 0.05, 0.4,
    // 0.05, 0.65, 0.1.
    const double ax2 = G(4) - G(5) / 2 - G(45) - G(12), ay2 = G(2) - G(6) - G(7) / 2 - G(13) - G(46);
    AX = {G(45), ax2, G(12), G(5), G(12), G(1) - 2 * (G(45) + G(12)) - G(5) - ax2, G(45)};
    AY = {G(46), ay2, G(13), G(7), G(13), G(2) - 2 * (G(46) + G(13)) - G(7) - ay2, G(46)};
  } else if (g == 2) {
    AX = {G(45), G(4) - G(5) / 2 - G(32) - G(24) - G(12) - G(45), G(12), G(32) + G(24), G(5), G(34) + G(26), G(12),
          G(1) - G(4) - G(5) / 2 - G(34) - G(26) - G(12) - G(45), G(45)};
    AY = {G(46), G(2) - G(6) - G(7) / 2 - G(31) - G(23) - G(13) - G(46), G(13), G(31) + G(23), G(7), G(33) + G(25), G(13),
          G(6) - G(7) / 2 - G(33) - G(25) - G(13) - G(46), G(46)};
  } else {
    AX = {G(45), G(4) - G(38) / 2 - G(45) - G(12), G(12), (G(38) - G(5)) / 2, G(5), (G(38) - G(5)) / 2, G(12),
          G(1) - G(4) - G(38) / 2 - G(45) - G(12), G(45)};
    AY = {G(46), G(2) - G(6) - G(37) / 2 - G(13) - G(46), G(13), (G(37) - G(7)) / 2, G(7), (G(37) - G(7)) / 2, G(13),
          G(6) - G(37) / 2 - G(13) - G(46), G(46)};
  }
  const std::vector<double> PX = {G(4), G(1) - G(4)}, PY = {G(2) - G(6), G(6)};
  const std::vector<double> WX = {G(24), G(22) - G(24) - G(26), G(26)};
  const std::vector<double> WY = {G(23), G(21) - G(23) - G(25), G(25)};
  const std::vector<double> FX = {G(28) - G(24), G(22) - G(28) - G(30), G(30) - G(26)};
  const std::vector<double> FY = {G(27) - G(23), G(21) - G(27) - G(29), G(29) - G(25)};
  const std::vector<double> QX = {(G(38) - G(16)) / 2, G(16), (G(38) - G(16)) / 2};
  const std::vector<double> QY = {(G(37) - G(39)) / 2, G(39), (G(37) - G(39)) / 2};
  // False for upright pocket walls, where the floor width would only repeat the mouth width in WY.
  const bool fy_all = std::max(std::fabs(G(27) - G(23)), std::fabs(G(29) - G(25))) > double(0.0001f);
  const bool fx_all = std::max(std::fabs(G(28) - G(24)), std::fabs(G(30) - G(26))) > double(0.0001f);

  if (kind == 1) {
    if (bit(1)) {
      // Rows stand 7.5 apart and the column's centre distances take the outermost, so the row
      // depends on how many pocket chains lie inside it.
      const double far = g == 1 ? 7.5 : g == 2 ? 22.5 : 15;
      chain(s, PX, xl, ylo - far, false, kPlain);
      if (g == 2) {
        chain(s, FX, xo, ylo - 15, false, kCompact);
        chain(s, WX, xo - s * G(24), ylo - 7.5, false, kPlain);
      } else if (g == 3) {
        chain(s, QX, xq, ylo - 7.5, false, kCompact);
      }
    }
    if (bit(2)) chain(s, AY, xl - 7.5, ylo, true, kCompactOverall);
    if (bit(4)) chain(s, AX, xl, yhi + 7.5, false, kCompactOverall);
    if (bit(8)) {
      const double far = g == 1 ? 7.5 : g == 2 ? 22.5 : 15;
      chain(s, PY, xr + far, ylo, true, kPlain);
      if (g == 2) {
        chain(s, FY, xr + 15, yo, true, kCompact);
        chain(s, WY, xr + 7.5, yo - s * G(23), true, kPlain);
      } else if (g == 3) {
        chain(s, QY, xr + 7.5, yq, true, kCompact);
      }
    }
  } else if (kind == 2) {
    if (g == 1) {
      if (bit(8)) chain(s, AY, xb + 7.5, ylo, true, kCompactOverallNeg);
      if (bit(2)) chain(s, PY, xa - 7.5, ylo, true, kPlain);
      // Slope height, then edge height. G(3) = 0.5 and e = 0.3 give 0.2 and 0.3 with an overall
      // length; e = 0.5 leaves one segment and no overall.
      if (bit(1)) chain(s, {G(3) - e, e}, xt, ylo - 7.5, false, kCompactTwo);
      return;
    }
    if (bit(1)) {
      chain(s, {G(3) - e, e}, xt, ylo - 7.5, false, kCompactTwo);
      // The wall height ends exactly at xt, where the chain above begins.
      if (g == 2) chain(s, {G(19)}, xw, ylo - 7.5, false, kPlain);
    }
    if (bit(2)) {
      if (g == 2) {
        chain(s, PY, xa - 22.5, ylo, true, kPlain);
        if (fy_all) chain(s, FY, xa - 15, yo, true, kPlain);
        chain(s, WY, xa - 7.5, yo - s * G(23), true, kPlain);
      } else {
        chain(s, PY, xa - 15, ylo, true, kPlain);
        chain(s, QY, xa - 7.5, yq, true, kCompact);
      }
    }
    if (bit(4)) {
      // Pocket depth counts from the mouth, which is the wall's top in group 2 and the footing's
      // top in group 3.
      if (g == 2) chain(s, {G(20)}, xw, yhi + 7.5, false, kPlain);
      else chain(s, {G(20), G(3) - G(20)}, xt, yhi + 7.5, false, kPlain);
    }
    if (bit(8)) chain(s, AY, xb + 7.5, ylo, true, kCompactOverallNeg);
  } else if (kind == 3) {
    if (bit(1)) chain(s, AX, xl, yb - 7.5, false, kCompactOverallNeg);
    if (bit(2)) {
      if (g == 1) chain(s, {G(10)}, xl - 7.5, yb, true, kPlain);
      else if (g == 2) chain(s, {G(3) + G(19) - G(20), G(20)}, xl - 7.5, yb, true, kPlain);
      else chain(s, {G(3) - G(20), G(20)}, xl - 7.5, yb, true, kPlain);
    }
    if (bit(4)) {
      if (g == 1) {
        chain(s, PX, xl, ya + 7.5, false, kPlain);
      } else if (g == 2) {
        chain(s, PX, xl, ya + 22.5, false, kPlain);
        if (fx_all) chain(s, FX, xo, ya + 15, false, kPlain);
        chain(s, WX, xo - s * G(24), ya + 7.5, false, kPlain);
      } else {
        chain(s, PX, xl, ya + 15, false, kPlain);
        chain(s, QX, xq, ya + 7.5, false, kCompact);
      }
    }
    if (bit(8)) {
      // Uses G(11) rather than e, because section_x draws this end with its own edge height.
      chain(s, {G(11), G(3) - G(11)}, xr + 7.5, yb, true, kCompactTwo);
      if (g == 2) chain(s, {G(19)}, xr + 7.5, yb + s * G(3), true, kPlain);
    }
  }
}

}  // namespace tes
