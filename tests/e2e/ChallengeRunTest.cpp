// The challenge mode in the running game on a prepared home (tests/e2e/challenge_home.json: the task
// line's home at stage 65, main-line level 59, one below the level that opens step 2) in a challenge A/B group:
// arriving home opens version 2 and the queue shows its preview first; its close lets the queue go on;
// the home screen shows the version-2 icon with its step and red point and the free tickets; passing
// level 60 unlocks step 2 and the next arrival pops the unlock pop-up; with the clock moved past the
// reset hour of the next day the tickets are topped up while the program runs; the keys and the server
// level item hold after a restart.
#include <gtest/gtest.h>

#include "challenge/ChallengeIconUIViewLogic.h"
#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengeLevelNewItemViewLogic.h"
#include "challenge/ChallengeIconViewLogic.h"
#include "challenge/ChallengeLevelItemViewLogic.h"
#include "challenge/ChallengeLevelNewViewLogic.h"
#include "challenge/ChallengeLevelViewLogic.h"
#include "challenge/ChallengeRewardItemViewLogic.h"
#include "challenge/ChallengeNewIconViewLogic.h"
#include "challenge/ChallengeTicketBuyViewLogic.h"
#include "challenge/EnterChallengeAlertViewLogic.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "level/GameUIViewLogic.h"
#include "level/GameViewLogic.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "challenge/ChallengePreviewViewLogic.h"
#include "challenge/ChallengeUnlockStageViewLogic.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StateType.h"
#include "core/UserEventType.h"
#include <algorithm>

#include "e2e/TownRunTestFixture.h"
#include "e2e/WheelSwipe.h"
#include "story/tutorial/GuideManager.h"
#include "results/SuccessViewLogic.h"
#include "wordpuzzle/Plane.h"
#include "engine/base/Time.h"
#include "home/MainPopManager.h"
#include "home/MainUIButtonType.h"
#include "home/MainUIViewLogic.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/ABTestManager.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "server/ServerManager.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

class ChallengeRunTest : public TownRunTestFixture {
 protected:
  MainUIViewLogic* ToHome() { return ToHomeFromTitle(); }
  // The colour drawn at a UI object's position (plus an offset in design pixels, y up).
  static engine::Color32 UiPixel(const engine::Texture2D& frame, engine::GameObject& obj, engine::Vector2 offset = {}) {
    engine::Canvas* c = obj.GetComponentInParent<engine::Canvas>();
    engine::Camera* cam = c ? c->rootCanvas()->worldCamera.Get() : nullptr;
    const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(cam, obj.transform().position());
    return frame.GetPixel32(static_cast<int>(at.x + offset.x), static_cast<int>(at.y + offset.y));
  }
  // What the home screen does when the player arrives from a level: the pop-up list rebuilt with an update.
  static void Arrive() {
    Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_AUTO_POP_SHOW, engine::EventData::List{false, true, false});
  }
  static ChallengeLevelModel& Challenge() { return *ObjectManager::GetInstance().challengeLevelModel; }
  static int Tickets() { return ObjectManager::GetInstance().itemDataModel->GetItemNum(1017); }
  static ChallengeLevelNewViewLogic* Map() { return OpenView<ChallengeLevelNewViewLogic>(); }
  // Closes the counted pop-ups the queue shows (a player's taps on their close buttons) until `done`.
  template <class F>
  static void CloseOthersUntil(F done) {
    for (int i = 0; i < 6 && !done(); ++i) {
      Frames(60);
      if (done()) return;
      auto& list = Orv::ViewManager::Instance().GetViewLogicList();
      if (list.empty()) return;
      if (auto* v = list.back().Get(); v && dynamic_cast<Orv::IBaseViewCounter*>(v)) v->CloseView();
    }
  }
};

