// The season pass in the whole game, headless, against the stand-in server: a player past stage 15 arrives
// home and the queue's check starts season 1 and opens the pass (the first visit also opens its help); a
// won level's pieces queue the pass on the way home from the results, where the bar fills and the level
// rises; a free coin reward is claimed; one level and then the golden pass are bought through the store
// and /api/pay; the record and the server's prefs hold it after a restart; past the season's end the
// unclaimed rewards go to the mail box and the next arrival starts season 2 in its own layout.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "activities/MailModel.h"
#include "e2e/StoreRunTestFixture.h"
#include "engine/base/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/store/PlayerPrefs.h"
#include "home/MainPopManager.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/ItemDataModel.h"
#include "results/SuccessViewData.h"
#include "results/SuccessViewLogic.h"
#include "seasonevents/IPuzzlePassVO.h"
#include "seasonevents/PuzzlePassBuyLevelViewLogic.h"
#include "seasonevents/PuzzlePassBuyPermitViewLogic.h"
#include "seasonevents/PuzzlePassHelpViewLogic.h"
#include "seasonevents/PuzzlePassItemLogic.h"
#include "seasonevents/PuzzlePassModel.h"
#include "seasonevents/PuzzlePassView2Logic.h"
#include "seasonevents/PuzzlePassViewLogic.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

class PuzzlePassRunTest : public StoreRunTestFixture {
 protected:
  static PuzzlePassModel& Pass() { return *ObjectManager::GetInstance().puzzlePassModel; }
  static int Num(int item) { return ObjectManager::GetInstance().itemDataModel->GetItemNum(item); }
  Json ServerPrefs() {
    auto r = engine::net::WebRequest::Get(
        server_.Url("/test/save?device=" + SDKManager::Instance().nativeManager->GetDeviceID()));
    r->Send();
    Wait([&] { return r->IsDone(); }, 600);
    Json doc = Json::parse(r->Text(), nullptr, false);
    return doc.is_discarded() ? Json() : doc.value("prefs", Json::object());
  }
  static PuzzlePassViewLogic* PassShown() {
    Wait([] { return Showing<PuzzlePassViewLogic>() && !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 10);
    return Showing<PuzzlePassViewLogic>();
  }
  static PuzzlePassItemLogic* Cell(PuzzlePassViewLogic& view, int level) {
    for (PuzzlePassItemLogic* c : view.ListCells())
      if (c->itemShowLevel == level) return c;
    return nullptr;
  }
  // The arrival's other pop-ups (the ice-breaker offer, the rating, the log-in offer, the task panel, a
  // strategy gift) are closed until the queue reaches the pass.
  static void UntilThePassShows() {
    for (int i = 0; i < 8 && !Showing<PuzzlePassViewLogic>(); ++i) {
      Wait([] { return Showing<PuzzlePassViewLogic>() != nullptr; }, 120);
      if (Showing<PuzzlePassViewLogic>()) break;
      for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList()) {
        Orv::BaseViewLogic* v = h.Get();
        if (!v || v->IsClosed() || !v->isView) continue;
        const std::string name = v->gameObject().name();
        if (name.rfind("TopUIView", 0) == 0 || name.rfind("TownView", 0) == 0 || name.rfind("CharacterView", 0) == 0 ||
            name.rfind("MainUIView", 0) == 0)
          continue;
        if (dynamic_cast<PuzzlePassViewLogic*>(v) || dynamic_cast<PuzzlePassHelpViewLogic*>(v)) continue;
        v->CloseViewAin();
        Frames(60);
        break;
      }
    }
  }
  // The queue's check of the pass pop-up, as each arrival home runs it.
  static void ArrivalCheck() {
    MainPopManager& queue = MainPopManager::Instance();
    queue.OpenPopView(queue.CheckPopIdValue(MainPopId::PUZZLE_VIEW, MainPopType::DEFALUT));
  }
};

