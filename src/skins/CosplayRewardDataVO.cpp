/*
 * Keeps the reward rows grouped by player tag and works out which boxes of the current area are
 * claimed. The constructor builds the groups once, and after that a tag change only picks another
 * group. Lookups and sums read the picked list, while claiming moves cAreaID and rewardPro forward
 * together.
 */
#include "skins/CosplayRewardDataVO.h"

#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/text/Strings.h"
#include "platform/UserTagModel.h"

CosplayRewardDataVO::CosplayRewardDataVO() {
  for (const CosplayRewardVO& row : StaticDataManager::GetInstance().CosplayReward.list)
    cosplayRewardDic[row.UserTag].push_back(row);
  // Comes after the grouping loop, because the selection looks the tag up in the finished
  // dictionary.
  SwitchCosplayRewardVOByUserTag();
}

// The returned pointer leads into curCosplayRewardList, so a caller that keeps a row past the next
// tag switch has to copy it.
const CosplayRewardVO* CosplayRewardDataVO::GetCosplayRewardVOByAreaId(int areaId) const {
  if (!curCosplayRewardList) return nullptr;
  for (const CosplayRewardVO& row : *curCosplayRewardList)
    if (row.areaID == areaId) return &row;
  return nullptr;
}

std::vector<std::string> CosplayRewardDataVO::GetReward() const {
  return engine::Strings::Split(rewardPro, ';', engine::Strings::SplitOptions::RemoveEmptyEntries);
}

bool CosplayRewardDataVO::IsGotted(int box) const {
  const std::string text = std::to_string(box);
  for (const std::string& piece : GetReward())
    if (piece == text) return true;
  return false;
}

// With box 1 claimed rewardPro is "1"; claiming box 2 makes it "1;2", two pieces, so the area
// number goes up and the text is emptied. IsGotted therefore speaks only of the current area.
void CosplayRewardDataVO::AddReward(int box) {
  if (!IsGotted(box)) rewardPro += (rewardPro.empty() ? "" : ";") + std::to_string(box);
  if (GetReward().size() >= 2) AddArea();
}

void CosplayRewardDataVO::AddArea() {
  ++cAreaID;
  rewardPro.clear();
}

// With needNumber2 of 10, 20 and 30 for areas 1 to 3, area 3 gives 10 + 20 = 30 and area 1 gives
// 0.
int CosplayRewardDataVO::TotalPreMaxPro(int areaId) const {
  if (!curCosplayRewardList) return 0;
  int sum = 0;
  for (const CosplayRewardVO& row : *curCosplayRewardList)
    if (row.areaID < areaId) sum += row.needNumber2;
  return sum;
}

void CosplayRewardDataVO::SwitchCosplayRewardVOByUserTag() {
  // The tag model is made with the other models; a record made before it (tables alone) takes tag 0.
  std::string text = "natural";
  if (engine::Singleton<ObjectManager>::Exists())
    if (const UserTagModel* tags = ObjectManager::GetInstance().userTagModel.get()) text = tags->GetUserTag();
  const std::optional<UserTag> tag = UserTagModel::ParseUserTag(text);
  if (!tag) {
    engine::Debug::LogWarning("CosplayRewardDataVO: the player tag \"" + text + "\" is no tag; the reward rows stay");
    return;
  }
  userTag = static_cast<int>(*tag);
  auto it = cosplayRewardDic.find(userTag);
  if (it == cosplayRewardDic.end())
    curCosplayRewardList.reset();
  else
    curCosplayRewardList = it->second;
}