TEST_F(ChallengeRunTest, VersionTwoOpensOnArrivalAndItsStepsAndTicketsFollowTheMainLineAndTheDay) {
  engine::PlayerPrefs::UseMemory(false);  // the file store, kept over the restart at the end
  WriteHome(ReadHome("challenge_home.json"));
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr);
  ABTestManager::SetChallengeABTestTag(1);
  ASSERT_EQ(ObjectManager::GetInstance().gameDataModel->GetStageId(GameCSVType::MainLine), 59);

  // The first arrival's own pop-ups (the rating) are dealt with; the group then holds for the next one.
  CloseOthersUntil([] { return Orv::ViewManager::Instance().GetOpenViewIdx() == 0; });
  Frames(60);
  CloseOthersUntil([] { return Orv::ViewManager::Instance().GetOpenViewIdx() == 0; });
  Arrive();
  ASSERT_TRUE(Challenge().challengeLevelVo.newChallengeIsOpen)
      << "tag " << ABTestManager::ChallengeABTestTag() << " condition " << Challenge().GetConditionAttain();
  FramesUntil([] { return OpenView<ChallengePreviewViewLogic>() != nullptr; }, 60 * 5);
  ChallengePreviewViewLogic* preview = OpenView<ChallengePreviewViewLogic>();
  if (!preview) {
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (h.Get()) ADD_FAILURE() << "open: " << h->gameObject().name();
    const MainPopManager& q = MainPopManager::Instance();
    ADD_FAILURE() << "isCanPop " << q.isCanPop << " CanPop " << q.CanPop << " idx " << Orv::ViewManager::Instance().GetOpenViewIdx()
                  << " scene " << static_cast<int>(q.currentSceneType) << " next " << static_cast<int>(q.PopShowUpdatePopId())
                  << " new " << Challenge().ChallengeIsNewOpen;
  }
  ASSERT_NE(preview, nullptr) << "the preview comes first";
  EXPECT_TRUE(Challenge().challengeLevelVo.newChallengeIsOpen);
  EXPECT_FALSE(Challenge().ChallengeIsNewOpen) << "the queue took the preview";
  EXPECT_EQ(Tickets(), Challenge().free_times);
  Frames(60);
  TapUi(preview->CloseBtn->gameObject(), 60);
  EXPECT_EQ(OpenView<ChallengePreviewViewLogic>(), nullptr) << "the close was tapped";

  CloseOthersUntil([] { return Orv::ViewManager::Instance().GetOpenViewIdx() == 0; });  // the queue went on
  Frames(60);
  home->UpdateMainUIButton(MainUIButtonType::ChallengeIconUIView_Fixed);
  Frames(30);
  engine::GameObject* icon = home->systemButtonMap[MainUIButtonType::ChallengeIconUIView_Fixed].Get();
  ASSERT_TRUE(icon && icon->activeInHierarchy())
      << "the version-2 icon; file " << ObjectManager::GetInstance().gameDataModel->ChallengeFileName() << " rows "
      << Challenge().HasCsvData() << " open " << Challenge().ChallengeLevelIsOpen() << " icon " << (icon != nullptr);
  auto* logic = icon->GetComponent<ChallengeIconUIViewLogic>();
  EXPECT_EQ(logic->TimeText->text, "1/3");
  EXPECT_TRUE(logic->RedPoint->activeSelf());
  if (std::shared_ptr<engine::Texture2D> frame = Snapshot()) {
    const engine::Color32 red = UiPixel(*frame, *logic->RedPoint);
    EXPECT_TRUE(red.r > 200 && red.g < 110 && red.b < 110) << "the red point is drawn: " << int(red.r) << "," << int(red.g)
                                                           << "," << int(red.b);
    const engine::Color32 badge = UiPixel(*frame, logic->BtnImage->gameObject(), {0, 40});
    EXPECT_TRUE(badge.b > badge.g && badge.r > badge.g) << "the purple badge: " << int(badge.r) << "," << int(badge.g) << ","
                                                        << int(badge.b);
  }

  // Level 60 passed: step 2 opens and the next arrival shows its pop-up.
  CloseOthersUntil([] { return Orv::ViewManager::Instance().GetViewLogicList().size() <= 2; });
  auto& progress = *ObjectManager::GetInstance().gameDataModel;
  progress.gameDataVO->stage = 66;  // level 60
  progress.gameDataVO->level_id = 60;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::STAGE_UPDATE);
  EXPECT_EQ(Challenge().challengeLevelVo.challengeStage, 2);
  EXPECT_TRUE(Challenge().IsUnlockStep());
  MainPopManager::Instance().ExitUpdatePopList();  // the visit ended when the level started
  Arrive();
  CloseOthersUntil([] { return OpenView<ChallengeUnlockStageViewLogic>() != nullptr; });
  ASSERT_NE(OpenView<ChallengeUnlockStageViewLogic>(), nullptr) << "the unlock pop-up on the next arrival";
  EXPECT_FALSE(Challenge().IsUnlockStep());

  // The next day past the reset hour, the program still running: the tickets are topped up.
  ObjectManager::GetInstance().itemDataModel->ChangeItemNum(1017, -Tickets(), EItemChgReason::None, false);
  ASSERT_EQ(Tickets(), 0);
  const int64_t due = Challenge().NextResetTime();
  engine::Clock::SetNowMillis((due + 60) * 1000, false);
  Frames(90);
  EXPECT_EQ(Tickets(), Challenge().free_times) << "topped up on the one-second tick";

  // The state holds after a restart: the record and the medal keys, and the server level item.
  const char* keys[] = {ChallengeLevelModel::kLevelKey, ChallengeLevelModel::kStarKey, ChallengeLevelModel::kRewardKey};
  std::vector<std::string> before;
  for (const char* k : keys) before.push_back(engine::PlayerPrefs::GetString(k));
  const std::string serverItem = ServerManager::Instance().GetServerItem(ChallengeLevelModel::kLevelServerKey).value_or("");
  EXPECT_EQ(serverItem.substr(0, 4), "2|0|") << "version 2, no level finished yet";
  engine::PlayerPrefs::Save();
  RestartEngine();
  StartToTitle();
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(engine::PlayerPrefs::GetString(keys[i]), before[i]) << keys[i];
  EXPECT_TRUE(Challenge().challengeLevelVo.newChallengeIsOpen);
  EXPECT_EQ(Challenge().challengeLevelVo.challengeStage, 2);
  EXPECT_EQ(ServerManager::Instance().GetServerItem(ChallengeLevelModel::kLevelServerKey).value_or(""), serverItem);
  engine::PlayerPrefs::UseMemory(true);
}


