// aqvo1: the groundwater model input program.
#include "groundwater/aqvo1/aqvo1.h"
#include "rt/runtime.h"
#include "window/qw.h"

int main(int argc, char** argv) {
  rt::set_args(argc, argv);
  tes::wire_aqvo1();
  return qw::run_program([]() -> int { tes::Aqvomw(); });
}
