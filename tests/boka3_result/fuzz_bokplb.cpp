// The result builder over job arrays of any content: the job check and Bokplb never read or
// write past an array, the addresses of the shape records ascend, and a job the check passes
// fits the result arrays and the steel schedule.
#include <cstddef>
#include <cstdint>

#include "foundation/detail/boka3.h"
#include "foundation/detail/bokpl.h"
#include "foundation/frame/result_limits.h"
#include "job_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  b3fuzz::fill_job(data, size);
  const tes::JobFault fault = tes::job_check();
  tes::ResultArrays r;
  tes::build_result_arrays(r);
  const tes::ResultCounts c = tes::result_counts();
  for (std::int32_t p = 1; p <= c.m; ++p)
    if (r.FU5(p + 1) - r.FU5(p) < 2.0f) __builtin_trap();
  if (fault.message != 0) return 0;
  if (r.c6 > tes::kFu6Words + 1 || r.c5 > tes::kFu5Entries + 1 || r.c4 > tes::kFu4Words + 1) __builtin_trap();
  for (std::int32_t p = 1; p <= c.m; ++p)
    if (r.FU5(p + 1) - r.FU5(p) > static_cast<float>(tes::kShapeWords)) __builtin_trap();
  if (tes::schedule_rows() > tes::kScheduleRows) __builtin_trap();
  return 0;
}
