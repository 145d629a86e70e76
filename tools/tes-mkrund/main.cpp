// tes-mkrund SOURCE OUTPUT: compiles a round-steel list or steel-grade source.
#include <cstdio>
#include <string>

#include "rund_source.h"
#include "sys/error_text.h"

namespace {

int mkrund_main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tes-mkrund SOURCE OUTPUT\n");
    return 2;
  }
  std::string error;
  if (!mkrund::build_file(argv[1], argv[2], error)) {
    std::fprintf(stderr, "tes-mkrund: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return sys::run_tool("tes-mkrund", [&] { return mkrund_main(argc, argv); });
}
