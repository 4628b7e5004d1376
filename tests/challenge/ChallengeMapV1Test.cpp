// The version-1 challenge map's rules: the list of pages of 17 shown last page first, the scroll target
// that centres a level with both ends held, the positioning button's window, the reward track, the
// automatic scroll, and the count-down from the later of now and the last reset that closes the
// period and the map.
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <vector>

#include "challenge/ChallengeGiftPreviewLogic.h"
#include "challenge/ChallengeIconViewLogic.h"
#include "challenge/ChallengeLevelItemViewLogic.h"
#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengeMapSideIcons.h"
#include "challenge/ChallengeLevelViewLogic.h"
#include "challenge/ChallengeRewardItemViewLogic.h"
#include "challenge/ChallengeTest.h"
#include "challenge/EnterChallengeAlertViewLogic.h"
#include "challenge/IChallengeRewardVO.h"
#include "core/EventManager.h"
#include "core/StaticDataManager.h"
#include "home/MainUIButtonType.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "ui/TipViewLogic.h"
#include "wordpuzzle/GameViewLogicData.h"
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

// Checks the map in two stages. The tests on this fixture call the view's static functions with
// plain numbers, except the last, which puts the view on a bare object with just a count-down text
// and a model. The tests on ChallengeMapV1LayoutTest open the real view through the ViewManager,
// step frames and read what its cells, track and side column show. Both lean on the model, clock
// and item helpers of ChallengeTest. The order in a layout test matters: stars, reward states and
// item counts are set before OpenMap, because the map reads and consumes the model's change marks
// as it opens.
class ChallengeMapV1Test : public ChallengeTest {
 protected:
  // Makes n rows with level ids 1 to n and no gaps, so a page's last id follows from its first id
  // and its size. The other fields keep their defaults.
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

// A page's first level is its index times 17 plus 1, so 40 rows give page 0 with 1 to 17, page 1
// with 18 to 34 and page 2 with the 6 left over, 35 to 40. The short page holds the highest levels
// and therefore heads the list.
TEST_F(ChallengeMapV1Test, PagesOfSeventeenAreListedLastPageFirst) {
  struct Case {
    int rows;
    std::vector<std::pair<int, int>> pages;  // in list order: page index, its first level
    std::vector<size_t> sizes;
  };
  // The edges around a full page: 17 rows must not leave an empty second page, 18 rows open a page
  // for a single level, and no rows give an empty list rather than one empty page.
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
      // With consecutive ids the last one is first plus size minus 1, for example 35 + 6 - 1 = 40.
      // A page that skipped or repeated a row at its end would show here.
      EXPECT_EQ(pages[i].pageList.back()->level_id, c.pages[i].second + static_cast<int>(c.sizes[i]) - 1);
    }
  }
}

// The target is the level's position less half the view, over the scrollable rest of 3000 - 1000 =
// 2000, held between 0 and 1. Level 7 gives (525 - 500) / 2000 = 0.0125, the first level here
// above the lower end. Level 34 gives (2550 - 500) / 2000 = 1.025 and is held at 1.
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
  // The row count is a divisor in the position of a level, so zero rows need an answer of their
  // own.
  EXPECT_FLOAT_EQ(ChallengeLevelViewLogic::ScrollTarget(3000, 1000, 5, 0), 0) << "no rows";
}

// With v = y - 500 the cases fix the window's edges: the button stays hidden from v = -120 (y 380)
// to v = 1000 (y 1500), both included, and shows one unit beyond either edge. The window is not
// symmetric, since it reaches 120 units below zero but ends exactly at the view's height.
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

// A reward's height is the track's height times its threshold over the highest threshold: 600 * 5
// / 24 = 125. A highest threshold of zero must give 0 instead of a division by zero.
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
  // From 1 to 0.25 takes seven full steps and an eighth of 0.05, which must land on the target and
  // not pass it. A scroll that already stands on its target still needs one call to report its
  // arrival.
  const Case cases[] = {{0, 0.5f, 5}, {1, 0.25f, 8}, {0.3f, 0.3f, 1}, {0, 0.05f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    float at = c.from;
    // StepScroll moves its first argument in place and returns true on the call that arrives. The
    // loop counts the calls before that one, hence frames + 1 below. The limit of 50 turns a
    // scroll that never arrives into a failed count instead of an endless loop.
    int frames = 0;
    while (!ChallengeLevelViewLogic::StepScroll(at, c.to) && frames < 50) ++frames;
    EXPECT_EQ(frames + 1, c.frames);
    EXPECT_FLOAT_EQ(at, c.to);
  }
}

