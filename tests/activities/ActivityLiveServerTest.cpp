// The activities against the stand-in server on loopback: records the server lists are adopted at login
// and with each list, ended and stopped ones are closed for this account and come back closed.
#include <gtest/gtest.h>
#include <unistd.h>

#include "activities/ActivityManager.h"
#include "activities/ActivityModel.h"
#include "activities/CommonGoldGiftModel.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "shop/ProductType.h"
#include "shop/ShopDataMode.h"
#include "engine/store/PlayerPrefs.h"
#include "minigames/wheel/WheelModel.h"
#include "server/LiveServerTest.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

class ActivityLiveServerTest : public LiveServerTest {
 protected:
  void SetUp() override {
    LiveServerTest::SetUp();
    if (HasFatalFailure()) return;
    static int device = 0;
    SetDeviceId("activity-device-" + std::to_string(::getpid()) + "-" + std::to_string(++device));
    NetManager::Instance().Timeout = 2;
    S().InitModelOver();
    wheel_.InitModel();
  }
  void TearDown() override {
    // The next test's records get ids of their own; these are withdrawn from the shared server.
    Json gone = Json::object();
    for (const auto& id : put_) gone[id] = nullptr;
    if (!gone.empty()) Put(gone);
    LiveServerTest::TearDown();
  }

  void Put(const Json& records) {
    for (auto it = records.begin(); it != records.end(); ++it) put_.push_back(it.key());
    auto r = engine::net::WebRequest::Post(server_->Url("/test/activities"), records.dump());
    r->Send();
    ASSERT_TRUE(Until([&] { return r->IsDone(); }));
    ASSERT_EQ(r->ResponseCode(), 200) << r->Text();
  }
  static Json Wheel(const std::string& begin, const std::string& end, int stop = 0) {
    return {{"activityId", "1005"}, {"countdown", 1},   {"beginTime", begin}, {"endTime", end},
            {"type", 1},            {"stop", stop},     {"labels", {"natural"}}, {"parameters", {{"spins", 3}}}};
  }
  void Login() {
    S().LoginGameGetServerData();
    ASSERT_TRUE(Until([] {
      return S().isLoginSuccess && S().scheduledSend < 0 && Queue().empty() && !NetManager::Instance().IsSending();
    }));
  }
  // The answered requests of a path.
  static size_t Answered(const std::string& path) {
    size_t n = 0;
    for (const auto& call : Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_requestServer_end,"))
      if (call.find("\"g_request_server_name\":\"" + path + "\"") != std::string::npos) ++n;
    return n;
  }
  bool ListAnswered() {
    const size_t before = Answered("/api/activity");
    ActivityManager::Instance().RequestActivityList("");
    return Until([&] { return Answered("/api/activity") > before && !NetManager::Instance().IsSending(); });
  }
  static bool Stored(const std::string& id) { return ActivityManager::Instance().model->dataListDic.contains(id); }
  static Json Period() { return Json::parse(engine::PlayerPrefs::GetString("USER_ACTIVITY_DATA1005"), nullptr, false); }

  static inline int next_ = 7100 + (::getpid() % 1000) * 10;
  static std::string NewId() { return std::to_string(++next_); }
  WheelModel wheel_;
  std::vector<std::string> put_;
};

TEST_F(ActivityLiveServerTest, TheLoginReplysRecordsAreAdoptedAndThePeriodStored) {
  const std::string id = NewId();
  Put({{id, Wheel("now-60", "now+3600")}});
  Login();
  EXPECT_TRUE(Stored(id));
  EXPECT_EQ(wheel_.activityDataVo.activitySoleId, id);
  const Json period = Period();
  EXPECT_EQ(period["activitySoleId"], id);
  EXPECT_EQ(period["parameters"]["spins"], 3);
  EXPECT_EQ(wheel_.GetStatus(true), ActivityStatus::PLAYING);
}

TEST_F(ActivityLiveServerTest, AListedRecordIsAdoptedAndAnEndedOneIsClosedAndLaterListedClosed) {
  Login();
  const std::string running = NewId(), ended = NewId();
  Put({{running, Wheel("now-60", "now+3600")}, {ended, Wheel("now-7200", "now-60")}});
  ASSERT_TRUE(ListAnswered());
  EXPECT_TRUE(Stored(running));
  EXPECT_FALSE(Stored(ended));
  EXPECT_EQ(Period()["activitySoleId"], running);
  ASSERT_TRUE(Until([&] { return Answered("/api/activity/" + ended) == 1 && !NetManager::Instance().IsSending(); }));

  // The server now lists the ended record closed for this account: nothing is closed again.
  ASSERT_TRUE(ListAnswered());
  ASSERT_TRUE(Until([] { return !NetManager::Instance().IsSending(); }));
  EXPECT_EQ(Answered("/api/activity/" + ended), 1u);
}

TEST_F(ActivityLiveServerTest, AStoppedRecordEndsTheHeldPeriodAndStaysClosedWhenListedAgain) {
  Login();
  const std::string id = NewId();
  Put({{id, Wheel("now-60", "now+3600")}});
  ASSERT_TRUE(ListAnswered());
  ASSERT_EQ(wheel_.activityDataVo.activitySoleId, id);

  Put({{id, Wheel("now-60", "now+3600", 1)}});
  ASSERT_TRUE(ListAnswered());
  EXPECT_TRUE(wheel_.activityDataVo.activitySoleId.empty()) << "the close event ended the held period";
  EXPECT_EQ(Period()["activitySoleId"], "");
  ASSERT_TRUE(Until([&] { return Answered("/api/activity/" + id) == 1 && !NetManager::Instance().IsSending(); }));

  // Running again on the server, but this account's copy is closed: the list carries it closed.
  Put({{id, Wheel("now-60", "now+3600", 0)}});
  ASSERT_TRUE(ListAnswered());
  EXPECT_FALSE(Stored(id));
  EXPECT_TRUE(wheel_.activityDataVo.activitySoleId.empty());
}

TEST_F(ActivityLiveServerTest, AListedGiftPackIsSoldForItsProductsTimeAndThenClosedOnTheServer) {
  Login();
  ShopVO product;
  product.id = 7601;
  product.type = static_cast<int>(ProductType::GOLD);
  product.userTag = "all";
  product.timer = 3600;
  ObjectManager::GetInstance().shopDataModel->GetAllShopList().push_back(product);
  CommonGoldGiftModel pack;
  pack.InitModel();
  const std::string id = NewId();
  Json record = Wheel("now-60", "now+86400");
  record["activityId"] = "1007";
  record["type"] = 2;
  record["parameters"] = {{"id", 7601}};
  Put({{id, record}});
  ASSERT_TRUE(ListAnswered());
  ASSERT_EQ(pack.activityDataVo.activitySoleId, id);
  EXPECT_TRUE(pack.JudgeCommonGiftSysOpen(0));
  EXPECT_NEAR(static_cast<double>(pack.GetCountDown(ActivityStatus::DEFAULE_PARAM)), 3600.0, 2.0);

  // An hour on (the debug time offset): the product's time is over, the pack stops and its close reaches
  // the server, though the server's record runs for a day.
  Orv::TimeManager::adjustTime = 3700;
  EXPECT_FALSE(pack.JudgeCommonGiftSysOpen(0));
  const bool closed = Until([&] { return Answered("/api/activity/" + id) == 1 && !NetManager::Instance().IsSending(); });
  Orv::TimeManager::adjustTime = 0;
  ASSERT_TRUE(closed);
  EXPECT_FALSE(pack.HoldsPeriod());
}

}  // namespace
}  // namespace yelvo::test
