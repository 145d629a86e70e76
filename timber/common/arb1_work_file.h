// The work file ARB1 of the running position (path slot 4), opened unformatted and
// sequential on one unit around one read or write of a timber record.
#pragma once

#include <cstdint>
#include <functional>

namespace tes {

// A record reader or writer on an open unit (Zlt1_l, Zlt2_s, ...).
using Arb1UnitIo = void (*)(std::int32_t unit, std::int32_t& status);

// Opens ARB1, runs `read` on it and closes it; the reader's status, 0 when read.
std::int32_t read_work_arb1(Arb1UnitIo read);
// Opens ARB1, runs `write` on it and closes it; the writer's status, or the close's when
// the record's last bytes did not reach the file; 0 when written.
std::int32_t write_work_arb1(Arb1UnitIo write);

// A calculation program's read of the work file arb1 that Ldatena filled (the work folder
// of the calculation run): opens it, runs `read` on the unit and closes it; the reader's
// status, or ARB1_MISSING when the file does not open.
std::int32_t read_handed_arb1(const std::function<std::int32_t(std::int32_t unit)>& read);

}  // namespace tes
