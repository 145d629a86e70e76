// Zl2mat: the material values of one part of a multi-part column.
#include "timber/zlt2/zlt2.h"

#include "sys/paths.h"
#include "timber/common/matholz.h"
#include "timber/zlt1_2/zl1mat.h"

namespace tes {

namespace {

constexpr float kReduced = 0.6666667f;  // G' = 2/3 G for solid timber

float mul(float a, float b) { return static_cast<float>(static_cast<double>(a) * b); }

bool glulam(std::int32_t material) { return material >= 8 && material <= 11; }

// The twelve values of the material's line; zeros when the file or the line is missing.
std::int32_t lookup(const sys::HostPath& path, std::int32_t material, std::array<float, 12>& values) {
  values.fill(0.0f);
  if (material == 0) return MAT_OK;
  GradeLine found;
  const GradeLookup l = path.ok() ? find_grade_line(path.path, material, found) : GradeLookup::NoFile;
  switch (l) {
    case GradeLookup::Found:
      values = found.value;
      return found.value[1] > 0.0f ? MAT_OK : MAT_NOT_POSITIVE;
    case GradeLookup::NoFile: return MAT_NO_FILE;
    case GradeLookup::NotFound: return MAT_NO_GRADE;
    case GradeLookup::Unreadable: return MAT_UNREADABLE;
  }
  return MAT_NO_GRADE;
}

}  // namespace

std::int32_t Zl2mat(std::int32_t material, float& G, float& GRed, float& E, float& EPerp,
                    std::array<float, 16>& stress, std::int32_t FactorFlag, float& GlobalFactor,
                    std::int32_t MaterialFileFlag) {
  return zl2mat_from(sys::host_path("MATHOLZ.DAT"), material, G, GRed, E, EPerp, stress, FactorFlag, GlobalFactor,
                     MaterialFileFlag);
}

std::int32_t zl2mat_from(const sys::HostPath& grade_file, std::int32_t material, float& G, float& GRed, float& E,
                         float& EPerp, std::array<float, 16>& stress, std::int32_t FactorFlag, float& GlobalFactor,
                         std::int32_t MaterialFileFlag) {
  if (MaterialFileFlag == 0) {
    if (material < 0 || material > zlt2::kMaxOldMaterial) return MAT_GRADE_RANGE;
    if (FactorFlag == 0) GlobalFactor = 1.0f;
    if (material == 0) {
      GRed = 0.0f;
      E = EPerp = 0.0f;
      for (std::size_t k = 0; k < 8; ++k) stress[k] = 0.0f;
      return MAT_OK;
    }
    const OlderGrade& o = older_grade(material);
    G = o.G;
    GRed = material == 4 || material == 5 ? G : mul(G, kReduced);
    E = o.E;
    EPerp = o.further;
    for (std::size_t k = 0; k < 8; ++k) stress[k] = mul(GlobalFactor, o.stress[k]);
    return MAT_OK;
  }

  if (material < 0 || material > zlt2::kMaxMaterial) return MAT_GRADE_RANGE;
  std::array<float, 12> v{};
  const std::int32_t status = lookup(grade_file, material, v);
  if (FactorFlag == 0) GlobalFactor = 1.0f;
  if (material == 2) {
    // This material is always taken with these tension values.
    v[5] = 4.0f;
    v[6] = 0.05f;
  }
  E = v[1];
  EPerp = v[2];
  if (material != 0) G = v[3];
  for (std::size_t k = 0; k < 8; ++k) stress[k] = mul(GlobalFactor, v[k + 4]);
  GRed = glulam(material) ? G : mul(G, kReduced);
  return status;
}

std::int32_t zl2mat_part(Arb1Zlt2& rec, std::int32_t part) {
  const auto p = static_cast<std::size_t>(part - 1);
  return Zl2mat(rec.PartMaterial[p], rec.PartG[p], rec.PartGRed[p], rec.PartE[p], rec.PartEPerp[p],
                rec.PartStress[p + 1], rec.FactorFlag, rec.GlobalFactor, rec.MaterialFileFlag);
}

}  // namespace tes
