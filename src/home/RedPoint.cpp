/*
 * Decides whether a button's red dot is lit and shows or hides it. A RED_POINT event carrying the
 * component's own condition value leads to Evaluate, which asks IsLit and then calls Show or Hide.
 * IsLit reads the feature models through ObjectManager, and a model that does not exist yet counts
 * as not lit.
 */
#include "home/RedPoint.h"

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "minigames/slotmachine/SlotMachineModel.h"
#include "restaurant/NPCEmployModel.h"
#include "skins/CosplayDataModel.h"
#include "skins/RoleClothModel.h"

namespace {

bool CosplayBoxClaimable(const CosplayDataModel* m) {
  if (!m) return false;
  const CosplayRewardVO* row = m->cosplayRewardDataVO.GetCosplayRewardVOByAreaId(m->cosplayRewardDataVO.cAreaID);
  if (!row) return false;
  // Either of the current area's two rewards, 1 or 2, is enough.
  return m->CheckCosplayRewardComplete(row->areaID, 1, nullptr) || m->CheckCosplayRewardComplete(row->areaID, 2, nullptr);
}

}  // namespace

bool RedPoint::IsLit(RedPointConditionType c) {
  ObjectManager& models = ObjectManager::GetInstance();
  switch (c) {
    case RedPointConditionType::Condition_HasNewNpcSlot: {
      const NPCEmployModel* m = models.npcEmployModel.get();
      return m && (m->HasRedPoint_Activity_newNpc() || m->NpcSlotRedPoint_All());
    }
    case RedPointConditionType::Condition_CosplayBtn:
    // Both conditions share one rule but listen apart: an event with value 2 leaves a dot set to
    // Condition_TopMenuBtn (3) unchanged, so a change must be raised for each.
    case RedPointConditionType::Condition_TopMenuBtn:
      return CosplayBoxClaimable(models.cosplayDataModel.get());
    case RedPointConditionType::Condition_ChangeClothBtn:
      return models.roleClothModel && models.roleClothModel->JudgeHasNewLevelCloth();
    case RedPointConditionType::Condition_SlotMachineBtn:
      return models.slotMachineModel && models.slotMachineModel->JudgeRedPoint();
    default:
      return false;  // the season pass's dot, none and unknown rules
  }
}

void RedPoint::Awake() {
  Orv::EventManager::Instance().AddEventListener(UserEventType::RED_POINT, engine::Bind(this, &RedPoint::JudgeRedPoint));
  if (AwakeJudge) Evaluate();
}

void RedPoint::OnDestroy() {
  Orv::EventManager::Instance().RemoveEventListener(UserEventType::RED_POINT, engine::Bind(this, &RedPoint::JudgeRedPoint));
  if (loader_) loader_->Dispose();
}

void RedPoint::JudgeRedPoint(int, const engine::EventData& data) {
  // A payload without a number reads as -1, which equals none of the conditions (0 to 6).
  if (data.AsInt(-1) != static_cast<int>(condition)) return;
  Evaluate();
}

void RedPoint::Evaluate() {
  if (IsLit(condition)) {
    Show();
  } else {
    Hide();
  }
}

void RedPoint::Show() {
  // An existing dot is just switched on again; an empty handle, also after the dot was destroyed,
  // leads to a new one.
  if (engine::GameObject* dot = _RedPoint.Get()) {
    dot->SetActive(true);
    return;
  }
  engine::GameObject& dot = engine::GameObject::Create("RedPoint", &transform(), true);
  dot.transform().set_localPosition(localPos);
  dot.transform().set_localScale(engine::Vector3::one());
  auto& image = dot.AddComponent<engine::Image>();
  // The dot lies over the button and must not catch the taps meant for it.
  image.raycastTarget = false;
  if (!loader_) loader_ = std::make_unique<ResLoader>();
  if (const engine::Sprite* s = loader_->LoadSync<engine::Sprite>("uimain_redpoint")) image.sprite = *s;
  image.SetNativeSize();
  _RedPoint = engine::Handle<engine::GameObject>(&dot);
}

void RedPoint::Hide() {
  if (engine::GameObject* dot = _RedPoint.Get()) dot->SetActive(false);
}
