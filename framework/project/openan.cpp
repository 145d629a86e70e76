// Openan: the one open routine of the system.
#include "framework/project/openan.h"

#include <algorithm>
#include <string>

#include "framework/project/chaina.h"
#include "incl/allgpf.h"
#include "ostrel/messages.h"
#include "rt/codepage.h"
#include "rt/runtime.h"
#include "rt/units.h"
#include "sys/files.h"
#include "sys/paths.h"

namespace tes {

std::string shown_path(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':') return std::string(path);
  const sys::HostPath hp = sys::host_path(path);
  const std::string logical = hp.ok() ? sys::logical_path(hp.path) : std::string();
  return logical.empty() ? std::string(path) : logical;
}

namespace {

// Shows the open-error box and ends the program through the short end of the chaining.
// The program ends with a failure status: a program that could not open a file it needs
// has not done its work.
[[noreturn]] void open_failure(std::string_view path, int iostatus, int os_error = 0) {
  ostrel::Error_Message_Openan(shown_path(path), iostatus, os_error);
  rt::Chars<5> ende("ENDE ");
  Chaiet(ende, 1);
  rt::stop(1);
}

// The logical path: the folder of the slot and the name, without trailing blanks.
bool build_path(std::int32_t slot, std::string_view name, std::string& path) {
  path.clear();
  if (slot < 0 || slot > 10) return false;
  if (slot > 0) {
    const auto& folder = allgpf.path[static_cast<std::size_t>(slot - 1)];
    const auto len = std::clamp<std::int32_t>(allgpf.path_len[static_cast<std::size_t>(slot - 1)], 0, 80);
    path.assign(folder.data(), static_cast<std::size_t>(len));
  }
  path += name;
  path.resize(rt::len_trim(path));
  return true;
}

bool is_lposn(std::string_view name) { return name.substr(0, 5) == "LPOSN"; }

}  // namespace

void Openan(std::int32_t unit, std::int32_t& status, std::int32_t name_len, std::string_view name,
            std::int32_t code, std::int32_t form, std::int32_t access, std::int32_t rec_len, std::int32_t slot,
            std::int32_t /*spare*/) {
  // The name in a work text of 80 characters.
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(name_len, 0)), name.size());
  rt::Chars<80> work(name.substr(0, n));
  const std::string_view work_name = work.view().substr(0, std::min<std::size_t>(n, 80));
  const std::int32_t status_in = status;

  std::string path;
  const bool slot_ok = build_path(slot, work_name, path);

  // A path longer than the limit would name a different file once cut: refused.
  if (!slot_ok || path.size() > kOpenPathMax) {
    if (code == kOpenDelete) return;
    if (code == kOpenExists) {
      status = 0;
      return;
    }
    open_failure(path, sys::PATH_INVALID);
  }

  if (code == kOpenDelete) {
    // The pattern is the last component; it never reaches past its folder.
    const std::size_t cut = path.find_last_of("\\/:");
    const std::string folder = cut == std::string::npos ? std::string(".") : path.substr(0, cut + 1);
    const std::string pattern = cut == std::string::npos ? path : path.substr(cut + 1);
    const sys::HostPath hp = sys::host_path(folder);
    if (hp.ok()) sys::delete_matching(hp.path, rt::cp850_to_utf8(pattern));
    return;
  }

  const sys::HostPath hp = sys::host_path(path);
  const bool exists = hp.ok() && sys::file_exists(hp.path);

  if (code == kOpenExists) {
    status = exists ? 1 : 0;
    return;
  }

  status = 0;
  int iostatus = 0, os_error = 0;
  if (exists || code == kOpenNew || code == kOpenUnknown) {
    if (access < kAccessDirect || access > kAccessAppend) return;
    if (!hp.ok()) {
      iostatus = hp.status;
    } else {
      rt::OpenSpec spec;
      spec.host_path = hp.path;
      spec.status = code == kOpenNew ? rt::OpenStatus::New
                    : code == kOpenOld ? rt::OpenStatus::Old
                                       : rt::OpenStatus::Unknown;
      spec.form = form == kFormUnformatted ? rt::Form::Unformatted : rt::Form::Formatted;
      spec.access = access == kAccessDirect ? rt::Access::Direct
                    : access == kAccessAppend ? rt::Access::Append
                                              : rt::Access::Sequential;
      // The control file of the last position is held while it is open, so that two
      // programs never write it at once.
      spec.exclusive = is_lposn(work_name);
      if (access == kAccessDirect) spec.record_length = static_cast<std::size_t>(std::max(rec_len, 0));
      if ((code < kOpenNew || code > kOpenUnknown) || (form != kFormFormatted && form != kFormUnformatted)) {
        iostatus = rt::IOS_BAD_UNIT;
      } else {
        const rt::Status st = rt::open(unit, spec);
        iostatus = st.code;
        os_error = st.error;
      }
    }
    if (iostatus == 0) return;
  } else if (code == kOpenOld) {
    status = 1;
    if (status_in == -1) return;
    // A missing file has the status of the existence test, 0; a name that cannot be
    // mapped says why.
    iostatus = hp.ok() ? 0 : hp.status;
  } else {
    iostatus = rt::IOS_BAD_UNIT;
  }

  // The control file of the last position may be held by another program: the caller
  // goes on without it.
  if (is_lposn(work_name) && iostatus == rt::IOS_BUSY) {
    status = kOpenBusy;
    return;
  }
  open_failure(path, iostatus, os_error);
}

}  // namespace tes
