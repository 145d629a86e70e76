// Dialogs from templates of the resource library, drawn modally over the canvas.
#include <algorithm>
#include <cctype>

#include "rt/codepage.h"
#include "window/dialog_view.h"

namespace qw {
namespace detail {
namespace {

// The words returned here begin each item's line in the log, through describe, so changing one
// changes the log text.
const char* kind_name(ItemKind k) {
  switch (k) {
    case ItemKind::Static: return "static";
    case ItemKind::Edit: return "edit";
    case ItemKind::Button: return "button";
    case ItemKind::DefButton: return "defbutton";
    case ItemKind::Combo: return "combo";
    case ItemKind::List: return "list";
  }
  return "?";
}

// The constructor, set_focus, move_focus and the mouse handling all ask this, which keeps the
// focus off static texts.
bool focusable(ItemKind k) { return k != ItemKind::Static; }
bool is_list(ItemKind k) { return k == ItemKind::Combo || k == ItemKind::List; }
// Both button kinds press alike; DefButton matters when the constructor picks default_id_.
bool is_button(ItemKind k) { return k == ItemKind::Button || k == ItemKind::DefButton; }

// The template's item as it was given, in t, beside the state that changes while the dialog is
// open. The constructor fills this by position, so the order of the fields matters.
struct ItemState {
  DialogItem t;
  std::string text;  // code page 1252
  std::vector<std::string> list;
  // Index into list, or -1 for no selection. Readers index the list with it after testing only for
  // -1, so whatever sets it must keep it below list.size().
  int sel = -1;
  // First entry shown by a List; a Combo shows sel instead.
  int top = 0;
  bool enabled = true;
  bool placed = false;     // moved in pixels by the procedure
  // Offset from the client area's corner and size, both in pixels; rect reads them only when
  // placed is set.
  int px = 0, py = 0, pw = 0, ph = 0;
};

class DialogImpl : public Dialog, public ModalBase {
 public:
  DialogImpl(const DialogTemplate& t, const DialogProc& proc) : tpl_(t), proc_(proc), caption_(t.caption) {
    // The fields left out here, placed and the pixel rectangle, take their defaults, so items
    // start at their template position.
    for (const DialogItem& it : t.items) items_.push_back(ItemState{it, it.text, {}, -1, 0, true});
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (focusable(items_[i].t.kind)) {
        focus_ = static_cast<int>(i);
        break;
      }
    }
    // The first DefButton wins; without one, default_id_ keeps its initial IDOK.
    for (const ItemState& it : items_) {
      if (it.t.kind == ItemKind::DefButton) {
        default_id_ = it.t.id;
        break;
      }
    }
    const CellGeometry g = canvas().cell_geometry();
    // Template units are a quarter of a cell across and an eighth of a cell down. With 8 by 16
    // cells, 100 by 50 units give 100*8/4+2 = 202 by 50*16/8+16+2 = 118 pixels: the 2 is the
    // frame's two lines, the extra cell height the caption row.
    w_px_ = tpl_.w * g.cell_w / 4 + 2;
    h_px_ = tpl_.h * g.cell_h / 8 + g.cell_h + 2;
    // A template position of (0, 0) means centred on the canvas.
    if (tpl_.x == 0 && tpl_.y == 0) {
      center();
    } else {
      x0_ = tpl_.x * g.cell_w / 4;
      y0_ = tpl_.y * g.cell_h / 8;
    }
  }

