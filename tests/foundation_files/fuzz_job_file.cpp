// Job files of any content: the reader takes only files that are exactly their version's
// records, and what it takes it writes back unchanged.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/frame/job_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> file(data, data + size);
  std::vector<std::vector<std::uint8_t>> records;
  if (tes::job_file_records(file, records) != tes::JOB_OK) return 0;
  auto job = std::make_unique<tes::JobData>();
  if (tes::job_decode(records, job->blocks()) != tes::JOB_OK) return 0;
  std::vector<std::vector<std::uint8_t>> again;
  if (tes::job_encode(job->blocks(), again) != tes::JOB_OK) __builtin_trap();
  if (again != records) __builtin_trap();
  return 0;
}
