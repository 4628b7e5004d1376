// The version-2 challenge map on its layout, over the challenge model on the data pack's tables
// (version 2 opened at main-line level 30; steps of 10, 10 and 7 levels, every fifth level from the
// third hard; star rewards at 6, 15 and 30 medals; step boxes on levels 5, 10, 15, 20 and 25): the
// page cells, the medal and unlock timelines on a fine frame clock, the page choice and turns, the
// star bar and the collect chain, level and reward taps, the side column and the leaving.
#include <gtest/gtest.h>

#include <algorithm>

#include "boot/UILOGO2Logic.h"
#include "challenge/ChallengeGiftPreviewLogic.h"
#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengeLevelNewItemViewLogic.h"
#include "challenge/ChallengeLevelNewViewLogic.h"
#include "challenge/ChallengeLockViewLogic.h"
#include "challenge/ChallengeMapSideIcons.h"
#include "challenge/ChallengeNewIconViewLogic.h"
#include "challenge/ChallengeNewRewardLogic.h"
#include "challenge/ChallengePathPointLogic.h"
#include "challenge/ChallengeSlotLockViewLogic.h"
#include "challenge/ChallengeTest.h"
#include "challenge/ChallengeTicketBuyViewLogic.h"
#include "challenge/EnterChallengeAlertViewLogic.h"
#include "challenge/IChallengeRewardVO.h"
#include "core/GameConst.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/app/Screen.h"
#include "engine/scene/Layout.h"
#include "engine/ui/PointerEventData.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "home/CosplayRewardViewLogic.h"
#include "player/LocalizedLang.h"
#include "skins/CosplayDataModel.h"
#include "story/VxStoryManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "support/EventCounter.h"
#include "ui/TipViewLogic.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {
namespace {

using Map = ChallengeLevelNewViewLogic;
using Layer = Orv::ViewManager::ViewLayer;
// Item ids as used by the item counts: entering a level costs one ticket, and coins buy a ticket
// or come from rewards.
constexpr int kTicket = 1017, kCoin = 1001;

// Tests build a player record on the model first and open the map afterwards, because the map
// picks its page, medals and pending animations from the model as it opens.
class ChallengeMapTest : public ChallengeTest {
 protected:
  void SetUp() override {
    ChallengeTest::SetUp();
    LocalizedLang::InitLocalizationLang();
    AtMainLevel(30);
    Model().InitModel();
    Model().CheckNewChallengeOpen();
    // This value is static and shared by the icons. A test that adds medals without unlocking a
    // level leaves it set, and it would then delay the unlock in the next test.
    ChallengeNewIconViewLogic::unlockDuration = 0;
  }
  static ChallengeLevelVO& Vo() { return Model().challengeLevelVo; }
  // The record of a player who finished levels 1..last with the given medals each.
  static void Finished(int last, int medals = 3) {
    // With the default of three medals, Finished(5) makes 15 medals. It adds to the record without
    // clearing it, so a lower number later does not take progress back.
    for (int id = 1; id <= last; ++id) Model().SetChallengeStar(id, medals);
    // SetChallengeStar leaves markers for the map to animate. Resetting them to -1 makes these
    // levels look long finished, so the map opens at rest.
    Model().StarChangeStageId = Model().OldStarValue = Model().UnlockStageId = -1;
  }
  // Every reward reached so far counts as paid, so a test sees only the ones it makes claimable.
  static void ClaimAll() {
    // State 1 is claimable and 2 is paid. A reward left at 1 starts the collect chain when the map
    // opens, so tests call this before SetState makes their own reward claimable.
    for (auto& [id, state] : Model().rewardStateDic)
      if (state == 1) state = 2;
  }
  // Rewards get a state once a medal reaches them; a test sets the ones it needs.
  static void SetState(int id, int state) { Model().rewardStateDic.try_emplace(id, state).first->second = state; }
  // The ten default steps let the opening settle. Tests that time an animation call ShowView
  // directly or pass 1, so their clock starts near zero.
  static Map* OpenMap(int frames = 10) {
    Orv::ViewManager::Instance().ShowView<Map>(nullptr, Layer::BACKGROUND, true);
    Step(frames);
    return Find<Map>();
  }
  // Runs frames of 0.01 s. Adding a half before the cast rounds to the nearest count, so a
  // quotient just below 70 still gives 70 frames.
  static void Fine(float seconds) {
    const int frames = static_cast<int>(seconds / 0.01f + 0.5f);
    Step(frames, 0.01f);
  }
  // The map keeps a single page object and refills it on a turn, so a reference taken before a
  // turn stays valid after it.
  static ChallengeLevelNewItemViewLogic& Page(Map& m) { return *m.levelItemLogic.Get(); }
  // Indexes start at 0 on the page: on page 1, icon 3 is level 4.
  static ChallengeNewIconViewLogic& Icon(Map& m, int i) { return *Page(m).IconViewLogics[i].Get(); }
  static ChallengePathPointLogic& Point(Map& m, int i) { return *Page(m).PathPointLogics[i].Get(); }
  // A missing label gives a text no expectation uses, so the comparison fails readably instead of
  // dereferencing null.
  static std::string TextOf(const engine::Handle<engine::Text>& h) { return h.Get() ? h->text : "<none>"; }
  static std::string SpriteOf(const engine::Handle<engine::Image>& h) { return h.Get() ? h->sprite.name() : "<none>"; }
  // Looks at the object's own active flag, not at its parents.
  static bool Shown(const engine::GameObject* g) { return g && g->activeSelf(); }
  static bool Shown(const engine::Component& c) { return c.gameObject().activeSelf(); }
  template <class T>
  static bool Shown(const engine::Handle<T>& h) {
    // A GameObject has the flag itself, while a component reaches it through its object. With if
    // constexpr the branch not taken is not compiled for that type.
    if constexpr (std::is_same_v<T, engine::GameObject>)
      return h.Get() && h->activeSelf();
    else
      return h.Get() && h->gameObject().activeSelf();
  }
  // Counts the slots that show the earned badge, from none to four. Absent slots are skipped,
  // since a normal icon uses three and a hard one four.
  static int Medals(ChallengeNewIconViewLogic& icon) {
    int n = 0;
    for (int k = 0; k < 4; ++k)
      if (engine::Image* s = icon.StarSlot(k); s && s->sprite.name() == "ui_challenge_new_badge_small") ++n;
    return n;
  }
  static const IChallengeRewardVO* Reward(int id) { return StaticDataManager::GetInstance().challengeRewardMap.GetItem(id); }
};

TEST_F(ChallengeMapTest, TheLayoutsLoadWithoutErrors) {
  for (const char* path : {"Prefab/Challenge/ChallengeLevelNewView", "Prefab/Challenge/ChallengeLockView",
                           "Prefab/Challenge/Effect/Effect_UI_lock3", "Prefab/Challenge/Effect/ChallengeIcon_effect2",
                           "Prefab/Challenge/Effect/TaskOpenBox_TuoWei", "Prefab/Challenge/Effect/ChallengeIcon_badge_effect"}) {
    SCOPED_TRACE(path);
    ASSERT_NE(engine::Layout::Load(path), nullptr);
    // The message with front() is evaluated only when the expectation fails, that is, when the
    // list has an entry.
    EXPECT_TRUE(engine::Layout::ErrorsOf(path).empty()) << engine::Layout::ErrorsOf(path).front();
  }
}

TEST_F(ChallengeMapTest, FirstVisitShowsPageOneEmptyAndAsksForTheFirstTutorial) {
  // Has to exist before the map opens, because the event is sent during the opening.
  EventCounter guide(static_cast<int>(UserEventType::GUIDE_OPEN_NEW_FUNCTION));
  Map* map = OpenMap();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(Model().ChallengeIsOpen);
  EXPECT_EQ(map->currentPage, 1);
  EXPECT_EQ(TextOf(map->ChapterText), "1/3");
  // Page 1 has no page before it, so this arrow is hidden while the one towards page 2 shows.
  EXPECT_FALSE(Shown(map->BottomArrowGo));
  EXPECT_TRUE(Shown(map->TopArrowGo));
  EXPECT_FLOAT_EQ(map->RewardSliderAnim->GetSliderValue(), 0.0f);
  EXPECT_FALSE(map->isPlayAnim);
  EXPECT_EQ(TextOf(map->CurrentStar), "0");
  EXPECT_EQ(TextOf(map->RewardText), "6");
  EXPECT_EQ(TextOf(map->TitleText), LocalizedLang::GetUIValueByKey("challenge_title"));
  ASSERT_EQ(guide.count, 1);
  EXPECT_EQ(guide.payloads[0], "25");
}

// A full-screen map: its picture reaches past the layer's banner margin to the screen's edges.
TEST_F(ChallengeMapTest, ThePictureCoversTheWholeScreen) {
  Map* map = OpenMap();
  ASSERT_NE(map, nullptr);
  ExpectCoversTheScreen(map->gameObject());
}


// ---- cells

TEST_F(ChallengeMapTest, PagesShowTheirLevelsAndThePointsOfPlayableLevels) {
  // The fifth level of a step opens two points, 4 and 5, one on either side of the wood box. Five
  // finished levels therefore show points 0 to 5, and level 26, the sixth of step 3, reaches point
  // 6.
  struct Case {
    int finished, stage, page;
    int icons;               // icons 0..icons-1 shown, the rest hidden
    std::vector<int> points;  // the points shown
  };
  // The rows grow in finished levels on purpose, since Finished only adds to the record.
  const Case cases[] = {
      {0, 1, 1, 10, {}},
      {3, 1, 1, 10, {0, 1, 2}},
      {5, 1, 1, 10, {0, 1, 2, 3, 4, 5}},
      {20, 3, 3, 7, {}},
      {26, 3, 3, 7, {0, 1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.finished);
    Finished(c.finished);
    Vo().challengeStage = c.stage;
    // challengeStage is the highest unlocked step, while currentChallengeStage is the step the map
    // is asked to show.
    Model().currentChallengeStage = c.page;
    ClaimAll();
    Map* map = OpenMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->currentPage, c.page);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Shown(Page(*map).IconViewLogics[i]), i < c.icons) << "icon " << i;
    for (int i = 0; i < 11; ++i) {
      const bool want = std::find(c.points.begin(), c.points.end(), i) != c.points.end();
      EXPECT_EQ(Shown(Page(*map).PathPointLogics[i]), want) << "point " << i;
    }
    // The old map is closed and given two steps to go, so that the next row finds its own map.
    Orv::ViewManager::Instance().CloseView(&map->gameObject(), false);
    Step(2);
  }
}

