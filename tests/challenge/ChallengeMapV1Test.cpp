// The version-1 challenge map's rules: the list of pages of 17 shown last page first, the scroll target
// that centres a level with both ends held, the positioning button's window, the reward track, the
// automatic scroll, and the count-down from the later of now and the last reset that closes the
// period and the map.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengeLevelViewLogic.h"
#include "challenge/ChallengeTest.h"
#include "core/GameConst.h"
#include "core/TimeUtils.h"
#include "core/UserEventType.h"
#include "player/LocalizedLang.h"
#include "ui/ViewManager.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "support/EventCounter.h"
#include "wordpuzzle/GameCsvData.h"

namespace yelvo::test {
namespace {

class ChallengeMapV1Test : public ChallengeTest {
 protected:
  static std::vector<std::shared_ptr<GameCsvData>> Rows(int n) {
    std::vector<std::shared_ptr<GameCsvData>> rows;
    for (int i = 1; i <= n; ++i) {
      auto r = std::make_shared<GameCsvData>();
      r->level_id = i;
      rows.push_back(r);
    }
    return rows;
  }
};

TEST_F(ChallengeMapV1Test, PagesOfSeventeenAreListedLastPageFirst) {
  struct Case {
    int rows;
    std::vector<std::pair<int, int>> pages;  // in list order: page index, its first level
    std::vector<size_t> sizes;
  };
  const Case cases[] = {
      {40, {{2, 35}, {1, 18}, {0, 1}}, {6, 17, 17}},
      {17, {{0, 1}}, {17}},
      {18, {{1, 18}, {0, 1}}, {1, 17}},
      {0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    const auto pages = ChallengeLevelViewLogic::BuildPages(Rows(c.rows));
    ASSERT_EQ(pages.size(), c.pages.size());
    for (size_t i = 0; i < pages.size(); ++i) {
      EXPECT_EQ(pages[i].PageIndex, c.pages[i].first);
      ASSERT_EQ(pages[i].pageList.size(), c.sizes[i]);
      EXPECT_EQ(pages[i].pageList.front()->level_id, c.pages[i].second);
      EXPECT_EQ(pages[i].pageList.back()->level_id, c.pages[i].second + static_cast<int>(c.sizes[i]) - 1);
    }
  }
}

TEST_F(ChallengeMapV1Test, TheScrollTargetCentresTheLevelAndHoldsAtBothEnds) {
  struct Case {
    int index;
    float target;
  };
  // content 3000, view 1000, 40 rows: a level sits at 75 units per row.
  const Case cases[] = {{20, 0.5f}, {2, 0}, {0, 0}, {6, 0}, {7, 0.0125f}, {33, 0.9875f}, {34, 1}, {38, 1}, {40, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_FLOAT_EQ(ChallengeLevelViewLogic::ScrollTarget(3000, 1000, c.index, 40), c.target);
  }
  EXPECT_FLOAT_EQ(ChallengeLevelViewLogic::ScrollTarget(3000, 1000, 5, 0), 0) << "no rows";
}

TEST_F(ChallengeMapV1Test, ThePositioningButtonShowsWhenTheCurrentLevelIsOutOfView) {
  // content 3000, view 1000, 40 rows, level 20 at 1500: v = 1500 + y - 2000.
  struct Case {
    float contentY;
    bool shown;
  };
  const Case cases[] = {{500, false}, {380, false}, {379, true}, {1500, false}, {1501, true}, {0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contentY);
    EXPECT_EQ(ChallengeLevelViewLogic::PositioningShown(3000, 1000, 20, 40, c.contentY), c.shown);
  }
}

TEST_F(ChallengeMapV1Test, RewardsSitOnTheTrackByTheirThresholds) {
  EXPECT_FLOAT_EQ(ChallengeLevelViewLogic::TrackY(600, 24, 24), 600) << "the last reward at the top";
  EXPECT_FLOAT_EQ(ChallengeLevelViewLogic::TrackY(600, 12, 24), 300);
  EXPECT_FLOAT_EQ(ChallengeLevelViewLogic::TrackY(600, 5, 24), 125);
  EXPECT_FLOAT_EQ(ChallengeLevelViewLogic::TrackY(600, 5, 0), 0) << "no medals to count";
}

TEST_F(ChallengeMapV1Test, TheAutomaticScrollMovesATenthPerFrameAndStopsOnTheTarget) {
  struct Case {
    float from, to;
    int frames;
  };
  const Case cases[] = {{0, 0.5f, 5}, {1, 0.25f, 8}, {0.3f, 0.3f, 1}, {0, 0.05f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    float at = c.from;
    int frames = 0;
    while (!ChallengeLevelViewLogic::StepScroll(at, c.to) && frames < 50) ++frames;
    EXPECT_EQ(frames + 1, c.frames);
    EXPECT_FLOAT_EQ(at, c.to);
  }
}

TEST_F(ChallengeMapV1Test, TheCountDownStartsAtTheLaterOfNowAndTheLastResetAndClosesTheMapAtTheEnd) {
  EXPECT_EQ(ChallengeLevelViewLogic::TimeLeft(1000, 7 * 86400, 2000, 1500), 1000 + 7 * 86400 - 2000);
  EXPECT_EQ(ChallengeLevelViewLogic::TimeLeft(1000, 7 * 86400, 2000, 5000), 1000 + 7 * 86400 - 5000)
      << "a reset after now holds the count-down";

  ChallengeLevelVo& vo = Model().challengeLevelVo;
  vo.isOpen = true;
  vo.openTime = kNowSeconds - Model().ChallengeDurationTime() + 10;  // ten seconds left
  vo.lastResetTime = kNowSeconds - 3600;
  GameConst::GAME_SCENE = GameSceneType::ChallengeScene;
  auto& map = engine::GameObject::Create("ChallengeLevelView").AddComponent<ChallengeLevelViewLogic>();
  map.CountDownTime = engine::Handle<engine::Text>(&map.gameObject().AddComponent<engine::Text>());
  map.challengeLevelModel = &Model();
  map.UpdateCountTimeShow();
  EXPECT_EQ(map.CountDownTime->text, TimeUtils::GetTimeFormat(10));
  EXPECT_TRUE(vo.isOpen);

  EventCounter pops(static_cast<int>(UserEventType::MAIN_AUTO_POP_SHOW));
  engine::Clock::SetNowMillis((kNowSeconds + 11) * 1000, false);
  for (int f = 0; f < 70 && vo.isOpen; ++f) {
    engine::Time::Advance(1.0f / 60);
    map.Update();
  }
  EXPECT_FALSE(vo.isOpen) << "the first tick past the end closes the period";
  EXPECT_EQ(GameConst::GAME_SCENE, GameSceneType::MainScene) << "and the map towards the town";
  EXPECT_EQ(pops.count, 1) << "the home pop-ups are asked for";
}

// The map on its layout over a running version-1 period of the data pack (27 levels of set 1): the
// title, the coin and ticket counts that follow the items, the pages, the count-down, and the closing
// of period and map at the first tick after the end.
TEST_F(ChallengeMapV1Test, TheMapOnItsLayoutCountsTheItemsListsItsPagesAndClosesWithThePeriod) {
  LocalizedLang::InitLocalizationLang();
  Model().InitModel();
  ChallengeLevelVo& vo = Model().challengeLevelVo;
  vo.isOpen = true;
  vo.newChallengeIsOpen = false;
  vo.challengeVersion = 1;
  vo.openTime = kNowSeconds - Model().ChallengeDurationTime() + 90;  // a minute and a half left
  vo.lastResetTime = kNowSeconds - 3600;
  vo.maxChallengeLevelId = 3;
  SetCount(1001, 420);
  SetCount(1017, 2);
  GameConst::GAME_SCENE = GameSceneType::ChallengeScene;
  Orv::ViewManager::Instance().ShowView<ChallengeLevelViewLogic>(nullptr, Orv::ViewManager::ViewLayer::BACKGROUND, true);
  Step(10);
  ChallengeLevelViewLogic* map = Find<ChallengeLevelViewLogic>();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(Model().ChallengeIsOpen);
  EXPECT_EQ(map->TitleText->text, LocalizedLang::GetUIValueByKey("challenge_title"));
  EXPECT_EQ(map->GoldText->text, "420");
  EXPECT_EQ(map->TicketText->text, "2");
  Items().ChangeItemNum(1017, 3, EItemChgReason::None, true);
  EXPECT_EQ(map->TicketText->text, "5") << "the ticket count follows the item";
  ASSERT_EQ(map->rowCount, 27);
  ASSERT_EQ(map->pageList.size(), 2u);
  EXPECT_EQ(map->pageList[0].PageIndex, 1);
  EXPECT_EQ(map->pageList[0].pageList.size(), 10u);
  EXPECT_EQ(map->CountDownTime->text, TimeUtils::GetTimeFormat(90));

  EventCounter pops(static_cast<int>(UserEventType::MAIN_AUTO_POP_SHOW));
  engine::Clock::SetNowMillis((kNowSeconds + 91) * 1000, false);
  Step(11);
  EXPECT_FALSE(vo.isOpen) << "the period is closed";
  Step(10);
  EXPECT_EQ(Find<ChallengeLevelViewLogic>(), nullptr) << "the map closed itself";
  EXPECT_FALSE(Model().ChallengeIsOpen);
  EXPECT_EQ(GameConst::GAME_SCENE, GameSceneType::MainScene);
  EXPECT_EQ(pops.count, 1);
}

}  // namespace
}  // namespace yelvo::test
