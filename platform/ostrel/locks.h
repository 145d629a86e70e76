// Position locks: one lock record per position in the folder LOCKS of the project folder,
// named by the position number in four digits. A record belongs to a user and outlives the
// process that made it, so that one program can hand its lock to the next. Each record
// made and each one removed by UnLockPosition is an event of the notification log
// ("LockPosition" or "UnLockPosition", the number and the folder).
//
// A record is a text of lines ended by a line feed:
//   1  the user name
//   2  the host name of the machine the program ran on
//   3  the process id
//   4  the time the record was made, "YYYY-MM-DD hh:mm:ss"
//   5  the process's start time (sys::ProcessId::start)
//   6  "kept" when the program handed the lock to the next program (keep_lock_record)
// Records of an earlier version end after line 4. Whether its program still runs is judged
// only on the host that wrote it (judge_holder): a record of this host whose process is gone
// is stale, and the next user's LockPosition takes it over. A record of another host, one
// without a start time (an earlier version: it cannot be told from a live one) and a kept
// record are never stale; they wait for their user, as every record did before.
//
// The in-use mark of a position (the user's name in its plan record) has a companion record
// of the same form in LOCKS, named by the position number and ".use": written before the
// mark is set and removed when it is cleared, it tells whether the marking program runs.
//
// Every change of a record in a folder LOCKS happens under the advisory lock of that folder,
// so that a record is made or a stale one taken over by one program only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rt/chars.h"

namespace ostrel {

// flag = 1 when another user holds the position (an unreadable record counts as another
// user's), else 0. `folder` is the logical project folder (zero byte or blanks end it).
void IsPositionLocked(std::int32_t pos, std::int32_t& flag, std::string_view folder);
// 0 when the record was made, taken over from a program that no longer runs, or is already
// this user's; 1 when another user holds it or the record cannot be made.
std::int32_t LockPosition(std::int32_t pos, std::string_view user, std::string_view folder);
// Removes the record when it is this user's; another user's record stays.
void UnLockPosition(std::int32_t pos, std::string_view folder);

// Who holds the position: free, this user, another user, or a record that cannot be read
// (which counts as another user's).
enum class LockState { Free, Mine, Other, Unreadable };
LockState lock_state(std::int32_t pos, std::string_view folder);

// The holder a record names.
struct Holder {
  std::string user, host, since;  // since: as line 4 holds it
  long pid = 0;
  unsigned long long start = 0;
  bool identified = false;  // the record carries host, process id and start time
  bool kept = false;
};
// Reads a record's text; false when it has no complete first line.
bool parse_holder(std::string_view text, Holder& out);
// A record's text for `user`, naming the running process; 0 or the system's reason when
// the process's start time cannot be read.
int holder_text(std::string_view user, std::string& out, bool kept = false);

// Whether the program of a record still runs, as far as this host can tell.
enum class Liveness { Running, Gone, Unknown, Kept };
// The start time of a process, as sys::process_start_time gives it (tests give others).
using StartTimeOf = int (*)(long pid, unsigned long long& start);
// Gone only for a record of `this_host` with a start time whose process has ended (ESRCH)
// or whose id now belongs to a process with another start time; a process table that
// cannot be read tells nothing (Unknown).
Liveness judge_holder(const Holder& h, std::string_view this_host, StartTimeOf start_time_of);

// The outcome of taking a lock or an in-use companion record.
struct TakeResult {
  enum Kind { Made, Mine, TakenOver, Other, Unreadable, Failed } kind = Failed;
  Holder holder;      // the other or former holder (Other, TakenOver)
  std::string file;   // the logical path of the record (Failed, Unreadable)
  int error = 0;      // the system's reason (Failed; Unreadable: 0 when its contents are no record)
  bool ok() const { return kind == Made || kind == Mine || kind == TakenOver; }
};
TakeResult take_position_lock(std::int32_t pos, std::string_view user, std::string_view folder);
// Marks this user's record of `pos` as handed to the next program: Mine, or Failed.
TakeResult keep_lock_record(std::int32_t pos, std::string_view folder);

// The companion of an in-use mark: `mark_user` is the name the plan record holds (blank
// when none). Made (or Mine) when the mark may be set for `user`; TakenOver when another
// user's mark was left by a program of this host that no longer runs; Other when that
// user's program runs or cannot be judged (no companion, another host, an earlier version).
TakeResult take_in_use_record(std::int32_t pos, std::string_view user, std::string_view mark_user,
                              std::string_view folder);
// Removes the companion when it is this user's.
void clear_in_use_record(std::int32_t pos, std::string_view folder);
// The holder of another user's mark `mark_user` as far as its companion tells.
Holder in_use_holder(std::int32_t pos, std::string_view mark_user, std::string_view folder);

// German texts for the boxes about a holder: the holder named with since when, the message
// that another user holds the position, the notice of a takeover, and the system's reason
// for a record that failed.
std::string holder_description(const Holder& h);
std::string position_held_text(const Holder& h);
std::string takeover_notice(std::int32_t pos, const Holder& former);
// The message for a record of position `pos` that could not be made (a Failed result).
std::string take_failed_text(std::int32_t pos, const TakeResult& r);

// UnLockPosition with its outcome: 0 when the record is gone or is not this user's, else
// the system's reason (the record then stays).
int unlock_position(std::int32_t pos, std::string_view folder);

// Host path of the lock record of a position (for the release at program end), and its
// logical path (for messages).
std::string lock_record_path(std::int32_t pos, std::string_view folder);
std::string lock_record_file(std::int32_t pos, std::string_view folder);
// Removes the record at `host_path` when its first line is `user`; `removed` (when given)
// tells whether it did. 0, or the system's reason when the record could not be read or
// removed. Allocates nothing, so that it may run on any end of the program.
int release_lock_record(const std::string& host_path, std::string_view user, bool* removed = nullptr) noexcept;

}  // namespace ostrel
