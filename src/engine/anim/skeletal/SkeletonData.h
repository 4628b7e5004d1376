#pragma once
// SkeletonData: a skeleton definition as data: its animations (durations and timed events) and
// skins. The stand-in draws nothing; it keeps the timing that flows wait on.
//
//   {"name": "dog", "width": 200, "height": 180, "defaultSkin": "default", "skins": ["default", "red"],
//    "animations": [{"name": "idle", "duration": 1.0},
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
