// The level flow on the data pack's first levels: opening, event routing to the board and back to the
// wheel, the states from welcome to the ending, the win's progress step and saved records, the wait
// before the ending, the results hand-off and the level screen's listeners and back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "boot/UILOGO2Logic.h"
#include "boot/res/ResLoader.h"
#include "core/CallTrace.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/app/Screen.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "debug/robot/RobotPassLevelController.h"
#include "player/CsvDataCached.h"
#include "wordpuzzle/GamePlayType.h"
#include "engine/json/Json.h"
#include "engine/store/PlayerPrefs.h"
#include "home/GameSingleSettingViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "level/DrawingWordsState.h"
#include "level/FingerHintViewLogic.h"
#include "ui/FxEffectManager.h"
#include "level/GameStageSettingViewLogic.h"
#include "level/GameSettlementBase.h"
#include "engine/ui/RawImage.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "level/LevelTest.h"
#include "level/UICollectItemsPanel.h"
#include "minigames/wheel/WheelModel.h"
#include "level/MultipleLevelWelcomVideoState.h"
#include "level/TransitVideoState.h"
#include "player/EItemID.h"
#include "player/GameDataModel.h"
#include "results/ExtraWordAwardViewLogic.h"
#include "results/SuccessViewLogic.h"
#include "core/StaticDataManager.h"
#include "shop/IPiggyBankVO.h"
#include "shop/PiggyBankModel.h"
#include "shop/PiggyBankSettlementViewLogic.h"
#include "shop/ShopDataMode.h"
#include "player/ItemDataModel.h"
#include "seasonevents/PuzzlePassModel.h"
#include "support/OpenView.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/GeneralLetter.h"
#include "wordpuzzle/Plane.h"
#include "wordpuzzle/PlaneLogicData.h"
#include "wordpuzzle/RotateAndMoveGamePlay.h"
#include "wordpuzzle/StaticGameUIViewData.h"
#include "wordpuzzle/TouchWordVo.h"

namespace yelvo::test {
namespace {

using Ev = CustomEvent::EventTypeVal;
int Id(Ev e) { return static_cast<int>(e); }
GameDataModel& Progress() { return *ObjectManager::GetInstance().gameDataModel; }

template <class T>
int OpenViews() {
  int n = 0;
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (dynamic_cast<T*>(h.Get())) ++n;
  return n;
}

class LevelFlowTest : public LevelTest {};

// The screen as drawn now (canvases laid out first) by an offscreen renderer.
auto DrawNow(engine::SdlRenderer& renderer) {
  engine::Canvas::ForceUpdateCanvases();
  renderer.RenderFrame();
  return renderer.CaptureFrame();
}

// Draw order of two pictures: by the canvases they sort with, then within one canvas.
bool DrawnAfter(const engine::Graphic& a, const engine::Graphic& b) {
  const engine::Canvas* ca = engine::Canvas::Of(a.gameObject())->sortingRoot();
  const engine::Canvas* cb = engine::Canvas::Of(b.gameObject())->sortingRoot();
  if (ca != cb) {
    const auto roots = engine::Canvas::SortingRoots();
    return std::find(roots.begin(), roots.end(), ca) > std::find(roots.begin(), roots.end(), cb);
  }
  std::vector<engine::Graphic*> order;
  ca->GetGraphicsInDrawOrder(order);
  return std::find(order.begin(), order.end(), &a) > std::find(order.begin(), order.end(), &b);
}

// How much of `mark` (a letter or a "?") `cover` hides around `centre`: the screen drawn without both,
// with the mark only and with both; the mark's pixels are those it changes by more than `threshold`,
// and the hidden ones those that change again by more than `threshold` when `cover` is shown too.
struct Ink {
  int drawn = 0, hidden = 0;
};
Ink InkHiddenBy(engine::SdlRenderer& renderer, engine::GameObject& cover, engine::GameObject& mark,
                engine::Vector2 centre, int threshold) {
  auto shot = [&](bool showCover, bool showMark) {
    cover.SetActive(showCover);
    mark.SetActive(showMark);
    auto f = DrawNow(renderer);
    cover.SetActive(true);
    mark.SetActive(true);
    return f;
  };
  auto bare = shot(false, false), marked = shot(false, true), both = shot(true, true);
  Ink ink;
  if (!bare || !marked || !both) return ink;
  auto diff = [](engine::Color32 a, engine::Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); };
  for (int dy = -60; dy <= 60; ++dy)
    for (int dx = -60; dx <= 60; ++dx) {
      const int x = static_cast<int>(centre.x) + dx, y = static_cast<int>(centre.y) + dy;
      if (diff(bare->GetPixel32(x, y), marked->GetPixel32(x, y)) < threshold) continue;
      ++ink.drawn;
      if (diff(marked->GetPixel32(x, y), both->GetPixel32(x, y)) > threshold) ++ink.hidden;
    }
  return ink;
}

TEST_F(LevelFlowTest, OpeningReadsTheStageRowOfTheLineAndRunsWelcomeIntoDrawingWords) {
  Listen({Id(Ev::LockUI), Id(Ev::SwitchPlane), Id(Ev::LettersMove2Game), Id(Ev::ShowUISlider), Id(Ev::SwitchGameState),
          Id(Ev::UnLockUI)});
  Open(2);
  GameViewLogic* view = Board();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(view->stage, 2);
  ASSERT_NE(view->csvData, nullptr);
  EXPECT_EQ(view->csvData->word, "dog") << "the main line's page 1 of the current file set";
  ASSERT_EQ(view->m_planeList.size(), 1u);
  EXPECT_EQ(view->GetNowPlane(), view->m_planeList[0].Get());
  EXPECT_EQ(view->GetNowPlane()->gameObject().name(), "Plane_2");
  EXPECT_EQ(view->m_stageData->StageType, StageType::Single);
  EXPECT_EQ(LevelState(), StateType::DrawingWords);
  // The boards are built after the level screen opened (SwitchPlane comes from inside the opening).
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0], "41:");
  EXPECT_EQ(events[1], "38:") << "the welcome locks the screen once the boards exist";
  for (const char* e : {"66:", "67:", "65:", "39:"})
    EXPECT_NE(std::find(events.begin(), events.end(), e), events.end()) << e;
  EXPECT_FALSE(Screen()->m_isLock);
  EXPECT_TRUE(Progress().gameDataVO->welcomeFinish);
}

// A box filled before the board (kept from an earlier level) is paid out as drawing words begins;
// never to the level robot, never short of the target.
TEST_F(LevelFlowTest, DrawingWordsOpensTheExtraWordBoxWhenItIsFull) {
  Orv::GameDataVO& record = *Progress().gameDataVO;
  record.extraWordRewardNum = 0;
  record.extraWordTargetNum = 5;
  record.extraWordCount = 5;
  Open(2);
  ASSERT_EQ(LevelState(), StateType::DrawingWords);
  ExtraWordAwardViewLogic* award = OpenView<ExtraWordAwardViewLogic>();
  ASSERT_NE(award, nullptr) << "the full box opens with the board";
  ASSERT_EQ(award->Data->rewardList.size(), 1u);
  EXPECT_EQ(award->Data->rewardList[0].num, 10) << "the first tier of the pack's ExtraWordReward";
  const struct {
    int count;
    bool robot;
  } closed[] = {{4, false}, {5, true}};
  for (const auto& c : closed) {
    SCOPED_TRACE(c.count);
    Orv::EventManager::Instance().DispatchEvent(Ev::CLOSE_GAME);
    Orv::ViewManager::Instance().CloseAllView();
    Step(2);
    record.extraWordCount = c.count;
    RobotPassLevelController::IsAutoPassLevel = c.robot;
    Open(2);
    Until([&] { return LevelState() == StateType::DrawingWords; }, 5);
    ASSERT_EQ(LevelState(), StateType::DrawingWords);
    EXPECT_EQ(OpenView<ExtraWordAwardViewLogic>(), nullptr);
  }
  RobotPassLevelController::IsAutoPassLevel = false;
}

