// The drawing module: cairo and fontconfig behind the table of draw_module.h.
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstring>
#include <numbers>

#include "window/draw_module.h"

namespace {

// Names the family for turned text and for PDF text without a face of its own.
constexpr const char* kMonoFamily = "DejaVu Sans Mono";

// A cairo context drawing straight into an XRGB buffer, without antialiasing, so that
// every touched pixel takes exactly the drawing colour.
class BufferContext {
 public:
  // The buffer is borrowed and must outlive this object. The colour is split into its bytes:
  // 0xFF8000 becomes 1.0, 128/255 and 0.
  BufferContext(std::uint32_t* data, int width, int height, std::uint32_t colour) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width);
    surface_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(data),
                                                   CAIRO_FORMAT_RGB24, width, height, stride);
    cr_ = cairo_create(surface_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(cr_, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                         (colour & 0xFF) / 255.0);
  }
  ~BufferContext() {
    // The flush makes sure that pending drawing has reached the caller's pixels before they are
    // used again.
    cairo_surface_flush(surface_);
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  // A copy would release the same cairo objects a second time.
  BufferContext(const BufferContext&) = delete;
  BufferContext& operator=(const BufferContext&) = delete;
  cairo_t* cr() const { return cr_; }

 private:
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

int write_png(const char* path, std::uint32_t* pixels, int width, int height) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width);
  // The pixels are packed rows of four bytes each; if cairo wants another stride, nothing is
  // written and the result is 0.
  if (stride != width * 4) return 0;
  cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                                           CAIRO_FORMAT_RGB24, width, height, stride);
  const cairo_status_t st = cairo_surface_write_to_png(s, path);
  cairo_surface_destroy(s);
  return st == CAIRO_STATUS_SUCCESS ? 1 : 0;
}

// Draws a unit circle's arc under a scale, which makes it an ellipse with radii sx and sy. The
// angles run downwards from a0 to a1, which is counter-clockwise on a screen whose y points down.
void arc(std::uint32_t* pixels, int width, int height, std::uint32_t colour, double cx, double cy, double sx,
         double sy, double a0, double a1) {
  BufferContext bc(pixels, width, height, colour);
  cairo_t* cr = bc.cr();
  cairo_set_line_width(cr, 1.0);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, sx, sy);
  cairo_arc_negative(cr, 0, 0, 1, a0, a1);
  // The path keeps its scaled shape, but the pen follows the matrix in force at the stroke.
  // Restoring first keeps the line one pixel wide instead of stretching it by sx and sy.
  cairo_restore(cr);
  cairo_stroke(cr);
}

void thick_line(std::uint32_t* pixels, int width, int height, std::uint32_t colour, double x1, double y1,
                double x2, double y2, double thickness) {
  BufferContext bc(pixels, width, height, colour);
  cairo_t* cr = bc.cr();
  cairo_set_line_width(cr, thickness);
  // Butt caps end the line at its end points, with no extra half thickness.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_stroke(cr);
}

// The origin of the text is (x, y) on its baseline, and the turn is made about that point. The
// result adds the advance to the ink width, both measured before the turn, as a generous bound on
// how far the text reaches.
double turned_text(std::uint32_t* pixels, int width, int height, std::uint32_t colour, double x, double y,
                   const char* utf8, double degrees, int text_height, int bold) {
  BufferContext bc(pixels, width, height, colour);
  cairo_t* cr = bc.cr();
  cairo_select_font_face(cr, kMonoFamily, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  // cairo copies the options into the context, so they can be released at once.
  cairo_font_options_destroy(options);
  // The height is the character cell's, ascent and descent, as the canvas fonts take it.
  constexpr double kProbe = 100.0;
  // Measures at a probe size to find the cell height per unit of font size. If ascent plus descent
  // came to 125 at size 100, cell would be 1.25 and a text height of 20 would need font size 16.
  cairo_set_font_size(cr, kProbe);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  const double cell = (fe.ascent + fe.descent) / kProbe;
  cairo_set_font_size(cr, cell > 0 ? text_height / cell : text_height);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, utf8, &ext);
  const double reach = std::abs(ext.x_advance) + std::abs(ext.width);
  cairo_translate(cr, x, y);
  // Screen y runs downwards: counter-clockwise on the screen is a negative turn.
  cairo_rotate(cr, -degrees * std::numbers::pi / 180.0);
  cairo_move_to(cr, 0, 0);
  cairo_show_text(cr, utf8);
  return reach;
}

