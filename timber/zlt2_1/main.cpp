// ZLT2_1: the input program of the multi-part timber column.
#include "rt/runtime.h"
#include "timber/zlt2_1/program.h"
#include "window/qw.h"

int main(int argc, char** argv) {
  rt::set_args(argc, argv);
  return qw::run_program([]() -> int { tes::Zlt2_1(); });
}
