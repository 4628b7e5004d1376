/*
 * Keeps which skins each building slot owns, whether each one's reveal flag is set, and how far
 * the decoration reward line has come, and stores all three as text items. Ownership lives twice:
 * cosplayMap holds a slot's skin ids joined by ";" and ownCosplayList holds them as numbers with
 * their flags. InitModel has to run first: it loads the reward record, then the map, then rebuilds
 * the list and the per-area slot rows from that map. Later gains go through SaveCosplaySlot or
 * SaveCosplaySlotOwn, which write both forms, and the progress and prosperity queries read from
 * whichever form suits them.
 */
#include "skins/CosplayDataModel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/CallTrace.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/Transform.h"
#include "engine/text/Strings.h"
#include "home/TaskView_openbox_nodeData.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "platform/AnalyticInit.h"
#include "platform/UserTagModel.h"
#include "town/ITownCosplayItem.h"
#include "town/ITownMapArea.h"
#include "town/ITownSlotItem.h"
#include "town/TownMapCtrl.h"
#include "town/TownModel.h"
#include "ui/ViewManager.h"

namespace {
TownModel* CosplayTown() { return ObjectManager::GetInstance().townModel.get(); }

// Saves of the map and of the reward record both raise this one event, so a listener cannot tell
// which changed. Saving the reveal flags alone raises nothing.
void CosplayRaiseChange() {
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::COSPLAY_REWARD_DATA_CHANGE);
}

// Both ends of the range count as clean spots; getCurrPro leaves these slots out of the decoration
// progress.
bool CosplayIsCleanSpot(int slotId) {
  return slotId >= CosplayDataModel::kCleanSpotFirst && slotId <= CosplayDataModel::kCleanSpotLast;
}
}  // namespace

CosplayDataModel::CosplayDataModel() : cosplayRewardKey("COSPLAY_REWARD_DATA"), cosplayMapKey("COSPLAY_MAP_DATA") {}

void CosplayDataModel::InitModel() {
  Orv::CallTrace::Record("CosplayDataModel.InitModel");  // the registry's start order
  cosplayRewardDataVO = CosplayRewardDataVO();
  const std::string saved = GetItem(cosplayRewardKey).value_or("");
  if (saved.empty()) {
    SaveCosplayRewardData();
  } else {
    // Read into a scratch record and copied field by field, so a failed read leaves the fresh
    // default record in place.
    CosplayRewardDataVO read;
    if (read.FromJsonOverwrite(saved)) {
      cosplayRewardDataVO.cAreaID = read.cAreaID;
      cosplayRewardDataVO.rewardPro = read.rewardPro;
    } else {
      engine::Debug::LogError("CosplayDataModel: \"COSPLAY_REWARD_DATA\" is no record; the line starts at area 1");
    }
  }
  cosplayMap = {};
  cosplayMapAreaIDUnLock = {};
  ownCosplayList.clear();
  const std::string map = GetItem(cosplayMapKey).value_or("");
  // Text that cannot be read as a map leaves cosplayMap empty, the same as a first start.
  if (!map.empty())
    if (auto read = DicFromJson<int, std::string>(map)) cosplayMap = std::move(*read);
  // Needs cosplayMap loaded, since it walks it. The report on the next line counts ownCosplayList,
  // so it has to come after this call.
  InitOwnCosplayAnimList();
  InfoReportAllCosplayUnLock();
  if (UserTagModel* tags = ObjectManager::GetInstance().userTagModel.get()) tags->InitOldPlayCosplayTagBuyNum();
}

