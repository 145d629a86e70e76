// ask_renumbering: the question shown when a record of an older numbering is converted.
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "timber/common/screen_helpers.h"
#include "timber/common/window_image.h"

namespace tes {

std::int32_t ask_renumbering(std::string_view mask_file, const std::function<void()>& convert) {
  // The question covers part of the page: keep the jump target and the window as they are.
  Savepos(1, 2);
  Sarewin(1, 2, 5, 23);
  std::int32_t pass = 1;
  rdmsk(mask_file, 317);
  Lmfens(mskpar(5), mskpar(6), mskpar(7), mskpar(8));
  rdmsk(mask_file, 318);

  convert();

  std::int32_t code = 0;
  do {
    Endc(pass, code);
  } while (code == 2 || code == 4 || code == 5);

  Sarewin(2, 2, 5, 23);
  Savepos(2, 2);
  return code;
}

}  // namespace tes
