// Start of the mask system: palette, mouse settings and geometry, then the status line.
#include <cstdint>
#include <string>

#include "framework/project/fields.h"
#include "framework/screen/screen.h"
#include "incl/maske.h"
#include "incl/mpull.h"
#include "incl/mskcom.h"
#include "incl/tes_mqw.h"
#include "ostrel/user.h"
#include "rt/fpenv.h"
#include "rt/units.h"
#include "sys/paths.h"
#include "sys/profile.h"

namespace tes {

namespace {

constexpr std::int32_t kUnit = 1;

// The next line of the file; a missing line ends the program.
void next_line(rt::Chars<120>& buf, std::int32_t n) {
  buf.blank();
  rt::Item items[] = {rt::item(buf)};
  const rt::Status s = rt::read(kUnit, "(A)", items);
  if (!s.ok()) {
    rt::close(kUnit);
    rt::fatal("Lesefehler in BCONF, Zeile " + std::to_string(n) + ": " + s.message);
  }
}

std::int32_t field(const rt::Chars<120>& buf, std::int32_t k) {
  std::int32_t v = 0;
  Idp13(v, k, 120, buf.view());
  return v;
}

}  // namespace

void Inimsk(std::int32_t prog_value, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
  const sys::HostPath hp = sys::host_path("BCONF");
  rt::OpenSpec spec;
  spec.host_path = hp.path;
  spec.status = rt::OpenStatus::Old;
  spec.read_only = true;
  const rt::Status os = hp.ok() ? rt::open(kUnit, spec) : rt::Status::fail(hp.status, "BCONF");
  if (!os.ok()) rt::fatal("BCONF kann nicht ge\x94""ffnet werden: " + os.message);

  rt::Chars<120> buf;
  std::int32_t n = 0;
  for (; n < 3; ++n) next_line(buf, n + 1);

  pixels7(maske.area_left, maske.area_bottom, maske.area_right, maske.area_top);
  tes_mqw.cur_font = 2;
  pixels(tes_mqw.xpixels);
  pixels4(tes_mqw.ypixels);
  pixels2(tes_mqw.cell_w);
  pixels5(tes_mqw.cell_h);
  pixels3(tes_mqw.x_margin);
  pixels6(tes_mqw.y_margin);

  tes_mqw.glyph_boxes = false;
  tes_mqw.temp_save = 0;
  ostrel::get_name(tes_mqw.user_name.ref());
  tes_mqw.spare_word = 0;

  for (; n < 19; ++n) next_line(buf, n + 1);
  for (std::int32_t k = 1; k <= kColourSlots; ++k) {
    std::int32_t v = field(buf, k);
    if (v < 0 || v > 15) {
      sys::notice("BCONF Zeile 19: Farbe " + std::to_string(v) + " ung\x81""ltig, 0 genommen");
      v = 0;
    }
    maske.colour[static_cast<std::size_t>(k - 1)] = v;
  }
  next_line(buf, ++n);
  // Mouse mode: columns 1 to 4 as an integer (no number reads as 0).
  std::int32_t mode = 0;
  rt::Item mi[] = {rt::item(mode)};
  if (!rt::read_internal(buf.view().substr(0, 4), "(I4)", mi).ok()) mode = 0;
  maske.mouse_mode = mode;
  for (; n < 32; ++n) next_line(buf, n + 1);
  maske.mouse_x = field(buf, 1);
  maske.mouse_y = field(buf, 2);
  rt::close(kUnit);

  mpull = Mpull{};
  mpull.first_entry = 0;
  if (maske.mouse_mode == 0) maske.mouse_mode = 1;
  maske.rows = 25;
  maske.mask_state = kMaskPlain;
  if (maske.status_redraw != -2) maske.status_redraw = -1;
  maske.clock_mode = 0;
  maske.lookup_mask = {255, 255, 255, 255};
  mskcom.arrow_mode = prog_value;
  Eas();
  maske.mouse_moved = 0;
}

}  // namespace tes
