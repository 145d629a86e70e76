// Fonts: definition parsing, the face table, the font record, fontconfig look-up
// (through the drawing module) and FreeType glyphs (through the glyph module); each
// module (draw_module.h) is loaded when it is first needed, so that a font whose file
// the record names loads FreeType alone.
#include "window/font.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <mutex>
#include <unordered_map>

#include "rt/codepage.h"
#include "rt/fpenv.h"
#include "sys/files.h"
#include "sys/io.h"
#include "sys/paths.h"
#include "window/draw_module.h"

namespace qw {

namespace {

// Old screen and printer faces and the family that stands in for each. Every one maps
// to a monospace family, because the screen is a grid of equal cells.
struct FaceEntry {
  const char* face;
  const char* family;
};
constexpr FaceEntry kFaceTable[] = {
    {"Terminal", "DejaVu Sans Mono"},    {"Courier", "DejaVu Sans Mono"},
    {"Courier New", "DejaVu Sans Mono"}, {"Fixedsys", "DejaVu Sans Mono"},
    {"System", "DejaVu Sans Mono"},      {"Lucida Console", "DejaVu Sans Mono"},
    {"Modern", "DejaVu Sans Mono"},      {"Roman", "DejaVu Sans Mono"},
    {"Script", "DejaVu Sans Mono"},      {"Arial", "DejaVu Sans Mono"},
    {"Helv", "DejaVu Sans Mono"},        {"MS Sans Serif", "DejaVu Sans Mono"},
    {"Times New Roman", "DejaVu Sans Mono"},
};
constexpr const char* kDefaultFamily = "DejaVu Sans Mono";

// What the OEM screen font showed for bytes 1 to 31.
constexpr char32_t kOemLow[32] = {
    U' ',     U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC'};
constexpr char32_t kOemDel = U'\u2302';

bool iequal(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// Reads a decimal number at s[i]; false when there is no digit or it is absurdly long.
bool read_number(std::string_view s, std::size_t& i, int& out) {
  std::size_t start = i;
  long v = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    v = v * 10 + (s[i] - '0');
    if (v > 100000) return false;
    ++i;
  }
  if (i == start) return false;
  out = static_cast<int>(v);
  return true;
}

// The styles of a face, as the font record names them (index: bold * 2 + italic).
constexpr const char* kStyleNames[4] = {"regular", "italic", "bold", "bold italic"};

// One line of the font record.
struct RecordedFace {
  std::string family;
  bool bold = false, italic = false;
  int index = 0;
  std::string file;
};

// The lines of a record that read; the others are passed over.
std::vector<RecordedFace> parse_record(std::string_view text) {
  std::vector<RecordedFace> out;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    std::string_view field[4];
    std::size_t n = 0;
    for (; n < 3; ++n) {
      const std::size_t tab = line.find('\t');
      if (tab == std::string_view::npos) break;
      field[n] = line.substr(0, tab);
      line.remove_prefix(tab + 1);
    }
    if (n != 3 || line.empty()) continue;
    field[3] = line;
    RecordedFace f;
    int style = -1;
    for (int k = 0; k < 4; ++k) {
      if (field[1] == kStyleNames[k]) style = k;
    }
    std::size_t i = 0;
    if (field[0].empty() || style < 0 || !read_number(field[2], i, f.index) || i != field[2].size()) continue;
    f.family = std::string(field[0]);
    f.bold = (style & 2) != 0;
    f.italic = (style & 1) != 0;
    f.file = std::string(field[3]);
    out.push_back(std::move(f));
  }
  return out;
}

// Process-wide font state. FreeType's library object is not thread-safe, so every
// FreeType (and fontconfig) call is made under `mutex`.
struct FontSystem {
  std::recursive_mutex mutex;
  std::map<std::string, std::shared_ptr<const Font>> fonts;
  // The font record, read at the first open.
  bool record_read = false;
  std::string record_path;  // set by use_font_record; empty: font_record_path()
  std::vector<RecordedFace> record;
  FontStats stats;

