// A small model for the mesh tests on a headless screen: boreholes and elements written
// into aqvocm, the legacy boxes' recorder, the graphics in plot-record mode (so that
// every line and every closing is a record), the registered element chapters and a
// trace of the chapters' openings.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "box_fixture.h"
#include "groundwater/mesh/mesh.h"
#include "incl/aqvocm.h"
#include "incl/paracm.h"
#include "legacy/boxes.h"

namespace meshtest {

struct Xy {
  float x, y;
};

// Counting from 0, as the mesh routines do.
inline float xc(int c) { return tes::aqvocm.XC(c + 1); }
inline float yn(int r, int c) { return tes::aqvocm.YN(c + 1, r + 1); }
inline std::int32_t kc(int r, int c) { return tes::aqvocm.KC(c + 1, r + 1); }
inline float& xc_ref(int c) { return tes::aqvocm.XC(c + 1); }
inline float& yn_ref(int r, int c) { return tes::aqvocm.YN(c + 1, r + 1); }
inline std::int32_t& kc_ref(int r, int c) { return tes::aqvocm.KC(c + 1, r + 1); }

// A fresh model with the given boreholes and no elements; the plot colours of the input
// program; STATE 0.
void reset_model(std::initializer_list<Xy> boreholes);
void reset_model(const std::vector<Xy>& boreholes);
// Element n of a kind with its columns (switches the kind on, raises the count).
void set_element(int kind, int n, std::initializer_list<float> columns);

// A mesh of the given column x values and rows (row r, one y per column), codes 0.
void set_mesh(const std::vector<float>& xs, const std::vector<std::vector<float>>& rows);

// The catalogue text ranges of the recorded boxes, "first-last".
std::vector<std::string> box_ranges(const tes::BoxRecorder& r);

// A line of the plot records: from the current point to (x2, y2) in pen.
struct Line {
  float x1, y1, x2, y2;
  int pen;
};

// Test base. fresh() starts a case again within a test: a fresh model, a new recorder,
// empty plot records, the chapters' counters at 0.
class MeshTest : public legacy_box_test::BoxScreen {
 protected:
  void SetUp() override;
  void TearDown() override;
  void fresh();
  // The plot records written since fresh() (tags and numbers, trailing blanks cut); ends
  // the recording of this case.
  std::vector<std::string> records();
  // The lines among them.
  std::vector<Line> lines();
  // How many records carry the tag ("$PLOTE" for a closing, "$SCALE" for a plot window).
  int count_records(const std::string& tag);

  std::unique_ptr<tes::BoxRecorder> boxes;
  std::vector<std::string> chapters;  // "Konele"/"Fixgwh" with the boxes shown before, "Konele@1"
  int konele_opened = 0;
  int fixgwh_opened = 0;

 private:
  void open_records();
  std::vector<std::string> records_;
  bool recording_ = false;
};

}  // namespace meshtest
