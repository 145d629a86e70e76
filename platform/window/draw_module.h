// The drawing modules, two shared modules beside the programs that the window library
// loads when something is first drawn with them:
// - the glyph module tes_window_glyph (draw/glyph_module.cpp): FreeType faces and glyphs,
//   all that the canvas text needs once the font file is known (glyph_table());
// - the drawing module tes_window_draw (draw/module.cpp): cairo (curves, turned text, PNG
//   files, PDF documents, whose text is set in the recorded font files through FreeType)
//   and fontconfig (font files) (draw_table()).
// So a run that draws no text, writes no picture and makes no document loads none of
// those libraries, and a run that only draws text in a recorded font loads FreeType alone,
// not cairo with the display libraries it pulls in, nor fontconfig. The modules and the
// library meet only through the C tables below; no type of cairo, FreeType or fontconfig
// appears here.
//
// The caller keeps the calls out of the program's floating-point traps (rt::FpGuard) and
// makes the FreeType and fontconfig calls under one lock (their state is process-wide).
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// A font file that fontconfig chose.
struct TesDrawMatch {
  char file[4096];
  int index;
  char family[256];
};

// What a face opened by FreeType gives for the character cell, in font units.
struct TesDrawFaceInfo {
  int scalable;       // 0: a bitmap face
  double units_per_em;
  double ascender, descender;
  double advance;     // of 'M', else the widest advance
};

// A rendered glyph: `buffer` stays valid until the face's next render.
struct TesDrawBitmap {
  int width, rows, pitch;
  int mono;  // 1: one bit a pixel, else one byte
  const unsigned char* buffer;
  int left, top;    // bitmap_left, bitmap_top
  long advance_x;   // 26.6 pixels
};

struct TesDrawTable {
  // Picture files: an XRGB buffer (0x00RRGGBB, width x height) as a PNG file; 1 when
  // written. The buffer is written through (cairo wants it writable) but not changed.
  int (*write_png)(const char* path, std::uint32_t* pixels, int width, int height);

  // Curves and text on an XRGB buffer, antialiasing off; `colour` is 0x00RRGGBB. Cairo
  // sets the top byte of the pixels it touches.
  // An elliptic arc counter-clockwise on the screen from angle a0 down to a1 (radians)
  // of the unit circle scaled by (sx, sy) around (cx, cy), one pixel wide.
  void (*arc)(std::uint32_t* pixels, int width, int height, std::uint32_t colour, double cx, double cy,
              double sx, double sy, double a0, double a1);
  // A line `thickness` pixels wide with butt ends.
  void (*thick_line)(std::uint32_t* pixels, int width, int height, std::uint32_t colour, double x1,
                     double y1, double x2, double y2, double thickness);
  // UTF-8 text of the monospace family, its cell `height` pixels, turned `degrees`
  // counter-clockwise on the screen around its baseline's left end (x, y). Returns the
  // text's reach in pixels (advance and ink width).
  double (*turned_text)(std::uint32_t* pixels, int width, int height, std::uint32_t colour, double x,
                        double y, const char* utf8, double degrees, int text_height, int bold);

  // PDF documents of the monospace family (points, origin top-left, y downwards).
  void* (*pdf_open)(const char* path, double width_pt, double height_pt);  // nullptr: failed
  void (*pdf_next_page)(void* doc);
  double (*pdf_text)(void* doc, double x, double y, const char* utf8, double size, int bold);
  double (*pdf_char_advance)(void* doc, double size);
  void (*pdf_line)(void* doc, double x1, double y1, double x2, double y2, double width_pt);
  void (*pdf_set_color)(void* doc, double r, double g, double b);
  int (*pdf_close)(void* doc);  // finishes the file and frees `doc`; 1 when cairo saw no error
  // The font file (and face index) that documents take for the regular (bold 0) or bold
  // monospace face from now on, instead of asking fontconfig for the family; 1 when
  // FreeType reads it (else the face stays as it was). No file (nullptr): fontconfig's
  // again.
  int (*pdf_use_face)(int bold, const char* file, int index);

  // Fontconfig: the best file for a family and style; the file of a face that has `c`.
  // 1 when found.
  int (*match_family)(const char* family, int bold, int italic, TesDrawMatch* out);
  int (*match_char)(std::uint32_t c, TesDrawMatch* out);
};

struct TesGlyphTable {
  // FreeType faces. face_open: nullptr when the file does not read.
  void* (*face_open)(const char* path, int index, TesDrawFaceInfo* info);
  void (*face_close)(void* face);
  void (*face_set_size)(void* face, long width_26_6, long height_26_6);
  unsigned (*face_char_index)(void* face, std::uint32_t c);
  // Renders a glyph monochrome; 1 when done.
  int (*face_render)(void* face, unsigned glyph_index, TesDrawBitmap* out);
};

// Each module's one entry.
const TesDrawTable* tes_window_draw_table(void);
const TesGlyphTable* tes_window_glyph_table(void);
}

namespace qw::detail {
// A module's table, loaded at the first call from the folder of the running program.
// When the module cannot be loaded the program says so, naming the module, and ends
// with status 1.
const TesDrawTable& draw_table();
const TesGlyphTable& glyph_table();
}  // namespace qw::detail
