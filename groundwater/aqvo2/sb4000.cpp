// Flows of every grid node from the final heads: x flows into block 25, y flows into
// block 26, in a three-slot row window (slot 1 row j - 1, slot 2 row j, slot 3 row j + 1).
#include <cmath>
#include <cstdint>

#include "groundwater/aqvo2/aqvo2.h"
#include "groundwater/aqvo2/assembly.h"
#include "groundwater/aqvo2/grid.h"

namespace tes {

namespace {

constexpr int kPrevious = 1, kCurrent = 2, kNext = 3;

// Slot `slot` takes the node y and the head magnitudes of row j and its transmissivities.
void load(long j, int slot, std::int32_t& kept) {
  auto& w = aqvo2work;
  load_window_row(j, slot);
  for (long i = 1; i <= grid_columns(); ++i) w.WH(i, slot) = std::fabs(w.WH(i, slot));
  row_coefficients_kept(j, slot, kept);
}

// Moves the window for row j as both passes do; row ny + 1 leaves it as it stands.
void move(long j, std::int32_t& kept) {
  auto& w = aqvo2work;
  const long ny = aqvocm.NY;
  if (j == 1) load(1, kCurrent, kept);
  if (j > 1 && j <= ny) {
    for (long i = 1; i <= grid_columns(); ++i) {
      for (int k = kPrevious; k < kNext; ++k) {
        w.WY(i, k) = w.WY(i, k + 1);
        w.WH(i, k) = w.WH(i, k + 1);
        w.WT(i, k) = w.WT(i, k + 1);
      }
    }
  }
  if (j <= ny) load(j + 1, kNext, kept);
}

float flow(double t, double dh, double d) { return static_cast<float>(t * dh / d); }

}  // namespace

void Sb4000() {
  auto& w = aqvo2work;
  const long nx = aqvocm.NX, ny = aqvocm.NY, nc = nx + 1, nr = ny + 1;
  std::int32_t kept = kStateOk;
  float q[kMeshLines];
  for (long i = 1; i <= nc; ++i) w.XV(i) = column_x(i);
  auto h = [&](long i, int s) { return static_cast<double>(w.WH(i, s)); };
  auto y = [&](long i, int s) { return static_cast<double>(w.WY(i, s)); };
  for (long j = 1; j <= nr; ++j) {
    move(j, kept);
    q[0] = flow(w.WT(1, kCurrent), h(1, kCurrent) - h(2, kCurrent), static_cast<double>(w.XV(2)) - w.XV(1));
    for (long i = 2; i <= nx; ++i) {
      q[i - 1] = flow(w.WT(i, kCurrent), h(i - 1, kCurrent) - h(i + 1, kCurrent),
                      static_cast<double>(w.XV(i + 1)) - w.XV(i - 1));
    }
    q[nc - 1] = flow(w.WT(nc, kCurrent), h(nx, kCurrent) - h(nc, kCurrent), static_cast<double>(w.XV(nc)) - w.XV(nx));
    write_block_row(kBlockFlowX, j, q);
  }
  for (long j = 1; j <= nr; ++j) {
    move(j, kept);
    for (long i = 1; i <= nc; ++i) {
      const double t = w.WT(i, kCurrent);
      if (j == 1 || j == nr) {
        q[i - 1] = flow(t, h(i, kCurrent) - h(i, kNext), y(i, kNext) - y(i, kCurrent));
      } else if (i == 1) {
        q[i - 1] = flow(t, h(i, kPrevious) - h(i, kCurrent), y(i, kCurrent) - y(i, kPrevious));
      } else {
        q[i - 1] = flow(t, h(i, kPrevious) - h(i, kNext), y(i, kNext) - y(i, kPrevious));
      }
    }
    write_block_row(kBlockBackup, j, q);
  }
  aqvocm.STATE = kept;
}

}  // namespace tes
