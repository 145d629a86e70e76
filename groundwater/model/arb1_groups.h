// The one list of ARB1's groups, records and items, walked by the writer and the reader.
//
// walk(m, v) visits the records in file order. For each record it hands the visitor the
// record's items (v.record(group, items)); a false answer stops the walk. Counts that the
// later records depend on are taken from the model after their record was visited, so the
// reader's values drive the reader's loops. Before group 20 the walk calls v.trailing(m).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "groundwater/model/gw_model.h"
#include "incl/aqvocm.h"

namespace tes::arb1_detail {

enum class Kind : std::uint8_t {
  Int,   // 4-byte integer; with lo <= hi a count or index checked against lo..hi
  Real,  // 4-byte real that is computed with: must be finite when read
  Word,  // 4 bytes carried bit for bit (reserved words, the spare element column)
  Text,  // 80-byte text
};

inline constexpr std::size_t kTextBytes = 80;

struct Field {
  const char* name = "";
  int i = -1, j = -1;  // indices for the name, -1 when absent
  Kind kind = Kind::Int;
  void* p = nullptr;
  std::int32_t lo = 0, hi = -1;

  std::size_t bytes() const { return kind == Kind::Text ? kTextBytes : 4; }
  bool ranged() const { return lo <= hi; }
  std::string label() const {
    std::string s = name;
    if (i >= 0) s += "(" + std::to_string(i) + (j >= 0 ? "," + std::to_string(j) : "") + ")";
    return s;
  }
};

// 4-byte items stand little-endian in the file.
inline std::uint32_t get_word(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
inline void put_word(std::uint8_t* p, std::uint32_t w) {
  for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>(w >> (8 * k));
}
// The field's value from its bytes in a record, and back.
inline void take(const Field& f, const std::uint8_t* p) {
  if (f.kind == Kind::Text) {
    std::memcpy(f.p, p, kTextBytes);
  } else {
    const std::uint32_t w = get_word(p);
    std::memcpy(f.p, &w, 4);
  }
}
inline void give(const Field& f, std::uint8_t* p) {
  if (f.kind == Kind::Text) {
    std::memcpy(p, f.p, kTextBytes);
  } else {
    std::uint32_t w = 0;
    std::memcpy(&w, f.p, 4);
    put_word(p, w);
  }
}

inline Field text(const char* n, int i, rt::Chars<80>& t) { return {n, i, -1, Kind::Text, t.d}; }
inline Field count(const char* n, int i, std::int32_t& v, std::int32_t lo, std::int32_t hi) {
  return {n, i, -1, Kind::Int, &v, lo, hi};
}
inline Field integer(const char* n, int i, std::int32_t& v) { return {n, i, -1, Kind::Int, &v}; }
inline Field real(const char* n, int i, int j, float& v) { return {n, i, j, Kind::Real, &v}; }
inline Field word(const char* n, int i, int j, void* p) { return {n, i, j, Kind::Word, p}; }

inline const char* const kElementNames[kElementKinds] = {"ET1", "ET2", "ET3", "ET4", "ET5",
                                                        "ET6", "ET7", "ET8", "ET9"};

template <class V>
bool walk(Aqvocm& m, V& v) {
  std::vector<Field> f;
  auto rec = [&](int group) {
    const bool go = v.record(group, f);
    f.clear();
    return go;
  };
  for (int t = 1; t <= 3; ++t) {
    f.push_back(text("TITLE", t, m.TITLE(t)));
    if (!rec(1)) return false;
  }
  f.push_back(count("NB", -1, m.NB, 0, kMaxBoreholes));
  f.push_back(count("NL", -1, m.NL, 0, kMaxLayers));
  if (!rec(2)) return false;
  for (int b = 1; b <= m.NB; ++b) {
    f.push_back(text("BNAME", b, m.BNAME(b)));
    if (!rec(3)) return false;
    f.push_back(real("BX", b, -1, m.BX(b)));
    f.push_back(real("BY", b, -1, m.BY(b)));
    f.push_back(real("BVA", b, -1, m.BVA(b)));
    f.push_back(real("BVB", b, -1, m.BVB(b)));
    if (!rec(3)) return false;
    for (int c = 0; c <= m.NL; ++c) {
      f.push_back(real("HT", b, c, m.HT(b, c)));
      if (!rec(3)) return false;
    }
  }
  for (int r = 1; r <= m.NL; ++r) {
    f.push_back(text("LNAME", r, m.LNAME(r)));
    if (!rec(4)) return false;
    f.push_back(real("LK", r, -1, m.LK(r)));
    f.push_back(real("LS", r, -1, m.LS(r)));
    if (!rec(4)) return false;
  }
  f.push_back(count("NT", -1, m.NT, 0, kMaxTriangles));
  if (!rec(5)) return false;
  for (int t = 1; t <= m.NT; ++t) {
    f.push_back(count("TRI1", t, m.TRI1(t), 0, kMaxBoreholes));
    f.push_back(count("TRI2", t, m.TRI2(t), 0, kMaxBoreholes));
    f.push_back(count("TRI3", t, m.TRI3(t), 0, kMaxBoreholes));
    if (!rec(6)) return false;
  }
  for (int k = 1; k <= 5; ++k) f.push_back(word("RESV1", k, -1, &m.RESV1(k)));
  if (!rec(7)) return false;
  f.push_back(integer("IANF", -1, m.IANF));
  if (!rec(8)) return false;
  f.push_back(integer("KIND", -1, m.KIND));
  f.push_back(count("NZ", -1, m.NZ, 0, kMaxTimes));
  f.push_back(integer("ITLIM", -1, m.ITLIM));
  f.push_back(integer("KOPT", -1, m.KOPT));
  if (!rec(9)) return false;
  f.push_back(real("TOLB", -1, -1, m.TOLB));
  f.push_back(real("TOLA", -1, -1, m.TOLA));
  if (!rec(10)) return false;
  for (int k = 1; k <= 30; ++k) f.push_back(integer("SW", k, m.SW(k)));
  if (!rec(11)) return false;
  for (int k = 1; k <= 4; ++k) f.push_back(integer("OV", k, m.OV(k)));
  if (!rec(12)) return false;
  for (int k = 1; k <= 4; ++k) f.push_back(integer("TC", k, m.TC(k)));
  if (!rec(13)) return false;
  for (int k = 1; k <= m.NZ; ++k) f.push_back(real("TZ", k, -1, m.TZ(k)));
  if (!rec(14)) return false;
  for (int k = 1; k <= m.NZ; ++k) f.push_back(integer("TZF", k, m.TZF(k)));
  if (!rec(15)) return false;
  f.push_back(word("RESV2", -1, -1, &m.RESV2));
  if (!rec(16)) return false;
  for (int k = 1; k <= kElementKinds; ++k) f.push_back(integer("KSW", k, m.KSW(k)));
  if (!rec(17)) return false;
  for (int k = 1; k <= kElementKinds; ++k) f.push_back(count("KCNT", k, m.KCNT(k), 0, kElementRows[k - 1]));
  if (!rec(18)) return false;
  for (int k = 1; k <= kElementKinds; ++k) {
    for (int r = 1; r <= m.KCNT(k); ++r) {
      for (int c = 1; c <= kElementColumns[k - 1]; ++c) {
        float& x = element(m, k, r, c);
        // Column 8 of kind 2 is a spare column: carried, never computed with.
        f.push_back(k == 2 && c == 8 ? word(kElementNames[k - 1], r, c, &x) : real(kElementNames[k - 1], r, c, x));
      }
      if (!rec(19)) return false;
    }
  }
  v.trailing(m);
  f.push_back(integer("TAILF", -1, m.TAILF));
  if (!rec(20)) return false;
  f.push_back(count("NSECT", -1, m.NSECT, 0, kMaxSections));
  if (!rec(21)) return false;
  for (int s = 1; s <= m.NSECT; ++s) {
    f.push_back(real("SECTA", s, -1, m.SECTA(s)));
    f.push_back(integer("SECTB", s, m.SECTB(s)));
    f.push_back(integer("SECTC", s, m.SECTC(s)));
    if (!rec(22)) return false;
  }
  for (int k = 1; k <= 100; ++k) f.push_back(integer("VISIT", k, m.VISIT(k)));
  return rec(23);
}

// The value of a 4-byte item as the error texts show it.
std::string value_text(const Field& f, const std::uint8_t* bytes);
// "ARB1: <item> = <value> ..." for a count outside its range.
std::string range_text(const Field& f, const std::uint8_t* bytes);

}  // namespace tes::arb1_detail
