/*
 * Carries out the cleaning and piece-removal steps that stories and tasks ask of ground slots.
 * ExecuteCreate reads its meaning from the number of arguments: none replays what is stored, three
 * carry a story's command, and the cleaning handler also takes one to open an area. Handlers stamp
 * the slot's record with a task, hand the change to the slot manager or the town model, and then
 * have it played. Playing can look handlers up again and re-point slotId, so the code either
 * blocks that with isExecuting or works on a local copy of the slot.
 */
#include "town/handles/TownClearHandles.h"

#include "core/CallTrace.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "engine/text/NumberFormat.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/ITownMapArea.h"
#include "town/ITownSlotItem.h"
#include "town/TownMapCtrl.h"
#include "town/TownModel.h"
#include "town/TownSlotManager.h"

namespace {
std::string CmdText(SlotAtionCmd c) { return std::to_string(static_cast<int>(c)); }
}  // namespace

std::unique_ptr<SpecialHandleBase> SpecialHandle_TownClear::Make(int slotId) {
  auto h = std::make_unique<SpecialHandle_TownClear>(slotId);
  h->SetMultiSlot(true);
  h->AddSlotId(slotId);
  return h;
}

SpecialHandle_TownClear::SpecialHandle_TownClear(int id) : SpecialHandleBase(id) {}

void SpecialHandle_TownClear::SetCurSlotId(int id) {
  // The slot operations a create starts look the handler up again; they must not re-point it.
  if (!isExecuting) slotId = id;
}

// Three ranges: above 10000 the area is just opened, below 2905 nothing happens, and between them
// the opening also brings up the dirt skins through the callback.
void SpecialHandle_TownClear::UnLockArea(int slot) {
  TownMapCtrl& map = TownMapCtrl::Instance();
  if (slot > 10000) {
    map.GOOpenTownMapAreaBySlotID(slot, false);
    return;
  }
  if (slot < 2905) return;
  map.GOOpenTownMapAreaBySlotID(slot, false, [slot] {
    StoryDataManager& story = StoryDataManager::GetInstance();
    const ITownSlotItem* row = story.GetSlotById(slot);
    if (!row) return;
    const int area = row->aiAreaID;
    // Spots are matched by area and not by number: if 2905 and 2907 share the slot's area, they
    // get skins 5 and 7, whichever of them was asked for.
    for (int spot = 2905; spot <= 2913; ++spot) {
      const ITownSlotItem* other = story.GetSlotById(spot);
      if (other && other->aiAreaID == area)
        TownSlotManager::Instance().CreateSlotPreviewCmdAndPlay(spot, spot - 2900, {}, true);
    }
  });
}

bool SpecialHandle_TownClear::SaveTownClearCmd(int slot, int taskId, bool isPlayAnim) {
  Orv::CallTrace::Record("SpecialHandle_TownClear.SaveTownClearCmd(" + std::to_string(slot) + "," +
                         std::to_string(taskId) + "," + (isPlayAnim ? "1" : "0") + ")");
  // Nothing is touched for other slots: 2920 with task 12 answers false with no area opened, but
  // 2920 with task 1 goes on.
  if (!(taskId == 1 || slot > 10000 || (slot >= 2901 && slot <= 2916))) return false;
  // Uses the slot that was asked for; the target may be swapped for 2901 just below.
  UnLockArea(slot);
  int target = slot, skin = 0;
  bool answer = true;
  // Task 1 cleans spot 2901 with skin 1, whatever slot was named, and answers false so that the
  // caller still builds its own slot. For other tasks the skin follows the spot: 2907 gives skin 7
  // and true.
  if (taskId == 1) {
    target = 2901;
    skin = 1;
    answer = false;
  } else if (slot <= 10000) {
    skin = slot - 2900;
  } else if (slot == 10030) {
    skin = taskId == 296 ? 1 : 2;
  } else if (slot == 10040) {
    skin = taskId == 273 ? 1 : 2;
  }
  engine::Debug::Log("打扫剧情。。。" + std::to_string(target) + "...cosplayId.." + std::to_string(skin));
  // Stamps the task passed in. StampDelete would take the converting or playing task instead,
  // which at town load need not be the one that cleaned this spot.
  if (TownSlotVO* vo = ObjectManager::GetInstance().townModel->GetSlotVOById(target)) {
    vo->buildTaskId = taskId;
    vo->slotAtionCmd = SlotAtionCmd::Slot_Delete;
  }
  // The animation step, when wanted, goes before the delete. This method plays nothing itself;
  // SaveTownClearCmdAndPlay does so after each call.
  std::vector<SlotAtionCmd> actions;
  if (isPlayAnim) actions.push_back(SlotAtionCmd::Slot_OverAnim);
  actions.push_back(SlotAtionCmd::Slot_Delete);
  TownSlotManager::Instance().CreateSlotCmdListByList(target, skin, actions);
  return answer;
}

