// The manager loop of the timber input programs: the position manager (or, for a program
// started with a position name, Modifi) and the action it leaves, until the program ends.
#pragma once

#include <cstdint>
#include <string_view>

#include "rt/chars.h"

namespace tes {

struct InputPasses {
  // One pass through the input pages for the state the manager left (commal.prog_state);
  // true when the record was written into ARB1. The page result is commal.key_result.
  bool (*edit)(std::int32_t& status) = nullptr;
  // The print run: true when a listing was written (the viewer then follows).
  bool (*print_run)() = nullptr;
  // The next action of a compute request the manager did not carry out itself.
  std::string_view compute_action;
  // A new position is stored only when its record was written; otherwise by the page
  // result (not 2, 3 or 5).
  bool new_needs_record = false;
};

// Runs the loop and hands the next action to Chai30 at its end. Before each manager call
// the files 16 and 17 are named as the position's extra data files. Started for one
// position (`single`), the program edits `position` once and ends.
[[noreturn]] void input_manager_loop(bool single, rt::Chars<16>& position, const InputPasses& passes);

}  // namespace tes