  int run() {
    // Declared before the surface, so it is destroyed after it: the pixels under the dialog are
    // back before the previous modal is registered again.
    ModalScope scope(this);
    write_log("dialog " + std::to_string(tpl_.id) + " " + quote1252(caption_) + " open");
    // The procedure may already call end here; the dialog is then drawn once and the loop below is
    // skipped.
    if (proc_) proc_(*this, DialogEvent::Init, 0, 0);
    // The procedure may have moved the dialog on opening; the surface is taken after.
    ModalSurface s(x0_, y0_, x0_ + w_px_ - 1, y0_ + h_px_ - 1);
    // draw uses this pointer without a test, so it must be set before the first draw. It points at
    // a local and is cleared again before run returns.
    surface_ = &s;
    for (const ItemState& it : items_) write_log("  " + describe(it));
    draw();
    // The whole dialog is redrawn after each handled message, which is why the setters below
    // change state and draw nothing themselves.
    while (!ended_) {
      Message m;
      if (!wait_message(m, -1)) continue;
      handle(m);
      if (!ended_) draw();
    }
    std::string tail;
    write_log("dialog " + std::to_string(tpl_.id) + " end " + std::to_string(result_) +
              (script_ended_ ? " (script ended)" : ""));
    // The closing log repeats just the items that hold input, with their final values.
    for (const ItemState& it : items_) {
      if (it.t.kind == ItemKind::Edit || is_list(it.t.kind)) write_log("  " + describe(it));
    }
    surface_ = nullptr;
    return result_;
  }

  // ---- Dialog -------------------------------------------------------------------------
  int id() const override { return tpl_.id; }
  // The text ends at the first NUL, if there is one: "ab\0cd" is stored as "ab". No EN_CHANGE goes
  // to the procedure, unlike with set_text.
  void set_item_text(int item, std::string_view text) override {
    if (ItemState* it = find(item)) it->text = std::string(text.substr(0, text.find('\0')));
  }
  // A Combo with a selection answers with the selected entry, and other items with their own text.
  // An unknown id gives an empty string.
  std::string item_text(int item) const override {
    const ItemState* it = find(item);
    if (!it) return {};
    if (it->t.kind == ItemKind::Combo && it->sel >= 0) return it->list[static_cast<std::size_t>(it->sel)];
    return it->text;
  }
  void set_caption(std::string_view text) override { caption_ = std::string(text.substr(0, text.find('\0'))); }
  std::string caption() const override { return caption_; }
  void enable_item(int item, bool enabled) override {
    if (ItemState* it = find(item)) it->enabled = enabled;
  }
  // The selection and scroll position go with the entries; a sel left over would index past the
  // end of the empty list.
  void clear_list(int item) override {
    if (ItemState* it = find(item)) {
      it->list.clear();
      it->sel = -1;
      it->top = 0;
    }
  }
  void add_string(int item, std::string_view text) override {
    if (ItemState* it = find(item)) it->list.emplace_back(text.substr(0, text.find('\0')));
  }
  int list_count(int item) const override {
    const ItemState* it = find(item);
    return it ? static_cast<int>(it->list.size()) : 0;
  }
  // An index outside the list clears the selection. The procedure gets no LBN_SELCHANGE, which
  // only select sends.
  void set_selection(int item, int index) override {
    if (ItemState* it = find(item)) {
      it->sel = (index >= 0 && index < static_cast<int>(it->list.size())) ? index : -1;
      keep_visible(*it);
    }
  }
  int selection(int item) const override {
    const ItemState* it = find(item);
    return it ? it->sel : -1;
  }
  // A dialog larger than the canvas is pinned to the left or top edge instead of getting a
  // negative origin. On a 640 pixel canvas a width of 202 gives x0_ = 219.
  void center() override {
    x0_ = std::max(0, (canvas().width() - w_px_) / 2);
    y0_ = std::max(0, (canvas().height() - h_px_) / 2);
  }
  // This only records the result; run leaves its loop once the current message is handled. If it
  // is called again before that, the later result counts.
  void end(int result) override {
    result_ = result;
    ended_ = true;
  }
  // Works back from the inclusive client corners to the outer frame, as the inverse of
  // client_rect. Left 10 and right 109 give x0_ = 9 and w_px_ = 102, from which client_rect
  // computes 10 and 109 again.
  void set_client_rect(int left, int top, int right, int bottom) override {
    const int h = ch();
    x0_ = left - 1;
    y0_ = top - 1 - h;
    w_px_ = std::max(1, right - left + 3);
    h_px_ = std::max(1, bottom - top + h + 3);
    write_log("  client left " + std::to_string(left) + " top " + std::to_string(top) + " right " +
              std::to_string(right) + " bottom " + std::to_string(bottom));
  }
  void client_rect(int& left, int& top, int& right, int& bottom) const override {
    left = x0_ + 1;
    top = y0_ + 1 + ch();
    right = x0_ + w_px_ - 2;
    bottom = y0_ + h_px_ - 2;
  }
  // From this call on, rect uses the pixel values and ignores the template position. The size is
  // kept to at least one pixel so that the rectangle's corners stay in order.
  void move_item(int item, int x, int y, int width, int height) override {
    if (ItemState* it = find(item)) {
      it->placed = true;
      it->px = x;
      it->py = y;
      it->pw = std::max(1, width);
      it->ph = std::max(1, height);
    }
  }
  // While this is on, each draw ends with a Paint event to the procedure.
  void set_paint(bool on) override { paint_ = on; }
  // An unknown id or an item that is no button leaves the default as it was.
  void set_default_button(int item) override {
    const ItemState* it = find(item);
    if (it && is_button(it->t.kind)) default_id_ = item;
  }
  // A static, disabled or unknown item leaves the focus where it is.
  void set_focus(int item) override {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      const ItemState& it = items_[i];
      if (it.t.id == item && focusable(it.t.kind) && it.enabled) focus_ = static_cast<int>(i);
    }
  }

