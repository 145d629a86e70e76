// The records of a metafile read back.
#include "draw_fixture.h"

namespace drawtest {

std::vector<Record> DrawTest::records(const std::vector<std::string>& lines) {
  std::vector<Record> out;
  // Records start at the third line, so a shorter file gives none.
  for (std::size_t i = 2; i < lines.size();) {
    Record r;
    r.op = std::stoi(lines[i++]);
    // A wrong count here would make the next pass take a data line for an opcode.
    const int data = r.op == 67 ? 0 : r.op == 8 ? 2 : 1;
    for (int k = 0; k < data && i < lines.size(); ++k, ++i) {
      if (!r.text.empty()) r.text += "\n";
      r.text += lines[i];
      // Opcode 8 keeps its lines only as text, leaving v empty.
      if (r.op == 8) continue;
      std::istringstream in(lines[i]);
      double x = 0;
      while (in >> x) r.v.push_back(x);
    }
    out.push_back(r);
  }
  return out;
}

}  // namespace drawtest
