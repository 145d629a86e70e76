// Fixtures of the design tests: the reference round-steel list (list 1 of the installed
// list source) loaded into the working bar table, and small tables of chosen bars.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "foundation/design/fund_design.h"
#include "foundation/frame/round_steel.h"
#include "rt/framing.h"
#include "tools/tes-mkrund/rund_source.h"

namespace design_test {

// The working bar table from list 1 of data/rundstahl/quersch1.txt, as the driver fills it.
inline void load_reference_list() {
  std::string file, error;
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(mkrund::source_bytes(std::string(RUNDSTAHL_DATA) + "/quersch1.txt", file, bytes, error)) << error;
  rt::framing::Reader reader(bytes);
  std::vector<std::uint8_t> rec;
  ASSERT_TRUE(reader.next(rec).ok());
  tes::RoundSteelFile1 image;
  ASSERT_TRUE(tes::list_image<tes::kListSlots1>(rec, image));
  tes::ruquer = tes::Ruquer{};
  tes::ruquer.n = image.n(1);
  for (long i = 1; i <= image.n(1); ++i) {
    tes::ruquer.area(i) = image.value2(1, i);
    tes::ruquer.third(i) = image.value3(1, i);
    tes::ruquer.fourth(i) = 1.0f;
    tes::ruquer.diameter(i) = image.value1(1, i);
  }
}

// A working bar table of the given (diameter mm, area cm2) bars.
inline void load_bars(std::initializer_list<std::pair<float, float>> bars) {
  tes::ruquer = tes::Ruquer{};
  for (const auto& [d, a] : bars) {
    ++tes::ruquer.n;
    tes::ruquer.diameter(tes::ruquer.n) = d;
    tes::ruquer.area(tes::ruquer.n) = a;
    tes::ruquer.fourth(tes::ruquer.n) = 1.0f;
  }
}

}  // namespace design_test
