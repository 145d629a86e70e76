// The position lock of a calculation program. The process remembers the lock it holds;
// every end of the program other than the unlock in the hand-over writer releases it (the
// release runs from the run-time's exit hooks and allocates nothing), and hands the batch
// on to the batch program, unless the program declared the hand-over of its lock to the
// next program. A release that fails is reported (a box, or at the end a line on standard
// error): the record then names a program that has ended, and the next user's lock takes
// it over.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tes {

// Tests and takes the lock of position `pos` in the current project (path 2) for the
// current user. 0 when held now: made, already this user's, or taken over from a program
// of this machine that no longer runs (then a notice box names its user and since when).
// Otherwise, with the message for the user in `why`: 1 when another user holds it,
// kLockUnreadable when its lock record cannot be read, kLockWriteProtected when the
// project cannot be written, kLockFailed when the record cannot be made.
inline constexpr std::int32_t kLockUnreadable = 2;
inline constexpr std::int32_t kLockWriteProtected = 3;
inline constexpr std::int32_t kLockFailed = 4;
std::int32_t Lock_current_position(std::int32_t pos, std::string* why = nullptr);
// Releases the position's lock in the current project and forgets it.
void Unlock_current_position(std::int32_t pos);
// The lock stays when the program ends (the design program hands it to the detailing
// program, which takes it over as the same user); its record is marked as kept, so that
// nobody takes it for the lock of a program that ended. False, after a box naming the
// record and the reason, when the record cannot be marked: the lock is then released at
// the end like any other.
bool keep_position_lock();
// Releases a remembered lock now, kept or not (a failed start of the next program).
void release_position_lock();
bool position_lock_held();

// The message that the project `folder` cannot be written, with what that means here.
std::string write_protected_text(std::string_view folder, std::string_view consequence);

// The next program was started by the chaining: an end from now on only releases the
// lock and starts nothing.
void position_end_chained();

}  // namespace tes
