// BOKA2: the design program of the footings.
#include "foundation/boka2/boka2.h"
#include "foundation/design/fund_design.h"
#include "foundation/frame/build_up.h"
#include "rt/runtime.h"
#include "window/qw.h"

int main(int argc, char** argv) {
  rt::set_args(argc, argv);
  tes::set_determination(tes::FUNB47);
  return qw::run_program([] {
    tes::Boka2();
    return 0;
  });
}