  const std::vector<RecordedFace>& faces() {
    if (!record_read) {
      record_read = true;
      std::string text;
      const std::string path = record_path.empty() ? font_record_path().string() : record_path;
      record = sys::read_file(path, text) == 0 ? parse_record(text) : std::vector<RecordedFace>{};
    }
    return record;
  }
};

FontSystem& system_state() {
  static FontSystem* s = new FontSystem();  // lives until the process ends
  return *s;
}

struct Match {
  std::string file;
  int index = 0;
  std::string family;
};

// The answer of the module's look-ups.
bool take_match(const TesDrawMatch& m, Match& out) {
  out.file = m.file;
  out.index = m.index;
  out.family = m.family;
  return true;
}

// Best font file for a family with the given style, and the family it really is.
bool fc_match(FontSystem& fs, const std::string& family, bool bold, bool italic, Match& out) {
  ++fs.stats.fontconfig_queries;
  const TesDrawTable& draw = detail::draw_table();
  rt::FpGuard guard;
  TesDrawMatch m{};
  return draw.match_family(family.c_str(), bold ? 1 : 0, italic ? 1 : 0, &m) == 1 && take_match(m, out);
}

// A font file that has the character `c`, for glyphs the main face lacks.
bool fc_match_char(FontSystem& fs, char32_t c, Match& out) {
  ++fs.stats.fontconfig_queries;
  const TesDrawTable& draw = detail::draw_table();
  rt::FpGuard guard;
  TesDrawMatch m{};
  return draw.match_char(static_cast<std::uint32_t>(c), &m) == 1 && take_match(m, out);
}

// The recorded file of a face when the record names one and the file is there.
bool recorded_face(FontSystem& fs, const std::string& family, bool bold, bool italic, Match& out) {
  for (const RecordedFace& r : fs.faces()) {
    if (r.bold != bold || r.italic != italic || !iequal(r.family, family)) continue;
    if (!sys::file_exists(r.file)) return false;
    out.file = r.file;
    out.index = r.index;
    out.family = r.family;
    return true;
  }
  return false;
}

// The file of a face in the table: the recorded one when it is there, else fontconfig's.
bool face_file(FontSystem& fs, const std::string& family, bool bold, bool italic, Match& out) {
  return recorded_face(fs, family, bold, italic, out) || fc_match(fs, family, bold, italic, out);
}

}  // namespace

bool parse_font_definition(std::string_view def, FontSpec& spec) {
  spec = FontSpec{};
  const std::size_t zero = def.find('\0');
  if (zero != std::string_view::npos) def = def.substr(0, zero);
  bool have_height = false;
  std::size_t i = 0;
  while (i < def.size()) {
    const char raw = def[i];
    if (raw == ' ' || raw == '\t') {
      ++i;
      continue;
    }
    const char k = static_cast<char>(std::tolower(static_cast<unsigned char>(raw)));
    ++i;
    switch (k) {
      case 't': {
        if (i >= def.size() || (def[i] != '\'' && def[i] != '"')) return false;
        const char q = def[i++];
        const std::size_t end = def.find(q, i);
        if (end == std::string_view::npos) return false;
        spec.face = std::string(def.substr(i, end - i));
        i = end + 1;
        break;
      }
      case 'h':
        if (!read_number(def, i, spec.height)) return false;
        have_height = true;
        break;
      case 'w':
        if (!read_number(def, i, spec.width)) return false;
        break;
      case 'n':
        if (!read_number(def, i, spec.number)) return false;
        break;
      case 'b': spec.best_fit = true; break;
      case 'f': spec.fixed = true; break;
      case 'p': spec.proportional = true; break;
      case 'v': spec.vector = true; break;
      case 'r': spec.raster = true; break;
      case 'e': spec.bold = true; break;
      case 'u': spec.underline = true; break;
      case 'i': spec.italic = true; break;
      default: return false;
    }
  }
  if (!have_height || spec.height < kMinFontHeight || spec.height > kMaxFontHeight) return false;
  if (spec.width != 0 && (spec.width < kMinFontWidth || spec.width > kMaxFontWidth)) return false;
  return true;
}

std::string mapped_family(std::string_view face) {
  for (const FaceEntry& e : kFaceTable) {
    if (iequal(face, e.face)) return e.family;
  }
  return {};
}

char32_t oem_glyph(unsigned char c) {
  if (c < 32) return kOemLow[c];
  if (c == 127) return kOemDel;
  return rt::cp850_to_unicode(c);
}

unsigned char oem_byte(char32_t c) {
  if (c == U' ') return ' ';
  for (unsigned i = 1; i < 32; ++i) {
    if (kOemLow[i] == c) return static_cast<unsigned char>(i);
  }
  if (c == kOemDel) return 127;
  if (c < 32 || c == 127) return '?';
  const unsigned char b = rt::unicode_to_cp850(c);
  if (b == static_cast<unsigned char>(rt::kReplacementByte) && c != U'?') return '?';
  return b;
}

// ------------------------------------------------------------------------------------

struct Font::Impl {
  std::string file;  // the font file chosen, then the one opened
  int index = 0;
  std::string family;  // the family the file was chosen for
  bool tried = false;  // the file was opened (or found unreadable)
  void* face = nullptr;  // the module's face
  double ppem_x = 0, ppem_y = 0;
  int cell_w = 0;
  int baseline = 0;  // pixels from the cell top to the baseline
  std::unordered_map<char32_t, Glyph> glyphs;
  std::map<std::string, void*> fallback_faces;  // by file
  std::unordered_map<char32_t, void*> fallback_of;  // nullptr: none found
  Glyph empty;

