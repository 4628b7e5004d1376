#pragma once
// The skin button over a slot ("CosplayPosImage"), pooled by the slot manager. In skin mode it shows the
// slot type's icon "ui_cosplay_qipao_<type>" on a background that tells whether a won skin waits to be
// revealed, and a tap opens the slot's skin chooser; in to-task mode it shows the task's icon (clearing
// spot, a slot with more than two skins, or a star) and a tap hands the task to the task panel.
#include <cstdint>
#include <memory>
#include <string>

#include "boot/res/ResLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "town/PolygonTouchMono.h"
#include "town/TownMarkPlacement.h"

class ITownSlotItem;

class SlotCosplayBtnTouch : public PolygonTouchMono {
 public:
  static constexpr const char* IconFileNamePre = "ui_cosplay_qipao_";

  engine::Handle<engine::SpriteRenderer> spriteRender;
  engine::Handle<engine::SpriteRenderer> spriteBG;
  engine::Handle<engine::SpriteRenderer> spriteToTask;
  std::string normalSprite, newcosplaySprite;
  std::string clearSprite, starSprite, boxSprite;
  engine::Handle<engine::GameObject> toTaskObj, cosplayObj;
  ITownSlotItem* slot_item = nullptr;
  int32_t taskID = -1;
  std::unique_ptr<ResLoader> m_resLoader;

  void initData() override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  void OnTouchCancel() override { isSelected = false; }
  void OnTouchMove() override {}
  // The icon a to-task button shows for a slot: the clearing icon for the cleaning spots 2901 to 2916,
  // the box for a slot with more than two skins, the star otherwise.
  std::string ToTaskIcon(int32_t slotId) const;
  // The two halves of the pop: the hand-over to the task panel at its top, the chooser at its end.
  void AtPopTop();
  void AtPopEnd();
  // While its slot's point is in the town camera's view, the button is kept whole on the screen: moved
  // off its place over the slot just far enough that its pictures end kEdgeMargin (design pixels) inside
  // the view's edges; back at its place once it fits there again. A slot out of view keeps its button.
  // Inside the view it keeps out of the home screen's buttons too (a button is drawn over the town and
  // would hide it): moved up, or sideways where that is the shorter way, just clear of each it meets, and
  // off the lock signs and the buttons of lower slot ids (TownMarkPlacement's order).
  static constexpr float kEdgeMargin = 8;
  void LateUpdate() override;

  YELVO_FIELDS(SlotCosplayBtnTouch, PolygonTouchMono, spriteRender, spriteBG, spriteToTask, normalSprite,
               newcosplaySprite, clearSprite, starSprite, boxSprite, toTaskObj, cosplayObj)

 protected:
  void OnDestroy() override;

 private:
  void UpdateIcon();
  TownMarkPlacement placement_;  // its place over the slot, as the slot manager set it, and where it is drawn
};
