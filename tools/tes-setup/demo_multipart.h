// The demo position of the multi-part timber column program in the demo project W1:
// MSTUETZE1 with its plan record, description, input record (data file 1) and an empty
// link file (data file 16).
#pragma once

#include "demo_columns.h"
#include "incl/arb1_zlt2.h"
#include "installer.h"

namespace setup {

// The texts of MSTUETZE1 as the manager shows them (UTF-8).
const DemoColumnText& demo_multipart_text();
// Its input record; the material values of the parts from the grade file `grade_file`.
tes::Arb1Zlt2 demo_multipart_record(const std::string& grade_file);

// Enters MSTUETZE1 unless the project's plan file holds it already.
void demo_multipart_column(Installer& in);

}  // namespace setup
