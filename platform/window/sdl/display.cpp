// The display module: the SDL window, its textures and events (see window/sdl_display.h).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "window/sdl/input.h"
#include "window/sdl_display.h"

namespace qw::detail {
namespace {

// Wraps one window with its renderer, textures and cursors. The order is open, create_window,
// set_images, then present as often as needed, and close last.
class SdlDisplay : public Display {
 public:
  bool open(std::string& error) override {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      error = SDL_GetError();
      return false;
    }
    // Without a reachable display SDL falls back to drivers that draw into memory only:
    // the program would run with nobody able to see or end it. Such a driver is taken
    // only when it was asked for by name.
    const char* v = std::getenv("SDL_VIDEODRIVER");
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    // A name SDL chose by itself must be x11 or wayland. SDL_Quit undoes the successful SDL_Init,
    // because the caller drops the display after a false.
    if (!(v && *v) && name != "x11" && name != "wayland") {
      error = "the display cannot be reached (SDL chose the '" + name + "' driver)";
      SDL_Quit();
      return false;
    }
    // Reserves an event type of its own, so that next_event can tell a wake from other events.
    wake_event_ = SDL_RegisterEvents(1);
    return true;
  }

  // Asks for the first display only. A size of 0 by 0 means unknown, and the Sdl constructor then
  // keeps its defaults.
  void screen_size(int& w, int& h) override {
    SDL_DisplayMode dm;
    if (SDL_GetCurrentDisplayMode(0, &dm) == 0) {
      w = dm.w;
      h = dm.h;
    } else {
      w = h = 0;
    }
  }

  // Called from other threads to end a wait in next_event early; SDL allows SDL_PushEvent from any
  // thread.
  void wake() override {
    SDL_Event e{};
    e.type = wake_event_;
    SDL_PushEvent(&e);
  }