// ---- PDF -----------------------------------------------------------------------------

// The faces of the monospace family that documents take, regular and bold, from the font
// files the window library names (pdf_use_face); a style without one is asked of
// fontconfig by the family's name. Kept to the end of the process.
cairo_font_face_t* g_pdf_faces[2] = {};

// Returns 1 on success. A null file clears the style's slot, which sends select_pdf_face back to
// the family name.
int pdf_use_face(int bold, const char* file, int index) {
  cairo_font_face_t*& slot = g_pdf_faces[bold ? 1 : 0];
  if (!file) {
    if (slot) cairo_font_face_destroy(slot);
    slot = nullptr;
    return 1;
  }
  static FT_Library library = nullptr;
  if (!library && FT_Init_FreeType(&library) != 0) {
    library = nullptr;
    return 0;
  }
  FT_Face face = nullptr;
  // The new face is built completely before the old one is released, so a failure leaves the slot
  // as it was.
  if (FT_New_Face(library, file, index, &face) != 0) return 0;
  cairo_font_face_t* f = cairo_ft_font_face_create_for_ft_face(face, 0);
  // The FreeType face lives as long as cairo's face.
  static const cairo_user_data_key_t key{};
  // Attaching the FreeType face as user data makes cairo call FT_Done_Face when the last reference
  // to its own face goes, which may be one held by a context rather than the slot.
  if (cairo_font_face_status(f) != CAIRO_STATUS_SUCCESS ||
      cairo_font_face_set_user_data(f, &key, face, [](void* p) { FT_Done_Face(static_cast<FT_Face>(p)); }) !=
          CAIRO_STATUS_SUCCESS) {
    // The callback was not registered on this path, so the FreeType face is released by hand,
    // after the cairo face that uses it.
    cairo_font_face_destroy(f);
    FT_Done_Face(face);
    return 0;
  }
  if (slot) cairo_font_face_destroy(slot);
  slot = f;
  return 1;
}

void select_pdf_face(cairo_t* cr, int bold) {
  if (cairo_font_face_t* f = g_pdf_faces[bold ? 1 : 0]) {
    cairo_set_font_face(cr, f);
  } else {
    cairo_select_font_face(cr, kMonoFamily, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  }
}

// Travels through the table as a void pointer; pdf_open creates it and pdf_close deletes it.
struct Pdf {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
};

void* pdf_open(const char* path, double width_pt, double height_pt) {
  cairo_surface_t* s = cairo_pdf_surface_create(path, width_pt, height_pt);
  // On failure cairo returns a surface in an error state rather than null, and that too has to be
  // destroyed.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  Pdf* doc = new Pdf{s, cairo_create(s)};
  cairo_set_source_rgb(doc->cr, 0, 0, 0);
  return doc;
}

// Finishes the current page; later drawing lands on the next one.
void pdf_next_page(void* doc) { cairo_show_page(static_cast<Pdf*>(doc)->cr); }

// Here y is the baseline. The advance returned, in points, lets the caller place what follows.
double pdf_text(void* doc, double x, double y, const char* utf8, double size, int bold) {
  cairo_t* cr = static_cast<Pdf*>(doc)->cr;
  select_pdf_face(cr, bold);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, utf8, &ext);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, utf8);
  return ext.x_advance;
}

// Measures the regular face; in a monospace family 'M' is as wide as the other characters.
double pdf_char_advance(void* doc, double size) {
  cairo_t* cr = static_cast<Pdf*>(doc)->cr;
  select_pdf_face(cr, 0);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, "M", &ext);
  return ext.x_advance;
}

void pdf_line(void* doc, double x1, double y1, double x2, double y2, double width_pt) {
  cairo_t* cr = static_cast<Pdf*>(doc)->cr;
  cairo_set_line_width(cr, width_pt);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_stroke(cr);
}

void pdf_set_color(void* doc, double r, double g, double b) {
  cairo_set_source_rgb(static_cast<Pdf*>(doc)->cr, r, g, b);
}

