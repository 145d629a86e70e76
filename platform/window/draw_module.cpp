// Loading the drawing modules (draw_module.h).
#include "window/draw_module.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>

#include "sys/process.h"

namespace qw::detail {

namespace {

// The table of module `file` (entry `entry`, a function that returns it). Beside the
// running executable, where the SDL display module is too (not in the program folder
// that sys::set_program_folder may point elsewhere: that one stands for the programs
// this one starts, not for its own modules).
template <typename Table>
const Table* load(const char* file, const char* entry_name) {
  const std::string path = (std::filesystem::path(sys::executable_folder()) / file).string();
  // The module stays loaded to the end of the process.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  const char* why = module ? nullptr : dlerror();
  using Entry = const Table* (*)();
  const auto entry = module ? reinterpret_cast<Entry>(dlsym(module, entry_name)) : nullptr;
  const Table* table = entry ? entry() : nullptr;
  if (!table) {
    // No text, picture or document can be made: the run cannot do its job. The program
    // ends here, with no destructor run that could write a half-made file.
    std::fprintf(stderr, "cannot load the drawing module %s: %s\n", path.c_str(),
                 why ? why : "it has no drawing table");
    std::fflush(stderr);
    std::_Exit(1);
  }
  return table;
}

}  // namespace

const TesDrawTable& draw_table() {
  static std::once_flag once;
  static const TesDrawTable* table = nullptr;
  std::call_once(once, [] { table = load<TesDrawTable>(TES_DRAW_MODULE, "tes_window_draw_table"); });
  return *table;
}

const TesGlyphTable& glyph_table() {
  static std::once_flag once;
  static const TesGlyphTable* table = nullptr;
  std::call_once(once, [] { table = load<TesGlyphTable>(TES_GLYPH_MODULE, "tes_window_glyph_table"); });
  return *table;
}

}  // namespace qw::detail
