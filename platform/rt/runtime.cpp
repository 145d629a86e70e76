// Clock, command-line arguments, exit hooks and the program stop.
//
// Program end: stop() runs the exit hooks (the last registered first; each hook is taken
// off the list before it runs, so a hook that stops the program again does not run twice
// and the remaining hooks still run), flushes and closes every unit, then calls the stop
// handler, or std::exit when none is set (also when the handler returns). A normal return
// from main runs the hooks and closes the units too, from an atexit handler. A stop that
// comes while the process is already exiting ends it with std::_Exit after its hooks ran.
#include "rt/runtime.h"

#include <time.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

#include "rt/codepage.h"
#include "rt/units.h"
#include "rt/units_impl.h"

namespace rt {

namespace {

struct State {
  std::mutex m;
  std::function<DateTime()> clock;
  std::vector<std::string> args;
  std::vector<std::pair<int, ExitHook>> hooks;
  int next_hook = 1;
  std::function<void(int)> stop_handler;
};

State& state() {
  static State* s = new State;  // never destroyed: used while the process exits
  return *s;
}

std::atomic<bool> g_exiting{false};

void at_exit() {
  g_exiting.store(true);
  run_exit_hooks();
  close_all();
}

DateTime system_clock() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  DateTime t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec;
  t.hundredth = static_cast<int>(ts.tv_nsec / 10'000'000);
  return t;
}

}  // namespace

DateTime now() {
  std::function<DateTime()> clock;
  {
    State& s = state();
    std::lock_guard lock(s.m);
    clock = s.clock;
  }
  return clock ? clock() : system_clock();
}

void set_clock(std::function<DateTime()> clock) {
  State& s = state();
  std::lock_guard lock(s.m);
  s.clock = std::move(clock);
}

double seconds_of_day() {
  const DateTime t = now();
  return t.hour * 3600.0 + t.minute * 60.0 + t.second + t.hundredth / 100.0;
}

std::string argument_cp1252(std::string_view argument) {
  // Valid UTF-8 is exactly what decodes and encodes back to the same bytes: a bad or
  // overlong sequence decodes to a replacement character and so comes back different.
  const bool utf8 = utf8_encode(utf8_decode(argument)) == argument;
  return utf8 ? utf8_to_cp1252(argument) : std::string(argument);
}

void set_args(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 0; i < argc && argv && argv[i]; ++i) args.push_back(argument_cp1252(argv[i]));
  State& s = state();
  std::lock_guard lock(s.m);
  s.args = std::move(args);
}

int arg_count() {
  State& s = state();
  std::lock_guard lock(s.m);
  return s.args.empty() ? 0 : static_cast<int>(s.args.size()) - 1;
}

std::string arg(int i) {
  State& s = state();
  std::lock_guard lock(s.m);
  if (i < 0 || static_cast<std::size_t>(i) >= s.args.size()) return {};
  return s.args[static_cast<std::size_t>(i)];
}

void get_arg(int i, CharsRef out) { out = arg(i); }

namespace detail {

void ensure_exit_handler() {
  static std::once_flag registered;
  std::call_once(registered, [] { std::atexit(at_exit); });
}

}  // namespace detail

int add_exit_hook(ExitHook hook) {
  detail::ensure_exit_handler();
  State& s = state();
  std::lock_guard lock(s.m);
  const int id = s.next_hook++;
  s.hooks.emplace_back(id, std::move(hook));
  return id;
}

void remove_exit_hook(int id) {
  State& s = state();
  std::lock_guard lock(s.m);
  std::erase_if(s.hooks, [id](const auto& h) { return h.first == id; });
}

void run_exit_hooks() {
  State& s = state();
  for (;;) {
    ExitHook hook;
    {
      std::lock_guard lock(s.m);
      if (s.hooks.empty()) return;
      hook = std::move(s.hooks.back().second);
      s.hooks.pop_back();
    }
    try {
      if (hook) hook();
    } catch (...) {
      // A failing hook must not keep the others from running.
    }
  }
}

void set_stop_handler(std::function<void(int status)> handler) {
  State& s = state();
  std::lock_guard lock(s.m);
  s.stop_handler = std::move(handler);
}

void stop(int status) {
  run_exit_hooks();
  close_all();
  if (!g_exiting.exchange(true)) {
    std::function<void(int)> handler;
    {
      State& s = state();
      std::lock_guard lock(s.m);
      handler = s.stop_handler;
    }
    if (handler) handler(status);
    std::exit(status);
  }
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace rt
