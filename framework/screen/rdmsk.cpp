// Mask reader: finds one mask of a mask file and draws its elements, keeping its header
// element and its pull-down definitions.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/project/fields.h"
#include "framework/project/openan.h"
#include "framework/screen/lists.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/maske.h"
#include "incl/rdmsk_com.h"
#include "incl/rdpull_com.h"
#include "ostrel/boxes.h"
#include "rt/codepage.h"
#include "rt/units.h"
#include "sys/file_cache.h"
#include "sys/paths.h"
#include "window/qw.h"

namespace tes {

RdmskCom rdmsk_com;

namespace {

constexpr std::int32_t kUnit = 31;
constexpr std::int32_t kPictureUnit = 25;

std::int32_t& last_status() {
  static std::int32_t s = 0;
  return s;
}

MetpicFn& metpic_fn() {
  static MetpicFn fn;
  return fn;
}
std::vector<std::string>& metpic_log() {
  static std::vector<std::string> log;
  return log;
}

// Outcome of one read: ok, end of file, or another failure with its I/O status.
enum class Read { Ok, End, Error };

// The mask file's records. The file's bytes come from the cache of files read again and
// again (one file serves many masks, and a program reads its masks many times); only
// when they cannot be read so is the file opened on the unit, whose open routine then
// says why it cannot be opened. A record from the bytes is what the unit would read: a
// line ends at LF, a CR before the LF is not part of it, the last line needs no end.
struct Reader {
  std::int32_t iostat = 0;
  std::shared_ptr<const std::string> bytes;  // empty: the file is open on the unit
  std::size_t at = 0;

