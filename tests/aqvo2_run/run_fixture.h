// The strip aquifer of the driver tests as the model gives it: four boreholes (0,0),
// (100,0), (100,10), (0,10) with heights (0, 20), one layer (LK 1.0, LS 0.2), triangles
// (1,2,3) and (1,3,4), start option 1, tolerances 0.001 (largest) and 0.0001 (mean) cm,
// fixed-head lines (kind 8) (10,0)-(10,10) at the left and (90,0)-(90,10) at the right
// head, an observation point (kind 7) at (50, 0), switches 9 and 10 on. The driver
// generates the mesh; the checks read the mesh back from ARB2, which the test opens in
// the work folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core_fixture.h"

namespace aqvo2run {

// The strip's model with the heads hL and hR of the fixed lines.
void strip(float left, float right);
// The confined strip: the heads 1 and 3, start and reference values 4.
void confined_strip();
// The well: the strip with both lines at 2, start and reference values 4, a source of 2
// (kind 6) at (50, 5) inside the balance box (kind 4) from (40, 2) to (60, 8), switch 11 on.
void well_strip();
// The confined strip computed in time: output times 225, 900, 2025 and 3600 s, no
// steady-state tolerances.
void transient_strip();
// Element row n of kind k with its columns (switches the kind on, raises the count).
void element(int kind, int n, std::initializer_list<float> columns);

// ARB2 read back: the records as written.
struct Arb2 {
  std::int32_t ny = 0, nx = 0;
  std::vector<float> x;                      // group 3
  std::vector<std::vector<float>> y;         // y(j, i) of group 2, [j][i] from 0
  std::vector<std::vector<std::int32_t>> code;
  std::int32_t itcount = 0;
  float sumchg = 0, maxchg = 0, hours = 0, minutes = 0, seconds = 0;
  // Groups 5 to 8 and the output times of group 9, each [j][i] from 0.
  std::vector<std::vector<float>> heads, change, flow_x, flow_y;
  std::vector<std::vector<std::vector<float>>> at_time;
  std::vector<std::vector<std::uint8_t>> records;  // every record's payload
  std::string bytes;                               // the whole file
  long column_of(float x) const;  // index from 0, -1 when no column has this x
};

class RunTest : public aqvo2test::CoreTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Opens ARB2 in the work folder, runs the driver, closes ARB2; the model's units and
  // the work-file backing as given.
  void run(tes::StoreBacking backing = tes::StoreBacking::Memory);
  // ARB2 of the last run.
  Arb2 arb2() const;
  // The bytes of a file in the work folder ("" when it is missing).
  std::string work_file(const std::string& name) const;
  std::string work_folder() const;
};

}  // namespace aqvo2run
