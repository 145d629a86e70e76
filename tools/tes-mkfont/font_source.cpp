// Compiles the stroke-font source into the tables of ZGRA.DAT.
#include "font_source.h"

#include "rt/lines.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>

#include "rt/codepage.h"
#include "rt/framing.h"
#include "sys/files.h"
#include "sys/io.h"

namespace mkfont {

namespace {

// Turns stroke-font source text into a range of stroke words for each character code and packs the
// tables as a three-record file. Parser reads the statements into glyphs, marks, composites and
// aliases; Layout then places the words and fills the ranges, so it needs a Parser whose run has
// succeeded. Both report through the parser's fail, which sets the caller's error string and
// returns false. Word numbers in the ranges count from 1, and the caller's tables are replaced
// only on success.
constexpr int kMinX = -39, kMaxX = 60, kMinY = -29, kMaxY = 70;
// The same word that the statement "M 60 0" produces, which is why Layout looks for it before
// adding one to a glyph.
constexpr std::int16_t kEndWord = stroke_word(0, 60, 0);

struct Shape {
  std::vector<std::int16_t> words;
  int line = 0;
};

// The mark is kept by name and looked up after the whole source is read, so a compose line may
// stand before its glyph and mark.
struct Composite {
  int code = 0, base = 0;
  std::string mark;
  int line = 0;
};

struct Alias {
  int code = 0, target = 0;
  int line = 0;
};

class Parser {
 public:
  Parser(std::string_view name, std::string& error) : name_(name), error_(error) {}

  bool run(std::string_view source);

  std::map<int, Shape> glyphs;               // by code
  std::vector<int> glyph_order;              // codes in source order
  std::map<std::string, Shape> marks;
  std::vector<Composite> composites;
  std::vector<Alias> aliases;
  // Shared by glyph, alias and compose, so a code can be defined by only one of them. Marks have
  // names of their own and are not in it.
  std::map<int, int> defined_at;             // code -> line of its definition

  bool fail(int line, const std::string& message) {
    error_ = std::string(name_) + ":" + std::to_string(line) + ": " + message;
    return false;
  }

 private:
  bool statement(int line, const std::vector<std::string_view>& tok);
  bool character(int line, std::string_view token, int& code);
  bool define(int line, int code);

