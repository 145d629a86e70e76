// Ostrel: the suite's support library (our own stand-in). This part: the message boxes.
//
// A message is shown through the presenter, which the window library sets to its message
// box; until then it goes to stderr and to the headless box log. Texts are code page 850
// bytes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ostrel {

enum class BoxIcon { Information, Warning, Error };

using MessagePresenter = std::function<void(std::string_view title, std::string_view text, BoxIcon icon)>;
// An empty function returns to stderr.
void set_message_presenter(MessagePresenter presenter);
// A message box with an OK button.
void show_box(std::string_view title, std::string_view text, BoxIcon icon = BoxIcon::Information);

// The open-error box: the path (a zero byte ends it), the reason in words and the I/O
// status of the failed open. `os_error` is the operating system's error number when the
// system refused the open (0 when none is known); it gives the reason, else the status
// does. A status of 0 is the missing file of an existence test and is not shown.
void Error_Message_Openan(std::string_view path, int iostatus, int os_error = 0);
// The text of the open-error box, as Error_Message_Openan shows it.
std::string open_error_text(std::string_view path, int iostatus, int os_error = 0);

}  // namespace ostrel
