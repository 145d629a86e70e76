// The calculation driver of the groundwater flow computation: grid generation, the
// initial record blocks, the steady free-surface iteration or the transient time
// marching, the flows and the result file ARB2, and the final measures in aqvo.itr. The
// live graph Konver shows the two convergence measures while the driver runs.
#pragma once

#include <cstdint>
#include <functional>

#include "groundwater/aqvo2/record_store.h"

namespace tes {

// Runs the whole computation; leaves the stop state STATE (0 = results written).
void Aqvork();
// The live graph of the convergence measures in window 5. `iteration` is set to 1 when it
// exceeds ITLIM; `redraw` is 0 in the steady computation and the step counter in the
// transient one (1 forces a full redraw).
void Konver(std::int32_t& iteration, std::int32_t& redraw);

// Draws from the current point to (x, y) with line style 1 (dashed) or 2 (dotted); any
// other style keeps the line type; solid lines follow.
void Grapss(float x, float y, std::int32_t style, std::int32_t pen);

// Flows' result file: ARB2 on the unit UARB2 in its nine record groups, then aqvo.rnd
// closed (the memory backing writes the work-folder file).
void Sb5000();
// The end time of a transient computation (hours, minutes, seconds; 0 in a steady one),
// as record 4 of ARB2 holds it.
struct ReachedTime {
  float hours = 0, minutes = 0, seconds = 0;
};
void set_reached_time(float hours, float minutes, float seconds);
const ReachedTime& reached_time();
// aqvo.itr: one framed record of SUMCHG and MAXCHG (12 bytes), on the unit URND.
void write_aqvo_itr();

// The steps of the iteration that a test may replace: the correction sweep (Sb2000 with
// the sweep counter) and the solution (Sb7500). A replacement leaves SUMCHG, MAXCHG and
// STATE as the real step does.
struct ComputeSteps {
  std::function<void(std::int32_t& counter)> sweep;
  std::function<void()> solve;
};
// The steps in use; reset_compute_steps() puts back Sb2000 and Sb7500.
ComputeSteps& compute_steps();
void reset_compute_steps();

// The backing of the work files aqvo.rnd and aqvo.lgl during a run (memory unless set).
void set_work_file_backing(StoreBacking backing);
StoreBacking work_file_backing();

// Counters of the last run, for the listings and the tests.
struct DriverCounts {
  std::int32_t solves = 0;     // solutions of the whole run
  std::int32_t sweeps = 0;     // correction sweeps of the whole run
  std::int32_t restarts = 0;   // restarts of the 620-iteration period
  std::int32_t restorations = 0;
};
const DriverCounts& driver_counts();

}  // namespace tes