  void set_size(void* f) const {
    detail::glyph_table().face_set_size(f, std::lround(ppem_x * 64.0), std::lround(ppem_y * 64.0));
  }

  // Opens `file` as the face and takes the cell from it; false (and no face) when
  // FreeType cannot read it or it gives no usable cell.
  bool open_face(FontSystem& fs, const FontSpec& spec, const std::string& path, int face_index) {
    const TesGlyphTable& ft = detail::glyph_table();
    rt::FpGuard guard;
    ++fs.stats.files_opened;
    TesDrawFaceInfo info{};
    void* f = ft.face_open(path.c_str(), face_index, &info);
    if (!f) return false;
    const double upem = info.units_per_em;
    const double extent = info.ascender - info.descender;
    const double advance_units = info.advance;
    if (!info.scalable || upem <= 0 || extent <= 0 || advance_units <= 0) {
      ft.face_close(f);
      return false;
    }
    // The character cell is the face's ascender-to-descender extent, scaled to the
    // requested height; the width is scaled on its own so that the advance is the
    // requested cell width.
    face = f;
    file = path;
    index = face_index;
    ppem_y = spec.height * upem / extent;
    cell_w = spec.width > 0 ? spec.width
                            : std::max(1, static_cast<int>(std::lround(advance_units * ppem_y / upem)));
    ppem_x = cell_w * upem / advance_units;
    set_size(f);
    baseline = static_cast<int>(std::lround(info.ascender * ppem_y / upem));
    return true;
  }
};

Font::Font() : impl_(std::make_unique<Impl>()) {}

Font::~Font() {
  FontSystem& fs = system_state();
  std::lock_guard<std::recursive_mutex> lock(fs.mutex);
  if (impl_->fallback_faces.empty() && !impl_->face) return;
  const TesGlyphTable& ft = detail::glyph_table();
  rt::FpGuard guard;
  for (auto& [file, f] : impl_->fallback_faces) ft.face_close(f);
  if (impl_->face) ft.face_close(impl_->face);
}

Font::Impl& Font::loaded() const {
  Impl& im = *impl_;
  if (im.tried) return im;
  im.tried = true;
  FontSystem& fs = system_state();
  if (im.open_face(fs, spec_, im.file, im.index)) return im;
  // The chosen file does not read: fontconfig's file for the family, when it is another.
  Match m;
  if (fc_match(fs, im.family, spec_.bold, spec_.italic, m) && (m.file != im.file || m.index != im.index) &&
      im.open_face(fs, spec_, m.file, m.index))
    return im;
  // No face: no glyphs, the cell as given.
  im.cell_w = spec_.width > 0 ? spec_.width : std::max(1, spec_.height / 2);
  im.baseline = spec_.height * 4 / 5;
  return im;
}

int Font::cell_width() const {
  if (spec_.width > 0) return spec_.width;
  std::lock_guard<std::recursive_mutex> lock(system_state().mutex);
  return loaded().cell_w;
}

int Font::baseline() const {
  std::lock_guard<std::recursive_mutex> lock(system_state().mutex);
  return loaded().baseline;
}

std::string Font::file() const {
  std::lock_guard<std::recursive_mutex> lock(system_state().mutex);
  return impl_->file;
}

std::shared_ptr<const Font> Font::open(const FontSpec& spec, std::string* warning) {
  FontSystem& fs = system_state();
  std::lock_guard<std::recursive_mutex> lock(fs.mutex);

  std::string family = spec.face.empty() ? std::string(kDefaultFamily) : mapped_family(spec.face);
  Match match;
  if (family.empty()) {
    // Not in the table: take it when fontconfig has this very family.
    if (fc_match(fs, spec.face, spec.bold, spec.italic, match) && iequal(match.family, spec.face)) {
      family = spec.face;
    } else {
      if (warning)
        *warning = "font face '" + spec.face + "' not found, using " + kDefaultFamily;
      family = kDefaultFamily;
      match = Match{};
    }
  }
  if (match.file.empty() && !face_file(fs, family, spec.bold, spec.italic, match)) return nullptr;

  const std::string key = match.file + "|" + std::to_string(match.index) + "|" +
                          std::to_string(spec.height) + "|" + std::to_string(spec.width) + "|" +
                          (spec.bold ? "b" : "") + (spec.italic ? "i" : "") +
                          (spec.underline ? "u" : "");
  if (auto it = fs.fonts.find(key); it != fs.fonts.end()) return it->second;

  std::shared_ptr<Font> font(new Font());
  font->spec_ = spec;
  font->impl_->file = match.file;
  font->impl_->index = match.index;
  font->impl_->family = family;
  fs.fonts[key] = font;
  return font;
}

const Glyph& Font::glyph(char32_t c) const {
  FontSystem& fs = system_state();
  std::lock_guard<std::recursive_mutex> lock(fs.mutex);
  Impl& im = loaded();
  if (auto it = im.glyphs.find(c); it != im.glyphs.end()) return it->second;
  if (!im.face) return im.empty;

  const TesGlyphTable& ft = detail::glyph_table();
  rt::FpGuard guard;
  void* face = im.face;
  unsigned index = ft.face_char_index(face, static_cast<std::uint32_t>(c));
  if (index == 0) {
    // Another installed face that has the character, scaled like the main one.
    auto fb = im.fallback_of.find(c);
    if (fb == im.fallback_of.end()) {
      void* found = nullptr;
      Match m;
      if (fc_match_char(fs, c, m)) {
        auto ff = im.fallback_faces.find(m.file);
        TesDrawFaceInfo info{};
        if (ff != im.fallback_faces.end()) {
          found = ff->second;
        } else if ((found = ft.face_open(m.file.c_str(), m.index, &info)) != nullptr) {
          if (info.scalable) {
            im.set_size(found);
            im.fallback_faces[m.file] = found;
          } else {
            ft.face_close(found);
            found = nullptr;
          }
        }
      }
      fb = im.fallback_of.emplace(c, found).first;
    }
    if (fb->second) {
      face = fb->second;
      index = ft.face_char_index(face, static_cast<std::uint32_t>(c));
    }
  }

  Glyph g;
  if (TesDrawBitmap bm{}; ft.face_render(face, index, &bm) == 1) {
    g.width = bm.width;
    g.rows = bm.rows;
    const int advance = static_cast<int>((bm.advance_x + 32) >> 6);
    g.left = bm.left + (im.cell_w - advance) / 2;
    // A glyph that fits the cell's width is moved into it rather than cut.
    if (g.width <= im.cell_w) g.left = std::clamp(g.left, 0, im.cell_w - g.width);
    g.top = im.baseline - bm.top;
    g.coverage.assign(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.rows), 0);
    for (int y = 0; y < g.rows; ++y) {
      const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
      for (int x = 0; x < g.width; ++x) {
        bool on;
        if (bm.mono)
          on = (row[x >> 3] & (0x80 >> (x & 7))) != 0;
        else
          on = row[x] >= 128;
        if (on) g.coverage[static_cast<std::size_t>(y * g.width + x)] = 255;
      }
    }
  }
  return im.glyphs.emplace(c, std::move(g)).first->second;
}

