// The font record and the opening of fonts on first use: a recorded file is taken without
// fontconfig, a vanished or unreadable one falls back to fontconfig silently, and a font
// is opened only when a glyph (or a metric the definition does not give) is needed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "window/cairo_surface.h"
#include "window/canvas.h"
#include "window/font.h"

namespace {

namespace fs = std::filesystem;

class FontRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/font_record.XXXXXX";
    dir_ = mkdtemp(tmpl);
    // The file fontconfig gives for the screen face, as the installer records it.
    qw::use_font_record(missing().string());
    qw::FontSpec s;
    ASSERT_TRUE(qw::parse_font_definition("t'Terminal'h14w8", s));
    auto f = qw::Font::open(s);
    ASSERT_TRUE(f);
    system_file_ = f->file();
    ASSERT_FALSE(system_file_.empty());
  }
  void TearDown() override {
    qw::use_font_record("");
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path missing() const { return dir_ / "no-record.txt"; }
  // A record of `lines` in the test's folder, used from now on.
  void record(const std::string& lines) {
    const fs::path p = dir_ / "fonts.txt";
    std::ofstream(p, std::ios::binary | std::ios::trunc) << lines;
    qw::use_font_record(p.string());
  }
  // A copy of the system's font file in the test's folder (so that a font opened from it
  // can only have come from the record).
  std::string copy_of_font(const std::string& name) const {
    const fs::path p = dir_ / name;
    fs::copy_file(system_file_, p);
    return p.string();
  }
  static std::shared_ptr<const qw::Font> open(const char* def) {
    qw::FontSpec s;
    EXPECT_TRUE(qw::parse_font_definition(def, s)) << def;
    return qw::Font::open(s);
  }
  static int queries() { return qw::font_stats().fontconfig_queries; }
  static int opened() { return qw::font_stats().files_opened; }
  static bool draws(const qw::Font& f, char32_t c) {
    const qw::Glyph& g = f.glyph(c);
    for (std::uint8_t v : g.coverage) {
      if (v != 0) return true;
    }
    return false;
  }

  fs::path dir_;
  std::string system_file_;
};

TEST_F(FontRecord, ARecordedFileIsOpenedWithoutFontconfig) {
  const std::string regular = copy_of_font("regular.ttf"), bold = copy_of_font("bold.ttf");
  record("# comment\nDejaVu Sans Mono\tregular\t0\t" + regular + "\nDejaVu Sans Mono\tbold\t0\t" + bold + "\n");
  const int q = queries(), o = opened();
  const auto f = open("t'Courier New'h16w8");
  const auto b = open("t'Terminal'h16w8e");
  const auto d = open("h16w8");  // no face: the default family
  ASSERT_TRUE(f && b && d);
  EXPECT_EQ(f->file(), regular);
  EXPECT_EQ(b->file(), bold);
  EXPECT_EQ(d->file(), regular);
  EXPECT_TRUE(draws(*f, U'A'));
  EXPECT_TRUE(draws(*b, U'\u00E4'));
  EXPECT_EQ(queries(), q);
  EXPECT_EQ(opened(), o + 2);  // f and d are one font
}

TEST_F(FontRecord, AVanishedFileFallsBackToFontconfigWithoutAMessage) {
  const std::string regular = copy_of_font("regular.ttf");
  record("DejaVu Sans Mono\tregular\t0\t" + regular + "\n");
  fs::remove(regular);
  const int q = queries();
  qw::Canvas cv(200, 50);
  std::string warning = "unset";
  testing::internal::CaptureStderr();
  ASSERT_EQ(cv.set_font("t'Terminal'h14w8", &warning), 0);
  ASSERT_EQ(cv.set_font("t'Terminal'h14w8"), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(warning, "");
  EXPECT_EQ(err, "");
  EXPECT_EQ(cv.font()->file(), system_file_);
  EXPECT_GT(queries(), q);
  EXPECT_TRUE(draws(*cv.font(), U'W'));
}

// Lines that do not read, or that name another face or style, are passed over: the face
// is asked of fontconfig.
TEST_F(FontRecord, ALineThatDoesNotServeTheFaceIsPassedOver) {
  const std::string file = copy_of_font("regular.ttf");
  const std::string lines[] = {
      "DejaVu Sans Mono\tbold\t0\t" + file,             // another style
      "DejaVu Sans\tregular\t0\t" + file,               // another family
      "DejaVu Sans Mono\tnormal\t0\t" + file,           // no such style
      "DejaVu Sans Mono\tregular\tx\t" + file,          // no face index
      "DejaVu Sans Mono\tregular\t0",                   // no file
      "DejaVu Sans Mono regular 0 " + file,             // no tabs
      "\tregular\t0\t" + file,                          // no family
      "#DejaVu Sans Mono\tregular\t0\t" + file,         // a comment
  };
  for (const std::string& line : lines) {
    record(line + "\n");
    const int q = queries();
    const auto f = open("t'Terminal'h14w8");
    ASSERT_TRUE(f) << line;
    EXPECT_EQ(f->file(), system_file_) << line;
    EXPECT_GT(queries(), q) << line;
  }
  // The same file on a line that reads (with a CR LF line end) is taken.
  record("dejavu sans mono\tregular\t0\t" + file + "\r\n");
  const int q = queries();
  EXPECT_EQ(open("t'Terminal'h14w8")->file(), file);
  EXPECT_EQ(queries(), q);
}

// A recorded file that FreeType cannot read shows when the font is first used: the face
// then comes from fontconfig.
TEST_F(FontRecord, AnUnreadableFileIsReplacedWhenTheFontIsFirstUsed) {
  const fs::path bad = dir_ / "broken.ttf";
  std::ofstream(bad, std::ios::binary) << "not a font";
  record("DejaVu Sans Mono\tregular\t0\t" + bad.string() + "\n");
  const auto f = open("t'Terminal'h20");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->file(), bad.string());
  EXPECT_GT(f->cell_width(), 5);  // the face's own width: the font is opened for it
  EXPECT_EQ(f->file(), system_file_);
  EXPECT_TRUE(draws(*f, U'M'));
}