// Loads the saved flags, then replays cosplayMap over them, so a skin that only the map knows
// still gets its entry. The replay passes play as true: an owned skin saved with a false flag
// reads true after this.
void CosplayDataModel::InitOwnCosplayAnimList() {
  const std::string saved = GetItem(std::string(ownCosplayListKey)).value_or("");
  if (!saved.empty()) {
    engine::json::Value list;
    if (engine::json::TryParse(saved, list, "OWN_COSPLAY_LIST_KEY") && list.is_array()) {
      // Filled aside and moved in whole at the end; entries that are not objects are dropped one
      // by one without losing the rest.
      std::vector<CosplayAnimVO> read;
      for (const engine::json::Value& e : list) {
        if (!e.is_object()) continue;
        CosplayAnimVO vo;
        vo.slotId = engine::json::GetInt(e, "slotId");
        // A missing or null "cosplayIds" stays without a value, which differs from an empty array;
        // SaveCosplayAnimData writes that state back as null.
        if (e.contains("cosplayIds") && e["cosplayIds"].is_array()) {
          vo.cosplayIds.emplace();
          for (const auto& id : e["cosplayIds"])
            if (id.is_number_integer()) vo.cosplayIds->push_back(id.get<int32_t>());
        }
        if (e.contains("ownCosplayAnimList") && e["ownCosplayAnimList"].is_array())
          for (const auto& f : e["ownCosplayAnimList"])
            if (f.is_object())
              vo.ownCosplayAnimList.push_back(CosplayAnimVO::AnimFlag{engine::json::GetInt(f, "k"), engine::json::GetBool(f, "v")});
        read.push_back(std::move(vo));
      }
      ownCosplayList = std::move(read);
    } else {
      engine::Debug::LogError("CosplayDataModel: \"OWN_COSPLAY_LIST_KEY\" is no list; the reveal flags start again");
    }
  }
  // Emptied again here so that running this method a second time does not list a slot's row twice
  // under its area.
  cosplayMapAreaIDUnLock = {};
  StoryDataManager& story = StoryDataManager::GetInstance();
  for (const auto& [slotId, text] : cosplayMap) {
    if (!FindAnim(slotId)) ownCosplayList.push_back(CosplayAnimVO{slotId, std::nullopt, {}});
    for (const std::string& piece : GetSlotCosplayIdsBySplite(slotId)) {
      int32_t skin = 0;
      if (!engine::Strings::TryParse(piece, skin)) {
        engine::Debug::LogWarning("CosplayDataModel: slot " + std::to_string(slotId) + " owns \"" + piece +
                                  "\", which is no skin id; skipped");
        continue;
      }
      // Not saved per skin: the single SaveCosplayAnimData after the loop writes the whole list
      // once.
      SetCosplayAnimState(slotId, skin, false, true);
    }
    // Slots without a table row, or with an area id below 1, are left out of the area totals. Only
    // pointers to the table rows are kept, so those rows must outlive this model.
    if (const ITownSlotItem* row = story.GetSlotById(slotId); row && row->aiAreaID >= 1) {
      if (!cosplayMapAreaIDUnLock.contains(row->aiAreaID)) cosplayMapAreaIDUnLock.insert_or_assign(row->aiAreaID, std::vector<const ITownSlotItem*>{});
      cosplayMapAreaIDUnLock.get(row->aiAreaID)->push_back(row);
    }
  }
  SaveCosplayAnimData();
}

// A skin already recorded for the slot only has its flag changed. A new one is appended to the
// slot's text, so "3" plus skin 7 becomes "3;7", and only the new id goes to the server.
void CosplayDataModel::SaveCosplaySlot(int slotId, int cosplayId, bool play) {
  const CosplayAnimVO* anim = FindAnim(slotId);
  if (cosplayMap.contains(slotId) && anim && anim->cosplayIds &&
      std::find(anim->cosplayIds->begin(), anim->cosplayIds->end(), cosplayId) != anim->cosplayIds->end()) {
    SetCosplayAnimState(slotId, cosplayId, true, play);
    return;
  }
  if (!cosplayMap.contains(slotId)) cosplayMap.insert_or_assign(slotId, std::string());
  std::string& text = *cosplayMap.get(slotId);
  if (!text.empty()) text += ";";
  text += std::to_string(cosplayId);
  SaveCosplayMapData();
  SaveCosplyToServer(slotId, std::to_string(cosplayId));
  SetCosplayAnimState(slotId, cosplayId, true, play);
}

