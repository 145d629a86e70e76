// Start values of the legacy blocks.
#include <gtest/gtest.h>

#include "box_fixture.h"
#include "framework/screen/screen.h"
#include "incl/gracom.h"
#include "incl/paracm.h"
#include "incl/txtvux.h"
#include "incl/wincom.h"
#include "legacy/setup.h"

namespace legacy_box_test {
namespace {

// The blocks are first filled with values that differ from the start values, so an entry that is
// not set would be noticed.
TEST_F(BoxScreen, StartValuesTakeTheScreenParametersAndFreeTheTableSlots) {
  // Distinct parameters show where each value comes from.
  tes::Uwbcx2(10, 24);
  tes::Uwbcx2(11, 81);
  // Parameters 4 and 3 hold the highest pixel positions counted from 0, so the sizes are one more:
  // 639 gives 640 and 474 gives 475.
  tes::Uwbcx2(4, 639);
  tes::Uwbcx2(3, 474);
  tes::paracm.MSGANS = 3;
  // The zeros make the free marks visible, and slot 31 shows where the marking stops.
  tes::paracm.SCRMARK.fill(0);
  // Both start at 7 because they end differently, LSTDONE at 0 and LSTCUR at 1.
  tes::paracm.LSTDONE = 7;
  tes::paracm.LSTCUR = 7;
  tes::set_legacy_start_values();
  EXPECT_EQ(tes::txtvux.TOKEN, "aqvo");
  EXPECT_EQ(tes::txtvux.CAPAC, 9800);
  EXPECT_EQ(tes::txtvux.MAXTXT, 1400);
  EXPECT_EQ(tes::gracom.NROWS, 24);
  EXPECT_EQ(tes::gracom.NCOLS, 81);
  EXPECT_EQ(tes::gracom.PIXW, 640);
  EXPECT_EQ(tes::gracom.PIXH, 475);
  EXPECT_EQ(tes::wincom.WINCOL, 9);
  EXPECT_EQ(tes::gracom.DEFPEN, 9);
  EXPECT_EQ(tes::paracm.MSGANS, 0);
  for (long i = 1; i <= 30; ++i) EXPECT_EQ(tes::paracm.SCRMARK(i), tes::kFreeSlot) << i;
  EXPECT_EQ(tes::paracm.SCRMARK(31), 0) << "only the 30 table row slots";
  EXPECT_EQ(tes::paracm.LSTDONE, 0);
  EXPECT_EQ(tes::paracm.LSTCUR, 1);
  // These four sizes are constants and do not follow the parameters set above.
  EXPECT_EQ(tes::gracom.SCRW, 18.0f);
  EXPECT_EQ(tes::gracom.SCRH, 13.7f);
  EXPECT_EQ(tes::gracom.PRTW, 21.5f);
  EXPECT_EQ(tes::gracom.PRTH, 12.9f);
}

}  // namespace
}  // namespace legacy_box_test
