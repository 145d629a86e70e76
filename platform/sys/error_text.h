// Error texts of the system: what an error number of the operating system means, in the
// system's words, as the Windows message table gave them; and the last resort of every
// tool and program for an error nobody handled.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace sys {

// What an error number of the operating system (errno) means for a file, in German, code
// page 850: "Datei nicht gefunden", "Zugriff verweigert", "Datenträger voll", ...
std::string error_text(int os_error);

// The text of an error that ended a tool or program (code page 850): a file-system error
// names its path(s) and the reason in words, any other gives its own text.
std::string exception_text(const std::exception& e);

// Runs a tool's main body: an exception that leaves it is reported on standard error as
// "name: text" (UTF-8) and the tool ends with status 1.
int run_tool(std::string_view name, const std::function<int()>& body);

}  // namespace sys
