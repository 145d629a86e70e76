// aqvo2: the groundwater flow computation program.
#include "groundwater/aqvo2/aqvo2_main.h"
#include "rt/runtime.h"
#include "window/qw.h"

int main(int argc, char** argv) {
  rt::set_args(argc, argv);
  return qw::run_program([] {
    tes::Aqvo2mw();
    return 0;
  });
}
