// The two files that name the current project: record 6 of the path table (byte offset
// 260: a 2-byte length and the folder) and line 1 of the project pointer file nampr.txt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tes {

inline constexpr std::size_t kProjectRecordOffset = 260;

// Whole contents of a host file; false when it cannot be read.
bool read_host_file(const std::string& host, std::vector<std::uint8_t>& bytes);
// Puts a 2-byte length (cut to 50) and the text, blank-padded to 50 characters, into record
// r of a 52-byte direct file (host path) and replaces the file; a missing record grows it.
// 0 or an error number.
int write_table_record(const std::string& host, std::int32_t r, std::int32_t len, std::string_view text);
// The same on the bytes of such a file held in memory (r from 1).
void put_table_record(std::string& bytes, std::int32_t r, std::int32_t len, std::string_view text);
// The same for record 6, the current project.
int write_project_record(const std::string& host, std::string_view folder);
// Reads the folder of record 6 (length clamped to 0..50); false when the file is too short.
bool read_project_record(const std::string& host, std::string& folder);
// Rewrites nampr.txt (host path) with the folder as line 1 and lines 2 and 3 as they were
// (missing ones blank). 0 or an error number.
int write_project_pointer(const std::string& host, std::string_view folder);
// Project folder <d>:\TESSARO\W<n>\D1\ .
std::string project_folder_name(char drive, int n);

}  // namespace tes
