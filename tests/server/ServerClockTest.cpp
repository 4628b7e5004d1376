// The stand-in server on a clock of its own (--clock): a test that sets the game's clock starts its server
// on the same moment, and the server's answers, days and seeds then run from that moment, whatever the
// wall's clock says.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "server/LiveServerTest.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

class ServerClockTest : public LiveServerTest {};

TEST_F(ServerClockTest, AServerStartedOnAMomentDatesItsAnswersAndItsSeedsFromIt) {
  constexpr int64_t kMoment = 1767614400;  // a Monday noon, UTC: long before the wall's clock
  const std::filesystem::path seed =
      std::filesystem::temp_directory_path() / ("server-clock-seed-" + std::to_string(::getpid()) + ".json");
  {
    std::ofstream out(seed);
    out << R"({"9901": {"activityId": "1005", "countdown": 1, "beginTime": "now-60", "endTime": "now+600",
                        "type": 1, "labels": ["natural"], "parameters": {"spins": 3}}})";
  }
  testsupport::GameServerProcess clocked;
  testsupport::GameServerProcess::Options options;
  options.extraArgs = {"--test-hooks", "--clock", std::to_string(kMoment), "--activities", seed.string()};
  ASSERT_TRUE(clocked.Start(options)) << clocked.LastError();
  std::filesystem::remove(seed);

  // A device's login, answered with the server's Date.
  auto r = engine::net::WebRequest::Post(clocked.Url("/api/user/login"),
                                         ServerWire::Encipher(Json{{"device", "clock-device"}}.dump()), "text/plain");
  r->Send();
  ASSERT_TRUE(Until([&] { return r->IsDone(); }));
  ASSERT_EQ(r->ResponseCode(), 200) << r->Text();
  const auto date = ServerWire::ParseHttpDate(r->GetResponseHeader("Date"));
  ASSERT_TRUE(date) << r->GetResponseHeader("Date");
  EXPECT_GE(*date, kMoment);
  EXPECT_LT(*date, kMoment + 120) << "the answer is dated from the server's moment, not the wall's";

  // The seed's "now" was the server's start.
  auto list = engine::net::WebRequest::Get(clocked.Url("/test/activities?device=clock-device"));
  list->Send();
  ASSERT_TRUE(Until([&] { return list->IsDone(); }));
  const Json records = Json::parse(list->Text(), nullptr, false);
  ASSERT_TRUE(records.is_object() && records.contains("9901")) << list->Text();
  const int64_t begin = records["9901"].value("beginTime", int64_t{0});
  EXPECT_GE(begin, kMoment - 60);
  EXPECT_LT(begin, kMoment + 60) << "the seed is dated from the server's moment";
  EXPECT_EQ(records["9901"].value("endTime", int64_t{0}) - begin, 660);
}

}  // namespace
}  // namespace yelvo::test
