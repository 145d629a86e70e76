// The routines aqvo1 runs its chapters and checks through: the eight chapters of the menu,
// the input checks, and the element chapters the mesh opens after an element error.
#include "groundwater/aqvo1/aqvo1.h"
#include "groundwater/aqvo1/chapters.h"
#include "groundwater/aqvo1/contrl.h"
#include "groundwater/aqvo1/elements.h"
#include "groundwater/mesh/mesh.h"
#include "groundwater/model/gw_model.h"

namespace tes {

void wire_aqvo1() {
  Aqvo1Routines r;
  r.chapters = {Bezsch, Profil, Drnetz, Kennwt, Konele, Fixgwh, Berart, Aqvo31};
  r.contrl = Contrl;
  set_aqvo1_routines(std::move(r));
  register_mesh_chapters(Konele, Fixgwh);
  set_check_chapters({Bezsch, Profil, Drnetz, Kennwt, Konele, Fixgwh, Aqvo31});
  set_datout_check(Contrl);
}

}  // namespace tes
