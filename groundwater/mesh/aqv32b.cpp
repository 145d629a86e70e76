// Second part of the groundwater input listing.
#include <algorithm>
#include <cmath>
#include <vector>

#include "groundwater/mesh/input_listing.h"
#include "groundwater/mesh/listing_page.h"
#include "groundwater/mesh/plan_plots.h"
#include "incl/aqvocm.h"

namespace tes {

using namespace listing;

namespace {

// Prints the remaining chapters, beginning with element kinds 5 to 7, which continue the chapter
// Aqv32a opened under the same switch SW(4). SW decides whether a chapter is wanted, and KSW
// whether an element kind exists, so an element chapter needs both. The computation chapter
// branches on KIND, and its time step table first derives the clock fields from TZ. The table
// state is reset last, whatever the switches say.
bool listed(int sw) { return aqvocm.SW(sw) == 1; }
bool switched_on(int k) { return aqvocm.KSW(k) == kYes; }

void fixed_heights() {
  if (!switched_on(8) && !switched_on(9)) return;
  section({{542, 7, 1}, {570, 9, 1}, {571, 10, 1}});
  write(0);
  element_table(8);
  element_table(9);
}

void element_drawing() {
  bool any = false;
  for (int k = 1; k <= kElementKinds; ++k) any = any || switched_on(k);
  if (!any) return;
  section({{273, 6, 1}, {523, 8, 1}, {524, 9, 1}});
  write(0);
  picture(Prokon);
}

// Hours, minutes and seconds of every step from its time in seconds, each truncated.
void step_clock() {
  // For t = 3725.9 this gives h = 1, m = 2 and s = 5; the fraction is dropped, not rounded.
  for (std::int32_t n = 1; n <= aqvocm.NZ && n <= kMaxTimes; ++n) {
    const double t = aqvocm.TZ(n);
    const double h = std::trunc(t / 3600);
    const double m = std::trunc((t - 3600 * h) / 60);
    const double s = std::trunc(t - 3600 * h - 60 * m);
    aqvocm.TZH(n) = static_cast<std::int32_t>(h);
    aqvocm.TZM(n) = static_cast<std::int32_t>(m);
    aqvocm.TZS(n) = static_cast<std::int32_t>(s);
  }
}

void computation() {
  section({{259, 7, 1}, {102, 9, 1}, {241, 10, 1}, {260, 12, 4}});
  choice_field(12, 19, 261, 262, aqvocm.KIND);
  write(0);
  if (aqvocm.KIND == kSteady) {
    section({{361, 8, 4}, {264, 9, 4}});
    // Tolerances are stored as fractions and printed as percentages: 0.005 appears as 0.5000.
    real_field(8, 61, "(F6.4)", 100 * aqvocm.TOLB);
    real_field(9, 61, "(F6.4)", 100 * aqvocm.TOLA);
    write(0);
  }
  // A steady computation ends here, after its two tolerances; the step count, start values and
  // step table are for transient ones.
  if (aqvocm.KIND != kTransient) return;
  section({{103, 9, 4}, {265, 10, 4}, {267, 10, 33}, {266, 11, 4}, {111, 12, 4}, {361, 13, 4}, {264, 14, 4}});
  int_field(9, 37, "(I3)", aqvocm.NZ);
  int_field(11, 31, "(I3)", aqvocm.TC(1));
  int_field(11, 35, "(I2)", aqvocm.TC(2));
  int_field(11, 38, "(I2)", aqvocm.TC(3));
  choice_field(12, 31, 268, 270, aqvocm.TC(4));
  real_field(13, 63, "(F6.4)", 100 * aqvocm.TOLB);
  real_field(14, 63, "(F6.4)", 100 * aqvocm.TOLA);
  write(0);
  table([] { section({{273, 7, 1}, {271, 8, 4}, {272, 9, 4}}); }, std::min(aqvocm.NZ, kMaxTimes),
        [](std::int32_t n) {
          // Fills TZH, TZM and TZS before they are read below. The values depend on TZ alone, so
          // repeating the call for another row changes nothing.
          step_clock();
          int_field(10, 12, "(I3)", n);
          int_field(10, 28, "(I3)", aqvocm.TZH(n));
          int_field(10, 32, "(I2)", aqvocm.TZM(n));
          int_field(10, 35, "(I2)", aqvocm.TZS(n));
        });
}

// Listed only when there are two or more; a row with another direction than 1 or 2
// is not a section line.
void section_lines() {
  const std::int32_t count = std::min(aqvocm.NSECT, kMaxSections);
  // Counts the rows before the direction filter, so two rows of which one is dropped still give a
  // table with one line.
  if (count < 2) return;
  std::vector<std::int32_t> lines;
  for (std::int32_t n = 1; n <= count; ++n)
    if (aqvocm.SECTB(n) == 1 || aqvocm.SECTB(n) == 2) lines.push_back(n);
  table([] { section({{248, 6, 1}, {495, 8, 1}, {491, 9, 1}, {492, 11, 4}, {493, 12, 4}, {494, 13, 4}}); },
        static_cast<std::int32_t>(lines.size()),
        [&lines](std::int32_t i) {
          // Maps the table line back to the section's own number: with directions 1, 3, 2 the
          // lines are {1, 3}, and the second line prints as section 3.
          const std::int32_t n = lines[static_cast<std::size_t>(i - 1)];
          int_field(14, 4, "(I3)", n);
          real_field(14, 12, "(F8.2)", aqvocm.SECTA(n));
          choice_field(14, 28, 499, 500, aqvocm.SECTB(n));
        });
}

}  // namespace

void Aqv32b() {
  if (listed(4))
    for (int k = 5; k <= 7; ++k) element_table(k);
  if (listed(5)) fixed_heights();
  if (listed(8)) element_drawing();
  if (listed(6)) computation();
  if (listed(14)) section_lines();
  // Must follow the last table of the listing, since it clears the shared table state.
  aqvocm.TBLROW = 1;
  aqvocm.TBLMAX = -1;
  for (int i = 1; i <= 100; ++i) aqvocm.TBLMARK(i) = -99999;
}

}  // namespace tes