void SpecialHandle_TownClear::SaveTownClearCmdAndPlay() {
  Orv::CallTrace::Record("SpecialHandle_TownClear.SaveTownClearCmdAndPlay");
  const TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get();
  if (!tasks) return;
  for (size_t i = 0; i < clearTasks.size(); ++i) {
    if (!tasks->IsTaskCompleteById(clearTasks[i])) continue;
    // The index ties a task to its spot: index 6 holds task 108 and gives 2907. Inserting a task
    // in the middle of clearTasks would shift every later spot.
    const int spot = 2901 + static_cast<int>(i);
    // The answer can be ignored here: even for task 1 the cleaned slot is 2901, the same spot that
    // is played next.
    SaveTownClearCmd(spot, clearTasks[i], false);
    TownSlotManager::Instance().PlaySlotCacheLastCmd(spot);
  }
}

void SpecialHandle_TownClear::ExecuteCreate(const HandleArgs& args) {
  if (args.empty()) {
    if (slotId <= 10000) return;
    const TownSlotVO* vo = townModel.GetSlotVOById(slotId);
    if (!vo || vo->cmdData.empty()) return;
    // The stored pair stays as it is: only the played copy names the cleaned look.
    TownSlotPair pair = vo->cmdData.back();
    // Acts only on a last key ending in 2: "a2" is played as "a22", while "a1" is left alone.
    if (pair.key.empty() || pair.key.back() != '2') return;
    pair.key += "2";
    townSlotManager.PlaySlotCmdPair(slotId, pair, {});
    return;
  }
  if (args.size() == 1) {
    const SlotAtionCmd* cmd = ArgAs<SlotAtionCmd>(args, 0);
    if (!cmd || *cmd != SlotAtionCmd::Area_UnLock) return;
    isExecuting = true;
    UnLockArea(slotId);
    isExecuting = false;
    return;
  }
  if (args.size() != 3) return;
  const std::string* param = ArgAs<std::string>(args, 0);
  const SlotAtionCmd* cmd = ArgAs<SlotAtionCmd>(args, 2);
  int skin = 0;
  if (!param || !cmd || !ParseSlotInt(*param, skin)) return;
  // Set only after the arguments have passed their checks, so an early return cannot leave the
  // flag on and block SetCurSlotId for good.
  isExecuting = true;
  engine::Debug::Log(engine::NumberFormat::Compose("小镇打扫....slotID...{0}...parms...{1}....actionCmd...{2}...",
                                                   {slotId, *param, CmdText(*cmd)}));
  // Other commands are logged and otherwise ignored.
  if (*cmd == SlotAtionCmd::Slot_Delete) {
    const int slot = slotId;
    StampDelete(slot);
    townSlotManager.CreateSlotCmdListByList(slot, skin, {SlotAtionCmd::Slot_OverAnim, SlotAtionCmd::Slot_Delete});
    townSlotManager.PlaySlotAllCmd(slot, {});
  }
  isExecuting = false;
}

