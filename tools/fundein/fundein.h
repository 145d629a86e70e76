// FUNDEIN: the stand-in of the footing input program, which lies outside this system.
#pragma once

namespace tes {

// The position manager with the footing's program table: compute and batch start BOKA2;
// new, edit and print say that the footing input is not part of this system and store
// nothing.
[[noreturn]] void Fundein();

}  // namespace tes
