// Block column_result: the results of the single-part column design, for the result
// listing. Values of load case H carry the digit 1, of load case HZ the digit 2. Sizes in
// metres, areas cm2, moments of inertia cm4, stresses N/mm2, deflections m. The design
// starts every run from zero; fields of a branch that did not run stay 0.
#pragma once

#include <array>
#include <cstdint>

namespace tes {

// Adjustment after the first sufficient section (ColumnResult::AdjustState).
inline constexpr std::int32_t kAdjustNone = 0;
inline constexpr std::int32_t kAdjustAllowed = 1;
inline constexpr std::int32_t kAdjustTrialAdopted = 2;
inline constexpr std::int32_t kAdjustRestored = 3;     // the previous section restored
inline constexpr std::int32_t kAdjustRatioLimit = 4;   // the side ratio limit reached

struct ColumnResult {
  std::int32_t SectionSearched = 0;  // 1: the section was searched
  std::int32_t OneSideGiven = 0;     // 1: a rectangle was searched with one side given
  std::int32_t AdjustState = 0;      // kAdjustNone .. kAdjustRatioLimit
  float ResultB = 0, ResultH = 0, ResultD = 0;
  float SearchStart = 0, SearchStep = 0;
  float SideRatio = 0;  // largest ratio of the long to the short side in the search
  float KB1Y = 0, KB1Z = 0, KB2Y = 0, KB2Z = 0;
  float LambdaB1Y = 0, LambdaB1Z = 0, LambdaB2Y = 0, LambdaB2Z = 0;
  float LambdaY = 0, LambdaZ = 0;
  float OmegaY = 0, OmegaZ = 0;
  float Deflection1 = 0, Deflection1Y = 0, Deflection1Z = 0;
  float Deflection2 = 0, Deflection2Y = 0, Deflection2Z = 0;
  float SigmaN1 = 0, SigmaN2 = 0;  // axial stress, signed
  float SigmaM1 = 0, SigmaM2 = 0;  // combined bending stress
  float SigmaT1 = 0, SigmaT2 = 0;  // tension edge stress
  float SigmaC1 = 0, SigmaC2 = 0;  // compression edge stress
  float SigmaS1 = 0, SigmaS2 = 0;  // stability value
  float Tau1 = 0, Tau2 = 0;        // shear stress
  float AreaA = 0, InertiaY = 0, InertiaZ = 0;
  float ZulOmega1 = 0, ZulOmega2 = 0;
  std::array<float, 16> AllowStress{};
  float AreaNet = 0, InertiaNetY = 0, InertiaNetZ = 0;
};

extern ColumnResult column_result;

}  // namespace tes
