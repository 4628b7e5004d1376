/*
 * Gives the slot handlers their default answers, their value conversions and the helpers that
 * stamp slot records with a task. ExcuteConverDataCmd brings saved slots in line with a task's
 * story actions: it sets curCoverDataTaskId while it works, and StampTaskId reads that value, so
 * deletes stamped on the way carry the converted task and not the playing one. The value is one
 * shared integer for all handlers, so conversions must not overlap.
 */
#include "town/handles/SlotHandleBase.h"

#include <algorithm>
#include <charconv>

#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/IStorySlotActionVO.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/text/NumberFormat.h"
#include "skins/CosplayDataModel.h"
#include "story/VxStoryManager.h"
#include "tasks/album/PhotoType.h"
#include "tasks/panel/TaskViewLogic.h"
#include "tasks/taskline/ITownTaskVO.h"
#include "town/ITownSlotItem.h"
#include "town/TownModel.h"
#include "town/TownSlotManager.h"

// The default for Rows is a null list, not an empty one, so callers must test it before use. None,
// or a kind outside the switch, gives the empty monostate.
HandleArg DefaultOf(HandleKind kind) {
  switch (kind) {
    case HandleKind::Int: return 0;
    case HandleKind::Bool: return false;
    case HandleKind::Text: return std::string();
    case HandleKind::Cmd: return SlotAtionCmd::None;
    case HandleKind::MenuCard: return MenuCardState::Create;
    case HandleKind::Pair: return TownSlotPair{};
    case HandleKind::SkinMap: return SlotSkinMap{};
    case HandleKind::ChooseType: return CosplayChooseType::None;
    case HandleKind::Rows: return SkinRows{nullptr};
    case HandleKind::CmdCallback: return SlotCmdCallback{};
    case HandleKind::None: break;
  }
  return std::monostate{};
}

