// Steps of the detailing program that this build does not hold yet. Each one says so in a
// box (in a batch run in the progress window) and ends the run on the abort road with
// exit status 1: nothing further is stored, the lock is released, "STAPEL". The definitions
// are weak, so that the step's own routine replaces them as soon as it is built.
#include <string>
#include <string_view>

#include "foundation/detail/boka3.h"

namespace tes {

namespace {

[[noreturn]] void not_available(std::string_view step) {
  boka3_refuse("Dieser Schritt des Bewehrungsprogramms ist noch nicht verf\x81gbar: " + std::string(step) + ".");
}

}  // namespace

[[gnu::weak]] void BOKAI(std::int32_t&, std::int32_t) { not_available("Eingabeliste (BOKAI)"); }
[[gnu::weak]] void BOKAA(std::int32_t&, std::int32_t) { not_available("Ausgabeliste (BOKAA)"); }

}  // namespace tes
