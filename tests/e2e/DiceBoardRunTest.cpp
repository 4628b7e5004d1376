// The whole game with a dice board period listed by the stand-in server: a home logged in wins a
// main-line level through the input queue (a die more), taps the board's icon and rolls; the walk lands
// and the save holds the position and the landing. The gift pop-up's video (the advert script) adds
// double-dice time, the gold road bought through the store script reaches the server's save and the open
// board shows the gold icons, and a start without the event's local records (a reinstall of the event, the
// same account) gets the gold road back after its login. A story replayed from the task panel, with the
// board due in the home queue, plays with no board under it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "e2e/StoreRunTestFixture.h"
#include "story/tutorial/GuideOverlays.h"
#include "minigames/diceboard/RichmanPlayerCellLogic.h"
#include "e2e/WheelSwipe.h"
#include "engine/store/PlayerPrefs.h"
#include "home/MainPopManager.h"
#include "level/GameUIViewLogic.h"
#include "level/GameViewLogic.h"
#include "minigames/diceboard/RichManGiftModel.h"
#include "minigames/diceboard/RichmanGiftViewLogic.h"
#include "minigames/diceboard/RichmanItemLogic.h"
#include "minigames/diceboard/RichmanMapCellLogic.h"
#include "minigames/diceboard/RichmanModel.h"
#include "minigames/diceboard/RichmanViewLogic.h"
#include "platform/NativeBridge.h"
#include "results/SuccessViewLogic.h"
#include "story/tutorial/GuideManager.h"
#include "story/VxStoryManager.h"
#include "tasks/panel/AreaStoryViewLogic.h"
#include "tasks/panel/TaskViewLogic.h"
#include "tasks/taskline/AreaStoryModel.h"


namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

