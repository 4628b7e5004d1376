// The analytics front, its Android manager and the desktop bridge's file, the feature reports and the
// attribution events.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "challenge/ChallengeLevelModel.h"
#include "core/CollectionFactory.h"
#include "core/ObjectManager.h"
#include "engine/app/Settings.h"
#include "engine/json/Json.h"
#include "engine/store/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/AnalyticInit.h"
#include "platform/AnalyticsBridge.h"
#include "platform/AnalyticsModel.h"
#include "platform/InfoReport.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "platform/PlatformTest.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/ItemDataModel.h"
#include "player/UserDataModel.h"
#include "tasks/taskline/TownTaskManager.h"
#include "tasks/taskline/TownTaskModel.h"

namespace yelvo::test {
namespace {

using Json = engine::json::Value;
using Orv::NativeBridge;

// Runs the analytics front as on Android and reads the results back two ways: from the JSON lines
// of the bridge's file and from the native calls that the test bridge recorded. The file is
// removed before each test because line positions and counts are compared.
class AnalyticsTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    // Set before InitSDK(), so that the SDK starts with Android as the platform in force.
    engine::Device::SetPlatform(engine::RuntimePlatform::Android);
    Sdk().InitSDK();
    // With an error code the removal does not throw, whether the file is missing or cannot be
    // removed.
    std::error_code ec;
    std::filesystem::remove(AnalyticsBridge::FilePath(), ec);
  }
  // The analytics file's lines.
  static std::vector<Json> Lines() {
    // Reads the whole file again on each call; a missing file gives an empty list. A line that
    // does not parse fails the test but is still added, so the positions in the list keep matching
    // the lines of the file.
    std::vector<Json> out;
    std::ifstream in(AnalyticsBridge::FilePath());
    for (std::string line; std::getline(in, line);) {
      Json v;
      EXPECT_TRUE(engine::json::TryParse(line, v, "analytics line")) << line;
      out.push_back(v);
    }
    return out;
  }
  // The file also holds lines without an "event" field, such as property calls, so the field is
  // looked for before it is compared.
  static std::vector<Json> Events(const std::string& name) {
    std::vector<Json> out;
    for (const Json& l : Lines())
      if (l.contains("event") && l["event"] == name) out.push_back(l);
    return out;
  }
  // Returns each call as text with its arguments, for example
  // "sendFirebaseEvent(fbase_playtime_24h_1min,)".
  static std::vector<std::string> BridgeCalls(const char* method) { return Bridge().CallsOf(NativeBridge::kAnalyticsBridge, method); }
  // Configuration constants as the remote configuration brings them.
  static void Constants(std::map<std::string, std::string> c) { Sdk().gameConfig = std::move(c); }
};

namespace {
// Received, open tasks of the current task area, in this order.
void ReceiveTasks(const std::vector<int>& ids) {
  TownTaskModel& model = *ObjectManager::GetInstance().townTaskModel;
  // Replaces the dictionary, so tasks received earlier are dropped.
  model.ReceiveTaskDic.emplace();
  for (int id : ids) {
    TownTaskVO vo;
    vo.TaskID = id;
    vo.Area = TownTaskManager::Instance().GetTaskInArea();
    model.ReceiveTaskDic->insert_or_assign(id, vo);
  }
}
}  // namespace

