// Zlt1_2: the main routine of the calculation program of the single-part timber column.
//
// One pass: start-up, the position lock, the tree test of the taken-over loads, the input
// listing, the design, the result listing, the plan entry, the hand-over file with the
// unlock, and the next program. A run that computes nothing says why (a note in the
// listing, a box outside a batch run, the batch progress line), still writes the hand-over
// file and unlocks, and hands the batch on with "STAPEL". A listing file that may not be
// written, a damaged listing mask file and an input value that is not a finite number stop
// the run before anything is listed or stored. Ends that leave the routine earlier (open
// failures, the tree test, traps) release the lock through the lock guard.
#include "timber/zlt1_2/zlt1_2.h"

#include <algorithm>
#include <optional>
#include <string>

#include "framework/project/arbi.h"
#include "framework/project/chaina.h"
#include "framework/project/datu.h"
#include "framework/project/inialr.h"
#include "framework/project/listing.h"
#include "framework/project/openan.h"
#include "framework/project/plan.h"
#include "framework/project/replace_file.h"
#include "framework/project/stap.h"
#include "framework/project/unit_write.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/arb1_zlt1.h"
#include "incl/column_result.h"
#include "incl/comfilgr.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "ostrel/boxes.h"
#include "rt/units.h"
#include "sys/files.h"
#include "sys/paths.h"
#include "timber/common/arb1_record.h"
#include "timber/common/arb1_work_file.h"
#include "timber/zlt1/listing.h"
#include "timber/zlt1/zlt1.h"
#include "timber/zlt1_2/position_links.h"
#include "timber/zlt1_2/projtest.h"
#include "timber/zlt1_2/zl1mat.h"
#include "timber/zlt1_2/zlt1_a.h"