// The map in the running game (tests/e2e/challenge_map_home.json: version 2 open, levels 1 to 3
// finished with five medals, three tickets, the challenge guides and the booster unlock guides done, as
// for any player past the main line's eighth level): the home icon is tapped, the logo covers and the
// map shows page 1; level 4's icon is tapped, the entry lists its six rivals and its confirm spends a
// ticket and starts the level under the logo; every word is swiped on the wheel to the win; the results'
// continue returns to the map, which shows level 4's medals and level 5 unlocked and pays the star
// reward the sixth medal made claimable through the reward screen; the keys and the items hold after a
// restart, whose map shows the same medals. With no ticket the confirm opens the ticket pop-up and a
// coin purchase enters the next level.
TEST_F(ChallengeRunTest, TheMapEntersALevelForATicketAndKeepsItsMedalsOverARestart) {
  engine::PlayerPrefs::UseMemory(false);
  WriteHome(ReadHome("challenge_map_home.json"));
  ABTestManager::SetChallengeABTestTag(1);
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr);
  CloseOthersUntil([] { return Orv::ViewManager::Instance().GetOpenViewIdx() == 0; });
  Frames(60);
  CloseOthersUntil([] { return Orv::ViewManager::Instance().GetOpenViewIdx() == 0; });
  ASSERT_TRUE(Challenge().challengeLevelVo.newChallengeIsOpen);
  ASSERT_EQ(Challenge().challengeLevelVo.maxChallengeLevelId, 3);
  const int tickets = Tickets();
  ASSERT_GE(tickets, 1);
  home->UpdateMainUIButton(MainUIButtonType::ChallengeIconUIView_Fixed);
  Frames(30);
  engine::GameObject* icon = home->systemButtonMap[MainUIButtonType::ChallengeIconUIView_Fixed].Get();
  ASSERT_TRUE(icon && icon->activeInHierarchy());
  TapUi(*icon, 1);
  FramesUntil([] { return Map() != nullptr; }, 60 * 5);
  ASSERT_NE(Map(), nullptr) << "the logo covers and the map opens";
  Frames(180);  // the logo lifts
  EXPECT_EQ(GameConst::GAME_SCENE, GameSceneType::ChallengeScene);
  EXPECT_EQ(Map()->currentPage, 1);
  ChallengeLevelNewItemViewLogic* page = Map()->levelItemLogic.Get();
  ASSERT_NE(page, nullptr);
  TapUi(page->IconViewLogics[3]->LevelItemBg->gameObject(), 1);
  FramesUntil([] { return OpenView<EnterChallengeAlertViewLogic>() != nullptr; }, 60 * 3);
  EnterChallengeAlertViewLogic* entry = OpenView<EnterChallengeAlertViewLogic>();
  ASSERT_NE(entry, nullptr) << "the level's entry pop-up";
  Frames(90);
  EXPECT_EQ(entry->Data->gameData->level_id, 4);
  EXPECT_EQ(entry->shownList.size(), 6u) << "six rivals";
  TapUi(entry->ConfirmBtn->gameObject(), 1);
  EXPECT_EQ(Tickets(), tickets - 1) << "one ticket spent";
  EXPECT_EQ(GameViewLogicData::m_Instance().GameCsvType(), GameCSVType::Challenge);
  FramesUntil([] { return OpenView<GameViewLogic>() != nullptr && OpenView<GameUIViewLogic>() != nullptr; }, 60 * 20);
  ASSERT_NE(OpenView<GameViewLogic>(), nullptr) << "level 4 starts under the logo";
  EXPECT_EQ(OpenView<GameViewLogic>()->csvData->level_id, 4);
  EXPECT_EQ(Map(), nullptr) << "the map closed towards the level";

  // Every word of the board swiped on the wheel; each one is taken, not only the first.
  auto drawing = [] {
    GameViewLogic* v = OpenView<GameViewLogic>();
    return v && v->m_stateMachine && v->m_stateMachine->GetCurStateType() == StateType::DrawingWords &&
           OpenView<GameUIViewLogic>();
  };
  FramesUntil(drawing, 60 * 20);
  ASSERT_TRUE(drawing()) << "the level enters drawing words";
  {
    GameViewLogic* view = OpenView<GameViewLogic>();
    GameUIViewLogic* ui = OpenView<GameUIViewLogic>();
    Plane* board = view->GetNowPlane();
    ASSERT_NE(board, nullptr);
    const auto& done = board->GetPlaneLogicData()->m_fillWordList;
    for (const std::string& w : view->csvData->RightWordsList) {
      if (std::find(done.begin(), done.end(), w) != done.end()) continue;
      SwipeWordOnWheel(*ui, w, [] { Frames(1); });
      EXPECT_NE(std::find(done.begin(), done.end(), w), done.end()) << w << " was filled";
      EXPECT_FALSE(ui->DisableDraw) << "drawing stays open after " << w << " (guide " << GuideManager::Instance().playCmdName << ")";
      Frames(150);
    }
  }
  FramesUntil([] { return OpenView<SuccessViewLogic>() != nullptr; }, 60 * 15);
  SuccessViewLogic* results = OpenView<SuccessViewLogic>();
  ASSERT_NE(results, nullptr) << "the results follow the win";
  const int medals = Challenge().GetStageStar(4);
  EXPECT_GE(medals, 1) << "the win earns medals";
  EXPECT_EQ(Challenge().GetRewardState(1), 1) << "six medals in all make the first star reward claimable";
  const int coins = ObjectManager::GetInstance().itemDataModel->GetItemNum(1001);

  // The results' continue comes back to the map, where level 4's medals, level 5's unlock and the
  // star reward play.
  FramesUntil([&] { return results->CommonButton->gameObject().activeInHierarchy(); }, 60 * 10);
  ASSERT_TRUE(results->CommonButton->gameObject().activeInHierarchy());
  TapUi(results->CommonButton->gameObject(), 1);
  FramesUntil([] { return Map() != nullptr; }, 60 * 10);
  ASSERT_NE(Map(), nullptr) << "the continue returns to the map";
  EXPECT_EQ(GameConst::GAME_SCENE, GameSceneType::ChallengeScene);
  FramesUntil([] { return OpenView<CommonReceiveRewardsViewLogic>() != nullptr; }, 60 * 15);
  ASSERT_NE(OpenView<CommonReceiveRewardsViewLogic>(), nullptr) << "the star reward reaches the reward screen";
  EXPECT_EQ(Challenge().GetRewardState(1), 2) << "the star reward is taken";
  EXPECT_EQ(ObjectManager::GetInstance().itemDataModel->GetItemNum(1001), coins + 50) << "its coins are paid";
  {
    ChallengeLevelNewItemViewLogic* back = Map()->levelItemLogic.Get();
    ASSERT_NE(back, nullptr);
    ChallengeNewIconViewLogic& four = *back->IconViewLogics[3].Get();
    int lit = 0;
    for (int k = 0; k < 4; ++k)
      if (engine::Image* st = four.StarSlot(k); st && st->sprite.name() == "ui_challenge_new_badge_small") ++lit;
    EXPECT_EQ(lit, medals) << "level 4 shows its new medals";
    EXPECT_TRUE(four.IsComplete());
    EXPECT_FALSE(back->IconViewLogics[4]->IsLocked()) << "level 5 is unlocked";
  }
  OpenView<CommonReceiveRewardsViewLogic>()->CloseView();
  Frames(120);

  // The state holds after a restart, and the map shows the same medals.
  Frames(60);
  const char* keys[] = {ChallengeLevelModel::kStarKey, ChallengeLevelModel::kRewardKey, ChallengeLevelModel::kRankListKey,
                        "ITEM_MAP_DATA"};
  std::vector<std::string> before;
  for (const char* k : keys) before.push_back(engine::PlayerPrefs::GetString(k));
  engine::PlayerPrefs::Save();
  RestartEngine();
  home = ToHomeFromTitle();
  ASSERT_NE(home, nullptr);
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(engine::PlayerPrefs::GetString(keys[i]), before[i]) << keys[i];
  CloseOthersUntil([] { return Orv::ViewManager::Instance().GetOpenViewIdx() == 0; });
  GameConst::GAME_SCENE = GameSceneType::ChallengeScene;
  Challenge().OpenChallengeView(true);
  FramesUntil([] { return Map() != nullptr; }, 60 * 5);
  ASSERT_NE(Map(), nullptr);
  Frames(180);
  EXPECT_EQ(Challenge().GetStageStar(4), medals);
  EXPECT_EQ(Challenge().GetRewardState(1), 2) << "the taken reward stays taken";
  EXPECT_EQ(Tickets(), tickets - 1);
  ChallengeNewIconViewLogic& again = *Map()->levelItemLogic->IconViewLogics[3].Get();
  int shown = 0;
  for (int k = 0; k < 4; ++k)
    if (engine::Image* s = again.StarSlot(k); s && s->sprite.name() == "ui_challenge_new_badge_small") ++shown;
  EXPECT_EQ(shown, medals);

  // No ticket: the confirm opens the ticket pop-up, whose coin purchase enters the level.
  ObjectManager::GetInstance().itemDataModel->ChangeItemNum(1017, -Tickets(), EItemChgReason::None, false);
  ObjectManager::GetInstance().itemDataModel->ChangeItemNum(1001, 500, EItemChgReason::None, false);
  TapUi(Map()->levelItemLogic->IconViewLogics[4]->LevelItemBg->gameObject(), 1);
  FramesUntil([] { return OpenView<EnterChallengeAlertViewLogic>() != nullptr; }, 60 * 3);
  entry = OpenView<EnterChallengeAlertViewLogic>();
  ASSERT_NE(entry, nullptr);
  Frames(90);
  TapUi(entry->ConfirmBtn->gameObject(), 1);
  FramesUntil([] { return OpenView<ChallengeTicketBuyViewLogic>() != nullptr; }, 60 * 3);
  ChallengeTicketBuyViewLogic* buy = OpenView<ChallengeTicketBuyViewLogic>();
  ASSERT_NE(buy, nullptr) << "no ticket: the ticket pop-up";
  Frames(90);
  buy->OnClickBuy();
  FramesUntil([] { return OpenView<GameUIViewLogic>() != nullptr; }, 60 * 20);
  ASSERT_NE(OpenView<GameUIViewLogic>(), nullptr) << "the bought ticket enters level 5";
  EXPECT_EQ(OpenView<GameViewLogic>()->csvData->level_id, 5);
  engine::PlayerPrefs::UseMemory(true);
}