void SpecialHandleWeeds::ExecuteCreate(const HandleArgs& args) {
  if (args.empty()) {
    const TownSlotVO* vo = townModel.GetSlotVOById(slotId);
    if (!vo) return;
    const std::vector<TownSlotPair> pairs = vo->cmdData;
    // This class has no isExecuting guard, so the slot is held locally in case slotId is
    // re-pointed while the pairs play. The pairs are copied for the same loop, in case playing
    // changes the record.
    const int slot = slotId;
    for (const TownSlotPair& p : pairs) townSlotManager.PlaySlotCmdPair(slot, p, {});
    return;
  }
  if (args.size() != 3) return;
  if (const std::string* text = ArgAs<std::string>(args, 0)) SaveDelteCmd(*text);
}

// Stores the delete before playing it, using the same pair for both, so that the replay in
// ExecuteCreate finds the removed piece again.
void SpecialHandleWeeds::SaveDelteCmd(const std::string& text) {
  const int slot = slotId;
  StampDelete(slot);
  const TownSlotPair pair{text, "", SlotAtionCmd::Slot_Delete};
  townModel.SetSlotActionCmdAndSave(slot, 0, pair, false);
  townSlotManager.PlaySlotCmdPair(slot, pair, {});
}

void SpecialHandle_Common_CreateSpecialSlot::ExecuteCreate(const HandleArgs& args) {
  if (args.size() != 3) return;
  const std::string* text = ArgAs<std::string>(args, 0);
  const SlotAtionCmd* cmd = ArgAs<SlotAtionCmd>(args, 2);
  if (!text || text->empty() || !cmd) return;
  const int slot = slotId;
  engine::Debug::Log(engine::NumberFormat::Compose("特殊处理插槽....slotID...{0}...parms...{1}....actionCmd...{2}...",
                                                   {slot, *text, CmdText(*cmd)}));
  TownSlotVO* vo = townModel.GetSlotVOById(slot);
  // The task is stamped for any command, while the record's command below changes on a delete
  // only.
  if (vo) vo->buildTaskId = StampTaskId();
  // A delete keeps its command and a build is stored as Slot_CosplayStatic. Any other command
  // stays None, and the pair is still saved and played.
  TownSlotPair pair{*text, "", SlotAtionCmd::None};
  if (*cmd == SlotAtionCmd::Slot_Delete) {
    pair.actionCmd = SlotAtionCmd::Slot_Delete;
    if (vo) vo->slotAtionCmd = SlotAtionCmd::Slot_Delete;
  } else if (*cmd == SlotAtionCmd::Slot_Build) {
    pair.actionCmd = SlotAtionCmd::Slot_CosplayStatic;
  }
  townModel.SetSlotActionCmdAndSave(slot, 0, pair, false);
  townSlotManager.PlaySlotCmdPair(slot, pair, {});
}

HandleArg SpecialHandle_R2_Common_UnLockArea::GetTValue(HandleKind wanted, const HandleArgs& args) {
  // Settled before any work, so the caller gets the same answer whether or not a map part opens.
  // With a text argument it is the default text, whatever kind was wanted.
  HandleArg answer = SpecialHandleBase::GetTValue(wanted, args);
  if (args.size() != 1) return answer;
  const std::string* text = ArgAs<std::string>(args, 0);
  engine::Debug::Log("SpecialHandle_R2_Common_UnLockArea.....slotID...." + std::to_string(slotId) + ".....parms...." +
                     (text ? *text : std::string("arg") + std::to_string(args[0].index())));
  if (!text) return answer;
  int named = 0;
  // A failed parse may have left leading digits behind, as "29x" leaves 29, so the number is
  // cleared to keep the wrong slot's area from opening.
  if (!ParseSlotInt(*text, named)) named = 0;
  const ITownSlotItem* row = storyDataManager.GetSlotById(named);
  if (!row) return answer;
  // The slot's row gives the area, and the area gives the map part; if a step finds nothing, no
  // part is opened.
  const ITownMapArea* area = TownMapCtrl::GetTownMapAreaByAiAreaID(row->aiAreaID);
  if (!area) return answer;
  const MapPartName part = TownMapCtrl::GetMapNameByMapIDAreaID(area->id, area->areaID);
  if (part != MapPartName::None) TownMapCtrl::Instance().OpenMapPart({part});
  return answer;
}