  // ---- script -------------------------------------------------------------------------
  bool answer(const std::string& word, std::string& error) override {
    // Words are compared in lower case, while the log and the error text show the answer as given.
    std::string w = word;
    for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    write_log("  answer " + word);
    if (w == "close") {
      close();
    } else if (w == "ok" || w == "yes") {
      // The words go straight to command, so they work even in a dialog that has no item with that
      // id. A number goes through click, which insists on an enabled button.
      command(IDOK, BN_CLICKED);
    } else if (w == "cancel" || w == "no") {
      command(IDCANCEL, BN_CLICKED);
    } else {
      long id = 0;
      try {
        // stol throws both when the word does not start with a number and when the number does not
        // fit a long; either way the answer is refused.
        id = std::stol(word);
      } catch (...) {
        error = "unknown dialog answer " + word;
        return false;
      }
      // click writes its own log line and wakes the loop itself.
      return click(static_cast<int>(id), error);
    }
    wake();
    return true;
  }
  bool set_text(int item, const std::string& text, std::string& error) override {
    ItemState* it = find(item);
    if (!it || it->t.kind != ItemKind::Edit) {
      error = "dialog " + std::to_string(tpl_.id) + " has no edit field " + std::to_string(item);
      return false;
    }
    it->text = text;
    write_log("  set " + std::to_string(item) + " " + quote1252(text));
    // The procedure is told just as if the text had been typed, after the new text is in place for
    // it to read.
    command(item, EN_CHANGE);
    wake();
    return true;
  }
  bool pick(int item, int index, const std::string& text, std::string& error) override {
    ItemState* it = find(item);
    if (!it || !is_list(it->t.kind)) {
      error = "dialog " + std::to_string(tpl_.id) + " has no list " + std::to_string(item);
      return false;
    }
    // A non-empty text takes precedence over the index. It must equal an entry exactly, and the
    // first equal one is picked.
    if (!text.empty()) {
      const auto f = std::find(it->list.begin(), it->list.end(), text);
      if (f == it->list.end()) {
        error = "list " + std::to_string(item) + " has no entry " + quote1252(text);
        return false;
      }
      index = static_cast<int>(f - it->list.begin());
    }
    // On an empty list this refuses any index.
    if (index < 0 || index >= static_cast<int>(it->list.size())) {
      error = "list " + std::to_string(item) + " has no entry " + std::to_string(index);
      return false;
    }
    select(*it, index);
    write_log("  pick " + std::to_string(item) + " " + std::to_string(index) + " " +
              quote1252(it->list[static_cast<std::size_t>(index)]));
    wake();
    return true;
  }
  bool scroll(int item, int lines, std::string& error) override {
    ItemState* it = find(item);
    if (!it || !is_list(it->t.kind)) {
      error = "dialog " + std::to_string(tpl_.id) + " has no list " + std::to_string(item);
      return false;
    }
    // The last permitted top still fills the visible rows: with 10 entries, 4 rows and top 5,
    // scrolling by 3 gives min(8, 6) = 6. The inner max keeps the upper bound from dropping below
    // 0 for short lists, as std::clamp needs ordered bounds. The selection does not move.
    it->top = std::clamp(it->top + lines, 0, std::max(0, static_cast<int>(it->list.size()) - visible_rows(*it)));
    write_log("  scroll " + std::to_string(item) + " " + std::to_string(lines) + " top=" + std::to_string(it->top));
    wake();
    return true;
  }
  bool click(int item, std::string& error) override {
    ItemState* it = find(item);
    if (!it || !is_button(it->t.kind) || !it->enabled) {
      error = "dialog " + std::to_string(tpl_.id) + " has no enabled button " + std::to_string(item);
      return false;
    }
    write_log("  click " + std::to_string(item));
    command(item, BN_CLICKED);
    wake();
    return true;
  }
  void script_ended() override {
    script_ended_ = true;
    close();
    // The procedure may handle Close without ending the dialog. With no script left to answer, the
    // end is forced so that run cannot go on waiting.
    if (!ended_) end(IDCANCEL);
    wake();
  }

