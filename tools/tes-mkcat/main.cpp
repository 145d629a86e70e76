// tes-mkcat SOURCE OUTDIR: compiles <token>.txt into OUTDIR/<token>.sqn and <token>.rnn.
#include <cstdio>
#include <string>

#include "catalogue_source.h"
#include "sys/error_text.h"

namespace {

// Runs one catalogue build from two arguments and returns 2 for a wrong argument count, 1 with the
// message on standard error for a failed build, and 0 on success.
int mkcat_main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tes-mkcat SOURCE.txt OUTDIR\n");
    return 2;
  }
  std::string error;
  if (!mkcat::build_catalogue(argv[1], argv[2], error)) {
    std::fprintf(stderr, "tes-mkcat: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return sys::run_tool("tes-mkcat", [&] { return mkcat_main(argc, argv); });
}
