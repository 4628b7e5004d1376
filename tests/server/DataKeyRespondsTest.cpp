// The data-key handlers over the player models and the least forms of the other keys, and the login
// bodies that read the player's profile.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "player/PlayerTest.h"
#include "platform/SDKManager.h"
#include "activities/MailModel.h"
#include "core/ConditionCtrl.h"
#include "home/MainPopManager.h"
#include "server/FacebookModel.h"
#include "server/ServerSyncTest.h"
#include "shop/UserADDataModel.h"
#include "skins/CosplayDataModel.h"
#include "support/EventCounter.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

// Runs the server's key handlers, reply callbacks and request bodies against live player models. A
// value comes in as JSON text: Process puts it into the model, SpecialProcess settles it against
// the local value and may queue an answer, and Toobtain gives the full value for an upload. The
// tests then look at the model, at what Queued holds for a key, or at the recorded call trace. The
// models are reached through shared accessors, so a handler and the assertion after it see the
// same state.
class DataKeyRespondsTest : public PlayerTest {
 protected:
  // The tables are loaded before the models are initialised. The trace is cleared last, so a test
  // that reads it finds its own calls and none from the set-up.
  void SetUp() override {
    PlayerTest::SetUp();
    LoadTables();
    Items().InitModel();
    Progress().InitModel();
    Progress().InitGameVO();
    Orv::CallTrace::Clear();
  }
  // Pass a registered key only, since the result is dereferenced. EXPECT is used because gtest's
  // ASSERT macros cannot stand in a function that returns a value; it names the key in the
  // failure.
  static IRespond& R(const std::string& key) {
    IRespond* r = Server().GetRespond(key);
    EXPECT_NE(r, nullptr) << key;
    return *r;
  }
  // The login pop-up's model over a condition table whose condition 13 (the pop-up's) is main-line level 1
  // or more.
  FacebookModel& LoginPopUpModel() {
    Write("Config/Condition.json",
          R"({"conditionList":[{"Id":13,"LogicType":1,"contentList":[{"ConditionType":1,"Operation":4,"Param":1}]}]})");
    // SetUp loaded the tables before this file was written, so they are loaded again, and the
    // conditions and the model are initialised after that.
    LoadTables();
    ConditionCtrl::Init();
    FacebookModel& fb = *Models().facebookModel;
    fb.InitModel();
    return fb;
  }
};

TEST_F(DataKeyRespondsTest, TheRegistryHoldsFifteenKeysInOrder) {
  // The vectors are compared whole, so a key that is added, dropped or merely moved fails here.
  EXPECT_EQ(Server().RespondOrder(),
            (std::vector<std::string>{"items", "slots", "skins", "photos", "characters", "menu", "avatar", "name",
                                      "guides", "stage", "area", "rewards", "tasks", "chapter", "openarea"}));
  EXPECT_EQ(Server().GetRespond("prefs"), nullptr) << "carried by the mirror, never adopted";
}

TEST_F(DataKeyRespondsTest, ItemsAreAdoptedSettledAndReported) {
  const int coins = Items().GetItemNum(1001);
  R("items").Process(R"({"1001":77,"2003":4})");
  EXPECT_EQ(Items().GetItemNum(1001), 77);
  EXPECT_EQ(Items().GetItemNum(2003), 4);
  Items().ChangeItemNum(1001, 3);
  // Taken after the local change, so that only what SpecialProcess queues is counted.
  const size_t queued = Queued("items").size();
  // The local count of 1001 is now 77 + 3 = 80 against the server's 70, hence the 10 reported
  // below.
  R("items").SpecialProcess(R"({"1001":70,"2003":4,"2002":9})");
  ASSERT_EQ(Queued("items").size(), queued + 1);
  EXPECT_EQ(Queued("items").back(), R"({"1001":10})") << "local minus server; equal counts are not reported";
  EXPECT_EQ(Items().GetItemNum(2002), 9) << "an item the player lacks is created with the server count";
  // The full value carries absolute counts, 80 for item 1001, where the queued report carried the
  // difference.
  const Json full = Json::parse(*R("items").Toobtain());
  EXPECT_EQ(full["1001"], 80);
  EXPECT_EQ(full["2003"], 4);
  (void)coins;
}

