// The drawing and answering of a legacy message box, shared by Winerr and Winern.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "legacy/boxes.h"

namespace tes::box_face {

// One box to show: its catalogue texts as they are to stand (code page 850, each its
// shown length).
struct Request {
  BoxRoutine routine = BoxRoutine::Winerr;
  std::int32_t first = 0, last = 0, value = 0;
  std::vector<std::string> lines;
  bool continue_only = false;      // Winerr(0, ..): only the continue line on row 24
  bool frame_after_texts = false;  // Winerr draws the frame lines again over its texts
};

// Cells the box covers (top row, first column, rows, columns).
struct Geometry {
  std::int32_t top = 0, left = 0, height = 0, width = 0;
};
Geometry geometry(const Request& rq, bool check_face);

// Shows the box (or records it while a BoxRecorder lives) and logs it.
void show(const Request& rq);

}  // namespace tes::box_face