TEST_F(ChallengeMapV1Test, TheCountDownStartsAtTheLaterOfNowAndTheLastResetAndClosesTheMapAtTheEnd) {
  // The end is opening time plus duration, 1000 + 604800 = 605800. With now at 2000 and a reset at
  // 1500, now is the later and 603800 seconds are left. With the reset at 5000 the reset counts
  // and 600800 are left.
  EXPECT_EQ(ChallengeLevelViewLogic::TimeLeft(1000, 7 * 86400, 2000, 1500), 1000 + 7 * 86400 - 2000);
  EXPECT_EQ(ChallengeLevelViewLogic::TimeLeft(1000, 7 * 86400, 2000, 5000), 1000 + 7 * 86400 - 5000)
      << "a reset after now holds the count-down";

  ChallengeLevelVO& vo = Model().challengeLevelVo;
  vo.isOpen = true;
  vo.openTime = kNowSeconds - Model().ChallengeDurationTime() + 10;  // ten seconds left
  // The reset lies before now, so now is the later of the two and the ten seconds hold.
  vo.lastResetTime = kNowSeconds - 3600;
  GameConst::GAME_SCENE = GameSceneType::ChallengeScene;
  // The component is built by hand without its layout, so the text and the model that the
  // count-down uses have to be assigned before the first refresh.
  auto& map = engine::GameObject::Create("ChallengeLevelView").AddComponent<ChallengeLevelViewLogic>();
  map.CountDownTime = engine::Handle<engine::Text>(&map.gameObject().AddComponent<engine::Text>());
  map.challengeLevelModel = &Model();
  map.UpdateCountTimeShow();
  EXPECT_EQ(map.CountDownTime->text, TimeUtils::GetTimeFormat(10));
  EXPECT_TRUE(vo.isOpen);

  EventCounter pops(static_cast<int>(UserEventType::MAIN_AUTO_POP_SHOW));
  // The period ends at kNowSeconds + 10, so the clock now stands one second past it. Nothing
  // closes yet: that waits for the map's own tick in Update.
  engine::Clock::SetNowMillis((kNowSeconds + 11) * 1000, false);
  // 70 frames of 1/60 s make about 1.17 s, enough for a tick that comes once a second. The loop
  // ends as soon as the period closes, so a later tick cannot add to the pop-up count.
  for (int f = 0; f < 70 && vo.isOpen; ++f) {
    engine::Time::Advance(1.0f / 60);
    map.Update();
  }
  EXPECT_FALSE(vo.isOpen) << "the first tick past the end closes the period";
  EXPECT_EQ(GameConst::GAME_SCENE, GameSceneType::MainScene) << "and the map towards the town";
  EXPECT_EQ(pops.count, 1) << "the home pop-ups are asked for";
}

// ---- the map on its layout

