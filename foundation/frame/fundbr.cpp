// FUNDBR, FUNDBS, FUNDBL: the reinforcement build-up driver and its work files, the result
// file ARB10 and the debug listings of the design.
#include <cmath>
#include <string>
#include <utility>

#include "foundation/common/numbers.h"
#include "foundation/frame/anchorage.h"
#include "foundation/frame/build_up.h"
#include "foundation/frame/schedule.h"
#include "foundation/frame/titled_records.h"
#include "foundation/frame/word_files.h"
#include "framework/project/chaina.h"
#include "framework/project/listing.h"
#include "framework/project/openan.h"
#include "framework/project/position_lock.h"
#include "framework/project/stap.h"
#include "framework/screen/screen.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "ostrel/boxes.h"
#include "ostrel/notify.h"
#include "rt/units.h"

namespace tes {

namespace {

// Runs the reinforcement build-up between the work files ARB1 and ARB2 and the result file ARB10.
// FUNDBR calls build_up, which loads the arrays, lets the function registered with
// set_determination fill them, passes them through FUNB49 and FUNB51, writes them back and then
// produces ARB10. The registered function sits in the static object returned here, so it has to be
// set before build_up runs. Input and output errors travel as status numbers of which the first is
// kept, while exceeded capacities travel as a ResultLimit that becomes a German message. ARB2 and
// ARB10 share the unit commal.u_arb0, so one must be closed before the other is opened.
Determination& determination() {
  static Determination d;
  return d;
}

// The literal is split after \x84 because b and e are hex digits too: written together, they would
// be read as part of the escape.
constexpr std::string_view kTitle4 = "Verlegungen der Bewehrungsst\x84" "be Inhalt von FU4";
// The three trailing blanks bring this title to the 46 characters that write_result_file passes as
// its length.
constexpr std::string_view kTitle5 = "Adressen der Bewehrungsst\x84" "be Inhalt von FU5   ";
constexpr std::string_view kTitle6 = "Formen der Bewehrungsst\x84" "be Inhalt von FU6";
constexpr std::string_view kTitleName = "Bezeichnung der verwendeten Statikposition";
constexpr std::int32_t kTitleCapacity = 60;

// Keeps the first nonzero status and ignores later ones. Callers carry on after an error, so the
// units still reach their close and the earliest cause is reported.
std::int32_t first_error(std::int32_t& kept, std::int32_t s) {
  if (kept == 0) kept = s;
  return kept;
}

template <long N>
void write_array(std::int32_t unit, std::int32_t& status, std::int32_t k, float v, const rt::Array<float, N>& a,
                 const rt::Chars<16>& name) {
  // Word 1 holds the count, word 2 the value v, words 3 to k + 2 the array, and the name block
  // starts at word k + 3. With k = 50 the array ends at word 52 and the name starts at word 53.
  lib44.pos(unit) = 1;
  first_error(status, Lib44nw(unit, static_cast<float>(k)));
  first_error(status, Lib44nw(unit, v));
  const std::int32_t n = std::min<std::int32_t>(k, static_cast<std::int32_t>(N));
  for (std::int32_t i = 1; i <= n; ++i) first_error(status, Lib44nw(unit, a(i)));
  // The position is set from k, not from the n values written, because read_array computes the
  // start of the name from the stored count.
  lib44.pos(unit) = k + 3;
  first_error(status, Lib44nt(16, unit, name.view()));
}

// Reads one work file: false (with `fault`) for a count above the room or a name count
// word other than 4.111.
template <long N>
bool read_array(std::int32_t unit, std::int32_t& status, std::int32_t& k, float& v, rt::Array<float, N>& a,
                rt::Chars<16>& name, std::string& fault) {
  lib44.pos(unit) = 1;
  float kw = 0;
  first_error(status, Lib44n(unit, kw));
  first_error(status, Lib44n(unit, v));
  // The count is stored as a real, so it is rounded back to an integer and checked before it
  // bounds the loop; a larger one would write past the N elements of a.
  k = num::nint(kw);
  if (k < 0 || k > static_cast<std::int32_t>(N)) {
    fault = "Anzahl " + std::to_string(k) + " statt h\x94" "chstens " + std::to_string(N);
    return false;
  }
  for (std::int32_t i = 1; i <= k; ++i) first_error(status, Lib44n(unit, a(i)));
  lib44.pos(unit) = k + 3;
  float count = 0;
  first_error(status, Lib44n(unit, count));
  if (count != 4.111f) {
    fault = "Namenswort statt 4.111";
    return false;
  }
  // Reading the count word moved the position on. The text is read from its count word, so the
  // position goes back to k + 3.
  lib44.pos(unit) = k + 3;
  first_error(status, Lib44nr(16, unit, name.ref()));
  return true;
}

// The mode stays 0 if Zeilzn does not set it; boka2_message treats 2 as its special case.
std::int32_t run_mode() {
  std::int32_t mode = 0;
  Zeilzn(6, -1, mode, 1, " ");
  return mode;
}

void progress(std::string_view a, std::string_view b) {
  rt::Chars<25> t1(a), t2(b);
  Berwin(t1.ref(), t2.ref());
}

// One list-directed line of the debug listings: a text, an index, a text and a value.
template <std::size_t A, std::size_t B>
std::int32_t debug_line(const char (&head)[A], std::int32_t i, const char (&mid)[B], float value) {
  // A counts the terminating zero of the literal, so A - 1 is the length of the visible text,
  // trailing blanks included.
  rt::Chars<A - 1> h(std::string_view(head, A - 1));
  rt::Chars<B - 1> m(std::string_view(mid, B - 1));
  const rt::Item items[] = {rt::item(h), rt::item(i), rt::item(m), rt::item(value)};
  return rt::write_list(kDebugUnit, items).code;
}
template <std::size_t A>
std::int32_t debug_line(const char (&head)[A], std::int32_t i, float value) {
  rt::Chars<A - 1> h(std::string_view(head, A - 1));
  const rt::Item items[] = {rt::item(h), rt::item(i), rt::item(value)};
  return rt::write_list(kDebugUnit, items).code;
}

// Element i of an array, 0 past its room.
template <long N>
float element(const rt::Array<float, N>& a, std::int32_t i) {
  return i >= 1 && i <= static_cast<std::int32_t>(N) ? a(i) : 0.0f;
}

std::int32_t open_debug(std::string_view name, std::int32_t slot) {
  std::int32_t st = 0;
  Openan(kDebugUnit, st, static_cast<std::int32_t>(name.size()), name, kOpenUnknown, kFormFormatted,
         kAccessSequential, 0, slot);
  return st;
}

// The unit is closed even after a write error, since both debug listings use kDebugUnit. The
// earlier error takes precedence over that of the close.
std::int32_t close_debug(std::int32_t status) {
  std::int32_t cs = 0;
  Closan(kDebugUnit, cs);
  return status != 0 ? status : cs;
}

// The capacities of ARB10's records, checked before it is written.
ResultLimit arb10_limit(const BuildUpArrays& a) {
  // The FU4 count is taken from BV(3), as in write_arb10, so the number checked is the number
  // written. The first limit exceeded is the one reported.
  const std::int32_t n4 = num::nint(a.BV(3));
  if (n4 < 0 || n4 > kFu4Words) return ResultLimit::fu4_words;
  if (a.k5 < 0 || a.k5 > kFu5Entries) return ResultLimit::fu5_entries;
  if (a.k6 < 0 || a.k6 > kFu6Words) return ResultLimit::fu6_words;
  return ResultLimit::none;
}

}  // namespace

// Replaces the registered function. With an empty one build_up skips the call and goes on with the
// counts at 0.
void set_determination(Determination d) { determination() = std::move(d); }

// Both opens are tried even if the first fails, and ARB1's status wins. After a failure one of the
// units may still be open, so the caller has to close both.
std::int32_t open_work_files(std::int32_t u1, std::int32_t u2) {
  std::int32_t s1 = 0, s2 = 0;
  Openan(u1, s1, 4, "ARB1", kOpenOld, kFormUnformatted, kAccessDirect, kWordRecordBytes, kWorkSlot);
  Openan(u2, s2, 4, "ARB2", kOpenOld, kFormUnformatted, kAccessDirect, kWordRecordBytes, kWorkSlot);
  return s1 != 0 ? s1 : s2;
}

void close_work_files(std::int32_t u1, std::int32_t u2, std::int32_t& status) {
  // Lib44nf runs while both units are still open. An error already in status is kept, so a failed
  // read is not hidden by the result of a close.
  first_error(status, Lib44nf());
  std::int32_t c1 = 0, c2 = 0;
  close_word_unit(u1, c1);
  close_word_unit(u2, c2);
  first_error(status, c1);
  first_error(status, c2);
}


void FUNDBS(std::int32_t unit1, std::int32_t unit2, std::int32_t& /*status*/, std::int32_t k1, float v1,
            const rt::Array<float, 150>& a1, const rt::Chars<16>& name1, std::int32_t k2, float v2,
            const rt::Array<float, 50>& a2, const rt::Chars<16>& name2) {
  std::int32_t st = 0;
  write_array(unit1, st, k1, v1, a1, name1);
  write_array(unit2, st, k2, v2, a2, name2);
}

// Returns 0 or the unit whose content is malformed, with the reason in fault; unit2 is not read
// when unit1 is malformed. Read errors go to status instead, so a caller must test both: a return
// of 0 alone does not mean the arrays were read.
std::int32_t FUNDBL(std::int32_t unit1, std::int32_t unit2, std::int32_t& status, std::int32_t& k1, float& v1,
                    rt::Array<float, 150>& a1, rt::Chars<16>& name1, std::int32_t& k2, float& v2,
                    rt::Array<float, 50>& a2, rt::Chars<16>& name2, std::string& fault) {
  status = 0;
  if (!read_array(unit1, status, k1, v1, a1, name1, fault)) return unit1;
  if (!read_array(unit2, status, k2, v2, a2, name2, fault)) return unit2;
  return 0;
}

std::int32_t create_schedule_file() {
  std::int32_t s2 = 0;
  Lib44nn(1, 0, kScheduleUnit, kWorkSlot, s2, 3, "FU2");
  return s2;
}

// FU7 is created even if FU2 could not be, and the status of FU2 is reported first.
std::int32_t create_schedule_scratch_files() {
  const std::int32_t s2 = create_schedule_file();
  std::int32_t s7 = 0;
  Lib44nn(1, 0, kStarterUnit, kWorkSlot, s7, 3, "FU7");
  return s2 != 0 ? s2 : s7;
}

// The name record is written only when BV(101) is positive; otherwise the null pointer makes
// write_result_file leave it out.
std::int32_t write_arb10(const BuildUpArrays& a) {
  return write_result_file(num::nint(a.BV(3)), a.FU4.v, a.k5, a.FU5.v, a.k6, a.FU6.v,
                           a.BV(101) > 0.0f ? &a.name1 : nullptr);
}

// Creates ARB10, opens it and chains its records: each Ergdatr call starts at the word the
// previous one left in next. The unit is the one ARB2 uses, so ARB2 must be closed before this is
// called.
std::int32_t write_result_file(std::int32_t n4, std::span<const float> fu4, std::int32_t n5,
                               std::span<const float> fu5, std::int32_t n6, std::span<const float> fu6,
                               const rt::Chars<16>* name) {
  const std::int32_t unit = commal.u_arb0;
  std::int32_t st = 0;
  Lib44nn(1, kArb10Words, unit, kWorkSlot, st, 5, "ARB10");
  if (st != 0) return st;
  Openan(unit, st, 5, "ARB10", kOpenOld, kFormUnformatted, kAccessDirect, kWordRecordBytes, kWorkSlot);
  if (st != 0) return st;
  Lib44n0();
  lib44.pos(unit) = 1;
  first_error(st, Lib44nw(unit, static_cast<float>(kArb10Words)));
  // Word 2 is only a placeholder here, because the end of the data is known once all records are
  // written.
  first_error(st, Lib44nw(unit, 0.0f));
  std::int32_t s = 0, next = 0;
  Ergdatr(kErgFirstRecord, unit, s, 0, next, 1, kFu4Words, n4, fu4, kTitleCapacity, 46, kTitle4);
  first_error(st, s);
  Ergdatr(next, unit, s, 0, next, 2, kFu5Entries, n5, fu5, kTitleCapacity, 46, kTitle5);
  first_error(st, s);
  Ergdatr(next, unit, s, 0, next, 3, kFu6Words, n6, fu6, kTitleCapacity, 40, kTitle6);
  first_error(st, s);
  if (name != nullptr) {
    Ergdatt(next, unit, s, 2, 2, 0, next, 1, 16, 16, 2, {}, 48, 44, kTitleName, name->view());
    first_error(st, s);
  }
  lib44.pos(unit) = 2;
  // next is the first free word, so the last used one is next - 1: if the records end with next at
  // 501, word 2 receives 500.
  first_error(st, Lib44nw(unit, static_cast<float>(next - 1)));
  std::int32_t cs = 0;
  close_word_unit(unit, cs);
  return first_error(st, cs);
}

// Lists BV(1) to BV(120) and the BGV fields. build_up calls it after clearing the result fields
// and before the determination, so it shows the input of that step; its status does not stop the
// run.
std::int32_t write_bv0(const BuildUpArrays& a) {
  std::int32_t st = open_debug("bv0.TXT", kProgramSlot);
  if (st != 0) return st;
  for (std::int32_t i = 1; i <= 120; ++i) first_error(st, debug_line("Feld  BV(", i, ") = ", a.BV(i)));
  for (std::int32_t i = 1; i <= kBgvWords; ++i) first_error(st, debug_line("Feld BGV(", i, ") = ", a.BGV(i)));
  return close_debug(st);
}

std::int32_t write_fux1(const BuildUpArrays& a) {
  std::int32_t st = open_debug("FUX1.TXT", kWorkSlot);
  if (st != 0) return st;
  // arb10_limit checks BV(3), k5 and k6 but not k4, so element() guards the index and lists 0 for
  // entries past the array.
  for (std::int32_t i = 1; i <= a.k4; ++i) first_error(st, debug_line("1110 I FU4(I) ", i, element(a.FU4, i)));
  for (std::int32_t i = 1; i <= a.k5; ++i) first_error(st, debug_line("1120 I FU5(I) ", i, element(a.FU5, i)));
  for (std::int32_t i = 1; i <= a.k6; ++i) first_error(st, debug_line("1130 I FU6(I) ", i, element(a.FU6, i)));
  return close_debug(st);
}

// A new ResultLimit needs its own case here, otherwise its message is empty. The \x94 literals are
// split because the c that follows is a hex digit.
std::string result_limit_text(ResultLimit limit) {
  const std::string n = std::to_string(result_limit_value(limit));
  switch (limit) {
    case ResultLimit::fu4_words: return "Zu viele Verlegungen: h\x94" "chstens " + n + " Werte in FU4.";
    case ResultLimit::fu5_entries: return "Zu viele Positionen: h\x94" "chstens " + n + " Adressen in FU5.";
    case ResultLimit::fu6_words: return "Zu viele Formwerte: h\x94" "chstens " + n + " Werte in FU6.";
    case ResultLimit::schedule_rows: return "Stahlauszug: h\x94" "chstens " + n + " Zeilen.";
    case ResultLimit::shape_words: return "Stahlauszug: h\x94" "chstens " + n + " Formwerte einer Position.";
    case ResultLimit::fu5_order: return "Die Adressen in FU5 steigen nicht an.";
    case ResultLimit::positions: return "Zu viele Positionen: h\x94" "chstens " + n + ".";
    case ResultLimit::placements: return "Zu viele Verlegungen: h\x94" "chstens " + n + ".";
    case ResultLimit::bars: return "Zu viele St\x84" "be einer Verlegung: h\x94" "chstens " + n + ".";
    case ResultLimit::polygon_points: return "Freie Form mit mehr als " + n + " Punkten.";
    case ResultLimit::none: break;
  }
  return {};
}

// Works in fixed phases: load, clear, determine, add reinforcement, check limits, write back,
// write ARB10. A failure while loading returns at once, whereas later failures are held in result
// until the arrays have been written back.
BuildUpResult build_up(BuildUpArrays& a, std::int32_t control) {
  const std::int32_t u1 = commal.u_arbi, u2 = commal.u_arb0;
  if (const std::int32_t s = open_work_files(u1, u2); s != 0) {
    rt::close(u1);
    rt::close(u2);
    return {BuildUpEnd::files, "Die Arbeitsdateien ARB1 und ARB2 sind nicht zu \x94" "ffnen (Status " +
                                   std::to_string(s) + ")."};
  }
  std::int32_t st = 0, k1 = 0, k2 = 0;
  float v1 = 0, v2 = 0;
  std::string fault;
  const std::int32_t bad = FUNDBL(u1, u2, st, k1, v1, a.BV, a.name1, k2, v2, a.BGV, a.name2, fault);
  // Closing comes before the checks, so the error returns leave no unit open and the same units
  // can be opened again for writing back.
  close_work_files(u1, u2, st);
  if (bad != 0)
    return {BuildUpEnd::files, std::string("Die Arbeitsdatei ") + (bad == u1 ? "ARB1" : "ARB2") + " ist fehlerhaft: " +
                                   fault + "."};
  if (st != 0)
    return {BuildUpEnd::files, "Die Arbeitsdateien ARB1 und ARB2 sind nicht lesbar (Status " + std::to_string(st) +
                                   ")."};
  progress("Berechnung l\x84uft", "Fundamentbewehrungsaufbau");
  // These fields and the counts are cleared because the arrays are written back to ARB1 at the
  // end: a repeated run would otherwise start with old results, among them the FU4 count in BV(3).
  for (long i = 2; i <= 21; ++i) a.BV(i) = 0.0f;
  a.BV(45) = 0.0f;
  a.BV(46) = 0.0f;
  a.k4 = a.k5 = a.k6 = 0;
  std::int32_t left = 0;
  write_bv0(a);

  if (determination()) determination()(left, a.BV, a.BGV, a.name1, a.k4, a.k5, a.k6, a.FU4, a.FU5, a.FU6);
  BuildUpResult result;
  // Only these two codes end the run early; with another value of left the end stays done and the
  // build-up continues.
  if (left == kDeterminationLeft) result.end = BuildUpEnd::left;
  else if (left == kDeterminationRefused) result.end = BuildUpEnd::refused;
  if (result.end == BuildUpEnd::done) {
    // FU2 and FU7 are created before FUNB49 and FUNB51 are called, and neither is called if that
    // fails.
    std::int32_t s = create_schedule_scratch_files();
    ResultLimit limit = ResultLimit::none;
    if (s != 0) {
      result = {BuildUpEnd::files, "Die Hilfsdateien FU2 und FU7 sind nicht anzulegen (Status " + std::to_string(s) +
                                       ")."};
    } else {
      std::int32_t s49 = 0;
      limit = FUNB49(s49, control, a.BV, a.BGV, a.k4, a.k5, a.k6, a.FU4.v, a.FU5.v, a.FU6.v);
      if (limit == ResultLimit::none) {
        std::int32_t s51 = 0, res = 0, repeat = 0;
        // FUNB51 runs only if FUNB49 met no limit. It reports missing room for the connecting bars
        // through res, separately from the limit it returns.
        limit = FUNB51(s51, control, a.BV, a.BGV, a.k4, a.k5, a.k6, a.FU4.v, a.FU5.v, a.FU6.v, res, repeat);
        if (limit == ResultLimit::none && res == 1)
          result = {BuildUpEnd::overflow, "Mehr als 480 Verlegungswerte: die Anschlussbewehrung hat keinen Platz."};
      }
      // The final counts are checked before ARB10 is created, so an overflow does not touch the
      // result file.
      if (limit == ResultLimit::none && result.end == BuildUpEnd::done) limit = arb10_limit(a);
      if (limit != ResultLimit::none) result = {BuildUpEnd::overflow, result_limit_text(limit)};
    }
  }

  // The work arrays go back in every case.
  st = 0;
  // Reached after a refusal or an overflow too. The loading errors have already returned, so
  // malformed work files are not overwritten with partly read arrays.
  if (const std::int32_t s = open_work_files(u1, u2); s == 0) {
    // The counts and second words read earlier are not reused: the full lengths and 1.0 are
    // written instead.
    FUNDBS(u1, u2, st, kBvWords, 1.0f, a.BV, a.name1, kBgvWords, 1.0f, a.BGV, a.name2);
    close_work_files(u1, u2, st);
  } else {
    st = s;
    rt::close(u1);
    rt::close(u2);
  }
  // An earlier refusal or overflow is reported ahead of a failed write-back, and ARB10 is written
  // only when both steps succeeded.
  if (result.end != BuildUpEnd::done) return result;
  if (st != 0)
    return {BuildUpEnd::files, "Die Arbeitsdateien ARB1 und ARB2 sind nicht zu schreiben (Status " +
                                   std::to_string(st) + ")."};
  if (const std::int32_t s = write_arb10(a); s != 0)
    return {BuildUpEnd::files, "Die Ergebnisdatei ARB10 ist nicht zu schreiben (Status " + std::to_string(s) + ")."};
  write_fux1(a);
  return result;
}

void boka2_message(std::string_view brief, std::string_view text) {
  if (run_mode() == 2) {
    // Berwtx gets 25 characters, so longer texts are cut: "Zu viele Verlegungen: höchstens ..."
    // ends after "höc". The box in the other modes shows the full text.
    rt::Chars<25> t1(brief), t2(text.substr(0, std::min<std::size_t>(25, text.size())));
    Berwtx(t1.ref(), t2.ref());
    return;
  }
  ostrel::box("Fundamentbewehrung", text, ostrel::BoxIcon::Error);
}

// The screen is ended and the position unlocked before Chai30 passes on to STAPEL, so the lock is
// not still held when the next program starts.
void boka2_abort(std::int32_t exit_status) {
  Endmsk();
  Unlock_current_position(compos.pos_number);
  ostrel::Aktualisieren_TessaroKZManager();
  rt::Chars<30> next("STAPEL");
  Chai30(next.ref(), exit_status);
}

// write_back is set to 1 whatever the outcome. Status is 1 for each end other than done, but the
// exit status is 0 when the user left and 1 otherwise. Leaving and refusing carry no message, so
// no message is shown for them.
void FUNDBR(std::int32_t& status, std::int32_t control, std::int32_t& write_back) {
  write_back = 1;
  BuildUpArrays a;
  const BuildUpResult r = build_up(a, control);
  status = 0;
  if (r.end == BuildUpEnd::done) return;
  status = 1;
  if (!r.message.empty()) boka2_message("Bewehrung abgebrochen", r.message);
  boka2_abort(r.end == BuildUpEnd::left ? 0 : 1);
}

}  // namespace tes
