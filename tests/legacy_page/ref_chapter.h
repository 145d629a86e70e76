// A reference chapter for the legacy pages: it describes a page in paracm the way the
// groundwater input chapters do, runs the set-up routines and the page loop on VXMSK2A, and
// acts on " EINFG " and " LOE " of a table page with Vuxe06 and Vuxe07. The plot routine it
// passes records its calls; the save hook it registers records F11.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../masks/masks_fixture.h"
#include "incl/allgpf.h"
#include "legacy/pages.h"

namespace page_test {

struct PageText {
  std::int32_t number = 0, row = 0, col = 0;  // row value = screen row + 2
};

struct PageField {
  std::int32_t kind = 1, row = 0, col = 0;  // row value = screen row + 2
  std::string fmt;                          // "(I3)", "(20A1)" ...
  std::int32_t iv = 0;
  float rv = 0.0f;                          // choice fields: first * 1000 + last
  double dv = 0.0;
  std::string cv;                           // code page 850
  std::int32_t enabled = 1;
  std::int32_t mask = 0;                    // FDIS
};

struct PageDesc {
  std::vector<PageText> texts;
  std::vector<PageField> fields;  // order = index
  bool title = false;             // FRESH
  std::int32_t help = 7;
};

// The plot routine of a page: counts its calls and keeps the graphics window of each.
struct PlotRecorder {
  std::int32_t calls = 0;
  std::vector<std::pair<std::int32_t, std::int32_t>> windows;  // (last row, first column)
  tes::PagePlot plot();
};

class PageTest : public masks_test::MaskTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The catalogue the page texts and menus come from (texts in code page 850), written by
  // the generator's library into the working folder and loaded.
  void catalogue(const std::map<std::int32_t, std::string>& texts);
  // Fills paracm from the description; Vuxe01 and Vuxe04 as every chapter calls them.
  static void describe(const PageDesc& d);
  // The page loop: VXMSK2A until the page is left (navigation 1 or 3, or the end-of-page
  // handling leaving it). Returns the last navigation code.
  std::int32_t run_page(const tes::PagePlot& plot, std::int32_t limit = 200);
  // One step of the page, as the loop makes it.
  std::int32_t step(const tes::PagePlot& plot, std::int32_t& mode, std::int32_t row = 0, std::int32_t rows = 0);

  // A table page: the frame (Vuxtbi, Vuxe05) and its loop, one line of fields of kinds up
  // to 20 per table line, the current line at entry row + line - 1. The chapter inserts or
  // removes a line on its buttons.
  struct Table {
    std::int32_t insert_col = 0, delete_col = 0, button_row = 0, entry_row = 0;
    std::int32_t lines = 1;
    std::vector<std::string> events;  // "insert k", "delete k"
  };
  Table frame_table(std::int32_t insert_col = 0, std::int32_t delete_col = 0);
  // The table element on the framed page, as the chapter runs it: its start (frame, bar and
  // column titles from the header the frame handed over) over the table's lines, then the
  // sync before line 1 is edited. Returns the screen row of line 1.
  static std::int32_t start_table_element(const Table& t);
  std::int32_t run_table(Table& t, const tes::PagePlot& plot, std::int32_t limit = 200);

  std::int32_t saves = 0;  // calls of the registered save hook

 private:
  tes::Allgpf saved_paths_;
};

}  // namespace page_test
