// The mask loop of the input chapters.
#include "groundwater/aqvo1/chapter_mask.h"

#include <algorithm>

#include "framework/screen/screen.h"
#include "incl/aqvocm.h"
#include "incl/gracom.h"
#include "incl/paracm.h"
#include "legacy/boxes.h"
#include "legacy/graphics.h"

namespace tes {

namespace {

constexpr std::int32_t kMessagesShown = 3;  // the fourth failing entry is taken

// The counted limits of one bound for the field just entered (Vuxe03 tests only in the
// edit state and only while no error is pending).
void counted(const ChapterMask& k, std::int32_t bound, std::int32_t field, std::int32_t mode, std::int32_t& found,
             std::int32_t& errors) {
  Paracm& p = paracm;
  // Cleared on each call because LIM has one element per field. The number of times, for example,
  // needs LIM = 1 in the lower call and 100 in the upper one, so the two bounds cannot share a
  // call.
  p.FLAGSTR.fill('-');
  bool any = false;
  for (const MaskLimit& l : k.limits) {
    if (l.hard || l.bound != bound) continue;
    p.FLAGSTR[static_cast<std::size_t>(l.field - 1)] = '+';
    p.LIM(l.field) = l.value;
    any = true;
  }
  if (!any) return;
  const std::int32_t text = bound == kLimitLower ? kTextBelowLimit : kTextAboveLimit;
  Vuxe03(bound, text, text, found, 10, field, p.FLAGSTR.view(), p.FENAB, p.FKIND, p.IV, p.RV, p.DV, p.LIM, mode,
         errors);
}

// A hard limit of the field beyond which the entry is refused every time: its message is
// shown and the value the field had is put back. True when refused.
bool hard(const ChapterMask& k, std::int32_t field, std::int32_t mode, std::int32_t old_iv, float old_rv) {
  Paracm& p = paracm;
  if (mode != 2 || p.FENAB(field) <= 0) return false;
  for (const MaskLimit& l : k.limits) {
    if (!l.hard || l.field != field) continue;
    // Kind 2 is the real field and is read from RV; other kinds are compared through IV. The bound
    // itself is allowed: with an upper limit of 100, 100 passes and 101 is refused.
    const double v = p.FKIND(field) == 2 ? static_cast<double>(p.RV(field)) : static_cast<double>(p.IV(field));
    const bool beyond = l.bound == kLimitLower ? v < l.value : v > l.value;
    if (!beyond) continue;
    Winerr(l.bound == kLimitLower ? kTextBelowLimit : kTextAboveLimit, l.bound == kLimitLower ? kTextBelowLimit : kTextAboveLimit);
    p.IV(field) = old_iv;
    p.RV(field) = old_rv;
    return true;
  }
  return false;
}

// Kinds a backward step passes over, such as the row number of kind 6 in the tables.
bool shown_only(std::int32_t kind) { return kind >= 6 && kind <= 9; }

// The position code 2 moves back to.
std::int32_t back_from(const ChapterMask& k, std::int32_t pos) {
  // Position 1 is taken without a test, so the search always ends. In a steady computation, going
  // back from TOLA at position 7 passes the disabled positions 6 to 2 and lands on the kind at 1.
  const Paracm& p = paracm;
  std::int32_t q = pos - 1;
  while (q > 1) {
    const std::int32_t f = p.INVORD(q);
    const std::int32_t kind = p.FKIND(f);
    if (p.FENAB(f) > 0 && !shown_only(kind) && !(k.back_over_boxes && kind == 11)) break;
    --q;
  }
  return std::max(q, 1);
}

// The flag is read through the pointer at the moment of leaving, so a change made after the mask
// was set up counts. Without a pointer the slot is always cleared.
void clear_visit(const ChapterMask& k) {
  if (k.following_entered == nullptr || !*k.following_entered) aqvocm.VISIT(k.visit) = 0;
}

}  // namespace

void Define_mask(const std::vector<MaskText>& texts, const std::vector<MaskField>& fields, std::int32_t help) {
  Paracm& p = paracm;
  p.NTXT = static_cast<std::int32_t>(texts.size());
  for (std::int32_t i = 1; i <= p.NTXT; ++i) {
    const MaskText& t = texts[static_cast<std::size_t>(i - 1)];
    p.TXT(i) = t.number;
    p.TROW(i) = t.row;
    p.TCOL(i) = t.col;
  }
  p.NFLD = static_cast<std::int32_t>(fields.size());
  for (std::int32_t i = 1; i <= p.NFLD; ++i) {
    const MaskField& f = fields[static_cast<std::size_t>(i - 1)];
    p.FKIND(i) = f.kind;
    p.FROW(i) = f.row;
    p.FCOL(i) = f.col;
    p.FMT(i) = f.format;
    p.FORD(i) = f.order != 0 ? f.order : i;
    p.FDIS(i) = 0;
    // For these fields RV carries the menu number instead of a value, so a load hook must leave it
    // alone.
    if (f.kind == 5 || f.menu != 0.0f) p.RV(i) = f.menu;
  }
  Vuxe01(help, p.NFLD, p.FHELP, p.FENAB, p.FORD, p.INVORD, p.FMARK, p.FEDIT);
  // Set after Vuxe01, which is handed FHELP together with the mask's common help number; a field
  // with help 0 gets no number of its own.
  for (std::int32_t i = 1; i <= p.NFLD; ++i) {
    const MaskField& f = fields[static_cast<std::size_t>(i - 1)];
    if (f.help != 0) p.FHELP(i) = f.help;
  }
}

MaskEnd Chapter_mask(ChapterMask& k) {
  Paracm& p = paracm;
  p.LASTFLD = 0;
  p.NAV = 0;
  p.NEWFLAG = aqvocm.VISIT(k.visit);
  Define_mask(k.texts, k.fields, k.help);
  // Chapter_end leaves LSTDONE at -1 and LSTCUR at 1, which meets the second condition for the
  // next chapter. The defaults go in before the first load so that the mask shows them.
  if (p.NEWFLAG == 1 && p.LSTDONE < p.LSTCUR && k.defaults) k.defaults();
  Eas();
  p.FRESH = 1;
  Vuxe04();
  p.CURPOS = 0;
  gracom.GWROW = k.gw_row;
  gracom.GWCOL = k.gw_col;
  if (k.gw_row > 0) {
    Grawin(k.gw_row, k.gw_col);
    if (k.plot) k.plot();
  }
  std::int32_t mode = 1, errors = 0;
  for (;;) {
    p.NAV = 0;
    if (k.enable) k.enable();
    if (k.load) k.load();
    const std::int32_t at = std::max(p.CURPOS, 1);
    const std::int32_t before = p.INVORD(at);
    // Taken after the load and before the entry. The old values belong to this field only, hence
    // the later test that field equals before.
    const std::int32_t old_iv = p.IV(before);
    const float old_rv = p.RV(before);
    const std::int32_t mode_in = mode;  // 1: the display pass, nothing is entered
    VXMSK2A(k.plot, 0, mode, 0);
    const std::int32_t pos = std::max(p.CURPOS, 1);
    const std::int32_t field = p.INVORD(pos);
    const std::int32_t code = p.NAV;
    p.LASTFLD = 0;
    const bool refused = field == before && hard(k, field, mode, old_iv, old_rv);
    // Follows the hard test so that a refused value never reaches the model. Since each pass
    // stores, a later cancel does not undo what was entered.
    if (k.store) k.store();
    if (refused) continue;  // edited again, the old value kept
    // Needs the stored value, but runs ahead of the counted limits, so the hook can see an entry
    // that is then sent back for editing.
    if (k.after && mode_in == 2) k.after(field, code);
    std::int32_t found = 0;
    counted(k, kLimitLower, field, mode, found, errors);
    counted(k, kLimitUpper, field, mode, found, errors);
    // CURPOS is unchanged, so the same field comes up again. With errors at 4 the entry stands and
    // the key is carried out.
    if (found != 0 && errors <= kMessagesShown) continue;  // edited again

    std::int32_t nav = code;
    bool end_keys = false;
    if (nav == kNavAccepted || nav == kNavNext) {
      errors = 0;
      if (pos < p.NFLD) {
        p.CURPOS = pos + 1;
        continue;
      }
      end_keys = true;
    } else if (nav == kNavBack) {
      errors = 0;
      p.CURPOS = back_from(k, pos);
      continue;
    } else if (nav == kNavCancel) {
      return MaskEnd::Cancel;
    } else if (nav == kNavPageBack) {
      Eas();
      clear_visit(k);
      return MaskEnd::Back;
    } else {
      // Any other code goes straight to the end keys, from whichever field it was given.
      end_keys = true;
    }
    if (!end_keys) continue;
    Endc(mode, nav);
    if (nav == kNavBack) {
      errors = 0;
      // One past the last position, so the search starts at the last field itself: with nine
      // fields it begins at 9.
      p.CURPOS = back_from(k, p.NFLD + 1);
      continue;
    }
    if (nav == kNavCancel) {
      p.NAV = kNavCancel;
      return MaskEnd::Cancel;
    }
    // At the end keys this code restarts the mask at its first field, whereas given in a field it
    // leaves the mask.
    if (nav == kNavPageBack) {
      errors = 0;
      p.CURPOS = 1;
      continue;
    }
    clear_visit(k);
    p.NAV = 0;
    return MaskEnd::Done;
  }
}

void Chapter_end() {
  Paracm& p = paracm;
  p.NAV = 0;
  p.LSTCUR = 1;
  p.LSTDONE = -1;
  p.SCRMARK.fill(kFreeSlot);
}

}  // namespace tes
