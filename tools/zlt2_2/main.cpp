// ZLT2_2: the stand-in of the multi-part column's calculation program.
#include "rt/runtime.h"
#include "tools/zlt2_2/zlt2_2.h"
#include "window/qw.h"

int main(int argc, char** argv) {
  rt::set_args(argc, argv);
  return qw::run_program([] {
    tes::Zlt2_2();
    return 0;
  });
}