TEST_F(AnalyticsTest, TheCommonParametersAreAddedUnlessGivenAndThePublicOnesFollowTheEvent) {
  // Before the models exist: the groups and the language only.
  Json bare;
  // An empty string is accepted as "no parameters", and the result is still a complete JSON
  // object.
  ASSERT_TRUE(engine::json::TryParse(AnalyticInit::WithCommonParameters(""), bare));
  EXPECT_EQ(bare.dump(), R"({"g_stage_test":"","g_signinlevel_test":"","g_signintype_test":"","g_cosplay_test":0,"g_common_language":"en"})");

  ObjectManager& models = ObjectManager::GetInstance();
  models.gameDataModel->set_stageFileName("Level_easy_hard");
  ReceiveTasks({3, 4});
  // Taken from the model instead of written out, so that this test does not depend on the format
  // of the progress text.
  const std::string pro = models.townTaskModel->GetTaskProStr();
  // Expected values are JSON text, so a string carries its quotes: the task list is the string
  // "[3,4]", not an array. The second row gives three parameters itself. They win in the event,
  // where the difficulty is 9, while the public properties keep the model's value 1.
  struct Case {
    const char* given;
    bool challengeOpen;
    std::vector<std::pair<std::string, std::string>> expected;  // name -> JSON text
    std::string publicProperties;
  };
  const Case cases[] = {
      {"", false,
       {{"g_level_difficult", "1"}, {"g_common_taskIdList", "\"[3,4]\""}, {"g_common_taskPro", "\"" + pro + "\""},
        {"g_common_challenge_stage", "0"}, {"g_level_step", "0"}},
       R"({"g_level_difficult":1,"g_common_taskIdList":"[3,4]","g_common_taskPro":")" + pro + R"(")"},
      {R"({"g_level_difficult":9,"g_common_taskPro":"mine","g_common_language":"xx"})", true,
       {{"g_level_difficult", "9"}, {"g_common_taskPro", "\"mine\""}, {"g_common_language", "\"xx\""},
        {"g_common_challenge_stage", "1"}, {"g_level_step", "1"}},  // the record starts on step 1
       R"({"g_level_difficult":1,"g_common_taskIdList":"[3,4]")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    models.challengeLevelModel->challengeLevelVo.isOpen = c.challengeOpen;
    std::string publicProperties;
    Json e;
    ASSERT_TRUE(engine::json::TryParse(AnalyticInit::WithCommonParameters(c.given, &publicProperties), e));
    for (const auto& [name, value] : c.expected) EXPECT_EQ(e.contains(name) ? e[name].dump() : "absent", value) << name;
    EXPECT_FALSE(e.contains("g_common_stage")) << "no main-line record yet";
    // A search from the back limited to position 0 is a "starts with" test: the first properties
    // and their order are fixed, the ones after them are left open.
    EXPECT_EQ(publicProperties.rfind(c.publicProperties, 0), 0u) << publicProperties;
    // The language is a parameter of the event but does not belong to the public properties.
    EXPECT_EQ(publicProperties.find("g_common_language"), std::string::npos);
  }
}

// Each counted item goes under its own name, in the event and in the public properties: the counts
// differ so that two swapped items show.
TEST_F(AnalyticsTest, EachCurrencyParameterCountsItsOwnItem) {
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  struct Case {
    const char* name;
    int item, count;
  } cases[] = {{"g_current_energy", 1012, 7}, {"g_common_coin", 1001, 11}, {"g_common_diamond", 1004, 13}, {"g_common_star", 1002, 17}};
  // Written straight into the item map, so no gain or use of an item is involved in setting the
  // counts.
  for (const Case& c : cases) items.itemMap[c.item] = ItemVO(c.item, c.count);
  std::string publicProperties;
  Json e, p;
  ASSERT_TRUE(engine::json::TryParse(AnalyticInit::WithCommonParameters("", &publicProperties), e));
  ASSERT_TRUE(engine::json::TryParse(publicProperties, p));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Confirms the planted count first, so that a failure below points at the parameter's name and
    // not at the item.
    ASSERT_EQ(items.GetItemNum(c.item), c.count);
    EXPECT_EQ(e.contains(c.name) ? e[c.name].dump() : "absent", std::to_string(c.count));
    EXPECT_EQ(p.contains(c.name) ? p[c.name].dump() : "absent", std::to_string(c.count));
  }
}

// An event is written before its own public properties are set. The file therefore reads event,
// properties, event, properties, and the second event carries the properties that were set after
// the first.
TEST_F(AnalyticsTest, EventsReachTheFileInOrderWithThePublicPropertiesInForce) {
  ObjectManager::GetInstance().gameDataModel->set_stageFileName("Level_hard");
  AnalyticInit::OnEvent("g_first", R"({"a":1})");
  AnalyticInit::OnEvent("g_second", "");
  AnalyticInit::OnUserSet("g_user_name", std::string("Rin \"the\" \\ brave"));
  AnalyticInit::OnUserSet("g_user_max_level", 12);
  const std::vector<Json> lines = Lines();
  ASSERT_EQ(lines.size(), 6u) << "two events, each followed by its public properties, and two user properties";
  EXPECT_EQ(lines[0]["event"], "g_first");
  EXPECT_EQ(lines[0]["params"]["a"], 1);
  EXPECT_EQ(lines[0]["params"]["g_level_difficult"], 2);
  EXPECT_EQ(lines[1]["call"], "setPublicEventProperties");
  EXPECT_EQ(lines[2]["event"], "g_second");
  EXPECT_EQ(lines[2]["properties"]["g_level_difficult"], 2) << "the properties of the event before";
  EXPECT_EQ(lines[4]["userProperty"], "g_user_name");
  // Quotes and the backslash must survive the way into the file and back, so the parsed value
  // equals the original text.
  EXPECT_EQ(lines[4]["value"], "Rin \"the\" \\ brave");
  EXPECT_EQ(lines[5]["value"], 12);
  // Compares the raw text handed to the native side, where the escapes are still visible and the
  // blanks around the colon count.
  EXPECT_EQ(BridgeCalls("setUserProperties")[0], R"(setUserProperties({"g_user_name" : "Rin \"the\" \\ brave" }))");
}

