/*
 * Computes rotations, matrix products and inverses, and scalar easing for the types the header
 * declares. Angles come in and go out in degrees and are turned into radians only around the
 * trigonometric calls. Euler composes y * x * z, and eulerAngles and TRS rely on that same
 * convention, so a sign or order changed in one must be changed in all. The rotation formulas
 * assume unit quaternions. Nothing here keeps state between calls; SmoothDamp leaves its velocity
 * with the caller.
 */
#include "engine/scene/MathTypes.h"

#include <algorithm>

namespace engine {

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
  // Rotation about z first, then x, then y: q = qy * qx * qz.
  float hx = ex * Mathf::Deg2Rad * 0.5f, hy = ey * Mathf::Deg2Rad * 0.5f, hz = ez * Mathf::Deg2Rad * 0.5f;
  // Each axis turn is a unit quaternion made from the sine and cosine of half the angle, so
  // Euler(0, 90, 0) gives {0, 0.7071, 0, 0.7071}.
  Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
  Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
  Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
  return qy * qx * qz;
}

// The axis may have any length above 1e-5, since it is normalized here; shorter ones normalize to
// zero and carry no direction.
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.Normalized();
  float h = degrees * Mathf::Deg2Rad * 0.5f, s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

// Expanded form of q * v * inverse(q), which needs two cross products instead of two quaternion
// products. It holds only for a unit quaternion.
Vector3 Quaternion::operator*(Vector3 v) const {
  Vector3 u{x, y, z};
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

// Brings an angle in degrees into [0, 360): -90 becomes 270 and 725 becomes 5.
static float Wrap360(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  // Adding 360 to a tiny negative can round to exactly 360, which must read as 0.
  if (a >= 360.0f) a -= 360.0f;
  // Tiny negative noise around zero reads back as 0, not 359.99998.
  if (360.0f - a < 1e-4f) a = 0.0f;
  return a;
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of q = qy * qx * qz: the rotation matrix's m12 = -sin(x).
  float sx = 2.0f * (w * x - y * z);
  // Rounding can push the sine just past 1, where asin would return NaN.
  sx = std::clamp(sx, -1.0f, 1.0f);
  float ax, ay, az;
  // Within about 0.26 degrees of straight up or down, y and z turn about the same line and only
  // their combination can be recovered. It all goes to y, with z set to 0: Euler(90, 30, 10) reads
  // back as (90, 20, 0).
  if (std::fabs(sx) > 0.99999f) {
    ax = std::copysign(90.0f, sx);
    ay = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg;
    az = 0.0f;
  } else {
    ax = std::asin(sx) * Mathf::Rad2Deg;
    ay = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
    az = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
  }
  return {Wrap360(ax), Wrap360(ay), Wrap360(az)};
}

// The angle in degrees between two rotations, 0 to 180. The absolute value is needed because q and
// -q are the same rotation.
float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  d = std::min(d, 1.0f);
  // Near 1, acos turns rounding noise into a visible angle, so nearly equal rotations report
  // exactly 0. The dot product is the cosine of half the angle: 0.7071 gives 2 * 45 = 90.
  return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

// Turns from a to b at constant speed, with t held to 0..1.
Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& bIn, float t) {
  t = Mathf::Clamp01(t);
  Quaternion b = bIn;
  float cosom = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // A negative dot product means b lies on the far side; negating it keeps the same rotation but
  // takes the shorter way round.
  if (cosom < 0) { cosom = -cosom; b = {-b.x, -b.y, -b.z, -b.w}; }
  float k0, k1;
  // For nearly equal rotations sin(om) approaches 0 and the division would fail, so plain linear
  // weights are used instead.
  if (1.0f - cosom > 1e-6f) {
    float om = std::acos(cosom), so = std::sin(om);
    k0 = std::sin((1 - t) * om) / so;
    k1 = std::sin(t * om) / so;
  } else {
    k0 = 1 - t;
    k1 = t;
  }
  Quaternion r{a.x * k0 + b.x * k1, a.y * k0 + b.y * k1, a.z * k0 + b.z * k1, a.w * k0 + b.w * k1};
  // The linear weights do not keep unit length, so the result is normalized.
  float n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
  return {r.x / n, r.y / n, r.z / n, r.w / n};
}