 private:
  // Posts an empty message after a change from the script, so that the loop in run comes round to
  // test ended_ and redraw. handle itself does nothing with it.
  static void wake() { post_message(Message{0, 0, 0, 0}); }

  // Returns the first item with the id. The pointer stays valid while the dialog lives, because
  // items_ is filled in the constructor and not resized afterwards.
  ItemState* find(int id) {
    for (ItemState& it : items_) {
      if (it.t.id == id) return &it;
    }
    return nullptr;
  }
  const ItemState* find(int id) const { return const_cast<DialogImpl*>(this)->find(id); }

  // The procedure comes first, and returning true suppresses the default. Unhandled clicks on IDOK
  // and IDCANCEL end the dialog with that id; a procedure that handles them must call end itself
  // to close it.
  void command(int item, int notify) {
    const bool handled = proc_ && proc_(*this, DialogEvent::Command, item, notify);
    if (!handled && notify == BN_CLICKED && (item == IDOK || item == IDCANCEL)) end(item);
  }
  // A procedure that returns true keeps the dialog open, unless it has called end.
  void close() {
    const bool handled = proc_ && proc_(*this, DialogEvent::Close, 0, 0);
    if (!handled) end(IDCANCEL);
  }
  // The index must already be checked against the list. The selection is stored before the
  // notification, so the procedure reads the new one.
  void select(ItemState& it, int index) {
    it.sel = index;
    keep_visible(it);
    command(it.t.id, LBN_SELCHANGE);
  }

