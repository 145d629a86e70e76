// Mesh columns: insertion with interpolated node heights, and the exact and nearest
// column look-ups.
#include "groundwater/mesh/mesh_work.h"

namespace tes {

using namespace mesh;

// x must lie strictly between two columns: on an existing one it fails too, so end_columns asks
// Spavor first.
void Spaein(float& x) {
  int k = 0;
  for (int i = 1; i <= nc(); ++i) {
    if (xcol(i - 1) < x && x < xcol(i)) {
      k = i;
      break;
    }
  }
  if (k == 0) {
    fail_with(426, 426, kMeshErrPlacement);
    return;
  }
  if (nc() >= kMaxIndex) {
    fail_with(483, 484, kMeshErrLimit);
    return;
  }
  // From the right, so no column is overwritten before it has been copied.
  for (int c = nc(); c >= k; --c) {
    xcol(c + 1) = xcol(c);
    for (int r = 0; r <= nr(); ++r) ynode(r, c + 1) = ynode(r, c);
  }
  xcol(k) = x;
  ++nc();
  // The old column k now stands at k + 1: heights 2 at x 0 and 4 at x 10 give 2.5 at x 2.5.
  double xl = xcol(k - 1), xr = xcol(k + 1);
  for (int r = 0; r <= nr(); ++r) {
    double yl = ynode(r, k - 1), yr = ynode(r, k + 1);
    ynode(r, k) = static_cast<float>(yl + (yr - yl) / (xr - xl) * (static_cast<double>(x) - xl));
  }
}

void Spavor(float& x, std::int32_t& found) { found = column_of(x) >= 0 ? 1 : 0; }

// x is the far limit and shrinks to the nearest column right of x0; it is unchanged when none lies
// between.
void Krecht(float& x, float& x0, std::int32_t& found) {
  found = 0;
  for (int c = 0; c <= nc(); ++c) {
    if (xcol(c) > x0 && xcol(c) < x) {
      x = xcol(c);
      found = 1;
    }
  }
}

// Here x rises to the nearest column left of x0.
void Klinks(float& x, float& x0, std::int32_t& found) {
  found = 0;
  for (int c = 0; c <= nc(); ++c) {
    if (xcol(c) > x && xcol(c) < x0) {
      x = xcol(c);
      found = 1;
    }
  }
}

}  // namespace tes
