// The activity list: one 200-record list applied to the store, with every activity model of the game
// listening and adopting its records (about 17 of each type, a few for another segment, a few stopped);
// and one gift pop-up group rebuild of the home queue with every gift model on sale in both groups.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "activities/ActivityManager.h"
#include "activities/ActivityModel.h"
#include "activities/ActivityUserDataModel.h"
#include "activities/CommonDiamondGiftModel.h"
#include "activities/CommonGoldGiftModel.h"
#include "activities/CommonMixtureGiftModel.h"
#include "activities/CommonPropGiftModel.h"
#include "activities/CommonStrategyGiftDiamondModel.h"
#include "activities/CommonStrategyGiftGoldModel.h"
#include "activities/MailModel.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/UserConfigModel.h"
#include "home/MainPopManager.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "minigames/diceboard/RichmanModel.h"
#include "minigames/slotmachine/SlotMachineModel.h"
#include "minigames/weekend/WeekendGoLevelModel.h"
#include "minigames/wheel/WheelModel.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "core/TimeManager.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"

namespace {

// Seconds, not milliseconds: the clock is set to this value times 1000. The beginnings and ends of
// records, gifts and recent mails are counted from it, so they stand the same way to the engine's
// time on whatever day the benchmark runs.
constexpr int64_t kActivityBenchNow = 1700000000;

// The caller owns the twelve models, and their order matters: TwoHundredRecords deals its records
// out by position in this vector. Call it after the singletons are reset and the clock is set,
// since InitModel runs here.
std::vector<std::unique_ptr<ActivityBaseDataModel>> EveryActivityModel() {
  std::vector<std::unique_ptr<ActivityBaseDataModel>> models;
  models.push_back(std::make_unique<CommonGoldGiftModel>());
  models.push_back(std::make_unique<CommonDiamondGiftModel>());
  models.push_back(std::make_unique<CommonPropGiftModel>());
  models.push_back(std::make_unique<CommonMixtureGiftModel>());
  models.push_back(std::make_unique<CommonStrategyGiftDiamondModel>());
  models.push_back(std::make_unique<CommonStrategyGiftGoldModel>());
  models.push_back(std::make_unique<WheelModel>());
  models.push_back(std::make_unique<SlotMachineModel>());
  models.push_back(std::make_unique<RichmanModel>());
  models.push_back(std::make_unique<WeekendGoLevelModel>());
  models.push_back(std::make_unique<DiningCarModel>());
  models.push_back(std::make_unique<TakeawayModel>());
  // A second pass, so that no model starts before all twelve exist.
  for (auto& m : models) m->InitModel();
  return models;
}

// Record i goes to model i % 12. As 200 = 12 * 16 + 8, the first eight types get 17 records and
// the last four get 16. The models must not be empty, or the remainder divides by zero. The ids
// run from 10000 to 10199 and serve as keys too, so no record overwrites another.
std::string TwoHundredRecords(const std::vector<std::unique_ptr<ActivityBaseDataModel>>& models) {
  nlohmann::ordered_json list = nlohmann::ordered_json::object();
  for (int i = 0; i < 200; ++i) {
    const ActivityBaseDataModel& m = *models[static_cast<size_t>(i) % models.size()];
    const std::string id = std::to_string(10000 + i);
    // The remainders mix the cases. Record 35 has show 1, type 2 (35 % 5 is 0) and the label
    // "payer" alone (35 % 7 is 0), and goes to model 11, the TakeawayModel. The stopped records
    // are 39, 79, 119, 159 and 199; all are odd and none divides by 5, so a stopped record has
    // show 1 and type 1 here. showTime lies 3600 s past endTime.
    list[id] = {{"id", id},
                {"activityId", m.activityTypeId},
                {"showTime", kActivityBenchNow + 90000},
                {"show", i % 2},
                {"countdown", 1},
                {"beginTime", kActivityBenchNow - 3600},
                {"endTime", kActivityBenchNow + 86400},
                {"type", i % 5 == 0 ? 2 : 1},
                {"stop", i % 40 == 39 ? 1 : 0},
                {"closed", 0},
                {"parameters", {{"shopId", 100 + i}, {"rewards", "1001;50|2001;1"}}},
                {"labels", i % 7 == 0 ? std::vector<std::string>{"payer"} : std::vector<std::string>{"natural", "payer"}}};
  }
  return list.dump();
}

// The library may call this function several times while it looks for an iteration count, so the
// whole set-up starts from reset singletons and an emptied store. The models have to outlive the
// timed loop, because it measures their reaction to the list as well as the store's own work.
void BM_ActivityListAdoptedByEveryModel(benchmark::State& state) {
  engine::Singletons::ResetAll();
  engine::PlayerPrefs::UseMemory(true);
  engine::PlayerPrefs::Reset();
  engine::Clock::SetNowMillis(kActivityBenchNow * 1000, false);
  engine::Debug::SetConsoleEcho(false);  // the closes' log lines; a phone has no console either
  ObjectManager::GetInstance();  // the segment tag's model
  auto models = EveryActivityModel();
  const std::string list = TwoHundredRecords(models);
  ActivityModel& store = *ActivityManager::Instance().model;
  store.UpdateListData(list, false);  // the first list adopts; the timed ones refresh and replace
  for (auto _ : state) {
    store.UpdateListData(list, false);
    benchmark::DoNotOptimize(store.dataListDic.size());
  }
  // Read before the reset below, as the store is reached through the ActivityManager singleton.
  state.counters["stored"] = static_cast<double>(store.dataListDic.size());
  // The models go while the singletons they were started with still stand. Left to the end of the
  // function, they would be destroyed after ResetAll.
  models.clear();
  engine::Singletons::ResetAll();
}
BENCHMARK(BM_ActivityListAdoptedByEveryModel)->Unit(benchmark::kMicrosecond);

// Every gift model of the registry on sale: packs and strategy offers in groups 1 and 2 by pop order.
void GiftBenchOnSale(CommonActivityGiftBaseModel& model, int popOrder) {
  // InitData runs first, so that the values set below are the ones that remain. The pop order also
  // makes the product id and the sole id: 1300 gives product 9300 and the sole id "1300". Each
  // model therefore needs an order of its own.
  model.InitData();
  ShopVO product;
  product.id = 8000 + popOrder;
  product.poptype = popOrder;
  model.curComGiftProduct = product;
  model.activityDataVo.activitySoleId = std::to_string(popOrder);
  model.activityDataVo.beginTime = kActivityBenchNow - 60;
  model.activityDataVo.endTime = kActivityBenchNow + 86400;
  model.activityDataVo.countdown = 1;
}

// Unlike the list benchmark, this one puts the ObjectManager's own gift models on sale instead of
// building a separate set.
void BM_GiftGroupsRebuiltForThePopUpList(benchmark::State& state) {
  engine::Singletons::ResetAll();
  engine::PlayerPrefs::UseMemory(true);
  engine::PlayerPrefs::Reset();
  engine::Clock::SetNowMillis(kActivityBenchNow * 1000, false);
  engine::Debug::SetConsoleEcho(false);
  ObjectManager& m = ObjectManager::GetInstance();
  StaticDataManager& tables = StaticDataManager::GetInstance();
  tables.IsLoadFinish(true);
  // No table is loaded in this benchmark, so the four settings are written straight into the user
  // config, all with the same value.
  for (const char* key : {"CoinGiftPopConfig", "DiamondGiftPopConfig", "CoinGiftConfig", "DiamondGiftConfig"})
    tables.userConfigModel->userConstantConfig[key] = "0|1001;1000000|1000000";
  GiftBenchOnSale(*m.commonGoldGiftModel, 1300);
  GiftBenchOnSale(*m.commonMixtureGiftModel, 1200);
  GiftBenchOnSale(*m.commonDiamondGiftModel, 2300);
  GiftBenchOnSale(*m.commonStrategyGiftGoldModel, 1100);
  GiftBenchOnSale(*m.commonStrategyGiftDiamondModel, 2100);
  MainPopManager& queue = MainPopManager::Instance();
  for (auto _ : state) {
    // Without the clear, later rounds would start from the entries of the round before instead of
    // an empty list. Its cost is part of the measured time.
    queue.popDic.clear();
    queue.EnterUpdatePreferentialGiftPopList();
    benchmark::DoNotOptimize(queue.popDic.size());
  }
  // The clear comes at the start of a round, so the result of the last rebuild is still here to be
  // counted.
  state.counters["queued"] = static_cast<double>(queue.popDic.size());
  state.counters["groups"] = static_cast<double>(m.activityUserDataModel->groupDic.size());
  engine::Singletons::ResetAll();
}
BENCHMARK(BM_GiftGroupsRebuiltForThePopUpList)->Unit(benchmark::kMicrosecond);

// The visible mail list rebuilt over 200 mails: 180 table rows of every trigger type (windows open and
// closed, tasks of the data pack), 10 activity mails and 10 server mails, a quarter of them claimed.
void BM_MailListRebuiltOver200Mails(benchmark::State& state) {
  engine::Singletons::ResetAll();
  engine::PlayerPrefs::UseMemory(true);
  engine::PlayerPrefs::Reset();
  engine::Clock::SetNowMillis(kActivityBenchNow * 1000, false);
  engine::Debug::SetConsoleEcho(false);
  ObjectManager& m = ObjectManager::GetInstance();
  MailModel& mails = *m.mailModel;
  mails.InitModel();
  // Stage 3 equals the highest TriggerLevel the mails below can have (id % 4).
  m.gameDataModel->gameDataVO = std::make_shared<Orv::GameDataVO>();
  m.gameDataModel->gameDataVO->stage = 3;
  // Written with the same 14 digits as the fixed 2020 start below, an hour before the bench clock.
  const std::string open =
      Orv::TimeManager::GetDateTimeByTimeSpan(kActivityBenchNow - 3600, true).ToString("yyyyMMddHHmmss");
  // Every varying field follows from the id, so each run builds the same mails. Mail 9 gets
  // trigger type 4, level 1, task 0 and the 2020 start. Since 6 is a multiple of 3, the old start
  // falls on types 1 and 4 alone and the other types get the recent one; changing either divisor
  // changes that pairing.
  auto mail = [&](int64_t id) {
    IMailVO vo;
    vo.MailID = id;
    vo.TriggerType = 1 + static_cast<int>(id % 6);
    vo.TriggerLevel = static_cast<int>(id % 4);
    vo.TriggerTaskID = static_cast<int>(id % 9);
    vo.StartTime = id % 3 == 0 ? "20200101000000" : open;
    vo.DurationTime = 7;
    vo.RewardObtain = "1;1001;50|2;1005;3";
    return vo;
  };
  auto& rows = StaticDataManager::GetInstance().MailVOList.list;
  // Empties the shared table first, so that it holds exactly the 180 rows added next.
  rows.clear();
  for (int64_t id = 1; id <= 180; ++id) rows.push_back(mail(id));
  // The ids carry on from the table rows, which keeps them unique over the three sources; a claim
  // by id then means one mail.
  for (int64_t id = 181; id <= 190; ++id) mails.AddMailVOToSqlite_activity(mail(id));
  for (int64_t id = 191; id <= 200; ++id) {
    IMailVO vo = mail(id);
    // Replaces the type derived from the id, so server mails can pair type 5 with the old start,
    // as mail 192 does.
    vo.TriggerType = 5;
    vo.isServer = true;
    mails.gmMailVOList.push_back(vo);
  }
  // Claims 50 mails: 45 table rows, 2 activity mails and 3 server mails. Being multiples of 4,
  // they all have TriggerLevel 0.
  for (int64_t id = 4; id <= 200; id += 4) mails.recordClaimMailID(id);
  for (auto _ : state) benchmark::DoNotOptimize(mails.getIMailVOList(true).size());
  state.counters["visible"] = static_cast<double>(mails.iMailVOList.size());

  engine::Singletons::ResetAll();
}
BENCHMARK(BM_MailListRebuiltOver200Mails)->Unit(benchmark::kMicrosecond);

}  // namespace

// Supplies main and runs the benchmarks registered above. Each resets the singletons at its start
// and end, so one can also be run alone by a filter.
BENCHMARK_MAIN();