// Replaces the slot's whole text with the given ids in their order, so {3, 7} gives "3;7" whatever
// was there before. An empty list changes nothing rather than clearing the slot.
void CosplayDataModel::SaveCosplaySlotOwn(int slotId, const std::vector<int>& ids) {
  if (ids.empty()) return;
  cosplayMap.erase(slotId);
  std::string text;
  for (int id : ids) {
    text += (text.empty() ? "" : ";") + std::to_string(id);
    // Done before SaveCosplayMapData, whose report counts the ids held in ownCosplayList.
    SetCosplayAnimState(slotId, id, true, true);
  }
  cosplayMap.insert_or_assign(slotId, text);
  SaveCosplayMapData();
}

// The pointer goes into the vector itself, so adding an entry to ownCosplayList can leave it
// dangling; look it up again after any insertion.
CosplayAnimVO* CosplayDataModel::FindAnim(int slotId) {
  for (CosplayAnimVO& vo : ownCosplayList)
    if (vo.slotId == slotId) return &vo;
  return nullptr;
}

const CosplayAnimVO* CosplayDataModel::FindAnim(int slotId) const {
  for (const CosplayAnimVO& vo : ownCosplayList)
    if (vo.slotId == slotId) return &vo;
  return nullptr;
}

// Creates whatever is missing on the way: the slot's entry, the skin's flag and the skin's id,
// each at most once per skin. With isSave false the caller must save the list itself.
void CosplayDataModel::SetCosplayAnimState(int slotId, int cosplayId, bool isSave, bool play) {
  CosplayAnimVO* vo = FindAnim(slotId);
  if (!vo) {
    ownCosplayList.push_back(CosplayAnimVO{slotId, std::nullopt, {}});
    // Taken after the push, because the entry did not exist before and the push may move the
    // others.
    vo = &ownCosplayList.back();
  }
  auto flag = std::find_if(vo->ownCosplayAnimList.begin(), vo->ownCosplayAnimList.end(),
                           [cosplayId](const CosplayAnimVO::AnimFlag& f) { return f.k == cosplayId; });
  if (flag == vo->ownCosplayAnimList.end())
    vo->ownCosplayAnimList.push_back({cosplayId, play});
  else
    flag->v = play;
  if (!vo->cosplayIds) vo->cosplayIds.emplace();
  if (std::find(vo->cosplayIds->begin(), vo->cosplayIds->end(), cosplayId) == vo->cosplayIds->end())
    vo->cosplayIds->push_back(cosplayId);
  if (isSave) SaveCosplayAnimData();
}

// An unknown slot or skin answers false, just like a known skin whose flag is off.
bool CosplayDataModel::GetCosplayAnimState(int slotId, int cosplayId) const {
  const CosplayAnimVO* vo = FindAnim(slotId);
  if (!vo) return false;
  for (const CosplayAnimVO::AnimFlag& f : vo->ownCosplayAnimList)
    if (f.k == cosplayId) return f.v;
  return false;
}

// Compares text, not numbers: a stored piece " 7" or "07" does not count as owning skin 7.
bool CosplayDataModel::isCosplayLock(int slotId, int cosplayId) const {
  const std::string text = std::to_string(cosplayId);
  for (const std::string& piece : GetSlotCosplayIdsBySplite(slotId))
    if (piece == text) return false;
  return true;
}

// Owning a skin is not enough: the town must also show a skin id of 1 or more on the slot. Without
// a town model the slot counts as locked.
bool CosplayDataModel::isSlotLock(int slotId) const {
  if (GetSlotCosplayIdsBySplite(slotId).empty()) return true;
  TownModel* town = CosplayTown();
  return !town || town->GetCurCosplayIdBySlotId(slotId) < 1;
}

// Null both for an unknown slot and for one without an id list. The pointer looks into
// ownCosplayList and must not be kept across changes to it.
const std::vector<int32_t>* CosplayDataModel::GetSlotCosplayIds(int slotId) const {
  const CosplayAnimVO* vo = FindAnim(slotId);
  return vo && vo->cosplayIds ? &*vo->cosplayIds : nullptr;
}

