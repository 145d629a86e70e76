// Files that are rewritten whole (control files, hand-over record, batch list, path table)
// are written under a temporary name in their folder and put in place when they are
// closed, so that a crash or a failed write never leaves a half-written file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sys/files.h"

namespace tes {

// Opens `name` in folder `slot` for a complete rewrite on `unit`: the unit is open on a
// temporary file beside it. Code 2 wants the file to exist (a missing one goes through
// Openan's failure path, or returns status 1 when status was -1 on entry); code 1 or 3
// does not. Form, access and record length as for Openan; the status as Openan returns it.
// The durability is that of sys::Durability: hand-over and scratch files name theirs.
void Open_replace(std::int32_t unit, std::int32_t& status, std::string_view name, std::int32_t code,
                  std::int32_t form, std::int32_t access, std::int32_t reclen, std::int32_t slot,
                  sys::Durability durability = sys::Durability::UserData);
// Closes a unit. When it was opened by Open_replace, the written file replaces the target
// (keep = true) or is thrown away (keep = false). Returns 0 or the system's error number
// of the failed write, close or replace.
int Close_replace(std::int32_t unit, bool keep = true);
// The logical path of `name` in folder `slot` of the path table (the name without
// trailing blanks).
std::string slot_path(std::string_view name, std::int32_t slot);
// True while `unit` is open through Open_replace.
bool Is_replacing(std::int32_t unit);

}  // namespace tes