// Fields are dropped by name at the top level and inside nested objects, while a harmless
// neighbour such as "ok" stays.
TEST_F(AnalyticsTest, SecretsNeverReachTheFileWhichIsCappedAndRolledOver) {
  AnalyticInit::OnEvent("g_login", R"({"token":"t-1","api_key":"k","Cookie":"c","nested":{"refreshToken":"r","ok":1}})");
  // The checked access throws if the event was not written, instead of reading past the end of an
  // empty list.
  Json e = Events("g_login").at(0)["params"];
  EXPECT_FALSE(e.contains("token"));
  EXPECT_FALSE(e.contains("api_key"));
  EXPECT_FALSE(e.contains("Cookie"));
  EXPECT_EQ(e["nested"].dump(), R"({"ok":1})");

  // The common parameters alone take more than 100 characters per event, so 40 events come to over
  // 4000 bytes and pass this limit. The full file then moves to the name ending in ".1" and a new
  // one is begun.
  engine::Settings::Set("analytics_max_bytes", "2000");
  for (int i = 0; i < 40; ++i) AnalyticInit::OnEvent("g_many", "{}");
  EXPECT_LE(engine::Files::Size(AnalyticsBridge::FilePath()), 2000);
  EXPECT_TRUE(engine::Files::Exists(AnalyticsBridge::FilePath() + ".1"));
  // Puts a large limit back, so that later tests in this process do not roll their file over after
  // 2000 bytes.
  engine::Settings::Set("analytics_max_bytes", "8388608");
}

TEST_F(AnalyticsTest, AFileThatCannotBeWrittenWarnsOnceAndPlayGoesOn) {
  // A folder of that name makes opening the file for writing fail, without depending on access
  // rights.
  std::filesystem::create_directories(AnalyticsBridge::FilePath());  // a folder where the file should be
  ExpectErrors quiet;
  AnalyticInit::OnEvent("g_a", "{}");
  AnalyticInit::OnEvent("g_b", "{}");
  // Remembers that the warning was given. Both events above ran into the folder and neither
  // stopped the test.
  EXPECT_TRUE(AnalyticsBridge::Instance().warned);
  // Clears the folder away, so that the path is free for a file again.
  std::filesystem::remove_all(AnalyticsBridge::FilePath());
}

// The list property keeps the order of receipt, [12,3], while the numbered ones are sorted by id:
// 3, then 12. There are five numbered slots, and the unused ones are sent as -1.
TEST_F(AnalyticsTest, TheTaskPropertiesAndTheReadyMadeEvents) {
  ReceiveTasks({12, 3});
  Orv::CallTrace::Clear();
  AnalyticInit::TownTaskAnalytic();
  AnalyticInit::SyncDataStepAnalytic(4);
  AnalyticInit::ServerDataParsing(5, 7, 9);
  // The filter covers user properties and events alike, so the order between the two kinds is
  // checked as well.
  EXPECT_EQ(Calls("AnalyticInit."),
            (std::vector<std::string>{
                "AnalyticInit.OnUserSet(g_user_task_id,[12,3])", "AnalyticInit.OnUserSet(g_user_task_id_0,3)",
                "AnalyticInit.OnUserSet(g_user_task_id_1,12)", "AnalyticInit.OnUserSet(g_user_task_id_2,-1)",
                "AnalyticInit.OnUserSet(g_user_task_id_3,-1)", "AnalyticInit.OnUserSet(g_user_task_id_4,-1)",
                R"(AnalyticInit.OnEvent(g_dataOverlays_info,{"g_dateOverlays_index":4}))",
                R"(AnalyticInit.OnEvent(g_serverDateParsingFinish,{"g_serverDateParsingFinish_index":5,"g_serverDateParsingFinish_localID":7,"g_serverDateParsingFinish_serverID":9}))"}));
}

