// The result output driver, and the reading of the result file ARB2 that every section
// shares.
#include <string>

#include "framework/project/arbi.h"
#include "framework/project/listing.h"
#include "framework/project/openan.h"
#include "framework/project/plan.h"
#include "framework/screen/screen.h"
#include "groundwater/aqvo2/aqvo2_main.h"
#include "groundwater/aqvo2/grid.h"
#include "groundwater/aqvo2/output.h"
#include "groundwater/mesh/listing_page.h"
#include "incl/aqvocm.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "incl/gracom.h"
#include "incl/paracm.h"
#include "incl/wincom.h"
#include "legacy/boxes.h"
#include "legacy/menus.h"
#include "rt/fpenv.h"
#include "rt/units.h"

namespace tes {

namespace {

// Prints the computed results by running six output sections in a fixed order, then records the
// finished run in the plan. The helpers in namespace out read ARB2 sequentially, so their calls
// must follow the order of its records. Grid size, coordinates and summary values land in aqvocm
// and the node arrays, where they are shared, while row values go to the caller's vector. A failed
// read ends in rt::fatal, so the helpers return no status.
constexpr std::int32_t kWorkSlot = 4;
constexpr std::int32_t kAfterHeader = 26;
constexpr std::int32_t kEndOfBlock = 2;

void check(const rt::Status& s) {
  if (!s.ok()) rt::fatal("ARB2: " + s.message);
}

// The position's plan entry with the number of drawings: the hand-over file read again
// into the running computation's record, whose fields the main's own entry then writes.
void plan_entry() {
  ArbiRecord& r = aqvo2_handover();
  r.folder_len = 80;
  r.ret_len = 80;
  r.line20_len = 14;
  Pllir(commal.u_arbi, r);
  // The page count must be set after Pllir, which refills the record from the file.
  r.numbers[0] = static_cast<std::int16_t>(wincom.PAGCNT);
  Plwr_computed(r, commal.u_plan);
}

}  // namespace

void Genrnd() {
  gracom.GRMODE = kDevicePrint;
  Eas();
  wincom.W8LIST = 1;
  out::reopen_arb2(kOpenOld);
  std::int32_t unit = 0;
  Zeilzn(5, -1, unit, 1, " ");
  Zeilzn(kAfterHeader, 0, unit, 0, "");
  struct Section {
    std::int32_t title;
    void (*run)();
  };
  static constexpr Section kSections[] = {{171, Aqvo33}, {172, Aqvo34}, {173, Aqvo35},
                                          {174, Aqvo36}, {175, Aqvo37}, {176, Aqvo38}};
  for (const Section& s : kSections) {
    Winclr(kListingWindow, 0);
    Locate(kListingWindow, 1, 3);
    Wrtxti(kListingWindow, s.title);
    s.run();
    // A skip answer ends the whole output, not just this section: the closing listing call and the
    // plan entry are left out too.
    if (paracm.MSGANS == kAnswerSkip) return;
  }
  wincom.W8LIST = 0;
  Zeilzn(kEndOfBlock, 0, unit, 1, " ");
  // A balance that failed has made the output fail: no "computed" entry then.
  if (aqvocm.STATE == kStateOk) plan_entry();
}

namespace out {

void reopen_arb2(std::int32_t code) {
  std::int32_t st = 0;
  // Closing first lets a sequential read start again at the first record.
  Closan(aqvocm.UARB2, st);
  Openan(aqvocm.UARB2, st, 4, "ARB2", code, kFormUnformatted, kAccessSequential, 0, kWorkSlot, 10);
}

void read_grid(bool codes) {
  std::int32_t ny = 0, nx = 0;
  check(rt::read_unf(aqvocm.UARB2, rt::ItemList{rt::item(ny), rt::item(nx)}));
  // The size is checked before it is stored or used as a loop bound, because nodes and columns
  // number one more than nx and ny and must fit kMeshLines.
  if (nx < 1 || ny < 1 || nx + 1 > kMeshLines || ny + 1 > kMeshLines)
    rt::fatal("ARB2: grid " + std::to_string(nx) + " x " + std::to_string(ny) + " out of range");
  aqvocm.NY = ny;
  aqvocm.NX = nx;
  for (long j = 1; j <= ny + 1; ++j)
    for (long i = 1; i <= nx + 1; ++i) {
      float y = 0;
      std::int32_t code = 0;
      check(rt::read_unf(aqvocm.UARB2, rt::ItemList{rt::item(y), rt::item(code)}));
      node_y(j, i) = y;
      // The code shares a record with y and is read either way; with `codes` false the node codes
      // in memory stay as they are.
      if (codes) node_code(j, i) = code;
    }
  for (long i = 1; i <= nx + 1; ++i) {
    float x = 0;
    check(rt::read_unf(aqvocm.UARB2, rt::ItemList{rt::item(x)}));
    aqvocm.XC(i) = x;
  }
}

// The shared time fields drop fractions while the returned Summary keeps them: 12.75 seconds gives
// TSEC = 12 but 12.75 in the result.
Summary read_summary() {
  float sum = 0, max = 0, h = 0, m = 0, s = 0;
  check(rt::read_unf(aqvocm.UARB2, rt::ItemList{rt::item(aqvocm.ITCOUNT), rt::item(sum), rt::item(max), rt::item(h),
                                                rt::item(m), rt::item(s)}));
  aqvocm.SUMCHG = sum;
  aqvocm.MAXCHG = max;
  aqvocm.THOUR = static_cast<std::int32_t>(h);
  aqvocm.TMIN = static_cast<std::int32_t>(m);
  aqvocm.TSEC = static_cast<std::int32_t>(s);
  return {h, m, s};
}

// The vector's length decides how many values are asked of the record, so the grid size must be
// known first, as after read_grid.
void read_row(std::vector<float>& row) {
  row.assign(static_cast<std::size_t>(grid_columns()), 0.0f);
  check(rt::read_unf(aqvocm.UARB2, rt::ItemList{rt::item(std::span<float>(row))}));
}

// Rows are passed over by reading them, as the file is sequential; a count of zero or less moves
// nothing.
void skip_rows(long rows) {
  std::vector<float> row;
  for (long r = 0; r < rows; ++r) read_row(row);
}

void end_section() {
  paracm.NAV = kNavAccepted;
  paracm.LSTCUR = 1;
  paracm.LSTDONE = -1;
  for (int i = 1; i <= 100; ++i) paracm.SCRMARK(i) = kFreeSlot;
}

std::int32_t colour(int n) { return aqvocm.PLTCOL(n); }

void drawing(const std::function<void()>& plot) {
  listing::picture([&] {
    // Counting before the plot runs lets it see its own number; the final count goes into the plan
    // entry.
    ++wincom.PAGCNT;
    plot();
  });
}

}  // namespace out

}  // namespace tes
