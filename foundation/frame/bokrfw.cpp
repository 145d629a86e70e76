// BOKRFW: the computation record and the design's material and switch words.
#include "foundation/common/numbers.h"
#include "foundation/frame/conversion.h"
#include "incl/boka_inc.h"
#include "incl/bokgeo.h"
#include "incl/fundih.h"

namespace tes {

namespace {

// Concrete class, design strength (MN/m2) and steel grade by index 0 to 5 (0 to 3).
constexpr float kConcrete[6] = {0.0f, 15.0f, 25.0f, 35.0f, 45.0f, 55.0f};
constexpr float kStrength[6] = {0.0f, 10.5f, 17.5f, 23.0f, 27.0f, 30.0f};
constexpr float kSteel[4] = {0.0f, 220.0f, 420.0f, 500.0f};

// A table entry by a job index; the job reader admits 0 to 5 (0 to 3) only, so an index
// outside reads as 0.
float entry(const float* table, int size, std::int32_t index) {
  return index >= 0 && index < size ? table[index] : 0.0f;
}

}  // namespace

// Sets only the words of BV named below; 27 to 35, 50 to 90 and 102 to 108 keep what they held.
// The record is filled from GEO first and then partly overwritten, so later blocks rely on the
// earlier ones.
void BOKRFW(CalcRecord& R) {
  auto& JOBI = fundih.JOBI;
  auto& GEO = bokgeo.GEO;
  auto& BV = boka.BV;
  for (long i = 1; i <= 26; ++i) BV(i) = 0.0f;
  for (long i = 36; i <= 39; ++i) BV(i) = 0.0f;
  if (JOBI(83) == 1) {
    BV(26) = 1.0f;
    for (long i = 36; i <= 39; ++i) BV(i) = 1.0f;
  }
  if (JOBI(83) == 2) {
    // Bits 1 to 4 of JOBI(84) give 1.0 and bits 5 to 8 give 0.1 for BV(36) to BV(39). The value 32
    // sets BV(36) to 0.1; 34 has both bits, and the second assignment leaves 1.0.
    for (int k = 1; k <= 4; ++k) {
      if ((JOBI(84) >> (k + 4)) & 1) BV(35 + k) = 0.1f;
      if ((JOBI(84) >> k) & 1) BV(35 + k) = 1.0f;
    }
  }
  for (long i = 40; i <= 49; ++i) BV(i) = 0.0f;
  for (long i = 91; i <= 98; ++i) BV(i) = 0.0f;
  BV(101) = 0.0f;
  const std::int32_t steel = JOBI(3) >= 0 && JOBI(3) <= 3 ? JOBI(3) : 0;
  // The numbers 0, 1, 2, 3 become 0, 1, 3, 4; the value 2 is left out.
  BV(93) = static_cast<float>(steel > 1 ? steel + 1 : steel);
  BV(95) = entry(kConcrete, 6, JOBI(2));
  BV(97) = entry(kStrength, 6, JOBI(2));
  BV(98) = entry(kSteel, 4, JOBI(3));
  for (long i = 109; i <= 150; ++i) BV(i) = 0.0f;
  // Must follow the loop above, which clears this word too.
  BV(111) = static_cast<float>(JOBI(87));

  for (long i = 1; i <= 44; ++i) R(i) = GEO(i);
  // Measured from the opposite side: 3.0 long with GEO(6) = 1.2 gives 1.8.
  R(6) = num::store(double(GEO(2)) - GEO(6));
  const float type = GEO(18);
  // Raises R(12) and R(13) to the given words where those are larger, and does not lower them.
  auto raise = [&](long x, long y) {
    if (R(x) > R(12)) R(12) = R(x);
    if (R(y) > R(13)) R(13) = R(y);
  };
  if (type == 1.0f || type == 5.0f) {
    raise(5, 7);
  } else if (type == 3.0f || type == 4.0f) {
    raise(38, 37);
  } else if (type == 2.0f) {
    raise(22, 21);
  }
  R(14) = GEO(57);
  R(15) = 1.0f;
  R(45) = num::nint(GEO(59)) == 1 ? 1.0f : 0.0f;
  R(46) = GEO(47);
  R(47) = R(48) = R(49) = 0.0f;
  R(50) = 1.0f;
  if (JOBI(51) == 1) {
    // The constants are single precision values widened to double, which differ slightly from 0.01
    // and 0.02 written as doubles.
    BV(99) = num::store(double(R(3)) - R(8) - double(0.01f));
    BV(100) = num::store(double(R(3)) - R(8) - double(0.02f));
  }
  if (type == 3.0f || type == 4.0f) {
    const double edge = GEO(10) > GEO(11) ? GEO(10) : GEO(11);
    // When the larger of the two heights reaches GEO(3) within 0.0001, the full plan size replaces
    // what raise() left.
    if (std::abs(double(GEO(3)) - edge) < double(0.0001f)) {
      R(12) = GEO(1);
      R(13) = GEO(2);
    }
    const double cy = double(GEO(2)) - GEO(6), cx = GEO(4);
    const double oy = GEO(37), ox = GEO(38), fy = GEO(39), fx = GEO(16);
    const double col_y = GEO(7), col_x = GEO(5);
    R(21) = GEO(2);
    R(22) = GEO(1);
    // The margins on either side of a part centred on the column axis. With GEO(2) = 3.0, GEO(6) =
    // 1.2 and oy = 0.8, R(23) is 1.4 and R(25) is 0.8, which together with oy make up 3.0.
    R(23) = num::store(cy - oy / 2.0);
    R(24) = num::store(cx - ox / 2.0);
    R(25) = num::store(GEO(6) - oy / 2.0);
    R(26) = num::store(GEO(1) - cx - ox / 2.0);
    R(27) = num::store(cy - fy / 2.0);
    R(28) = num::store(cx - fx / 2.0);
    R(29) = num::store(GEO(6) - fy / 2.0);
    R(30) = num::store(GEO(1) - cx - fx / 2.0);
    // Half the difference on both sides: 0.8 against 0.5 leaves 0.15 each.
    R(31) = R(33) = num::store((oy - col_y) / 2.0);
    R(32) = R(34) = num::store((ox - col_x) / 2.0);
  }
}

}  // namespace tes
