// The menu mode: the bar's titles, the popups over the canvas, keys and clicks.
#include <algorithm>
#include <optional>

#include "rt/codepage.h"
#include "window/dialog_view.h"
#include "window/menu_bar.h"

namespace qw::detail {

namespace {

std::u32string to_u32(std::string_view s1252) {
  std::u32string u;
  for (unsigned char c : s1252) u += rt::cp1252_to_unicode(c);
  return u;
}

// Lower case of a code page 1252 letter (ASCII and the accented letters).
unsigned char fold(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<unsigned char>(c + 32);
  return c;
}

bool enabled(const MenuItem& it) { return it.state == MF_ENABLED; }

// The access letter's line, two pixels below the font's baseline, in the cell at (x, y).
void underline(Canvas& cv, int x, int y, int cw, int ch, int colour) {
  const std::shared_ptr<const Font> f = cv.font();
  const int below = std::min(ch - 1, (f ? f->baseline() : ch - 3) + 2);
  cv.set_color(colour);
  cv.move_to(x, y + below);
  cv.line_to(x + cw - 1, y + below);
}

// Index of the entry whose access letter is `c`, -1 when none has it.
int with_access(const std::vector<MenuItem>& items, unsigned char c, bool only_enabled) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (only_enabled && !enabled(items[i])) continue;
    const MenuLabel l = menu_label(items[i].text);
    if (l.access >= 0 && fold(static_cast<unsigned char>(l.label[static_cast<std::size_t>(l.access)])) == fold(c)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void set_active_title(int title) {
  {
    std::lock_guard<std::mutex> lock(state().mu);
    state().menu_title = title;
  }
  hooks().window_changed();
}

class MenuMode : public ModalBase {
 public:
  MenuMode(std::vector<MenuItem> popups, int title) : popups_(std::move(popups)), title_(title) {}

  void run(MenuStart start) {
    ModalScope scope(this);
    set_active_title(title_);
    if (start != MenuStart::Bar) open(title_, start == MenuStart::Key);
    while (!done_) {
      Message m;
      if (!wait_message(m, -1)) continue;
      handle(m);
    }
    surface_.reset();
    set_active_title(-1);
    std::string line = "menu " + quote1252(menu_label(popups_[static_cast<std::size_t>(title_)].text).label) + " -> ";
    if (chosen_ >= 0) {
      const MenuItem& it = items()[static_cast<std::size_t>(chosen_)];
      line += std::to_string(it.command) + " " + quote1252(it.text);
      post_message(Message{frame_window(), WM_COMMAND, static_cast<std::uintptr_t>(it.command), 0});
    } else {
      line += "closed";
    }
    write_log(line + (script_ended_ ? " (script ended)" : ""));
    // What the menu does not take (a command, the close box) goes on to the program.
    for (const Message& m : passed_) post_message(m);
  }

  bool answer(const std::string&, std::string& error) override { return refuse(error); }
  bool set_text(int, const std::string&, std::string& error) override { return refuse(error); }
  bool pick(int, int, const std::string&, std::string& error) override { return refuse(error); }
  bool scroll(int, int, std::string& error) override { return refuse(error); }
  bool click(int, std::string& error) override { return refuse(error); }
  void script_ended() override {
    script_ended_ = true;
    finish();
  }

 private:
  static bool refuse(std::string& error) {
    error = "the menu is open: it takes keys and clicks";
    return false;
  }

  const std::vector<MenuItem>& items() const { return popups_[static_cast<std::size_t>(title_)].items; }
  int count() const { return static_cast<int>(items().size()); }

  void finish() {
    done_ = true;
    post_message(Message{0, 0, 0, 0});  // wakes the loop
  }
  void choose(int item) {
    if (item < 0 || item >= count() || !enabled(items()[static_cast<std::size_t>(item)])) return;
    chosen_ = item;
    finish();
  }

  // The next enabled item from `from` in direction `step` (wrapping round); -1 for none.
  int next_enabled(int from, int step) const {
    const int n = count();
    for (int k = 1; k <= n; ++k) {
      const int i = ((from + step * k) % n + n) % n;
      if (enabled(items()[static_cast<std::size_t>(i)])) return i;
    }
    return -1;
  }

  // Opens the popup of `title`, by key with its first enabled item highlighted.
  void open(int title, bool by_key) {
    surface_.reset();
    title_ = title;
    set_active_title(title_);
    item_ = by_key ? next_enabled(-1, 1) : -1;
    const CellGeometry g = canvas().cell_geometry();
    std::size_t width = 0;
    for (const MenuItem& it : items()) {
      const MenuLabel l = menu_label(it.text);
      width = std::max(width, l.label.size() + (l.key.empty() ? 0 : l.key.size() + 2));
    }
    const int cols = static_cast<int>(width) + 4, rows = count() + 2;
    const int w = cols * g.cell_w, h = rows * g.cell_h;
    // Below the title, from the cell under its left end, inside the canvas.
    int x = std::max(g.x_margin, bar_title_spans(popups_)[static_cast<std::size_t>(title_)].first);
    x = std::min(x, canvas().width() - w);
    x = std::max(0, x - ((x - g.x_margin) % g.cell_w + g.cell_w) % g.cell_w);
    surface_.emplace(x, g.y_margin, x + w - 1, g.y_margin + h - 1);
    draw();
  }

  void draw() {
    ModalSurface& s = *surface_;
    const int cw = s.cell_w(), ch = s.cell_h();
    const int l = s.left(), t = s.top(), r = s.right(), b = s.bottom();
    s.fill(l, t, r, b, 7);
    s.border(l, t, r, b, 0);
    for (int i = 0; i < count(); ++i) {
      const MenuItem& it = items()[static_cast<std::size_t>(i)];
      const MenuLabel m = menu_label(it.text);
      const int y = t + (i + 1) * ch;
      const bool lit = i == item_;
      if (lit) s.fill(l + 2, y, r - 2, y + ch - 1, 1);
      const int colour = !enabled(it) ? 8 : lit ? 15 : 0;
      const int x = l + 2 * cw;
      s.text(x, y, m.label, colour);
      if (!m.key.empty()) s.text(r + 1 - static_cast<int>(m.key.size() + 2) * cw, y, m.key, colour);
      if (m.access >= 0) underline(s.cv(), x + m.access * cw, y, cw, ch, colour);
    }
  }

  // The item under a canvas pixel; -1 inside the popup but on no item, -2 outside.
  int item_at(int x, int y) const {
    if (!surface_ || x < surface_->left() || x > surface_->right() || y < surface_->top() || y > surface_->bottom()) {
      return -2;
    }
    const int row = (y - surface_->top()) / surface_->cell_h() - 1;
    return row >= 0 && row < count() ? row : -1;
  }

  void step_title(int step) {
    const int n = static_cast<int>(popups_.size());
    const int t = ((title_ + step) % n + n) % n;
    if (surface_) {
      open(t, true);
    } else {
      title_ = t;
      set_active_title(title_);
    }
  }

  void key(std::uintptr_t vk) {
    if (vk == VK_LEFT || vk == VK_RIGHT) {
      step_title(vk == VK_LEFT ? -1 : 1);
    } else if (vk == VK_DOWN || vk == VK_UP) {
      if (!surface_) {
        open(title_, true);
      } else if (const int i = next_enabled(item_ < 0 && vk == VK_UP ? 0 : item_, vk == VK_UP ? -1 : 1); i >= 0) {
        item_ = i;
        draw();
      }
    }
  }

  void character(unsigned char c) {
    if (c == 27) {
      if (surface_) {
        surface_.reset();  // back to the bar
      } else {
        finish();
      }
    } else if (c == 13) {
      if (surface_) choose(item_);
      else open(title_, true);
    } else if (surface_) {
      choose(with_access(items(), c, true));
    } else if (const int t = with_access(popups_, c, false); t >= 0) {
      open(t, true);
    }
  }

  void handle(const Message& m) {
    switch (m.message) {
      case 0:
        break;
      case WM_TIMER:
        run_idle_hook();
        break;
      case WM_KEYDOWN:
        key(m.wparam);
        break;
      case WM_SYSKEYDOWN:
        if (m.wparam == VK_F10) finish();
        break;
      case WM_SYSKEYUP:
        if (m.wparam == VK_MENU) finish();
        break;
      case WM_CHAR:
      case WM_SYSCHAR:
        character(static_cast<unsigned char>(m.wparam));
        break;
      case WM_KEYUP:
      case WM_DEADCHAR:
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
      case WM_RBUTTONUP:
        break;
      case WM_MOUSEMOVE:
        if (const int i = item_at(point_x(m.lparam), point_y(m.lparam));
            i >= 0 && i != item_ && enabled(items()[static_cast<std::size_t>(i)])) {
          item_ = i;
          draw();
        }
        break;
      case WM_LBUTTONUP: {
        const int i = item_at(point_x(m.lparam), point_y(m.lparam));
        if (i == -2) finish();
        else choose(i);
        break;
      }
      case WM_SYSCOMMAND:
        if ((m.wparam & 0xFFF0) == SC_MOUSEMENU) {
          const int t = static_cast<int>(m.lparam);
          if (t < 0 || t >= static_cast<int>(popups_.size()) || (t == title_ && surface_)) finish();
          else open(t, false);
          break;
        }
        [[fallthrough]];
      default:
        passed_.push_back(m);
        finish();
        break;
    }
  }

  std::vector<MenuItem> popups_;
  int title_;
  int item_ = -1;
  int chosen_ = -1;
  bool done_ = false;
  bool script_ended_ = false;
  std::optional<ModalSurface> surface_;
  std::vector<Message> passed_;
};

}  // namespace

MenuLabel menu_label(std::string_view text) {
  MenuLabel m;
  const std::size_t tab = text.find('\t');
  const std::string_view head = text.substr(0, tab);
  if (tab != std::string_view::npos) m.key = std::string(text.substr(tab + 1));
  for (std::size_t i = 0; i < head.size(); ++i) {
    if (head[i] == '&' && i + 1 < head.size()) {
      ++i;
      if (head[i] != '&' && m.access < 0) m.access = static_cast<int>(m.label.size());
    }
    m.label += head[i];
  }
  return m;
}

std::vector<std::pair<int, int>> bar_title_spans(const std::vector<MenuItem>& popups) {
  std::vector<std::pair<int, int>> spans;
  int x = kBarCellW;
  for (const MenuItem& p : popups) {
    const int w = static_cast<int>(menu_label(p.text).label.size()) * kBarCellW;
    spans.emplace_back(x - kBarCellW / 2, x + w + kBarCellW / 2);
    x += w + 2 * kBarCellW;
  }
  return spans;
}

void draw_menu_bar(Canvas& bar, const std::vector<MenuItem>& popups, int active) {
  bar.set_font("t'Terminal'h16w8");
  bar.clear(kPalette16[7]);
  const std::vector<std::pair<int, int>> spans = bar_title_spans(popups);
  const int y = (bar.height() - kBarCellH) / 2;
  for (std::size_t i = 0; i < popups.size(); ++i) {
    const MenuLabel l = menu_label(popups[i].text);
    const int x = spans[i].first + kBarCellW / 2;
    const bool lit = static_cast<int>(i) == active;
    if (lit) {
      bar.set_color(1);
      bar.rectangle(FillMode::Fill, spans[i].first, 0, spans[i].second - 1, bar.height() - 1);
    }
    bar.set_color(lit ? 15 : 0);
    bar.move_to(x, y);
    bar.out_text_u32(to_u32(l.label));
    if (l.access >= 0) underline(bar, x + l.access * kBarCellW, y, kBarCellW, kBarCellH, lit ? 15 : 0);
  }
}

int active_menu_title() {
  std::lock_guard<std::mutex> lock(state().mu);
  return state().menu_title;
}

void run_menu(int title, MenuStart start) {
  std::vector<MenuItem> popups;
  {
    std::lock_guard<std::mutex> lock(state().mu);
    const Menu* m = menu_of(state().frame.menu);
    if (m) popups = m->items;
  }
  if (popups.empty() || state().modal != nullptr) return;
  const int first = std::clamp(title, 0, static_cast<int>(popups.size()) - 1);
  MenuMode(std::move(popups), first).run(start);
}

}  // namespace qw::detail
