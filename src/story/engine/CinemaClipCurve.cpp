/*
 * Builds key-frame curves from a camera item's JSON and plays them on the story camera. Init fills
 * curveData and takes the camera handle; SampleTime reads both and writes zoom or position. No
 * sampling state is kept, so a sample depends only on the time passed in.
 */
#include "story/engine/CinemaClipCurve.h"

#include <nlohmann/json.hpp>

#include "core/ObjectManager.h"
#include "story/VxStoryManager.h"
#include "story/VxStoryModel.h"

namespace {

// A missing or malformed curve yields an empty AnimationCurve, not an error, so its entry is still
// kept.
engine::AnimationCurve CurveFromKeys(const engine::json::Value& entry, const char* name) {
  std::vector<engine::Keyframe> keys;
  auto curve = entry.find(name);
  if (curve == entry.end() || !curve->is_object()) return {};
  auto list = curve->find("keys");
  if (list == curve->end() || !list->is_array()) return {};
  for (const auto& k : *list) {
    if (!k.is_object()) continue;
    keys.emplace_back(engine::json::GetFloat(k, "time"), engine::json::GetFloat(k, "value"),
                      engine::json::GetFloat(k, "inTangent"), engine::json::GetFloat(k, "outTangent"));
  }
  return engine::AnimationCurve(std::move(keys));
}

}  // namespace

void CinemaClipCurve::Init(const engine::json::Value& data, TrackGroup* group) {
  (void)group;
  curveData.clear();
  auto list = data.find("curveData");
  if (list != data.end() && list->is_array()) {
    for (const auto& entry : *list) {
      if (!entry.is_object()) continue;
      CurveData d;
      // The field list of CurveData leaves out both curves, so they are read separately below.
      engine::detail::RecordAdapter<CurveData> access(d);
      engine::json::FromValueOverwrite(entry, access, "curveData");
      d.Curve1 = CurveFromKeys(entry, "Curve1");
      d.Curve2 = CurveFromKeys(entry, "Curve2");
      curveData.push_back(std::move(d));
    }
  }
  // shared_from_this needs an item already owned by a shared_ptr, which the registry's makeItem
  // provides.
  ObjectManager::Instance().vxStoryModel->AddStoryData(shared_from_this());
  Actor = VxStoryManager::Instance().m_storyCamera;
}

void CinemaClipCurve::SampleTime(float t) {
  StoryCamera* camera = Actor.Get();
  // Both ends count: fireTime 2 and duration 3 sample from 2 to 5. A frame going from 4.9 to 5.1
  // skips 5, so the camera keeps the value for 4.9.
  if (!camera || t < fireTime || t > fireTime + duration) return;
  for (const CurveData& entry : curveData) {
    if (entry.Type.empty() || entry.PropertyName.empty()) continue;
    if (entry.Type == cameraBehaviour) {
      camera->SetCameraScale_Story(entry.Curve1.Evaluate(t));
    } else if (entry.Type == cameraTransform) {
      camera->MoveCamera(entry.Curve1.Evaluate(t), entry.Curve2.Evaluate(t));
    }
  }
}

std::optional<std::pair<float, std::optional<float>>> CinemaClipCurve::evaluate(const CurveData& entry, float t) {
  if (entry.PropertyType >= 1 && entry.PropertyType <= 4) return std::pair{entry.Curve1.Evaluate(t), std::nullopt};
  if (entry.PropertyType == 7) return std::pair{entry.Curve1.Evaluate(t), std::optional(entry.Curve2.Evaluate(t))};
  return std::nullopt;
}
