// tes-mkfont SOURCE OUTPUT: compiles the stroke-font source into ZGRA.DAT.
#include <cstdio>
#include <string>

#include "font_source.h"
#include "sys/error_text.h"

namespace {

int mkfont_main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tes-mkfont SOURCE ZGRA.DAT\n");
    return 2;
  }
  std::string error;
  std::size_t used = 0;
  if (!mkfont::build_font_file(argv[1], argv[2], error, &used)) {
    std::fprintf(stderr, "tes-mkfont: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s: %zu of %zu stroke words\n", argv[2], used, mkfont::kWords);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return sys::run_tool("tes-mkfont", [&] { return mkfont_main(argc, argv); });
}
