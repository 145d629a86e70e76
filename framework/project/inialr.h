// The framework's start-up: every main routine calls Inialr once, right after it has filled
// its identity, and then works on the current position of the current project.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "rt/chars.h"

namespace tes {

// Start modes: full, without the version register, batch file and control files, and
// without the control files.
inline constexpr std::int32_t kStartFull = 0;
inline constexpr std::int32_t kStartNoFiles = 1;
inline constexpr std::int32_t kStartNoControl = 2;

// Integers 1, 3, 4 and 5 are only kept; `base_unit` is the base listing unit. `title` and
// `date` are in and out: a title switch above 0 takes the title from the program-name file,
// a blank version takes version and date from the version register (calculation mode).
void Inialr(std::int32_t arg1, std::int32_t base_unit, std::int32_t arg3, std::int32_t arg4, std::int32_t arg5,
            const rt::Chars<5>& code, const std::array<rt::Chars<12>, 5>& table, rt::Chars<50>& title,
            std::int32_t name_len, std::string_view table_file, const rt::Chars<5>& version, rt::Chars<10>& date,
            const std::array<rt::Chars<5>, 5>& codes, std::int32_t start_mode, std::int32_t title_switch);

// The start of a calculation program: Inialr with the program's code, title and date, a
// blank version (calculation mode), the path table "RECHNEN" and the title from the
// program-name file.
void Inialr_calculation(const rt::Chars<5>& code, std::string_view title, std::string_view date);

// The window title: the title up to its last non-blank character, "  V" and the version up
// to its last non-blank character, and a zero byte, in 41 characters (a longer title is
// cut so that the zero byte stays).
rt::Chars<41> window_title(std::string_view title, std::string_view version);
// A footer line: the value placed into 80 blanks from column (76 - n) / 2 + 1; a value of
// more than 76 characters starts at column 1.
rt::Chars<80> footer_line(std::string_view value);
// The three listing footer lines from the office settings file tesaroKZ.ini (keys
// "Fuss1", "Fuss_N", "Fuss2", "Fuss3"), each placed by footer_line.
void office_footers(std::array<rt::Chars<80>, 3>& footer);
// The version as a program registers it in the version register: its letter (character
// 5) is blank unless the office settings ask for it (tesaroKZ.ini, PrintVersionsBuchstabe).
rt::Chars<5> registered_version(const rt::Chars<5>& version);

}  // namespace tes
