// The routines aqvo1 runs its chapters and checks through: the eight chapters of the menu,
// and the element chapters the mesh opens after an element error. The input checks are not
// part of the program yet: the edit driver then writes the model unchecked.
#include "groundwater/aqvo1/aqvo1.h"
#include "groundwater/aqvo1/chapters.h"
#include "groundwater/aqvo1/elements.h"
#include "groundwater/mesh/mesh.h"

namespace tes {

void wire_aqvo1() {
  Aqvo1Routines r;
  r.chapters = {Bezsch, Profil, Drnetz, Kennwt, Konele, Fixgwh, Berart, Aqvo31};
  set_aqvo1_routines(std::move(r));
  register_mesh_chapters(Konele, Fixgwh);
}

}  // namespace tes
