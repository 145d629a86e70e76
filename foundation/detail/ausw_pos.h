// Helpers of the position-selection dialog: the project's plan-file path and its name.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "rt/chars.h"

namespace tes {

// Auswfm: the format "(i" + digits + ")" that writes a project number of that many digits.
std::string Auswfm(std::int32_t digits);
// Auswpf: the plan file d:\tessaro\Wn\d1\plann of drive d and project n; its length (22
// for n < 10, 23 for n >= 10) in `length`.
std::string Auswpf(char drive, std::int32_t number, std::int32_t& length);
// Auswnm: the project's name, the first line of d:\tessaro\Wn\$.nam (37 characters);
// "unbekannt" when the file cannot be read, and without opening anything for a drive
// outside C..Z or a number outside 1..80. `length` as for Auswpf.
void Auswnm(rt::Chars<37>& name, char drive, std::int32_t number, std::int32_t& length);
// Auswwc: true when one of the first n characters of the text is "*".
bool Auswwc(std::int32_t n, std::string_view text);

// The plan-file record of a position: 400 bytes, of which the 25-character key (its
// character 3 the position's key digit), four 80-character texts, the position name and
// the program code are read. Positions of program code "F.105" are listed.
inline constexpr std::int32_t kAuswRecord = 400;
inline constexpr std::int32_t kAuswListMax = 200;
inline constexpr std::int32_t kAuswDrives = 24;    // C to Z
inline constexpr std::int32_t kAuswProjects = 50;  // projects listed per drive

// Auswex: true when the project's plan file exists (the exists test on unit 40).
bool Auswex(char drive, std::int32_t number);
// Auswop: opens the project's plan file on `unit`, old, unformatted, direct, 400 bytes a
// record; a file that cannot be opened ends the program through the open routine.
void Auswop(std::int32_t unit, char drive, std::int32_t number);
// Auswlw: the letters C..Z whose drive holds a plan file in one of the projects 1 to 30.
void Auswlw(std::int32_t& count, std::array<char, kAuswDrives>& letters);
// Auswpr: the projects 1 to 50 of the drive that have a plan file: numbers, count, names.
void Auswpr(char drive, std::array<std::uint8_t, kAuswProjects>& numbers, std::int32_t& count,
            std::array<rt::Chars<37>, kAuswProjects>& names);
// Auswls: the "F.105" positions among the records 1 to `limit` of the project's plan file
// (never past its last record, nor past the arrays): name, record number and key digit.
void Auswls(char drive, std::int32_t number, std::span<rt::Chars<16>> names, std::span<std::int16_t> records,
            std::span<std::int32_t> digits, std::int32_t& count, std::int32_t limit);
// AUSW_POS: the position-selection dialog. drive and project in and out; the chosen
// position's name, plan record (0 when none) and key digit (which the user may toggle for
// digit 1) out. No program flow calls it.
void AUSW_POS(char& drive, std::int32_t& project, rt::Chars<16>& name, std::int32_t& record, std::int32_t& flag);

}  // namespace tes
