// BKML: reads the job file into the shared blocks.
#include "foundation/frame/job_file.h"
#include "foundation/frame/round_steel.h"
#include "incl/rund_new.h"
#include "rt/units.h"

namespace tes {

namespace {

// The records of the file on the unit, up to the end byte. Reading stops after one record
// more than any version has: that file is refused anyway.
JobStatus read_records(std::int32_t unit, std::vector<std::vector<std::uint8_t>>& records) {
  records.clear();
  std::vector<std::uint8_t> rec;
  while (records.size() <= static_cast<std::size_t>(job_records(kJobVersionMax))) {
    const rt::Status s = rt::read_record(unit, rec);
    if (s.eof()) return records.empty() ? JOB_MISSING : JOB_OK;
    if (s.code == rt::IOS_FRAMING) return JOB_FRAMING;
    if (!s.ok()) return JOB_READ;
    records.push_back(rec);
  }
  return JOB_OK;
}

// A job of version 0 to 3 names no list: it keeps the name RSLIST holds when that names a
// list, else it takes list 1's.
void resolve_old_list_name() {
  qswlesen();
  if (const std::int32_t k = named_list(boka.RSLIST); k != 0) {
    boka.list_number = k;
    return;
  }
  boka.RSLIST = rund_new.name1(1);
}

}  // namespace

JobStatus BKML(std::int32_t unit) {
  std::vector<std::vector<std::uint8_t>> records;
  if (const JobStatus s = read_records(unit, records); s != JOB_OK) return s;
  const JobBlocks b = shared_job_blocks();
  if (const JobStatus s = job_decode(records, b); s != JOB_OK) return s;
  for (long k = 1; k <= 3; ++k) b.masks(k) = kBokaMaskNames[k - 1];
  const std::int32_t version = b.fundih.JOBI(90);
  if (version < kJobVersionMax) {
    job_old_version_defaults(b, version);
    resolve_old_list_name();
  }
  return JOB_OK;
}

}  // namespace tes