int pdf_close(void* d) {
  Pdf* doc = static_cast<Pdf*>(d);
  // Errors stick to the context, so this one test covers the drawing since pdf_open. It has to
  // come before the context is destroyed.
  const bool ok = cairo_status(doc->cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(doc->cr);
  // Finishing writes the rest of the file, so write errors may show up only now; hence the second
  // status, read before the surface goes.
  cairo_surface_finish(doc->surface);
  const bool ok2 = cairo_surface_status(doc->surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(doc->surface);
  delete doc;
  return ok && ok2 ? 1 : 0;
}

// ---- fontconfig ----------------------------------------------------------------------

FcConfig* fc() {
  static FcConfig* config = nullptr;
  // Loading scans the font configuration, so the result is kept; after a failure the next call
  // tries again.
  if (!config) config = FcInitLoadConfigAndFonts();
  return config;
}

// Fontconfig's best match for a pattern (which this takes over and destroys).
FcPattern* fc_best(FcConfig* cfg, FcPattern* pat) {
  FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
  // Fontconfig expects the configuration's substitutions and then the defaults to be applied
  // before a match.
  FcConfigSubstitute(cfg, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* m = FcFontMatch(cfg, pat, &result);
  FcPatternDestroy(pat);
  return m;
}

void copy_text(char* to, std::size_t size, const FcChar8* from) {
  // strncpy writes no terminator when the text fills the space, so the last byte is set
  // separately. The size must be at least 1.
  std::strncpy(to, reinterpret_cast<const char*>(from), size - 1);
  to[size - 1] = '\0';
}

// File and face index of a match; false when it names no file (or a longer one than
// the table carries).
bool fc_file(FcPattern* m, TesDrawMatch& out) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(m, FC_FILE, 0, &file) != FcResultMatch || !file) return false;
  // A path that does not fit is refused, since a shortened one would name a different file.
  if (std::strlen(reinterpret_cast<const char*>(file)) >= sizeof out.file) return false;
  // The string belongs to the pattern, which the callers destroy, so it is copied out.
  copy_text(out.file, sizeof out.file, file);
  out.index = 0;
  int index = 0;
  if (FcPatternGetInteger(m, FC_INDEX, 0, &index) == FcResultMatch) out.index = index;
  return true;
}

// Fontconfig returns its nearest font even when the family is not installed, so a result of 1 does
// not mean that the family was found. The family copied to out tells the caller which one it got.
int match_family(const char* family, int bold, int italic, TesDrawMatch* out) {
  FcConfig* cfg = fc();
  if (!cfg) return 0;
  out->family[0] = '\0';
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN);
  FcPattern* m = fc_best(cfg, pat);
  if (!m) return 0;
  const bool ok = fc_file(m, *out);
  FcChar8* fam = nullptr;
  if (ok && FcPatternGetString(m, FC_FAMILY, 0, &fam) == FcResultMatch && fam)
    copy_text(out->family, sizeof out->family, fam);
  FcPatternDestroy(m);
  return ok ? 1 : 0;
}

int match_char(std::uint32_t c, TesDrawMatch* out) {
  FcConfig* cfg = fc();
  if (!cfg) return 0;
  out->family[0] = '\0';
  FcPattern* pat = FcPatternCreate();
  FcCharSet* cs = FcCharSetCreate();
  FcCharSetAddChar(cs, static_cast<FcChar32>(c));
  FcPatternAddCharSet(pat, FC_CHARSET, cs);
  // The pattern holds its own reference to the set, so this one can be dropped.
  FcCharSetDestroy(cs);
  FcPattern* m = fc_best(cfg, pat);
  if (!m) return 0;
  FcCharSet* have = nullptr;
  // The best match may still lack the character, so its own character set is checked before the
  // file is accepted. That set belongs to the pattern, which is therefore destroyed afterwards.
  const bool ok = FcPatternGetCharSet(m, FC_CHARSET, 0, &have) == FcResultMatch && have &&
                  FcCharSetHasChar(have, static_cast<FcChar32>(c)) && fc_file(m, *out);
  FcPatternDestroy(m);
  return ok ? 1 : 0;
}

// Filled by position, so the order must follow the fields of TesDrawTable.
constexpr TesDrawTable kTable = {
    write_png, arc,      thick_line,    turned_text, pdf_open,     pdf_next_page, pdf_text,
    pdf_char_advance, pdf_line, pdf_set_color, pdf_close, pdf_use_face, match_family, match_char,
};

}  // namespace

// C linkage and default visibility keep the name plain and exported, so it can be looked up in the
// loaded module. The table is constant and owned by the module; callers must not free it.
extern "C" __attribute__((visibility("default"))) const TesDrawTable* tes_window_draw_table(void) {
  return &kTable;
}
