// The time-step plot of the time control: the output times over their step number, with
// the axes, a tick per step, drop lines and the labels of the step count and the end time.
#include <string>
#include <vector>

#include "groundwater/aqvo1/chapters.h"
#include "groundwater/mesh/plot_window.h"
#include "groundwater/model/gw_model.h"
#include "incl/aqvocm.h"
#include "legacy/boxes.h"
#include "legacy/graphics.h"
#include "rt/format.h"
#include "rt/io_item.h"

namespace tes {

namespace {

constexpr std::int32_t kGraphicsWindow = 5;
constexpr std::int32_t kTitle = 328;
constexpr std::int32_t kStepsText = 329;
constexpr std::int32_t kEndTimeText = 330;

void line(float x1, float y1, float x2, float y2, std::int32_t pen) {
  Gramov(x1, y1);
  Graplt(x2, y2, pen);
}

// The first record a format gives for the items, ended by the byte 0 that ends a plot
// text.
std::string formatted(std::string_view fmt, const rt::ItemList& items) {
  std::vector<std::string> records;
  if (!rt::format_write(fmt, items, records).ok() || records.empty()) return std::string(1, '\0');
  return records.front();
}

// Every how many steps a drop line stands.
std::int32_t drop_step(std::int32_t nz) {
  if (nz > 50) return 10;
  if (nz > 10) return 5;
  return 2;
}

}  // namespace

double plot_end_time() {
  const double t = static_cast<double>(end_time_seconds(aqvocm));
  // An end time of 0 would give the world window no height.
  return t > 0.0 ? t : 1.0;
}

void Zeitvl() {
  Aqvocm& m = aqvocm;
  if (m.KIND != kTransient) return;
  const std::int32_t title = mesh::plot_colour(1), text = mesh::plot_colour(2), axis = mesh::plot_colour(3),
                     curve = mesh::plot_colour(4);
  Winclr(kGraphicsWindow, 0);
  const float n = static_cast<float>(m.NZ);
  const float t = static_cast<float>(plot_end_time());
  Grascl(-n / 10.0f, n + n / 10.0f, -t / 10.0f, t + t / 10.0f);
  mesh::plot_title(kTitle, title);

  // Axes, a tick at every step, a longer one at every tenth.
  line(-n / 50.0f, 0.0f, n, 0.0f, axis);
  line(0.0f, -t / 20.0f, 0.0f, t, axis);
  for (std::int32_t i = 1; i <= m.NZ; ++i) {
    const float x = static_cast<float>(i);
    line(x, 0.0f, x, i % 10 == 0 ? t / 20.0f : t / 40.0f, axis);
  }

  // The curve through the output times that are set.
  Gramov(0.0f, 0.0f);
  for (std::int32_t i = 1; i <= m.NZ; ++i) {
    if (m.TZ(i) == 0.0f) continue;
    Graplt(static_cast<float>(i), m.TZ(i), curve);
    if (m.TC(4) != kTimesTable) split_time(m.TZ(i), m.TZH(i), m.TZM(i), m.TZS(i));
  }
  const std::int32_t every = drop_step(m.NZ);
  for (std::int32_t i = every; i <= m.NZ; i += every) {
    if (m.TZ(i) != 0.0f) line(static_cast<float>(i), 0.0f, static_cast<float>(i), m.TZ(i), axis);
  }

  // Labels: the step count below the x axis, the end time at the top.
  const std::string steps = formatted("(I3,A1)", rt::ItemList{rt::val(m.NZ), rt::val(std::string_view("\0", 1))});
  Gratxt(0, 0, 2.0f * n / 3.0f, -t / 15.0f, 2, steps, text, 1, 1);
  Gratxi(0, 0, n / 3.0f, -t / 15.0f, 2, kStepsText, text, 1, 1);
  const std::string end = formatted("(I3,':',I2,':',I2,A1)", rt::ItemList{rt::val(m.TC(1)), rt::val(m.TC(2)),
                                                                         rt::val(m.TC(3)),
                                                                         rt::val(std::string_view("\0", 1))});
  Gratxt(0, 0, 2.0f * n / 3.0f, t, 2, end, text, 1, 1);
  Gratxi(0, 0, n / 3.0f, t, 2, kEndTimeText, text, 1, 1);
}

}  // namespace tes
