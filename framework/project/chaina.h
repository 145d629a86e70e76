// Program chaining: the next action of a program, its end, the program-name file and the
// project's display folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rt/chars.h"

namespace tes {

// Dispatches the next action (30 characters). "ENDE", "START" or blank bring the manager to
// the front and end the process; "AUSG" starts the viewer, "BIBV" the manager, anything
// else that program. Returns 0 when started (or taken by the manager), non-zero when
// nothing could be started (a box said why).
std::int32_t Chaina(rt::CharsRef next);
// The normal end of a main routine: dispatches, then ends the process with `exit_status`
// when the start succeeded, with 1 when it failed.
[[noreturn]] void Chai30(rt::CharsRef next, std::int32_t exit_status = 0);
// Short variant: "ENDE " ends the process with `exit_status`; anything else is started and
// the call returns.
void Chaiet(rt::CharsRef next, std::int32_t exit_status = 0);
// The project's display folder from the catalogue cpr00000.000 (path 2 when it names none).
void Cprpfd(rt::CharsRef folder, std::int32_t& len);

// Program-name file pronamew (58-byte records; record = program number - 64).
void Pronsl(std::int32_t unit, std::int32_t& status, const rt::Chars<5>& code, rt::CharsRef title);
void Pronl(std::int32_t unit, std::int32_t& status, const rt::Chars<5>& code, rt::CharsRef title);
void Prbezl(std::int32_t unit, const rt::Chars<5>& code, rt::CharsRef title, std::int32_t& status,
            std::int32_t spare);
// The program number of a code (characters 3-5); 0 when they are not a number.
std::int32_t program_number(const rt::Chars<5>& code);
// Reads the pronamew record of `code` on the open unit: file name, short name, title.
// Status 0, or 1 when the code holds no program number above 64 or the record is missing.
void Pronrd(std::int32_t unit, std::int32_t& status, const rt::Chars<5>& code, rt::Chars<12>& file,
            rt::Chars<12>& short_name, rt::Chars<30>& title);

// A next-action text as a program name: trimmed, a trailing ".EXE" (any case) dropped
// with the blanks just before it ("ZLT2_2  .EXE" is ZLT2_2); empty unless the rest is
// letters, digits and "_" (a blank inside the name is refused).
std::string bare_program_name(std::string_view text);

}  // namespace tes