// A running version-1 period of the data pack (27 levels of set 1, every fifth from the third hard;
// rewards of 40 coins at 5 stars, 2 tickets at 12 and 120 coins at 24) for a player who finished
// levels 1 to `last` with `stars` each.
class ChallengeMapV1LayoutTest : public ChallengeTest {
 protected:
  using Map = ChallengeLevelViewLogic;
  // The base set-up comes first, then the texts and the model, and the period's values last so
  // that InitModel cannot overwrite them. unlockDuration belongs to the class and not to an icon,
  // so without the reset a value left by one test would reach the next.
  void SetUp() override {
    ChallengeTest::SetUp();
    LocalizedLang::InitLocalizationLang();
    Model().InitModel();
    ChallengeLevelVO& vo = Model().challengeLevelVo;
    vo.isOpen = true;
    vo.newChallengeIsOpen = false;
    vo.challengeVersion = 1;
    vo.openTime = kNowSeconds - 86400;
    vo.lastResetTime = kNowSeconds - 3600;
    ChallengeIconViewLogic::unlockDuration = 0;
    GameConst::GAME_SCENE = GameSceneType::ChallengeScene;
  }
  // SetChallengeStar marks a star change for the map to play. Finished clears these marks, so the
  // map opens with the stars already in place. A test that wants the animation sets its stars or
  // marks after this call.
  static void Finished(int last, int stars) {
    for (int id = 1; id <= last; ++id) Model().SetChallengeStar(id, stars);
    Model().challengeLevelVo.maxChallengeLevelId = last;
    Model().StarChangeStageId = Model().OldStarValue = Model().UnlockStageId = -1;
  }
  // try_emplace leaves an existing entry as it is, so the state is also written through the
  // returned iterator. That way both a new and a known reward get it. The tests use 0 for not
  // reached, 1 for claimable and 2 for claimed.
  static void SetState(int id, int state) { Model().rewardStateDic.try_emplace(id, state).first->second = state; }
  // The default of ten frames of 0.1 s lets the entry run for a second. Tests that watch an
  // animation from its start pass a single frame of 0.01 s. The result is null when no map is
  // open, so callers assert it first.
  static Map* OpenMap(int frames = 10, float dt = 0.1f) {
    Orv::ViewManager::Instance().ShowView<Map>(nullptr, Orv::ViewManager::ViewLayer::BACKGROUND, true);
    Step(frames, dt);
    return Find<Map>();
  }
  // Adding 0.5 rounds to the nearest step count. Without it a quotient such as 71.99 would be cut
  // to 71 and the animation checks would drift by a frame.
  static void Fine(float seconds) { Step(static_cast<int>(seconds / 0.01f + 0.5f), 0.01f); }
  // The list cell that shows a page (null when the list shows none).
  static ChallengeLevelItemViewLogic* Cell(Map& map, int pageIndex) {
    // A cell is known by the page index at the end of its object's name. Entries whose handle is
    // empty are passed over.
    for (const auto& h : map.LevelList->GetItemList())
      if (engine::GameObject* go = h.Get(); go && go->name() == "ChallengeLevelItemView_" + std::to_string(pageIndex))
        return go->GetComponent<ChallengeLevelItemViewLogic>();
    return nullptr;
  }
  // Level 20 gives page 19 / 17 = 1 and slot 19 % 17 = 2, the third icon of the second page. The
  // cell is used without a null check, so the level's page must be in view before this is called.
  static ChallengeIconViewLogic& IconOf(Map& map, int level) {
    return *Cell(map, (level - 1) / 17)->IconViewLogics[static_cast<size_t>((level - 1) % 17)].Get();
  }
  static std::string SpriteOf(const engine::Handle<engine::Image>& h) { return h.Get() ? h->sprite.name() : "<none>"; }
  // Lists the pictures of the active slots from left to right, filled and empty stars alike. An
  // ordinary level gives three entries and a hard one four.
  static std::vector<std::string> Stars(ChallengeIconViewLogic& icon) {
    std::vector<std::string> out;
    for (int k = 0; k < 4; ++k)
      if (engine::Image* s = icon.StarSlot(k); s && s->gameObject().activeSelf()) out.push_back(s->sprite.name());
    return out;
  }
  static const IChallengeRewardVO* Reward(int id) { return StaticDataManager::GetInstance().challengeRewardMap.GetItem(id); }
  static ChallengeRewardItemViewLogic* TrackItem(Map& map, int id) { return map.RewardItemOf(id); }
};

// A full-screen map: its picture reaches past the layer's banner margin to the screen's edges.
TEST_F(ChallengeMapV1LayoutTest, ThePictureCoversTheWholeScreen) {
  Map* map = OpenMap();
  ASSERT_NE(map, nullptr);
  ExpectCoversTheScreen(map->gameObject());
}

// The map on its layout over a running version-1 period of the data pack (27 levels of set 1): the
// title, the coin and ticket counts that follow the items, the pages, the count-down, and the closing
// of period and map at the first tick after the end.
TEST_F(ChallengeMapV1LayoutTest, TheMapOnItsLayoutCountsTheItemsListsItsPagesAndClosesWithThePeriod) {
  ChallengeLevelVO& vo = Model().challengeLevelVo;
  // The end falls at kNowSeconds + 90, so the clock set to + 91 further down is the first second
  // past it.
  vo.openTime = kNowSeconds - Model().ChallengeDurationTime() + 90;  // a minute and a half left
  vo.maxChallengeLevelId = 3;
  SetCount(1001, 420);
  SetCount(1017, 2);
  ChallengeLevelViewLogic* map = OpenMap();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(Model().ChallengeIsOpen);
  EXPECT_EQ(map->TitleText->text, LocalizedLang::GetUIValueByKey("challenge_title"));
  EXPECT_EQ(map->GoldText->text, "420");
  EXPECT_EQ(map->TicketText->text, "2");
  // The item changes while the map is open, so the label has to react to the change itself and not
  // just read the count on entry.
  Items().ChangeItemNum(1017, 3, EItemChgReason::None, true);
  EXPECT_EQ(map->TicketText->text, "5") << "the ticket count follows the item";
  ASSERT_EQ(map->rowCount, 27);
  // 27 levels fill one page of 17 and leave 10, levels 18 to 27, which stand first in the list as
  // page 1.
  ASSERT_EQ(map->pageList.size(), 2u);
  EXPECT_EQ(map->pageList[0].PageIndex, 1);
  EXPECT_EQ(map->pageList[0].pageList.size(), 10u);
  EXPECT_EQ(map->CountDownTime->text, TimeUtils::GetTimeFormat(90));

  EventCounter pops(static_cast<int>(UserEventType::MAIN_AUTO_POP_SHOW));
  engine::Clock::SetNowMillis((kNowSeconds + 91) * 1000, false);
  // The close comes in two stages. The count-down's tick ends the period first, and the view needs
  // further frames before it is gone, so the two are checked after separate steps.
  Step(11);
  EXPECT_FALSE(vo.isOpen) << "the period is closed";
  Step(10);
  EXPECT_EQ(Find<ChallengeLevelViewLogic>(), nullptr) << "the map closed itself";
  EXPECT_FALSE(Model().ChallengeIsOpen);
  EXPECT_EQ(GameConst::GAME_SCENE, GameSceneType::MainScene);
  EXPECT_EQ(pops.count, 1);
}

