#include "activities/FurnitureGiftViewLogic.h"

#include <nlohmann/json.hpp>

#include "core/ObjectManager.h"
#include "platform/AnalyticInit.h"
#include "player/GameDataModel.h"
#include "player/UserDataModel.h"
#include "tasks/taskline/TownTaskModel.h"

namespace {

using GiftDotJson = nlohmann::ordered_json;

int32_t GiftDotLevel() {
  GameDataModel* game = ObjectManager::GetInstance().gameDataModel.get();
  const Orv::GameDataVO* vo = game ? game->GetGameDataVO(GameCSVType::MainLine) : nullptr;
  return vo ? vo->stage : 0;
}

// The first received open town task, -100 without one.
int32_t GiftDotTask() {
  TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get();
  if (!tasks) return -100;
  const auto received = tasks->GetReceiveTaskList();
  return received.empty() || !received.front() ? -100 : received.front()->TaskID;
}

int64_t GiftDotDay() {
  UserDataModel* user = ObjectManager::GetInstance().userDataModel.get();
  return user ? user->userDataVo.LaunchDayCount : 0;
}

int32_t GiftDotGameDay() {
  TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get();
  return tasks ? tasks->GetTaskDay() : 0;
}

}  // namespace

void FurnitureGiftViewLogic::EventDotMethod(int dotType, int state, int giftType) {
  if (dotType < 0 || dotType > 5) return;
  if (dotType == 0) {
    AnalyticInit::OnEvent("g_gift_open", GiftDotJson{{"g_gift_mode", state},
                                                     {"g_level_id", GiftDotLevel()},
                                                     {"g_task_id", GiftDotTask()},
                                                     {"g_gift_day", GiftDotDay()},
                                                     {"g_gift_gameday", GiftDotGameDay()},
                                                     {"g_gift_type", giftType}}
                                             .dump());
    return;
  }
  if (dotType <= 3) {
    // The close reason: 0 closed without buying, 2 bought, 1 the purchase failed.
    const int closeReason = dotType == 1 ? 0 : dotType == 2 ? 2 : 1;
    AnalyticInit::OnEvent("g_gift_close",
                          GiftDotJson{{"g_gift_close", closeReason}, {"g_gift_mode", state}, {"g_gift_type", giftType}}.dump());
    return;
  }
  GameDataModel* game = ObjectManager::GetInstance().gameDataModel.get();
  AnalyticInit::OnEvent("g_gift_buy", GiftDotJson{{"g_gift_buy_scene", state},
                                                  {"g_level_version", game ? game->StageVerson : -1},
                                                  {"g_level_id", GiftDotLevel()},
                                                  {"g_task_id", GiftDotTask()},
                                                  {"g_gift_buy_day", GiftDotDay()},
                                                  {"g_gift_buy_gameday", GiftDotGameDay()},
                                                  {"g_gift_buy_type", giftType},
                                                  {"g_gift_buy_state", dotType == 4 ? 1 : 2}}
                                          .dump());
}
