// The element tables of the groundwater input listing, one layout per kind.
#include <array>
#include <vector>

#include "groundwater/mesh/listing_page.h"
#include "groundwater/mesh/mesh_work.h"
#include "incl/aqvocm.h"

namespace tes::listing {

namespace {

// Prints any of the nine element kinds with one routine, driven by constant data instead of code
// per kind. element_table picks the layout of its kind and gives table() two callbacks, one for
// the heading texts and one that prints an element's fields. The value of a field decides its
// source: the element number, a choice text or a column of the element table. A change to a
// printed table is thus normally a change to its layout entry alone.
constexpr int kNumber = 0;   // the element's number
constexpr int kChoice = -1;  // the choice text 48 + c9

struct Column {
  std::int32_t column;
  const char* format;
  int value;  // kNumber, kChoice or the table column c1, c2, ...
};

// One kind's page: the heading texts, then the row on which an element's fields are printed.
struct Layout {
  std::vector<std::array<std::int32_t, 3>> head;  // text, row, column
  std::int32_t row;
  std::vector<Column> fields;
};

const Layout& layout(int k) {
  // The entries stand in order of kind, and kind k is found at index k - 1, so k must be 1 to 9
  // and an entry must not be moved. Being static, they are built on the first call and outlive it,
  // which lets callers keep the returned reference.
  static const Layout kLayouts[9] = {
      {{{544, 6, 1}, {545, 7, 4}, {546, 8, 4}, {548, 9, 7}, {547, 10, 4}},
       11,
       {{4, "(F8.2)", 1}, {13, "(F8.2)", 2}, {23, "(F8.2)", 3}, {32, "(F8.2)", 4}, {42, "(F5.2)", 5},
        {48, "(F7.2)", 6}, {56, "(F7.2)", 7}, {64, "(F6.3)", 8}}},
      {{{544, 6, 1}, {549, 7, 4}, {551, 9, 4}, {552, 10, 4}, {550, 11, 4}},
       12,
       {{4, "(F8.2)", 1}, {13, "(F8.2)", 2}, {22, "(F8.2)", 3}, {31, "(F8.2)", 4}, {40, "(F8.2)", 5},
        {49, "(F8.2)", 6}, {58, "(F6.2)", 7}, {65, "", kChoice}}},
      {{{544, 7, 1}, {553, 8, 4}, {555, 10, 12}, {554, 11, 9}, {521, 12, 6}},
       13,
       {{6, "(F8.2)", 1}, {15, "(F8.2)", 2}, {24, "(F8.2)", 3}, {33, "(F8.2)", 4}, {42, "(F8.2)", 5},
        {51, "(F8.2)", 6}, {60, "(F8.2)", 7}}},
      {{{544, 5, 1}, {556, 6, 4}, {559, 8, 6}, {558, 9, 6}, {557, 10, 6}},
       11,
       {{6, "(I3)", kNumber}, {10, "(F8.2)", 1}, {19, "(F8.2)", 2}, {29, "(F8.2)", 3}, {38, "(F8.2)", 4},
        {48, "(F8.2)", 5}, {57, "(F8.2)", 6}}},
      {{{544, 5, 1}, {560, 6, 4}, {563, 8, 6}, {562, 9, 6}, {561, 10, 6}},
       11,
       {{6, "(I3)", kNumber}, {9, "(F8.2)", 1}, {18, "(F8.2)", 2}, {28, "(F8.2)", 3}, {37, "(F8.2)", 4}}},
      {{{544, 5, 1}, {564, 6, 4}, {567, 8, 12}, {566, 9, 9}, {565, 10, 6}},
       11,
       {{6, "(F8.2)", 1}, {15, "(F8.2)", 2}, {27, "(F8.2)", 3}}},
      {{{544, 7, 1}, {147, 8, 4}, {568, 10, 6}, {569, 11, 6}},
       12,
       {{6, "(I3)", kNumber}, {14, "(F8.2)", 1}, {24, "(F8.2)", 2}}},
      {{{544, 6, 1}, {572, 7, 4}, {574, 9, 12}, {573, 10, 9}, {256, 11, 6}},
       12,
       {{6, "(F8.2)", 1}, {15, "(F8.2)", 2}, {25, "(F8.2)", 3}, {34, "(F8.2)", 4}, {44, "(F8.2)", 5},
        {53, "(F8.2)", 6}}},
      {{{544, 7, 1}, {575, 8, 4}, {576, 10, 6}, {514, 11, 6}}, 12, {{10, "(F8.2)", 1}, {20, "(F8.2)", 2}, {34, "(F8.2)", 3}}},
  };
  return kLayouts[k - 1];
}

}  // namespace

void element_table(int k) {
  // Callers may pass a kind without testing its switch; one that is off prints neither heading nor
  // rows.
  if (aqvocm.KSW(k) != kYes) return;
  const Layout& t = layout(k);
  table(
      [&t] {
        begin_section();
        for (const auto& h : t.head) text(h[0], h[1], h[2]);
      },
      mesh::element_rows(k),
      [&t, k](std::int32_t e) {
        // For kind 4 the first field prints e itself at column 6, and the next prints c1 at column
        // 10. A choice field has an empty format because its text number comes from c9: 1 selects
        // text 49, 2 selects 50.
        for (const Column& c : t.fields) {
          if (c.value == kNumber)
            int_field(t.row, c.column, c.format, e);
          else if (c.value == kChoice)
            choice_field(t.row, c.column, 49, 50, static_cast<std::int32_t>(mesh::et(k, e, 9)));
          else
            real_field(t.row, c.column, c.format, mesh::et(k, e, c.value));
        }
      });
}

}  // namespace tes::listing
