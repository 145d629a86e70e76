// Velkon, the suite's 3D model library (the stand-in of this installation).
//
// A program builds one model per run: the header, the footing body, the bar placements,
// the bar positions (shapes), the views, the sections and their titles, in this order;
// Serialize_3D stores the model in the file TESSCHN.V3D of the current folder and
// Clear_3D empties it. Every argument is passed by reference, as the programs hand them
// over: 16-bit integers, single-precision reals (centimetres and radians; a position's
// diameter in millimetres), texts ending in a zero byte.
//
// Each call returns 0, or a non-zero status for a call it refuses; a refused call adds
// nothing to the model. docs/velkon.md gives the checks and the file form.
#pragma once

#include <cstdint>

namespace velkon {

using int16 = std::int16_t;

// Statuses of the calls.
enum Status : int16 {
  OK = 0,
  ORDER = 1,   // a call out of the model's order (or a second header, footing ...)
  INDEX = 2,   // an index that is not the next ascending 0-based one, or past the header's count
  VALUE = 3,   // a fixed value that is not the library's
  COUNT = 4,   // a value count outside 1..20, or not the one the kind takes
  WRITE = 5,   // TESSCHN.V3D could not be written
};

inline constexpr int kValues = 20;   // the value block
inline constexpr int kHeader = 12;   // header words

// mode 0, count 12, the 12 header words: 107, 101, 0, 0, 0, 0, 1, placements, positions,
// views, sections, titles.
int16 Allgemein_3D(int16& mode, int16& count, int16 (&header)[kHeader]);
// 0, 0, 0, footing kind 1/2/3 with 10/19/16 values, the value block (cm).
int16 Fundament_3D(int16& mode, int16& a, int16& b, int16& kind, int16& count, float (&values)[kValues]);
// 0, placement index, bar-position index, number of bars, 8, the value block.
int16 Verlegung_3D(int16& mode, int16& placement, int16& position, int16& bars, int16& count,
                   float (&values)[kValues]);
// 0, position index, 4, diameter (mm), kind 0/11/21/51/77/99, 1, 1, count, the value block.
int16 Position_3D(int16& mode, int16& position, int16& four, float& diameter, int16& kind, int16& one1,
                  int16& one2, int16& count, float (&values)[kValues]);
// 0, view index, view kind (2 view X, 3 view Y), the offset x, y, z.
int16 Ansicht_3D(int16& mode, int16& view, int16& kind, float& x, float& y, float& z);
// 0, section index, section kind (3 A-A, 2 B-B), offset x, y, z, cut x, y, extents e1..e3.
int16 Schnitt_3D(int16& mode, int16& section, int16& kind, float& x, float& y, float& z, float& cut_x,
                 float& cut_y, float& e1, float& e2, float& e3);
// 0, title number, height 5.0, text length, x, y, angle, the text (zero-terminated).
int16 Text_3D(int16& mode, int16& title, float& height, int16& length, float& x, float& y, float& angle,
              const char* text);
// 0: the model to TESSCHN.V3D (a temporary file renamed over it).
int16 Serialize_3D(int16& mode);
// Empties the model.
int16 Clear_3D();

}  // namespace velkon
