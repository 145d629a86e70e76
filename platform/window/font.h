// Fonts of the canvas: the font definition syntax, the face table and rendered glyphs.
//
// A font definition is a text of option letters, as the window library's font selection
// took them, for example "t'Terminal'h8w8b":
//   t'name'  face name (the quote may be ' or ")
//   hN       character cell height in pixels
//   wN       character cell width in pixels (0 or missing: the face's own width at
//            that height)
//   nN       font number (accepted, not used: the face comes from the name)
//   b        best fit        f  fixed pitch     p  proportional   v  vector   r  raster
//   e        bold            u  underline       i  italic
// Letters may come in any order and in either case; blanks are ignored. Every font is
// drawn fixed pitch (the advance is the cell width), whatever f or p say.
//
// The face name goes through a small table of old screen and printer faces (Terminal,
// Courier, Courier New, Fixedsys, ...) to a real monospace family that fontconfig finds;
// the default family is DejaVu Sans Mono. A face that is neither in the table nor found
// by fontconfig falls back to the default family with a warning.
//
// A definition that cannot be met fails: a malformed text (unknown letter, missing
// number or closing quote), a height outside kMinFontHeight..kMaxFontHeight, a width
// given and outside kMinFontWidth..kMaxFontWidth, or no font file at all. The caller
// then keeps its previous font (and may retry with another definition).
//
// Font files are looked up once per installation. The installer asks fontconfig for the
// file of every family of the face table in each style (regular, bold, italic, bold
// italic) and keeps the answers in the font record, the file fonts.txt in $TESSARO_HOME
// (a file of our own, read by nothing but this library):
//   # comment lines
//   family<TAB>style<TAB>face index<TAB>font file
// with style one of "regular", "bold", "italic", "bold italic". A program takes the
// recorded file of a face as it is; fontconfig is asked only for a face with no line in
// the record (no record, a face outside the table, a line that does not read) or whose
// recorded file is gone, and then without a message. Characters the face lacks are
// looked up through fontconfig when one is first drawn.
//
// A font is opened by FreeType only when it is first needed: its first glyph, or its
// cell width when the definition gives none, or its baseline. Selecting a font costs no
// font file, so a run that draws no text opens none. A file that is there but that
// FreeType cannot read shows only then: the face is asked of fontconfig once more, and
// when that gives no readable file either, the font draws no glyphs (box characters,
// underlines and the text-cell shadow still work) and its cell is the given width (half
// the height when none is given) by the height.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qw {

inline constexpr int kMinFontHeight = 4;
inline constexpr int kMaxFontHeight = 96;
inline constexpr int kMinFontWidth = 2;
inline constexpr int kMaxFontWidth = 64;

struct FontSpec {
  std::string face;  // as written in the definition ("" when none)
  int height = 0;
  int width = 0;  // 0: the face's own width at this height
  int number = 0;
  bool best_fit = false, fixed = false, proportional = false, vector = false, raster = false;
  bool bold = false, underline = false, italic = false;
};

// Parses a definition; false (and `spec` unspecified) when it is malformed or its sizes
// are out of range.
bool parse_font_definition(std::string_view definition, FontSpec& spec);

// Family that a face name maps to through the face table ("" for an unknown face).
std::string mapped_family(std::string_view face);

// One rendered glyph: a coverage bitmap (0 or 255 per pixel, the glyphs are rendered
// monochrome so that text pixels are exactly the text colour) placed relative to the
// character cell's top-left pixel.
struct Glyph {
  int left = 0, top = 0;  // offset of the bitmap from the cell's top-left pixel
  int width = 0, rows = 0;
  std::vector<std::uint8_t> coverage;  // rows x width
};

// A face at one cell size. Glyphs are rendered on first use and cached; a Font is shared
// by every canvas that selects the same definition and may be used from any thread.
class Font {
 public:
  // The font for a parsed definition; nullptr when no font file is found. `warning`
  // receives a message when the face fell back to the default family. The file is
  // opened on first use (see above).
  static std::shared_ptr<const Font> open(const FontSpec& spec, std::string* warning = nullptr);

  const FontSpec& spec() const { return spec_; }
  int cell_width() const;   // advance of every character
  int cell_height() const { return spec_.height; }
  int baseline() const;  // pixels from the cell top to the baseline
  std::string file() const;  // the font file in use (the one chosen until it is opened)

  // Glyph of a code point (the face's replacement glyph when it lacks the character).
  // The returned reference stays valid for the font's lifetime.
  const Glyph& glyph(char32_t c) const;

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

 private:
  struct Impl;
  Font();
  Impl& loaded() const;  // the face opened (or found unreadable); under the font lock
  FontSpec spec_;
  std::unique_ptr<Impl> impl_;
};

// The name of the font record in the installation's home folder, and where the
// programs read it: $TESSARO_HOME/fonts.txt.
inline constexpr const char* kFontRecordName = "fonts.txt";
std::filesystem::path font_record_path();
// A font record for this machine, asked of fontconfig now (the installer writes it):
// every family of the face table and the default family in the four styles. A face
// fontconfig finds no file for, or whose file name holds a tab or a line end, is left
// out (the programs then ask fontconfig for it).
std::string font_record_text();

// The recorded file (and face index) of the default family's regular or bold style, when
// the record names one and the file is there; fontconfig is not asked. Documents take
// their text from these files (PdfDocument).
bool recorded_default_face(bool bold, std::string& file, int& index);

// Test seam: what the fonts of this process have cost so far.
struct FontStats {
  int fontconfig_queries = 0;  // face and character look-ups made through fontconfig
  int files_opened = 0;        // font files opened by FreeType
};
FontStats font_stats();
// Test seam: the record is read from `path` from now on (an empty path: from
// font_record_path() again). The record is read anew at the next open, and fonts are
// opened anew (fonts in use stay as they are).
void use_font_record(const std::string& path);

// Unicode character that the OEM screen font showed for a code page 850 byte: bytes 1 to
// 31 and 127 are the symbols of the screen font (1 = U+263A, 0x18 = up arrow U+2191,
// 0x1E = U+25B2, ...), every other byte its code page 850 character; byte 0 is a blank.
char32_t oem_glyph(unsigned char c);
// The code page 850 byte that shows a character on the OEM screen (inverse of
// oem_glyph); '?' when there is none.
unsigned char oem_byte(char32_t c);

}  // namespace qw
