// Rivals of a challenge level: the bands of the level row, growth on the wall clock, the saved entry
// strings and the stored lists the entry pop-up reads.
#include <gtest/gtest.h>

#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengeRankVO.h"
#include "engine/base/Random.h"
#include "home/HomeTest.h"
#include "wordpuzzle/GameCsvData.h"

namespace yelvo::test {
namespace {

// Checks the rivals of a challenge level from creation to storage. CreateRobots turns a row's
// score string into six rivals, ScoreAt works out a rival's score for a given time, GetDataStr and
// InitData convert an entry to text and back, and GetChallengeRobots with SaveRankList keeps whole
// lists per level. SetUp loads the tables before InitModel and seeds the random generator, so the
// drawn scores repeat from run to run.
class ChallengeRankTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    {
      ExpectErrors quiet;
      StaticDataManager::GetInstance().LoadAllStaticData();
    }
    engine::Random::InitState(engine::Random::kTestSeed);
    Model().InitModel();
  }
  static ChallengeLevelModel& Model() { return *Models().challengeLevelModel; }
  static GameCsvData Row(const std::string& bands) {
    GameCsvData row;
    row.stage = 100001;
    row.level_id = 1;
    row.robot_score = bands;
    return row;
  }
};

TEST_F(ChallengeRankTest, RivalsComeInPairsOverTheBands) {
  struct Case {
    const char* bands;
    std::vector<std::pair<int, int>> ranges;  // [lower, ceiling) per rival; lower == ceiling: exactly
    int increment;
  };
  // In "100;200;300;15" the first three numbers close the bands and the fourth is the hourly
  // growth. A missing bound repeats the last one given, so "100;200" leaves the third pair exactly
  // at 200, and a missing growth counts as 0.
  const Case cases[] = {
      {"100;200;300;15", {{0, 100}, {0, 100}, {100, 200}, {100, 200}, {200, 300}, {200, 300}}, 15},
      {"100;200", {{0, 100}, {0, 100}, {100, 200}, {100, 200}, {200, 200}, {200, 200}}, 0},
      {"100", {{0, 100}, {0, 100}, {100, 100}, {100, 100}, {100, 100}, {100, 100}}, 0},
      {"", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bands);
    GameCsvData row = Row(c.bands);
    const std::vector<ChallengeRankVO> rivals = Model().CreateRobots(row);
    ASSERT_EQ(rivals.size(), 6u);
    for (size_t i = 0; i < rivals.size(); ++i) {
      SCOPED_TRACE(i);
      const auto [lower, ceiling] = c.ranges[i];
      EXPECT_EQ(rivals[i].userId, static_cast<int>(i));
      EXPECT_EQ(rivals[i].scoreMax, ceiling);
      if (lower == ceiling) {
        EXPECT_EQ(rivals[i].initialScore, lower);
      } else {
        EXPECT_GE(rivals[i].initialScore, lower);
        EXPECT_LT(rivals[i].initialScore, ceiling);
      }
      EXPECT_EQ(rivals[i].scoreIncrement, c.increment);
      EXPECT_EQ(rivals[i].createTime, kNowSeconds);
      EXPECT_FALSE(rivals[i].userName.empty());
    }
  }
}

TEST_F(ChallengeRankTest, ScoresGrowPerWholeHourUpToTheCeiling) {
  ChallengeRankVO rival;
  rival.initialScore = 120;
  rival.scoreIncrement = 15;
  rival.scoreMax = 200;
  rival.createTime = kNowSeconds;
  struct Case {
    int64_t now;
    int score;
  };
  // Growth counts whole hours: 3599 seconds add nothing, three hours give 120 + 3 * 15 = 165, and
  // ten hours would give 270 but stop at scoreMax 200. A time before createTime adds nothing and
  // does not lower the score.
  const Case cases[] = {{kNowSeconds - 7200, 120}, {kNowSeconds + 3599, 120}, {kNowSeconds + 3 * 3600, 165},
                        {kNowSeconds + 10 * 3600, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    EXPECT_EQ(rival.ScoreAt(c.now), c.score);
  }
}

TEST_F(ChallengeRankTest, EntryStringsRoundTripAndMalformedOnesGiveDefaults) {
  ChallengeRankVO vo;
  vo.userId = 3;
  vo.headId = 12;
  vo.userName = "Ann,Lee";
  vo.initialScore = 150;
  vo.createTime = 6'000'000'000;  // past 32 bits
  vo.scoreIncrement = 9;
  vo.scoreMax = 300;
  EXPECT_EQ(vo.GetDataStr(), "3,12,Ann Lee,150,6000000000,9,300") << "a comma in the name is written as a space";
  ChallengeRankVO back;
  back.InitData(vo.GetDataStr());
  EXPECT_EQ(back.userName, "Ann Lee");
  EXPECT_EQ(back.createTime, 6'000'000'000);
  EXPECT_EQ(back.scoreMax, 300);
  // Seven fields are required, so three, eight or none reset the whole entry. The same object
  // still holds the values parsed above, which shows that InitData clears old data too.
  for (const char* bad : {"1,2,3", "1,2,x,4,5,6,7,8", ""}) {
    SCOPED_TRACE(bad);
    back.InitData(bad);
    EXPECT_EQ(back.userId, 0);
    EXPECT_EQ(back.scoreMax, 0);
    EXPECT_TRUE(back.userName.empty());
  }
  // With the right number of fields, an unreadable number becomes 0 on its own and its neighbours
  // are kept.
  back.InitData("x,2,Bo,y,5,6,7");
  EXPECT_EQ(back.userId, 0);
  EXPECT_EQ(back.headId, 2);
  EXPECT_EQ(back.initialScore, 0);
}

TEST_F(ChallengeRankTest, ListsAreMadeOnceStoredAndReadBack) {
  GameCsvData row = Row("100;200;300;15");
  EXPECT_EQ(Model().GetChallengeRobots(7, nullptr), nullptr) << "a level without a row gets no rivals";
  // The pointer leads into the model's own list, so the push_back below changes what SaveRankList
  // stores.
  std::vector<ChallengeRankVO>* list = Model().GetChallengeRobots(7, &row);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 6u);
  ChallengeRankVO self;
  self.userId = -1;
  self.initialScore = 250;
  list->push_back(self);
  Model().SaveRankList();
  // A copy is taken because InitModel reloads the lists and the pointer may no longer be valid
  // afterwards.
  const std::vector<ChallengeRankVO> before = *list;

  Model().InitModel();
  std::vector<ChallengeRankVO>* again = Model().GetChallengeRobots(7, &row);
  ASSERT_NE(again, nullptr);
  ASSERT_EQ(again->size(), 7u) << "the player's entry is kept with the rivals";
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ((*again)[i].GetDataStr(), before[i].GetDataStr()) << i;

  Model().SaveItem(std::string(ChallengeLevelModel::kRankListKey), "{broken");
  {
    // Unreadable stored text must be reported as an error and leave no lists, not half-read ones.
    ExpectErrors errors;
    Model().InitModel();
    EXPECT_GE(errors.Count(), 1);
  }
  EXPECT_TRUE(Model().challengeRobots.empty());
}

}  // namespace
}  // namespace yelvo::test
