// The load pages of the timber input programs: a table of up to ten load rows (name and
// the five components N, Qy, Qz, My, Mz) of one load case, any value of which may be taken
// over from another position through the link table; the sum line under it, and the
// buttons that delete and insert rows and set the switches of the load case.
//
// The page works on a view of the record fields it uses, so that each program binds it
// to its own record; the mask numbers and help numbers come with the setup.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "rt/chars.h"
#include "timber/common/load_case.h"

namespace tes {

struct LoadPageView {
  LoadCaseView load;                       // the page's load case; load.table is its link table
  std::int32_t* use_hz = nullptr;          // the HZ switch (load case H only, else nullptr)
  std::int32_t* deflection = nullptr;      // the deflection switch of this load case
  std::int32_t* deflection_hz = nullptr;   // load case H: cleared on leaving while HZ is off
  const std::int32_t* grade_number = nullptr;
  const float* sums_h = nullptr;           // load case HZ: the sums of H that fill row 1
  std::string_view caption_delete, caption_insert, caption_use_hz, caption_deflection;
};

// Messages: numbered help texts shown with a beep (Pomoc unless a caller puts its own).
using PageMessage = void (*)(std::int32_t n);

struct LoadPageSetup {
  std::string_view mask_file;
  std::int32_t mask_texts = 32;    // texts 1 and 2: the labels of the sum line and summary
  std::int32_t mask_marks = 24;    // title of the sum line, "(*)" columns as parameters 4-8
  std::int32_t mask_reset = 31;    // the table element drawn first
  std::int32_t mask_table = 30;    // the table element of the rows
  std::int32_t help = -11;         // help number of the fields
  std::int32_t sunken_width = 21;  // the display field left of the switches
  std::int32_t deflection_offset = 50;  // column of the deflection switch after L
  PageMessage message = nullptr;
};

// Runs the page; code receives 3 (cancelled), 5 (back to the previous page) or the code
// that ended the page after its tests were passed.
void Load_page(const LoadPageView& v, const LoadPageSetup& s, std::int32_t& code);

// The page bound to a column record with the load fields the timber records share
// (LoadNameH ... LoadSumHZ, UseHZ, DeflectionH, DeflectionHZ, the captions, ScratchText):
// table 1 load case H, table 2 load case HZ. The caller binds grade_number.
template <class Record>
LoadPageView record_load_view(Record& r, std::int32_t table) {
  const bool hz = table == 2;
  LoadPageView v;
  LoadCaseView& c = v.load;
  c.names = hz ? r.LoadNameHZ.data() : r.LoadNameH.data();
  for (std::size_t k = 0; k < 5; ++k) c.values[k] = hz ? r.LoadHZ[k].data() : r.LoadH[k].data();
  c.sums = hz ? r.LoadSumHZ.data() : r.LoadSumH.data();
  c.count = hz ? &r.LoadCountHZ : &r.LoadCountH;
  c.dimension = 10;
  c.table = hz ? 2 : 1;
  c.scratch = r.ScratchText.ref();
  v.caption_delete = r.CaptionDelete.view();
  v.caption_insert = r.CaptionInsert.view();
  if (hz) {
    v.deflection = &r.DeflectionHZ;
    v.sums_h = r.LoadSumH.data();
    v.caption_deflection = r.CaptionDeflectionHZ.view();
  } else {
    v.use_hz = &r.UseHZ;
    v.deflection = &r.DeflectionH;
    v.deflection_hz = &r.DeflectionHZ;
    v.caption_use_hz = r.CaptionUseHZ.view();
    v.caption_deflection = r.CaptionDeflectionH.view();
  }
  return v;
}
// The masks and help numbers of the load pages in an input mask file: table 1 (H) masks
// 32, 24, 31, 30 and help -11; table 2 (HZ) masks 42, 24, 41, 40, help -12, the sunken
// field 33 wide and the deflection switch at L + 49.
LoadPageSetup load_page_setup(std::string_view mask_file, std::int32_t table);

// ---- the row operations and tests of the page, each on the view ---------------------
// 1 when any of rows 1 to 10 of link table `table` is linked in component k (1..5).
std::array<std::int32_t, 5> link_flags(std::int32_t table);
// Deletes row `row` with its links: the rows below move up and the row after the new last
// row is emptied. 0 when done, else the message: -1 for the entry row or no row.
std::int32_t load_delete_row(const LoadCaseView& v, std::int32_t row);
// Inserts an empty row at `row`; the rows from there on move down with their links,
// starting at the bottom. 0 when done, else -2 (entry row, no row) or -3 (ten rows).
std::int32_t load_insert_row(const LoadCaseView& v, std::int32_t row);
// Whether the deflection switch may be on: a moment sum is present or a moment linked.
bool load_deflection_allowed(const LoadCaseView& v);
// Load case HZ on entry: row 1 is "Lastfall H" with the sums of H and without links, and
// the table holds at least that row.
void load_refresh_first_row(const LoadCaseView& hz, const float* sums_h);

// The tests on leaving the page, after the sums were computed. 0 when passed; else the
// message and what follows: -9 (the deflection switch was on without a moment: it is off
// now), -10 (tension without an axial-force link in grade 1), -14 (no load at all).
std::int32_t load_leave_check(const LoadPageView& v);

}  // namespace tes
