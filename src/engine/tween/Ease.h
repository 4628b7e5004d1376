#pragma once
// The standard eases, on normalised time: Evaluate(ease, t) maps t in [0, 1] to the eased fraction
// (0 at 0 and 1 at 1; Back and Elastic overshoot on the way). Out-quad is the library's default.
//
// Overshoot (Back: how far past; Elastic: amplitude; Flash: the number of flashes) and period
// (Elastic) follow the usual parameters. Flash eases blink between start and end: with n flashes
// (the overshoot rounded down and made odd, at least 1) the value runs n half-waves and ends at the
// end value; each half-wave is linear (Flash), eased in (InFlash), out (OutFlash) or both (InOutFlash).
#include <cstdint>

namespace engine::tween {

enum class Ease : uint8_t {
  Unset,  // the library's default (OutQuad)
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,
  InternalCustom,  // an animation curve set with SetEase(curve)
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultOvershoot = 1.70158f;
inline constexpr float kDefaultPeriod = 0.0f;

float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = kDefaultPeriod);

// "InOutSine" → Ease::InOutSine; false for an unknown name (the value is left alone).
bool ParseEase(const char* name, Ease& out);
const char* EaseName(Ease e);

}  // namespace engine::tween