TEST_F(ChallengeMapV1LayoutTest, ThePagesShowTheLevelsWithTheirStarsTheFirstPageAtTheBottom) {
  Finished(3, 2);
  Model().SetChallengeStar(1, 3);
  Model().SetChallengeStar(3, 4);
  // The two calls above marked a star change again. Without this reset the map would play new
  // stars instead of showing the final ones.
  Model().StarChangeStageId = Model().OldStarValue = -1;
  Map* map = OpenMap();
  ASSERT_NE(map, nullptr);
  ASSERT_NE(map->LevelList.Get(), nullptr);
  ASSERT_EQ(map->pageList.size(), 2u);
  EXPECT_FLOAT_EQ(map->contentHeight, 2 * 962) << "two pages of cells";
  EXPECT_LT(map->MapScrollRect->verticalNormalizedPosition(), 0.1f) << "level 3 lies near the bottom: held at the end";
  ASSERT_NE(Cell(*map, 0), nullptr) << "the first page in view";
  // At the lower end just the first page is sure to have a cell. Halfway up both pages are partly
  // in view, which Cell and IconOf need for levels on either page.
  map->MapScrollRect->set_verticalNormalizedPosition(0.5f);  // the seam between the pages in view
  Step(2);
  ChallengeLevelItemViewLogic* first = Cell(*map, 0);
  ChallengeLevelItemViewLogic* second = Cell(*map, 1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_LT(first->transform().GetSiblingIndex(), second->transform().GetSiblingIndex()) << "the pages above draw over";
  EXPECT_LT(first->rectTransform()->anchoredPosition().y, second->rectTransform()->anchoredPosition().y)
      << "the first levels at the bottom of the list";
  // The bottom page's picture is 174 units taller than a cell's 962, and the other page's picture
  // is raised by 87, half of that difference.
  EXPECT_EQ(first->LevelItemBg->sizeDelta().y, 1136);
  EXPECT_EQ(first->LevelItemBg->anchoredPosition().y, 0);
  EXPECT_EQ(second->LevelItemBg->sizeDelta().y, 962);
  EXPECT_EQ(second->LevelItemBg->anchoredPosition().y, 87);
  int shown = 0;
  // A cell carries icons for a full page, so those beyond the last level must be switched off.
  // Here 27 - 17 = 10 stay on.
  for (const auto& icon : second->IconViewLogics) shown += icon->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 10) << "levels 18 to 27";
  EXPECT_EQ(second->IconViewLogics[0]->data->level_id, 18);

  // Four medal scores are what gives level 3 its fourth, golden star. If the data pack changed
  // this, the case for level 3 below would no longer apply.
  ASSERT_EQ(IconOf(*map, 3).data->GetMedalScoreConfig().size(), 4u) << "level 3 is hard";
  struct Case {
    int level;
    const char* bg;
    std::vector<std::string> stars;
    bool locked;
  };
  const std::string won = "ui_challenge_star_small", slot = "ui_challenge_star_small_slot";
  // Levels 1 to 3 are finished, with 3, 2 and 4 stars. Level 4 is next to play and shows empty
  // slots. Levels 5 and 20 are locked, one on each page, and their stars are not compared because
  // their star node is hidden.
  const Case cases[] = {
      {1, "ui_challenge_complete", {won, won, won}, false},
      {2, "ui_challenge_complete", {won, won, slot}, false},
      {3, "ui_challenge_hard_complete", {won, won, won, "ui_challenge_star_gold_small"}, false},
      {4, "ui_challenge_doing", {slot, slot, slot}, false},
      {5, "ui_challenge_lock", {}, true},
      {20, "ui_challenge_lock", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ChallengeIconViewLogic& icon = IconOf(*map, c.level);
    EXPECT_EQ(SpriteOf(icon.LevelItemBg), c.bg);
    EXPECT_EQ(icon.LockImage->activeSelf(), c.locked);
    EXPECT_EQ(icon.StarNode->activeSelf(), !c.locked);
    if (!c.locked) {
      EXPECT_EQ(Stars(icon), c.stars);
    }
  }
  // The current icon is held in a static of the view, and it is the one after the highest finished
  // level.
  EXPECT_EQ(Map::CurrentStageIcon.Get(), &IconOf(*map, 4)) << "the level to play next";
  ASSERT_NE(IconOf(*map, 4).currentEffect.Get(), nullptr);
  EXPECT_EQ(IconOf(*map, 4).currentEffect->transform().localPosition().y, 0) << "the marking sits on the icon";
  EXPECT_EQ(IconOf(*map, 1).gameObject().name(), "ChallengeItemGuide") << "the tutorial finds level 1 by name";
}

TEST_F(ChallengeMapV1LayoutTest, NewStarsAppearOneByOneAndTheUnlockWaitsForThem) {
  Finished(2, 3);
  Model().SetChallengeStar(2, 3);
  // Level 2 goes from one star to three, so two stars have to appear. UnlockStageId names the
  // finished level, and the one that opens is the next, level 3.
  Model().StarChangeStageId = 2;
  Model().OldStarValue = 1;
  Model().UnlockStageId = 2;
  // Six stars reach the first threshold of 5. With that reward already claimed the track has
  // nothing to pay while the stars play.
  SetState(101, 2);
  Map* map = OpenMap(1, 0.01f);
  ASSERT_NE(map, nullptr);
  ChallengeIconViewLogic& two = IconOf(*map, 2);
  ChallengeIconViewLogic& three = IconOf(*map, 3);
  const std::string won = "ui_challenge_star_small", slot = "ui_challenge_star_small_slot";
  EXPECT_EQ(Stars(two)[1], slot) << "the new stars start empty";
  // The marks are cleared on opening, not when the animation ends, so a second visit would not
  // play it again.
  EXPECT_EQ(Model().StarChangeStageId, -1) << "the flags are consumed";
  EXPECT_EQ(Model().UnlockStageId, -1);
  EXPECT_EQ(SpriteOf(three.LevelItemBg), "ui_challenge_lock");
  // The stars follow each other at 0.83 s, at 0.7 and 1.53 s. The checks fall just after these
  // moments, at about 0.73 and 1.59 s with the opening frame.
  Fine(0.72f);
  EXPECT_EQ(Stars(two)[1], won) << "the second star at 0.7 s";
  EXPECT_EQ(Stars(two)[2], slot);
  Fine(0.86f);
  EXPECT_EQ(Stars(two)[2], won) << "the third at 1.53 s";
  // The unlock starts after the stars' 1.66 s and 0.7 s, then the background turns after 0.3 s.
  Fine(1.66f + 0.7f + 0.3f - 1.58f - 0.05f);
  EXPECT_EQ(SpriteOf(three.LevelItemBg), "ui_challenge_lock");
  EXPECT_FALSE(three.StarNode->activeSelf());
  Fine(0.1f);
  EXPECT_NE(SpriteOf(three.LevelItemBg), "ui_challenge_lock") << "level 3's own look returns";
  Fine(0.4f);
  EXPECT_TRUE(three.StarNode->activeSelf()) << "after the fade";
  EXPECT_EQ(three.lockEffect.Get(), nullptr);
}

TEST_F(ChallengeMapV1LayoutTest, TheTrackPlacesTheRewardsAndOneRewardIsPaidPerVisit) {
  Finished(4, 3);  // 12 stars: the rewards at 5 and 12 are claimable
  SetState(101, 1);
  SetState(102, 1);
  SetState(103, 0);
  SetCount(1001, 100);
  SetCount(1017, 1);
  // Three frames are few enough to find the first reward still in flight.
  Map* map = OpenMap(3);
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->rewardItemLogicList.size(), 3u);
  // The height comes from the layout, so the test follows the track's real size: the reward at 12
  // of 24 sits at half of it.
  const float h = map->RewardParent->rectTransform()->rect().height;
  for (int id : {101, 102, 103}) {
    SCOPED_TRACE(id);
    ChallengeRewardItemViewLogic* item = TrackItem(*map, id);
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->rectTransform()->anchoredPosition().y, h * static_cast<float>(Reward(id)->need_num) / 24);
    EXPECT_EQ(item->NeedText->text, std::to_string(Reward(id)->need_num));
    EXPECT_EQ(SpriteOf(item->RewardIcon), Reward(id)->reward_ui);
  }
  EXPECT_EQ(map->CurrentStar->text, "12");
  EXPECT_TRUE(map->isPlayAnim) << "the first reward flies";
  // Both items have the same children apart from the flying copy, so comparing them avoids a fixed
  // child count.
  EXPECT_EQ(TrackItem(*map, 101)->transform().childCount(), TrackItem(*map, 102)->transform().childCount() + 1)
      << "a copy of its picture";
  Step(10);
  EXPECT_EQ(TrackItem(*map, 101)->transform().childCount(), TrackItem(*map, 102)->transform().childCount())
      << "the copy is gone once it landed";
  EXPECT_FALSE(map->isPlayAnim);
  EXPECT_EQ(Model().GetRewardState(101), 2);
  EXPECT_EQ(Items().GetItemNum(1001), 140) << "its coins are paid";
  EXPECT_EQ(Model().GetRewardState(102), 1) << "the second waits for the next visit";
  EXPECT_TRUE(TrackItem(*map, 101)->OverImg->activeSelf()) << "claimed";
  EXPECT_FALSE(TrackItem(*map, 102)->OverImg->activeSelf());
  auto* shown = Find<CommonReceiveRewardsViewLogic>();
  ASSERT_NE(shown, nullptr) << "through the reward screen";
  // The reward screen opened over the map and is closed before it. The next visit then starts with
  // no view left from this one.
  shown->CloseView();
  Orv::ViewManager::Instance().CloseView(&map->gameObject(), false);
  Step(5);
  EXPECT_EQ(Find<Map>(), nullptr);

  map = OpenMap(20);
  ASSERT_NE(map, nullptr);
  // Reward 101 is now at state 2, so 102 is the first claimable one. Its two tickets raise the
  // count from 1 to 3.
  EXPECT_EQ(Model().GetRewardState(102), 2) << "the next visit pays the second";
  EXPECT_EQ(Items().GetItemNum(1017), 3);
  EXPECT_TRUE(TrackItem(*map, 101)->OverImg->activeSelf());
  EXPECT_TRUE(TrackItem(*map, 102)->OverImg->activeSelf());
}

