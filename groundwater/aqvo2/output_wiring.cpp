// The result output that the main routine calls after the input listing. Until the output
// driver is part of the program, a run says in its listing and its progress line that the
// result output is missing and counts as not computed.
#include <cstdint>

#include "framework/project/listing.h"
#include "framework/project/stap.h"
#include "groundwater/aqvo2/aqvo2_main.h"
#include "incl/aqvocm.h"
#include "rt/chars.h"

namespace tes {

namespace {

void output_not_available() {
  Wprint("         Die Ergebnisausgabe ist in diesem Programm nicht vorhanden.");
  rt::Chars<25> t1("Ergebnisausgabe fehlt"), t2(" ");
  Berwtx(t1, t2);
  aqvocm.STATE = kStateFailed;
}

}  // namespace

ResultOutput result_output = output_not_available;

}  // namespace tes
