#pragma once
// Opacity of whole hierarchies: every UI graphic, a group-opacity component, or every renderer
// colour under an object, set at once or faded. Stateless.
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"

namespace Orv {

class GlimmerixTools {
 public:
  // Every UI graphic under the object, inactive ones included: alpha set, colour kept.
  static void SetUIOpacity(engine::GameObject* obj, float opacity);
  // The same as fades; the last tween made, or null when there was no graphic.
  static engine::tween::Tweener* UIDOFade(engine::GameObject* obj, float opacity, float seconds,
                                          engine::tween::Ease ease);
  // The object's group opacity (added when missing), always linear: the ease is not applied.
  static engine::tween::Tweener* UIDOCanvasGroup(engine::GameObject* obj, float opacity, float seconds,
                                                 engine::tween::Ease ease);
  static void SetUIOpacityCanvasGroup(engine::GameObject* obj, float opacity);
  // Stops the tweens of every active UI graphic under the object, completing them when asked.
  static void UIDOFadeKill(engine::GameObject* obj, bool complete);
  // Moves the pivot without moving the rectangle on screen.
  static void SetPivot(engine::RectTransform* rt, float pivotX, float pivotY);
  // Renderers under the object (inactive included) whose material has "_Color": their material's
  // tweens stop (not completed) and the colour's alpha is set.
  static void SetRenderOpacity(engine::GameObject* obj, float opacity);
  // The same renderers fade (the library's default ease; the ease argument is not applied).
  static engine::tween::Tweener* RenderDOFade(engine::GameObject* obj, float opacity, float seconds,
                                              engine::tween::Ease ease);
};

}  // namespace Orv
