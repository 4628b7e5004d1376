/*
 * Draws one staff slot as locked, empty or staffed, and answers taps on it. OnEnter takes the
 * slot's state from the staff model and InitState switches the nodes to match; a newly opened slot
 * is drawn locked first, and PlayUnlock then turns it into an empty one by timers. Tapping the
 * slot hides the hiring screen and has the model open the staff shop, while tapping the lock
 * shakes it and explains the condition. A later NPC_EMPLOY_INFO_Update event reaches UpdateHead,
 * which redraws this slot or just its red point.
 */
#include "restaurant/employ/NpcEmployNpcSlotInfoLogic.h"

#include "characters/ICharacterItem.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "player/LocalizedLang.h"
#include "restaurant/INpcItem.h"
#include "restaurant/NPCEmployModel.h"
#include "restaurant/employ/NpcEmployNpcSlotTableLogic.h"
#include "restaurant/employ/SilhouetteItem.h"
#include "story/views/StoryTools.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "ui/TipViewData.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace tw = engine::tween;

namespace {
NPCEmployModel* SlotCellModel() { return ObjectManager::GetInstance().npcEmployModel.get(); }
void SlotCellShow(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
// Lets the picture's surrounding node be switched together with it; null for a missing component
// or one without a parent.
engine::GameObject* SlotCellParentOf(engine::Component* c) {
  if (!c) return nullptr;
  engine::Transform* p = c->transform().parent();
  return p ? &p->gameObject() : nullptr;
}
// Local positions of direction nodes 1 to 4 in the mirrored layout; entry 0 belongs to node 1.
const engine::Vector3 kSlotCellRightPos[4] = {{225, -119, 0}, {23, -20, 0}, {80, -166, 0}, {3, 0, 0}};
}  // namespace

// The lock is checked first, so a locked slot with NPC 7 is still Lock. An unlocked one is
// Unlock_NoNpc for NPC 0 or below and Unlock_HasNpc for NPC 7.
NpcSlotViewState NpcEmployNpcSlotInfoLogic::StateOf(bool unlocked, int npcId) {
  if (!unlocked) return NpcSlotViewState::Lock;
  return npcId < 1 ? NpcSlotViewState::Unlock_NoNpc : NpcSlotViewState::Unlock_HasNpc;
}

int NpcEmployNpcSlotInfoLogic::TaskDay(int taskId) {
  const ITownTaskVO* row = StaticDataManager::GetInstance().TaskMap.GetItem(taskId);
  return row ? row->Day : kMissingTaskDay;
}

// Returns a text key and its value. For a prosperity slot Param is the value itself, so 3 gives
// "Prosperity_lv_value" with "3"; for a task slot Param is a task id and the value is that task's
// day. Any other condition gives an empty key, which InitState takes as no label.
std::pair<std::string, std::string> NpcEmployNpcSlotInfoLogic::LockLabel(const INPCEmploySlotVO& slot) {
  if (slot.ConditionType == INPCEmploySlotVO::IsUnlockType_Task) return {"Task_Day_value", std::to_string(TaskDay(slot.Param))};
  if (slot.ConditionType == INPCEmploySlotVO::IsUnlockType_Prosperity) return {"Prosperity_lv_value", std::to_string(slot.Param)};
  return {};
}

// Reads Param the same way as LockLabel; any other condition gives an empty text.
std::string NpcEmployNpcSlotInfoLogic::LockToast(const INPCEmploySlotVO& slot) {
  if (slot.ConditionType == INPCEmploySlotVO::IsUnlockType_Prosperity)
    return LocalizedLang::GetUIValueByKey("NPC_EMPLOY_OCC_UnlockSlotTips_Prosperity", {std::to_string(slot.Param)});
  if (slot.ConditionType == INPCEmploySlotVO::IsUnlockType_Task)
    return LocalizedLang::GetUIValueByKey("NPC_EMPLOY_OCC_UnlockSlotTips_Task", {std::to_string(TaskDay(slot.Param))});
  return "";
}

// Falls back to one shared empty slot, so callers can read fields before Data is set. Otherwise
// the reference points into Data and must not outlive it.
const INPCEmploySlotVO& NpcEmployNpcSlotInfoLogic::GetSlotVO() const {
  static const INPCEmploySlotVO kNone;
  return Data ? Data->ncpSlotVO : kNone;
}

// Gives null past the end of the list, so a layout with fewer nodes is skipped rather than read
// out of range.
engine::GameObject* NpcEmployNpcSlotInfoLogic::DirectNode(size_t i) const {
  return i < changeDirectNode.size() ? changeDirectNode[i].Get() : nullptr;
}

void NpcEmployNpcSlotInfoLogic::OnEnter() {
  // Data that was assigned before the cell entered is kept; the view data is asked only when there
  // is none.
  if (!Data) Data = GetViewData<NpcEmployNpcSlotInfoLogicData>();
  if (!Data) Data = std::make_shared<NpcEmployNpcSlotInfoLogicData>();
  AddEventListener(UserEventType::NPC_EMPLOY_INFO_Update, engine::Bind(this, &NpcEmployNpcSlotInfoLogic::UpdateHead));
  const INPCEmploySlotVO& slot = Data->ncpSlotVO;
  if (Data->npcSlotDirect != 0) {
    // Node 0 is mirrored as a whole, while nodes 1 to 4 are moved to their places in the table.
    if (engine::GameObject* n0 = DirectNode(0)) n0->transform().set_localScale({-1, 1, 1});
    for (size_t i = 1; i < 5; ++i)
      if (engine::GameObject* n = DirectNode(i)) n->transform().set_localPosition(kSlotCellRightPos[i - 1]);
  }
  if (engine::GameObject* add = addNode.Get()) add->set_name("addNpcNode_" + std::to_string(slot.Id));
  if (engine::Image* icon = occ_icon.Get())
    if (const engine::Sprite* s = Load<engine::Sprite>("ui_npcEmploy_occ_icon_" + std::to_string(slot.Occupation))) icon->sprite = *s;
  LocalizedLang::SetUITextLocalization(occ_lbName.Get(), "NPC_EMPLOY_OCC_NAME_" + std::to_string(slot.Occupation));
  LocalizedLang::SetUITextLocalization(occ_lbPutNewNpc.Get(), "NPC_EMPLOY_OCC_SlotTips_putNpc");
  LocalizedLang::SetUITextLocalization(occ_lbUnlockTips.Get(), "NPC_EMPLOY_OCC_SlotTips_lock");
  NPCEmployModel* model = SlotCellModel();
  const NpcEmploySlotStateVO st = model ? model->GetOneNpcSlotStateVO(slot.Id) : NpcEmploySlotStateVO{};
  // A new slot is drawn locked even if the model already has it unlocked, since PlayUnlock needs
  // the lock on screen to open it.
  const bool isNew = slot.Id == Data->newNpcSlotID;
  InitState(isNew ? NpcSlotViewState::Lock : StateOf(st.unlock, st.npcID));
  UpdateRedPoint();
  if (isNew) PlayUnlock();
}

void NpcEmployNpcSlotInfoLogic::OnExit() {
  // The unlock timers work on this cell's nodes, so those still waiting are dropped when it
  // leaves.
  Orv::TimeManager::Instance().ClearSchedule(this);
  Orv::BaseViewLogic::OnExit();
}

// Shows the nodes of the given state and hides the rest, then fills in the texts and pictures for
// that state. It can be called again on an open cell, as UpdateHead does after a hire.
void NpcEmployNpcSlotInfoLogic::InitState(NpcSlotViewState s) {
  state = s;
  const bool has = s == NpcSlotViewState::Unlock_HasNpc, empty = s == NpcSlotViewState::Unlock_NoNpc,
             locked = s == NpcSlotViewState::Lock;
  SlotCellShow(SlotCellParentOf(slot_head.Get()), has);
  SlotCellShow(SlotCellParentOf(slot_head_shadow.Get()), !has);
  SlotCellShow(addNode.Get(), empty);
  SlotCellShow(lockNode.Get(), locked);
  if (!replaceBtnList.empty()) SlotCellShow(replaceBtnList[0].Get(), has);
  if (!replaceLbBtnList.empty()) LocalizedLang::SetUITextLocalization(replaceLbBtnList[0].Get(), "NPC_EMPLOY_NpcSlot_Replace");
  SlotCellShow(occ_npcNode.Get(), has);
  if (engine::Text* t = occ_lbPutNewNpc.Get()) t->gameObject().SetActive(empty);
  SlotCellShow(occ_lock.Get(), locked);
  const INPCEmploySlotVO& slot = GetSlotVO();
  NPCEmployModel* model = SlotCellModel();
  // The grey goes by the model, not by the state being drawn: a new slot shown as locked keeps its
  // name colour when the model already has it unlocked. Without a model the name is grey.
  if (engine::Text* name = occ_lbName.Get(); name && !(model && model->isNpcSlotUnlock(slot.Id)))
    name->color = engine::Color(0.761f, 0.804f, 0.827f, 1);
  if (locked) {
    LocalizedLang::SetUITextLocalization(occ_lbUnlockTips.Get(), "NPC_EMPLOY_Requires");
    const auto [key, value] = LockLabel(slot);
    if (!key.empty()) LocalizedLang::SetUITextLocalization(occ_lbUnlockTips2.Get(), key, std::vector<std::string>{value});
    // Only a task-gated slot has a mark beside its requirement.
    if (engine::Image* icon = occ_lockIcon.Get()) icon->gameObject().SetActive(slot.ConditionType == INPCEmploySlotVO::IsUnlockType_Task);
    if (slot.ConditionType == INPCEmploySlotVO::IsUnlockType_Task)
      if (engine::Image* icon = occ_lockIcon.Get()) {
        if (const engine::Sprite* sp = Load<engine::Sprite>("taskicon")) icon->sprite = *sp;
        icon->transform().set_localScale({1, 1, 1});
        for (engine::Component* c : {static_cast<engine::Component*>(icon), static_cast<engine::Component*>(occ_lbUnlockTips2.Get())})
          if (c) {
            engine::Vector3 p = c->transform().localPosition();
            c->transform().set_localPosition({p.x, p.y, 0});
          }
      }
  }
  // The silhouette stands in for the portrait in both the locked and the empty state. It needs
  // exactly two hide nodes, and with any other number it is not set up.
  if (!has && Data && Data->hideNodeList.size() == 2)
    if (SilhouetteItem* sil = slot_head_shadow.Get()) sil->InitData(slot.shadow, Data->hideNodeList[0], Data->hideNodeList[1]);
  if (has && model) {
    // The NPC comes from the model and not from the caller, so a hire must be recorded before this
    // redraw. If the NPC has no row, the portrait, name and time stay as they are.
    const NpcEmploySlotStateVO st = model->GetOneNpcSlotStateVO(slot.Id);
    if (const INpcItem* row = StoryDataManager::GetInstance().NpcMap.GetItem(st.npcID)) {
      if (engine::Image* head = slot_head.Get()) {
        if (const engine::Sprite* sp = Load<engine::Sprite>(row->PicPortrait)) head->sprite = *sp;
        head->transform().set_localScale({1, 1, 1});
      }
      const ICharacterItem* cha = StoryDataManager::GetInstance().GetCharacterById(row->CharacterID);
      if (engine::Text* t = occ_lbNpcName.Get(); t && cha) t->set_text(StoryTools::ParseDialogText(cha->gameName));
      // The bonus is shown as time saved: a buffTime of 30 reads "-30s".
      if (engine::Text* t = occ_lbNpcTime.Get()) t->set_text("-" + std::to_string(row->buffTime) + "s");
    }
  }
}

// Runs in steps: after 0.1 s the clip starts, 0.6 s later the label and state change, and when the
// clip's length is over the lock is hidden. The last two are timed independently from the clip's
// start, so a clip shorter than 0.6 s hides the lock before the label changes.
void NpcEmployNpcSlotInfoLogic::PlayUnlock() {
  Orv::TimeManager& time = Orv::TimeManager::Instance();
  time.Schedule(this, Orv::ScheduleAction::Owned(this, "NpcEmployNpcSlotInfoLogic.Unlock", [this](float) {
    engine::GameObject* n1 = DirectNode(1);
    auto* anim = n1 ? n1->GetComponent<engine::Animation>() : nullptr;
    const engine::AnimationState* clip = anim ? anim->GetState(kUnlockClip) : nullptr;
    if (!clip) return;  // stays locked until the screen opens again
    const float length = clip->length();
    anim->Play(kUnlockClip);
    SlotCellShow(addNode.Get(), true);
    engine::GameObject* effect = nullptr;
    // The effect is cloned beside the lock, under the same parent, so hiding the lock does not
    // hide the effect with it.
    if (lockNodeEffect.Get() && lockNode.Get())
      effect = &engine::Instantiate(*lockNodeEffect.Get(), lockNode->transform().parent(), false);
    if (effect) effect->SetActive(true);
    // A handle is captured rather than the raw pointer, because the clone could be destroyed
    // before the end timer fires.
    engine::Handle<engine::GameObject> effectHandle = effect;
    // Touches are blocked only once the clip is known to exist, and UnlockEnd lifts the block
    // after the clip's length.
    Orv::ViewManager::Instance().SetTouchMaskVisible(true);
    Orv::TimeManager& t = Orv::TimeManager::Instance();
    t.Schedule(this, Orv::ScheduleAction::Owned(this, "NpcEmployNpcSlotInfoLogic.UnlockEnd", [this, effectHandle](float) {
      Orv::ViewManager::Instance().SetTouchMaskVisible(false);
      SlotCellShow(lockNode.Get(), false);
      SlotCellShow(effectHandle.Get(), false);
    }), length, 1, -1);
    t.Schedule(this, Orv::ScheduleAction::Owned(this, "NpcEmployNpcSlotInfoLogic.UnlockLabel", [this](float) {
      SlotCellShow(occ_lock.Get(), false);
      if (engine::Text* lb = occ_lbPutNewNpc.Get()) lb->gameObject().SetActive(true);
      // From here the cell counts as empty, and the red point is checked again for the slot that
      // can now take an NPC.
      state = NpcSlotViewState::Unlock_NoNpc;
      UpdateRedPoint();
    }), 0.6f, 1, -1);
  }), 0.1f, 1, -1);
}

bool NpcEmployNpcSlotInfoLogic::RedPointShown() const { return redPoint.Get() && redPoint->activeSelf(); }

// Creates the mark the first time it is needed and afterwards just switches it on and off. A
// missing model counts as no mark.
void NpcEmployNpcSlotInfoLogic::UpdateRedPoint() {
  NPCEmployModel* model = SlotCellModel();
  const bool on = model && model->NpcSlotRedPoint_Single(GetSlotVO());
  if (!on) {
    SlotCellShow(redPoint.Get(), false);
    return;
  }
  if (!redPoint.Get()) {
    engine::GameObject* n1 = DirectNode(1);
    engine::GameObject& go = engine::GameObject::Create("redPoint");
    go.AddComponent<engine::RectTransform>();
    auto& img = go.AddComponent<engine::Image>();
    if (const engine::Sprite* sp = Load<engine::Sprite>("uimain_redpoint")) {
      img.sprite = *sp;
      img.SetNativeSize();
    }
    // The mark hangs on direction node 1, so it follows that node in the mirrored layout; without
    // that node it hangs on the cell itself.
    go.transform().SetParent(n1 ? &n1->transform() : &gameObject().transform(), false);
    go.transform().set_localPosition({55, 55, 0});
    go.transform().set_localScale({1, 1, 1});
    redPoint = &go;
  }
  redPoint->SetActive(true);
}

// Hides the hiring screen before the shop opens over it. The shop's close control later sends
// State_Show to bring it back, and a hire sends its own event. A cell without its slot view
// ignores the tap.
void NpcEmployNpcSlotInfoLogic::OnClickPutNewNpc() {
  if (!Data || !Data->slotViewLogic) return;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::NPC_EMPLOY_VIEW_EVENT,
                                              static_cast<int>(NpcEmployViewState::State_Hide));
  if (NPCEmployModel* model = SlotCellModel()) model->ShowNpcEmployShopView(GetSlotVO().Occupation, GetSlotVO().Id);
}

