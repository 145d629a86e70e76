// The computation record and the design's material and switch words.
#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "foundation/frame/conversion.h"

namespace {

using tes::boka;
using tes::bokgeo;
using tes::fundih;

// Each of BV(36) to BV(39) has a bit in JOBI(84) that gives 1 and another, 16 times as large, that
// gives 0.1; the smaller bit wins. So 100 = 64 + 32 + 4 sets BV(36) to 0.1 and BV(37) to 1.
// JOBI(83) = 1 sets all four and BV(26) to 1 without any bits, and with 0 even the full 510 sets
// none.
TEST(CalcRecord, SwitchesFromTheSideBits) {
  struct Case {
    std::int32_t j83, j84;
    float bv26, bv36, bv37, bv38, bv39;
  };
  const Case cases[] = {
      {1, 0, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
      {2, 34, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f},     // bit 2 wins over bit 32
      {2, 32 + 64 + 4, 0.0f, 0.1f, 1.0f, 0.0f, 0.0f},
      {2, 256 + 16, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f},
      {2, 128, 0.0f, 0.0f, 0.0f, 0.1f, 0.0f},
      {0, 510, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    fdcalc::clear_blocks();
    // The fill of 7 tells slots that are cleared to 0 from slots that are left alone.
    for (long i = 1; i <= 150; ++i) boka.BV(i) = 7.0f;
    fundih.JOBI(83) = c.j83;
    fundih.JOBI(84) = c.j84;
    tes::CalcRecord r;
    tes::BOKRFW(r);
    SCOPED_TRACE(testing::Message() << c.j83 << " " << c.j84);
    EXPECT_EQ(boka.BV(26), c.bv26);
    EXPECT_EQ(boka.BV(36), c.bv36);
    EXPECT_EQ(boka.BV(37), c.bv37);
    EXPECT_EQ(boka.BV(38), c.bv38);
    EXPECT_EQ(boka.BV(39), c.bv39);
    // Cleared and kept slots.
    EXPECT_EQ(boka.BV(1), 0.0f);
    EXPECT_EQ(boka.BV(45), 0.0f);
    EXPECT_EQ(boka.BV(101), 0.0f);
    EXPECT_EQ(boka.BV(150), 0.0f);
    EXPECT_EQ(boka.BV(27), 7.0f);
    EXPECT_EQ(boka.BV(50), 7.0f);
    EXPECT_EQ(boka.BV(99), 7.0f);  // JOBI(51) is 0
    EXPECT_EQ(boka.BV(108), 7.0f);
  }
}

TEST(CalcRecord, Materials) {
  struct Case {
    std::int32_t concrete, steel;
    float code, cls, strength, grade;
  };
  // The code and grade follow the steel number and the class and strength follow the concrete
  // number. Steel 3 gives code 4 and grade 500 with concrete 2 as with concrete 5. A zero selects
  // nothing and leaves zeros.
  const Case cases[] = {
      {2, 3, 4.0f, 25.0f, 17.5f, 500.0f}, {1, 1, 1.0f, 15.0f, 10.5f, 220.0f}, {3, 2, 3.0f, 35.0f, 23.0f, 420.0f},
      {4, 0, 0.0f, 45.0f, 27.0f, 0.0f},   {5, 3, 4.0f, 55.0f, 30.0f, 500.0f}, {0, 0, 0.0f, 0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    fdcalc::clear_blocks();
    fundih.JOBI(2) = c.concrete;
    fundih.JOBI(3) = c.steel;
    fundih.JOBI(87) = 12;
    tes::CalcRecord r;
    tes::BOKRFW(r);
    EXPECT_EQ(boka.BV(93), c.code) << c.concrete << " " << c.steel;
    EXPECT_EQ(boka.BV(95), c.cls);
    EXPECT_EQ(boka.BV(97), c.strength);
    EXPECT_EQ(boka.BV(98), c.grade);
    EXPECT_EQ(boka.BV(111), 12.0f);
  }
}

TEST(CalcRecord, ExampleAHeightsAndRecord) {
  fdcalc::clear_blocks();
  fdcalc::example_a_footing();
  // This switch is needed for BV(99): with JOBI(51) at 0 the slot keeps its old value, as the
  // switch test above shows.
  fundih.JOBI(51) = 1;
  bokgeo.GEO(47) = 3.0f;
  bokgeo.GEO(57) = 0.25f;
  bokgeo.GEO(59) = 1.4f;
  tes::CalcRecord r;
  // Nines in the record make sure that the zeros expected in slots 47 and 49 are really written.
  for (long i = 1; i <= 50; ++i) r(i) = 9.0f;
  tes::BOKRFW(r);
  EXPECT_FLOAT_EQ(boka.BV(99), 0.54f);
  EXPECT_FLOAT_EQ(boka.BV(100), 0.53f);
  // The exact comparison pins the arithmetic: subtract in double and round to float once.
  // Subtracting in float could end on a different last bit.
  EXPECT_EQ(boka.BV(99), static_cast<float>(double(0.6f) - double(0.05f) - double(0.01f)));
  for (long i = 1; i <= 44; ++i) {
    if (i != 6 && i != 14 && i != 15) {
      EXPECT_EQ(r(i), bokgeo.GEO(i)) << i;
    }
  }
  EXPECT_FLOAT_EQ(r(6), 1.0f);
  EXPECT_EQ(r(12), 0.4f);  // already the column's size
  EXPECT_EQ(r(14), 0.25f);
  EXPECT_EQ(r(15), 1.0f);
  EXPECT_EQ(r(45), 1.0f);
  EXPECT_EQ(r(46), 3.0f);
  EXPECT_EQ(r(47), 0.0f);
  EXPECT_EQ(r(49), 0.0f);
  EXPECT_EQ(r(50), 1.0f);
}

// The given widths 0.2 and 0.3 lie below every other size here. Kinds 1 and 5 raise them to the
// column, kind 2 to the pocket's outside, kinds 3 and 4 to the opening, and kind 6 leaves them.
// The x value goes to slot 12 and the y value to 13, although the geometry stores y first.
TEST(CalcRecord, BearingWidthsRaisedByKind) {
  struct Case {
    float kind;
    float r12, r13;
  };
  // Column 0.4 x 0.5, pocket outside 0.9 x 1.1 (21 y, 22 x), opening 0.6 x 0.7 (37 y, 38 x).
  const Case cases[] = {{1.0f, 0.4f, 0.5f}, {5.0f, 0.4f, 0.5f}, {2.0f, 0.9f, 1.1f}, {3.0f, 0.6f, 0.7f},
                        {4.0f, 0.6f, 0.7f}, {6.0f, 0.2f, 0.3f}};
  for (const Case& c : cases) {
    fdcalc::clear_blocks();
    auto& G = bokgeo.GEO;
    G(1) = 3.0f; G(2) = 2.5f; G(3) = 1.0f; G(4) = 1.5f; G(6) = 1.2f;
    G(5) = 0.4f; G(7) = 0.5f; G(10) = 0.8f; G(11) = 0.7f;  // sloped top
    G(12) = 0.2f; G(13) = 0.3f;
    G(22) = 0.9f; G(21) = 1.1f; G(38) = 0.6f; G(37) = 0.7f;
    G(18) = c.kind;
    tes::CalcRecord r;
    tes::BOKRFW(r);
    EXPECT_EQ(r(12), c.r12) << c.kind;
    EXPECT_EQ(r(13), c.r13) << c.kind;
  }
}

TEST(CalcRecord, BlockFootingPocketSizes) {
  for (const bool flat : {false, true}) {
    fdcalc::clear_blocks();
    auto& G = bokgeo.GEO;
    G(1) = 3.0f; G(2) = 2.5f; G(3) = 1.0f; G(4) = 1.4f; G(6) = 1.1f;
    G(5) = 0.4f; G(7) = 0.5f;
    G(10) = flat ? 1.0f : 0.8f;
    G(11) = 0.7f;
    G(12) = 0.2f; G(13) = 0.3f;
    G(37) = 0.7f; G(38) = 0.6f; G(39) = 0.6f; G(16) = 0.5f;
    G(18) = 3.0f;
    tes::CalcRecord r;
    tes::BOKRFW(r);
    SCOPED_TRACE(flat);
    // With a flat top, GEO(10) equal to GEO(3), the widths are those of the whole footing, 3.0 x
    // 2.5; otherwise they are those of the opening.
    EXPECT_EQ(r(12), flat ? 3.0f : 0.6f);
    EXPECT_EQ(r(13), flat ? 2.5f : 0.7f);
    EXPECT_EQ(r(21), 2.5f);
    EXPECT_EQ(r(22), 3.0f);
    // c_y = 2.5 - 1.1 = 1.4, c_x = 1.4.
    EXPECT_FLOAT_EQ(r(23), 1.4f - 0.35f);
    // The distances on both sides and the opening add up to the footing: 1.1 + 0.6 + 1.3 = 3.0
    // along x and 1.05 + 0.7 + 0.75 = 2.5 along y. Slots 27 to 30 do the same with the smaller
    // opening 0.6 x 0.5.
    EXPECT_FLOAT_EQ(r(24), 1.4f - 0.3f);
    EXPECT_FLOAT_EQ(r(25), 1.1f - 0.35f);
    EXPECT_FLOAT_EQ(r(26), 3.0f - 1.4f - 0.3f);
    EXPECT_FLOAT_EQ(r(27), 1.4f - 0.3f);
    EXPECT_FLOAT_EQ(r(28), 1.4f - 0.25f);
    EXPECT_FLOAT_EQ(r(29), 1.1f - 0.3f);
    EXPECT_FLOAT_EQ(r(30), 3.0f - 1.4f - 0.25f);
    EXPECT_FLOAT_EQ(r(31), 0.1f);
    EXPECT_FLOAT_EQ(r(33), 0.1f);
    EXPECT_FLOAT_EQ(r(32), 0.1f);
    EXPECT_FLOAT_EQ(r(34), 0.1f);
  }
}

}  // namespace
