// Readers and writers of the control files steuern and LPOSN.
#include "framework/project/lsteun.h"

#include <string>

#include "framework/project/openan.h"
#include "framework/project/file_reason.h"
#include "framework/project/replace_file.h"
#include "framework/project/stapcom.h"
#include "incl/comfilgr.h"
#include "rt/units.h"

namespace tes {

namespace {

bool read_text(std::int32_t unit, rt::CharsRef t) {
  const rt::Item it = rt::item(t);
  return rt::read(unit, "(a)", {&it, 1}).ok();
}

int write_text(std::int32_t unit, rt::CharsRef t) {
  const rt::Item it = rt::item(t);
  return error_number(rt::write(unit, "(a)", {&it, 1}));
}

// One steuern line: the characters up to the last non-blank one read as "(iN)".
void steuern_line(std::int32_t& value, std::int32_t unit) {
  rt::Chars<5> line;
  if (!read_text(unit, line)) return;
  std::size_t n = line.len_trim();
  if (n == 0) n = 1;
  std::int32_t v = 0;
  const rt::Item it = rt::item(v);
  if (rt::read_internal(line.sub(1, n), "(i" + std::to_string(n) + ")", {&it, 1}).ok()) value = v;
}

}  // namespace

void Lsteun(std::int32_t& v1, std::int32_t& v2, std::int32_t& v5, std::int32_t& v3, std::int32_t& v4,
            std::int32_t unit) {
  steuern_line(v1, unit);
  steuern_line(v2, unit);
  steuern_line(v3, unit);
  steuern_line(v4, unit);
  steuern_line(v5, unit);
}

int Lstval(std::int32_t v1, std::int32_t v2, std::int32_t v5, std::int32_t v3, std::int32_t v4,
           std::int32_t unit) {
  int st = 0;
  for (std::int32_t v : {v1, v2, v3, v4, v5}) {
    rt::Chars<5> line;
    std::int32_t x = v;
    const rt::Item it = rt::item(x);
    const char* fmt = v <= 9 ? "(I1)" : v <= 99 ? "(I2)" : "(I3)";
    rt::Status s = rt::write_internal(line, fmt, {&it, 1});
    const int w = s.ok() ? write_text(unit, line) : s.code;
    if (st == 0) st = w;
  }
  return st;
}

void Lstpos(std::int32_t unit, std::int32_t& status, std::int32_t& number, rt::Chars<16>& name,
            rt::Chars<50>& desc2, rt::Chars<50>& desc1, rt::Chars<5>& code) {
  status = 0;
  Openan(unit, status, 5, "LPOSN", 5, 1, 2, 0, comfilgr.path_slot[1], 10);
  if (status == 1) {
    status = 0;
    Openan(unit, status, 5, "LPOSN", 3, 1, 2, 0, comfilgr.path_slot[1], 10);
    if (status == kStatusBusy) return;  // held by another program: defaults, nothing written
    if (status == 0) {
      std::int32_t u = unit;
      std::int32_t n = 0;
      rt::Chars<14> work;
      Lstint(n, work, u);
      if (u > 0) {
        rt::Chars<16> nm;
        rt::Chars<50> d2, d1;
        rt::Chars<5> cd;
        if (read_text(unit, nm) && read_text(unit, d2) && read_text(unit, d1) && read_text(unit, cd)) {
          number = n;
          name = nm;
          desc2 = d2;
          desc1 = d1;
          code = cd;
          return;
        }
      }
      std::int32_t cs = 0;
      Closan(unit, cs);
    }
  }
  number = 1;
  name.blank();
  desc2.blank();
  desc1.blank();
  code.blank();
  Lstpow(unit, status, number, name, desc2, desc1, code);
}

void Lstpow(std::int32_t unit, std::int32_t& status, std::int32_t number, const rt::Chars<16>& name,
            const rt::Chars<50>& desc2, const rt::Chars<50>& desc1, const rt::Chars<5>& code) {
  status = 0;
  Open_replace(unit, status, "LPOSN", 3, 1, 2, 0, comfilgr.path_slot[1]);
  if (status == kStatusBusy) return;
  if (status != 0) return;
  rt::Chars<14> work;
  std::int32_t u = unit;
  int st = Stpint(number, work, u);
  rt::Chars<16> nm = name;
  rt::Chars<50> d2 = desc2, d1 = desc1;
  rt::Chars<5> cd = code;
  for (rt::CharsRef t : {nm.ref(), d2.ref(), d1.ref(), cd.ref()}) {
    const int w = write_text(unit, t);
    if (st == 0) st = w;
  }
  const int r = Close_replace(unit, st == 0);
  status = st != 0 ? st : r;
}

}  // namespace tes