TEST_F(ChallengeMapV1LayoutTest, ARewardThatPaysNothingIsSkippedAndTheMapStaysUsable) {
  Finished(4, 3);
  SetState(101, 1);
  SetState(102, 1);
  SetCount(1017, 0);
  // Reward hands out a const row of the loaded data. The cast changes that row in place, so the
  // map meets the change when it collects.
  const_cast<IChallengeRewardVO*>(Reward(101))->reward = "";
  Map* map = nullptr;
  {
    // The expected errors are limited to the opening of the map, and the checks run after this
    // scope has ended.
    ExpectErrors bad;
    map = OpenMap(20);
  }
  ASSERT_NE(map, nullptr);
  EXPECT_FALSE(map->isPlayAnim) << "taps stay live";
  EXPECT_EQ(Model().GetRewardState(101), 2) << "set aside";
  EXPECT_EQ(Model().GetRewardState(102), 2) << "the visit's collection goes to the next one";
  // The count started at 0, so the 2 tickets show that reward 102 was paid in the same visit,
  // after 101 had been passed over.
  EXPECT_EQ(Items().GetItemNum(1017), 2);
}

TEST_F(ChallengeMapV1LayoutTest, TheBarClimbsOverTheWholeTrackAfterTheNewStars) {
  Finished(3, 1);  // 3 stars, then level 3 raised to 3: 5 stars, the first reward reached
  // This call comes after Finished, so its mark stays and the map plays the rise from one star to
  // three. The total goes from 3 to 1 + 1 + 3 = 5.
  Model().SetChallengeStar(3, 3);  // the model marks the change: level 3, one star before
  SetState(101, 1);
  Map* map = OpenMap(1, 0.01f);
  ASSERT_NE(map, nullptr);
  EXPECT_NEAR(map->RewardSliderAnim->GetSliderValue(), 3.0f / 24, 1e-4) << "the old share at once";
  EXPECT_TRUE(map->isPlayAnim);
  // Two new stars take 2 * 0.83 s and a pause of 0.7 s follows, 2.36 s in all. This stops just
  // before that, and the next 0.1 s steps over it.
  Fine(2 * 0.83f + 0.7f - 0.05f);
  EXPECT_NEAR(map->RewardSliderAnim->GetSliderValue(), 3.0f / 24, 1e-4) << "waits for the stars";
  EXPECT_EQ(Model().GetRewardState(101), 1);
  Fine(0.1f);
  EXPECT_TRUE(map->SliderImage->gameObject().activeSelf()) << "the fill glows while it moves";
  Fine(0.7f);
  // The bar shows the share of all 24 stars, from 3 / 24 = 0.125 to 5 / 24, about 0.208. The
  // reward is collected after the bar has arrived, so its state is still unchanged while the bar
  // waits.
  EXPECT_NEAR(map->RewardSliderAnim->GetSliderValue(), 5.0f / 24, 1e-4);
  EXPECT_FALSE(map->SliderImage->gameObject().activeSelf());
  Fine(0.8f);
  EXPECT_EQ(Model().GetRewardState(101), 2) << "then the reward is collected";
}

