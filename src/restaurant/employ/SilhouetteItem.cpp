/*
 * Cuts an image by changing its fill as it moves past two stored edges. Reset reads the edges from
 * the hide points and Step compares the object's position with them each frame, so a hide point
 * that moves later has no effect until the next Reset.
 */
#include "restaurant/employ/SilhouetteItem.h"

#include "boot/res/ResLoader.h"
#include "engine/scene/GameObject.h"

std::unique_ptr<ResLoader> SilhouetteItem::resLoader;

void SilhouetteItem::ResetShared() { resLoader.reset(); }

float SilhouetteItem::Axis(const engine::Transform& t) const {
  const engine::Vector3 p = t.position();
  return isHorizontal ? p.x : p.y;
}

void SilhouetteItem::Start() {
  mainImg = gameObject().GetComponent<engine::Image>();
  if (!resLoader) resLoader = std::make_unique<ResLoader>();
  InitSprite();
}

void SilhouetteItem::Update() { Step(); }

void SilhouetteItem::InitData(const std::string& spriteName, engine::Transform* point1, engine::Transform* point2) {
  curSpriteName = spriteName;
  if (point1) hidePoint_1 = point1;
  if (point2) hidePoint_2 = point2;
  InitSprite();
}

void SilhouetteItem::InitSprite() {
  engine::Image* img = mainImg.Get();
  // Before Start there is no image or loader, so a name given early by InitData waits in
  // curSpriteName until Start calls this again.
  if (img && !curSpriteName.empty() && resLoader) {
    if (const engine::Sprite* s = resLoader->LoadSync<engine::Sprite>(curSpriteName)) img->sprite = *s;
  }
  Reset();
}

void SilhouetteItem::Reset() {
  engine::Transform* p1 = hidePoint_1.Get();
  engine::Transform* p2 = hidePoint_2.Get();
  if (!p1 || !p2) return;
  hide_XY_1 = Axis(*p1);
  hide_XY_2 = Axis(*p2);
  // A shared point at 3 gives edges 3 and -3, and a half size of 0.5 widens the limits to 3.5 and
  // -3.5.
  if (p1 == p2) hide_XY_2 = -hide_XY_2;
  XY_Max = hide_XY_1 + curSriteRenderHalfScal;
  XY_Min = hide_XY_2 - curSriteRenderHalfScal;
}

void SilhouetteItem::Step() {
  engine::Image* img = mainImg.Get();
  if (!isRunUpdate || !img || !gameObject().activeInHierarchy()) return;
  const float p = Axis(transform());
  tempFlot = p;
  const float h = curSriteRenderHalfScal;
  if (p > XY_Max || p < XY_Min) {
    if (img->fillAmount() != 0) img->set_fillAmount(0);
  } else if (p + h >= hide_XY_1) {
    img->fillOrigin = 0;
    // With limit 3.5, position 2.8 leaves a fill of 0.7.
    img->set_fillAmount(XY_Max - p);
  } else if (p - h <= hide_XY_2) {
    img->fillOrigin = 1;
    img->set_fillAmount(p - XY_Min);
  } else if (img->fillAmount() != 1) {
    img->set_fillAmount(1);
  }
}
