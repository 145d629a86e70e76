// The records of a metafile the writer made, read back for checks: moves, lines, text
// sizes and texts.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace gfx_test {

struct Segment {
  float x1, y1, x2, y2;
};

struct Metafile {
  std::vector<Segment> lines;            // opcode 6 after a move (4) or another line
  std::vector<std::vector<float>> sizes; // opcode 9: width, height, angle
  std::vector<std::string> texts;        // opcode 8
  std::vector<std::pair<float, float>> text_points;  // the point of each text (the move before it)
  std::vector<int> opcodes;              // every opcode in order
};

inline std::vector<float> numbers(const std::string& line) {
  std::istringstream in(line);
  std::vector<float> out;
  for (float v; in >> v;) out.push_back(v);
  return out;
}

// Reads the lines of a metafile (without CR LF); a record the reader does not know fails
// the test.
inline Metafile read_metafile(const std::vector<std::string>& lines) {
  Metafile m;
  EXPECT_GE(lines.size(), 2u);
  if (lines.size() < 2) return m;
  EXPECT_EQ(lines[0], "ANFANG METAFILE");
  float cx = 0, cy = 0;
  for (std::size_t i = 2; i < lines.size();) {
    const int op = std::atoi(lines[i].c_str());
    m.opcodes.push_back(op);
    if (i + 1 >= lines.size()) {
      ADD_FAILURE() << "record " << op << " without data at line " << i + 1;
      break;
    }
    const std::string& data = lines[i + 1];
    switch (op) {
      case 1: case 2: case 5: case 9: case 13: case 14: case 91:
        if (op == 9) m.sizes.push_back(numbers(data));
        i += 2;
        break;
      case 4:
      case 6: {
        const auto v = numbers(data);
        EXPECT_EQ(v.size(), 2u) << data;
        if (v.size() == 2) {
          if (op == 6) m.lines.push_back({cx, cy, v[0], v[1]});
          cx = v[0];
          cy = v[1];
        }
        i += 2;
        break;
      }
      case 8:
        if (i + 2 < lines.size()) m.texts.push_back(lines[i + 2]);
        m.text_points.emplace_back(cx, cy);
        i += 3;
        break;
      default:
        ADD_FAILURE() << "unknown record " << op << " at line " << i + 1;
        return m;
    }
  }
  return m;
}

}  // namespace gfx_test
