// First part of the groundwater input listing.
#include <algorithm>
#include <string_view>

#include "groundwater/mesh/input_listing.h"
#include "groundwater/mesh/listing_page.h"
#include "groundwater/mesh/plan_plots.h"
#include "incl/aqvocm.h"

namespace tes {

using namespace listing;

namespace {

// Prints the first chapters of the listing in a fixed order, each behind its own SW switch. Tables
// with one line per item hand a heading and a row printer to table(), while the borehole chapter
// drives its pages itself because one borehole takes several lines. Counts are capped at the array
// limits before they serve as indexes. Contour elements are split: kinds 1 to 4 are printed here
// and the rest in Aqv32b, so the two must run in that order.
bool listed(int sw) { return aqvocm.SW(sw) == 1; }

void boreholes() {
  section({{525, 5, 1}, {526, 6, 1}, {527, 8, 1}, {528, 9, 8}, {529, 10, 1}});
  write(1);
  for (std::int32_t b = 1; b <= aqvocm.NB && b <= kMaxBoreholes; ++b) {
    begin_page();
    int_field(9, 1, "(I3)", b);
    text_field(9, 5, "(9A1)", 9, aqvocm.BNAME(b).view());
    real_field(9, 18, "(F8.2)", aqvocm.BX(b));
    real_field(9, 27, "(F8.2)", aqvocm.BY(b));
    real_field(9, 50, "(F7.2)", aqvocm.BVA(b));
    real_field(9, 60, "(F7.2)", aqvocm.BVB(b));
    write(0);
    // Starts at 0 because NL layers have NL + 1 boundaries: with NL = 3, four heights follow the
    // borehole's own line.
    for (std::int32_t l = 0; l <= aqvocm.NL && l <= kMaxLayers; ++l) {
      begin_page();
      real_field(6, 37, "(F7.2)", aqvocm.HT(b, l));
      // Boundary 0 has no name of its own.
      text_field(6, 45, "(20A1)", 10, l == 0 ? std::string_view() : aqvocm.LNAME(l).view());
      write(l == 0 ? 1 : 0);
    }
  }
  end_table();
}

void triangles() {
  table([] { section({{534, 5, 1}, {530, 6, 1}, {531, 7, 1}, {532, 9, 1}, {533, 10, 1}}); },
      std::min(aqvocm.NT, kMaxTriangles),
      [](std::int32_t t) {
        int_field(11, 3, "(I3)", t);
        int_field(11, 14, "(I3)", aqvocm.TRI1(t));
        int_field(11, 21, "(I3)", aqvocm.TRI2(t));
        int_field(11, 28, "(I3)", aqvocm.TRI3(t));
      });
}

void triangle_drawing() {
  section({{536, 7, 1}, {535, 9, 1}, {531, 10, 1}});
  write(0);
  picture(Prodre);
}

void layers() {
  table([] { section({{534, 5, 1}, {537, 7, 1}, {538, 8, 1}, {539, 10, 4}, {541, 11, 33}, {540, 12, 4}}); },
      std::min(aqvocm.NL, kMaxLayers),
      [](std::int32_t l) {
        int_field(13, 4, "(I3)", l);
        text_field(13, 9, "(12A1)", 12, aqvocm.LNAME(l).view());
        real_field(13, 25, "(F14.9)", aqvocm.LK(l));
        real_field(13, 46, "(F7.2)", aqvocm.LS(l));
      });
}

void contour_elements() {
  bool any = false;
  // Tests kinds 1 to 7 although the loop below stops at 4, because Aqv32b continues with 5 to 7
  // under the same switch SW(4). A model with kind 6 alone therefore still gets its chapter
  // heading here.
  for (int k = 1; k <= 7; ++k) any = any || aqvocm.KSW(k) == kYes;
  if (any) {
    section({{542, 5, 1}, {522, 7, 1}, {543, 8, 1}});
    write(0);
  }
  // No test is needed here, since element_table returns at once for a kind that is not switched
  // on.
  for (int k = 1; k <= 4; ++k) element_table(k);
}

}  // namespace

void Aqv32a() {
  if (listed(1)) boreholes();
  if (listed(2)) triangles();
  if (listed(7)) triangle_drawing();
  if (listed(3)) layers();
  if (listed(4)) contour_elements();
}

}  // namespace tes
