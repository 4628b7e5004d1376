#pragma once
// The town's touch gestures: it follows the fingers that did not go down on the UI and calls four chains
// (a finger down, fingers moved, a finger up, a finger cancelled) with the followed ids and the finger's
// touch; the town camera drags and pinches from the centre and spread of the followed fingers. One
// component for the game, made on first access; switching it off stops every call. It also hosts the
// routines of others (the one-frame wait of TownMapCtrl.StartIEnumerator).
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Callback.h"
#include "engine/scene/GameObject.h"

namespace Orv {
using TouchListener = engine::Callback<void(const std::vector<int>&, const engine::Touch&)>;
// The four chains' callbacks: the followed ids (after the change) and the finger's touch.
using TouchBeganListener = TouchListener;
using TouchMoveListener = TouchListener;
using TouchEndedListener = TouchListener;
using TouchCancelListener = TouchListener;
}  // namespace Orv

class TouchManager : public engine::Component {
 public:
  // The single instance, made on an object of its own when there is none.
  static TouchManager& Instance();
  // The instance when one exists; null otherwise (does not make one).
  static TouchManager* Find();

  // The centre of the listed fingers that touch now, over the number of ids; (0, 0) for none.
  static engine::Vector2 GetCenter(const std::vector<int>& ids);
  // The sum of the distances of the listed fingers that touch now to the centre.
  static float GetCenterTotalLen(const std::vector<int>& ids, engine::Vector2 center);
  // The current touch of a finger; finger id -1 when it does not touch.
  static engine::Touch GetTouchByFingerId(int id);
  // Whether that finger's pointer is over a UI object.
  static bool CheckGuiRaycastObjects(int id);
  // Drops every followed id that no longer touches.
  void ClearTouch();

  std::vector<int> touchUIList;
  std::vector<Orv::TouchBeganListener> touchBeganListener;
  std::vector<Orv::TouchMoveListener> touchMoveListener;
  std::vector<Orv::TouchEndedListener> touchEndedListener;
  std::vector<Orv::TouchCancelListener> touchCancelListener;
  static engine::Vector2 m_posCenter;

  static void AddListener(std::vector<Orv::TouchListener>& chain, const Orv::TouchListener& l);
  static void RemoveListener(std::vector<Orv::TouchListener>& chain, const Orv::TouchListener& l);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  static void Call(const std::vector<Orv::TouchListener>& chain, const std::vector<int>& ids, const engine::Touch& t);
  static engine::Handle<TouchManager> instance_;  // weak: the object dies with its scene
};
