// The SDL backend: a real window. The process main thread owns the display: it polls
// events, turns them into raw messages, runs the requests of the program thread
// (clipboard) and presents the canvas, with the menu bar drawn above it, whenever either
// changed. SDL itself is in the display module (sdl_display.h), loaded here.
#include <dlfcn.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

#include "rt/codepage.h"
#include "rt/fpenv.h"
#include "sys/process.h"
#include "window/menu_bar.h"
#include "window/sdl_display.h"
#include "window/window_state.h"

namespace qw::detail {
namespace {

// The display module's file, in the folder of the programs.
std::string module_path() { return (std::filesystem::path(sys::program_folder()) / TES_SDL_MODULE).string(); }

// The display opened by sdl_available(), for sdl_run().
std::unique_ptr<Display>& opened_display() {
  // Holds the display between the two calls; sdl_run moves it out and leaves this empty.
  static std::unique_ptr<Display> d;
  return d;
}

// Shared between two threads. The program thread comes in through the BackendHooks methods and
// touches only dirty_, the requests under req_mu_, and display_->wake(); the window, textures,
// scale and keyboard belong to the thread in run(). Calls into display_ are made under an
// rt::FpGuard, so a new one needs it too.
class Sdl : public BackendHooks {
 public:
  explicit Sdl(std::unique_ptr<Display> display) : display_(std::move(display)) {
    rt::FpGuard g;
    int w = 0, h = 0;
    display_->screen_size(w, h);
    // An unknown size leaves a width of 0, which keeps the scale at 1 in sync_window, and a height
    // of 768.
    if (w > 0 && h > 0) {
      screen_w_ = w;
      screen_h_ = h;
    }
  }

  Backend kind() const override { return Backend::Sdl; }
  void window_changed() override {
    // Set before the wake, so the woken loop finds it.
    dirty_ = true;
    wake();
  }
  bool clipboard_set(const std::string& utf8) override {
    // Capturing by reference works because on_main does not return before the function has run.
    return on_main([&] {
      rt::FpGuard g;
      return display_->clipboard_set(utf8);
    });
  }
  bool clipboard_get(std::string& utf8) override {
    return on_main([&] {
      rt::FpGuard g;
      return display_->clipboard_get(utf8);
    });
  }
  int screen_height() override { return screen_h_; }
  void beep() override {
    std::fputs("\a", stderr);
    log_line("beep");
  }

  void wake() {
    rt::FpGuard g;
    display_->wake();
  }

  // Runs `f` on the display thread and gives its result.
  bool on_main(const std::function<bool()>& f) {
    // Waiting here for a queued request would block the only thread that runs it.
    if (std::this_thread::get_id() == main_id_) return f();
    // std::function needs a copyable target and a packaged_task can only be moved, so it is shared
    // through a pointer.
    auto task = std::make_shared<std::packaged_task<bool()>>(f);
    std::future<bool> result = task->get_future();
    {
      std::lock_guard<std::mutex> lock(req_mu_);
      requests_.push_back([task] { (*task)(); });
    }
    wake();
    // Blocks until run_requests has run the task. The caller must not hold state().mu: sync_window
    // takes it on the display thread, and both would wait forever.
    return result.get();
  }

  // Runs the program on a second thread and the event loop on this one, until the program returns
  // or fails fatally.
  int run(const std::function<int()>& program) {
    main_id_ = std::this_thread::get_id();
    std::atomic<bool> done{false};
    std::atomic<int> fatal_status{-1};
    int status = 0;
    // Called on the program thread after a run-time failure, where the stack cannot be unwound. It
    // must not return, so it hands the status over and sleeps. The captured local stays valid
    // because run() then ends the process instead of returning.
    set_fatal_exit([this, &fatal_status](int st) {
      fatal_status = st;
      wake();
      for (;;) std::this_thread::sleep_for(std::chrono::hours(1));  // the display thread ends the process
    });
    std::thread t([&] {
      status = program_body(program);
      // Set after status, so the loop ends only once the result is there.
      done = true;
      wake();
    });
    while (!done && fatal_status < 0) {
      DisplayEvent e;
      bool got;
      {
        rt::FpGuard g;
        // Waits up to 15 ms for the first event, then drains the rest without waiting. A canvas
        // change that sends no wake is therefore still picked up at the next pass.
        got = display_->next_event(e, 15);
      }
      while (got) {
        handle(e);
        rt::FpGuard g;
        got = display_->next_event(e, 0);
      }
      run_requests();
      sync_window();
      present();
    }
    // Serves a request that came in after the last pass, as its sender is blocked in on_main.
    run_requests();
    if (fatal_status >= 0) {
      {
        rt::FpGuard g;
        display_->close();
      }
      // std::_Exit runs no destructors and need not flush streams, hence the flush by hand.
      // Joining is impossible here, because the program thread never ends.
      std::fflush(nullptr);
      std::_Exit(fatal_status);
    }
    // Join before closing: the program thread still calls wake() after setting done, and that uses
    // the display.
    t.join();
    rt::FpGuard g;
    display_->close();
    return status;
  }

