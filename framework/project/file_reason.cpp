// The operating system's reason for a failed file call, worded for the user.
#include "framework/project/file_reason.h"

#include <cerrno>

#include "sys/error_text.h"

namespace tes {

int error_number(const rt::Status& s) {
  if (s.ok()) return 0;
  return s.error != 0 ? s.error : EIO;
}

std::string not_saved_text(std::string_view logical, int error) {
  return "Die Datei " + std::string(logical) + " konnte nicht gespeichert werden: " + sys::error_text(error) + ".";
}

}  // namespace tes
