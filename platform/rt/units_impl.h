// What the formatted transfers need from the unit table: text records in and out.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "rt/format.h"
#include "rt/io_item.h"

namespace rt::detail {

// Writes `records` to a formatted unit: as lines on a sequential unit, as records
// rec, rec + 1, ... on a direct unit (rec 0: the record after the last one transferred).
Status put_text_records(int unit, std::span<const std::string> records, long rec);

// Runs `body` with a source of the formatted unit's records (from record `rec` on for
// direct access), holding the unit for the whole transfer.
Status with_text_source(int unit, long rec, const std::function<Status(const RecordSource&)>& body);

// Registers, once, the handler that runs the exit hooks and then closes the units when the
// process exits without stop() (a normal return from main).
void ensure_exit_handler();

// Keeps the failure of a system call on a unit (its message names the file and the
// system's reason) for last_system_error, and returns it.
Status system_failure(Status s);

}  // namespace rt::detail
