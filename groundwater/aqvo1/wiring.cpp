// The routines aqvo1 runs its chapters and checks through. A chapter that is not part of
// the program leaves its entry empty: the menu then says so in a box.
#include "groundwater/aqvo1/aqvo1.h"
#include "groundwater/mesh/mesh.h"
#include "groundwater/model/gw_model.h"

namespace tes {

void wire_aqvo1() {
  Aqvo1Routines r;
  set_aqvo1_routines(std::move(r));
  set_datout_check(nullptr);
  register_mesh_chapters(nullptr, nullptr);
}

}  // namespace tes
