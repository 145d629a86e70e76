// Codec of the multi-part column record: the fields at their offsets, one framed record.
#include "rt/units.h"
#include "timber/zlt2/arb1_zlt2_fields.h"
#include "timber/zlt2/arb1_zlt2_record.h"

namespace tes {

namespace fields = arb1_detail;

std::array<std::uint8_t, kArb1Zlt2Bytes> arb1_zlt2_encode(const Arb1Zlt2& rec) {
  std::array<std::uint8_t, kArb1Zlt2Bytes> bytes{};
  arb1_zlt2_detail::each_field(rec, [&](std::string_view, std::size_t offset, const auto& field) {
    fields::put(bytes.data() + offset, field);
  });
  return bytes;
}

Arb1Status arb1_zlt2_decode(std::span<const std::uint8_t> bytes, Arb1Zlt2& rec) {
  if (bytes.size() < kArb1Zlt2Bytes) return ARB1_SHORT;
  if (bytes.size() > kArb1Zlt2Bytes) return ARB1_LONG;
  Arb1Zlt2 r = rec;
  arb1_zlt2_detail::each_field(r, [&](std::string_view, std::size_t offset, auto& field) {
    fields::get(bytes.data() + offset, field);
  });
  rec = r;
  return ARB1_OK;
}

Arb1Status arb1_zlt2_read(int unit, Arb1Zlt2& rec) {
  std::vector<std::uint8_t> bytes;
  const Arb1Status s = fields::read_one_record(unit, kArb1Zlt2Bytes, bytes);
  return s != ARB1_OK ? s : arb1_zlt2_decode(bytes, rec);
}

Arb1Status arb1_zlt2_write(int unit, const Arb1Zlt2& rec) {
  const auto bytes = arb1_zlt2_encode(rec);
  return rt::write_record(unit, bytes).ok() ? ARB1_OK : ARB1_WRITE;
}

std::vector<Arb1FieldSpan> arb1_zlt2_layout() {
  std::vector<Arb1FieldSpan> out;
  const Arb1Zlt2 r;
  arb1_zlt2_detail::each_field(r, [&](std::string_view name, std::size_t offset, const auto& field) {
    out.push_back({name, offset, fields::field_bytes(field)});
  });
  return out;
}

}  // namespace tes
