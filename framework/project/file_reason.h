// The operating system's reason for a failed file call, worded for the user.
//
// Messages that reach a user name the file by its logical (Windows-form) path and give
// the reason in German; the system's own English text stays on standard error.
#pragma once

#include <string>
#include <string_view>

#include "rt/io_item.h"
#include "sys/error_text.h"  // sys::error_text: the reason, in German

namespace tes {

// The system's error number of a failed transfer (EIO when the run-time knows none); 0
// for success. Writers of whole files return it as their status.
int error_number(const rt::Status& s);

// "Die Datei LOGICAL konnte nicht gespeichert werden: REASON."
std::string not_saved_text(std::string_view logical, int error);

}  // namespace tes
