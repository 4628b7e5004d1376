/*
 * Turns JSON skeleton definitions into SkeletonData and finds them again by name. FromJson checks
 * the type of a field before reading it, and carries on past a malformed entry with the rest.
 * Register puts definitions in a process-wide map that Find consults before the asset loader.
 * AnimationState then looks up clips with FindAnimation, and LookAt turns a play time into a
 * picture, scale and alpha.
 */
#include "engine/anim/skeletal/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/assets/Assets.h"

namespace engine::skeletal {
namespace {
using Json = nlohmann::ordered_json;

// A function-local static is built on first use, so registering also works during static
// initialisation.
std::unordered_map<std::string, std::shared_ptr<SkeletonData>>& Registered() {
  static std::unordered_map<std::string, std::shared_ptr<SkeletonData>> data;  // built-in and test skeletons
  return data;
}
}  // namespace

AnimationData::Look AnimationData::LookAt(float time) const {
  Look look;
  if (pictures.empty()) return look;
  // A clip without a duration stays on its first picture.
  const float part = duration > 0 ? std::clamp(time / duration, 0.0f, 1.0f) : 0.0f;
  const size_t n = pictures.size();
  // With 2 pictures over 0.8 s, time 0.5 gives part 0.625 and index 1; at the very end part is 1
  // and the index 2, which min brings back to 1.
  look.picture = &pictures[std::min(n - 1, static_cast<size_t>(part * static_cast<float>(n)))];
  const float swell = 0.5f - 0.5f * std::cos(2 * 3.14159265f * part);  // 0 at both ends, 1 at mid-clip
  // A pulseScale of 1.2 a quarter of the way in has swell 0.5, hence scale 1.1.
  look.scale = 1 + (pulseScale - 1) * swell;
  look.alpha = 1 + (pulseAlpha - 1) * swell;
  return look;
}

// Returns the first match, so a later duplicate name is not reached. Track entries keep this
// pointer, so animations must not change while they are in use.
const AnimationData* SkeletonData::FindAnimation(const std::string& animation) const {
  for (const AnimationData& a : animations)
    if (a.name == animation) return &a;
  return nullptr;
}

bool SkeletonData::HasSkin(const std::string& skin) const {
  return std::find(skins.begin(), skins.end(), skin) != skins.end();
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const std::string& text, const std::string& fallbackName,
                                                     const std::string& origin) {
  // With exceptions off, broken text yields a discarded value instead of a throw.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Debug::LogError("SkeletonData: '" + origin + "' is not a JSON object");
    return nullptr;
  }
  auto err = [&](const std::string& what) { Debug::LogError("SkeletonData '" + origin + "': " + what); };
  auto d = std::make_shared<SkeletonData>();
  d->name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : fallbackName;
  if (j.contains("width") && j["width"].is_number()) d->width = j["width"].get<float>();
  if (j.contains("height") && j["height"].is_number()) d->height = j["height"].get<float>();
  if (auto it = j.find("skins"); it != j.end()) {
    // A given list replaces the preset "default" skin; without the key that skin stays.
    d->skins.clear();
    if (it->is_array()) {
      for (const Json& s : *it) {
        if (s.is_string()) d->skins.push_back(s.get<std::string>());
        else err("a skin must be a name: " + s.dump());
      }
    } else {
      err("\"skins\" must be a list of names");
    }
  }
  if (j.contains("defaultSkin") && j["defaultSkin"].is_string()) d->defaultSkin = j["defaultSkin"].get<std::string>();
  // Skins "red" and "blue" with no defaultSkin give "red", as "default" is not listed. An empty
  // list leaves the name as it is.
  if (!d->skins.empty() && !d->HasSkin(d->defaultSkin)) d->defaultSkin = d->skins.front();
  if (auto it = j.find("animations"); it != j.end() && it->is_array()) {
    for (const Json& a : *it) {
      if (!a.is_object() || !a.contains("name") || !a["name"].is_string() || !a.contains("duration") ||
          !a["duration"].is_number()) {
        err("an animation needs \"name\" and \"duration\": " + a.dump());
        continue;
      }
      AnimationData ad;
      ad.name = a["name"].get<std::string>();
      // A negative length becomes 0, which AnimationState::Advance completes at once.
      ad.duration = std::max(0.0f, a["duration"].get<float>());
      if (auto ev = a.find("events"); ev != a.end() && ev->is_array()) {
        for (const Json& e : *ev) {
          if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("name") ||
              !e["name"].is_string()) {
            err("an event of \"" + ad.name + "\" needs \"time\" and \"name\": " + e.dump());
            continue;
          }
          Event x;
          x.time = e["time"].get<float>();
          x.name = e["name"].get<std::string>();
          // Wrong types in these optional values are passed over without an error: 1.5 for "int"
          // leaves 0.
          if (e.contains("int") && e["int"].is_number_integer()) x.intValue = e["int"].get<int>();
          if (e.contains("float") && e["float"].is_number()) x.floatValue = e["float"].get<float>();
          if (e.contains("string") && e["string"].is_string()) x.stringValue = e["string"].get<std::string>();
          ad.events.push_back(std::move(x));
        }
        // AnimationState::Advance stops at the first event past its range, so order matters; the
        // stable sort keeps file order for equal times.
        std::stable_sort(ad.events.begin(), ad.events.end(),
                         [](const Event& x, const Event& y) { return x.time < y.time; });
      }
      if (auto pics = a.find("pictures"); pics != a.end()) {
        if (pics->is_array()) {
          for (const Json& p : *pics) {
            if (p.is_string() && !p.get<std::string>().empty()) ad.pictures.push_back(p.get<std::string>());
            else err("a picture of \"" + ad.name + "\" must be a sprite name: " + p.dump());
          }
        } else {
          err("\"pictures\" of \"" + ad.name + "\" must be a list of sprite names");
        }
      }
      if (auto pulse = a.find("pulse"); pulse != a.end()) {
        // A missing member counts as 1, while a pulse that isn't an object becomes null and fails
        // the number checks below.
        const Json scale = pulse->is_object() ? pulse->value("scale", Json(1)) : Json();
        const Json alpha = pulse->is_object() ? pulse->value("alpha", Json(1)) : Json();
        if (scale.is_number() && scale.get<float>() > 0 && alpha.is_number()) {
          ad.pulseScale = scale.get<float>();
          ad.pulseAlpha = std::clamp(alpha.get<float>(), 0.0f, 1.0f);
        } else {
          err("\"pulse\" of \"" + ad.name + "\" needs a positive \"scale\" and an \"alpha\": " + pulse->dump());
        }
      }
      d->animations.push_back(std::move(ad));
    }
  }
  return d;
}

void SkeletonData::Register(std::shared_ptr<SkeletonData> data) {
  // Replaces a definition of the same name; components holding the old one keep it. std::move is
  // only a cast, so data->name is still readable for the key.
  if (data) Registered()[data->name] = std::move(data);
}

void SkeletonData::ClearRegistered() { Registered().clear(); }

std::shared_ptr<SkeletonData> SkeletonData::Find(const std::string& nameOrPath) {
  auto& reg = Registered();
  if (auto it = reg.find(nameOrPath); it != reg.end()) return it->second;
  if (!nameOrPath.empty() && Assets::HasLoader("skeleton") && Assets::Exists("skeleton", nameOrPath))
    return Assets::Load<SkeletonData>("skeleton", nameOrPath);
  Debug::LogError("SkeletonData: no skeleton '" + nameOrPath + "' (registered, or a skeleton definition under data/)");
  return nullptr;
}

}  // namespace engine::skeletal
