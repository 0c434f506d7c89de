/*
 * Builds, chains and inverts 3x4 affine transforms. The fourth row is implied as 0 0 0 1: the
 * first three columns hold rotation and scale, the last the translation. Apply moves points and
 * adds the translation; ApplyVector leaves it out.
 */
#include "platform/math.h"

namespace fr {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}

Affine Affine::Compose(Vec3 p, Vec3 e, Vec3 s) {
  // Rotation applied Z first, then X, then Y: R = Ry * Rx * Rz.
  const float cx = std::cos(e.x * kDegToRad), sx = std::sin(e.x * kDegToRad);
  const float cy = std::cos(e.y * kDegToRad), sy = std::sin(e.y * kDegToRad);
  const float cz = std::cos(e.z * kDegToRad), sz = std::sin(e.z * kDegToRad);
  const float r[3][3] = {
      {cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
      {cx * sz, cx * cz, -sx},
      {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx},
  };
  Affine a;
  const float sc[3] = {s.x, s.y, s.z};
  // Scaling columns rather than rows makes scale act before rotation: with scale (2, 1, 1) and 90
  // degrees about Z, (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0).
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) a.m[i][j] = r[i][j] * sc[j];
  a.m[0][3] = p.x;
  a.m[1][3] = p.y;
  a.m[2][3] = p.z;
  return a;
}

// The product applies o first and then this transform, so a parent stands on the left of its
// child.
Affine Affine::operator*(const Affine& o) const {
  Affine r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 4; ++j) {
      float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
      if (j == 3) v += m[i][3];
      r.m[i][j] = v;
    }
  }
  return r;
}

Vec3 Affine::Apply(Vec3 p) const { return ApplyVector(p) + Translation(); }

Vec3 Affine::ApplyVector(Vec3 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// For a matrix from Compose this equals the product of the three scales, as a rotation contributes
// 1.
float Affine::Determinant() const {
  const float(&a)[3][4] = m;
  return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
         a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

Affine Affine::Inverse() const {
  const float(&a)[3][4] = m;
  const float det = Determinant();
  Affine r;
  if (det == 0) return r;  // a zero scale has no inverse; identity keeps callers finite
  const float id = 1.0f / det;
  r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * id;
  r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * id;
  r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * id;
  r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * id;
  r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * id;
  r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * id;
  r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * id;
  r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * id;
  r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * id;
  // Undoing p * M + t means subtracting t first, so the new offset is the old one through the
  // inverted 3x3 part, negated. Scale 2 with offset 6 inverts to scale 0.5 with offset -3.
  const Vec3 t = r.ApplyVector(Translation());
  r.m[0][3] = -t.x;
  r.m[1][3] = -t.y;
  r.m[2][3] = -t.z;
  return r;
}

}  // namespace fr
