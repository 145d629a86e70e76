// The trace of the legacy stand-ins (legacy_double.cpp): boxes, closings and drawings in
// call order, one line each ("Winerr 426-426", "Graclo", "Winclr 0 4", "Grascl", "draw" for a run of drawing calls).
#pragma once

#include <string>
#include <vector>

namespace meshtest {

std::vector<std::string>& trace_log();
inline void trace(const std::string& s) { trace_log().push_back(s); }

// The lines drawn (Graplt from the current point), in call order.
struct Line {
  float x1, y1, x2, y2;
  int pen;
};
std::vector<Line>& lines();

}  // namespace meshtest
