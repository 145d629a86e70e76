// Lnkcm2: which buckling lengths the input listing of the multi-part column shows.
#include "timber/zlt2/listing.h"
#include "timber/zlt2/zlt2.h"

namespace tes {

namespace {

// The parts of a multi-part column are never circles: the section kind of a rectangle.
const std::int32_t kRectangle = 1;

}  // namespace

InputListingView zlt2_listing_view(Arb1Zlt2& rec) {
  return bind_input_listing(rec, zlt2::kListingMasks.view(), &kRectangle);
}

void Lnkcm2(std::int32_t& f1, std::int32_t& f2, std::int32_t& f3) {
  const ListedBuckling b = listing_buckling_needs(zlt2_listing_view(arb1_zlt2));
  f1 = b.compression;
  f2 = b.moment_z;
  f3 = b.moment_y;
}

}  // namespace tes