TEST_F(DataKeyRespondsTest, StageAvatarAndNameGoToTheirModels) {
  R("stage").Process("3");
  EXPECT_EQ(Progress().GetGameStageDataToServer(), 3);
  EXPECT_EQ(R("stage").Toobtain(), "3");
  // Server 1 against local 3: the local value is queued as the answer. Avatar and name below
  // settle the same way.
  R("stage").SpecialProcess("1");
  EXPECT_EQ(Queued("stage").back(), "3") << "the local stage wins";
  R("avatar").Process("12");
  EXPECT_EQ(Profile().CharacterID(), 12);
  EXPECT_EQ(R("avatar").Toobtain(), "12");
  R("avatar").SpecialProcess("5");
  EXPECT_EQ(Queued("avatar").back(), "12");
  // The payload is a JSON string, so the quotes belong to the text on the wire, while the profile
  // holds the bare name.
  R("name").Process(R"("Ann")");
  EXPECT_EQ(Profile().UserName(), "Ann");
  EXPECT_EQ(R("name").Toobtain(), R"("Ann")");
  R("name").SpecialProcess(R"("Bo")");
  EXPECT_EQ(Queued("name").back(), R"("Ann")");
}

// Server "name" values found by fuzzing the sync replies. The first became the nickname and the next
// full upload ended the program in std::terminate (nlohmann's strict writer on text that is not UTF-8).
TEST_F(DataKeyRespondsTest, AServerNameTheProfileRefusesNeverBecomesTheNickname) {
  struct Case {
    const char* name;
    // The third case's raw literal hands over the escape itself, so that text is valid JSON and
    // the control character appears only once it is parsed. In the first case C3 opens a two-byte
    // sequence that 28 cannot continue.
    std::string value;
  } cases[] = {
      {"fuzz: a JSON text with a broken UTF-8 sequence", "\"\xC3\x28\""},
      {"fuzz: bare bytes that are no UTF-8", "\xFF\xFE\xFD"},
      {"a control character", R"("A\u0007B")"},
      {"longer than a name may be", R"("Abcdefghijklmnopqrstuvwxyz")"},
  };
  // A known good name goes in first, so a refusal shows as "Ann" left standing.
  R("name").Process(R"("Ann")");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so the count of one below belongs to this refusal alone.
    ExpectErrors errors;
    EXPECT_NO_THROW(R("name").Process(c.value));
    EXPECT_EQ(Profile().UserName(), "Ann");
    EXPECT_EQ(errors.Count(), 1);
  }
  // The empty JSON string is accepted and replaces "Ann", unlike the four values above.
  R("name").Process(R"("")");
  EXPECT_EQ(Profile().UserName(), "") << "no name yet is a name the server may hold";
}

TEST_F(DataKeyRespondsTest, EveryKeyWritesAProfileWithBrokenTextWithoutThrowing) {
  // As an older build could have stored it.
  Profile().userDataVo.userName = "\xC3\x28 \xFF";
  // The broken name was put straight into the field, because Process would refuse it. Every key is
  // then written, not just the name, so a throw in any handler is caught here.
  for (const std::string& key : Server().RespondOrder()) {
    SCOPED_TRACE(key);
    std::optional<std::string> value;
    ExpectErrors quiet;
    ASSERT_NO_THROW(value = R(key).Toobtain());
    // No value is a permitted answer, as for the keys whose full form is nullopt in the next test.
    if (!value) continue;
    EXPECT_TRUE(Json::accept(*value)) << *value;
  }
  const std::optional<std::string> name = R("name").Toobtain();
  ASSERT_TRUE(name);
  // C3 and FF are each replaced, while the valid "(" and space between them survive.
  EXPECT_EQ(Json::parse(*name), "\xEF\xBF\xBD( \xEF\xBF\xBD") << "each broken byte written as U+FFFD";
}