TEST_F(ChallengeMapTest, IconLooksFollowStateAndHardnessWithTheirMedalLayouts) {
  Finished(3, 2);  // levels 1-3 with two medals; level 3 is hard
  ClaimAll();
  Map* map = OpenMap();
  ASSERT_NE(map, nullptr);
  struct Case {
    int icon;
    const char* bg;
    bool lock, doing, normalDone, hardDone, fourth;
  };
  // Levels 1 to 3 are done, so icon 0 is a finished normal level, icon 2 a finished hard one, icon
  // 3 the next to play and icon 4 locked. Only the hard icon uses a fourth medal.
  const Case cases[] = {
      {0, "ui_challenge_complete", false, false, true, false, false},
      {2, "ui_challenge_hard_complete", false, false, false, true, true},
      {3, "ui_challenge_doing", false, true, false, false, false},
      {4, "ui_challenge_lock", true, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    ChallengeNewIconViewLogic& icon = Icon(*map, c.icon);
    EXPECT_EQ(SpriteOf(icon.LevelItemBg), c.bg);
    EXPECT_EQ(Shown(icon.LockImage), c.lock);
    EXPECT_EQ(Shown(icon.StarNode), !c.lock);
    EXPECT_EQ(Shown(icon.LevelNDoingText), c.doing);
    EXPECT_EQ(Shown(icon.LevelNCompleteText), c.normalDone);
    EXPECT_EQ(Shown(icon.LevelHCompleteText), c.hardDone);
    // A locked icon hides its whole medal node, so the state of its fourth slot means nothing.
    if (!c.lock) {
      EXPECT_EQ(Shown(icon.StarIcon4), c.fourth);
    }
    // The number is set even on icons whose label is hidden, and on page 1 it is the index plus
    // one.
    EXPECT_EQ(TextOf(icon.LevelNDoingText), std::to_string(c.icon + 1));
  }
  EXPECT_EQ(Medals(Icon(*map, 0)), 2);
  EXPECT_EQ(Map::CurrentStageIcon.Get(), &Icon(*map, 3)) << "the level to play next marks itself";
  EXPECT_NE(Icon(*map, 3).currentEffect.Get(), nullptr);
  EXPECT_EQ(Icon(*map, 0).currentEffect.Get(), nullptr);
  // Three medals arc over a normal icon, four over a hard one.
  const engine::Vector3 normal = Icon(*map, 0).StarIcon1->transform().localPosition();
  const engine::Vector3 hard = Icon(*map, 2).StarIcon1->transform().localPosition();
  EXPECT_FLOAT_EQ(normal.x, -27);
  EXPECT_FLOAT_EQ(normal.y, 47);
  EXPECT_FLOAT_EQ(hard.x, -39);
  EXPECT_FLOAT_EQ(hard.y, 40);
  EXPECT_NEAR(Icon(*map, 0).StarIcon1->transform().localEulerAngles().z, 30, 0.01);
  // Euler angles read back between 0 and 360, so a tilt of -16 degrees appears as 344.
  EXPECT_NEAR(Icon(*map, 2).StarIcon3->transform().localEulerAngles().z, 360 - 16, 0.01);
}

TEST_F(ChallengeMapTest, AHardLevelToPlayNextShowsItsBackgroundWithoutANumber) {
  Finished(2);
  ClaimAll();
  Map* map = OpenMap();
  ASSERT_NE(map, nullptr);
  // Index 2 is level 3, the hard level that follows the two finished ones.
  ChallengeNewIconViewLogic& icon = Icon(*map, 2);
  EXPECT_EQ(SpriteOf(icon.LevelItemBg), "ui_challenge_hard_doing");
  for (const auto& t : {icon.LevelNDoingText, icon.LevelNCompleteText, icon.LevelHCompleteText}) EXPECT_FALSE(Shown(t));
}

TEST_F(ChallengeMapTest, AFirstFinishAddsMedalsOneByOneThenThePathAndTheNextLevelOpen) {
  Finished(3);
  ClaimAll();
  Model().SetChallengeStar(4, 3);  // level 4 for the first time, three medals
  // Medals added after the first ClaimAll can make another reward claimable, and its collect chain
  // would disturb the timeline.
  ClaimAll();
  ASSERT_EQ(Model().StarChangeStageId, 4);
  ASSERT_EQ(Model().UnlockStageId, 4);
  // Opened without OpenMap, as no frame may pass before the first mark.
  Orv::ViewManager::Instance().ShowView<Map>(nullptr, Layer::BACKGROUND, true);
  Map* map = Find<Map>();
  ASSERT_NE(map, nullptr);
  ChallengeNewIconViewLogic& done = Icon(*map, 3);
  ChallengeNewIconViewLogic& next = Icon(*map, 4);
  // The icon gaining medals stores 3 x 0.83 = 2.49 s for the unlock that follows. With the first
  // 0.7 s that gives 3.19 s, the moment the path point appears.
  EXPECT_FLOAT_EQ(ChallengeNewIconViewLogic::unlockDuration, 0) << "read and reset by the next icon";
  // Opening the map uses up both markers, so a second visit does not replay the medals or the
  // unlock.
  EXPECT_EQ(Model().StarChangeStageId, -1);
  EXPECT_EQ(Model().UnlockStageId, -1);
  struct Mark {
    float at;
    int medals;
    bool point, lockFx, unlockClip, lockBg;
  };
  // Medals at 0.7, 1.53 and 2.36 s; the point before icon 4 at 3.19 s; the lock clip at 4.19 s; the
  // look back at 4.49 s and the fade done at 4.79 s (each mark a few frames either side, the
  // scheduler running a timer on the frame after it falls due).
  const Mark marks[] = {
      {0.65f, 0, false, true, false, true}, {0.78f, 1, false, true, false, true}, {1.48f, 1, false, true, false, true},
      {1.62f, 2, false, true, false, true}, {2.31f, 2, false, true, false, true}, {2.47f, 3, false, true, false, true},
      {3.14f, 3, false, true, false, true}, {3.27f, 3, true, true, false, true},  {4.14f, 3, true, true, false, true},
      {4.27f, 3, true, true, true, true},   {4.44f, 3, true, true, true, true},  {4.57f, 3, true, true, false, false},
      {4.95f, 3, true, false, false, false},
  };
  float now = 0;
  for (const Mark& m : marks) {
    // Marks are times since the opening, while Fine takes a duration, hence the difference: from
    // 0.65 to 0.78 it runs 13 frames.
    Fine(m.at - now);
    now = m.at;
    SCOPED_TRACE(m.at);
    EXPECT_EQ(Medals(done), m.medals);
    EXPECT_EQ(Shown(Point(*map, 3)), m.point);
    // The lock effect outlives the change of background at about 4.5 s and is gone only once the
    // fade has ended.
    EXPECT_EQ(next.lockEffect.Get() != nullptr, m.lockFx);
    EXPECT_EQ(next.lockAnimation.Get() && next.lockAnimation->IsPlaying(ChallengeNewIconViewLogic::kUnlockClip), m.unlockClip);
    EXPECT_EQ(SpriteOf(next.LevelItemBg) == "ui_challenge_lock", m.lockBg);
  }
  EXPECT_FLOAT_EQ(next.ItemNode->alpha, 1);
  EXPECT_TRUE(Shown(next.StarNode));
  EXPECT_TRUE(Shown(next.LevelNDoingText));
  EXPECT_TRUE(Shown(next.currentEffect));
  // The medal sequence has run out and its index is back at -1.
  EXPECT_EQ(done.currentIndex, -1);
}

TEST_F(ChallengeMapTest, MoreMedalsLaterAnimateOnlyTheNewOnesAndUnlockNothing) {
  Finished(3, 1);
  ClaimAll();
  // Level 2 was finished before, so raising its medals must not open another level.
  Model().SetChallengeStar(2, 3);  // level 2 again: from one medal to three
  ClaimAll();
  Orv::ViewManager::Instance().ShowView<Map>(nullptr, Layer::BACKGROUND, true);
  Map* map = Find<Map>();
  ASSERT_NE(map, nullptr);
  ChallengeNewIconViewLogic& icon = Icon(*map, 1);
  EXPECT_FLOAT_EQ(ChallengeNewIconViewLogic::unlockDuration, 2 * 0.83f) << "no unlock read it";
  // The old medal shows from the start. The two new ones arrive at 0.7 s and 1.53 s, so the checks
  // at 0.75 s and 1.58 s find two and then three.
  EXPECT_EQ(Medals(icon), 1);
  Fine(0.75f);
  EXPECT_EQ(Medals(icon), 2);
  Fine(0.83f);
  EXPECT_EQ(Medals(icon), 3);
  EXPECT_EQ(Icon(*map, 3).lockEffect.Get(), nullptr);
}

TEST_F(ChallengeMapTest, FinishingTheFifthLevelOpensBothPointsAroundTheWoodBoxASecondApart) {
  Finished(4);
  ClaimAll();
  Model().SetChallengeStar(5, 1);
  ClaimAll();
  Orv::ViewManager::Instance().ShowView<Map>(nullptr, Layer::BACKGROUND, true);
  Map* map = Find<Map>();
  ASSERT_NE(map, nullptr);
  // The time of the first point, 1.53 s. The checks fall at 1.48 s, 1.58 s and 2.58 s, so the
  // second point, due a second later at 2.53 s, is seen closed and then open.
  const float first = 0.83f + 0.7f;  // one medal
  Fine(first - 0.05f);
  EXPECT_FALSE(Shown(Point(*map, 4)));
  EXPECT_FALSE(Shown(Point(*map, 5)));
  Fine(0.1f);
  EXPECT_TRUE(Shown(Point(*map, 4)));
  EXPECT_FALSE(Shown(Point(*map, 5)));
  Fine(1.0f);
  EXPECT_TRUE(Shown(Point(*map, 5)));
}

TEST_F(ChallengeMapTest, APageTurnRipplesAlongThePathInEitherDirection) {
  ClaimAll();
  Map* map = OpenMap();
  ASSERT_NE(map, nullptr);
  ChallengeLevelNewItemViewLogic& page = Page(*map);
  auto iconPlays = [&] { return Icon(*map, 0).IconRefreshAnim->IsPlaying(ChallengeNewIconViewLogic::kRefreshClip); };
  auto redPlays = [&] { return page.RedRewardLogic->RewardAnim->IsPlaying(ChallengeNewRewardLogic::kRefreshClip); };
  for (bool reverse : {false, true}) {
    SCOPED_TRACE(reverse ? "back" : "forward");
    page.PlayRefreshAnim(reverse);
    // Ten icons, eleven points and two boxes make 23 slots. At 0.02 s from slot to slot the last
    // one starts after 22 x 0.02 = 0.44 s.
    ASSERT_EQ(page.challengeAnimations.size(), 23u);
    Fine(0.02f);
    EXPECT_EQ(iconPlays(), !reverse) << "the first slot starts at once";
    EXPECT_EQ(redPlays(), reverse);
    // Now at 0.42 s, just before the last slot starts. The next check, at 0.47 s, is just after
    // it. Turning back swaps which end of the path is first.
    Fine(0.40f);
    EXPECT_FALSE(reverse ? iconPlays() : redPlays()) << "the last of 23 slots waits 0.44 s";
    Fine(0.05f);
    EXPECT_TRUE(reverse ? iconPlays() : redPlays());
    // Lets the clips finish, so the reverse round does not see ones left from the forward round.
    Fine(1.0f);
  }
}

TEST_F(ChallengeMapTest, EachPageShowsOnlyItsOwnStepBoxes) {
  Finished(20);
  Vo().challengeStage = 3;
  Model().currentChallengeStage = 3;
  ClaimAll();
  SetState(13, 2);
  Map* map = OpenMap();
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->currentPage, 3);
  ChallengeLevelNewItemViewLogic& page = Page(*map);
  struct Case {
    int page;
    // Step 2 has two step rewards, one for the wood box and one for the red. Step 3 has only
    // reward 15, so the red box must be hidden and its sprite is not checked.
    const IChallengeRewardVO *wood, *red;
    const char *woodSprite, *redSprite;
  };
  // The map opens on page 3, so the first row turns back to 2 and the second turns forward again.
  const Case cases[] = {
      {2, Reward(13), Reward(14), "ui_challenge_new_wood_box_open", "ui_challenge_new_red_box_open"},
      {3, Reward(15), nullptr, "ui_challenge_new_wood_box", ""},  // a step with one step reward: no red box
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    if (c.page == 2)
      map->OnPreviousClick();
    else
      map->OnNextClick();
    // A page turn needs this long before the page holds its new contents.
    Fine(0.7f);
    ASSERT_EQ(map->currentPage, c.page);
    EXPECT_EQ(page.woodBoxRewardVo, c.wood);
    EXPECT_EQ(page.redBoxRewardVo, c.red);
    EXPECT_EQ(SpriteOf(page.woodBox), c.woodSprite);
    EXPECT_EQ(Shown(page.RedRewardLogic), c.red != nullptr);
    if (c.red) {
      EXPECT_EQ(SpriteOf(page.redBox), c.redSprite);
    }
  }
}

