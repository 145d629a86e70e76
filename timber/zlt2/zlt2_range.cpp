// The stored index values of a read record, each within the range its screens index with.
#include <algorithm>
#include <string_view>
#include <vector>

#include "timber/zlt2/zlt2.h"

namespace tes {

namespace {

constexpr std::int32_t kDefaultCase = 2;  // support case and load shape of a new position

bool within(std::int32_t v, std::int32_t lo, std::int32_t hi) { return v >= lo && v <= hi; }

// Calls fix(name, word, lo, hi, fallback) for every ranged word; DowelType and
// DeflectionHZ, whose right value depends on other words, are handled by the callers.
template <class Rec, class Fix>
void each_ranged(Rec& r, Fix&& fix) {
  fix("SectionType", r.SectionType, 1, 5, 1);
  fix("PartMaterial(1)", r.PartMaterial[0], 0, zlt2::kMaxMaterial, 0);
  fix("PartMaterial(2)", r.PartMaterial[1], 0, zlt2::kMaxMaterial, 0);
  fix("PartMaterial(3)", r.PartMaterial[2], 0, zlt2::kMaxMaterial, 0);
  fix("SupportCaseY", r.SupportCaseY, 1, 4, kDefaultCase);
  fix("SupportCaseZ", r.SupportCaseZ, 1, 4, kDefaultCase);
  fix("LoadShapeY1", r.LoadShapeY1, 1, 4, kDefaultCase);
  fix("LoadShapeZ1", r.LoadShapeZ1, 1, 4, kDefaultCase);
  fix("LoadShapeY2", r.LoadShapeY2, 1, 4, kDefaultCase);
  fix("LoadShapeZ2", r.LoadShapeZ2, 1, 4, kDefaultCase);
  fix("NailOption", r.NailOption, 1, 3, 1);
  // Load counts are cut into 0 to 10 rather than reset.
  fix("LoadCountH", r.LoadCountH, 0, kLoadRows, r.LoadCountH < 0 ? 0 : kLoadRows);
  fix("LoadCountHZ", r.LoadCountHZ, 0, kLoadRows, r.LoadCountHZ < 0 ? 0 : kLoadRows);
}

bool dowel_out(const Arb1Zlt2& r) { return !within(r.DowelType, 0, 5); }
bool deflection_hz_out(const Arb1Zlt2& r) { return r.UseHZ == 0 && r.DeflectionHZ != 0; }

}  // namespace

std::int32_t Dowtyp(char letter) { return letter >= 'A' && letter <= 'E' ? letter - 'A' + 1 : 0; }

std::vector<std::string_view> zlt2_out_of_range_fields(const Arb1Zlt2& rec) {
  std::vector<std::string_view> out;
  each_ranged(rec, [&](std::string_view name, std::int32_t v, std::int32_t lo, std::int32_t hi, std::int32_t) {
    if (!within(v, lo, hi)) out.push_back(name);
  });
  if (dowel_out(rec)) out.emplace_back("DowelType");
  if (deflection_hz_out(rec)) out.emplace_back("DeflectionHZ");
  return out;
}

bool zlt2_out_of_range(const Arb1Zlt2& rec) { return !zlt2_out_of_range_fields(rec).empty(); }

bool zlt2_reset_out_of_range(Arb1Zlt2& rec) {
  bool changed = false;
  each_ranged(rec, [&](std::string_view, std::int32_t& v, std::int32_t lo, std::int32_t hi, std::int32_t fallback) {
    if (within(v, lo, hi)) return;
    v = fallback;
    changed = true;
  });
  if (dowel_out(rec)) {
    rec.DowelType = Dowtyp(rec.DowelLetter[0]);
    changed = true;
  }
  if (deflection_hz_out(rec)) {
    rec.DeflectionHZ = 0;
    changed = true;
  }
  return changed;
}

}  // namespace tes
