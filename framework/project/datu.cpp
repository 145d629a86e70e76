// Copies between a position's stored data files and the work files.
#include "framework/project/datu.h"

#include <string>

#include "framework/project/openan.h"
#include "framework/project/pfadx.h"
#include "framework/project/screen_hooks.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "incl/tes_pos.h"
#include "ostrel/files.h"
#include "rt/runtime.h"
#include "sys/files.h"
#include "sys/paths.h"

namespace tes {

std::string project_folder() { return path_text(2); }

void Datu(std::int32_t pos, std::int32_t n, std::int32_t mode, std::int32_t& status) {
  rt::Chars<14> stored;
  Posnsr(pos, n, stored);
  const std::string work = "arb" + std::to_string(n);
  const std::string stored_path = project_folder() + stored.trimmed();
  if (mode == 1) {
    const sys::HostPath src = sys::host_path(stored_path);
    if (src.ok() && sys::file_exists(src.path) && sys::write_protected(src.path)) {
      if (tes_pos.calc_mode == 0) {
        status = kStatusWriteProtected;
        return;
      }
      // A calculation cannot write its results back into a protected position.
      Screen_mask_boxes(401);
      Screen_end();
      rt::stop(1);
    }
    ostrel::copyf(stored_path + std::string(1, '\0'), work + std::string(1, '\0'), status);
    if (status != 0) {
      std::int32_t st = 0;
      Openan(commal.u_arbi, st, static_cast<std::int32_t>(work.size()), work, 4, 1, 2, 0, 0, 10);
    }
    return;
  }
  if (mode == 2) ostrel::copyf(work + std::string(1, '\0'), stored_path + std::string(1, '\0'), status);
}

void Ldatena(std::int32_t& status) {
  if (tes_pos.calc_mode == 1) Screen_status_field(25, 27, 43, " " + compos.pos_name.str());
  Datu(compos.pos_number, 1, 1, status);
}

void Sdatena(std::int32_t& status) { Datu(compos.pos_number, 1, 2, status); }

}  // namespace tes
