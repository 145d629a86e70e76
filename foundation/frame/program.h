// The start of the footing programs: BOKA2 and BOKA3 run under one identity.
#pragma once

namespace tes {

// Inialr with the footing programs' identity: "F.107", "FUNDAMENT BEWEHREN", the path table
// "RECHNEN", calculation mode (blank version), "24.09.1991".
void Inialr_foundation();

}  // namespace tes
