// The daily sign-in: the day decision on the device's UTC clock in the local zone, the stored texts, the
// rows per segment, the roll and the claim.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/StaticDataManager.h"
#include "engine/base/Random.h"
#include "engine/store/PlayerPrefs.h"
#include "home/HomeTest.h"
#include "home/CommonRewardViewLogic.h"
#include "home/FlyTargetAnswer.h"
#include "core/ConditionCtrl.h"
#include "core/UserEventType.h"
#include "platform/UserTagModel.h"
#include "player/ItemDataModel.h"
#include "player/UserDataModel.h"
#include "seasonevents/DayItemLogic.h"
#include "seasonevents/SignInModel.h"
#include "seasonevents/SignInFixture.h"
#include "seasonevents/SignInViewLogic.h"
#include "skins/CosplayDataModel.h"
#include "story/tutorial/GuideManager.h"
#include "support/EngineTest.h"

namespace yelvo::test {
namespace {

// Clock readings and stored claim times are in milliseconds while kNowSeconds counts seconds, so
// the cases multiply it by 1000. The product, about 1.7e12, needs the 64-bit type.
constexpr int64_t kHour = 3600 * 1000;
constexpr int64_t kDay = 24 * kHour;

// The cases write table rows, tag, clock and draws by hand, then read the result from the sign-in
// model's stored texts or from SignInViewLogic::today. All of these live in singletons or statics,
// so a case sets what it depends on instead of trusting what an earlier one left.
class SignInTest : public SignInFixture {
 protected:
  // The base comes first because it loads the whole data pack. Clearing the list before that load
  // would leave the pack's own rows mixed with those of Rows().
  void SetUp() override {
    SignInFixture::SetUp();
    // Each case writes the rows it needs.
    StaticDataManager::GetInstance().SignInList.list.clear();
  }
  static void Now(int64_t utcMillis) { engine::Clock::SetNowMillis(utcMillis, false); }
  // The returned day is zero-based. When nothing is due it is 0 whatever day was stored, so a 0
  // means "first day" only together with isShow being true.
  static int Decide(bool& isShow) { return SignInViewLogic::CalTodaySignData(isShow); }
  // Seven rows of a segment: day n has the one candidate "1,1001,<10n>".
  static void Rows(UserTag tag, int count, int firstId = 1) {
    // Rows are appended and nothing is cleared, so several calls put several segments side by
    // side. Their firstId ranges must not overlap if a case is to tell the segments apart by ID.
    auto& list = StaticDataManager::GetInstance().SignInList.list;
    for (int i = 0; i < count; ++i) {
      ISignInVO row;
      // With count 7 and firstId 101, the first row written gets 107 and the last gets 101.
      row.ID = firstId + count - 1 - i;  // written backwards: the model sorts by ID
      row.UserTag = tag;
      // The amount follows the ID, not the position: row 2 offers 20 coins, row 202 offers 2020.
      row.RewardId = "1,1001," + std::to_string(10 * row.ID);
      list.push_back(row);
    }
  }
  // Changes the name on the live tag object without running InitModel again, which lets a case
  // switch the segment in the middle of a session.
  static void Tag(const std::string& name) { Models().userTagModel->userTagVO->switchTag = name; }
  // A fixed source for the roll: the draws in order (the engine maps a raw value r to r % 100).
  static void Draws(std::vector<uint32_t> draws) {
    // The counter sits behind a shared pointer so that copies of the lambda advance the same
    // position; a plain captured value would also be const inside it. The sequence wraps at its
    // end, and an empty one would divide by zero.
    auto i = std::make_shared<size_t>(0);
    engine::Random::Inject([draws, i] { return draws[(*i)++ % draws.size()]; });
  }
};

// The stored text is "<zero-based day>|<UTC milliseconds>". A claim on an earlier local date gives
// (day + 1) % 7 and shows the pop-up, so 2 leads to 3 and 6 leads to 0. A claim on the same or a
// later date gives 0 and does not show it.
TEST_F(SignInTest, TheDayDecisionComparesLocalDatesOfTheDeviceClock) {
  const int64_t now = kNowSeconds * 1000;  // 2023-11-14 22:13:20 UTC
  struct Case {
    const char* name;
    std::string stored;
    int zoneMinutes;
    int64_t nowMs;
    int day;
    bool show;
  } cases[] = {
      {"never claimed", "", 0, now, 0, true},
      {"no separator counts as never claimed", "5", 0, now, 0, true},
      {"same local date", "2|" + std::to_string(now - kHour), 0, now, 0, false},
      {"the next local date", "2|" + std::to_string(now - kDay), 0, now, 3, true},
      {"missed days do not reset", "2|" + std::to_string(now - 3 * kDay), 0, now, 3, true},
      {"the cycle wraps after the seventh day", "6|" + std::to_string(now - kDay), 0, now, 0, true},
      {"clock set back", "2|" + std::to_string(now + kDay), 0, now, 0, false},
      // 22:13 UTC is 00:13 the next day two hours east: a claim at 21:00 UTC (23:00 there) was yesterday.
      {"local midnight passed in the zone east", "1|" + std::to_string(now - 73 * 60 * 1000), 120, now, 2, true},
      {"the same pair read in UTC", "1|" + std::to_string(now - 73 * 60 * 1000), 0, now, 0, false},
      {"an older text with a '.' fraction", "4|" + std::to_string(now - kDay) + ".625", 0, now, 5, true},
      {"an older text with a ',' fraction", "4|" + std::to_string(now - kHour) + ",5", 0, now, 0, false},
      {"an unreadable time counts as an earlier day", "3|1,7e+12x", 0, now, 4, true},
      {"an unreadable day starts the cycle", "x|" + std::to_string(now - kHour), 0, now, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectErrors quiet;
    // Set for every row, 0 included, so that the 120 of the zone case cannot carry over to the
    // next one, which reads the same pair of times in UTC.
    engine::Clock::SetTimeZoneOffsetMinutes(c.zoneMinutes);
    Now(c.nowMs);
    Model().SaveItem(SignInModel::SignInLastKey, c.stored);
    // Starts as the opposite of the expected answer, so a decision that leaves the flag untouched
    // fails the case.
    bool show = !c.show;
    EXPECT_EQ(Decide(show), c.day);
    EXPECT_EQ(show, c.show);
  }
}

// One SaveSignInMap call writes two texts: the last claim with its time, and the map of claimed
// days as two parallel arrays in which the reward kind is a number.
TEST_F(SignInTest, AClaimIsStoredInWholeMillisecondsAndReadBackInAnyZone) {
  // The odd 437 ms show that the time is kept to the millisecond, with neither rounding to seconds
  // nor a fraction behind it.
  Now(kNowSeconds * 1000 + 437);
  Model().SaveSignInMap(2, ISignInRewardVO{1001, SignInRewardType::ItemProp, 50});
  EXPECT_EQ(Stored(SignInModel::SignInLastKey), "2|" + std::to_string(kNowSeconds * 1000 + 437));
  EXPECT_EQ(Stored(SignInModel::SignInDayKey), R"({"keys":[2],"values":[{"ID":1001,"Type":1,"Num":50}]})");
  Model().SaveEnterLevel();
  EXPECT_EQ(Stored(SignInModel::EnterLevelKey), std::to_string(kNowSeconds * 1000 + 437));
  Model().RemoveEnterLevel();
  // Passes both when the key is gone and when it holds an empty text, so either way of removing
  // the entry is accepted.
  EXPECT_FALSE(Model().GetItem(SignInModel::EnterLevelKey).has_value() && !Stored(SignInModel::EnterLevelKey).empty());
  // Zones from ten hours west to fourteen east, one of them with a half hour. The clock is read
  // 563 ms after the claim, and none of these zones passes midnight in between: 22:13:20 UTC is
  // 12:13:20, 22:13:20, 03:43:20 and 12:13:20 there.
  for (int zone : {-600, 0, 330, 840}) {
    SCOPED_TRACE(zone);
    engine::Clock::SetTimeZoneOffsetMinutes(zone);
    Now(kNowSeconds * 1000 + 1000);
    bool show = true;
    EXPECT_EQ(Decide(show), 0);
    EXPECT_FALSE(show);  // the same instant is the same local date in every zone
  }
}

// Seven claims on seven successive days. Day7 is the zero-based index of the last one, so the loop
// bound is inclusive.
TEST_F(SignInTest, TheSeventhClaimEmptiesTheCycle) {
  for (int day = 0; day <= SignInModel::Day7; ++day) {
    SCOPED_TRACE(day);
    Now((kNowSeconds + day * 86400) * 1000);
    Model().SaveSignInMap(day, ISignInRewardVO{1001, SignInRewardType::ItemProp, day});
    // The map grows from 1 to 6 entries, and the seventh claim leaves 0 rather than 7.
    EXPECT_EQ(Model().SignInRewardDic().size(), day == SignInModel::Day7 ? 0u : static_cast<size_t>(day + 1));
    bool show = false;
    // Moves on one day before asking, because on the day of the claim the answer would be "not
    // due". The next round claims at this same instant.
    Now((kNowSeconds + (day + 1) * 86400) * 1000);
    EXPECT_EQ(Decide(show), day == SignInModel::Day7 ? 0 : day + 1);
    EXPECT_TRUE(show);
  }
  // The emptied map is written to the store too. Only the day map is emptied: the decision above
  // still wraps to 0 from the stored last claim.
  EXPECT_EQ(Stored(SignInModel::SignInDayKey), R"({"keys":[],"values":[]})");
}

TEST_F(SignInTest, RowsOfThePlayersSegmentAreLoadedWithTheStoredClaimsUpgraded) {
  // Two segments with separate ID ranges, 1 to 7 and 101 to 107, so the IDs returned show which
  // segment was picked.
  Rows(UserTag::natural, 7);
  Rows(UserTag::whale, 7, 101);
  // Older versions stored short ids and other type numbers.
  Model().SaveItem(SignInModel::SignInDayKey,
                   R"({"keys":[0,1],"values":[{"ID":3,"Type":7,"Num":2},{"ID":1004,"Type":1,"Num":5}]})");
  // The tag and the stored claims are in place before InitModel, so that its load sees both.
  Tag("whale");
  Model().InitModel();
  const std::vector<ISignInVO*> rows = Model().GetSignData();
  ASSERT_EQ(rows.size(), 7u);
  // Row 101 was written last and still comes first, which shows the sort by ID.
  EXPECT_EQ(rows[0]->ID, 101);
  EXPECT_EQ(rows[6]->ID, 107);
  // Stops the test if the claim is missing, since the next lines go through SignInReward. Key 0 of
  // the stored map belongs to the first row of the segment, whatever that row's ID is.
  ASSERT_EQ(rows[0]->SignInState, SignInState::YES);
  EXPECT_EQ(rows[0]->SignInReward->ID, 2002);
  EXPECT_EQ(rows[0]->SignInReward->Type, SignInRewardType::ItemProp);
  EXPECT_EQ(rows[1]->SignInReward->ID, 1004);
  EXPECT_EQ(rows[2]->SignInState, SignInState::NO);
  EXPECT_EQ(Model().CurrentUserTag(), UserTag::whale);
}

// A claim is tied to the day's position and not to a row ID. It therefore survives a switch to a
// segment with the same number of rows, while a segment with another number of rows yields no rows
// at all.
TEST_F(SignInTest, ASegmentSwitchCarriesTheClaimsByPosition) {
  struct Case {
    const char* name;
    const char* tag;
    size_t rows;
  } cases[] = {
      {"carried", "dolphin", 7},
      {"a segment of another length", "encourage", 0},
      {"a segment without rows", "fish", 0},
      {"an unknown tag falls back to natural", "no-such-tag", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives each case a home of its own. The test framework has already run SetUp once and will
    // run TearDown once more after the body, so this order keeps the two paired.
    TearDown();
    SetUp();
    Rows(UserTag::natural, 7);
    Rows(UserTag::dolphin, 7, 201);
    Rows(UserTag::encourage, 5, 301);
    Rows(UserTag::whale, 7, 401);
    Tag("whale");
    Model().SaveItem(SignInModel::SignInDayKey, R"({"keys":[1],"values":[{"ID":1001,"Type":1,"Num":40}]})");
    Model().InitModel();
    // Reads the rows once as "whale", so that the call after the next Tag is a real switch from a
    // loaded segment. The claim sits at position 1, on row 402.
    ASSERT_EQ(Model().GetSignData().size(), 7u);
    Tag(c.tag);
    // No InitModel comes in between: GetSignData itself has to notice the new tag.
    const std::vector<ISignInVO*> next = Model().GetSignData();
    ASSERT_EQ(next.size(), c.rows);
    // An empty answer is the expected one here, and the indexing below would run past its end.
    if (c.rows == 0) continue;
    // Row 1 of natural and row 201 of dolphin both leave 1. So does row 401 of the old segment,
    // which the next check rules out.
    EXPECT_EQ(next[0]->ID % 100, 1);
    EXPECT_NE(next[0]->ID, 401);
    EXPECT_EQ(next[1]->SignInState, SignInState::YES);
    // The amount is that of the stored claim, not the new row's own offer, which for dolphin's row
    // 202 would be 2020.
    EXPECT_EQ(next[1]->SignInReward->Num, 40);
    EXPECT_EQ(next[0]->SignInState, SignInState::NO);
  }
}

// Claims saved by older versions name their reward by a short id; on load each becomes its item, and a
// type outside the known kinds reads as an item.
TEST_F(SignInTest, OldRewardIdsOfSavedClaimsBecomeTheirItems) {
  // The entries double as days: entry n is saved under key n and read back from row n, so the
  // table must stay as long as the segment's seven rows. Id 6 saved as a skin keeps both its id
  // and its kind.
  struct Case {
    int32_t savedId;
    int savedType;
    int32_t id;
    SignInRewardType type;
  } cases[] = {
      {1, 1, 1001, SignInRewardType::ItemProp}, {2, 1, 2001, SignInRewardType::ItemProp},
      {3, 1, 2002, SignInRewardType::ItemProp}, {4, 1, 2003, SignInRewardType::ItemProp},
      {5, 1, 1004, SignInRewardType::ItemProp}, {6, 2, 6, SignInRewardType::Cosplay},
      {1002, 7, 1002, SignInRewardType::ItemProp},
  };
  Rows(UserTag::natural, 7);
  Tag("natural");
  std::string keys, values;
  for (size_t day = 0; day < std::size(cases); ++day) {
    keys += (day ? "," : "") + std::to_string(day);
    // The wrap in std::string is needed because two C strings cannot be joined with +. The line
    // above does without it, since its right side is already a std::string.
    values += std::string(day ? "," : "") + R"({"ID":)" + std::to_string(cases[day].savedId) + R"(,"Type":)" +
              std::to_string(cases[day].savedType) + R"(,"Num":3})";
  }
  Model().SaveItem(SignInModel::SignInDayKey, R"({"keys":[)" + keys + R"(],"values":[)" + values + "]}");
  Model().InitModel();
  const std::vector<ISignInVO*> rows = Model().GetSignData();
  ASSERT_EQ(rows.size(), std::size(cases));
  for (size_t day = 0; day < std::size(cases); ++day) {
    SCOPED_TRACE(cases[day].savedId);
    ASSERT_EQ(rows[day]->SignInState, SignInState::YES);
    ASSERT_NE(rows[day]->SignInReward, nullptr);
    EXPECT_EQ(rows[day]->SignInReward->ID, cases[day].id);
    EXPECT_EQ(rows[day]->SignInReward->Type, cases[day].type);
    EXPECT_EQ(rows[day]->SignInReward->Num, 3);
  }
}

// A candidate reads "kind,id,number:weight" and candidates are separated by '|'. Each score is the
// weight times the raw draw modulo 100, the highest wins, and on a tie the earlier one stays: with
// two negative weights both score 0 and the first is taken.
TEST_F(SignInTest, TheRollScoresWeightTimesADrawAndKeepsItsWinner) {
  struct Case {
    const char* name;
    const char* rewardId;
    std::vector<uint32_t> draws;
    const char* stored;  // before the roll
    const char* winner;
  } cases[] = {
      {"given weights", "1,1001,50:30|1,2002,1:10", {50, 99}, "", "1,1001,50"},        // 1500 against 990
      {"the heavier draw wins", "1,1001,50:30|1,2002,1:10", {10, 99}, "", "1,2002,1"},   // 300 against 990
      {"a missing weight counts 10", "1,1001,50|1,1004,5:11", {90, 85}, "", "1,1004,5"},  // 900 against 935
      {"a zero weight never beats a drawn score", "1,1001,50:0|1,1002,5", {99, 1}, "", "1,1002,5"},
      {"a pending roll is kept", "1,1001,50:30", {99}, "1,2003,2", "1,2003,2"},
      {"a stored roll of an old form is rolled again", "1,1001,50:30", {99}, "5", "1,1001,50"},
      {"negative weights count 0 and the row still rolls", "1,1001,50:-5|1,1002,5:-1", {99, 99}, "", "1,1001,50"},
      {"a negative weight loses to a drawn score", "1,1001,50:-5|1,1002,5:1", {99, 1}, "", "1,1002,5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectErrors quiet;
    Draws(c.draws);
    // The text stored beforehand decides whether a roll happens. "1,2003,2" has three pieces and
    // is kept although the row does not offer it; "5" has one piece and is replaced.
    Model().SaveTodayReward(c.stored);
    ISignInVO row;
    row.ID = 1;
    row.RewardId = c.rewardId;
    const std::shared_ptr<ISignInRewardVO> got = DayItemLogic::RollTodayReward(row, Model());
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(Model().GetTodayReward(), c.winner);
    // The roll answers twice, by its return value and by the stored text, which no longer carries
    // the weight. Parsing the expected text checks that both name the same reward.
    const auto want = DayItemLogic::GetISignInRewardVOByRewardContent(c.winner);
    EXPECT_EQ(got->ID, want->ID);
    EXPECT_EQ(got->Num, want->Num);
    EXPECT_EQ(got->Type, want->Type);
  }
  {
    ExpectErrors logged;
    // No draws are set for this row, as none matter: the weight counts 0, so the score is 0 for
    // any draw, and the sole candidate still wins.
    ISignInVO negative;
    negative.RewardId = "1,1001,50:-5";
    Model().SaveTodayReward("");
    EXPECT_NE(DayItemLogic::RollTodayReward(negative, Model()), nullptr);
    EXPECT_EQ(logged.Count(), 1) << "a negative weight is a data error";
  }
  // A winner with fewer than three numbers gives none, even beside a valid candidate; its text is kept,
  // and a text of one or two pieces is rolled again at the next opening.
  struct Broken {
    const char* name;
    const char* rewardId;
    std::vector<uint32_t> draws;
    // In the second case 90 x 99 = 8910 beats 1 x 1 = 1, so the two-piece text wins and is stored
    // although no reward can be read from it.
    const char* kept;
  } broken[] = {
      {"the only candidate", "1,1001|x", {50, 50}, "1,1001"},
      {"an invalid winner beside a valid candidate", "1,1001:90|2,7,3:1", {99, 1}, "1,1001"},
  };
  for (const auto& c : broken) {
    SCOPED_TRACE(c.name);
    ExpectErrors logged;
    Draws(c.draws);
    Model().SaveTodayReward("");
    ISignInVO row;
    row.RewardId = c.rewardId;
    EXPECT_EQ(DayItemLogic::RollTodayReward(row, Model()), nullptr);
    EXPECT_EQ(Model().GetTodayReward(), c.kept);
    EXPECT_GE(logged.Count(), 1);
  }
  ExpectErrors quiet;
  // The stored text is left alone on purpose: the "1,1001" kept by the last broken case is the
  // starting state. The new roll scores 300 against 990, so the second candidate replaces it.
  Draws({10, 99});
  ISignInVO next;
  next.RewardId = "1,1001,50:30|1,2002,1:10";
  ASSERT_NE(DayItemLogic::RollTodayReward(next, Model()), nullptr) << "the kept two-piece text is rolled again";
  EXPECT_EQ(Model().GetTodayReward(), "1,2002,1");
}

// CheckPopSignIn both answers whether the pop-up is due and sets the static day that the view and
// the claim use later. Condition 4 matters only in the case where the first entry is finished and
// the second is not.
TEST_F(SignInTest, ThePopUpWaitsForAGuideAndForConditionFourInTheEntryFlow) {
  UserDataVO& user = Models().userDataModel->userDataVo;
  struct Case {
    const char* name;
    bool guide, finished, second;
    bool due;
  } cases[] = {
      {"due", false, false, false, true},
      {"a guide plays", true, false, false, false},
      {"between the entries, condition 4 not met", false, true, false, false},
      {"after the second entry the condition is not asked", false, true, true, true},
  };
  ConditionCtrl::Init();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A non-null command is enough to count as a playing guide; the sequence can be empty.
    GuideManager::Instance().playCmd = c.guide ? std::make_shared<Orv::CmdSequence>() : nullptr;
    user.isFinishEnterGame = c.finished;
    user.isSecondEnterGame = c.second;
    Model().SaveItem(SignInModel::SignInLastKey, "3|" + std::to_string((kNowSeconds - 86400) * 1000));
    // The day is static and would keep the 4 of an earlier case. The -1 shows that a refused check
    // leaves it unset.
    SignInViewLogic::today = -1;
    EXPECT_EQ(SignInViewLogic::CheckPopSignIn(), c.due);
    EXPECT_EQ(SignInViewLogic::today, c.due ? 4 : -1);
  }
  GuideManager::Instance().playCmd = nullptr;
}

// ClaimToday credits the amount it is handed and does not double it: ten gems with a paid video
// stay ten. The video flag only changes the report.
TEST_F(SignInTest, AClaimCreditsByKindRecordsTheDayAndSaysVideoOnlyWhenOnePaid) {
  struct Case {
    const char* name;
    ISignInRewardVO reward;
    bool videoPaid;
    int coins, gems, bulbs;
    bool flies;
  } cases[] = {
      {"coins", {1001, SignInRewardType::ItemProp, 50}, false, 50, 0, 0, false},
      {"gems after a video", {1004, SignInRewardType::ItemProp, 10}, true, 0, 10, 0, false},
      {"a booster flies", {2002, SignInRewardType::ItemProp, 2}, false, 0, 0, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // Set by hand because no view is opened and the claim takes its day from this static.
    SignInViewLogic::today = 3;
    Model().SaveTodayReward("1,1,1");
    // Balances are compared as differences, so the case does not depend on what the player starts
    // with.
    const int coins = Models().itemDataModel->GetItemNum(1001), gems = Models().itemDataModel->GetItemNum(1004),
              bulbs = Models().itemDataModel->GetItemNum(2002);
    int flights = 0;
    engine::GameObject& target = engine::GameObject::Create("PlayBtn");
    // Answers the request for a flight target in place of the home screen.
    Orv::EventManager::Instance().AddEventListener(
        UserEventType::SIGNIN_PROP_FLY,
        Orv::EventListener::Forever([&](int, const engine::EventData& d) { FlyTargetAnswer::Answer(d, {&target}); }));
    Orv::CallTrace::Clear();
    SignInViewLogic::ClaimToday(std::make_shared<ISignInRewardVO>(c.reward), c.videoPaid, nullptr,
                                [&](engine::GameObject*) { ++flights; });
    EXPECT_EQ(Models().itemDataModel->GetItemNum(1001) - coins, c.coins);
    EXPECT_EQ(Models().itemDataModel->GetItemNum(1004) - gems, c.gems);
    EXPECT_EQ(Models().itemDataModel->GetItemNum(2002) - bulbs, c.bulbs);
    EXPECT_EQ(Model().GetTodayReward(), "");
    EXPECT_EQ(Stored(SignInModel::SignInLastKey), "3|" + std::to_string(kNowSeconds * 1000));
    bool show = true;
    EXPECT_EQ(Decide(show), 0);
    EXPECT_FALSE(show);
    EXPECT_EQ(flights, c.flies ? 1 : 0);
    // The report counts days from 1, so index 3 is sent as "4". The text ends after the kind's
    // closing quote, leaving whatever follows it unchecked.
    const std::string report = std::string(R"(AnalyticInit.OnEvent(g_sign,{"g_sign_day":"4","g_sign_type":")") +
                               (c.videoPaid ? "1" : "0") + "\"";
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith(report).size(), 1u);
    // True when the reward pop-up left no trace and is not open either. That must hold exactly for
    // the booster; coins and gems use the pop-up.
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("CommonRewardViewLogic").empty() && Find<CommonRewardViewLogic>() == nullptr,
              c.flies);
  }
}

// For a skin the reward's ID is the slot and its Num is the skin within that slot, not an amount.
TEST_F(SignInTest, ASkinRewardGoesToItsSlot) {
  CosplayDataModel& skins = *Models().cosplayDataModel;
  SignInViewLogic::today = 5;
  // Without this check a skin that was open from the start would let the test pass with no credit
  // at all.
  ASSERT_TRUE(skins.isCosplayLock(201, 3));
  SignInViewLogic::ClaimToday(std::make_shared<ISignInRewardVO>(ISignInRewardVO{201, SignInRewardType::Cosplay, 3}), false,
                              nullptr, {});
  EXPECT_FALSE(skins.isCosplayLock(201, 3));
  EXPECT_EQ(Stored(SignInModel::SignInDayKey), R"({"keys":[5],"values":[{"ID":201,"Type":2,"Num":3}]})");
}

// A null reward still uses up the day: it is stored as a claim of zeros under its key, and an
// error is logged.
TEST_F(SignInTest, ADayWithoutARewardIsRecordedAndCreditsNothing) {
  ExpectErrors quiet;
  SignInViewLogic::today = 0;
  const int coins = Models().itemDataModel->GetItemNum(1001);
  SignInViewLogic::ClaimToday(nullptr, false, nullptr, {});
  EXPECT_EQ(Models().itemDataModel->GetItemNum(1001), coins);
  EXPECT_EQ(Stored(SignInModel::SignInDayKey), R"({"keys":[0],"values":[{"ID":0,"Type":0,"Num":0}]})");
  EXPECT_GE(quiet.Count(), 1);
}

}  // namespace
}  // namespace yelvo::test
