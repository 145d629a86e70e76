// Batch list writer and the progress counting of a batch run.
#include "framework/project/stap.h"

#include <array>
#include <cstring>
#include <vector>

#include "framework/project/openan.h"
#include "framework/project/file_reason.h"
#include "framework/project/replace_file.h"
#include "incl/commal.h"
#include "incl/comfilgr.h"
#include "incl/compos.h"
#include "incl/tes_pos.h"
#include "rt/units.h"

namespace tes {

namespace {

StapausPainter g_painter;

std::vector<std::uint8_t> empty_record() {
  std::vector<std::uint8_t> r(kStapRecord, ' ');
  std::memset(r.data(), 'x', 25);
  return r;
}

}  // namespace

int Stapwr(std::int32_t unit, const rt::Chars<16>& name, const rt::Chars<5>& code, std::int32_t number) {
  std::int32_t status = 0;
  // The batch list is built afresh by every compute action.
  Open_replace(unit, status, "STAP", 3, 2, 1, static_cast<std::int32_t>(kStapRecord), comfilgr.path_slot[3],
               sys::Durability::Scratch);
  if (status != 0) return status;
  const std::vector<std::uint8_t> empty = empty_record();
  int st = 0;
  for (long r = 1; r <= kStapRecords && st == 0; ++r) st = error_number(rt::write_record(unit, empty, r));
  if (st == 0) {
    std::vector<std::uint8_t> rec = empty;
    std::memcpy(rec.data(), name.data(), 16);
    std::memcpy(rec.data() + 16, code.data(), 5);
    rt::Chars<4> num;
    std::int32_t n = number;
    const rt::Item it = rt::item(n);
    st = rt::write_internal(num, "(I4)", {&it, 1}).code;
    std::memcpy(rec.data() + 21, num.data(), 4);
    std::memcpy(rec.data() + 25, "   0      ", 10);
    if (st == 0) st = error_number(rt::write_record(unit, rec, 1));
  }
  const int r = Close_replace(unit, st == 0);
  return st != 0 ? st : r;
}

void Berwin(rt::CharsRef text1, rt::CharsRef text2) {
  if (tes_pos.stap_read == 0) {
    tes_pos.stap_read = 1;
    std::int32_t status = 0;
    const std::int32_t unit = commal.u_stap;
    Openan(unit, status, 4, "stap", 2, 2, 1, static_cast<std::int32_t>(kStapRecord), comfilgr.path_slot[3], 10);
    std::int32_t count = 0, done = 0;
    std::vector<std::uint8_t> rec;
    for (long r = 1; r <= kStapRecords; ++r) {
      if (!rt::read_record(unit, rec, r).ok() || rec.size() < 29) break;
      const std::string_view nm(reinterpret_cast<const char*>(rec.data()), 16);
      if (nm == std::string_view("xxxxxxxxxxxxxxxx")) continue;
      ++count;
      if (std::memcmp(rec.data() + 25, "    ", 4) != 0) ++done;
    }
    std::int32_t cs = 0;
    Closan(unit, cs);
    // A list whose records are all still pending would give a negative share.
    tes_pos.stap_count = count;
    tes_pos.stap_percent =
        count > 0 && done > 1 ? static_cast<std::int32_t>(static_cast<double>(done - 1) / count * 100.0) : 0;
  }
  tes_pos.stap_name = compos.pos_name;
  Stapaus(text1, text2, tes_pos.stap_count);
}

void Berwtx(rt::CharsRef text1, rt::CharsRef text2) { Stapaus(text1, text2, 0); }

void Stapaus(rt::CharsRef text1, rt::CharsRef text2, std::int32_t counter) {
  if (g_painter) g_painter(text1, text2, counter);
}

void set_stapaus_painter(StapausPainter painter) { g_painter = std::move(painter); }

}  // namespace tes
