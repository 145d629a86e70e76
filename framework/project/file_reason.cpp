// The operating system's reason for a failed file call, worded for the user.
#include "framework/project/file_reason.h"

#include <cerrno>

namespace tes {

std::string file_reason(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return "Datentr\x84ger voll";
    case EACCES:
    case EPERM:
    case EROFS: return "schreibgesch\x81tzt / Zugriff verweigert";
    case EIO: return "E/A-Fehler";
    case ENOENT:
    case ENOTDIR: return "Datei oder Ordner nicht gefunden";
    case EISDIR: return "ist ein Ordner";
    case EBUSY:
    case EAGAIN: return "von einem anderen Programm belegt";
    case ENAMETOOLONG: return "Name zu lang";
    case EFBIG: return "Datei zu gro\xE1";
    case EMFILE:
    case ENFILE: return "zu viele offene Dateien";
    default: return "Systemfehler " + std::to_string(error);
  }
}

int error_number(const rt::Status& s) {
  if (s.ok()) return 0;
  return s.error != 0 ? s.error : EIO;
}

std::string not_saved_text(std::string_view logical, int error) {
  return "Die Datei " + std::string(logical) + " konnte nicht gespeichert werden: " + file_reason(error) + ".";
}

}  // namespace tes