// Blank pieces are dropped, so "3;;7" gives "3" and "7"; the kept pieces are returned untrimmed.
std::vector<std::string> CosplayDataModel::GetSlotCosplayIdsBySplite(int slotId) const {
  std::vector<std::string> out;
  auto it = cosplayMap.find(slotId);
  if (it == cosplayMap.end()) return out;
  for (const std::string& piece : engine::Strings::Split(it->second, ';'))
    if (!engine::Strings::Trim(piece).empty()) out.push_back(piece);
  return out;
}

// SaveCosplaySlot appends, so the last piece is the skin gained last: "3;7" gives "7".
std::optional<std::string> CosplayDataModel::GetLastCosplayId(int slotId) const {
  auto it = cosplayMap.find(slotId);
  if (it == cosplayMap.end()) return std::nullopt;
  return engine::Strings::Split(it->second, ';').back();
}

int CosplayDataModel::GetAllCosplayUnLock() const {
  int n = 0;
  for (const CosplayAnimVO& vo : ownCosplayList) n += vo.cosplayIds ? static_cast<int>(vo.cosplayIds->size()) : 0;
  return n;
}

void CosplayDataModel::InfoReportAllCosplayUnLock() const { AnalyticInit::OnUserSet("g_user_cosplay_num", GetAllCosplayUnLock()); }

// A slot counts once, however many skins it owns. With 12 decorated slots, 8 taken by
// TotalPreMaxPro and a needNumber2 of 3, 12 - 8 = 4 is cut to 3. The subtraction uses areaId, but
// the cap comes from the reward line's own current area.
int CosplayDataModel::getCurrPro(int areaId) const {
  int decorated = 0;
  for (const auto& [slotId, text] : cosplayMap)
    if (!CosplayIsCleanSpot(slotId)) ++decorated;
  int pro = std::max(0, decorated - cosplayRewardDataVO.TotalPreMaxPro(areaId));
  if (const CosplayRewardVO* row = cosplayRewardDataVO.GetCosplayRewardVOByAreaId(cosplayRewardDataVO.cAreaID))
    pro = std::min(pro, row->needNumber2);
  return pro;
}

// False for a box already claimed or when the current area has no reward row. Box 1 is measured
// against needNumber1, any other number against needNumber2.
bool CosplayDataModel::CheckCosplayRewardComplete(int areaId, int box, const engine::Transform*) const {
  const CosplayRewardVO* row = cosplayRewardDataVO.GetCosplayRewardVOByAreaId(cosplayRewardDataVO.cAreaID);
  if (!row || cosplayRewardDataVO.IsGotted(box)) return false;
  return getCurrPro(areaId) >= (box == 1 ? row->needNumber1 : row->needNumber2);
}

bool CosplayDataModel::judgeCosplayRewardComplete(int areaId, int box, const engine::Transform* pos,
                                                  std::function<void()> end) {
  const CosplayRewardVO* current = cosplayRewardDataVO.GetCosplayRewardVOByAreaId(cosplayRewardDataVO.cAreaID);
  if (!current || !CheckCosplayRewardComplete(areaId, box, pos)) return false;
  // The row is copied: the claim may move the line on, and the chest pays the claimed area's box.
  const CosplayRewardVO row = *current;
  cosplayRewardDataVO.AddReward(box);
  // The claim is stored before the chest is shown, so it stands even if the chest view is never
  // finished.
  SaveCosplayRewardData();
  QueueAreaAndRewards();
  auto chest = std::make_shared<TaskView_openbox_nodeData>();
  chest->RewardList = TaskView_openbox_nodeData::Plain(row.GetItemList(box));
  chest->boxType = box;
  chest->starItem = pos ? pos->position() : engine::Vector3{};
  chest->reportTag = InfoReportSource::CosplayBox;
  // The inner test is needed because calling an empty std::function throws, and callers may pass
  // none.
  chest->EndCallback = engine::Action::Forever([end = std::move(end)] {
    if (end) end();
  });
  chest->haveVideoDouble = 1;
  Orv::ViewManager::Instance().ShowView<TaskView_openbox_nodeLogic>(chest, Orv::ViewManager::ViewLayer::NORMAL, false);
  return true;
}

