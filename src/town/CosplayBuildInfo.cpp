/*
 * Ties one town slot to its build button and keeps the two in step. SetDataByTransform stores the
 * slot id, finds the button and its digits and does a first refresh; Update then repeats the
 * refresh at intervals. A refresh has two halves that read the slot's record anew from the town
 * model: UpdateView shows the state, UpdateData completes a build whose time has run out. PlayAnim
 * stands apart from the timer and needs just the Animation and the clip names.
 */
#include "town/CosplayBuildInfo.h"

#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Time.h"
#include "engine/render/LayerMask.h"
#include "engine/tween/Tweens.h"
#include "story/tutorial/GuideManager.h"
#include "town/SlotBuildBtnTouch.h"
#include "town/TownModel.h"
#include "ui/SpriteNumberLogic.h"

namespace {
// Walks down the whole subtree because children don't take over the layer of their parent.
void SetLayerDeep(engine::GameObject& go, int layer) {
  go.set_layer(layer);
  for (const auto& c : go.children()) SetLayerDeep(*c, layer);
}
}  // namespace

TownSlotVO* CosplayBuildInfo::Record() const { return ObjectManager::GetInstance().townModel->GetSlotVOById(slotId); }

void CosplayBuildInfo::SetDataByTransform(int32_t id) {
  slotId = id;
  engine::GameObject* node = TouchNode.Get();
  SlotBuildBtnTouch* btn = node ? node->GetComponent<SlotBuildBtnTouch>() : GetComponentInChildren<SlotBuildBtnTouch>(true);
  m_slotBuildBtnTouch = btn;
  if (btn) {
    btn->cosplayBuildInfo = this;
    // The anchor's name finds the slot row when it carries the row's name; otherwise the timer's slot does.
    if (!btn->slot_item) btn->slot_item = StoryDataManager::GetInstance().GetSlotById(id);
    btn->slotID = id;
    if (engine::GameObject* digits = btn->SpriteNumber.Get()) m_numLogic = digits->GetComponent<Orv::SpriteNumberLogic>();
  }
  if (Orv::SpriteNumberLogic* n = m_numLogic.Get()) n->setSortingLayerAndOrder("UI", 0);
  // Data goes before view here: a build whose time is already up is completed first, and
  // UpdateView then reads the record as that left it.
  UpdateData();
  UpdateView();
}

void CosplayBuildInfo::Update() {
  // The frame time is added after the test, and the test is strict. With an interval of 1 and
  // frames of 0.25 s, the sum is 1.0 at the fifth call, which isn't enough, and the sixth call
  // refreshes at 1.25.
  if (m_time_interval > BUILD_UPDATA_FRAME) {
    UpdateView();
    UpdateData();
    m_time_interval = 0;
  }
  m_time_interval += engine::Time::deltaTime();
}

std::string CosplayBuildInfo::TimeText(int64_t remaining) {
  // For whole seconds this is the same limit as the 3600 in TimeScale, so change both together or
  // the longer text loses its smaller scale.
  return Orv::TimeManager::GetSecondString(remaining, remaining > 3599);
}

void CosplayBuildInfo::UpdateView() {
  const TownSlotVO* vo = Record();
  if (!vo) return;
  if (SlotBuildBtnTouch* btn = m_slotBuildBtnTouch.Get()) btn->setBuildType(vo->BuildStatus);
  Orv::SpriteNumberLogic* digits = m_numLogic.Get();
  // The button has been told the status by now, whatever it is; the digits are drawn just for a
  // running build.
  if (vo->BuildStatus != SlotBuildStatus::SBS_BUILDING || !digits) return;
  const int64_t remaining = ObjectManager::GetInstance().townModel->GetCompleteTime(slotId);
  digits->setString(TimeText(remaining), engine::Color::white());
  const float s = TimeScale(remaining);
  digits->setScale(s, s, 1);
  digits->setSortingLayerAndOrder("UI", 0);
  // A tutorial draws the digits over its own overlay; otherwise they belong to the town's camera.
  if (!GuideManager::Instance().IsPlayGuide()) SetLayerDeep(digits->gameObject(), engine::LayerMask::NameToLayer("TownView"));
}

void CosplayBuildInfo::UpdateData() {
  const TownSlotVO* vo = Record();
  if (!vo || vo->BuildStatus != SlotBuildStatus::SBS_BUILDING) return;
  TownModel& town = *ObjectManager::GetInstance().townModel;
  if (town.GetCompleteTime(slotId) <= 0) town.CompleteBuilding(slotId);
}

void CosplayBuildInfo::PlayAnim(int index, std::function<void()> end) {
  engine::Animation* anim = Animation.Get();
  engine::AnimationClip* clip = nullptr;
  if (anim && index >= 0 && index < static_cast<int>(AnimationClips.size())) clip = anim->GetClip(AnimationClips[index]);
  if (!clip) {
    // A missing Animation, an index out of range and an unknown clip name end up here, so a
    // caller's chain goes on without the clip.
    if (end) end();
    return;
  }
  anim->Play(AnimationClips[index]);
  if (end) engine::tween::DelayedCall(clip->length, std::move(end), true).SetLink(&gameObject());
}
