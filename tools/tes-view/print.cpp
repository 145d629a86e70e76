// Printing: the print command of tes-view.ini, run from an argument vector.
#include <sstream>
#include <vector>

#include "sys/process.h"
#include "sys/profile.h"
#include "view.h"

namespace view {

int print_pdf(const std::string& pdf_path, std::string& message) {
  // [Drucken] Befehl=PROGRAM ARGS...: words split on blanks, no shell; the PDF comes last.
  const std::string command = sys::profile_string("tes-view.ini", "Drucken", "Befehl", "", 1024);
  std::vector<std::string> words;
  std::istringstream in(command);
  for (std::string w; in >> w;) words.push_back(w);
  if (words.empty()) {
    message = "Kein Druckbefehl in tes-view.ini; das PDF bleibt in " + pdf_path;
    return -1;
  }
  words.push_back(pdf_path);
  sys::Process child;
  if (sys::spawn_command(words, child) != sys::SPAWN_OK) {
    message = "Druckbefehl kann nicht gestartet werden: " + words.front();
    return 127;
  }
  const int code = sys::wait_process(child);
  if (code < 0) {
    message = "Das Ende des Druckbefehls kann nicht festgestellt werden: " + words.front();
    return 1;
  }
  if (code != 0) message = "Druckbefehl endete mit Status " + std::to_string(code);
  return code;
}

}  // namespace view