// After the bonus box's claim the panel fades out and the coins fly to the top bar's counter. A swipe
// started once the panel has gone is the player's next word, not lost under coins still flying.
TEST_F(LevelFlowTest, ASwipeOnceTheClaimedBoxHasGoneIsTaken) {
  Orv::GameDataVO& record = *Progress().gameDataVO;
  record.extraWordRewardNum = 0;
  record.extraWordTargetNum = 5;
  record.extraWordCount = 5;
  Orv::ViewManager::Instance().ShowView<TopUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false);
  Open(2);
  ExtraWordAwardViewLogic* award = OpenView<ExtraWordAwardViewLogic>();
  ASSERT_NE(award, nullptr);
  Until([&] { return award->claimBlueButton->interactable(); }, 5);
  ASSERT_TRUE(award->ContentBg.Get() && award->GrayBg.Get());
  const engine::Handle<ExtraWordAwardViewLogic> open(award);
  const int coins = ObjectManager::GetInstance().itemDataModel->GetItemNum(static_cast<int>(EItemID::Coin));
  award->OnClickClaim();
  Until([&] { return !open.Get() || engine::CanvasGroup::GroupAlpha(award->ContentBg->gameObject()) < 0.01f; }, 3);
  Step(2);
  ASSERT_NE(open.Get(), nullptr) << "the coins are still on their way";
  EXPECT_LT(engine::CanvasGroup::GroupAlpha(award->GrayBg->gameObject()), 0.01f) << "the board is dimmed with nothing over it";
  Listen({Id(Ev::ADDWORDTOGAME)});
  Swipe("dog");
  EXPECT_EQ(events.size(), 1u) << "the swipe after the panel went is taken";
  Until([&] { return !open.Get(); }, 6);
  EXPECT_EQ(open.Get(), nullptr) << "the pop-up closes when the coins have landed";
  EXPECT_EQ(ObjectManager::GetInstance().itemDataModel->GetItemNum(static_cast<int>(EItemID::Coin)), coins + 10);
  Step(50);
  Swipe("god");
  Until([] { return OpenView<SuccessViewLogic>() != nullptr; }, 8);
  EXPECT_NE(OpenView<SuccessViewLogic>(), nullptr) << "the close after the coins cuts no later word";
}

// A quick swipe, or a slow frame, brings several of the finger's points into one frame: the press has
// moved on before the frame sees it, or the finger crossed a letter between two points. Each letter the
// finger passed is taken, where it came down first.
TEST_F(LevelFlowTest, AQuickSwipeTakesEveryLetterItPassedWhateverTheFramesSaw) {
  Open(1);
  GameUIViewLogic* ui = Screen();
  ASSERT_NE(ui, nullptr);
  std::map<std::string, engine::Vector2> at;
  for (LetterObject* l : ui->LetterObjects)
    if (l) at[l->Name()] = engine::RectTransformUtility::WorldToScreenPoint(uiCamera, l->Obj()->transform().position());
  ASSERT_TRUE(at.contains("a") && at.contains("c") && at.contains("t"));
  using Frame = std::vector<std::pair<engine::Vector2, engine::TouchPhase>>;
  const auto B = engine::TouchPhase::Began, M = engine::TouchPhase::Moved, E = engine::TouchPhase::Ended;
  // A point beyond c on the line from a: the stretch from a to it crosses c between two reports.
  const engine::Vector2 pastC = at["c"] + (at["c"] - at["a"]) * 0.4f;
  const struct {
    const char* what;
    std::vector<Frame> frames;
  } cases[] = {
      {"the press and its first move in one frame", {{{at["a"], B}, {at["c"], M}}, {{at["t"], M}, {at["t"], E}}}},
      {"every move in one frame", {{{at["a"], B}}, {{at["c"], M}, {at["t"], M}}, {{at["t"], E}}}},
      {"a letter crossed between two reports", {{{at["a"], B}}, {{pastC, M}}, {{at["t"], M}}, {{at["t"], E}}}},
  };
  std::vector<std::string> words;
  Orv::EventManager::Instance().AddEventListener(
      Id(Ev::ADDWORDTOGAME),
      Orv::EventListener::Forever([&](int, const engine::EventData& d) { words.push_back(TouchWordVo::FromEventData(d).Word); },
                                  "QuickSwipe"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    words.clear();
    for (const Frame& f : c.frames) {
      for (const auto& [p, phase] : f) engine::Input::QueueTouch(0, p, phase);
      Step();
    }
    EXPECT_EQ(words, std::vector<std::string>{"act"});
  }
}

TEST_F(LevelFlowTest, ASwipedWordReachesTheBoardAndEachLandingLetterFinishesItsCell) {
  Open(1);
  Listen({Id(Ev::ADDWORDTOGAME), Id(Ev::UILetterFly2PlaneLetter), Id(Ev::RIGHTWORD)});
  Plane* board = Board()->GetNowPlane();
  Swipe("cat");
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].substr(0, 2), "1:");
  EXPECT_EQ(events[1].substr(0, 3), "51:") << "the board asks for the flight inside the word's dispatch";
  EXPECT_EQ(events[2].substr(0, 2), "2:");
  for (int i : {0, 1, 2}) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(board->CellAt(i)->IsFill);
    EXPECT_FALSE(board->CellAt(i)->letterImg->gameObject().activeSelf()) << "not before its letter lands";
  }
  Step(50);  // the last label lands at 0.5 + 0.05 x 2 s
  for (int i : {0, 1, 2}) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(board->CellAt(i)->letterImg->gameObject().activeSelf()) << "its letter landed";
  }
  EXPECT_FALSE(board->CellAt(4)->IsFill);
  // A word the board does not hold goes nowhere and breaks nothing.
  events.clear();
  engine::EventData vo = TouchWordVo({0, 1}, "", {}).ToEventData();
  Orv::EventManager::Instance().DispatchEvent(Ev::ADDWORDTOGAME, vo);
  EXPECT_EQ(events, std::vector<std::string>{"1:" + vo.ToString()});
}

TEST_F(LevelFlowTest, TheWinMovesTheLineOnStoresTheRecordsAndHandsOverToTheResults) {
  Open(1);
  Orv::CallTrace::Clear();
  WheelModel& wheel = *ObjectManager::GetInstance().wheelModel;
  wheel.wheelSaveData.LevelSpinTime = 2;  // in-level wheel spins of this level and its cool-down
  wheel.LastShowGameWheelBtnTime = 5;
  Swipe("cat");
  Step(50);
  Swipe("act");
  EXPECT_TRUE(Orv::ViewManager::Instance().touchMaskActive) << "touches blocked from the win";
  EXPECT_EQ(Progress().gameDataVO->stage, 2) << "the progress step comes with the win";
  nlohmann::ordered_json saved = nlohmann::ordered_json::parse(engine::PlayerPrefs::GetString("GAME_STAGE_DATA"));
  EXPECT_EQ(saved["stage"], 2);
  EXPECT_EQ(saved["level_id"], 2);
  EXPECT_EQ(engine::PlayerPrefs::GetString("levelid", ""), "");  // the server copy goes through server sync
  EXPECT_EQ(wheel.GetLevelWheelData().LevelSpinTime, 0) << "the next level may offer the wheel again";
  EXPECT_EQ(wheel.LastShowGameWheelBtnTime, 0);
  EXPECT_NE(engine::PlayerPrefs::GetString("LevelWheelData").find("\"LevelSpinTime\":0"), std::string::npos);
  for (const char* call : {"RobotPassLevelController.TryToWritePassLevelResult(1)",
                           "UserTagModel.AddTag(1)", "AnalyticsModel.StandardEvent_PassStage",
                           "PushNoticeModel.SetPopPassStageNum(False,1)"}) {
    const auto& calls = Orv::CallTrace::Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), call), calls.end()) << call;
  }
  // A single-board win without a combo row waits 1.5 s before the ending.
  EXPECT_FLOAT_EQ(DrawingWordsState::WaitFinishAnimTime, 1.5f);
  const float toEnding = Until([this] { return LevelState() == StateType::EndingVideo; }, 3);
  EXPECT_NEAR(toEnding, 1.5f, 0.05f);  // a timer starts counting on its second frame
  // The exit: 1.2 s, then the cells fall (0.02 x 6 + 0.8 s); the views close and the results open.
  EXPECT_TRUE(Screen()->isExitUI);
  const float toResults = Until([] { return OpenView<SuccessViewLogic>() != nullptr; }, 4);
  EXPECT_NEAR(toResults, 1.2f + 0.02f * 6 + 0.8f, 0.06f);
  EXPECT_EQ(Board(), nullptr);
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_FALSE(Orv::ViewManager::Instance().touchMaskActive);
  EXPECT_EQ(GameViewLogicData::Instance().m_stageData->m_NowPlaneData, nullptr) << "the running level is cleared";
}

