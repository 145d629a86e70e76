// Raw window messages as the Windows user interface delivers them, and the queue that
// carries them from the thread that owns the display to the program thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace qw {

using Handle = std::intptr_t;  // window, menu and library handles; 0 = none

// Message numbers, virtual keys and flags with their Windows values.
inline constexpr std::uint32_t WM_CLOSE = 0x0010;
inline constexpr std::uint32_t WM_KEYDOWN = 0x0100;
inline constexpr std::uint32_t WM_KEYUP = 0x0101;
inline constexpr std::uint32_t WM_CHAR = 0x0102;
inline constexpr std::uint32_t WM_DEADCHAR = 0x0103;
inline constexpr std::uint32_t WM_SYSKEYDOWN = 0x0104;
inline constexpr std::uint32_t WM_SYSKEYUP = 0x0105;
inline constexpr std::uint32_t WM_SYSCHAR = 0x0106;
inline constexpr std::uint32_t WM_COMMAND = 0x0111;
inline constexpr std::uint32_t WM_SYSCOMMAND = 0x0112;
inline constexpr std::uint32_t WM_TIMER = 0x0113;
inline constexpr std::uint32_t WM_MOUSEMOVE = 0x0200;
inline constexpr std::uint32_t WM_LBUTTONDOWN = 0x0201;
inline constexpr std::uint32_t WM_LBUTTONUP = 0x0202;
inline constexpr std::uint32_t WM_RBUTTONDOWN = 0x0204;
inline constexpr std::uint32_t WM_RBUTTONUP = 0x0205;

inline constexpr std::uintptr_t SC_CLOSE = 0xF060;
inline constexpr std::uintptr_t SC_RESTORE = 0xF120;
// A click on a title of the menu bar; lParam is the title's index.
inline constexpr std::uintptr_t SC_MOUSEMENU = 0xF090;

inline constexpr std::uintptr_t MK_LBUTTON = 0x0001;
inline constexpr std::uintptr_t MK_RBUTTON = 0x0002;
inline constexpr std::uintptr_t MK_SHIFT = 0x0004;
inline constexpr std::uintptr_t MK_CONTROL = 0x0008;

inline constexpr std::uint32_t VK_BACK = 0x08, VK_TAB = 0x09, VK_CLEAR = 0x0C, VK_RETURN = 0x0D,
                               VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_MENU = 0x12, VK_PAUSE = 0x13,
                               VK_CAPITAL = 0x14, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21,
                               VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25,
                               VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_SNAPSHOT = 0x2C,
                               VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_LWIN = 0x5B, VK_RWIN = 0x5C,
                               VK_APPS = 0x5D, VK_NUMPAD0 = 0x60, VK_MULTIPLY = 0x6A, VK_ADD = 0x6B,
                               VK_SUBTRACT = 0x6D, VK_DECIMAL = 0x6E, VK_DIVIDE = 0x6F, VK_F1 = 0x70,
                               VK_F4 = 0x73, VK_F10 = 0x79, VK_F11 = 0x7A, VK_F12 = 0x7B, VK_NUMLOCK = 0x90,
                               VK_SCROLL = 0x91, VK_OEM_1 = 0xBA, VK_OEM_PLUS = 0xBB,
                               VK_OEM_COMMA = 0xBC, VK_OEM_MINUS = 0xBD, VK_OEM_PERIOD = 0xBE,
                               VK_OEM_2 = 0xBF, VK_OEM_3 = 0xC0, VK_OEM_4 = 0xDB, VK_OEM_5 = 0xDC,
                               VK_OEM_6 = 0xDD, VK_OEM_7 = 0xDE, VK_OEM_102 = 0xE2;

// Bits of the key-data byte (bits 24 to 31 of a key message's lParam).
inline constexpr int KEYDATA_EXTENDED = 1;
inline constexpr int KEYDATA_ALT = 32;
inline constexpr int KEYDATA_PREVIOUS = 64;
inline constexpr int KEYDATA_UP = 128;

struct Message {
  Handle hwnd = 0;
  std::uint32_t message = 0;
  std::uintptr_t wparam = 0;
  std::intptr_t lparam = 0;

  bool operator==(const Message&) const = default;
};

// Fields of a key message's lParam.
inline int scan_code(std::intptr_t lparam) { return static_cast<int>((lparam >> 16) & 0xFF); }
inline int key_data(std::intptr_t lparam) { return static_cast<int>((lparam >> 24) & 0xFF); }
inline std::intptr_t key_lparam(int scan, int keydata) {
  return static_cast<std::intptr_t>(
      (static_cast<std::uint32_t>(keydata & 0xFF) << 24) |
      (static_cast<std::uint32_t>(scan & 0xFF) << 16) | 1u);
}
// Mouse position packed as Windows does: x in the low, y in the high 16 bits (signed).
inline std::intptr_t point_lparam(int x, int y) {
  return static_cast<std::intptr_t>(static_cast<std::uint32_t>(static_cast<std::uint16_t>(x)) |
                                    (static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16));
}
inline int point_x(std::intptr_t lparam) { return static_cast<std::int16_t>(lparam & 0xFFFF); }
inline int point_y(std::intptr_t lparam) { return static_cast<std::int16_t>((lparam >> 16) & 0xFFFF); }

// A timer of a window: fires every `period_ms`; at most one WM_TIMER per timer waits
// in the queue at any time.
struct Timer {
  Handle hwnd = 0;
  std::uintptr_t id = 0;
  long period_ms = 0;
  std::chrono::steady_clock::time_point due{};
  bool pending = false;
};

// The raw message queue: the display thread (or the script driver) pushes, the program
// thread pops. Waiting blocks on a condition variable; timers are turned into WM_TIMER
// messages by the waiting side when they fall due.
class MessageQueue {
 public:
  using Clock = std::chrono::steady_clock;

  void push(const Message& m);
  // Removes the first message into `out`; false when none arrived within `timeout_ms`
  // (negative: wait without limit). Due timers are queued first.
  bool wait(Message& out, long timeout_ms);
  // The first message without waiting; removed when `remove`.
  bool peek(Message& out, bool remove);
  bool empty() const;
  std::size_t size() const;
  void clear();
  // Wakes a waiting thread without a message (used when the program must stop).
  void interrupt();

  // Timers. With a manual clock (headless) timers fire only through fire_timers().
  void set_timer(Handle hwnd, std::uintptr_t id, long period_ms);
  void kill_timer(Handle hwnd, std::uintptr_t id);
  void set_manual_timers(bool manual);
  // Queues one WM_TIMER for every timer that has none waiting (one virtual tick).
  // Returns how many were queued.
  int fire_timers();
  // The shortest timer period (0 when no timer is set).
  long shortest_period() const;

 private:
  void queue_due_timers_locked(Clock::time_point now);
  bool pop_locked(Message& out);

  mutable std::mutex mu_;
  std::condition_variable cv_;
  std::deque<Message> q_;
  std::vector<Timer> timers_;
  bool manual_timers_ = false;
  bool interrupted_ = false;
};

}  // namespace qw
