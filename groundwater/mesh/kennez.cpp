// Element codes at the mesh nodes: the node range of an element found by exact column x
// and the highest row within 0.0001, marked as an outline, filled or as a single node. A
// node holds at most two codes (first * 1000 + second).
#include "groundwater/mesh/mesh_work.h"

namespace tes {

using namespace mesh;

namespace {

constexpr std::int32_t kTwoCodes = 1000;  // a value above this holds two codes already

// Texts of a shape's missing column and missing row.
struct MissingTexts {
  int column, row;
};
MissingTexts missing_texts(int shape) {
  if (shape == kShapeFilled || shape == kShapeSegment) return {434, 440};
  if (shape == kShapePoint) return {435, 436};
  return {432, 433};
}

// The overlap and kind failures leave the graphics open; in a check run the element
// chapter is opened.
void element_failure(int first, int last, std::int32_t mode) {
  show_texts(first, last);
  if (mode == kMeshCheck) {
    open_konele();
    clear_mask_area();
  }
  aqvocm.STATE = kMeshErrLimit;
}

bool mark(int r, int c, std::int32_t code, std::int32_t mode) {
  std::int32_t& v = kcode(r, c);
  if (v > kTwoCodes) {
    element_failure(460, 461, mode);
    return false;
  }
  v = v * 1000 + code;
  return true;
}

}  // namespace

void Kennez(std::int32_t& shape, std::int32_t& code, float& x1, float& y1, float& x2,
            float& y2, std::int32_t& mode) {
  int s = (shape >= kShapeOutline && shape <= kShapePoint) ? shape : kShapeOutline;
  MissingTexts texts = missing_texts(s);
  bool point = s == kShapePoint;
  int c1 = column_of(x1), c2 = point ? c1 : column_of(x2);
  if (c1 < 0 || c2 < 0) return fail_with(texts.column, texts.column, kMeshErrPlacement);
  int r1 = highest_row_near(c1, y1), r2 = point ? r1 : highest_row_near(c2, y2);
  if (r1 < 0 || r2 < 0) return fail_with(texts.row, texts.row, kMeshErrPlacement);

  if (point) {
    std::int32_t v = kcode(r1, c1);
    if (v > kTwoCodes) return element_failure(460, 461, mode);
    if ((v / 100 == 1 || v / 100 == 3) && code / 100 == 6) return element_failure(464, 464, mode);
    mark(r1, c1, code, mode);
    return;
  }
  if (s == kShapeOutline) {
    // Each node of the outline once, also where the range is one row or one column high.
    for (int j = c1; j <= c2; ++j) {
      if (kcode(r1, j) > kTwoCodes || kcode(r2, j) > kTwoCodes) return element_failure(460, 461, mode);
      if (!mark(r1, j, code, mode)) return;
      if (r2 != r1 && !mark(r2, j, code, mode)) return;
    }
    for (int i = r1 + 1; i < r2; ++i) {
      if (!mark(i, c1, code, mode)) return;
      if (c2 != c1 && !mark(i, c2, code, mode)) return;
    }
    return;
  }
  for (int i = r1; i <= r2; ++i)
    for (int j = c1; j <= c2; ++j)
      if (!mark(i, j, code, mode)) return;
}

}  // namespace tes
