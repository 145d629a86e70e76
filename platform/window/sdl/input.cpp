/*
 * Copies SDL key and text events into a DisplayEvent and tells by its result whether it did, so
 * SdlDisplay::next_event goes on to the other kinds itself.
 */
#include "window/sdl/input.h"

namespace qw::detail {

bool key_event(const SDL_Event& e, DisplayEvent& out) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out.kind = e.type == SDL_KEYDOWN ? DisplayEvent::Kind::KeyDown : DisplayEvent::Kind::KeyUp;
      out.scancode = static_cast<int>(e.key.keysym.scancode);
      out.mod = e.key.keysym.mod;
      return true;
    case SDL_TEXTINPUT:
      out.kind = DisplayEvent::Kind::Text;
      out.text = e.text.text;
      return true;
    default:
      return false;
  }
}

}  // namespace qw::detail
