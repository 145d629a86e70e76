// The contour elements: the switch mask of the seven kinds, the list of the kinds switched
// on and the element table of each kind (Konel1 .. Konel7).
#include <cstdint>
#include <vector>

#include "framework/screen/screen.h"
#include "groundwater/aqvo1/element_table.h"
#include "groundwater/aqvo1/elements.h"
#include "groundwater/mesh/mesh.h"
#include "groundwater/mesh/mesh_plots.h"
#include "incl/aqvocm.h"
#include "incl/gracom.h"
#include "incl/paracm.h"
#include "legacy/catalogue.h"
#include "legacy/graphics.h"
#include "legacy/menus.h"
#include "legacy/pages.h"

namespace tes {

namespace {

constexpr std::int32_t kContourKinds = 7;
constexpr std::int32_t kSwitchVisit = 8;        // VISIT of the switch mask; kind k's table: 8 + k
constexpr std::int32_t kTitleText = 81;         // title of the switch mask and the list; 81 + k names kind k
constexpr std::int32_t kListTitleText = 423;
constexpr std::int32_t kSwitchHelp = 19;        // default help of the switch mask
constexpr std::int32_t kFirstSwitchHelp = 38;   // help of switch k: 37 + k
constexpr std::int32_t kYesNoMenu = 49050;      // texts 49 ("ja") and 50 ("nein")

// A table column on the field row: its screen column and format.
struct Place {
  std::int32_t col;
  const char* format;
};

// One kind's member table. Aids, limits, checks and plots name table columns; the fields
// follow from the places (a row-number field first when there is one).
struct Kind {
  std::int32_t gw_row, gw_col;
  std::vector<TableText> texts;
  std::int32_t field_row;
  std::int32_t number_col;  // column of the "(I3)" row-number field, 0 = none
  std::vector<Place> places;  // table columns 1, 2, ... in order
  std::int32_t choice_col;    // column of the yes/no choice for table column 9 (kind 2), 0 = none
  std::vector<std::int32_t> helps;  // help numbers of the data fields
  std::int32_t default_help;
  std::vector<std::pair<std::int32_t, float>> defaults;
  std::vector<TableAid> aids;             // field = the column entered
  std::vector<TableLimit> limits;         // field = the column limited
  std::vector<TableCheck> checks;         // field = the column after which the check runs
  std::vector<std::int32_t> plots;        // columns
};

constexpr const char* F82 = "(F8.2)";
constexpr const char* F72 = "(F7.2)";
constexpr const char* F83 = "(F8.3)";

std::vector<std::pair<std::int32_t, float>> zeros(std::int32_t n) {
  std::vector<std::pair<std::int32_t, float>> d;
  for (std::int32_t c = 1; c <= n; ++c) d.emplace_back(c, 0.0f);
  return d;
}
std::vector<TableLimit> at_zero(std::int32_t n) {
  std::vector<TableLimit> l;
  for (std::int32_t c = 1; c <= n; ++c) l.push_back({c, 0.0f});
  return l;
}

// The aids of the quadrilaterals (kinds 2 to 4).
const std::vector<TableAid> kQuadAids = {{1, 3, false, 1}, {2, 4, false, 2}, {3, 1, true, 3},
                                         {4, 2, true, 4}, {5, 6, false, 5}, {6, 5, true, 6}};

std::vector<TableAid> plus(std::vector<TableAid> a, const TableAid& more) {
  a.push_back(more);
  return a;
}

std::vector<TableCheck> quad_checks(std::int32_t right_text) {
  return {{3, TableCheckKind::RightOfLeft, right_text, right_text, true, {}}, {6, TableCheckKind::Edge, 100, 100, true, {}}};
}

const Kind& kind_table(std::int32_t k) {
  static const Kind kKinds[kContourKinds] = {
      // 1: lines with a band width, levels and a coefficient.
      {16, 37, {{89, 9, 13}, {90, 18, 9}, {91, 19, 6}, {92, 20, 3}}, 21, 0,
       {{3, F82}, {13, F82}, {23, F82}, {33, F82}, {43, F82}, {53, F72}, {62, F72}, {70, F83}}, 0,
       {46, 47, 48, 49, 50, 51, 52, 53}, 45,
       [] {
         auto d = zeros(8);
         d[4].second = 0.01f;
         return d;
       }(),
       {{1, 3, false, 1}, {2, 4, false, 2}, {3, 1, true, 3}, {4, 2, true, 4}, {5, 5, true, 5}, {6, 7, false, 6},
        {7, 6, true, 7}, {8, 8, true, 8}},
       [] {
         auto l = at_zero(8);
         l[4].value = 0.001f;
         return l;
       }(),
       {{4, TableCheckKind::Slope, 93, 94, true, {}}}, {4}},
      // 2: quadrilateral areas with a value and a yes/no choice.
      {16, 37, {{95, 9, 16}, {96, 18, 16}, {97, 19, 9}, {98, 20, 6}}, 21, 0,
       {{6, F82}, {15, F82}, {24, F82}, {33, F82}, {42, F82}, {51, F82}, {60, F72}}, 69,
       {55, 56, 57, 58, 59, 60, 61, 63}, 54,
       [] {
         auto d = zeros(7);
         d.emplace_back(9, 1.0f);
         return d;
       }(),
       kQuadAids, {}, quad_checks(99), {5, 6}},
      // 3: quadrilateral areas with a value.
      {16, 37, {{123, 9, 16}, {124, 19, 8}, {125, 20, 5}, {126, 18, 15}}, 21, 0,
       {{5, F82}, {14, F82}, {25, F82}, {34, F82}, {45, F82}, {56, F82}, {67, F82}}, 0,
       {65, 66, 67, 68, 69, 70, 71}, 64, zeros(7), plus(kQuadAids, {7, 7, true, 7}), at_zero(7), quad_checks(101),
       {5, 6}},
      // 4: quadrilaterals of geometry only.
      {16, 37, {{127, 9, 13}, {128, 20, 9}, {129, 19, 9}, {130, 18, 9}}, 21, 9,
       {{13, F82}, {22, F82}, {34, F82}, {43, F82}, {55, F82}, {67, F82}}, 0, {89, 90, 91, 92, 93, 94}, 88, zeros(6),
       kQuadAids, at_zero(6), quad_checks(131), {5, 6}},
      // 5: lines of geometry only.
      {16, 37, {{400, 9, 11}, {401, 20, 23}, {402, 19, 23}, {403, 18, 23}}, 21, 23,
       {{27, F82}, {36, F82}, {47, F82}, {56, F82}}, 0, {95, 96, 97, 98}, 95, zeros(4),
       {{1, 3, false, 1}, {2, 4, false, 2}, {3, 1, true, 3}, {4, 2, true, 4}}, at_zero(4),
       {{4, TableCheckKind::Slope, 404, 405, true, {}}, {4, TableCheckKind::Connection, 487, 488, false, {}}}, {4}},
      // 6: points with a source value.
      {25, 40, {{406, 6, 12}, {407, 10, 3}, {408, 9, 3}, {409, 8, 12}}, 11, 3, {{7, F82}, {16, F82}, {27, F83}}, 0,
       {143, 144, 145}, 69, zeros(3), {{1, 1, true, 1}, {2, 2, true, 2}, {3, 3, true, 3}}, at_zero(2), {}, {2}},
      // 7: points of geometry only.
      {25, 37, {{410, 6, 9}, {411, 9, 5}, {412, 8, 5}}, 10, 5, {{12, F82}, {22, F82}}, 0, {147, 147}, 146, zeros(2),
       {{1, 1, true, 1}, {2, 2, true, 2}}, at_zero(2), {}, {2}},
  };
  return kKinds[k - 1];
}

// The description of kind k's table, with the member table's columns turned into fields.
ElementTable describe(std::int32_t k) {
  const Kind& d = kind_table(k);
  ElementTable t;
  t.gw_row = d.gw_row;
  t.gw_col = d.gw_col;
  t.texts = d.texts;
  t.default_help = d.default_help;
  t.plot = [] { Pkonel(); };
  t.columns = element_columns(k);
  t.limit = kElementRows[k - 1];
  t.count = &aqvocm.KCNT(k);
  t.visit = kSwitchVisit + k;
  t.defaults = d.defaults;

  const std::int32_t shift = d.number_col != 0 ? 1 : 0;
  if (d.number_col != 0) {
    t.fields.push_back({.kind = 6, .row = d.field_row, .col = d.number_col, .format = "(I3)", .column = kRowNumberField});
  }
  for (std::size_t c = 0; c < d.places.size(); ++c) {
    t.fields.push_back({.kind = 2, .row = d.field_row, .col = d.places[c].col, .format = d.places[c].format,
                        .column = static_cast<std::int32_t>(c + 1), .help = d.helps[c]});
  }
  constexpr std::int32_t kChoiceColumn = 9;
  if (d.choice_col != 0) {
    t.fields.push_back({.kind = 5, .row = d.field_row, .col = d.choice_col, .column = kChoiceColumn,
                        .help = d.helps.back(), .menu = static_cast<float>(kYesNoMenu)});
  }
  // The data field of table column c.
  auto field_of = [&](std::int32_t c) {
    if (c == kChoiceColumn && d.choice_col != 0) return static_cast<std::int32_t>(t.fields.size());
    return c + shift;
  };
  for (TableAid a : d.aids) {
    a.field = field_of(a.field);
    t.aids.push_back(a);
  }
  for (TableLimit l : d.limits) {
    l.field = field_of(l.field);
    t.limits.push_back(l);
  }
  for (TableCheck c : d.checks) {
    c.field = field_of(c.field);
    t.checks.push_back(c);
  }
  for (const std::int32_t c : d.plots) t.plot_fields.push_back(field_of(c));
  return t;
}

void run_kind(std::int32_t k, std::int32_t& back) {
  ElementTable t = describe(k);
  Element_table(t, back);
}

void clear_marks(std::int32_t value) {
  for (std::int32_t s = 1; s <= 100; ++s) paracm.SCRMARK(s) = value;
}

// Where Konele goes next.
enum class Step { SwitchMask, List, End, Return };

struct Chapter {
  bool chosen = false;  // an entry of the kind list was chosen in this call

