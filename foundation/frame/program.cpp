/*
 * Starts the footing programs by handing their fixed identity to Inialr_calculation.
 */
#include "foundation/frame/program.h"

#include "framework/project/inialr.h"

namespace tes {

void Inialr_foundation() { Inialr_calculation("F.107", "FUNDAMENT BEWEHREN", "24.09.1991"); }

}  // namespace tes
