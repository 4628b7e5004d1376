#include <gtest/gtest.h>

#include "core/CustomEvent.h"
#include "level/LevelScreenTest.h"
#include "platform/SDKManager.h"
#include "shop/UserADDataModel.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {
namespace {

class FreeButtonsTest : public LevelScreenTest {
 protected:
  UserADDataModel& Ads() { return *ObjectManager::GetInstance().userADDataModel; }
  bool AdShown() { return view->boosterUi.ADBtn->activeSelf(); }
};

TEST_F(FreeButtonsTest, TheAdvertCoinButtonFollowsTheAllowanceAndTheFirstStage) {
  struct Case {
    int left;
    bool firstStage;
    GameCSVType line;
    bool shown;
  } cases[] = {{3, false, GameCSVType::MainLine, true},
               {0, false, GameCSVType::MainLine, false},
               {3, true, GameCSVType::MainLine, false},
               {3, true, GameCSVType::Challenge, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    Ads().dateVideoCount = c.left;
    view->isFirstStage = c.firstStage;
    GameViewLogicData::Instance().m_gameCsvType = c.line;
    view->UpdateADBtnView();
    EXPECT_EQ(AdShown(), c.shown);
    EXPECT_EQ(view->boosterUi.ADCountLb->text, std::to_string(c.left));
  }
  EXPECT_EQ(view->boosterUi.ADRewardLb->text, "+25");
}

// The coins are paid when the advert answers, also after the level screen has closed.
TEST_F(FreeButtonsTest, AnAdvertPaysItsCoinsWhenItAnswers) {
  SDKManager::Instance().rewardVideoReady = true;
  Ads().dateVideoCount = 2;
  SetCount(1001, 10);
  view->onClickADBtn();
  view->CloseView();
  Step(2);
  SDKManager::Instance().FinishRewardVideo(true);
  EXPECT_EQ(Items().GetItemNum(1001), 35);
  EXPECT_EQ(Ads().GetVideoCount(), 1);
}

TEST_F(FreeButtonsTest, NoAdvertNoAllowanceOrASwipeSpendsNothing) {
  Ads().dateVideoCount = 0;
  SDKManager::Instance().rewardVideoReady = true;
  view->onClickADBtn();
  EXPECT_FALSE(static_cast<bool>(SDKManager::Instance().rewardVideoSuccess));
  Ads().dateVideoCount = 1;
  view->isDrawingLetter = true;
  view->onClickADBtn();
  EXPECT_FALSE(static_cast<bool>(SDKManager::Instance().rewardVideoSuccess));
  view->isDrawingLetter = false;
  SDKManager::Instance().rewardVideoReady = false;
  view->onClickADBtn();
  EXPECT_EQ(Ads().GetVideoCount(), 1);
}

}  // namespace
}  // namespace yelvo::test
