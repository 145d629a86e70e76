// Boka2: the main routine of the design program; Ippa, its save hook.
//
// One pass: start-up, the position lock, data file 18 into the work file arb18, the job read,
// the design (unless hand-edited results stand), the job written back and stored, and the
// detailing program started with the lock still held. A job the program cannot read, a
// missing data file 18, a design refused or a result beyond a capacity take the abort road:
// a message, nothing stored, the lock released, "STAPEL", exit 1.
#include "foundation/boka2/boka2.h"

#include "foundation/frame/build_up.h"
#include "foundation/frame/program.h"
#include "framework/project/arbi.h"
#include "framework/project/chaina.h"
#include "framework/project/datu.h"
#include "framework/project/inialr.h"
#include "framework/project/openan.h"
#include "framework/project/position_lock.h"
#include "framework/project/stap.h"
#include "framework/screen/fields.h"
#include "framework/screen/manager.h"
#include "framework/screen/screen.h"
#include "incl/boka_inc.h"
#include "incl/commal.h"
#include "incl/fundih.h"
#include "incl/tes_mqw.h"

namespace tes {

namespace {

constexpr std::int32_t kJobData = 18;

void clock_mode(std::int32_t v) { Lmgpma(1, 5, v); }

void open_job(std::int32_t unit, std::int32_t& status) {
  Openan(unit, status, 5, "arb18", kOpenUnknown, kFormUnformatted, kAccessSequential, 0, kWorkSlot);
}

[[noreturn]] void refuse(const std::string& text) {
  boka2_message("Position nicht berechnet", text);
  boka2_abort(1);
}

}  // namespace

std::string job_refusal_text(JobStatus s) {
  std::string why;
  switch (s) {
    case JOB_MISSING: why = "ist leer"; break;
    case JOB_FRAMING: why = "ist abgeschnitten oder besch\x84" "digt"; break;
    case JOB_SHORT: why = "endet vor ihrem letzten Satz"; break;
    case JOB_EXTRA: why = "hat einen Satz zu viel"; break;
    case JOB_LENGTH: why = "hat einen Satz falscher L\x84nge"; break;
    case JOB_VERSION: why = "hat eine unbekannte Version (JOBI(90) nicht 0 bis 4)"; break;
    case JOB_PLACEMENTS: why = "hat mehr als 50 Verlegungen (JOBI(61))"; break;
    case JOB_POSITIONS: why = "hat mehr als 21 Positionen (JOBI(60))"; break;
    case JOB_CODE: why = "hat einen Kennwert \x81" "ber 127"; break;
    case JOB_CONCRETE: why = "hat eine ung\x81ltige Betong\x81te (JOBI(2))"; break;
    case JOB_STEEL: why = "hat eine ung\x81ltige Stahlsorte (JOBI(3))"; break;
    case JOB_REAL: why = "hat einen Wert, der keine endliche Zahl ist"; break;
    case JOB_WRITE: why = "ist nicht zu schreiben"; break;
    default: why = "ist nicht lesbar"; break;
  }
  return "Die Auftragsdatei arb18 (Datei 18 der Position) " + why + ".";
}

void Ippa() {
  std::int32_t status = 0;
  tes_mqw.temp_save = 1;
  Pabspr(status);
  tes_mqw.temp_save = 0;
}

void Boka2() {
  Inialr_foundation();
  set_save_hook(Ippa);

  static ArbiRecord r;
  Pllir_calculation(r);
  std::int32_t cs = 0;

  clock_mode(3);
  rt::Chars<25> b1("      Eingabedaten       "), b2("         Lesen           ");
  Berwin(b1.ref(), b2.ref());

  std::int32_t st = 0;
  Datu(r.pos_number, kJobData, 1, st);
  if (st != 0)
    refuse("Die Datei 18 der Position (Auftragsdatei arb18) ist nicht zu laden (Status " + std::to_string(st) + ").");
  const std::int32_t unit = commal.u_arbi;
  open_job(unit, st);
  if (st != 0) refuse(job_refusal_text(JOB_READ));
  const JobStatus read = BKML(unit);
  Closan(unit, cs);
  if (read != JOB_OK) refuse(job_refusal_text(read));

  if (fundih.JOBI(79) != kJobHandEdited) {
    BOKRCH(r.name);
    fundih.JOBI(80) &= ~kJobFlagDesign;
    open_job(unit, st);
    const JobStatus written = st == 0 ? BKMS(unit) : JOB_WRITE;
    Closan(unit, cs);
    if (written != JOB_OK) refuse(job_refusal_text(JOB_WRITE));
    Datu(r.pos_number, kJobData, 2, st);
    if (st != 0)
      refuse("Die Auftragsdatei arb18 ist nicht als Datei 18 der Position zu speichern (Status " +
             std::to_string(st) + ").");
  }

  rt::Chars<30> next("BOKA3");
  keep_position_lock();
  Endmsk();
  clock_mode(2);
  Chai30(next.ref(), 0);
}

}  // namespace tes