  // The switch mask; returns where to go on.
  Step switch_mask() {
    Paracm& p = paracm;
    Aqvocm& m = aqvocm;
    std::int32_t draw = 1;
    p.NEWFLAG = m.VISIT(kSwitchVisit);
    std::int32_t silent = 0;
    Minetz(silent);
    gracom.GWROW = 0;
    gracom.GWCOL = 0;
    p.NTXT = kContourKinds + 1;
    p.TXT(1) = kTitleText;
    p.TROW(1) = 6;
    p.TCOL(1) = 30;
    p.NFLD = kContourKinds;
    for (std::int32_t k = 1; k <= kContourKinds; ++k) {
      p.TXT(k + 1) = kTitleText + k;
      p.TROW(k + 1) = 7 + 2 * k;
      p.TCOL(k + 1) = 18;
      p.FKIND(k) = 11;
      p.FROW(k) = 7 + 2 * k;
      p.FCOL(k) = 57;
      p.FMT(k) = "";
      p.FORD(k) = k;
      p.FDIS(k) = 0;
    }
    Vuxe01(kSwitchHelp, p.NFLD, p.FHELP, p.FENAB, p.FORD, p.INVORD, p.FMARK, p.FEDIT);
    for (std::int32_t k = 1; k <= kContourKinds; ++k) p.FHELP(k) = kFirstSwitchHelp + k - 1;
    if (p.NEWFLAG == 1 && p.LSTDONE < p.LSTCUR) {
      for (std::int32_t k = 1; k <= kContourKinds; ++k) m.KSW(k) = kNo;
    }
    Eas();
    p.FRESH = 1;
    Vuxe04();
    p.CURPOS = 0;

    std::int32_t pos = 1;
    for (;;) {
      p.NAV = 0;
      if (p.LASTFLD != 0) pos = kContourKinds;
      for (std::int32_t k = 1; k <= kContourKinds; ++k) p.IV(k) = m.KSW(k);
      if (p.CURPOS != 0) p.CURPOS = pos;
      VXMSK2A({}, 0, draw, 0);
      pos = p.CURPOS;
      for (std::int32_t k = 1; k <= kContourKinds; ++k) m.KSW(k) = p.IV(k);
      const std::int32_t code = p.NAV;
      bool end_keys = false;
      if (code == kNavAccepted || code == kNavNext) {
        if (++pos > kContourKinds) end_keys = true;
      } else if (code == kNavBack) {
        pos = previous_enabled(pos);
      } else if (code == kNavCancel) {
        return Step::Return;
      } else if (code == kNavPageBack) {
        Eas();
        if (!chosen) m.VISIT(kSwitchVisit) = 0;
        return Step::End;
      } else {
        end_keys = true;
      }
      if (!end_keys) continue;
      std::int32_t key = 0;
      Endc(draw, key);
      if (key == kNavBack) {
        pos = previous_enabled(kContourKinds + 1);
      } else if (key == kNavCancel) {
        return Step::Return;
      } else if (key == kNavPageBack) {
        pos = 1;
      } else {
        return Step::List;
      }
    }
  }

