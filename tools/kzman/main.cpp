// KZMAN: stands in for the position manager that the suite starts ("BIBV") and notifies.
// No manager runs beside the suite here; each start is appended as one line to the file
// TES_KZMAN_LOG names, or to kzman.log in the installation's home folder: the arguments,
// separated by a tab.
#include <cstdlib>
#include <string>

#include "sys/io.h"
#include "sys/paths.h"

int main(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += '\t';
    line += argv[i];
  }
  line += '\n';
  const char* env = std::getenv("TES_KZMAN_LOG");
  const std::string path = env != nullptr && *env != '\0' ? std::string(env) : (sys::tessaro_home() / "kzman.log").string();
  return sys::append_file(path, line) == 0 ? 0 : 1;
}
