// The fixed groundwater heights: the table of fixed-height lines (kind 8) and the table of
// fixed-height points (kind 9), each with its own switch as the first field of its mask.
#include <cstdint>

#include "groundwater/aqvo1/element_table.h"
#include "groundwater/aqvo1/elements.h"
#include "groundwater/mesh/mesh.h"
#include "groundwater/mesh/mesh_plots.h"
#include "incl/aqvocm.h"
#include "incl/paracm.h"

namespace tes {

namespace {

constexpr std::int32_t kLines = 8;
constexpr std::int32_t kPoints = 9;
constexpr std::int32_t kLineVisit = 6;
constexpr std::int32_t kPointVisit = 7;

// A new model starts a table's switch at 2; a switch that is not 1 counts as 2.
void settle_switch(std::int32_t kind, std::int32_t visit) {
  Aqvocm& m = aqvocm;
  if (m.VISIT(visit) == 1) m.KSW(kind) = kNo;
  if (m.KSW(kind) != kYes) m.KSW(kind) = kNo;
}

ElementTable common(std::int32_t kind, std::int32_t visit) {
  ElementTable t;
  t.plot = [] { Pkonel(); };
  t.columns = element_columns(kind);
  t.limit = kElementRows[kind - 1];
  t.count = &aqvocm.KCNT(kind);
  t.visit = visit;
  t.switch_value = &aqvocm.KSW(kind);
  t.first_plot_only_when_on = true;
  for (std::int32_t c = 1; c <= kElementColumns[kind - 1]; ++c) t.defaults.emplace_back(c, 0.0f);
  return t;
}

ElementTable line_table() {
  ElementTable t = common(kLines, kLineVisit);
  t.gw_row = 16;
  t.gw_col = 38;
  t.texts = {{57, 7, 8}, {60, 18, 19}, {59, 19, 9}, {58, 20, 12}, {438, 9, 4}};
  t.default_help = 27;
  t.fields.push_back({.kind = 26, .row = 9, .col = 34, .column = kSwitchField});
  constexpr std::int32_t kCols[6] = {9, 18, 30, 39, 51, 63};
  constexpr std::int32_t kHelps[6] = {150, 151, 152, 153, 21, 22};
  for (std::int32_t c = 1; c <= 6; ++c) {
    t.fields.push_back({.kind = 2, .row = 21, .col = kCols[c - 1], .format = "(F8.2)", .column = c, .help = kHelps[c - 1]});
  }
  // Fields 2..7 edit columns 1..6.
  t.aids = {{2, 3, false, 1}, {3, 4, false, 2}, {4, 1, true, 3}, {5, 2, true, 4}, {6, 6, false, 5}, {7, 5, true, 6}};
  for (std::int32_t f = 2; f <= 7; ++f) t.limits.push_back({f, 0.0f});
  t.checks = {{5, TableCheckKind::Slope, 404, 405, true, {}}, {5, TableCheckKind::Connection, 512, 513, false, {}}};
  t.plot_fields = {5};
  t.back_reaches_head = false;
  return t;
}

ElementTable point_table() {
  ElementTable t = common(kPoints, kPointVisit);
  t.gw_row = 25;
  t.gw_col = 40;
  t.texts = {{441, 6, 11}, {443, 10, 3}, {442, 11, 3}, {439, 8, 4}};
  t.default_help = 28;
  t.fields.push_back({.kind = 26, .row = 8, .col = 33, .column = kSwitchField});
  t.fields.push_back({.kind = 6, .row = 12, .col = 3, .format = "(I3)", .column = kRowNumberField});
  constexpr std::int32_t kCols[3] = {10, 19, 28};
  for (std::int32_t c = 1; c <= 3; ++c) {
    t.fields.push_back({.kind = 2, .row = 12, .col = kCols[c - 1], .format = "(F8.2)", .column = c, .help = 153 + c});
  }
  // Fields 3..5 edit columns 1..3; the height is not limited.
  t.aids = {{3, 1, true, 1}, {4, 2, true, 2}, {5, 3, true, 3}};
  t.limits = {{3, 0.0f}, {4, 0.0f}};
  t.plot_fields = {4};
  return t;
}

}  // namespace

void Fixgwh() {
  Paracm& p = paracm;
  p.LASTFLD = 0;
  p.NAV = 0;
  std::int32_t silent = 0;
  Minetz(silent);
  for (;;) {
    settle_switch(kLines, kLineVisit);
    ElementTable lines = line_table();
    std::int32_t back = 0;
    Element_table(lines, back);
    if (p.NAV == kNavCancel) return;
    if (back == 1) break;  // code 5 in the line table leaves the chapter

    settle_switch(kPoints, kPointVisit);
    ElementTable points = point_table();
    Element_table(points, back);
    if (p.NAV == kNavCancel) return;
    if (back == 0) break;  // code 5 in the point table shows the lines again
  }
  p.NAV = 0;
  p.LSTCUR = 1;
  p.LSTDONE = -1;
  for (std::int32_t s = 1; s <= 100; ++s) p.SCRMARK(s) = kFreeSlot;
}

}  // namespace tes
