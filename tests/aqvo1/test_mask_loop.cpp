// The mask loop: a value beyond a limit is refused three times and taken on the fourth
// entry; a value that would reach past an array is refused every time; the navigation
// codes and the end keys; the not-yet-visited flag and the new-input defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aqvo1_fixture.h"
#include "groundwater/aqvo1/mask_loop.h"
#include "legacy/boxes.h"

namespace aqvo1_test {
namespace {

class MaskLoopTest : public Aqvo1Test {
 protected:
  // A mask of two integer fields (a count 3 to 50 that the arrays bound to 0 to 50, and a
  // value without limits), its not-yet-visited flag 30.
  tes::MaskLoop mask() {
    tes::MaskLoop m;
    m.visit = 30;
    m.define = [] {
      tes::Paracm& p = tes::paracm;
      p.NTXT = 0;
      p.NFLD = 2;
      for (std::int32_t i = 1; i <= 2; ++i) {
        p.FKIND(i) = 1;
        p.FROW(i) = 8 + 2 * i;
        p.FCOL(i) = 40;
        p.FMT(i) = "(I3)";
        p.FORD(i) = i;
        p.FDIS(i) = 0;
      }
      tes::Vuxe01(10, p.NFLD, p.FHELP, p.FENAB, p.FORD, p.INVORD, p.FMARK, p.FEDIT);
    };
    m.defaults = [this] {
      ++defaults;
      tes::aqvocm.NB = 3;
    };
    m.to_fields = [] {
      tes::paracm.IV(1) = tes::aqvocm.NB;
      tes::paracm.IV(2) = tes::aqvocm.NZ;
    };
    m.from_fields = [] {
      tes::aqvocm.NB = tes::paracm.IV(1);
      tes::aqvocm.NZ = tes::paracm.IV(2);
    };
    m.action = [this](std::int32_t f) { actions.push_back(f); };
    m.limits = [](std::int32_t bound) {
      tes::paracm.FLAGSTR = "+-";
      tes::paracm.LIM(1) = bound == 1 ? 3.0f : 50.0f;
    };
    m.bounds = [](std::int32_t f) {
      if (f != 1) return 0;
      const std::int32_t v = tes::paracm.IV(1);
      return v < 0 ? 2 : (v > 50 ? 3 : 0);
    };
    return m;
  }
  std::vector<std::int32_t> box_texts() const {
    std::vector<std::int32_t> out;
    for (const tes::BoxCall& c : recorder.calls()) out.push_back(c.first);
    return out;
  }

  tes::BoxRecorder recorder;
  int defaults = 0;
  std::vector<std::int32_t> actions;
};

std::string type(int v) { return "text " + std::to_string(v) + "\nkey Enter\n"; }

TEST_F(MaskLoopTest, AValueBelowItsLimitIsTakenOnItsFourthEntry) {
  tes::aqvocm.VISIT(30) = 1;
  tes::paracm.LSTDONE = 0;
  tes::paracm.LSTCUR = 1;
  script(type(2) + type(2) + type(2) + type(2) + type(7) + "key Enter\n");
  EXPECT_EQ(tes::run_mask_loop(mask()), tes::kMaskDone);
  EXPECT_EQ(tes::aqvocm.NB, 2);
  EXPECT_EQ(tes::aqvocm.NZ, 7);
  EXPECT_EQ(box_texts(), (std::vector<std::int32_t>{2, 2, 2}));
  EXPECT_EQ(defaults, 1);
  EXPECT_EQ(tes::aqvocm.VISIT(30), 0) << "the mask was left: its new-input defaults are done";
}

TEST_F(MaskLoopTest, AValueBeyondTheArraysIsRefusedOnEveryEntry) {
  tes::aqvocm.VISIT(30) = 0;
  tes::aqvocm.NB = 4;
  script(type(51) + type(51) + type(51) + type(51) + type(51) + type(50) + type(1) + "key Enter\n");
  EXPECT_EQ(tes::run_mask_loop(mask()), tes::kMaskDone);
  EXPECT_EQ(tes::aqvocm.NB, 50);
  EXPECT_EQ(box_texts(), (std::vector<std::int32_t>{3, 3, 3, 3, 3}));
  EXPECT_EQ(defaults, 0) << "not a new input";
}

TEST_F(MaskLoopTest, CancelAndBackwards) {
  tes::aqvocm.VISIT(30) = 1;
  tes::paracm.LSTDONE = 1;  // the list was done before: no defaults
  tes::paracm.LSTCUR = 1;
  script("key Esc\n");
  EXPECT_EQ(tes::run_mask_loop(mask()), tes::kMaskCancel);
  EXPECT_EQ(tes::aqvocm.VISIT(30), 1) << "a cancelled mask keeps its flag";
  EXPECT_EQ(defaults, 0);
  script(type(5) + "key PageUp\n");
  EXPECT_EQ(tes::run_mask_loop(mask()), tes::kMaskBack);
  EXPECT_EQ(tes::aqvocm.NB, 5);
  EXPECT_EQ(tes::aqvocm.VISIT(30), 0);
}

TEST_F(MaskLoopTest, UpGoesBackOneField) {
  tes::aqvocm.NB = 4;
  script(type(5) + "key Up\n" + type(6) + type(8) + "key Enter\n");
  EXPECT_EQ(tes::run_mask_loop(mask()), tes::kMaskDone);
  EXPECT_EQ(tes::aqvocm.NB, 6);
  EXPECT_EQ(tes::aqvocm.NZ, 8);
  // The first pass only draws the fields (and runs their actions); then 5, back, 6 and 8.
  EXPECT_EQ(actions, (std::vector<std::int32_t>{1, 2, 1, 2, 1, 2}));
}

}  // namespace
}  // namespace aqvo1_test
