// Reader of record ARB1: exactly one framed record of 1,740 bytes, decoded field by field;
// the reader of one framed record of a given size that both timber records use.
#include <vector>

#include "rt/units.h"
#include "timber/common/arb1_fields.h"
#include "timber/common/arb1_record.h"

namespace tes {

Arb1Status arb1_decode(std::span<const std::uint8_t> bytes, Arb1Zlt1& rec) {
  if (bytes.size() < kArb1Bytes) return ARB1_SHORT;
  if (bytes.size() > kArb1Bytes) return ARB1_LONG;
  Arb1Zlt1 r = rec;
  arb1_detail::each_field(r, [&](std::string_view, std::size_t offset, auto& field) {
    arb1_detail::get(bytes.data() + offset, field);
  });
  rec = r;
  return ARB1_OK;
}

Arb1Status arb1_detail::read_one_record(int unit, std::size_t size, std::vector<std::uint8_t>& bytes) {
  const rt::Status s = rt::read_record(unit, bytes);
  if (s.eof()) return ARB1_MISSING;
  if (s.code == rt::IOS_FRAMING) return ARB1_FRAMING;
  if (!s.ok()) return ARB1_READ;
  if (bytes.size() != size) return bytes.size() < size ? ARB1_SHORT : ARB1_LONG;
  // The record must be the file's only one, and the file must end properly after it.
  std::vector<std::uint8_t> more;
  const rt::Status after = rt::read_record(unit, more);
  if (after.ok()) return ARB1_LONG;
  if (after.code == rt::IOS_FRAMING) return ARB1_FRAMING;
  if (!after.eof()) return ARB1_READ;
  return ARB1_OK;
}

Arb1Status arb1_read(int unit, Arb1Zlt1& rec) {
  std::vector<std::uint8_t> bytes;
  const Arb1Status s = arb1_detail::read_one_record(unit, kArb1Bytes, bytes);
  return s != ARB1_OK ? s : arb1_decode(bytes, rec);
}

std::string arb1_status_text(std::int32_t status) {
  switch (status) {
    case ARB1_MISSING: return "Die Arbeitsdatei ARB1 enth\x84lt keine Eingabe der Position.";
    case ARB1_SHORT: return "Die Eingabe der Position in ARB1 ist zu kurz.";
    case ARB1_LONG: return "Die Eingabe der Position in ARB1 ist zu lang.";
    case ARB1_FRAMING: return "Die Arbeitsdatei ARB1 ist abgeschnitten oder fehlerhaft.";
    default: return "Die Arbeitsdatei ARB1 kann nicht gelesen werden.";
  }
}

std::vector<Arb1FieldSpan> arb1_layout() {
  std::vector<Arb1FieldSpan> out;
  const Arb1Zlt1 r;
  arb1_detail::each_field(r, [&](std::string_view name, std::size_t offset, const auto& field) {
    out.push_back({name, offset, arb1_detail::field_bytes(field)});
  });
  return out;
}

}  // namespace tes