// The board's squares rise in from below the screen when a level opens and fall out when it is won,
// passing the letter wheel's plate: they pass in front of it, drawn as they are, never washed out
// behind it.
TEST_F(LevelFlowTest, TheSquaresRiseAndFallInFrontOfTheLetterWheel) {
  auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
  if (!renderer) GTEST_SKIP() << "no offscreen renderer on this machine";
  auto draw = [&] { return DrawNow(*renderer); };
  auto screenAt = [&](engine::Vector3 world) { return engine::RectTransformUtility::WorldToScreenPoint(uiCamera, world); };
  // A point on the square's own tile, below its letter.
  auto onTile = [&](const GeneralLetter& c) {
    engine::Vector3 corners[4];
    static_cast<const engine::RectTransform&>(c.transform()).GetWorldCorners(corners);
    const engine::Vector2 low = screenAt(corners[0]), high = screenAt(corners[2]);
    return engine::Vector2{(low.x + high.x) / 2, low.y + (high.y - low.y) * 0.12f};
  };
  Open(1);
  Plane* board = Board()->GetNowPlane();
  ASSERT_NE(board, nullptr);
  engine::Transform* plate = Screen()->transform().Find("LetterPanelBg");
  ASSERT_NE(plate, nullptr);
  const engine::Vector2 centre = screenAt(plate->position());
  std::vector<GeneralLetter*> cells;
  for (const auto& h : board->GridObject)
    if (GeneralLetter* c = h.Get()) cells.push_back(c);
  ASSERT_FALSE(cells.empty());
  // Each square's tile as it stands on the board.
  std::map<GeneralLetter*, engine::Color32> own;
  auto remember = [&] {
    auto frame = draw();
    ASSERT_NE(frame, nullptr);
    for (GeneralLetter* c : cells) {
      const engine::Vector2 p = onTile(*c);
      own[c] = frame->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
    }
  };
  const engine::Graphic* plateImage = plate->gameObject().GetComponent<engine::Image>();
  ASSERT_NE(plateImage, nullptr);
  // Steps until squares stand over the plate and checks that they are drawn over it; with `asOnBoard`,
  // also that they look there as they did on the board.
  auto passInFront = [&](bool asOnBoard) {
    int seen = 0;
    Until([&] {
      std::vector<GeneralLetter*> over;
      for (GeneralLetter* c : cells) {
        const engine::Vector2 p = onTile(*c);
        if (std::hypot(p.x - centre.x, p.y - centre.y) < 110) over.push_back(c);
      }
      if (over.empty()) return false;
      for (GeneralLetter* c : over) {
        if (!c->BackImage.Get()) {
          ADD_FAILURE() << "a square without its tile";
          continue;
        }
        EXPECT_TRUE(DrawnAfter(*c->BackImage, *plateImage)) << c->ConfigData.Letter << " at " << c->Index
                                                            << " passes behind the plate";
        ++seen;
      }
      if (!asOnBoard) return true;
      auto frame = draw();
      for (GeneralLetter* c : over) {
        const engine::Vector2 p = onTile(*c);
        const engine::Color32 px = frame->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
        const engine::Color32 was = own[c];
        EXPECT_LT(std::abs(px.r - was.r) + std::abs(px.g - was.g) + std::abs(px.b - was.b), 30)
            << c->ConfigData.Letter << " at " << c->Index << " passes the plate as (" << int(px.r) << "," << int(px.g)
            << "," << int(px.b) << "), its tile is (" << int(was.r) << "," << int(was.g) << "," << int(was.b) << ")";
      }
      return true;
    }, 4, 0.01f);
    EXPECT_GT(seen, 0) << "squares passed the plate";
  };
  {
    SCOPED_TRACE("the rise at the start");
    for (GeneralLetter* c : cells) {
      engine::Vector3 p = c->transform().localPosition();
      p.y -= static_cast<float>(engine::Screen::height()) * 1.5f;
      c->transform().set_localPosition(p);
    }
    board->PlayLevelEnterAnim({});
    passInFront(false);  // the empty tiles are see-through: seen over the plate they look paler anyway
    Step(100);
    EXPECT_EQ(board->gameObject().GetComponent<engine::Canvas>(), nullptr)
        << "risen, the board draws with the level screen again";
  }
  {
    SCOPED_TRACE("the fall at the win");
    Swipe("cat");
    Step(50);
    Swipe("act");
    Until([this] { return LevelState() == StateType::EndingVideo; }, 3);
    remember();
    passInFront(true);
  }
  renderer.reset();
}

// A level opens behind the scene switch's curtains: its squares rise in while the curtains open and
// pass under them, however the board sorts them to pass in front of the letter wheel.
TEST_F(LevelFlowTest, TheSquaresRiseInUnderTheSceneSwitchsCurtains) {
  Open(1);
  Plane* board = Board()->GetNowPlane();
  ASSERT_NE(board, nullptr);
  std::vector<GeneralLetter*> cells;
  for (const auto& h : board->GridObject)
    if (GeneralLetter* c = h.Get()) cells.push_back(c);
  ASSERT_FALSE(cells.empty());
  // The swap behind the closed curtains starts the squares' rise, as opening the level does.
  UILOGO2Logic::Show(std::make_unique<ResLoader>(), engine::Action::Forever([&] {
    for (GeneralLetter* c : cells) {
      engine::Vector3 p = c->transform().localPosition();
      p.y -= static_cast<float>(engine::Screen::height()) * 1.5f;
      c->transform().set_localPosition(p);
    }
    board->PlayLevelEnterAnim({});
  }, "test.swap"), {});
  engine::GameObject* overlay = UILOGO2Logic::uiLogoModel.Get();
  ASSERT_NE(overlay, nullptr);
  std::vector<engine::Image*> curtains;
  for (const char* side : {"Left", "Right"})
    if (engine::Transform* t = overlay->transform().Find(side)) curtains.push_back(t->gameObject().GetComponent<engine::Image>());
  ASSERT_EQ(curtains.size(), 2u);
  int under = 0;
  Until([&] {
    if (!overlay->activeInHierarchy()) return true;
    for (GeneralLetter* c : cells) {
      const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(uiCamera, c->transform().position());
      for (engine::Image* curtain : curtains) {
        const auto& rect = static_cast<const engine::RectTransform&>(curtain->transform());
        if (!curtain->isActiveAndEnabled() || !engine::RectTransformUtility::RectangleContainsScreenPoint(rect, at, uiCamera))
          continue;
        ++under;
        EXPECT_TRUE(DrawnAfter(*curtain, *c->BackImage)) << c->ConfigData.Letter << " at " << c->Index << " is drawn over the "
                                                        << curtain->gameObject().name() << " curtain";
      }
    }
    return false;
  }, 4);
  EXPECT_GT(under, 0) << "squares rose behind the curtains";
}

TEST_F(LevelFlowTest, TheResultsAddTheSeasonPassItemOnlyBelowThePassesTopLevel) {
  Open(1);
  PuzzlePassModel& pass = *ObjectManager::GetInstance().puzzlePassModel;
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  pass.userPuzzlePassDataVO.puzzlePassID = 1;
  const int top = static_cast<int>(pass.GetPuzzlePassVOList().size());
  ASSERT_GT(top, 0) << "the data pack has a first season";
  const int piece = static_cast<int>(EItemID::Finger);
  pass.userPuzzlePassDataVO.puzzlePassCollectItem = ItemVO(piece, 3);
  for (bool atTop : {false, true}) {
    SCOPED_TRACE(atTop ? "at the top level" : "below it");
    pass.userPuzzlePassDataVO.userPuzzlePassLevel = atTop ? top : top - 1;
    pass.playIconCollectAnim = false;
    const int before = items.GetItemNum(piece);
    GameSettlementBase().DoMainLineGameOverLogic();
    SuccessViewLogic* results = OpenView<SuccessViewLogic>();
    ASSERT_NE(results, nullptr);
    ASSERT_NE(results->Data, nullptr);
    const auto& list = results->Data->rewardList;
    const bool listed = std::any_of(list.begin(), list.end(), [&](const ItemVO& i) { return i.id == piece && i.num == 3; });
    EXPECT_EQ(listed, !atTop);
    EXPECT_EQ(pass.playIconCollectAnim, !atTop);
    EXPECT_EQ(items.GetItemNum(piece) - before, atTop ? 0 : 3) << "granted with the results";
    Orv::ViewManager::Instance().CloseView(&results->gameObject(), false);
    Step(2);
  }
}

