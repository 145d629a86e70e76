// The 3D model library stand-in: the order of the calls, the indices, the fixed values and
// the counts it takes, and the model file it stores.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "out_fixture.h"
#include "velkon/velkon.h"

namespace {

using namespace b3out_test;
using velkon::int16;

// Drives the velkon calls through helpers that fill in accepted arguments, so a test names just
// the value it varies. The model lives inside the library between calls, which is why Clear_3D
// runs before and after each test. The accepted order is header, footing, placements, positions,
// views, sections and then store, with titles following a view or section. A refused call returns
// ORDER, INDEX, VALUE, COUNT or WRITE, and the tests carry on with the same model after most
// refusals.
class Velkon : public InFolder {
 protected:
  void SetUp() override {
    InFolder::SetUp();
    velkon::Clear_3D();
  }
  void TearDown() override {
    velkon::Clear_3D();
    InFolder::TearDown();
  }
  // Header of 2 placements, 2 positions, 1 view, 1 section, 2 titles.
  int16 header(int16 count = 12) {
    // The last five values are the counts that limit the indices of the later calls; an index must
    // stay below its count.
    int16 h[velkon::kHeader] = {107, 101, 0, 0, 0, 0, 1, 2, 2, 1, 1, 2};
    int16 z = 0;
    return velkon::Allgemein_3D(z, count, h);
  }
  int16 footing(int16 kind = 1, int16 count = 10) {
    int16 z = 0, a = 0, b = 0;
    return velkon::Fundament_3D(z, a, b, kind, count, v);
  }
  int16 placement(int16 i, int16 p = 0, int16 count = 8) {
    int16 z = 0, bars = 3;
    return velkon::Verlegung_3D(z, i, p, bars, count, v);
  }
  int16 position(int16 p, int16 kind = 0, int16 count = 1, int16 four = 4) {
    int16 z = 0, one = 1, one2 = 1;
    float d = 12;
    return velkon::Position_3D(z, p, four, d, kind, one, one2, count, v);
  }
  int16 view(int16 i, int16 kind = 2) {
    int16 z = 0;
    float x = 1, y = 2, zz = 3;
    return velkon::Ansicht_3D(z, i, kind, x, y, zz);
  }
  int16 section(int16 i, int16 kind = 3) {
    int16 z = 0;
    float x = 0, y = -1, zz = 0, cx = 0, cy = 7.5f, e1 = 200, e2 = 180, e3 = 100;
    return velkon::Schnitt_3D(z, i, kind, x, y, zz, cx, cy, e1, e2, e3);
  }
  int16 title(int16 i, const char* text, float height = 5.0f, int16 len = -1) {
    int16 z = 0;
    // A negative length means the text's own; a given one is passed on unchanged, so a length that
    // does not match can be tried.
    if (len < 0) len = static_cast<int16>(std::strlen(text));
    float x = 0, y = -130, angle = 0;
    return velkon::Text_3D(z, i, height, len, x, y, angle, text);
  }
  int16 store() {
    int16 z = 0;
    return velkon::Serialize_3D(z);
  }
  // The values differ, so a stored line shows which were taken and where reading stopped. Twenty
  // entries cover the largest counts accepted here, 20 for a position and 19 for a footing.
  float v[velkon::kValues] = {1.5f, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
};

TEST_F(Velkon, AModelInOrderIsStoredOneLineACallReadingOnlyItsCount) {
  ASSERT_EQ(header(), 0);
  ASSERT_EQ(footing(), 0);
  ASSERT_EQ(placement(0), 0);
  // Refers to position 1 before that position is sent; the header has already announced 2
  // positions.
  ASSERT_EQ(placement(1, 1), 0);
  ASSERT_EQ(position(0, 99, 4), 0);
  ASSERT_EQ(position(1), 0);
  ASSERT_EQ(view(0), 0);
  ASSERT_EQ(title(0, "ANSICHT X"), 0);
  ASSERT_EQ(section(0), 0);
  // Title numbers run on across views and sections: the view's title took 0, so the section's
  // takes 1.
  ASSERT_EQ(title(1, "SCHNITT A-A"), 0);
  ASSERT_EQ(store(), 0);
  // Each line ends its fixed part with the count, followed by that many values: position 0 was
  // sent with count 4 and shows 1.5 2 3 4, position 1 with count 1 and shows 1.5.
  EXPECT_EQ(slurp("TESSCHN.V3D"),
            "Allgemein_3D 0 12 107 101 0 0 0 0 1 2 2 1 1 2\r\n"
            "Fundament_3D 0 0 0 1 10 1.5 2 3 4 5 6 7 8 9 10\r\n"
            "Verlegung_3D 0 0 0 3 8 1.5 2 3 4 5 6 7 8\r\n"
            "Verlegung_3D 0 1 1 3 8 1.5 2 3 4 5 6 7 8\r\n"
            "Position_3D 0 0 4 12 99 1 1 4 1.5 2 3 4\r\n"
            "Position_3D 0 1 4 12 0 1 1 1 1.5\r\n"
            "Ansicht_3D 0 0 2 1 2 3\r\n"
            "Text_3D 0 0 5 9 0 -130 0 ANSICHT X\r\n"
            "Schnitt_3D 0 0 3 0 -1 0 0 7.5 200 180 100\r\n"
            "Text_3D 0 1 5 11 0 -130 0 SCHNITT A-A\r\n");
  // Stored once; Clear_3D empties the model and a new one starts from its header.
  EXPECT_EQ(store(), velkon::ORDER);
  EXPECT_EQ(velkon::Clear_3D(), 0);
  EXPECT_EQ(footing(), velkon::ORDER);
  EXPECT_EQ(header(), 0);
}

// The accepted calls move the model forward one stage at a time; the refused ones between them
// must leave the stage as it was, or the next accepted call would fail.
TEST_F(Velkon, CallsOutOfOrderAreRefusedAndAddNothing) {
  EXPECT_EQ(footing(), velkon::ORDER);
  EXPECT_EQ(store(), velkon::ORDER);
  ASSERT_EQ(header(), 0);
  EXPECT_EQ(header(), velkon::ORDER);
  EXPECT_EQ(placement(0), velkon::ORDER);
  ASSERT_EQ(footing(), 0);
  EXPECT_EQ(footing(), velkon::ORDER);
  EXPECT_EQ(title(0, "ANSICHT X"), velkon::ORDER);  // a title follows its view
  // Placements may be left out, but once a position is in, the way back to them is closed.
  ASSERT_EQ(position(0), 0);
  EXPECT_EQ(placement(0), velkon::ORDER);
  ASSERT_EQ(section(0), 0);
  EXPECT_EQ(view(0), velkon::ORDER);
  EXPECT_EQ(position(1), velkon::ORDER);
  // The header's counts are upper limits: this model holds 1 of 2 positions and no placement, view
  // or title, and is still stored.
  ASSERT_EQ(store(), 0);
  EXPECT_EQ(slurp("TESSCHN.V3D").find("Verlegung_3D"), std::string::npos);
  EXPECT_EQ(slurp("TESSCHN.V3D").find("Ansicht_3D"), std::string::npos);
}

TEST_F(Velkon, IndicesAscendFromZeroBelowTheHeadersCounts) {
  ASSERT_EQ(header(), 0);
  ASSERT_EQ(footing(), 0);
  EXPECT_EQ(placement(-1), velkon::INDEX);
  EXPECT_EQ(placement(0, 2), velkon::INDEX);   // bar position 3 of 2
  EXPECT_EQ(placement(0, -1), velkon::INDEX);
  EXPECT_EQ(placement(1), 0);                   // a placement left out is no fault
  EXPECT_EQ(placement(1), velkon::INDEX);
  // Index 0 was never used, but it lies below the last accepted index 1.
  EXPECT_EQ(placement(0), velkon::INDEX);
  EXPECT_EQ(placement(2), velkon::INDEX);       // 2 placements in the header
  EXPECT_EQ(position(0), 0);
  EXPECT_EQ(position(0), velkon::INDEX);
  EXPECT_EQ(position(2), velkon::INDEX);
  EXPECT_EQ(view(1), velkon::INDEX);
  EXPECT_EQ(view(0), 0);
  EXPECT_EQ(title(1, "ANSICHT X"), 0);
  EXPECT_EQ(title(1, "ANSICHT X"), velkon::INDEX);
  EXPECT_EQ(title(2, "ANSICHT X"), velkon::INDEX);
}

TEST_F(Velkon, FixedValuesAndCountsOtherThanTheLibrarysAreRefused) {
  // A refused header does not count as one, so the next header call is still accepted.
  EXPECT_EQ(header(11), velkon::VALUE);
  ASSERT_EQ(header(), 0);
  // Kinds 1, 2 and 3 take 10, 19 and 16 values. Kind 4 with 16 therefore fails on the kind, while
  // kind 1 with 19 fails on the count.
  struct Footing {
    int16 kind, count, status;
  } footings[] = {{0, 10, velkon::VALUE}, {4, 16, velkon::VALUE}, {1, 19, velkon::COUNT},
                  {2, 16, velkon::COUNT}, {3, 10, velkon::COUNT}};
  for (const Footing& f : footings) EXPECT_EQ(footing(f.kind, f.count), f.status) << f.kind << " " << f.count;
  for (int16 kind = 1; kind <= 3; ++kind) {
    // A model takes one footing, so each kind needs a cleared model and a new header.
    velkon::Clear_3D();
    ASSERT_EQ(header(), 0);
    EXPECT_EQ(footing(kind, kind == 1 ? 10 : kind == 2 ? 19 : 16), 0) << kind;
  }
  // Continues on the model of the loop's last pass, which has its header and a footing of kind 3.
  EXPECT_EQ(placement(0, 0, 7), velkon::COUNT);
  for (int kind : {1, 10, 50, 100}) EXPECT_EQ(position(0, static_cast<int16>(kind)), velkon::VALUE) << kind;
  EXPECT_EQ(position(0, 0, 1, 3), velkon::VALUE);
  EXPECT_EQ(position(0, 99, 0), velkon::COUNT);
  EXPECT_EQ(position(0, 99, 21), velkon::COUNT);
  // Index 0 is still free, because the refused positions did not use it up; 20 is the largest
  // count, as 21 was just refused.
  EXPECT_EQ(position(0, 99, 20), 0);
  EXPECT_EQ(view(0, 1), velkon::VALUE);
  EXPECT_EQ(view(0, 3), 0);
  EXPECT_EQ(title(0, "ANSICHT Y", 4.0f), velkon::VALUE);
  // ANSICHT Y has 9 characters, so a length of 8 does not match the text.
  EXPECT_EQ(title(0, "ANSICHT Y", 5.0f, 8), velkon::VALUE);
  EXPECT_EQ(section(0, 1), velkon::VALUE);
  EXPECT_EQ(section(0, 2), 0);
}

TEST_F(Velkon, AModelFileThatCannotBeWrittenIsReported) {
  // A folder under the model file's name makes opening the file for writing fail.
  fs::create_directory("TESSCHN.V3D");
  ASSERT_EQ(header(), 0);
  ASSERT_EQ(footing(), 0);
  EXPECT_EQ(store(), velkon::WRITE);
  EXPECT_TRUE(fs::is_directory("TESSCHN.V3D"));
}

}  // namespace