TEST_F(ChallengeMapV1LayoutTest, LevelTapsEnterWithoutARankListAndTheTutorialAsksForItsGuide) {
  Finished(3, 2);
  SetState(101, 2);
  SetCount(1017, 1);
  // The guide event is sent during the opening, so the counter has to exist before the map does.
  EventCounter guide(static_cast<int>(UserEventType::GUIDE_OPEN_NEW_FUNCTION));
  Map* map = OpenMap();
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(guide.count, 1);
  EXPECT_EQ(guide.payloads[0], "27") << "a player who finished a level";
  // Level 5 is locked because the highest finished level is 3. Its tap ends in a tip, while level
  // 4, the next to play, opens the alert.
  map->OnItemClickCallBack(IconOf(*map, 5).data);
  Step(3);
  Orv::TipViewLogic* tip = Find<Orv::TipViewLogic>();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->TipLb->text, LocalizedLang::GetUIValueByKey("challenge_tips_unlock"));
  map->OnItemClickCallBack(IconOf(*map, 4).data);
  Step(10);
  auto* alert = Find<EnterChallengeAlertViewLogic>();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->Data->gameData, nullptr) << "no rank list in version 1";
  EXPECT_TRUE(alert->shownList.empty());
  alert->OnClickConfirm();
  // Confirming spends the single ticket set above and starts a game of the Challenge type.
  EXPECT_EQ(Items().GetItemNum(1017), 0);
  EXPECT_EQ(GameViewLogicData::m_Instance().GameCsvType(), GameCSVType::Challenge);

  // The open views are gathered first, since closing them inside the walk could change the list
  // being walked.
  std::vector<engine::GameObject*> open;
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (h.Get()) open.push_back(&h->gameObject());
  for (engine::GameObject* v : open) Orv::ViewManager::Instance().CloseView(v, false);
  Step(5);
  Model().challengeLevelVo.maxChallengeLevelId = 0;
  // A new counter starts at zero for the second visit, so its first payload belongs to that visit
  // alone.
  EventCounter first(static_cast<int>(UserEventType::GUIDE_OPEN_NEW_FUNCTION));
  ASSERT_NE(OpenMap(), nullptr);
  ASSERT_EQ(first.count, 1);
  EXPECT_EQ(first.payloads[0], "25") << "a first visit";
}

