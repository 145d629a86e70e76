// Row coefficients: transmissivity and storage ratio of a window slot from its heads, the
// layer boundaries and the reference values of the row.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "groundwater/aqvo2/aqvo2.h"
#include "groundwater/aqvo2/grid.h"
#include "legacy/boxes.h"
#include "legacy/graphics.h"

namespace tes {

namespace {
// Sums transmissivity and storage over the thicknesses found at each column of one mesh row. The
// heads of the slot must already be in the window; boundaries and reference values are read from
// the grid work file. STATE carries the outcome: a head beyond the last boundary returns before
// any coefficient is stored, while two line elements at one node return with only the earlier
// columns stored.
constexpr std::int32_t kTextTwoLineElements = 485;
constexpr float kEmptyStorage = 0.3f;  // storage ratio of a node without thickness
constexpr float kAboveFactor = 0.5f;   // transmissivity factor above the first boundary
constexpr float kLineFactor = 0.5f;    // transmissivity factor of a kind-2 element
constexpr double kPerMille = 1000.0;

float add(float s, double d) { return static_cast<float>(static_cast<double>(s) + d); }

bool line_part(std::int32_t p) { return p >= 1 && p <= 299; }
}  // namespace

void Sb1000(std::int32_t& row, std::int32_t& slot) {
  auto& w = aqvo2work;
  const long j = row, q = slot;
  const int nc = grid_columns();
  aqvocm.STATE = kStateOk;
  for (std::int32_t c = 0; c <= aqvocm.NL; ++c) {
    float values[kMeshLines];
    read_block_row(kBlockBoundary0 + c, j, values);
    for (long i = 1; i <= nc; ++i) w.LB(i, c) = values[i - 1];
  }
  for (long i = 1; i <= nc; ++i) {
    // Compared as a magnitude, because the sign of a head is a mark and not part of its level.
    if (std::fabs(w.WH(i, q)) > w.LB(i, aqvocm.NL)) {
      aqvocm.STATE = kStateBottom;
      return;
    }
  }
  read_block_row(kBlockReference, j, w.RV.data());
  const bool transient = aqvocm.KIND == kTransient;
  for (long i = 1; i <= nc; ++i) {
    const float hq = std::fabs(w.WH(i, q));
    const float r = w.RV(i);
    const float hr = std::fabs(r);
    float s1 = 0.0f, s2 = 0.0f, s3 = 0.0f;
    // A negative reference value marks a level set by a line element, so only then is the node
    // code taken apart.
    if (r < 0.0f) {
      const std::int32_t code = node_code(j, i);
      const std::int32_t c1 = code / 1000, c2 = code - 1000 * c1;
      if (line_part(c1) && line_part(c2)) {
        Winerr(kTextTwoLineElements, kTextTwoLineElements);
        Graclo(0, 0);
        Winclr(0, 4);
        aqvocm.STATE = kStateFailed;
        return;
      }
      // At most one half is a line part here. A half of 205 means kind 2, element 5.
      const std::int32_t p = line_part(c1) ? c1 : c2;
      if (p >= 101 && p <= 299) {
        const std::int32_t k = p / 100, n = p - 100 * k;
        const float f = k == 1 ? static_cast<float>(aqvocm.ET1(n, 8) / kPerMille) : kLineFactor;
        const float s = k == 1 ? 0.0f : 1.0f;
        // With r = -12 and hq = 9.5, d is 2.5; a kind-2 element then adds 1.25 to s1 and 2.5 to
        // s3.
        const float d = static_cast<float>(-static_cast<double>(r) - hq);
        if (d > 0.0f) {
          s1 = add(s1, static_cast<double>(f) * d);
          if (transient) s2 = add(s2, static_cast<double>(s) * d);
          s3 = add(s3, d);
        }
      }
    }
    if (w.LB(i, 0) > hq && hr < hq) {
      const float d = static_cast<float>(static_cast<double>(w.LB(i, 0)) - hq);
      s1 = add(s1, static_cast<double>(kAboveFactor) * d);
      if (transient) s2 = add(s2, d);
      s3 = add(s3, d);
    }
    for (std::int32_t c = 1; c <= aqvocm.NL; ++c) {
      const float lb = w.LB(i, c);
      if (!(lb > hq && lb > hr)) continue;
      // Only the part of the layer past its upper boundary, the head and the reference value
      // counts. For boundaries 4 and 10, hq = 6 and hr = 0, d is 4; LK = 5 then adds 0.02 to s1.
      const float base = std::max({w.LB(i, c - 1), hq, hr});
      const float d = static_cast<float>(static_cast<double>(lb) - base);
      if (d > 0.0f) {
        s1 = add(s1, static_cast<double>(aqvocm.LK(c)) * d / kPerMille);
        if (transient) s2 = add(s2, static_cast<double>(aqvocm.LS(c)) * d);
        s3 = add(s3, d);
      }
    }
    w.WT(i, q) = s1;
    // The ratio is the mean of the storage values weighted by thickness; the fallback avoids
    // dividing by a zero thickness.
    if (transient) w.WSW(i, q) = s3 != 0.0f ? static_cast<float>(static_cast<double>(s2) / s3) : kEmptyStorage;
  }
}

}  // namespace tes
