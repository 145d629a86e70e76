// The mask loop of the groundwater input chapters.
#include "groundwater/aqvo1/mask_loop.h"

#include "framework/screen/screen.h"
#include "groundwater/aqvo1/aqvo1.h"
#include "incl/aqvocm.h"
#include "incl/gracom.h"
#include "incl/paracm.h"
#include "legacy/boxes.h"
#include "legacy/graphics.h"

namespace tes {

namespace {

constexpr std::int32_t kTextBelow = 2;  // "value below its lower limit"
constexpr std::int32_t kTextAbove = 3;  // "value above its upper limit"
constexpr std::int32_t kLimitGate = 10;

struct Loop {
  const MaskLoop& m;
  PagePlot plot;
  std::int32_t draw = 1;   // the mask's draw state
  std::int32_t count = 0;  // limit messages of the current field
  std::int32_t pos = 1;    // current entry position

  std::int32_t positions() const { return paracm.NFLD; }
  std::int32_t field_at(std::int32_t p) const { return paracm.INVORD(p); }

  // The previous position whose field is enabled and, unless it is position 1, not a
  // shown-only field (kinds 6 to 9); not below position 1.
  void back() {
    std::int32_t p = pos - 1;
    while (p > 1) {
      const std::int32_t f = field_at(p);
      const std::int32_t k = paracm.FKIND(f);
      if (paracm.FENAB(f) > 0 && !(k >= 6 && k <= 9)) break;
      --p;
    }
    pos = p < 1 ? 1 : p;
    count = 0;
  }

  void done_flag() {
    if (m.visit > 0 && !(m.following_entered && m.following_entered())) aqvocm.VISIT(m.visit) = 0;
  }

  // True when the field must be edited again: a limit message while the count is below 4,
  // or a value beyond an array bound (every time).
  bool refused(std::int32_t field) {
    Paracm& p = paracm;
    std::int32_t found = 0;
    const std::int32_t shown_before = count;
    if (m.limits) {
      m.limits(1);
      Vuxe03(1, kTextBelow, kTextBelow, found, kLimitGate, field, p.FLAGSTR.view(), p.FENAB, p.FKIND, p.IV, p.RV,
             p.DV, p.LIM, draw, count);
      m.limits(2);
      Vuxe03(2, kTextAbove, kTextAbove, found, kLimitGate, field, p.FLAGSTR.view(), p.FENAB, p.FKIND, p.IV, p.RV,
             p.DV, p.LIM, draw, count);
    }
    const bool message_shown = found != 0 && count > shown_before && count <= 3;
    const std::int32_t hard = m.bounds ? m.bounds(field) : 0;
    if (hard != 0) {
      if (!message_shown) Winerr(hard, hard);
      return true;
    }
    return found != 0 && count < 4;
  }
};

}  // namespace

std::int32_t run_mask_loop(const MaskLoop& m) {
  Paracm& p = paracm;
  Loop l{m, m.plot ? m.plot : PagePlot(Sqqbic)};
  p.LASTFLD = 0;
  p.NAV = kNavAccepted;
  p.NEWFLAG = m.visit > 0 ? aqvocm.VISIT(m.visit) : 0;
  if (m.define) m.define();
  if (p.NEWFLAG == 1 && p.LSTDONE < p.LSTCUR && m.defaults) m.defaults();
  Eas();
  p.FRESH = 1;
  Vuxe04();
  p.CURPOS = 0;
  if (m.graphics_row > 0) {
    gracom.GWROW = m.graphics_row;
    gracom.GWCOL = m.graphics_col;
    Grawin(m.graphics_row, m.graphics_col);
    l.plot();
  }

  for (;;) {
    // The field loop.
    p.NAV = kNavAccepted;
    if (p.LASTFLD != 0) l.pos = l.positions();
    if (l.pos < 1) l.pos = 1;
    p.CURPOS = l.pos;
    if (m.enable) m.enable();
    if (m.to_fields) m.to_fields();
    VXMSK2A(l.plot, 0, l.draw, 0);
    const std::int32_t nav = p.NAV;
    p.LASTFLD = 0;
    if (m.from_fields) m.from_fields();
    const std::int32_t field = l.field_at(l.pos);
    if (m.action) m.action(field);
    if (nav == kNavAccepted && l.refused(field)) continue;

    bool end_keys = false;
    if (nav == kNavAccepted || nav == kNavNext) {
      ++l.pos;
      l.count = 0;
      end_keys = l.pos > l.positions();
    } else if (nav == kNavBack) {
      l.back();
    } else if (nav == kNavCancel) {
      return kMaskCancel;
    } else if (nav == kNavPageBack) {
      Eas();
      l.done_flag();
      p.NAV = kNavPageBack;
      return kMaskBack;
    } else {
      end_keys = true;  // 1 and any code above 5
    }
    if (!end_keys) continue;

    std::int32_t code = 0;
    Endc(l.draw, code);
    if (code == kNavBack) {
      l.pos = l.positions() + 1;
      l.back();
    } else if (code == kNavCancel) {
      p.NAV = kNavCancel;
      return kMaskCancel;
    } else if (code == kNavPageBack) {
      l.pos = 1;
      l.count = 0;
    } else {
      l.done_flag();
      p.NAV = kNavAccepted;
      l.draw = 1;
      return kMaskDone;
    }
  }
}

}  // namespace tes