// A new account's save gets every key whose model answers, empty or not: an empty map or list is a value
// of its own ("no skins", "nothing collected"), never a key left out.
TEST_F(DataKeyRespondsTest, KeysWithoutTheirFeaturesAdoptNothingAndReportTheirEmptyForms) {
  // "menu" has its recipe book (tests/restaurant/CookBookModelTest.cpp); the skin keys ("slots", "skins",
  // "area", "rewards") have their model: tests/skins.
  const struct {
    const char* key;
    // nullopt means the key gives no value at all, which differs from "[]", an empty list that is
    // given.
    std::optional<std::string> full;
  } cases[] = {{"photos", "[]"},           {"characters", "[]"},      {"guides", "[]"},
               {"tasks", std::nullopt},    {"chapter", std::nullopt}, {"openarea", std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Both ways in get a non-empty list, so the empty forms expected below show that nothing of it
    // was taken over.
    R(c.key).Process("[1]");
    R(c.key).SpecialProcess("[1]");
    EXPECT_EQ(R(c.key).Toobtain(), c.full) << "the full upload's value";
  }
  EXPECT_EQ(R("skins").Toobtain(), "{}") << "no slot wears a skin: reported, empty";
  R("skins").Process("[1]");
  // Compared with the model's own output instead of a literal, so this test does not depend on
  // which slots are unlocked.
  EXPECT_EQ(R("slots").Toobtain(), Models().cosplayDataModel->GetCosplayDataToServer())
      << "the town's unlocked slots are reported as the skin model has them";
  EXPECT_TRUE(Queued("tasks").empty()) << "server tasks are taken over only while a server save is rebuilt";
  EXPECT_TRUE(Queued("skins").empty()) << "no slot of the town wears a skin yet";
}

TEST_F(DataKeyRespondsTest, AnUploadReplyThatEmptiesTheQueueRefreshesTheItems) {
  Server().isLoginSuccess = true;
  Items().ChangeItemNum(1001, 5);
  // Read after the item change, so that the reply's "increment" names the current archive and
  // acknowledges that change.
  const int64_t last = Server().serverModel.ArchiveID();
  Server().UploadCallBack(R"({"increment":)" + std::to_string(last) + R"(,"items":{"1001":400},"id":"42","adFree":99})");
  // The server's 400 replaces the local count; it is not added to the 5 just gained.
  EXPECT_EQ(Items().GetItemNum(1001), 400);
  EXPECT_EQ(Profile().UserId(), "42") << "the document's id is the player's server id";
  EXPECT_EQ(ObjectManager::GetInstance().userADDataModel->GetRemovedTimestamp(), 99) << "the advert record takes adFree";
}

TEST_F(DataKeyRespondsTest, TheNoticeReplyOverwritesOnlyWhatItCarries) {
  UserDataModel& user = *ObjectManager::GetInstance().userDataModel;
  struct Case {
    const char* reply;
    const char* title;
    bool upgrade;
    int raised;
  };
  // A reply that is an object without a field, or no object at all, leaves title and flag alone.
  // The event is raised only for "upgrade" true: false clears the flag silently.
  const Case cases[] = {
      {R"({"title":"T","content":"C","version":"9"})", "T", true, 0},  // no "upgrade": flag kept, nothing raised
      {R"({"upgrade":false})", "old", false, 0},
      {R"({"upgrade":true})", "old", true, 1},
      {R"({})", "old", true, 0},
      {R"([1,2])", "old", true, 0},
  };
  for (const Case& c : cases) {
    // Both fields are reset for every case to values that tell "kept" from "overwritten": "old"
    // differs from "T", and true differs from the false of the second reply.
    user.gameNoticeTitle = "old";
    user.isPopVersionUpdate = true;
    EventCounter raised(static_cast<int>(UserEventType::VERSION_UPDATE_POP));
    Server().GetGameNoticeCallback(c.reply);
    EXPECT_EQ(user.gameNoticeTitle, c.title) << c.reply;
    EXPECT_EQ(user.isPopVersionUpdate, c.upgrade) << c.reply;
    EXPECT_EQ(raised.count, c.raised) << c.reply;
  }
}

TEST_F(DataKeyRespondsTest, TheDeviceLoginTakesTheIdAsTheAnalyticsAccount) {
  SDKManager& sdk = SDKManager::Instance();
  if (!sdk.analyticManager) sdk.analyticManager = std::make_unique<Orv::AnalyticManager>();
  // A reply that parses but has no id must not set an account, and neither must one that does not
  // parse.
  Server().GetIDCallback(R"({"name":"x"})");
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("AnalyticManager.SetAccount(").empty()) << "no id, no account";
  {
    ExpectErrors quiet;
    Server().GetIDCallback("not json");
  }
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("AnalyticManager.SetAccount(").empty());
  Server().GetIDCallback(R"({"id":"u-7"})");
  // Equality with a one-element list also proves that the account was set exactly once.
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticManager.SetAccount("),
            std::vector<std::string>{"AnalyticManager.SetAccount(u-7)"});
}