// One call per report, compared with the exact text that is sent, so a renamed, missing or
// reordered parameter fails.
TEST_F(AnalyticsTest, FeatureReportsSendTheirParametersInOrder) {
  Orv::CallTrace::Clear();
  InfoReport::ReportSignIn("3", "video");
  InfoReport::ReportSlotOpen(1001, 2, 5);
  // The coin counts travel as a string that itself contains JSON, with the item ids as keys: {1:
  // 20, 2: 30} becomes "{\"1\":20,\"2\":30}". The null selection time is sent as an empty string.
  InfoReport::ReportSlotClose(1001, 1, 5, {{1, 20}, {2, 30}}, nullptr);
  InfoReport::ReportSlotGet(1001, 6, 7);
  // The notice source has no coin code, so g_get_source goes out as null and the parameter is not
  // left out.
  InfoReport::ReportGameCoinGet("1", InfoReport::CodesOf(InfoReportSource::Notice, EItemChgReason{}).coinSource, 50, 120, 900);
  InfoReport::ReportGameCoinUse("2", std::string("1"), 10, 120, 40);
  InfoReport::ReportExchagnePreviewOpen(1, 30);
  InfoReport::ReportExchagnePreviewClose(2);
  InfoReport::ReportAreaUnLock(4, 80);
  InfoReport::ReportSwitchMapAccept(2, "[1,2]");
  InfoReport::ReportSwitchMapComplete(1.5f);
  InfoReport::OpenSlotMachine(1, {1, 2, 3, 4, 5, 6});
  InfoReport::CloseSlotMachine(0, {6, 5, 4, 3, 2, 1});
  InfoReport::DrawSlotMachine(1, 2, 3, 4, "x", 5, 6, 7);
  // The -1 values are sent as they are; the report does not drop them.
  InfoReport::PreviewSlotMachine(-1, 3, -1, -1);
  InfoReport::HelpOpenSlotMachine(false);
  InfoReport::ReportSceneUIToTask(3);
  InfoReport::ReportAreaComplete(true, 8, 40);
  // The first argument chooses the parameter and the second is its value: (1, 2) sends
  // g_IncentivesAD_State 2, and (2, 1) below sends g_IncentivesAD_click 1.
  InfoReport::ReportSuccessViewDot(1, 2);
  InfoReport::ReportSuccessViewDot(2, 1);
  const std::vector<std::string> expected = {
      R"(g_sign,{"g_sign_day":"3","g_sign_type":"video","g_sign_tip":0})",
      R"(g_trace_open,{"g_trace_id":1001,"g_trace_open_type":2,"g_trace_skin_id":5})",
      R"(g_trace_cancel,{"g_trace_id":1001,"g_trace_close_type":1,"g_trace_skin_id":5,"g_coin_num_list":"{\"1\":20,\"2\":30}","g_skin_select_time":""})",
      R"(g_trace_get,{"g_trace_id":1001,"g_trace_get_type":6,"g_trace_skin_id":7})",
      R"(g_coin_get,{"g_coin_type":"1","g_get_source":null,"g_get_count":50,"g_level_id":120,"g_get_count_total":900,"g_level_version":0})",
      R"(g_coin_use,{"g_coin_type":"2","g_use_type":"1","g_level_id":120,"g_use_count":10,"g_use_count_tatal":40,"g_level_version":0})",
      R"(g_exchange_preview_open,{"g_preview_type":1,"g_level_id":30})",
      R"(g_exchange_preview_close,{"g_preview_type":2})",
      R"(g_area_unlock,{"unlock_area":4,"porsperity":80})",
      R"(g_loading_map_accept,{"g_loading_switching_mode":2,"g_activity":"[1,2]"})",
      R"(g_loading_map_complete,{"g_loading_dur":1.5})",
      R"(g_slotMachine,{"action":"g_open","g_open_free":1,"g_open_reward_1":1,"g_open_reward_2":2,"g_open_reward_3":3,"g_open_reward_4":4,"g_open_reward_5":5,"g_open_reward_6":6})",
      R"(g_slotMachine,{"action":"g_close","g_close_free":0,"g_close_reward_1":6,"g_close_reward_2":5,"g_close_reward_3":4,"g_close_reward_4":3,"g_close_reward_5":2,"g_close_reward_6":1})",
      R"(g_slotMachine,{"action":"g_draw","g_draw_type":1,"g_draw_serial":2,"g_draw_cost":3,"g_draw_num":4,"g_draw_result":"x","g_draw_gear":5,"g_draw_cost_total":6,"g_draw_reward_total":7})",
      R"(g_slotMachine,{"action":"g_view","g_view_slot":-1,"g_view_skin":3,"g_view_npc":-1,"g_view_cloth":-1})",
      R"(g_slotMachine,{"action":"g_help_close"})",
      R"(g_task_start,{"g_task_start_type":3})",
      R"(g_region_popup,{"g_popup_type":1,"g_region_id":8,"g_task_id":40})",
      R"(g_coin_IncentivesAD,{"g_IncentivesAD_State":2})",
      R"(g_coin_IncentivesAD,{"g_IncentivesAD_click":1})",
  };
  std::vector<std::string> got;
  // "AnalyticInit.OnEvent(" is 21 characters long. Taking the size minus 22 also drops the closing
  // bracket, which leaves the event name, a comma and the parameters.
  for (const std::string& c : Calls("AnalyticInit.OnEvent(")) got.push_back(c.substr(21, c.size() - 22));
  EXPECT_EQ(got, expected);
}

