// A checker of the metafiles the detailing program writes: the file's frame records, every
// number finite, the dimension chains (a line with a dot at each segment end) without
// vanishing segments and equal to their line, the bars (the records after colour 4) inside
// a view cell, and the crossing circles (arcs of step 30) of a bar diameter at the drawing's
// scale, a full turn, their centres in a cell. Problems come back as texts, so that a test
// names each one.
#pragma once

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace metacheck {

// One record: the opcode and the numbers of its data lines (the text record's count and text
// are kept as the text).
struct Rec {
  int op = 0;
  std::vector<double> v;
  std::string text;
};

// A view cell of the drawing: origin and size.
struct Cell {
  double x = 0, y = 0, w = 0, h = 0;
  bool holds(double px, double py, double tol) const {
    return px >= x - tol && px <= x + w + tol && py >= y - tol && py <= y + h + tol;
  }
};

// A dimension chain: the start of its line, its direction (0 along x, 1 along y), its
// segments and the length of its line less the overshoot at both ends.
struct Chain {
  double x = 0, y = 0;
  int dir = 0;
  std::vector<double> segments;
  double line = 0;
  double total() const {
    double t = 0;
    for (double s : segments) t += s;
    return t;
  }
};

// The records of a metafile's lines (CR LF already cut); `error` names the first line that
// does not read.
inline std::vector<Rec> parse(const std::vector<std::string>& lines, std::string& error) {
  std::vector<Rec> out;
  if (lines.size() < 2 || lines[0] != "ANFANG METAFILE" || lines[1] != "0 0") {
    error = "the file does not begin with \"ANFANG METAFILE\" and \"0 0\"";
    return out;
  }
  for (std::size_t i = 2; i < lines.size();) {
    Rec r;
    std::istringstream op(lines[i]);
    if (!(op >> r.op)) {
      error = "line " + std::to_string(i + 1) + " is no opcode: " + lines[i];
      return out;
    }
    ++i;
    const int data = r.op == 67 ? 0 : r.op == 8 ? 2 : 1;
    for (int k = 0; k < data; ++k, ++i) {
      if (i >= lines.size()) {
        error = "record " + std::to_string(r.op) + " is cut short";
        return out;
      }
      if (r.op == 8) {
        r.text += (k == 0 ? "" : "\n") + lines[i];
        continue;
      }
      std::istringstream in(lines[i]);
      std::string tok;
      while (in >> tok) {
        char* end = nullptr;
        const double x = std::strtod(tok.c_str(), &end);
        if (*end != '\0' || !std::isfinite(x)) {
          error = "line " + std::to_string(i + 1) + " holds " + tok;
          return out;
        }
        r.v.push_back(x);
      }
    }
    out.push_back(r);
  }
  return out;
}

inline bool dot(const Rec& r) { return r.op == 15 && r.v.size() == 8 && r.v[0] == 60 && std::fabs(r.v[3] - 0.4) < 1e-6; }
inline bool circle(const Rec& r) { return r.op == 15 && r.v.size() == 8 && r.v[0] == 30; }

// The axis a step runs along (0 x, 1 y; the writer turns chains along y by a rounded right
// angle, which leaves a trace across), or -1.
inline int axis(const Rec& r) {
  if (r.op != 5 || r.v.size() != 2) return -1;
  const double ax = std::fabs(r.v[0]), ay = std::fabs(r.v[1]);
  if (ay <= 1e-6 * ax) return 0;
  if (ax <= 1e-6 * ay) return 1;
  return -1;
}

// The chains of the records: a move, a step along x or y, then the end mark and the dots
// along the line.
inline std::vector<Chain> chains(const std::vector<Rec>& r) {
  std::vector<Chain> out;
  for (std::size_t i = 0; i + 4 < r.size(); ++i) {
    if (r[i].op != 4 || axis(r[i + 1]) < 0 || !dot(r[i + 4])) continue;
    Chain c;
    c.dir = axis(r[i + 1]);
    const double length = r[i + 1].v[c.dir];
    if (length <= 3.0) continue;
    c.x = r[i].v[0] + (c.dir == 0 ? 1.5 : 0);
    c.y = r[i].v[1] + (c.dir == 1 ? 1.5 : 0);
    c.line = length - 3.0;
    double at = 0;
    bool first = true;
    std::size_t j = i + 2;
    for (; j < r.size(); ++j) {
      if (j > i + 2 && r[j - 1].op == 4 && axis(r[j]) >= 0 && std::fabs(r[j].v[axis(r[j])]) > 3.0 + 1e-9)
        break;  // the next chain's line
      if (!dot(r[j])) continue;
      const double across = c.dir == 0 ? r[j].v[2] - c.y : r[j].v[1] - c.x;
      if (std::fabs(across) > 1e-3) break;
      const double along = c.dir == 0 ? r[j].v[1] : r[j].v[2];
      if (first) {
        first = false;
        at = along;
        continue;
      }
      c.segments.push_back(along - at);
      at = along;
    }
    out.push_back(c);
    i = j - 2;  // the next chain's move comes next
  }
  return out;
}

// What a drawing is checked against: its cells, scale and the bar diameters of the job (m).
struct Expect {
  std::vector<Cell> cells;
  double scale = 0;
  std::vector<double> diameters;
};

// The problems of one metafile.
inline std::vector<std::string> check(const std::vector<std::string>& lines, const Expect& e) {
  std::vector<std::string> problems;
  std::string error;
  const std::vector<Rec> r = parse(lines, error);
  if (!error.empty()) return {error};
  if (r.size() < 2 || r[0].op != 1 || r[0].v.size() != 2 || r[1].op != 2 || r[1].v.size() != 4)
    problems.push_back("no page and window records at the start");
  for (const Chain& c : chains(r)) {
    const std::string at = "chain at (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
    for (double s : c.segments)
      if (!(s >= 1e-6)) problems.push_back(at + " has a segment of " + std::to_string(s));
    if (std::fabs(c.total() - c.line) > 1e-3)
      problems.push_back(at + ": segments " + std::to_string(c.total()) + ", line " + std::to_string(c.line));
  }
  const auto in_cell = [&](double x, double y, double tol) {
    return std::any_of(e.cells.begin(), e.cells.end(), [&](const Cell& c) { return c.holds(x, y, tol); });
  };
  // The bars: lines drawn while colour 4 holds, from the current point.
  bool bars = false;
  double cx = 0, cy = 0;
  for (std::size_t i = 0; i < r.size(); ++i) {
    const Rec& q = r[i];
    if (q.op == 140 && q.v.size() == 1) bars = q.v[0] == 4;
    if ((q.op == 4 || q.op == 6) && q.v.size() == 2) {
      if (bars && q.op == 6 && !(in_cell(cx, cy, 0.01) && in_cell(q.v[0], q.v[1], 0.01)))
        problems.push_back("a bar segment leaves its cell: to (" + std::to_string(q.v[0]) + ", " +
                           std::to_string(q.v[1]) + ")");
      cx = q.v[0], cy = q.v[1];
    }
    if (q.op == 5 && q.v.size() == 2) {
      const double nx = cx + q.v[0], ny = cy + q.v[1];
      if (bars && !(in_cell(cx, cy, 0.01) && in_cell(nx, ny, 0.01)))
        problems.push_back("a bar step leaves its cell: to (" + std::to_string(nx) + ", " + std::to_string(ny) + ")");
      cx = nx, cy = ny;
    }
    if (circle(q)) {
      const std::string at = "circle at (" + std::to_string(q.v[1]) + ", " + std::to_string(q.v[2]) + ")";
      if (!in_cell(q.v[1], q.v[2], 0)) problems.push_back(at + " lies outside the cells");
      if (q.v[3] != q.v[4] || q.v[5] != 0 || std::fabs(q.v[6] - 6.27) > 1e-6 || q.v[7] != 0)
        problems.push_back(at + " is no full circle of sweep 6.27");
      const bool sized = std::any_of(e.diameters.begin(), e.diameters.end(), [&](double d) {
        return std::fabs(q.v[3] - e.scale * d / 2) <= 1e-5 * std::max(1.0, q.v[3]);
      });
      if (!sized) problems.push_back(at + " has radius " + std::to_string(q.v[3]) + ", no bar's at the scale");
    }
  }
  return problems;
}

}  // namespace metacheck