std::filesystem::path font_record_path() { return sys::tessaro_home() / kFontRecordName; }

std::string font_record_text() {
  FontSystem& fs = system_state();
  std::lock_guard<std::recursive_mutex> lock(fs.mutex);
  std::vector<std::string> families{kDefaultFamily};
  for (const FaceEntry& e : kFaceTable) {
    if (std::find(families.begin(), families.end(), e.family) == families.end()) families.emplace_back(e.family);
  }
  std::string text =
      "# Font files of the screen faces, found through fontconfig by tes-setup.\n"
      "# family<TAB>style<TAB>face index<TAB>font file\n";
  for (const std::string& family : families) {
    for (int style = 0; style < 4; ++style) {
      Match m;
      if (!fc_match(fs, family, (style & 2) != 0, (style & 1) != 0, m)) continue;
      if (m.file.find_first_of("\t\r\n") != std::string::npos) continue;
      text += family + "\t" + kStyleNames[style] + "\t" + std::to_string(m.index) + "\t" + m.file + "\n";
    }
  }
  return text;
}

bool recorded_default_face(bool bold, std::string& file, int& index) {
  FontSystem& fs = system_state();
  std::lock_guard<std::recursive_mutex> lock(fs.mutex);
  Match m;
  if (!recorded_face(fs, kDefaultFamily, bold, false, m)) return false;
  file = m.file;
  index = m.index;
  return true;
}

FontStats font_stats() {
  FontSystem& fs = system_state();
  std::lock_guard<std::recursive_mutex> lock(fs.mutex);
  return fs.stats;
}

void use_font_record(const std::string& path) {
  FontSystem& fs = system_state();
  std::lock_guard<std::recursive_mutex> lock(fs.mutex);
  fs.record_path = path;
  fs.record_read = false;
  fs.record.clear();
  fs.fonts.clear();
}

}  // namespace qw

// Fontconfig keeps the blocks it builds while parsing its configuration files until the
// process ends, and LeakSanitizer reports them. Sanitizer builds suppress those reports
// (and only those: the pattern names fontconfig's own library).
#if defined(__SANITIZE_ADDRESS__)
#define TES_LSAN_SUPPRESSIONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TES_LSAN_SUPPRESSIONS 1
#endif
#endif
#ifdef TES_LSAN_SUPPRESSIONS
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
