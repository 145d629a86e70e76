// The path table (file "RECHNEN" / "rechnen", 52-byte direct records) and the search for
// the current project.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rt/chars.h"

namespace tes {

// Reads the path table on `unit` and finds the project (path 2). Status 1 when path 2
// already holds a plan file; 0 when another project folder was found and recorded; a
// program with no project anywhere ends with the box "Kein Projekt vorhanden - Programmstop".
void Pfadx(std::int32_t unit, std::int32_t& status, std::int32_t name_len, std::string_view name);
// Path k (1-10) and its length.
void Pfadg(std::int32_t k, std::int32_t& len, rt::CharsRef path);
// Path k as a text of its length ("" for a slot outside 1-10).
std::string path_text(std::int32_t k);
// Sets path k and its length (clamped to 0..80); returns the length.
std::int32_t Pfads(std::int32_t k, std::int32_t len, std::string_view path);
// Sets path k when store is 1, and writes record k + 4 (at least 5) of the path table.
void Pfadw(std::int32_t k, std::int32_t len, std::string_view path, std::int32_t unit, std::int32_t& status,
           std::int32_t store, std::int32_t name_len, std::string_view name);
// Writes record r of a 52-byte direct file: the length (cut to 50) and the text.
void Dirwr(std::int32_t r, std::int32_t len, std::string_view text, std::int32_t unit, std::int32_t& status,
           std::int32_t name_len, std::string_view name);
// Reads record r of a 52-byte direct file; the length is clamped to 0..50.
void Dirrd(std::int32_t r, std::int32_t& len, rt::CharsRef text, std::int32_t unit, std::int32_t& status,
           std::int32_t name_len, std::string_view name);
// Program code n (1-14) of the header and its value.
void Pfadc(std::int32_t n, std::int32_t& value, rt::CharsRef code);
// Reads records 1 to 3 of the path table into the program-code table.
void Pfadh(std::int32_t unit, std::int32_t& status, std::int32_t name_len, std::string_view name);

// The older search for a plan file "PLAN.DAT": path 2, then <d>:\TESSARO\W<n>\D1\ on every
// present drive, then "\TESSARO\p2w\". A hit elsewhere becomes path 2 (nothing is written).
// Status 1: found in path 2; 0: found elsewhere; -1: none.
void Pfadp(std::int32_t unit, std::int32_t& status, std::int32_t name_len, std::string_view name);

// Reads paths 1 to 10 of the open path table on `unit` (clamped lengths, path 6 forced).
// False when the table is damaged: cut inside a record or before path 2.
bool read_paths(std::int32_t unit);
// The message for a program that finds no path table `name` in its working folder: where
// the installation's program folder is expected, and that tes-setup makes it.
std::string missing_path_table_text(std::string_view name);
// The message for the damaged path table at host path `host`.
std::string damaged_path_table_text(const std::string& host);
// True when folder + file exists.
bool folder_has(const std::string& folder, std::string_view file);

inline constexpr std::size_t kPathRecord = 52;

}  // namespace tes
