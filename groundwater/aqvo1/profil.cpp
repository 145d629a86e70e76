// Chapter 2, the boreholes: the count mask (number of boreholes, the value-b switch), the
// list of the boreholes and the mask of each borehole with the table of its layer
// boundaries, beside the plan of the boreholes and the oblique view of the layers.
#include <cstdint>

#include "framework/screen/screen.h"
#include "groundwater/aqvo1/chapter_mask.h"
#include "groundwater/aqvo1/chapters.h"
#include "groundwater/aqvo1/element_table.h"
#include "groundwater/aqvo1/chapter_tables.h"
#include "groundwater/mesh/plan_plots.h"
#include "incl/aqvocm.h"
#include "incl/paracm.h"
#include "legacy/menus.h"

namespace tes {

namespace {

constexpr std::int32_t kCountVisit = 2;
constexpr std::int32_t kListVisit = 4;
constexpr std::int32_t kBoreholeVisit = 19;
constexpr std::int32_t kListTitle = 32;
constexpr std::int32_t kListPrompt = 33;
constexpr std::int32_t kValueBAboveA = 51;      // texts 51 and 52
constexpr std::int32_t kBoundaryAboveLast = 55;  // text 55

// The fields of the borehole mask in entry order, by their number in the mask.
constexpr std::int32_t kFieldAt[9] = {1, 2, kBoreholeX, kBoreholeY, kBoreholeB, kBoreholeTop, kBoreholeA, 8,
                                      kBoreholeBoundary};
constexpr std::int32_t kPlanPositions = 5;
constexpr std::int32_t kFieldOfB = 5;       // position of value b  // the plan while positions 1 to 5 are edited

ChapterMask count_mask(const bool& entered) {
  ChapterMask k;
  k.visit = kCountVisit;
  k.help = 10;
  k.texts = {{41, 6, 33}, {40, 13, 18}, {42, 15, 18}};
  k.fields = {{.kind = 1, .row = 13, .col = 64, .format = "(I2)", .order = 1},
              {.kind = 5, .row = 15, .col = 64, .format = "", .order = 2, .menu = 49050.0f}};
  k.limits = {{.field = 1, .value = 3, .bound = kLimitLower},
              {.field = 1, .value = kMaxBoreholes, .bound = kLimitUpper},
              // The borehole tables have room for 0 to 50.
              {.field = 1, .value = 0, .bound = kLimitLower, .hard = true},
              {.field = 1, .value = kMaxBoreholes, .bound = kLimitUpper, .hard = true}};
  k.following_entered = &entered;
  k.defaults = [] {
    aqvocm.NB = 4;
    aqvocm.IANF = kNo;
  };
  k.load = [] {
    paracm.IV(1) = aqvocm.NB;
    paracm.IV(2) = aqvocm.IANF;
  };
  k.store = [] {
    aqvocm.NB = paracm.IV(1);
    aqvocm.IANF = paracm.IV(2);
  };
  return k;
}

// The aid condition of the layer rows (the table's stored row count is NL).
bool aids_act(std::int32_t r, std::int32_t code) {
  const Paracm& p = paracm;
  const bool fresh = p.NEWFLAG == 1 && p.LSTDONE < p.LSTCUR && p.SCRMARK(r) != 0;
  return (code == kNavAccepted && fresh) || (p.NEWFLAG == 0 && aqvocm.NL == 0);
}

// The mask of borehole b over its layer rows. Returns the navigation code.
std::int32_t borehole_mask(std::int32_t b) {
  Aqvocm& m = aqvocm;
  std::int32_t number = b;
  ElementTable t;
  t.gw_row = 25;
  t.gw_col = 41;
  t.texts = {{32, 5, 12},  {43, 7, 4},   {44, 8, 4},  {45, 9, 4},  {46, 10, 22},
             {47, 11, 4}, {104, 13, 4}, {48, 14, 4}, {53, 16, 3}, {54, 17, 3}};
  t.fields = {{.kind = 27, .row = 7, .col = 28, .format = "(I4)", .column = 1, .help = 16},
              {.kind = 24, .row = 8, .col = 28, .format = "(8A1)", .column = 2, .help = 11},
              {.kind = 22, .row = 9, .col = 28, .format = "(F11.2)", .column = 3, .help = 12},
              {.kind = 22, .row = 10, .col = 28, .format = "(F11.2)", .column = 4, .help = 14},
              {.kind = 22, .row = 12, .col = 28, .format = "(F11.2)", .column = 5, .help = 13},
              {.kind = 22, .row = 13, .col = 28, .format = "(F11.2)", .column = 6, .help = 26},
              {.kind = 22, .row = 14, .col = 28, .format = "(F11.2)", .column = 7, .help = 15},
              {.kind = 9, .row = 18, .col = 3, .format = "(23A1)", .column = 8, .help = 16},
              {.kind = 2, .row = 18, .col = 27, .format = "(F10.2)", .column = 9, .help = 16}};
  t.default_help = 16;
  // The head fields show borehole b whatever the row; the table fields the layer row.
  t.columns = {integer_column([&number](std::int32_t) -> std::int32_t& { return number; }),
               text_column([b](std::int32_t) -> rt::Chars<80>& { return aqvocm.BNAME(b); }),
               real_column([b](std::int32_t) -> float& { return aqvocm.BX(b); }),
               real_column([b](std::int32_t) -> float& { return aqvocm.BY(b); }),
               real_column([b](std::int32_t) -> float& { return aqvocm.BVB(b); }),
               real_column([b](std::int32_t) -> float& { return aqvocm.HT(b, 0); }),
               real_column([b](std::int32_t) -> float& { return aqvocm.BVA(b); }),
               text_column([](std::int32_t r) -> rt::Chars<80>& { return aqvocm.LNAME(r); }),
               real_column([b](std::int32_t r) -> float& { return aqvocm.HT(b, r); })};
  t.limit = kMaxLayers;
  t.count = &m.NL;
  t.visit = kBoreholeVisit;
  t.buttons = false;
  t.row_end = false;
  t.defaults = {{2, 0.0f}};
  if (b == 1) {
    for (std::int32_t c : {3, 4, 5, 6, 7, 9}) t.defaults.emplace_back(c, 0.0f);
  }
  t.limits = {{.field = 3, .value = 0}, {.field = 4, .value = 0}, {.field = 5, .value = 0},
              {.field = 6, .value = 0}, {.field = 7, .value = 0}};
  auto message = [](std::int32_t first, std::int32_t last) { return TableMessage{.first = first, .last = last}; };
  t.checks = {
      {.field = 9,
       .kind = TableCheckKind::Custom,
       .first = kTextBelowLimit,
       .last = kTextBelowLimit,
       .custom = [b, message](std::int32_t r) {
         return aqvocm.HT(b, r) < aqvocm.HT(b, 0) ? message(kTextBelowLimit, kTextBelowLimit) : TableMessage{};
       }},
      {.field = 5,
       .kind = TableCheckKind::Custom,
       .first = kValueBAboveA,
       .last = kValueBAboveA + 1,
       .custom = [b, message](std::int32_t) {
         return borehole_check(b, kBoreholeB, 0) != 0 ? message(kValueBAboveA, kValueBAboveA + 1) : TableMessage{};
       }},
      {.field = 9,
       .kind = TableCheckKind::Custom,
       .first = kBoundaryAboveLast,
       .last = kBoundaryAboveLast,
       .custom = [b, message](std::int32_t r) {
         return borehole_check(b, kBoreholeBoundary, r) != 0 ? message(kBoundaryAboveLast, kBoundaryAboveLast)
                                                             : TableMessage{};
       }},
  };
  t.plot_fields = {4, 7, 9};
  // The layer row in hand: while NL is 0 the oblique view shows the rows up to it.
  std::int32_t row = 1;
  t.plot = [&row] {
    if (paracm.CURPOS <= kPlanPositions) {
      Pprofe();
      return;
    }
    aqvocm.PLOTMODE = aqvocm.NL != 0 ? aqvocm.NL : row;
    Ppsche();
  };
  // Value b is edited only while the values b are given.
  t.before_field = [](std::int32_t, std::int32_t) { paracm.FENAB(kFieldOfB) = aqvocm.IANF != kNo ? 1 : 0; };
  t.after_field = [b, &row](std::int32_t r, std::int32_t field, std::int32_t code) {
    row = r;
    if (field < 1 || field > 9) return;
    if (aids_act(r, code)) borehole_entry_aid(b, kFieldAt[field - 1], r);
  };
  // The borehole was chosen from the list: its mask keeps the visit flag.
  return table_keeping_visit(t);
}

}  // namespace

void borehole_entry_aid(std::int32_t b, std::int32_t field, std::int32_t r) {
  Aqvocm& m = aqvocm;
  const std::int32_t n = b + 1;  // borehole 50 writes into the spare slot
  switch (field) {
    case kBoreholeX: m.BX(n) = m.BX(b); break;
    case kBoreholeB: m.BVB(n) = m.BVB(b); break;
    case kBoreholeY: m.BY(n) = m.BY(b); break;
    case kBoreholeA: m.BVA(n) = m.BVA(b); break;
    case kBoreholeTop: m.HT(n, 0) = m.HT(b, 0); break;
    case kBoreholeBoundary: m.HT(n, r) = m.HT(b, r); break;
    default: break;
  }
}

std::int32_t borehole_check(std::int32_t b, std::int32_t field, std::int32_t r) {
  const Aqvocm& m = aqvocm;
  if (field == kBoreholeB && m.IANF == kYes && m.BVA(b) < m.BVB(b)) return kValueBAboveA;
  if (field == kBoreholeBoundary && r >= 1 && m.HT(b, r) < m.HT(b, r - 1)) return kBoundaryAboveLast;
  return 0;
}

void Profil() {
  Paracm& p = paracm;
  Aqvocm& m = aqvocm;
  bool entered = false;
  p.LASTFLD = 0;
  p.NAV = 0;
  for (;;) {
    // The count mask.
    ChapterMask k = count_mask(entered);
    const MaskEnd e = Chapter_mask(k);
    if (e == MaskEnd::Cancel) return;
    if (e == MaskEnd::Back) break;
    p.NAV = 0;
    p.LSTDONE = -1;
    std::int32_t index = 0;
    // The list of the boreholes, each chosen one in its mask.
    bool to_count = false;
    for (;;) {
      for (std::int32_t b = 1; b <= m.NB; ++b) p.CV(b) = m.BNAME(b);
      Lopmsk(1, index, m.NB, kListTitle, kListPrompt);
      const std::int32_t code = p.NAV;
      if (code == kNavPageBack) {
        to_count = true;
        break;
      }
      if (code == kNavCancel) return;
      if (code == kNavBack) {
        index -= 2;
        continue;
      }
      if (code == kNavForward) index = m.NB;
      if (code == kNavAccepted) {
        if (index < 1 || index > m.NB) {
          index = 0;  // no such borehole: the list again from its first entry
          continue;
        }
        p.LSTCUR = index;
        entered = true;
        Eas();
        const std::int32_t nav = borehole_mask(index);
        if (nav == kNavCancel) return;
        if (nav == kNavPageBack) {
          index -= 2;
          continue;
        }
        p.NAV = 0;
        if (p.LSTDONE < p.LSTCUR) p.LSTDONE = p.LSTCUR;
      }
      // The end test: the last borehole ends the chapter, else the next one is proposed.
      if (index >= m.NB) {
        index = m.NB - 1;
        m.VISIT(kListVisit) = 0;
        m.VISIT(kBoreholeVisit) = 0;
        entered = false;
        break;
      }
    }
    if (!to_count) break;
  }
  Chapter_end();
}

}  // namespace tes
