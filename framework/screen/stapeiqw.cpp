// Stapeiqw: the compute action of the position manager. The batch dialog (mask 44, 244
// with plan numbers) asks for the position and the kind of run; its start button hands the
// position to the program's calculation program.
#include "framework/screen/stapeiqw.h"

#include <array>
#include <cmath>
#include <string>

#include "framework/project/arbi.h"
#include "framework/project/chaina.h"
#include "framework/project/file_reason.h"
#include "framework/project/listing.h"
#include "framework/project/lsteun.h"
#include "framework/project/openan.h"
#include "framework/project/plan.h"
#include "framework/project/poslist.h"
#include "framework/project/replace_file.h"
#include "framework/project/stap.h"
#include "framework/project/stapcom.h"
#include "framework/project/work_files.h"
#include "framework/screen/fields.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/comdru.h"
#include "incl/comfilgr.h"
#include "incl/commal.h"
#include "incl/comnam.h"
#include "incl/compos.h"
#include "incl/maske.h"
#include "incl/mpull.h"
#include "incl/tes_mqw.h"
#include "incl/tes_pos.h"
#include "ostrel/boxes.h"
#include "ostrel/files.h"
#include "rt/codepage.h"
#include "window/qw.h"

namespace tes {

namespace {

// The manager's mask file, in the parent of the program folder.
constexpr std::string_view kMaskFile = "..\\HOKZ.MSK";

constexpr std::int32_t kColumn = 15;
constexpr std::int32_t kNameRow = 6;
constexpr std::int32_t kStartRow = 8;
constexpr std::int32_t kFirstKindRow = 11;
constexpr std::int32_t kSwitchRow = 16;
constexpr std::int32_t kPageRow = 18;
constexpr char kArrow = '\xAF';  // "»" in code page 850

// Where the dialog goes next.
enum class Step { Name, NameCheck, ListButton, Start, Kinds, PageSwitch, PageNumber, EndKeys, Leave };

struct Dialog {
  std::array<rt::Chars<25>, 6> caption;
  rt::Chars<26> not_found;  // text 7
  rt::Chars<32> no_input;   // text 8
  std::int32_t w = 0;       // button width

