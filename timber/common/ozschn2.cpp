// Ozschn2 and Ozquad: a straight line against a turned ellipse.
#include <cmath>

#include "timber/common/dimension.h"

namespace tes {

void Ozquad(float& r1, float& r2, double A, double B, double C, std::int32_t& flag) {
  flag = 0;
  r1 = r2 = 0.0f;
  if (std::fabs(A) >= 0.01) {
    const double D = B * B - 4.0 * A * C;
    if (D > 0.01) {
      r1 = static_cast<float>((-B + std::sqrt(D)) / 2.0 / A);
      r2 = static_cast<float>((-B - std::sqrt(D)) / 2.0 / A);
    } else if (D > -0.01) {
      r1 = r2 = static_cast<float>(-B / 2.0 / A);
    } else {
      flag = 1;
    }
    return;
  }
  if (std::fabs(B) <= 0.01) {
    flag = 1;
    return;
  }
  r1 = r2 = static_cast<float>(-C / B);
}

void Ozschn2(float& X1, float& Y1, float& X2, float& Y2, float P1x, float P1y, float P2x, float P2y, float xc,
             float yc, float a, float b, float rot, std::int32_t& flag) {
  flag = 0;
  // Both points relative to the centre, in the ellipse's own frame.
  const double s = std::sin(-double(rot)), c = std::cos(-double(rot));
  const double dx1 = double(P1x) - xc, dy1 = double(P1y) - yc;
  const double dx2 = double(P2x) - xc, dy2 = double(P2y) - yc;
  float U1 = static_cast<float>(dx1 * c - dy1 * s), V1 = static_cast<float>(dx1 * s + dy1 * c);
  float U2 = static_cast<float>(dx2 * c - dy2 * s), V2 = static_cast<float>(dx2 * s + dy2 * c);
  const double dU = double(U1) - U2, dV = double(V1) - V2;
  const double a2 = double(a) * a, b2 = double(b) * b;

  bool vertical = std::fabs(dU) < 0.01;
  if (vertical && std::fabs(dV) < 0.01) {
    flag = 1;
    return;
  }
  double m = 0.0;
  if (!vertical) {
    m = dV / dU;
    vertical = std::fabs(m) > 1000.0;
  }
  if (vertical) {
    Ozquad(V1, V2, a2, 0.0, b2 * U1 * U1 - b2 * a2, flag);
  } else {
    const double k = V1 - m * U1;
    Ozquad(U1, U2, b2 + a2 * m * m, 2.0 * a2 * k * m, a2 * k * k - a2 * b2, flag);
    V1 = static_cast<float>(m * U1 + k);
    V2 = static_cast<float>(m * U2 + k);
  }
  // Back into the drawing's frame.
  const double cr = std::cos(double(rot)), sr = std::sin(double(rot));
  X1 = static_cast<float>(U1 * cr - V1 * sr + xc);
  Y1 = static_cast<float>(U1 * sr + V1 * cr + yc);
  X2 = static_cast<float>(U2 * cr - V2 * sr + xc);
  Y2 = static_cast<float>(U2 * sr + V2 * cr + yc);
}

}  // namespace tes
