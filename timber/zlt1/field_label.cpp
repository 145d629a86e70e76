// zlt1_field_label: the record's fields as the input pages label them, for the messages
// that name a value, and the test for values that are not finite numbers.
#include <cmath>
#include <string>

#include "timber/common/arb1_fields.h"
#include "timber/zlt1/zlt1.h"

namespace tes {

namespace {

struct Label {
  std::string_view field;
  std::string_view label;
};

// Single fields, with the page that shows them ("\x94" = ö, "\x81" = ü, "\x84" = ä in
// code page 850).
constexpr Label kLabels[] = {
    {"GradeNumber", "Holzg\x81te (Seite 1)"},
    {"SectionKind", "Querschnittsform (Seite 1)"},
    {"GlobalFactor", "Beiwert (Seite 1)"},
    {"SectionH", "H\x94he h (Seite 1)"},
    {"SectionB", "Breite b (Seite 1)"},
    {"SectionD", "Durchmesser d (Seite 1)"},
    {"NetArea", "Nettowert An (Seite 1)"},
    {"NetInertiaY", "Nettowert Iny (Seite 1)"},
    {"NetInertiaZ", "Nettowert Inz (Seite 1)"},
    {"NetByPercent", "Nettowerte absolut bei gesuchtem Querschnitt (Seite 1)"},
    {"ColumnLength", "St\x81tzenl\x84nge l"},
    {"SupportCaseY", "Eulerfall um y (Seite 3)"},
    {"SupportCaseZ", "Eulerfall um z (Seite 3)"},
    {"LoadShapeY1", "Lastbild um y, Lastfall H (Seite 3)"},
    {"LoadShapeZ1", "Lastbild um z, Lastfall H (Seite 3)"},
    {"LoadShapeY2", "Lastbild um y, Lastfall HZ (Seite 3z)"},
    {"LoadShapeZ2", "Lastbild um z, Lastfall HZ (Seite 3z)"},
    {"LoadPosY1", "Laststelle um y ab Kopf, Lastfall H (Seite 3)"},
    {"LoadPosZ1", "Laststelle um z ab Kopf, Lastfall H (Seite 3)"},
    {"LoadPosY2", "Laststelle um y ab Kopf, Lastfall HZ (Seite 3z)"},
    {"LoadPosZ2", "Laststelle um z ab Kopf, Lastfall HZ (Seite 3z)"},
    {"BucklingLengthY1", "Knickl\x84nge sky (Seite 4)"},
    {"BucklingLengthZ1", "Knickl\x84nge skz (Seite 4)"},
    {"BucklingLengthY2", "Kippl\x84nge lBz (Seite 4)"},
    {"BucklingLengthZ2", "Kippl\x84nge lBy (Seite 4)"},
};

// The column heads of the load tables, components 1 to 5.
constexpr std::string_view kComponents[] = {"N [kN]", "Qy [kN]", "Qz [kN]", "My [kNm]", "Mz [kNm]"};

// The load tables: field, load case, page.
struct Table {
  std::string_view rows, sums, load_case, page;
};
constexpr Table kTables[] = {{"LoadH", "LoadSumH", "H", "2"}, {"LoadHZ", "LoadSumHZ", "HZ", "2z"}};

std::string component(std::int32_t c) {
  return c >= 0 && c < kLoadComponents ? std::string(" ") + std::string(kComponents[c]) : std::string();
}

// Walks the number fields: single values with index -1, tables element by element.
template <class Visit>
struct NumberVisitor {
  Visit& visit;
  void operator()(const char* name, std::size_t, const float& v) const { visit(name, -1, v); }
  template <std::size_t N>
  void operator()(const char* name, std::size_t, const std::array<float, N>& a) const {
    for (std::size_t i = 0; i < N; ++i) visit(name, static_cast<std::int32_t>(i), a[i]);
  }
  void operator()(const char* name, std::size_t, const LoadValues& t) const {
    for (std::size_t c = 0; c < t.size(); ++c)
      for (std::size_t row = 0; row < t[c].size(); ++row)
        visit(name, static_cast<std::int32_t>(c * kLoadRows + row), t[c][row]);
  }
  template <class Other>
  void operator()(const char*, std::size_t, const Other&) const {}
};

}  // namespace

std::string zlt1_field_label(std::string_view field, std::int32_t index) {
  for (const Label& l : kLabels)
    if (l.field == field) return std::string(l.label);
  for (const Table& t : kTables) {
    const std::string page = " (Seite " + std::string(t.page) + ")";
    if (field == t.rows && index >= 0 && index < kLoadRows * kLoadComponents) {
      return "Lastfall " + std::string(t.load_case) + ", Zeile " + std::to_string(index % kLoadRows + 1) + "," +
             component(index / kLoadRows) + page;
    }
    if (field == t.sums) {
      return "Lastfall " + std::string(t.load_case) + ", Summe (ohne \x9A" "bern.)" + component(index) + page;
    }
  }
  return {};
}

std::optional<NonFiniteValue> zlt1_non_finite(const Arb1Zlt1& rec) {
  std::optional<NonFiniteValue> found;
  auto check = [&](const char* name, std::int32_t index, float v) {
    if (found || std::isfinite(v)) return;
    // Words that no page shows are kept as they stand, whatever they hold.
    std::string label = zlt1_field_label(name, index);
    if (!label.empty()) found = NonFiniteValue{std::move(label), std::isnan(v)};
  };
  arb1_detail::each_field(rec, NumberVisitor<decltype(check)>{check});
  return found;
}

std::string zlt1_non_finite_text(const NonFiniteValue& bad) {
  return "Ung\x81ltiger Eingabewert: " + bad.label + (bad.nan ? " ist keine Zahl." : " ist unendlich.");
}

}  // namespace tes
