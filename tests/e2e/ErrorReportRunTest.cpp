// The real program against the stand-in server: an error the running game logs reaches the server's
// report store with the release name and the device id, posted with the client key of the settings.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/json/Json.h"
#include "engine/net/Net.h"
#include "engine/net/WebRequest.h"
#include "engine/store/Files.h"
#include "support/GameServerProcess.h"
#include "support/ProgramRun.h"

namespace {

std::string SettingsKey() {
  std::string text;
  engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/settings.json", text);
  engine::json::Value v;
  engine::json::TryParse(text, v, "settings.json");
  const std::string url = engine::json::GetString(v, "error_report_url");
  const size_t scheme = url.find("://");
  return url.substr(scheme + 3, url.find('@') - scheme - 3);
}

// Blocks until the answer is in, stepping the network itself. Any code but 200 replaces the body
// with "status N", so a refusal can be compared as plain text.
std::string Get(const std::string& url, const std::string& key) {
  auto request = engine::net::WebRequest::Get(url);
  request->SetRequestHeader("X-Report-Key", key);
  request->Send();
  while (!request->IsDone()) {
    engine::net::Net::Step();
    engine::net::Net::WaitForActivity(20);
  }
  return request->ResponseCode() == 200 ? request->Text() : "status " + std::to_string(request->ResponseCode());
}

TEST(ErrorReportRun, AnErrorOfTheRunningGameArrivesInTheServersReportStore) {
  testsupport::GameServerProcess server;
  ASSERT_TRUE(server.Start()) << server.LastError();
  const testsupport::FreshHome home("errors-e2e");
  const std::string key = SettingsKey();
  // A key cut wrongly stops the test here, before it could show up later as a missing report.
  ASSERT_EQ(key.size(), 32u);
  // A remote configuration file that does not exist: the game logs an error once it is running.
  std::string out;
  // The override keeps the key in front of the '@' but points at the local server's port, so the
  // run posts there with the settings' key.
  const int rc = home.Run("--headless --frames 600", &out,
                          "YELVO_ERROR_REPORT_URL='http://" + key + "@127.0.0.1:" + std::to_string(server.Port()) +
                              "/errors/1' YELVO_REMOTE_CONFIG_FILE='" + (home.path() / "missing-remote.json").string() + "'");
  ASSERT_EQ(rc, 0) << out;
  EXPECT_EQ(out.find(key), std::string::npos) << "the client key never reaches a log line";

  EXPECT_EQ(Get(server.Url("/errors/1"), "0000000000000000000000000000000f"), "status 401");
  EXPECT_EQ(Get(server.Url("/errors/1"), key), "status 401") << "the game's key writes reports, it does not read them";
  engine::json::Value reports;
  // A refused read would yield "status 401", which is not JSON, so the parse fails and ends the
  // test.
  ASSERT_TRUE(engine::json::TryParse(Get(server.Url("/errors/1"), server.ReportReadKey()), reports, "reports"));
  ASSERT_TRUE(reports.is_array());
  bool found = false;
  for (const auto& r : reports) {
    // Other reports may share the store: they are skipped, and every match must pass the checks
    // below.
    if (engine::json::GetString(r, "message").find("cannot read the remote configuration file") == std::string::npos) continue;
    if (engine::json::GetString(r, "source") != "client") continue;
    found = true;
    EXPECT_EQ(engine::json::GetString(r, "release"), "1.0.1_android");
    EXPECT_EQ(engine::json::GetString(r, "device").size(), 32u);
  }
  EXPECT_TRUE(found) << reports.dump() << "\n" << server.Log();
}

}  // namespace
