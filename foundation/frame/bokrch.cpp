// BOKRCH: the computation driver of the design program.
#include <cstdint>
#include <span>
#include <string>

#include "foundation/common/numbers.h"
#include "foundation/frame/build_up.h"
#include "foundation/frame/titled_records.h"
#include "foundation/frame/word_files.h"
#include "framework/project/openan.h"
#include "incl/boka_inc.h"
#include "incl/commal.h"
#include "incl/fundih.h"

namespace tes {

namespace {

// Matches the 80 characters of the title buffer in read_back_results.
constexpr std::int32_t kResultTitle = 80;

// Opens the file only when Lib44nn returned 0. An earlier failure in status is kept, so a success
// with the second file does not hide a failure with the first.
void recreate(std::int32_t unit, std::string_view name, std::int32_t& status) {
  std::int32_t s = 0;
  Lib44nn(1, 300, unit, kWorkSlot, s, static_cast<std::int32_t>(name.size()), name);
  if (s == 0)
    Openan(unit, s, static_cast<std::int32_t>(name.size()), name, kOpenUnknown, kFormUnformatted, kAccessDirect,
           kWordRecordBytes, kWorkSlot);
  if (status == 0) status = s;
}

}  // namespace

// Reads the three records, closes the unit and only then judges them, so the unit is closed
// whichever message results. The job's tables are written only after the limits have passed.
BuildUpResult read_back_results() {
  const std::int32_t unit = commal.u_arb0;
  std::int32_t st = 0;
  Openan(unit, st, 5, "arb10", kOpenUnknown, kFormUnformatted, kAccessDirect, kWordRecordBytes, kWorkSlot);
  // The literal is split because the f of the next word would otherwise be read as a further hex
  // digit of the escape.
  if (st != 0) return {BuildUpEnd::files, "Die Ergebnisdatei ARB10 ist nicht zu \x94" "ffnen (Status " +
                                              std::to_string(st) + ")."};
  rt::Array<float, 640> fu4;
  rt::Array<float, 32> fu5;
  rt::Array<float, 501> fu6;
  std::int32_t found[3] = {}, stored[3] = {};
  // A record with more values than its room comes back as kErgTooLarge, with none of them read.
  std::span<float> rooms[3] = {fu4.v, std::span<float>(fu5.v).first(kFu5Entries), std::span<float>(fu6.v).first(kFu6Words)};
  for (std::int32_t key = 1; key <= 3; ++key) {
    std::int32_t h6 = 0, next = 0, reserved = 0, capacity = kResultTitle, title_len = 0;
    rt::Chars<80> title;
    Ergdatf(unit, found[key - 1], h6, next, key, reserved, stored[key - 1], rooms[key - 1], capacity, title_len,
            title.ref());
  }
  std::int32_t cs = 0;
  close_word_unit(unit, cs);
  static constexpr const char* kNames[3] = {"FU4", "FU5", "FU6"};
  for (int k = 0; k < 3; ++k) {
    if (found[k] == kErgFound) continue;
    const std::string why = found[k] == kErgNotFound    ? " fehlt"
                            : found[k] == kErgTooLarge ? " ist zu gro\xE1"
                                                       : " ist nicht lesbar";
    return {BuildUpEnd::files, std::string("Der Datensatz ") + kNames[k] + " der Ergebnisdatei ARB10" + why + "."};
  }
  // FU5 holds two entries more than there are positions: 8 stored entries mean 6 positions, and
  // fewer than 2 mean none.
  const std::int32_t m = stored[1] < 2 ? 0 : stored[1] - 2;
  // Eight words make one placement, so 24 stored words give 3.
  const std::int32_t n = num::nint(stored[0] / 8.0);
  if (m > kPositions) return {BuildUpEnd::overflow, result_limit_text(ResultLimit::positions)};
  if (n > kPlacements) return {BuildUpEnd::overflow, result_limit_text(ResultLimit::placements)};
  // bokrbf_check takes its counts from the job, so the new ones must be in place before the call.
  // The old ones are kept to be put back after a refusal.
  const std::int32_t m0 = fundih.JOBI(60), n0 = fundih.JOBI(61);
  fundih.JOBI(61) = n;
  fundih.JOBI(60) = m;
  // The free shape of the last position finds its number of steps from this entry, so it must be
  // set before the check and the conversion.
  fu5(m + 1) = static_cast<float>(stored[2]);
  if (const ResultLimit limit = bokrbf_check(fu4.v, fu5.v, fu6.v); limit != ResultLimit::none) {
    fundih.JOBI(60) = m0;
    fundih.JOBI(61) = n0;
    return {BuildUpEnd::overflow, result_limit_text(limit)};
  }
  Bokrbf(fu4.v, fu5.v, fu6.v);
  return {};
}

void BOKRCH(const rt::Chars<16>& name) {
  fundih.JOBI(80) &= ~kJobFlagChanged;
  CalcRecord record;
  // Fills both BV and the record, so it has to come before FUNDBS writes them to the work files.
  BOKRFW(record);
  const std::int32_t u1 = commal.u_arbi, u2 = commal.u_arb0;
  std::int32_t st = 0;
  recreate(u1, "ARB1", st);
  recreate(u2, "ARB2", st);
  Lib44n0();
  if (st == 0) {
    FUNDBS(u1, u2, st, kBvWords, 1.0f, boka.BV, name, kBgvWords, 1.0f, record, boka.POSNA2);
    st = Lib44nf();
  }
  // Both units are closed even after a failure. Their status counts only when nothing failed
  // before, that of ARB1 first.
  std::int32_t c1 = 0, c2 = 0;
  close_word_unit(u1, c1);
  close_word_unit(u2, c2);
  if (st == 0) st = c1 != 0 ? c1 : c2;
  if (st != 0) {
    boka2_message("Bewehrung abgebrochen", "Die Arbeitsdateien ARB1 und ARB2 sind nicht zu schreiben (Status " +
                                               std::to_string(st) + ").");
    boka2_abort(1);
  }
  // A return from FUNDBR already means a finished build-up, as any other end takes the abort road
  // inside it; status therefore needs no test here.
  std::int32_t status = 0, write_back = 0;
  FUNDBR(status, 0, write_back);
  const BuildUpResult r = read_back_results();
  if (r.end == BuildUpEnd::done) return;
  boka2_message("Bewehrung abgebrochen", r.message);
  boka2_abort(1);
}

}  // namespace tes
