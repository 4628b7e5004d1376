#pragma once
// Fixture for the dice board: the shop fixture (home, platform, the data pack's tables), server items kept, the
// item, gift and board models started on a fixed game clock, a reward table of the test's own rows, and
// periods handed to the board as the activity list would.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <memory>
#include <string>
#include <vector>

#include "activities/ActivityVO.h"
#include "core/CallTrace.h"
#include "core/StaticDataManager.h"
#include "engine/base/Random.h"
#include "shop/ShopTest.h"
#include "minigames/diceboard/RichManGiftModel.h"
#include "minigames/diceboard/RichmanModel.h"
#include "minigames/diceboard/RichmanRewardVO.h"
#include "player/ItemDataModel.h"
#include "server/ServerManager.h"
#include "support/EngineTest.h"

namespace yelvo::test {

class DiceBoardTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    ServerManager::Instance().CacheUploadedData = true;
    Models().itemDataModel->InitModel();
    Gifts().InitModel();
    Board().InitModel();
    Orv::CallTrace::Clear();
  }

  static RichManGiftModel& Gifts() { return *Models().richManGiftModel; }
  static RichmanModel& Board() { return *Models().richmanModel; }
  static void SetNow(int64_t seconds) { engine::Clock::SetNowMillis(seconds * 1000, false); }
  static std::string Server(const std::string& key) { return ServerManager::Instance().GetServerItem(key).value_or(""); }
  static int Stock(int item) { return Models().itemDataModel->GetItemNum(item); }
  static void Give(int item, int n) { Models().itemDataModel->ChangeItemNum(item, n, EItemChgReason::None, false); }
  // Every draw of engine::Random gives `raw` until the next call.
  static void Draw(uint32_t raw) {
    engine::Random::Inject([raw] { return raw; });
  }

  // Reward rows with these weights (rewards empty unless given).
  static void Rows(const std::vector<int>& weights) {
    auto& list = StaticDataManager::GetInstance().RichmanRewardDataList.list;
    list.clear();
    for (size_t i = 0; i < weights.size(); ++i) {
      RichmanRewardVO r;
      r.Id = static_cast<int32_t>(i) + 1;
      r.Weight = weights[i];
      r.RewardType = 1;
      r.GoldType = 1;
      list.push_back(r);
    }
  }
  static RichmanRewardVO& RewardRow(int idx) { return StaticDataManager::GetInstance().RichmanRewardDataList.list.at(idx); }

  // A dice board period: playing from 10 s ago for `playFor` seconds, then shown for `showFor`.
  static void StartPeriod(const std::string& id, const nlohmann::ordered_json& params, int64_t playFor = 86400,
                          int64_t showFor = 3600) {
    ActivityVO record;
    record.id = id;
    record.activityId = "1023";
    record.type = 1;
    record.countdown = 1;
    record.show = 1;
    const int64_t now = Orv::TimeManager::GetTimeStamp(true);
    record.beginTime = now - 10;
    record.endTime = now + playFor;
    record.showTime = now + playFor + showFor;
    record.parameters = std::make_shared<const nlohmann::ordered_json>(params);
    Board().SetNewActivityData(record);
  }
  // The "g_BigRich" events sent, each as its JSON text.
  static std::vector<std::string> Dots() {
    std::vector<std::string> out;
    const std::string head = "AnalyticInit.OnEvent(g_BigRich,";
    for (const auto& c : Orv::CallTrace::CallsStartingWith(head)) out.push_back(c.substr(head.size(), c.size() - head.size() - 1));
    return out;
  }
};

}  // namespace yelvo::test
