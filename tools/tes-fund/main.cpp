// tes-fund: job files from text, and job and word files to text and back.
//
//   tes-fund write TEXT FILE              the job or word file that TEXT describes
//   tes-fund dump job FILE                the job text of a job file (arb18, data file 18)
//   tes-fund dump words|titled|fu7 FILE   the text of a word file (ARB1 and ARB2: words;
//                                         ARB10: titled; FU7: fu7)
// The texts are described in docs/tes-fund.md.
#include <cstdio>
#include <string>

#include "fund_text.h"
#include "sys/error_text.h"
#include "sys/io.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: tes-fund write TEXT FILE | tes-fund dump job|words|titled|fu7 FILE\n");
  return 2;
}

int fund_main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string op = argv[1];
  std::string error;
  if (op == "write" && argc == 4) {
    std::string text;
    if (const int rc = sys::read_file(argv[2], text); rc != 0) {
      std::fprintf(stderr, "tes-fund: %s\n", sys::path_error_text(argv[2], rc).c_str());
      return 1;
    }
    std::vector<std::uint8_t> file;
    const bool job = text.find_first_not_of(" \t\r\n") != std::string::npos &&
                     text.compare(text.find_first_not_of(" \t\r\n"), 3, "job") == 0;
    if (!(job ? tesfund::job_file_from_text(text, file, error) : tesfund::word_file_from_text(text, file, error))) {
      std::fprintf(stderr, "tes-fund: %s:%s\n", argv[2], error.c_str());
      return 1;
    }
    if (const int rc = tesfund::write_bytes(argv[3], file); rc != 0) {
      std::fprintf(stderr, "tes-fund: %s\n", sys::path_error_text(argv[3], rc).c_str());
      return 1;
    }
    return 0;
  }
  if (op == "dump" && argc == 4) {
    const std::string kind = argv[2];
    std::vector<std::uint8_t> file;
    if (const int rc = tesfund::read_bytes(argv[3], file); rc != 0) {
      std::fprintf(stderr, "tes-fund: %s\n", sys::path_error_text(argv[3], rc).c_str());
      return 1;
    }
    std::string text;
    tesfund::WordKind wk;
    bool ok = false;
    if (kind == "job") {
      ok = tesfund::job_text_from_file(file, text, error);
    } else if (tesfund::word_kind_from_name(kind, wk)) {
      ok = tesfund::word_text_from_file(wk, file, text, error);
    } else {
      return usage();
    }
    if (!ok) {
      std::fprintf(stderr, "tes-fund: %s: %s\n", argv[3], error.c_str());
      return 1;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  return usage();
}

}  // namespace

int main(int argc, char** argv) {
  return sys::run_tool("tes-fund", [&] { return fund_main(argc, argv); });
}