// ---- the map

TEST_F(ChallengeMapTest, TallScreensMoveTheArrowsAndNodesTowardsTheMiddle) {
  struct Case {
    int w, h, offset;
  };
  // Landscape screens and portrait ones up to about 16:9 get no offset. Beyond that it grows with
  // the height: 55 at 1080x2340 and 72 at 1080x2400.
  for (const Case& c : {Case{640, 1136, 0}, Case{1136, 640, 0}, Case{1080, 2340, 55}, Case{1080, 2400, 72}, Case{750, 1334, 0}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_EQ(Map::FitOffset(c.w, c.h), c.offset);
  }
  // The size must be set before the map opens, since the offset is expected to be in place by
  // then.
  engine::Screen::SetSize(1080, 2340);
  const engine::GameObject* tpl = engine::Layout::Load("Prefab/Challenge/ChallengeLevelNewView");
  ASSERT_NE(tpl, nullptr);
  // Positions come from the layout itself, where no offset has been applied, and not from the
  // opened map.
  const float topY = tpl->transform().Find("TopArrowGo")->gameObject().rectTransform()->anchoredPosition().y;
  const float chapterY = tpl->transform().Find("ChapterGo")->gameObject().rectTransform()->anchoredPosition().y;
  Map* map = OpenMap();
  ASSERT_NE(map, nullptr);
  EXPECT_FLOAT_EQ(map->TopArrowGo->rectTransform()->anchoredPosition().y, topY - 55);
  EXPECT_FLOAT_EQ(map->ChapterGo->rectTransform()->anchoredPosition().y, chapterY + 55);
}

TEST_F(ChallengeMapTest, ThePageShownFollowsTheNextLevelAndTheUnlockedSteps) {
  struct Case {
    const char* what;
    int unlocked, finished, modelStage, page, modelStageAfter;
  };
  // The page shown is not simply the model's step. In the second row the map opens on page 1 while
  // the model moves on to 2, and in the last row the locked step 2 keeps the map on page 1.
  const Case cases[] = {
      {"first visit", 1, 0, 1, 1, 1},
      {"a step's last level finished", 2, 10, 1, 1, 2},  // one page before the next level's
      {"every level finished", 3, 27, 3, 3, 3},
      {"the next step still locked", 1, 10, 2, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows go from 27 finished levels back to 10, so the record has to be emptied by hand
    // before Finished fills it again.
    Model().stageStarDic.clear();
    Vo().maxChallengeLevelId = 0;
    Finished(c.finished);
    Vo().challengeStage = c.unlocked;
    ClaimAll();
    Model().currentChallengeStage = c.modelStage;
    Map* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->currentPage, c.page);
    EXPECT_EQ(Model().currentChallengeStage, c.modelStageAfter);
    EXPECT_EQ(TextOf(map->ChapterText), std::to_string(c.page) + "/3");
    Orv::ViewManager::Instance().CloseView(&map->gameObject(), false);
    Step(2);
  }
}

TEST_F(ChallengeMapTest, DragsTurnPagesOnlyBeyondEightyPixels) {
  Finished(10);
  Vo().challengeStage = 3;
  Model().currentChallengeStage = 2;
  ClaimAll();
  Map* map = OpenMap();
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->currentPage, 2);
  EXPECT_TRUE(Shown(map->TopArrowGo));
  EXPECT_TRUE(Shown(map->BottomArrowGo));
  struct Case {
    float dy;
    int page;
  };
  // The rows run on one open map, each starting from the page the last one left: 2, 2, 3, 2, 1. A
  // distance of exactly 80 does not turn. A drag towards smaller y goes forward and one towards
  // larger y goes back.
  for (const Case& c : {Case{-80, 2}, Case{80, 2}, Case{-81, 3}, Case{81, 2}, Case{81, 1}}) {
    SCOPED_TRACE(c.dy);
    engine::PointerEventData e(nullptr);
    e.position = {100, 500};
    map->OnBeginDrag(e);
    e.position = {100, 500 + c.dy};
    map->OnEndDrag(e);
    Fine(0.7f);
    EXPECT_EQ(map->currentPage, c.page);
    EXPECT_EQ(TextOf(map->ChapterText), std::to_string(c.page) + "/3");
  }
}

