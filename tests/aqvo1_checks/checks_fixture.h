// The input checks on a headless screen: a valid model to start each case from (four
// boreholes around the area, one layer, two triangles), the installed catalogue, the
// legacy boxes' recorder and doubles of the correction chapters that record their openings.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "groundwater/aqvo1/contrl.h"
#include "mesh_fixture.h"

namespace aqvo1_checks {

// Boreholes (-10, -10), (110, -10), (110, 70), (-10, 70) with depths 0 and 10, value a 2;
// layer "Sand" 10 / 0.2; triangles (1, 2, 3) and (1, 3, 4); output switches 1 to 12 on.
extern const char* const kValidModel;

class ChecksTest : public meshtest::MeshTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A fresh case on the model of the text form: a new recorder, the plot records from
  // here, no chapter opened yet, every chapter double doing nothing but NAV := 0.
  void start(const char* model_text = kValidModel);
  // Queues the answers of the check boxes and runs Contrl with the floating-point traps on.
  void run(std::initializer_list<std::int32_t> answers = {});

  // The recorded boxes as "first-last", with "/value" for Winern and "!" for the plain face.
  std::vector<std::string> shown() const;
  // The graphics windows opened since start(): one per mesh run.
  int mesh_runs() { return count_records("$GRAPH"); }

  // The chapters opened, as "Name@boxes shown before".
  std::vector<std::string> opened;
  // What a chapter double does after NAV := 0, by chapter name; `any` runs in every one.
  std::map<std::string, std::function<void()>> on_open;
  std::function<void()> any;
};

}  // namespace aqvo1_checks
