// Aqvo2mw: the main routine of the groundwater flow computation program.
//
// One pass: start-up, the position lock, the model from ARB1, the computation, the input
// listing and the result output, the plan entry, the hand-over file with the unlock, and
// the next program. A run that computes nothing (a model that does not load or read, a
// computation that stops) writes no listing body and no plan entry, rewrites the hand-over
// file, unlocks and hands on to "STAPEL" with exit status 1. Ends that leave the routine
// earlier (open failures, run-time stops, traps) release the lock through the lock guard.
#include "groundwater/aqvo2/aqvo2_main.h"

#include <cstdint>
#include <string>
#include <vector>

#include "framework/project/arbi.h"
#include "framework/project/chaina.h"
#include "framework/project/datu.h"
#include "framework/project/inialr.h"
#include "framework/project/listing.h"
#include "framework/project/openan.h"
#include "framework/project/plan.h"
#include "framework/project/stap.h"
#include "framework/screen/fields.h"
#include "framework/screen/screen.h"
#include "groundwater/aqvo2/driver.h"
#include "groundwater/mesh/input_listing.h"
#include "groundwater/model/gw_model.h"
#include "incl/aqvo2_work.h"
#include "incl/aqvocm.h"
#include "incl/compos.h"
#include "incl/gracom.h"
#include "incl/paracm.h"
#include "incl/wincom.h"
#include "legacy/catalogue.h"
#include "legacy/setup.h"
#include "ostrel/boxes.h"
#include "rt/units.h"

