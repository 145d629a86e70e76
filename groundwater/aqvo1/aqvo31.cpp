// Chapter 8, the output options: the output switches with the isoline counts, the flags of
// the output times (a transient computation) and the section table (section plots on),
// whose sections snap to the mesh lines.
#include <cstdint>

#include "framework/screen/screen.h"
#include "groundwater/aqvo1/chapter_mask.h"
#include "groundwater/aqvo1/chapters.h"
#include "groundwater/aqvo1/element_table.h"
#include "groundwater/aqvo1/chapter_tables.h"
#include "groundwater/mesh/mesh.h"
#include "groundwater/mesh/plan_plots.h"
#include "groundwater/model/gw_model.h"
#include "incl/aqvocm.h"
#include "incl/paracm.h"

namespace tes {

namespace {

constexpr std::int32_t kSwitchesVisit = 26;
constexpr std::int32_t kTimesVisit = 27;
constexpr std::int32_t kSectionsVisit = 28;
constexpr std::int32_t kSectionsSwitch = 14;
constexpr std::int32_t kOutsideMesh = 501;  // texts 501 and 502
constexpr std::int32_t kNoLineShown = -1;   // the mesh drawn with no section emphasised

bool used(std::int32_t kind) { return aqvocm.KSW(kind) != kNo; }

// Field i of mask 1: switches 1..12, isoline count 1, switch 13, isoline count 2, switch 14.
std::int32_t& switch_value(std::int32_t i) {
  Aqvocm& m = aqvocm;
  if (i <= 12) return m.SW(i);
  switch (i) {
    case 13: return m.OV(1);
    case 14: return m.SW(13);
    case 15: return m.OV(2);
    default: return m.SW(14);
  }
}

ChapterMask switch_mask() {
  ChapterMask k;
  k.visit = kSwitchesVisit;
  k.help = 100;
  k.texts = {{138, 5, 31}, {133, 7, 3},   {145, 7, 42},  {134, 9, 5},   {136, 10, 5},  {139, 11, 5},
             {140, 12, 5}, {141, 13, 5},  {142, 14, 5},  {135, 16, 3},  {137, 18, 5},  {143, 19, 5},
             {144, 20, 18}, {146, 9, 44}, {147, 10, 44}, {148, 11, 44}, {149, 13, 42}, {150, 15, 44},
             {151, 16, 46}, {152, 18, 44}, {153, 19, 44}, {151, 19, 46}, {154, 21, 44}};
  const std::int32_t left_rows[8] = {9, 10, 11, 12, 13, 14, 18, 20};
  for (std::int32_t r : left_rows) k.fields.push_back({.kind = 11, .row = r, .col = 29});
  for (std::int32_t r : {9, 10, 11, 15}) k.fields.push_back({.kind = 11, .row = r, .col = 70});
  k.fields.push_back({.kind = 1, .row = 16, .col = 70, .format = "(I2)"});
  k.fields.push_back({.kind = 11, .row = 18, .col = 70});
  k.fields.push_back({.kind = 1, .row = 19, .col = 70, .format = "(I2)"});
  k.fields.push_back({.kind = 11, .row = 21, .col = 70});
  for (std::size_t i = 0; i < k.fields.size(); ++i) k.fields[i].help = 101 + static_cast<std::int32_t>(i);
  k.back_over_boxes = true;
  k.defaults = [] {
    Aqvocm& m = aqvocm;
    for (std::int32_t s = 1; s <= 12; ++s) m.SW(s) = kYes;
    m.SW(13) = m.SW(14) = kNo;
    m.OV(1) = m.OV(2) = 5;
  };
  k.enable = [] {
    Paracm& p = paracm;
    const Aqvocm& m = aqvocm;
    bool contour = false;
    for (std::int32_t kind = 1; kind <= 7; ++kind) contour = contour || used(kind);
    p.FENAB(4) = contour ? 1 : 0;
    p.FENAB(5) = used(8) || used(9) ? 1 : 0;
    p.FENAB(10) = used(7) ? 1 : 0;
    p.FENAB(11) = used(4) || used(5) ? 1 : 0;
    p.FENAB(13) = m.SW(12) != kNo ? 1 : 0;
    p.FENAB(15) = m.SW(13) != kNo ? 1 : 0;
  };
  k.load = [] {
    for (std::int32_t i = 1; i <= 16; ++i) paracm.IV(i) = switch_value(i);
  };
  k.store = [] {
    for (std::int32_t i = 1; i <= 16; ++i) switch_value(i) = paracm.IV(i);
  };
  return k;
}

// The output-time table: one row per output time, the time shown and its flag edited.
std::int32_t output_time_table() {
  Aqvocm& m = aqvocm;
  split_output_times(m);
  ElementTable t;
  t.texts = {{167, 6, 22}, {168, 8, 16}, {169, 9, 16}};
  t.fields = {{.kind = 6, .row = 10, .col = 21, .format = "(I3)", .column = kRowNumberField, .help = 131},
              {.kind = 6, .row = 10, .col = 35, .format = "(I3)", .column = 1, .help = 131},
              {.kind = 6, .row = 10, .col = 39, .format = "(I2)", .column = 2, .help = 131},
              {.kind = 6, .row = 10, .col = 42, .format = "(I2)", .column = 3, .help = 131},
              {.kind = 11, .row = 10, .col = 56, .format = "", .column = 4, .help = 131}};
  t.default_help = 131;
  t.columns = {integer_column([](std::int32_t k) -> std::int32_t& { return aqvocm.TZH(k); }),
               integer_column([](std::int32_t k) -> std::int32_t& { return aqvocm.TZM(k); }),
               integer_column([](std::int32_t k) -> std::int32_t& { return aqvocm.TZS(k); }),
               integer_column([](std::int32_t k) -> std::int32_t& { return aqvocm.TZF(k); })};
  // Exactly one row per output time: the times belong to the time control.
  t.limit = kMaxTimes;
  t.count = &m.NZ;
  t.visit = kTimesVisit;
  t.buttons = false;
  t.row_end = false;
  t.defaults = {{4, static_cast<float>(kYes)}};
  std::int32_t back = 0;
  Element_table(t, back);
  return paracm.NAV;
}

// The section table over the mesh plot. Returns the navigation code, or kMeshFailed.
constexpr std::int32_t kMeshFailed = -1;
std::int32_t section_table() {
  Aqvocm& m = aqvocm;
  ElementTable t;
  t.gw_row = 25;
  t.gw_col = 41;
  t.texts = {{495, 7, 13}, {496, 10, 9}, {497, 11, 4}, {498, 12, 4}};
  t.fields = {{.kind = 6, .row = 13, .col = 4, .format = "(I3)", .column = kRowNumberField},
              {.kind = 2, .row = 13, .col = 16, .format = "(F8.2)", .column = 1, .help = 24},
              {.kind = 5, .row = 13, .col = 27, .format = "", .column = 2, .help = 25, .menu = 499500.0f}};
  t.default_help = 23;
  t.columns = {real_column([](std::int32_t s) -> float& { return aqvocm.SECTA(s); }),
               integer_column([](std::int32_t s) -> std::int32_t& { return aqvocm.SECTB(s); }),
               integer_column([](std::int32_t s) -> std::int32_t& { return aqvocm.SECTC(s); })};
  t.limit = kMaxSections;
  t.count = &m.NSECT;
  t.visit = kSectionsVisit;
  // Row 1 of a new input: the middle of the mesh, along a mesh column.
  const double middle = (static_cast<double>(m.XC(1)) + static_cast<double>(m.XC(m.NX + 1))) / 2.0;
  t.defaults = {{1, static_cast<float>(middle)}, {2, 2.0f}};
  t.aids = {{.field = 2, .to = 1, .next_row = true, .from = 1}};
  t.limits = {{.field = 2, .value = 0.0f, .bound = kLowerBound}};
  t.checks = {{.field = 1,
               .kind = TableCheckKind::Custom,
               .first = kOutsideMesh,
               .last = kOutsideMesh + 1,
               .custom = [](std::int32_t s) {
                 const Aqvocm& a = aqvocm;
                 const bool beyond = a.SECTB(s) == 1 ? a.SECTA(s) > a.YN(1, a.NY + 1) : a.SECTA(s) > a.XC(a.NX + 1);
                 return beyond ? TableMessage{.first = kOutsideMesh, .last = kOutsideMesh + 1} : TableMessage{};
               }}};
  t.plot_fields = {3};
  std::int32_t shown = kNoLineShown;
  t.plot = [&shown] {
    aqvocm.PLOTMODE = shown;
    Pverti();
  };
  t.after_field = [&shown](std::int32_t s, std::int32_t, std::int32_t) {
    aqvocm.SECTC(s) = section_line(aqvocm.SECTA(s), aqvocm.SECTB(s));
    shown = aqvocm.SECTC(s);
  };
  // The mesh the sections lie on; a mesh that cannot be generated ends the chapter (the
  // mesh routines have shown their messages).
  m.STATE = 0;
  std::int32_t silent = kMeshSilent;
  Netzgn(silent);
  if (m.STATE != 0) return kMeshFailed;
  std::int32_t back = 0;
  Element_table(t, back);
  return paracm.NAV;
}

}  // namespace

std::int32_t section_line(float coordinate, std::int32_t direction) {
  const Aqvocm& m = aqvocm;
  std::int32_t line = 0;
  float best = 1e11f;
  const double c = coordinate;
  // One interval a..b of the mesh lines `first` and first + 1; the strictly nearer end wins.
  auto test = [&](float a, float b, std::int32_t first) {
    if (a > c || c > b) return;
    if (c - a < best) {
      line = first;
      best = static_cast<float>(c - a);
    }
    if (b - c < best) {
      line = first + 1;
      best = static_cast<float>(b - c);
    }
  };
  if (direction == 1) {
    for (std::int32_t i = 1; i <= m.NY; ++i) test(m.YN(1, i), m.YN(1, i + 1), i);
  } else {
    for (std::int32_t j = 1; j <= m.NX; ++j) test(m.XC(j), m.XC(j + 1), m.NY + 1 + j);
  }
  return line;
}

void Aqvo31() {
  Paracm& p = paracm;
  Aqvocm& m = aqvocm;
  p.LASTFLD = 0;
  p.NAV = 0;
  m.STATE = 0;
  enum class Step { Switches, AfterSwitches, Times, Sections } step = Step::Switches;
  for (;;) {
    switch (step) {
      case Step::Switches: {
        ChapterMask k = switch_mask();
        const MaskEnd e = Chapter_mask(k);
        if (e == MaskEnd::Cancel) return;
        if (e == MaskEnd::Back) {
          Chapter_end();
          return;
        }
        step = Step::AfterSwitches;
        break;
      }
      case Step::AfterSwitches:
        if (m.KIND != kTransient && (p.NAV == kNavPageBack || p.NAV == kNavBack)) {
          step = Step::Switches;
        } else {
          step = m.KIND == kTransient ? Step::Times : Step::Sections;
        }
        break;
      case Step::Times: {
        const std::int32_t nav = output_time_table();
        if (nav == kNavCancel) return;
        step = nav == kNavPageBack ? Step::Switches : Step::Sections;
        break;
      }
      case Step::Sections: {
        if (m.SW(kSectionsSwitch) != kYes) {
          Chapter_end();
          return;
        }
        const std::int32_t nav = section_table();
        if (nav == kNavCancel || nav == kMeshFailed) return;
        if (nav == kNavPageBack) {
          step = Step::AfterSwitches;
          break;
        }
        Chapter_end();
        return;
      }
    }
  }
}

}  // namespace tes