TEST_F(LevelFlowTest, TheResultsGoThroughThePiggyBankOnlyWhileItIsOpenAndNotFull) {
  Open(1);
  ShopDataMode& shop = *ObjectManager::GetInstance().shopDataModel;
  ASSERT_FALSE(shop.GetAllShopList().empty()) << "the data pack's catalogue";
  // One bank row of 100 to 300 coins on a product of the catalogue.
  IPiggyBankVO row;
  row.id = row.Id = 1;
  row.type = 1;
  row.userTag = "natural";
  row.StoreId = shop.GetAllShopList().front().id;
  row.RemainTime = 7200;
  row.Coefficient = 10;
  row.MinCollectCoin = 100;
  row.MaxCollectCoin = 300;
  StaticDataManager::GetInstance().PiggyBankList.list = {row};
  PiggyBankModel& bank = *ObjectManager::GetInstance().piggyBankModel;
  bank.conditionAttain = true;  // condition 6, as a player past it has it
  bank.InitModel();
  bank.userPiggyBankVO.isOpen = true;
  struct Case {
    const char* name;
    bool open;
    int coins;
    bool piggy;
  } cases[] = {{"open, room left", true, 299, true}, {"open and full", true, 300, false}, {"closed", false, 100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bank.userPiggyBankVO.isOpen = c.open;
    bank.userPiggyBankVO.CurPiggyBankCoin = c.coins;
    ASSERT_EQ(bank.judgePiggyBankOpen(), c.open);
    GameSettlementBase().DoMainLineGameOverLogic();
    auto* piggy = OpenView<PiggyBankSettlementViewLogic>();
    auto* results = OpenView<SuccessViewLogic>();
    EXPECT_EQ(piggy != nullptr, c.piggy);
    EXPECT_EQ(results != nullptr, !c.piggy) << "the plain results screen otherwise";
    if (piggy) {
      ASSERT_NE(piggy->Data, nullptr);
      ASSERT_NE(piggy->Data->successViewData, nullptr);
      EXPECT_FALSE(piggy->Data->successViewData->rewardList.empty()) << "the level's rewards ride along";
      Orv::ViewManager::Instance().CloseView(&piggy->gameObject(), false);
    }
    if (results) Orv::ViewManager::Instance().CloseView(&results->gameObject(), false);
    Step(2);
  }
}

TEST_F(LevelFlowTest, TheWaitBeforeTheEndingCountsWhatIsStillToShowUpToFourSeconds) {
  Open(1);
  Orv::GameDataVO& record = *Progress().gameDataVO;
  StageLogicData& level = *GameViewLogicData::Instance().m_stageData;
  auto combo = std::make_shared<GamePlayCsvData>();
  combo->gameplay_type = static_cast<int>(GamePlayType::GPT_COMBO_WORD);
  combo->ComboStarTab[2] = ItemVO(static_cast<int>(EItemID::ComboStar), 1);
  struct Case {
    const char* name;
    bool comboRow, payable, boxOpen, normalCombo;
    float wait;
  } cases[] = {
      {"no combo row", false, false, false, false, 1.5f},
      {"combo row, nothing to show", true, false, true, false, 2.0f},
      {"closed word box", true, false, false, false, 4.0f},
      {"everything at once is capped", true, true, false, true, 4.0f},
      {"a payable star", true, true, true, false, 4.0f},
  };
  auto* state = dynamic_cast<DrawingWordsState*>(Board()->m_stateMachine->GetCurState());
  ASSERT_NE(state, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    level.m_mainStage->comboPlayData = c.comboRow ? combo : nullptr;
    record.biggestCombo = c.payable ? 3 : 0;
    record.comboRewardCount = 0;
    record.openWordBox = c.boxOpen;
    level.m_NowPlaneData->NormalComboComplete = c.normalCombo;
    DrawingWordsState::WaitFinishAnimTime = 2;
    state->DelayAnimationToEndState(record, true, false);
    EXPECT_FLOAT_EQ(DrawingWordsState::WaitFinishAnimTime, c.wait);
    Orv::TimeManager::Instance().ClearSchedule(state);
  }
}

// Levels of locked words played as players met them, quickly, the last word while released letters
// may still travel: the trigger word last, or the locked words after their trigger, some letters
// opened by the lightning first. The level leaves the board only once the released letters stand on
// their squares and have glared, so the board the exit takes away is the solved one.
TEST_F(LevelFlowTest, ALevelWithLockedWordsEndsOnlyOnceTheReleasedLettersHaveArrivedAndGlared) {
  const struct {
    int stage;
    int lightning;                   // letters the lightning opens first
    std::vector<std::string> words;  // swiped in this order
  } levels[] = {{6, 0, {"rat", "tar", "art"}},
                {7, 0, {"god", "dog"}},
                {8, 0, {"tea", "eat", "ate"}},
                {8, 5, {"tea", "eat", "ate"}},
                {8, 5, {"eat", "ate", "tea"}}};
  for (const auto& l : levels) {
    SCOPED_TRACE(testing::Message() << "level " << l.stage << ", lightning " << l.lightning);
    Open(l.stage);
    ASSERT_EQ(LevelState(), StateType::DrawingWords);
    Plane* board = Board()->GetNowPlane();
    ASSERT_NE(board, nullptr);
    if (l.lightning > 0) {
      Board()->FillLetters(board->GetEmptyLetters(l.lightning, false), true, false);
      Step(10);
    }
    for (const std::string& w : l.words) {
      if (board->GetPlaneLogicData()->IsWin()) break;
      Swipe(w);
      Step(10);  // a quick player: the next word comes while the letters still fly
    }
    Until([this] { return LevelState() != StateType::DrawingWords; }, 12);
    ASSERT_EQ(LevelState(), StateType::EndingVideo) << "the level ends";
    ASSERT_EQ(Board()->GetNowPlane(), board);
    ASSERT_TRUE(board->GetPlaneLogicData()->IsWin());
    for (const auto& play : board->m_GamePlayList) {
      if (const auto* locked = dynamic_cast<const RotateAndMoveGamePlay*>(play.get())) {
        EXPECT_FALSE(locked->Settling()) << "no word travels or glares any more";
      }
    }
    const int width = board->GetPlaneLogicData()->StageConfig()->width;
    for (const auto& h : board->m_totalGridLetters) {
      GeneralLetter* c = h.Get();
      if (!c) continue;
      SCOPED_TRACE(c->gameObject().name());
      EXPECT_EQ(c->Index, c->ConfigData.RightColumn + c->ConfigData.RightRow * width) << "on its own square";
      const engine::Vector3 off = c->transform().localPosition() - board->GetGridPosition(c->Index);
      EXPECT_LT(std::hypot(off.x, off.y), 0.01f) << "standing there, not on its way";
      EXPECT_FALSE(c->m_isHalf) << "at full opacity";
    }
    // The results follow as for any level.
    Until([] { return OpenView<SuccessViewLogic>() != nullptr || OpenView<PiggyBankSettlementViewLogic>() != nullptr; }, 6);
    bool results = false;
    for (auto* v : {static_cast<Orv::BaseViewLogic*>(OpenView<SuccessViewLogic>()),
                    static_cast<Orv::BaseViewLogic*>(OpenView<PiggyBankSettlementViewLogic>())})
      if (v) {
        results = true;
        Orv::ViewManager::Instance().CloseView(&v->gameObject(), false);
      }
    EXPECT_TRUE(results);
    Step(2);
  }
}
// Every lock of a level wears the same dark frame until its trigger word is found, also in the levels
// that follow one whose locks opened: the frames come back from the effect pool, and one that had
// lit its lock light when its letters were released lit the lock of the next level from the start (an
// olive see-through square among the dark ones).
TEST_F(LevelFlowTest, EveryLockWearsTheDarkFrameUntilItsTriggerInTheLevelsThatFollowToo) {
  const struct {
    int stage;
    std::vector<std::string> words;
  } levels[] = {{6, {"rat", "tar", "art"}}, {7, {"god", "dog"}}, {8, {"tea", "eat", "ate"}}};
  for (const auto& l : levels) {
    SCOPED_TRACE(testing::Message() << "level " << l.stage);
    Open(l.stage);
    ASSERT_EQ(LevelState(), StateType::DrawingWords);
    Plane* board = Board()->GetNowPlane();
    ASSERT_NE(board, nullptr);
    int frames = 0;
    for (const auto& play : board->m_GamePlayList)
      if (const auto* locked = dynamic_cast<const RotateAndMoveGamePlay*>(play.get())) {
        std::vector<engine::GameObject*> dark;
        for (const auto& [trigger, list] : locked->lockFrameList)
          for (const auto& h : list) dark.push_back(h.Get());
        for (const std::string& word : locked->fillWordList)
          for (const auto& h : board->m_totalGridLetters)
            if (GeneralLetter* c = h.Get(); c && c->ConfigData.WordIndexTab.contains(word) && c->LitterKey.Get() &&
                                                c->LitterKey->name().starts_with("lock_frame_dark"))
              dark.push_back(c->LitterKey.Get());
        for (engine::GameObject* frame : dark) {
          ASSERT_NE(frame, nullptr);
          engine::Transform* light = frame->transform().Find("lock_frame");
          ASSERT_NE(light, nullptr) << frame->name();
          EXPECT_FALSE(light->gameObject().activeSelf()) << "frame " << frames << " lit before its trigger";
          ++frames;
        }
      }
    EXPECT_GT(frames, 0);
    for (const std::string& w : l.words) {
      Swipe(w);
      Step(150);
    }
    Until([this] { return LevelState() != StateType::DrawingWords; }, 12);
    Until([] { return OpenView<SuccessViewLogic>() != nullptr || OpenView<PiggyBankSettlementViewLogic>() != nullptr; }, 8);
    for (auto* v : {static_cast<Orv::BaseViewLogic*>(OpenView<SuccessViewLogic>()),
                    static_cast<Orv::BaseViewLogic*>(OpenView<PiggyBankSettlementViewLogic>())})
      if (v) Orv::ViewManager::Instance().CloseView(&v->gameObject(), false);
    Step(20);
  }
}


// A locked letter stands on its start square in a dark frame, and walks or turns to its square in a
// lit one: the frame rings the cell, whose own tile and letter are seen as they are, never through a
// tinted cover. Level 7's god, swiped before its trigger, shows its o and d on their start squares; on
// level 6 the released tar walks its a and r as the pale empty tiles they are.
TEST_F(LevelFlowTest, ALockedLettersFrameRingsItsCellAndHidesNeitherTileNorLetter) {
  auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
  if (!renderer) GTEST_SKIP() << "no offscreen renderer on this machine";
  auto draw = [&] { return DrawNow(*renderer); };
  auto centre = [&](const GeneralLetter& c) {
    return engine::RectTransformUtility::WorldToScreenPoint(uiCamera, c.transform().position());
  };
  // The letters of a locked word that wear its dark frame (the others carry a key or nothing).
  auto lockedCells = [&](Plane& board, const std::string& word) {
    std::vector<GeneralLetter*> out;
    for (GeneralLetter* c : board.FindWordLetters(word))
      if (c->LitterKey.Get() && c->LitterKey->name().starts_with("lock_frame_dark")) out.push_back(c);
    return out;
  };
  {
    SCOPED_TRACE("level 7, the locked word first");
    Open(7);
    Plane* board = Board()->GetNowPlane();
    ASSERT_NE(board, nullptr);
    Swipe("god");
    Step(100);  // the letters have landed
    const std::vector<GeneralLetter*> cells = lockedCells(*board, "god");
    ASSERT_EQ(cells.size(), 2u) << "its o and d wait in their frames";
    auto frame = draw();
    ASSERT_NE(frame, nullptr);
    for (GeneralLetter* c : cells) {
      ASSERT_TRUE(c->IsFill);
      const engine::Vector2 p = centre(*c);
      int brightest = 0;  // the glyph's white face somewhere in the middle of the cell
      for (int dy = -30; dy <= 30; dy += 2)
        for (int dx = -30; dx <= 30; dx += 2) {
          const engine::Color32 px = frame->GetPixel32(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy);
          brightest = std::max(brightest, px.r + px.g + px.b);
        }
      EXPECT_GT(brightest, 3 * 225) << c->ConfigData.Letter << ": the letter is drawn as itself";
    }
  }
  TearDown();
  SetUp();
  renderer = engine::SdlRenderer::Offscreen(640, 1136);
  ASSERT_NE(renderer, nullptr);
  {
    SCOPED_TRACE("level 6, the released word on its way");
    Open(6);
    Plane* board = Board()->GetNowPlane();
    ASSERT_NE(board, nullptr);
    const std::vector<GeneralLetter*> cells = lockedCells(*board, "tar");
    ASSERT_EQ(cells.size(), 2u);
    GeneralLetter* open = board->FindLetter("r", 0, "rat");  // an empty tile, to compare with
    ASSERT_NE(open, nullptr);
    auto before = draw();
    ASSERT_NE(before, nullptr);
    const engine::Vector2 o = centre(*open);
    const engine::Color32 tile = before->GetPixel32(static_cast<int>(o.x) + 30, static_cast<int>(o.y) + 30);
    for (GeneralLetter* c : cells) {
      const engine::Vector2 p = centre(*c);
      const engine::Color32 px = before->GetPixel32(static_cast<int>(p.x) + 30, static_cast<int>(p.y) + 30);
      EXPECT_LT(std::abs(px.r - tile.r) + std::abs(px.g - tile.g) + std::abs(px.b - tile.b), 40)
          << c->ConfigData.Letter << " waits as an empty tile in its frame";
    }
    for (const char* w : {"rat", "art"}) {
      Swipe(w);
      Step(60);
    }
    // The walk: 1.9 s after art, each letter rests, then steps along its trace.
    int seen = 0;
    Until([&] {
      const bool walking = std::any_of(cells.begin(), cells.end(), [&](GeneralLetter* c) {
        const engine::Vector3 off = c->transform().localPosition() - board->GetGridPosition(c->Index);
        return std::hypot(off.x, off.y) > 20;
      });
      if (!walking || seen > 0) return seen > 0;
      auto frame = draw();
      for (GeneralLetter* c : cells) {
        const engine::Vector2 p = centre(*c);
        const engine::Color32 px = frame->GetPixel32(static_cast<int>(p.x) + 30, static_cast<int>(p.y) + 30);
        EXPECT_LT(std::abs(px.r - tile.r) + std::abs(px.g - tile.g) + std::abs(px.b - tile.b), 40)
            << c->ConfigData.Letter << " walks as its own tile (" << int(px.r) << "," << int(px.g) << "," << int(px.b) << ")";
      }
      ++seen;
      return true;
    }, 4);
    EXPECT_GT(seen, 0) << "the released letters walked";
  }
  renderer.reset();
}

// The finger's pick screen lays a copy over every empty cell; a cell of a trigger word carries a key
// that reaches past its edge. The copy shows that key whole where the board shows it, and the copies'
// keys go back to the pool when the screen closes.
TEST_F(LevelFlowTest, TheFingersCopyOfAKeyedCellShowsTheKeyWhole) {
  auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
  if (!renderer) GTEST_SKIP() << "no offscreen renderer on this machine";
  Open(6);
  Plane* board = Board()->GetNowPlane();
  ASSERT_NE(board, nullptr);
  const auto* pool = &Orv::FxEffectManager::Instance();
  Orv::EventManager::Instance().DispatchEvent(Ev::ON_CLICK_FINGER, true);
  Step();
  FingerHintViewLogic* pick = OpenView<FingerHintViewLogic>();
  ASSERT_NE(pick, nullptr);
  auto frame = DrawNow(*renderer);
  ASSERT_NE(frame, nullptr);
  auto gold = [](engine::Color32 px) { return px.r > 180 && px.g > 110 && px.b < 110 && px.r > px.b + 90; };
  int keyed = 0;
  for (const auto& h : pick->Data->letters) {
    GeneralLetter* cell = h.Get();
    ASSERT_NE(cell, nullptr);
    engine::GameObject* key = cell->LitterKey.Get();
    if (!key || !key->name().starts_with("Effect_ui_key_min")) continue;
    ++keyed;
    const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(uiCamera, key->transform().position());
    int goldSeen = 0;
    for (int dy = -14; dy <= 14; ++dy)
      for (int dx = -14; dx <= 14; ++dx)
        if (gold(frame->GetPixel32(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy))) ++goldSeen;
    EXPECT_GT(goldSeen, 40) << "the key of the " << cell->ConfigData.Letter << " at " << cell->Index
                            << " shows on its copy (" << goldSeen << " gold pixels)";
  }
  EXPECT_GT(keyed, 0) << "level 6 has empty cells with keys";
  // Each copy's "?" is drawn over its key: the mark's ink reads the same with and without the key.
  int marked = 0;
  for (const auto& h : pick->keyFx) {
    engine::GameObject* key = h.Get();
    ASSERT_NE(key, nullptr);
    if (!key->name().starts_with("Effect_ui_key_min")) continue;  // a lock frame
    GeneralLetter* copy = key->GetComponentInParent<GeneralLetter>();
    ASSERT_NE(copy, nullptr);
    engine::Image* mark = copy->WenhaoImg.Get();
    if (!mark || !mark->gameObject().activeSelf()) continue;
    ++marked;
    const engine::Vector2 c = engine::RectTransformUtility::WorldToScreenPoint(uiCamera, copy->transform().position());
    const Ink ink = InkHiddenBy(*renderer, *key, mark->gameObject(), c, 40);  // its dark outline too
    EXPECT_GT(ink.drawn, 100) << "the copy's \"?\" at " << copy->Index << " is drawn";
    EXPECT_LT(ink.hidden, 10) << ink.hidden << " of the \"?\"'s " << ink.drawn << " pixels at " << copy->Index
                              << " are hidden by the key";
    // The key sits at the corner, clear of the "?": the pixels alone would pass a key drawn last.
    const engine::Image* keyImage = key->GetComponent<engine::Image>();
    ASSERT_NE(keyImage, nullptr);
    EXPECT_TRUE(DrawnOver(*mark, *keyImage)) << "the copy's \"?\" at " << copy->Index << " over its key";
  }
  EXPECT_EQ(marked, keyed) << "every keyed copy shows its \"?\"";
  Orv::ViewManager::Instance().CloseView(&pick->gameObject(), false);
  Step();
  EXPECT_GE(pool->IdleCount("Effect_ui_key_min"), keyed) << "the copies' keys are back in the pool";
  renderer.reset();
}

// A trigger word's letter that a booster or a crossing word opens before the word is complete keeps
// its key, at the cell's corner: the letter is drawn over the key, never the key over the letter. The
// ink of each opened glyph (the pixels the letter changes) is drawn the same with and without the key.
enum class Booster { Finger, Bulb, Lightning, Word };
struct KeyedOpening {
  const char* name;
  int level;
  Booster booster;
};

std::vector<GeneralLetter*> KeyedCells(Plane& board, bool filled) {
  std::vector<GeneralLetter*> out;
  for (const auto& h : board.GridObject)
    if (GeneralLetter* c = h.Get(); c && c->IsFill == filled && c->LitterKey.Get() && c->LitterKey->name().starts_with("Effect_ui_key_min"))
      out.push_back(c);
  return out;
}

FingerHintViewLogic* FingerPick() {
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<FingerHintViewLogic*>(h.Get())) return v;
  return nullptr;
}