  std::string_view name_;
  std::string& error_;
  // Points into glyphs or marks while a shape is being read, null between shapes. Later insertions
  // do not move elements of a std::map, so the pointer stays valid.
  Shape* open_ = nullptr;
  int open_line_ = 0;
};

// The pieces are views into the line and must not outlive it; names that are kept get copied into
// strings.
std::vector<std::string_view> split(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// The whole token has to be a number: "12a" and values too large for int give nullopt. "0x41"
// gives 65, and a decimal may have a minus sign, which coordinates need.
std::optional<int> number(std::string_view t) {
  int base = 10;
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    base = 16;
    t.remove_prefix(2);
  }
  int v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v, base);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
  return v;
}

// A single character stands for itself, a longer token is a number: "5" is the digit with code 53,
// while "05" or "0x5" is code 5 and "65" is the code of "A".
bool Parser::character(int line, std::string_view token, int& code) {
  const std::u32string cps = rt::utf8_decode(token);
  if (cps.size() == 1) {
    if (cps[0] == U'\uFFFD') return fail(line, "not a UTF-8 character: " + std::string(token));
    const unsigned char c = rt::unicode_to_cp850(cps[0]);
    // The replacement byte signals a character without a code, but a real "?" must still be
    // accepted.
    if (c == static_cast<unsigned char>(rt::kReplacementByte) && cps[0] != U'?')
      return fail(line, "character " + std::string(token) + " has no code page 850 code");
    code = c;
  } else {
    const auto v = number(token);
    if (!v) return fail(line, "not a character or code: " + std::string(token));
    code = *v;
  }
  if (code < 1 || code > 255) return fail(line, "code " + std::to_string(code) + " is outside 1 to 255");
  return true;
}

bool Parser::define(int line, int code) {
  const auto it = defined_at.find(code);
  if (it != defined_at.end())
    return fail(line, "code " + std::to_string(code) + " is already defined in line " + std::to_string(it->second));
  defined_at[code] = line;
  return true;
}

bool Parser::statement(int line, const std::vector<std::string_view>& tok) {
  const std::string_view kw = tok[0];
  if (kw == "M" || kw == "D") {
    if (!open_) return fail(line, "a point outside a glyph or mark");
    if (tok.size() != 3) return fail(line, "a point needs x and y");
    const auto x = number(tok[1]), y = number(tok[2]);
    if (!x || !y) return fail(line, "x and y must be integers");
    if (*x < kMinX || *x > kMaxX) return fail(line, "x " + std::to_string(*x) + " is outside -39 to 60");
    if (*y < kMinY || *y > kMaxY) return fail(line, "y " + std::to_string(*y) + " is outside -29 to 70");
    // Layout puts marks directly before or behind a base, so each shape has to begin with a move
    // of its own and not draw on from its neighbour's last point.
    if (open_->words.empty() && kw == "D") return fail(line, "a glyph or mark starts with a move");
    open_->words.push_back(stroke_word(kw == "D" ? 1 : 0, *x, *y));
    return true;
  }
  if (kw == "end") {
    if (!open_) return fail(line, "end without glyph or mark");
    // A shape may close without points; a glyph left empty this way is a blank and keeps the
    // advance-only word.
    open_ = nullptr;
    return tok.size() == 1 || fail(line, "end takes nothing more");
  }
  // Past this point no shape is open, so the statements below can set open_ without losing an
  // unfinished one.
  if (open_) return fail(line, "the glyph or mark of line " + std::to_string(open_line_) + " has no end");
  if (kw == "glyph") {
    int code = 0;
    if (tok.size() != 2) return fail(line, "glyph takes one character");
    if (!character(line, tok[1], code) || !define(line, code)) return false;
    glyph_order.push_back(code);
    open_ = &glyphs[code];
    open_->line = line;
    open_line_ = line;
    return true;
  }
  if (kw == "mark") {
    if (tok.size() != 2) return fail(line, "mark takes one name");
    const std::string name(tok[1]);
    if (marks.count(name) != 0) return fail(line, "mark " + name + " is already defined");
    open_ = &marks[name];
    open_->line = line;
    open_line_ = line;
    return true;
  }
  if (kw == "alias") {
    Alias a;
    a.line = line;
    if (tok.size() != 3) return fail(line, "alias takes two characters");
    // The target is only converted to a code here. Whether it is defined is settled in Layout, so
    // an alias may stand before its target.
    if (!character(line, tok[1], a.code) || !character(line, tok[2], a.target) || !define(line, a.code)) return false;
    aliases.push_back(a);
    return true;
  }
  if (kw == "compose") {
    Composite c;
    c.line = line;
    if (tok.size() != 4) return fail(line, "compose takes a character, its base and a mark");
    if (!character(line, tok[1], c.code) || !character(line, tok[2], c.base) || !define(line, c.code)) return false;
    c.mark = std::string(tok[3]);
    composites.push_back(c);
    return true;
  }
  return fail(line, "unknown statement " + std::string(kw));
}

bool Parser::run(std::string_view source) {
  const bool read = rt::for_each_line(source, [&](int line, std::string_view text) {
    const auto tok = split(text);
    // Only a line whose first token begins with "#" is a comment, so "glyph #" still defines that
    // character.
    return tok.empty() || tok[0][0] == '#' || statement(line, tok);
  });
  if (!read) return false;
  if (open_) return fail(open_line_, "glyph or mark without end");
  for (const Composite& c : composites) {
    // Only codes from glyph statements qualify, so an alias or another composite cannot serve as a
    // base.
    if (glyphs.count(c.base) == 0) return fail(c.line, "the base of a composite must be a glyph");
    if (marks.count(c.mark) == 0) return fail(c.line, "unknown mark " + c.mark);
    if (marks[c.mark].words.empty()) return fail(c.line, "mark " + c.mark + " is empty");
  }
  return true;
}

// Lays the words out and fills the ranges.
class Layout {
 public:
  Layout(FontTables& t, Parser& p) : t_(t), p_(p) {}

