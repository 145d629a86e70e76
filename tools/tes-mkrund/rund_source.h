// The round-steel lists and the steel-grade names: compiling their readable sources into
// QUERSCH1.DAT, QUERSCH2.DAT and ZSTASTA.DAT.
//
// Source (UTF-8 text, one statement a line, fields separated by "|", blanks around a field
// dropped; a line whose first non-blank character is "#" is a comment). The first statement
// names the file the source makes:
//
//   file QUERSCH1.DAT      three list slots      \  then, for each list in slot order:
//   file QUERSCH2.DAT      96 list slots         /
//     list NAME1 | NAME2 | CODE | EXTRA       starts the next slot: the list's name (its key,
//                                             16 characters), second name (16), two integers
//     bar NAME | DIAMETER | AREA | WEIGHT     a bar of the list: name (12 characters),
//                                             diameter in mm, area in cm2, weight in kg/m
//   file ZSTASTA.DAT       the steel-grade file (direct, 200-byte records)
//     record R                                starts record R (records not given are blank)
//     name K | TEXT                           steel name K (1 to 10, 16 characters)
//     value K | N                             integer K (1 to 20, 16-bit)
//
// The number of lists of a list file is the number of "list" statements. The texts are
// written in code page 850. A list file is checked as the programs read it: at most 40 bars,
// diameters and areas above 0, diameters not falling.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "incl/rund_new.h"
#include "rt/array.h"
#include "rt/chars.h"

namespace mkrund {

// One record of the steel-grade file.
struct SteelRecord {
  rt::Array<rt::Chars<16>, 10> names;
  rt::Array<std::int16_t, 20> values;
};
inline constexpr std::size_t kSteelRecordBytes = 200;

// The steel-grade file's bytes from its records, and its records from the bytes (false for
// a size that is not a whole number of records).
std::vector<std::uint8_t> steel_file(const std::vector<SteelRecord>& records);
bool steel_records(std::string_view bytes, std::vector<SteelRecord>& records);

// Compiles a source; on an error false with "NAME:LINE: message". `file` receives the name
// of the file the source makes ("QUERSCH1.DAT", ...), `bytes` its contents.
bool compile(std::string_view source, std::string_view name, std::string& file, std::vector<std::uint8_t>& bytes,
             std::string& error);
// Compiles the source file (for the installer, which writes the bytes itself).
bool source_bytes(const std::string& source_path, std::string& file, std::vector<std::uint8_t>& bytes,
                  std::string& error);
// Compiles the source file and writes the output file (replaced atomically); nothing is
// written on an error.
bool build_file(const std::string& source_path, const std::string& out_path, std::string& error);

}  // namespace mkrund