 private:
  void run_requests() {
    std::vector<std::function<void()>> r;
    {
      std::lock_guard<std::mutex> lock(req_mu_);
      // Takes the list and runs it outside the lock, so other threads can queue meanwhile; what
      // they add waits for the next pass.
      r.swap(requests_);
    }
    for (auto& f : r) f();
  }

  // Window state from the library's model: created when the frame is first shown.
  void sync_window() {
    // The flag is cleared before the state is read, so a change made during the copy sets it again
    // and is handled in the next pass.
    if (!dirty_.exchange(false)) return;
    rt::FpGuard g;
    std::string title;
    bool visible;
    int w, h;
    Cursor cur;
    Handle menu;
    {
      // Copies under the lock and talks to the display after releasing it, so the program thread
      // is not held up by window calls.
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
      // Picks the largest whole scale that fits nine tenths of the screen, once, when the window
      // is created. For 640 by 400 with a bar of 20 on 1920 by 1080 the limits are 1728 and 972:
      // scale 2 needs 1280 by 840 and fits, scale 3 needs 1920 and does not, so it stays 2.
      scale_ = 1;
      while (screen_w_ > 0 && (scale_ + 1) * w <= screen_w_ * 9 / 10 && (scale_ + 1) * (h + bar) <= screen_h_ * 9 / 10) ++scale_;
      if (!display_->create_window(rt::cp1252_to_utf8(title), w * scale_, (h + bar) * scale_)) return;
      window_ = true;
    }
    display_->set_title(rt::cp1252_to_utf8(title));
    // Textures have a fixed size, so a new canvas size or a bar that comes or goes needs new ones.
    if (w != tex_w_ || h != tex_h_ || bar != bar_h_) {
      display_->set_images(w, h, bar);
      tex_w_ = w;
      tex_h_ = h;
      bar_h_ = bar;
      display_->set_window_size(w * scale_, (h + bar) * scale_);
      shown_version_ = 0;
    }
    display_->show(visible);
    display_->set_wait_cursor(cur == Cursor::Wait);
    draw_bar();
    // Makes the next present() draw even if the canvas version is unchanged.
    bar_changed_ = true;
    shown_version_ = 0;  // the canvas may be a new one of the same size
  }

  void draw_bar() {
    // Cleared first, so no title can be hit once the bar is gone.
    titles_.clear();
    if (bar_h_ == 0) return;
    bar_ = std::make_unique<Canvas>(tex_w_, bar_h_);
    draw_menu_bar(*bar_, bar_items_, bar_active_);
    titles_ = bar_title_spans(bar_items_);
  }

  void present() {
    if (!window_ || tex_w_ == 0) return;
    // Holding the pointer keeps this canvas alive if the program replaces it meanwhile.
    const std::shared_ptr<Canvas> held = shared_canvas();
    Canvas& cv = *held;
    if (cv.version() == shown_version_ && !bar_changed_) return;
    // The program has changed the size since the last sync_window. Its pixels would not match the
    // texture, so this frame is skipped and the next pass adapts the window first.
    if (cv.width() != tex_w_ || cv.height() != tex_h_) {
      dirty_ = true;
      return;
    }
    // Keeps the version that belongs to the copied pixels, so drawing done after the copy leads to
    // another frame.
    shown_version_ = cv.snapshot(pixels_);
    std::vector<Pixel> bp;
    if (bar_ && bar_h_ > 0) bar_->snapshot(bp);
    rt::FpGuard g;
    display_->present(pixels_.data(), bp.empty() ? nullptr : bp.data(), scale_);
    bar_changed_ = false;
  }

  // The pointer over the menu bar (y < 0): a press on a title opens its popup through the
  // program's menu mode; true when the event belonged to the bar.
  bool menu_mouse(int x, int y, bool press) {
    if (!has_menu_ || y >= 0) return false;
    // Moves and releases over the bar are swallowed, so they do not reach the canvas.
    if (!press) return true;
    for (std::size_t i = 0; i < titles_.size(); ++i) {
      if (x >= titles_[i].first && x < titles_[i].second) {
        state().queue.push(Message{frame_window(), WM_SYSCOMMAND, SC_MOUSEMENU, static_cast<std::intptr_t>(i)});
      }
    }
    return true;
  }

  static std::uintptr_t mouse_flags(const DisplayEvent& e) {
    return (e.left_held ? MK_LBUTTON : 0) | (e.right_held ? MK_RBUTTON : 0) | (e.shift ? MK_SHIFT : 0) |
           (e.ctrl ? MK_CONTROL : 0);
  }

