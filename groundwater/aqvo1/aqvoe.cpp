// Aqvoe: the edit driver of aqvo1, one pass through the chapter menu and the model's write
// into ARB1.
#include <string>

#include "framework/project/openan.h"
#include "groundwater/aqvo1/aqvo1.h"
#include "groundwater/model/gw_model.h"
#include "incl/aqvocm.h"
#include "incl/commal.h"
#include "incl/gracom.h"
#include "incl/paracm.h"
#include "incl/tes_mqw.h"
#include "ostrel/boxes.h"

namespace tes {

namespace {

constexpr std::int32_t kWorkFolder = 4;  // path slot of the work files

void open_arb1(std::int32_t kind) {
  std::int32_t status = 0;
  Openan(aqvocm.UARB1, status, static_cast<std::int32_t>(std::char_traits<char>::length(kArb1Name)), kArb1Name,
         kind, kFormUnformatted, kAccessSequential, 0, kWorkFolder);
}

}  // namespace

std::int32_t write_model_arb1(std::int32_t check_flag) {
  open_arb1(kOpenUnknown);
  std::int32_t unit = aqvocm.UARB1, flag = check_flag;
  const rt::Status written = Datout(unit, flag);
  std::int32_t closed = 0;
  Closan(unit, closed);
  if (written.ok() && closed == 0) return 0;
  const std::int32_t status = written.ok() ? closed : (written.code != 0 ? written.code : 1);
  std::string why = written.ok() ? std::string() : written.message;
  ostrel::Error_Message(std::string("Die Modelldaten (") + kArb1Name + ") konnten nicht geschrieben werden (Status " +
                        std::to_string(status) + (why.empty() ? ")." : "): " + why) +
                        " Die Position ist nicht gespeichert.");
  return status;
}

void read_model_arb1(std::int32_t& status) {
  open_arb1(kOpenOld);
  std::int32_t unit = aqvocm.UARB1;
  Datinp(unit, status);
  std::int32_t closed = 0;
  Closan(unit, closed);
}

void Aqvoe(std::int32_t& mode, std::int32_t& status) {
  gracom.GRMODE = kDeviceScreen;
  gracom.PLTREC = 0;
  std::int32_t menu = kMenuNew;
  if (mode == kEditMemory) {
    menu = kMenuMemory;
  } else if (mode == kEditStored) {
    read_model_arb1(status);
    menu = kMenuRead;
  }
  Aqvo1w(menu);
  commal.key_result = paracm.NAV;
  const std::int32_t key = commal.key_result;
  if (key == kKeyCancel) return;
  if (key == kKeyPageBack && mode != kEditStored) return;

  // The checks run before ARB1 is opened: a correction chapter may save through the save
  // hook, which writes ARB1 itself. Datout then writes without running them again.
  if (const auto& contrl = aqvo1_routines().contrl) contrl();
  status = write_model_arb1(1);
  if (status != 0) {
    // Nothing half written may reach the stored position, and no temporary save is offered.
    tes_mqw.chapter = 0;
    commal.key_result = kKeyCancel;
  }
}

}  // namespace tes
