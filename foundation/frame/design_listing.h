// The design listing of a footing: the heading block (kind, materials, pocket and footing
// dimensions), the design switches, the table of required reinforcement and the starter-bar
// settings, written to a listing unit with the listing's control records.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "foundation/frame/conversion.h"
#include "rt/array.h"
#include "rt/chars.h"

namespace tes {

using DesignArray = rt::Array<float, 150>;

// FUNB48: the whole listing of BV (the design work array), name 1 (the position the values
// came from), BGV (the computation record) and name 2 (the column's position). status is
// the heading block's.
void FUNB48(std::int32_t& status, std::int32_t unit, const DesignArray& BV, std::string_view name1,
            const CalcRecord& BGV, std::string_view name2);
// FUNB9: the heading block; status 0, or the open status of the steel-grade file.
void FUNB9(std::int32_t& status, std::int32_t unit, const DesignArray& BV, std::string_view name1,
           const CalcRecord& BGV, std::string_view name2);
// FUNB10: the table of required reinforcement, BV(q + 1) onwards the zone table; for pocket
// and block footings the pocket's part.
void FUNB10(std::int32_t unit, std::int32_t q, const DesignArray& BV, const CalcRecord& BGV);

// Zstala: record `record` of "ZSTASTA.DAT" in path slot `slot`, read through `unit`: ten
// steel names of 16 characters and twenty 16-bit integers widened. status is the open's or
// the read's; on a failure nothing is handed back.
void Zstala(std::int32_t unit, std::int32_t slot, std::int32_t record, std::int32_t& status,
            std::span<rt::Chars<16>, 10> names, std::span<std::int32_t, 20> values);

}  // namespace tes

namespace tes {

// FUNBLI: the design listing of the work files ARB1 and ARB2 on the listing unit: the
// position heading block, then FUNB48. status 0, or the open or read status of the work files
// (nothing listed).
void FUNBLI(std::int32_t unit, std::int32_t& status);

}  // namespace tes
