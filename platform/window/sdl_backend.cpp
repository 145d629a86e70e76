// The SDL backend: a real window. The process main thread owns SDL: it polls events,
// turns them into raw messages, runs the requests of the program thread (clipboard) and
// presents the canvas, with the menu bar drawn above it, whenever either changed.
#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

#include "rt/codepage.h"
#include "rt/fpenv.h"
#include "window/menu_bar.h"
#include "window/sdl_input.h"
#include "window/window_state.h"

namespace qw::detail {
namespace {

class Sdl : public BackendHooks {
 public:
  Sdl() {
    rt::FpGuard g;
    SDL_DisplayMode dm;
    if (SDL_GetCurrentDisplayMode(0, &dm) == 0) {
      screen_w_ = dm.w;
      screen_h_ = dm.h;
    }
    wake_event_ = SDL_RegisterEvents(1);
  }

  Backend kind() const override { return Backend::Sdl; }
  void window_changed() override {
    dirty_ = true;
    wake();
  }
  bool clipboard_set(const std::string& utf8) override {
    return on_main([&] {
      rt::FpGuard g;
      return SDL_SetClipboardText(utf8.c_str()) == 0;
    });
  }
  bool clipboard_get(std::string& utf8) override {
    return on_main([&] {
      rt::FpGuard g;
      if (!SDL_HasClipboardText()) return false;
      char* t = SDL_GetClipboardText();
      if (!t) return false;
      utf8 = t;
      SDL_free(t);
      return true;
    });
  }
  int screen_height() override { return screen_h_; }
  void beep() override {
    std::fputs("\a", stderr);
    log_line("beep");
  }

  void wake() {
    rt::FpGuard g;
    SDL_Event e{};
    e.type = wake_event_;
    SDL_PushEvent(&e);
  }

  // Runs `f` on the display thread and gives its result.
  bool on_main(const std::function<bool()>& f) {
    if (std::this_thread::get_id() == main_id_) return f();
    auto task = std::make_shared<std::packaged_task<bool()>>(f);
    std::future<bool> result = task->get_future();
    {
      std::lock_guard<std::mutex> lock(req_mu_);
      requests_.push_back([task] { (*task)(); });
    }
    wake();
    return result.get();
  }

  int run(const std::function<int()>& program) {
    main_id_ = std::this_thread::get_id();
    std::atomic<bool> done{false};
    std::atomic<int> fatal_status{-1};
    int status = 0;
    set_fatal_exit([this, &fatal_status](int st) {
      fatal_status = st;
      wake();
      for (;;) std::this_thread::sleep_for(std::chrono::hours(1));  // the display thread ends the process
    });
    std::thread t([&] {
      status = program_body(program);
      done = true;
      wake();
    });
    while (!done && fatal_status < 0) {
      SDL_Event e;
      bool got;
      {
        rt::FpGuard g;
        got = SDL_WaitEventTimeout(&e, 15) != 0;
      }
      while (got) {
        handle(e);
        rt::FpGuard g;
        got = SDL_PollEvent(&e) != 0;
      }
      run_requests();
      sync_window();
      present();
    }
    run_requests();
    if (fatal_status >= 0) {
      destroy();
      {
        rt::FpGuard g;
        SDL_Quit();
      }
      std::fflush(nullptr);
      std::_Exit(fatal_status);
    }
    t.join();
    destroy();
    rt::FpGuard g;
    SDL_Quit();
    return status;
  }

 private:
  void run_requests() {
    std::vector<std::function<void()>> r;
    {
      std::lock_guard<std::mutex> lock(req_mu_);
      r.swap(requests_);
    }
    for (auto& f : r) f();
  }

  void destroy() {
    rt::FpGuard g;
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
  }