TEST_F(ChallengeMapTest, TheArrowsStopAtTheFirstPageAndTheHighestUnlockedStep) {
  ClaimAll();
  Map* map = OpenMap();
  ASSERT_NE(map, nullptr);
  map->OnPreviousClick();
  Fine(0.7f);
  EXPECT_EQ(map->currentPage, 1);
  // Going back from the first page is ignored silently; only a locked next step is explained with
  // a tip.
  EXPECT_EQ(Find<Orv::TipViewLogic>(), nullptr);
  map->OnNextClick();
  Step(3);
  EXPECT_EQ(map->currentPage, 1) << "step 2 is not unlocked at main-line level 30";
  Orv::TipViewLogic* tip = Find<Orv::TipViewLogic>();
  ASSERT_NE(tip, nullptr);
  // The tip must name the main-line level at which the model opens step 2.
  EXPECT_EQ(TextOf(tip->TipLb), LocalizedLang::GetUIValueByKey("challenge_step_unlock", {std::to_string(Model().GetStepOpenLv(2))}));
}

TEST_F(ChallengeMapTest, TheBarStartsAtTheOldShareAndFillsAfterTheNewMedals) {
  Finished(1, 1);
  ClaimAll();
  Model().SetChallengeStar(1, 3);  // two more medals: 3 of the 6 of the first star reward
  Orv::ViewManager::Instance().ShowView<Map>(nullptr, Layer::BACKGROUND, true);
  Map* map = Find<Map>();
  ASSERT_NE(map, nullptr);
  Orv::SliderAnimation& bar = *map->RewardSliderAnim.Get();
  // One old medal of the six needed gives 1/6. With the two new ones the bar has to end at 3/6, or
  // 0.5.
  EXPECT_NEAR(bar.GetSliderValue(), 1.0f / 6, 1e-5);
  EXPECT_TRUE(map->isPlayAnim) << "level taps wait for the bar";
  // Two new medals take 0.7 + 2 x 0.83 = 2.36 s, so at 2.3 s the bar must still stand at its old
  // share.
  Fine(2.3f);
  EXPECT_NEAR(bar.GetSliderValue(), 1.0f / 6, 1e-5);
  EXPECT_FALSE(Shown(map->SliderEffect));
  Fine(0.2f);
  EXPECT_TRUE(Shown(map->SliderEffect));
  Fine(0.7f);
  // By 3.2 s the fill is over, its effect is hidden and taps are allowed again.
  EXPECT_NEAR(bar.GetSliderValue(), 0.5f, 1e-5);
  EXPECT_FALSE(Shown(map->SliderEffect));
  EXPECT_FALSE(map->isPlayAnim);
}

