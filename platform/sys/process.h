// Starting programs and the user's name.
//
// A program is named by a bare name: letters, digits and "_", trailing blanks and a
// ".EXE" of any case dropped. It is looked up, ignoring case, in the program folder (the
// folder of the running executable, where every program of the suite is built or
// installed) and started with an argument vector, never through a shell.
//
// Test mode: with a recorder set (set_spawn_recorder) or the environment variable
// TES_SPAWN_LOG naming a file, nothing is started; each start is recorded as its argument
// vector: the program's file name, then the arguments. In the log file one start is one
// line, its fields separated by a tab, with tab, line end and backslash written as "\t",
// "\n" and "\\".
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

enum SpawnStatus : int {
  SPAWN_OK = 0,
  SPAWN_BAD_NAME = 1,   // not a bare program name
  SPAWN_NOT_FOUND = 2,  // no such program in the program folder
  SPAWN_FAILED = 3,     // the system could not start it
};

// The folder of the running executable ("." when it cannot be found).
std::string executable_folder();

// The program folder; set_program_folder("") returns to the running executable's folder.
std::string program_folder();
void set_program_folder(std::string folder);

// The host path of the program `name` names; a SpawnStatus.
int resolve_program(std::string_view name, std::string& host);

// Starts the program detached (its own session; nobody waits for it).
int spawn(std::string_view name, const std::vector<std::string>& args);

// A started program that is waited for later.
struct Process {
  int pid = -1;           // -1: not running (or recorded in test mode)
  bool recorded = false;  // test mode: recorded instead of started
};
int spawn_process(std::string_view name, const std::vector<std::string>& args, Process& out);
// Starts a command of the system (not a program of the suite, e.g. a print command):
// argv[0] is a path when it holds a "/", else it is looked up in the folders of PATH;
// started with `argv` as it stands, never through a shell, and waited for with
// wait_process. Test mode records it like every start. A SpawnStatus (SPAWN_BAD_NAME for
// an empty vector).
int spawn_command(const std::vector<std::string>& argv, Process& out);
// Waits for the program's end and returns its exit status (128 + signal number when a
// signal ended it, 0 for a recorded start, -1 when there is nothing to wait for, also
// when the program's end was already collected elsewhere).
int wait_process(Process& p);
// Starts and waits: the status of the start; `exit_status` receives the program's.
int spawn_wait(std::string_view name, const std::vector<std::string>& args, int& exit_status);

using SpawnRecorder = std::function<void(const std::vector<std::string>& argv)>;
void set_spawn_recorder(SpawnRecorder recorder);  // an empty function ends the test mode

// The user's login name; the environment variable TES_USER overrides it (tests).
std::string user_name();

// Process identity on this machine, for records that must tell whether the program that
// wrote them still runs. A process is named by its id and its start time (clock ticks
// since the machine started, as the kernel's process table gives it): an id that a later
// process uses again comes with another start time.
struct ProcessId {
  long pid = 0;
  unsigned long long start = 0;
};
// This machine's name ("" when the system does not tell it).
std::string host_name();
// The start time of process `pid`: 0, ESRCH when no such process runs (an ended process
// that its parent has not yet collected counts as ended), or the system's reason why the
// process table could not be read.
int process_start_time(long pid, unsigned long long& start);
// The running process: 0 or the system's reason.
int this_process(ProcessId& out);

}  // namespace sys