TEST_F(ChallengeMapV1LayoutTest, ARewardTapBubblesBesideItsItemAndThePositioningButtonScrollsBack) {
  Finished(3, 2);
  SetState(101, 2);
  Map* map = OpenMap();
  ASSERT_NE(map, nullptr);
  ChallengeRewardItemViewLogic* item = TrackItem(*map, 103);
  ASSERT_NE(item, nullptr);
  // Reward 103 needs 24 stars and the player has 6, so this is a tap on a reward not yet reached.
  // The claimed one is tapped below, and the same bubble serves both.
  item->OnRewardClick();
  ASSERT_NE(map->giftTipView.Get(), nullptr);
  ChallengeGiftPreviewLogic& tip = *map->giftTipView.Get();
  EXPECT_TRUE(tip.gameObject().activeSelf());
  EXPECT_NEAR(tip.transform().localPosition().x, item->transform().localPosition().x + 90, 0.5f) << "to the right";
  EXPECT_NEAR(tip.transform().localPosition().y, item->transform().localPosition().y, 0.5f);
  TrackItem(*map, 101)->OnRewardClick();
  EXPECT_TRUE(tip.gameObject().activeSelf()) << "a claimed reward bubbles too";
  Step(52);
  EXPECT_FALSE(tip.gameObject().activeSelf()) << "hidden after five seconds";

  engine::ScrollRect& scroll = *map->MapScrollRect.Get();
  // Position 1 is the top of the list with the highest levels, the farthest point from level 3.
  scroll.set_verticalNormalizedPosition(1);
  Step(2);
  EXPECT_TRUE(map->PositioningBtn->activeSelf()) << "level 3 is out of view";
  map->OnPositioning();
  EXPECT_FALSE(map->PositioningBtn->activeSelf());
  EXPECT_TRUE(map->playScrollMove);
  // The way from 1 to 0 at a tenth per frame takes ten frames, and two more leave room for the
  // end. The button is hidden as soon as it is pressed, not on arrival.
  Step(12);
  EXPECT_FALSE(map->playScrollMove);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-4);
  EXPECT_FALSE(map->PositioningBtn->activeSelf());

  Orv::ViewManager::Instance().CloseView(&map->gameObject(), false);
  Step(3);
  EXPECT_TRUE(map == nullptr || Find<Map>() == nullptr);
  EXPECT_FALSE(Model().ChallengeIsOpen);
}

