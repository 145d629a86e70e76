// The legacy message box: geometry, texts, the plain face's key wait and the check face's
// three buttons, the box log line and the recorder.
#include "legacy/box_face.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "framework/screen/screen.h"
#include "incl/gracom.h"
#include "incl/maske.h"
#include "incl/paracm.h"
#include "rt/codepage.h"
#include "rt/fpenv.h"
#include "window/qw.h"

namespace tes {

namespace {

BoxRecorder* g_recorder = nullptr;

constexpr std::string_view kContinue = "Weiter mit einer Taste";
constexpr std::string_view kError = "FEHLER";
constexpr std::int32_t kTextColour = 17;
constexpr std::int32_t kFillSlot = 18;
constexpr std::int32_t kBoxColour = 19;
constexpr std::int32_t kLiteral = 3;  // Lmprin mode: box-drawing characters stay characters
constexpr std::int32_t kButtonRow = 22;

std::int32_t screen_columns() { return gracom.NCOLS > 0 ? gracom.NCOLS : 80; }

// Lmphel fills with slot 18: for the box it is lent slot 19's colour.
void box_fill(const box_face::Geometry& g) {
  const std::int32_t kept = maske.colour[kFillSlot - 1];
  maske.colour[kFillSlot - 1] = maske.colour[kBoxColour - 1];
  Lmphel(g.top, g.left, g.height, g.width, 0);
  maske.colour[kFillSlot - 1] = kept;
}

void box_text(std::int32_t column, std::int32_t row, std::string_view text) {
  Lmprin(kTextColour, kBoxColour, column, row, static_cast<std::int32_t>(text.size()), text, kLiteral);
}

struct Button {
  std::int32_t column;
  std::string_view caption;
  std::int32_t hot;
};

// The check face's loop: buttons drawn and tested, then the end-of-mask handling of the
// status line, until a navigation code ends it. The first pass only draws.
void check_face_loop() {
  const Button buttons[3] = {{24, paracm.BUTT1.view(), 2}, {38, paracm.BUTT2.view(), 3}, {50, paracm.BUTT3.view(), 2}};
  std::int32_t pressed = 1;
  std::int32_t mode = 1;
  bool first_pass = true;
  for (;;) {
    bool redraw = false;
    for (std::int32_t b = 1; b <= 3; ++b) {
      const Button& k = buttons[b - 1];
      const auto width = static_cast<std::int32_t>(k.caption.size());
      Lmknop(k.column, kButtonRow, width, k.caption, k.hot, b == pressed ? 1 : 0);
      if (mode == 1) continue;
      std::int32_t key = 0, hit = 0;
      Lmtein(k.column, kButtonRow, width, k.caption, k.hot, key, mode, 1, hit);
      if (hit == 0) continue;
      paracm.MSGANS = b;
      if (b != pressed) {
        pressed = b;
        redraw = true;
      }
    }
    if (redraw) continue;
    Endc(mode, paracm.NAV);
    const std::int32_t code = paracm.NAV;
    if (code == kNavCancel) paracm.MSGANS = kAnswerSkipAll;
    if (code == kNavForward || code == kNavCancel || code == kNavNext) return;
    const bool was_first = first_pass;
    first_pass = false;
    if (code == kNavBack || code == kNavPageBack) continue;
    if (!was_first) return;
    if (mode == 1) mode = 2;
  }
}

void log_box(const box_face::Request& rq, bool check_face) {
  std::string caption = std::to_string(rq.first) + "-" + std::to_string(rq.last);
  if (rq.routine == BoxRoutine::Winern) caption += " value " + std::to_string(rq.value);
  caption += check_face ? " check" : " plain";
  std::string text;
  for (std::size_t i = 0; i < rq.lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += rt::cp850_to_utf8(rq.lines[i]);
  }
  qw::log_box(rq.routine == BoxRoutine::Winerr ? "Winerr" : "Winern", caption, text,
              check_face ? std::to_string(paracm.MSGANS) : std::string("key"));
}

}  // namespace

BoxRecorder::BoxRecorder() {
  if (g_recorder != nullptr) rt::fatal("BoxRecorder: a recorder is already active");
  g_recorder = this;
}

BoxRecorder::~BoxRecorder() { g_recorder = nullptr; }

BoxRecorder* BoxRecorder::active() { return g_recorder; }

std::int32_t BoxRecorder::record(BoxCall call, std::int32_t keep) {
  std::int32_t answer = keep;
  if (call.check_face && !answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  call.answer = call.check_face ? answer : keep;
  calls_.push_back(std::move(call));
  return answer;
}

namespace box_face {

Geometry geometry(const Request& rq, bool check_face) {
  Geometry g;
  if (rq.continue_only) {
    g = {24, 27, 1, 26};
  } else {
    std::int32_t longest = 0;
    for (const std::string& l : rq.lines) longest = std::max(longest, static_cast<std::int32_t>(l.size()));
    const std::int32_t w = longest + 2;
    const std::int32_t n = rq.last - rq.first + 1;
    g = {20 - n, 2 + (screen_columns() - w) / 2, n + 4, w};
  }
  if (check_face) {
    g.top -= 1;
    g.height += 1;
    g.left = std::min(g.left, 16);
    g.width = std::max(g.width, 52);
  }
  return g;
}

void show(const Request& rq) {
  const bool check_face = paracm.MSGANS != 0;
  if (BoxRecorder* r = BoxRecorder::active()) {
    BoxCall call;
    call.routine = rq.routine;
    call.first = rq.first;
    call.last = rq.last;
    call.value = rq.value;
    call.check_face = check_face;
    call.lines = rq.lines;
    paracm.MSGANS = r->record(std::move(call), paracm.MSGANS);
    log_box(rq, check_face);
    return;
  }
  qw::beep();
  Lmpaco(0);
  const Geometry g = geometry(rq, check_face);
  box_fill(g);
  if (!rq.continue_only) {
    for (std::size_t k = 0; k < rq.lines.size(); ++k) {
      box_text(g.left + 1, g.top + static_cast<std::int32_t>(k) + 1, rq.lines[k]);
    }
    if (rq.frame_after_texts) Lmphel(g.top, g.left, g.height, g.width, 1);
  }
  if (!check_face) {
    if (rq.continue_only) {
      box_text(29, 24, kContinue);
      Lmphel(g.top, g.left, g.height, g.width, 1);
    } else {
      box_text(29, 22, kContinue);
    }
    Lmtama();
  } else {
    box_text(17, 22, kError);
    check_face_loop();
  }
  Lmpaco(1);
  log_box(rq, check_face);
}

}  // namespace box_face

}  // namespace tes