  void handle(const DisplayEvent& e) {
    using K = DisplayEvent::Kind;
    if (feed_key_event(e, keyboard_)) return;
    switch (e.kind) {
      case K::Quit:
      case K::Close:
        // Only asks the program to close; the loop in run() goes on until the program has ended.
        state().queue.push(Message{frame_window(), WM_SYSCOMMAND, SC_CLOSE, 0});
        break;
      case K::FocusLost:
        // Keys released while another window has the focus send no key-up here.
        keyboard_.reset();
        break;
      case K::Restored:
        state().queue.push(Message{frame_window(), WM_SYSCOMMAND, SC_RESTORE, 0});
        break;
      case K::Exposed:
        // The window lost its picture although nothing changed, so a redraw is forced.
        bar_changed_ = true;
        break;
      case K::Motion: {
        // Window to canvas pixels: at scale 2 with a bar of 20, a y of 30 becomes 15 - 20 = -5, in
        // the bar, and 100 becomes 30 on the canvas.
        const int x = e.x / scale_, y = e.y / scale_ - bar_h_;
        if (menu_mouse(x, y, false)) break;
        update_pointer(x, y, e.left_held, e.right_held);
        state().queue.push(Message{child_window(), WM_MOUSEMOVE, mouse_flags(e), point_lparam(x, y)});
        break;
      }
      case K::ButtonDown:
      case K::ButtonUp: {
        const bool down = e.kind == K::ButtonDown;
        const int x = e.x / scale_, y = e.y / scale_ - bar_h_;
        if (menu_mouse(x, y, down)) break;
        if (e.button == DisplayEvent::Button::Other) break;
        // The pointer state is updated before the message is queued, so whoever reads the message
        // finds it current.
        update_pointer(x, y, e.left_held, e.right_held);
        const bool left = e.button == DisplayEvent::Button::Left;
        const std::uint32_t msg = left ? (down ? WM_LBUTTONDOWN : WM_LBUTTONUP) : (down ? WM_RBUTTONDOWN : WM_RBUTTONUP);
        state().queue.push(Message{child_window(), msg, mouse_flags(e), point_lparam(x, y)});
        break;
      }
      default:
        break;
    }
  }

  std::unique_ptr<Display> display_;
  std::thread::id main_id_;
  int screen_w_ = 0, screen_h_ = 768;
  std::atomic<bool> dirty_{true};
  std::mutex req_mu_;
  std::vector<std::function<void()>> requests_;
  KeyboardModel keyboard_{[](const Message& m) { state().queue.push(m); }, child_window()};
  bool window_ = false;  // created on the display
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

// Hands key and text events to the model and gives true for them; handle() goes on with the
// others.
bool feed_key_event(const DisplayEvent& e, KeyboardModel& model) {
  switch (e.kind) {
    case DisplayEvent::Kind::KeyDown:
      model.key_down(e.scancode, e.mod);
      return true;
    case DisplayEvent::Kind::KeyUp:
      model.key_up(e.scancode, e.mod);
      return true;
    case DisplayEvent::Kind::Text:
      model.text(e.text);
      return true;
    default:
      return false;
  }
}

bool sdl_available(std::string& error) {
  const char* d = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  const char* v = std::getenv("SDL_VIDEODRIVER");
  // A driver named in SDL_VIDEODRIVER may need no display, so it is let through.
  if (!(d && *d) && !(w && *w) && !(v && *v)) {
    error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
  // The module stays loaded to the end of the process.
  const std::string path = module_path();
  // RTLD_NOW resolves the symbols here, so a missing library is reported as an error now rather
  // than failing at a later call.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    const char* why = dlerror();
    error = "cannot load the display module: " + std::string(why ? why : path);
    return false;
  }
  using Make = Display* (*)();
  const auto make = reinterpret_cast<Make>(dlsym(module, "tes_window_sdl_display"));
  if (!make) {
    error = "the display module " + path + " has no display";
    return false;
  }
  std::unique_ptr<Display> display(make());
  rt::FpGuard g;
  // On failure the display is destroyed here, and error holds the reason from open().
  if (!display->open(error)) return false;
  opened_display() = std::move(display);
  return true;
}

// Needs a successful sdl_available() before it, on the same thread, as SDL wants its events
// handled where video was started. The hooks are set before run() starts the program thread, which
// relies on them; state() owns the object, so only a plain pointer is kept.
int sdl_run(const std::function<int()>& program) {
  auto owned = std::make_unique<Sdl>(std::move(opened_display()));
  Sdl* sdl = owned.get();
  state().hooks = std::move(owned);
  return sdl->run(program);
}

}  // namespace qw::detail