namespace tes {

namespace {

constexpr std::int32_t kUnitArbi = 7;
constexpr std::int32_t kUnitArb2 = 8;
constexpr std::int32_t kUnitLgl = 9;
constexpr std::int32_t kUnitRnd = 4;
constexpr std::int32_t kUnitPlan = 3;
constexpr std::int32_t kUnitCount = 14;
constexpr std::int32_t kProjectSlot = 2;
constexpr std::int32_t kWorkSlot = 4;
constexpr std::int32_t kBatchRun = 2;
constexpr std::int32_t kPlotColours[8] = {15, 14, 10, 12, 15, 13, 9, 9};

std::int32_t run_mode() {
  std::int32_t mode = 0;
  Zeilzn(6, -1, mode, 1, " ");
  return mode;
}

// A start that cannot go on: the box (outside a batch run) and the batch progress line.
void report(std::string_view brief, std::string_view text) {
  if (run_mode() != kBatchRun) ostrel::box("Bemerkung", text, ostrel::BoxIcon::Error);
  rt::Chars<25> t1("Position nicht berechnet"), t2(brief);
  Berwtx(t1, t2);
}

// The model from ARB1 in the work folder; false, after the message, when it does not read.
bool read_model() {
  std::int32_t st = 0;
  Openan(kUnitArbi, st, 4, kArb1Name, kOpenOld, kFormUnformatted, kAccessSequential, 0, kWorkSlot);
  rt::Status read;
  if (st != 0) {
    read.code = st;
    read.message = "ARB1 nicht vorhanden";
  } else {
    aqvocm.UARB1 = kUnitArbi;
    read = arb1_read_model(aqvocm, [](std::vector<std::uint8_t>& r) { return rt::read_record(kUnitArbi, r); });
  }
  std::int32_t cs = 0;
  Closan(kUnitArbi, cs);
  if (read.ok()) return true;
  report("Eingabe nicht lesbar", "Die Eingabe der Position (ARB1) ist nicht lesbar: " + read.message +
                                     "; die Position wird nicht berechnet.");
  return false;
}

}  // namespace

ArbiRecord& aqvo2_handover() {
  static ArbiRecord r;
  return r;
}

void Aqvo2mw() {
  // 1-7: identity, start-up and the program's settings.
  aqvo2work = Aqvo2work{};
  Inialr_calculation("F.111", "GRUNDWASSERBEWEGUNG", "24.09.1991");
  set_legacy_start_values();
  wincom.W8TROW = 0;
  wincom.PAGCNT = 0;
  Intxtn();
  for (int k = 0; k < 8; ++k) aqvocm.PLTCOL(k + 1) = kPlotColours[k];
  gracom.DEFPEN = 9;
  aqvocm.UARB1 = kUnitArbi;
  aqvocm.UARB2 = kUnitArb2;
  aqvocm.ULGL = kUnitLgl;
  aqvocm.URND = kUnitRnd;
  aqvocm.DRWSW = 18.0f;
  aqvocm.DRWSH = 13.7f;
  aqvocm.DRWPW = 21.5f;
  aqvocm.DRWPH = 12.9f;
  gracom.PLTREC = 0;
  paracm.MSGANS = 0;

  // 8: the hand-over file and the lock.
  ArbiRecord& r = aqvo2_handover();
  Pllir_calculation(r);
  std::int32_t cs = 0;

  // 9: the position's stored model into ARB1.
  std::int32_t status = 0;
  bool planned = false;
  Ldatena(status);
  if (status != 0) {
    report("Eingabe nicht geladen", "Die Eingabe der Position konnte nicht geladen werden (Status " +
                                        std::to_string(status) + "); die Position wird nicht berechnet.");
  } else {
    // 10-17: the listing, the model, the header, ARB2.
    std::int32_t unit = 0;
    Zeilzn(12, 1, unit, 1, " ");
    Zeilzn(5, -1, unit, 1, " ");
    r.numbers[0] = 0;
    compos.pos_values[0] = 0;
    std::int32_t st = 0;
    Openan(unit, st, 11, r.file3.view(), kOpenUnknown, kFormFormatted, kAccessSequential, 0, kProjectSlot);
    std::int32_t clock = 1;
    Lmgpma(1, 5, clock);
    if (!read_model()) {
      status = 1;
    } else {
      std::int32_t ps = 0;
      Potxa(ps, 10, 0, 1, " ");
      Eas();
      Openan(kUnitArb2, st, 4, "ARB2", kOpenUnknown, kFormUnformatted, kAccessSequential, 0, kWorkSlot);
      aqvocm.UARB2 = kUnitArb2;
      gracom.GRMODE = kDeviceScreen;
      // 18: the computation.
      aqvocm.STATE = kStateOk;
      Aqvork();
      if (aqvocm.STATE != kStateOk) {
        status = 1;
        Closan(kUnitArb2, cs);
      } else {
        // 19-20: the input listing and the result output, their window-8 texts in the
        // progress window.
        paracm.PRGTIT = "Berechnung l\x84uft ... ";
        gracom.GRMODE = kDevicePrint;
        Geninp();
        std::int32_t none = 0;
        Zeilzn(23, 2, none, 1, " ");
        Closan(kUnitArb2, cs);
        Eas();
        result_output();
        status = aqvocm.STATE;
      }
    }
    Closan(unit, cs);
    // 21: the plan entry of a computed position.
    if (status == 0) {
      Plwr_computed(r, kUnitPlan);
      planned = true;
    }
  }

  // 22: the hand-over file, the unlock and the next program.
  const bool batch = !planned || run_mode() == kBatchRun;
  r.ret_prog = "STAPEL.EXE";
  r.ret_len = 10;
  if (const int ws = Plsir(kUnitArbi, r, 2); ws != 0) {
    report("arbi nicht geschrieben", "Die \x9A" "bergabedatei arbi konnte nicht geschrieben werden (Status " +
                                         std::to_string(ws) + ").");
  }
  Closan(kUnitArbi, cs);
  Closan(kUnitCount, cs);
  const rt::Chars<30> next(batch ? "STAPEL" : "AUSG");
  Endmsk();
  rt::Chars<30> action = next;
  Chai30(action, planned ? 0 : 1);
}

}  // namespace tes
