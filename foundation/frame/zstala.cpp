// Zstala: one record of the steel-grade file: ten names, then twenty 16-bit integers.
#include <cstring>
#include <vector>

#include "foundation/frame/design_listing.h"
#include "framework/project/openan.h"
#include "rt/units.h"

namespace tes {

namespace {
constexpr std::int32_t kRecordBytes = 200;
}  // namespace

void Zstala(std::int32_t unit, std::int32_t slot, std::int32_t record, std::int32_t& status,
            std::span<rt::Chars<16>, 10> names, std::span<std::int32_t, 20> values) {
  status = 0;
  Openan(unit, status, 11, "ZSTASTA.DAT", kOpenOld, kFormUnformatted, kAccessDirect, kRecordBytes, slot);
  if (status != 0) return;
  std::vector<std::uint8_t> bytes;
  const rt::Status rs = rt::read_record(unit, bytes, record);
  std::int32_t closed = 0;
  Closan(unit, closed);
  if (!rs.ok() || bytes.size() < static_cast<std::size_t>(kRecordBytes)) {
    status = rs.ok() ? rt::IOS_EOF : rs.code;
    return;
  }
  for (std::size_t k = 0; k < 10; ++k) names[k] = std::string_view(reinterpret_cast<const char*>(&bytes[16 * k]), 16);
  for (std::size_t k = 0; k < 20; ++k) {
    std::int16_t v = 0;
    std::memcpy(&v, &bytes[160 + 2 * k], 2);
    values[k] = v;
  }
}

}  // namespace tes
