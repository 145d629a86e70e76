// Zlt2_2: the stand-in of the multi-part column's calculation program.
#include "tools/zlt2_2/zlt2_2.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "framework/project/arbi.h"
#include "framework/project/chaina.h"
#include "framework/project/datu.h"
#include "framework/project/inialr.h"
#include "framework/project/listing.h"
#include "framework/project/openan.h"
#include "framework/screen/screen.h"
#include "incl/commal.h"
#include "rt/units.h"
#include "timber/common/arb1_work_file.h"
#include "timber/zlt2/arb1_zlt2_record.h"
#include "timber/zlt2/zlt2.h"

namespace tes {

namespace {

// The folder slot of the project folder, which holds the position's listing.
constexpr std::int32_t kProjectSlot = 2;
constexpr std::size_t kIndent = 9;
constexpr std::size_t kTextWidth = 57;  // a listing line holds 66 characters

// Text indented, broken at blanks into lines that the listing holds.
void print_wrapped(std::string_view text) {
  while (!text.empty()) {
    std::size_t n = std::min(text.size(), kTextWidth);
    if (n < text.size()) {
      const std::size_t cut = text.rfind(' ', n);
      if (cut != std::string_view::npos && cut > 0) n = cut;
    }
    Wprint(std::string(kIndent, ' ') + std::string(text.substr(0, n)));
    text.remove_prefix(n);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
}

std::int32_t run_mode() {
  std::int32_t mode = 0;
  Zeilzn(6, -1, mode, 1, " ");
  return mode;
}

std::string part_name(std::size_t p) { return "Teil " + std::to_string(p + 1); }

// The listing of the run: header, note, findings.
void write_listing(const ArbiRecord& r, const std::vector<std::string>& findings) {
  std::int32_t unit = 0;
  Zeilzn(12, 1, unit, 1, " ");
  Zeilzn(5, -1, unit, 1, " ");
  std::int32_t st = 0;
  Openan(unit, st, 11, r.file3.view(), kOpenUnknown, kFormFormatted, kAccessSequential, 0, kProjectSlot, 10);
  std::int32_t header = 0;
  Potxa(header, 10, 0, 0, "");
  print_wrapped("Hinweis:");
  print_wrapped("Das Rechenprogramm ZLT2_2 ist nicht Teil dieses Systems. Die Position wurde nicht berechnet; "
                "ihre Eingabe wurde nur gepr\x81" "ft:");
  Wprint(" ");
  if (findings.empty()) print_wrapped("keine Beanstandungen");
  for (const std::string& f : findings) print_wrapped(f);
  std::int32_t end = 0;
  Zeilzn(2, 0, end, 1, " ");
  std::int32_t cs = 0;
  Closan(unit, cs);
}

}  // namespace

std::vector<std::string> zlt2_2_findings(const Arb1Zlt2& rec) {
  std::vector<std::string> out;
  for (const std::string_view field : zlt2_out_of_range_fields(rec))
    out.push_back("Wert au\xE1" "erhalb seines Bereichs: " + std::string(field) + ".");
  const std::size_t parts = rec.SectionType == 5 ? 3 : 2;
  const std::array<float, 3> b = {rec.PartB1, rec.PartB2, rec.PartB3}, h = {rec.PartH1, rec.PartH2, rec.PartH3};
  for (std::size_t p = 0; p < parts; ++p) {
    if (!(rec.PartE[p] > 0.0f)) out.push_back(part_name(p) + ": E-Modul nicht gr\x94\xE1" "er als 0.");
    if (!(rec.PartStress[p + 1][0] > 0.0f))
      out.push_back(part_name(p) + ": zul\x84ssige Biegespannung nicht gr\x94\xE1" "er als 0.");
  }
  for (std::size_t p = 0; p < 3; ++p) {
    if (!(b[p] >= 0.0f)) out.push_back(part_name(p) + ": Breite kleiner als 0.");
    if (!(h[p] >= 0.0f)) out.push_back(part_name(p) + ": H\x94he kleiner als 0.");
  }
  if (rec.LoadCountH < 1) out.emplace_back("Kein Lastfall eingegeben.");
  return out;
}

void Zlt2_2() {
  // Identity and start-up; the blank version makes this a calculation run.
  Inialr_calculation(zlt2::kProgramCode, zlt2::kTitle.view(), zlt2::kDate.view());

  static ArbiRecord r;
  Pllir_calculation(r);
  std::int32_t cs = 0;

  std::vector<std::string> findings;
  std::int32_t status = 0;
  Ldatena(status);
  if (status != 0) {
    findings.push_back("Die Eingabe der Position konnte nicht geladen werden (Status " + std::to_string(status) +
                       ").");
  } else {
    Arb1Zlt2 rec;
    const std::int32_t read =
        read_handed_arb1([&](std::int32_t unit) { return static_cast<std::int32_t>(arb1_zlt2_read(unit, rec)); });
    if (read != ARB1_OK) findings.push_back(arb1_status_text(read));
    else findings = zlt2_2_findings(rec);
  }
  write_listing(r, findings);

  r.ret_prog = "STAPEL.EXE";
  r.ret_len = 10;
  const int written = Plsir(commal.u_arbi, r, 2);
  Closan(commal.u_arbi, cs);
  if (written != 0)
    findings.push_back("Die \x9A" "bergabedatei arbi konnte nicht geschrieben werden (Status " +
                       std::to_string(written) + ").");

  rt::Chars<30> next(run_mode() == 2 ? "STAPEL" : "AUSG");
  Endmsk();
  Chai30(next, findings.empty() ? 0 : 1);
}

}  // namespace tes