class KeyUnderTheLetterTest : public LevelTest, public ::testing::WithParamInterface<KeyedOpening> {
 protected:
  void TapAt(const engine::Transform& t) {
    const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(uiCamera, t.position());
    engine::Input::QueueTouch(0, at, engine::TouchPhase::Began);
    Step();
    engine::Input::QueueTouch(0, at, engine::TouchPhase::Ended);
    Step();
  }
  // Opens a keyed cell's letter (or more) as the player's booster does.
  void OpenWith(Booster booster, Plane& board) {
    auto& bus = Orv::EventManager::Instance();
    switch (booster) {
      case Booster::Finger: {  // an advert finger, picked on the copy of the first empty keyed cell
        GeneralLetter* cell = KeyedCells(board, false).front();
        bus.DispatchEvent(Ev::ON_CLICK_FINGER, true);
        Step();
        FingerHintViewLogic* pick = FingerPick();
        ASSERT_NE(pick, nullptr) << "the picker opens";
        for (const auto& h : pick->letterBoxes)
          if (h.Get() && h->Index == cell->Index) return TapAt(h->transform());
        FAIL() << "the keyed cell is offered";
      }
      case Booster::Bulb:
        bus.DispatchEvent(Ev::ON_CLICK_TIP, 1);
        return;
      case Booster::Lightning: {  // tea is level 8's trigger: its t and a, as the lightning opened them
        std::vector<GeneralLetter*> keyed = board.FindWordLetters("tea");
        ASSERT_EQ(keyed.size(), 3u);
        keyed.erase(keyed.begin() + 1);
        Board()->FillLetters(keyed, false, false);
        return;
      }
      case Booster::Word:  // rat crosses level 6's trigger word at its a; the swiped letters fly there
        Swipe("rat");
        return;
    }
  }
};

