// The calculation driver: grid, initial record blocks, the steady free-surface iteration
// with its protection against growth, oscillation, stagnation and divergence, or the
// transient time marching, then flows, the result file ARB2 and aqvo.itr.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/project/replace_file.h"
#include "framework/screen/screen.h"
#include "groundwater/aqvo2/aqvo2.h"
#include "groundwater/aqvo2/driver.h"
#include "groundwater/aqvo2/grid.h"
#include "groundwater/aqvo2/record_store.h"
#include "groundwater/mesh/mesh.h"
#include "incl/aqvo2_work.h"
#include "incl/aqvocm.h"
#include "legacy/boxes.h"
#include "legacy/graphics.h"
#include "legacy/menus.h"
#include "sys/paths.h"

namespace tes {

namespace {

constexpr std::int32_t kWorkSlot = 4;  // folder slot of the work folder
constexpr std::int32_t kIterationPeriod = 620;
constexpr std::int32_t kRestartLimit = 20;    // the 20th restart of the period ends the iteration
constexpr std::int32_t kRestorationLimit = 10;
constexpr std::int32_t kPhaseSweeps = 300;    // phase 3 sweeps while ITCOUNT is at most this
constexpr std::int32_t kFailedSweepCounter = 9999;
constexpr float kSolveGap = 100.0f;           // phase 0 solves once successive changes differ less
constexpr float kBestStart = 1e11f;
constexpr float kFloorMean = 5e-7f;
constexpr float kFloorLargest = 5e-7f;
constexpr float kFloorLargestTransient = 1e-7f;
constexpr float kOscillation = 1e-6f;
constexpr float kStagnation = 1e-7f;
constexpr float kDivergence = 1.5f;
constexpr std::int32_t kOscillationStop = 5;
constexpr std::int32_t kStagnationStop = 15;
constexpr std::int32_t kStagnationStopExact = 100;
constexpr std::int32_t kDivergenceStop = 10;
constexpr std::int32_t kFirstSubSteps = 4;
constexpr std::int32_t kTimeNotComputed = 2;

constexpr std::int32_t kTextGrid = 476;
constexpr std::int32_t kTextTimes = 620;
constexpr std::int32_t kTextNoEnd = 621;
constexpr std::int32_t kTextGap = 622;
constexpr std::int32_t kTextLargestChange = 318;

StoreBacking g_backing = StoreBacking::Memory;
DriverCounts g_counts;
ComputeSteps g_steps;
bool g_steps_set = false;
std::int32_t g_start_option = 1;

std::string work_path(std::string_view name) { return sys::host_path(slot_path(name, kWorkSlot)).path; }

void sweep(std::int32_t& counter) {
  ++g_counts.sweeps;
  compute_steps().sweep(counter);
}

void solve() {
  ++g_counts.solves;
  compute_steps().solve();
}

// A stop message of the iteration: the graph closed, the mask area cleared, the box.
void stop_message(std::int32_t first, std::int32_t last) {
  Graclo(0, 0);
  Winclr(0, 4);
  Winerr(first, last);
}

// The computation failed: its work files are written out and STATE is 1.
void fail() {
  aqvocm.STATE = kStateFailed;
  aqvo_lgl.close();
  aqvo_rnd.close();
}

// Output times that the time marching can reach: at least one, each after the one before.
bool times_usable() {
  if (aqvocm.NZ < 1 || aqvocm.NZ > kMaxTimes) return false;
  float before = 0.0f;
  for (long k = 1; k <= aqvocm.NZ; ++k) {
    if (!(aqvocm.TZ(k) > before)) return false;
    before = aqvocm.TZ(k);
  }
  return true;
}

// Every column after the one before and every node above the node below it.
bool grid_ordered() {
  for (long i = 1; i < grid_columns(); ++i) {
    if (!(column_x(i + 1) - column_x(i) > 0.0f)) return false;
  }
  for (long i = 1; i <= grid_columns(); ++i) {
    for (long j = 1; j < grid_rows(); ++j) {
      if (!(node_y(j + 1, i) - node_y(j, i) > 0.0f)) return false;
    }
  }
  return true;
}

// Start option 2 continues from the heads of the old grid work file only when it was made
// for this grid: records of this length, all blocks up to the heads, and the same node
// y coordinates in block 1. Otherwise the run starts afresh (option 1), and says so.
std::int32_t usable_start_option(std::uintmax_t old_size) {
  if (aqvocm.KOPT != 2) return aqvocm.KOPT;
  const std::size_t length = 4 * static_cast<std::size_t>(grid_columns());
  bool fits = old_size % length == 0 && static_cast<long>(old_size / length) >= block_record(kBlockHeads, grid_rows());
  if (fits) {
    std::vector<float> row(static_cast<std::size_t>(grid_columns()));
    for (long j = 1; j <= grid_rows() && fits; ++j) {
      read_block_row(kBlockNodeY, j, row.data());
      for (long i = 1; i <= grid_columns(); ++i) {
        if (row[static_cast<std::size_t>(i - 1)] != node_y(j, i)) fits = false;
      }
    }
  }
  if (fits) return 2;
  Winerr(316, 317);
  return 1;
}

void open_work_files() {
  const std::size_t nc = static_cast<std::size_t>(grid_columns());
  const std::string rnd = work_path("aqvo.rnd");
  std::error_code ec;
  std::uintmax_t old_size = std::filesystem::file_size(rnd, ec);
  if (ec) old_size = 0;
  aqvo_rnd.open(g_backing, aqvocm.URND, rnd, 4 * nc);
  aqvo_lgl.open(g_backing, aqvocm.ULGL, work_path("aqvo.lgl"), 8 * (nc - 1) + 24);
  Sb8500();
  g_start_option = usable_start_option(old_size);
}

// Start values into block 28 by the start option that the old work file allows.
void start_values() {
  const std::int32_t kept = aqvocm.KOPT;
  aqvocm.KOPT = g_start_option;
  Sb200();
  aqvocm.KOPT = kept;
}

// The end of the computation: flows, ARB2 (which closes aqvo.rnd), aqvo.itr. A row state
// of the flow pass fails the run after the files are written.
void finish() {
  Sb4000();
  const std::int32_t flows = aqvocm.STATE;
  Sb5000();
  aqvo_lgl.close();
  write_aqvo_itr();
  aqvocm.STATE = flows == kStateOk ? kStateOk : kStateFailed;
}

struct Steady {
  std::int32_t counter = 0;   // sweep counter
  std::int32_t iteration = 0;
  std::int32_t solutions = 0;
  std::int32_t phase = 0;
  float previous_largest = 0.0f;
  float previous_mean = 0.0f;
  float best_mean = kBestStart;
  float saved_mean = 0.0f;
  float backup_mean = 0.0f;
  float backup_largest = 0.0f;
  std::int32_t oscillation = 0, stagnation = 0, divergence = 0;
};

enum class Step { Go, Finish, Fail };

// One solution of the steady iteration (steps 6 to 11).
Step steady_solution(Steady& s) {
  if (s.solutions == 0) {
    s.saved_mean = aqvocm.SUMCHG;
    copy_block(kBlockHeads, kBlockFirst);
  }
  aqvocm.ITCOUNT = 0;
  s.phase = 1;
  s.backup_mean = aqvocm.SUMCHG;
  s.backup_largest = aqvocm.MAXCHG;
  copy_block(kBlockHeads, kBlockBackup);
  Sb7000();
  if (aqvocm.STATE == kStateBottom) {
    aqvocm.STATE = kStateFailed;
    stop_message(362, 364);
    return Step::Fail;
  }
  if (aqvocm.STATE != kStateOk) return Step::Fail;
  solve();
  ++s.solutions;
  if (aqvocm.STATE != kStateOk) {
    copy_block(kBlockFirst, kBlockHeads);
    s.phase = 2;
    aqvocm.STATE = kStateOk;
  }
  if (std::fabs(s.backup_largest) + s.backup_mean < std::fabs(aqvocm.MAXCHG) + aqvocm.SUMCHG && s.solutions > 1) {
    copy_block(kBlockBackup, kBlockHeads);
    aqvocm.SUMCHG = s.backup_mean;
    aqvocm.MAXCHG = s.backup_largest;
    if (!(aqvocm.SUMCHG > s.saved_mean)) return Step::Finish;
    s.phase = 3;
    aqvocm.ITCOUNT = 0;
    s.solutions = 0;
    if (++g_counts.restorations > kRestorationLimit) return Step::Finish;
  }
  s.iteration += 10;
  if (s.iteration < 15 && s.solutions == 1) s.iteration = 1;
  return Step::Go;
}

// The checks after every iteration (step 12), in their order.
Step steady_checks(Steady& s) {
  if (aqvocm.SUMCHG < s.best_mean) s.best_mean = aqvocm.SUMCHG;
  const std::int32_t before = s.iteration;
  std::int32_t redraw = 0;
  Konver(s.iteration, redraw);
  if (before > aqvocm.ITLIM && ++g_counts.restarts >= kRestartLimit) {
    stop_message(kTextNoEnd, kTextNoEnd);
    return Step::Finish;
  }
  if (s.counter == kFailedSweepCounter) return Step::Finish;
  const float mean = aqvocm.SUMCHG, largest = aqvocm.MAXCHG;
  if (mean < aqvocm.TOLA || std::fabs(largest) < aqvocm.TOLB) return Step::Finish;
  if (mean < kFloorMean || std::fabs(largest) < kFloorLargest) return Step::Finish;
  const float sum = std::fabs(largest + s.previous_largest);
  const float difference = largest - s.previous_largest;
  if (sum < kOscillation) {
    if (++s.oscillation == kOscillationStop) {
      stop_message(506, 509);
      return Step::Finish;
    }
  }
  if (std::fabs(difference) < kStagnation) {
    ++s.stagnation;
    if ((s.stagnation == kStagnationStop && difference != 0.0f) ||
        (s.stagnation == kStagnationStopExact && difference == 0.0f)) {
      stop_message(510, 511);
      return Step::Finish;
    }
  }
  if (s.best_mean * kDivergence < mean) {
    if (++s.divergence == kDivergenceStop) {
      stop_message(577, 581);
      return Step::Finish;
    }
  }
  if (!(sum < kOscillation)) s.oscillation = 0;
  if (!(std::fabs(difference) < kStagnation)) s.stagnation = 0;
  if (!(s.best_mean * kDivergence < mean)) s.divergence = 0;
  return Step::Go;
}

void steady() {
  start_values();
  Steady s;
  for (;;) {
    // Restart point of the period: the counters start again, the iteration goes on.
    s.counter = 0;
    s.iteration = 0;
    s.solutions = 0;
    for (;;) {
      if (++s.iteration > aqvocm.ITLIM) break;
      if (s.phase == 0 || s.phase == 2 || (s.phase == 3 && aqvocm.ITCOUNT <= kPhaseSweeps)) {
        sweep(s.counter);
        if (aqvocm.STATE > 0) {
          fail();
          return;
        }
        ++aqvocm.ITCOUNT;
      }
      const bool solution = (s.phase == 0 && std::fabs(std::fabs(s.previous_largest) - std::fabs(aqvocm.MAXCHG)) < kSolveGap) ||
                            s.phase == 1 || (s.phase == 3 && aqvocm.ITCOUNT > kPhaseSweeps);
      Step step = Step::Go;
      if (solution) step = steady_solution(s);
      if (step == Step::Go) step = steady_checks(s);
      if (step == Step::Fail) {
        fail();
        return;
      }
      if (step == Step::Finish) {
        aqvocm.ITCOUNT = s.iteration;
        finish();
        return;
      }
      s.previous_largest = aqvocm.MAXCHG;
      s.previous_mean = aqvocm.SUMCHG;
    }
    if (++g_counts.restarts >= kRestartLimit) {
      stop_message(kTextNoEnd, kTextNoEnd);
      aqvocm.ITCOUNT = s.iteration;
      finish();
      return;
    }
  }
}

// The end time t (seconds) as hours, minutes and seconds.
void set_end_time(double t) {
  const double hours = std::trunc(t / 3600.0);
  const double minutes = std::trunc((t - hours * 3600.0) / 60.0);
  const double seconds = t - hours * 3600.0 - minutes * 60.0;
  set_reached_time(static_cast<float>(hours), static_cast<float>(minutes), static_cast<float>(seconds));
  aqvocm.THOUR = static_cast<std::int32_t>(hours);
  aqvocm.TMIN = static_cast<std::int32_t>(minutes);
  aqvocm.TSEC = static_cast<std::int32_t>(seconds);
}

void transient() {
  start_values();
  Winclr(8, 0);
  Locate(8, 1, 16);
  Wrtxti(8, kTextLargestChange);
  const long nz = aqvocm.NZ;
  std::int32_t iteration = 1, steps = 0, sub_steps = kFirstSubSteps, sub_step = 0;
  long k = 1;
  double now = 0.0;
  double dt = static_cast<double>(aqvocm.TZ(1)) / sub_steps;
  const double last = aqvocm.TZ(nz);
  for (;;) {
    // The last sub-step of an interval ends exactly at its output time.
    ++sub_step;
    const double end = sub_step == sub_steps ? static_cast<double>(aqvocm.TZ(k)) : now + dt;
    aqvocm.DT = static_cast<float>(end - now);
    now = end;
    aqvocm.TNOW = static_cast<float>(now);
    ++steps;
    Sb8000();
    if (aqvocm.STATE != kStateOk) {
      fail();
      return;
    }
    solve();
    aqvocm.STATE = kStateOk;  // a zero pivot keeps the step's heads
    iteration = static_cast<std::int32_t>(std::trunc(now * aqvocm.ITLIM / last));
    if (iteration < 1) iteration = 1;
    Konver(iteration, steps);
    if (sub_step == sub_steps) {
      copy_block(kBlockHeads, kBlockReference + static_cast<int>(k));
      ++k;
      sub_steps = sub_steps > 1 ? sub_steps - 1 : 1;
      sub_step = 0;
      if (k > nz) {
        set_end_time(last);
        break;
      }
      dt = (static_cast<double>(aqvocm.TZ(k)) - aqvocm.TZ(k - 1)) / sub_steps;
    }
    const float mean = aqvocm.SUMCHG, largest = std::fabs(aqvocm.MAXCHG);
    if (mean < aqvocm.TOLA || largest < aqvocm.TOLB || mean < kFloorMean || largest < kFloorLargestTransient) {
      for (long t = 1; t <= nz; ++t) {
        if (aqvocm.TZ(t) > now) aqvocm.TZF(t) = kTimeNotComputed;
      }
      set_end_time(now);
      break;
    }
  }
  finish();
}

}  // namespace

ComputeSteps& compute_steps() {
  if (!g_steps_set) reset_compute_steps();
  return g_steps;
}

void reset_compute_steps() {
  g_steps.sweep = [](std::int32_t& counter) { Sb2000(counter); };
  g_steps.solve = [] { Sb7500(); };
  g_steps_set = true;
}

void set_work_file_backing(StoreBacking backing) { g_backing = backing; }
StoreBacking work_file_backing() { return g_backing; }
const DriverCounts& driver_counts() { return g_counts; }

void Aqvork() {
  g_counts = DriverCounts{};
  set_reached_time(0.0f, 0.0f, 0.0f);
  if (aqvocm.KIND == kTransient && !times_usable()) {
    Winerr(kTextTimes, kTextTimes);
    aqvocm.STATE = kStateFailed;
    return;
  }
  // Preparation: the grid, drawn in the graphics window.
  std::int32_t rows = 0;
  Uwbcx(10, rows);
  Grawin(rows - 2, 2);
  Winclr(5, 0);
  aqvocm.STATE = kStateOk;
  std::int32_t mode = kMeshDrawing;
  Netzgn(mode);
  if (aqvocm.STATE > 0) {
    aqvocm.STATE = kStateFailed;
    return;
  }
  if (!grid_ordered()) {
    Graclo(0, 0);
    Winclr(0, 4);
    Winerr(kTextGap, kTextGap);
    aqvocm.STATE = kStateFailed;
    return;
  }
  open_work_files();
  Winclr(8, 0);
  Locate(8, 1, 16);
  Wrtxti(8, kTextGrid);
  Raummo();
  if (aqvocm.STATE == kStateFailed) {
    fail();
    return;
  }
  aqvocm.ITCOUNT = 0;
  aqvocm.ITLIM = kIterationPeriod;
  aqvocm.TOLA = aqvocm.TOLA / 100.0f;
  aqvocm.TOLB = aqvocm.TOLB / 100.0f;
  aqvocm.MAXCHG = 0.0f;
  if (aqvocm.KIND == kTransient) transient();
  else steady();
}

}  // namespace tes
