// egawinf: the graphics window kept in an image slot while a dialog covers it.
#include <array>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "framework/screen/screen.h"
#include "incl/tes_mqw.h"
#include "sys/files.h"
#include "sys/io.h"
#include "sys/paths.h"
#include "timber/common/window_image.h"
#include "window/qw.h"

namespace tes {

namespace {

struct ImageSlot {
  std::vector<std::uint8_t> image;
  bool held = false;
};
std::array<ImageSlot, 2> g_slots;

ImageSlot* slot_of(std::int16_t slot) {
  if (slot < 1 || slot > 2) return nullptr;
  return &g_slots[static_cast<std::size_t>(slot - 1)];
}

}  // namespace

void egawinf(std::int16_t mode, std::int16_t slot) {
  ImageSlot* s = slot_of(slot);
  if (s == nullptr) return;
  qw::Canvas& c = qw::canvas();
  if (mode == 1) {
    const std::int32_t w = tes_mqw.xpixels, h = tes_mqw.ypixels;
    std::vector<std::uint8_t>().swap(s->image);
    s->held = false;
    const std::size_t size = c.image_size(0, 0, w, h);
    if (size == 0) return;
    try {
      s->image.resize(size);
    } catch (const std::bad_alloc&) {
      return;  // nothing saved; the restore leaves the window as it is
    }
    if (!c.get_image(0, 0, w, h, s->image)) {
      std::vector<std::uint8_t>().swap(s->image);
      return;
    }
    s->held = true;
    if (GetColorBits() >= 9) pdpal(s->image.data(), s->image.size(), w + 1, h + 1);
    return;
  }
  if (!s->held) return;
  // Replace: pixels and text cells as they were.
  c.put_image(0, 0, s->image, qw::PutAction::Pset);
  std::vector<std::uint8_t>().swap(s->image);
  s->held = false;
}

void savwin(std::int16_t slot, std::int32_t, std::int32_t, std::int32_t, std::int32_t) { egawinf(1, slot); }
void reswin(std::int16_t slot, std::int32_t, std::int32_t, std::int32_t, std::int32_t) { egawinf(2, slot); }

void Sarewin(std::int32_t mode, std::int32_t slot, std::int32_t r, std::int32_t s) {
  const auto n = static_cast<std::int16_t>(slot);
  if (mode == 1) {
    savwin(n, r, s);
  } else if (mode == 2) {
    reswin(n, r, s);
    Delwin(slot);
  }
}

std::int32_t Delwin(std::int32_t n) {
  if (n < 0 || n > 9) return -1;
  return Delwtm(static_cast<char>('0' + n));
}

std::int32_t Delwtm(char character) {
  std::string name = "window .tmp";
  name[6] = character;
  // A name the file system cannot hold (or a wildcard) names no file.
  const sys::HostPath hp = sys::host_path(name);
  if (!hp.ok() || !sys::file_exists(hp.path)) return -1;
  return sys::io::unlink(hp.path) == 0 ? 0 : -1;
}

}  // namespace tes
