// Chapter 3, the triangle net: the table of the triangles' corners (borehole numbers)
// beside the plot of the net; a yes/no field above the table replaces the net by one
// generated over the boreholes.
#include <cstdint>

#include "groundwater/aqvo1/chapter_mask.h"
#include "groundwater/aqvo1/chapters.h"
#include "groundwater/aqvo1/element_table.h"
#include "groundwater/aqvo1/chapter_tables.h"
#include "groundwater/mesh/mesh.h"
#include "groundwater/mesh/plan_plots.h"
#include "incl/aqvocm.h"
#include "incl/paracm.h"

namespace tes {

namespace {

constexpr std::int32_t kTriangleVisit = 18;
constexpr std::int32_t kEqualCorners = 74;
constexpr std::int32_t kAnswerField = 1;

// A corner outside 1..NB would index past the boreholes: refused on every entry.
TableCheck corner_range(std::int32_t field, std::int32_t column) {
  return {.field = field,
          .kind = TableCheckKind::Custom,
          .first = kTextBelowLimit,
          .last = kTextBelowLimit,
          .counted = false,
          .custom = [column](std::int32_t t) {
            const Aqvocm& m = aqvocm;
            const std::int32_t c = column == 1 ? m.TRI1(t) : column == 2 ? m.TRI2(t) : m.TRI3(t);
            if (c < 1) return TableMessage{.first = kTextBelowLimit, .last = kTextBelowLimit, .counted = false};
            if (c > m.NB) return TableMessage{.first = kTextAboveLimit, .last = kTextAboveLimit, .counted = false};
            return TableMessage{};
          }};
}

}  // namespace

std::int32_t triangle_check(std::int32_t t) {
  const Aqvocm& m = aqvocm;
  const std::int32_t a = m.TRI1(t), b = m.TRI2(t), c = m.TRI3(t);
  return a == b || b == c || a == c ? kEqualCorners : 0;
}

void Drnetz() {
  Aqvocm& m = aqvocm;
  for (;;) {
    std::int32_t answer = kNo;  // automatic generation: 2 whenever the chapter starts
    bool generated = false;
    std::int32_t generated_count = 0;
    ElementTable t;
    t.gw_row = 25;
    t.gw_col = 37;
    t.texts = {{73, 5, 16}, {323, 7, 4}, {70, 9, 4}, {71, 10, 4}, {72, 12, 4}};
    t.fields = {{.kind = 26, .row = 7, .col = 33, .format = "", .column = 4, .help = 17},
                {.kind = 6, .row = 13, .col = 6, .format = "(I3)", .column = kRowNumberField, .help = 17},
                {.kind = 1, .row = 13, .col = 17, .format = "(I2)", .column = 1, .help = 17},
                {.kind = 1, .row = 13, .col = 24, .format = "(I2)", .column = 2, .help = 17},
                {.kind = 1, .row = 13, .col = 31, .format = "(I2)", .column = 3, .help = 17}};
    t.default_help = 17;
    t.columns = {integer_column([](std::int32_t r) -> std::int32_t& { return aqvocm.TRI1(r); }),
                 integer_column([](std::int32_t r) -> std::int32_t& { return aqvocm.TRI2(r); }),
                 integer_column([](std::int32_t r) -> std::int32_t& { return aqvocm.TRI3(r); }),
                 // The answer stands above the rows: every row shows the one value.
                 integer_column([&answer](std::int32_t) -> std::int32_t& { return answer; })};
    t.limit = kMaxTriangles;
    t.count = &m.NT;
    t.visit = kTriangleVisit;
    t.defaults = {{1, 1.0f}, {2, 2.0f}, {3, 3.0f}};
    t.aids = {{.field = 3, .to = 1, .next_row = true, .from = 1},
              {.field = 4, .to = 2, .next_row = true, .from = 2},
              {.field = 5, .to = 3, .next_row = true, .from = 3}};
    t.checks = {corner_range(3, 1), corner_range(4, 2), corner_range(5, 3),
                {.field = 5,
                 .kind = TableCheckKind::Custom,
                 .first = kEqualCorners,
                 .last = kEqualCorners,
                 .custom = [](std::int32_t r) {
                   return triangle_check(r) != 0 ? TableMessage{.first = kEqualCorners, .last = kEqualCorners}
                                                 : TableMessage{};
                 }}};
    t.plot_fields = {5};
    t.plot = [] {
      aqvocm.PLOTMODE = 1;
      Pdreie();
    };
    t.back_reaches_head = false;
    // A deleted only row clears the answer with the corners: it shows as no.
    t.before_field = [&answer](std::int32_t, std::int32_t) {
      if (answer != kYes) answer = kNo;
    };
    t.after_field = [&](std::int32_t, std::int32_t field, std::int32_t) {
      if (field != kAnswerField || answer != kYes) return;
      // The generated net replaces the table; the chapter starts again to show it.
      Gendrk();
      m.VISIT(kTriangleVisit) = 0;
      generated = true;
      generated_count = m.NT;
      paracm.NAV = kNavForward;
    };
    std::int32_t back = 0;
    Element_table(t, back);
    if (generated) {
      m.NT = generated_count;
      continue;
    }
    if (paracm.NAV == kNavCancel) return;
    break;
  }
  Chapter_end();
}

}  // namespace tes
