// Laying out a listing on pages of 60 lines of 80 columns (docs/viewer.md).
#include <algorithm>
#include <optional>

#include "rt/chars.h"
#include "view.h"

namespace view {

namespace {

// A field of a control record: blanks, an optional sign and digits, right-aligned.
std::optional<int> field(std::string_view f) {
  std::size_t b = 0;
  while (b < f.size() && f[b] == ' ') ++b;
  std::string_view v = f.substr(b);
  bool negative = false;
  if (!v.empty() && (v[0] == '-' || v[0] == '+')) {
    negative = v[0] == '-';
    v.remove_prefix(1);
  }
  // A blank field or a lone sign is no number; control_of() then leaves the line as ordinary text.
  if (v.empty()) return std::nullopt;
  int n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return negative ? -n : n;
}

struct Control {
  int code, value;
  std::string text;
};

std::optional<Control> control_of(std::string_view line) {
  if (line.size() < 13 || line[0] != '\\') return std::nullopt;
  const auto c = field(line.substr(1, 4)), v = field(line.substr(5, 4)), n = field(line.substr(9, 4));
  if (!c || !v || !n) return std::nullopt;
  // A negative length counts as zero, and one beyond the line's end is cut to what is there.
  const std::size_t len = static_cast<std::size_t>(std::max(*n, 0));
  return Control{*c, *v, std::string(line.substr(13, len))};
}

// The name is later joined to the listing's folder, so separators, a drive colon and ".." are
// refused, as is an empty name.
bool plain_name(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  return name.find_first_of("\\/:") == std::string_view::npos;
}

// Writes out only when six numbers were read, so a bad record leaves the former rectangle in
// force.
bool six_ints(std::string_view text, std::array<int, 6>& out) {
  std::array<int, 6> v{};
  std::size_t pos = 0;
  for (int& x : v) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    const std::size_t end = std::min(text.find(' ', pos), text.size());
    const auto f = field(text.substr(pos, end - pos));
    if (!f) return false;
    x = *f;
    pos = end;
  }
  out = v;
  return true;
}

// Fills the pages line by line. Code 2 and code 24 are only noted when they come: the break waits
// for the next text or picture, and the reservation for a picture to claim it or for other content
// to turn it into empty lines. done() comes last, because it settles an open reservation and moves
// the layout out.
class Builder {
 public:
  Layout done() {
    flush_reserve();
    return std::move(layout_);
  }

  void text(Line line) {
    flush_reserve();
    if (pending_break_) {
      pending_break_ = false;
      // A page that holds nothing but repeated head lines counts as fresh, so the break adds no
      // second one.
      if (used() > repeated_) new_page();
    }
    if (used() >= kLinesPerPage) new_page();
    // Head lines go on the current page as well; the copies serve the pages after it.
    if (collecting_) head_.push_back(line);
    page().lines.push_back(std::move(line));
  }

  void control(const Control& c) {
    switch (c.code) {
      case 1:
        page_break();
        return;
      case 2:
        pending_break_ = true;
        return;
      case 9:
      case 28:
        keep(c.value);
        return;
      case 12:
      case 26:
        return;
      case 13:
        head_.clear();
        collecting_ = true;
        // The head stays inactive until code 14, so a page that fills up meanwhile does not repeat
        // half a head.
        head_active_ = false;
        return;
      case 14:
        collecting_ = false;
        head_active_ = !head_.empty();
        return;
      case 15:
        collecting_ = false;
        head_active_ = false;
        head_.clear();
        return;
      case 23:
        if (c.value == 2) page_break();
        if (c.value == 1 || c.value == 2) return;
        break;
      case 24:
        if (c.value > 0) {
          flush_reserve();
          // More than a page cannot be kept together, hence the limit of 60 lines.
          reserve_ = std::min(c.value, kLinesPerPage);
        }
        return;
      case 25:
        picture(c.text);
        return;
      case 27:
        if (c.value == 5) {
          if (!six_ints(c.text, rect_)) warn(c);
          return;
        }
        if (c.value == 15 || c.value == 99) return;
        break;
      case 30:
        text(Line{Line::Heading, c.text, -1});
        return;
      default:
        break;
    }
    warn(c);
  }

