// The load-transfer parameter record, command 120 and the bound-load dialog (122).
#include "framework/screen/bound_load.h"

#include <cstdlib>
#include <string>

#include "framework/project/loadbind.h"
#include "framework/screen/fields.h"
#include "framework/screen/screen.h"
#include "framework/screen/winmod.h"
#include "incl/maske.h"
#include "incl/tes_mqw.h"
#include "pivane/pivane.h"
#include "rt/codepage.h"
#include "window/qw.h"

namespace tes {

namespace {

// The parameter record: the fields of block LoadMenu from the link number on, the
// position text and the bound-load number.
struct BindRecord {
  LoadMenu fields;
  rt::Chars<260> position;
  std::int32_t bound = 0;
};

BindRecord& record() {
  static BindRecord r;
  return r;
}


std::int32_t run_transfer_dialog(std::int32_t& link) {
  LoadMenu& f = record().fields;
  return pivane::DoModalLoadTransferDialog(link, f.kind, f.support, f.load, f.reaction, f.factor, f.value, f.word1,
                                           f.word2, f.word3, f.source_path.ref(), lw_reference(record().position));
}

// The caption format of item 1027 (positive) or 1028 (negative): its one "%d" becomes
// the number's magnitude; nothing else in it is interpreted. At most 64 characters.
std::string bound_caption(const qw::Dialog& d, std::int32_t number) {
  std::string text = d.item_text(number < 0 ? 1028 : 1027);
  const std::size_t at = text.find("%d");
  if (at != std::string::npos) {
    const std::int64_t n = number;
    text.replace(at, 2, std::to_string(n < 0 ? -n : n));
  }
  return text.substr(0, 64);
}

std::string bound_description(std::int32_t number) {
  const LoadMenu& f = record().fields;
  rt::Chars<64> text;
  Lwtext(number, f.kind, f.support, f.load, f.reaction, f.factor, f.value, f.source_path.view(), text.ref());
  const std::string_view v = text.view();
  return rt::cp850_to_cp1252(v.substr(0, v.find('\0')));
}

void show_bound(qw::Dialog& d) {
  d.set_caption(bound_caption(d, record().bound));
  d.set_item_text(1025, bound_description(record().bound));
}

bool BoundLoadDlgProc(qw::Dialog& d, qw::DialogEvent ev, int item, int /*notify*/) {
  BindRecord& r = record();
  switch (ev) {
    case qw::DialogEvent::Init:
      d.center();
      show_bound(d);
      return true;
    case qw::DialogEvent::Close:
      d.end(1);
      return true;
    case qw::DialogEvent::Command:
      if (item == 1020) {
        qw::set_cursor(qw::Cursor::Wait);
        std::int32_t number = r.bound;
        if (run_transfer_dialog(number) != 0) {
          r.fields.accepted = 1;
          if ((number < 0) != (r.bound < 0)) {
            std::int32_t neg = 0, pos = 0;
            Numfrl(neg, pos);
            r.bound = number < 0 ? -neg : pos;
            r.fields.link = r.bound;
          }
        }
        show_bound(d);
        qw::set_cursor(qw::Cursor::Arrow);
        return true;
      }
      if (item == 1021) {
        d.end(0);
        return true;
      }
      if (item == qw::IDOK || item == qw::IDCANCEL) {
        d.end(1);
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace

void BindDialogParams(std::int32_t flag, LoadMenu& block, rt::Chars<260>& position) {
  BindRecord& r = record();
  if (flag != 0) {
    r.fields = block;
    r.position = position;
  } else {
    const std::int32_t copy_request = block.copy_request;
    block = r.fields;
    block.copy_request = copy_request;
    lw_set_reference(block.source_path, lw_last_part(r.fields.source_path));
    position = r.position;
  }
  r.bound = 0;
}

std::int32_t bound_load_number() { return record().bound; }

void load_transfer_command() {
  BindRecord& r = record();
  qw::set_cursor(qw::Cursor::Wait);
  r.fields.link = 0;
  r.fields.accepted = run_transfer_dialog(r.fields.link);
  if (r.fields.accepted == 0) {
    qw::set_cursor(qw::Cursor::Arrow);
    return;
  }
  std::int32_t neg = 0, pos = 0;
  Numfrl(neg, pos);
  if (r.fields.link < 0) {
    r.fields.link = r.bound < 0 ? r.bound : -neg;
    post_event(13, 0, -89, 120);
  } else {
    r.fields.link = r.bound > 0 ? r.bound : pos;
    post_event(13, 0, -88, 121);
  }
}

void ShowBoundLoadDialog(std::int32_t& number) {
  BindRecord& r = record();
  r.bound = number;
  const winmod::State& s = winmod::state();
  const int result = qw::dialog_box(s.res_lib, 122, s.frame, BoundLoadDlgProc);
  if (result == 0) {
    number = 0;
    r.fields.link = 0;
  } else if (result > 0) {
    number = r.bound;
  }
}

bool bound_load_button(std::int32_t mode, std::int32_t column, std::int32_t row, std::int32_t width, float value,
                       std::int32_t& code, float& result) {
  if (mode == 2 && maske.mask_state == kMaskPlain) return false;
  // The button is pressed by a click that jumped to it.
  const bool pressed = maske.mask_state >= kMaskJump && maske.cursor_row == row && maske.cursor_col >= column &&
                       maske.cursor_col <= column + width - 1;
  if (!pressed) return false;
  ShowBoundLoadDialog(loadmenu.link);
  maske.mask_state = kMaskPlain;
  if (loadmenu.link == 0) {
    menufont3(1, kCmdLoadTransfer);
    menufont3(1, kCmdLoadTransfer2);
    return false;
  }
  code = 0;
  result = value;
  return true;
}

void connect_load_transfer() {
  set_frame_command_hook(kCmdLoadTransfer, load_transfer_command);
  set_bind_dialog_params(BindDialogParams);
}

}  // namespace tes
