// Shared pieces of the mesh routines: element tables by kind, column and row look-ups,
// row insertion, the failure convention and the registered element chapters.
#include <utility>

#include "groundwater/mesh/mesh_plots.h"
#include "groundwater/mesh/mesh_work.h"
#include "incl/aqvocm.h"

namespace tes {

namespace {

std::function<void()> konele_chapter;
std::function<void()> fixgwh_chapter;

}  // namespace

void register_mesh_chapters(std::function<void()> konele, std::function<void()> fixgwh) {
  konele_chapter = std::move(konele);
  fixgwh_chapter = std::move(fixgwh);
}

namespace mesh {

// Caps the count at the rows the table has, so loops from 1 to the result stay inside it: a count
// of 25 gives 20 for kind 7 and 10 for kind 2. takes_part lets a negative count through; the 0
// returned here keeps those loops empty.
int element_rows(int kind) {
  int cap = (kind == 7 || kind == 9) ? 20 : 10;
  int n = aqvocm.KCNT(kind);
  if (n < 0) return 0;
  return n > cap ? cap : n;
}

float et(int kind, int n, int col) {
  switch (kind) {
    case 1: return aqvocm.ET1(n, col);
    case 2: return aqvocm.ET2(n, col);
    case 3: return aqvocm.ET3(n, col);
    case 4: return aqvocm.ET4(n, col);
    case 5: return aqvocm.ET5(n, col);
    case 6: return aqvocm.ET6(n, col);
    case 7: return aqvocm.ET7(n, col);
    case 8: return aqvocm.ET8(n, col);
    default: return aqvocm.ET9(n, col);
  }
}

int column_of(float x) {
  for (int c = 0; c <= nc(); ++c)
    if (xcol(c) == x) return c;
  return -1;
}

int highest_row_near(int c, float y) {
  int found = -1;
  // The scan goes on after a hit, so the last of several rows within the tolerance wins.
  for (int r = 0; r <= nr(); ++r)
    if (std::fabs(static_cast<double>(ynode(r, c)) - y) < kRowTolerance) found = r;
  return found;
}

bool insert_row(int o) {
  if (nr() >= kMaxIndex) {
    fail_with(483, 484, kMeshErrLimit);
    return false;
  }
  // Copying from the top down moves each value before it is overwritten: with rows 0 to 3 and o =
  // 1, row 3 goes to 4, then 2 to 3, then 1 to 2.
  for (int c = 0; c <= nc(); ++c)
    for (int r = nr(); r >= o; --r) ynode(r + 1, c) = ynode(r, c);
  ++nr();
  return true;
}

void fail_with(int first, int last, std::int32_t flag) {
  show_texts(first, last);
  close_plot();
  clear_mask_area();
  aqvocm.STATE = flag;
}

void open_konele() {
  if (konele_chapter) konele_chapter();
}

void open_fixgwh() {
  if (fixgwh_chapter) fixgwh_chapter();
}

void draw_mesh_and_elements() {
  // The plot routines take references, hence the locals. With none = 0 no row is highlighted.
  std::int32_t mesh_pen = aqvocm.PLTCOL(4), none = 0;
  Ppnetz(mesh_pen, none, mesh_pen);
  std::int32_t a = aqvocm.PLTCOL(2), b = aqvocm.PLTCOL(6), c = aqvocm.PLTCOL(7);
  Ppkele(a, b, c);
}

}  // namespace mesh
}  // namespace tes