TEST_P(KeyUnderTheLetterTest, AnOpenedLetterOfATriggerWordIsDrawnOverItsKey) {
  auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
  if (!renderer) GTEST_SKIP() << "no offscreen renderer on this machine";
  Open(GetParam().level);
  Plane* board = Board()->GetNowPlane();
  ASSERT_NE(board, nullptr);
  Step(30);  // the cells stand still on their squares
  ASSERT_FALSE(KeyedCells(*board, false).empty()) << "the level has keyed cells";
  OpenWith(GetParam().booster, *board);
  if (HasFatalFailure()) return;
  Step(100);  // the letters have landed
  const std::vector<GeneralLetter*> opened = KeyedCells(*board, true);
  ASSERT_FALSE(opened.empty()) << "the booster opened a keyed cell";
  for (GeneralLetter* cell : opened) {
    SCOPED_TRACE(cell->ConfigData.Letter);
    engine::GameObject* key = cell->LitterKey.Get();
    engine::Image* glyph = cell->letterImg.Get();
    ASSERT_NE(glyph, nullptr);
    ASSERT_TRUE(glyph->gameObject().activeSelf()) << "the opened letter shows";
    const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(uiCamera, cell->transform().position());
    // The glyph's solid pixels (its soft rim blends with what is under it).
    const Ink ink = InkHiddenBy(*renderer, *key, glyph->gameObject(), at, 120);
    EXPECT_GT(ink.drawn, 200) << "the glyph is drawn";
    EXPECT_LT(ink.hidden, 10) << ink.hidden << " of the glyph's " << ink.drawn << " pixels are hidden by the key";
    const engine::Image* keyImage = key->GetComponent<engine::Image>();
    ASSERT_NE(keyImage, nullptr);
    EXPECT_TRUE(DrawnOver(*glyph, *keyImage)) << "the opened letter over its key";
  }
  renderer.reset();
}

const KeyedOpening kKeyedOpenings[] = {
    {"Level6Finger", 6, Booster::Finger},
    {"Level7Bulb", 7, Booster::Bulb},
    {"Level8Lightning", 8, Booster::Lightning},
    {"Level6Word", 6, Booster::Word},
};
INSTANTIATE_TEST_SUITE_P(Boosters, KeyUnderTheLetterTest, ::testing::ValuesIn(kKeyedOpenings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelFlowTest, AMultiBoardStageTargetsBoardsLeftAndEndsAfterItsLastBoard) {
  Open(1);
  Orv::GameDataVO& record = *Progress().gameDataVO;
  StateMachine machine(Board());
  auto welcome = std::make_unique<MultipleLevelWelcomVideoState>(&machine);
  MultipleLevelWelcomVideoState* w = welcome.get();
  machine.AddState(std::move(welcome));
  auto transit = std::make_unique<TransitVideoState>(&machine);
  machine.AddState(std::move(transit));
  machine.AddState(std::make_unique<DrawingWordsState>(&machine));
  struct Ending : State {
    explicit Ending(StateMachine* m) : State(m) { m_Type = StateType::EndingVideo; }
    void OnEnter() override {}
    void OnLeave() override {}
    void OnDestroy() override {}
  };
  machine.AddState(std::make_unique<Ending>(&machine));
  // A stage row of three boards in the running stage file.
  auto row = CsvDataCached::GetCsvLineData<GameCsvData>(Progress().stageFileName() + "_1", record.stage);
  ASSERT_NE(row, nullptr);
  auto multi = std::make_shared<GamePlayCsvData>();
  multi->gameplay_type = static_cast<int>(GamePlayType::GPT_MULTI_LEVEL_Tile);
  multi->LevelList = {3, 2, 1};
  const auto keep = row->GamePlayList;
  row->GamePlayList.push_back(multi);
  for (int g : {0, 1, 2}) {
    SCOPED_TRACE(g);
    record.gameIndex = g;
    record.welcomeFinish = g > 0;
    machine.ChangeState(StateType::WelcomeVideo);
    EXPECT_EQ(w->m_targetIndex, 3 - 1 - g);
    machine.ChangeState(StateType::DrawingWords);
  }
  record.gameIndex = 0;  // the last board was won: the line already points at the next stage
  machine.ChangeState(StateType::TransitVideo);
  EXPECT_NEAR(Until([&] { return machine.GetCurStateType() == StateType::EndingVideo; }, 2), 0.5f, 0.03f);
  row->GamePlayList = keep;
  machine.OnDestroy();
}

TEST_F(LevelFlowTest, TheLevelScreenListensToItsEventsAndDropsThemWhenItCloses) {
  Open(1);
  GameUIViewLogic* ui = Screen();
  ASSERT_NE(ui, nullptr);
  for (int tag : {Id(Ev::GAMEUIVIEW_UPDATE), Id(Ev::UILetterFly2PlaneLetter), Id(Ev::PlayErrorWordAni),
                  Id(Ev::PlayExistWordAni), Id(Ev::BAN_OPERTION), Id(Ev::LockUI), Id(Ev::UnLockUI),
                  Id(Ev::ShowCurLevelInfo), Id(Ev::ShowLevelText), Id(Ev::SwitchPanel_UIAnimatin), Id(Ev::OnFillLetter),
                  Id(Ev::ChangeDogAnim), Id(Ev::ShakeTishiBtn), Id(Ev::ShowUISlider), Id(Ev::PlayUIExitAnim),
                  Id(Ev::CLOSE_GAME), Id(Ev::PlayLevelEndAnim), static_cast<int>(UserEventType::ENTER_STAGE),
                  static_cast<int>(UserEventType::UPDATE_EXTRAWORD_INFO), static_cast<int>(UserEventType::PLAY_GUIDE),
                  Id(Ev::ShowFanMap), Id(Ev::ShowFanTile), Id(Ev::UIFanRotate), Id(Ev::ShowOneFanTile),
                  Id(Ev::FinishOneFanTile), Id(Ev::SetTargetFan), Id(Ev::ShowCubeMap)}) {
    SCOPED_TRACE(tag);
    EXPECT_TRUE(ui->HasListener(tag));
  }
  GameViewLogic* board = Board();
  for (int tag : {Id(Ev::ADDWORDTOGAME), Id(Ev::CLOSE_GAME), Id(Ev::SwitchPlane), Id(Ev::SwitchGameState),
                  Id(Ev::LettersMove2Game), Id(Ev::CheckHidePlane), Id(Ev::ON_CLICK_TIP), Id(Ev::ON_CLICK_LIGHTNING),
                  Id(Ev::ON_CLICK_FINGER), Id(Ev::FillGroupLetters), Id(Ev::BoxFlyItem2Letter),
                  Id(Ev::LetterPlayRocketFx), Id(Ev::RefreshLetterAlpha), Id(Ev::CheckCreateComboWord),
                  Id(Ev::UnScheduleLastWord), Id(Ev::OnChallengeScoreFly)})
    EXPECT_TRUE(board->HasListener(tag)) << tag;
  Orv::EventManager::Instance().DispatchEvent(Ev::CLOSE_GAME);
  Step(2);
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_EQ(Board(), nullptr);
  // Events after the level closed find no view and fail nothing.
  Orv::EventManager::Instance().DispatchEvent(Ev::ADDWORDTOGAME, TouchWordVo({0}, "cat", {}).ToEventData());
  Orv::EventManager::Instance().DispatchEvent(Ev::LevelWin);
}

TEST_F(LevelFlowTest, TheBackKeyOpensTheSettingsOnlyWhileTheSettingsButtonShows) {
  Open(2);
  GameUIViewLogic* ui = Screen();
  ASSERT_NE(ui, nullptr);
  EXPECT_TRUE(ui->Set->activeSelf()) << "after the first stage the settings button shows";
  EXPECT_FALSE(ui->ComboView()->gameObject().activeSelf()) << "stage 2 has no combo row, so no combo bar";
  EXPECT_EQ(ui->LevelNumLab->text, "2");
  EXPECT_TRUE(ui->OnBackPressed());
  EXPECT_EQ(OpenViews<GameStageSettingViewLogic>(), 1);
  ui->isDrawingLetter = true;  // a swipe in progress
  EXPECT_TRUE(ui->OnBackPressed());
  EXPECT_EQ(OpenViews<GameStageSettingViewLogic>(), 1);
  ui->isDrawingLetter = false;
  // The word-game-only build has its own settings pop-up, without the level's way home.
  GameConst::GAME_TYPE = GameConstType::SUB;
  EXPECT_TRUE(ui->OnBackPressed());
  EXPECT_EQ(OpenViews<GameSingleSettingViewLogic>(), 1);
  EXPECT_EQ(OpenViews<GameStageSettingViewLogic>(), 1);
  GameConst::GAME_TYPE = GameConstType::MAIN;
  ui->PlayExitAnim(0, {});
  EXPECT_FALSE(ui->Set->activeSelf());
  EXPECT_TRUE(ui->OnBackPressed()) << "consumed even while nothing opens";
  EXPECT_EQ(OpenViews<GameStageSettingViewLogic>(), 1);
}

TEST_F(LevelFlowTest, TheFirstStageHidesTheSettingsCaptionShuffleAndExtraWordButtons) {
  Open(1);
  GameUIViewLogic* ui = Screen();
  ASSERT_NE(ui, nullptr);
  EXPECT_FALSE(ui->Set->activeSelf());
  EXPECT_FALSE(ui->levelLb->gameObject().activeSelf());
  EXPECT_FALSE(ui->Shuaxin->activeSelf());
  EXPECT_FALSE(ui->Xingxing->activeSelf());
  ASSERT_NE(ui->ComboView(), nullptr);
  EXPECT_FALSE(ui->ComboView()->gameObject().activeSelf()) << "no combo bar on the first stage";
  Orv::CallTrace::Clear();
  EXPECT_TRUE(ui->OnBackPressed());
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("GameStageSettingViewLogic").empty());
}

