// Free-surface correction sweep: one Gauss-Seidel pass over the free nodes, row by row,
// each head replaced by the conductance-weighted balance of its neighbours and source.
#include <cmath>
#include <cstdint>

#include "groundwater/aqvo2/aqvo2.h"
#include "groundwater/aqvo2/assembly.h"
#include "groundwater/aqvo2/grid.h"
#include "legacy/boxes.h"
#include "legacy/graphics.h"
#include "legacy/menus.h"
#include "rt/units.h"

namespace tes {

namespace {

// Makes one relaxation pass over the mesh: walk_window_rows supplies the rows, the first callback
// obtains their coefficients, and the second relaxes the free nodes and writes the heads back. A
// new head is stored in the window at once, so the next node of the row already uses it. Steps are
// limited by the largest change of the pass before, which is why MAXCHG is saved before it is
// reset. MAXCHG, SUMCHG, STATE and the counter carry the result to the caller.
constexpr float kCloseGap = 0.025f;   // a grid line closer than this is passed over
constexpr double kDisplayFactor = 100.0;
constexpr std::int32_t kTextLargestChange = 318;
constexpr std::int32_t kFailedSweep = 9998;  // 9999 after the final increment
constexpr int kSlotFarBelow = 1;

struct Sweep {
  float previous = 0.0f;   // largest change of the last sweep or solution
  float sum = 0.0f;        // running sum of the magnitude changes
  bool zero_shown = false;
  std::int32_t row_state = kStateOk;  // first non-zero state of the row coefficients
  // A reference to the caller's counter, so a failure value set deep in relax reaches the caller.
  std::int32_t& counter;
};

// May the sweep pass over the neighbour node (tested with `direction`)?
bool passable(long j, std::int32_t direction, long i) {
  std::int32_t row = static_cast<std::int32_t>(j), col = static_cast<std::int32_t>(i);
  return Logobe(row, direction, col) == 1;
}

// The new head is the sum of conductance times neighbour head, plus the source, over the sum of
// conductances. Neighbours 10 and 13 with conductances 2 and 1 and no source give 33 / 3 = 11.
void relax(Sweep& s, long j, long i) {
  auto& w = aqvo2work;
  const long nx = aqvocm.NX, ny = aqvocm.NY, nc = nx + 1, nr = ny + 1;
  const float t = w.WT(i, kSlotRow);
  const double y0 = w.WY(i, kSlotRow);
  const float wy = width_across_x(j, i);
  const float wx = width_across_y(i);

  float num = 0.0f, den = 0.0f;
  auto use = [&](float c, float h) {
    // Neighbour heads enter as magnitudes, since a prescribed head is stored negative.
    num = static_cast<float>(static_cast<double>(num) + static_cast<double>(c) * std::fabs(h));
    den = static_cast<float>(static_cast<double>(den) + c);
  };
  if (i > 1) {
    long k = i - 1;
    // With columns at 8, 10 and 10.02, the node at 10.02 takes its neighbour at 8 if the one
    // between may be passed over. The distance is then 2.02, which keeps a tiny gap from
    // dominating the balance.
    if (static_cast<double>(w.XV(i)) - w.XV(i - 1) < kCloseGap && i - 2 >= 1 && passable(j, 3, i - 1)) k = i - 2;
    use(conductance(t, w.WT(k, kSlotRow), wy, static_cast<double>(w.XV(i)) - w.XV(k)), w.WH(k, kSlotRow));
  }
  if (i <= nx) {
    long k = i + 1;
    if (static_cast<double>(w.XV(i + 1)) - w.XV(i) < kCloseGap && i + 2 <= nc && passable(j, 3, i + 1)) k = i + 2;
    use(conductance(t, w.WT(k, kSlotRow), wy, static_cast<double>(w.XV(k)) - w.XV(i)), w.WH(k, kSlotRow));
  }
  if (j > 1) {
    int slot = kSlotBelow;
    // The slot selects the row: normally j - 1, or j - 2 when the row between is too close and may
    // be passed over.
    if (y0 - w.WY(i, kSlotBelow) < kCloseGap && j - 2 >= 1 && passable(j, 2, i)) slot = kSlotFarBelow;
    use(conductance(t, w.WT(i, slot), width_below(j, i), y0 - w.WY(i, slot)), w.WH(i, slot));
  }
  if (j <= ny) {
    int slot = kSlotAbove;
    if (static_cast<double>(w.WY(i, kSlotAbove)) - y0 < kCloseGap && j + 2 <= nr && passable(j, 4, i)) slot = kSlotNext;
    use(conductance(t, w.WT(i, slot), wx, static_cast<double>(w.WY(i, slot)) - y0), w.WH(i, slot));
  }
  num = static_cast<float>(static_cast<double>(num) + w.QV(i));
  // Without conductance there is nothing to divide by: the node keeps its head and the pass goes
  // on. The message appears once per pass.
  if (den == 0.0f) {
    if (!s.zero_shown) {
      Graclo(0, 0);
      Winclr(0, 4);
      Winerr(362, 364);
      s.zero_shown = true;
    }
    s.counter = kFailedSweep;
    return;
  }
  float& h = w.WH(i, kSlotRow);
  const float hn = static_cast<float>(static_cast<double>(num) / den);
  // The change of magnitude a feeds the statistics, while the signed change c moves the head.
  const float a = static_cast<float>(static_cast<double>(std::fabs(h)) - std::fabs(hn));
  float c = static_cast<float>(static_cast<double>(h) - hn);
  // With a previous change of 0.5, a step of -0.8 becomes -0.5. A previous value of zero switches
  // the limit off.
  if (s.previous != 0.0f && std::fabs(c) > std::fabs(s.previous)) c = std::copysign(std::fabs(s.previous), c);
  s.sum = static_cast<float>(static_cast<double>(s.sum) + std::fabs(a));
  if (std::fabs(a) > std::fabs(aqvocm.MAXCHG)) aqvocm.MAXCHG = a;
  const float stored = static_cast<float>(static_cast<double>(h) - c);
  // A negative result would read as a prescribed head and be left out of later passes, so it is
  // held at zero.
  h = stored < 0.0f ? 0.0f : stored;
}

void show_largest_change() {
  Winclr(8, 0);
  Locate(8, 1, 16);
  Wrtxti(8, kTextLargestChange);
  rt::Chars<13> text;
  const float shown = static_cast<float>(static_cast<double>(aqvocm.MAXCHG) * kDisplayFactor);
  rt::write_internal(text.ref(), "(F12.6)", rt::ItemList{rt::val(shown)});
  // The number fills 12 characters; the thirteenth ends the string.
  text.d[12] = '\0';
  Locate(8, 1, 24);
  Wrtext(8, text.ref());
}

}  // namespace

void Sb2000(std::int32_t& counter) {
  auto& w = aqvo2work;
  const long nc = grid_columns(), nr = grid_rows();
  Sweep s{aqvocm.MAXCHG, 0.0f, false, kStateOk, counter};
  aqvocm.SUMCHG = 0.0f;
  aqvocm.MAXCHG = 0.0f;
  walk_window_rows(
      [&s](long j, int slot) {
        row_coefficients_kept(j, slot, s.row_state);
        return true;
      },
      [&](long j) {
        for (long i = 1; i <= nc; ++i) {
          // Negative heads are prescribed: they serve their neighbours but are not changed.
          if (w.WH(i, kSlotRow) >= 0.0f) relax(s, j, i);
        }
        float heads[kMeshLines];
        for (long i = 1; i <= nc; ++i) heads[i - 1] = w.WH(i, kSlotRow);
        write_block_row(kBlockHeads, j, heads);
      });
  // The statistics were taken before the step limit, so the reported maximum is limited here in
  // the same way.
  if (std::fabs(aqvocm.MAXCHG) > std::fabs(s.previous) && s.previous != 0.0f) aqvocm.MAXCHG = s.previous;
  show_largest_change();
  ++counter;
  // Together with the next division this is the mean change per node: a sum of 60 over 20 columns
  // and 30 rows gives 0.1.
  const float per_column = static_cast<float>(std::fabs(static_cast<double>(s.sum)) / static_cast<double>(nc));
  aqvocm.SUMCHG = static_cast<float>(static_cast<double>(per_column) / static_cast<double>(nr));
  // A node without conductance outranks whatever state the row coefficients left.
  aqvocm.STATE = s.zero_shown ? kStateFailed : s.row_state;
}

}  // namespace tes
