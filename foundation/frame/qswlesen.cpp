// qswlesen and Qswmerg: reading the two round-steel list files into the working table.
#include <memory>
#include <string>

#include "foundation/frame/round_steel.h"
#include "framework/project/openan.h"
#include "framework/screen/screen.h"
#include "ostrel/boxes.h"
#include "rt/runtime.h"
#include "rt/units.h"
#include "sadrik/programs.h"

namespace tes {

RoundSteelFile1 quersch1;
RoundSteelFile2 quersch2;

namespace {

// A list file that cannot be used: the box, the screen system's end, the manager's event,
// and the program stops with a failure status.
[[noreturn]] void list_fatal(std::string_view text) {
  ostrel::box(kListBoxTitle, text, ostrel::BoxIcon::Warning);
  Endmsk();
  sadrik::Set_KZMan_Event();
  rt::stop(1);
}

bool list_file_exists(std::string_view name) {
  std::int32_t status = 0;
  Openan(kListUnit, status, static_cast<std::int32_t>(name.size()), name, kOpenExists, kFormUnformatted,
         kAccessSequential, 0, kListSlot);
  return status == 1;
}

void open_list_file(std::string_view name) {
  std::int32_t status = 0;
  Openan(kListUnit, status, static_cast<std::int32_t>(name.size()), name, kOpenOld, kFormUnformatted,
         kAccessSequential, 0, kListSlot);
}

// The one record of the open list file into the image; false on any read fault.
template <long M>
bool read_list(RoundSteelFile<M>& image) {
  std::vector<std::uint8_t> record;
  if (!rt::read_record(kListUnit, record).ok()) return false;
  return list_image<M>(record, image);
}

template <long M>
void merge_slots(const RoundSteelFile<M>& f, long first_list) {
  for (long s = 1; s <= M; ++s) {
    const long k = first_list + s - 1;
    rund_new.name1(k) = f.name1(s);
    rund_new.name2(k) = f.name2(s);
    rund_new.code(k) = f.code(s);
    rund_new.n(k) = f.n(s);
    rund_new.extra(k) = f.extra(s);
    for (long j = 1; j <= f.n(s); ++j) {
      rund_new.barname(k, j) = f.barname(s, j);
      rund_new.value1(k, j) = f.value1(s, j);
      rund_new.value2(k, j) = f.value2(s, j);
      rund_new.value3(k, j) = f.value3(s, j);
    }
  }
}

}  // namespace

std::int32_t named_list(const rt::Chars<16>& name) {
  for (std::int32_t k = 1; k <= rund_new.L && k <= kRoundSteelLists; ++k)
    if (rund_new.name1(k) == name) return k;
  return 0;
}

void Qswmerg() {
  merge_slots(quersch1, 1);
  merge_slots(quersch2, kListSlots1 + 1);
}

void qswlesen() {
  // The tables are large: they are cleared from empty copies, not from temporaries.
  static const RoundSteelFile1 empty1{};
  static const RoundSteelFile2 empty2{};
  static const RundNew empty_table{};
  quersch1 = empty1;
  quersch2 = empty2;
  rund_new = empty_table;

  if (!list_file_exists(kListFile1)) list_fatal("Fehler (1-1) bei Dateioeffnen !");
  open_list_file(kListFile1);
  if (!read_list(quersch1)) list_fatal("Fehler (1-2) bei Dateilesen !");
  std::int32_t status = 0;
  Closan(kListUnit, status);
  if (status != 0) list_fatal("Fehler (1-3) bei Dateischliessen !");

  if (list_file_exists(kListFile2)) {
    open_list_file(kListFile2);
    if (!read_list(quersch2)) {
      // A second file read only in part is not used at all: its lists are dropped.
      quersch2 = empty2;
      Closan(kListUnit, status);
      ostrel::box(kListBoxTitle, "Fehler (1-5) bei Dateilesen !", ostrel::BoxIcon::Warning);
    } else {
      Closan(kListUnit, status);
      if (status != 0) list_fatal("Fehler (1-6) bei Dateischliessen !");
    }
  }

  Qswmerg();
  rund_new.L = quersch1.count + quersch2.count;
}

}  // namespace tes
