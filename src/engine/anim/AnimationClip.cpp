/*
 * Builds animation clips from JSON text and finds them by name. FromJson logs and skips a bad
 * event or curve and loads the rest; only text that is not a JSON object gives null. Find looks
 * among the registered clips first and then asks the asset loader. AddEvent keeps events sorted by
 * time, which the player relies on when it collects them.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/assets/Assets.h"

namespace engine {
namespace {
using Json = nlohmann::ordered_json;

struct WrapName {
  const char* name;
  WrapMode mode;
};
// "Clamp" and "Once" are two spellings of the same mode.
constexpr WrapName kWrapNames[] = {{"Default", WrapMode::Default}, {"Once", WrapMode::Once},
                                   {"Clamp", WrapMode::Once},      {"Loop", WrapMode::Loop},
                                   {"PingPong", WrapMode::PingPong}, {"ClampForever", WrapMode::ClampForever}};

struct PropertyName {
  const char* name;
  ClipProperty prop;
};
constexpr PropertyName kProperties[] = {
    {"localPosition.x", ClipProperty::PositionX},     {"localPosition.y", ClipProperty::PositionY},
    {"localPosition.z", ClipProperty::PositionZ},     {"localScale.x", ClipProperty::ScaleX},
    {"localScale.y", ClipProperty::ScaleY},           {"localScale.z", ClipProperty::ScaleZ},
    {"localEulerAngles.x", ClipProperty::EulerX},     {"localEulerAngles.y", ClipProperty::EulerY},
    {"localEulerAngles.z", ClipProperty::EulerZ},     {"anchoredPosition.x", ClipProperty::AnchoredX},
    {"anchoredPosition.y", ClipProperty::AnchoredY},  {"sizeDelta.x", ClipProperty::SizeDeltaX},
    {"sizeDelta.y", ClipProperty::SizeDeltaY},        {"color.r", ClipProperty::ColorR},
    {"color.g", ClipProperty::ColorG},                {"color.b", ClipProperty::ColorB},
    {"color.a", ClipProperty::ColorA},                {"alpha", ClipProperty::ColorA},
    {"active", ClipProperty::Active},
};

std::unordered_map<std::string, std::shared_ptr<AnimationClip>>& Registered() {
  static std::unordered_map<std::string, std::shared_ptr<AnimationClip>> clips;  // built-in and test clips
  return clips;
}

// On a missing key or a value that is no number, `out` keeps what it held, so a caller's default
// stays in place.
bool ReadFloat(const Json& j, const char* key, float& out) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return false;
  out = it->get<float>();
  return true;
}

bool ReadKey(const Json& k, Keyframe& out) {
  // The short form is [time, value, inTangent, outTangent] with the tangents optional: [0.5, 2] is
  // the value 2 at time 0.5 with both tangents 0.
  if (k.is_array()) {
    if (k.size() < 2 || !k[0].is_number() || !k[1].is_number()) return false;
    out.time = k[0].get<float>();
    out.value = k[1].get<float>();
    out.inTangent = k.size() > 2 && k[2].is_number() ? k[2].get<float>() : 0.0f;
    out.outTangent = k.size() > 3 && k[3].is_number() ? k[3].get<float>() : 0.0f;
    return true;
  }
  if (!k.is_object()) return false;
  if (!ReadFloat(k, "time", out.time) || !ReadFloat(k, "value", out.value)) return false;
  ReadFloat(k, "inTangent", out.inTangent);
  ReadFloat(k, "outTangent", out.outTangent);
  return true;
}
}  // namespace

// The match is exact and case-sensitive. `out` is left alone on failure, so FromJson keeps the
// clip's mode after an unknown name.
bool ParseWrapMode(const std::string& s, WrapMode& out) {
  for (const auto& w : kWrapNames)
    if (s == w.name) {
      out = w.mode;
      return true;
    }
  return false;
}

bool ParseClipProperty(const std::string& s, ClipProperty& out) {
  std::string p = s;
  if (p.rfind("m_", 0) == 0) {  // stored names use the serialised spelling ("m_LocalPosition.x")
    p = p.substr(2);
    if (!p.empty()) p[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(p[0])));
  }
  for (const auto& n : kProperties)
    if (p == n.name) {
      out = n.prop;
      return true;
    }
  return false;
}

void AnimationClip::AddEvent(AnimationEvent e) {
  // upper_bound puts the new event behind those of the same time, so in forward play events at one
  // moment fire in the order added.
  auto it = std::upper_bound(events.begin(), events.end(), e.time,
                             [](float t, const AnimationEvent& x) { return t < x.time; });
  events.insert(it, std::move(e));
}

void AnimationClip::SetCurve(const std::string& path, ClipProperty property, AnimationCurve curve) {
  for (ClipCurve& c : curves)
    if (c.path == path && c.property == property) {
      c.curve = std::move(curve);
      return;
    }
  curves.push_back({path, property, std::move(curve)});
  // Read from the stored curve, because `curve` has been moved from.
  length = std::max(length, curves.back().curve.EndTime());
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const std::string& text, const std::string& fallbackName,
                                                       const std::string& origin) {
  // With exceptions off, a syntax error comes back as a discarded value, which the next test
  // catches.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Debug::LogError("AnimationClip: '" + origin + "' is not a JSON object");
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>();
  auto err = [&](const std::string& what) { Debug::LogError("AnimationClip '" + origin + "': " + what); };
  clip->name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : fallbackName;
  ReadFloat(j, "frameRate", clip->frameRate);
  if (auto it = j.find("wrapMode"); it != j.end()) {
    if (it->is_number_integer()) {
      int v = it->get<int>();
      // Checked before the cast, which would take any number: 3 is logged and the mode stays as it
      // was.
      if (v == 0 || v == 1 || v == 2 || v == 4 || v == 8) {
        clip->wrapMode = static_cast<WrapMode>(v);
      } else {
        err("unknown wrapMode " + std::to_string(v));
      }
    } else if (!it->is_string() || !ParseWrapMode(it->get<std::string>(), clip->wrapMode)) {
      err("unknown wrapMode " + it->dump());
    }
  }
  // The latest time among the accepted events and curves; it becomes the length when the text
  // gives none.
  float lastTime = 0;
  if (auto it = j.find("events"); it != j.end() && it->is_array()) {
    for (const Json& e : *it) {
      AnimationEvent ev;
      if (!e.is_object() || !ReadFloat(e, "time", ev.time) || !e.contains("functionName") ||
          !e["functionName"].is_string()) {
        err("an event needs \"time\" and \"functionName\": " + e.dump());
        continue;
      }
      ev.functionName = e["functionName"].get<std::string>();
      // The first parameter of the right type wins, in this order: an event with intParameter 3
      // and floatParameter 0.5 carries the 3.
      if (e.contains("stringParameter") && e["stringParameter"].is_string()) {
        ev.arg = e["stringParameter"].get<std::string>();
      } else if (e.contains("intParameter") && e["intParameter"].is_number_integer()) {
        ev.arg = e["intParameter"].get<int>();
      } else if (e.contains("floatParameter") && e["floatParameter"].is_number()) {
        ev.arg = e["floatParameter"].get<float>();
      } else if (e.contains("arg")) {
        const Json& a = e["arg"];
        // Integers are tested before numbers in general, because is_number is true for both and
        // would turn 3 into a float.
        if (a.is_string()) ev.arg = a.get<std::string>();
        else if (a.is_boolean()) ev.arg = a.get<bool>();
        else if (a.is_number_integer()) ev.arg = a.get<int>();
        else if (a.is_number()) ev.arg = a.get<float>();
      }
      lastTime = std::max(lastTime, ev.time);
      clip->AddEvent(std::move(ev));
    }
  }
  if (auto it = j.find("curves"); it != j.end() && it->is_array()) {
    for (const Json& c : *it) {
      ClipCurve cc;
      if (!c.is_object() || !c.contains("property") || !c["property"].is_string()) {
        err("a curve needs a \"property\": " + c.dump());
        continue;
      }
      std::string prop = c["property"].get<std::string>();
      if (!ParseClipProperty(prop, cc.property)) {
        err("unknown property \"" + prop + "\"");
        continue;
      }
      if (c.contains("path") && c["path"].is_string()) cc.path = c["path"].get<std::string>();
      const Json* keys = nullptr;
      // The keys may stand in the entry itself or inside a "curve" object. contains is asked first
      // because operator[] on a const object must not be given a missing key.
      if (c.contains("keys")) keys = &c["keys"];
      else if (c.contains("curve") && c["curve"].is_object() && c["curve"].contains("keys")) keys = &c["curve"]["keys"];
      if (!keys || !keys->is_array()) {
        err("curve \"" + prop + "\" has no \"keys\"");
        continue;
      }
      bool ok = true;
      for (const Json& k : *keys) {
        Keyframe kf;
        if (!ReadKey(k, kf)) {
          err("curve \"" + prop + "\" has a malformed key: " + k.dump());
          // One malformed key drops the whole curve; the flag is needed because break leaves only
          // the loop over the keys.
          ok = false;
          break;
        }
        cc.curve.keys.push_back(kf);
      }
      if (!ok) continue;
      // The text may list keys in any order, so they are sorted before the end time is read.
      cc.curve.SortKeys();
      lastTime = std::max(lastTime, cc.curve.EndTime());
      clip->curves.push_back(std::move(cc));
    }
  }
  // A given length wins, even if events or curves run past it. Without one, events up to 0.4 and a
  // curve up to 1.5 give 1.5.
  if (!ReadFloat(j, "length", clip->length)) clip->length = lastTime;
  if (clip->length < 0) clip->length = 0;
  return clip;
}

void AnimationClip::Register(std::shared_ptr<AnimationClip> clip) {
  // A clip of the same name is replaced; animations that already hold the old one keep it through
  // their shared pointer.
  if (clip) Registered()[clip->name] = std::move(clip);
}

void AnimationClip::ClearRegistered() { Registered().clear(); }

std::shared_ptr<AnimationClip> AnimationClip::Find(const std::string& nameOrPath) {
  auto& reg = Registered();
  // A registered clip hides an asset of the same name. Callers share one object, so a change to it
  // shows in every animation using it.
  if (auto it = reg.find(nameOrPath); it != reg.end()) return it->second;
  if (!nameOrPath.empty() && Assets::HasLoader("clip") && Assets::Exists("clip", nameOrPath))
    return Assets::Load<AnimationClip>("clip", nameOrPath);
  Debug::LogError("AnimationClip: no clip '" + nameOrPath + "' (registered, or a clip definition under data/)");
  return nullptr;
}

}  // namespace engine