void NpcEmployNpcSlotInfoLogic::OnClickLock() {
  engine::Transform* lock = lockNode.Get() ? lockNode->transform().Find("lock") : nullptr;
  if (!lock) return;
  // Swings the lock to 20 degrees, across to -20 and back to 0; the middle turn covers 40 degrees
  // and gets twice the time, so the shake takes 0.05 + 0.1 + 0.05 = 0.2 s.
  tw::Sequence& s = tw::NewSequence();
  s.Append(tw::DOLocalRotate(*lock, {0, 0, 20}, 0.05f).SetEase(tw::Ease::InOutSine));
  s.Append(tw::DOLocalRotate(*lock, {0, 0, -20}, 0.1f).SetEase(tw::Ease::InOutSine));
  s.Append(tw::DOLocalRotate(*lock, {0, 0, 0}, 0.05f).SetEase(tw::Ease::InOutSine));
  s.SetTarget(lock);
  Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(std::make_shared<Orv::TipViewData>(LockToast(GetSlotVO()), 2.0f),
                                                           Orv::ViewManager::ViewLayer::POP, false);
}

void NpcEmployNpcSlotInfoLogic::UpdateHead(int, const engine::EventData& data) {
  const int id = data.AsInt(-1);
  // An event for another slot, or one without an id (read as -1), can still change whether this
  // slot deserves its mark, so the red point alone is refreshed.
  if (id != GetSlotVO().Id) {
    UpdateRedPoint();
    return;
  }
  NPCEmployModel* model = SlotCellModel();
  if (!model || !model->isNpcSlotUnlock(id)) return;
  // The event stands for a hire, so the staffed state is drawn directly and InitState looks up
  // which NPC it is.
  InitState(NpcSlotViewState::Unlock_HasNpc);
  UpdateRedPoint();
  // The new NPC may bring a different bonus, so the table refreshes the time for this slot's map
  // and area.
  if (Data && Data->tableLogic) Data->tableLogic->UpdateNpcTime(GetSlotVO().MapID, GetSlotVO().RangeID);
}
