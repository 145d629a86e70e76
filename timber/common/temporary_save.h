// The position handling the timber input programs share: the temporary save, the release
// of a position that is not listed, and the box of a record that could not be read or
// written.
#pragma once

#include <cstdint>

namespace tes {

// The box shown when ARB1 cannot be read (reading) or written; nothing is saved after it.
void arb1_failed_box(bool reading);
// The temporary save in the middle of the pages: the record into ARB1 by `write` (its
// status, 0 when written) and the position saved with the page reached. A record that was
// not written completely does not replace the stored one: the box tells so.
void temporary_save(std::int32_t (*write)());
// Gives the current position back (its lock in the project folder, path slot 2) when the
// listing step writes no listing.
void release_current_position();

}  // namespace tes
