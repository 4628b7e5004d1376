/*
 * Maps normalised time to an eased fraction and translates eases to and from their names. Evaluate
 * settles both ends itself and then picks the formula, with helpers for the elastic, bounce and
 * flash curves. FlashWave calls back into Evaluate for the shape of one wave, but only with linear
 * or quadratic eases, so the recursion goes one level deep. The functions keep no state between
 * calls. A new ease needs a case in Evaluate and a row in kNames.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <cstring>

namespace engine::tween {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas that meet at height 1. 7.5625 is 2.75 squared, so the first reaches 1 at t = 1 /
// 2.75; there the second, centred on its low point 0.75, gives 0.25 + 0.75.
float OutBounce(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  // At t = 1 the offset is 0.125 / 2.75, which gives 0.015625 + 0.984375 = 1.
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

float InElastic(float t, float a, float p) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // A period of 0, the default, selects 0.3.
  if (p <= 0) p = 0.3f;
  float s;
  // An amplitude below 1 would put 1 / a outside the domain of asin, so it is raised to 1. The
  // phase s makes the curve land on its end value: at t = 1 the result is a * sin(asin(1 / a)),
  // which is 1 for every amplitude.
  if (a < 1) {
    a = 1;
    s = p / 4;
  } else {
    s = p / kTwoPi * std::asin(1 / a);
  }
  t -= 1;
  return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float a, float p) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (p <= 0) p = 0.3f;
  float s;
  if (a < 1) {
    a = 1;
    s = p / 4;
  } else {
    s = p / kTwoPi * std::asin(1 / a);
  }
  // The same phase serves the start here: at t = 0 the sine term is -1, and the added 1 brings it
  // to 0.
  return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

float InOutElastic(float t, float a, float p) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // The default becomes 0.45, measured on the time scaled to -1 to 1 below.
  if (p <= 0) p = 0.3f * 1.5f;
  float s;
  if (a < 1) {
    a = 1;
    s = p / 4;
  } else {
    s = p / kTwoPi * std::asin(1 / a);
  }
  t = t * 2 - 1;
  if (t < 0) return -0.5f * (a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p));
  // Both halves meet at 0.5: with the scaled t at 0 the sine term is -1, giving -0.5 + 1.
  return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1;
}

// n half-waves between 0 and 1, each shaped by `shape`, ending at 1 (n is odd).
float FlashWave(float t, float overshoot, Ease shape) {
  // The default overshoot of 1.70158 gives n = 1, a single rise without blinking; 4 gives 5.
  int n = static_cast<int>(std::floor(overshoot));
  if (n < 1) n = 1;
  if (n % 2 == 0) ++n;
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  float scaled = t * static_cast<float>(n);
  int wave = static_cast<int>(scaled);
  // Rounding in t * n can reach n for a t just below 1. The last wave has an even index because n
  // is odd, so it rises to the end value.
  if (wave >= n) wave = n - 1;
  float local = scaled - static_cast<float>(wave);
  float v = Evaluate(shape, local);
  // Odd waves run backwards. With n = 3 and t = 0.4, scaled is 1.2, so wave is 1 and local 0.2;
  // the linear shape then gives 0.8.
  return wave % 2 == 0 ? v : 1 - v;
}
}  // namespace

float Evaluate(Ease ease, float t, float s, float period) {
  // The ends are exact for every ease: a tween always lands on its end value.
  if (t <= 0) return 0;
  // Times outside 0 to 1 are clamped here, so the formulas below are not extrapolated. The
  // exponential ones would miss the ends: 2 to the power of -10 is about 0.001, not 0.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad: return t * t;
    // No curve is passed in, so InternalCustom evaluates like the default ease here.
    case Ease::Unset:
    case Ease::InternalCustom:
    case Ease::OutQuad: return -t * (t - 2);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -2 * t * t + 4 * t - 1;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: { float u = t - 1; return u * u * u + 1; }
    case Ease::InOutCubic: {
      // The in-out polynomials switch formula at the middle, where both sides give 0.5: here 4 *
      // 0.125 on the left, and u = -1 with -0.5 + 1 on the right.
      if (t < 0.5f) return 4 * t * t * t;
      float u = 2 * t - 2;
      return 0.5f * u * u * u + 1;
    }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: { float u = t - 1; return 1 - u * u * u * u; }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8 * t * t * t * t;
      float u = 2 * t - 2;
      return 1 - 0.5f * u * u * u * u;
    }
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: { float u = t - 1; return u * u * u * u * u + 1; }
    case Ease::InOutQuint: {
      if (t < 0.5f) return 16 * t * t * t * t * t;
      float u = 2 * t - 2;
      return 0.5f * u * u * u * u * u + 1;
    }
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      if (t < 0.5f) return 0.5f * std::pow(2.0f, 20 * t - 10);
      return 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
    // fmax keeps the argument of sqrt from going below zero, where the result would be NaN.
    case Ease::InCirc: return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t));
    case Ease::OutCirc: { float u = t - 1; return std::sqrt(std::fmax(0.0f, 1 - u * u)); }
    case Ease::InOutCirc: {
      if (t < 0.5f) return 0.5f * (1 - std::sqrt(std::fmax(0.0f, 1 - 4 * t * t)));
      float u = 2 * t - 2;
      return 0.5f * (std::sqrt(std::fmax(0.0f, 1 - u * u)) + 1);
    }
    case Ease::InElastic: return InElastic(t, s, period);
    case Ease::OutElastic: return OutElastic(t, s, period);
    case Ease::InOutElastic: return InOutElastic(t, s, period);
    // Negative while t is below s / (s + 1), about 0.63 with the default overshoot, which is the
    // pull back before the start. With s = 0 it is plain t cubed.
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutBack: { float u = t - 1; return u * u * ((s + 1) * u + s) + 1; }
    case Ease::InOutBack: {
      // Both halves must use the same k. At the middle u is -1 and the second half gives 0.5 * (-1
      // + 2) = 0.5 for any k.
      float k = s * 1.525f;
      if (t < 0.5f) { float u = 2 * t; return 0.5f * (u * u * ((k + 1) * u - k)); }
      float u = 2 * t - 2;
      return 0.5f * (u * u * ((k + 1) * u + k) + 2);
    }
    // OutBounce mirrored in time and value; the in-out form below squeezes both into half the time
    // and height.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      if (t < 0.5f) return 0.5f * (1 - OutBounce(1 - 2 * t));
      return 0.5f * OutBounce(2 * t - 1) + 0.5f;
    // For the flash eases s carries the wave count, not a distance.
    case Ease::Flash: return FlashWave(t, s, Ease::Linear);
    case Ease::InFlash: return FlashWave(t, s, Ease::InQuad);
    case Ease::OutFlash: return FlashWave(t, s, Ease::OutQuad);
    case Ease::InOutFlash: return FlashWave(t, s, Ease::InOutQuad);
  }
  // Reached only by a value that is no enumerator, such as one cast from an integer; it runs
  // linear.
  return t;
}

namespace {
struct NamedEase {
  const char* name;
  Ease ease;
};
// Serves both directions, so names and values must stay unique. The spelling follows the
// enumerators except for INTERNAL_Custom.
constexpr NamedEase kNames[] = {
    {"Unset", Ease::Unset},         {"Linear", Ease::Linear},         {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},     {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},     {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},   {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},
    {"OutQuart", Ease::OutQuart},   {"InOutQuart", Ease::InOutQuart}, {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},   {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},
    {"OutExpo", Ease::OutExpo},     {"InOutExpo", Ease::InOutExpo},   {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},     {"InOutCirc", Ease::InOutCirc},   {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic}, {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},     {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},
    {"OutBounce", Ease::OutBounce}, {"InOutBounce", Ease::InOutBounce}, {"Flash", Ease::Flash},
    {"InFlash", Ease::InFlash},     {"OutFlash", Ease::OutFlash},     {"InOutFlash", Ease::InOutFlash},
    {"INTERNAL_Custom", Ease::InternalCustom},
};
}  // namespace

bool ParseEase(const char* name, Ease& out) {
  // Tested first because strcmp must not be given null. The match is case-sensitive: "linear" is
  // unknown.
  if (!name) return false;
  for (const auto& n : kNames)
    if (std::strcmp(n.name, name) == 0) {
      out = n.ease;
      return true;
    }
  return false;
}

const char* EaseName(Ease e) {
  for (const auto& n : kNames)
    if (n.ease == e) return n.name;
  // A value without a row gets this name, although Evaluate treats it as linear. The names are
  // string literals, so the caller must not free them.
  return "Unset";
}

}  // namespace engine::tween