TEST_F(ChallengeRunTest, TheTopBarsBackButtonLeavesTheMapForTheTown) {
  WriteHome(ReadHome("challenge_map_home.json"));
  ABTestManager::SetChallengeABTestTag(1);
  ASSERT_NE(ToHome(), nullptr);
  CloseOthersUntil([] { return Orv::ViewManager::Instance().GetOpenViewIdx() == 0; });
  GameConst::GAME_SCENE = GameSceneType::ChallengeScene;
  Challenge().OpenChallengeView(true);
  FramesUntil([] { return Map() != nullptr; }, 60 * 5);
  ASSERT_NE(Map(), nullptr);
  Frames(90);
  TopUIViewLogic* bar = OpenView<TopUIViewLogic>();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->nodes.BackNode.Get() && bar->nodes.BackNode->gameObject().activeInHierarchy()) << "the map's back button";
  TapUi(bar->nodes.BackNode->gameObject(), 1);
  FramesUntil([] { return Map() == nullptr; }, 60 * 5);
  EXPECT_EQ(Map(), nullptr) << "back to the town";
  EXPECT_EQ(GameConst::GAME_SCENE, GameSceneType::MainScene);
  EXPECT_FALSE(Challenge().ChallengeIsOpen);
}

// The version-1 map in the running game (tests/e2e/challenge_map_v1_home.json: a version-1 period with
// levels 1 to 3 finished for five stars, the first reward of the track claimable, no challenge group
// for version 2): the home screen's version-1 icon is tapped, the logo covers and the map lists its
// pages with the first levels at the bottom, the level to play next in view; it pays the claimable
// reward through the reward screen; a level's entry shows no rank list; once the clock passes the
// period's end the map closes itself towards the town and the period is over.
TEST_F(ChallengeRunTest, TheVersionOneMapListsItsPagesPaysItsRewardAndClosesWithThePeriod) {
  nlohmann::json prepared = ReadHome("challenge_map_v1_home.json");
  const int64_t now = 1798500000;
  engine::Clock::SetNowMillis(now * 1000, true);
  nlohmann::json record = nlohmann::json::parse(prepared["USER_CHALLENGE_LEVEL_KEY"].get<std::string>());
  const int64_t days = 7;  // the "Challenge" constant's period
  record["openTime"] = now - days * 86400 + 600;  // ten minutes left
  record["lastResetTime"] = now - 3600;
  prepared["USER_CHALLENGE_LEVEL_KEY"] = record.dump();
  WriteHome(prepared);
  ABTestManager::SetChallengeABTestTag(0);
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr);
  CloseOthersUntil([] { return Orv::ViewManager::Instance().GetOpenViewIdx() == 0; });
  ASSERT_TRUE(Challenge().challengeLevelVo.isOpen);
  ASSERT_EQ(Challenge().challenge_time, days);
  ASSERT_EQ(Challenge().CollectStarNum(), 5);
  const int coins = ObjectManager::GetInstance().itemDataModel->GetItemNum(1001);
  home->UpdateMainUIButton(MainUIButtonType::ChallengeLevelIconView_Left);
  Frames(30);
  engine::GameObject* icon = home->systemButtonMap[MainUIButtonType::ChallengeLevelIconView_Left].Get();
  ASSERT_TRUE(icon && icon->activeInHierarchy()) << "the version-1 icon";
  TapUi(*icon, 1);
  FramesUntil([] { return OpenView<ChallengeLevelViewLogic>() != nullptr; }, 60 * 5);
  ChallengeLevelViewLogic* map = OpenView<ChallengeLevelViewLogic>();
  ASSERT_NE(map, nullptr) << "the logo covers and the version-1 map opens";
  EXPECT_EQ(GameConst::GAME_SCENE, GameSceneType::ChallengeScene);
  EXPECT_EQ(OpenView<ChallengeLevelNewViewLogic>(), nullptr);
  ASSERT_EQ(map->pageList.size(), 2u) << "27 levels in pages of 17";
  EXPECT_EQ(map->pageList.back().PageIndex, 0) << "the first levels at the bottom";

  FramesUntil([] { return OpenView<CommonReceiveRewardsViewLogic>() != nullptr; }, 60 * 10);
  ASSERT_NE(OpenView<CommonReceiveRewardsViewLogic>(), nullptr) << "the claimable reward reaches the reward screen";
  EXPECT_EQ(Challenge().GetRewardState(101), 2);
  EXPECT_EQ(ObjectManager::GetInstance().itemDataModel->GetItemNum(1001), coins + 40);
  ASSERT_NE(map->RewardItemOf(101), nullptr);
  EXPECT_TRUE(map->RewardItemOf(101)->OverImg->activeSelf()) << "its track item is marked";
  OpenView<CommonReceiveRewardsViewLogic>()->CloseView();
  Frames(90);
  EXPECT_FALSE(map->isPlayAnim);
  EXPECT_FALSE(map->CountDownTime->text.empty());

  // Level 4, the next one, in view at the bottom page: its entry lists no rivals.
  ChallengeIconViewLogic* next = nullptr;
  for (const auto& h : map->LevelList->GetItemList())
    if (auto* cell = h.Get() ? h->GetComponent<ChallengeLevelItemViewLogic>() : nullptr)
      for (const auto& i : cell->IconViewLogics)
        if (i.Get() && i->data && i->data->level_id == 4) next = i.Get();
  ASSERT_NE(next, nullptr) << "the list shows level 4";
  EXPECT_EQ(ChallengeLevelViewLogic::CurrentStageIcon.Get(), next);
  TapUi(next->LevelItemBg->gameObject(), 1);
  FramesUntil([] { return OpenView<EnterChallengeAlertViewLogic>() != nullptr; }, 60 * 3);
  EnterChallengeAlertViewLogic* entry = OpenView<EnterChallengeAlertViewLogic>();
  ASSERT_NE(entry, nullptr) << "the level's entry pop-up";
  Frames(60);
  EXPECT_EQ(entry->Data->gameData, nullptr);
  EXPECT_TRUE(entry->shownList.empty()) << "no rank list in version 1";
  entry->OnClickClose();
  Frames(60);

  // The period runs out while the map is open.
  engine::Clock::SetNowMillis((now + 601) * 1000, true);
  FramesUntil([] { return OpenView<ChallengeLevelViewLogic>() == nullptr; }, 60 * 3);
  EXPECT_EQ(OpenView<ChallengeLevelViewLogic>(), nullptr) << "the map closed itself";
  EXPECT_FALSE(Challenge().challengeLevelVo.isOpen) << "the period is over";
  EXPECT_EQ(GameConst::GAME_SCENE, GameSceneType::MainScene);
  EXPECT_FALSE(Challenge().ChallengeIsOpen);
  engine::Clock::UseSystemClock();
}

}  // namespace
}  // namespace yelvo::test