  // Window state from the library's model: created when the frame is first shown.
  void sync_window() {
    if (!dirty_.exchange(false)) return;
    rt::FpGuard g;
    std::string title;
    bool visible;
    int w, h;
    Cursor cur;
    Handle menu;
    {
      std::lock_guard<std::mutex> lock(state().mu);
      title = state().frame.caption;
      visible = state().frame.visible;
      w = state().xpixels;
      h = state().ypixels;
      cur = state().cursor;
      menu = state().frame.menu;
      bar_items_ = menu_of(menu) ? menu_of(menu)->items : std::vector<MenuItem>{};
      bar_active_ = state().menu_title;
    }
    has_menu_ = menu != 0;
    const int bar = has_menu_ ? kBarHeight : 0;
    if (!window_ && !visible) return;
    if (!window_) {
      scale_ = 1;
      while (screen_w_ > 0 && (scale_ + 1) * w <= screen_w_ * 9 / 10 && (scale_ + 1) * (h + bar) <= screen_h_ * 9 / 10) ++scale_;
      window_ = SDL_CreateWindow(rt::cp1252_to_utf8(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 w * scale_, (h + bar) * scale_, SDL_WINDOW_HIDDEN);
      if (!window_) {
        std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
        return;
      }
      renderer_ = SDL_CreateRenderer(window_, -1, 0);
      if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
      arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
      wait_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
      SDL_StartTextInput();
    }
    SDL_SetWindowTitle(window_, rt::cp1252_to_utf8(title).c_str());
    if (w != tex_w_ || h != tex_h_ || bar != bar_h_) {
      if (tex_) SDL_DestroyTexture(tex_);
      if (bar_tex_) SDL_DestroyTexture(bar_tex_);
      tex_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h);
      bar_tex_ = bar > 0 ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, bar) : nullptr;
      tex_w_ = w;
      tex_h_ = h;
      bar_h_ = bar;
      SDL_SetWindowSize(window_, w * scale_, (h + bar) * scale_);
      shown_version_ = 0;
    }
    if (visible) SDL_ShowWindow(window_);
    else SDL_HideWindow(window_);
    SDL_SetCursor(cur == Cursor::Wait ? wait_ : arrow_);
    draw_bar();
    bar_changed_ = true;
    shown_version_ = 0;  // the canvas may be a new one of the same size
  }

  void draw_bar() {
    titles_.clear();
    if (bar_h_ == 0) return;
    bar_ = std::make_unique<Canvas>(tex_w_, bar_h_);
    draw_menu_bar(*bar_, bar_items_, bar_active_);
    titles_ = bar_title_spans(bar_items_);
  }

