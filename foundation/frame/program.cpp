#include "foundation/frame/program.h"

#include <array>

#include "framework/project/inialr.h"
#include "rt/chars.h"

namespace tes {

void Inialr_foundation() {
  const std::array<rt::Chars<12>, 5> table{};
  const std::array<rt::Chars<5>, 5> codes{};
  const rt::Chars<5> code("F.107");
  rt::Chars<50> title("FUNDAMENT BEWEHREN");
  const rt::Chars<5> version;
  rt::Chars<10> date("24.09.1991");
  Inialr(16, 10, 0, 0, 16, code, table, title, 7, "RECHNEN", version, date, codes, 0, 2);
}

}  // namespace tes