  rt::Chars<16> name;
  std::int32_t number = 0;
  std::int32_t kind = 2;
  std::int32_t page_switch = 0;
  std::int32_t page = 0;
  std::int32_t pending = 0;
  std::int32_t field_mode = 1;
  std::array<rt::Chars<5>, 5> codes;  // all the program's first code: the searches
};

void error_box(std::string_view text) {
  qw::message_box(tes_mqw.frame_win, rt::cp850_to_cp1252(std::string(text.substr(0, rt::len_trim(text)))), "Fehler",
                  qw::MB_OK | qw::MB_ICONHAND);
}

// Searches the name among the positions of the program's code in a mode of Possr: the
// record number, 0 when not found.
std::int32_t search(const Dialog& d, std::int32_t mode, const rt::Chars<16>& name) {
  std::int32_t count = 0, result = 0, record = 0, code_index = 0;
  rt::Chars<5> code;
  Possr(commal.u_plan, commal.plan_pages, mode, count, result, record, code, name, code_index, d.codes);
  return result == 0 ? record : 0;
}

// The three checks of a position to compute: it is in the plan with the program's code and
// saved for good, and its input is stored. The failing check's message is shown. A search
// that skips temporarily saved positions cannot tell such a position from a missing one,
// so a second search that takes them says which it was.
bool check_position(Dialog& d) {
  const std::int32_t r = search(d, 4, d.name);
  if (r == 0) {
    const std::int32_t any = search(d, 3, d.name);
    PlanRecord p;
    if (any != 0) p.read(any, commal.u_plan);
    if (any != 0 && p.values[14] == 1) {
      ostrel::Message_Temporary_Speichern(tes_mqw.frame_win);
    } else {
      error_box(d.not_found.view());
    }
    return false;
  }
  PlanRecord p;
  p.read(r, commal.u_plan);
  if (p.flags.at1(1) != '1') {
    error_box(d.no_input.view());
    return false;
  }
  if (p.values[14] == 1) {
    ostrel::Message_Temporary_Speichern(tes_mqw.frame_win);
    return false;
  }
  d.number = r;
  return true;
}

// The first k (1..5) whose program code is the position's: its calculation program is
// entry k + 1 of the program table. 0 when none is.
std::int32_t code_index_of(const rt::Chars<5>& code) {
  for (std::size_t k = 0; k < commal.prog_codes.size(); ++k)
    if (commal.prog_codes[k] == code) return static_cast<std::int32_t>(k + 1);
  return 0;
}

void draw_start_button(const Dialog& d, std::int32_t pressed) {
  Lmknop(kColumn, kStartRow, d.w, d.caption[3].view(), d.w - 2, pressed);
}

// The start button: checks the position again and hands it over; returns only when the
// check failed or a hand-over file could not be written (the dialog goes on at the name
// field).
void start(Dialog& d) {
  draw_start_button(d, 1);
  if (!check_position(d)) {
    draw_start_button(d, 0);
    return;
  }
  PlanRecord rec;
  rec.read(d.number, commal.u_plan);
  const std::int32_t k = code_index_of(rec.code);
  if (k == 0) {
    // A position of none of the program's codes has no calculation program to start.
    draw_start_button(d, 0);
    return;
  }

  // stapcom is opened first: a missing one ends the program before anything is written.
  std::int32_t ctl = commal.u_ctl;
  std::int32_t st = 0;
  Open_replace(ctl, st, "STAPCOM", kOpenOld, kFormFormatted, kAccessSequential, 0, comfilgr.path_slot[0],
               sys::Durability::Scratch);

  // Run mode, output switches and the listing word of stapcom line 27 by the kind.
  static constexpr std::array<std::int32_t, 3> kRunMode = {2, 0, 1};
  comdru.prt_table[2] = kRunMode[static_cast<std::size_t>(d.kind)];
  for (std::size_t e = 15; e <= 18; ++e) comdru.prt_table[e] = d.kind == 0 ? 0 : 1;
  if (d.kind != 1) comdru.batch_words[0] = 0;
  if (d.kind == 1) ostrel::RW_Page_dbs(0, d.page_switch, d.page);

  // The position becomes current.
  Plrr(d.number, commal.u_plan, compos.pos_flags, compos.pos_values, compos.pos_reals, compos.pos_desc2,
       compos.pos_desc1, compos.pos_tail, compos.pos_name, compos.pos_code);
  compos.pos_number = d.number;
  commal.prog_index = k;
  commal.caller_prog = commal.prog_table[static_cast<std::size_t>(k)];

  ArbiRecord a = position_handover();
  a.version = commal.prog_version;
  a.title = commal.prog_title;
  a.prog_index = commal.prog_index;
  // The calculation hands the position back to this program.
  a.ret_prog = commal.prog_table[0].view();
  a.ret_len = static_cast<std::int32_t>(commal.prog_table[0].len_trim());
  compos.pos_file = a.file1;
  // A hand-over that cannot be written must not start the calculation on what an earlier
  // run left there.
  const auto refuse = [&d, ctl](std::string_view file, std::int32_t slot, int error) {
    if (Is_replacing(ctl)) Close_replace(ctl, false);
    error_box(not_saved_text(slot_path(file, slot), error) + " Die Berechnung wird nicht gestartet.");
    draw_start_button(d, 0);
  };
  if (const int ws = Plsir(commal.u_arbi, a, 2); ws != 0) {
    refuse("arbi", comfilgr.path_slot[3], ws);
    return;
  }
  if (const int ws = Stapwr(commal.u_stap, compos.pos_name, compos.pos_code, compos.pos_number); ws != 0) {
    refuse("STAP", comfilgr.path_slot[3], ws);
    return;
  }

  std::int32_t ls = 0;
  load_work_files(ls);

  rt::Chars<30> next;
  next = commal.caller_prog.view();

  commal.control1 = 1;
  commal.control2 = 1;
  std::int32_t line30 = 0;
  const StapcomRefs refs{comdru.first_word,      comdru.prt_table,       commal.prog_state,  commal.control1,
                         commal.control2,        compos.pos_number,      comdru.list_begun,  comdru.batch_words,
                         line30,                 comdru.page_reals[0],   comdru.page_reals[1], comdru.page_reals[2],
                         compos.pos_name,        commal.prog_table[0],   compos.pos_desc1,   commal.prog_title,
                         comnam.footer[0],       comnam.footer[1],       comdru.single_word, compos.pos_file};
  if (const int ws = Sstapcom(refs, ctl); ws != 0) {
    refuse("STAPCOM", comfilgr.path_slot[0], ws);
    return;
  }

  // LPOSN held by another program keeps its contents (the batch does not need it); any
  // other failure refuses the start like the files above.
  std::int32_t ps = 0;
  Lstpow(commal.u_ctl, ps, compos.pos_number, compos.pos_name, compos.pos_desc2, compos.pos_desc1, compos.pos_code);
  if (ps != 0 && ps != kStatusBusy) {
    refuse("LPOSN", comfilgr.path_slot[1], ps);
    return;
  }

  Plnrel_shown(1);
  Endmsk();
  Chai30(next.ref());
}

// The state of the dialog's field loop: the dialog and the last answers of the fields.
struct Fields {
  Dialog& d;
  std::int32_t code = 0;
  std::int32_t key = 0, hit = 0;
  rt::Chars<16> typed{};
  float value = 0.0f;
  rt::Chars<4> text{};