  void present() {
    if (!window_ || !renderer_ || !tex_) return;
    const std::shared_ptr<Canvas> held = shared_canvas();
    Canvas& cv = *held;
    if (cv.version() == shown_version_ && !bar_changed_) return;
    if (cv.width() != tex_w_ || cv.height() != tex_h_) {
      dirty_ = true;
      return;
    }
    rt::FpGuard g;
    shown_version_ = cv.snapshot(pixels_);
    SDL_UpdateTexture(tex_, nullptr, pixels_.data(), tex_w_ * 4);
    if (bar_ && bar_tex_) {
      std::vector<Pixel> bp;
      bar_->snapshot(bp);
      SDL_UpdateTexture(bar_tex_, nullptr, bp.data(), tex_w_ * 4);
    }
    SDL_RenderClear(renderer_);
    if (bar_tex_) {
      const SDL_Rect br{0, 0, tex_w_ * scale_, bar_h_ * scale_};
      SDL_RenderCopy(renderer_, bar_tex_, nullptr, &br);
    }
    const SDL_Rect dst{0, bar_h_ * scale_, tex_w_ * scale_, tex_h_ * scale_};
    SDL_RenderCopy(renderer_, tex_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
    bar_changed_ = false;
  }

  // The pointer over the menu bar (y < 0): a press on a title opens its popup through the
  // program's menu mode; true when the event belonged to the bar.
  bool menu_mouse(int x, int y, bool press) {
    if (!has_menu_ || y >= 0) return false;
    if (!press) return true;
    for (std::size_t i = 0; i < titles_.size(); ++i) {
      if (x >= titles_[i].first && x < titles_[i].second) {
        state().queue.push(Message{frame_window(), WM_SYSCOMMAND, SC_MOUSEMENU, static_cast<std::intptr_t>(i)});
      }
    }
    return true;
  }

  std::uintptr_t mouse_flags(std::uint32_t buttons) const {
    const SDL_Keymod m = SDL_GetModState();
    return ((buttons & SDL_BUTTON_LMASK) ? MK_LBUTTON : 0) | ((buttons & SDL_BUTTON_RMASK) ? MK_RBUTTON : 0) |
           ((m & KMOD_SHIFT) ? MK_SHIFT : 0) | ((m & KMOD_CTRL) ? MK_CONTROL : 0);
  }

  void handle(const SDL_Event& e) {
    rt::FpGuard g;
    if (e.type == wake_event_) return;
    if (translate_key_event(e, keyboard_)) return;
    switch (e.type) {
      case SDL_QUIT:
        state().queue.push(Message{frame_window(), WM_SYSCOMMAND, SC_CLOSE, 0});
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
          state().queue.push(Message{frame_window(), WM_SYSCOMMAND, SC_CLOSE, 0});
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          keyboard_.reset();
        } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
          state().queue.push(Message{frame_window(), WM_SYSCOMMAND, SC_RESTORE, 0});
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
          bar_changed_ = true;
        }
        break;
      case SDL_MOUSEMOTION: {
        const int x = e.motion.x / scale_, y = e.motion.y / scale_ - bar_h_;
        if (menu_mouse(x, y, false)) break;
        const bool l = (e.motion.state & SDL_BUTTON_LMASK) != 0, r = (e.motion.state & SDL_BUTTON_RMASK) != 0;
        update_pointer(x, y, l, r);
        state().queue.push(Message{child_window(), WM_MOUSEMOVE, mouse_flags(e.motion.state), point_lparam(x, y)});
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        const int x = e.button.x / scale_, y = e.button.y / scale_ - bar_h_;
        if (menu_mouse(x, y, down)) break;
        if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
        const std::uint32_t buttons = SDL_GetMouseState(nullptr, nullptr);
        update_pointer(x, y, (buttons & SDL_BUTTON_LMASK) != 0, (buttons & SDL_BUTTON_RMASK) != 0);
        const bool left = e.button.button == SDL_BUTTON_LEFT;
        const std::uint32_t msg = left ? (down ? WM_LBUTTONDOWN : WM_LBUTTONUP) : (down ? WM_RBUTTONDOWN : WM_RBUTTONUP);
        state().queue.push(Message{child_window(), msg, mouse_flags(buttons), point_lparam(x, y)});
        break;
      }
      default:
        break;
    }
  }

  std::thread::id main_id_;
  std::uint32_t wake_event_ = 0;
  int screen_w_ = 0, screen_h_ = 768;
  std::atomic<bool> dirty_{true};
  std::mutex req_mu_;
  std::vector<std::function<void()>> requests_;
  KeyboardModel keyboard_{[](const Message& m) { state().queue.push(m); }, child_window()};
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* tex_ = nullptr;
  SDL_Texture* bar_tex_ = nullptr;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* wait_ = nullptr;
  int tex_w_ = 0, tex_h_ = 0, bar_h_ = 0, scale_ = 1;
  std::uint64_t shown_version_ = 0;
  std::vector<Pixel> pixels_;
  std::vector<MenuItem> bar_items_;
  bool has_menu_ = false;
  std::unique_ptr<Canvas> bar_;
  std::vector<std::pair<int, int>> titles_;
  bool bar_changed_ = true;
  int bar_active_ = -1;
};

}  // namespace

bool sdl_available(std::string& error) {
  const char* d = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  const char* v = std::getenv("SDL_VIDEODRIVER");
  if (!(d && *d) && !(w && *w) && !(v && *v)) {
    error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
  rt::FpGuard g;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  // Without a reachable display SDL falls back to drivers that draw into memory only:
  // the program would run with nobody able to see or end it. Such a driver is taken
  // only when it was asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  if (!(v && *v) && name != "x11" && name != "wayland") {
    error = "the display cannot be reached (SDL chose the '" + name + "' driver)";
    SDL_Quit();
    return false;
  }
  return true;
}

int sdl_run(const std::function<int()>& program) {
  auto owned = std::make_unique<Sdl>();
  Sdl* sdl = owned.get();
  state().hooks = std::move(owned);
  return sdl->run(program);
}

}  // namespace qw::detail
