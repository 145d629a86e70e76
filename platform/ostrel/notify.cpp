#include "ostrel/notify.h"

#include <cstdlib>
#include <mutex>

#include "sys/io.h"

namespace ostrel {

namespace {

std::mutex g_mutex;
std::vector<std::string> g_events;

}  // namespace

void notify(std::string_view event, std::string_view detail) {
  std::string line(event);
  if (!detail.empty()) {
    line += '\t';
    line += detail;
  }
  std::lock_guard<std::mutex> lock(g_mutex);
  g_events.push_back(line);
  if (const char* path = std::getenv("TES_OSTREL_LOG"); path != nullptr && *path != '\0') {
    line += '\n';
    sys::append_file(path, line);
  }
}

const std::vector<std::string>& notifications() { return g_events; }

void clear_notifications() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_events.clear();
}

void SetForeground_TessaroKZManager() { notify("SetForeground_TessaroKZManager"); }

void Aktualisieren_TessaroKZManager() { notify("Aktualisieren_TessaroKZManager"); }

}  // namespace ostrel
