/*
 * OnStart records the world rotation, scale and position; each Update then restores those that
 * have changed, except where the matching Enable flag permits the change.
 */
#include "wordpuzzle/StaticItem.h"

#include "engine/scene/Transform.h"

void StaticItem::OnStart() {
  auto& t = transform();
  mOriginRotation = t.rotation();
  mOriginScale = t.lossyScale();
  mOriginPosition = t.position();
}

void StaticItem::Update() {
  auto& t = transform();
  if (!EnableRotate && !(t.rotation() == mOriginRotation)) t.set_rotation(mOriginRotation);
  if (!EnableScale && !(t.lossyScale() == mOriginScale)) {
    // World scale is restored through the local scale, relative to what the parents contribute.
    const engine::Vector3 world = t.lossyScale(), local = t.localScale();
    // For a wanted world scale of 2, a current one of 4 and a local one of 1, the new local scale
    // is 0.5. A current scale of 0 cannot be divided by, so the wanted value is used as it is.
    auto ratio = [](float want, float have, float l) { return have == 0 ? want : l * want / have; };
    t.set_localScale({ratio(mOriginScale.x, world.x, local.x), ratio(mOriginScale.y, world.y, local.y),
                      ratio(mOriginScale.z, world.z, local.z)});
  }
  if (!EnablePosition && !(t.position() == mOriginPosition)) t.set_position(mOriginPosition);
}
