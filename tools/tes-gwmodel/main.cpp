// tes-gwmodel: groundwater model work files (ARB1) from their text form and back.
//
//   tes-gwmodel write TEXT ARB1 [--cut-after G] [--cut-in-22 N] [--end-byte] [--set ITEM=V]...
//   tes-gwmodel dump ARB1 [TEXT]
//
// write: the model of TEXT (docs/gw-model.md) written through Datout; with a damage option
// the file is built from the same records and then cut or patched. dump: ARB1 read through
// Datinp (a damaged file ends with the run-time error naming ARB1 and exit 1), written as
// text to TEXT or to standard output.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "groundwater/model/gw_model_builder.h"
#include "sys/files.h"
#include "sys/io.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: tes-gwmodel write TEXT ARB1 [--cut-after G] [--cut-in-22 N] [--end-byte] [--set ITEM=V]...\n"
               "       tes-gwmodel dump ARB1 [TEXT]\n");
  return 2;
}

bool number(const char* s, int lo, int hi, int& v) {
  char* end = nullptr;
  const long x = std::strtol(s, &end, 10);
  if (end == s || *end != '\0' || x < lo || x > hi) return false;
  v = static_cast<int>(x);
  return true;
}

int write_main(int argc, char** argv) {
  const std::string text_path = argv[2], arb1_path = argv[3];
  tes::GwDamage damage;
  bool damaged = false;
  for (int i = 4; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--end-byte") {
      damage.end_byte = true;
    } else if (a == "--cut-after" && i + 1 < argc) {
      if (!number(argv[++i], 1, tes::kArb1Groups, damage.cut_after)) return usage();
      damaged = true;
    } else if (a == "--cut-in-22" && i + 1 < argc) {
      if (!number(argv[++i], 0, tes::kMaxSections, damage.cut_in_22)) return usage();
      damaged = true;
    } else if (a == "--set" && i + 1 < argc) {
      const std::string s = argv[++i];
      const std::size_t eq = s.find('=');
      if (eq == std::string::npos || eq == 0) return usage();
      damage.sets.emplace_back(s.substr(0, eq), s.substr(eq + 1));
      damaged = true;
    } else {
      return usage();
    }
  }
  std::string text;
  if (const int rc = sys::read_file(text_path, text); rc != 0) {
    std::fprintf(stderr, "tes-gwmodel: %s\n", sys::path_error_text(text_path, rc).c_str());
    return 1;
  }
  tes::GwModelBuilder b;
  std::string error;
  if (!b.parse_text(text, error)) {
    std::fprintf(stderr, "tes-gwmodel: %s: %s\n", text_path.c_str(), error.c_str());
    return 1;
  }
  if (!damaged) {
    const rt::Status s = b.write_arb1(arb1_path);
    if (!s.ok()) {
      std::fprintf(stderr, "tes-gwmodel: %s: %s\n", arb1_path.c_str(), s.message.c_str());
      return 1;
    }
    return 0;
  }
  std::vector<std::uint8_t> bytes;
  if (!b.arb1_bytes(damage, bytes, error)) {
    std::fprintf(stderr, "tes-gwmodel: %s\n", error.c_str());
    return 1;
  }
  const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (const int rc = sys::replace_file(arb1_path, view); rc != 0) {
    std::fprintf(stderr, "tes-gwmodel: %s\n", sys::path_error_text(arb1_path, rc).c_str());
    return 1;
  }
  return 0;
}

int dump_main(int argc, char** argv) {
  tes::GwModelBuilder b;
  const rt::Status s = b.read_arb1(argv[2]);
  if (!s.ok()) {
    std::fprintf(stderr, "tes-gwmodel: %s: %s\n", argv[2], s.message.c_str());
    return 1;
  }
  const std::string text = b.text();
  if (argc == 4) {
    if (const int rc = sys::replace_file(argv[3], text); rc != 0) {
      std::fprintf(stderr, "tes-gwmodel: %s\n", sys::path_error_text(argv[3], rc).c_str());
      return 1;
    }
    return 0;
  }
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::string_view(argv[1]) == "write") return write_main(argc, argv);
  if ((argc == 3 || argc == 4) && std::string_view(argv[1]) == "dump") return dump_main(argc, argv);
  return usage();
}
