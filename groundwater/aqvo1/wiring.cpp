// The routines aqvo1 runs its chapters and checks through: the eight chapters of the menu,
// the input checks, and the element chapters the mesh opens after an element error.
#include "groundwater/aqvo1/aqvo1.h"
#include "groundwater/aqvo1/chapters.h"
#include "groundwater/aqvo1/elements.h"
#include "groundwater/mesh/mesh.h"
#include "ostrel/boxes.h"

namespace tes {

namespace {

// The input checks are not part of this program yet: the model is stored as it was
// entered, and the user is told so before it is written.
void checks_not_available() {
  ostrel::Error_Message(
      "Die Pr\x81" "fung der Eingabe ist in diesem Programm nicht vorhanden: das Modell wird ungepr\x81" "ft "
      "gespeichert.");
}

}  // namespace

void wire_aqvo1() {
  Aqvo1Routines r;
  r.chapters = {Bezsch, Profil, Drnetz, Kennwt, Konele, Fixgwh, Berart, Aqvo31};
  r.contrl = checks_not_available;
  set_aqvo1_routines(std::move(r));
  register_mesh_chapters(Konele, Fixgwh);
}

}  // namespace tes