namespace tes {

namespace {

constexpr std::string_view kListingMasks = "zl1aus.msk";
constexpr std::int32_t kNoteSection = 95;
constexpr std::size_t kNoteWidth = 57;
// Every section of the listing mask file that a listing reads: those of the input listing
// (1 to 40), of the result listing (50 to 90) and of the note.
constexpr std::int32_t kListingSections[] = {kNoteSection, 1, 10, 12, 20, 30, 40, 50, 60, 70, 80, 90};
// The heading of the note when the mask file cannot give it.
constexpr std::string_view kNoteHeading = "         Hinweis:";
// The folder slot of the project folder, which holds the position's listing.
constexpr std::int32_t kProjectSlot = 2;

std::int32_t run_mode() {
  std::int32_t mode = 0;
  Zeilzn(6, -1, mode, 1, " ");
  return mode;
}

const char* case_name(std::int32_t c) { return c == 2 ? "HZ" : "H"; }

std::string number(float v) {
  rt::Chars<12> out;
  const rt::Item it = rt::item(v);
  if (!rt::write_internal(out.ref(), "(F12.1)", {&it, 1}).ok()) return "*";
  std::string s = out.trimmed();
  s.erase(0, s.find_first_not_of(' '));
  return s;
}

void progress(std::string_view text) {
  rt::Chars<25> t1(text), t2(" ");
  Berwtx(t1, t2);
}

// False once a section of the listing mask file failed to load: the note then takes its
// heading from the program, so that the mask reader's message is not shown again.
bool listing_masks_usable = true;

// A listing file that is there but may not be written: the run stops before anything is
// listed or stored.
std::optional<RunReport> protected_listing(const ArbiRecord& r) {
  const std::string path = slot_path(r.file3.view(), kProjectSlot);
  const sys::HostPath hp = sys::host_path(path);
  if (!hp.ok() || !sys::file_exists(hp.path) || !sys::write_protected(hp.path)) return std::nullopt;
  return RunReport{"Liste schreibgesch\x81tzt", "Die Liste " + path +
                                                     " ist schreibgesch\x81tzt; die Position wird nicht berechnet."};
}

// Loads every section of the listing mask file once (its elements draw nothing), so that a
// damaged file stops the run before anything is listed or stored. The mask reader has then
// shown its message.
std::optional<RunReport> damaged_listing_masks() {
  for (const std::int32_t section : kListingSections) {
    rdmsk(kListingMasks, section);
    const std::int32_t st = rdmsk_status();
    if (st == 0) continue;
    listing_masks_usable = false;
    const std::string file = sys::logical_cwd() + std::string(kListingMasks);
    const std::string why = st == 1 ? "fehlt die Maske " + std::to_string(section) + " oder die Datei ist abgeschnitten"
                                    : "ist die Maske " + std::to_string(section) + " nicht lesbar";
    return RunReport{"Maskendatei besch\x84" "digt",
                     "In der Maskendatei " + file + " " + why + "; die Liste kann nicht erstellt werden."};
  }
  return std::nullopt;
}

// The work file ARB1 read once more, without change: the reader's status.
std::int32_t read_work_record(Arb1Zlt1& probe) {
  return read_handed_arb1([&](std::int32_t unit) { return static_cast<std::int32_t>(arb1_read(unit, probe)); });
}

// A value of the input that is not a finite number is refused before the record is
// listed or stored, like a value out of range. A record that does not read is left to the
// listing step, which says why.
std::optional<RunReport> non_finite_input() {
  Arb1Zlt1 probe;
  if (read_work_record(probe) != ARB1_OK) return std::nullopt;
  const std::optional<NonFiniteValue> bad = zlt1_non_finite(probe);
  if (!bad) return std::nullopt;
  return RunReport{"Eingabe ung\x81ltig", zlt1_non_finite_text(*bad)};
}

}  // namespace

RunReport record_report(std::int32_t arb1_status) {
  switch (arb1_status) {
    case ARB1_MISSING: return {"Eingabe fehlt", arb1_status_text(arb1_status)};
    case ARB1_SHORT: return {"Eingabe zu kurz", arb1_status_text(arb1_status)};
    case ARB1_LONG: return {"Eingabe zu lang", arb1_status_text(arb1_status)};
    case ARB1_FRAMING: return {"Eingabe fehlerhaft", arb1_status_text(arb1_status)};
    default: return {"Eingabe nicht lesbar", arb1_status_text(arb1_status)};
  }
}

RunReport kernel_report(const KernelReport& rep, std::int32_t grade) {
  const std::string g = std::to_string(grade);
  const std::string where = std::string("Lastfall ") + case_name(rep.link_case) + ", Zeile " +
                            std::to_string(rep.link_row) + ", Komponente " + std::to_string(rep.link_component);
  switch (rep.status) {
    case KERN_RECORD: {
      const std::string label = zlt1_field_label(rep.field);
      return {"Eingabe ung\x81ltig", label.empty() ? std::string("Ein Eingabewert der Position ist ung\x81ltig.")
                                                    : "Ung\x81ltiger Eingabewert: " + label + "."};
    }
    case KERN_MATERIAL:
      switch (rep.material) {
        case MAT_NO_FILE: return {"MATHOLZ.DAT fehlt", "Die Holzdatei MATHOLZ.DAT fehlt."};
        case MAT_NO_GRADE: return {"Holzg\x81te fehlt", "Die Holzg\x81te " + g + " fehlt in MATHOLZ.DAT."};
        case MAT_UNREADABLE:
          return {"Holzg\x81te nicht lesbar", "Die Zeile der Holzg\x81te " + g + " in MATHOLZ.DAT ist nicht lesbar."};
        case MAT_NOT_POSITIVE:
          return {"Holzg\x81te ung\x81ltig", "Die Holzg\x81te " + g +
                                               " hat in MATHOLZ.DAT einen Modul oder eine zul\x84ssige Spannung <= 0."};
        default: return {"Holzg\x81te ung\x81ltig", "Die Holzg\x81te " + g + " gibt es nicht."};
      }
    case KERN_LINK_FILE:
      return {"Lastdatei nicht lesbar", "Die Datei der \x81" "bernommenen Lasten ist nicht lesbar (Status " +
                                            std::to_string(rep.link_status) + ")."};
    case KERN_LINK_MISSING:
      return {"Last ohne Ergebnis", "Die \x81" "bernommene Last hat kein Ergebnis: " + where + "."};
    case KERN_LINK_STATUS:
      return {"Last nicht lesbar", "Die \x81" "bernommene Last ist nicht lesbar (Status " +
                                       std::to_string(rep.link_status) + "): " + where + "."};
    case KERN_LINK_RANGE:
      return {"Last zu gro\xE1", std::string("Die \x81" "bernommenen Lasten des Lastfalls ") + case_name(rep.link_case) +
                                   " liegen au\xE1" "erhalb des Bemessungsbereichs."};
    case KERN_BOUND: {
      const ColumnResult& c = column_result;
      const std::string last = c.ResultD > 0.0f ? "d = " + number(c.ResultD * 100.0f) + " cm"
                                                : "h / b = " + number(c.ResultH * 100.0f) + " / " +
                                                      number(c.ResultB * 100.0f) + " cm";
      return {"Kein Querschnitt", "Kein ausreichender Querschnitt bis 2,00 m Seitenl\x84nge, zuletzt versucht: " + last +
                                      "."};
    }
    default:
      return {"Berechnung fehlerhaft", "Die Bemessung ist fehlgeschlagen (Status " + std::to_string(rep.status) + ")."};
  }
}

void zlt1_2_note(std::string_view text) {
  bool heading = false;
  if (listing_masks_usable) {
    rdmsk(kListingMasks, kNoteSection);
    heading = rdmsk_status() == 0;
  }
  if (heading) Txtsch(1);
  else Wprint(std::string(kNoteHeading));
  std::string_view rest = text;
  while (!rest.empty()) {
    std::size_t n = std::min(rest.size(), kNoteWidth);
    if (n < rest.size()) {
      const std::size_t cut = rest.rfind(' ', n);
      if (cut != std::string_view::npos && cut > 0) n = cut;
    }
    Wprint(std::string(9, ' ') + std::string(rest.substr(0, n)));
    rest.remove_prefix(n);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  }
  std::int32_t r = 0;
  Zeilzn(2, 0, r, 1, " ");
}

void zlt1_2_report(const RunReport& r, std::int32_t unit) {
  if (unit != 0 && rt::is_open(unit)) zlt1_2_note(r.text);
  if (run_mode() != 2) ostrel::box("Bemerkung", r.text, ostrel::BoxIcon::Error);
  rt::Chars<25> t1("Position nicht berechnet"), t2(r.brief);
  Berwtx(t1, t2);
}

void zlt1_2_input_listing(std::int32_t unit, std::int32_t& status) {
  status = 0;
  const bool listed = Zlt1_i(unit, status, 2);
  if (listed && status == 0) return;
  if (listed) {
    zlt1_2_report({"Eingabe nicht gespeichert", zlt1_not_stored_text(status)}, unit);
    return;
  }
  if (status == 1) {
    zlt1_2_report({"Eingabe abgebrochen", "Die Umstellung der Holzg\x81te wurde abgebrochen; die Position wird nicht "
                                          "berechnet."},
                  unit);
    return;
  }
  // Why the record could not be read: the work file is read once more, without change.
  Arb1Zlt1 probe;
  const std::int32_t read = read_work_record(probe);
  zlt1_2_report(read != ARB1_OK ? record_report(read)
                                : RunReport{"Eingabe nicht gespeichert", "Die Eingabe der Position konnte nicht "
                                                                         "gespeichert werden (Status " +
                                                                             std::to_string(status) + ")."},
                unit);
  if (status == 0) status = 2;
}

namespace {

// The design and its result listing, after the input listing: a design that computes
// nothing is reported in the listing.
void compute_and_list(std::int32_t unit, std::int32_t& status) {
  progress("Berechnung l\x84uft");
  PositionLinks links;
  KernelReport rep;
  float sa1 = 0, sb1 = 0, sa2 = 0, sb2 = 0;
  const std::int32_t grade = arb1_zlt1.GradeNumber;
  if (Zl1kern(arb1_zlt1, column_result, links, sa1, sb1, sa2, sb2, rep) != KERN_OK) {
    zlt1_2_report(kernel_report(rep, grade), unit);
    status = rep.status;
    return;
  }
  progress("Formatierung Ausgabedaten");
  Zlt1_a(unit, status, sa1, sb1, sa2, sb2);
  if (status != 0)
    zlt1_2_report({"Liste nicht geschrieben", "Die Ergebnisliste konnte nicht geschrieben werden (Status " +
                                                  std::to_string(status) + ")."},
                  0);
}

}  // namespace

void Zlt1_2() {
  // Identity and start-up; the blank version makes this a calculation run.
  Inialr_calculation("F.086", "HOLZST\x9A" "TZE EINTEILIG", "22.03.1993");

  ArbiRecord& r = running_handover();
  Pllir_calculation(r);
  std::int32_t cs = 0;

  std::int32_t status = 0;
  Ldatena(status);
  if (status != 0) {
    // No stale work file stands for this position: nothing is listed or computed.
    zlt1_2_report({"Eingabe nicht geladen", "Die Eingabe der Position konnte nicht geladen werden (Status " +
                                                std::to_string(status) + ")."},
                  0);
  } else {
    rt::Chars<31> program("zlt1_2.exe");
    Projtest(program, 0);

    std::int32_t unit = 0;
    Zeilzn(12, 1, unit, 1, " ");
    Zeilzn(5, -1, unit, 1, " ");
    r.numbers[0] = 0;
    compos.pos_values[0] = 0;
    if (const std::optional<RunReport> why = protected_listing(r)) {
      zlt1_2_report(*why, 0);
      status = 1;
    } else {
      std::int32_t st = 0;
      Openan(unit, st, 11, r.file3.view(), kOpenUnknown, kFormFormatted, kAccessSequential, 0, kProjectSlot, 10);
      CheckedListing listing(unit, slot_path(r.file3.view(), kProjectSlot));  // a failed write: see below
      rt::Chars<25> b1("Formatierung Eingabedaten"), b2(" ");
      Berwin(b1, b2);
      std::optional<RunReport> refused = damaged_listing_masks();
      if (!refused) refused = non_finite_input();
      if (refused) {
        zlt1_2_report(*refused, unit);
        status = 1;
      } else {
        zlt1_2_input_listing(unit, status);
      }
      if (status == 0) compute_and_list(unit, status);
      Closan(unit, cs);
      if (const std::string why = listing.close(); !why.empty()) {
        zlt1_2_report({"Liste nicht geschrieben", why}, 0);
        status = 1;
      }
    }
    if (status == 0) Plwr_computed(r, commal.u_plan);
  }

  r.ret_prog = "STAPEL.EXE";
  r.ret_len = 10;
  if (const int ws = Plsir(commal.u_arbi, r, 2); ws != 0) {
    zlt1_2_report({"arbi nicht geschrieben", "Die \x9A" "bergabedatei arbi konnte nicht geschrieben werden (Status " +
                                                 std::to_string(ws) + ")."},
                  0);
    if (status == 0) status = ws;
  }
  Closan(commal.u_arbi, cs);

  // A position computed for a calculation that took loads from it: back to that
  // calculation, which has kept its own position locked meanwhile.
  if (status == 0) {
    rt::Chars<31> program("zlt1_2.exe");
    Projtest(program, 1);
  }

  const rt::Chars<30> next(run_mode() == 2 || status != 0 ? "STAPEL" : "AUSG");
  Endmsk();
  rt::Chars<30> action = next;
  Chai30(action, status == 0 ? 0 : 1);
}

}  // namespace tes
