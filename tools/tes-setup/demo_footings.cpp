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
  for (const DemoFooting& f : demo_footing_texts()) {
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
