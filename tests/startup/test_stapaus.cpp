// The batch progress window on the screen: its boxes, the texts and the percentage bar.
#include "startup_fixture.h"

#include "incl/maske.h"

namespace startup_test {
namespace {

std::string stap_record(std::string_view name, std::string_view state) {
  std::string r(name);
  r.resize(16, ' ');
  r += "F.111";
  r += "  27";
  r += state;
  r.resize(36, ' ');
  return r;
}

// The progress routines take their texts as 25-character fields.
void berwin(std::string_view a, std::string_view b) {
  rt::Chars<25> t1(a), t2(b);
  tes::Berwin(t1.ref(), t2.ref());
}
void berwtx(std::string_view a, std::string_view b) {
  rt::Chars<25> t1(a), t2(b);
  tes::Berwtx(t1.ref(), t2.ref());
}

std::string empty_record() { return std::string(25, 'x') + std::string(11, ' '); }

class Progress : public Installed {
 protected:
  void SetUp() override {
    Installed::SetUp();
    if (HasFatalFailure()) return;
    start("F.111", "6.20a");
  }
  void list(const std::vector<std::string>& records) {
    std::string bytes;
    for (const std::string& r : records) bytes += r;
    for (std::size_t i = records.size(); i < 60; ++i) bytes += empty_record();
    write_file(p1w() / "stap", bytes);
  }
  static std::string row(int r) { return qw::canvas().row_text_utf8(r); }
  static int colour(int x, int y) { return qw::palette_index(qw::canvas().get_pixel(x, y)); }
  // Columns of bar colour on the bar's middle line, counted from its left edge.
  static int bar_pixels() {
    std::int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    tes::Lmxypi(14, 50, x1, x2, 18, y1, y2);
    int n = 0;
    for (int x = x1 + 1; x <= x2; ++x) n += colour(x, y2 - 6) == tes::slot_colour(11) ? 1 : 0;
    return n;
  }
  static int pixels_of_columns(int columns) {
    std::int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    tes::Lmxypi(14, columns, x1, x2, 18, y1, y2);
    return x2 - 3 - x1;
  }
};

TEST_F(Progress, TwoOfThreeDoneGiveA16ColumnBar) {
  tes::compos.pos_name = "POS27";
  list({stap_record("POS27", "   0"), stap_record("POS28", "   1"), stap_record("POS29", "    ")});
  berwin("Eingabe lesen", " ");
  EXPECT_EQ(tes::tes_pos.stap_count, 3);
  EXPECT_EQ(tes::tes_pos.stap_percent, 33);
  EXPECT_NE(row(6).find(" BERECHNUNG "), std::string::npos) << row(6);
  EXPECT_NE(row(8).find("Position"), std::string::npos);
  EXPECT_NE(row(8).find(" POS27 "), std::string::npos);
  EXPECT_NE(row(10).find("Aktion"), std::string::npos);
  EXPECT_NE(row(10).find(" Eingabe lesen "), std::string::npos);
  EXPECT_NE(row(16).find(" Berechnete Positionen "), std::string::npos);
  EXPECT_NE(row(18).find("0%"), std::string::npos);
  EXPECT_NE(row(18).find("100%"), std::string::npos);
  EXPECT_EQ(bar_pixels(), pixels_of_columns(16));
}

TEST_F(Progress, OnlyTheHandedOverPositionShowsNoBar) {
  tes::tes_pos.plan_numbers = 1;
  list({stap_record("POS27", "   0")});
  berwin("Eingabe lesen", " ");
  EXPECT_EQ(tes::tes_pos.stap_count, 1);
  EXPECT_EQ(tes::tes_pos.stap_percent, 0);
  EXPECT_NE(row(8).find("Plan Nr."), std::string::npos);
  EXPECT_EQ(row(16).find("Berechnete"), std::string::npos);
  EXPECT_EQ(bar_pixels(), 0);
}

TEST_F(Progress, AnEmptyShareIsDrawnAsAStub) {
  list({stap_record("POS27", "   0"), stap_record("POS28", "    ")});
  berwin("Eingabe lesen", " ");
  EXPECT_EQ(tes::tes_pos.stap_percent, 0);
  EXPECT_EQ(bar_pixels(), 3);  // left edge + 1 to (left edge + 6) - 3
}

TEST_F(Progress, TextUpdateChangesOnlyTheTwoTextRows) {
  list({stap_record("POS27", "   0"), stap_record("POS28", "   1"), stap_record("POS29", "    ")});
  berwin("Eingabe lesen", "Lastfall 1");
  const qw::TextShadow before = qw::canvas().shadow();
  berwtx("Bemessung", "Lastfall 2");
  const qw::TextShadow after = qw::canvas().shadow();
  EXPECT_NE(row(10).find(" Bemessung "), std::string::npos);
  EXPECT_NE(row(11).find(" Lastfall 2 "), std::string::npos);
  for (int r = 1; r <= 25; ++r) {
    bool same = true;
    for (int c = 1; c <= 80; ++c) same = same && before.cell(r, c) == after.cell(r, c);
    EXPECT_EQ(same, r != 10 && r != 11) << "row " << r;
  }
  // The bar and the boxes stay as they were.
  EXPECT_EQ(bar_pixels(), pixels_of_columns(16));
}

}  // namespace
}  // namespace startup_test
