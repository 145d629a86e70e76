// The glyph module: FreeType faces behind the glyph table of draw_module.h.
#include <ft2build.h>
#include FT_FREETYPE_H

#include "window/draw_module.h"

namespace {

// ---- FreeType ------------------------------------------------------------------------

FT_Library ft() {
  static FT_Library library = nullptr;
  static bool failed = false;
  // A failed start is remembered and not tried again; later calls return null.
  if (!library && !failed && FT_Init_FreeType(&library) != 0) {
    library = nullptr;
    failed = true;
  }
  return library;
}

// Returns null on failure and leaves info untouched; a face returned must go back through
// face_close.
void* face_open(const char* path, int index, TesDrawFaceInfo* info) {
  FT_Library lib = ft();
  if (!lib) return nullptr;
  FT_Face f = nullptr;
  if (FT_New_Face(lib, path, index, &f) != 0) return nullptr;
  info->scalable = FT_IS_SCALABLE(f) ? 1 : 0;
  info->units_per_em = f->units_per_EM;
  info->ascender = f->ascender;
  info->descender = f->descender;
  info->advance = static_cast<double>(f->max_advance_width);
  if (FT_IS_SCALABLE(f) && f->units_per_EM > 0) {
    const FT_UInt m_index = FT_Get_Char_Index(f, 'M');
    // FT_LOAD_NO_SCALE gives the width of 'M' in font units, the same measure as units_per_em.
    // Without that glyph the maximum advance stands.
    if (m_index != 0 && FT_Load_Glyph(f, m_index, FT_LOAD_NO_SCALE) == 0)
      info->advance = static_cast<double>(f->glyph->advance.x);
  }
  return f;
}

void face_close(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

void face_set_size(void* face, long width_26_6, long height_26_6) {
  // At 72 dpi a point is one pixel, so 16 pixels are passed as 16*64 = 1024.
  FT_Set_Char_Size(static_cast<FT_Face>(face), width_26_6, height_26_6, 72, 72);
}

unsigned face_char_index(void* face, std::uint32_t c) {
  return FT_Get_Char_Index(static_cast<FT_Face>(face), static_cast<FT_ULong>(c));
}

int face_render(void* face, unsigned glyph_index, TesDrawBitmap* out) {
  const auto f = static_cast<FT_Face>(face);
  if (FT_Load_Glyph(f, glyph_index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return 0;
  const FT_GlyphSlot slot = f->glyph;
  const FT_Bitmap& bm = slot->bitmap;
  out->width = static_cast<int>(bm.width);
  out->rows = static_cast<int>(bm.rows);
  // Bytes from one row to the next, negative when the rows are stored bottom up.
  out->pitch = bm.pitch;
  out->mono = bm.pixel_mode == FT_PIXEL_MODE_MONO ? 1 : 0;
  // Borrowed from the face's glyph slot: the next glyph loaded from this face replaces it, so the
  // caller must use or copy it first.
  out->buffer = bm.buffer;
  out->left = slot->bitmap_left;
  out->top = slot->bitmap_top;
  out->advance_x = slot->advance.x;
  return 1;
}

// Filled by position, so the order must match the fields of TesGlyphTable.
constexpr TesGlyphTable kTable = {face_open, face_close, face_set_size, face_char_index, face_render};

}  // namespace

extern "C" __attribute__((visibility("default"))) const TesGlyphTable* tes_window_glyph_table(void) {
  return &kTable;
}