// What the installer writes serves every face of the table in each style without
// fontconfig.
TEST_F(FontRecord, TheInstallersRecordServesEveryStyle) {
  const std::string text = qw::font_record_text();
  EXPECT_NE(text.find("DejaVu Sans Mono\tregular\t0\t" + system_file_ + "\n"), std::string::npos) << text;
  for (const char* style : {"\tbold\t", "\titalic\t", "\tbold italic\t"})
    EXPECT_NE(text.find(std::string("DejaVu Sans Mono") + style), std::string::npos) << style;
  record(text);
  const int q = queries();
  for (const char* def : {"t'Terminal'h12w8", "t'Fixedsys'h12w8e", "t'Courier'h12w8i", "t'Courier New'h12w8ei"})
    EXPECT_TRUE(open(def)) << def;
  EXPECT_EQ(queries(), q);
}

TEST_F(FontRecord, AFontIsOpenedOnlyWhenAGlyphIsDrawn) {
  record(qw::font_record_text());
  qw::Canvas cv(200, 50);
  cv.set_cell_geometry(10, 20, 0, 0);
  const int o = opened();
  ASSERT_EQ(cv.set_font("t'Terminal'h20w10"), 0);
  EXPECT_EQ(cv.text_extent("abc"), 30);
  EXPECT_EQ(opened(), o);
  cv.move_to(0, 0);
  cv.out_text("AB");
  EXPECT_EQ(opened(), o + 1);
  EXPECT_EQ(cv.row_text_utf8(1).substr(0, 2), "AB");
}

TEST_F(FontRecord, ACanvasWhosePixelsNoOneSeesOpensNoFont) {
  record(qw::font_record_text());
  qw::Canvas cv(200, 50);
  cv.set_cell_geometry(10, 20, 0, 0);
  cv.set_pixels_unseen(true);
  const int o = opened();
  ASSERT_EQ(cv.set_font("t'Terminal'h20w10e"), 0);
  cv.move_to(10, 20);
  cv.out_text("Zeile \xC4");
  EXPECT_EQ(opened(), o);
  EXPECT_EQ(cv.row_text_utf8(2).rfind(" Zeile \u2500", 0), 0u) << cv.row_text_utf8(2);
}

// Documents take their text from the recorded files as the screen does, and fontconfig's
// font where the record has none or its file is gone: with the bold file recorded as the
// regular face, the regular text of a document is set in the bold font.
TEST_F(FontRecord, DocumentsTakeTheRecordedFiles) {
  const auto b = open("t'Terminal'h16w8e");  // fontconfig's bold file: no record yet
  ASSERT_TRUE(b);
  const std::string bold_file = b->file();
  ASSERT_NE(bold_file, system_file_);
  // The fonts a one-line document embeds (their names without the subset's prefix).
  const auto fonts_of = [&](const char* name, bool bold) {
    const fs::path p = dir_ / name;
    {
      qw::PdfDocument pdf;
      EXPECT_TRUE(pdf.open(p.string(), 200, 200));
      EXPECT_GT(pdf.text(10, 20, "Text", 10, bold), 0.0);
      EXPECT_TRUE(pdf.close());
    }
    std::ifstream in(p, std::ios::binary);
    const std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> names;
    const std::string key = "/FontName /";
    for (std::size_t at = body.find(key); at != std::string::npos; at = body.find(key, at + 1)) {
      std::string n = body.substr(at + key.size(), body.find_first_of(" \r\n/>", at + key.size()) - at - key.size());
      names.push_back(n.substr(n.find('+') + 1));
    }
    return names;
  };
  const std::vector<std::string> regular = fonts_of("regular.pdf", false), bold = fonts_of("bold.pdf", true);
  ASSERT_EQ(regular.size(), 1u);
  ASSERT_EQ(bold.size(), 1u);
  ASSERT_NE(regular, bold);
  record("DejaVu Sans Mono\tregular\t0\t" + bold_file + "\n");
  EXPECT_EQ(fonts_of("recorded.pdf", false), bold);
  record("DejaVu Sans Mono\tregular\t0\t" + (dir_ / "gone.ttf").string() + "\n");
  EXPECT_EQ(fonts_of("gone.pdf", false), regular);
  record("DejaVu Sans Mono\tregular\t0\t" + bold_file + "\n");
  EXPECT_EQ(fonts_of("again.pdf", false), bold);
  qw::use_font_record(missing().string());
  EXPECT_EQ(fonts_of("none.pdf", false), regular);
}

}  // namespace