TEST_F(DataKeyRespondsTest, TheLoginBodiesCarryTheDeviceAndTheProfile) {
  SetDeviceId("dev-1");
  SetDeviceChannelAndModel("desktop", "desktop");
  // -570 minutes is -9.5 hours and is sent as -9: the fraction is cut towards zero, not rounded
  // down to -10. Likewise 330 minutes gives 5 further down.
  engine::Clock::SetTimeZoneOffsetMinutes(-570);
  // The bodies are compared as text, so the order of the fields counts too.
  EXPECT_EQ(*LoginGetIDMsg{}.GetData(),
            R"({"device":"dev-1","channel":"desktop","channelId":"desktop","platform":"desktop","timezone":-9})");
  EXPECT_EQ(LoginGetIDMsg{}.getMethod(), "POST");
  Profile().set_CharacterID(7);
  Profile().set_UserName("Ann");
  engine::Clock::SetTimeZoneOffsetMinutes(330);
  // The first entry sends channel, platform and time zone along with the profile; later logins,
  // below, send only the device id.
  Profile().set_IsFirstEnterGame(true);
  EXPECT_EQ(*LoginMsg{}.GetData(),
            R"({"avatar":7,"name":"Ann","device":"dev-1","channel":"desktop","channelId":"desktop","platform":"desktop","timezone":5})");
  Profile().set_IsFirstEnterGame(false);
  FacebookModel& fb = *Models().facebookModel;
  fb.facebookVO.facebookBindSuccessID = "fb-9";
  EXPECT_EQ(*LoginMsg{}.GetData(), R"({"avatar":7,"name":"Ann","facebook":"fb-9","device":"dev-1"})");
  // The provider chooses the field name: the same id moves from "facebook" to "ios".
  fb.facebookVO.thirdLoginType = ThirdLoginType::AppleId;
  EXPECT_EQ(*LoginMsg{}.GetData(), R"({"avatar":7,"name":"Ann","ios":"fb-9","device":"dev-1"})");
}

