#pragma once
// Scene utilities without state: active flags switched only on a change, scale and move chains as one
// tween sequence, child creation from a template, all UI input or the town's touches on and off,
// enumeration descriptions, world points on the view canvas, map part numbers, and values read by key
// from an object or JSON text. Missing objects give a neutral answer.
#include <string>
#include <utility>
#include <vector>

#include "core/EnumDescriptionAttribute.h"
#include "engine/scene/Callback.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"

namespace Orv {

class ComponentUtil {
 public:
  // (target, seconds) per step.
  using StepList = std::vector<std::pair<engine::Vector3, float>>;

  static void SetSelfActive(engine::GameObject* obj, bool active);
  // A destroyed object reads as none through its handle.
  static void SetSelfActive(const engine::Handle<engine::GameObject>& obj, bool active) {
    SetSelfActive(obj.Get(), active);
  }
  template <class T>
  static void SetSelfActive(T* component, bool active) {
    if (component) SetSelfActive(&component->gameObject(), active);
  }
  template <class T>
  static T& GetAndCreateComponent(engine::Component& component) {
    if (T* t = component.gameObject().template GetComponent<T>()) return *t;
    return component.gameObject().template AddComponent<T>();
  }

  // One sequence of scale steps (each to its vector times scaleFactor); the finish callback fires when
  // the last step begins, not when it ends.
  static void SequenceScalAnim(engine::Transform* t, const StepList& steps, engine::Action finish, float scaleFactor);
  // The same with moves (local or world position, or offsets when relative) and one ease.
  static void SequenceMoveAnim(engine::Transform* t, const StepList& steps, engine::tween::Ease ease, bool relative,
                               bool local, engine::Action finish);
  // A new instance under the parent, at local position zero with scale one.
  static engine::GameObject* CreateSceneObject(const engine::GameObject& original, engine::Transform* parent);
  static void EnbaleEventSystem(bool enable);
  static void EnableTouchManager(bool enable);
  template <class E>
  static std::vector<EnumDescriptionAttribute> GetEnumDescription(E value) {
    return EnumDescriptions::Of(value);
  }
  // Through the story camera onto the view canvas as seen by the UI camera; zero when any is missing.
  static engine::Vector3 WorldPointToUIPoint(engine::Vector3 worldPos);
  // The divisor that splits a map part number: 10 below 110, else the power of ten above it.
  static int GetMapPartNameBasicNum(int num);

  // The value under `key` of a JSON object text, converted to the asked type (numbers, true/false and
  // number texts convert among each other, fractions round half to even); `fallback` on any failure
  // (empty or unreadable text, a missing key, a value that does not convert).
  static int GetObjectValue(const std::string& json, const std::string& key, int fallback);
  static int64_t GetObjectValue(const std::string& json, const std::string& key, int64_t fallback);
  static float GetObjectValue(const std::string& json, const std::string& key, float fallback);
  static double GetObjectValue(const std::string& json, const std::string& key, double fallback);
  static bool GetObjectValue(const std::string& json, const std::string& key, bool fallback);
  static std::string GetObjectValue(const std::string& json, const std::string& key, const std::string& fallback);
  // A record (a class with a field list) is written as compact JSON first.
  template <class R, class T>
    requires requires(R& r, engine::FieldVisitor& v) { r.VisitFields(v); }
  static T GetObjectValue(R& record, const std::string& key, T fallback) {
    engine::detail::RecordAdapter<R> a(record);
    return GetObjectValue(RecordJson(a), key, fallback);
  }

 private:
  static std::string RecordJson(engine::RecordAccess& record);
};

}  // namespace Orv
