// BOKA3: the detailing program of the footings.
#include "foundation/detail/boka3.h"
#include "rt/runtime.h"
#include "window/qw.h"

int main(int argc, char** argv) {
  rt::set_args(argc, argv);
  return qw::run_program([] {
    tes::Boka3();
    return 0;
  });
}
