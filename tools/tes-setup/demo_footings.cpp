// The demo footings of project W1; see demo_footings.h.
#include "demo_footings.h"

#include <memory>
#include <string>
#include <vector>

#include "demo_columns.h"
#include "fund_text.h"
#include "rt/units.h"
#include "sys/files.h"
#include "sys/io.h"

namespace setup {

namespace {

struct DemoFooting {
  DemoColumnText text;
  const char* source;  // the job text in data/demo
};

const std::vector<DemoFooting>& demo_footing_table() {
  static const std::vector<DemoFooting> table = {
      {{"FUND1", "Einzelfundament 2,00 x 2,00 m", "Fundament bewehren",
        {"Einzelfundament 2,00 x 2,00 x 0,60 m unter einer Stütze 40/40 cm,",
         "Beton B 25, Betonstahl 500 S, ohne Anschlussbewehrung."}},
       "fund1.job"},
      {{"FUND4", "Einzelfundament, Auftrag Version 0", "Fundament bewehren",
        {"Das Fundament von FUND1 als Auftrag der Version 0: ohne zweiten",
         "Namen, Modellnamen, Rundstahlliste und Einstellungen."}},
       "fund4.job"},
      {{"FUND2", "Einzelfundament mit Anschlussbewehrung", "Fundament bewehren",
        {"Einzelfundament 2,00 x 2,00 x 0,80 m unter einer Stütze 30/30 cm,",
         "Anschlussbewehrung 8 Stäbe 16 mm mit 3 Bügeln 8 mm."}},
       "fund2.job"},
      {{"FUND3", "Blockfundament mit Köcher", "Fundament bewehren",
        {"Blockfundament 2,00 x 2,00 x 1,00 m mit Köcher 0,50 x 0,50 m,",
         "0,60 m tief, für eine Stütze 40/40 cm;", "Beton B 25, Betonstahl 500 S."}},
       "fund3.job"},
  };
  return table;
}

// Writes the records of a job text on the open unformatted unit, in the run-time's framing.
bool write_job_records(int unit, const std::string& text) {
  auto job = std::make_unique<tes::JobData>();
  std::string error;
  if (!tesfund::parse_job(text, job->blocks(), error)) return false;
  std::vector<std::vector<std::uint8_t>> records;
  if (tes::job_encode(job->blocks(), records) != tes::JOB_OK) return false;
  for (const auto& r : records)
    if (!rt::write_record(unit, r).ok()) return false;
  return true;
}

}  // namespace

void demo_footings(Installer& in) {
  std::vector<DemoEntry> entries;
  for (const DemoFooting& f : demo_footing_table()) {
    const std::string path = (in.data() / "demo" / f.source).string();
    std::string text;
    if (const int rc = sys::read_file(path, text); rc != 0) {
      in.fail("cannot read " + sys::path_error_text(path, rc));
      return;
    }
    DemoEntry e{f.text, "F.107", [text](int unit) { return write_job_records(unit, text); }, {}};
    e.record_file = 18;
    e.link_file = false;
    e.flags = "10000000000000000000";
    entries.push_back(std::move(e));
  }
  enter_demo_positions(in, entries);
}

}  // namespace setup
