// The hand-over record arbi: 20 text lines in the work folder through which a position
// passes from the manager or the compute action to a calculation program and back.
#pragma once

#include <array>
#include <cstdint>

#include "rt/chars.h"

namespace tes {

struct ArbiRecord {
  rt::Chars<16> name;                    // line 9
  std::int32_t pos_number = 0;           // line 4
  std::int32_t mode_word = 0;            // line 5
  rt::Chars<20> flags;                   // line 1
  std::array<std::int16_t, 15> numbers{};  // line 2
  std::array<float, 15> reals{};         // line 3 (written only)
  rt::Chars<50> desc2;                   // line 6
  rt::Chars<50> desc1;                   // line 7
  rt::Chars<34> tail;                    // line 8
  rt::Chars<14> file1;                   // line 10
  rt::Chars<5> code;                     // line 11
  rt::Chars<5> version;                  // line 13
  rt::Chars<50> title;                   // line 14
  rt::Chars<14> file3;                   // line 15
  rt::Chars<14> file2;                   // line 16
  rt::Chars<14> stem;                    // line 17
  std::int32_t prog_index = 0;           // line 12

  // Line 18: the project folder; line 19: the program to return to; line 20.
  // The lengths given to the reader are the caller's text sizes; they come back as the
  // lengths read (never more than the size given).
  rt::Chars<80> folder;
  std::int32_t folder_len = 0;
  rt::Chars<80> ret_prog;
  std::int32_t ret_len = 0;
  rt::Chars<14> line20;
  std::int32_t line20_len = 0;
};

// Writes arbi (folder slot 4). Line 18 is path-table entry `slot` when slot is 1..10, else
// r.folder with r.folder_len (1 or less: blank). Unlocks the position in calculation mode.
// Returns 0 or the failing write's status (the file is then left as it was).
int Plsir(std::int32_t unit, ArbiRecord& r, std::int32_t slot);
// Reads arbi. In calculation mode the folder of line 18 becomes the project (path 2) and
// the position is locked; a locked position ends the program with the next action
// "STAPEL".
void Pllir(std::int32_t unit, ArbiRecord& r);
// The position of a hand-over record read by Pllir becomes the current position (compos):
// name, number, plan flags, numbers, description lines, code and data file 1.
void take_handover_position(const ArbiRecord& r);
// The start of a calculation program: the hand-over record read into r on the arbi unit
// with the lengths of a calculation (folder 80, return program 80, line 20 14) by Pllir,
// which locks the position; the unit closed and the position made current.
void Pllir_calculation(ArbiRecord& r);
// The end of a calculation: the position of the hand-over record marked computed (its plan
// flags' fourth character "1", also in compos) and its plan-list entry written with Plwr to
// PLANN of the project folder, opened on `unit` and closed again.
void Plwr_computed(ArbiRecord& r, std::int32_t unit);

}  // namespace tes