  int cw() const { return canvas().cell_geometry().cell_w; }
  int ch() const { return canvas().cell_geometry().cell_h; }
  // Item rectangle in pixels.
  void rect(const ItemState& it, int& x1, int& y1, int& x2, int& y2) const {
    // Offsets count from the client area, inside the frame line and below the caption row.
    if (it.placed) {
      x1 = x0_ + 1 + it.px;
      y1 = y0_ + 1 + ch() + it.py;
      x2 = x1 + it.pw - 1;
      y2 = y1 + it.ph - 1;
      return;
    }
    // With 8 by 16 cells and x0_ = 100, an item at x 7 and w 50 runs from 100+1+14 = 115 to
    // 115+100-1 = 214; the corners are inclusive.
    x1 = x0_ + 1 + it.t.x * cw() / 4;
    y1 = y0_ + 1 + ch() + it.t.y * ch() / 8;
    x2 = x1 + std::max(1, it.t.w * cw() / 4) - 1;
    y2 = y1 + std::max(1, it.t.h * ch() / 8) - 1;
    // The template height of a Combo is not used here: the box is one text row plus a border line
    // above and below.
    if (it.t.kind == ItemKind::Combo) y2 = y1 + ch() + 1;
  }
  // Takes the two border lines off before counting whole rows: a height of 40 units with 16 pixel
  // cells is 80 pixels, so (80-2)/16 = 4 rows.
  int visible_rows(const ItemState& it) const {
    if (it.t.kind == ItemKind::Combo) return 1;
    return std::max(1, (it.t.h * ch() / 8 - 2) / ch());
  }
  // Scrolls just far enough. With 4 rows and top 0, selecting entry 5 sets top to 2, so entries 2
  // to 5 show. Without a selection, top is left alone.
  void keep_visible(ItemState& it) const {
    if (it.sel < 0) return;
    const int rows = visible_rows(it);
    if (it.sel < it.top) it.top = it.sel;
    if (it.sel >= it.top + rows) it.top = it.sel - rows + 1;
  }

  std::string describe(const ItemState& it) const {
    std::string s = std::string(kind_name(it.t.kind)) + " " + std::to_string(it.t.id);
    if (is_list(it.t.kind)) {
      s += " sel=" + std::to_string(it.sel);
      if (it.sel >= 0) s += " " + quote1252(it.list[static_cast<std::size_t>(it.sel)]);
      s += " entries=" + std::to_string(it.list.size());
    } else {
      s += " " + quote1252(it.text);
    }
    if (!it.enabled) s += " disabled";
    return s;
  }

