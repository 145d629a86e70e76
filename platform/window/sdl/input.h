// SDL keyboard and text events as display events (the display module and its tests).
#pragma once

#include <SDL_events.h>

#include "window/sdl_display.h"

namespace qw::detail {

// A key-down, key-up or text-input event; false for other events.
bool key_event(const SDL_Event& e, DisplayEvent& out);

}  // namespace qw::detail
