// Every contour element that takes part in the mesh must lie inside the domain
// quadrilateral; the first one that does not stops the mesh with its message.
#include <vector>

#include "groundwater/mesh/mesh_work.h"

namespace tes {

using namespace mesh;

namespace {

struct TestPoint {
  float x, y;
};

// The corners an element of a kind must keep inside the domain.
std::vector<TestPoint> test_points(int kind, int n) {
  float x1 = et(kind, n, 1), y1 = et(kind, n, 2);
  switch (kind) {
    case 1: {
      float x2 = et(1, n, 3), y2 = et(1, n, 4), d = et(1, n, 5);
      if (x1 != x2)
        return {{x1, half_off(y1, d, -1)}, {x1, half_off(y1, d, 1)},
                {x2, half_off(y2, d, -1)}, {x2, half_off(y2, d, 1)}};
      return {{half_off(x1, d, -1), y1}, {half_off(x1, d, 1), y1},
              {half_off(x1, d, -1), y2}, {half_off(x1, d, 1), y2}};
    }
    case 2:
    case 3:
    case 4: {
      float x2 = et(kind, n, 3), y2 = et(kind, n, 4);
      return {{x1, y1}, {x2, y2}, {x2, et(kind, n, 5)}, {x1, et(kind, n, 6)}};
    }
    case 5:
    case 8:
      return {{x1, y1}, {et(kind, n, 3), et(kind, n, 4)}};
    default:
      return {{x1, y1}};
  }
}

// Texts of an element outside the domain, by kind.
void outside_texts(int kind, int& first, int& last) {
  static constexpr int kFirst[10] = {0, 465, 466, 467, 468, 469, 470, 471, 472, 474};
  static constexpr int kLast[10] = {0, 465, 466, 467, 468, 469, 470, 471, 473, 474};
  first = kFirst[kind];
  last = kLast[kind];
}

}  // namespace

void Koninn(std::int32_t& mode) {
  for (int kind = 1; kind <= kElementKinds; ++kind) {
    if (!takes_part(kind)) continue;
    for (int n = 1; n <= element_rows(kind); ++n) {
      bool outside = false;
      for (TestPoint p : test_points(kind, n)) {
        std::int32_t result = 0;
        Kkonin(p.x, p.y, result);
        if (result != 0) outside = true;
      }
      if (!outside) continue;
      int first, last;
      outside_texts(kind, first, last);
      show_texts(first, last, n);
      close_plot();
      if (mode == kMeshCheck) {
        if (kind <= 7)
          open_konele();
        else
          open_fixgwh();
      }
      clear_mask_area();
      aqvocm.STATE = kMeshErrLimit;
      return;
    }
  }
}

}  // namespace tes
