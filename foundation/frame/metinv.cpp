// Metinv: the footing programs' picture renderer on the framework's interpreter.
#include "foundation/frame/metinv.h"

#include <string_view>

namespace tes {

// Draws one metafile from a single shared set-up that lives as long as the program. Callers fill
// it first, then Metinv reads it and leaves the final picture state in it.
MetinvSetup& metinv_setup() {
  static MetinvSetup setup;
  return setup;
}

std::int32_t Metinv() {
  MetinvSetup& s = metinv_setup();
  std::string_view name = s.file;
  // The name ends at the first NUL, if there is one.
  name = name.substr(0, name.find('\0'));
  if (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);

  CanvasPictureTarget window;
  PictureTarget& target = s.target ? *s.target : window;
  // Cleared so that nothing carries over from the previous picture.
  s.state = PictureState{};
  if (draw_picture_file(name, s.config, s.font, metpic_run(), target, &s.state) != 0) {
    Cmsg("Fehler beim Oeffnen von Metafile!");
    Frelib();
    return -1;
  }
  return 0;
}

}  // namespace tes