// The whole text must be the number: "12" gives 12, while "+5", " 5" and an out-of-range number
// fail. On "12a" the result is false but out already holds 12, so a caller that goes on after a
// failure has to reset it.
bool ParseSlotInt(const std::string& text, int& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

// Dereferences the town and cosplay models, so both must exist before a handler is made. The row
// is looked up here once; SetCurSlotId later changes slotId and leaves the row alone.
SpecialHandleBase::SpecialHandleBase(int id)
    : slotId(id),
      townSlotManager(TownSlotManager::Instance()),
      storyDataManager(StoryDataManager::GetInstance()),
      townModel(*ObjectManager::GetInstance().townModel),
      cosplayDataModel(*ObjectManager::GetInstance().cosplayDataModel) {
  townSlotItem = storyDataManager.GetSlotById(id);
}

void SpecialHandleBase::AddSlotId(int id) {
  if (std::find(multiSlot.begin(), multiSlot.end(), id) == multiSlot.end()) multiSlot.push_back(id);
}

HandleKind SpecialHandleBase::ResultKind(HandleKind wanted, const HandleArgs& args) {
  return args.empty() ? wanted : KindOf(args.front());
}

// With arguments, wanted is ignored: asking for Text with the integer 5 as first argument gives
// the integer 0.
HandleArg SpecialHandleBase::GetTValue(HandleKind wanted, const HandleArgs& args) {
  return DefaultOf(ResultKind(wanted, args));
}

// The same kind is tested first, so a matching value is never reparsed. Asked for Int, "42" gives
// 42 and "4x" gives 0; asked for Text, 7 gives "7"; a boolean asked for as Int gives 0.
HandleArg SpecialHandleBase::ChangeTo(const HandleArg& value, HandleKind wanted) {
  if (KindOf(value) == wanted) return value;
  if (const int* i = std::get_if<int>(&value); i && wanted == HandleKind::Text) return std::to_string(*i);
  if (const std::string* s = std::get_if<std::string>(&value); s && wanted == HandleKind::Int) {
    int n = 0;
    if (ParseSlotInt(*s, n)) return n;
  }
  return DefaultOf(wanted);
}

namespace {
struct ConvertState {
  int curCoverDataTaskId = -1;
};
}  // namespace

int& SpecialHandleBase::curCoverDataTaskId() { return engine::Singleton<ConvertState>::Instance().curCoverDataTaskId; }

// Any converting id below 1 counts as no conversion. That covers the resting -1 and also the 0
// used when ExcuteConverDataCmd gets no task.
int SpecialHandleBase::StampTaskId() {
  const int converting = curCoverDataTaskId();
  return converting >= 1 ? converting : VxStoryManager::Instance().curTaskID;
}

void SpecialHandleBase::StampDelete(int slot) {
  TownSlotVO* vo = ObjectManager::GetInstance().townModel->GetSlotVOById(slot);
  if (!vo) return;
  vo->buildTaskId = StampTaskId();
  vo->slotAtionCmd = SlotAtionCmd::Slot_Delete;
}

void SpecialHandleBase::OpenNotOpenPhoto(const ITownTaskVO* task) {
  if (!task) return;
  using List = engine::EventData::List;
  if (task->PhotoID != 0)
    TaskViewLogic::AlbumUpdateRedPoint(0, List{static_cast<int>(PhotoType::Album), task->PhotoID});
  if (task->CharacterID != 0)
    TaskViewLogic::AlbumUpdateRedPoint(0, List{static_cast<int>(PhotoType::Character), task->CharacterID});
}

void SpecialHandleBase::ExcuteConverDataCmd(const std::vector<int>* slotActionIds, const ITownTaskVO* task) {
  // Runs before the early return, so a task without slot actions still marks its photo and
  // character.
  OpenNotOpenPhoto(task);
  if (!slotActionIds || slotActionIds->empty()) return;
  const int taskId = task ? task->TaskID : 0;
  auto& actions = StaticDataManager::GetInstance().StorySlotAction;
  TownModel& model = *ObjectManager::GetInstance().townModel;
  std::optional<std::vector<TownSlotVO*>> changed;
  for (int id : *slotActionIds) {
    const IStorySlotActionVO* row = actions.GetItem(id);
    if (!row) continue;
    if (row->SlotActionType == static_cast<int>(SlotAtionCmd::Slot_Delete)) {
      curCoverDataTaskId() = taskId;
      // Fetched at the first delete row and kept for the rest of the loop; the optional tells "not
      // fetched yet" from "fetched and empty".
      if (!changed) changed = model.GetCmdOpeSlotVoByTaskId(taskId);
      const char* why = nullptr;
      auto rec = std::find_if(changed->begin(), changed->end(), [&](const TownSlotVO* v) { return v->id == row->SlotID; });
      if (changed->empty()) {
        why = "旧任务没有删除指令。。执行新任务的删除..taskId...{0}....slotId...{1}...cmd....{2}";
      } else if (rec == changed->end()) {
        why = "旧任务、新任务删除指令不同。。执行新任务的删除..taskId...{0}....slotId...{1}...cmd....{2}";
      } else if (std::none_of((*rec)->cmdData.begin(), (*rec)->cmdData.end(),
                              [&](const TownSlotPair& p) { return p.key == row->Parms; })) {
        why = "旧任务中删除的指令 新任务没有。。执行新任务的删除..taskId...{0}....slotId...{1}...cmd....{2}";
      }
      // No reason found means the task's records already hold this delete; running it again would
      // repeat it.
      if (!why) continue;
      engine::Debug::Log(engine::NumberFormat::Compose(why, {taskId, row->SlotID, row->Parms}));
      TownSlotManager::Instance().SlotBuildOrDelete(row->SlotID, SlotAtionCmd::Slot_Delete, row->Parms, {});
    } else if (row->SlotActionType == static_cast<int>(SlotAtionCmd::Slot_Build)) {
      // Builds get no such check and run on each conversion.
      TownSlotManager::Instance().SlotBuildOrDelete(row->SlotID, SlotAtionCmd::Slot_Build, row->Parms, {});
    }
  }
  // Without this reset, later deletes would keep being stamped with the converted task. The early
  // returns above leave before the value is set.
  curCoverDataTaskId() = -1;
}
