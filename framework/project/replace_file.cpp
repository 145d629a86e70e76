// Whole-file rewrites through a unit, put in place only when complete.
#include "framework/project/replace_file.h"

#include <cerrno>
#include <map>
#include <memory>
#include <string>

#include "framework/project/chaina.h"
#include "framework/project/file_reason.h"
#include "framework/project/openan.h"
#include "framework/project/pfadx.h"
#include "ostrel/boxes.h"
#include "rt/units.h"
#include "sys/files.h"
#include "sys/paths.h"

namespace tes {

namespace {

std::map<std::int32_t, std::unique_ptr<sys::FileReplacement>> g_open;

[[noreturn]] void open_failed(const std::string& path, int error) {
  ostrel::box("Fehler", "Die Datei " + path + " kann nicht geschrieben werden: " + sys::error_text(error) + ".",
              ostrel::BoxIcon::Error);
  rt::Chars<5> ende("ENDE ");
  Chaiet(ende, 1);
  rt::stop(1);
}

}  // namespace

std::string slot_path(std::string_view name, std::int32_t slot) {
  return path_text(slot) + std::string(name.substr(0, rt::len_trim(name)));
}

void Open_replace(std::int32_t unit, std::int32_t& status, std::string_view name, std::int32_t code,
                  std::int32_t form, std::int32_t access, std::int32_t reclen, std::int32_t slot,
                  sys::Durability durability) {
  const std::int32_t len = static_cast<std::int32_t>(rt::len_trim(name));
  if (code == 2) {
    std::int32_t exists = 0;
    Openan(unit, exists, len, name, 5, form, access, reclen, slot, 10);
    if (exists != 1) {
      // The open routine reports the missing file (or returns 1 when -1 was passed).
      Openan(unit, status, len, name, 2, form, access, reclen, slot, 10);
      return;
    }
  }
  const std::string logical = slot_path(name, slot);
  const sys::HostPath host = sys::host_path(logical);
  if (!host.ok() || logical.size() > 70) open_failed(logical, host.ok() ? ENAMETOOLONG : ENOENT);

  auto rep = std::make_unique<sys::FileReplacement>(host.path, durability);
  if (rep->error() != 0) open_failed(logical, rep->error());
  rt::OpenSpec how;
  how.host_path = rep->temp_path();
  how.status = rt::OpenStatus::Unknown;
  how.form = form == 2 ? rt::Form::Unformatted : rt::Form::Formatted;
  how.access = access == 1 ? rt::Access::Direct : rt::Access::Sequential;
  how.record_length = access == 1 ? static_cast<std::size_t>(reclen) : 0;
  const rt::Status s = rt::open(unit, how);
  if (!s.ok()) {
    rep.reset();  // the program ends without unwinding: the temporary file goes now
    open_failed(logical, error_number(s));
  }
  g_open[unit] = std::move(rep);
  status = 0;
}

int Close_replace(std::int32_t unit, bool keep) {
  auto it = g_open.find(unit);
  if (it == g_open.end()) {
    const rt::Status s = rt::close(unit);  // a unit written in place: its close may fail too
    return error_number(s);
  }
  std::unique_ptr<sys::FileReplacement> rep = std::move(it->second);
  g_open.erase(it);
  const rt::Status s = rt::close(unit);
  if (!keep || !s.ok()) return error_number(s);  // the destructor throws the file away
  return rep->commit();
}

bool Is_replacing(std::int32_t unit) { return g_open.count(unit) != 0; }

}  // namespace tes
