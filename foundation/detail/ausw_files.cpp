// The plan files of the position selection: which drives and projects hold one, opening
// it, and the footing positions it lists.
#include <algorithm>
#include <string>
#include <vector>

#include "foundation/detail/ausw_pos.h"
#include "framework/project/openan.h"
#include "incl/commal.h"
#include "rt/units.h"

namespace tes {
namespace {

constexpr std::int32_t kExistsUnit = 40;
constexpr std::int32_t kDrivesProbed = 30;  // a drive counts when one of these projects has a plan file
constexpr std::string_view kFootingCode = "F.105";
// Byte offsets of the fields read from a plan record.
constexpr std::size_t kNameAt = 25 + 4 * 80, kCodeAt = kNameAt + 16, kDigitAt = 2;

}  // namespace

bool Auswex(char drive, std::int32_t number) {
  std::int32_t length = 0;
  const std::string path = Auswpf(drive, number, length);
  std::int32_t status = 0;
  Openan(kExistsUnit, status, length, path, kOpenExists, kFormUnformatted, kAccessDirect, kAuswRecord, 0);
  return status == 1;
}

void Auswop(std::int32_t unit, char drive, std::int32_t number) {
  std::int32_t length = 0;
  const rt::Chars<80> name(Auswpf(drive, number, length));
  std::int32_t status = 0;
  Openan(unit, status, length, name.view(), kOpenOld, kFormUnformatted, kAccessDirect, kAuswRecord, 0);
}

void Auswlw(std::int32_t& count, std::array<char, kAuswDrives>& letters) {
  count = 0;
  for (char d = 'C'; d <= 'Z'; ++d) {
    for (std::int32_t n = 1; n <= kDrivesProbed; ++n) {
      if (!Auswex(d, n)) continue;
      letters[static_cast<std::size_t>(count++)] = d;
      break;
    }
  }
}

void Auswpr(char drive, std::array<std::uint8_t, kAuswProjects>& numbers, std::int32_t& count,
            std::array<rt::Chars<37>, kAuswProjects>& names) {
  count = 0;
  for (std::int32_t n = 1; n <= kAuswProjects; ++n) {
    if (!Auswex(drive, n)) continue;
    const auto k = static_cast<std::size_t>(count++);
    numbers[k] = static_cast<std::uint8_t>(n);
    std::int32_t length = 0;
    Auswnm(names[k], drive, n, length);
  }
}

void Auswls(char drive, std::int32_t number, std::span<rt::Chars<16>> names, std::span<std::int16_t> records,
            std::span<std::int32_t> digits, std::int32_t& count, std::int32_t limit) {
  count = 0;
  const std::int32_t unit = commal.u_plan;
  Auswop(unit, drive, number);
  const std::size_t room = std::min({names.size(), records.size(), digits.size()});
  std::vector<std::uint8_t> rec;
  for (std::int32_t k = 1; k <= limit && static_cast<std::size_t>(count) < room; ++k) {
    // A read past the last record ends the list.
    if (!rt::read_record(unit, rec, k).ok() || rec.size() < kCodeAt + kFootingCode.size()) break;
    const std::string_view r(reinterpret_cast<const char*>(rec.data()), rec.size());
    if (r.substr(kCodeAt, kFootingCode.size()) != kFootingCode) continue;
    const auto i = static_cast<std::size_t>(count++);
    names[i] = r.substr(kNameAt, 16);
    records[i] = static_cast<std::int16_t>(k);
    digits[i] = static_cast<std::uint8_t>(r[kDigitAt]) - 48;
  }
  std::int32_t status = 0;
  Closan(unit, status);
}

}  // namespace tes