  static std::int32_t previous_enabled(std::int32_t pos) {
    std::int32_t back = pos - 1;
    while (back > 1 && paracm.FENAB(paracm.INVORD(back)) <= 0) --back;
    return std::max(back, 1);
  }

  Step list() {
    Paracm& p = paracm;
    Aqvocm& m = aqvocm;
    if (!chosen) m.VISIT(kSwitchVisit) = 0;
    p.NAV = 0;
    bool any = false;
    for (std::int32_t k = 1; k <= kContourKinds; ++k) any = any || m.KSW(k) == kYes;
    if (!any) return Step::End;
    p.LSTDONE = -1;
    std::int32_t index = 0;
    for (;;) {
      std::vector<std::int32_t> kinds;
      for (std::int32_t k = 1; k <= kContourKinds; ++k) {
        if (m.KSW(k) != kNo) kinds.push_back(k);
      }
      const auto count = static_cast<std::int32_t>(kinds.size());
      for (std::int32_t n = 1; n <= count; ++n) {
        rt::Chars<80> text;
        std::int32_t length = 0;
        ExtvuxA(kTitleText + kinds[static_cast<std::size_t>(n - 1)], text.ref(), length);
        p.CV(n) = text;
      }
      Lopmsk(1, index, count, kTitleText, kListTitleText);
      const std::int32_t code = p.NAV;
      if (code == kNavPageBack) return Step::SwitchMask;
      if (code == kNavCancel) return Step::Return;
      if (code == kNavBack) {
        index -= 2;
        continue;
      }
      if (code == kNavForward) index = count;
      if (code == kNavAccepted) {
        if (index < 1 || index > count) {
          index = 0;  // no such entry: the list again from its first entry
          continue;
        }
        p.LSTCUR = index;
        chosen = true;
        std::int32_t back = 0;
        open_kind(kinds[static_cast<std::size_t>(index - 1)], back);
        if (p.NAV == kNavCancel) return Step::Return;
        if (back == 1) {
          index -= 2;
          continue;
        }
        p.LSTDONE = std::max(p.LSTDONE, p.LSTCUR);
      }
      if (index >= count) return Step::End;
    }
  }

