// The record's values named as the input pages label them: the refusal of values that are
// not finite numbers and the note of a value that the design refuses.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <type_traits>

#include "example_columns.h"
#include "rt/codepage.h"
#include "timber/common/arb1_fields.h"
#include "timber/zlt1/zlt1.h"
#include "timber/zlt1_2/zlt1_2.h"

namespace {

template <class T>
struct FloatArray : std::false_type {};
template <std::size_t N>
struct FloatArray<std::array<float, N>> : std::true_type {};

// Calls f(name, index, value) for every single-precision value of the record: index -1
// for a single field, the element of a table (loads: component * 10 + row) otherwise.
template <class F>
void each_number(tes::Arb1Zlt1& r, F&& f) {
  tes::arb1_detail::each_field(r, [&](const char* name, std::size_t, auto& field) {
    using T = std::remove_cvref_t<decltype(field)>;
    if constexpr (std::is_same_v<T, float>) {
      f(name, -1, field);
    } else if constexpr (std::is_same_v<T, tes::LoadValues>) {
      for (std::size_t c = 0; c < field.size(); ++c)
        for (std::size_t row = 0; row < field[c].size(); ++row)
          f(name, static_cast<int>(c * tes::kLoadRows + row), field[c][row]);
    } else if constexpr (FloatArray<T>::value) {
      for (std::size_t i = 0; i < field.size(); ++i) f(name, static_cast<int>(i), field[i]);
    }
  });
}

// The real words that no page shows: the unused ones and the work values of the sketch.
bool unshown(const std::string& name) {
  return name == "Real9" || name == "Reals18to30" || name == "SketchReals31to32" || name == "Reals33to50";
}

TEST(FieldLabels, EveryShownValueThatIsNotFiniteIsNamedByItsOwnLabel) {
  tes::Arb1Zlt1 good = timber_test::column(12.0f, 20.0f, -100.0f);
  ASSERT_FALSE(tes::zlt1_non_finite(good).has_value());
  const float values[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  std::set<std::string> labels;
  int shown = 0;
  // The position of the value to spoil, counted over all values of the record.
  int count = 0;
  each_number(good, [&](const char*, int, float&) { ++count; });
  for (int at = 0; at < count; ++at) {
    for (std::size_t kind = 0; kind < std::size(values); ++kind) {
      const float v = values[kind];
      tes::Arb1Zlt1 r = good;
      std::string name;
      int index = 0, k = 0;
      each_number(r, [&](const char* n, int i, float& x) {
        if (k++ != at) return;
        x = v;
        name = n;
        index = i;
      });
      SCOPED_TRACE(name + "(" + std::to_string(index) + ") = " + std::to_string(v));
      const auto bad = tes::zlt1_non_finite(r);
      if (unshown(name)) {
        EXPECT_FALSE(bad.has_value()) << bad->label;
        continue;
      }
      ASSERT_TRUE(bad.has_value());
      EXPECT_EQ(bad->nan, std::isnan(v));
      EXPECT_EQ(bad->label, tes::zlt1_field_label(name, index));
      if (kind == 0) {
        // No two values share a label, and no label shows the field's name in the code.
        EXPECT_TRUE(labels.insert(bad->label).second) << bad->label;
        EXPECT_EQ(bad->label.find(name), std::string::npos) << bad->label;
        ++shown;
      }
    }
  }
  // 16 single values, the two load tables of 50 values and their sums of 5.
  EXPECT_EQ(shown, 16 + 100 + 10);
}

TEST(FieldLabels, AValueTheDesignRefusesIsNamedAsThePagesLabelIt) {
  struct Case {
    const char* field;  // as the design reports it
    const char* label;  // UTF-8
  };
  const Case cases[] = {
      {"GradeNumber", "Holzgüte (Seite 1)"},
      {"SectionKind", "Querschnittsform (Seite 1)"},
      {"SupportCaseY", "Eulerfall um y (Seite 3)"},
      {"SupportCaseZ", "Eulerfall um z (Seite 3)"},
      {"LoadShapeY1", "Lastbild um y, Lastfall H (Seite 3)"},
      {"LoadShapeZ2", "Lastbild um z, Lastfall HZ (Seite 3z)"},
      {"SectionB", "Breite b (Seite 1)"},
      {"SectionH", "Höhe h (Seite 1)"},
      {"SectionD", "Durchmesser d (Seite 1)"},
      {"GlobalFactor", "Beiwert (Seite 1)"},
      {"NetArea", "Nettowert An (Seite 1)"},
      {"NetInertiaY", "Nettowert Iny (Seite 1)"},
      {"NetByPercent", "Nettowerte absolut bei gesuchtem Querschnitt (Seite 1)"},
      {"ColumnLength", "Stützenlänge l"},
      {"BucklingLengthZ1", "Knicklänge skz (Seite 4)"},
      {"BucklingLengthY2", "Kipplänge lBz (Seite 4)"},
      {"LoadSumH", "Lastfall H, Summe (ohne Übern.) (Seite 2)"},
      {"LoadSumHZ", "Lastfall HZ, Summe (ohne Übern.) (Seite 2z)"},
      {"LoadPosY1", "Laststelle um y ab Kopf, Lastfall H (Seite 3)"},
      {"LoadPosZ2", "Laststelle um z ab Kopf, Lastfall HZ (Seite 3z)"},
      // A word no page shows is not named by its name in the code.
      {"Word10", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    tes::KernelReport rep;
    rep.status = tes::KERN_RECORD;
    rep.field = c.field;
    const tes::RunReport shown = tes::kernel_report(rep, 5);
    const std::string want = c.label ? "Ungültiger Eingabewert: " + std::string(c.label) + "."
                                     : std::string("Ein Eingabewert der Position ist ungültig.");
    EXPECT_EQ(rt::cp850_to_utf8(shown.text), want);
    EXPECT_EQ(rt::cp850_to_utf8(shown.brief), "Eingabe ungültig");
  }
}

}  // namespace
