// The reinforcement build-up of one footing: the work arrays BV and BGV in the work files
// ARB1 and ARB2, the determination (reached through one seam, so that this library does not
// link the design), the steel schedule, the starter bars and the result file ARB10, with the
// debug listings "bv0.TXT" and "FUX1.TXT".
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/frame/conversion.h"
#include "foundation/frame/result_limits.h"
#include "rt/array.h"
#include "rt/chars.h"

namespace tes {

inline constexpr std::int32_t kBvWords = 150;
inline constexpr std::int32_t kBgvWords = 50;
inline constexpr std::int32_t kDebugUnit = 55;
inline constexpr std::int32_t kWorkSlot = 4;     // the work folder
inline constexpr std::int32_t kProgramSlot = 1;  // the folder of "bv0.TXT"
inline constexpr std::int32_t kArb10Words = 1500;

// The determination's end: 0 regular, 1 the user left the design, 3 refused (its own box
// has named the fault).
inline constexpr std::int32_t kDeterminationLeft = 1;
inline constexpr std::int32_t kDeterminationRefused = 3;

// The determination FUNB47 with its arguments: status (left as it is on a regular end), BV,
// BGV, the position name, the running counts K4, K5, K6 and FU4, FU5, FU6.
using Determination =
    std::function<void(std::int32_t& status, rt::Array<float, 150>& BV, const CalcRecord& BGV,
                       const rt::Chars<16>& name, std::int32_t& k4, std::int32_t& k5, std::int32_t& k6,
                       rt::Array<float, 640>& FU4, rt::Array<float, 31>& FU5, rt::Array<float, 500>& FU6)>;
// The program sets the determination once at its start; tests put a fixture in its place.
void set_determination(Determination d);

// The work files: count k, value v, the k values and the 16-character name, on each unit.
// FUNDBS does not flush the word buffer. FUNDBL takes the counts from word 1 (nearest
// integer); a count above the caller's room or a name count word other than 4.111 is
// refused: FUNDBL then returns the unit and `fault` names it (the arrays are partly read).
void FUNDBS(std::int32_t unit1, std::int32_t unit2, std::int32_t& status, std::int32_t k1, float v1,
            const rt::Array<float, 150>& a1, const rt::Chars<16>& name1, std::int32_t k2, float v2,
            const rt::Array<float, 50>& a2, const rt::Chars<16>& name2);
std::int32_t FUNDBL(std::int32_t unit1, std::int32_t unit2, std::int32_t& status, std::int32_t& k1, float& v1,
                    rt::Array<float, 150>& a1, rt::Chars<16>& name1, std::int32_t& k2, float& v2,
                    rt::Array<float, 50>& a2, rt::Chars<16>& name2, std::string& fault);

// ARB1 on unit1 and ARB2 on unit2 opened as existing word files in the work folder: 0 or
// the first failing open's status; closed after the word buffer went back to its file (the
// first failing status into `status`, when it held none).
std::int32_t open_work_files(std::int32_t unit1, std::int32_t unit2);
void close_work_files(std::int32_t unit1, std::int32_t unit2, std::int32_t& status);

// "FU2" and "FU7" created anew and empty in the work folder (before every schedule); "FU2"
// alone for a schedule without starter bars.
std::int32_t create_schedule_scratch_files();
std::int32_t create_schedule_file();

// The arrays of one build-up with their running counts.
struct BuildUpArrays {
  rt::Array<float, 150> BV;
  CalcRecord BGV;
  rt::Chars<16> name1, name2;
  std::int32_t k4 = 0, k5 = 0, k6 = 0;
  rt::Array<float, 640> FU4;
  rt::Array<float, 31> FU5;
  rt::Array<float, 500> FU6;
};

// How a build-up ended, and for a refusal the message naming the file or the limit.
enum class BuildUpEnd { done, left, refused, overflow, files };
struct BuildUpResult {
  BuildUpEnd end = BuildUpEnd::done;
  std::string message;
};

// Steps of FUNDBR without the ending: the work arrays read, the determination, schedule and
// starter bars, the work arrays written back; on success ARB10 and "FUX1.TXT" rebuilt. A
// capacity met (Decision of the programs: checked before each write) leaves ARB10 as it was.
BuildUpResult build_up(BuildUpArrays& a, std::int32_t control);
// ARB10 from the arrays (FU4 with nint(BV(3)) words, FU5 with K5, FU6 with K6): 0 or the
// status of the first failing transfer.
std::int32_t write_arb10(const BuildUpArrays& a);
// ARB10 created anew with the three result records (FU4 with n4 words, FU5 with n5, FU6 with
// n6, titles of capacity 60) and, with a name, the text record of the position name.
std::int32_t write_result_file(std::int32_t n4, std::span<const float> fu4, std::int32_t n5,
                               std::span<const float> fu5, std::int32_t n6, std::span<const float> fu6,
                               const rt::Chars<16>* name);
// The debug listings, list-directed on unit 55.
std::int32_t write_bv0(const BuildUpArrays& a);
std::int32_t write_fux1(const BuildUpArrays& a);

// The message of a capacity met ("... höchstens 640 ...").
std::string result_limit_text(ResultLimit limit);
// A failure of the design program: a box, or in a batch run the progress window.
void boka2_message(std::string_view brief, std::string_view text);
// The abort road: the screen ended, the position unlocked, the manager refreshed, "STAPEL".
[[noreturn]] void boka2_abort(std::int32_t exit_status);

// FUNDBR: status 0 after a build-up; any other end takes the abort road (exit 0 after the
// user left, 1 after a refusal, with its message first).
void FUNDBR(std::int32_t& status, std::int32_t control, std::int32_t& write_back);

// BOKRCH: the computation record, ARB1/ARB2 rebuilt, FUNDBR, the three results read back
// from ARB10 and converted into the job's positions and placements. `name` is the position
// name the hand-over gave. Returns only after a design; a result the job cannot hold is
// refused on the abort road.
void BOKRCH(const rt::Chars<16>& name);
// The reading back of BOKRCH: JOBI(60), JOBI(61) and the conversion, or the refusal's
// message (nothing converted).
BuildUpResult read_back_results();

}  // namespace tes
