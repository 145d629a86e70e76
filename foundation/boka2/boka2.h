// BOKA2: the design program of the footings.
#pragma once

#include <string>

#include "foundation/frame/job_file.h"

namespace tes {

// Boka2: the main routine; ends the program through Chai30 ("BOKA3" after a design or a
// job that stands, "STAPEL" on the abort road).
[[noreturn]] void Boka2();
// The save hook: the position stored through Pabspr while the save word is 1.
void Ippa();
// The message for a job the program refuses: the file and the fault.
std::string job_refusal_text(JobStatus s);

}  // namespace tes
