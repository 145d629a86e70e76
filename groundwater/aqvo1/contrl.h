// Contrl: the input checks that run before the model is written at the end of an edit pass
// (Datout's check hook). Each failed check shows its catalogue message with three answers:
// correct it now (the chapter concerned opens at once), skip this message, or skip all
// remaining checks. When every check has run, the mesh is generated in check mode.
#pragma once

#include <functional>

namespace tes {

// The input chapters the checks open for a correction, each a routine without arguments
// that leaves its navigation code in paracm.NAV. The input program fills in its chapters;
// an entry left empty opens nothing.
struct CheckChapters {
  std::function<void()> Bezsch;  // layer names
  std::function<void()> Profil;  // boreholes
  std::function<void()> Drnetz;  // triangle net
  std::function<void()> Kennwt;  // soil values
  std::function<void()> Konele;  // contour elements
  std::function<void()> Fixgwh;  // fixed groundwater heights
  std::function<void()> Aqvo31;  // output options
};

// Sets the chapters that Contrl opens (all empty until the program sets them).
void set_check_chapters(CheckChapters chapters);

// The input checks, in this order: layer count, borehole count, boundary order of every
// borehole, triangle count, boreholes in no triangle, triangles without area, soil values,
// the contour elements and fixed-height lines (order of their end points, slopes, meeting
// ends of kind 1, extent of the areas), crossings of non-vertical and of vertical element
// segments, output switches; then the mesh in check mode.
//
// Answer 3, or a correction chapter left with the cancel code, ends the checks at once
// without the mesh. A corrected item is not tested again; the checks after it read the
// model as the chapter left it. Element lines whose end points are put in order stay so in
// the model. When anything was skipped, or the last answer was 3, the closing note
// 608 to 610 is shown as a plain box. MSGANS is left as the last message left it.
void Contrl();

}  // namespace tes
