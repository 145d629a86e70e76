// Names the next listing file of the current position (numbers 101 to 999).
#include <string>

#include "framework/project/datu.h"
#include "framework/project/openan.h"
#include "framework/project/pfadx.h"
#include "incl/comfilgr.h"
#include "incl/commal.h"
#include "incl/compos.h"
#include "ostrel/messages.h"
#include "rt/runtime.h"
#include "sys/paths.h"

namespace tes {

namespace {

constexpr std::int32_t kLastListing = 999;

// The next number of a counter; a number past 999 starts the counting again at 102.
std::int32_t next_number(std::int32_t& counter, std::int32_t n) {
  if (n > 0) {
    if (counter < n) counter = n + 100;
    return n + 100;
  }
  counter += 1;
  if (counter + 100 > kLastListing) counter = 2;
  return counter + 100;
}

}  // namespace

void Pofnz(std::int32_t n, rt::CharsRef name, std::int32_t mode, std::int32_t& unit, std::int32_t& status,
           rt::CharsRef path, std::int32_t& path_len) {
  status = 0;
  std::int32_t number = 0;
  if (commal.prog_state == kStatePrintRun) {
    if (n <= 0 && (commal.out_counter < 1 || commal.out_counter > 999)) commal.out_counter = 1;
    number = next_number(commal.out_counter, n);
  } else {
    std::int32_t counter = compos.pos_values[0];
    number = next_number(counter, n);
    compos.pos_values[0] = static_cast<std::int16_t>(std::clamp<std::int32_t>(counter, -32768, 32767));
  }

  rt::Chars<80> p2;
  std::int32_t n2 = 0;
  Pfadg(2, n2, p2);
  const std::string folder(p2.data(), static_cast<std::size_t>(std::clamp<std::int32_t>(n2, 0, 80)));
  if (number > kLastListing) {
    // A four-digit number has no three-digit file name.
    ostrel::Error_Message_Openan(folder + "dat" + std::to_string(compos.pos_number) + "." + std::to_string(number),
                                 sys::PATH_INVALID);
    rt::stop(1);
  }
  Posnsr(compos.pos_number, number, name);
  unit = commal.u_data;
  if (mode == 1) Openan(unit, status, 11, name.view(), 3, 1, 2, 0, comfilgr.path_slot[1], 10);
  path = folder + std::string(name.view().substr(0, 11));
  path_len = static_cast<std::int32_t>(std::min<std::size_t>(folder.size() + 11, path.size()));
}

}  // namespace tes
