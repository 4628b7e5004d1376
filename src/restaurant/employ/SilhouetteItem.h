#pragma once
// A filled image showing a silhouette (or portrait) that is cut off where it passes one of two hide
// points, so that it seems to slide behind a window's edges: point 1 on the high side (right or top),
// point 2 on the low side. Given the same point twice, the window is symmetric about 0 (-c to c).
//
// Each frame after the object started, while isRunUpdate and active, the fill follows the object's own
// world coordinate on the axis: wholly outside the window nothing shows, crossing point 1 the image fills
// from its low side, crossing point 2 from its high side, wholly inside it is whole. The outside and inside
// cases write the image only when its fill changes. All silhouettes load through one shared loader, made
// by the first one that starts (the engine reset drops it).
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

class ResLoader;

class SilhouetteItem : public engine::Component {
 public:
  engine::Handle<engine::Image> mainImg;
  engine::Handle<engine::Transform> hidePoint_1, hidePoint_2;
  float hide_XY_1 = 0, hide_XY_2 = 0;
  float curSriteRenderHalfScal = 0.5f;
  bool isHorizontal = true;
  float XY_Max = 0, XY_Min = 0;
  float tempFlot = 0;
  std::string curSpriteName;
  bool isRunUpdate = true;

  static std::unique_ptr<ResLoader> resLoader;
  static void ResetShared();

  // A null point keeps the one the silhouette has.
  void InitData(const std::string& spriteName, engine::Transform* point1, engine::Transform* point2);
  void InitSprite();
  void Reset();
  // The frame's fill step (Update calls it).
  void Step();

  YELVO_FIELDS(SilhouetteItem, engine::Component, hidePoint_1, hidePoint_2, curSriteRenderHalfScal, isHorizontal,
               isRunUpdate)

 protected:
  void Start() override;
  void Update() override;

 private:
  float Axis(const engine::Transform& t) const;
};
