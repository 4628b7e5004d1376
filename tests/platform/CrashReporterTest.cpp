/*
 * Checks how log messages become crash reports: which log types CrashReporter hands to the bridge,
 * which it raises as an error event, and how ErrorReportClient judges its endpoint and drops
 * repeats. The fixture answers the bridge's reportCrash call itself, so a report ends up in a list
 * the tests can compare. Tests that depend on the game mode call Fresh(), set the mode and only
 * then start the reporter or the client, whose debug flag follows the mode set by then. GAME_MODE
 * outlives a test, so the fixture saves it first and puts it back at the end.
 */
#include "platform/CrashReporter.h"

#include <gtest/gtest.h>

#include "core/GameConst.h"
#include "engine/base/Log.h"
#include "platform/ErrorReportClient.h"
#include "platform/PlatformTest.h"
#include "platform/VigiloManager.h"

namespace yelvo::test {
namespace {

using Orv::NativeBridge;

class CrashReporterTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    saved_ = GameConst::GAME_MODE;
    Fresh();
  }
  // A fresh run: the facade made again, reports kept on the bridge (nothing is posted from these tests).
  void Fresh() {
    engine::ResetEngine();
    Sdk().InitSDK();
    reports.clear();
    Bridge().Script(NativeBridge::kNativeManager, "reportCrash", [this](const NativeBridge::Args& a) {
      // Argument 0 is the report's text and argument 1 the stack; the expected pairs in the tests
      // keep that order.
      reports.push_back({Orv::ArgText(a, 0), Orv::ArgText(a, 1)});
      return Orv::BridgeValue{};
    });
  }
  void TearDown() override {
    GameConst::GAME_MODE = saved_;
    PlatformTest::TearDown();
  }
  std::vector<std::pair<std::string, std::string>> reports;
  GameConstMode saved_ = GameConstMode::RELEASE;
};

TEST_F(CrashReporterTest, EachLogKindIsReportedOrRaisedAsItShouldBe) {
  struct Case {
    engine::LogType type;
    const char* message;
    std::vector<std::pair<std::string, std::string>> reported;
    std::vector<std::string> raised;
  };
  // Error and Exception go both ways: "x" with stack "y" is reported as "Tarnel Err: x\nStack: y",
  // with "y" again as the second argument, and raised as plain "x". An empty message is treated
  // the same. Assert is raised but not reported. The tween warning is reported with its text
  // unchanged and not raised, while the plain warning goes nowhere.
  const Case cases[] = {
      {engine::LogType::Error, "x", {{"Tarnel Err: x\nStack: y", "y"}}, {"x"}},
      {engine::LogType::Exception, "x", {{"Tarnel Err: x\nStack: y", "y"}}, {"x"}},
      {engine::LogType::Error, "", {{"Tarnel Err: \nStack: y", "y"}}, {""}},
      {engine::LogType::Assert, "x", {}, {"x"}},
      {engine::LogType::Warning, "x", {}, {}},
      {engine::LogType::Warning, "GLIMMERIX :: An error inside a tween callback", {{"GLIMMERIX :: An error inside a tween callback", "y"}}, {}},
      {engine::LogType::Log, "x", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + c.message);
    reports.clear();
    // Made anew for each case, so payloads holds just what this case raised.
    EventCounter errors(Orv::EventManager::EVENT_SHOW_ERROR_POP);
    Orv::CrashReporter::Instance().HandleMessage(c.message, "y", c.type);
    EXPECT_EQ(reports, c.reported);
    EXPECT_EQ(errors.payloads, c.raised);
  }
}

TEST_F(CrashReporterTest, TheCrashKeysAreSetAndEveryLaterErrorIsForwarded) {
  for (GameConstMode mode : {GameConstMode::DEBUG, GameConstMode::PREPARE, GameConstMode::RELEASE}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Fresh();
    GameConst::GAME_MODE = mode;
    engine::Debug::LogError("before the reporter");
    Orv::CrashReporter::Instance().InitCrashReport();
    // The second start must not add a second log listener: with two, the one error below would be
    // reported twice.
    Orv::CrashReporter::Instance().InitCrashReport();
    EXPECT_EQ(Bridge().crashKeys.at("userId"), Sdk().nativeManager->GetDeviceID());
    EXPECT_EQ(Bridge().crashKeys.at("DEBUG"), mode == GameConstMode::DEBUG ? "true" : "false");
    {
      ExpectErrors quiet;
      engine::Debug::LogError("after");
    }
    // In the second and third pass this also needs Fresh() to have dropped the earlier listener;
    // otherwise "before the reporter" would be reported too and the count would be 2.
    ASSERT_EQ(reports.size(), 1u) << "messages logged before the start are not forwarded; one listener";
    // The stack comes from the log here and is not known beforehand, so only the start of the text
    // is compared.
    EXPECT_EQ(reports[0].first.rfind("Tarnel Err: after\nStack: ", 0), 0u);
  }
}