// Callers name a report's parameters through its record: each name is the constant's own, except the
// spellings that differ on the wire.
TEST(FeatureReportNames, EachRecordNamesItsParametersAsTheyGoOnTheWire) {
  // A plain test without the fixture, since constants need no running SDK. The texts
  // "g_use_count_tatal" and "porsperity" are the names that are sent, so they must stay as spelled
  // here.
  const std::pair<const char*, const char*> cases[] = {
      {RptPropInfo::g_use_count_total, "g_use_count_total"},
      {RptPropInfo::g_level_type, "g_level_type"},
      {RptGameCoinInfo::g_use_count_tatal, "g_use_count_tatal"},
      {RptGameCoinInfo::g_get_count_total, "g_get_count_total"},
      {RptSignInfo::g_sign_tip, "g_sign_tip"},
      {RptSlotInfo::g_skin_select_time, "g_skin_select_time"},
      {RptHotUIInfo::g_task_id, "g_task_id"},
      {RptExchangePreviewInfo::g_preview_type, "g_preview_type"},
      {RptSwitchMapInfo::g_loading_dur, "g_loading_dur"},
      {RptSlotMachineInfo::action, "action"},
      {RptSlotMachineInfo::g_help_close, "g_help_close"},
      {RptSlotMachineInfo::g_close_reward_6, "g_close_reward_6"},
      {RptSlotMachineInfo::g_view_cloth, "g_view_cloth"},
      {RptAreaLockInfo::prosperity, "porsperity"},
  };
  // Compares the characters; comparing the pointers with == would compare addresses.
  for (const auto& [constant, wire] : cases) EXPECT_STREQ(constant, wire);
}

TEST_F(AnalyticsTest, FeatureReportsBorrowOnePooledDictionaryAndNeverTouchALentOne) {
  auto& pool = CollectionFactory<Json>::Instance();
  // Stays lent until the end of the test, so the reports below have to work with another
  // dictionary.
  InfoReport::Dic stranger = pool.GetTarget();  // lent to another caller, filled after it was taken
  (*stranger)["held"] = 1;
  Orv::CallTrace::Clear();
  InfoReport::ReportSlotOpen(1, 2, 3);
  // Measured after the first report, because that one may have to add a dictionary to the pool
  // while the stranger is out. From then on the number must not grow.
  const size_t held = pool.HeldCount();
  const InfoReport::Dic first = pool.current();
  ASSERT_TRUE(first);
  // Fifteen more reports with different parameters, enough to show both growth of the pool and
  // leftovers from an earlier report.
  for (int i = 0; i < 5; ++i) {
    InfoReport::ReportSignIn("1", "free");
    InfoReport::HelpOpenSlotMachine(true);
    InfoReport::OpenSlotMachine(0, {0, 0, 0, 0, 0, 0});
  }
  EXPECT_EQ(pool.HeldCount(), held) << "reports reuse the pooled dictionary instead of making new ones";
  EXPECT_EQ(pool.current(), first);
  EXPECT_TRUE(first->empty());
  EXPECT_FALSE(pool.IsLent(first.get())) << "every report hands its dictionary back";
  EXPECT_EQ(engine::json::Dump(*stranger), R"({"held":1})");
  for (const std::string& c : Calls("AnalyticInit.OnEvent(")) EXPECT_EQ(c.find("held"), std::string::npos) << c;
  // The searched text includes the closing brace right after the action, so a left-over parameter
  // would break the match.
  EXPECT_EQ(Calls("AnalyticInit.OnEvent(g_slotMachine,{\"action\":\"g_help_open\"}").size(), 5u)
      << "a dictionary comes back emptied, so no parameter of an earlier report leaks into the next";
  // The pool is a singleton: handing the dictionary back keeps this loan from reaching later
  // tests.
  pool.ReleaseTarget(stranger);
}

