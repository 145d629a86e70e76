// Stand-ins for the legacy boxes, the closing of the graphics and the mesh's drawings
// while the legacy library's own are not there: every call is written to the trace, and
// the boxes go to the box recorder as the legacy library's recording mode does.
#include <string>
#include <utility>

#include "groundwater/mesh/mesh_plots.h"
#include "incl/paracm.h"
#include "legacy/boxes.h"
#include "legacy_double.h"

namespace meshtest {

std::vector<std::string>& trace_log() {
  static std::vector<std::string> log;
  return log;
}

}  // namespace meshtest

namespace tes {

namespace {
BoxRecorder* recorder = nullptr;
}

BoxRecorder::BoxRecorder() { recorder = this; }
BoxRecorder::~BoxRecorder() { recorder = nullptr; }
BoxRecorder* BoxRecorder::active() { return recorder; }

std::int32_t BoxRecorder::record(BoxCall call, std::int32_t keep) {
  std::int32_t a = keep;
  if (call.check_face && !answers_.empty()) {
    a = answers_.front();
    answers_.pop_front();
  }
  call.answer = a;
  calls_.push_back(std::move(call));
  return a;
}

static void box(BoxRoutine routine, std::int32_t first, std::int32_t last, std::int32_t value) {
  meshtest::trace(std::string(routine == BoxRoutine::Winerr ? "Winerr " : "Winern ") + std::to_string(first) + "-" +
                  std::to_string(last));
  if (BoxRecorder* r = BoxRecorder::active()) {
    BoxCall call;
    call.routine = routine;
    call.first = first;
    call.last = last;
    call.value = value;
    call.check_face = paracm.MSGANS != 0;
    paracm.MSGANS = r->record(std::move(call), paracm.MSGANS);
  }
}

void Winerr(std::int32_t first, std::int32_t last) { box(BoxRoutine::Winerr, first, last, 0); }
void Winern(std::int32_t first, std::int32_t last, std::int32_t value) { box(BoxRoutine::Winern, first, last, value); }
void Winclr(std::int32_t window, std::int32_t row) {
  meshtest::trace("Winclr " + std::to_string(window) + " " + std::to_string(row));
}
void Graclo(std::int32_t, std::int32_t) { meshtest::trace("Graclo"); }
void Pkonel() { meshtest::trace("Pkonel"); }
void Ppnetz(std::int32_t&, std::int32_t&, std::int32_t&) { meshtest::trace("Ppnetz"); }
void Ppkele(std::int32_t&, std::int32_t&, std::int32_t&) { meshtest::trace("Ppkele"); }

}  // namespace tes
