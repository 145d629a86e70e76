// The job check: the limits of the result records (placements naming a position, shape
// codes, shape words, schedule rows) before any result is built from the job.
#include "foundation/detail/boka3.h"
#include "foundation/detail/bokpl.h"
#include "foundation/frame/result_limits.h"
#include "foundation/frame/schedule.h"
#include "incl/bokbew.h"
#include "incl/bokgeo.h"

namespace tes {

JobFault placement_check() {
  // The placement test also fails a placement that names no position or no direction.
  const ResultCounts c = result_counts();
  for (std::int32_t i = 1; i <= c.n; ++i) {
    std::int32_t fault = 0;
    Bkn4pt(i, fault);
    if (fault != 0) return {kMsgPlacement, i};
  }
  return {};
}

JobFault position_check() {
  const ResultCounts c = result_counts();
  for (std::int32_t p = 1; p <= c.m; ++p) {
    const std::int32_t shape = bokbew.PSC(p, 1);
    if (shape < 1 || shape > 13) return {kMsgShapeCode, p};
  }
  for (std::int32_t p = 1; p <= c.m; ++p)
    if (shape_record(p).length > kShapeWords) return {kMsgShapeWords, p};
  return {};
}

std::int32_t schedule_rows() {
  const ResultCounts c = result_counts();
  std::int32_t rows = 0;
  for (std::int32_t i = 1; i <= c.n; ++i) {
    if (!placement_named(i, c)) continue;
    rows += schedule_rows_of(shape_record(bokbew.PLC(i, 1)).family, bokgeo.GEO(18));
  }
  return rows;
}

JobFault schedule_check() {
  const std::int32_t rows = schedule_rows();
  if (rows > kScheduleRows) return {kMsgScheduleRows, rows};
  return {};
}

JobFault job_check() {
  for (JobFault (*part)() : {placement_check, position_check, schedule_check})
    if (const JobFault f = part(); f.message != 0) return f;
  return {};
}

}  // namespace tes