  // Paints from back to front: body, caption bar, frame, then the items in template order, so a
  // later item covers an earlier one where they overlap.
  void draw() {
    ModalSurface& s = *surface_;
    const int c = cw(), h = ch();
    s.fill(x0_, y0_, x0_ + w_px_ - 1, y0_ + h_px_ - 1, 7);
    s.fill(x0_, y0_, x0_ + w_px_ - 1, y0_ + h, 1);
    s.border(x0_, y0_, x0_ + w_px_ - 1, y0_ + h_px_ - 1, 0);
    s.text(x0_ + c, y0_ + 1, caption_, 15);
    for (std::size_t i = 0; i < items_.size(); ++i) {
      const ItemState& it = items_[i];
      int x1, y1, x2, y2;
      rect(it, x1, y1, x2, y2);
      // Code page 1252 has one byte per character, so this number of whole cells also serves as a
      // byte count for cutting texts.
      const int chars = std::max(0, (x2 - x1 + 1) / c);
      const int fg = it.enabled ? 0 : 8;
      const bool focused = static_cast<int>(i) == focus_;
      switch (it.t.kind) {
        case ItemKind::Static:
          s.text(x1, y1, it.text.substr(0, static_cast<std::size_t>(chars)), fg);
          break;
        case ItemKind::Edit: {
          s.fill(x1, y1, x2, y2, 15);
          s.border(x1, y1, x2, y2, 8);
          std::string shown = it.text + (focused ? "_" : "");
          // A text too long for the field shows its end, where typing happens. With chars at 10
          // and 13 characters plus the focus mark, the last 9 are drawn: 8 characters and the
          // mark.
          if (static_cast<int>(shown.size()) > chars - 1 && chars > 1) shown = shown.substr(shown.size() - static_cast<std::size_t>(chars - 1));
          s.text(x1 + c / 2, y1 + 1, shown, fg);
          break;
        }
        case ItemKind::Button:
        case ItemKind::DefButton: {
          s.fill(x1, y1, x2, y2, 7);
          s.border(x1, y1, x2, y2, 0);
          // The default button carries the heavy frame unless the focus is on another
          // button, which Enter then presses.
          const bool focus_on_button = focus_ >= 0 && is_button(items_[static_cast<std::size_t>(focus_)].t.kind);
          if (focused || (it.t.id == default_id_ && !focus_on_button)) s.border(x1 + 1, y1 + 1, x2 - 1, y2 - 1, 0);
          // Centres the label: "OK" in an 80 pixel button with 8 pixel cells starts (80-16)/2 = 32
          // pixels in. A label wider than the button starts at its left edge.
          const int tx = x1 + std::max(0, (x2 - x1 + 1 - static_cast<int>(it.text.size()) * c) / 2);
          s.text(tx, y1 + std::max(0, (y2 - y1 + 1 - h) / 2), it.text, fg);
          break;
        }
        case ItemKind::Combo:
        case ItemKind::List: {
          s.fill(x1, y1, x2, y2, 15);
          s.border(x1, y1, x2, y2, focused ? 0 : 8);
          const int rows = visible_rows(it);
          for (int r = 0; r < rows; ++r) {
            // A Combo's single row is its selection; without one, idx is -1 and the next line
            // skips the row.
            const int idx = it.t.kind == ItemKind::Combo ? it.sel : it.top + r;
            if (idx < 0 || idx >= static_cast<int>(it.list.size())) continue;
            const int ry = y1 + 1 + r * h;
            const bool selected = idx == it.sel && it.t.kind == ItemKind::List;
            if (selected) s.fill(x1 + 1, ry, x2 - 1, ry + h - 1, 1);
            s.text(x1 + c / 2, ry, it.list[static_cast<std::size_t>(idx)].substr(0, static_cast<std::size_t>(std::max(0, chars - 2))),
                   selected ? 15 : fg);
          }
          if (it.t.kind == ItemKind::Combo) {
            // The arrow marks the box as a Combo; no list opens beneath it, and a click steps to
            // the next entry.
            s.text_u32(x2 - c, y1 + 1, U"\u25BC", 0);
          } else if (static_cast<int>(it.list.size()) > rows) {
            // Each arrow changes colour when there are no more entries in its direction.
            s.text_u32(x2 - c, y1 + 1, U"\u2191", it.top > 0 ? 0 : 8);
            s.text_u32(x2 - c, y2 - h, U"\u2193", it.top + rows < static_cast<int>(it.list.size()) ? 0 : 8);
          }
          break;
        }
      }
    }
    // Sent last, so that what the procedure draws lies over the items.
    if (paint_ && proc_) proc_(*this, DialogEvent::Paint, 0, 0);
  }

  // Searches onward from the focused item and wraps round, trying that item itself last. With
  // focus_ at -1 the search starts at item 0, and with no items the loop does not run, so there is
  // no division by zero.
  void move_focus() {
    const int n = static_cast<int>(items_.size());
    for (int k = 1; k <= n; ++k) {
      const int i = (focus_ + k) % n;
      if (focusable(items_[static_cast<std::size_t>(i)].t.kind) && items_[static_cast<std::size_t>(i)].enabled) {
        focus_ = i;
        return;
      }
    }
  }

