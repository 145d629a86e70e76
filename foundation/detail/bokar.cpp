// BOKAR: the editing driver of the detailing program.
//
// The bar-position editor and the bar-placement editor in turn until the user finishes
// (the job saved: into arb18 and data file 18, status 2 when something was changed by hand)
// or ends the editing (nothing saved). Then the job is read again from arb18, which drops
// the edits of an ended editing, and the results are rebuilt. A job that cannot be written,
// stored or read back takes the abort road of the footing programs: a message, nothing
// further stored, the lock released, "STAPEL", exit 1.
#include <string>

#include "foundation/boka2/boka2.h"
#include "foundation/detail/boka3.h"
#include "foundation/frame/build_up.h"
#include "foundation/frame/job_file.h"
#include "framework/project/datu.h"
#include "framework/project/help.h"
#include "framework/project/openan.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "incl/fundih.h"
#include "rt/units.h"
#include "timber/common/pomoc.h"

namespace tes {

namespace {

constexpr std::int32_t kJobData = 18;
// Key results of the editors.
constexpr std::int32_t kKeyAgain = 2;
constexpr std::int32_t kKeyEnd = 3;
constexpr std::int32_t kKeyBack = 5;

bool back_to_positions(std::int32_t key) { return key == kKeyAgain || key == kKeyBack; }

// arb18 opened in the work folder, read or written on it, closed.
JobStatus through_arb18(JobStatus (*transfer)(std::int32_t), JobStatus open_failed) {
  const std::int32_t unit = commal.u_arbi;
  std::int32_t st = 0, cs = 0;
  Openan(unit, st, 5, "arb18", kOpenUnknown, kFormUnformatted, kAccessSequential, 0, kWorkSlot);
  const JobStatus done = st == 0 ? transfer(unit) : open_failed;
  Closan(unit, cs);
  return done;
}

// The job of the blocks into arb18 and from there into data file 18.
void save_job() {
  if (through_arb18(BKMS, JOB_WRITE) != JOB_OK) boka3_refuse(job_refusal_text(JOB_WRITE));
  std::int32_t st = 0;
  Datu(compos.pos_number, kJobData, 2, st);
  if (st != 0)
    boka3_refuse("Die Auftragsdatei arb18 ist nicht als Datei 18 der Position zu speichern (Status " +
                 std::to_string(st) + ").");
}

// Where the message of a job fault writes its number: column, width.
struct FaultCells {
  std::int32_t column, width;
};
FaultCells fault_cells(std::int32_t message) {
  switch (message) {
    case -11: return {19, 2};
    case -62: return {22, 2};
    case -89: return {26, 3};
    default: return {26, 2};  // -88
  }
}

}  // namespace

std::string job_fault_number(const JobFault& f) {
  const bool wide = fault_cells(f.message).width == 3;
  rt::Chars<3> out;
  std::int32_t index = f.index;
  const rt::Item items[] = {rt::item(index)};
  (void)rt::write_internal(out.ref(), wide ? "(i3)" : "(i2)", items);
  return std::string(out.view().substr(0, wide ? 3 : 2));
}

void job_fault_message(const JobFault& f) {
  const FaultCells c = fault_cells(f.message);
  Pomocq(f.message, c.column, 22, c.width, job_fault_number(f));
}

void boka3_refuse(const std::string& text) {
  boka2_message("Position nicht bewehrt", text);
  boka2_abort(1);
}

void boka3_read_job() {
  if (const JobStatus read = through_arb18(BKML, JOB_READ); read != JOB_OK) boka3_refuse(job_refusal_text(read));
}

std::int32_t BOKAR() {
  if (fundih.JOBI(79) != kJobSkipEditors) {
    set_help_base("boka");
    std::int32_t key = 0;
    for (;;) {
      BKN3(key);
      if (back_to_positions(key)) continue;
      if (key == kKeyEnd) break;
      BKN4(key);
      if (back_to_positions(key)) continue;
      if (key == kKeyEnd) break;
      if ((fundih.JOBI(80) & kJobFlagChanged) != 0) fundih.JOBI(79) = kJobHandEdited;
      save_job();
      break;
    }
  }
  boka3_read_job();
  return BOKPLV();
}

}  // namespace tes
