// ZLT2_2: the stand-in of the calculation program of the multi-part timber column.
//
// The calculation of a multi-part column is not part of this system. The stand-in takes
// the position as the calculation program would (start-up in calculation mode, the
// hand-over file with the position lock, the stored files into the work folder), checks
// the record ARB1 and writes the position's listing (data file 3): the position header, a
// note that the position was not calculated here, and "keine Beanstandungen" or one line
// per finding. It stores no results and makes no plan entry; it writes the hand-over file
// back, which unlocks the position, and ends with "STAPEL" in a batch run, else "AUSG"
// (the viewer), with exit status 1 when it found anything.
#pragma once

#include <string>
#include <vector>

#include "incl/arb1_zlt2.h"

namespace tes {

// The main routine.
void Zlt2_2();

// The findings on a record that read (code page 850 texts, one per line): stored indices
// out of their range, a part in use without a positive E or first stress, a negative part
// size, no load case of H. Empty when the record passes.
std::vector<std::string> zlt2_2_findings(const Arb1Zlt2& rec);

}  // namespace tes