TEST_F(ChallengeMapTest, WithEveryStarRewardClaimedTheBarIsFullAndBoxesStillPay) {
  Finished(27);
  Vo().challengeStage = 3;
  Model().currentChallengeStage = 3;
  ClaimAll();
  // Set after ClaimAll, which would otherwise turn this reward into a paid one as well.
  SetState(15, 1);
  const int coins = Items().GetItemNum(kCoin);
  Map* map = OpenMap(1);
  ASSERT_NE(map, nullptr);
  // With no star reward left to count towards, the bar shows full instead of a share.
  EXPECT_FLOAT_EQ(map->RewardSliderAnim->GetSliderValue(), 1.0f);
  // The chain pays a reward about a second after it starts, so the tests here wait 1.1 s for a
  // pass.
  Fine(1.1f);
  EXPECT_EQ(Model().GetRewardState(15), 2);
  EXPECT_EQ(Items().GetItemNum(kCoin), coins + 60);
  EXPECT_NE(Find<CommonReceiveRewardsViewLogic>(), nullptr);
}

// Collects the chain: each reward view's callback runs the next pass.
TEST_F(ChallengeMapTest, TheCollectChainPaysStarRewardsThenBoxesThroughTheRewardScreen) {
  Finished(5);  // 15 medals: star rewards 1 and 2, and the wood box of step 1
  // Read before the map opens, because the chain pays out on its own.
  const int coins = Items().GetItemNum(kCoin), tickets = Items().GetItemNum(kTicket);
  Map* map = OpenMap(1);
  ASSERT_NE(map, nullptr);
  // The flag is raised for the length of the chain, so a level tap cannot enter a game between two
  // rewards.
  EXPECT_TRUE(map->isPlayAnim);
  std::vector<int> paid;
  for (int pass = 0; pass < 3; ++pass) {
    SCOPED_TRACE(pass);
    Fine(1.1f);
    auto* view = Find<CommonReceiveRewardsViewLogic>();
    ASSERT_NE(view, nullptr);
    auto data = view->GetViewData<CommonReceiveRewardsViewData>();
    ASSERT_NE(data, nullptr);
    // The view must not add the items a second time; the coin and ticket totals below confirm they
    // are paid once.
    EXPECT_FALSE(data->isAddReward);
    EXPECT_TRUE(data->checkVideoDouble);
    EXPECT_EQ(data->videoScene, 28);
    // Notes each id in the pass where it first turns up as paid, which makes the list a record of
    // the paying order.
    for (int id : {1, 2, 11})
      if (Model().GetRewardState(id) == 2 && std::find(paid.begin(), paid.end(), id) == paid.end()) paid.push_back(id);
    ASSERT_TRUE(static_cast<bool>(data->callBack));
    Orv::ViewManager::Instance().CloseView(&view->gameObject(), false);  // its callback runs the next pass
    Step(1);
  }
  Fine(1.1f);
  EXPECT_EQ(paid, (std::vector<int>{1, 2, 11}));
  // Rewards 1, 2 and 11 pay 50, 80 and 30 coins, 160 together.
  EXPECT_EQ(Items().GetItemNum(kCoin), coins + 50 + 80 + 30);
  EXPECT_EQ(Items().GetItemNum(kTicket), tickets + 2);
  EXPECT_FALSE(map->isPlayAnim);
  EXPECT_EQ(map->currentPage, 1) << "the next level is on this page";
  EXPECT_EQ(SpriteOf(Page(*map).woodBox), "ui_challenge_new_wood_box") << "the page is set up again only on a turn";
}

