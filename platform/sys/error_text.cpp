// Error texts of the system; see error_text.h.
#include "sys/error_text.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <new>
#include <system_error>

#include "rt/codepage.h"

namespace sys {

// Turns operating-system error numbers and exceptions into German messages and gives tools a
// common way to end on an exception. run_tool catches what leaves the tool's body, exception_text
// reduces it to an error number where it can, and error_text words that number. The texts are code
// page 850 bytes until run_tool converts them to UTF-8 for standard error.
std::string error_text(int os_error) {
  switch (os_error) {
    case ENOENT: return "Datei nicht gefunden";
    case ENOTDIR: return "Ordner nicht gefunden";
    case ENXIO: return "Laufwerk nicht bereit";
    case EACCES:
    case EPERM: return "Zugriff verweigert";
    case EROFS: return "Datentr\x84ger schreibgesch\x81tzt";
    case ENOSPC:
    case EDQUOT: return "Datentr\x84ger voll";
    case EEXIST: return "Datei bereits vorhanden";
    case EISDIR: return "Ordner statt Datei";
    case EBUSY:
    case ETXTBSY:
    case EWOULDBLOCK: return "Datei wird von einem anderen Programm benutzt";
    case ENAMETOOLONG: return "Dateiname zu lang";
    case EFBIG: return "Datei zu gro\xE1";
    case ELOOP:
    case EINVAL: return "Ung\x81ltiger Dateiname";
    case EMFILE:
    case ENFILE: return "Zu viele offene Dateien";
    case ENOMEM: return "Nicht genug Arbeitsspeicher";
    case EIO: return "Lese- oder Schreibfehler des Datentr\x84gers";
    default: return "Betriebssystemfehler " + std::to_string(os_error);
  }
}

std::string exception_text(const std::exception& e) {
  // Tested before system_error, its base class; the other way round the paths would be lost. Paths
  // a and b give "a: b: reason", and an empty path is left out.
  if (const auto* f = dynamic_cast<const std::filesystem::filesystem_error*>(&e)) {
    std::string t;
    for (const std::filesystem::path* p : {&f->path1(), &f->path2()}) {
      if (!p->empty()) t += rt::utf8_to_cp850(p->string()) + ": ";
    }
    return t + error_text(f->code().value());
  }
  if (const auto* s = dynamic_cast<const std::system_error*>(&e)) return error_text(s->code().value());
  if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr) return error_text(ENOMEM);
  return rt::utf8_to_cp850(e.what());
}

int run_tool(std::string_view name, const std::function<int()>& body) {
  try {
    // An exception not derived from std::exception passes through to the caller.
    return body();
  } catch (const std::exception& e) {
    const std::string text = std::string(name) + ": " + rt::cp850_to_utf8(exception_text(e));
    std::fprintf(stderr, "%s\n", text.c_str());
    return 1;
  }
}

}  // namespace sys
