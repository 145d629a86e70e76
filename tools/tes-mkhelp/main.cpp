// tes-mkhelp SOURCE OUTDIR: compiles <base>.txt into OUTDIR/<base>.num and <base>.hlp.
#include <cstdio>
#include <string>

#include "help_source.h"
#include "sys/error_text.h"

namespace {

int mkhelp_main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tes-mkhelp SOURCE.txt OUTDIR\n");
    return 2;
  }
  std::string error;
  if (!mkhelp::build_help_files(argv[1], argv[2], error)) {
    std::fprintf(stderr, "tes-mkhelp: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return sys::run_tool("tes-mkhelp", [&] { return mkhelp_main(argc, argv); });
}
