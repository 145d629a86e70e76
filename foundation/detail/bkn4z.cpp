// bkn4z: the drawing-options dialog of the placement editor: nine check boxes over the large
// drawing window, which follows every change. Mode 2 is the editor's; the option word is
// JOBI(50), which keeps the last state.
#include <string_view>

#include "foundation/detail/bkn4_options.h"
#include "foundation/detail/boka3.h"
#include "framework/screen/fields.h"
#include "framework/screen/lists.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/boka_inc.h"
#include "incl/fundih.h"
#include "incl/maske.h"
#include "incl/mpull.h"
#include "timber/common/pomoc.h"

namespace tes {

namespace {

constexpr std::int32_t kBoxRow = 22;

struct Dialog {
  std::array<rt::Chars<80>, 9> captions;

  void box(std::size_t k, std::int32_t options) const {
    const Bkn4Option& o = kBkn4Options[k];
    Lmknop(o.dialog_column, kBoxRow, o.dialog_width,
           captions[k].view().substr(0, static_cast<std::size_t>(o.dialog_width)), o.dialog_hot,
           (options & o.bit) != 0 ? 1 : 0);
  }
  std::size_t index_of(std::int32_t bit) const {
    for (std::size_t k = 0; k < kBkn4Options.size(); ++k) {
      if (kBkn4Options[k].bit == bit) return k;
    }
    return 0;
  }
  bool hit(std::size_t k) const {
    const Bkn4Option& o = kBkn4Options[k];
    std::int32_t key = 0, h = 0;
    Lmtein(o.dialog_column, kBoxRow, o.dialog_width,
           captions[k].view().substr(0, static_cast<std::size_t>(o.dialog_width)), o.dialog_hot, key, 2, 1, h);
    return h != 0;
  }
};

}  // namespace

void bkn4z(std::int32_t mode) {
  (void)mode;
  std::int32_t& options = fundih.JOBI(50);
  rdmsk("BOKARECH.MSK", 43);
  rdmsk(bkform.masks(2).view(), 150);
  {
    // The table element reset (layout only: the dialog has no table of its own).
    std::int32_t a = -2, r = 0, l = 0, p = 0, c = 0;
    tabelle(a, r, l, p, c);
  }
  Dialog d;
  for (std::size_t k = 0; k < kBkn4Options.size(); ++k) {
    d.captions[k] = msktxt(kBkn4Options[k].dialog_text);
    d.box(k, options);
  }
  std::int32_t status = 0;
  Bkn4zf(options, status);

  std::int32_t nav = 2;
  for (;;) {
    mpull.help_no = -74;
    std::int32_t code = 0;
    Endc(nav, code);
    for (std::size_t k = 0; k < kBkn4Options.size(); ++k) {
      if (!d.hit(k)) continue;
      const std::int32_t bit = kBkn4Options[k].bit;
      std::int32_t cleared = 0;
      if (const std::int32_t msg = bkn4_toggle(options, bit, cleared); msg != 0) {
        Pomoc(msg);
        break;
      }
      d.box(k, options);
      if (cleared != 0) d.box(d.index_of(cleared), options);
      Bkn4zf(options, status);
      if (bit == 16 && status == 1) {
        // The views no longer fit with their chains: the chains are taken back.
        Pomoc(-87);
        options ^= 16;
        d.box(k, options);
        Bkn4zf(options, status);
      }
      break;
    }
    if (maske.mask_state != kMaskPlain || code == 2 || code == 4) continue;
    break;
  }
  mpull.help_no = 0;
}

}  // namespace tes
