// Writes to a numbered unit whose failure ends the program, unless the program checks the
// unit itself.
#include "framework/project/unit_write.h"

#include <map>
#include <mutex>
#include <string>

#include "framework/project/file_reason.h"
#include "rt/fpenv.h"
#include "rt/units.h"

namespace tes {

namespace {

// The units a CheckedListing holds, with the first failure of each (0: none yet).
std::mutex g_mutex;
std::map<int, int> g_checked;

}  // namespace

void write_or_end(int unit, std::string_view fmt, std::span<const rt::Item> items) {
  const rt::Status s = rt::write(unit, fmt, items);
  if (s.ok()) return;
  {
    std::lock_guard lock(g_mutex);
    if (auto it = g_checked.find(unit); it != g_checked.end()) {
      if (it->second == 0) it->second = error_number(s);
      return;
    }
  }
  rt::fatal("run-time error: write to unit " + std::to_string(unit) + " failed: " + s.message);
}

bool listing_closed(int unit, const rt::Status& closed) {
  std::lock_guard lock(g_mutex);
  const auto it = g_checked.find(unit);
  if (it == g_checked.end()) return false;
  if (it->second == 0) it->second = error_number(closed);
  return true;
}

CheckedListing::CheckedListing(int unit, std::string logical) : unit_(unit), logical_(std::move(logical)) {
  std::lock_guard lock(g_mutex);
  g_checked[unit_] = 0;
}

CheckedListing::~CheckedListing() {
  std::lock_guard lock(g_mutex);
  g_checked.erase(unit_);
}

std::string CheckedListing::close() {
  const rt::Status s = rt::close(unit_);
  int error = 0;
  {
    std::lock_guard lock(g_mutex);
    error = g_checked[unit_];
    g_checked[unit_] = 0;
  }
  if (error == 0) error = error_number(s);
  if (error == 0) return {};
  return "Die Liste " + logical_ + " konnte nicht geschrieben werden: " + sys::error_text(error) + ".";
}

}  // namespace tes