class DiceBoardRunTest : public StoreRunTestFixture {
 protected:
  std::vector<std::string> ServerArgs() const override {
    return {"--activities", std::string(YELVO_SOURCE_DIR) + "/tests/e2e/dice_board_seed.json"};
  }
  static RichmanModel& Board() { return *ObjectManager::GetInstance().richmanModel; }
  static RichManGiftModel& Gifts() { return *ObjectManager::GetInstance().richManGiftModel; }
  static Json Saved() { return Json::parse(engine::PlayerPrefs::GetString("KEY_RICHMAN_DATA", "{}"), nullptr, false); }
  // Closes whatever the home queue shows over the home screen and the board (pop-ups, the task panel).
  static void ClearQueue() {
    CloseQueuedViews([](Orv::BaseViewLogic& v) { return dynamic_cast<RichmanViewLogic*>(&v) != nullptr; });
  }
  static engine::Camera* UICamera() {
    engine::GameObject* cam = engine::GameObject::FindGlobal("UICamera");
    return cam ? cam->GetComponent<engine::Camera>() : nullptr;
  }
  // A rectangle on the screen, in pixels from the bottom left.
  struct Box {
    float left, bottom, right, top;
    bool Holds(engine::Vector2 p) const { return p.x > left && p.x < right && p.y > bottom && p.y < top; }
  };
  static Box ScreenBox(const engine::RectTransform& t) {
    engine::Vector3 k[4];
    t.GetWorldCorners(k);
    const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(UICamera(), k[0]);
    const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(UICamera(), k[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }
  // The tutorial's finger stands under what it points at, its tip (its picture's top left corner) on it.
  static void ExpectTheFingerOn(engine::GameObject& target) {
    const Box c = ScreenBox(*target.rectTransform());
    engine::Transform* finger = target.transform().Find("GuideFinger");
    ASSERT_NE(finger, nullptr) << "the tutorial's finger on " << target.name();
    auto* fingerRect = dynamic_cast<engine::RectTransform*>(finger);
    ASSERT_NE(fingerRect, nullptr);
    engine::Vector3 corners[4];
    fingerRect->GetWorldCorners(corners);
    const engine::Vector2 tip = engine::RectTransformUtility::WorldToScreenPoint(UICamera(), corners[1]);
    EXPECT_TRUE(c.Holds(tip)) << "the finger's tip (" << tip.x << "," << tip.y << ") off " << target.name() << " ("
                              << c.left << "," << c.bottom << ")-(" << c.right << "," << c.top << ")";
  }
  // The board as the player meets it at the start: between the title banner and the dice bar every
  // plate in sight is whole (none half under a bar), the token and its plate among them, the tutorial's
  // finger touches the cell it points at with its tip, and its speech box hides no die button, no
  // plate in sight and neither of the banner's round buttons (help and close), and stands whole on the
  // screen (as wide as the banner).
  static void ExpectTheRoadInSightAndTheGuideClear(RichmanViewLogic& v) {
    const Box banner = ScreenBox(*v.ImgTopBg1.Get());
    float barTop = ScreenBox(*v.BottomNode->rectTransform()).top;
    for (engine::RectTransform* part : v.BottomNode->GetComponentsInChildren<engine::RectTransform>())
      if (part->gameObject().activeInHierarchy()) barTop = std::max(barTop, ScreenBox(*part).top);
    int whole = 0;
    std::vector<std::pair<std::string, Box>> plates;
    engine::GameObject* guideCell = nullptr;
    for (Orv::BaseTableItem* item : v.MapTableView->GetAllTableItemList())
      if (auto* page = dynamic_cast<RichmanItemLogic*>(item))
        for (RichmanMapCellLogic* cell : page->gameObject().GetComponentsInChildren<RichmanMapCellLogic>())
          if (cell->ImgMap.Get() && cell->ImgMap->gameObject().activeInHierarchy() && cell->mMapType == 1) {
            if (cell->gameObject().name() == RichmanMapCellLogic::kGuideCellName) guideCell = &cell->gameObject();
            const Box b = ScreenBox(*cell->ImgMap->rectTransform());
            if (b.top <= barTop || b.bottom >= banner.bottom) continue;  // out of sight
            EXPECT_TRUE(b.bottom >= barTop && b.top <= banner.bottom)
                << "cell " << cell->gameObject().name() << " (" << b.bottom << " to " << b.top << ") cut by the bar at " << barTop
                << " or the banner at " << banner.bottom;
            ++whole;
            plates.emplace_back("the plate of cell " + cell->gameObject().name(), b);
          }
    EXPECT_GE(whole, 12) << "the first rows of the road";
    ASSERT_NE(v.mPlayer.Get(), nullptr);
    const Box token = ScreenBox(*v.mPlayer->ImgPlayer->rectTransform());
    EXPECT_GE(token.bottom, barTop) << "the token stands clear of the dice bar";
    EXPECT_LE(token.top, banner.bottom);
    GuideViewLogic* guide = GuideManager::Instance().GuideView();
    ASSERT_TRUE(guide && guide->Dialogue.Get());
    std::vector<std::pair<std::string, engine::Vector2>> spots;
    for (const char* button : {"BtnDiceGeneral", "BtnDiceGold"})
      if (engine::Transform* b = v.BottomNode->transform().Find(button)) {
        const Box d = ScreenBox(*b->gameObject().rectTransform());
        spots.emplace_back(button, engine::Vector2{(d.left + d.right) / 2, (d.bottom + d.top) / 2});
      }
    ASSERT_EQ(spots.size(), 2u);
    for (const char* button : {"HelpBtn", "CloseBtn"}) {
      engine::Transform* b = v.TopNode->transform().Find(button);
      ASSERT_NE(b, nullptr) << button;
      plates.emplace_back(button, ScreenBox(*b->gameObject().rectTransform()));
    }
    ASSERT_NE(guideCell, nullptr);
    const Box c = ScreenBox(*guideCell->rectTransform());
    ExpectTheFingerOn(*guideCell);
    spots.emplace_back("the guide's cell", engine::Vector2{(c.left + c.right) / 2, (c.bottom + c.top) / 2});
    int boxes = 0;
    for (engine::RectTransform* box : guide->Dialogue->GetComponentsInChildren<engine::RectTransform>()) {
      if (&box->gameObject() == guide->Dialogue.Get() || !box->gameObject().GetComponent<engine::Image>()) continue;
      const Box b = ScreenBox(*box);
      ++boxes;
      EXPECT_TRUE(b.left >= banner.left && b.right <= banner.right)
          << box->gameObject().name() << " (" << b.left << " to " << b.right << ") off the screen";
      for (const auto& [what, p] : spots)
        EXPECT_FALSE(b.Holds(p)) << box->gameObject().name() << " (" << b.left << "," << b.bottom << ")-(" << b.right << ","
                                 << b.top << ") hides " << what;
      for (const auto& [name, plate] : plates)
        EXPECT_FALSE(b.left < plate.right && plate.left < b.right && b.bottom < plate.top && plate.bottom < b.top)
            << box->gameObject().name() << " lies over " << name;
    }
    EXPECT_GT(boxes, 0) << "the guide says what to do";
  }
  RichmanViewLogic* OpenFromIcon(MainUIViewLogic& home) {
    Frames(120);
    ClearQueue();
    home.UpdateMainUIButton(MainUIButtonType::RichmanIconUIView_Left);
    Frames(60);
    engine::GameObject* icon = home.systemButtonMap[MainUIButtonType::RichmanIconUIView_Left].Get();
    EXPECT_TRUE(icon && icon->activeInHierarchy()) << "the dice icon shows";
    if (!icon) return nullptr;
    Tap(*icon, 1);
    Wait([] { return Showing<RichmanViewLogic>() != nullptr; }, 60 * 5);
    Frames(60);
    return Showing<RichmanViewLogic>();
  }
};

// The tutorial first shows the road (its finger on a cell; a tap goes on, wherever it lands, and rolls
// nothing), then says to roll with its finger on the Dice button: that tap rolls (one die spent, the token
// walks) and ends the tutorial. The counter shows the spend all through the walk, which ends on the landing
// cell; the next roll spends the next die.
TEST_F(DiceBoardRunTest, TheTutorialShowsTheRoadThenItsTapOnTheDiceRollsAndEndsIt) {
  WriteHome(ReadHome("task_line_home.json"));
  engine::PlayerPrefs::SetString("GUIDE_VO", R"({"list":["Guide_1_001_1","Guide_1_001_2","Guide_2_001","Guide_2_002","Guide_2_003","Guide_3_001","Guide_5_001","Guide_5_004","Guide_5_002"]})");
  ToHomeLoggedIn();
  ASSERT_TRUE(Wait([] { return Board().CheckOpen(); }, 60 * 20));
  ASSERT_TRUE(Wait([] { return Showing<RichmanViewLogic>() != nullptr; }, 60 * 10)) << "the queue opens the board";
  ASSERT_TRUE(Wait([] { return GuideManager::Instance().IsPlayGuide(); }, 60 * 5)) << "the board's tutorial starts";
  Frames(60);
  RichmanViewLogic* board = Showing<RichmanViewLogic>();
  ASSERT_NE(board, nullptr);
  engine::Transform* dice = board->BottomNode->transform().Find("BtnDiceGeneral");
  ASSERT_NE(dice, nullptr);
  const int dies = Board().GetOwnGeneralItemCount();
  const int at = Board().modelDataVO.currentIdx;
  Tap(dice->gameObject(), 1);
  // The words change and the finger moves to the Dice, which the guide then lets through.
  ASSERT_TRUE(Wait([] { return !GuideManager::Instance().InterceptView()->TouchGameObject.empty(); }, 60 * 5))
      << "the tutorial goes on to the dice";
  EXPECT_EQ(Board().modelDataVO.currentIdx, at) << "the tap on the road's words rolls nothing";
  EXPECT_EQ(Board().GetOwnGeneralItemCount(), dies);
  EXPECT_FALSE(GuideManager::Instance().mGuideModel.IsFinish("Guide_5_021"));
  ExpectTheFingerOn(dice->gameObject());
  EXPECT_EQ(GuideManager::Instance().DialogueView()->shownKey, "guide_richman_roll") << "its words say to roll";
  Tap(dice->gameObject(), 1);
  ASSERT_TRUE(Wait([] { return GuideManager::Instance().mGuideModel.IsFinish("Guide_5_021"); }, 60 * 5)) << "the tap ends it";
  EXPECT_TRUE(Wait([&] { return Board().modelDataVO.currentIdx != at; }, 60 * 5)) << "and rolls: the token goes on";
  EXPECT_EQ(Board().GetOwnGeneralItemCount(), dies - 1) << "one die spent";
  // The counter shows the spend from the move on, through the walk, whose steps reach the landing cell.
  const int landing = Board().modelDataVO.currentIdx;
  int walkFrames = 0;
  while (board->WalkRunning() && walkFrames < 60 * 10) {
    EXPECT_EQ(board->LabNum->text, std::to_string(dies - 1)) << "during the walk, frame " << walkFrames;
    Frames(1);
    ++walkFrames;
  }
  ASSERT_FALSE(board->WalkRunning()) << "the walk ends";
  const float walkSeconds = 0.5f + 0.05f + 0.6f * static_cast<float>(landing - at) + 0.05f;
  EXPECT_LE(walkFrames, static_cast<int>((walkSeconds + 0.3f) * 60)) << "the walk ended by its last step, not its time-out";
  EXPECT_EQ(Board().GetGirdIdx(true), landing) << "the shown cell is the landing cell";
  EXPECT_EQ(board->LabNum->text, std::to_string(dies - 1));
  ClearQueue();  // the landing's reward screen, if it paid
  // A second roll spends a second die: two rolls, two dice.
  Frames(30);
  ASSERT_EQ(Showing<RichmanViewLogic>(), board);
  Tap(dice->gameObject(), 1);
  ASSERT_TRUE(Wait([&] { return Board().modelDataVO.currentIdx != landing; }, 60 * 5)) << "the second roll goes on";
  EXPECT_EQ(Board().GetOwnGeneralItemCount(), dies - 2);
  EXPECT_EQ(board->LabNum->text, std::to_string(dies - 2));
  EXPECT_EQ(Saved().value("countGeneral", -1), dies - 2) << "and the save holds it";
}

// A won level queues the board for the home screen; the player opens it from its icon first. Once there,
// the queued showing is spent: a roll, then one tap on the cross closes the board, and it stays closed.
TEST_F(DiceBoardRunTest, OneTapOnTheCrossClosesTheBoardThoughAWonLevelHadQueuedIt) {
  WriteHome(ReadHome("task_line_home.json"));
  MainPopManager::Instance().CanPop = false;  // the queue has not reached the board yet
  ToHomeLoggedIn();
  GuideManager::Instance().FinishAllGuide();
  GuideManager::Instance().HasOpenGuide = false;
  ASSERT_TRUE(Wait([] { return Board().CheckOpen(); }, 60 * 20));
  MainUIViewLogic* home = Showing<MainUIViewLogic>();
  ASSERT_NE(home, nullptr);
  MainPopCheckData request(MainPopId::RICHMAN);
  request.isForcePop = true;
  MainPopManager::Instance().AddMainPop(request, 0);  // as the results screen of a won level does
  RichmanViewLogic* board = OpenFromIcon(*home);
  ASSERT_NE(board, nullptr);
  MainPopManager::Instance().CanPop = true;
  engine::Transform* dice = board->BottomNode->transform().Find("BtnDiceGeneral");
  ASSERT_NE(dice, nullptr);
  const int at = Board().modelDataVO.currentIdx;
  Tap(dice->gameObject(), 1);
  ASSERT_TRUE(Wait([&] { return Board().modelDataVO.currentIdx != at; }, 60 * 5)) << "the roll";
  ASSERT_TRUE(Wait([&] { return !board->WalkRunning(); }, 60 * 10)) << "the walk ends";
  Frames(30);
  ClearQueue();  // the landing's reward screen, if it paid
  ASSERT_EQ(Showing<RichmanViewLogic>(), board);
  engine::Transform* cross = board->transform().Find("ContentBg/TopNode/CloseBtn");
  ASSERT_NE(cross, nullptr);
  Tap(cross->gameObject(), 1);
  Frames(60 * 3);
  EXPECT_EQ(Showing<RichmanViewLogic>(), nullptr) << "the board is closed and not shown again";
}

// A story replayed from the task panel's story page plays over the town: the panel's close, just before
// the story starts, opens none of the home's due pop-ups (here the dice board) under it, nor after it.
TEST_F(DiceBoardRunTest, AStoryReplayedFromTheTaskPanelOpensNoPopUpUnderIt) {
  WriteHome(ReadHome("task_line_home.json"));
  // The arrival's pop-ups wait until the player has opened the task panel; then they are due behind it.
  MainPopManager::Instance().CanPop = false;
  ToHomeLoggedIn();
  ASSERT_TRUE(Wait([] { return Showing<MainUIViewLogic>() != nullptr; }, 60 * 10));
  GuideManager::Instance().FinishAllGuide();
  GuideManager::Instance().HasOpenGuide = false;
  ObjectManager::GetInstance().areaStoryModel->AddStory(201, 1004, StoryState::New);
  ASSERT_TRUE(Wait([] { return Board().CheckOpen(); }, 60 * 20));
  TaskViewLogic::Show();
  ASSERT_TRUE(Wait([] { return Showing<TaskViewLogic>() != nullptr; }, 60 * 5));
  MainPopManager::Instance().CanPop = true;
  Frames(60 * 3);
  ASSERT_EQ(Showing<RichmanViewLogic>(), nullptr);
  ASSERT_NE(MainPopManager::Instance().PopShowUpdatePopId(), MainPopId::None) << "a pop-up is due behind the panel";
  TaskViewLogic* panel = Showing<TaskViewLogic>();
  ASSERT_NE(panel, nullptr);
  panel->OnShowStoryNode();
  Frames(60);
  AreaStoryItem* poster = nullptr;
  for (AreaStoryItem* item : panel->gameObject().GetComponentsInChildren<AreaStoryItem>())
    if (item->data.StoryID == 201 && item->PlayBtn.Get() && item->PlayBtn->activeInHierarchy()) poster = item;
  ASSERT_NE(poster, nullptr) << "the unlocked story's play button";
  Tap(*poster->PlayBtn.Get(), 1);
  ASSERT_TRUE(Wait([] { return VxStoryManager::Instance().isStorying; }, 60 * 5)) << "the story plays";
  Frames(60 * 3);
  EXPECT_EQ(Showing<RichmanViewLogic>(), nullptr) << "no dice board under the story";
  EXPECT_EQ(Orv::ViewManager::Instance().GetOpenViewIdx(), 0) << "no pop-up under the story";
  VxStoryManager::Instance().StopStory(true);
  ASSERT_TRUE(Wait([] { return !VxStoryManager::Instance().IsBusy(); }, 60 * 10));
  Frames(60 * 3);
  EXPECT_EQ(Showing<RichmanViewLogic>(), nullptr) << "the town after the story";
  EXPECT_TRUE(MainPopManager::Instance().CanPop) << "the queue is free again";
}

TEST_F(DiceBoardRunTest, WonLevelsRollsVideosAndTheGoldRoadReachTheSaveAndComeBackAfterAReinstall) {
  engine::PlayerPrefs::UseMemory(false);
  WriteHome(ReadHome("task_line_home.json"));
  // The town's first tutorials are done; the board's own is not.
  engine::PlayerPrefs::SetString("GUIDE_VO", R"({"list":["Guide_1_001_1","Guide_1_001_2","Guide_2_001","Guide_2_002","Guide_2_003","Guide_3_001","Guide_5_001","Guide_5_004","Guide_5_002"]})");
  ToHomeLoggedIn();
  ASSERT_TRUE(Wait([] { return Board().CheckOpen(); }, 60 * 20)) << "the seed's dice period is taken";
  // The home queue shows the board once a day while it runs (a full-screen view over the home).
  ASSERT_TRUE(Wait([] { return Showing<RichmanViewLogic>() != nullptr; }, 60 * 10)) << "the queue opens the board";
  // Its tutorial points at the third cell, then at the Dice, and ends on a tap.
  ASSERT_TRUE(Wait([] { return GuideManager::Instance().IsPlayGuide(); }, 60 * 5)) << "the board's tutorial starts";
  Frames(60);
  ExpectTheRoadInSightAndTheGuideClear(*Showing<RichmanViewLogic>());
  TapAt({320, 568}, 30);
  ASSERT_TRUE(Wait([] { return !GuideManager::Instance().InterceptView()->TouchGameObject.empty(); }, 60 * 5));
  TapAt({320, 568}, 30);
  ASSERT_TRUE(Wait([] { return GuideManager::Instance().mGuideModel.IsFinish("Guide_5_021"); }, 60 * 5));
  Showing<RichmanViewLogic>()->CloseView();
  ClearQueue();
  MainUIViewLogic* home = Showing<MainUIViewLogic>();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(Board().activityDataVo.activitySoleId, "5005");
  EXPECT_EQ(Board().GetOwnGeneralItemCount(), 3) << "StartDice";

  // A main-line level won through the input queue gives a die.
  home = Showing<MainUIViewLogic>();
  ASSERT_TRUE(home && home->PlayGameBtn.Get());
  Frames(60);
  Tap(home->PlayGameBtn->gameObject(), 1);
  ASSERT_TRUE(Wait([] { return Showing<GameUIViewLogic>() != nullptr && Showing<GameViewLogic>() != nullptr; }, 60 * 20));
  Frames(120);
  GameViewLogic* level = Showing<GameViewLogic>();
  ASSERT_NE(level, nullptr);
  for (const std::string& w : level->csvData->RightWordsList) {
    if (GameUIViewLogic* ui = Showing<GameUIViewLogic>()) SwipeWordOnWheel(*ui, w, [] { Frames(1); });
    Frames(90);
  }
  ASSERT_TRUE(Wait([] { return Showing<SuccessViewLogic>() != nullptr; }, 60 * 15)) << "the level is won";
  EXPECT_EQ(Board().GetOwnGeneralItemCount(), 4) << "the won level's die";
  SuccessViewLogic* results = Showing<SuccessViewLogic>();
  Wait([&] { return results->CommonButton->gameObject().activeInHierarchy(); }, 60 * 10);
  Tap(results->CommonButton->gameObject(), 1);
  ASSERT_TRUE(Wait([] { return Showing<MainUIViewLogic>() != nullptr && !Showing<GameViewLogic>(); }, 60 * 30));
  MainPopManager::Instance().CanPop = false;
  ClearQueue();

  // The icon opens the board; a roll walks and the save holds the move.
  RichmanViewLogic* board = OpenFromIcon(*Showing<MainUIViewLogic>());
  ASSERT_NE(board, nullptr);
  const int before = Board().GetGirdIdx(false);
  board->OnClickDiceGeneral();
  ASSERT_TRUE(Wait([&] { return Board().GetGirdIdx(false) > before; }, 60 * 5)) << "the roll moved the token";
  const int landed = Board().GetGirdIdx(false);
  Json saved = Saved();
  EXPECT_EQ(saved.value("currentIdx", -1), landed);
  EXPECT_EQ(saved["recordList"].back(), landed);
  EXPECT_EQ(saved.value("countGeneral", -1), 3);
  ASSERT_TRUE(Wait([] { return !Orv::ViewManager::Instance().GetTouchMaskVisible() && !Showing<RichmanViewLogic>()->WalkRunning(); },
                   60 * 10))
      << "the walk lands and touch comes back";
  ClearQueue();  // the landing's reward screen

  // The gift pop-up's video adds double-dice time.
  Orv::NativeBridge::Instance().ads.rewardReady = true;
  board = Showing<RichmanViewLogic>();
  ASSERT_NE(board, nullptr);
  board->OnClickShop();
  Frames(60);
  RichmanGiftViewLogic* gifts = Showing<RichmanGiftViewLogic>();
  ASSERT_NE(gifts, nullptr);
  ASSERT_EQ(gifts->rows.size(), 3u);
  gifts->rows[0]->OnClickVideo();
  ASSERT_TRUE(Wait([] { return Gifts().GetDoubleDiceEndtime() > 0; }, 60 * 5)) << "the video paid";
  EXPECT_GT(Gifts().GetDoubleDiceEndtime(), 29 * 60);

  // The gold road through the store: the server's save holds it and the open board shows gold icons.
  RichmanGiftItemLogic* road = gifts->rows[1].Get();
  ASSERT_TRUE(road && road->giftShopVO) << "the gold road product";
  road->OnClickBuy();
  ASSERT_TRUE(Wait([] { return Gifts().HasGoldRoad(); }, 60 * 20)) << "the store and the server verified the order";
  ServerManager::Instance().SendServerVoToServer();  // the queued prefs leave with the next upload
  ASSERT_TRUE(Wait([&] {
    Json prefs = DeviceTestJson("/test/save");
    const std::string text = prefs.dump();
    return text.find("ServerKey_goldRoadID") != std::string::npos && text.find("5005") != std::string::npos;
  }, 60 * 10)) << "the server's save: " << DeviceTestJson("/test/save").dump();
  gifts->OnClickClose();
  Frames(60);
  bool goldShown = false;
  for (auto* item : Showing<RichmanViewLogic>()->MapTableView->GetAllTableItemList())
    if (auto* page = dynamic_cast<RichmanItemLogic*>(item))
      for (auto& [index, h] : page->mGridDic)
        if (RichmanMapCellLogic* cell = h.Get(); cell && cell->Data && cell->Data->isDouble && cell->ImgIcon->gameObject().activeSelf())
          goldShown = true;
  EXPECT_TRUE(goldShown) << "the open board shows the gold icons";

  // A reinstall of the event: the next start on the same account finds none of its local records.
  for (const char* key : {"USER_RichManGift", "KEY_RICHMAN_DATA", "USER_ACTIVITY_DATA1023"}) engine::PlayerPrefs::DeleteKey(key);
  engine::PlayerPrefs::Save();
  RestartEngine();
  SetAddresses();
  ToHomeLoggedIn();
  ASSERT_TRUE(Wait([] { return Board().CheckOpen(); }, 60 * 20));
  EXPECT_TRUE(Wait([] { return Gifts().HasGoldRoad(); }, 60 * 10)) << "the login brought the gold road back";
  EXPECT_EQ(Gifts().richManGiftVO.goldRoadPeriodID, "5005");
}

}  // namespace
}  // namespace yelvo::test
