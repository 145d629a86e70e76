// The launcher $TESSARO_HOME/bin/tes-run: starts a program of the suite in a window on
// this installation (see launcher.cpp).
#pragma once

#include "installer.h"

namespace setup {

// Writes (or refreshes) the launcher for the programs in the folder of the running
// tes-setup.
void launcher(Installer& in);

}  // namespace setup
