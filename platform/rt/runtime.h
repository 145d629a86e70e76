// Run-time services: time of day, command-line arguments, program stop and exit hooks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "rt/chars.h"

namespace rt {

struct DateTime {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0, hundredth = 0;
};

// The current local time. A test or the headless window backend may replace the clock
// (a virtual clock makes the status line repeatable).
DateTime now();
void set_clock(std::function<DateTime()> clock);  // empty function: the system clock
// Seconds since midnight with hundredths, from now().
double seconds_of_day();

// Command-line arguments, handed to the program as code page 1252 bytes (what the original
// got on Windows); the program converts to code page 850 where it needs to.
void set_args(int argc, char** argv);
// One argument as code page 1252: an argument that is valid UTF-8 (typed in a shell) is
// converted from UTF-8 (a character 1252 lacks becomes '?'); any other is taken as 1252
// bytes already (a caller that handed the bytes through unconverted). set_args uses it;
// a tool that parses its command line itself uses it for the texts it shows or looks up.
std::string argument_cp1252(std::string_view argument);
int arg_count();  // number of arguments after the program name
std::string arg(int i);  // i = 0 the program name, 1.. the arguments; "" when absent
void get_arg(int i, CharsRef out);

// Exit hooks run, in reverse order of registration, on every program end through
// stop() or fatal(), and on a normal return from main.
using ExitHook = std::function<void()>;
int add_exit_hook(ExitHook hook);
void remove_exit_hook(int id);
void run_exit_hooks();

// How the program actually ends once hooks ran and units are closed. The window library
// installs one that stops its threads in order; the default calls std::exit.
void set_stop_handler(std::function<void(int status)> handler);

// Normal program stop with an exit status: runs the exit hooks, flushes and closes every
// open unit, then ends the program.
[[noreturn]] void stop(int status = 0);

}  // namespace rt
