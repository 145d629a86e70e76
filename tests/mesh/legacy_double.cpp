// Stand-ins for the legacy boxes and graphics primitives while the legacy library's own
// are not there: every call is written to the trace, and
// the boxes go to the box recorder as the legacy library's recording mode does.
#include <string>
#include <utility>

#include "incl/gracom.h"
#include "legacy/graphics.h"
#include "incl/paracm.h"
#include "legacy/boxes.h"
#include "legacy_double.h"

namespace meshtest {

std::vector<std::string>& trace_log() {
  static std::vector<std::string> log;
  return log;
}

std::vector<Line>& lines() {
  static std::vector<Line> l;
  return l;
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

// Graphics: the world window is kept as Grascl sets it; lines are recorded; a run of
// drawing calls shows in the trace as one "draw".
static float cur_x = 0, cur_y = 0;
static void drawn() {
  if (meshtest::trace_log().empty() || meshtest::trace_log().back() != "draw") meshtest::trace("draw");
}
void Grascl(float xmin, float xmax, float ymin, float ymax) {
  gracom.XMIN = xmin, gracom.XMAX = xmax, gracom.YMIN = ymin, gracom.YMAX = ymax;
  meshtest::trace("Grascl");
}
void Gramov(float x, float y) { cur_x = x, cur_y = y; }
void Graplt(float x, float y, std::int32_t pen) {
  meshtest::lines().push_back({cur_x, cur_y, x, y, pen});
  cur_x = x, cur_y = y;
  drawn();
}
void Gracrc(float, float, float, std::int32_t, std::int32_t, std::int32_t) { drawn(); }
void Grapfl(std::int32_t, std::int32_t, std::int32_t, std::int32_t) { drawn(); }
void Gratxt(std::int32_t, std::int32_t, float, float, std::int32_t, std::string_view, std::int32_t, std::int32_t,
            std::int32_t) { drawn(); }
void Gratxi(std::int32_t, std::int32_t, float, float, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
            std::int32_t) { drawn(); }
void graaxe(std::int32_t, float&, float, float&, float, float, float, std::int32_t) { drawn(); }
float Grafix(std::int32_t px) { return gracom.XMIN + static_cast<float>(px) * (gracom.XMAX - gracom.XMIN) / 500.f; }
std::int32_t Grafnx(float x) { return static_cast<std::int32_t>((x - gracom.XMIN) / (gracom.XMAX - gracom.XMIN) * 500.f); }
std::int32_t Grapix(std::int32_t n) { return n; }
std::int32_t Grapiy(std::int32_t n) { return n; }

}  // namespace tes
