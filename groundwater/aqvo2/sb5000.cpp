// The result file ARB2 in its nine record groups, then the grid work file closed.
#include <cstdint>
#include <span>
#include <vector>

#include "framework/project/openan.h"
#include "groundwater/aqvo2/driver.h"
#include "groundwater/aqvo2/grid.h"
#include "groundwater/aqvo2/record_store.h"
#include "incl/aqvo2_work.h"
#include "incl/aqvocm.h"
#include "legacy/graphics.h"
#include "rt/units.h"

namespace tes {

namespace {

// Writes the results to unit UARB2 as a fixed sequence of unformatted writes, so a reader must
// follow the same order and row lengths. The rows come from the grid work file, which has to stay
// open until Sb5000 closes it as its last step. The time kept by set_reached_time must be in place
// before, because it is both written out and used to choose which time steps are read. The change
// measures go separately to aqvo.itr.
ReachedTime g_reached;

void put_on(std::int32_t unit, const rt::ItemList& items) {
  const rt::Status s = rt::write_unf(unit, items);
  if (!s.ok()) rt::fatal(s.message);
}

void put(const rt::ItemList& items) { put_on(aqvocm.UARB2, items); }

void put_row(std::vector<float>& row) { put({rt::item(std::span<float>(row))}); }

}  // namespace

void set_reached_time(float hours, float minutes, float seconds) { g_reached = {hours, minutes, seconds}; }
const ReachedTime& reached_time() { return g_reached; }

void Sb5000() {
  const long nc = grid_columns(), nr = grid_rows();
  std::int32_t ny = aqvocm.NY, nx = aqvocm.NX;
  put({rt::item(ny), rt::item(nx)});
  for (long j = 1; j <= nr; ++j) {
    for (long i = 1; i <= nc; ++i) put({rt::val(node_y(j, i)), rt::val(node_code(j, i))});
  }
  for (long i = 1; i <= nc; ++i) put({rt::val(column_x(i))});
  ReachedTime t = g_reached;
  std::int32_t itcount = aqvocm.ITCOUNT;
  put({rt::item(itcount), rt::val(aqvocm.SUMCHG), rt::val(aqvocm.MAXCHG), rt::item(t.hours), rt::item(t.minutes),
       rt::item(t.seconds)});
  std::vector<float> row(static_cast<std::size_t>(nc)), start(static_cast<std::size_t>(nc));
  for (long j = 1; j <= nr; ++j) {
    read_block_row(kBlockHeads, j, row.data());
    put_row(row);
  }
  for (long j = 1; j <= nr; ++j) {
    read_block_row(kBlockStart, j, start.data());
    read_block_row(kBlockHeads, j, row.data());
    // Start minus final value: 12 and 10.5 give 1.5, so a fallen value is positive.
    for (std::size_t i = 0; i < row.size(); ++i) row[i] = start[i] - row[i];
    put_row(row);
  }
  // The y flows lie in kBlockBackup, where Sb4000 puts them, and must follow the x flows.
  for (const int b : {kBlockFlowX, kBlockBackup}) {
    for (long j = 1; j <= nr; ++j) {
      read_block_row(b, j, row.data());
      for (float& v : row) v *= 1000.0f;
      put_row(row);
    }
  }
  if (aqvocm.KIND == kTransient) {
    // The reached time, recomposed in double; a time not reached repeats the last row
    // written.
    const double reached = static_cast<double>(t.hours) * 3600.0 + static_cast<double>(t.minutes) * 60.0 + t.seconds;
    for (long k = 1; k <= aqvocm.NZ; ++k) {
      // A reached time of 1 h 30 min is 5400, so a TZ of 3600 is read and one of 7200 is not. All
      // NZ steps are written either way, which keeps the file's length independent of the time
      // reached.
      const bool done = aqvocm.TZ(k) <= reached;
      for (long j = 1; j <= nr; ++j) {
        if (done) read_block_row(kBlockReference + static_cast<int>(k), j, row.data());
        put_row(row);
      }
    }
  }
  // Comes after the last block read; with memory backing this is also what puts the records into
  // the file.
  aqvo_rnd.close();
}

void write_aqvo_itr() {
  Graclo(0, 0);
  std::int32_t st = 0;
  Openan(aqvocm.URND, st, 8, "aqvo.itr", kOpenUnknown, kFormUnformatted, kAccessSequential, 0, 4);
  put_on(aqvocm.URND, {rt::val(aqvocm.SUMCHG), rt::val(aqvocm.MAXCHG)});
  Closan(aqvocm.URND, st);
}

}  // namespace tes
