// The activity list: which records of a reply the store keeps, which are closed on the server, the
// events that follow, the segment filter and the close requests that never leave.
#include <gtest/gtest.h>

#include "core/ObjectManager.h"
#include "platform/UserTagModel.h"
#include "platform/UserTagVO.h"
#include "activities/ActivityTest.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;
using Strings = std::vector<std::string>;

class ActivityListTest : public ActivityTest {};

// Takes the record by value, so the shared running and gone records stay unchanged from case to
// case.
Json With(Json record, const std::string& member, Json value) {
  record[member] = std::move(value);
  return record;
}

TEST_F(ActivityListTest, EachRecordIsKeptDroppedOrClosedByItsFlagsAndTimes) {
  struct Case {
    const char* name;
    std::string before;  // a list applied first (events and requests of it are not checked)
    std::string list;
    Strings stored;
    Strings events;
    Strings sent;
  };
  const Json running = Record("11", "1005", -100, 100);
  const Json gone = Record("12", "1005", -200, -100);
  // The running record spans -100 to +100, the gone one -200 to -100. A 1075 entry names the
  // closed id and type and comes while the records are applied, ahead of the 1074 and 1077 that
  // follow a list. The expired case can have 12 in the store beforehand only because its first
  // list gives it an end of +100.
  const Case cases[] = {
      {"a running record is stored", "", List({running}), {"11"}, {"1074", "1077"}, {}},
      {"closed 1 removes the stored record and sends nothing", List({running}),
       List({With(running, "closed", 1)}), {}, {"1074", "1077"}, {}},
      {"closed 2 changes nothing", List({running}), List({With(running, "closed", 2)}), {"11"}, {"1074", "1077"}, {}},
      {"stop on a stored record: removed, announced, closed", List({running}), List({With(running, "stop", 1)}), {},
       {"1075 11 1005", "1074", "1077"}, {"/api/activity/11"}},
      {"stop on a record never stored", "", List({With(running, "stop", 1)}), {}, {"1075 11 1005", "1074", "1077"},
       {"/api/activity/11"}},
      {"stop on a record not begun", "", List({With(Record("13", "1005", 100, 200), "stop", 1)}), {},
       {"1075 13 1005", "1074", "1077"}, {"/api/activity/13"}},
      {"an expired ordinary record is removed and closed", List({With(gone, "endTime", kNow + 100)}), List({gone}), {},
       {"1075 12 1005", "1074", "1077"}, {"/api/activity/12"}},
      {"an expired gift kind stays for its model to judge", "", List({With(gone, "type", 2)}), {"12"},
       {"1074", "1077"}, {}},
      {"an expired self-built kind stays too", "", List({With(gone, "type", 3)}), {"12"}, {"1074", "1077"}, {}},
      {"a record not begun is not stored, an earlier copy stays", List({running}),
       List({With(running, "beginTime", kNow + 50)}), {"11"}, {"1074", "1077"}, {}},
      {"a later show end keeps a played-out record", "", List({With(gone, "showTime", kNow + 10)}), {"12"},
       {"1074", "1077"}, {}},
      {"an empty object raises nothing", "", "{}", {}, {}, {}},
      {"text that is not an object raises nothing", "", "[1,2]", {}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    if (!c.before.empty()) Store().UpdateListData(c.before, false);
    events.clear();
    const Strings sentBefore = Sent();
    Store().UpdateListData(c.list, false);
    EXPECT_EQ(StoredIds(), c.stored);
    EXPECT_EQ(events, c.events);
    Strings sent = Sent();
    // Events are cleared after the first list, but the sent paths still include its requests, so
    // those are cut off the front.
    sent.erase(sent.begin(), sent.begin() + static_cast<long>(sentBefore.size()));
    EXPECT_EQ(sent, c.sent);
  }
}

TEST_F(ActivityListTest, ABadRecordIsLoggedAndSkippedAndTheEventsStillFollowOnce) {
  ExpectErrors quiet;
  Store().UpdateListData(
      List({Record("1", "1005", -10, 10), With(Record("2", "1005", -10, 10), "beginTime", "soon"),
            Record("3", "1024", -10, 10)}),
      false);
  // Record 2 has a text where the begin must be a number. It alone is lost: 3, which follows it,
  // is still stored.
  EXPECT_EQ(StoredIds(), (Strings{"1", "3"}));
  EXPECT_EQ(events, (Strings{"1074", "1077"}));
  EXPECT_EQ(quiet.Count(), 1);
  EXPECT_NE(engine::Debug::LastError().find("解析活动数据出错："), std::string::npos);

  events.clear();
  // Neither value is a record and nothing is stored, yet both events come, unlike for an empty
  // object, which raises none.
  Store().UpdateListData(R"({"8":"not a record","9":[1]})", false);
  EXPECT_EQ(events, (Strings{"1074", "1077"})) << "raised even when every record failed";
  EXPECT_EQ(StoredIds(), (Strings{"1", "3"}));
}

TEST_F(ActivityListTest, ACloseReplyUpdatesTheStoreWithoutAnnouncingAList) {
  Store().UpdateListData(List({Record("5", "1005", -10, 10)}), false);
  events.clear();
  // A close reply wraps its records in activities, and they follow the same rules as a list, so
  // closed 1 removes 5.
  ActivityManager::Instance().CloseActivityCallback(
      Json{{"activities", Json::parse(List({With(Record("5", "1005", -10, 10), "closed", 1)}))}}.dump());
  EXPECT_TRUE(StoredIds().empty());
  EXPECT_TRUE(events.empty());
}

TEST_F(ActivityListTest, TheReplyDataIsAppliedOnlyWhenItCarriesActivities) {
  ActivityManager& manager = ActivityManager::Instance();
  // An empty text or a reply without activities must not be taken for an empty list. Another
  // member beside activities, such as stage below, does no harm.
  manager.GetActivityCallback("");
  manager.GetActivityCallback(R"({"mails":{}})");
  EXPECT_TRUE(events.empty());
  manager.GetActivityCallback(Json{{"stage", 3}, {"activities", Json::parse(List({Record("4", "1011", -1, 1)}))}}.dump());
  EXPECT_EQ(StoredIds(), (Strings{"4"}));
  EXPECT_EQ(events, (Strings{"1074", "1077"}));
}

TEST_F(ActivityListTest, TheListOfATypeHoldsTheRecordsOfThePlayersSegmentInStoreOrder) {
  Store().UpdateListData(List({Record("30", "1007", -1, 1, 2, {"natural", "payer"}), Record("20", "1007", -1, 1, 2, {"payer"}),
                               Record("10", "1007", -1, 1, 2, {}), Record("40", "1008", -1, 1, 2, {"natural"}),
                               Record("50", "1007", -1, 1, 2, {"natural"})}),
                         false);
  // Gives an empty result for a missing list too, so the missing ones are checked with has_value
  // instead.
  const auto ids = [](const std::optional<std::vector<ActivityVO>>& list) {
    Strings out;
    if (list)
      for (const auto& vo : *list) out.push_back(vo.id);
    return out;
  };
  // Before the tags below are set the player counts as natural. 30 and 50 carry that label; 20 has
  // only payer, 10 has none and 40 is of another type. The result keeps the order of the list and
  // is not sorted by id.
  EXPECT_EQ(ids(Store().GetActivityDataList("1007")), (Strings{"30", "50"}));
  EXPECT_FALSE(Store().GetActivityDataList("1009").has_value()) << "none, not an empty list";
  EXPECT_FALSE(Store().GetActivityDataList("100").has_value()) << "type ids compare as whole texts";

  UserTagModel& tags = *ObjectManager::GetInstance().userTagModel;
  tags.userTagVO = std::make_shared<UserTagVO>();
  tags.userTagVO->sourceTag = "natural";
  // The switch tag wins over the source tag: 50, labelled natural only, drops out and 20 comes in.
  tags.userTagVO->switchTag = "payer";
  EXPECT_EQ(ids(Store().GetActivityDataList("1007")), (Strings{"30", "20"}));
  EXPECT_EQ(Store().GetActivityDataList("1007")->front().parameters->at("shopId"), 7);
}

TEST_F(ActivityListTest, ClosesAreSentOnlyForPositiveNumericIdsWhileSendingIsOn) {
  struct Case {
    const char* id;
    bool online;
    bool sent;
  };
  // The whole text must be a positive number: 12x and a leading blank are refused, though a
  // lenient parser would read 12 and 7. The id 42 comes twice to show that sending being off is
  // enough to stop it.
  const Case cases[] = {{"", true, false},   {"abc", true, false}, {"12x", true, false}, {" 7", true, false},
                        {"0", true, false},  {"-5", true, false},  {"42", false, false}, {"42", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("id '") + c.id + "'" + (c.online ? "" : " offline"));
    Fresh();
    SetOnline(c.online);
    ActivityManager::Instance().RequestActivityAlter(c.id);
    EXPECT_EQ(Sent(), c.sent ? Strings{std::string("/api/activity/") + c.id} : Strings{});
  }
}

TEST_F(ActivityListTest, TheListRequestAsksForEverythingOrOneRecordAndNeedsSending) {
  SetOnline(false);
  ActivityManager::Instance().RequestActivityList("");
  EXPECT_TRUE(Sent().empty()) << "dropped, not queued, while offline";
  SetOnline(true);
  ActivityManager::Instance().RequestActivityList("");
  ActivityManager::Instance().RequestActivityList("17");
  // Exactly two paths, so the call made offline does not turn up later. One record is asked for on
  // the same path as the whole list.
  ASSERT_EQ(Sent(), (Strings{"/api/activity", "/api/activity"}));
  EXPECT_EQ(NetManager::Instance().webRequest->Url().find("id="), std::string::npos);
}

}  // namespace
}  // namespace yelvo::test
