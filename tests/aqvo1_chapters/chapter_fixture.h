// The input chapters on the mesh tests' headless screen: the installed catalogue of the
// groundwater programs, a new input (every visit flag 1, the list counters of the program
// start), the boxes recorded and the graphics written as plot records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mesh_fixture.h"

namespace chapters_test {

class ChapterTest : public meshtest::MeshTest {
 protected:
  void SetUp() override;
  // The text ranges of the boxes shown so far, "first-last".
  std::vector<std::string> shown() const { return meshtest::box_ranges(*boxes); }
};

}  // namespace chapters_test
