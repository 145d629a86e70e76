// BOKPLV: the results of the edited job rebuilt: the computation record, the result arrays,
// the steel schedule over them, the result file ARB10 and the work files ARB1 and ARB2.
#include "foundation/common/numbers.h"
#include "foundation/detail/boka3.h"
#include "foundation/detail/bokpl.h"
#include "foundation/frame/build_up.h"
#include "foundation/frame/conversion.h"
#include "foundation/frame/schedule.h"
#include "foundation/frame/word_files.h"
#include "framework/project/openan.h"
#include "incl/boka_inc.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "incl/fundih.h"

namespace tes {

namespace {

constexpr std::int32_t kWorkFileWords = 300;  // a missing work file is created this long
constexpr std::int32_t kPlacementWords = 10;  // FU4 words of one placement handed to the schedule

// A work file created with zero words when the work folder lacks it: 0 or the status.
std::int32_t ensure_work_file(std::int32_t unit, std::string_view name) {
  std::int32_t present = 0;
  Openan(unit, present, static_cast<std::int32_t>(name.size()), name, kOpenExists, kFormUnformatted, kAccessDirect,
         kWordRecordBytes, kWorkSlot);
  if (present == 1) return 0;
  std::int32_t st = 0;
  Lib44nn(1, kWorkFileWords, unit, kWorkSlot, st, static_cast<std::int32_t>(name.size()), name);
  return st;
}

}  // namespace

ResultBuildEnd rebuild_results() {
  ResultBuildEnd end;
  end.fault = job_check();
  if (end.fault.message != 0) return end;
  const auto fail = [&end](std::int32_t status, const char* file) {
    end.file_status = status;
    end.file = file;
    return end;
  };

  auto& BV = boka.BV;
  CalcRecord R;
  BOKRFW(R);
  ResultArrays a;
  build_result_arrays(a);
  BV(3) = static_cast<float>(a.c4 - 1);
  BV(2) = 1.0f;

  if (const std::int32_t s = create_schedule_file(); s != 0) return fail(s, "FU2");
  std::int32_t s49 = 0;
  if (FUNB49(s49, 0, BV, R, a.c4, a.c5, a.c6, a.FU4.v, a.FU5.v, a.FU6.v, kPlacementWords) != ResultLimit::none) {
    // The job check keeps the schedule within its limits; should one still be met, the rows
    // are what the schedule refuses.
    end.fault = {kMsgScheduleRows, schedule_rows()};
    return end;
  }
  if (s49 != 0) return fail(s49, "FU2");

  if (const std::int32_t s = write_result_file(a.c4, a.FU4.v, a.c5, a.FU5.v, a.c6, a.FU6.v, nullptr); s != 0)
    return fail(s, "ARB10");

  const std::int32_t u1 = commal.u_arbi, u2 = commal.u_arb0;
  if (const std::int32_t s = ensure_work_file(u1, "ARB1"); s != 0) return fail(s, "ARB1");
  if (const std::int32_t s = ensure_work_file(u2, "ARB2"); s != 0) return fail(s, "ARB2");
  if (const std::int32_t s = open_work_files(u1, u2); s != 0) return fail(s, "ARB1");
  const rt::Chars<16>& name = fundih.JOBI(51) == 0 ? boka.POSNAM : compos.pos_name;
  std::int32_t st = 0;
  FUNDBS(u1, u2, st, kBvWords, 1.0f, BV, name, kBgvWords, 1.0f, R, boka.POSNA2);
  close_work_files(u1, u2, st);
  if (st != 0) return fail(st, "ARB1");
  return end;
}

std::int32_t BOKPLV() {
  const ResultBuildEnd end = rebuild_results();
  return end.fault.message != 0 ? end.fault.message : end.file_status;
}

}  // namespace tes
