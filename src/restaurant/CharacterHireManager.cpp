/*
 * Puts the staff of unlocked slots into the town, keeps the bubbles shown over the slots, and
 * starts the dress-up entry guide. UpdateNpc is the main path: the model judges which slots are
 * open, default NPCs are entered into them, and the bodies still lacking are created. Bubbles run
 * from CreateHireBubble through ResetHireBubble to HideAllHireBubble, sharing bubbleList, whose
 * handles are resolved anew at each use. Delayed camera moves are scheduled under the manager, and
 * each clears all of the manager's timers as it fires.
 */
#include "restaurant/CharacterHireManager.h"

#include <cmath>
#include <string>

#include "characters/BubbleViewLogic.h"
#include "characters/CharacterBase.h"
#include "characters/CharacterViewLogic.h"
#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "platform/AnalyticInit.h"
#include "player/ItemDataModel.h"
#include "restaurant/BubbleHireItemLogic.h"
#include "restaurant/INPCEmploySlotVO.h"
#include "restaurant/INpcItem.h"
#include "restaurant/NPCEmployModel.h"
#include "restaurant/NpcManager.h"
#include "restaurant/NpcModel.h"
#include "restaurant/employ/CharacterHireViewLogic.h"
#include "skins/ChangeClothViewLogic.h"
#include "story/VxStoryManager.h"
#include "story/tutorial/GuideData.h"
#include "story/tutorial/GuideManager.h"
#include "tasks/taskline/TownTaskManager.h"
#include "town/TownSlotManager.h"
#include "ui/ViewManager.h"

namespace {
NPCEmployModel* HireStaffModel() { return ObjectManager::GetInstance().npcEmployModel.get(); }
CharacterViewLogic* HireLayer() { return VxStoryManager::Instance().Character(); }
const INpcItem* HireNpcRow(int npcId) { return StoryDataManager::GetInstance().NpcMap.GetItem(npcId); }
// Counts as 0 while the item model does not exist.
int HireItemCount(int id) {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  return items ? items->GetItemNum(id) : 0;
}
}  // namespace

CharacterHireManager& CharacterHireManager::Instance() { return engine::Singleton<CharacterHireManager>::Instance(); }

// Both services are made before the manager, so the reset (newest first) still finds them in the destructor.
CharacterHireManager::CharacterHireManager() {
  Orv::TimeManager::Instance();
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::NPC_EMPLOY_VIEW_EVENT,
      Orv::EventListener::Owned(this, "CharacterHireManager.View",
                                [this](int tag, const engine::EventData& d) { OnEmployViewEvent(tag, d); }));
}

CharacterHireManager::~CharacterHireManager() {
  // Owner and name must stay equal to those given in the constructor; the callable is left empty
  // here, so it plays no part in finding the listener.
  Orv::EventManager::Instance().RemoveEventListener(
      UserEventType::NPC_EMPLOY_VIEW_EVENT, Orv::EventListener::Owned(this, "CharacterHireManager.View", {}));
  Orv::TimeManager::Instance().ClearSchedule(this);
}

void CharacterHireManager::OnEmployViewEvent(int, const engine::EventData&) {
  // The event refreshes the bubbles only while the hire view is open.
  if (CharacterHireViewLogic::Current()) ResetHireBubble();
}

// The order matters: slots opened by the task check can receive their default NPC in the second
// step, and the third creates the bodies for slots that are unlocked by then.
void CharacterHireManager::UpdateNpc(int source) {
  Orv::CallTrace::Record("CharacterHireManager.UpdateNpc(" + std::to_string(source) + ")");
  if (NPCEmployModel* model = HireStaffModel()) model->JudgeUnlockNpcSlot_Task(false);
  UnlockNpcAndSlot_ByCharacter();
  UpdateNpcEmployCreate(source);
}

void CharacterHireManager::UnlockNpcAndSlot_ByCharacter() {
  Orv::CallTrace::Record("CharacterHireManager.UnlockNpcAndSlot_ByCharacter");
  NPCEmployModel* model = HireStaffModel();
  if (!model) return;
  for (const auto& town : model->GetNPCSlotData())
    for (auto it = town.rbegin(); it != town.rend(); ++it)
      if ((*it)->DefaultNpcId >= 1) GetNPCEmploySlotVoByCharacterID(**it);
}

