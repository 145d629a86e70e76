// The program thread: start, the floating-point environment, and every way of ending.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <thread>

#include "rt/codepage.h"
#include "rt/fpenv.h"
#include "rt/runtime.h"
#include "rt/units.h"
#include "sys/error_text.h"
#include "window/window_state.h"

namespace qw {
namespace detail {
namespace {

// Thrown by the stop handler on the program thread: unwinds the program's routines to
// the thread's start, which then reports the status.
struct ProgramEnd {
  int status;
};

thread_local bool t_fatal = false;  // the run-time failure path is running on this thread
std::function<void(int)> g_fatal_exit;  // ends the process after a run-time failure

bool on_program_thread() { return std::this_thread::get_id() == state().program_thread; }

std::string end_caption() {
  std::string c = caption(frame_window());
  return c.empty() ? std::string("Tessaro") : c;
}

void end_dialog(int status) {
  if (exit_mode() != ExitMode::Prompt) return;
  const std::string text = "Programm beendet mit Status " + std::to_string(status) + ".";
  message_box(frame_window(), text, end_caption(), MB_OK);
}

[[noreturn]] void exit_process(int status) {
  std::fflush(nullptr);
  std::_Exit(status);
}

void install_handlers() {
  rt::set_stop_handler([](int status) {
    if (on_program_thread()) {
      if (t_fatal) {
        // A run-time failure may come from a trap inside any routine, where unwinding is
        // not possible: the process ends here, after the end dialog.
        end_dialog(status);
        if (g_fatal_exit) g_fatal_exit(status);
        exit_process(status);
      }
      throw ProgramEnd{status};
    }
    exit_process(status);
  });
  rt::set_fatal_presenter([](std::string_view message) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    if (!on_program_thread()) {
      log_line("fatal: " + std::string(message));
      return;
    }
    t_fatal = true;
    rt::disable_fp_traps();
    message_box(frame_window(), rt::utf8_to_cp1252(message), end_caption(), MB_OK | MB_ICONHAND);
  });
}

}  // namespace

void set_fatal_exit(std::function<void(int)> f) { g_fatal_exit = std::move(f); }

int program_body(const std::function<int()>& program) {
  state().program_thread = std::this_thread::get_id();
  rt::enable_fp_traps();
  int status = 0;
  try {
    status = program();
    rt::run_exit_hooks();
    rt::close_all();
  } catch (const ProgramEnd& e) {
    status = e.status;
  } catch (const std::exception& e) {
    // An error no routine handled ends the program with a message and status 1; its own
    // (English) text stays on standard error for diagnosis.
    std::fprintf(stderr, "%s\n", e.what());
    rt::disable_fp_traps();
    const std::string text = "Das Programm wurde wegen eines Fehlers beendet: " + sys::exception_text(e);
    message_box(frame_window(), rt::cp850_to_cp1252(text), end_caption(), MB_OK | MB_ICONHAND);
    status = 1;
  }
  rt::disable_fp_traps();
  end_dialog(status);
  return status;
}

}  // namespace detail

using namespace detail;

int run_program(const std::function<int()>& program) {
  const char* env = std::getenv("TES_BACKEND");
  std::string which = env ? env : "";
  if (which.empty()) {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    which = ((d && *d) || (w && *w)) ? "sdl" : "headless";
  }
  install_handlers();
  if (which == "headless") {
    std::string error;
    std::unique_ptr<BackendHooks> h = make_headless(error);
    if (!h) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
    state().hooks = std::move(h);
    // A headless run shows its pixels only in the dumps of its script: without a shot
    // command no one sees them, and the canvas keeps only its text cells.
    skip_unseen_drawing();
    int status = 0;
    std::thread t([&] { status = program_body(program); });
    t.join();
    return status;
  }
  if (which != "sdl") {
    std::fprintf(stderr, "TES_BACKEND must be sdl or headless, not \"%s\"\n", which.c_str());
    return 2;
  }
  std::string error;
  if (!sdl_available(error)) {
    std::fprintf(stderr, "no display for the sdl backend: %s\n", error.c_str());
    return 1;
  }
  return sdl_run(program);
}

void end_program(int status) { rt::stop(status); }

}  // namespace qw