TEST_F(DataKeyRespondsTest, EveryMessageHasItsMethodAndPath) {
  struct Case {
    std::shared_ptr<MsgBase> msg;
    const char* method;
    const char* path;
    bool upload;
  };
  // Both logins post to the same path and differ in their bodies, so the path in a failure's trace
  // does not tell them apart.
  const Case cases[] = {{Server().getIDMsg, "POST", "/api/user/login", false},
                        {Server().loginMsg, "POST", "/api/user/login", false},
                        {Server().updateDataMsg, "POST", "/api/messages", true},
                        {Server().getDataMsg, "POST", "/api/user", true},
                        {Server().signMsg, "POST", "/api/user/signin", true},
                        {Server().gameNoticeMsg, "GET", "/api/notice", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(c.msg->getMethod(), c.method);
    EXPECT_EQ(c.msg->getRequestURI(), c.path);
    EXPECT_EQ(c.msg->IsUploadCache(), c.upload);
  }
  EXPECT_EQ(Server().signMsg->GetData(), "") << "the sign-in's own body text is empty";
  EXPECT_EQ(Server().gameNoticeMsg->GetData(), R"({"payload":"{\"list\":[]}"})") << "the base body, never sent";
}

TEST_F(DataKeyRespondsTest, TheLoginPopUpOffersItselfOnceADayAtMostFiveTimes) {
  FacebookModel& fb = LoginPopUpModel();
  struct Case {
    int day;
    bool due;
  };
  // Days 0 to 6, asked twice a day; the pop-up opens whenever it is due.
  const Case cases[] = {{0, true}, {0, false}, {1, true}, {2, true}, {2, false}, {3, true}, {4, true}, {5, false}, {6, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    // The clock moves by whole days of 86400 seconds, so the time of day stays the same and only
    // the date changes.
    engine::Clock::SetNowMillis((kNowSeconds + c.day * 86400) * 1000, false);
    EXPECT_EQ(fb.JudgePopFacebookLogin(), c.due);
    // Opening is what uses up the day and adds to the count. Days 0 to 4 open it five times, so
    // days 5 and 6 are refused although they are new days.
    if (c.due) fb.AutoPopFacebookLoginView();
  }
  EXPECT_EQ(fb.facebookVO.popLoginViewCount, 5);
  // With the count cleared and a fresh day the pop-up is due again, which leaves the login below
  // as the only reason for it to stop.
  fb.facebookVO.popLoginViewCount = 0;
  engine::Clock::SetNowMillis((kNowSeconds + 9 * 86400) * 1000, false);
  EXPECT_TRUE(fb.JudgePopFacebookLogin());
  fb.OnLoginSucceeded(ThirdLoginType::Facebook, "fb-1", "t");
  EXPECT_FALSE(fb.JudgePopFacebookLogin()) << "a stored login, even unbound, stops it";
}

TEST_F(DataKeyRespondsTest, TheLoginPopUpOffersItsGiftOnlyWhileAConnectionCanStillPayIt) {
  FacebookModel& fb = LoginPopUpModel();
  MailModel& mails = *Models().mailModel;
  mails.InitModel();
  MainPopManager& queue = MainPopManager::Instance();
  // Queued on arriving home; the player then logs in from the settings, and the queue goes on when
  // the settings close: the pop-up is no longer on its list.
  ASSERT_TRUE(fb.JudgePopFacebookLogin());
  queue.AddMainPop(MainPopCheckData(MainPopId::FBLoginView), 0);
  // Without this the later check that the entry is gone would prove nothing.
  ASSERT_TRUE(queue.popDic.contains(MainPopId::FBLoginView));
  fb.OnLoginSucceeded(ThirdLoginType::Facebook, "fb-1", "t");
  EXPECT_FALSE(queue.popDic.contains(MainPopId::FBLoginView)) << "a connected account is not asked to connect";
  // The first binding pays its mail; after a disconnect a new connection pays nothing, so the pop-up
  // does not offer it again, whether the mail still waits in the box or was claimed.
  fb.SaveFirstBindingRewardState(true);
  // Storing an empty id undoes the connection, so the refusals below cannot come from a login that
  // is still stored.
  fb.SetFBLoginID("");
  fb.SaveFBindingSucceedID();
  EXPECT_FALSE(fb.JudgePopFacebookLogin()) << "the mail waits in the box";
  // An ASSERT, because back() on an empty list is undefined behaviour.
  ASSERT_FALSE(mails.userMailVO.iMailVOList_Activity.empty());
  mails.FinishClaim(mails.userMailVO.iMailVOList_Activity.back());
  EXPECT_TRUE(mails.userMailVO.iMailVOList_Activity.empty());
  // The box is empty now and the pop-up is still refused, so the refusal cannot rest on the
  // waiting mail alone.
  EXPECT_FALSE(fb.JudgePopFacebookLogin()) << "the mail was claimed";
}

}  // namespace
}  // namespace yelvo::test