 private:
  Page& page() {
    if (layout_.pages.empty()) layout_.pages.emplace_back();
    return layout_.pages.back();
  }
  // Warnings take no room: the PDF and the window leave them out, so they must not count here
  // either.
  int used() {
    return static_cast<int>(std::count_if(page().lines.begin(), page().lines.end(),
                                          [](const Line& l) { return l.kind != Line::Warning; }));
  }
  void new_page() {
    layout_.pages.emplace_back();
    repeated_ = 0;
    // A table's head lines open every page the table continues on.
    if (head_active_) {
      for (const Line& l : head_) page().lines.push_back(l);
      repeated_ = static_cast<int>(head_.size());
    }
  }
  void page_break() {
    flush_reserve();
    pending_break_ = false;
    if (used() > 0) {
      // A forced break also ends the repeated head, unlike a page that is merely full.
      head_active_ = false;
      new_page();
    }
  }
  // Starts a new page when n lines do not fit on this one. With 50 lines used, 10 more stay and 12
  // move on. A waiting break brings a new page anyway, so nothing is done then.
  void keep(int n) {
    if (pending_break_ || n <= 0) return;
    if (used() > repeated_ && used() + std::min(n, kLinesPerPage) > kLinesPerPage) new_page();
  }
  void warn(const Control& c) {
    page().lines.push_back(Line{Line::Warning,
                                "Warnung: unbekannter Steuersatz " + std::to_string(c.code) + " " +
                                    std::to_string(c.value) + " ignoriert",
                                -1});
  }
  // A reservation that no picture filled stays as empty lines kept together.
  void flush_reserve() {
    if (reserve_ == 0) return;
    const int n = reserve_;
    // Cleared before the loop, because text() calls flush_reserve() again.
    reserve_ = 0;
    keep(n);
    for (int i = 0; i < n; ++i) text(Line{Line::Text, "", -1});
  }
  void picture(const std::string& raw) {
    Picture p;
    p.name = std::string(raw.substr(0, rt::len_trim(raw)));
    while (!p.name.empty() && p.name.front() == ' ') p.name.erase(0, 1);
    p.refused = !plain_name(p.name);
    p.rect = rect_;
    const int rows = rect_[1] - rect_[3] + 1;
    // A reservation decides the height before the rectangle does. Without one the initial
    // rectangle gives 23 - 3 + 1 = 21 lines.
    p.lines = reserve_ > 0 ? reserve_ : std::clamp(rows, 1, kLinesPerPage);
    // The picture has used up the reservation; left standing, it would come out as empty lines as
    // well.
    reserve_ = 0;
    const int index = static_cast<int>(layout_.pictures.size());
    layout_.pictures.push_back(p);
    if (pending_break_) {
      pending_break_ = false;
      if (used() > repeated_) new_page();
    }
    keep(p.lines);
    for (int i = 0; i < p.lines; ++i)
      text(Line{i == 0 ? Line::PictureStart : Line::PictureRest, "", index});
  }

  Layout layout_;
  std::vector<Line> head_;
  bool collecting_ = false, head_active_ = false, pending_break_ = false;
  int repeated_ = 0;  // head lines repeated at the top of the current page
  int reserve_ = 0;
  // Kept from one picture to the next until a code 27 record with value 5 replaces it.
  std::array<int, 6> rect_{2, 23, 79, 3, 25, 80};
};

}  // namespace

// The views point into the listing, so its bytes must outlive them. A line end at the very end
// adds no empty line.
std::vector<std::string_view> listing_lines(std::string_view listing) {
  std::vector<std::string_view> out;
  std::size_t pos = 0;
  while (pos < listing.size()) {
    std::size_t e = listing.find('\n', pos);
    if (e == std::string_view::npos) e = listing.size();
    std::string_view l = listing.substr(pos, e - pos);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    pos = e + 1;
    out.push_back(l);
  }
  return out;
}

Layout lay_out(std::string_view listing) {
  Builder b;
  for (const std::string_view l : listing_lines(listing)) {
    if (const auto c = control_of(l)) {
      b.control(*c);
      continue;
    }
    // Long lines continue on the next line.
    if (l.empty()) b.text(Line{Line::Text, "", -1});
    // 170 characters give lines of 80, 80 and 10. An empty line makes no round here, which is why
    // it is added separately.
    for (std::size_t i = 0; i < l.size(); i += kColumns)
      b.text(Line{Line::Text, std::string(l.substr(i, kColumns)), -1});
  }
  return b.done();
}

}  // namespace view
