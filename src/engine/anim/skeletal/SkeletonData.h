#pragma once
// SkeletonData: a skeleton definition as data: its animations (durations and timed events) and
// skins. The stand-in keeps the timing that flows wait on and draws no bones; an animation may name
// the pictures (sprites) a UI skeleton shows while it plays: in turn, each for an equal share of the
// duration, and swelling by `pulse` (scale and alpha reached at mid-clip, back at its end).
//
//   {"name": "dog", "width": 200, "height": 180, "defaultSkin": "default", "skins": ["default", "red"],
//    "animations": [{"name": "idle", "duration": 1.0},
//                   {"name": "wag", "duration": 0.8, "pictures": ["dog_wag_1", "dog_wag_2"],
//                    "pulse": {"scale": 1.2, "alpha": 0.8}},
//                   {"name": "jump", "duration": 0.6, "events": [{"time": 0.3, "name": "land",
//                                                                 "int": 1, "float": 0.5, "string": "x"}]}]}
// Definitions load as "skeleton" assets by path (data/<path>.json) or are registered from code.
#include <memory>
#include <string>
#include <vector>

namespace engine::skeletal {

struct Event {
  float time = 0;
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct AnimationData {
  std::string name;
  float duration = 0;
  std::vector<Event> events;  // in time order
  std::vector<std::string> pictures;  // sprite names shown in turn; none: nothing is drawn
  float pulseScale = 1;               // the picture's scale at mid-clip
  float pulseAlpha = 1;               // its alpha at mid-clip

  // What shows at `time` seconds into the animation.
  struct Look {
    const std::string* picture = nullptr;  // null when the animation names none
    float scale = 1, alpha = 1;
  };
  Look LookAt(float time) const;
};

class SkeletonData {
 public:
  std::string name;
  float width = 100, height = 100;
  std::vector<AnimationData> animations;
  std::vector<std::string> skins{"default"};
  std::string defaultSkin = "default";

  const AnimationData* FindAnimation(const std::string& animation) const;
  bool HasSkin(const std::string& skin) const;

  // Null, with an error naming `origin`, for broken JSON; malformed entries are skipped with an error.
  static std::shared_ptr<SkeletonData> FromJson(const std::string& text, const std::string& fallbackName,
                                                const std::string& origin);
  static void Register(std::shared_ptr<SkeletonData> data);
  // By registered name, else the "skeleton" asset at that path; null with an error when neither exists.
  static std::shared_ptr<SkeletonData> Find(const std::string& nameOrPath);
  static void ClearRegistered();
};

}  // namespace engine::skeletal
