// Start values of the legacy library's blocks.
#include <cstdint>

#include "framework/screen/screen.h"
#include "incl/gracom.h"
#include "incl/paracm.h"
#include "incl/txtvux.h"
#include "incl/wincom.h"
#include "legacy/setup.h"

namespace tes {

void set_legacy_start_values() {
  txtvux.TOKEN = "aqvo";
  txtvux.CAPAC = 9800;
  txtvux.MAXTXT = 1400;
  // Screen parameters: 10 rows, 11 columns, 4 and 3 the drawing area's last pixel.
  Uwbcx(10, gracom.NROWS);
  Uwbcx(11, gracom.NCOLS);
  std::int32_t width = 0, height = 0;
  Uwbcx(4, width);
  Uwbcx(3, height);
  gracom.PIXW = width + 1;
  gracom.PIXH = height + 1;
  wincom.WINCOL = 9;
  gracom.DEFPEN = 9;
  paracm.MSGANS = 0;
  for (long i = 1; i <= kTableSlots; ++i) paracm.SCRMARK(i) = kFreeSlot;
  paracm.LSTDONE = 0;
  paracm.LSTCUR = 1;
  gracom.SCRW = 18.0f;
  gracom.SCRH = 13.7f;
  gracom.PRTW = 21.5f;
  gracom.PRTH = 12.9f;
}

}  // namespace tes
