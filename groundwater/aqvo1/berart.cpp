// Chapter 7, the computation kind and time control: kind, tolerances and start mode, and
// for a transient computation the number of output times, the end time and how the
// output times spread over it (equal steps, quadratic growth or a time table), beside the
// time-step plot.
#include <cstdint>

#include "groundwater/aqvo1/chapter_mask.h"
#include "groundwater/aqvo1/chapters.h"
#include "groundwater/aqvo1/element_table.h"
#include "groundwater/aqvo1/chapter_tables.h"
#include "groundwater/model/gw_model.h"
#include "incl/aqvocm.h"
#include "incl/paracm.h"
#include "legacy/boxes.h"

namespace tes {

namespace {

// Slots in aqvocm.VISIT, one for the main mask and one for the time table, so that a first visit
// to each is tracked separately. A slot value of 1 marks a mask that has not been completed yet.
constexpr std::int32_t kMainVisit = 20;
constexpr std::int32_t kTableVisit = 21;
constexpr std::int32_t kZeroTime = 606;
constexpr std::int32_t kGraphicsWindow = 5;

// The fields of the main mask by their number.
constexpr std::int32_t kKindField = 1;
// The numbers are places in k.fields counted from 1 and index IV, RV, FKIND and FENAB, so moving
// an entry in that list means changing them too. They are not the entry order: kModeField is
// eighth in the list, but its .order of 3 puts it ahead of the hours.
constexpr std::int32_t kTimesField = 2;
constexpr std::int32_t kTolaField = 3;
constexpr std::int32_t kStartField = 4;
constexpr std::int32_t kHoursField = 5;
constexpr std::int32_t kMinutesField = 6;
constexpr std::int32_t kSecondsField = 7;
constexpr std::int32_t kModeField = 8;
constexpr std::int32_t kTolbField = 9;

// The flag comes by reference because the mask keeps its address and reads it only on leaving, so
// it must outlive the returned mask. The hooks capture nothing and work on the shared aqvocm and
// paracm.
ChapterMask main_mask(const bool& table_entered) {
  ChapterMask k;
  k.visit = kMainVisit;
  k.help = 73;
  k.gw_row = 15;
  k.gw_col = 42;
  k.plot = [] { Zeitvl(); };
  k.texts = {{102, 5, 13},  {30, 7, 4},    {108, 10, 3},  {103, 11, 4},  {111, 12, 4},  {110, 13, 4},
             {109, 14, 4},  {112, 17, 41}, {114, 19, 43}, {105, 20, 43}, {106, 21, 43}, {107, 22, 47}};
  k.fields = {
      {.kind = 5, .row = 7, .col = 20, .format = "", .order = 1, .help = 74, .menu = 115116.0f},
      {.kind = 1, .row = 11, .col = 35, .format = "(I3)", .order = 2, .help = 75},
      {.kind = 2, .row = 19, .col = 70, .format = "(F7.4)", .order = 7, .help = 77},
      {.kind = 5, .row = 23, .col = 50, .format = "", .order = 9, .help = 78, .menu = 117118.0f},
      {.kind = 1, .row = 14, .col = 28, .format = "(I4)", .order = 4, .help = 79},
      {.kind = 1, .row = 14, .col = 33, .format = "(I2)", .order = 5, .help = 80},
      {.kind = 1, .row = 14, .col = 36, .format = "(I2)", .order = 6, .help = 81},
      {.kind = 5, .row = 12, .col = 29, .format = "", .order = 3, .help = 76, .menu = 119121.0f},
      {.kind = 2, .row = 20, .col = 70, .format = "(F7.4)", .order = 8, .help = 83},
  };
  // The number of times has each bound twice. The hard pair is tested first, so an entry of 0 or
  // 101 is put back before the counted pair sees it. The counted limits give way after three
  // messages.
  k.limits = {
      {.field = kTimesField, .value = 1, .bound = kLimitLower},
      {.field = kTolaField, .value = 0, .bound = kLimitLower},
      {.field = kHoursField, .value = 0, .bound = kLimitLower},
      {.field = kMinutesField, .value = 0, .bound = kLimitLower},
      {.field = kSecondsField, .value = 0, .bound = kLimitLower},
      {.field = kTolbField, .value = 0, .bound = kLimitLower},
      {.field = kTimesField, .value = kMaxTimes, .bound = kLimitUpper},
      {.field = kMinutesField, .value = 60, .bound = kLimitUpper},
      {.field = kSecondsField, .value = 60, .bound = kLimitUpper},
      // The output times have room for 1 to 100.
      {.field = kTimesField, .value = 1, .bound = kLimitLower, .hard = true},
      {.field = kTimesField, .value = kMaxTimes, .bound = kLimitUpper, .hard = true},
  };
  k.following_entered = &table_entered;
  k.defaults = [] {
    Aqvocm& m = aqvocm;
    m.KIND = kSteady;
    m.NZ = 10;
    m.TOLA = 0.005f;
    m.KOPT = 1;
    m.TC(2) = 60;
    m.TC(3) = 0;
    m.TC(4) = kTimesQuadratic;
    m.TOLB = 0.05f;
    m.TAILF = 1;
  };
  // Runs before every pass, so a change of kind takes effect with the next field. In a steady
  // computation only the kind, the two tolerances and the start mode are left untouched by this
  // switch.
  k.enable = [] {
    const std::int32_t on = aqvocm.KIND != kSteady ? 1 : 0;
    for (std::int32_t f : {kTimesField, kHoursField, kMinutesField, kSecondsField, kModeField}) paracm.FENAB(f) = on;
  };
  // The choices of kind 5 travel through IV, because their RV element holds the menu number put
  // there by Define_mask; loading a value into it would lose the menu.
  k.load = [] {
    Paracm& p = paracm;
    const Aqvocm& m = aqvocm;
    p.IV(kKindField) = m.KIND;
    p.IV(kTimesField) = m.NZ;
    p.RV(kTolaField) = m.TOLA;
    p.IV(kStartField) = m.KOPT;
    p.IV(kHoursField) = m.TC(1);
    p.IV(kMinutesField) = m.TC(2);
    p.IV(kSecondsField) = m.TC(3);
    p.IV(kModeField) = m.TC(4);
    p.RV(kTolbField) = m.TOLB;
  };
  k.store = [] {
    const Paracm& p = paracm;
    Aqvocm& m = aqvocm;
    m.KIND = p.IV(kKindField);
    m.NZ = p.IV(kTimesField);
    m.TOLA = p.RV(kTolaField);
    m.KOPT = p.IV(kStartField);
    m.TC(1) = p.IV(kHoursField);
    m.TC(2) = p.IV(kMinutesField);
    m.TC(3) = p.IV(kSecondsField);
    m.TC(4) = p.IV(kModeField);
    m.TOLB = p.RV(kTolbField);
  };
  k.after = [](std::int32_t field, std::int32_t code) {
    Aqvocm& m = aqvocm;
    // NEWFLAG keeps its value for the whole mask call, so on a first visit each entry of the
    // transient kind clears both tolerances, replacing the defaults 0.005 and 0.05. On later
    // visits the stored values stay.
    if (field == kKindField && m.KIND == kTransient && paracm.NEWFLAG == 1) m.TOLA = m.TOLB = 0.0f;
    // Seconds are entered after hours and minutes, so all three are in the model by now. The
    // output times must be computed before the plot below draws them.
    if (field == kSecondsField) compute_output_times(m);
    if (field == kKindField && m.KIND == kSteady) Winclr(kGraphicsWindow, 0);
    // Both fields are switched off for a steady computation, so the FENAB test keeps the plot from
    // being drawn again in the cleared window.
    if ((field == kSecondsField || field == kModeField) && code == kNavAccepted && paracm.FENAB(field) > 0) Zeitvl();
  };
  return k;
}

// The time table: one row per output time, typed in hours, minutes and seconds.
std::int32_t time_table() {
  Aqvocm& m = aqvocm;
  ElementTable t;
  t.gw_row = 15;
  t.gw_col = 42;
  t.plot = [] { Zeitvl(); };
  t.texts = {{122, 16, 7}};
  t.fields = {{.kind = 1, .row = 17, .col = 20, .format = "(I3)", .column = 1, .help = 85},
              {.kind = 1, .row = 17, .col = 25, .format = "(I2)", .column = 2, .help = 86},
              {.kind = 1, .row = 17, .col = 29, .format = "(I2)", .column = 3, .help = 87},
              {.kind = 6, .row = 17, .col = 10, .format = "(I3)", .column = kRowNumberField, .help = 84}};
  t.default_help = 84;
  // The first three columns match the .column numbers of the typed fields. TZ has no field of its
  // own but is listed as the fourth column because it belongs to the same row.
  t.columns = {integer_column([](std::int32_t k) -> std::int32_t& { return aqvocm.TZH(k); }),
               integer_column([](std::int32_t k) -> std::int32_t& { return aqvocm.TZM(k); }),
               integer_column([](std::int32_t k) -> std::int32_t& { return aqvocm.TZS(k); }),
               real_column([](std::int32_t k) -> float& { return aqvocm.TZ(k); })};
  t.limit = kMaxTimes;
  // Points at NZ itself, so the table and the main mask work on one count.
  t.count = &m.NZ;
  t.visit = kTableVisit;
  t.defaults = {{1, 0.0f}, {2, 0.0f}, {3, 0.0f}};
  t.aids = {{.field = 1, .to = 1, .next_row = true, .from = 1},
            {.field = 2, .to = 2, .next_row = true, .from = 2},
            {.field = 3, .to = 3, .next_row = true, .from = 3}};
  t.aids_beyond_count = true;
  t.limits = {{.field = 1, .value = 0, .bound = kLowerBound}, {.field = 2, .value = 0, .bound = kLowerBound},
              {.field = 3, .value = 0, .bound = kLowerBound}, {.field = 2, .value = 60, .bound = kUpperBound},
              {.field = 3, .value = 60, .bound = kUpperBound}};
  t.checks = {{.field = 3,
               .kind = TableCheckKind::Custom,
               .first = kZeroTime,
               .last = kZeroTime,
               .custom = [](std::int32_t k) {
                 // An exact comparison is enough: TZ comes from whole numbers, and 0 h 0 min 0 s
                 // gives exactly 0. An empty message means the row passes.
                 return aqvocm.TZ(k) == 0.0f ? TableMessage{.first = kZeroTime, .last = kZeroTime} : TableMessage{};
               }}};
  t.plot_fields = {3};
  // The value areas are boxed once the table's mask is defined, before its first field.
  bool boxed = false;
  // Captures a local by reference, which holds only because the table is run before this function
  // returns.
  t.before_field = [&boxed](std::int32_t, std::int32_t) {
    if (boxed) return;
    Vuxe05();
    boxed = true;
  };
  t.after_field = [](std::int32_t k, std::int32_t, std::int32_t) {
    Aqvocm& a = aqvocm;
    // Recomputed after each field, so TZ follows the typed parts: 1 h 30 min 15 s gives 3600 +
    // 1800 + 15 = 5415 seconds. A float holds whole seconds exactly up to 16777216, about 4660
    // hours.
    a.TZ(k) = static_cast<float>(3600.0 * a.TZH(k) + 60.0 * a.TZM(k) + a.TZS(k));
  };
  // Once the table was entered in this call the masks keep their visit flags.
  return table_keeping_visit(t);
}

}  // namespace

void Berart() {
  Paracm& p = paracm;
  Aqvocm& m = aqvocm;
  bool table_entered = false;
  p.LASTFLD = 0;
  p.NAV = 0;
  // A refused count falls back on the value held before, so that value has to be within the hard
  // limit; a 0 would be put back again and again.
  if (m.NZ < 1) m.NZ = 1;
  if (m.KIND == kTransient) split_output_times(m);
  for (;;) {
    // Built anew on each round, since the time table shares the mask arrays in paracm and
    // Chapter_mask has to define them again.
    ChapterMask k = main_mask(table_entered);
    const MaskEnd e = Chapter_mask(k);
    // Cancel skips Chapter_end, which would set NAV to 0, so the caller still finds the cancel
    // code there.
    if (e == MaskEnd::Cancel) return;
    if (e == MaskEnd::Back || m.TC(4) != kTimesTable || m.KIND != kTransient) break;
    table_entered = true;
    const std::int32_t nav = time_table();
    if (nav == kNavCancel) return;
    if (nav != kNavPageBack) break;  // code 5: the main mask again
  }
  Chapter_end();
}

}  // namespace tes