// Scale applies first, then rotation, then translation. Each of the first three columns is a
// rotated axis times its scale, which is why s.x multiplies all of column 0.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
  Matrix4x4 r;
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z, xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z,
        wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  r.at(0, 0) = (1 - 2 * (yy + zz)) * s.x; r.at(0, 1) = 2 * (xy - wz) * s.y; r.at(0, 2) = 2 * (xz + wy) * s.z;
  r.at(1, 0) = 2 * (xy + wz) * s.x; r.at(1, 1) = (1 - 2 * (xx + zz)) * s.y; r.at(1, 2) = 2 * (yz - wx) * s.z;
  r.at(2, 0) = 2 * (xz - wy) * s.x; r.at(2, 1) = 2 * (yz + wx) * s.y; r.at(2, 2) = (1 - 2 * (xx + yy)) * s.z;
  r.at(0, 3) = t.x; r.at(1, 3) = t.y; r.at(2, 3) = t.z;
  r.at(3, 0) = 0; r.at(3, 1) = 0; r.at(3, 2) = 0; r.at(3, 3) = 1;
  return r;
}

// The product applies o first, then this matrix, so a parent's matrix goes on the left.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  // Column by column over the stored order, so the compiler works on four rows at once; each entry is
  // summed over k in the same order as the textbook product.
  Matrix4x4 r;
  for (int j = 0; j < 4; ++j) {
    float col[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
      const float b = o.m[j * 4 + k];
      for (int i = 0; i < 4; ++i) col[i] += m[k * 4 + i] * b;
    }
    for (int i = 0; i < 4; ++i) r.m[j * 4 + i] = col[i];
  }
  return r;
}

// Transforms a position, translation included.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  Vector3 r{at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
  float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
  // An affine matrix gives w = 1 and skips the divide; a projection needs it. A w of 0 has no
  // finite point, so r is returned undivided.
  if (w != 1.0f && w != 0.0f) r = r / w;
  return r;
}

// Transforms a direction or offset: the translation column is left out and there is no divide by
// w.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
          at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
  // General 4x4 inverse (cofactors); cameras' projections are not affine.
  const float* a = m;
  // Filled with the cofactors already transposed, so dividing by the determinant is all that
  // remains.
  float inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Expands along the first stored column, reusing the four cofactors that belong to it.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Matrix4x4 r;
  // A singular matrix, such as one with a zero scale, returns identity; callers get no other
  // signal.
  if (det == 0) return r;
  for (int i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
  return r;
}

namespace Mathf {
// The shortest signed turn in degrees, in (-180, 180]: from 350 to 10 is 20, from 10 to 350 is
// -20.
float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}
// Lands exactly on the target once within maxDelta, so it cannot overshoot or jitter. A negative
// maxDelta moves away from the target.
float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // Cubic 3t² - 2t³, flat at both ends: t = 0.25 becomes 0.15625.
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}
// From 0 to 10 with velocity 0, smoothTime 1 and dt 0.1, it returns about 0.17 and leaves velocity
// at about 3.28. Pass the same velocity variable back on every step.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // A polynomial approximation of exp(-x) that stays stable for large steps.
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  target = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True when the step has passed the target from the side it started on; it then stops there with
  // no velocity left.
  if ((originalTo - current > 0.0f) == (out > originalTo)) {
    out = originalTo;
    // The dt test avoids 0 / 0, which would store NaN in the caller's velocity.
    velocity = dt > 0 ? (out - originalTo) / dt : 0;
  }
  return out;
}
}  // namespace Mathf

}  // namespace engine
