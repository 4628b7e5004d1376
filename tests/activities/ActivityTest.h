#pragma once
// Fixture for the activity framework: the sync service logged in and online (its requests go to the
// sealed closed port and stay in the request queue, where the tests read them), the game clock at a
// fixed moment, and a recorder of the list and close events.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "activities/ActivityManager.h"
#include "activities/ActivityModel.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "server/NetManager.h"
#include "server/ServerSyncTest.h"

namespace yelvo::test {

class ActivityTest : public ServerSyncTest {
 protected:
  static constexpr int64_t kNow = 1700000000;

  void SetUp() override {
    ServerSyncTest::SetUp();
    LogIn();
    SetOnline(true);
    auto& bus = Orv::EventManager::Instance();
    for (int tag : {1074, 1075, 1077})
      bus.AddEventListener(tag, Orv::EventListener::Forever(
                                    [this](int t, const engine::EventData& d) {
                                      std::string line = std::to_string(t);
                                      for (const auto& e : d.AsList()) line += " " + e.AsString();
                                      events.push_back(line);
                                    },
                                    "activity-test-recorder"));
  }

  // A fresh run for the next row of a table.
  void Fresh() {
    TearDown();
    events.clear();
    SetUp();
  }

  static ActivityModel& Store() { return *ActivityManager::Instance().model; }
  static std::vector<std::string> StoredIds() {
    std::vector<std::string> ids;
    for (const auto& [id, vo] : Store().dataListDic) ids.push_back(id);
    return ids;
  }
  // The request paths handed to the request queue (the one in flight first), without the query.
  static std::vector<std::string> Sent() {
    std::vector<std::string> out;
    NetManager& net = NetManager::Instance();
    auto path = [](const std::string& url) {
      const auto at = url.find("/api/");
      const std::string p = at == std::string::npos ? url : url.substr(at);
      return p.substr(0, p.find('?'));
    };
    if (net.mIsSending && net.webRequest) out.push_back(path(net.webRequest->Url()));
    for (const auto& msg : net.mRequestCache) out.push_back(msg->getRequestURI());
    return out;
  }
  // One record as the server writes it, its times relative to now.
  static nlohmann::ordered_json Record(const std::string& id, const std::string& type, int64_t begin, int64_t end,
                                       int kind = 1, const std::vector<std::string>& labels = {"natural"}) {
    return {{"id", id},           {"activityId", type}, {"showTime", 0},       {"show", 0},
            {"countdown", 1},     {"beginTime", kNow + begin}, {"endTime", kNow + end}, {"type", kind},
            {"stop", 0},          {"closed", 0},        {"parameters", {{"shopId", 7}}}, {"labels", labels}};
  }
  static std::string List(std::initializer_list<nlohmann::ordered_json> records) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& r : records) out[r["id"].get<std::string>()] = r;
    return out.dump();
  }

  std::vector<std::string> events;
};

}  // namespace yelvo::test