  void handle(const Message& m) {
    // Remains valid across the calls to command below, since the procedure can change items but
    // not add or remove them.
    ItemState* f = focus_ >= 0 ? &items_[static_cast<std::size_t>(focus_)] : nullptr;
    switch (m.message) {
      case WM_TIMER:
        run_idle_hook();
        break;
      case WM_SYSCOMMAND:
        if (m.wparam == SC_CLOSE) close();
        break;
      case WM_CHAR:
        if (m.wparam == 13) {
          // Enter presses the focused button, or else the default one, matching the heavy frame
          // that draw shows.
          command(f && is_button(f->t.kind) ? f->t.id : default_id_, BN_CLICKED);
        } else if (m.wparam == 27) {
          // Escape takes the same way as a cancel button, so the procedure can handle it and keep
          // the dialog open.
          command(IDCANCEL, BN_CLICKED);
        } else if (m.wparam == 9) {
          move_focus();
        } else if (f && f->t.kind == ItemKind::Edit && f->enabled) {
          if (m.wparam == 8) {
            if (!f->text.empty()) f->text.pop_back();
            command(f->t.id, EN_CHANGE);
          } else if (m.wparam >= 32 && m.wparam != 127) {
            f->text += static_cast<char>(m.wparam);
            command(f->t.id, EN_CHANGE);
          }
        } else if (f && is_button(f->t.kind) && m.wparam == 32) {
          command(f->t.id, BN_CLICKED);
        }
        break;
      case WM_KEYDOWN:
        if (f && is_list(f->t.kind) && !f->list.empty() && (m.wparam == VK_UP || m.wparam == VK_DOWN)) {
          const int n = static_cast<int>(f->list.size());
          // Clamping also covers a list without a selection: from -1, Down gives 0 and Up gives
          // -2, which becomes 0.
          select(*f, std::clamp(f->sel + (m.wparam == VK_UP ? -1 : 1), 0, n - 1));
        }
        break;
      case WM_LBUTTONUP: {
        const int x = point_x(m.lparam), y = point_y(m.lparam);
        for (std::size_t i = 0; i < items_.size(); ++i) {
          ItemState& it = items_[i];
          int x1, y1, x2, y2;
          rect(it, x1, y1, x2, y2);
          // Static and disabled items are passed over, so an item further on that overlaps them
          // can still take the click.
          if (x < x1 || x > x2 || y < y1 || y > y2 || !focusable(it.t.kind) || !it.enabled) continue;
          focus_ = static_cast<int>(i);
          if (is_button(it.t.kind)) {
            command(it.t.id, BN_CLICKED);
          } else if (it.t.kind == ItemKind::List) {
            // Counts rows from below the border line: with y1 at 100, 16 pixel rows and top 3, a
            // click at y 135 hits 3 + 34/16 = entry 5. A click below the last entry selects
            // nothing.
            const int idx = it.top + (y - y1 - 1) / ch();
            if (idx >= 0 && idx < static_cast<int>(it.list.size())) select(it, idx);
          } else if (it.t.kind == ItemKind::Combo && !it.list.empty()) {
            // Steps to the next entry and wraps to the first; from -1 it starts at entry 0.
            select(it, (it.sel + 1) % static_cast<int>(it.list.size()));
          }
          break;
        }
        break;
      }
      default:
        break;
    }
  }

  DialogTemplate tpl_;
  // A reference, so the caller's procedure must outlive the dialog; dialog_box guarantees this by
  // running the dialog to its end within the call.
  const DialogProc& proc_;
  std::string caption_;
  std::vector<ItemState> items_;
  // Index into items_, not an item id; -1 when the template has no item that can take the focus.
  int focus_ = -1;
  int default_id_ = IDOK;
  // Outer frame in canvas pixels, caption row included.
  int x0_ = 0, y0_ = 0, w_px_ = 0, h_px_ = 0;
  int result_ = 0;
  bool ended_ = false;
  bool paint_ = false;
  bool script_ended_ = false;
  ModalSurface* surface_ = nullptr;
};

}  // namespace
}  // namespace detail

// Runs the dialog to its end and returns the value given to end, or -1 when the library has no
// such template.
int dialog_box(Handle library, int template_id, Handle owner, const DialogProc& proc, long init_param) {
  (void)owner;
  const DialogTemplate* t = find_dialog(library, template_id);
  if (!t) return -1;
  // The procedure of an open dialog may open another, so the outer dialog's parameter is put back
  // once the inner one is done.
  const long saved = detail::state().dialog_param;
  detail::state().dialog_param = init_param;
  detail::DialogImpl dlg(*t, proc);
  const int r = dlg.run();
  detail::state().dialog_param = saved;
  return r;
}

}  // namespace qw
