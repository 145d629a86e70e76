// Lnkcmp: which buckling lengths the input listing of the single-part column shows.
#include "timber/zlt1/listing.h"
#include "timber/zlt1/zlt1.h"

namespace tes {

InputListingView zlt1_listing_view(Arb1Zlt1& rec) {
  return bind_input_listing(rec, zlt1::kListingMasks.view(), &rec.SectionKind);
}

void Lnkcmp(std::int32_t& compression, std::int32_t& moment_z, std::int32_t& moment_y) {
  const ListedBuckling b = listing_buckling_needs(zlt1_listing_view(arb1_zlt1));
  compression = b.compression;
  moment_z = b.moment_z;
  moment_y = b.moment_y;
}

}  // namespace tes
