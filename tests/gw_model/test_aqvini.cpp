// Aqvini: the values of a new model, and what it leaves alone.
#include <gtest/gtest.h>

#include "groundwater/model/gw_model.h"

namespace tes {
namespace {

// Aqvini works on the global aqvocm, so it is emptied before and after each test and no value
// passes from one to the next.
class AqviniTest : public ::testing::Test {
 protected:
  void SetUp() override { aqvocm = Aqvocm{}; }
  void TearDown() override { aqvocm = Aqvocm{}; }
};

TEST_F(AqviniTest, GivesTheNewModelValues) {
  Aqvocm& m = aqvocm;
  m.NB = 7;
  m.NL = 3;
  m.NT = 9;
  m.NSECT = 4;
  m.KIND = kTransient;
  m.SW.fill(7);
  m.OV.fill(9);
  m.TITLE(2) = "zwei";
  m.TITLE(3) = "drei";
  // The last regular slots are dirtied (borehole 50, layer 10, triangle 100), so a loop that stops
  // one short is noticed.
  m.BNAME(50) = "B50";
  m.BX(50) = m.BY(50) = m.BVA(50) = 3;
  // HT(50, 11) is the same storage as BVB(50), which is where its reset is checked below.
  m.HT(50, 0) = m.HT(50, 10) = m.HT(50, 11) = 4;
  m.LNAME(10) = "Kies";
  m.LK(10) = m.LS(10) = 1;
  m.ET7(20, 2) = 5;
  m.ET9(20, 3) = 5;
  m.ET1(10, 8) = 5;
  m.KSW.fill(1);
  m.KCNT.fill(3);
  m.TRI3(100) = 2;
  m.TRX1(100) = m.TRX2(1) = m.TRX3(50) = 6;
  m.XC(101) = 0;
  m.YN(101, 101) = 0;
  m.YN(3, 2) = 77;
  Aqvini();
  EXPECT_EQ(m.NB, 0);
  EXPECT_EQ(m.NL, 0);
  EXPECT_EQ(m.NT, 0);
  EXPECT_EQ(m.NSECT, 0);
  EXPECT_EQ(m.KIND, kSteady);
  // Switches 1 to 12 become 1, 13 and 14 become 2, and 15 to 30 keep the 7 filled in above.
  for (int k = 1; k <= 30; ++k) EXPECT_EQ(m.SW(k), k <= 12 ? 1 : k <= 14 ? 2 : 7) << k;  // 15..30 kept
  EXPECT_EQ(m.OV(1), 5);
  EXPECT_EQ(m.OV(2), 5);
  EXPECT_EQ(m.OV(3), 9);  // not a new-model value
  EXPECT_EQ(m.TITLE(2), "");
  EXPECT_EQ(m.TITLE(3), "");
  EXPECT_EQ(m.BNAME(50), "");
  EXPECT_EQ(m.BX(50) + m.BY(50) + m.BVA(50), 0.0f);
  EXPECT_EQ(m.HT(50, 0), 0.0f);
  EXPECT_EQ(m.HT(50, 10), 0.0f);
  EXPECT_EQ(m.BVB(50), 0.0f);
  EXPECT_EQ(m.LNAME(10), "");
  EXPECT_EQ(m.LK(10) + m.LS(10), 0.0f);
  EXPECT_EQ(m.ET7(20, 2), 0.0f);
  EXPECT_EQ(m.ET9(20, 3), 0.0f);
  EXPECT_EQ(m.ET1(10, 8), 0.0f);
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(m.KSW(k), kNo);
    EXPECT_EQ(m.KCNT(k), 0);
  }
  EXPECT_EQ(m.TRI3(100), 0);
  EXPECT_EQ(m.TRX1(100) + m.TRX2(1) + m.TRX3(50), 0);
  EXPECT_EQ(m.XC(101), 100.0f);
  EXPECT_EQ(m.YN(101, 101), 100.0f);
  // The value is the second subscript less one, 2 - 1 = 1. Unequal subscripts are needed to see
  // this, since (101, 101) gives 100 whichever one is used.
  EXPECT_EQ(m.YN(3, 2), 1.0f);
}

TEST_F(AqviniTest, KeepsWhatTheChaptersDefault) {
  Aqvocm& m = aqvocm;
  m.TITLE(1) = "Grundwassermodell";
  m.TC(1) = 12;
  m.TC(2) = 30;
  m.NZ = 17;
  m.TOLB = 0.5f;
  m.TOLA = 0.25f;
  m.TZ(100) = 9;
  m.TZF(100) = 2;
  m.SECTA(10) = 3;
  m.KC(5, 5) = 1203;
  m.NX = 40;
  m.NY = 30;
  m.IANF = 1;
  m.ITLIM = 99;
  m.VISIT(28) = 0;
  Aqvini();
  // A reset that spared these values only on the first call would show after this one.
  Aqvini();  // a second new input in the same process
  EXPECT_EQ(m.TITLE(1), "Grundwassermodell");
  EXPECT_EQ(m.TC(1), 12);
  EXPECT_EQ(m.TC(2), 30);
  EXPECT_EQ(m.NZ, 17);
  EXPECT_EQ(m.TOLB, 0.5f);
  EXPECT_EQ(m.TOLA, 0.25f);
  EXPECT_EQ(m.TZ(100), 9.0f);
  EXPECT_EQ(m.TZF(100), 2);
  EXPECT_EQ(m.SECTA(10), 3.0f);
  EXPECT_EQ(m.KC(5, 5), 1203);
  EXPECT_EQ(m.NX, 40);
  EXPECT_EQ(m.NY, 30);
  EXPECT_EQ(m.IANF, 1);
  EXPECT_EQ(m.ITLIM, 99);
  EXPECT_EQ(m.VISIT(28), 0);
}

// The spare row slot of every element table survives, and so do the spare slots of the
// borehole, layer and triangle tables.
TEST_F(AqviniTest, LeavesTheSpareRowSlots) {
  Aqvocm& m = aqvocm;
  m.BNAME(kBoreholeSlots) = "B51";
  m.BX(kBoreholeSlots) = m.HT(kBoreholeSlots, 0) = 1.5f;
  m.LNAME(kLayerSlots) = "L11";
  m.LK(kLayerSlots) = 2.5f;
  m.TRI1(kTriangleSlots) = 3;
  for (int k = 1; k <= kElementKinds; ++k) {
    // Ten times the kind plus the column gives each cell its own number, such as 23 for kind 2,
    // column 3, so a shifted value is noticed too.
    for (int c = 1; c <= kElementColumns[k - 1]; ++c) element(m, k, kElementRows[k - 1] + 1, c) = static_cast<float>(10 * k + c);
  }
  Aqvini();
  for (int k = 1; k <= kElementKinds; ++k) {
    for (int c = 1; c <= kElementColumns[k - 1]; ++c) {
      EXPECT_EQ(element(m, k, kElementRows[k - 1] + 1, c), static_cast<float>(10 * k + c)) << k << "," << c;
      // The row right before the spare one must be cleared, which pins the end of the loop from
      // both sides.
      EXPECT_EQ(element(m, k, kElementRows[k - 1], c), 0.0f) << k << "," << c;
    }
  }
  EXPECT_EQ(m.BNAME(kBoreholeSlots), "B51");
  EXPECT_EQ(m.BX(kBoreholeSlots), 1.5f);
  EXPECT_EQ(m.HT(kBoreholeSlots, 0), 1.5f);
  EXPECT_EQ(m.LNAME(kLayerSlots), "L11");
  EXPECT_EQ(m.LK(kLayerSlots), 2.5f);
  EXPECT_EQ(m.TRI1(kTriangleSlots), 3);
}

TEST_F(AqviniTest, ValueBIsTheTwelfthHeightSlot) {
  Aqvocm& m = aqvocm;
  m.BVB(4) = 2.5f;
  EXPECT_EQ(m.HT(4, 11), 2.5f);
  m.HT(4, 11) = 7.25f;
  EXPECT_EQ(m.BVB(4), 7.25f);
  // Equal addresses prove shared storage, not two values that are kept in step.
  EXPECT_EQ(&m.BVB(4), &m.HT(4, 11));
  // The neighbours, the next borehole's slot and column 10, must stay untouched by the write to
  // HT(4, 11).
  EXPECT_EQ(m.HT(5, 11), 0.0f);
  EXPECT_EQ(m.HT(4, 10), 0.0f);
}

}  // namespace
}  // namespace tes
