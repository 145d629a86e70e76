// The demo positions of the groundwater program in the demo project W1: GW-STAT (a steady
// model) and GW-INST (the same aquifer computed over time, five output times growing
// quadratically), each with its plan record, description and model (data file 1), written
// from the text form in data/demo by the model's fixture writer.
#pragma once

#include "installer.h"

namespace setup {

void demo_groundwater(Installer& in);

}  // namespace setup
