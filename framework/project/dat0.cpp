// The position description: 25 lines of 66 characters, stored as data file 0 and worked
// on as "arb0".
#include "framework/project/datu.h"
#include "framework/project/file_reason.h"
#include "framework/project/openan.h"
#include "framework/project/replace_file.h"
#include "incl/comfilgr.h"
#include "rt/units.h"

namespace tes {

namespace {

// A read error blanks the rest like the end of the file; `read_error` receives the
// system's error number of a failed read (0 at the end of the file).
void read_lines(std::int32_t unit, std::string_view name, std::int32_t slot, std::string_view fmt, bool zero_to_blank,
                DescLines& lines, std::int32_t& status, int& read_error) {
  status = 0;
  read_error = 0;
  Openan(unit, status, static_cast<std::int32_t>(rt::len_trim(name)), name, 3, 1, 2, 0, slot, 10);
  if (status != 0) return;
  std::size_t i = 0;
  for (; i < lines.size(); ++i) {
    rt::Item it = rt::item(lines[i]);
    if (const rt::Status rs = rt::read(unit, fmt, {&it, 1}); !rs.ok()) {
      if (rs.error != 0) read_error = rs.error;
      break;
    }
    if (zero_to_blank)
      for (char& c : lines[i].d)
        if (c == '\0') c = ' ';
  }
  for (; i < lines.size(); ++i) lines[i].blank();
  std::int32_t cs = 0;
  Closan(unit, cs);
  for (auto& l : lines)
    if (l[0] == '\x1A') l.blank();
}

void write_lines(std::int32_t unit, std::string_view name, std::int32_t slot, const DescLines& lines,
                 std::int32_t& status) {
  status = 0;
  Open_replace(unit, status, name, 3, 1, 2, 0, slot);
  if (status != 0) return;
  int st = 0;
  for (const auto& l : lines) {
    rt::Chars<66> t = l;
    const rt::Item it = rt::item(t);
    const rt::Status s = rt::write(unit, "(A66)", {&it, 1});
    if (st == 0 && !s.ok()) st = error_number(s);
  }
  const int rc = Close_replace(unit, st == 0);
  status = st != 0 ? st : rc;
}

}  // namespace

void Dat0(std::int32_t unit, const rt::Chars<14>& name, DescLines& lines, std::int32_t& status, std::int32_t) {
  int read_error = 0;
  read_lines(unit, name.view(), comfilgr.path_slot[1], "(A)", true, lines, status, read_error);
}

void Arb0rd(std::int32_t unit, DescLines& lines, std::int32_t& status, std::int32_t) {
  // The work copy is read to be stored: a read error must not store blank lines.
  int read_error = 0;
  read_lines(unit, "arb0", comfilgr.path_slot[3], "(A66)", false, lines, status, read_error);
  if (status == 0) status = read_error;
}

void Dat0wr(std::int32_t unit, const rt::Chars<14>& name, const DescLines& lines, std::int32_t& status, std::int32_t) {
  write_lines(unit, name.view(), comfilgr.path_slot[1], lines, status);
}

void Arb0wr(std::int32_t unit, const DescLines& lines, std::int32_t& status, std::int32_t) {
  write_lines(unit, "arb0", comfilgr.path_slot[3], lines, status);
}

}  // namespace tes
