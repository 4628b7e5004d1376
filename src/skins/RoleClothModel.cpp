/*
 * Keeps which clothes a character wears, has unlocked and has had clicked as new, and matches that
 * against the cloth table. The state is one RoleClothVO, loaded by InitModel and written back
 * whole by SaveClothData; the worn and unlocked maps are also uploaded, and SyncServerRoleCloth
 * reads them back where the local ones are empty. Table lookups go through an index keyed by
 * character and cloth id. PassLevelPickCloth unlocks or announces clothes by main-line stage and
 * notes one for the guide.
 */
#include "skins/RoleClothModel.h"

#include <algorithm>

#include "characters/ICharacterItem.h"
#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "platform/AnalyticsModel.h"
#include "player/GameCSVType.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "server/ServerManager.h"
#include "skins/ChangeClothViewLogic.h"
#include "story/tutorial/GuideData.h"
#include "story/tutorial/GuideManager.h"

namespace {

constexpr const char* kRoleClothGuide = "Guide_5_022";

bool RoleClothListed(const std::vector<int32_t>& ids, int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// The start-up, arrival and rebuild steps are checked in order through these trace lines.
void RoleClothModel::InitModel() {
  Orv::CallTrace::Record("RoleClothModel.InitModel");
  m_roleClothVO = RoleClothVO{};
  const std::optional<std::string> saved = GetItem(userRoleClothDataKey);
  if (saved && !saved->empty()) {
    // Parsed into a separate object, so a save that fails to parse leaves the fresh state and not
    // a half-filled one.
    RoleClothVO read;
    if (read.FromJson(*saved)) m_roleClothVO = std::move(read);
  }
  UpdateAllCloth();
}

// Rebuilds the list and its index together. Pointers handed out earlier by
// GetClothBy_ChaID_ClothID point into the old list and must not be kept across this call.
void RoleClothModel::UpdateAllCloth() {
  m_allClothList.clear();
  m_allClothDic.clear();
  const auto& table = StaticDataManager::Instance().ClothConfigMap.list;
  m_allClothList.reserve(table.size());
  for (const ClothConfigVO& row : table) {
    // The index stores the position the row is about to take. When a key repeats, emplace fails
    // and the first row wins.
    if (!m_allClothDic.emplace(ChaID_ClothID_Key(row.characterID, row.id), m_allClothList.size()).second) continue;
    m_allClothList.push_back(row);
  }
  clothIndexed_ = true;
}

// The separator keeps pairs apart: 1 and 23 give "1_23", 12 and 3 give "12_3". The same keys are
// stored in ClickClothList, so changing the format would orphan saved clicks.
std::string RoleClothModel::ChaID_ClothID_Key(int32_t chaID, int32_t clothID) {
  return std::to_string(chaID) + "_" + std::to_string(clothID);
}

const ClothConfigVO* RoleClothModel::GetClothBy_ChaID_ClothID(int32_t chaID, int32_t clothID) {
  if (!clothIndexed_) UpdateAllCloth();
  auto it = m_allClothDic.find(ChaID_ClothID_Key(chaID, clothID));
  return it == m_allClothDic.end() ? nullptr : &m_allClothList[it->second];
}

const std::vector<ClothConfigVO>& RoleClothModel::AllCloth() {
  if (!clothIndexed_) UpdateAllCloth();
  return m_allClothList;
}

// For a character without an entry this returns one shared scratch map, emptied at each such call.
// What is written to it is not stored, and the next miss clears it.
RoleClothMap& RoleClothModel::GetRoleClothData(int32_t characterID) {
  auto it = m_roleClothVO.RoleClothDataDic.find(characterID);
  if (it != m_roleClothVO.RoleClothDataDic.end()) return it->second;
  m_unstoredWorn.clear();
  return m_unstoredWorn;
}

const RoleClothMap& RoleClothModel::GetRoleClothData(int32_t characterID) const {
  static const RoleClothMap kNone;
  auto it = m_roleClothVO.RoleClothDataDic.find(characterID);
  return it == m_roleClothVO.RoleClothDataDic.end() ? kNone : it->second;
}

// Falls back to the character's default clothes when nothing is stored. Returns a copy, so
// changing it does not dress the character.
RoleClothMap RoleClothModel::GetRoleCurWearCloth(const ICharacterItem* characterItem) const {
  if (!characterItem) return {};
  const RoleClothMap& worn = GetRoleClothData(characterItem->id);
  return worn.empty() ? characterItem->GetClothData() : worn;
}

// Puts on one piece and keeps a suit from being worn together with a top or bottom. With a suit on
// and defaults of top 1 and bottom 2, choosing top 5 removes the suit and leaves top 5 with bottom
// 2.
void RoleClothModel::SwitchCloth(const ICharacterItem* characterItem, EClothType clothType, int32_t clothID) {
  if (!characterItem) return;
  const RoleClothMap defaults = characterItem->GetClothData();
  RoleClothMap& worn = m_roleClothVO.RoleClothDataDic[characterItem->id];
  if (worn.empty()) worn = defaults;
  const bool suitOn = worn.count(EClothType::Suit) > 0;
  // Leaving a suit for a single piece needs a default for the other half. Both refusals come
  // before a piece is taken off, and they guarantee that defaults.at(other) below finds its key.
  if (suitOn && clothType == EClothType::Bottom && !defaults.count(EClothType::Top)) {
    engine::Debug::Log("qvo--没有默认上衣:" + std::to_string(characterItem->id));
    return;
  }
  if (suitOn && clothType == EClothType::Top && !defaults.count(EClothType::Bottom)) {
    engine::Debug::Log("qvo--没有默认下衣:" + std::to_string(characterItem->id));
    return;
  }
  const int32_t cha = characterItem->id;
  PutOffCloth(cha, clothType);
  PutOnCloth(cha, clothType, clothID);
  if ((clothType == EClothType::Top || clothType == EClothType::Bottom) && suitOn) {
    PutOffCloth(cha, EClothType::Suit);
    const EClothType other = clothType == EClothType::Top ? EClothType::Bottom : EClothType::Top;
    PutOnCloth(cha, other, defaults.at(other));
  } else if (clothType == EClothType::Suit) {
    PutOffCloth(cha, EClothType::Top);
    PutOffCloth(cha, EClothType::Bottom);
  }
  UnlockRothCloth(characterItem->id, clothID);
  SaveClothData();
  UploadCurrentRoleClothToServer();
}

void RoleClothModel::PutOffCloth(int32_t characterID, EClothType clothType) {
  auto it = m_roleClothVO.RoleClothDataDic.find(characterID);
  if (it != m_roleClothVO.RoleClothDataDic.end()) it->second.erase(clothType);
}

// Does nothing for a character without an entry; SwitchCloth creates the entry first through
// operator[].
void RoleClothModel::PutOnCloth(int32_t characterID, EClothType clothType, int32_t clothID) {
  auto it = m_roleClothVO.RoleClothDataDic.find(characterID);
  if (it != m_roleClothVO.RoleClothDataDic.end()) it->second[clothType] = clothID;
}

// A cloth already listed returns at once, so saving, uploading and the analytics event happen just
// for a new unlock.
void RoleClothModel::UnlockRothCloth(int32_t characterID, int32_t clothID) {
  std::vector<int32_t>& ids = m_roleClothVO.RoleUnlockClothDic[characterID];
  if (RoleClothListed(ids, clothID)) return;
  ids.push_back(clothID);
  SaveClothData();
  UploadUnlockClothToServer();
  // Counts across all characters, leaving out sourceType 0 rows, which count as unlocked without
  // being earned, and ids no longer in the table.
  int count = 0;
  for (const auto& [cha, list] : m_roleClothVO.RoleUnlockClothDic)
    for (int32_t id : list)
      if (const ClothConfigVO* row = GetClothBy_ChaID_ClothID(cha, id); row && row->sourceType != 0) ++count;
  if (AnalyticsModel* analytics = ObjectManager::GetInstance().analyticsModel.get())
    analytics->OnFirebaseEvent(FirebaseEventType::getCloth_h_clothes, count);
}

// Rows of sourceType 0 count as unlocked without being listed. An id that is neither listed nor in
// the table is locked.
bool RoleClothModel::IsUnlockOfCloth(int32_t characterID, int32_t clothID) {
  auto it = m_roleClothVO.RoleUnlockClothDic.find(characterID);
  if (it != m_roleClothVO.RoleUnlockClothDic.end() && RoleClothListed(it->second, clothID)) return true;
  const ClothConfigVO* row = GetClothBy_ChaID_ClothID(characterID, clothID);
  return row && row->sourceType == 0;
}

void RoleClothModel::SaveClothData() { SaveItem(userRoleClothDataKey, m_roleClothVO.ToJson()); }

void RoleClothModel::SaveClothFirebaseEvent() {
  ++m_roleClothVO.SaveClothCount;
  SaveClothData();
  if (AnalyticsModel* analytics = ObjectManager::GetInstance().analyticsModel.get())
    analytics->OnFirebaseEvent(FirebaseEventType::changeCloth_h_clothes, m_roleClothVO.SaveClothCount);
}

bool RoleClothModel::CharacterCanChangeCloth(int32_t characterID) {
  return CharacterCanChangeCloth(StoryDataManager::Instance().GetCharacterById(characterID));
}

bool RoleClothModel::CharacterCanChangeCloth(const ICharacterItem* row) { return row && !row->clothData.empty(); }

// An empty map is not sent, so a fresh local state does not overwrite what the server holds.
void RoleClothModel::UploadCurrentRoleClothToServer() {
  if (m_roleClothVO.RoleClothDataDic.empty()) return;
  ServerManager::Instance().SaveServerItem(m_CurrentRoleClothDicKey, RoleClothVO::WornToJson(m_roleClothVO.RoleClothDataDic));
}

void RoleClothModel::UploadUnlockClothToServer() {
  if (m_roleClothVO.RoleUnlockClothDic.empty()) return;
  ServerManager::Instance().SaveServerItem(m_UnlockClothDicKey, RoleClothVO::UnlockedToJson(m_roleClothVO.RoleUnlockClothDic));
}

// Each map is taken from the server just when the local one is empty, so local progress wins and
// the two are never merged. It has to run after InitModel, which replaces the whole state.
void RoleClothModel::SyncServerRoleCloth() {
  ServerManager& server = ServerManager::Instance();
  if (m_roleClothVO.RoleUnlockClothDic.empty()) {
    const std::optional<std::string> item = server.GetServerItem(m_UnlockClothDicKey);
    if (item && !item->empty()) {
      auto unlocked = RoleClothVO::UnlockedFromJson(*item);
      if (!unlocked.empty()) m_roleClothVO.RoleUnlockClothDic = std::move(unlocked);
    }
  }
  if (m_roleClothVO.RoleClothDataDic.empty()) {
    const std::optional<std::string> item = server.GetServerItem(m_CurrentRoleClothDicKey);
    if (item && !item->empty()) {
      auto worn = RoleClothVO::WornFromJson(*item);
      if (!worn.empty()) m_roleClothVO.RoleClothDataDic = std::move(worn);
    }
  }
}

int32_t RoleClothModel::MainLineStage() {
  GameDataModel* games = ObjectManager::GetInstance().gameDataModel.get();
  const Orv::GameDataVO* main = games ? games->GetGameDataVO(GameCSVType::MainLine) : nullptr;
  return main ? main->stage : 0;
}

bool RoleClothModel::GuideDone() { return GuideManager::Instance().mGuideModel.IsFinish(kRoleClothGuide); }

bool RoleClothModel::IsClicked(const std::string& key) const {
  const auto& list = m_roleClothVO.ClickClothList;
  return std::find(list.begin(), list.end(), key) != list.end();
}

std::string RoleClothModel::PassLevelUnlockCloth(bool isSuccessView) {
  const ClothConfigVO* picked = PassLevelPickCloth(isSuccessView);
  return picked ? picked->iconName : std::string();
}

// With stage 6 the last passed level is 5. Unlisted sourceType 2 rows with a condition up to 5 are
// unlocked, including ones from earlier levels; sourceType 4 rows are merely announced, on the
// success view and with a condition of exactly 5.
const ClothConfigVO* RoleClothModel::PassLevelPickCloth(bool isSuccessView) {
  Orv::CallTrace::Record(std::string("RoleClothModel.PassLevelUnlockCloth(") + (isSuccessView ? "True" : "False") + ")");
  const int32_t stage = MainLineStage();
  if (stage == 0) return nullptr;
  const int32_t passed = stage - 1;
  const ClothConfigVO* lastUnlocked = nullptr;
  const ClothConfigVO* lastAnnounced = nullptr;
  for (const ClothConfigVO& row : StaticDataManager::Instance().ClothConfigMap.list) {
    if ((row.sourceType != 2 && row.sourceType != 4) || row.sourceCondition > passed) continue;
    auto it = m_roleClothVO.RoleUnlockClothDic.find(row.characterID);
    const bool listed = it != m_roleClothVO.RoleUnlockClothDic.end() && RoleClothListed(it->second, row.id);
    if (listed) continue;
    if (row.sourceType == 2) {
      UnlockRothCloth(row.characterID, row.id);
      ChangeClothViewLogic::AnalyEvent_2("g_unlock", row.characterID, row.id, 1);
      lastUnlocked = &row;
    } else if (isSuccessView && row.sourceCondition == passed) {
      ChangeClothViewLogic::AnalyEvent_2("g_preUnlock", row.characterID, row.id, 0);
      lastAnnounced = &row;
    }
  }
  // A real unlock takes precedence over an announcement; within each kind the last matching table
  // row is the one returned.
  const ClothConfigVO* picked = lastUnlocked ? lastUnlocked : lastAnnounced;
  if (!picked) return nullptr;
  if (!GuideDone()) {
    // Until the guide is finished the picked pair is saved, and ChangeClothGuide starts only when
    // both numbers are there.
    m_roleClothVO.guideID = {picked->characterID, picked->id};
    SaveClothData();
  }
  return picked;
}

void RoleClothModel::ChangeClothGuide() {
  Orv::CallTrace::Record("RoleClothModel.ChangeClothGuide");
  if (GuideDone() || m_roleClothVO.guideID.size() != 2) return;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::GUIDE_OPEN_NEW_FUNCTION,
                                              static_cast<int>(GuideNewFunctionType::ChangeCloth));
}

// True as soon as one level cloth has no click recorded. Unlocked sourceType 2 rows are checked
// first, then sourceType 4 rows whose level is passed; condition < stage matches the condition <=
// stage - 1 used when picking.
bool RoleClothModel::JudgeHasNewLevelCloth() {
  for (const auto& [cha, ids] : m_roleClothVO.RoleUnlockClothDic)
    for (int32_t id : ids) {
      const ClothConfigVO* row = GetClothBy_ChaID_ClothID(cha, id);
      if (row && row->sourceType == 2 && !IsClicked(ChaID_ClothID_Key(cha, id))) return true;
    }
  const int32_t stage = MainLineStage();
  if (stage == 0) return false;
  for (const ClothConfigVO& row : AllCloth())
    if (row.sourceType == 4 && row.sourceCondition < stage && !IsClicked(ChaID_ClothID_Key(row.characterID, row.id)))
      return true;
  return false;
}

// The test for a single cloth; other source types are never marked as new.
bool RoleClothModel::IsNewLevelCloth(const ClothConfigVO& cloth) {
  const std::string key = ChaID_ClothID_Key(cloth.characterID, cloth.id);
  if (cloth.sourceType == 2) return IsUnlockOfCloth(cloth.characterID, cloth.id) && !IsClicked(key);
  if (cloth.sourceType == 4) {
    const int32_t stage = MainLineStage();
    return stage != 0 && cloth.sourceCondition < stage && !IsClicked(key);
  }
  return false;
}

void RoleClothModel::ClickNewLevelCloth(const ClothConfigVO& cloth) {
  const std::string key = ChaID_ClothID_Key(cloth.characterID, cloth.id);
  if (IsClicked(key)) return;
  const bool unlocked = IsUnlockOfCloth(cloth.characterID, cloth.id);
  // A click is recorded for an unlocked sourceType 2 cloth, or for a sourceType 4 cloth still
  // locked once a main-line stage exists.
  const bool mark = (cloth.sourceType == 2 && unlocked) || (cloth.sourceType == 4 && MainLineStage() != 0 && !unlocked);
  if (!mark) return;
  m_roleClothVO.ClickClothList.push_back(key);
  SaveClothData();
}

// Clears the local state and its save without uploading. The maps are then empty, so a later
// SyncServerRoleCloth can fill them again from the server.
void RoleClothModel::Debug_ClearRoleCloth() {
  m_roleClothVO = RoleClothVO{};
  SaveClothData();
}
