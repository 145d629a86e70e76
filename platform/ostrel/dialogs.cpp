// The about box and the temporary-save question.
#include "ostrel/dialogs.h"

#include <fcntl.h>

#include <cstddef>
#include <string>

#include "rt/chars.h"
#include "rt/codepage.h"
#include "sys/io.h"
#include "sys/paths.h"

namespace ostrel {

namespace {

// Bytes first..first + length - 1 of record `record` of a direct-access file of
// `size`-byte records in the working folder; empty when the file or the record is missing.
std::string record_field(std::string_view file, long record, std::size_t size, std::size_t first,
                         std::size_t length) {
  if (record < 1) return {};
  const sys::HostPath host = sys::host_path(file);
  if (!host.ok()) return {};
  const int fd = sys::io::open(host.path, O_RDONLY);
  if (fd < 0) return {};
  std::string rec(size, '\0');
  std::size_t got = 0;
  const int rc = sys::io::pread_full(fd, rec.data(), size, static_cast<std::uint64_t>(record - 1) * size, got);
  sys::io::close(fd);
  if (rc != 0 || got != size) return {};
  std::string field = rec.substr(first - 1, length);
  for (char& c : field) {
    if (c == '\0') c = ' ';
  }
  return std::string(field, 0, rt::len_trim(field));
}

}  // namespace

bool AboutTessaroQuickWinDlg(qw::Dialog& dlg, qw::DialogEvent ev, int, int) {
  if (ev != qw::DialogEvent::Init) return false;
  const long record = qw::dialog_init_param();
  // pronamew: 58-byte records, the title in bytes 25 to 54; versv: 15-byte records, the
  // version in bytes 1 to 5.
  const std::string title = record_field("pronamew", record, 58, 25, 30);
  const std::string version = record_field("versv", record, 15, 1, 5);
  dlg.set_item_text(kAboutTitleItem, rt::cp850_to_cp1252(title));
  dlg.set_item_text(kAboutVersionItem, version.empty() ? std::string() : "Version " + rt::cp850_to_cp1252(version));
  dlg.center();
  return true;
}

bool TemporarySpeichernDlg(qw::Dialog& dlg, qw::DialogEvent ev, int item, int) {
  switch (ev) {
    case qw::DialogEvent::Init:
      dlg.center();
      return true;
    case qw::DialogEvent::Command:
      if (item == kTempSaveYes) {
        dlg.end(1);
        return true;
      }
      if (item == kTempSaveNo || item == qw::IDCANCEL) {
        dlg.end(0);
        return true;
      }
      return false;
    case qw::DialogEvent::Close:
      dlg.end(0);
      return true;
    default:
      return false;
  }
}

}  // namespace ostrel