  Step serve_pending(Step otherwise);
  Step name();
  Step name_check();
  Step list_button();
  Step start_button();
  Step kinds();
  Step page_switch();
  Step page_number();
  Step end_keys();
};

// A pending jump code: 1 the page fields, 2 the name field, 3 the name check.
Step Fields::serve_pending(Step otherwise) {
  switch (Vypis(d.pending, d.field_mode)) {
    case 1: return Step::PageSwitch;
    case 2: return Step::Name;
    case 3: return Step::NameCheck;
    default: return otherwise;
  }
}

// The name field.
Step Fields::name() {
  Alfein(kColumn, kNameRow, 16, d.name.view(), "", code, d.field_mode, typed.ref());
  commal.key_result = code;
  if (d.field_mode != 1 && (code == 3 || code == 5)) return Step::Leave;
  if (d.field_mode != 1 && code == 0) d.name = typed;
  const bool ask_again = d.field_mode != 1 && code == 2;
  return serve_pending(ask_again ? Step::Name : code == 0 && d.field_mode != 1 ? Step::NameCheck
                                                                                : Step::ListButton);
}

// The name check: a wildcard name opens the list, the chosen position is checked.
Step Fields::name_check() {
  std::int32_t wild = 0;
  Posz(d.name.view(), 16, wild);
  if (wild != 0) {
    std::int32_t count = 0, code_index = 0, result = 0, record = 0;
    Posls(count, d.name, code_index, 1, result, d.codes[0], record);
    Posz(d.name.view(), 16, wild);
    if (result == 3 || wild != 0 || d.name.len_trim() == 0) {
      Alfein(kColumn, kNameRow, 16, d.name.view(), "", code, 1, typed.ref());
      return Step::Name;
    }
  }
  if (!check_position(d)) return Step::Name;
  Lmprin(6, 5, kColumn, kNameRow, 16, d.name.view(), 0);
  return Step::ListButton;
}

// The list button beside the name.
Step Fields::list_button() {
  Lmtein(34, kNameRow, 3, " * ", 2, key, d.field_mode, 1, hit);
  if (hit == 0) return Step::Start;
  // The name check opens the list for the name "*".
  std::int32_t one = 1;
  Lmgpma(1, 1, one);
  d.name = "*";
  d.pending = 3;
  Alfein(kColumn, kNameRow, 16, d.name.view(), "", code, 1, typed.ref());
  return serve_pending(Step::ListButton);
}

// The start button.
Step Fields::start_button() {
  Lmtein(kColumn, kStartRow, d.w, d.caption[3].view(), d.w - 2, key, d.field_mode, 1, hit);
  if (hit == 0) return Step::Kinds;
  std::int32_t one = 1;
  Lmgpma(1, 1, one);
  start(d);
  return Step::Name;
}

// The buttons of the kind of run.
Step Fields::kinds() {
  std::int32_t chosen = -1;
  for (std::int32_t i = 0; i < 3; ++i) {
    Lmtein(kColumn, kFirstKindRow + i, d.w, d.caption[static_cast<std::size_t>(i)].view(), d.w - 1, key,
           d.field_mode, 1, hit);
    if (hit != 0) chosen = i;
  }
  if (chosen >= 0 && chosen != d.kind) {
    const bool page_fields_change = (chosen == 1) != (d.kind == 1);
    d.kind = chosen;
    if (page_fields_change) {
      // The page fields appear or go: a display pass redraws the rest of the mask.
      std::int32_t one = 1, jump_row = 0;
      Lmgpma(1, 1, one);
      Lmgpma(2, 6, jump_row);
      d.field_mode = 1;
      d.pending = jump_row == maske.rows ? 3 : chosen == 1 ? 1 : 2;
    }
  }
  for (std::int32_t i = 0; i < 3; ++i)
    Lmknop(kColumn, kFirstKindRow + i, d.w, d.caption[static_cast<std::size_t>(i)].view(), d.w - 1,
           i == d.kind ? 1 : 0);
  return Step::PageSwitch;
}

// The yes/no field of the page numbers (only for the kind with plan numbers).
Step Fields::page_switch() {
  if (d.kind != 1) {
    Lmfill(kSwitchRow, kColumn, 1, 25, 2);
    return Step::PageNumber;
  }
  if (d.field_mode == 1) Fnw(kColumn, kSwitchRow, 25, d.caption[4].view());
  mpull.yes_no = 1;
  Fne(36, kSwitchRow, 4, "f1.0", static_cast<float>(d.page_switch), 'N', static_cast<float>(d.page_switch), "",
      code, d.field_mode, value, text.ref());
  if (d.field_mode == 1) return Step::PageNumber;
  commal.key_result = code;
  if (code == 3 || code == 5) return Step::Leave;
  if (code == 2) return Step::Name;
  if (code == 0) {
    const std::int32_t now = static_cast<std::int32_t>(std::lround(value));
    if (d.page_switch == 0 && now == 1) Fnw(kColumn, kPageRow, 25, d.caption[5].view());
    d.page_switch = now;
  }
  return Step::PageNumber;
}

// The first page number, when the page numbers are switched on.
Step Fields::page_number() {
  if (d.kind == 1 && d.page_switch == 1) {
    if (d.field_mode == 1) Fnw(kColumn, kPageRow, 25, d.caption[5].view());
    Fne(33, kPageRow, 4, "f4.0", static_cast<float>(d.page), 'N', static_cast<float>(d.page), "", code,
        d.field_mode, value, text.ref());
    if (d.field_mode != 1) {
      commal.key_result = code;
      if (code == 3 || code == 5) return Step::Leave;
      if (code == 2) return Step::PageSwitch;
      if (code == 0) d.page = static_cast<std::int32_t>(std::lround(value));
    }
  } else {
    Lmfill(kPageRow, kColumn, 1, 25, 2);
  }
  return serve_pending(Step::EndKeys);
}

// The end key of the mask.
Step Fields::end_keys() {
  Endc(d.field_mode, code);
  if (code == 3) {
    commal.key_result = kKeyCancel;
    return Step::Leave;
  }
  if (code == 2) return Step::PageSwitch;
  if (code == 4) {
    // A hotkey typed on the end key leaves it in jump mode: the fields are passed
    // again so that its button takes it; otherwise the end key is asked again.
    return maske.mask_state > kMaskPlain ? Step::Name : Step::EndKeys;
  }
  if (code == 5) return Step::Name;
  start(d);
  return Step::Name;
}

// The dialog's fields until the user leaves it (the start does not come back).
void run(Dialog& d) {
  Fields f{d};
  Step step = Step::Name;
  while (step != Step::Leave) {
    switch (step) {
      case Step::Name: step = f.name(); break;
      case Step::NameCheck: step = f.name_check(); break;
      case Step::ListButton: step = f.list_button(); break;
      case Step::Start: step = f.start_button(); break;
      case Step::Kinds: step = f.kinds(); break;
      case Step::PageSwitch: step = f.page_switch(); break;
      case Step::PageNumber: step = f.page_number(); break;
      case Step::EndKeys: step = f.end_keys(); break;
      case Step::Leave: break;
    }
  }
}

}  // namespace

void Stapeiqw(std::int32_t& status) {
  status = 0;
  if (Plnget(1) > 0) {
    // The plan file cannot be loaded: a missing one ends the program through the open
    // routine's failure path; any other failure leaves the buffer empty (nothing is found).
    std::int32_t st = 0;
    Openan(commal.u_plan, st, 5, "PLANN", kOpenOld, kFormUnformatted, kAccessDirect, 400, comfilgr.path_slot[1]);
    std::int32_t cs = 0;
    Closan(commal.u_plan, cs);
  }
  Dialog d;
  d.field_mode = 1;
  d.pending = 0;
  Eas();

  rdmsk(kMaskFile, tes_pos.plan_numbers != 0 ? 244 : 44);
  // Without its mask the dialog has neither captions nor messages: the mask reader's
  // message has named the damaged file, and the compute action ends without a start.
  if (rdmsk_status() != 0) {
    Plnrel(1);
    return;
  }
  for (std::size_t i = 0; i < 6; ++i) d.caption[i] = msktxt(static_cast<std::int32_t>(i + 1)).view();
  d.not_found = msktxt(7).view();
  d.no_input = msktxt(8).view();
  d.w = mskpar(4);
  if (d.w >= 3 && d.w <= 25) d.caption[3][static_cast<std::size_t>(d.w - 3)] = kArrow;

  d.kind = 2;
  ostrel::RW_Page_dbs(1, d.page_switch, d.page);
  d.codes.fill(commal.prog_codes[0]);

  // The proposal: the current position when it is one of this program's, saved for good.
  if (compos.pos_code == commal.prog_code) {
    d.name = compos.pos_name;
    d.number = compos.pos_number;
    if (d.name.len_trim() != 0 && search(d, 4, d.name) == 0) {
      d.name.blank();
      d.number = 0;
    }
  }

  run(d);
  Plnrel(1);
}

}  // namespace tes