TEST_F(PuzzlePassRunTest, ASeasonIsPlayedBoughtIntoKeptOverARestartAndEndsIntoTheNext) {
  engine::PlayerPrefs::UseMemory(false);
  WriteHome(ReadHome("pass_home.json"));  // stage 20: condition 39 holds
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  ArrivalCheck();
  ASSERT_EQ(Pass().GetPuzzlePassId(), 1) << "the arrival started the first season";
  EXPECT_EQ(Pass().GetStatus(), ActivityStatus::PLAYING);
  UntilThePassShows();
  ASSERT_TRUE(Wait([] { return Showing<PuzzlePassViewLogic>() != nullptr; })) << "a first season pops the pass";
  Wait([] { return Showing<PuzzlePassHelpViewLogic>() != nullptr; });
  EXPECT_TRUE(Pass().userPuzzlePassDataVO.isHadJudgePuzlePassView) << "the first visit opened the help";
  Frames(30);
  PuzzlePassHelpViewLogic* help = Showing<PuzzlePassHelpViewLogic>();
  ASSERT_NE(help, nullptr);
  Tap(help->ClickText->gameObject(), 60);
  EXPECT_EQ(Showing<PuzzlePassHelpViewLogic>(), nullptr) << "a tap on \"Tap to continue\" closes the help";
  PuzzlePassViewLogic* view = PassShown();
  ASSERT_NE(view, nullptr);
  Tap(view->CloseBtn->gameObject(), 60);
  ASSERT_TRUE(Wait([] { return Showing<PuzzlePassViewLogic>() == nullptr; }));

  // A won level: the settlement's pieces (three levels' worth), then home from the results.
  const ItemVO piece = Pass().GetPuzzlePassCollectItem();
  ASSERT_EQ(piece.id, 1013);
  ObjectManager::GetInstance().itemDataModel->ChangeItemNum(piece.id, piece.num * 4, EItemChgReason::RewardGameOver, false);
  ASSERT_TRUE(Pass().JedgeCanUpgrade());
  // Leaving home for the level ends the visit's queue; the won main-line level leaves its line set.
  MainPopManager::Instance().ExitUpdatePopList();
  GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::MainLine;
  auto results = std::make_shared<SuccessViewData>();
  results->rewardList = {ItemVO(piece.id, piece.num * 4)};
  Orv::ViewManager::Instance().ShowView<SuccessViewLogic>(results, Orv::ViewManager::ViewLayer::NORMAL, false);
  ASSERT_TRUE(Wait([] { return Showing<SuccessViewLogic>() != nullptr; }));
  Frames(120);
  Showing<SuccessViewLogic>()->OnClickHome();
  ASSERT_TRUE(Wait([] { return Showing<SuccessViewLogic>() == nullptr; }));
  // The results' way home queued the pass, forced, in place 1.
  const MainPopData* queued = MainPopManager::Instance().popDic.get(MainPopId::PUZZLE_VIEW);
  ASSERT_NE(queued, nullptr);
  EXPECT_TRUE(queued->popData.isForcePop);
  EXPECT_EQ(queued->popData.replaceIdx, 1);
  Frames(240);
  UntilThePassShows();  // the task panel and a strategy gift come first in the queue's order
  view = PassShown();
  ASSERT_NE(view, nullptr) << "the pass opened on the way home";
  Frames(90);
  EXPECT_EQ(Pass().GetUserCurPuzzlePassLevel(), 1) << "40 pieces: level 1 (30), 10 toward level 2";
  EXPECT_EQ(view->progressText->text, "10/33");

  // Level 1's free coins.
  view->TableView->scrollToCellByIndex(0, {0, 0});
  Frames(5);
  PuzzlePassItemLogic* one = Cell(*view, 1);
  ASSERT_NE(one, nullptr);
  const int coins = Num(1001);
  Tap(*one->freeClaimBtnNode, 120);
  EXPECT_EQ(Num(1001), coins + 60) << "the coins arrived";
  EXPECT_EQ(Pass().userPuzzlePassDataVO.freeRewardClaimStatusList.at(0), 1);

  // One level through the store and the server.
  Tap(view->BuyOneLevelText->transform().parent()->gameObject(), 60);
  PuzzlePassBuyLevelViewLogic* buy = Showing<PuzzlePassBuyLevelViewLogic>();
  ASSERT_NE(buy, nullptr) << "the buy-level pop-up";
  Frames(30);
  Tap(buy->buyBtn->gameObject(), 1);
  ASSERT_TRUE(Wait([] { return Showing<PuzzlePassBuyLevelViewLogic>() == nullptr; })) << "verified, the pop-up closed";
  EXPECT_EQ(Pass().GetUserCurPuzzlePassLevel(), 2);
  Frames(90);

  // The golden pass: the reached golden rewards become claimable.
  Tap(view->GetPassBtn->gameObject(), 60);
  PuzzlePassBuyPermitViewLogic* permit = Showing<PuzzlePassBuyPermitViewLogic>();
  ASSERT_NE(permit, nullptr);
  Frames(30);
  Tap(permit->buyBtn->gameObject(), 1);
  ASSERT_TRUE(Wait([] { return Pass().userPuzzlePassDataVO.getPermit == 1; })) << "the permit arrived";
  Frames(60);
  EXPECT_TRUE(permit->buySuccessTitle->gameObject().activeInHierarchy()) << "the success look";
  PuzzlePassItemLogic* two = Cell(*view, 2);
  ASSERT_NE(two, nullptr);
  EXPECT_TRUE(two->goldenClaimBtnNode->activeInHierarchy()) << "level 2's golden reward can be claimed";
  Tap(*permit->gameObject().FindDeep("CloseBtn"), 60);

  // The server's prefs (at the next upload) and the record after a restart.
  ServerManager::Instance().SendServerVoToServer();
  ASSERT_TRUE(Wait([&] { return ServerPrefs().value(Pass().puzzlePassGetPermitKey, "") == "1"; }, 60 * 20))
      << ServerPrefs().dump();
  EXPECT_EQ(ServerPrefs().value(Pass().puzzlePassLevelKey, ""), "2");
  const int64_t end = Pass().userPuzzlePassDataVO.endTime;
  engine::PlayerPrefs::Save();
  RestartEngine();
  SetAddresses();
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  EXPECT_EQ(Pass().GetPuzzlePassId(), 1);
  EXPECT_EQ(Pass().GetUserCurPuzzlePassLevel(), 2);
  EXPECT_TRUE(Pass().JudgeIsGetPuzzlePassPermit());

  // Past the end: the unclaimed rewards of levels 1 and 2 are mailed, the next arrival starts season 2.
  engine::Clock::SetNowMillis((end + 60) * 1000, true);
  const size_t mails = ObjectManager::GetInstance().mailModel->userMailVO.iMailVOList_Activity.size();
  EXPECT_EQ(Pass().GetStatus(), ActivityStatus::END);
  EXPECT_GT(ObjectManager::GetInstance().mailModel->userMailVO.iMailVOList_Activity.size(), mails) << "the unclaimed rewards are mailed";
  Pass().userPuzzlePassDataVO.isHadJudgePuzlePassView = true;
  ArrivalCheck();
  EXPECT_EQ(Pass().GetPuzzlePassId(), 2);
  Pass().ShowPuzzlePassView();
  ASSERT_TRUE(Wait([] { return Showing<PuzzlePassView2Logic>() != nullptr; })) << "season 2 in its own layout";
}

}  // namespace
}  // namespace yelvo::test
