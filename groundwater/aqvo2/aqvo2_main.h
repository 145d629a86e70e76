// The main routine of the groundwater flow computation program and what it shares with
// the result output.
#pragma once

#include <cstdint>

#include "framework/project/arbi.h"

namespace tes {

// The whole program: start-up, lock, model, computation, listings, plan entry, hand-over
// file with the unlock and the next program. Does not return.
[[noreturn]] void Aqvo2mw();

// The hand-over record of the running computation as the main routine read it.
ArbiRecord& aqvo2_handover();

// The result output after the input listing: result listings, isolines and sections and
// the output's plan entry. It leaves STATE (0 = written). Wired in output_wiring.cpp.
using ResultOutput = void (*)();
extern ResultOutput result_output;

}  // namespace tes
