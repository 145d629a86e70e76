// Lmhelp: the help of the current field, in the help window or on the screen.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/project/help.h"
#include "framework/project/openan.h"
#include "framework/project/picture.h"
#include "framework/project/project_files.h"
#include "framework/screen/screen.h"
#include "incl/maske.h"
#include "incl/mpull.h"
#include "rt/units.h"
#include "sys/files.h"
#include "sys/paths.h"

namespace tes {

namespace {

constexpr std::int32_t kUnit = 1;
rt::Chars<10> g_base;

struct Rect {
  std::int32_t col = 0, row = 0, width = 0, height = 0;
};

// "<base>.num" / "<base>.hlp": the base up to its first blank, at most 9 characters.
rt::Chars<14> file_name(std::string_view ext) {
  const std::string_view b = g_base.view();
  const std::size_t n = std::min<std::size_t>(std::min(b.find(' '), b.size()), 9);
  return rt::Chars<14>(std::string(b.substr(0, n)) + std::string(ext));
}

bool open_direct(const rt::Chars<14>& name, std::int32_t reclen) {
  std::int32_t status = -1;
  Openan(kUnit, status, static_cast<std::int32_t>(name.len_trim()), name.view(), kOpenOld, kFormFormatted,
         kAccessDirect, reclen, 0);
  return status == 0;
}

void close_unit() {
  std::int32_t cs = 0;
  Closan(kUnit, cs);
}

// Record n of the number file: first and last text record, picture name, rectangle.
bool read_number(std::int32_t n, std::int32_t& first, std::int32_t& last, rt::Chars<12>& picture, Rect& rect) {
  rt::Chars<28> rec;
  rt::Item raw[] = {rt::item(rec)};
  if (n < 1 || !rt::read(kUnit, "(A)", raw, n).ok()) return false;
  rt::Item fl[] = {rt::item(first), rt::item(last)};
  rt::Item r4[] = {rt::item(rect.col), rt::item(rect.row), rt::item(rect.width), rt::item(rect.height)};
  picture = rec.sub(9, 20);
  return rt::read_internal(rec.sub(1, 8), "(2I4)", fl).ok() && rt::read_internal(rec.sub(21, 28), "(4I2)", r4).ok();
}

void clear_lines() {
  for (std::int32_t i = 0; i < kHelpLines; ++i) Hlptxt("", i);
}

// Errors A and B: the message as help line 1 in a small window of the call's kind.
void show_error(const std::string& message, std::int32_t kind) {
  close_unit();
  clear_lines();
  Hlptxt(message.substr(0, 42), 1);
  Hlpdlg(10, 18, 44, 3, 0, 0, 0, 0, "", kind);
}

void error_a(const rt::Chars<14>& name, std::int32_t kind) {
  show_error("HILFEFILE \"" + name.str() + "\" NICHT VORHANDEN", kind);
}

void error_b(std::int32_t t, std::int32_t kind) {
  rt::Chars<3> num;
  rt::Item it[] = {rt::item(t)};
  rt::write_internal(num.ref(), "(I3)", it);
  show_error("HILFENR. " + num.str() + " FALSCH BZW. NICHT BESCHRIEBEN", kind);
}

// Line 5 of the screen configuration file takes the picture's rectangle; the file is
// replaced as a whole. Every line is written without its trailing blanks plus one.
void rewrite_bconf(const Rect& p) {
  const sys::HostPath hp = sys::host_path("BCONF");
  std::vector<std::uint8_t> bytes;
  if (!hp.ok() || !sys::file_exists(hp.path) || !read_host_file(hp.path, bytes)) return;
  std::string out;
  std::size_t pos = 0, n = 0;
  const std::string all(bytes.begin(), bytes.end());
  while (pos < all.size()) {
    std::size_t e = all.find('\n', pos);
    if (e == std::string::npos) e = all.size();
    std::string l = all.substr(pos, e - pos);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    pos = e + 1;
    rt::Chars<120> line(l);
    if (++n == 5) {
      std::int32_t v[6] = {0, 0, 0, 0, 0, 0}, at = 1;
      for (std::int32_t& x : v) Lmrbco(120, line.view(), at, x);
      line.blank();
      at = 1;
      for (std::int32_t x : {p.col, p.row + p.height - 1, p.col + p.width - 1, p.row, v[4], v[5]})
        Lmwbco(line.ref(), at, x);
    }
    out.append(line.data(), std::min<std::size_t>(line.len_trim() + 1, 120));
    out += "\r\n";
  }
  sys::replace_file(hp.path, out);
}

// The rectangle a help range fits: at most 24 lines of 80 columns.
void cut_range(std::int32_t& first, std::int32_t& last, Rect& r) {
  last = std::min(last, first + kHelpLines - 1);
  r.height = std::min(r.height, kHelpLines);
  r.width = std::min(r.width, kHelpColumns);
}

}  // namespace

void set_help_base(std::string_view base) { g_base = base; }
std::string_view help_base() { return g_base.view(); }

void Lmhelp(std::int32_t mode) {
  std::int32_t kind = 0;
  if (mode < 0) {
    kind = 1;
    mode = 0;
  }
  const std::int32_t t = mpull.help_no, p = mpull.help2;
  if (t == 0 && p == 0) return;
  const rt::Chars<14> num = file_name(".num"), hlp = file_name(".hlp");
  Rect text, pic;
  std::string picture;

  if (t == 0) {
    clear_lines();
  } else {
    if (!open_direct(num, 28)) return error_a(num, kind);
    std::int32_t first = 0, last = 0;
    rt::Chars<12> name;
    const bool ok = read_number(std::abs(t), first, last, name, text);
    close_unit();
    if (!ok || first < 1 || last < first) return error_b(t, kind);
    if (t > 0) text = Rect{2, first - last + 23, 78, last - first + 1};
    cut_range(first, last, text);
    if (t > 0) text.row = 23 - text.height + 1;
    if (mode == 1) Lmfill(text.row, text.col, text.height, text.width, 18);
    if (!open_direct(hlp, 78)) return error_a(hlp, kind);
    clear_lines();
    for (std::int32_t r = first, count = 0; r <= last; ++r, ++count) {
      rt::Chars<78> line;
      rt::Item it[] = {rt::item(line)};
      if (!rt::read(kUnit, "(A)", it, r).ok()) return error_b(t, kind);
      if (mode == 1) {
        // The field-editing words would stop the writer: they are cleared meanwhile.
        const Mpull saved = mpull;
        mpull.kind = kNoList;
        mpull.yes_no = 0;
        Lmseti(text.row + count, text.col, line.view(), std::min(text.width, 78), slot_colour(17), slot_colour(18));
        mpull = saved;
      } else {
        Hlptxt(line.view().substr(0, static_cast<std::size_t>(std::clamp(text.width, 0, 78))), count);
      }
    }
    close_unit();
    if (mode == 1) Lmphel(text.row, text.col, text.height, text.width, 1);
  }

  if (p > 0) {
    if (!open_direct(num, 28)) return error_a(num, kind);
    std::int32_t first = 0, last = 0;
    rt::Chars<12> name;
    const bool ok = read_number(p, first, last, name, pic);
    close_unit();
    if (!ok) return error_b(t, kind);
    if (mode == 1) Lmphel(pic.row, pic.col, pic.height, pic.width, 0);
    rewrite_bconf(pic);
    picture = name.trimmed();
    if (mode == 1) Metpic(picture);
  }

  if (mode != 0) return;
  if (t == 0 && p != 0) text = pic;
  Hlpdlg(text.col, text.row, text.width, text.height, pic.col, pic.row, pic.width, pic.height, picture, kind);
}

}  // namespace tes