// Returns nothing despite its name: it enters the default NPC into a slot that is already unlocked
// and leaves a locked one alone.
void CharacterHireManager::GetNPCEmploySlotVoByCharacterID(const INPCEmploySlotVO& slot) {
  NPCEmployModel* model = HireStaffModel();
  if (model && model->GetOneNpcSlotStateVO(slot.Id).unlock) model->SetNpcSlotUnlock(slot.Id, true, slot.DefaultNpcId);
}

// Creates a body for each unlocked slot's default NPC that has none yet, then may move the camera
// to the newcomer. `source` affects that camera move and the trace, not which NPCs are made.
void CharacterHireManager::UpdateNpcEmployCreate(int source) {
  Orv::CallTrace::Record("CharacterHireManager.UpdateNpcEmployCreate(" + std::to_string(source) + ")");
  // Holds a CharacterID, not an NPC id, whatever its name suggests. Both members restart here, so
  // they describe this pass alone.
  firstNpcID = 0;
  unloackNum = 0;
  NPCEmployModel* model = HireStaffModel();
  if (!model) return;
  CharacterViewLogic* layer = HireLayer();
  for (const auto& town : model->GetNPCSlotData()) {
    for (auto it = town.rbegin(); it != town.rend(); ++it) {
      const INPCEmploySlotVO& slot = **it;
      if (slot.DefaultNpcId <= 0) continue;
      const NpcEmploySlotStateVO state = model->GetOneNpcSlotStateVO(slot.Id);
      const INpcItem* row = HireNpcRow(slot.DefaultNpcId);
      if (!row) {
        engine::Debug::LogWarning("NpcSlot: slot " + std::to_string(slot.Id) + " names default NPC " +
                                  std::to_string(slot.DefaultNpcId) + ", which NpcList lacks");
        continue;
      }
      // An NPC whose body is already in the town is skipped, so calling this again makes no second
      // body and does not raise the count.
      if ((layer && layer->GetNpcCharacterById(row->CharacterID)) || !state.unlock) continue;
      // Without its clothes resources the character is not created or counted. It still has no
      // body, so a later pass tries it again.
      if (!ChangeClothViewLogic::HaveHotClothRes(row->CharacterID)) {
        engine::Debug::LogError("创建换装角色时热更新没有完成！chaID:" + std::to_string(row->CharacterID));
        continue;
      }
      if (firstNpcID == 0) firstNpcID = row->CharacterID;
      ++unloackNum;
      if (NpcModel* npcs = ObjectManager::GetInstance().npcModel.get()) npcs->UnlockNpc(row->id);
      NpcManager::Instance().AddServiceNpc(slot.RangeID, row->id, true);
      engine::Debug::Log("创建换装角色成功！chaID:" + std::to_string(row->CharacterID));
    }
  }
  // When the guide's conditions hold, the pass ends here and leaves the camera alone.
  if (IsTriggerGuide(false)) return;
  // The camera moves only for a single newcomer and source 0. Two slots opened together give a
  // count of 2, and the view stays where it is.
  if (unloackNum != 1 || source != 0 || firstNpcID < 1) return;
  // Copied for the timer, as another pass within the half second would overwrite firstNpcID.
  const int chaId = firstNpcID;
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "CharacterHireManager.Focus", [this, chaId](float) {
    Orv::TimeManager::Instance().ClearSchedule(this);
    CharacterViewLogic* l = HireLayer();
    // The body is looked up again by id when the timer fires, because it may have left the town
    // since; then nothing is focused.
    if (CharacterBase* body = l ? l->GetNpcCharacterById(chaId) : nullptr)
      TownSlotManager::Instance().FocusToTarget(&body->gameObject(), 0.7f, {}, engine::tween::Ease::OutCirc);
  }), 0.5f, 1, -1);
}