  Read result(const rt::Status& st) {
    if (st.ok()) return Read::Ok;
    iostat = st.code;
    return st.eof() ? Read::End : Read::Error;
  }
  Read record(std::string_view fmt, std::span<const rt::Item> items) {
    if (!bytes) return result(rt::read(kUnit, fmt, items));
    const std::string& b = *bytes;
    if (at >= b.size()) {
      iostat = rt::IOS_EOF;
      return Read::End;
    }
    std::size_t end = b.find('\n', at);
    const bool ended = end != std::string::npos;
    if (!ended) end = b.size();
    std::string_view rec(b.data() + at, end - at);
    at = ended ? end + 1 : end;
    if (ended && !rec.empty() && rec.back() == '\r') rec.remove_suffix(1);
    return result(rt::read_internal(rec, fmt, items));
  }
  void close() {
    if (bytes) return;
    std::int32_t st = 0;
    Closan(kUnit, st);
  }
  Read line(rt::Chars<80>& out) {
    out.blank();
    const rt::Item items[] = {rt::item(out)};
    return record("(A)", items);
  }
  // The next record that begins with '#' (a block's mark), read into `out`, the records
  // before it passed over as line() would pass them: from the bytes without a formatted
  // read of each, since only a record's first byte decides.
  Read block_mark(rt::Chars<80>& out) {
    if (!bytes) {
      Read r;
      while ((r = line(out)) == Read::Ok && out[0] != '#') {
      }
      return r;
    }
    const std::string& b = *bytes;
    while (at < b.size() && b[at] != '#') {
      const std::size_t end = b.find('\n', at);
      at = end == std::string::npos ? b.size() : end + 1;
    }
    return line(out);
  }
  Read header(std::array<std::int32_t, 15>& v) {
    v.fill(0);
    const rt::Item items[] = {rt::item(std::span<std::int32_t>(v))};
    return record("(15(I5))", items);
  }
  Read type_line(std::int32_t& type, rt::Chars<1>& mark) {
    type = 0;
    mark.blank();
    const rt::Item items[] = {rt::item(type), rt::item(mark)};
    return record("(I5,A)", items);
  }
};

void put_field(rt::Chars<80>& text, std::size_t first, std::size_t last, std::string_view fmt,
               std::int32_t value) {
  rt::Chars<8> field;
  const rt::Item items[] = {rt::item(value)};
  rt::write_internal(field.ref(), fmt, items);
  text.sub(first, last) = field.view().substr(0, last - first + 1);
}

void put_name(rt::Chars<80>& text, std::size_t first, std::string_view name) {
  text.sub(first, first + 11) = name;
}

// The message on row 15, shown until the next key or click, with the page restored.
void show_failure(const rt::Chars<80>& text) {
  Lmpaco(0);
  Lmphel(15, 13, 1, 56, 0);
  Lmprin(17, 18, 13, 15, 56, text.view(), 1);
  Lmphel(15, 13, 1, 56, 1);
  Lmtama();
  Lmpaco(1);
}

void blank_header() {
  for (auto& l : rdmsk_com.line) l.blank();
  rdmsk_com.par.fill(0);
}

bool on_screen(std::int32_t row, std::int32_t column) {
  return row >= 1 && row <= 25 && column >= 1 && column <= 80;
}

// Characters that fit between the column and the right edge.
std::int32_t clip_width(std::int32_t column, std::int32_t width) {
  return std::clamp(width, 0, 81 - column);
}

void draw_text(const std::array<std::int32_t, 15>& par, const std::array<rt::Chars<80>, 24>& buf) {
  const std::int32_t n = clip_width(par[1], par[3]);
  for (std::int32_t i = 1; i <= par[2]; ++i) {
    const std::int32_t row = par[0] + i - 1;
    if (n <= 0 || !on_screen(row, par[1])) continue;
    Fnw(par[1], row, n, buf[static_cast<std::size_t>(i - 1)].view());
  }
}

std::int32_t box_slot(std::int32_t v, std::int32_t fallback) {
  return (v >= 1 && v <= kColourSlots) ? v : fallback;
}

// The box of a type-2 element; `file` and `number` name the mask for a message.
void draw_box(const std::array<std::int32_t, 15>& par, const std::array<rt::Chars<80>, 24>& buf,
              bool as_message, std::string_view file, std::int32_t number) {
  if (as_message) {
    const std::size_t n = static_cast<std::size_t>(std::clamp(par[3], 0, 80));
    std::string text(buf[0].view().substr(0, n));
    // A box without a text says nothing: the mask file is damaged, and the box says so.
    if (rt::len_trim(text) == 0) {
      text = "Die Maskendatei " + shown_path(file) + " ist besch\x84" "digt: Maske " + std::to_string(number) +
             " hat eine Meldung ohne Text.";
    }
    qw::message_box(qw::frame_window(), rt::cp850_to_cp1252(text), "Fehler", qw::MB_OK | qw::MB_ICONHAND);
    return;
  }
  if (!on_screen(par[0], par[1])) return;
  const std::int32_t rows = std::clamp(par[2], 0, 26 - par[0]);
  const std::int32_t cols = clip_width(par[1], par[3]);
  if (rows <= 0 || cols <= 0) return;
  const std::int32_t fg = box_slot(par[4], 17), bg = box_slot(par[5], 18);
  Lmphel(par[0], par[1], rows, cols, 0);
  for (std::int32_t i = 1; i <= rows; ++i) {
    Lmprin(fg, bg, par[1], par[0] + i - 1, cols, buf[static_cast<std::size_t>(i - 1)].view(), 1);
  }
  Lmphel(par[0], par[1], rows, cols, 1);
}

void draw_picture(const std::array<std::int32_t, 15>& par, const std::array<rt::Chars<80>, 24>& buf) {
  Uwbcx3(6, par[6] + 1);
  Uwbcx3(7, par[7] + 1);
  Uwbcx3(8, par[8]);
  Uwbcx3(9, par[5] + 1);
  std::int32_t status = 0;
  Sbconf(status, kPictureUnit, 0);
  const std::size_t n = static_cast<std::size_t>(std::clamp(par[3], 0, 80));
  std::string name(buf[0].view().substr(0, n));
  name += '\0';
  if (metpic_fn()) metpic_fn()(name);
  else metpic_log().push_back(name);
}

// Centre of cell (row, column) moved by an offset in 640 x 350 units.
void element_point(std::int32_t row, std::int32_t column, std::int32_t dx, std::int32_t dy, std::int32_t& x,
                   std::int32_t& y) {
  std::int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  Lmxypi(std::clamp(column, 1, 80), 1, x1, x2, std::clamp(row, 1, 25), y1, y2);
  x = (x1 + x2) / 2 + dostoqw(dx);
  y = (y1 + y2) / 2 + dostoqw2(dy);
}

void draw_graphics(const std::array<std::int32_t, 15>& par, const std::array<rt::Chars<80>, 24>& buf) {
  for (std::int32_t i = par[0] + 1; i <= par[2]; ++i) {
    if (i < 1 || i > kMaskLines) continue;
    std::array<std::int32_t, 10> g{};
    for (std::int32_t k = 1; k <= 10; ++k) {
      Idp13(g[static_cast<std::size_t>(k - 1)], k, 80, buf[static_cast<std::size_t>(i - 1)].view());
    }
    const std::int32_t slot = g[8], mode = g[9];
    if (slot < 1 || slot > kColourSlots) continue;
    std::int32_t xa = 0, ya = 0, xb = 0, yb = 0;
    element_point(g[0], g[1], g[4], g[5], xa, ya);
    element_point(g[2], g[3], g[6], g[7], xb, yb);
    if (mode <= 0) {
      eboxf(std::min(xa, xb), std::min(ya, yb), std::max(xa, xb), std::max(ya, yb),
            static_cast<std::int16_t>(slot_colour(slot)));
    } else {
      Lmline(xa, ya, xb, yb, slot, mode == 1 ? 1 : 2);
    }
  }
}

// Stores a pull-down definition; an eleventh one is reported and dropped.
void store_definition(std::int32_t& count, const std::array<std::int32_t, 15>& par,
                      const std::array<rt::Chars<80>, 24>& buf) {
  ++count;
  if (count > kPullDefs) {
    std::string text("           PullDownNummer > 10 ist unzul\x84\xE1ig        ");
    text += '\0';
    ostrel::Error_Message(text);
    return;
  }
  const std::size_t d = static_cast<std::size_t>(count - 1);
  for (std::size_t k = 0; k < kPullParams; ++k) rdpull_com.par[d][k] = par[k];
  rdpull_com.line[d] = buf;
}

}  // namespace

void set_metpic(MetpicFn fn) { metpic_fn() = std::move(fn); }
const std::vector<std::string>& metpic_calls() { return metpic_log(); }
void clear_metpic_calls() { metpic_log().clear(); }
std::int32_t rdmsk_status() { return last_status(); }

void rdmsk(std::string_view file, std::int32_t p) {
  // The name: 12 characters, ended early by a blank or a zero byte.
  std::string_view name = file.substr(0, std::min<std::size_t>(file.size(), 12));
  name = name.substr(0, std::min(name.find(' '), name.find('\0')));
  rt::Chars<12> name12(name);
  const std::int32_t number = p < 0 ? -p : p;
  std::int32_t lines = 0, definitions = 0;
  bool copying = true;

  Reader rd;
  std::int32_t status = 0;
  sys::FileStamp stamp;
  sys::HostPath hp;
  if (name.empty()) hp.status = sys::PATH_INVALID;
  else hp = sys::host_path(name);
  if (!hp.ok() || sys::read_cached(hp.path, rd.bytes, stamp, hp.stamped ? &hp.stamp : nullptr) != 0) {
    rd.bytes.reset();
    Openan(kUnit, status, static_cast<std::int32_t>(name.size()), name, kOpenOld, kFormFormatted,
           kAccessSequential, 0, 0);
  }
  if (status != 0) {
    rt::Chars<80> text("  Fehler beim \x99" "ffnen von ............   - ERROR= .....  ");
    put_name(text, 26, name12.view());
    put_field(text, 50, 54, "(I5)", status);
    blank_header();
    last_status() = 3;
    show_failure(text);
    return;
  }

  Read r = Read::Ok;
  rt::Chars<80> line;
  // Search for the mask's block.
  for (;;) {
    if ((r = rd.block_mark(line)) != Read::Ok) break;
    std::array<std::int32_t, 15> head{};
    if ((r = rd.header(head)) != Read::Ok) break;
    if (head[0] == number) break;
  }

  // The elements.
  while (r == Read::Ok) {
    std::int32_t type = 0;
    rt::Chars<1> mark;
    if ((r = rd.type_line(type, mark)) != Read::Ok) break;
    ++lines;
    if ((r = rd.line(line)) != Read::Ok) break;
    ++lines;
    std::array<std::int32_t, 15> par{};
    for (std::int32_t k = 1; k <= 15; ++k) Idp13(par[static_cast<std::size_t>(k - 1)], k, 80, line.view());
    par[2] = std::min(par[2], kMaskLines);
    std::array<rt::Chars<80>, 24> buf;
    for (std::int32_t i = 0; i < par[2] && r == Read::Ok; ++i) {
      if ((r = rd.line(buf[static_cast<std::size_t>(i)])) == Read::Ok) ++lines;
    }
    if (r != Read::Ok) break;
    if (copying) {
      rdmsk_com.par = par;
      rdmsk_com.line = buf;
      if (mark[0] == '*') copying = false;
    }
    switch (type) {
      case 1: draw_text(par, buf); break;
      case 2: draw_box(par, buf, p < 0, name, number); break;
      case 3: draw_picture(par, buf); break;
      case 4: draw_graphics(par, buf); break;
      case 5: store_definition(definitions, par, buf); break;
      case 6: tabelle5(1); break;
      default: break;
    }
    if ((r = rd.line(line)) != Read::Ok) break;
    ++lines;
    if (line[0] == '#') {
      rd.close();
      last_status() = 0;
      return;
    }
  }

  rd.close();
  blank_header();
  rt::Chars<80> text;
  if (r == Read::End) {
    text = "    Maskennummer.... in ............ nicht gefunden!    ";
    put_field(text, 17, 20, "(I4)", number);
    put_name(text, 25, name12.view());
    last_status() = 1;
  } else {
    text = " Lesefehler in ............ Nr.:..../... - ERROR= ..... ";
    put_name(text, 16, name12.view());
    put_field(text, 33, 36, "(I4)", number);
    put_field(text, 38, 40, "(I3)", lines);
    put_field(text, 51, 55, "(I5)", rd.iostat);
    last_status() = 2;
  }
  show_failure(text);
}

rt::Chars<80> msktxt(std::int32_t n) {
  if (n < 1 || n > kMaskLines) return {};
  return rdmsk_com.line[static_cast<std::size_t>(n - 1)];
}

std::int32_t mskpar(std::int32_t n) {
  if (n < 1 || n > kMaskParams) return 0;
  return rdmsk_com.par[static_cast<std::size_t>(n - 1)];
}

void settxt(std::int32_t n, std::string_view text) {
  if (n < 1 || n > kMaskLines) return;
  rdmsk_com.line[static_cast<std::size_t>(n - 1)] = text;
}

void setpar(std::int32_t n, std::int32_t value) {
  if (n < 1 || n > kMaskParams) return;
  rdmsk_com.par[static_cast<std::size_t>(n - 1)] = value;
}

}  // namespace tes
