/*
 * Builds the skin road by cloning a station under each reward's point and telling each clone its
 * state. The states depend on the order of the rewards, because the first locked one becomes the
 * next to trade for. InitRoadData also keeps the station logics it made, and GetPointInHeight
 * measures the points.
 */
#include "skins/ExchangeCosplayRoadViewLogic.h"

#include <string>

#include "core/ObjectManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransformUtility.h"
#include "skins/CosplayDataModel.h"
#include "skins/ExchangeCosplayViewLogic.h"

void ExchangeCosplayRoadViewLogic::OnEnter() {
  Data = GetViewData<ExchangeCosplayRoadViewData>();
  if (!Data) Data = std::make_shared<ExchangeCosplayRoadViewData>();
}

void ExchangeCosplayRoadViewLogic::InitRoadData(const std::vector<ExchangeRewardData>& rewards,
                                                engine::GameObject* station, bool isGuide) {
  mRewardDatas = rewards;
  if (rewards.empty() || !station) return;
  const CosplayDataModel& skins = *ObjectManager::GetInstance().cosplayDataModel;
  bool earlierLocked = false;
  for (size_t i = 0; i < rewards.size(); ++i) {
    const ExchangeRewardData& reward = rewards[i];
    engine::Transform* point = i < mPointArr.size() ? mPointArr[i].Get() : nullptr;
    if (!point) {
      engine::Debug::LogError("ExchangeCosplayRoadView: no station point " + std::to_string(i) + " for reward " +
                              std::to_string(reward.itemId) + "/" + std::to_string(reward.num) + "; left out");
      continue;
    }
    const bool locked = skins.isCosplayLock(reward.itemId, reward.num);
    // For rewards that are owned, locked, locked, owned the states come out as Owned, Next, Later,
    // Owned.
    const int state = !locked ? ExchangeCosplayViewLogic::Owned
                              : (earlierLocked ? ExchangeCosplayViewLogic::Later : ExchangeCosplayViewLogic::Next);
    // Updated after the state is chosen; doing it earlier would turn the first locked reward into
    // Later.
    earlierLocked = earlierLocked || locked;
    engine::GameObject& made = engine::Instantiate(*station, point);
    made.SetActive(true);
    // Clears the clone's own offset, scale and turn, so the station sits exactly on its point.
    made.transform().set_localPosition({0, 0, 0});
    made.transform().set_localScale({1, 1, 1});
    made.transform().set_localRotation(engine::Quaternion{});
    ExchangeCosplayViewLogic* logic = made.GetComponent<ExchangeCosplayViewLogic>();
    if (!logic) continue;
    // Set before UpdateCosplayInfo, which loads the picture through this loader. The station only
    // borrows it from the road.
    logic->curResLoader = resLoader.get();
    logic->UpdateCosplayInfo(reward, i + 1 == rewards.size(), state, isGuide);
    mRewardLogic.push_back(logic);
  }
}

float ExchangeCosplayRoadViewLogic::GetPointInHeight(int index) const {
  const engine::RectTransform* content = Content.Get();
  const engine::Transform* point =
      index >= 0 && static_cast<size_t>(index) < mPointArr.size() ? mPointArr[static_cast<size_t>(index)].Get() : nullptr;
  // A bad index or a missing point also answers 0, so the result alone does not tell that case
  // from a point at the very top.
  if (!content || !point) return 0;
  const engine::Vector3 world = point->position();
  engine::Vector2 local{};
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*content, {world.x, world.y}, nullptr, local);
  // With content 1000 high and a local y of 300, the answer is 700.
  return content->sizeDelta().y - local.y;
}
