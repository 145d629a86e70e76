// Boka3: the main routine of the detailing program of the footings.
//
// One pass over the position that the design program hands over with its lock: the job read
// from data file 18, the editors (unless a batch run asks to skip them), the results rebuilt,
// the 3D hand-over when the job asks for it, the result file stored as data file 10, the
// input and output listings, the plan entry, the hand-over record with the unlock, and the
// viewer or the batch program. The program never keeps the lock: every end after the lock
// was taken releases it (the hand-over writer, the abort road, or the lock guard at exit).
// A job the program refuses, a result it cannot build and a hand-over or data file it
// cannot write take the abort road: a message, nothing further stored, "STAPEL", exit 1.
#include <string>

#include "foundation/boka2/boka2.h"
#include "foundation/detail/boka3.h"
#include "foundation/detail/modell3d.h"
#include "foundation/frame/build_up.h"
#include "foundation/frame/program.h"
#include "foundation/frame/job_file.h"
#include "foundation/frame/word_files.h"
#include "framework/project/arbi.h"
#include "framework/project/chaina.h"
#include "framework/project/datu.h"
#include "framework/project/help.h"
#include "framework/project/inialr.h"
#include "framework/project/listing.h"
#include "framework/project/openan.h"
#include "framework/project/plan.h"
#include "framework/project/stap.h"
#include "framework/project/replace_file.h"
#include "framework/project/unit_write.h"
#include "framework/screen/fields.h"
#include "framework/screen/manager.h"
#include "framework/screen/screen.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "incl/fundih.h"
#include "ostrel/boxes.h"
#include "ostrel/messages.h"
#include "sys/paths.h"

namespace tes {

namespace {

constexpr std::int32_t kJobData = 18;
constexpr std::int32_t kResultData = 10;
// The folder slot of the project folder, which holds the listing and the plan file.
constexpr std::int32_t kProjectSlot = 2;
// Run mode of a batch run.
constexpr std::int32_t kBatchRun = 2;

std::int32_t run_mode() {
  std::int32_t mode = 0;
  Zeilzn(6, -1, mode, 1, " ");
  return mode;
}

// The first fault of the job check as the program's message with its number; in a batch
// run in the progress window.
void show_job_fault(const JobFault& f) {
  if (run_mode() == kBatchRun) {
    rt::Chars<25> t1("Bewehrung nicht gebildet"),
        t2("Meldung " + std::to_string(-f.message) + ", Nr. " + job_fault_number(f));
    Berwtx(t1.ref(), t2.ref());
    return;
  }
  set_help_base("boka");
  job_fault_message(f);
}

// A job whose results cannot be built: its message, then the abort road.
[[noreturn]] void refuse_results(std::int32_t status) {
  JobFault f = job_check();
  if (f.message == 0) f.message = status;
  show_job_fault(f);
  boka2_abort(1);
}

void remark(const std::string& text) {
  if (run_mode() == kBatchRun) {
    rt::Chars<25> t1("Bemerkung"), t2(text);
    Berwtx(t1.ref(), t2.ref());
    return;
  }
  ostrel::box("Bemerkung", text, ostrel::BoxIcon::Information);
}

// The job handed to the 3D model library: a job beyond the limits of the hand-over is
// reported and not handed over; a hand-over file that cannot be written ends the run.
void hand_over_model() {
  if (const JobFault f = job_check(); f.message != 0) {
    show_job_fault(f);
    return;
  }
  static Model3DArrays arrays;
  arrays = Model3DArrays{};
  Bokplb(arrays.A, arrays.B, arrays.S);
  const Model3DResult r = modell3D(shared_job_blocks(), arrays);
  if (r.file_error != 0) {
    boka2_message("3D-Datei nicht geschrieben",
                  ostrel::open_error_text(sys::logical_cwd() + "TESSCHN.V01", 0, r.file_error));
    boka2_abort(1);
  }
  if (r.library_status != 0)
    remark("3D-Modell: Status " + std::to_string(r.library_status) + " der Modellbibliothek");
}

// The input and output listings into the position's listing file. Empty, or the message
// of a listing that could not be written.
std::string write_listing(ArbiRecord& r) {
  std::int32_t unit = 0, st = 0, cs = 0;
  Zeilzn(12, 1, unit, 1, " ");
  Zeilzn(5, -1, unit, 1, " ");
  r.numbers[0] = 0;
  compos.pos_values[0] = 0;
  Openan(unit, st, 11, r.file3.view(), kOpenUnknown, kFormFormatted, kAccessSequential, 0, kProjectSlot, 10);
  CheckedListing listing(unit, slot_path(r.file3.view(), kProjectSlot));
  rt::Chars<25> b1("        Ausgaben         "), b2("       Formatierung      ");
  Berwin(b1.ref(), b2.ref());
  std::int32_t status = 0;
  BOKAI(status, unit);
  std::int32_t out = 0;
  BOKAA(out, unit);
  std::int32_t clock = 2;
  Lmgpma(1, 5, clock);
  Closan(unit, cs);
  std::string why = listing.close();
  if (why.empty() && (status != 0 || out != 0))
    why = "Die Liste " + slot_path(r.file3.view(), kProjectSlot) + " ist unvollst\x84ndig (Status " +
          std::to_string(status != 0 ? status : out) + ").";
  return why;
}

}  // namespace

void Boka3() {
  Inialr_foundation();
  // A save in the middle of the editing would store a half-edited position: refused.
  set_save_hook([] { Belmsk(1); });

  static ArbiRecord r;
  Pllir_calculation(r);
  std::int32_t cs = 0;

  std::int32_t st = 0;
  Datu(r.pos_number, kJobData, 1, st);
  if (st != 0)
    boka3_refuse("Die Datei 18 der Position (Auftragsdatei arb18) ist nicht zu laden (Status " + std::to_string(st) + ").");
  boka3_read_job();
  if (fundih.JOBI(1) < 1 || fundih.JOBI(1) > 5)
    boka3_refuse("Die Auftragsdatei arb18 (Datei 18 der Position) hat eine unbekannte Fundamentart (JOBI(1) = " +
           std::to_string(fundih.JOBI(1)) + ", nicht 1 bis 5).");
  Lib44n0();

  // A batch run whose batch word 2 is above 1 keeps the results of the design.
  if (!(run_mode() == kBatchRun && commal.control1 > 1)) {
    if (const std::int32_t built = BOKAR(); built != 0) refuse_results(built);
  }

  if (fundih.JOBI(88) == 1) hand_over_model();

  Datu(r.pos_number, kResultData, 2, st);
  if (st != 0)
    boka3_refuse("Die Ergebnisdatei ARB10 ist nicht als Datei 10 der Position zu speichern (Status " + std::to_string(st) +
           ").");

  const std::string listing_fault = write_listing(r);
  if (!listing_fault.empty()) boka2_message("Liste nicht geschrieben", listing_fault);
  else Plwr_computed(r, commal.u_plan);

  r.ret_prog = "STAPEL.EXE";
  r.ret_len = 10;
  const int ws = Plsir(commal.u_arbi, r, 2);
  Closan(commal.u_arbi, cs);
  if (ws != 0)
    boka2_message("arbi nicht geschrieben", "Die \x9A" "bergabedatei arbi konnte nicht geschrieben werden (Status " +
                                                std::to_string(ws) + ").");
  const bool failed = !listing_fault.empty() || ws != 0;

  rt::Chars<30> next(run_mode() == kBatchRun || failed ? "STAPEL" : "AUSG");
  Endmsk();
  Chai30(next.ref(), failed ? 1 : 0);
}

}  // namespace tes