TEST_F(ChallengeMapTest, AfterABoxTheNextPageOpensOrTheLockPopUpSaysWhenItWill) {
  for (bool unlocked : {true, false}) {
    SCOPED_TRACE(unlocked ? "step 2 unlocked" : "step 2 locked");
    // Level 60 is enough for step 2 and level 30 is not. CheckChallengeStageOpen then brings the
    // model's steps in line with the level.
    AtMainLevel(unlocked ? 60 : 30);
    Model().CheckChallengeStageOpen();
    Finished(10);
    Vo().challengeStage = unlocked ? 2 : 1;
    ClaimAll();
    // Reward 12 is the second step reward of step 1. Paying a box of the finished step is what
    // leads the map on to the next page.
    SetState(12, 1);
    Model().currentChallengeStage = 1;
    Map* map = OpenMap(1);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->currentPage, 1);
    Fine(1.1f);
    auto* view = Find<CommonReceiveRewardsViewLogic>();
    ASSERT_NE(view, nullptr);
    Orv::ViewManager::Instance().CloseView(&view->gameObject(), false);
    // Closing the reward screen runs the next pass. With nothing left to pay, it turns the page or
    // opens the lock pop-up.
    Fine(0.7f);
    EXPECT_EQ(map->currentPage, unlocked ? 2 : 1);
    auto* lock = Find<ChallengeLockViewLogic>();
    EXPECT_EQ(lock != nullptr, !unlocked);
    if (lock) {
      EXPECT_EQ(TextOf(lock->TipsText), "The next chapter opens at level " + std::to_string(Model().GetStepOpenLv(2)) + ".");
      // Counts from here, so only the close event sent by the go button is seen.
      EventCounter close(static_cast<int>(UserEventType::CHALLENGE_CLOSE_VIEW));
      Step(10);
      lock->OnClickGo();
      EXPECT_EQ(close.count, 1);
      Step(40);
      EXPECT_EQ(Find<Map>(), nullptr) << "the go button leaves the map for the town";
      EXPECT_EQ(GameConst::GAME_SCENE, GameSceneType::MainScene);
    } else {
      // In this round nothing leaves the map by itself, so it is closed by hand before the locked
      // round opens another.
      Orv::ViewManager::Instance().CloseView(&map->gameObject(), false);
      Step(2);
    }
  }
}

TEST_F(ChallengeMapTest, ASkinWhoseTownTaskIsOpenWaitsInItsSlotAndTheChainGoesOn) {
  Finished(10);  // 30 medals: the skin reward (3) among the claimable ones
  ClaimAll();
  SetState(3, 1);
  const IChallengeRewardVO* skin = Reward(3);
  ASSERT_NE(skin, nullptr);
  // The case rests on this town task still being open; if it were complete, the skin would not
  // have to wait.
  ASSERT_FALSE(Models().townTaskModel->IsTaskCompleteById(skin->task_day));
  Map* map = OpenMap(1);
  ASSERT_NE(map, nullptr);
  Fine(1.1f);
  // The reward counts as paid although the skin is only waiting, so it cannot be claimed again on
  // a later visit.
  EXPECT_EQ(Model().GetRewardState(3), 2);
  auto* wait = Find<ChallengeSlotLockViewLogic>();
  ASSERT_NE(wait, nullptr);
  // A leftover placeholder would mean the text was shown without its argument.
  EXPECT_EQ(wait->Data->Text.find("{0}"), std::string::npos) << wait->Data->Text;
  EXPECT_EQ(Find<CommonReceiveRewardsViewLogic>(), nullptr);
  EXPECT_FALSE(map->isPlayAnim);
  EXPECT_FALSE(Models().cosplayDataModel->isCosplayLock(3, 2)) << "the skin is given to its slot";
  // Made claimable only now, so the pass started by closing the pop-up has something to pay.
  SetState(1, 1);
  wait->OnClickClaim();
  Fine(1.5f);
  EXPECT_EQ(Model().GetRewardState(1), 2) << "closing the pop-up runs the next pass";
}