// The source decides most codes, and the reason can change the coin source: UIResult gives "9",
// but "6" after a watched advertisement. A source with no codes of its own, even a number outside
// those listed such as 99, still gets the coin use type "1".
TEST_F(AnalyticsTest, ItemChangesTakeTheirSourceCodes) {
  struct Case {
    InfoReportSource source;
    EItemChgReason reason;
    // An empty optional means that there is no such code, which differs from an empty text.
    std::vector<std::optional<std::string>> codes;  // coin source, coin use type, prop source, prop scene
  };
  const std::optional<std::string> none;
  const Case cases[] = {
      {InfoReportSource::Shop, EItemChgReason{}, {"11", "1", "7", none}},
      {InfoReportSource::UIResult, EItemChgReason::WatchAD, {"6", "1", "4", "4"}},
      {InfoReportSource::UIResult, EItemChgReason{}, {"9", "1", "4", "4"}},
      {InfoReportSource::UIGame, EItemChgReason::WatchAD, {"6", "1", none, "2"}},
      {InfoReportSource::CosplayBox, EItemChgReason::WatchAD, {"6", "1", "6", none}},
      {InfoReportSource::Notice, EItemChgReason{}, {none, "1", none, none}},
      {static_cast<InfoReportSource>(99), EItemChgReason{}, {none, "1", none, none}},
      {InfoReportSource::RichMan, EItemChgReason{}, {"38", "1", "24", none}},
      {InfoReportSource::Exchange, EItemChgReason{}, {"17", "13", "26", none}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.source));
    const InfoReport::SourceCodes got = InfoReport::CodesOf(c.source, c.reason);
    EXPECT_EQ((std::vector<std::optional<std::string>>{got.coinSource, got.coinUseType, got.propSource, got.propScene}), c.codes);
  }
  Orv::CallTrace::Clear();
  // Gives valid item data, so the missing level id is what stops the report.
  InfoReport::ReportPropInfo(1001, 50, EItemChgReason{}, InfoReportSource::Shop, true, 0);
  EXPECT_TRUE(Calls("AnalyticInit.OnEvent").empty()) << "no level id known: nothing is reported";
}

// Puts the clock at the player's registration, so that the milestone windows, counted in hours
// from there, can be tested at chosen times.
class AttributionTest : public AnalyticsTest {
 protected:
  static constexpr int64_t kRegistered = 1700000000;
  void SetUp() override {
    AnalyticsTest::SetUp();
    // The clock takes milliseconds while the register time is in seconds, hence the factor 1000.
    engine::Clock::SetNowMillis(kRegistered * 1000, false);
    ObjectManager::GetInstance().userDataModel->setRegisterTime(kRegistered);
  }
  // Counts from the registration, not from the last call: Hours(12) followed by Hours(30) ends at
  // hour 30. Hour 12 is 1700000000 + 43200 seconds.
  static void Hours(double h) { engine::Clock::SetNowMillis(static_cast<int64_t>((kRegistered + h * 3600) * 1000), false); }
  static AnalyticsModel& Model() { return *ObjectManager::GetInstance().analyticsModel; }
  static std::vector<std::string> Sent(const char* method) { return BridgeCalls(method); }
};

