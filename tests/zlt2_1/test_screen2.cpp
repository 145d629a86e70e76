// Screen 2 of ZLT2_1 (the connection of the parts): the nail table and its list, the
// checks of nails and bolts against the thinnest part, driven by key scripts and called
// directly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/screen/fields.h"
#include "incl/mpull.h"
#include "screens_fixture.h"
#include "timber/zlt2/zlt2.h"
#include "timber/zlt2_1/connections.h"
#include "timber/zlt2_1/screens.h"

namespace {

using zlt2_1_test::ScreenTest;

class Screen2 : public ScreenTest {
 protected:
  std::int32_t run(const std::string& keys) { return ScreenTest::run(keys, tes::Zl2_5); }
  // The first pass shows the data, then the connection type waits: Enter keeps it and
  // goes to the data, three Downs pass the value line.
  static constexpr const char* kToData = "key Enter\nkey Down\nkey Down\nkey Down\n";
  std::int32_t state_word(std::int32_t index) {
    std::int32_t v = 0;
    tes::Lmgpma(2, index, v);
    return v;
  }
};

// The automatic choice takes the first table nail at least 6 d + t long.
TEST_F(Screen2, TheAutomaticNailFitsTheThickness) {
  struct Case {
    float t;
    const char* nail;
  };
  // 46 x 130: 6 * 4.6 + 100 = 127.6; 76 x 260: 6 * 7.6 + 210 = 255.6 <= 260.
  const Case cases[] = {{0.10f, "46 x 130"}, {0.21f, "76 x 260"}, {0.0f, "18 x  35"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    rec().ConnectionMode = 1;
    rec().FreeNail = 0;
    rec().ConnectorCount = 3;
    rec().MinPartB = c.t;
    EXPECT_EQ(tes::Nailck(), 0);
    EXPECT_EQ(rec().NailText.trimmed(), c.nail);
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(Screen2, WithoutALongEnoughNailTheNailIsFree) {
  rec().ConnectionMode = 1;
  rec().FreeNail = 0;
  rec().MinPartB = 0.22f;  // 88 x 260: 6 * 8.8 + 220 = 272.8 > 260
  script("key Esc");
  EXPECT_EQ(tes::Nailck(), 1);
  EXPECT_EQ(shown_, (std::vector<int>{-26}));
  EXPECT_EQ(rec().FreeNail, 1);
}

// Type 3 compares the nails with the smallest height.
TEST_F(Screen2, TypeThreeSwapsTheThicknesses) {
  rec().SectionType = 3;
  rec().MinPartB = 0.05f;
  rec().MinPartH = 0.10f;
  EXPECT_FLOAT_EQ(tes::nail_thickness(rec()), 0.10f);
  EXPECT_FLOAT_EQ(tes::bolt_thickness(rec()), 0.05f);
  rec().SectionType = 1;
  EXPECT_FLOAT_EQ(tes::nail_thickness(rec()), 0.05f);
  EXPECT_FLOAT_EQ(tes::bolt_thickness(rec()), 0.10f);
}

// A free nail of 4.6 mm needs 4.6 (3 + 0.8 * 4.6) = 30.73 mm of wood.
TEST_F(Screen2, AFreeNailNeedsItsThickness) {
  struct Case {
    float b1;  // cm: the thinnest width
    std::vector<int> messages;
  };
  const Case cases[] = {{3.0f, {-27}}, {3.1f, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b1);
    rec().ConnectionType = 1;
    rec().FreeNail = 1;
    rec().NailDiameter = 0.0f;
    rec().PartB1 = c.b1;
    rec().PartB2 = 5.0f;
    EXPECT_EQ(run(std::string(kToData) + "text 46\nkey Enter\nkey Esc"), 3);
    EXPECT_EQ(messages(), c.messages);
    EXPECT_FLOAT_EQ(rec().MinPartB, c.b1 * 0.01f);
    EXPECT_FLOAT_EQ(rec().NailDiameter, c.messages.empty() ? 46.0f : 0.0f);
  }
}

// 130/100 at t 0.11: 6 * 4.6 + 110 = 137.6 > 130 with option 1; 4 * 4.6 + 110 = 128.4 with 2.
TEST_F(Screen2, TheFreeNailsLengthFollowsTheOption) {
  struct Case {
    std::int32_t option, result;
    std::vector<int> messages;
  };
  const Case cases[] = {{1, 1, {-28}}, {2, 0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    rec().ConnectionMode = 0;
    rec().FreeNail = 1;
    rec().ConnectorCount = 3;
    rec().NailDiameter = 46.0f;
    rec().NailLength = 130.0f;
    rec().NailThirdValue = 100.0f;
    rec().NailOption = c.option;
    rec().MinPartB = 0.11f;
    shown_.clear();
    if (!c.messages.empty()) script("key Esc");
    EXPECT_EQ(tes::Nailck(), c.result);
    EXPECT_EQ(shown_, c.messages);
  }
}

TEST_F(Screen2, ABoltOutsideEightToThirtyBeeps) {
  rec().ConnectionType = 3;
  rec().BoltDiameter = 12.0f;
  rec().BoltDiameterInt = 12;
  EXPECT_EQ(run(std::string(kToData) + "text 7.5\nkey Enter\nkey Esc"), 3);
  EXPECT_EQ(messages().size(), 1u);
  EXPECT_FLOAT_EQ(rec().BoltDiameter, 12.0f);
}

// Parts 5 cm high are too thin for a bolt of 20 mm: both words keep their values.
TEST_F(Screen2, ABoltTooThickForThePartsIsRefused) {
  rec().ConnectionType = 3;
  rec().BoltDiameter = 12.0f;
  rec().BoltDiameterInt = 12;
  rec().PartH1 = 5.0f;
  rec().PartH2 = 8.0f;
  EXPECT_EQ(run(std::string(kToData) + "text 20\nkey Enter\nkey Esc"), 3);
  EXPECT_EQ(messages(), (std::vector<int>{-35}));
  EXPECT_FLOAT_EQ(rec().MinPartH, 0.05f);
  EXPECT_FLOAT_EQ(rec().BoltDiameter, 12.0f);
  EXPECT_EQ(rec().BoltDiameterInt, 12);
}

// A failed bolt check puts the cursor back on the value by the jump mode, which leaves
// the other fields' texts alone (the copy mode would paste into the next one).
TEST_F(Screen2, TheBoltCheckJumpsBackToItsField) {
  rec().ConnectionType = 3;
  rec().PartMaterial = {0, 3, 3};
  rec().BoltPartValue = {0.0f, 0.0f, 0.0f};
  script("key Esc");
  EXPECT_EQ(tes::Boltck(), 1);
  EXPECT_EQ(shown_, (std::vector<int>{-4}));
  EXPECT_EQ(state_word(1), 2);
  EXPECT_EQ(state_word(6), 13);
  EXPECT_EQ(state_word(7), 55);
}

TEST_F(Screen2, TheBoltCheckPassesGoodData) {
  rec().ConnectionType = 3;
  rec().PartMaterial = {0, 3, 3};
  rec().BoltPartValue = {5.0f, 0.0f, 0.0f};
  rec().BoltDiameter = 12.0f;
  rec().MinPartH = 0.05f;
  EXPECT_EQ(tes::Boltck(), 0);
  EXPECT_EQ(state_word(1), 1);
  EXPECT_TRUE(shown_.empty());
}

TEST_F(Screen2, TheNailListStandsInThreeColumns) {
  tes::build_nail_list();
  struct Case {
    int entry, column, row;
  };
  const Case cases[] = {{1, 42, 13}, {9, 42, 21}, {10, 52, 13}, {17, 52, 20}, {18, 62, 13}, {25, 62, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    const auto k = static_cast<std::size_t>(c.entry - 1);
    EXPECT_EQ(tes::mpull.item_col[k], c.column);
    EXPECT_EQ(tes::mpull.item_row[k], c.row);
  }
  EXPECT_EQ(tes::mpull.item_count, 25);
  EXPECT_EQ(tes::mpull.kind, 11);
  EXPECT_EQ(tes::mpull.positions_given, 1);
  // The field compares the typed text with the value texts.
  EXPECT_EQ(tes::mpull.value_text[0].trimmed(), " 18 x  35");
  EXPECT_EQ(tes::mpull.value_text[24].trimmed(), " 88 x 260");
}

TEST_F(Screen2, TheDowelListsCarryLettersAndSizes) {
  tes::build_dowel_type_list();
  EXPECT_EQ(tes::mpull.item_count, 6);
  EXPECT_EQ(tes::mpull.item_text[0].trimmed(), " A");
  EXPECT_EQ(tes::mpull.value_text[5].trimmed(), "X");
  EXPECT_EQ(tes::mpull.item_col[5], 43);
  tes::build_dowel_size_list(3);
  EXPECT_EQ(tes::mpull.item_count, 9);
  EXPECT_FLOAT_EQ(tes::mpull.item_value[8], 130.0f);
  EXPECT_EQ(tes::mpull.item_col[0], 32);
  EXPECT_EQ(tes::mpull.item_text[1].trimmed(), "  62");
}

}  // namespace
namespace {

// Leaving forward with part 1's bolt value missing: message -4, and the cursor comes back
// on that value; the fields passed over keep their values.
TEST_F(Screen2, TheBoltCheckLandsOnItsField) {
  rec().ConnectionType = 3;
  rec().PartMaterial = {0, 3, 3};
  rec().BoltPartValue = {0.0f, 0.0f, 0.0f};
  rec().BoltDiameter = 12.0f;
  rec().ConnectorCount = 4;
  EXPECT_EQ(run("key Enter\nkey PgDn\nkey Enter\ntext 5\nkey Enter\nkey Esc"), 3);
  EXPECT_EQ(messages(), (std::vector<int>{-4}));
  EXPECT_FLOAT_EQ(rec().BoltPartValue[0], 5.0f);
  EXPECT_FLOAT_EQ(rec().BoltDiameter, 12.0f);
  EXPECT_EQ(rec().ConnectorCount, 4);
}

}  // namespace
