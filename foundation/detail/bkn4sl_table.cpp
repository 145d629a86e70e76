// BKN4SL: the bar table of the job, 14 bar positions a page: bars, diameter, lengths and
// weights of each position, and the job's totals under the table.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "foundation/detail/boka3.h"
#include "framework/screen/fields.h"
#include "framework/screen/lists.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/boka_inc.h"
#include "incl/bokbew.h"
#include "incl/fundih.h"
#include "incl/mpull.h"
#include "rt/io_item.h"
#include "rt/units.h"

namespace tes {

namespace {

constexpr std::int32_t kPageRows = 14;
constexpr std::int32_t kFirstRow = 8;
constexpr std::int32_t kButtonRow = 22;
constexpr std::string_view kMaskFile = "BOKARECH.MSK";
constexpr std::string_view kLineFormat = "(1X,I3,6X,I4,6X,I2,5X,F6.3,5X,F8.3,4X,F6.3,3X,F7.2)";

struct Table {
  std::int32_t m = 0;  // bar positions
  std::int32_t n = 0;  // placements
  std::int32_t page = 1;
  rt::Chars<80> previous, next;

  // Hotkey position of both page buttons, 0 while everything fits on one page: 14 positions give
  // 0, 15 give 8.
  std::int32_t hot() const { return m > kPageRows ? 8 : 0; }

  void buttons() const {
    std::int32_t key = 0, hit = 0;
    Lmtein(4, kButtonRow, 12, previous.view().substr(0, 12), hot(), key, 1, 1, hit);
    Lmtein(64, kButtonRow, 13, next.view().substr(0, 13), hot(), key, 1, 1, hit);
  }

  // The totals in their sunken fields.
  void totals() const {
    // The figures are written over copies of the mask texts, characters 13 to 21 for the length
    // and 12 to 20 for the weight, so both stay inside the 23 and 22 characters shown. The sums
    // are taken as Bkn4sl stored them; nothing is added up here.
    rt::Chars<80> length = msktxt(4), weight = msktxt(5);
    float l = fundih.JOBR(50), w = fundih.JOBR(51);
    rt::Item li[] = {rt::item(l)};
    rt::Item wi[] = {rt::item(w)};
    rt::write_internal(rt::CharsRef(length.data() + 13, 9), "(F9.2)", li);
    rt::write_internal(rt::CharsRef(weight.data() + 12, 9), "(F9.2)", wi);
    Lmtief(kButtonRow, 17, 23, length.view().substr(0, 23));
    Lmtief(kButtonRow, 41, 22, weight.view().substr(0, 22));
  }

  void rows() const {
    // All 14 rows are filled first because a short last page writes fewer: with 20 positions, page
    // 2 writes only 15 to 20, and rows of page 1 would otherwise remain below them.
    Lmfill(kFirstRow, 7, kPageRows, 69, 2);
    const auto& b = bokbew;
    const std::int32_t last = std::min(kPageRows * page, m);
    for (std::int32_t p = kPageRows * (page - 1) + 1; p <= last; ++p) {
      std::int32_t bars = 0;
      // Several placements may name the same position, so their bar counts are summed. A position
      // without placements stays listed with 0 bars and gets attribute 6 instead of 1.
      for (std::int32_t i = 1; i <= n; ++i) {
        if (b.PLC(i, 1) == p) bars += b.PLC(i, 3);
      }
      std::int32_t number = p;
      // The diameter is held in metres; rounding rather than truncating keeps 0.012, which a float
      // holds only approximately, at 12.
      std::int32_t mm = static_cast<std::int32_t>(std::lround(1000.0 * b.PSR(p, 4)));
      float one = b.PSR(p, 3);
      float total = static_cast<float>(static_cast<double>(one) * bars);
      float per_metre = bkn4_weight(b.PSR(p, 4));
      float weight = static_cast<float>(static_cast<double>(total) * per_metre);
      rt::Item items[] = {rt::item(number), rt::item(bars),  rt::item(mm),    rt::item(one),
                          rt::item(total),  rt::item(per_metre), rt::item(weight)};
      rt::Chars<80> line;
      rt::write_internal(line.ref(), kLineFormat, items);
      const std::int32_t used = bars > 0 ? 1 : 6;
      // Position 15 on page 2 lands on row 8 + 15 - 14 - 1 = 8, the first table row.
      Lmprin(used, 2, 7, kFirstRow + p - kPageRows * (page - 1) - 1, 69, line.view().substr(0, 69), 1);
    }
  }

  // Column, width and caption must match those drawn in buttons(), or the tested area drifts from
  // the visible button.
  bool hit(std::int32_t column, std::int32_t width, const rt::Chars<80>& caption) const {
    std::int32_t key = 0, h = 0;
    Lmtein(column, kButtonRow, width, caption.view().substr(0, static_cast<std::size_t>(width)), hot(), key, 2, 1, h);
    return h != 0;
  }
};

}  // namespace

void BKN4SL() {
  Table t;
  t.m = std::clamp<std::int32_t>(fundih.JOBI(60), 0, kPositions);
  t.n = std::clamp<std::int32_t>(fundih.JOBI(61), 0, kPlacements);
  rdmsk(kMaskFile, 46);
  {
    // The table element reset (layout only: the dialog has no table of its own).
    std::int32_t a = -2, r = 0, l = 0, p = 0, c = 0;
    tabelle(a, r, l, p, c);
  }
  // Read after mask 46 because the msktxt calls that follow, including those in totals(), take
  // their texts from this mask.
  rdmsk(kMaskFile, 44);
  Lmprin(1, 2, 5, 5, 70, msktxt(6).view().substr(0, 70), 1);
  Lmprin(1, 2, 5, 6, 70, msktxt(7).view().substr(0, 70), 1);
  t.previous = msktxt(2);
  t.next = msktxt(3);
  t.buttons();
  t.totals();
  t.rows();
  std::int32_t mode = 2;
  for (;;) {
    mpull.help_no = -73;
    std::int32_t code = 0;
    Endc(mode, code);
    // A click or hotkey on a page button turns the page; the buttons only act while
    // there is a page to turn to.
    if (t.hit(4, 12, t.previous)) {
      if (t.page > 1) {
        --t.page;
        t.rows();
      }
      continue;
    }
    if (t.hit(64, 13, t.next)) {
      // A full last page has no successor: with 28 positions, page 2 gives 28 < 28, so no empty
      // third page opens.
      if (kPageRows * t.page < t.m) {
        ++t.page;
        t.rows();
      }
      continue;
    }
    if (code != 2 && code != 4 && code != 5) break;
  }
  mpull.help_no = 0;
}

}  // namespace tes