TEST_F(AttributionTest, MilestonesFollowTheirWindows) {
  // Entries are hours;level, separated by "|". For level 10 at hour 12 the 24 and 72 hour windows
  // match, "24;20" waits for another level, and "24", "1;2;3" and "x;10" are malformed and send
  // nothing. The Facebook constant is a list of its own.
  Constants({{"fbase_completeLevel_h_level", "24;10|72;10|24;20|24|1;2;3|x;10"}, {"facebook_completeLevel_h_level", "48;10"}});
  Model().InitModel();
  Hours(12);
  Model().OnFirebaseEvent(FirebaseEventType::completeLevel_h_level, 10);
  EXPECT_EQ(Sent("sendFirebaseEvent"), (std::vector<std::string>{"sendFirebaseEvent(fbase_completeLevel_24h_10level,)",
                                                                  "sendFirebaseEvent(fbase_completeLevel_72h_10level,)"}));
  // The two Firebase milestones also go to AppsFlyer, hence the same number.
  EXPECT_EQ(Sent("sendAppsFlyerEvent").size(), 2u);
  EXPECT_EQ(Sent("sendFacebookEvent"), std::vector<std::string>{"sendFacebookEvent(facebook_completeLevel_48h_10level,)"});
  // Drops the recorded calls, so that the next check sees the second report alone.
  Bridge().calls.clear();
  // At hour 30 the 24 hour window has closed and the 72 hour one is open. Its milestone is sent
  // again, so this kind is not limited to one report.
  Hours(30);
  Model().OnFirebaseEvent(FirebaseEventType::completeLevel_h_level, 10);
  EXPECT_EQ(Sent("sendFirebaseEvent"), std::vector<std::string>{"sendFirebaseEvent(fbase_completeLevel_72h_10level,)"});
}

TEST_F(AttributionTest, PlayTimeMilestonesGoOncePerInstallAcrossRestarts) {
  Constants({{"fbase_playtime_h_min", "24;1"}});
  Model().InitModel();
  Hours(1);
  // Each update counts one second of play. The milestone falls due at 60, and the remaining 60
  // updates must not send it again.
  for (int i = 0; i < 120; ++i) Model().TimeUpdate(0, {});
  EXPECT_EQ(Sent("sendFirebaseEvent"), std::vector<std::string>{"sendFirebaseEvent(fbase_playtime_24h_1min,)"});
  Model().InitModel();  // a restart reads the saved record
  EXPECT_EQ(Model().analyticsVO.playtime, 120);
  // Turns the counter back to one minute, where the time alone would make the milestone due again.
  // The count staying at 1 shows that the sent mark came back with the saved record.
  Model().analyticsVO.playtime = 60;
  for (int i = 0; i < 30; ++i) Model().TimeUpdate(0, {});
  EXPECT_EQ(Sent("sendFirebaseEvent").size(), 1u) << "the minute milestone stays sent";
}

// Milestones are for players whose install version equals the running one. After the change from
// 1.0.0 to 1.0.1 a level event inside its window sends nothing, while the standard events do not
// depend on the version.
TEST_F(AttributionTest, AnUpdatedAppSendsNoMilestonesButStillTheStandardEvents) {
  Constants({{"fbase_completeLevel_h_level", "24;10"}});
  Bridge().ScriptAnswer(NativeBridge::kNativeManager, "getVersionCode", std::string("1.0.0"));
  Model().InitModel();
  EXPECT_EQ(Model().analyticsVO.InstallVersion, "1.0.0");
  Bridge().ScriptAnswer(NativeBridge::kNativeManager, "getVersionCode", std::string("1.0.1"));
  Model().InitModel();
  EXPECT_EQ(Model().analyticsVO.InstallVersion, "1.0.0") << "the install version is kept for good";
  Model().OnFirebaseEvent(FirebaseEventType::completeLevel_h_level, 10);
  EXPECT_TRUE(Sent("sendFirebaseEvent").empty());
  Model().StandardEvent_wheelClaim();
  Hours(25);
  // Two claims, the second at hour 25, give one standard event between them, although the claim
  // counter goes on to 2.
  Model().StandardEvent_wheelClaim();
  EXPECT_EQ(Sent("FacebookStandardEvent"), std::vector<std::string>{"FacebookStandardEvent(fb_mobile_rate)"});
  EXPECT_EQ(Model().analyticsVO.WheelClaimNum, 2);
}