// Pieces that are no number, or are 0 or below, are skipped.
std::vector<int> CosplayDataModel::RewardNumbers() const {
  std::vector<int> out;
  for (const std::string& piece : cosplayRewardDataVO.GetReward()) {
    int32_t n = 0;
    if (engine::Strings::TryParse(piece, n) && n > 0) out.push_back(n);
  }
  return out;
}

// Adds the bonus of the skin each slot wears now, not of all it owns; compare
// AllCosplayProsperityNum.
int CosplayDataModel::GetAllCurAreaCosplayProsperityPlusByAreaID(int areaId) const {
  const std::vector<const ITownSlotItem*>* rows =
      cosplayMapAreaIDUnLock.empty() ? nullptr : cosplayMapAreaIDUnLock.get(areaId);
  TownModel* town = CosplayTown();
  if (!rows || !town) return 0;
  StoryDataManager& story = StoryDataManager::GetInstance();
  int sum = 0;
  for (const ITownSlotItem* row : *rows)
    sum += story.GetCosplayProsperityBySlotIdAndCosplayId(row->id, town->GetCurCosplayIdBySlotId(row->id));
  return sum;
}

int CosplayDataModel::GetValidAreaUnLockAllSlotProsperityPlusByMapID(int mapId) const {
  const auto areas = TownMapCtrl::GetValidAreadListByMapID(mapId);
  if (!areas) return 0;
  StoryDataManager& story = StoryDataManager::GetInstance();
  int sum = 0;
  // Slots name their area by its AI area id (both lookups are keyed by it); the map part number areaID
  // would never match one.
  for (const ITownMapArea* area : *areas) {
    const std::vector<ITownSlotItem*>* all = story.GetCurAreaAllValidSlotByAreaID(area->aiAreaID);
    const std::vector<const ITownSlotItem*>* owned = cosplayMapAreaIDUnLock.get(area->aiAreaID);
    // Completeness is judged by count: with 5 valid slots, 4 owned rows add nothing and 5 add the
    // area's full prosperityPlus.
    if (all && owned && owned->size() >= all->size()) sum += area->prosperityPlus;
  }
  return sum;
}

// Adds every owned skin, worn or not; an id without a table row adds nothing.
int CosplayDataModel::AllCosplayProsperityNum() const {
  if (cosplayMap.empty()) return 0;
  StoryDataManager& story = StoryDataManager::GetInstance();
  int sum = 0;
  for (const auto& [slotId, text] : cosplayMap) {
    const std::vector<int32_t>* ids = GetSlotCosplayIds(slotId);
    if (!ids) continue;
    for (int32_t skin : *ids)
      if (const ITownCosplayItem* row = story.GetCosplayItemByCoplayId(slotId, skin)) sum += row->prosperityReward;
  }
  return sum;
}

void CosplayDataModel::SaveCosplayMapData() {
  SaveItem(cosplayMapKey, DicToJson(cosplayMap));
  InfoReportAllCosplayUnLock();
  CosplayRaiseChange();
}

void CosplayDataModel::SaveCosplayRewardData() {
  SaveItem(cosplayRewardKey, cosplayRewardDataVO.ToJson());
  CosplayRaiseChange();
}

void CosplayDataModel::SaveCosplayAnimData() {
  // An empty list is not written, so the previously stored text stays as it was.
  if (ownCosplayList.empty()) return;
  engine::json::Value list = engine::json::Value::array();
  for (const CosplayAnimVO& vo : ownCosplayList) {
    engine::json::Value e = engine::json::Value::object();
    e["slotId"] = vo.slotId;
    e["cosplayIds"] = vo.cosplayIds ? engine::json::Value(*vo.cosplayIds) : engine::json::Value(nullptr);
    engine::json::Value flags = engine::json::Value::array();
    for (const CosplayAnimVO::AnimFlag& f : vo.ownCosplayAnimList) flags.push_back({{"k", f.k}, {"v", f.v}});
    e["ownCosplayAnimList"] = std::move(flags);
    list.push_back(std::move(e));
  }
  SaveItem(std::string(ownCosplayListKey), engine::json::Dump(list));
}
