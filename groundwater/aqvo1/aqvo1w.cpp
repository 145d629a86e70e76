// Aqvo1w: the chapter menu of aqvo1, "DIREKTANSPRUNG DER EINGABEZIELE".
#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/screen/fields.h"
#include "framework/screen/screen.h"
#include "groundwater/aqvo1/aqvo1.h"
#include "groundwater/model/gw_model.h"
#include "incl/aqvocm.h"
#include "incl/compos.h"
#include "incl/mpull.h"
#include "incl/paracm.h"
#include "incl/tes_mqw.h"
#include "legacy/menus.h"
#include "legacy/pages.h"
#include "ostrel/boxes.h"

namespace tes {

namespace {

constexpr std::int32_t kFirstItemText = 415;
constexpr std::int32_t kLastItemText = 422;
constexpr std::int32_t kMenuRow = (24 - 8) / 2;
constexpr std::int32_t kTitleRow = kMenuRow / 2;
constexpr std::string_view kTitle = "DIREKTANSPRUNG DER EINGABEZIELE";

Aqvo1Routines& routines() {
  static Aqvo1Routines r;
  return r;
}

// Locks every item after the recorded chapter (and after the chapter number) up to the end
// item, so that a resumed input walks through the remaining chapters in order.
void resume_locks(std::int32_t chapter) {
  const std::int32_t pair = Int4h(compos.pos_values[13], compos.pos_values[14]);
  const std::int32_t recorded = pair & 0xFFFF;
  const std::int32_t flag = (pair >> 16) & 0xFFFF;
  if (flag != 1) return;
  for (std::int32_t k = std::max(recorded, chapter) + 1; k <= kEndItem; ++k) paracm.NAVW(k) = 1;
}

// The menu with its title; the user's choice (0 for none) and the key code.
std::pair<std::int32_t, std::int32_t> choose(std::int32_t chapter, std::int32_t& draw) {
  std::int32_t first = -kFirstItemText;
  Mentxt(first, kLastItemText, 0);
  std::int32_t width = 0;
  for (std::int32_t n = kFirstItemText; n < kLastItemText; ++n) width = std::max(width, catalogue_text(n).length);
  mpull.kind = kChoiceList;
  mpull.list_col = (80 - width) / 2;
  mpull.list_row = kMenuRow;

  Lmphel(kTitleRow, 25, 1, 33, 0);
  Lmprin(17, 18, 26, kTitleRow, static_cast<std::int32_t>(kTitle.size()), kTitle, 0);
  Lmphel(kTitleRow, 25, 1, 33, 1);

  std::int32_t code = 0;
  float value = 0.0f;
  rt::Chars<80> text;
  Fne(mpull.list_col - 3, kMenuRow, 4, "F2.0", static_cast<float>(chapter), 'N', static_cast<float>(chapter), "", code,
      draw, value, text.ref());
  draw = 2;
  return {static_cast<std::int32_t>(std::lround(value)), code};
}

void not_available(std::int32_t item) {
  ostrel::Error_Message("Das Eingabekapitel " + std::to_string(item) + " ist in diesem Programm nicht vorhanden.");
  paracm.NAV = kNavAccepted;
}

}  // namespace

void set_aqvo1_routines(Aqvo1Routines r) { routines() = std::move(r); }
const Aqvo1Routines& aqvo1_routines() { return routines(); }

void Aqvo1w(std::int32_t& mode) {
  Paracm& p = paracm;
  // No chapter is running yet: a temporary save now would record none.
  tes_mqw.chapter = 0;
  p.LASTFLD = 0;
  p.NAV = kNavAccepted;
  if (mode == kMenuNew) {
    for (long v = 1; v <= 100; ++v) aqvocm.VISIT(v) = 1;
    Aqvini();
  }
  std::int32_t chapter = 1;
  for (std::int32_t k = 1; k <= kChapterCount; ++k) p.NAVW(k) = (mode == kMenuNew && k >= 2) ? 1 : 0;

  for (;;) {
    p.MENUMODE = mode == kMenuRead ? 5 : 4;
    if (p.NAV == kNavCancel) return;
    std::int32_t draw = 1;
    if (chapter > kEndItem) chapter = 1;
    Eas();
    std::int32_t item = 0;
    for (;;) {
      // The resume locks are set before the menu is built, which takes its locks from them;
      // the list refuses a locked item.
      resume_locks(chapter);
      const auto [chosen, code] = choose(chapter, draw);
      if (code == kNavCancel) {
        p.NAV = kNavCancel;
        return;
      }
      if (code == kNavForward || code == kNavBack || code == kNavNext || code == kNavPageBack) continue;
      item = chosen;
      break;
    }
    chapter = item;
    if (item < 1 || item > kChapterCount) break;

    tes_mqw.chapter = item;
    if (const auto& run = routines().chapters[static_cast<std::size_t>(item - 1)]) {
      run();
    } else {
      not_available(item);
    }
    chapter = item + 1;
    if (chapter >= 2 && chapter <= kChapterCount) p.NAVW(chapter) = 0;
  }

  p.NAV = kNavAccepted;
  p.LSTCUR = 1;
  p.LSTDONE = -1;
  for (long i = 1; i <= 100; ++i) p.SCRMARK(i) = kFreeSlot;
}

}  // namespace tes
