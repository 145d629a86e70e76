// The chapter menu and the edit driver of aqvo1 on the reference chapter's page fixture: a
// headless screen with the mask system, a catalogue of the menu items and the limit
// messages, and chapter doubles that record their calls.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "groundwater/aqvo1/aqvo1.h"
#include "incl/aqvocm.h"
#include "incl/compos.h"
#include "incl/paracm.h"
#include "incl/tes_mqw.h"
#include "ref_chapter.h"

namespace aqvo1_test {

// One run of a chapter double: its item and the chapter the save hook would record.
struct ChapterRun {
  std::int32_t item;
  std::int32_t recorded;
  bool operator==(const ChapterRun&) const = default;
};

class Aqvo1Test : public page_test::PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    catalogue({{2, "Der Wert ist zu klein."},
               {3, "Der Wert ist zu gro\x94."},
               {415, "Schichtnamen"},
               {416, "Bohrungen"},
               {417, "Dreiecksnetz"},
               {418, "Bodenkennwerte"},
               {419, "Konturelemente"},
               {420, "Festpotentiale"},
               {421, "Berechnungsart"},
               {422, "Ausgabeoptionen"}});
    tes::aqvocm = tes::Aqvocm{};
    tes::compos.pos_values = {};
    tes::tes_mqw.chapter = 0;
    tes::Aqvo1Routines r;
    for (std::int32_t k = 1; k <= tes::kChapterCount; ++k) {
      r.chapters[static_cast<std::size_t>(k - 1)] = [this, k] {
        runs.push_back({k, tes::tes_mqw.chapter});
        tes::paracm.NAV = results.empty() ? tes::kNavAccepted : results.front();
        if (!results.empty()) results.pop_front();
      };
    }
    tes::set_aqvo1_routines(r);
  }
  void TearDown() override {
    tes::set_aqvo1_routines({});
    PageTest::TearDown();
  }

  std::vector<ChapterRun> runs;
  std::deque<std::int32_t> results;  // the navigation codes the next chapters leave (0 when empty)
};

}  // namespace aqvo1_test
