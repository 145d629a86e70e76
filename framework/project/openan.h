// Opening, closing and naming the files on numbered units.
//
// Every file is opened through Openan: it puts a folder of the path table in front of the
// name, tests for the file, deletes files, or opens it with the wanted form and access, and
// it owns the one failure path for opens: the open-error box with the path and the I/O
// status, then the end of the program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rt/chars.h"

namespace tes {

// Open codes.
inline constexpr std::int32_t kOpenNew = 1;
inline constexpr std::int32_t kOpenOld = 2;
inline constexpr std::int32_t kOpenUnknown = 3;
inline constexpr std::int32_t kOpenDelete = 4;
inline constexpr std::int32_t kOpenExists = 5;
// Forms and access kinds.
inline constexpr std::int32_t kFormFormatted = 1;
inline constexpr std::int32_t kFormUnformatted = 2;
inline constexpr std::int32_t kAccessDirect = 1;
inline constexpr std::int32_t kAccessSequential = 2;
inline constexpr std::int32_t kAccessAppend = 3;
// The status returned for the control file "LPOSN" when another program holds it.
inline constexpr std::int32_t kOpenBusy = 6414;
// The longest path (folder and name) that can be opened.
inline constexpr std::size_t kOpenPathMax = 70;

// unit, status in and out, the first name_len characters of name, open code, form, access,
// record length in bytes (direct access), folder slot 0 to 10, spare (not used).
// Status on return: 0 open; code 5: 1 present, 0 missing; code 2 with -1 on entry: 1
// missing; "LPOSN" held by another program: 6414; code 4 leaves it as passed.
void Openan(std::int32_t unit, std::int32_t& status, std::int32_t name_len, std::string_view name,
            std::int32_t code, std::int32_t form, std::int32_t access, std::int32_t rec_len,
            std::int32_t slot, std::int32_t spare = 10);

// A logical path as messages name the file: a path without a drive gets the drive and,
// when relative, the folder it is taken in ("..\\hoKZ.msk" in the program folder is
// "C:\\TESSARO\\hoKZ.msk").
std::string shown_path(std::string_view path);

// Closes the unit; the status is 0 (also for a unit that is not open).
void Closan(std::int32_t unit, std::int32_t& status);
void Closa3(std::int32_t unit, std::int32_t& status, std::int32_t spare);

// The name of data file `file_no` of position `pos_no`, "datPPPP.NNN", into a text of 14.
void Posnsr(std::int32_t pos_no, std::int32_t file_no, rt::CharsRef name);

}  // namespace tes
