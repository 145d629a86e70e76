// Message boxes of the support library; see messages.h.
#include "ostrel/messages.h"

#include <cstdio>
#include <mutex>

#include "rt/codepage.h"
#include "rt/io_item.h"
#include "sys/error_text.h"
#include "sys/paths.h"
#include "window/qw.h"

namespace ostrel {

namespace {

std::mutex& presenter_mutex() {
  static std::mutex m;
  return m;
}
MessagePresenter& presenter() {
  static MessagePresenter p;
  return p;
}

// What an open status means, in the system's words (code page 850). Status 0 is the
// missing file of the existence test.
const char* status_meaning(int s) {
  switch (s) {
    case 0:
    case rt::IOS_NOT_FOUND: return "Datei nicht gefunden";
    case rt::IOS_EXISTS: return "Datei bereits vorhanden";
    case rt::IOS_BUSY: return "Datei wird von einem anderen Programm benutzt";
    case rt::IOS_OPEN: return "Zugriff verweigert";
    case rt::IOS_BAD_UNIT: return "Ung\x81ltige Angaben zum \x99" "ffnen";
    case sys::PATH_NOT_READY: return "Laufwerk nicht bereit";
    case sys::PATH_INVALID: return "Ung\x81ltiger Dateiname";
    default: return "Ein-/Ausgabefehler";
  }
}

}  // namespace

void set_message_presenter(MessagePresenter p) {
  std::lock_guard<std::mutex> lock(presenter_mutex());
  presenter() = std::move(p);
}

void show_box(std::string_view title, std::string_view text, BoxIcon icon) {
  MessagePresenter p;
  {
    std::lock_guard<std::mutex> lock(presenter_mutex());
    p = presenter();
  }
  if (p) {
    p(title, text, icon);
    return;
  }
  // Before the window exists the box goes to standard error, and into the box log like
  // every box the window shows.
  const std::string u = rt::cp850_to_utf8(std::string(title) + ": " + std::string(text));
  std::fwrite(u.data(), 1, u.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  qw::log_box("box", rt::cp850_to_utf8(title), rt::cp850_to_utf8(text.substr(0, std::min(text.find('\0'), text.size()))),
              "OK (no window)");
}

std::string open_error_text(std::string_view path, int iostatus, int os_error) {
  path = path.substr(0, std::min(path.find('\0'), path.size()));
  if (path.size() > 80) path = path.substr(0, 80);
  std::string t = "Fehler beim \x99" "ffnen der Datei ";
  t += path;
  t += ": ";
  t += os_error != 0 ? sys::error_text(os_error) : std::string(status_meaning(iostatus));
  if (iostatus != 0) t += " (E/A-Status " + std::to_string(iostatus) + ")";
  return t;
}

void Error_Message_Openan(std::string_view path, int iostatus, int os_error) {
  show_box("Fehler", open_error_text(path, iostatus, os_error), BoxIcon::Error);
}

}  // namespace ostrel
