// Ippa: the save hook of aqvo1, the temporary save of the model in the middle of the input.
#include "framework/project/datu.h"
#include "groundwater/aqvo1/aqvo1.h"
#include "incl/tes_mqw.h"

namespace tes {

void Ippa() {
  // Raised while the position is saved, so that the save keeps the chapter reached.
  tes_mqw.temp_save = 1;
  if (write_model_arb1(1) == 0) {
    std::int32_t status = 0;
    Pabspr(status);
  }
  tes_mqw.temp_save = 0;
}

}  // namespace tes
