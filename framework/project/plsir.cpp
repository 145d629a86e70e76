// Writer of the hand-over record arbi.
#include <string>

#include "framework/project/arbi.h"
#include "framework/project/file_reason.h"
#include "framework/project/openan.h"
#include "framework/project/pfadx.h"
#include "framework/project/position_lock.h"
#include "framework/project/replace_file.h"
#include "incl/comfilgr.h"
#include "incl/tes_pos.h"
#include "rt/units.h"

namespace tes {

namespace {

struct LineWriter {
  std::int32_t unit;
  int status = 0;

  void put(std::string_view fmt, std::initializer_list<rt::Item> items) {
    const rt::Status s = rt::write(unit, fmt, {items.begin(), items.size()});
    if (status == 0 && !s.ok()) status = error_number(s);
  }
  void text(rt::CharsRef t) { put("(A)", {rt::item(t)}); }
};

}  // namespace

int Plsir(std::int32_t unit, ArbiRecord& r, std::int32_t slot) {
  rt::Chars<80> folder;
  std::int32_t flen = 0;
  if (slot >= 1 && slot <= 10) {
    Pfadg(slot, flen, folder);
  } else if (r.folder_len > 1) {
    flen = std::min<std::int32_t>(r.folder_len, 80);
    folder = r.folder.sub(1, static_cast<std::size_t>(flen));
  }
  std::int32_t status = 0;
  // The hand-over record is written afresh for every program started.
  Open_replace(unit, status, "arbi", 2, 1, 2, 0, comfilgr.path_slot[3], sys::Durability::Scratch);
  if (status != 0) return status;

  LineWriter w{unit};
  w.text(r.flags);
  w.put("(15I5)", {rt::item(std::span<std::int16_t>(r.numbers))});
  w.put("(15F10.3)", {rt::item(std::span<float>(r.reals))});
  w.put("(I5)", {rt::item(r.pos_number)});
  w.put("(I5)", {rt::item(r.mode_word)});
  w.text(r.desc2);
  w.text(r.desc1);
  w.text(r.tail);
  w.text(r.name);
  w.text(r.file1);
  w.text(r.code);
  w.put("(I5)", {rt::item(r.prog_index)});
  w.text(r.version);
  w.text(r.title);
  w.text(r.file3);
  w.text(r.file2);
  w.text(r.stem);
  w.text(folder.sub(1, static_cast<std::size_t>(std::max<std::int32_t>(flen, 0))));
  const std::size_t rlen = static_cast<std::size_t>(std::clamp<std::int32_t>(r.ret_len, 0, 80));
  w.text(r.ret_prog.sub(1, rlen));
  w.text(r.line20);
  const int rc = Close_replace(unit, w.status == 0);
  if (w.status != 0) return w.status;
  if (rc != 0) return rc;

  if (tes_pos.calc_mode == 1) Unlock_current_position(r.pos_number);
  return 0;
}

}  // namespace tes
