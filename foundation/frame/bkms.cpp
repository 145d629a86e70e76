// BKMS: writes the job of the shared blocks as version 4.
#include "foundation/frame/job_file.h"
#include "rt/units.h"

namespace tes {

JobStatus BKMS(std::int32_t unit) {
  const JobBlocks b = shared_job_blocks();
  b.fundih.JOBI(90) = kJobVersion;
  std::vector<std::vector<std::uint8_t>> records;
  if (const JobStatus s = job_encode(b, records); s != JOB_OK) return s;
  for (const auto& r : records) {
    if (!rt::write_record(unit, r).ok()) return JOB_WRITE;
  }
  return JOB_OK;
}

}  // namespace tes
