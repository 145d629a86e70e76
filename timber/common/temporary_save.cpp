// The temporary save of the timber input programs.
#include "timber/common/temporary_save.h"

#include <algorithm>
#include <string>

#include "framework/project/datu.h"
#include "framework/project/pfadx.h"
#include "incl/compos.h"
#include "incl/tes_mqw.h"
#include "ostrel/boxes.h"
#include "ostrel/locks.h"

namespace tes {

void arb1_failed_box(bool reading) {
  ostrel::Error_Message(reading ? "Die Eingabedaten der Position (ARB1) fehlen oder sind unvollst\x84ndig."
                                : "Die Eingabedaten der Position (ARB1) konnten nicht geschrieben werden.");
}

void temporary_save(std::int32_t (*write)()) {
  // Raised while the position is saved, so that the save keeps the page reached.
  tes_mqw.temp_save = 1;
  if (write() == 0) {
    std::int32_t status = 0;
    Pabspr(status);
  } else {
    arb1_failed_box(false);
  }
  tes_mqw.temp_save = 0;
}

void release_current_position() {
  constexpr std::int32_t kProjectFolder = 2;
  rt::Chars<80> folder;
  std::int32_t length = 0;
  Pfadg(kProjectFolder, length, folder.ref());
  std::string path(folder.data(), static_cast<std::size_t>(std::clamp<std::int32_t>(length, 0, 80)));
  path += '\0';
  ostrel::UnLockPosition(compos.pos_number, path);
}

}  // namespace tes
