// The groundwater model's routines shared by both groundwater programs, the mesh and the
// tools: the new-model values (Aqvini) and the work file ARB1 (Datout, Datinp).
//
// ARB1 is an unformatted sequential file of 23 record groups, item by item in the order of
// the model block (incl/aqvocm.h): titles; counts; boreholes; layers; triangles; reserved
// words; the computation control; output times and flags; element switches, counts and
// rows; and the trailing groups 20 to 23 (trailing value, section count, sections, visit
// flags) that older files lack.
//
// Reading checks every count and index before it is used, and every real that is computed
// with for being finite: a damaged or hostile file never reaches past an array.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "incl/aqvocm.h"
#include "rt/io_item.h"

namespace tes {

// The work file's name; ARB1 and arb1 are one file (names resolve without regard to case).
inline constexpr const char* kArb1Name = "ARB1";

// The groups of the work file.
inline constexpr int kArb1Groups = 23;
inline constexpr int kArb1LastStrictGroup = 19;  // groups 1..19 must be complete

// Gives the model block the values of a new model.
void Aqvini();

// Element table k (1..9) as ET(k, row, column).
float& element(Aqvocm& m, int kind, long row, long col);

// The input checks that Datout runs when its check flag is 0. The input program sets it to
// its check routine; without one (the computation program, the tools) nothing is checked.
using Arb1CheckHook = void (*)();
void set_datout_check(Arb1CheckHook hook);

// Writes the model block to ARB1 on the unit UARB1 (unit is set to it). checkFlag 0 runs
// the check hook first. Boundaries not below the one before are raised by 0.001 in memory
// before they are written. Returns the status of the first failed write (the file is then
// incomplete; the caller says so and saves nothing).
rt::Status Datout(std::int32_t& unit, std::int32_t& check_flag);

// Reads ARB1 from the unit UARB1 (unit is set to it) into the model block. A failure in
// groups 1..19, a count or index outside its range or a non-finite computed real shows the
// run-time error box naming ARB1, the item and its value, and ends the program with exit
// status 1. status is not changed.
void Datinp(std::int32_t& unit, std::int32_t& status);

// The segment test: segment 1 from (x1, y1) to (x2, y2), not vertical; segment 2 from
// (x3, y3) to (x4, y4); (xs, ys) the crossing of their lines. result: one of the kSeg values.
inline constexpr std::int32_t kSegNoCrossing = 0;  // or segment 2 shorter than 0.0001
inline constexpr std::int32_t kSegCrossing = 1;
inline constexpr std::int32_t kSegParallel = 2;
inline constexpr std::int32_t kSegOneLine = 3;
void Sa7000(float& x1, float& y1, float& x2, float& y2, float& x3, float& y3, float& x4, float& y4, float& xs,
            float& ys, std::int32_t& result);

// Time-step modes, TC(4).
inline constexpr std::int32_t kTimesEqual = 1;
inline constexpr std::int32_t kTimesQuadratic = 2;
inline constexpr std::int32_t kTimesTable = 3;

// The end time T = 3600 TC(1) + 60 TC(2) + TC(3) in seconds.
std::int64_t end_time_seconds(const Aqvocm& m);
// A time in seconds as whole hours, minutes and seconds, each truncated.
void split_time(float t, std::int32_t& h, std::int32_t& min, std::int32_t& s);
// TZH, TZM, TZS of the output times 1..NZ from TZ.
void split_output_times(Aqvocm& m);
// The output times of modes 1 (i times T div NZ in whole seconds) and 2 (T (i/NZ)^2 in
// floating point), each split; mode 3 (the table) computes nothing.
void compute_output_times(Aqvocm& m);

// ---- the record level, shared by Datout, Datinp and the fixture writer ----

// One item of a record, for the fixture writer's damage options and the error texts.
struct Arb1ItemAt {
  std::string name;        // "NB", "KCNT(7)", "HT(2,1)", ...
  std::size_t offset = 0;  // byte offset in the record
  bool integer = true;     // 4-byte integer (else a real or a carried word)
};

struct Arb1Record {
  int group = 0;
  std::vector<std::uint8_t> bytes;
  std::vector<Arb1ItemAt> items;  // filled when asked for
};

// The records of the model as Datout writes them (without raising boundaries). Refuses a
// count outside its range with a status naming ARB1, the item and the value.
rt::Status arb1_records(Aqvocm& m, std::vector<Arb1Record>& out, bool with_items = false);

// The boundary raising of Datout, on one model.
void arb1_raise_boundaries(Aqvocm& m);

// Reads the model from a source of records. The source returns IOS_OK with the next
// record, or any other status at the end of the file or on damage. OK: the model is read,
// the trailing groups as far as they go. Otherwise the status's message names ARB1, the
// item and its value (or the group whose record failed).
using Arb1RecordSource = std::function<rt::Status(std::vector<std::uint8_t>& record)>;
rt::Status arb1_read_model(Aqvocm& m, const Arb1RecordSource& source);

}  // namespace tes
