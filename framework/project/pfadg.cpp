// Access to the paths of the path table and its records.
#include <string>
#include <vector>

#include "framework/project/openan.h"
#include "framework/project/pfadx.h"
#include "framework/project/project_files.h"
#include "incl/allgpf.h"
#include "rt/units.h"

namespace tes {

namespace {

bool valid_slot(std::int32_t k) { return k >= 1 && k <= 10; }

void open_table(std::int32_t unit, std::int32_t& status, std::int32_t name_len, std::string_view name) {
  const std::size_t n = static_cast<std::size_t>(std::clamp<std::int32_t>(name_len, 0, static_cast<std::int32_t>(name.size())));
  Openan(unit, status, static_cast<std::int32_t>(n), name.substr(0, n), 2, 2, 1, static_cast<std::int32_t>(kPathRecord),
         0, 10);
}

}  // namespace

void Pfadg(std::int32_t k, std::int32_t& len, rt::CharsRef path) {
  if (!valid_slot(k)) {
    len = 0;
    path.blank();
    return;
  }
  const std::size_t i = static_cast<std::size_t>(k - 1);
  len = std::clamp<std::int32_t>(allgpf.path_len[i], 0, 80);
  path = allgpf.path[i].view();
}

std::string path_text(std::int32_t k) {
  if (!valid_slot(k)) return {};
  const std::size_t i = static_cast<std::size_t>(k - 1);
  return std::string(allgpf.path[i].view().substr(0, static_cast<std::size_t>(std::clamp<std::int32_t>(allgpf.path_len[i], 0, 80))));
}

std::int32_t Pfads(std::int32_t k, std::int32_t len, std::string_view path) {
  if (!valid_slot(k)) return 0;
  const std::size_t i = static_cast<std::size_t>(k - 1);
  const std::int32_t n = std::clamp<std::int32_t>(len, 0, std::min<std::int32_t>(80, static_cast<std::int32_t>(path.size())));
  allgpf.path[i] = path.substr(0, static_cast<std::size_t>(n));
  allgpf.path_len[i] = static_cast<std::int16_t>(n);
  return n;
}

void Dirwr(std::int32_t r, std::int32_t len, std::string_view text, std::int32_t unit, std::int32_t& status,
           std::int32_t name_len, std::string_view name) {
  status = 0;
  open_table(unit, status, name_len, name);
  const std::string host = rt::unit_path(unit);
  rt::close(unit);
  // The table is replaced as a whole with the one record changed.
  status = write_table_record(host, std::max<std::int32_t>(r, 1), len, text);
}

void Dirrd(std::int32_t r, std::int32_t& len, rt::CharsRef text, std::int32_t unit, std::int32_t& status,
           std::int32_t name_len, std::string_view name) {
  status = 0;
  open_table(unit, status, name_len, name);
  std::vector<std::uint8_t> rec;
  const rt::Status s = rt::read_record(unit, rec, std::max<std::int32_t>(r, 1));
  rt::close(unit);
  text.blank();
  len = 0;
  if (!s.ok() || rec.size() < 2) {
    status = s.ok() ? rt::IOS_RECORD_SHORT : s.code;
    return;
  }
  const int n = std::clamp<int>(static_cast<std::int16_t>(rec[0] | (rec[1] << 8)), 0,
                                static_cast<int>(std::min<std::size_t>(50, rec.size() - 2)));
  len = n;
  text = std::string_view(reinterpret_cast<const char*>(rec.data()) + 2, static_cast<std::size_t>(n));
}

void Pfadw(std::int32_t k, std::int32_t len, std::string_view path, std::int32_t unit, std::int32_t& status,
           std::int32_t store, std::int32_t name_len, std::string_view name) {
  if (store == 1) Pfads(k, len, path);
  Dirwr(std::max<std::int32_t>(k + 4, 5), len, path, unit, status, name_len, name);
}

void Pfadc(std::int32_t n, std::int32_t& value, rt::CharsRef code) {
  if (n < 1 || n > 14) {
    value = 0;
    code.blank();
    return;
  }
  const std::size_t i = static_cast<std::size_t>(n - 1);
  value = allgpf.prog_code_val[i];
  code = allgpf.prog_code_tab[i].view();
}

void Pfadh(std::int32_t unit, std::int32_t& status, std::int32_t name_len, std::string_view name) {
  status = 0;
  open_table(unit, status, name_len, name);
  std::vector<std::uint8_t> rec;
  for (int r = 2; r <= 3; ++r) {
    const rt::Status s = rt::read_record(unit, rec, r);
    if (!s.ok() || rec.size() < 49) {
      status = s.ok() ? rt::IOS_RECORD_SHORT : s.code;
      break;
    }
    for (std::size_t j = 0; j < 7; ++j) {
      const std::size_t i = static_cast<std::size_t>(r - 2) * 7 + j;
      const std::uint8_t* p = rec.data() + j * 7;
      allgpf.prog_code_val[i] = static_cast<std::int16_t>(p[0] | (p[1] << 8));
      allgpf.prog_code_tab[i] = std::string_view(reinterpret_cast<const char*>(p) + 2, 5);
    }
  }
  rt::close(unit);
}

}  // namespace tes
