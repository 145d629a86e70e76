// A small model for the mesh tests: boreholes and elements written into aqvocm, the box
// recorder, the registered element chapters and a trace of the boxes and closings in call
// order.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "groundwater/mesh/mesh.h"
#include "incl/aqvocm.h"
#include "incl/paracm.h"
#include "legacy/boxes.h"
#include "legacy_double.h"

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

// Test base: a fresh model, the recorder, chapter recorders counting their openings (and
// writing "Konele"/"Fixgwh" to the trace).
class MeshTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::unique_ptr<tes::BoxRecorder> boxes;
  int konele_opened = 0;
  int fixgwh_opened = 0;
};

}  // namespace meshtest
