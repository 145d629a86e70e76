// Block commal: the program's identity, its control words and the framework's unit table.
//
// Lists of the system that count from 1 are held in 0-based arrays: entry k of a list is
// element k - 1 (prog_table entry 1, the program itself, is prog_table[0]).
#pragma once

#include <array>
#include <cstdint>

#include "rt/chars.h"

namespace tes {

// Program states (Commal::prog_state): what the main routine does next.
inline constexpr std::int32_t kStateEnd = 0;
inline constexpr std::int32_t kStateNewPosition = 1;   // input pages for a new position
inline constexpr std::int32_t kStateOpenPosition = 2;  // dispatched like kStateLoadPosition
inline constexpr std::int32_t kStateLoadPosition = 3;  // input pages on the loaded position
inline constexpr std::int32_t kStateCompute = 4;
inline constexpr std::int32_t kStatePrintRun = 5;      // print the input listing
inline constexpr std::int32_t kStateSelectEnd = 6;     // position selection, then the end
inline constexpr std::int32_t kStateOutput = 7;        // output selection

// Key results of an input page (Commal::key_result) that the manager acts on.
inline constexpr std::int32_t kKeyCancel = 3;
inline constexpr std::int32_t kKeyPageBack = 5;

struct Commal {
  rt::Chars<50> prog_title;                 // the program's title
  rt::Chars<5> prog_code;                   // e.g. "F.111"; characters 3-5 are the program number
  std::array<rt::Chars<12>, 6> prog_table;  // program file names; entry 1 the program, 2 its calculation program
  rt::Chars<12> caller_prog;                // the program that wrote the batch file
  rt::Chars<5> prog_version;                // version text (argument or version register)
  std::array<rt::Chars<5>, 5> prog_codes;   // the five program codes
  std::int32_t prog_state = 0;              // kStateEnd, kStateNewPosition, ... (read from stapcom)
  std::int32_t control1 = 0;
  std::int32_t control2 = 0;
  std::int32_t key_result = 0;              // key result of the last input page
  std::int32_t plan_pages = 10;             // plans (pages of 20 positions) of the project

  // Unit table: the numbers are fixed at start-up.
  std::int32_t u_ctl = 1;       // path table, versv, stapcom, steuern, LPOSN, screen configuration
  std::int32_t u_poslist = 2;   // position list
  std::int32_t u_plan = 3;      // plan records read or written directly
  std::int32_t u_pronam = 4;    // program-name file pronamew
  std::int32_t u_arbi = 7;      // hand-over record arbi; deletes of the position save
  std::int32_t u_arb0 = 8;      // description work file arb0, list scratch file
  std::int32_t u_spare9 = 9;
  std::int32_t u_data = 11;     // position data files
  std::int32_t u_spare12 = 12;
  std::int32_t u_stap = 13;     // batch list stap
  std::int32_t u_save = 14;     // closed after a position save

  std::int32_t prog_index = 1;  // which of the five codes is the current position's (1-5)
  std::int32_t out_counter = 0; // file counter of output runs
};

extern Commal commal;

// Units fixed outside the table.
inline constexpr std::int32_t kUnitMask = 31;    // mask files, project catalogue
inline constexpr std::int32_t kUnitPlann = 55;   // plan file
inline constexpr std::int32_t kUnitProbe = 99;   // project-search probes, project pointer file

}  // namespace tes