// Decides by area and task progress whether the dress-up guide is due. In area 5 with 2 of 6 tasks
// done it is due until "Guide_5_023" is finished; in area 12 with the same progress it is due even
// after that. With 0 or all 6 done, only isGuide together with an unfinished guide makes it due,
// from area 3 on. Before the static data has loaded the answer is false.
bool CharacterHireManager::IsTriggerGuide(bool isGuide) {
  const bool loaded = StaticDataManager::GetInstance().IsLoadFinish();
  if (!loaded) return false;
  const TownTaskManager& tasks = TownTaskManager::Instance();
  const int area = tasks.GetTaskInArea();
  const bool finished = GuideManager::Instance().mGuideModel.IsFinish("Guide_5_023");
  const std::vector<int32_t> progress = tasks.GetAreaTaskProgress();
  // A progress list that is too short reads as 0 done, which fails both progress tests below.
  const int done = progress.size() > 0 ? progress[0] : 0;
  const int total = progress.size() > 1 ? progress[1] : 0;
  engine::Debug::Log(std::string("isLoadFinish:") + (loaded ? "True" : "False") + "-:" + std::to_string(area) +
                     "-isGuide:" + (finished ? "True" : "False"));
  if (area >= 3 && isGuide && !finished) return true;
  if (area >= 3 && area <= 9 && done >= 1 && done != total) return !finished;
  if (area >= 10 && done >= 1 && done != total) return true;
  return false;
}

// Makes sure the heroine is in the town, then after a second halts her, focuses on her and
// announces the new function.
void CharacterHireManager::PlayDressUpEntryGuide(bool isGuide) {
  Orv::CallTrace::Record(std::string("CharacterHireManager.PlayDressUpEntryGuide(") + (isGuide ? "True" : "False") + ")");
  if (!IsTriggerGuide(isGuide)) return;
  CharacterViewLogic* layer = HireLayer();
  CharacterBase* heroine = layer ? layer->GetCharacterById(kHeroineId) : nullptr;
  if (!heroine) {
    VxStoryManager::Instance().FirstAddCharacter();
    // The layer is fetched again too, since it may have been null before FirstAddCharacter ran.
    layer = HireLayer();
    heroine = layer ? layer->GetCharacterById(kHeroineId) : nullptr;
  }
  if (!heroine) {
    engine::Debug::LogError("创建海岛爱丽丝错误！不执行换装入口引导！");
    return;
  }
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "CharacterHireManager.Guide", [this](float) {
    Orv::TimeManager::Instance().ClearSchedule(this);
    CharacterViewLogic* l = HireLayer();
    // Looked up afresh after the delay rather than captured as a pointer; if she is gone by then,
    // the guide does not start.
    CharacterBase* her = l ? l->GetCharacterById(kHeroineId) : nullptr;
    if (!her) return;
    her->SetAngle(180);
    her->StopAI();
    TownSlotManager::Instance().FocusToTarget(&her->gameObject(), 0.5f, {}, engine::tween::Ease::OutCirc);
    // Set before the event goes out, so a listener can already read which character the guide is
    // about.
    GuideChaId = kHeroineId;
    Orv::EventManager::Instance().DispatchEvent(UserEventType::GUIDE_OPEN_NEW_FUNCTION,
                                                static_cast<int>(GuideNewFunctionType::DressupEntry));
  }), 1.0f, 1, -1);
}

void CharacterHireManager::OpenCharacterHireView(std::shared_ptr<CharacterHireViewData> data) {
  Orv::ViewManager::Instance().ShowView<CharacterHireViewLogic>(std::move(data), Orv::ViewManager::ViewLayer::NORMAL, false);
}

void CharacterHireManager::CreateHireBubble() {
  // Drops only the handles. Returning bubbles to the layer, and their NPCs to work, is the task of
  // HideAllHireBubble.
  bubbleList.clear();
  NPCEmployModel* model = HireStaffModel();
  BubbleViewLogic* layer = VxStoryManager::Instance().Bubble();
  if (!model || !layer) return;
  for (const auto& town : model->GetNPCSlotData()) {
    for (int i = static_cast<int>(town.size()) - 1; i >= 0; --i) {
      BubbleHireItemLogic* bubble = layer->CreateHireBubble();
      if (!bubble) continue;
      // The index counts within one town, so two towns of three slots both add 2, 1 and 0; the
      // suffix alone does not identify a slot.
      bubble->gameObject().set_name(bubble->gameObject().name() + std::to_string(i));
      BubbleHireItemData data;
      data.NpcEmploySlotVO = town[i];
      data.BubbleType = 0;
      // Must precede UpdateView, which returns at once while Data holds no slot.
      bubble->SetData(data);
      bubble->UpdateView();
      bubbleList.emplace_back(bubble);
    }
  }
  // Waits until the list is complete, as bubbles are compared pair by pair.
  CheckForProximity();
}