TEST_F(ChallengeMapTest, RewardsThatCannotBePaidAreSkippedAndTheMapStaysUsable) {
  // A star reward without entries and a third step reward of step 1, which has no box.
  auto& rows = StaticDataManager::GetInstance().challengeRewardMap;
  rows.GetItem(1)->reward = "";
  rows.GetItem(13)->unlockstep = "1;4";
  // The model builds its reward lists from the table rows, so it has to read them again after the
  // edits above.
  Model().InitChallengeReward();
  Finished(5);
  ClaimAll();
  for (int id : {1, 13, 11}) SetState(id, 1);
  // Starts before the map opens, because the first error is logged during the opening.
  ExpectErrors errors;
  Map* map = OpenMap(1);
  ASSERT_NE(map, nullptr);
  // The empty star reward is met as the map opens. Being marked as paid takes it out of the queue,
  // so the chain cannot stop at it again.
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_EQ(Model().GetRewardState(1), 2) << "the empty star reward is put aside";
  Fine(1.1f);
  EXPECT_EQ(Model().GetRewardState(11), 2) << "the chain goes on with the wood box";
  auto* view = Find<CommonReceiveRewardsViewLogic>();
  ASSERT_NE(view, nullptr);
  Orv::ViewManager::Instance().CloseView(&view->gameObject(), false);
  Step(1);
  // The pass after the wood box meets reward 13, logs the second error and ends the chain.
  EXPECT_EQ(errors.Count(), 2);
  EXPECT_EQ(Model().GetRewardState(13), 2) << "the step reward without a box is put aside";
  EXPECT_FALSE(map->isPlayAnim) << "level taps and the home button work again";
}

TEST_F(ChallengeMapTest, LevelTapsToastLockedLevelsAndEnterTheNextForATicket) {
  Finished(3);
  ClaimAll();
  // Exactly one ticket, so a count of 0 after the confirm shows that one was spent.
  SetCount(kTicket, 1);
  Map* map = OpenMap();
  ASSERT_NE(map, nullptr);
  map->OnItemClickCallBack(Icon(*map, 4).data);  // level 5, two above the last finished
  Step(3);
  Orv::TipViewLogic* tip = Find<Orv::TipViewLogic>();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(TextOf(tip->TipLb), LocalizedLang::GetUIValueByKey("challenge_tips_unlock"));
  EXPECT_EQ(Find<EnterChallengeAlertViewLogic>(), nullptr);

  // Level 4 follows the last finished level, so this tap opens the confirm window instead of a
  // tip.
  map->OnItemClickCallBack(Icon(*map, 3).data);
  Step(10);
  auto* alert = Find<EnterChallengeAlertViewLogic>();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->Data->gameData->level_id, 4);
  EXPECT_EQ(alert->Data->title, LocalizedLang::GetUIValueByKey("Level") + " 4");
  alert->OnClickConfirm();
  EXPECT_EQ(Items().GetItemNum(kTicket), 0);
  EXPECT_EQ(GameViewLogicData::m_Instance().GameCsvType(), GameCSVType::Challenge);
}

TEST_F(ChallengeMapTest, WithoutATicketTheConfirmOpensThePurchaseAndABuyEnters) {
  Finished(3);
  ClaimAll();
  SetCount(kTicket, 0);
  // Enough coins for the purchase, so the buy button can go straight through.
  SetCount(kCoin, 1000);
  Map* map = OpenMap();
  ASSERT_NE(map, nullptr);
  map->OnItemClickCallBack(Icon(*map, 3).data);
  Step(10);
  auto* alert = Find<EnterChallengeAlertViewLogic>();
  ASSERT_NE(alert, nullptr);
  alert->OnClickConfirm();
  Step(10);
  auto* buy = Find<ChallengeTicketBuyViewLogic>();
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->Data->BuyCost, Model().coin_cost);
  // Opening the purchase must not enter the level yet; that happens only after the buy.
  EXPECT_NE(GameViewLogicData::m_Instance().GameCsvType(), GameCSVType::Challenge);
  buy->OnClickBuy();
  EXPECT_EQ(Items().GetItemNum(kTicket), 0) << "the bought ticket is spent at once";
  EXPECT_EQ(Items().GetItemNum(kCoin), 1000 - Model().coin_cost);
  EXPECT_EQ(GameViewLogicData::m_Instance().GameCsvType(), GameCSVType::Challenge);
}

TEST_F(ChallengeMapTest, RewardTapsPreviewBoxesAndBubbleUnclaimedStarRewards) {
  ClaimAll();
  Map* map = OpenMap();
  ASSERT_NE(map, nullptr);
  // Boxes open the reward preview, while star rewards use the small bubble on the map.
  map->OnRewardItemClick(Reward(11), &Page(*map).WoodRewardLogic->transform());
  Step(3);
  auto* preview = Find<CosplayRewardViewLogic>();
  ASSERT_NE(preview, nullptr);
  auto data = preview->GetViewData<CosplayRewardViewData>();
  ASSERT_EQ(data->rewardList.size(), 1u);
  EXPECT_EQ(data->rewardList[0]->id, kCoin);
  EXPECT_FLOAT_EQ(data->autoClose, 5);

  map->OnRewardItemClick(Reward(1), &map->CurrentRewardLogic->transform());
  ASSERT_NE(map->giftTipView.Get(), nullptr);
  EXPECT_TRUE(Shown(&map->giftTipView->gameObject()));
  EXPECT_FLOAT_EQ(map->hideTime, 5);
  // The bubble stays for 5 s: it must still show after 48 steps and be gone after 51, which
  // brackets its end.
  Step(48);
  EXPECT_TRUE(Shown(&map->giftTipView->gameObject()));
  Step(3);
  EXPECT_FALSE(Shown(&map->giftTipView->gameObject()));
  EXPECT_FLOAT_EQ(map->hideTime, 0);

  SetState(1, 2);
  map->OnRewardItemClick(Reward(1), &map->CurrentRewardLogic->transform());
  EXPECT_FALSE(Shown(&map->giftTipView->gameObject())) << "a claimed star reward shows nothing";
}

