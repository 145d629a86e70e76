// The system pages of the timber input programs: the column length, for each bending axis
// the load shape of the moment (1 constant, 2 uniform load, 3 single load at mid-height,
// 4 single load at a given position) with the position of shape 4, and the support cases
// (Euler cases 1 to 4), beside the moment sums and the sketch of the system.
//
// The page works on a view of the record fields it uses; the masks, help number and the
// load case come with the setup and the view.
#pragma once

#include <cstdint>
#include <string_view>

#include "timber/common/load_page.h"
#include "timber/common/sketch.h"

namespace tes {

struct SystemPageView {
  float* length = nullptr;
  std::int32_t* support_y = nullptr;
  std::int32_t* support_z = nullptr;
  std::int32_t* shape_y = nullptr;  // the load shapes of this page's load case
  std::int32_t* shape_z = nullptr;
  float* pos_y = nullptr;           // their positions, metres from the head
  float* pos_z = nullptr;
  std::int32_t* buckling_set = nullptr;   // cleared when length or a support case changes
  std::int32_t* sketch_group = nullptr;
  const float* moment_y = nullptr;  // the moment sums (components 4 and 5) of the load case
  const float* moment_z = nullptr;
  std::int32_t table = 1;           // link table of the load case
  std::int32_t group = 1;           // 1 load case H, 2 load case HZ
  // Set on the page of load case HZ: 1 while the page of load case H is in use, which
  // then owns the length and the support cases (shown here only).
  const std::int32_t* other_page_in_use = nullptr;
  SketchView sketch;
};

struct SystemPageSetup {
  std::string_view mask_file;
  std::int32_t mask_texts = 20;   // shape captions 1-4, labels 5 and 7, formats 6 and 8
  std::int32_t mask_table = 21;
  std::int32_t mask_pos_y = 22;   // caption of the position field, axis y
  std::int32_t mask_pos_z = 23;
  std::int32_t help = -13;
  PageMessage message = nullptr;
};

// Runs the page; code receives 3 (cancelled), 5 (back to the previous page) or the code
// that ended the page after its final checks.
void System_page(const SystemPageView& v, const SystemPageSetup& s, std::int32_t& code);

// The sketch and the pages bound to a column record with the system fields the timber
// records share (ColumnLength, the support cases, load shapes and positions of both load
// cases, the moment sums, SketchGroup, SketchLinesOff and the sketch's work words 43-48,
// 50 and 51): group 1 load case H, 2 load case HZ.
template <class Record>
SketchView record_sketch_view(Record& r) {
  SketchView v;
  v.length = &r.ColumnLength;
  v.support_y = &r.SupportCaseY;
  v.support_z = &r.SupportCaseZ;
  v.group = &r.SketchGroup;
  v.lines_off = &r.SketchLinesOff;
  v.shape_y = {&r.LoadShapeY1, &r.LoadShapeY2};
  v.shape_z = {&r.LoadShapeZ1, &r.LoadShapeZ2};
  v.pos_y = {&r.LoadPosY1, &r.LoadPosY2};
  v.pos_z = {&r.LoadPosZ1, &r.LoadPosZ2};
  v.moment_y = {&r.LoadSumH[3], &r.LoadSumHZ[3]};
  v.moment_z = {&r.LoadSumH[4], &r.LoadSumHZ[4]};
  v.shape_work_y = &r.SketchWords43to48[0];
  v.shape_work_z = &r.SketchWords43to48[1];
  for (std::size_t i = 0; i < 4; ++i) v.symbol[i] = &r.SketchWords43to48[i + 2];
  v.moment_line_y = &r.SketchWords50to51[0];
  v.moment_line_z = &r.SketchWords50to51[1];
  return v;
}
template <class Record>
SystemPageView record_system_view(Record& r, std::int32_t group) {
  const std::size_t g = group == 2 ? 1 : 0;
  SystemPageView v;
  v.sketch = record_sketch_view(r);
  v.length = &r.ColumnLength;
  v.support_y = &r.SupportCaseY;
  v.support_z = &r.SupportCaseZ;
  v.shape_y = v.sketch.shape_y[g];
  v.shape_z = v.sketch.shape_z[g];
  v.pos_y = v.sketch.pos_y[g];
  v.pos_z = v.sketch.pos_z[g];
  v.moment_y = v.sketch.moment_y[g];
  v.moment_z = v.sketch.moment_z[g];
  v.buckling_set = &r.BucklingLengthsSet;
  v.sketch_group = &r.SketchGroup;
  v.table = group;
  v.group = group;
  // The page of load case HZ shows the length and the support cases only while the page
  // of load case H is in use.
  if (group == 2) v.other_page_in_use = &r.DeflectionH;
  return v;
}

// ---- the checks and effects of the page's values -------------------------------------
// A moment component counts when its sum exceeds 0.001 in magnitude or it is linked.
bool system_moment_present(float sum, std::int32_t linked);
// The length: 0 when accepted, -4 (not positive) or -20 (not beyond a shape-4 position).
std::int32_t system_check_length(const SystemPageView& v, float length);
// A shape-4 position: 0, -22 (support case 1: 0 <= x < length) or -17 (0 < x < length).
std::int32_t system_check_position(float length, std::int32_t support, float position);
// A support case as typed: 0, -18 (not 1 to 4) or -19 (case 4 with load shape 1).
std::int32_t system_check_support(float typed, std::int32_t shape);
// A load shape chosen: 0, or -19 for shape 1 with support case 4.
std::int32_t system_check_shape(std::int32_t shape, std::int32_t support);
// Stores an accepted length; when it changed, the buckling lengths are derived again and
// shape-3 positions move to half the new length. True when it changed.
bool system_set_length(const SystemPageView& v, float length);
// Stores an accepted support case (rounded); true when it changed (buckling lengths then
// derived again).
bool system_set_support(const SystemPageView& v, std::int32_t& support, float typed);

}  // namespace tes
