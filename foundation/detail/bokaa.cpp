// BOKAA: the output listing of the detailing program: the bar positions with their legs,
// the points of the free shapes, the bar-shape sketches, the placements, the foundation
// drawings and the steel summary. Texts and formats are those of BOKAAUS.MSK, masks 10,
// 20, 30 (and 40 for the drawings).
#include <algorithm>
#include <cstdint>

#include "foundation/common/numbers.h"
#include "foundation/detail/boka3.h"
#include "foundation/detail/bokaa_lines.h"
#include "foundation/detail/bokpl.h"
#include "foundation/frame/round_steel.h"
#include "framework/project/datu.h"
#include "framework/project/listing.h"
#include "framework/project/metafile.h"
#include "framework/project/openan.h"
#include "framework/screen/masks.h"
#include "incl/boka_inc.h"
#include "incl/bokbew.h"
#include "incl/fundih.h"
#include "incl/rund_new.h"

namespace tes {

namespace {

using boka_listing::Lines;
using boka_listing::record;

constexpr std::int32_t kFreeShape = 13;
constexpr float kSteelWeight = 6165.376f;    // kg/m of a bar of 1 m diameter (7850 kg/m3)

// The diameter of bar position p in mm, rounded half away from zero.
std::int32_t diameter_mm(long p) { return num::nint(double(bokbew.PSR(p, 4)) * 1000.0); }

// The working bar table: the bars of the job's round-steel list (the first list of that
// name, else list 1), diameter in mm and weight in kg/m.
struct ListBarTable {
  std::int32_t n = 0;
  float dia[kRoundSteelBars] = {};
  float weight[kRoundSteelBars] = {};

