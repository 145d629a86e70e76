// The model of the running program and its file TESSCHN.V3D.
#include "velkon/velkon.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "sys/files.h"
#include "sys/paths.h"

namespace velkon {
namespace {

// Where the model stands: each call may follow the steps before it; the placements,
// positions, views and sections may each be left out.
enum Stage { EMPTY, HEADER, FOOTING, PLACEMENTS, POSITIONS, VIEWS, SECTIONS, STORED };

struct Model {
  Stage stage = EMPTY;
  int16 header[kHeader] = {};
  int last_placement = -1, last_position = -1, last_view = -1, last_section = -1, last_title = -1;
  std::vector<std::string> lines;
};

Model model;

void add_int(std::string& line, int v) { line += ' ' + std::to_string(v); }
void add_real(std::string& line, float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, " %.9g", static_cast<double>(v));
  line += buf;
}
void add_values(std::string& line, const float (&values)[kValues], int count) {
  for (int i = 0; i < count; ++i) add_real(line, values[i]);
}

// The next ascending 0-based index of its kind, below the header's count.
int16 next_index(int& last, int index, int limit) {
  if (index <= last || index >= limit) return INDEX;
  last = index;
  return OK;
}

}  // namespace

int16 Allgemein_3D(int16& mode, int16& count, int16 (&header)[kHeader]) {
  if (model.stage != EMPTY) return ORDER;
  if (mode != 0 || count != kHeader) return VALUE;
  for (int i = 7; i < kHeader; ++i)
    if (header[i] < 0) return COUNT;
  std::memcpy(model.header, header, sizeof model.header);
  std::string line = "Allgemein_3D";
  add_int(line, mode);
  add_int(line, count);
  for (int16 h : header) add_int(line, h);
  model.lines.push_back(line);
  model.stage = HEADER;
  return OK;
}

int16 Fundament_3D(int16& mode, int16& a, int16& b, int16& kind, int16& count, float (&values)[kValues]) {
  if (model.stage != HEADER) return ORDER;
  static constexpr int16 kCounts[4] = {0, 10, 19, 16};
  if (mode != 0 || a != 0 || b != 0 || kind < 1 || kind > 3) return VALUE;
  if (count != kCounts[kind]) return COUNT;
  std::string line = "Fundament_3D";
  for (int v : {mode, a, b, kind, count}) add_int(line, v);
  add_values(line, values, count);
  model.lines.push_back(line);
  model.stage = FOOTING;
  return OK;
}

int16 Verlegung_3D(int16& mode, int16& placement, int16& position, int16& bars, int16& count,
                   float (&values)[kValues]) {
  if (model.stage < FOOTING || model.stage > PLACEMENTS) return ORDER;
  if (mode != 0) return VALUE;
  if (count != 8) return COUNT;
  if (position < 0 || position >= model.header[8]) return INDEX;
  if (int16 s = next_index(model.last_placement, placement, model.header[7])) return s;
  model.stage = PLACEMENTS;
  std::string line = "Verlegung_3D";
  for (int v : {mode, placement, position, bars, count}) add_int(line, v);
  add_values(line, values, count);
  model.lines.push_back(line);
  return OK;
}

int16 Position_3D(int16& mode, int16& position, int16& four, float& diameter, int16& kind, int16& one1,
                  int16& one2, int16& count, float (&values)[kValues]) {
  if (model.stage < FOOTING || model.stage > POSITIONS) return ORDER;
  if (mode != 0 || four != 4 || one1 != 1 || one2 != 1) return VALUE;
  if (kind != 0 && kind != 11 && kind != 21 && kind != 51 && kind != 77 && kind != 99) return VALUE;
  if (count < 1 || count > kValues) return COUNT;
  if (int16 s = next_index(model.last_position, position, model.header[8])) return s;
  model.stage = POSITIONS;
  std::string line = "Position_3D";
  for (int v : {mode, position, four}) add_int(line, v);
  add_real(line, diameter);
  for (int v : {kind, one1, one2, count}) add_int(line, v);
  add_values(line, values, count);
  model.lines.push_back(line);
  return OK;
}

int16 Ansicht_3D(int16& mode, int16& view, int16& kind, float& x, float& y, float& z) {
  if (model.stage < FOOTING || model.stage > VIEWS) return ORDER;
  if (mode != 0 || (kind != 2 && kind != 3)) return VALUE;
  if (int16 s = next_index(model.last_view, view, model.header[9])) return s;
  model.stage = VIEWS;
  std::string line = "Ansicht_3D";
  for (int v : {mode, view, kind}) add_int(line, v);
  for (float v : {x, y, z}) add_real(line, v);
  model.lines.push_back(line);
  return OK;
}

int16 Schnitt_3D(int16& mode, int16& section, int16& kind, float& x, float& y, float& z, float& cut_x,
                 float& cut_y, float& e1, float& e2, float& e3) {
  if (model.stage < FOOTING || model.stage > SECTIONS) return ORDER;
  if (mode != 0 || (kind != 2 && kind != 3)) return VALUE;
  if (int16 s = next_index(model.last_section, section, model.header[10])) return s;
  model.stage = SECTIONS;
  std::string line = "Schnitt_3D";
  for (int v : {mode, section, kind}) add_int(line, v);
  for (float v : {x, y, z, cut_x, cut_y, e1, e2, e3}) add_real(line, v);
  model.lines.push_back(line);
  return OK;
}

int16 Text_3D(int16& mode, int16& title, float& height, int16& length, float& x, float& y, float& angle,
              const char* text) {
  // A title follows the view or section it names.
  if (model.stage != VIEWS && model.stage != SECTIONS) return ORDER;
  if (mode != 0 || height != 5.0f || text == nullptr) return VALUE;
  if (length < 1 || static_cast<std::size_t>(length) != std::strlen(text)) return VALUE;
  if (int16 s = next_index(model.last_title, title, model.header[11])) return s;
  std::string line = "Text_3D";
  add_int(line, mode);
  add_int(line, title);
  add_real(line, height);
  add_int(line, length);
  for (float v : {x, y, angle}) add_real(line, v);
  line += ' ';
  line += text;
  model.lines.push_back(line);
  return OK;
}

int16 Serialize_3D(int16& mode) {
  if (model.stage < FOOTING || model.stage == STORED) return ORDER;
  if (mode != 0) return VALUE;
  std::string bytes;
  for (const std::string& line : model.lines) bytes += line + "\r\n";
  sys::HostPath host = sys::host_path("TESSCHN.V3D");
  if (!host.ok() || sys::replace_file(host.path, bytes, sys::Durability::Scratch) != 0) return WRITE;
  model.stage = STORED;
  return OK;
}

int16 Clear_3D() {
  model = Model{};
  return OK;
}

}  // namespace velkon
