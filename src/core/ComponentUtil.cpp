/*
 * Scene helpers and tolerant JSON lookups, with no state of their own. The tween helpers turn a
 * step list into one sequence by inserting each step at the summed durations of the steps before
 * it. The GetObjectValue overloads share a path: Member parses the text and finds the key, then
 * the number overloads convert with ToWhole or ToReal, while bool and string convert by
 * themselves. Whatever fails on the way ends in the caller's fallback.
 */
#include "core/ComponentUtil.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "story/VxStoryManager.h"
#include "town/PolygonTouchMrg.h"
#include "town/TouchManager.h"
#include "ui/ViewManager.h"

namespace Orv {
namespace tw = engine::tween;

void ComponentUtil::SetSelfActive(engine::GameObject* obj, bool active) {
  if (!obj || obj->IsBeingDestroyed()) return;
  if (obj->activeSelf() != active) obj->SetActive(active);
}

void ComponentUtil::SequenceScalAnim(engine::Transform* t, const StepList& steps, engine::Action finish,
                                     float scaleFactor) {
  // With no transform or no steps nothing is played and finish is not called, so a caller must not
  // rely on it to go on.
  if (!t || steps.empty()) return;
  tw::Sequence& s = tw::NewSequence();
  float start = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    // Steps of 0.2, 0.1 and 0.3 seconds are inserted at 0, 0.2 and 0.3, so they play one after
    // another; finish then fires at 0.3 while the last step runs on to 0.6.
    s.Insert(start, tw::DOScale(*t, steps[i].first * scaleFactor, steps[i].second));
    // Must come before the duration is added: start still holds the beginning of the last step
    // here.
    if (i + 1 == steps.size()) s.InsertCallback(start, finish);
    start += steps[i].second;
  }
}

void ComponentUtil::SequenceMoveAnim(engine::Transform* t, const StepList& steps, tw::Ease ease, bool relative,
                                     bool local, engine::Action finish) {
  if (!t || steps.empty()) return;
  tw::Sequence& s = tw::NewSequence();
  float start = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    tw::Tweener& move = local ? tw::DOLocalMove(*t, steps[i].first, steps[i].second, false)
                              : tw::DOMove(*t, steps[i].first, steps[i].second, false);
    // The ease is set on each move and not on the sequence, so every step eases by itself.
    move.SetEase(ease).SetRelative(relative);
    s.Insert(start, move);
    if (i + 1 == steps.size()) s.InsertCallback(start, finish);
    start += steps[i].second;
  }
}

engine::GameObject* ComponentUtil::CreateSceneObject(const engine::GameObject& original, engine::Transform* parent) {
  engine::GameObject& copy = engine::Instantiate(original, parent, false);
  // Clears the position and scale that the copy took over from the template; its rotation is not
  // touched here.
  copy.transform().set_localPosition(engine::Vector3::zero());
  copy.transform().set_localScale(engine::Vector3::one());
  return &copy;
}

void ComponentUtil::EnbaleEventSystem(bool enable) { engine::EventSystem::SetUiInputEnabled(enable); }

void ComponentUtil::EnableTouchManager(bool enable) { ::TouchManager::Instance().set_enabled(enable); }

engine::Vector3 ComponentUtil::WorldPointToUIPoint(engine::Vector3 worldPos) {
  engine::Camera* story = ::VxStoryManager::Exists() ? ::VxStoryManager::Instance().mCamera.Get() : nullptr;
  engine::Camera* ui = ::PolygonTouchMrg::Exists() ? ::PolygonTouchMrg::Instance().uiCamea.Get() : nullptr;
  engine::Canvas* canvas = ViewManager::Exists() ? ViewManager::Instance().canvas.Get() : nullptr;
  engine::RectTransform* rt = canvas ? canvas->rectTransform() : nullptr;
  if (!story || !ui || !rt) return {};
  // Two projections: the story camera turns the world point into a screen point, then the UI
  // camera takes that point back onto the canvas rectangle.
  const engine::Vector3 screen = story->WorldToScreenPoint(worldPos);
  engine::Vector3 world;
  // A failed projection also answers zero, so a caller cannot tell it from a point that really
  // lies at zero.
  if (!engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, {screen.x, screen.y}, ui, world))
    return {};
  return world;
}

// Raises the divisor tenfold until the quotient is 10 or less. 109 gives 10; 110 and 1099 both
// give 100 (quotients 1 and 10); 1100 has quotient 11 at 100 and goes on to 1000. Even the largest
// int stops at 1000000000, so the divisor does not overflow.
int ComponentUtil::GetMapPartNameBasicNum(int num) {
  if (num < 110) return 10;
  int divisor = 10;
  do {
    divisor *= 10;
  } while (num / divisor > 10);
  return divisor;
}

