// The calculation program of the single-part timber column: its main routine and the
// steps of a run that tests can drive one by one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "timber/zlt1_2/zl1kern.h"

namespace tes {

// The main routine: start-up, lock, tree test, input listing, design, result listing,
// plan entry, hand-over file and unlock, then the next program. Does not return.
[[noreturn]] void Zlt1_2();

// Why a run computes nothing, in two forms: a short one for the batch progress window (25
// characters) and the full text for the note of the listing and the box.
struct RunReport {
  std::string brief;
  std::string text;
};

// The report of a design that computed nothing.
RunReport kernel_report(const KernelReport& rep, std::int32_t grade);
// The report of a work file ARB1 that does not hold the record (a reader status).
RunReport record_report(std::int32_t arb1_status);

// Tells the user why the run computes nothing: a note in the listing open on `unit` (0 =
// none open), a box outside a batch run (run mode 2), and the batch progress line.
void zlt1_2_report(const RunReport& r, std::int32_t unit);

// The note of the listing: section 95 of the listing mask file (the same heading from the
// program when the mask file cannot give it), then the text in lines of at most 57
// characters behind nine blanks.
void zlt1_2_note(std::string_view text);

// The input listing of the calculation: reads ARB1 into the position record and writes the
// position's input listing to the open listing unit. status 0, or non-zero when the
// record cannot be read or the input was cancelled (a report has then been given).
void zlt1_2_input_listing(std::int32_t unit, std::int32_t& status);

}  // namespace tes