  // False means that no event came in time. An event of no interest still gives true, with the
  // default kind, so a caller draining the queue does not stop at it.
  bool next_event(DisplayEvent& out, int timeout_ms) override {
    SDL_Event e;
    if ((timeout_ms > 0 ? SDL_WaitEventTimeout(&e, timeout_ms) : SDL_PollEvent(&e)) == 0) return false;
    // Clears what an earlier event left in out.
    out = DisplayEvent{};
    // The type is known only at run time, so it cannot be a case label below.
    if (e.type == wake_event_) {
      out.kind = DisplayEvent::Kind::Wake;
      return true;
    }
    if (key_event(e, out)) return true;
    switch (e.type) {
      case SDL_QUIT:
        out.kind = DisplayEvent::Kind::Quit;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) out.kind = DisplayEvent::Kind::Close;
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.kind = DisplayEvent::Kind::FocusLost;
        else if (e.window.event == SDL_WINDOWEVENT_RESTORED) out.kind = DisplayEvent::Kind::Restored;
        else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) out.kind = DisplayEvent::Kind::Exposed;
        break;
      case SDL_MOUSEMOTION:
        out.kind = DisplayEvent::Kind::Motion;
        out.x = e.motion.x;
        out.y = e.motion.y;
        // A motion event carries the state of the buttons itself.
        held(e.motion.state, out);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        out.kind = e.type == SDL_MOUSEBUTTONDOWN ? DisplayEvent::Kind::ButtonDown : DisplayEvent::Kind::ButtonUp;
        out.x = e.button.x;
        out.y = e.button.y;
        out.button = e.button.button == SDL_BUTTON_LEFT    ? DisplayEvent::Button::Left
                     : e.button.button == SDL_BUTTON_RIGHT ? DisplayEvent::Button::Right
                                                           : DisplayEvent::Button::Other;
        // A button event names only the button that changed, so the state of the others is asked
        // for.
        held(SDL_GetMouseState(nullptr, nullptr), out);
        break;
      default:
        break;
    }
    return true;
  }

  bool clipboard_set(const std::string& utf8) override { return SDL_SetClipboardText(utf8.c_str()) == 0; }
  // False leaves utf8 unchanged; SDL also reports an empty clipboard text as none.
  bool clipboard_get(std::string& utf8) override {
    if (!SDL_HasClipboardText()) return false;
    char* t = SDL_GetClipboardText();
    if (!t) return false;
    utf8 = t;
    // SDL hands the string over to the caller, who must release it with SDL_free.
    SDL_free(t);
    return true;
  }

  bool create_window(const std::string& title_utf8, int w, int h) override {
    // Created hidden, so nothing appears until show(true), after title and images are set.
    window_ = SDL_CreateWindow(title_utf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_HIDDEN);
    if (!window_) {
      std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
      return false;
    }
    // Index -1 takes the first driver that fits; the software renderer is the fallback. If both
    // fail, renderer_ stays null and present draws nothing.
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    wait_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    // SDL sends SDL_TEXTINPUT only while text input is on, and key_event turns those events into
    // text.
    SDL_StartTextInput();
    return true;
  }
  void set_title(const std::string& utf8) override { SDL_SetWindowTitle(window_, utf8.c_str()); }
  void set_window_size(int w, int h) override { SDL_SetWindowSize(window_, w, h); }
  void show(bool visible) override {
    if (visible) SDL_ShowWindow(window_);
    else SDL_HideWindow(window_);
  }
  void set_wait_cursor(bool wait) override { SDL_SetCursor(wait ? wait_ : arrow_); }

  // Sizes are in canvas pixels, before scaling. Needs the renderer, so create_window comes first.
  // A bar height of 0 means no bar texture.
  void set_images(int w, int h, int bar_h) override {
    if (tex_) SDL_DestroyTexture(tex_);
    if (bar_tex_) SDL_DestroyTexture(bar_tex_);
    tex_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h);
    bar_tex_ = bar_h > 0 ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, bar_h) : nullptr;
    w_ = w;
    h_ = h;
    bar_h_ = bar_h;
  }

  // canvas must hold w_ * h_ pixels and bar w_ * bar_h_, as given to set_images. A null bar leaves
  // the previous bar image in its texture.
  void present(const std::uint32_t* canvas, const std::uint32_t* bar, int scale) override {
    if (!renderer_ || !tex_) return;
    // The third size argument is the length of a row in bytes, at four bytes a pixel.
    SDL_UpdateTexture(tex_, nullptr, canvas, w_ * 4);
    if (bar && bar_tex_) SDL_UpdateTexture(bar_tex_, nullptr, bar, w_ * 4);
    SDL_RenderClear(renderer_);
    if (bar_tex_) {
      const SDL_Rect br{0, 0, w_ * scale, bar_h_ * scale};
      SDL_RenderCopy(renderer_, bar_tex_, nullptr, &br);
    }
    // The canvas sits below the bar. With 640 by 400, a bar of 20 and scale 2, the bar fills 1280
    // by 40 at the top and the canvas 1280 by 800 from y = 40.
    const SDL_Rect dst{0, bar_h_ * scale, w_ * scale, h_ * scale};
    SDL_RenderCopy(renderer_, tex_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
  }

  // Goes from the dependent objects to their owners: textures, renderer, window. Destroying the
  // renderer first would free its textures and leave the pointers dangling. The pointers are
  // cleared, so a second call finds nothing to destroy.
  void close() override {
    for (SDL_Texture* t : {tex_, bar_tex_}) {
      if (t) SDL_DestroyTexture(t);
    }
    tex_ = bar_tex_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    for (SDL_Cursor* c : {arrow_, wait_}) {
      if (c) SDL_FreeCursor(c);
    }
    arrow_ = wait_ = nullptr;
    SDL_Quit();
  }

 private:
  // Takes the modifiers from SDL's current state, as mouse events do not carry them. Left and
  // right keys count alike.
  static void held(std::uint32_t buttons, DisplayEvent& out) {
    const SDL_Keymod m = SDL_GetModState();
    out.left_held = (buttons & SDL_BUTTON_LMASK) != 0;
    out.right_held = (buttons & SDL_BUTTON_RMASK) != 0;
    out.shift = (m & KMOD_SHIFT) != 0;
    out.ctrl = (m & KMOD_CTRL) != 0;
  }

  std::uint32_t wake_event_ = 0;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* tex_ = nullptr;
  SDL_Texture* bar_tex_ = nullptr;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* wait_ = nullptr;
  int w_ = 0, h_ = 0, bar_h_ = 0;
};

}  // namespace
}  // namespace qw::detail

// sdl_available looks this function up by name with dlsym, so it needs C linkage and must be
// exported. The caller owns the object.
extern "C" __attribute__((visibility("default"))) qw::detail::Display* tes_window_sdl_display() {
  return new qw::detail::SdlDisplay();
}