// Where the stage label's letters are drawn, across the title pill: 0 its left edge, 1 its right.
static std::pair<float, float> LabelSpanInPill(const engine::Text& label) {
  const engine::TextLayout& laid = label.GetLayout();
  float left = 1e9f, right = -1e9f;
  for (const engine::TextRun& run : laid.runs) {
    left = std::min(left, run.rect.x);
    right = std::max(right, run.rect.x + run.rect.width);
  }
  const engine::Transform* pill = label.transform().parent();
  const auto* box = pill ? dynamic_cast<const engine::RectTransform*>(pill) : nullptr;
  if (!box || laid.runs.empty()) return {-1, -1};
  engine::Vector3 corners[4];
  box->GetWorldCorners(corners);
  const float x0 = corners[0].x, width = corners[2].x - corners[0].x;
  const auto at = [&](float x) { return (label.transform().TransformPoint({x, 0, 0}).x - x0) / width; };
  return {at(left), at(right)};
}

// The stage label stands in the middle of the title pill whenever the "Level" caption is hidden: on the
// first stage from the start, on any other stage once the board closes.
TEST_F(LevelFlowTest, TheStageLabelAloneStandsInTheMiddleOfTheTitlePill) {
  for (const int stage : {1, 10}) {
    SCOPED_TRACE(stage);
    Open(stage);
    GameUIViewLogic* ui = Screen();
    ASSERT_NE(ui, nullptr);
    ui->UpdateStageLbView(stage);
    if (stage != 1) {
      ASSERT_TRUE(ui->levelLb->gameObject().activeSelf());
      const auto [left, right] = LabelSpanInPill(*ui->LevelNumLab);
      EXPECT_GT(left, 0.5f) << "beside the caption the number stands right of the middle";
      ui->PlayExitAnim(0, {});
      EXPECT_FALSE(ui->levelLb->gameObject().activeSelf());
    }
    EXPECT_EQ(ui->LevelNumLab->text, std::to_string(stage));
    const auto [left, right] = LabelSpanInPill(*ui->LevelNumLab);
    ASSERT_LT(left, right);
    EXPECT_NEAR((left + right) / 2, 0.5f, 0.01f) << "drawn from " << left << " to " << right;
    Orv::EventManager::Instance().DispatchEvent(Ev::CLOSE_GAME);
    Step(2);
  }
}

// The combo bar stands only over a stage whose row has a combo row: stage 3 has one, stage 8 none.
// Off the first main-line stage the shuffle and the extra-word buttons stand, and the combo bar over a
// stage with a combo row (stage 8 has none); the frame takes its lightning widget and the editor's choices.
TEST_F(LevelFlowTest, TheComboBarStandsOnlyOverAStageWithAComboRow) {
  struct Case {
    int stage;
    bool comboRow, bar, buttons;
  } cases[] = {{1, false, false, false}, {8, false, false, true}, {3, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    Open(c.stage);
    GameUIViewLogic* ui = Screen();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->ComboView(), nullptr);
    const auto& row = GameViewLogicData::Instance().m_stageData->GetMainStage();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->comboPlayData != nullptr, c.comboRow) << "the data pack's stage rows";
    EXPECT_EQ(ui->ComboView()->gameObject().activeSelf(), c.bar);
    EXPECT_EQ(ui->Shuaxin->activeSelf(), c.buttons);
    EXPECT_EQ(ui->Xingxing->activeSelf(), c.buttons);
    ASSERT_NE(ui->Shandian.Get(), nullptr);
    EXPECT_EQ(ui->m_shandianBtnLogic.Get(), ui->Shandian->GetComponent<GameButtonLogic>());
    EXPECT_NE(ui->m_shandianBtnLogic.Get(), nullptr);
    EXPECT_EQ(ui->m_editLevelTypeList,
              (std::vector<std::string>{"选择编辑类型", "编辑移动旋转", "编辑多关卡", "编辑元素收集"}));
    EXPECT_EQ(Orv::EventManager::Instance().ListenerCount(Id(Ev::ComboBox_AddItem)), 1) << "the screen listens";
    Orv::ViewManager::Instance().CloseAllView();
  }
}

TEST_F(LevelFlowTest, TheLockMaskAndTheSubLevelCounterFollowTheBoards) {
  Open(1);
  GameUIViewLogic* ui = Screen();
  StageLogicData& level = *GameViewLogicData::Instance().m_stageData;
  engine::GameObject* counter = &ui->LevelFinishText->transform().parent()->gameObject();
  Orv::EventManager::Instance().DispatchEvent(Ev::LockUI);
  EXPECT_TRUE(ui->MaskUI->activeSelf());
  EXPECT_FALSE(counter->activeSelf()) << "a single-board stage shows no counter";
  // Three boards: the counter counts the boards left, the label ends in the same number.
  auto a = std::make_shared<GameCsvData>(*level.m_mainStage);
  auto b = std::make_shared<GameCsvData>(*level.m_mainStage);
  auto c = std::make_shared<GameCsvData>(*level.m_mainStage);
  a->stage = 101, b->stage = 102, c->stage = 103;
  a->level_id = 57;
  a->extraStageList = {102, 103};
  level.Init({a, b, c}, a, a);
  level.StageType = StageType::Multiple_Tile;
  for (int i : {0, 1, 2}) {
    SCOPED_TRACE(i);
    level.RefreshCurStage(101 + i);
    Orv::EventManager::Instance().DispatchEvent(Ev::LockUI);
    EXPECT_EQ(ui->LevelFinishText->text, std::to_string(3 - i) + "/3");
    EXPECT_EQ(ui->StageLabel(), "57-" + std::to_string(3 - i));
  }
  Orv::EventManager::Instance().DispatchEvent(Ev::UnLockUI);
  EXPECT_FALSE(ui->MaskUI->activeSelf());
  EXPECT_FALSE(ui->m_isLock);
  level.Clear();
}

