// Fundein: the main routine of the stand-in of the footing input program.
#include "tools/fundein/fundein.h"

#include <array>

#include "framework/project/chaina.h"
#include "framework/project/inialr.h"
#include "framework/screen/manager.h"
#include "framework/screen/screen.h"
#include "incl/COMZUS.h"
#include "incl/commal.h"
#include "ostrel/boxes.h"

namespace tes {

// Each round calls Mask and then goes by commal.prog_state: kStateEnd leaves the loop, the new,
// open, load and print states only show a box, and any other state leads straight back to Mask.
void Fundein() {
  const std::array<rt::Chars<12>, 5> programs = {"FUNDEIN.EXE", "BOKA2.EXE", "", "", ""};
  const rt::Chars<5> code("F.107");
  const std::array<rt::Chars<5>, 5> codes = {code, code, code, code, code};
  rt::Chars<50> title("FUNDAMENT BEWEHREN");
  const rt::Chars<5> version("1.00a");
  rt::Chars<10> date("24.09.1991");
  Inialr(16, 10, 0, 0, 16, code, programs, title, 7, "RECHNEN ", version, date, codes, 0, 2);
  // The file count and number are set again ahead of each Mask call, so no round depends on what
  // the one before left in comzus.
  for (;;) {
    // The job of a footing is its data file 18.
    comzus.zus_count = 1;
    comzus.zus_files[0] = 18;
    Mask();
    const std::int32_t state = commal.prog_state;
    if (state == kStateEnd) break;
    if (state == kStateNewPosition || state == kStateOpenPosition || state == kStateLoadPosition ||
        state == kStatePrintRun) {
      ostrel::box("Bemerkung",
                  "Die Eingabe der Fundamente ist nicht Teil dieses Systems; es wird nichts gespeichert.",
                  ostrel::BoxIcon::Information);
    }
  }
  Endmsk();
  // Fundein is declared noreturn, so control must not come back from Chai30; running off the end
  // here would be undefined behaviour.
  rt::Chars<30> next("START");
  Chai30(next.ref());
}

}  // namespace tes
