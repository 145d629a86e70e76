/*
 * Drives the page editor from a test: describe loads the shared paracm block, step runs the editor
 * once, and move_on turns the navigation code it leaves into the next order position. run_page and
 * run_table repeat that until the page is left, the latter also tracking a table line. Everything
 * passes through global blocks, so SetUp resets them before each test and TearDown puts the path
 * table back. A test loads its catalogue before it steps a page that shows texts.
 */
#include "ref_chapter.h"

#include <algorithm>

#include "framework/screen/fields.h"
#include "framework/screen/lists.h"
#include "framework/screen/manager.h"
#include "framework/screen/screen.h"
#include "incl/gracom.h"
#include "incl/maske.h"
#include "incl/mpull.h"
#include "incl/txtvux.h"
#include "incl/wincom.h"
#include "catalogue_source.h"
#include "incl/allgpf.h"
#include "legacy/catalogue.h"
#include "legacy/setup.h"
#include "rt/units.h"

namespace page_test {

// The returned callable holds this recorder's address, so the recorder must outlive it. The window
// position is read when the plot is called, not when the callable is made.
tes::PagePlot PlotRecorder::plot() {
  return [this] {
    ++calls;
    windows.emplace_back(tes::gracom.GWROW, tes::gracom.GWCOL);
  };
}

void PageTest::SetUp() {
  MaskTest::SetUp();
  tes::paracm = tes::Paracm{};
  tes::gracom = tes::Gracom{};
  tes::wincom = tes::Wincom{};
  tes::mpull = tes::Mpull{};
  // Copied before the folder entry is blanked below, so TearDown can restore the whole block.
  saved_paths_ = tes::allgpf;
  // The catalogue folder entry blank: the catalogue is read from the working folder.
  tes::allgpf.path[7].blank();
  tes::allgpf.path_len[7] = 0;
  tes::txtvux = tes::Txtvux{};
  // The start values take the screen parameters from the installed configuration.
  std::int32_t status = 0;
  tes::Lbconf(status, 1, 0);
  ASSERT_EQ(status, 0);
  tes::set_legacy_start_values();
  saves = 0;
  tes::set_save_hook([this] { ++saves; });
}

void PageTest::TearDown() {
  // Hooks set by a test may hold the fixture's address, so they go before the fixture does.
  tes::set_field_hooks({});
  rt::close_all();
  tes::txtvux = tes::Txtvux{};
  tes::allgpf = saved_paths_;
  MaskTest::TearDown();
}

void PageTest::catalogue(const std::map<std::int32_t, std::string>& texts) {
  std::vector<mkcat::Entry> entries;
  for (const auto& [n, text] : texts) entries.push_back({.number = n, .text = text});
  std::string error;
  // A failed write ends only this helper: the catalogue is not loaded and the calling test runs
  // on.
  ASSERT_TRUE(mkcat::write_catalogue(entries, program_.string(), error)) << error;
  tes::Intxtn();
}

void PageTest::describe(const PageDesc& d) {
  tes::Paracm& p = tes::paracm;
  p.NTXT = static_cast<std::int32_t>(d.texts.size());
  // The paracm accessors count from 1, the description's vectors from 0.
  for (std::int32_t i = 1; i <= p.NTXT; ++i) {
    const PageText& t = d.texts[static_cast<std::size_t>(i - 1)];
    p.TXT(i) = t.number;
    p.TROW(i) = t.row;
    p.TCOL(i) = t.col;
  }
  p.NFLD = static_cast<std::int32_t>(d.fields.size());
  for (std::int32_t i = 1; i <= p.NFLD; ++i) {
    const PageField& f = d.fields[static_cast<std::size_t>(i - 1)];
    p.FKIND(i) = f.kind;
    p.FROW(i) = f.row;
    p.FCOL(i) = f.col;
    p.FMT(i) = f.fmt;
    p.FORD(i) = i;
    p.FDIS(i) = f.mask;
    p.IV(i) = f.iv;
    p.RV(i) = f.rv;
    p.DV(i) = f.dv;
    p.CV(i) = f.cv;
  }
  p.FRESH = d.title ? 1 : 0;
  // Position 0 stands before the first field; the first ordinary navigation code moves it to 1.
  p.CURPOS = 0;
  tes::Vuxe01(d.help, p.NFLD, p.FHELP, p.FENAB, p.FORD, p.INVORD, p.FMARK, p.FEDIT);
  // Vuxe01 sets the enabled flags to 1, so the description's own flags have to be written after
  // it.
  for (std::int32_t i = 1; i <= p.NFLD; ++i) p.FENAB(i) = d.fields[static_cast<std::size_t>(i - 1)].enabled;
  tes::Vuxe04();
}

std::int32_t PageTest::step(const tes::PagePlot& plot, std::int32_t& mode, std::int32_t row, std::int32_t rows) {
  tes::VXMSK2A(plot, row, mode, rows);
  return tes::paracm.NAV;
}

namespace {

// Moves the current order position by the navigation code; false when the page is left.
// The end of the fields runs the end-of-page handling of the status line.
bool move_on(std::int32_t nav, std::int32_t& mode, std::int32_t& last) {
  tes::Paracm& p = tes::paracm;
  last = nav;
  if (nav == tes::kNavForward || nav == tes::kNavCancel) return false;
  // Going back stops at position 1. Any code not handled here moves one position on.
  if (nav == tes::kNavBack) p.CURPOS = std::max(p.CURPOS - 1, 1);
  else if (nav == tes::kNavPageBack) p.CURPOS = 1;
  else ++p.CURPOS;
  if (p.CURPOS <= p.NFLD) return true;
  // With three fields, a step on from position 3 gives 4 and ends up here. Endc can then send the
  // user back to field 3 or to field 1; any other code leaves the page and becomes the result.
  std::int32_t code = 0;
  tes::Endc(mode, code);
  last = code;
  if (code == tes::kNavPageBack) {
    p.CURPOS = 1;
    return true;
  }
  if (code == tes::kNavBack) {
    p.CURPOS = p.NFLD;
    return true;
  }
  return false;
}

}  // namespace

std::int32_t PageTest::run_page(const tes::PagePlot& plot, std::int32_t limit) {
  std::int32_t mode = 1, last = 0;
  tes::paracm.CURPOS = 0;
  // The limit turns a script that never leaves the page into a test failure instead of an endless
  // loop.
  for (std::int32_t n = 0; n < limit; ++n) {
    if (!move_on(step(plot, mode), mode, last)) return last;
  }
  ADD_FAILURE() << "the page was not left";
  return last;
}

PageTest::Table PageTest::frame_table(std::int32_t insert_col, std::int32_t delete_col) {
  Table t;
  t.insert_col = insert_col;
  t.delete_col = delete_col;
  // The button and entry rows are filled in here; run_table needs both, so a table must be framed
  // before it is run.
  tes::Vuxtbi(t.insert_col, t.delete_col, t.button_row, t.entry_row);
  tes::Vuxe05();
  return t;
}

std::int32_t PageTest::start_table_element(const Table& t) {
  std::int32_t action = 0, row = t.lines, screen = 0, state = 0, code = 0;
  tes::tabelle(action, row, screen, state, code);
  // The second call receives the variables as the first left them.
  action = 3;
  tes::tabelle(action, row, screen, state, code);
  return screen;
}

std::int32_t PageTest::run_table(Table& t, const tes::PagePlot& plot, std::int32_t limit) {
  tes::Paracm& p = tes::paracm;
  std::int32_t mode = 1, last = 0, line = 1;
  p.CURPOS = 0;
  for (std::int32_t n = 0; n < limit; ++n) {
    const std::int32_t q = t.entry_row + line - 1;
    p.TROWNO = line;
    const std::int32_t nav = step(plot, mode, q, t.lines);
    if (mode == 2) {
      std::int32_t key = 0, hit = 0;
      // Column 0 means the table has no such button. A hit skips the navigation below, so the line
      // number stays and the next pass edits whatever now stands there.
      if (t.insert_col > 0) {
        tes::Lmtein(t.insert_col, t.button_row, 7, " EINFG ", 2, key, mode, 1, hit);
        if (hit != 0) {
          ++t.lines;
          tes::Vuxe06(line, 1);
          tes::Vuxe07(t.lines, q, 1, line);
          t.events.push_back("insert " + std::to_string(line));
          continue;
        }
      }
      if (t.delete_col > 0) {
        tes::Lmtein(t.delete_col, t.button_row, 5, " LOE ", 2, key, mode, 1, hit);
        if (hit != 0) {
          // The count does not fall below 0.
          t.lines = std::max(t.lines - 1, 0);
          tes::Vuxe06(line, -1);
          tes::Vuxe07(t.lines, q, -1, line);
          t.events.push_back("delete " + std::to_string(line));
          continue;
        }
      }
    }
    if (nav != tes::kNavForward && nav != tes::kNavCancel && p.CURPOS >= p.NFLD && line < t.lines &&
        (nav == tes::kNavAccepted || nav == tes::kNavNext)) {
      ++line;  // the next line of the table
      p.CURPOS = 1;
      continue;
    }
    if (!move_on(nav, mode, last)) return last;
  }
  ADD_FAILURE() << "the table was not left";
  return last;
}

}  // namespace page_test