namespace {
// The member, or null when the text is no object or lacks the key.
const engine::json::Value* Member(const std::string& json, const std::string& key, engine::json::Value& doc) {
  // The pointer returned leads into doc, so doc must outlive every use of it; that is why each
  // overload declares doc itself.
  if (json.empty() || !engine::json::TryParseQuiet(json, doc) || !doc.is_object()) return nullptr;
  auto it = doc.find(key);
  return it == doc.end() ? nullptr : &*it;
}
}  // namespace

namespace {
// The value converted to a whole number as the general conversion does: whole numbers as they are,
// fractions rounded half to even, true and false as 1 and 0, text read as a decimal integer.
std::optional<int64_t> ToWhole(const engine::json::Value& v) {
  if (v.is_number_integer()) return v.get<int64_t>();
  if (v.is_number_unsigned()) {
    const uint64_t u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<int64_t>(u);
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // A cast from a double outside the int64 range is undefined. The bounds lie just inside that
    // range (about 9.223e18), and NaN and the infinities are turned away with the rest.
    if (!std::isfinite(d) || d < -9.2e18 || d > 9.2e18) return std::nullopt;
    // So 2.5 gives 2, 3.5 gives 4 and 2.6 gives 3.
    return static_cast<int64_t>(std::nearbyint(d));  // the default rounding mode: half to even
  }
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  if (v.is_string()) {
    int64_t n = 0;
    if (engine::Strings::TryParse(v.get<std::string>(), n)) return n;
  }
  return std::nullopt;
}

// Accepts the same kinds of value as ToWhole but keeps fractions; null, lists and objects convert
// to nothing.
std::optional<double> ToReal(const engine::json::Value& v) {
  if (v.is_number()) return v.get<double>();
  if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
  if (v.is_string()) {
    double d = 0;
    if (engine::Strings::TryParse(v.get<std::string>(), d)) return d;
  }
  return std::nullopt;
}
}  // namespace

int ComponentUtil::GetObjectValue(const std::string& json, const std::string& key, int fallback) {
  engine::json::Value doc;
  const auto* v = Member(json, key, doc);
  const auto n = v ? ToWhole(*v) : std::nullopt;
  // The whole number must also fit an int: 3000000000 converts in ToWhole but yields the fallback
  // here, not a cut-off value.
  return n && *n >= INT32_MIN && *n <= INT32_MAX ? static_cast<int>(*n) : fallback;
}

int64_t ComponentUtil::GetObjectValue(const std::string& json, const std::string& key, int64_t fallback) {
  engine::json::Value doc;
  const auto* v = Member(json, key, doc);
  const auto n = v ? ToWhole(*v) : std::nullopt;
  return n ? *n : fallback;
}

float ComponentUtil::GetObjectValue(const std::string& json, const std::string& key, float fallback) {
  engine::json::Value doc;
  const auto* v = Member(json, key, doc);
  const auto d = v ? ToReal(*v) : std::nullopt;
  return d ? static_cast<float>(*d) : fallback;
}

double ComponentUtil::GetObjectValue(const std::string& json, const std::string& key, double fallback) {
  engine::json::Value doc;
  const auto* v = Member(json, key, doc);
  const auto d = v ? ToReal(*v) : std::nullopt;
  return d ? *d : fallback;
}

bool ComponentUtil::GetObjectValue(const std::string& json, const std::string& key, bool fallback) {
  engine::json::Value doc;
  const auto* v = Member(json, key, doc);
  if (!v) return fallback;
  if (v->is_boolean()) return v->get<bool>();
  // Read as a double because ToWhole would round 0.4 to 0 and so make it false.
  if (v->is_number()) return v->get<double>() != 0;  // numbers: anything but zero is true
  bool b = false;
  if (v->is_string() && engine::Strings::TryParse(v->get<std::string>(), b)) return b;  // "True" / "False"
  return fallback;
}

std::string ComponentUtil::GetObjectValue(const std::string& json, const std::string& key,
                                          const std::string& fallback) {
  engine::json::Value doc;
  const auto* v = Member(json, key, doc);
  if (!v) return fallback;
  if (v->is_string()) return v->get<std::string>();
  if (v->is_number_integer()) return engine::NumberFormat::ToString(v->get<int64_t>());
  if (v->is_number_unsigned()) return std::to_string(v->get<uint64_t>());
  if (v->is_number_float()) return engine::NumberFormat::ToString(v->get<double>());
  if (v->is_boolean()) return engine::NumberFormat::ToString(v->get<bool>());
  return fallback;  // null, lists and objects are no single value
}

// Serves the record template in the header, which wraps the record in an adapter, gets its text
// here and then looks the key up like in any other JSON text.
std::string ComponentUtil::RecordJson(engine::RecordAccess& record) { return engine::json::ToJson(record); }

}  // namespace Orv
