// aqvo1, the groundwater model input program: the main routine, the edit driver, the
// listing driver, the save hook, the chapter menu and the routines the chapters are run
// through.
//
// The menu runs its eight chapters and the edit driver its input checks through one table
// of entry routines (Aqvo1Routines), filled once at the start by wire_aqvo1 (wiring.cpp);
// tests fill it with their own routines.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace tes {

// The program's identity.
inline constexpr std::string_view kAqvoCode = "F.111";
inline constexpr std::string_view kAqvoVersion = "6.20a";
inline constexpr std::string_view kAqvoDate = " xx.xx.93 ";
inline constexpr std::string_view kAqvoTitle = "GRUNDWASSERBEWEGUNG";
inline constexpr std::string_view kAqvoProgram = "aqvo1.EXE";
inline constexpr std::string_view kAqvoCompute = "aqvo2.EXE";
inline constexpr std::string_view kAqvoToken = "aqvo";

// Chapter items of the menu; item 9 ends the input.
inline constexpr std::int32_t kChapterLayers = 1;      // Bezsch
inline constexpr std::int32_t kChapterBoreholes = 2;   // Profil
inline constexpr std::int32_t kChapterTriangles = 3;   // Drnetz
inline constexpr std::int32_t kChapterSoil = 4;        // Kennwt
inline constexpr std::int32_t kChapterElements = 5;    // Konele
inline constexpr std::int32_t kChapterFixed = 6;       // Fixgwh
inline constexpr std::int32_t kChapterKind = 7;        // Berart
inline constexpr std::int32_t kChapterOutput = 8;      // Aqvo31
inline constexpr std::int32_t kChapterCount = 8;
inline constexpr std::int32_t kEndItem = 9;

// Modes of the chapter menu.
inline constexpr std::int32_t kMenuNew = 1;     // new input: defaults first, chapters unlocked in turn
inline constexpr std::int32_t kMenuMemory = 2;  // the model in memory
inline constexpr std::int32_t kMenuRead = 3;    // a model just read from ARB1

// Modes of the edit driver.
inline constexpr std::int32_t kEditNew = 0;
inline constexpr std::int32_t kEditMemory = 1;
inline constexpr std::int32_t kEditStored = 2;

// The entry routines of the chapters (item k at chapters[k - 1]) and the input checks.
// Each leaves its navigation code in paracm.NAV.
struct Aqvo1Routines {
  std::array<std::function<void()>, kChapterCount> chapters;
  std::function<void()> contrl;
};
void set_aqvo1_routines(Aqvo1Routines routines);
const Aqvo1Routines& aqvo1_routines();

// Fills the routine table with the program's chapters and checks, sets Datout's check hook
// and registers the element chapters with the mesh (wiring.cpp).
void wire_aqvo1();

// The main routine: identity, framework start, the manager loop, the next action.
[[noreturn]] void Aqvomw();

// What the main routine does for the state the manager left. For the edit states 1 to 3
// the answer depends on the key result of the pass (commal.key_result); for the others
// the key result is not used.
struct Aqvo1Action {
  std::int32_t edit = -1;      // the edit driver's mode (kEditNew ..), -1: no edit pass
  bool save = false;           // the position is saved after the pass
  bool list = false;           // the input listing is written
  bool leave = false;          // the loop ends with `next`
  bool leave_single = false;   // started for one position: the loop ends with a blank next action
  std::string_view next;       // the next action when leaving
};
Aqvo1Action aqvo1_action(std::int32_t state, std::int32_t key_result);

// The edit driver. mode: kEditNew, kEditMemory or kEditStored. status: 0, or the status of
// a failed write of ARB1 (a box has said so; the key result is then 3 and nothing may be
// saved). The menu's navigation code is left in commal.key_result.
void Aqvoe(std::int32_t& mode, std::int32_t& status);

// The input listing: ARB1 read, the position header and the listing body to listing unit
// 10. unit is the caller's listing unit (not used).
void Aqvol(std::int32_t& unit, std::int32_t& status);

// The save hook: ARB1 without the input checks and the position saved with the chapter
// reached (plan values 14 and 15). A failed write shows a box and saves nothing.
void Ippa();

// The position record's resume pair (plan values 14 and 15) as one word: the chapter in
// the low half, the flag in the high half.
std::int32_t Int4h(std::int16_t chapter, std::int16_t flag);

// The redraw routine of masks without a plot: draws nothing.
void Sqqbic();

// The chapter menu. mode: kMenuNew, kMenuMemory or kMenuRead. Returns with paracm.NAV 3
// when the user cancelled, else 0.
void Aqvo1w(std::int32_t& mode);

// Writes the model into ARB1 (work folder, unit UARB1) with Datout and the given check
// flag. 0, or the failed write's status after a box naming ARB1 and the status.
std::int32_t write_model_arb1(std::int32_t check_flag);
// Reads the model from ARB1 (work folder, unit UARB1) with Datinp. A missing file ends the
// program through Openan's box, a damaged one through Datinp's error box.
void read_model_arb1(std::int32_t& status);

}  // namespace tes
