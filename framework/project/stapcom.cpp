// Reader and writer of the batch file stapcom and its integer-line helpers.
#include "framework/project/stapcom.h"

#include <cstdlib>
#include <string>

#include "framework/project/openan.h"
#include "framework/project/file_reason.h"
#include "framework/project/replace_file.h"
#include "rt/units.h"

namespace tes {

namespace {

// Writes a text at its full length as one line.
int put_line(std::int32_t unit, rt::CharsRef text) {
  const rt::Item it = rt::item(text);
  return error_number(rt::write(unit, "(a)", {&it, 1}));
}

// Reads one line into a text of fixed length; false at the end or on an error.
bool get_line(rt::CharsRef text, std::int32_t& unit) {
  if (unit < 0) return false;
  const rt::Item it = rt::item(text);
  if (!rt::read(unit, "(a)", {&it, 1}).ok()) {
    unit = -unit;
    return false;
  }
  return true;
}

int put_real(std::int32_t unit, float value) {
  rt::Chars<14> work;
  float v = value;
  const rt::Item it = rt::item(v);
  const rt::Status s = rt::write_internal(work.ref().sub(1, 7), "(F7.3)", {&it, 1});
  if (!s.ok()) return s.code;
  return put_line(unit, work);
}

void get_real(float& value, std::int32_t& unit) {
  rt::Chars<14> work;
  if (!get_line(work, unit)) return;
  float v = 0.0f;
  const rt::Item it = rt::item(v);
  if (!rt::read_internal(work.sub(1, 7), "(F7.3)", {&it, 1}).ok()) {
    unit = -unit;
    return;
  }
  value = v;
}

}  // namespace

const char* int_line_format(std::int32_t value) {
  if (value <= 9) return "(i1)";
  if (value <= 99) return "(i2)";
  if (value <= 999) return "(i3)";
  if (value <= 9999) return "(i4)";
  if (value <= 99999) return "(i5)";
  return "(i10)";
}

int Stpint(std::int32_t value, rt::CharsRef work, std::int32_t& unit) {
  work.blank();
  std::int32_t v = value;
  const rt::Item it = rt::item(v);
  const rt::Status s = rt::write_internal(work, int_line_format(value), {&it, 1});
  if (!s.ok()) return s.code;
  return put_line(unit, work);
}

void Lstint(std::int32_t& value, rt::CharsRef work, std::int32_t& unit) {
  if (!get_line(work, unit)) return;
  const std::size_t n = work.len_trim();
  if (n == 0) {
    value = 0;
    return;
  }
  // The reader's width is one digit: a line longer than 9 characters cannot be read back.
  if (n > 9) {
    unit = -unit;
    return;
  }
  const std::string fmt = "(i" + std::to_string(n) + ")";
  std::int32_t v = 0;
  const rt::Item it = rt::item(v);
  if (!rt::read_internal(work.sub(1, n), fmt, {&it, 1}).ok()) {
    unit = -unit;
    return;
  }
  value = v;
}

int Sstapcom(const StapcomRefs& v, std::int32_t& unit) {
  v.table[7] = 0;
  rt::Chars<14> work;
  int st = 0;
  auto keep = [&st](int s) {
    if (st == 0) st = s;
  };
  keep(Stpint(v.first_word, work, unit));
  for (int k = 0; k < 20; ++k) keep(Stpint(v.table[static_cast<std::size_t>(k)], work, unit));
  keep(Stpint(v.state, work, unit));
  keep(Stpint(v.control1, work, unit));
  keep(Stpint(v.control2, work, unit));
  keep(Stpint(v.pos_number, work, unit));
  keep(Stpint(v.reset_flag, work, unit));
  for (std::int32_t w : v.batch_words) keep(Stpint(w, work, unit));
  keep(Stpint(v.line30, work, unit));
  keep(put_real(unit, v.real1));
  keep(put_real(unit, v.real2));
  keep(put_real(unit, v.real3));
  keep(put_line(unit, v.pos_name));
  keep(put_line(unit, v.prog_file));
  keep(put_line(unit, v.text1));
  keep(put_line(unit, v.text2));
  v.footer1.blank();
  keep(put_line(unit, v.footer1));
  v.footer2.blank();
  keep(put_line(unit, v.footer2));
  for (int k = 5; k <= 8; ++k) keep(Stpint(v.single_word[static_cast<std::size_t>(k)], work, unit));
  // A file opened for a whole rewrite is put in place only when every line was written.
  const int rc = Close_replace(unit, st == 0);
  return st != 0 ? st : rc;
}

void Lstapcom(const StapcomRefs& v, std::int32_t& unit) {
  const std::int32_t opened = unit;
  rt::Chars<14> work;
  Lstint(v.first_word, work, unit);
  for (int k = 0; k < 20; ++k) Lstint(v.table[static_cast<std::size_t>(k)], work, unit);
  Lstint(v.state, work, unit);
  Lstint(v.control1, work, unit);
  Lstint(v.control2, work, unit);
  Lstint(v.pos_number, work, unit);
  Lstint(v.reset_flag, work, unit);
  for (std::int32_t& w : v.batch_words) Lstint(w, work, unit);
  if (get_line(work, unit)) {
    // Only the first character counts ("(i1)").
    const char c = work[0];
    if (c == ' ') {
      v.line30 = 0;
    } else if (c >= '0' && c <= '9') {
      v.line30 = c - '0';
    } else {
      unit = -unit;
    }
  }
  get_real(v.real1, unit);
  get_real(v.real2, unit);
  get_real(v.real3, unit);
  get_line(v.pos_name, unit);
  get_line(v.prog_file, unit);
  get_line(v.text1, unit);
  get_line(v.text2, unit);
  get_line(v.footer1, unit);
  get_line(v.footer2, unit);
  for (int k = 5; k <= 8; ++k) Lstint(v.single_word[static_cast<std::size_t>(k)], work, unit);
  std::int32_t u = opened, cs = 0;
  Closan(u, cs);
}

}  // namespace tes
