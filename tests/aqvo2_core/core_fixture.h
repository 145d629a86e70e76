// The strip aquifer of the core tests on a directly set mesh: four boreholes (0,0),
// (100,0), (100,10), (0,10) with heights (0, 20), one layer (LK 1.0, LS 0.2), triangles
// (1,2,3) and (1,3,4); columns every 10 m, rows y = 0 and 10; fixed-head lines (kind 8)
// on the columns x = 10 and x = 90. The work files live in the test's folder, in the
// backing the test chooses; the boxes are recorded.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "box_fixture.h"
#include "groundwater/aqvo2/aqvo2.h"
#include "groundwater/aqvo2/grid.h"
#include "groundwater/aqvo2/record_store.h"
#include "incl/aqvo2_work.h"
#include "incl/aqvocm.h"
#include "legacy/boxes.h"

namespace aqvo2test {

// A fresh model: the strip's boreholes, layer and triangles, no elements, STATE 0.
void strip_model();
// Columns at xs, rows at ys (the same y in every column), node codes 0.
void set_mesh(const std::vector<float>& xs, const std::vector<float>& ys);
// The fixed-head lines at x = 10 (head left) and x = 90 (head right), their node codes
// on every row of those columns.
void fixed_lines(float left, float right);
// Element n of kind `kind` with its columns (switches the kind on, raises the count).
void set_element(int kind, int n, std::initializer_list<float> columns);

// Row j of block b, columns 1 .. nx + 1.
std::vector<float> block_row(int b, long j);
std::vector<std::int32_t> code_row(long j);
// Every row of block b, rows after each other.
std::vector<float> block(int b);

class CoreTest : public legacy_box_test::BoxScreen {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Opens aqvo.rnd and aqvo.lgl of the current mesh in `backing` (closing open ones).
  void open_stores(tes::StoreBacking backing, const std::string& tag = "");
  void close_stores();
  // Raummo and Sb200 with start option 1.
  void prepare();
  // One steady assembly and solution.
  void solve_steady();
  std::vector<std::string> box_ranges() const;

  std::unique_ptr<tes::BoxRecorder> boxes;
};

}  // namespace aqvo2test