  bool run() {
    // Word 1: the advance-only word of the blank and of every code without a glyph.
    if (!put({kEndWord}, 1)) return false;
    // Every code starts on word 1, so one that is never set again still has a valid range.
    for (std::size_t c = 1; c <= kCodes; ++c) set(static_cast<int>(c), 1, 1);

    for (const int code : p_.glyph_order) {
      // A copy, so that the end word added below stays out of the parser's glyph.
      Shape base = p_.glyphs[code];
      if (base.words.empty()) continue;  // the blank: the advance-only word
      if (base.words.back() != kEndWord) base.words.push_back(kEndWord);
      std::vector<const Composite*> comps;
      for (const Composite& c : p_.composites)
        if (c.base == code) comps.push_back(&c);
      std::size_t next = 0;
      bool base_placed = false;
      // Each pass stores one copy of the base and lets two composites share it, one mark before
      // and one behind. With a base of 5 words including its end, a 3-word mark on each side and
      // word 2 free, the first mark takes 2 to 4, the base 5 to 9, the second mark and its end
      // word 10 to 13. The ranges are then 2 to 9, 5 to 9 and 5 to 13. A base without composites
      // still gets its one pass.
      do {
        const Composite* before = next < comps.size() ? comps[next++] : nullptr;
        const Composite* after = next < comps.size() ? comps[next++] : nullptr;
        int mark_start = 0, base_start = 0, base_end = 0, after_end = 0;
        if (before) {
          mark_start = at();
          if (!put(p_.marks[before->mark].words, before->line)) return false;
        }
        base_start = at();
        if (!put(base.words, before ? before->line : base.line)) return false;
        base_end = at() - 1;
        if (after) {
          std::vector<std::int16_t> m = p_.marks[after->mark].words;
          // The base's end word now lies inside this composite's range, so the mark needs another
          // one to finish on.
          m.push_back(kEndWord);
          if (!put(m, after->line)) return false;
          after_end = at() - 1;
        }
        // A third composite brings a second copy of the base; the base's own code stays on the
        // first.
        if (!base_placed) set(code, base_start, base_end);
        base_placed = true;
        if (before) set(before->code, mark_start, base_end);
        if (after) set(after->code, base_start, after_end);
      } while (next < comps.size());
    }

    // Aliases, which may name composites and other aliases.
    std::map<int, const Alias*> pending;
    // Aliases come last because they copy finished ranges. An alias waits while its target is
    // itself pending: if 65 names 66 and 66 names a glyph, the first pass settles 66 and the
    // second 65.
    for (const Alias& a : p_.aliases) pending[a.code] = &a;
    while (!pending.empty()) {
      bool progress = false;
      for (auto it = pending.begin(); it != pending.end();) {
        const Alias& a = *it->second;
        if (p_.defined_at.count(a.target) == 0) return p_.fail(a.line, "alias of an undefined character");
        if (pending.count(a.target) != 0) {
          ++it;
          continue;
        }
        t_.first[a.code - 1] = t_.first[a.target - 1];
        t_.last[a.code - 1] = t_.last[a.target - 1];
        it = pending.erase(it);
        progress = true;
      }
      // A full pass that settles nothing means a cycle, which includes an alias naming itself;
      // without this check the loop would not end.
      if (!progress) return p_.fail(pending.begin()->second->line, "aliases that name each other");
    }
    t_.used = used_;
    return true;
  }

 private:
  // Number of the next free word, one more than its index in strokes.
  int at() const { return static_cast<int>(used_) + 1; }
  bool put(const std::vector<std::int16_t>& words, int line) {
    // Checked before the first word is copied, so words are stored completely or not at all.
    if (used_ + words.size() > kWords)
      return p_.fail(line, "the font needs more than " + std::to_string(kWords) + " stroke words");
    for (const std::int16_t w : words) t_.strokes[used_++] = w;
    return true;
  }
  void set(int code, int first, int last) {
    t_.first[static_cast<std::size_t>(code - 1)] = static_cast<std::int16_t>(first);
    t_.last[static_cast<std::size_t>(code - 1)] = static_cast<std::int16_t>(last);
  }

  FontTables& t_;
  Parser& p_;
  std::size_t used_ = 0;
};

// Writes the low byte first: -2 is 0xFFFE and becomes FE FF. The unsigned form keeps the sign out
// of the shift.
void append_words(std::vector<std::uint8_t>& rec, const std::int16_t* w, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const auto u = static_cast<std::uint16_t>(w[i]);
    rec.push_back(static_cast<std::uint8_t>(u & 0xFF));
    rec.push_back(static_cast<std::uint8_t>(u >> 8));
  }
}

}  // namespace

bool compile(std::string_view source, std::string_view name, FontTables& out, std::string& error) {
  Parser parser(name, error);
  if (!parser.run(source)) return false;
  FontTables t;
  Layout layout(t, parser);
  if (!layout.run()) return false;
  out = t;
  return true;
}

std::vector<std::uint8_t> font_file(const FontTables& tables) {
  rt::framing::Writer w;
  std::vector<std::uint8_t> rec;
  append_words(rec, tables.first.data(), kCodes);
  w.add(rec);
  rec.clear();
  append_words(rec, tables.last.data(), kCodes);
  w.add(rec);
  rec.clear();
  // The stroke record always has kWords words, however few are used, so its length does not depend
  // on the font.
  append_words(rec, tables.strokes.data(), kWords);
  w.add(rec);
  return w.bytes();
}

bool font_bytes(const std::string& source_path, std::vector<std::uint8_t>& bytes, std::string& error,
                std::size_t* used) {
  std::string source;
  if (const int rc = sys::read_file(source_path, source); rc != 0) {
    error = sys::path_error_text(source_path, rc);
    return false;
  }
  FontTables tables;
  if (!compile(source, source_path, tables, error)) return false;
  // The count is optional and set only after a successful compile.
  if (used) *used = tables.used;
  bytes = font_file(tables);
  return true;
}

bool build_font_file(const std::string& source_path, const std::string& out_path, std::string& error,
                     std::size_t* used) {
  std::vector<std::uint8_t> bytes;
  // Compiling is complete before the output is touched, so a source error leaves an existing font
  // file alone.
  if (!font_bytes(source_path, bytes, error, used)) return false;
  const int rc = sys::replace_file(out_path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (rc != 0) error = sys::path_error_text(out_path, rc);
  return rc == 0;
}

}  // namespace mkfont