TEST_F(LevelFlowTest, TheCubeMapShowsThePictureItIsGivenAndDrawsTheFlyingLetters) {
  Open(1);
  GameUIViewLogic* ui = Screen();
  ASSERT_NE(ui, nullptr);
  engine::RawImage* map = ui->CubeMap.Get();
  ASSERT_NE(map, nullptr) << "the layout carries the cube map";
  EXPECT_FALSE(map->gameObject().activeSelf());
  engine::GameObject& source = engine::GameObject::Create("CubeCapture");
  auto& picture = source.AddComponent<engine::RawImage>();
  picture.texture = std::make_shared<engine::Texture>(8, 8, "cube");
  Orv::EventManager::Instance().DispatchEvent(Ev::ShowCubeMap, &picture);
  EXPECT_TRUE(map->gameObject().activeSelf());
  EXPECT_EQ(map->texture, picture.texture);
  EXPECT_EQ(StaticGameUIViewData::Instance().LetterFlyPosition, map->transform().position());
}

TEST_F(LevelFlowTest, TheFanEventsDriveTheFanMapOfTheLevelScreen) {
  Open(1);
  GameUIViewLogic* ui = Screen();
  ASSERT_NE(ui, nullptr);
  FanMap* fan = ui->FanMap.Get();
  ASSERT_NE(fan, nullptr) << "the layout carries the fan map";
  ASSERT_GE(fan->FanList.size(), 4u);
  EXPECT_FALSE(fan->gameObject().activeSelf()) << "hidden outside fan stages";
  StageLogicData& level = *GameViewLogicData::Instance().m_stageData;
  std::vector<std::shared_ptr<GameCsvData>> rows;
  for (int i = 0; i < 4; ++i) {
    rows.push_back(std::make_shared<GameCsvData>(*level.m_mainStage));
    rows.back()->stage = 201 + i;
  }
  level.Init(rows, rows[0], rows[0]);
  level.StageType = StageType::Multiple_Fan;
  const auto raise = [](Ev e, const engine::EventData& d = {}) { Orv::EventManager::Instance().DispatchEvent(e, d); };
  const auto degrees = [](const engine::Transform& t) { return std::fmod(t.localEulerAngles().z + 720.0f, 360.0f); };
  const auto colour = [fan](size_t i) { return fan->FanList[i]->color; };
  engine::Transform& bg = fan->BgImage->transform();

  raise(Ev::ShowFanMap, 4);
  EXPECT_TRUE(fan->gameObject().activeInHierarchy());
  EXPECT_EQ(StaticGameUIViewData::Instance().LetterFlyPosition, fan->transform().position()) << "letters fly to the map";
  for (size_t i = 0; i < fan->FanList.size(); ++i) EXPECT_EQ(fan->FanList[i]->gameObject().activeSelf(), i < 4) << i;
  EXPECT_FLOAT_EQ(fan->FanList[0]->fillAmount(), 0.25f);

  raise(Ev::SetTargetFan, 1);
  EXPECT_NEAR(degrees(bg), 180, 0.01f) << "-(1 + 1) x 90";
  EXPECT_EQ(colour(0), fan->m_finishColor);
  EXPECT_EQ(colour(1), FanMap::kCurrentColor);

  Progress().gameDataVO->welcomeFinish = false;
  raise(Ev::UIFanRotate, 0.5f);
  Step(30);
  EXPECT_NEAR(degrees(bg), 270, 0.5f) << "one sector on, forwards during the welcome";
  Progress().gameDataVO->welcomeFinish = true;
  raise(Ev::UIFanRotate, 0.5f);
  Step(30);
  EXPECT_NEAR(degrees(bg), 180, 0.5f) << "backwards once the welcome is over";

  raise(Ev::FinishOneFanTile);
  EXPECT_EQ(colour(1), fan->m_finishColor);
  raise(Ev::ShowOneFanTile, 2);
  EXPECT_EQ(colour(2), FanMap::kCurrentColor);
  raise(Ev::ShowFanTile, 3);
  EXPECT_EQ(colour(3), fan->m_finishColor);
  EXPECT_NEAR(degrees(bg), 270, 0.01f) << "the board in front turns the disc one sector";
  level.Clear();
}

// Stage 5 plays a combo-word row whose box waits at combo 1. The delayed opening sets the bar up once
// the board exists: it makes the box, and the level's 1008 goal flies onto that box.
TEST_F(LevelFlowTest, TheDelayedOpeningMakesTheComboBoxAndTheComboGoalLandsOnIt) {
  Open(5);
  ASSERT_EQ(LevelState(), StateType::DrawingWords);
  GameUIViewLogic* ui = Screen();
  ASSERT_NE(ui, nullptr);
  ComboViewLogic* bar = ui->ComboView();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->initCombo) << "InitComboStar ran";
  engine::GameObject* box = bar->ComboBox.Get();
  ASSERT_NE(box, nullptr) << "no combo box";
  EXPECT_TRUE(box->activeSelf());
  EXPECT_EQ(bar->boxOpenCombo, 1);
  ASSERT_NE(ui->CollectItemsPanel.Get(), nullptr);
  const UICollectItem* goal = nullptr;
  for (UICollectItem* c : ui->CollectItemsPanel->GetItems())
    if (!c->ItemVoList.empty() && c->ItemVoList.front().Type == static_cast<int>(EItemID::ComboExtraWord)) goal = c;
  ASSERT_NE(goal, nullptr);
  const engine::Vector3 want = box->transform().position() + engine::Vector3{0.27f, 0.13f, 0};
  EXPECT_LT(engine::Vector3::Distance(goal->transform().position(), want), 1e-3f);
}

// The goal the level shows can be reached: stage 5's board has two words, so its box opens on a run of
// both (and a bonus word between them keeps the run); the bar then reads full and the box pays its coins.
TEST_F(LevelFlowTest, StageFivesComboBoxOpensOnARunOfItsTwoWords) {
  Open(5);
  ASSERT_EQ(LevelState(), StateType::DrawingWords);
  ComboViewLogic* bar = Screen()->ComboView();
  ASSERT_NE(bar, nullptr);
  Listen({Id(Ev::ComboBox_Open)});
  for (const char* w : {"home", "hem", "hoe"}) {
    Swipe(w);
    Step(30);
  }
  Until([&] { return !events.empty(); }, 3);
  EXPECT_EQ(events, (std::vector<std::string>{"21:"})) << "the box opens once";
  ASSERT_NE(bar->ComboBarLab.Get(), nullptr);
  EXPECT_EQ(bar->ComboBarLab->text, "1/1") << "the bar full";
  EXPECT_TRUE(Progress().gameDataVO->openWordBox);
  // No word is left for its gold, so the box pays at once, and the results list it with the level's own.
  Until([&] { return Screen()->comboBoxPaid; }, 3);
  ASSERT_TRUE(Screen()->comboBoxPaid);
  const auto won = GameViewLogicData::m_Instance().m_stageData->GetInGameReward();
  const ItemVO* coins = won.get(static_cast<int>(EItemID::Coin));
  ASSERT_NE(coins, nullptr) << "the box's coins among the level's rewards";
  EXPECT_EQ(coins->num, 10);
}

// A level whose play pays coins (stage 3's full combo bar at the end, stage 5's box as it opens, stage
// 13's bar) shows them on its results with its win coins, and the results pay none of them a second time.
TEST_F(LevelFlowTest, TheResultsListEveryCoinTheLevelPaidAndPayItOnce) {
  const struct {
    int stage;
    std::vector<const char*> words;
    int coins;  // the combo's coins with the stage's win coins
  } cases[] = {{3, {"tea", "eat", "ate"}, 10}, {5, {"home", "hem", "hoe"}, 10 + 20}, {13, {"tine", "tie", "net"}, 10}};
  constexpr int kCoin = static_cast<int>(EItemID::Coin);
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  for (const auto& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    Open(c.stage);
    ASSERT_EQ(LevelState(), StateType::DrawingWords);
    const int before = items.GetItemNum(kCoin);
    for (const char* w : c.words) {
      Swipe(w);
      Step(30);
    }
    Until([] { return OpenView<SuccessViewLogic>() != nullptr; }, 12);
    SuccessViewLogic* results = OpenView<SuccessViewLogic>();
    ASSERT_NE(results, nullptr);
    Step(5);
    const auto& list = results->Data->rewardList;
    const auto cell = std::find_if(list.begin(), list.end(), [](const ItemVO& i) { return i.id == kCoin; });
    ASSERT_NE(cell, list.end()) << "a coins' cell";
    EXPECT_EQ(cell->num, c.coins);
    EXPECT_EQ(items.GetItemNum(kCoin) - before, c.coins) << "paid once";
    Orv::ViewManager::Instance().CloseView(&results->gameObject(), false);
    Step(5);
  }
}

}  // namespace
}  // namespace yelvo::test