// UpdateView also takes hold of an NPC hired since the last refresh and halts it, so positions can
// differ and the spacing is checked again.
void CharacterHireManager::ResetHireBubble() {
  for (const auto& h : bubbleList)
    if (BubbleHireItemLogic* b = h.Get()) b->UpdateView();
  CheckForProximity();
}

void CharacterHireManager::HideAllHireBubble(bool isAni) {
  BubbleViewLogic* layer = VxStoryManager::Instance().Bubble();
  // The list is emptied before the bubbles are handed back, so the manager no longer refers to
  // them while the layer collects them.
  const std::vector<engine::Handle<BubbleHireItemLogic>> shown = std::move(bubbleList);
  bubbleList.clear();
  for (const auto& h : shown) {
    BubbleHireItemLogic* b = h.Get();
    if (!b) continue;
    // Comes before collecting, while the bubble still has its Character and slot; the null row
    // lets it find the NPC from that slot. This happens even when there is no bubble layer.
    b->PlayCharacterAI(nullptr);
    if (layer) layer->CollectHireBubble(b, isAni);
  }
}

namespace {
// A bubble without character stands at its slot's way point, so that point (in the town's space, as the
// characters' positions are) is its place; the bubble object itself lives in the canvas's space.
engine::Vector3 HireBubblePlace(const BubbleHireItemLogic& b) {
  if (CharacterBase* c = b.Character.Get()) return c->transform().position();
  return b._initBubblePos;
}
// Moves the character, not the bubble, which follows through its own per-frame check. A bubble
// without character keeps to its way point.
void HireNudge(BubbleHireItemLogic& b, float dx) {
  CharacterBase* c = b.Character.Get();
  if (!c) return;
  engine::Vector3 p = c->transform().position();
  p.x += dx;
  c->transform().set_position(p);
}
}  // namespace

void CharacterHireManager::CheckForProximity() {
  for (const auto& ha : bubbleList) {
    // Both loops cover the whole list, so each pair comes up twice, once from either side.
    for (const auto& hb : bubbleList) {
      BubbleHireItemLogic* a = ha.Get();
      BubbleHireItemLogic* b = hb.Get();
      if (!a || !b || a == b) continue;
      // Read anew for each pair, so shifts made for earlier pairs count here.
      const engine::Vector3 pa = HireBubblePlace(*a), pb = HireBubblePlace(*b);
      const float dx = pa.x - pb.x, dy = pa.y - pb.y, dz = pa.z - pb.z;
      if (std::sqrt(dx * dx + dy * dy + dz * dz) > kProximity) continue;
      HireNudge(*a, pa.x > pb.x ? kNudge : -kNudge);
      HireNudge(*b, kNudge);
    }
  }
}

// Keeps at most one character marked as showing clothes. The former one gets its small icon back,
// looked up both among the figures and among the NPC bodies, since the id may belong to either. An
// id of 0 or less means none was marked.
void CharacterHireManager::SetShowClothingChaId(int chaId) {
  if (chaId == ShowClothingChaId) return;
  if (ShowClothingChaId > 0) {
    if (CharacterViewLogic* layer = HireLayer()) {
      if (CharacterBase* figure = layer->GetCharacterById(ShowClothingChaId)) figure->ShowDressIcon_SmallIcon();
      if (CharacterBase* body = layer->GetNpcCharacterById(ShowClothingChaId)) body->ShowDressIcon_SmallIcon();
    }
  }
  ShowClothingChaId = chaId;
}

// Builds the report for opening the hire view from the current model values. With no employ model,
// the slot id is 0 and the list of empty slots is an empty string, so the keys are present in
// either case.
std::string CharacterHireManager::OpenEventJson(int way) {
  NPCEmployModel* model = HireStaffModel();
  engine::json::Value params = engine::json::Value::object();
  params["interface_open_id"] = 1;
  params["interface_open_way"] = way;
  params["interface_open_slot_id"] = model ? model->getLastUnlockNpcSlotID().second : 0;
  params["interface_open_slot_empty"] = model ? model->getUnlockNoNpcIDString() : std::string();
  // Item 1001 is reported as the coins and item 1004 as the diamonds.
  params["interface_open_coin_number"] = HireItemCount(1001);
  params["interface_open_diamonds_num"] = HireItemCount(1004);
  return engine::json::Dump(params);
}

void CharacterHireManager::Event_Open_Close(int, int, int way) { AnalyticInit::OnEvent("g_NPCEmployee", OpenEventJson(way)); }
