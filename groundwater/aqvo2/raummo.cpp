// The initial record blocks of the grid work file from the model.
#include <cmath>
#include <cstdint>
#include <vector>

#include "groundwater/aqvo2/aqvo2.h"
#include "groundwater/aqvo2/grid.h"
#include "groundwater/aqvo2/record_store.h"
#include "incl/aqvocm.h"

namespace tes {

namespace {

constexpr std::int32_t kSlotValueB = 11;  // height slot of the second borehole value
constexpr float kPrescribedZero = -1.0e-5f;

// Level of a line element at node (j, i): linear along x, or along y for a line parallel
// to the y axis; a line whose ends coincide has its first level.
float line_level(float x1, float y1, float x2, float y2, float h1, float h2, long j, long i) {
  const double dh = static_cast<double>(h2) - h1;
  if (x2 != x1) return static_cast<float>(h1 + dh / (static_cast<double>(x2) - x1) * (column_x(i) - static_cast<double>(x1)));
  if (y2 != y1) return static_cast<float>(h1 + dh / (static_cast<double>(y2) - y1) * (node_y(j, i) - static_cast<double>(y1)));
  return h1;
}

// Calls f(kind, number) for each non-zero part of the code of node (j, i), first c1 then
// c2, each taken from the code as it stands at its turn (a kind-1 element that prescribes
// the node replaces the code, so its second turn meets the same element again).
template <typename F>
void each_element(long j, long i, F f) {
  for (int turn = 1; turn <= 2; ++turn) {
    const std::int32_t code = node_code(j, i);
    const std::int32_t p = turn == 1 ? code / 1000 : code - 1000 * (code / 1000);
    if (p == 0) continue;
    f(p / 100, p - 100 * (p / 100));
  }
}

struct Grid {
  int nc = grid_columns();
  int nr = grid_rows();
  std::vector<float> row = std::vector<float>(static_cast<std::size_t>(nc) + 1);
  float* values() { return row.data() + 1; }
};

void node_y_block(Grid& g) {
  for (long j = 1; j <= g.nr; ++j) {
    for (long i = 1; i <= g.nc; ++i) g.row[i] = node_y(j, i);
    write_block_row(kBlockNodeY, j, g.values());
  }
}

bool reference_block(Grid& g) {
  for (long j = 1; j <= g.nr; ++j) {
    for (long i = 1; i <= g.nc; ++i) {
      float v = 0.0f;
      if (aqvocm.IANF != 2) {
        float x = column_x(i), y = node_y(j, i);
        std::int32_t slot = kSlotValueB;
        Zkoten(x, y, slot, v);
        if (aqvocm.STATE == kStateFailed) return false;
      }
      each_element(j, i, [&](std::int32_t k, std::int32_t n) {
        if (k == 1) {
          const float h = line_level(aqvocm.ET1(n, 1), aqvocm.ET1(n, 2), aqvocm.ET1(n, 3), aqvocm.ET1(n, 4),
                                     aqvocm.ET1(n, 6), aqvocm.ET1(n, 7), j, i);
          if (std::fabs(v) < h) {
            v = -h;
            node_code(j, i) = 100 + n;  // the other element is dropped
          }
        } else if (k == 2) {
          const float h = aqvocm.ET2(n, 7);
          if (std::fabs(v) < h && static_cast<std::int32_t>(aqvocm.ET2(n, 9)) == 2) v = -h;
        } else if (k == 3) {
          const float h = aqvocm.ET3(n, 7);
          if (std::fabs(v) < h) v = h;
        }
      });
      g.row[i] = v;
    }
    write_block_row(kBlockReference, j, g.values());
  }
  return true;
}

void code_block(Grid& g) {
  std::vector<std::int32_t> codes(static_cast<std::size_t>(g.nc));
  for (long j = 1; j <= g.nr; ++j) {
    for (long i = 1; i <= g.nc; ++i) codes[static_cast<std::size_t>(i - 1)] = node_code(j, i);
    aqvo_rnd.write_words(block_record(kBlockCodes, j), codes.data(), codes.size());
  }
}

bool start_block(Grid& g) {
  for (long j = 1; j <= g.nr; ++j) {
    for (long i = 1; i <= g.nc; ++i) {
      float v = 0.0f;
      float x = column_x(i), y = node_y(j, i);
      Gwkote(x, y, v);
      if (aqvocm.STATE == kStateFailed) return false;
      each_element(j, i, [&](std::int32_t k, std::int32_t n) {
        if (k == 2) {
          if (aqvocm.ET2(n, 9) == 1.0f) v = -aqvocm.ET2(n, 7);
          else if (aqvocm.ET2(n, 9) == 2.0f) v = aqvocm.ET2(n, 7);
        } else if (k == 8) {
          v = -line_level(aqvocm.ET8(n, 1), aqvocm.ET8(n, 2), aqvocm.ET8(n, 3), aqvocm.ET8(n, 4), aqvocm.ET8(n, 5),
                          aqvocm.ET8(n, 6), j, i);
          if (v == 0.0f) v = kPrescribedZero;
        } else if (k == 9) {
          v = -aqvocm.ET9(n, 3);
          if (v == 0.0f) v = kPrescribedZero;
        }
      });
      g.row[i] = v;
    }
    write_block_row(kBlockStart, j, g.values());
  }
  return true;
}

bool boundary_blocks(Grid& g) {
  for (std::int32_t c = 0; c <= aqvocm.NL; ++c) {
    for (long j = 1; j <= g.nr; ++j) {
      for (long i = 1; i <= g.nc; ++i) {
        float x = column_x(i), y = node_y(j, i);
        float v = 0.0f;
        std::int32_t slot = c;
        Zkoten(x, y, slot, v);
        if (aqvocm.STATE == kStateFailed) return false;
        g.row[i] = v;
      }
      write_block_row(kBlockBoundary0 + c, j, g.values());
    }
  }
  return true;
}

void source_block(Grid& g) {
  for (long j = 1; j <= g.nr; ++j) {
    for (long i = 1; i <= g.nc; ++i) {
      float v = 0.0f;
      each_element(j, i, [&](std::int32_t k, std::int32_t n) {
        if (k == 6) v = static_cast<float>(static_cast<double>(v) + aqvocm.ET6(n, 3));
      });
      g.row[i] = v;
    }
    write_block_row(kBlockSource, j, g.values());
  }
}

}  // namespace

void Raummo() {
  Sb8500();
  Grid g;
  node_y_block(g);
  if (!reference_block(g)) return;
  code_block(g);
  if (!start_block(g)) return;
  if (!boundary_blocks(g)) return;
  source_block(g);
}

}  // namespace tes
