// Aqvol: the input listing of the model stored in ARB1.
#include "framework/project/listing.h"
#include "framework/project/openan.h"
#include "groundwater/aqvo1/aqvo1.h"
#include "groundwater/mesh/input_listing.h"
#include "groundwater/model/gw_model.h"
#include "incl/aqvocm.h"
#include "incl/commal.h"
#include "incl/gracom.h"

namespace tes {

void Aqvol(std::int32_t& unit, std::int32_t& status) {
  (void)unit;  // the listing goes to the framework's listing unit 10
  // The plots go into the listing as metafiles.
  gracom.GRMODE = kDevicePrint;
  gracom.PLTREC = 0;
  gracom.PLTUNIT = commal.u_arb0;
  read_model_arb1(status);
  std::int32_t header = 0, ignored = 0;
  Potxa(header, 10, 0, 0, " ");
  Geninp();
  Zeilzn(2, 0, ignored, 1, " ");
}

}  // namespace tes
