// The trace of the legacy stand-ins (legacy_double.cpp): boxes, closings and drawings in
// call order, one line each ("Winerr 426-426", "Graclo", "Winclr 0 4", "Ppnetz", ...).
#pragma once

#include <string>
#include <vector>

namespace meshtest {

std::vector<std::string>& trace_log();
inline void trace(const std::string& s) { trace_log().push_back(s); }

}  // namespace meshtest