// Prices are summed as decimals: 4.99 + 4.99 = 9.98, then 9.99, which is not above the threshold,
// then 10.00, which is. Binary floating point could land on either side of 9.99.
TEST_F(AttributionTest, PurchasesAddUpExactlyAgainstTheThreshold) {
  Model().InitModel();
  auto buy = [](const char* price, const char* restored = "0", bool success = true) {
    // Goes through the event manager as a JSON text, the way a finished purchase reaches the
    // model, instead of calling the model directly.
    Orv::EventManager::Instance().DispatchEvent(
        Orv::EventManager::EVENT_PURCHASE_COMPLETE,
        std::string(R"({"hasShopVO":true,"shopVO":{"price":")") + price +
            R"(","price_amount_micros":4.99,"currencyCode":"USD","payId":"p1"},"isSuccess":)" + (success ? "true" : "false") +
            R"(,"hasPayCallbackData":true,"payCallbackData":{"reStored":")" + restored + "\"}}");
  };
  buy("4.99");
  buy("4.99", "1");
  buy("4.99", "0", false);
  EXPECT_EQ(Model().analyticsVO.IAP_count, 1) << "restored and failed purchases count nothing";
  buy("4.99");
  EXPECT_EQ(Sent("FacebookStandardEvent"), std::vector<std::string>{"FacebookStandardEvent(fb_mobile_add_payment_info)"});
  EXPECT_EQ(Model().analyticsVO.IAP_amount.ToString(), "9.98");
  buy("0.01");
  EXPECT_EQ(Sent("FacebookStandardEvent").size(), 1u) << "9.99 is not above 9.99";
  buy("0.01");
  EXPECT_EQ(Sent("FacebookStandardEvent").back(), "FacebookStandardEvent(fb_mobile_complete_registration)");
  buy("5");
  EXPECT_EQ(Sent("FacebookStandardEvent").size(), 2u) << "once";
  // Five purchases succeeded and were not restored: 4.99 twice, 0.01 twice and 5. The restored and
  // the failed one are not logged either.
  EXPECT_EQ(Sent("logPurchaseEvent").size(), 5u);
  const std::string saved = engine::PlayerPrefs::GetString("USER_ANALYTICS_KEY");
  // The total of 15.00 is saved as the number 15. The comma in the searched text keeps a longer
  // number such as 150 from matching.
  EXPECT_NE(saved.find("\"IAP_amount\":15,"), std::string::npos) << saved;
}

// Blanks around the number and a leading minus are accepted. A decimal comma, an exponent, an
// empty text, a lone point and a seventh decimal place are refused instead of being rounded or cut
// short.
TEST_F(AttributionTest, DecimalsAreReadWithTheInvariantSeparator) {
  struct Case {
    const char* text;
    std::optional<std::string> value;
  };
  const Case cases[] = {{"9.99", "9.99"}, {"10", "10"}, {" 0.1 ", "0.1"}, {"-2.5", "-2.5"}, {"9,99", std::nullopt},
                        {"1e3", std::nullopt}, {"", std::nullopt}, {".", std::nullopt}, {"1.0000001", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto d = Orv::Decimal::Parse(c.text);
    EXPECT_EQ(d ? std::optional<std::string>(d->ToString()) : std::nullopt, c.value);
  }
  // Holds exactly for decimals; with doubles the sum of 0.1 and 0.2 does not equal 0.3.
  EXPECT_EQ((*Orv::Decimal::Parse("0.1") + *Orv::Decimal::Parse("0.2")), *Orv::Decimal::Parse("0.3"));
}

// An item gained or used while a level runs carries the line being played: 0 for the main line, 3 for
// the challenge line, nothing outside a level.
TEST_F(AnalyticsTest, ItemReportsDuringARunningLevelNameItsLine) {
  // Outside a level the g_level_type parameter is missing altogether, so the expected end of the
  // report is the level version.
  struct Case {
    GameCSVType line;
    const char* tail;  // the end of both reports
  };
  const Case cases[] = {
      {GameCSVType::MainLine, R"("g_level_version":0,"g_level_type":0})"},
      {GameCSVType::Challenge, R"("g_level_version":0,"g_level_type":3})"},
      {GameCSVType::None, R"("g_level_version":0})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.line));
    // The line is kept in a singleton, so each row sets it anew instead of relying on a default.
    GameViewLogicData::Instance().SetGameCsvType(c.line);
    Orv::CallTrace::Clear();
    InfoReport::ReportPropGet("2001", std::string("3"), std::string("1"), 1);
    InfoReport::ReportPropUse("2001", "1", 12, "12", 4, 30, 1, 0);
    const std::vector<std::string> sent = Calls("AnalyticInit.OnEvent(g_item_");
    // One report for the gain and one for the use; with fewer, the loop below would pass without
    // checking anything.
    ASSERT_EQ(sent.size(), 2u);
    for (const std::string& e : sent) {
      // The recorded call closes with a bracket after the JSON text, so one is added to the
      // expected end.
      const std::string tail = std::string(c.tail) + ")";
      // The smaller of the two sizes keeps the subtraction from wrapping below zero when the
      // report is shorter than the expected end.
      EXPECT_EQ(e.substr(e.size() - std::min(e.size(), tail.size())), tail) << e;
    }
  }
}

}  // namespace
}  // namespace yelvo::test
