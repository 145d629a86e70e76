// FUNBLI: the design listing of the design's work files.
#include <string>

#include "foundation/frame/build_up.h"
#include "foundation/frame/design_listing.h"
#include "foundation/frame/word_files.h"
#include "framework/project/listing.h"
#include "framework/project/openan.h"
#include "incl/commal.h"

namespace tes {

// Reads the two design arrays back from ARB1 and ARB2 through FUNDBL, then has Potxa place a title
// and passes the arrays to FUNB48 for the given unit. An error in opening or reading comes back in
// status before the title is reached.
void FUNBLI(std::int32_t unit, std::int32_t& status) {
  const std::int32_t u1 = commal.u_arbi, u2 = commal.u_arb0;
  status = 0;
  std::int32_t s2 = 0;
  Openan(u1, status, 4, "ARB1", kOpenOld, kFormUnformatted, kAccessDirect, kWordRecordBytes, kWorkSlot);
  Openan(u2, s2, 4, "ARB2", kOpenOld, kFormUnformatted, kAccessDirect, kWordRecordBytes, kWorkSlot);
  if (status == 0) status = s2;
  BuildUpArrays a;
  if (status == 0) {
    std::int32_t k1 = 0, k2 = 0;
    float v1 = 0, v2 = 0;
    std::string fault;
    if (FUNDBL(u1, u2, status, k1, v1, a.BV, a.name1, k2, v2, a.BGV, a.name2, fault) != 0 && status == 0)
      status = 1;
  }
  std::int32_t c1 = 0, c2 = 0;
  // Both units are closed before status is tested, so a failed open or read does not leave them in
  // use.
  Lib44nf();
  close_word_unit(u1, c1);
  close_word_unit(u2, c2);
  if (status != 0) return;
  std::int32_t ps = 0;
  const rt::Chars<30> title(" BEISPIELPROGRAMM ");
  Potxa(ps, 10, 1, 18, title.view());
  FUNB48(status, unit, a.BV, a.name1.view(), a.BGV, a.name2.view());
}

}  // namespace tes
