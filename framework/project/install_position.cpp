// Writes a position record and its description straight into a project folder.
#include "framework/project/install_position.h"

#include "framework/project/openan.h"
#include "framework/project/plan.h"
#include "framework/project/project_files.h"
#include "incl/tes_pos.h"
#include "rt/chars.h"
#include "sys/files.h"
#include "sys/io.h"

namespace tes {

namespace {

void put(std::string& rec, std::size_t at, std::string_view text, std::size_t len) {
  for (std::size_t i = 0; i < len; ++i) rec[at + i] = i < text.size() ? text[i] : ' ';
}

bool empty_slot(std::string_view rec) {
  return rt::len_trim(rec.substr(345, 16)) == 0 && rt::len_trim(rec.substr(361, 5)) == 0;
}

}  // namespace

std::int32_t Install_position(const std::string& project, const NewPosition& p, std::int32_t pages,
                              std::string* why) {
  const std::string plann = project + "/PLANN";
  auto refuse = [&](const std::string& text) {
    if (why != nullptr) *why = text;
    return 0;
  };
  std::vector<std::uint8_t> bytes;
  if (!read_host_file(plann, bytes)) return refuse(plann + ": cannot be read");
  std::int32_t r = 0;
  for (std::int32_t i = 1; i <= pages * 20 && r == 0; ++i) {
    const std::size_t at = static_cast<std::size_t>(i - 1) * kPlanRecord;
    if (at + kPlanRecord > bytes.size()) {
      r = i;
      break;
    }
    if (empty_slot(std::string_view(reinterpret_cast<const char*>(bytes.data()) + at, kPlanRecord))) r = i;
  }
  if (r == 0) return refuse(plann + ": no free place in " + std::to_string(pages * 20) + " records");

  std::string rec(kPlanRecord, ' ');
  put(rec, 0, p.flags, 20);
  for (std::size_t v = 0; v < 15; ++v) put(rec, 20 + v * 5, "    0", 5);
  rec[95] = '\0';
  put(rec, 145, p.creator, 50);
  put(rec, 195, p.date, 25);
  put(rec, 220, p.date, 25);
  put(rec, 245, p.desc2, 50);
  put(rec, 295, p.desc1, 50);
  put(rec, 345, p.name, 16);
  put(rec, 361, p.code, 5);
  if (const int rc = plan_write_records(plann, {{r, rec}}); rc != 0) return refuse(sys::path_error_text(plann, rc));

  std::string text;
  for (std::size_t i = 0; i < 25; ++i) {
    std::string line = i < p.description.size() ? p.description[i] : std::string();
    line.resize(66, ' ');
    text += line + "\r\n";
  }
  rt::Chars<14> name;
  Posnsr(r, 0, name);
  const std::string desc = project + "/" + name.trimmed();
  if (const int rc = sys::replace_file(desc, text); rc != 0) return refuse(sys::path_error_text(desc, rc));
  return r;
}

}  // namespace tes