TEST_F(ChallengeMapTest, LeavingRemovesEveryPendingTimerAndReturnsToTheTown) {
  Finished(1, 1);
  ClaimAll();
  Model().SetChallengeStar(1, 3);
  // One step only, so the timers for the medals and the bar are still waiting when they are
  // counted.
  Map* map = OpenMap(1);
  ASSERT_NE(map, nullptr);
  ASSERT_GT(Orv::TimeManager::Instance().TimerCount(map), 0);
  map->OnHomeClick();
  Step(3);
  EXPECT_NE(Find<Map>(), nullptr) << "the home button waits for the bar";
  // Longer than the 3.2 s the bar needs for two new medals, after which the home button reacts.
  Fine(3.5f);
  EventCounter home(static_cast<int>(UserEventType::STAGE_TO_HOMESCENE_END));
  // Set to the challenge scene so that the change back to the main scene can be seen.
  GameConst::GAME_SCENE = GameSceneType::ChallengeScene;
  map->OnHomeClick();
  Step(40);
  EXPECT_EQ(Find<Map>(), nullptr);
  EXPECT_EQ(home.count, 1);
  EXPECT_EQ(GameConst::GAME_SCENE, GameSceneType::MainScene);
  EXPECT_FALSE(Model().ChallengeIsOpen);

  // A map closed while its bar and entry timers wait leaves none behind.
  Model().SetChallengeStar(2, 3);
  map = OpenMap(1);
  ASSERT_NE(map, nullptr);
  // Kept only as the key under which the timers are registered; the view itself is closed before
  // the count.
  const Map* gone = map;
  Orv::ViewManager::Instance().CloseView(&map->gameObject(), false);
  // Checked before any step, so the timers must be removed by the closing itself and not by
  // running out.
  EXPECT_EQ(Orv::TimeManager::Instance().TimerCount(gone), 0);
  // Gives a leftover entry timer time to fire; it would mark the challenge as open again.
  Step(50);
  EXPECT_FALSE(Model().ChallengeIsOpen);
}

// ---- the right column

TEST_F(ChallengeMapTest, SideIconRulesDifferByVersionAndStory) {
  SetPiggyBank(true);
  using B = MainUIButtonType;
  struct Case {
    int version;
    bool story;
    B type;
    bool open;
  };
  // With the piggy bank running, a story hides its icon in both versions. The other rows ask for
  // gifts that are not set up here, so they stay closed.
  const Case cases[] = {
      {2, false, B::PiggyBankIconUIView_Right, true},  {2, true, B::PiggyBankIconUIView_Right, false},
      {1, false, B::PiggyBankIconUIView_Right, true},  {1, true, B::PiggyBankIconUIView_Right, false},
      {1, false, B::IceGiftIconUIView_Right, false},   {1, false, B::NoAdsLimitedGiftIcon_Right, false},
      {1, false, B::CommonGiftIconUIView_Right, false}, {1, false, B::CommonGiftIconUIView3_Right, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + (c.story ? " story " : " ") + MainUIButtonTypeName(c.type));
    // Set before the column is built, so the column and the query both see the same story state.
    VxStoryManager::Instance().isStorying = c.story;
    ChallengeMapSideIcons column(c.version, {}, nullptr);
    EXPECT_EQ(column.IsMainButtonOpen(c.type), c.open);
  }
  VxStoryManager::Instance().isStorying = false;
}

// The version-1 column leaves out the ice-breaker gift, three of the gift packs and the limited
// remove-ads gift even while they run (each row first shows that version 2 offers it then).
TEST_F(ChallengeMapTest, VersionOneLeavesItsIconsOutWhileTheirGiftsRun) {
  RunEverySideGift();
  using B = MainUIButtonType;
  const struct {
    B type;
    bool versionOne;
  } cases[] = {
      {B::IceGiftIconUIView_Right, false},   {B::CommonGiftIconUIView_Right, false},  {B::CommonGiftIconUIView1_Right, false},
      {B::CommonGiftIconUIView3_Right, false}, {B::NoAdsLimitedGiftIcon_Right, false}, {B::CommonGiftIconUIView2_Right, true},
  };
  const ChallengeMapSideIcons v2(2, {}, nullptr), v1(1, {}, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(MainUIButtonTypeName(c.type));
    // Without this check a false from version 1 could just mean that the gift is not running.
    ASSERT_TRUE(v2.IsMainButtonOpen(c.type)) << "the gift runs";
    EXPECT_EQ(v1.IsMainButtonOpen(c.type), c.versionOne);
  }
}

TEST_F(ChallengeMapTest, TheColumnParksHiddenIconsAndReusesThem) {
  SetPiggyBank(true);
  ClaimAll();
  Map* map = OpenMap();
  ASSERT_NE(map, nullptr);
  ChallengeMapSideIcons& column = *map->sideIcons;
  const auto piggy = MainUIButtonType::PiggyBankIconUIView_Right;
  // Checked before the lookup, because operator[] on the map would insert an empty handle for a
  // missing key.
  ASSERT_TRUE(column.systemButtonMap.count(piggy));
  engine::GameObject* icon = column.systemButtonMap[piggy].Get();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->transform().parent(), &map->RightLayouParent->transform());
  EXPECT_TRUE(icon->activeSelf());
  // Hiding moves the icon under the cache parent and switches it off instead of destroying it, so
  // showing it again can return the same object.
  column.ShowMainUIButton(piggy, false);
  EXPECT_EQ(icon->transform().parent(), &column.cacheObjectParent->transform());
  EXPECT_FALSE(icon->activeSelf());
  column.ShowMainUIButton(piggy, true);
  EXPECT_EQ(column.systemButtonMap[piggy].Get(), icon) << "the parked object comes back";
  EXPECT_EQ(icon->transform().parent(), &map->RightLayouParent->transform());
  // A handle reads as null once its object is destroyed, so it can be tested after the map is
  // gone.
  const engine::Handle<engine::GameObject> kept(icon);
  Orv::ViewManager::Instance().CloseView(&map->gameObject(), false);
  Step(2);
  EXPECT_EQ(kept.Get(), nullptr) << "leaving destroys the column";
}

TEST_F(ChallengeMapTest, AStoryDuringTheVisitAddsNoSideIcon) {
  SetPiggyBank(true);
  ClaimAll();
  // The story has to be running before the map opens, since that is when the column decides on its
  // icons.
  VxStoryManager::Instance().isStorying = true;
  Map* map = OpenMap();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(map->sideIcons->systemButtonMap.empty());
  // Ending the story in mid-visit would make the piggy bank icon allowed again, but the column is
  // not rebuilt for it.
  VxStoryManager::Instance().isStorying = false;
  Step(10);
  EXPECT_TRUE(map->sideIcons->systemButtonMap.empty()) << "the column is built once per visit";
}

}  // namespace
}  // namespace yelvo::test
