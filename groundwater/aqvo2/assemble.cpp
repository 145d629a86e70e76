// Five-point equation rows of all grid nodes into the equation file, one record per node.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "groundwater/aqvo2/aqvo2.h"
#include "groundwater/aqvo2/assembly.h"
#include "groundwater/aqvo2/grid.h"
#include "groundwater/aqvo2/record_store.h"
#include "legacy/boxes.h"
#include "legacy/graphics.h"
#include "legacy/menus.h"

namespace tes {

namespace {

// Builds one linear equation per grid node, balancing the flow to its four neighbours, the source
// and, in a transient step, the storage. The assembly hands two callbacks to the row walk, which
// slides a five-slot window held in aqvo2work over the grid. Links of row j need the coefficients
// of rows j - 1 and j + 1, so these are computed ahead of the row being treated. A callback
// answering false ends the walk early, with the reason left in aqvocm.STATE.
constexpr std::int32_t kTextAssembly = 604;
constexpr double kPerMille = 1000.0;

// Calls the row coefficients; true when the assembly may go on. The transient assembly
// reports a head beyond the last boundary itself.
bool coefficients(long j, int slot, bool transient) {
  std::int32_t row = static_cast<std::int32_t>(j), s = slot;
  Sb1000(row, s);
  if (aqvocm.STATE == kStateOk) return true;
  // The steady assembly leaves kStateBottom standing for its caller; only the transient one turns
  // it into kStateFailed once the message is shown.
  if (transient && aqvocm.STATE == kStateBottom) {
    Graclo(0, 0);
    Winclr(0, 4);
    Winerr(362, 364);
    aqvocm.STATE = kStateFailed;
  }
  return false;
}

float half(double d) { return static_cast<float>(d / 2.0); }

}  // namespace

// With t1 = 2, t2 = 4, width 10 and distance 5 the result is 3 * 10 / 5 = 6.
float conductance(float t1, float t2, float width, double distance) {
  return static_cast<float>((static_cast<double>(t1) + t2) / 2.0 * width / distance);
}

// Rows at y = 0, 10 and 30 give widths 5, 15 and 10: an edge row has only the half cell towards
// its single neighbour.
float width_across_x(long j, long i) {
  const auto& w = aqvo2work;
  const double y0 = w.WY(i, kSlotRow);
  if (j == 1) return half(static_cast<double>(w.WY(i, kSlotAbove)) - y0);
  if (j == grid_rows()) return half(y0 - w.WY(i, kSlotBelow));
  return half(static_cast<double>(w.WY(i, kSlotAbove)) - w.WY(i, kSlotBelow));
}

float width_across_y(long i) {
  const auto& w = aqvo2work;
  const long nc = grid_columns();
  if (i == 1) return half(static_cast<double>(w.XV(2)) - w.XV(1));
  if (i == nc) return half(static_cast<double>(w.XV(nc)) - w.XV(nc - 1));
  return half(static_cast<double>(w.XV(i + 1)) - w.XV(i - 1));
}

float width_below(long j, long i) {
  const auto& w = aqvo2work;
  if (j == grid_rows() && i > 1 && i < grid_columns()) return half(static_cast<double>(w.XV(i + 1)) - w.XV(i));
  return width_across_y(i);
}

void row_coefficients_kept(long j, int slot, std::int32_t& kept) {
  std::int32_t row = static_cast<std::int32_t>(j), q = slot;
  Sb1000(row, q);
  // Sb1000 still runs for every row after a failure, but only the first state is kept, so `kept`
  // must enter the pass as kStateOk.
  if (aqvocm.STATE == kStateOk || kept != kStateOk) return;
  kept = aqvocm.STATE;
  if (kept == kStateBottom) {
    Graclo(0, 0);
    Winclr(0, 4);
    Winerr(362, 364);
  }
}

void load_window_row(long j, int slot) {
  auto& w = aqvo2work;
  float heads[kMeshLines];
  read_block_row(kBlockHeads, j, heads);
  for (long i = 1; i <= grid_columns(); ++i) {
    w.WY(i, slot) = node_y(j, i);
    w.WH(i, slot) = heads[i - 1];
  }
}

void shift_window() {
  auto& w = aqvo2work;
  // Ascending order matters: each slot is read before it is overwritten, whereas descending order
  // would spread slot 5 over all the others.
  for (int k = 1; k < kWindowSlots; ++k) {
    for (long i = 1; i <= grid_columns(); ++i) {
      w.WY(i, k) = w.WY(i, k + 1);
      w.WH(i, k) = w.WH(i, k + 1);
      w.WT(i, k) = w.WT(i, k + 1);
      w.WSW(i, k) = w.WSW(i, k + 1);
    }
  }
}

void assemble(bool transient) {
  auto& w = aqvo2work;
  const long nx = aqvocm.NX, ny = aqvocm.NY, nc = nx + 1;
  Winclr(8, 0);
  Locate(8, 1, 16);
  Wrtxti(8, kTextAssembly);
  const long length = eq_length();
  // Element 0 stays unused so that indices match the positions counted from 1.
  std::vector<float> eq(static_cast<std::size_t>(length) + 1);
  auto rows = [&](long j) {
    for (long i = 1; i <= nc; ++i) {
      std::fill(eq.begin(), eq.end(), 0.0f);
      float& rhs = eq[static_cast<std::size_t>(eq_rhs())];
      // A negative head marks a prescribed value, so the node gets no balance, only zeros and the
      // flag. Its record is still written, which keeps the record numbers in step with the nodes.
      if (w.WH(i, kSlotRow) < 0.0f) {
        eq[static_cast<std::size_t>(eq_flag())] = kInactiveFlag;
      } else {
        const float t = w.WT(i, kSlotRow);
        const double y0 = w.WY(i, kSlotRow);
        const float wy = width_across_x(j, i);
        const float wx = width_across_y(i);
        float sum = 0.0f;
        // Neighbour at `position` with head h: a free head is an unknown, a prescribed one
        // moves to the right-hand side.
        auto link = [&](float c, float h, long position) {
          sum = static_cast<float>(static_cast<double>(sum) + c);
          // The prescribed head is the magnitude of h: with c = 6 and h = -10 the right-hand side
          // drops by 60. In both cases c counts in the diagonal sum.
          if (h >= 0.0f) eq[static_cast<std::size_t>(position)] = c;
          else rhs = static_cast<float>(static_cast<double>(rhs) - std::fabs(h) * static_cast<double>(c));
        };
        if (i > 1) {
          link(conductance(w.WT(i - 1, kSlotRow), t, wy, static_cast<double>(w.XV(i)) - w.XV(i - 1)),
               w.WH(i - 1, kSlotRow), nx + 1);
        }
        if (i <= nx) {
          link(conductance(w.WT(i + 1, kSlotRow), t, wy, static_cast<double>(w.XV(i + 1)) - w.XV(i)),
               w.WH(i + 1, kSlotRow), nx + 3);
        }
        if (j > 1) {
          link(conductance(w.WT(i, kSlotBelow), t, width_below(j, i), y0 - w.WY(i, kSlotBelow)), w.WH(i, kSlotBelow), 1);
        }
        // In the last row slot 4 holds no row above, only a leftover copy, so this guard must
        // stay.
        if (j <= ny) {
          link(conductance(t, w.WT(i, kSlotAbove), wx, static_cast<double>(w.WY(i, kSlotAbove)) - y0),
               w.WH(i, kSlotAbove), 2 * nx + 3);
        }
        if (transient) {
          // Widths 10 and 20, WSW 0.1 and DT 5 give cs = 4; a head of 3 then takes 12 from the
          // right-hand side.
          const float cs = static_cast<float>(static_cast<double>(wx) * wy * w.WSW(i, kSlotRow) / aqvocm.DT);
          sum = static_cast<float>(static_cast<double>(sum) + cs);
          rhs = static_cast<float>(static_cast<double>(rhs) - static_cast<double>(cs) * w.WH(i, kSlotRow));
        }
        // The diagonal balances all links and the storage, so it can be set only after they are
        // summed.
        eq[static_cast<std::size_t>(eq_diagonal())] = -sum;
        rhs = static_cast<float>(static_cast<double>(rhs) - w.QV(i));
      }
      // Nodes are numbered along the rows: with nx = 4, node i = 3 of row 2 goes to record 5 * 1 +
      // 3 = 8.
      aqvo_lgl.write(nc * (j - 1) + i, eq.data() + 1, static_cast<std::size_t>(length));
    }
  };
  walk_window_rows([transient](long j, int slot) { return coefficients(j, slot, transient); }, rows);
}

void walk_window_rows(const std::function<bool(long, int)>& coefficients, const std::function<void(long)>& row) {
  auto& w = aqvo2work;
  const long nc = grid_columns(), nr = grid_rows();
  for (long i = 1; i <= nc; ++i) w.XV(i) = column_x(i);
  load_window_row(1, kSlotAbove);
  if (!coefficients(1, kSlotAbove)) return;
  load_window_row(2, kSlotNext);
  if (!coefficients(2, kSlotNext)) return;
  float source[kMeshLines];
  for (long j = 1; j <= nr; ++j) {
    read_block_row(kBlockSource, j, source);
    // A source of 2000 becomes QV = -2, which the assembly subtracts, raising the right-hand side
    // by 2.
    for (long i = 1; i <= nc; ++i) w.QV(i) = static_cast<float>(-static_cast<double>(source[i - 1]) / kPerMille);
    // The first shift brings row 1 into slot 3 and row 2 into slot 4, which is why they were
    // loaded one slot higher.
    shift_window();
    if (j + 2 <= nr) {
      load_window_row(j + 2, kSlotNext);
      if (!coefficients(j + 2, kSlotNext)) return;
    }
    row(j);
  }
}

}  // namespace tes
