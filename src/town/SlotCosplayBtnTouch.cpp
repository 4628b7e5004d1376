/*
 * Drives the skin button from press to hand-over. initData looks up the slot and draws the face
 * for the slot manager's current mode. A press is accepted in OnTouchDown, and OnTouchUp turns it
 * into a short pop whose two callbacks do the real work: AtPopTop serves to-task mode and AtPopEnd
 * serves skin mode. isSelected carries the press to its release, and isAnimation blocks new
 * presses until the pop has ended. LateUpdate places the button separately from all this.
 */
#include "town/SlotCosplayBtnTouch.h"

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "engine/tween/Tweens.h"
#include "home/MainUIButtonLogic.h"
#include "skins/CosplayChoose_PreviewOwn.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/CosplayDataModel.h"
#include "story/VxStoryManager.h"
#include "story/tutorial/GuideManager.h"
#include "tasks/panel/Glinting.h"
#include "town/ITownSlotItem.h"
#include "town/TownMarkPlacement.h"
#include "town/TownSlotHandles.h"
#include "town/TownSlotManager.h"

namespace {
SlotManagerMode Mode() { return TownSlotManager::Instance().getCosplayMode(); }
}  // namespace

void SlotCosplayBtnTouch::initData() {
  isSelected = false;
  slot_item = StoryDataManager::GetInstance().GetSlotById(slotID);
  // The loader is made once and kept when initData runs again. It has to exist before UpdateIcon,
  // which uses it without a check.
  if (!m_resLoader) m_resLoader = std::make_unique<ResLoader>();
  UpdateIcon();
}

void SlotCosplayBtnTouch::OnDestroy() {
  if (m_resLoader) m_resLoader->ReleaseAllRes();
}

std::string SlotCosplayBtnTouch::ToTaskIcon(int32_t slotId) const {
  // The range is tested first, so 2905 gets the clearing icon however many skins it lists.
  // Elsewhere two rows, or no list at all, still give the star; the third row brings the box.
  if (slotId >= 2901 && slotId <= 2916) return clearSprite;
  const auto* rows = StoryDataManager::GetInstance().GetCosplayListBySlotId(slotId);
  return rows && rows->size() > 2 ? boxSprite : starSprite;
}

void SlotCosplayBtnTouch::UpdateIcon() {
  // Both faces are hidden first, so a button drawn earlier in the other mode doesn't show two at
  // once.
  if (engine::GameObject* g = toTaskObj.Get()) g->SetActive(false);
  if (engine::GameObject* g = cosplayObj.Get()) g->SetActive(false);
  if (Mode() == SlotManagerMode::SMM_TOTASK) {
    if (engine::GameObject* g = toTaskObj.Get()) g->SetActive(true);
    if (engine::SpriteRenderer* r = spriteToTask.Get()) {
      const engine::Sprite icon(ToTaskIcon(slotID));
      r->sprite = icon;
      // Pixels become world units at 100 to one: a 120 by 90 icon is drawn 1.2 by 0.9. An unknown
      // sprite leaves the old size.
      if (icon.IsKnown()) r->set_size(icon.size() / 100.0f);
    }
    return;
  }
  if (engine::GameObject* g = cosplayObj.Get()) g->SetActive(true);
  if (slot_item) {
    const std::string name = IconFileNamePre + std::to_string(static_cast<int>(slot_item->slotType));
    if (m_resLoader->LoadSync<engine::Sprite>(name))
      if (engine::SpriteRenderer* r = spriteRender.Get()) {
        r->sprite = {};
        r->sprite = engine::Sprite(name);
      }
  }
  const CosplayDataModel& skins = *ObjectManager::GetInstance().cosplayDataModel;
  bool waiting = false;
  if (const std::vector<int32_t>* owned = skins.GetSlotCosplayIds(slotID))
    for (int id : *owned)
      if (!skins.GetCosplayAnimState(slotID, id)) waiting = true;
  if (engine::SpriteRenderer* bg = spriteBG.Get()) bg->sprite = engine::Sprite(waiting ? newcosplaySprite : normalSprite);
}

void SlotCosplayBtnTouch::LateUpdate() {
  TownMarkPlacement::Rules rules;
  rules.order = TownMarkPlacement::Order::SlotButton;
  rules.id = slotID;
  rules.marginPixels = kEdgeMargin;
  rules.keepInView = true;
  rules.spritesOnly = true;
  // The scene events' bubbles (and the staff spots') stand on their spots: a button under or by one would
  // read as one mark with it, whatever the zoom, so it keeps off them.
  rules.clearOfStaffSpots = true;
  placement_.Place(gameObject(), rules);
}

void SlotCosplayBtnTouch::OnTouchDown() {
  const SlotManagerMode m = Mode();
  if (m != SlotManagerMode::SMM_COSPLAY && m != SlotManagerMode::SMM_TOTASK) return;
  if (VxStoryManager::Instance().isStorying || GuideManager::Instance().IsPlayGuide() || isAnimation) return;
  isSelected = true;
}

void SlotCosplayBtnTouch::OnTouchUp() {
  if (!isSelected) return;
  isSelected = false;
  if (MainUIButtonLogic::IsMutipleTouch()) return;
  // Must come before the scale is read: a running tween is brought to its end, so the pop starts
  // from and returns to the resting scale instead of one caught halfway.
  engine::tween::DOKill(transform(), true);
  isAnimation = true;
  const engine::Vector3 s = transform().localScale();
  // The callbacks hold a handle, not the bare pointer, because the button can be gone before they
  // run.
  const engine::Handle<SlotCosplayBtnTouch> self(this);
  engine::tween::Sequence& seq = engine::tween::NewSequence();
  seq.Append(engine::tween::DOScale(transform(), engine::Vector3{s.x * 1.1f, s.y * 1.1f, s.z * 1.1f}, 0.1f));
  seq.AppendCallback([self] {
    if (SlotCosplayBtnTouch* me = self.Get()) me->AtPopTop();
  });
  seq.Append(engine::tween::DOScale(transform(), s, 0.1f));
  seq.AppendCallback([self] {
    if (SlotCosplayBtnTouch* me = self.Get()) me->AtPopEnd();
  });
  seq.SetLink(&gameObject());
}

void SlotCosplayBtnTouch::AtPopTop() {
  if (Mode() != SlotManagerMode::SMM_TOTASK) return;
  // Set before the dispatch, so that listeners find the right task during the event.
  Glinting::taskID = taskID;
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::SLOTCOSPLAY_TOTASK);
}

void SlotCosplayBtnTouch::AtPopEnd() {
  // Cleared before the mode check, so the button takes presses again even if the mode changed
  // during the pop.
  isAnimation = false;
  if (Mode() != SlotManagerMode::SMM_COSPLAY) return;
  // The slot's handler may ask for a preview of the first owned skin not yet revealed (10000); a slot
  // without handler answers 0.
  int answer = 0;
  if (slot_item) {
    const HandleArg v = TownSlotSpecialHandle::ExecuteHandleRetT(slotID, HandleKind::Int, HandleArgs{0, 0, 0});
    if (const int* n = std::get_if<int>(&v)) answer = *n;
  }
  auto data = std::make_shared<CosplayChoose_PreviewOwn>();
  data->isFocus = false;
  data->slotId = slotID;
  data->openType = 3;
  data->previewCosplayId = answer == 10000 ? 10000 : -1;
  data->isClickPreview = true;
  CosplayChoseViewLogic::Open(data);
}
