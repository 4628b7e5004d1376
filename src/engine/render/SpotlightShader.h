#pragma once
// The darkening with a hole that the tutorial's spotlight draws. A graphic whose material has one of
// these shaders is drawn in its colour everywhere in its rectangle except a hole, all in the root
// canvas's local units:
//   "_Center"        x, y: the hole's centre
//   "_Silder"        x, y: the hole's resting width and height (what stays open once it has closed in)
//   "_RectangleSize" x, y: added to the resting size while a rectangular hole closes in
//   "_Radius"        added to half the larger resting side: a circular hole's radius
// The story curtain's iris uses the same drawing with one parameter of its own: its "_Silder" is a
// float, the round opening's radius (0 = shut, the whole rectangle drawn).
namespace engine::spotlight {

inline constexpr const char* kCircleShader = "UI/Spotlight Circle";
inline constexpr const char* kRectShader = "UI/Spotlight Rect";
inline constexpr const char* kCenter = "_Center";
inline constexpr const char* kSilder = "_Silder";
inline constexpr const char* kRectangleSize = "_RectangleSize";
inline constexpr const char* kRadius = "_Radius";
inline constexpr const char* kIrisShader = "UI/Curtain Iris";

}  // namespace engine::spotlight
