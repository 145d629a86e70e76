// Message boxes of catalogue texts and the clearing of the legacy screen windows.
//
// A box shows the catalogue texts first to last over the page and leaves the screen as it
// found it. Its face follows `paracm.MSGANS`: 0 gives the plain box ("Weiter mit einer
// Taste", any key closes it); any other value gives the check box with the buttons
// " korrigieren ", " übergehen " and " alle übergehen  ", whose choice (1, 2, 3) is left in
// MSGANS. Every box writes one line to the box log (qw::log_box):
//
//   Winern "25-26 value 17 check" "text line\ntext line" -> 2
//
// (routine, text range, Winern's value, face "plain" or "check"; the shown lines as
// UTF-8; the answer: "key" for the plain face, else MSGANS on return).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace tes {

// Box of catalogue texts first to last; first = 0 shows only the continue line on row 24.
void Winerr(std::int32_t first, std::int32_t last);
// Box of catalogue texts first to last; in each text the first "$" and the format after it
// up to its ")" (at most 10 characters) become value written in that format. A text
// without ")" after its "$", or with a format the run-time refuses, shows unchanged.
void Winern(std::int32_t first, std::int32_t last, std::int32_t value);
// Clears window `window` of the window table (`wincom`); `row` is used by window 0 only:
// row 4 redraws the status line, any other row clears rows `row` to 24. Window 8 is the
// listing window (with a progress title it reports to the batch progress window), window
// 5 the graphics frame (border and enlarge button on screen, frame rectangle in print).
// A window whose table entry is still all zero clears nothing.
void Winclr(std::int32_t window, std::int32_t row);

// ---- test seam: the box recorder ------------------------------------------------------
// While a BoxRecorder lives, Winerr and Winern neither draw nor beep nor wait: each call is
// recorded in call order and still written to the box log. A check-face box takes its
// answer from the recorder's queue; with the queue empty it leaves MSGANS as it stands
// (what Enter on the pressed first button does). One recorder at a time; its destructor
// ends the test mode.
enum class BoxRoutine { Winerr, Winern };

struct BoxCall {
  BoxRoutine routine = BoxRoutine::Winerr;
  std::int32_t first = 0, last = 0;  // text range as passed
  std::int32_t value = 0;            // Winern's value; 0 for Winerr
  bool check_face = false;           // MSGANS was not 0 on entry
  std::vector<std::string> lines;    // the texts as they would show (code page 850)
  std::int32_t answer = 0;           // MSGANS on return
};

class BoxRecorder {
 public:
  BoxRecorder();
  ~BoxRecorder();
  BoxRecorder(const BoxRecorder&) = delete;
  BoxRecorder& operator=(const BoxRecorder&) = delete;

  // Queues the answer (1, 2 or 3) of the next check-face box.
  void answer(std::int32_t a) { answers_.push_back(a); }
  const std::vector<BoxCall>& calls() const { return calls_; }
  std::size_t pending_answers() const { return answers_.size(); }

  // Used by the boxes: records a call and gives the answer it takes (or `keep`).
  std::int32_t record(BoxCall call, std::int32_t keep);

  // The recorder in use, or nullptr.
  static BoxRecorder* active();

 private:
  std::vector<BoxCall> calls_;
  std::deque<std::int32_t> answers_;
};

}  // namespace tes
