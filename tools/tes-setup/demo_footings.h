// The demo footings of the demo project W1: positions of the footing design (code F.107),
// each with its job as data file 18, written by the footing fixture tool's library from the
// job texts of data/demo.
#pragma once

#include "installer.h"

namespace setup {

// Enters FUND1 (a single footing, job version 4), FUND4 (the same footing as a job of
// version 0), FUND2 (a single footing with starter bars) and FUND3 (a block footing with a
// pocket) unless the project's plan file holds them already.
void demo_footings(Installer& in);

}  // namespace setup
