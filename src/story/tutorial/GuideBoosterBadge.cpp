// The booster badge's flight from the middle of the screen to the level screen's button.
#include "engine/scene/RectTransform.h"
#include "story/tutorial/GuideOverlays.h"

engine::Vector3 GuideViewLogic::BadgeLandingPoint(const engine::GameObject& badge, const engine::GameObject& button) {
  const engine::Transform* space = badge.transform().parent();
  const engine::Vector3 world = button.transform().position();
  engine::Vector3 at = space ? space->InverseTransformPoint(world) : world;
  if (const auto* rt = dynamic_cast<const engine::RectTransform*>(&button.transform())) {
    const engine::Rect r = rt->rect();
    at.x -= r.width / 2;
    at.y += r.height / 2;
  }
  return at;
}
