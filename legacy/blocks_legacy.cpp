// The shared blocks of the legacy text and graphics library.
#include "incl/gracom.h"
#include "incl/paracm.h"
#include "incl/txtvux.h"
#include "incl/wincom.h"

namespace tes {

Txtvux txtvux;
Paracm paracm;
Gracom gracom;
Wincom wincom;

}  // namespace tes