// With every offer running the version-1 column shows the piggy bank and the prop gift pack (and the
// mail), never the ice-breaker gift, the other packs or the limited remove-ads gift.
TEST_F(ChallengeMapV1LayoutTest, TheColumnShowsOnlyTheVersionOneIconsWhileEveryGiftRuns) {
  Finished(3, 2);
  SetPiggyBank(true);
  RunEverySideGift();
  Map* map = OpenMap();
  ASSERT_NE(map, nullptr);
  ASSERT_NE(map->sideIcons, nullptr);
  std::vector<std::string> shown;
  const engine::Transform& column = map->RightLayouParent->transform();
  // Collects the names of the icons that are switched on, so one that exists but is hidden does
  // not count as shown.
  for (size_t i = 0; i < column.childCount(); ++i)
    if (column.GetChild(i)->gameObject().activeSelf()) shown.push_back(column.GetChild(i)->gameObject().name());
  for (const char* kept : {"PiggyBankIconUIView", "CommonGiftIconUIView2"})
    EXPECT_NE(std::find(shown.begin(), shown.end(), kept), shown.end()) << kept;
  using B = MainUIButtonType;
  for (B left : {B::IceGiftIconUIView_Right, B::NoAdsLimitedGiftIcon_Right, B::CommonGiftIconUIView_Right,
                 B::CommonGiftIconUIView1_Right, B::CommonGiftIconUIView3_Right}) {
    SCOPED_TRACE(MainUIButtonTypeName(left));
    // Looks at the column's own map and not at visibility, so an icon made and then hidden would
    // fail too. count does not add an entry, as operator[] would.
    EXPECT_EQ(map->sideIcons->systemButtonMap.count(left), 0u) << "never made";
  }
}

TEST_F(ChallengeMapV1LayoutTest, TheVisitBuildsTheVersionOneColumnHidesUnderViewsAndLeavesNothingBehind) {
  Finished(3, 2);
  SetState(101, 2);
  SetPiggyBank(true);
  Map* map = OpenMap();
  ASSERT_NE(map, nullptr);
  ASSERT_NE(map->sideIcons, nullptr) << "the column after the entry";
  EXPECT_EQ(map->sideIcons->version, 1);
  engine::GameObject* piggy = map->sideIcons->systemButtonMap[MainUIButtonType::PiggyBankIconUIView_Right].Get();
  ASSERT_NE(piggy, nullptr);
  EXPECT_EQ(piggy->transform().parent(), &map->RightLayouParent->transform());

  ChallengeIconViewLogic* next = Map::CurrentStageIcon.Get();
  ASSERT_NE(next, nullptr);
  ASSERT_NE(next->currentEffect.Get(), nullptr);
  // The two events work as a pair: the push hides the marking and plays the count-down node out,
  // and the pop brings the marking back.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_PUSH_SUB_UPDATE);
  EXPECT_FALSE(next->currentEffect->activeSelf()) << "a view over the map hides the marking";
  EXPECT_TRUE(map->TimeNodeAnim->IsPlaying("TopUIView_over_ani")) << "and the count-down node";
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_SUB_UPDATE);
  EXPECT_TRUE(next->currentEffect->activeSelf());

  // Handles give null once their object is destroyed. The plain pointers taken above could not be
  // asked this after the map is gone.
  const engine::Handle<engine::GameObject> item(&map->RewardItemOf(101)->gameObject());
  const engine::Handle<engine::GameObject> icon(piggy);
  EventCounter home(static_cast<int>(UserEventType::STAGE_TO_HOMESCENE_END));
  map->OnHomeClick();
  // Leaving runs through the logo transition, so the map is not gone at once and needs these
  // frames.
  Step(40);
  EXPECT_EQ(Find<Map>(), nullptr) << "the back button leaves under the logo";
  EXPECT_EQ(home.count, 1);
  EXPECT_EQ(GameConst::GAME_SCENE, GameSceneType::MainScene);
  EXPECT_FALSE(Model().ChallengeIsOpen);
  EXPECT_EQ(item.Get(), nullptr) << "the track is destroyed";
  EXPECT_EQ(icon.Get(), nullptr) << "and the column";
  EXPECT_TRUE(Model().challengeLevelVo.isOpen) << "leaving does not end the period";
}

}  // namespace
}  // namespace yelvo::test
