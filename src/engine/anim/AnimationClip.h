#pragma once
// AnimationClip: a legacy clip as data: name, length, frame rate, wrap mode, events (a method name
// and an argument, called on the animated object at their time) and property curves on objects
// below the animated one. Clips come from JSON definitions ("clip" assets under data/, or text given
// in code) and are shared by every Animation that plays them; events added at run time reach all.
//
// Definition:
//   {"name": "PopIn", "length": 0.5, "frameRate": 30, "wrapMode": "Loop",
//    "events": [{"time": 0.5, "functionName": "OnPopped", "stringParameter": "big"}],
//    "curves": [{"path": "Icon", "property": "localScale.x",
//                "keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}, [0.5, 1]]}]}
// Properties: localPosition.x|y|z, localScale.x|y|z, localEulerAngles.x|y|z, anchoredPosition.x|y,
// sizeDelta.x|y, color.r|g|b|a, alpha (the colour's alpha of the object's graphic or group),
// active (on when the value is 0.5 or more). A missing length is the last key or event time.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/EventData.h"

namespace engine {

// The original engine's numbers: definitions and stories store them as integers.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };
bool ParseWrapMode(const std::string& s, WrapMode& out);

struct AnimationEvent {
  float time = 0;
  std::string functionName;
  EventData arg;  // the string, int or float parameter; none when the event has none
};

enum class ClipProperty {
  PositionX, PositionY, PositionZ,
  ScaleX, ScaleY, ScaleZ,
  EulerX, EulerY, EulerZ,
  AnchoredX, AnchoredY,
  SizeDeltaX, SizeDeltaY,
  ColorR, ColorG, ColorB, ColorA,
  Active,
};
bool ParseClipProperty(const std::string& s, ClipProperty& out);

struct ClipCurve {
  std::string path;  // below the animated object; "" is the object itself
  ClipProperty property = ClipProperty::PositionX;
  AnimationCurve curve;
};

class AnimationClip {
 public:
  std::string name;
  float length = 0;
  float frameRate = 60;
  WrapMode wrapMode = WrapMode::Default;
  std::vector<AnimationEvent> events;  // kept in time order
  std::vector<ClipCurve> curves;

  void AddEvent(AnimationEvent e);
  void SetCurve(const std::string& path, ClipProperty property, AnimationCurve curve);
  bool empty() const { return curves.empty() && events.empty(); }

  // Parses a definition; `fallbackName` names a clip whose definition has no "name". Null, with an
  // error naming `origin`, for broken JSON; unknown properties and malformed entries are skipped with
  // an error each.
  static std::shared_ptr<AnimationClip> FromJson(const std::string& text, const std::string& fallbackName,
                                                 const std::string& origin);
  // A clip made in code or from FromJson, findable by name afterwards (tests, built-in clips).
  static void Register(std::shared_ptr<AnimationClip> clip);
  // By registered name, else the "clip" asset at that path; null with an error when neither exists.
  static std::shared_ptr<AnimationClip> Find(const std::string& nameOrPath);
  static void ClearRegistered();
};

}  // namespace engine
