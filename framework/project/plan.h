// The plan file PLANN: 400-byte position records, 20 per plan, and the in-memory plan
// buffer with its two user slots (1 the writing user, 2 a reading user).
//
// The buffer keeps the file's bytes as they were loaded. Releasing slot 1 writes back only
// the records that differ from the loaded ones, into the file as it is then, under an
// advisory lock; so direct writes of calculation programs and of other workstations made
// meanwhile are kept. A release without a change writes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "rt/chars.h"

namespace tes {

// Buffer.
void plannf();
std::int32_t Plnget(std::int32_t k);
// Releasing slot 1 writes the buffer back: 0, the write-back's error number, or -1 when
// nothing was loaded.
std::int32_t Plnrel(std::int32_t k);
// Plnrel for a caller that changed the buffer: a write-back that fails is shown in a box
// naming the plan file and the reason. Returns Plnrel's status.
std::int32_t Plnrel_shown(std::int32_t k);
std::int32_t Plnopn(std::int32_t len, std::string_view path);
std::int32_t Plnfre();
std::int32_t Plnrld();

// Records.
void Plrr(std::int32_t r, std::int32_t unit, rt::Chars<20>& flags, std::array<std::int16_t, 15>& values,
          std::array<float, 15>& reals, rt::Chars<50>& desc2, rt::Chars<50>& desc1, rt::Chars<34>& tail,
          rt::Chars<16>& name, rt::Chars<5>& code);
// The fields of one plan record as Plrr gives them.
struct PlanRecord {
  rt::Chars<20> flags;
  std::array<std::int16_t, 15> values{};
  std::array<float, 15> reals{};
  rt::Chars<50> desc2, desc1;
  rt::Chars<34> tail;
  rt::Chars<16> name;
  rt::Chars<5> code;
  void read(std::int32_t r, std::int32_t unit) { Plrr(r, unit, flags, values, reals, desc2, desc1, tail, name, code); }
};
void Plwr(std::int32_t r, std::int32_t unit, const rt::Chars<20>& flags, const std::array<std::int16_t, 15>& values,
          float stamp_switch, rt::Chars<50>& desc2, rt::Chars<50>& desc1, const rt::Chars<34>& tail,
          const rt::Chars<16>& name, const rt::Chars<5>& code);
void Porr(std::int32_t page, std::int32_t unit, std::array<rt::Chars<16>, 20>& names,
          std::array<rt::Chars<5>, 20>& codes);
void Possr(std::int32_t unit, std::int32_t pages, std::int32_t mode, std::int32_t& count, std::int32_t& result,
           std::int32_t& record, rt::Chars<5>& code, const rt::Chars<16>& name, std::int32_t& code_index,
           const std::array<rt::Chars<5>, 5>& codes);
void Posz(std::string_view name, std::int32_t len, std::int32_t& flag);
void Posuz(std::string_view text, std::int32_t len, std::int32_t& flag);

// Print parameter unit.
std::int32_t Drutab(std::int32_t mode, std::int32_t index, std::int32_t& value, std::string_view text,
                    std::int32_t spare);
void Drupar(std::int32_t mode, std::int32_t index, std::int32_t& value);
void Drucom(std::int32_t kind, std::int32_t len, std::string_view text);

// Helpers shared by the plan routines.
// The 400 bytes of record r of the loaded buffer; a record past the buffer reads blank.
std::string plan_buffer_record(std::int32_t r);
// Record r read directly from a unit open on the plan file; past its end it reads blank.
std::string plan_unit_record(std::int32_t unit, std::int32_t r);
// Stores record r into the buffer, growing it with blank records when needed.
void plan_buffer_store(std::int32_t r, std::string_view bytes);
// Logical and host path of the current project's plan file (the host path is empty when
// it cannot be mapped).
std::string plan_logical_path();
std::string plan_host_path();
// Writes the given records into the plan file at `host` under the advisory lock: the file
// is re-read, the records put in (a write past the end grows it with blank records, a
// trailing part record stays) and replaced as a whole. 0 or an error number.
int plan_write_records(const std::string& host, const std::map<std::int32_t, std::string>& records);

}  // namespace tes
