// The identity of the single-part timber column programs: the program code, and the
// version and date that the input program registers for the code in the version register
// (and the installer registers for a fresh installation).
#pragma once

#include "rt/chars.h"

namespace tes::zlt1 {

inline const rt::Chars<5> kProgramCode = "F.086";
inline const rt::Chars<5> kVersion = "4.50c";
inline const rt::Chars<10> kDate = "24.09.1991";

}  // namespace tes::zlt1