TEST_F(CrashReporterTest, TheClientIsStartedWithTheEndpointTheDebugSwitchAndTheRelease) {
  for (GameConstMode mode : {GameConstMode::DEBUG, GameConstMode::PREPARE, GameConstMode::RELEASE}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Fresh();
    GameConst::GAME_MODE = mode;
    Sdk().vigiloManager->VigiloInit();
    const Orv::ErrorReportClient& client = Orv::ErrorReportClient::Instance();
    EXPECT_TRUE(client.started);
    // PREPARE counts as not debug, the same as RELEASE.
    EXPECT_EQ(client.debug, mode == GameConstMode::DEBUG);
    EXPECT_EQ(client.release, "1.0.1_android");
    EXPECT_EQ(client.postUrl.find('@'), std::string::npos) << "the key is not part of the address posted to";
  }
}

TEST_F(CrashReporterTest, AnEndpointWithoutAClientKeyIsRefusedWithoutShowingIt) {
  // Compared with the endpoint accepted in the next test, each lacks one thing: no key before the
  // host, a key that is too short, a key in capitals, no address at all, and no path after the
  // host.
  for (const char* endpoint : {"http://127.0.0.1:8640/errors", "http://shortkey@127.0.0.1/1",
                               "http://5F0C3A9E2B7D4C1A8E6F9B0D2C4A7E13@127.0.0.1/1", "nonsense",
                               "http://5f0c3a9e2b7d4c1a8e6f9b0d2c4a7e13@127.0.0.1"}) {
    SCOPED_TRACE(endpoint);
    Orv::ErrorReportClient client;
    std::vector<std::string> lines;
    const uint64_t id = engine::Debug::AddListener([&](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
    ExpectErrors errors;
    EXPECT_FALSE(client.Init(endpoint, false, "r"));
    // The listener writes to a local list by reference, so it has to go before the list does.
    engine::Debug::RemoveListener(id);
    EXPECT_EQ(errors.Count(), 1);
    for (const auto& l : lines) EXPECT_EQ(l.find(endpoint), std::string::npos);
  }
}

// A missing clip played at every word logs the same error each time, and the crash reporter hands each
// logged error to the native reporter as well: one fault still leaves as one report.
TEST_F(CrashReporterTest, OneFaultIsPostedOnceHoweverOftenAndByWhicheverRoadItComes) {
  Orv::ErrorReportClient client;
  // Nothing is sent: the requests wait for frames that these tests never step.
  ASSERT_TRUE(client.Init("http://5f0c3a9e2b7d4c1a8e6f9b0d2c4a7e13@127.0.0.1:9/1", false, "r"));
  struct Case {
    const char* source;
    const char* level;
    const char* message;
    int posted;  // the client's count after this report
  };
  // The second row loses its "Tarnel Err: " prefix and its "\nStack: " tail, which leaves the text
  // of the first row, so the count stays at 1. Source and level do not tell reports apart: the
  // "exception" row repeats the "crash" row before it. A native text without a prefix or without a
  // stack part is still compared by its message.
  const Case cases[] = {
      {"client", "error", "load audio source clip null:sound_combo_1", 1},
      {"native", "crash", "Tarnel Err: load audio source clip null:sound_combo_1\nStack: at Play", 1},
      {"client", "error", "load audio source clip null:sound_combo_1", 1},
      {"client", "error", "load audio source clip null:sound_combo_2", 2},
      {"native", "crash", "Tarnel Err: a native fault of its own\nStack: ", 3},
      {"client", "exception", "a native fault of its own", 3},
      {"native", "crash", "GLIMMERIX :: An error inside a tween callback", 4},
      {"native", "crash", "Tarnel Err: without a stack", 5},
      {"client", "error", "without a stack", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    client.Capture(c.source, c.level, c.message, "at Play");
    EXPECT_EQ(client.posted, c.posted);
  }
  // Nine reports went in: five were new and four matched an earlier one.
  EXPECT_EQ(client.repeated, 4);
}

}  // namespace
}  // namespace yelvo::test
