// The work file ARB1 of the running position around one read or write.
#include "timber/common/arb1_work_file.h"

#include <string_view>

#include "framework/project/openan.h"
#include "incl/comfilgr.h"
#include "incl/commal.h"
#include "timber/common/arb1_record.h"

namespace tes {

namespace {

constexpr std::int32_t kUnit = 21;
constexpr std::string_view kName = "ARB1";
constexpr std::int32_t kWorkFolder = 4;  // path slot of the position's work files

void open_arb1() {
  std::int32_t status = 0;
  Openan(kUnit, status, static_cast<std::int32_t>(kName.size()), kName, kOpenUnknown, kFormUnformatted,
         kAccessSequential, 0, kWorkFolder);
}

// The close's status: a record whose last bytes did not reach the file is not written.
std::int32_t close_arb1() {
  std::int32_t status = 0;
  Closan(kUnit, status);
  return status;
}

}  // namespace

std::int32_t read_work_arb1(Arb1UnitIo read) {
  open_arb1();
  std::int32_t status = 0;
  read(kUnit, status);
  close_arb1();
  return status;
}

std::int32_t write_work_arb1(Arb1UnitIo write) {
  open_arb1();
  std::int32_t status = 0;
  write(kUnit, status);
  const std::int32_t closed = close_arb1();
  return status != 0 ? status : closed;
}

std::int32_t read_handed_arb1(const std::function<std::int32_t(std::int32_t unit)>& read) {
  std::int32_t u = commal.u_data, st = -1;
  Openan(u, st, 4, "arb1", kOpenOld, kFormUnformatted, kAccessSequential, 0, comfilgr.path_slot[3], 10);
  const std::int32_t status = st != 0 ? static_cast<std::int32_t>(ARB1_MISSING) : read(u);
  std::int32_t cs = 0;
  Closan(u, cs);
  return status;
}

}  // namespace tes
