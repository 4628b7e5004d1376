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
#include "story/VxStoryManager.h"
#include "support/EventCounter.h"
#include "ui/TipViewLogic.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {
namespace {

using Map = ChallengeLevelNewViewLogic;
using Layer = Orv::ViewManager::ViewLayer;
constexpr int kTicket = 1017, kCoin = 1001;

class ChallengeMapTest : public ChallengeTest {
 protected:
  void SetUp() override {
    ChallengeTest::SetUp();
    LocalizedLang::InitLocalizationLang();
    AtMainLevel(30);
    Model().InitModel();
    Model().CheckNewChallengeOpen();
    ChallengeNewIconViewLogic::unlockDuration = 0;
  }
  static ChallengeLevelVo& Vo() { return Model().challengeLevelVo; }
  // The record of a player who finished levels 1..last with the given medals each.
  static void Finished(int last, int medals = 3) {
    for (int id = 1; id <= last; ++id) Model().SetChallengeStar(id, medals);
    Model().StarChangeStageId = Model().OldStarValue = Model().UnlockStageId = -1;
  }
  // Every reward reached so far counts as paid, so a test sees only the ones it makes claimable.
  static void ClaimAll() {
    for (auto& [id, state] : Model().rewardStateDic)
      if (state == 1) state = 2;
  }
  static Map* OpenMap(int frames = 10) {
    Orv::ViewManager::Instance().ShowView<Map>(nullptr, Layer::BACKGROUND, true);
    Step(frames);
    return Find<Map>();
  }
  static void Fine(float seconds) {
    const int frames = static_cast<int>(seconds / 0.01f + 0.5f);
    Step(frames, 0.01f);
  }
  static ChallengeLevelNewItemViewLogic& Page(Map& m) { return *m.levelItemLogic.Get(); }
  static ChallengeNewIconViewLogic& Icon(Map& m, int i) { return *Page(m).IconViewLogics[i].Get(); }
  static ChallengePathPointLogic& Point(Map& m, int i) { return *Page(m).PathPointLogics[i].Get(); }
  static std::string TextOf(const engine::Handle<engine::Text>& h) { return h.Get() ? h->text : "<none>"; }
  static std::string SpriteOf(const engine::Handle<engine::Image>& h) { return h.Get() ? h->sprite.name() : "<none>"; }
  static bool Shown(const engine::GameObject* g) { return g && g->activeSelf(); }
  template <class T>
  static bool Shown(const engine::Handle<T>& h) {
    if constexpr (std::is_same_v<T, engine::GameObject>)
      return h.Get() && h->activeSelf();
    else
      return h.Get() && h->gameObject().activeSelf();
  }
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
    EXPECT_TRUE(engine::Layout::ErrorsOf(path).empty()) << engine::Layout::ErrorsOf(path).front();
  }
}

TEST_F(ChallengeMapTest, FirstVisitShowsPageOneEmptyAndAsksForTheFirstTutorial) {
  EventCounter guide(static_cast<int>(UserEventType::GUIDE_OPEN_NEW_FUNCTION));
  Map* map = OpenMap();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(Model().ChallengeIsOpen);
  EXPECT_EQ(map->currentPage, 1);
  EXPECT_EQ(TextOf(map->ChapterText), "1/3");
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

}  // namespace
}  // namespace yelvo::test