  void take() {
    qswlesen();
    const long list = std::max(named_list(boka.RSLIST), 1);
    n = std::clamp(rund_new.n(list), 0, static_cast<std::int32_t>(kRoundSteelBars));
    for (long j = 1; j <= n; ++j) {
      dia[j - 1] = rund_new.value1(list, j);
      weight[j - 1] = rund_new.value3(list, j);
    }
  }
  // The weight per metre of a bar of d mm: the first bar of that diameter, else the
  // weight of steel.
  float weight_of(std::int32_t d, float diameter_m) const {
    for (std::int32_t j = 0; j < n; ++j)
      if (dia[j] == static_cast<float>(d)) return weight[j];
    return num::store(double(diameter_m) * diameter_m * double(kSteelWeight));
  }
};

// The section start: an empty line, record 9 (6), the heading (line 1), an empty line,
// record 13, the column titles (texts first to last), an empty line, record 14.
void section_start(std::int32_t first, std::int32_t last, std::int32_t& status) {
  boka_listing::section_head(6, status);
  record(13, 0, status);
  Txtsc2(first, last);
  Txtsch(0);
  record(14, 0, status);
}

// Characters blanked in the row of a bar position by shape code: the legs after the last
// leg of the shape, and whether the orientation (characters 57-80) goes too.
struct ShapeBlanks {
  std::int32_t from;  // first blanked leg character, 0 none
  bool orientation;
};
constexpr ShapeBlanks kShapeBlanks[kFreeShape] = {
    {19, true}, {26, false}, {33, false}, {0, false}, {26, true}, {33, true}, {40, false},
    {0, true},  {33, false}, {40, false}, {0, false}, {0, false}, {0, true}};

void bar_positions(std::int32_t n, std::int32_t& status) {
  const Lines l;
  l.mask(10);
  section_start(3, 4, status);
  const auto& PSR = bokbew.PSR;
  for (long i = 1; i <= n; ++i) {
    const std::int32_t shape = bokbew.PSC(i, 1);
    const rt::Chars<80> orientation = msktxt(bokbew.PSC(i, 3) + 7);
    l.write(6, {rt::val(static_cast<std::int32_t>(i)), rt::val(shape), rt::val(diameter_mm(i)), rt::val(PSR(i, 5)),
                rt::val(PSR(i, 6)), rt::val(PSR(i, 7)), rt::val(PSR(i, 8)), rt::val(PSR(i, 9)), rt::val(PSR(i, 3)),
                rt::val(orientation.view())});
    if (shape >= 1 && shape <= kFreeShape) {
      const ShapeBlanks& b = kShapeBlanks[shape - 1];
      if (shape == kFreeShape) l.put(12, 46, msktxt(10).view().substr(11, 35));
      else if (b.from != 0) l.blank(b.from, 46);
      if (b.orientation) l.blank(57, 80);
    }
    l.print();
  }
  record(15, 0, status);
}

void free_shapes(std::int32_t n, std::int32_t& status) {
  bool any = false;
  for (long i = 1; i <= n; ++i) any = any || bokbew.PSC(i, 1) == kFreeShape;
  if (!any) return;
  const Lines l;
  Txtsch(0);
  record(9, 6, status);
  Txtsch(12);
  Txtsch(0);
  record(13, 0, status);
  Txtsc2(13, 14);
  Txtsch(0);
  record(14, 0, status);
  for (long i = 1; i <= n; ++i) {
    if (bokbew.PSC(i, 1) != kFreeShape) continue;
    const std::int32_t c = free_shape_points(static_cast<std::int32_t>(i));
    for (std::int32_t k = 1; k <= c; ++k) {
      l.write(16, {rt::val(static_cast<std::int32_t>(i)), rt::val(diameter_mm(i)), rt::val(k),
                   rt::val(bokbew.PSR(i, 3 + 2 * k)), rt::val(bokbew.PSR(i, 4 + 2 * k))});
      if (k > 1) l.blank(1, 14);
      l.print();
    }
  }
  record(15, 0, status);
}

// One plot file of sketches for every two positions; a last single one is centred.
void sketches(std::int32_t n) {
  for (std::int32_t f = 1; f <= (n + 1) / 2; ++f) {
    fundih.JOBI(85) += 1;
    rt::Chars<14> name;
    rt::Chars<80> path;
    std::int32_t unit = 0, st = 0, path_len = 0;
    Pofnz(fundih.JOBI(85), name.ref(), 0, unit, st, path.ref(), path_len);
    Metini(unit, path.view(), path_len, 0, 0, 0, 13);
    if (2 * f <= n) {
      Bkn3zd(10, 5, 100, 70, 2 * f - 1, 1);
      Bkn3zd(130, 5, 100, 70, 2 * f, 1);
    } else {
      Bkn3zd(70, 5, 100, 70, 2 * f - 1, 1);
    }
    Metend();
    Closan(unit, st);
    Txtsch(0);
    Boka_ap(12, name);
  }
}

void placement_rows(const ResultCounts& c, std::int32_t& status) {
  const Lines l;
  l.mask(20);
  section_start(2, 3, status);
  const auto& PLR = bokbew.PLR;
  for (std::int32_t j = 1; j <= c.n; ++j) {
    const std::int32_t p = bokbew.PLC(j, 1), kind = bokbew.PLC(j, 4), count = bokbew.PLC(j, 3);
    const bool valid = placement_named(j, c);
    const rt::Chars<80> kind_text = msktxt(kind + 5), direction_text = msktxt(bokbew.PLC(j, 2) + 13);
    const std::int32_t shape = valid ? bokbew.PSC(p, 1) : 0, dia = valid ? diameter_mm(p) : 0;
    const float spacing = num::store(double(PLR(j, 4)) * 100.0);
    l.write(5, {rt::val(static_cast<std::int32_t>(j)), rt::val(p), rt::val(shape), rt::val(dia),
                rt::val(kind_text.view()), rt::val(direction_text.view()), rt::val(PLR(j, 1)), rt::val(PLR(j, 2)),
                rt::val(PLR(j, 3)), rt::val(count), rt::val(spacing)});
    if (!valid) l.blank(7, 13);  // a placement without its position: no position values
    if (kind == 6 || kind == 7) {
      const std::int32_t angle = bokbew.PLI(j);
      l.put_value(27, 30, "(i4)", rt::val(angle));
    }
    if (count <= 1) l.blank(57, 80);
    l.print();
  }
  record(15, 0, status);
}

void steel_summary(const ResultCounts& c, const ListBarTable& bars, std::int32_t& status) {
  const Lines l;
  l.mask(30);
  section_start(2, 3, status);
  float L = 0, G = 0;
  for (long i = 1; i <= c.m; ++i) {
    std::int32_t s = 0;
    for (std::int32_t j = 1; j <= c.n; ++j)
      if (bokbew.PLC(j, 1) == i && placement_named(j, c)) s += bokbew.PLC(j, 3);
    if (s == 0) continue;
    const std::int32_t d = diameter_mm(i);
    const float length = bokbew.PSR(i, 3);
    const float w = bars.weight_of(d, bokbew.PSR(i, 4));
    const float total = num::store(double(s) * length), weight = num::store(double(s) * length * w);
    l.write(5, {rt::val(static_cast<std::int32_t>(i)), rt::val(s), rt::val(d), rt::val(length), rt::val(total),
                rt::val(w), rt::val(weight)});
    l.print();
    L = num::store(double(L) + total);
    G = num::store(double(G) + weight);
  }
  Txtsch(0);
  l.write(6, {rt::val(L), rt::val(G)});
  l.print();
  record(15, 0, status);
  record(2, 0, status);
}

}  // namespace

void BOKAA(std::int32_t& status, std::int32_t unit) {
  (void)unit;  // the listing unit is the current one of the listing writers
  std::int32_t st = 0;
  Closan(9, st);
  ListBarTable bars;
  bars.take();
  fundih.JOBI(85) = 10;
  record(23, 2, status);
  const ResultCounts c = result_counts();
  bar_positions(c.m, status);
  free_shapes(c.m, status);
  if (fundih.JOBI(75) == 1) sketches(c.m);
  placement_rows(c, status);
  BOKAA_G();
  steel_summary(c, bars, status);
}

}  // namespace tes
