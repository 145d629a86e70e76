// The legs of one starter bar, shared by FUBR1 and FUBR5.
#include <algorithm>

#include "foundation/common/numbers.h"
#include "foundation/frame/anchorage.h"

namespace tes {

using num::store;

// Works out foot, vertical leg and end bend of one bar, then fits them to a rounded overall
// length. The whole part of the flag separates compression from tension; in tension, the end-bend
// flag, footing kind, height and room of the foot are tried in that order. The results go back
// into the argument record, and `free` is cleared there, so the caller has to set it again before
// another call.
void bar_legs(BarLegArgs& a, bool round_column) {
  a.L1 = a.L2 = a.L3 = a.L = 0.0f;
  const double d = a.d, h_t = double(a.h) - a.t, k = a.k, lreq = a.lreq, free = a.free;
  const bool compression = num::trunc(a.flag) != 0.0;
  a.alpha = compression ? 1.0f : (a.d <= 1.6f ? 1.6f : 2.2f);
  const double alpha = a.alpha;
  a.L1 = store(a.d < 2.0f ? num::round(8.0 * d + 2.0) : num::round(9.0 * d + 2.0));
  auto hooked = [&] { return num::round(5.0 * d); };
  auto case_a = [&] {
    // The bend takes over the standard foot length before the foot is cut to the whole centimetres
    // of room, so the order matters.
    a.L3 = store(double(a.L1) + hooked());
    a.L1 = store(num::trunc(free));
  };
  auto case_b = [&] {
    a.L3 = a.L1;
    a.L1 = store(num::trunc(free));
  };
  if (compression) {
    a.L1 = store(double(a.L1) + hooked());
    const double lb = a.lb, s = a.s;
    a.L2 = store(num::round(double(1.3f) * s * k * alpha * lb + k * alpha * lb + std::max(h_t, lreq)));
  } else {
    if (a.flag != 0.0f) {
      case_a();
    } else if (a.type == 5.0f) {
      case_b();
    } else if (h_t >= double(0.7f) * k * lreq) {
      a.L1 = store(double(a.L1) + hooked());
    } else if (!round_column) {
      const double x = k * lreq * alpha;
      if (x >= h_t + free) {
        a.L1 = store(x - h_t);
      } else if (free >= x) {
        a.L1 = store(double(a.L1) + num::round(x));
      } else if (free >= double(0.7f) * x) {
        case_b();
      } else {
        case_a();
      }
    } else {
      const double x = k * lreq;
      if (x >= h_t + free) {
        a.L1 = store(x - h_t);
      } else if (x - (double(a.h) + a.t) <= free) {
        a.L1 = store(num::round(x - h_t));
      } else if (double(0.7f) * alpha * k * lreq <= free) {
        case_b();
      } else {
        case_a();
      }
    }
    const double s = a.s;
    a.L2 = store(num::round(double(1.3f) * s * k * lreq * alpha + k * lreq * alpha + h_t));
  }
  a.L2 = store(double(a.L2) + a.dL);
  a.L = store(num::len5(double(a.L1) + a.L2 + a.L3));
  // The vertical leg absorbs the rounding of L, so the three legs add up to it again; z must
  // follow, since it uses the corrected leg.
  a.L2 = store(double(a.L) - a.L1 - a.L3);
  a.z = store(double(a.L2) + a.t + 3.0);
  a.spacing = 0.0f;
  a.free = 0.0f;
  a.count = 1.0f;
  a.code = 106.0f;
}

}  // namespace tes
