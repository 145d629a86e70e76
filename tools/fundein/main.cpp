// FUNDEIN: the stand-in of the footing input program.
#include "rt/runtime.h"
#include "tools/fundein/fundein.h"
#include "window/qw.h"

int main(int argc, char** argv) {
  rt::set_args(argc, argv);
  return qw::run_program([]() -> int { tes::Fundein(); });
}