  static void open_kind(std::int32_t k, std::int32_t& back) {
    switch (k) {
      case 1: Konel1(back); break;
      case 2: Konel2(back); break;
      case 3: Konel3(back); break;
      case 4: Konel4(back); break;
      case 5: Konel5(back); break;
      case 6: Konel6(back); break;
      default: Konel7(back); break;
    }
  }
};

}  // namespace

void Konel1(std::int32_t& back) { run_kind(1, back); }
void Konel2(std::int32_t& back) { run_kind(2, back); }
void Konel3(std::int32_t& back) { run_kind(3, back); }
void Konel4(std::int32_t& back) { run_kind(4, back); }
void Konel5(std::int32_t& back) { run_kind(5, back); }
void Konel6(std::int32_t& back) { run_kind(6, back); }
void Konel7(std::int32_t& back) { run_kind(7, back); }

void Konele() {
  Paracm& p = paracm;
  Chapter c;
  p.LASTFLD = 0;
  p.NAV = 0;
  Step step = Step::SwitchMask;
  while (step == Step::SwitchMask || step == Step::List) {
    step = step == Step::SwitchMask ? c.switch_mask() : c.list();
  }
  if (step == Step::End) {
    p.MSGANS = 0;
    p.LSTCUR = 1;
    p.LSTDONE = -1;
    // The tables set -99999 when they end; the chapter leaves 0, so that a table opened
    // right after it (the fixed heights) gives no new-input aids.
    clear_marks(0);
  }
  Graclo(0, 0);
}

}  // namespace tes
