// Reader of the hand-over record arbi; in calculation mode it takes the position's project
// and its lock.
#include <string>

#include "framework/project/arbi.h"
#include "incl/compos.h"
#include "framework/project/chaina.h"
#include "framework/project/openan.h"
#include "framework/project/pfadx.h"
#include "framework/project/plan.h"
#include "framework/project/position_lock.h"
#include "framework/project/screen_hooks.h"
#include "framework/project/text_helpers.h"
#include "incl/comfilgr.h"
#include "incl/commal.h"
#include "incl/tes_pos.h"
#include "ostrel/boxes.h"
#include "rt/runtime.h"
#include "rt/units.h"
#include "sys/paths.h"

namespace tes {

namespace {

// Reads the next line into a text; a failed read ends the program (a short hand-over record
// cannot be taken for a position).
void line(std::int32_t unit, std::string_view fmt, std::initializer_list<rt::Item> items) {
  const rt::Status s = rt::read(unit, fmt, {items.begin(), items.size()});
  if (s.ok()) return;
  std::int32_t cs = 0;
  Closan(unit, cs);
  ostrel::box("Fehler", "Die \x9A" "bergabedatei arbi ist unvollst\x84ndig oder fehlerhaft.", ostrel::BoxIcon::Error);
  rt::stop(1);
}

void text(std::int32_t unit, rt::CharsRef t) { line(unit, "(A)", {rt::item(t)}); }

// The text up to its first character below the blank; the rest blank.
void cut_at_control(rt::CharsRef t) {
  const std::size_t k = static_cast<std::size_t>(Lenblk(static_cast<std::int32_t>(t.size()), t));
  if (k < t.size()) t.from(k + 1).blank();
}

// Copies a folder or program line: its length is the last non-blank position, cut to the
// caller's text size.
void copy_line(const rt::Chars<80>& work, rt::CharsRef out, std::int32_t& len) {
  rt::Chars<80> w = work;
  std::int32_t n = Lentrm(80, w);
  const std::int32_t cap = std::clamp<std::int32_t>(len, 0, static_cast<std::int32_t>(out.size()));
  n = std::min(n, cap);
  len = n;
  out.blank();
  if (n > 0) out = w.view().substr(0, static_cast<std::size_t>(n));
}

// The project of a calculation must be an existing folder with a plan file.
bool project_folder_ok(const std::string& folder) {
  if (folder.empty() || folder.back() != '\\' || folder.size() + 5 > 70) return false;
  const std::string plann = folder + "PLANN";
  if (!sys::host_path(plann).ok()) return false;
  std::int32_t st = 0;
  Openan(kUnitProbe, st, static_cast<std::int32_t>(plann.size()), plann, 5, 1, 2, 0, 0, 10);
  return st == 1;
}

// The position is not computed by this run: the batch goes on with the next one, and the
// exit status says that nothing was done.
[[noreturn]] void end_with_stapel(std::string_view message) {
  if (!message.empty()) ostrel::box("Bemerkung", message, ostrel::BoxIcon::Error);
  Screen_end();
  rt::Chars<30> next("STAPEL");
  Chai30(next, 1);
}

}  // namespace

void Pllir(std::int32_t unit, ArbiRecord& r) {
  std::int32_t status = 0;
  Openan(unit, status, 4, "arbi", 2, 1, 2, 0, comfilgr.path_slot[3], 10);

  text(unit, r.flags);
  rt::Chars<5> v13;
  std::span<std::int16_t> nums(r.numbers);
  line(unit, "(12I5,A5,2I5)",
       {rt::item(nums.subspan(0, 12)), rt::item(v13), rt::item(nums.subspan(13, 2))});
  r.numbers[12] = 4;
  rt::Chars<1> skip;
  text(unit, skip);
  line(unit, "(I5)", {rt::item(r.pos_number)});
  line(unit, "(I5)", {rt::item(r.mode_word)});

  text(unit, r.desc2);
  cut_at_control(r.desc2);
  if (r.desc2.len_trim() < 50) r.desc2[49] = '.';
  text(unit, r.desc1);
  cut_at_control(r.desc1);
  text(unit, r.tail);
  text(unit, r.name);
  cut_at_control(r.name);
  text(unit, r.file1);
  text(unit, r.code);
  line(unit, "(I5)", {rt::item(r.prog_index)});
  text(unit, r.version);
  text(unit, r.title);
  cut_at_control(r.title);
  text(unit, r.file3);
  text(unit, r.file2);
  text(unit, r.stem);

  rt::Chars<80> work;
  text(unit, work);
  copy_line(work, r.folder, r.folder_len);

  if (tes_pos.calc_mode == 1) {
    // The position's project becomes the current one.
    const std::string folder(r.folder.data(), static_cast<std::size_t>(r.folder_len));
    const std::string trimmed = folder.substr(0, rt::len_trim(folder));
    if (!project_folder_ok(trimmed)) {
      std::int32_t cs = 0;
      Closan(unit, cs);
      end_with_stapel("Das Projekt der Position ist nicht vorhanden: " + trimmed);
    }
    Pfads(2, static_cast<std::int32_t>(trimmed.size()), trimmed);
    std::string why;
    if (Lock_current_position(r.pos_number, &why) != 0) {
      std::int32_t cs = 0;
      Closan(unit, cs);
      end_with_stapel(why);
    }
  }

  text(unit, work);
  copy_line(work, r.ret_prog, r.ret_len);

  rt::Chars<14> l20;
  const rt::Item it = rt::item(l20);
  if (rt::read(unit, "(A)", {&it, 1}).ok()) {
    r.line20 = l20;
    r.line20_len = static_cast<std::int32_t>(l20.len_trim());
  }
  std::int32_t cs = 0;
  Closan(unit, cs);
}

void take_handover_position(const ArbiRecord& r) {
  compos.pos_name = r.name;
  compos.pos_number = r.pos_number;
  compos.pos_flags = r.flags;
  compos.pos_values = r.numbers;
  compos.pos_desc2 = r.desc2;
  compos.pos_desc1 = r.desc1;
  compos.pos_tail = r.tail;
  compos.pos_code = r.code;
  compos.pos_file = r.file1;
}

void Pllir_calculation(ArbiRecord& r) {
  r.folder_len = 80;
  r.ret_len = 80;
  r.line20_len = 14;
  Pllir(commal.u_arbi, r);
  std::int32_t cs = 0;
  Closan(commal.u_arbi, cs);
  take_handover_position(r);
}

void Plwr_computed(ArbiRecord& r, std::int32_t unit) {
  std::int32_t st = 0;
  Openan(unit, st, 5, "PLANN", kOpenOld, kFormUnformatted, kAccessDirect, 400, 2);
  constexpr std::size_t kComputedFlag = 3;  // the calculation state in the plan flags
  r.flags.at1(kComputedFlag) = '1';
  compos.pos_flags = r.flags;
  Plwr(r.pos_number, unit, r.flags, r.numbers, 0.0f, r.desc2, r.desc1, r.tail, r.name, r.code);
  std::int32_t cs = 0;
  Closan(unit, cs);
}

}  // namespace tes
