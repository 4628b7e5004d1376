// Level 1 played headless from the title screen's play button: the press, the intro video and the
// scene switch, the board and the wheel, every word swiped through the engine's input queue, the win,
// the results, and the progress the store keeps; and a picture of the level in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "boot/LoginVideoLogic.h"
#include "boot/StartUpTest.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/app/Screen.h"
#include "engine/store/Files.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "level/FingerHintViewLogic.h"
#include "level/GameUIViewLogic.h"
#include "level/GameViewLogic.h"
#include "core/ObjectManager.h"
#include "player/EItemID.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "results/SuccessViewLogic.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "platform/ABTestManager.h"
#include "platform/AnalyticsBridge.h"
#include "platform/NoticeBridge.h"
#include "story/tutorial/GuideManager.h"
#include "story/VxStoryManager.h"
#include "characters/BubbleViewLogic.h"
#include "core/UserEventType.h"
#include "story/tutorial/GuideOverlays.h"
#include "wordpuzzle/GeneralLetter.h"
#include "player/ItemVO.h"
#include "wordpuzzle/StageLogicData.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/LetterObject.h"
#include "tasks/panel/TaskViewLogic.h"
#include "core/GameConst.h"
#include "home/CommonRewardViewLogic.h"
#include "home/MainPopManager.h"
#include "home/TopUIViewLogic.h"
#include "platform/SDKManager.h"
#include "shop/UserADDataModel.h"
#include "support/OpenView.h"
#include "tasks/panel/TaskViewData.h"

namespace yelvo::test {
namespace {

class LevelPlayTest : public StartUpTest {
 protected:
  static void Touch(engine::Vector2 p, engine::TouchPhase phase) { engine::Input::QueueTouch(0, p, phase); }
  static void Tap(engine::Vector2 p) {
    Touch(p, engine::TouchPhase::Began);
    Frames(1);
    Touch(p, engine::TouchPhase::Ended);
    Frames(1);
  }
  static engine::Camera* UICamera() {
    engine::GameObject* cam = engine::GameObject::FindGlobal("UICamera");
    return cam ? cam->GetComponent<engine::Camera>() : nullptr;
  }
  static engine::Vector2 ScreenOf(const engine::Transform& t) {
    return engine::RectTransformUtility::WorldToScreenPoint(UICamera(), t.position());
  }

  // From a fresh start to the level's drawing-words state, through the play button.
  GameUIViewLogic* PlayFromTitle(bool firstRun = true) {
    Start();
    LoadingMainViewLogic* title = TitleScreen();
    if (!title) return nullptr;
    FramesUntil([&] { return title->loginBtn->activeSelf(); }, 60 * 20);
    engine::Handle<LoadingMainViewLogic> h(title);
    Tap(ScreenOf(title->loginBtn->transform()));
    // A first run plays the intro video: the player skips it; the overlay then swaps the title for
    // the first level.
    Frames(30);
    LoginVideoLogic* video = OpenView<LoginVideoLogic>();
    if (firstRun) {
      EXPECT_NE(video, nullptr) << "a first run plays the intro video";
    }
    if (video && video->skipBtn.Get()) {
      Frames(60 * 2);  // the skip button shows after a moment
      Tap(ScreenOf(video->skipBtn->transform()));
    }
    FramesUntil([&] { return !h.Get(); }, 60 * 30);
    EXPECT_FALSE(h.Get()) << "the play button left the title screen";
    FramesUntil([] {
      GameViewLogic* v = OpenView<GameViewLogic>();
      return v && v->m_stateMachine && v->m_stateMachine->GetCurStateType() == StateType::DrawingWords;
    }, 60 * 20);
    // These runs play a player of the next-button group (start-up draws none, and without it every
    // results screen leads home).
    ABTestManager::Instance().SetNextABTestValue("1");
    return OpenView<GameUIViewLogic>();
  }

  // The frame as drawn now, offscreen at the screen's size (null where this machine cannot render); also
  // written to $YELVO_SCREENSHOT_DIR/<name> when that is set.
  static std::shared_ptr<engine::Texture2D> Snapshot(const char* name) {
    auto renderer = engine::SdlRenderer::Offscreen(engine::Screen::width(), engine::Screen::height());
    if (!renderer) return nullptr;
    engine::Canvas::ForceUpdateCanvases();
    renderer->RenderFrame();
    std::shared_ptr<engine::Texture2D> frame = renderer->CaptureFrame();
    if (const char* dir = std::getenv("YELVO_SCREENSHOT_DIR"); frame && dir)
      engine::Files::WriteAllBytes((std::filesystem::path(dir) / name).string(), frame->EncodeToPNG());
    return frame;
  }

  static bool Drawing(int stage) {
    GameViewLogic* v = OpenView<GameViewLogic>();
    return v && v->stage == stage && v->m_stateMachine &&
           v->m_stateMachine->GetCurStateType() == StateType::DrawingWords && OpenView<GameUIViewLogic>();
  }
  static int FilledCells(Plane& board) {
    int filled = 0;
    for (const auto& c : board.GridObject) filled += c.Get() && c->IsFill ? 1 : 0;
    return filled;
  }

  // A booster's unlock in the open level: the badge flies, the button shows and its guide asks for it
  // behind a touch mask. A swipe under the mask does nothing; the test taps the booster as the guide
  // asks (the finger then picks the first empty cell) and the booster fills cells of the board.
  // The guide's speech boxes cover nothing the player reads or taps there: no cell of the board (the
  // cells the boosters open, the finger's cell the player taps next), no wheel letter (the words the
  // player swipes once the booster is used), not the button they ask for nor a booster's count, not
  // the mascot beside the board and not the video button with its coin, reward and count.
  static std::array<float, 4> ScreenBox(const engine::Transform& t) {  // left, bottom, right, top
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&t);
    engine::Vector3 corners[4];
    if (rect) rect->GetWorldCorners(corners);
    const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(UICamera(), corners[0]);
    const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(UICamera(), corners[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }
  static void ExpectTheGuidesBoxesClearOf(GameUIViewLogic& ui, const engine::GameObject& button, const Plane& board) {
    GuideViewLogic* view = GuideManager::Instance().GuideView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Dialogue.Get(), nullptr);
    std::vector<std::pair<std::string, std::array<float, 4>>> kept{{"the button", ScreenBox(button.transform())}};
    const auto keep = [&kept](const std::string& what, const engine::GameObject* go) {
      if (go && go->activeInHierarchy()) kept.emplace_back(what, ScreenBox(go->transform()));
    };
    for (LetterObject* letter : ui.LetterObjects)
      if (engine::Text* label = letter ? letter->letter1Text.Get() : nullptr) {
        // A letter's glyph: a square of its font size about its label's centre.
        const std::array<float, 4> b = ScreenBox(label->transform());
        const float half = label->fontSize / 2.0f, x = (b[0] + b[2]) / 2, y = (b[1] + b[3]) / 2;
        kept.emplace_back("letter " + label->text, std::array<float, 4>{x - half, y - half, x + half, y + half});
      }
    int cells = 0;
    for (int i = 0; i < 100; ++i)
      if (GeneralLetter* cell = board.CellAt(i); cell && cell->gameObject().activeInHierarchy()) {
        keep("cell " + std::to_string(i), &cell->gameObject());
        ++cells;
      }
    EXPECT_GT(cells, 0) << "the board's cells";
    // Any board is fitted into its holder: a box clear of it is clear of a taller or wider board too.
    if (const engine::Transform* holder = board.transform().parent())
      kept.emplace_back("the board's holder", ScreenBox(*holder));
    keep("the mascot", ui.Dog.Get());
    keep("the video button", ui.boosterUi.ADBtn.Get());
    for (engine::Text* label : {ui.boosterUi.ADCountLb.Get(), ui.boosterUi.ADRewardLb.Get()})
      if (label) keep("the video button's " + label->gameObject().name(), &label->gameObject());
    for (engine::GameObject* booster : {ui.Tishi.Get(), ui.Shouzhi.Get(), ui.Shandian.Get()})
      if (booster)
        for (engine::Text* label : booster->GetComponentsInChildren<engine::Text>()) keep(booster->name() + "'s count", &label->gameObject());
    EXPECT_TRUE(ui.Dog.Get() && ui.Dog->activeInHierarchy()) << "the mascot shows";
    EXPECT_TRUE(ui.boosterUi.ADBtn.Get() && ui.boosterUi.ADBtn->activeInHierarchy()) << "the video button shows";
    int boxes = 0;
    for (engine::RectTransform* box : view->Dialogue->GetComponentsInChildren<engine::RectTransform>()) {
      if (&box->gameObject() == view->Dialogue.Get() || !box->gameObject().GetComponent<engine::Image>()) continue;
      const std::array<float, 4> own = ScreenBox(*box);
      if (own[2] <= own[0] || own[3] <= own[1]) continue;  // draws nothing (the arrow at scale 0)
      ++boxes;
      for (const auto& [what, c] : kept)
        EXPECT_FALSE(own[0] < c[2] && c[0] < own[2] && own[1] < c[3] && c[1] < own[3])
            << box->gameObject().name() << " (" << own[0] << "," << own[1] << ")-(" << own[2] << "," << own[3]
            << ") covers " << what << " (" << c[0] << "," << c[1] << ")-(" << c[2] << "," << c[3] << ")";
    }
    EXPECT_GT(boxes, 0) << "the guide says what the booster does";
  }

  void FollowBoosterGuide(GameUIViewLogic& ui, EItemID booster) {
    const char* guide = booster == EItemID::Hint ? "Guide_5_001" : booster == EItemID::Finger ? "Guide_5_004" : "Guide_5_002";
    engine::GameObject* button = (booster == EItemID::Hint ? ui.Tishi : booster == EItemID::Finger ? ui.Shouzhi : ui.Shandian).Get();
    ASSERT_NE(button, nullptr);
    GuideManager& g = GuideManager::Instance();
    FramesUntil([&] { return g.IsPlayGuide() && g.playCmdName == guide; }, 60 * 5);
    ASSERT_EQ(g.playCmdName, guide) << "the badge's landing starts the booster's guide";
    EXPECT_TRUE(button->activeInHierarchy()) << "the button shows as the badge lands";
    FramesUntil([&] { return g.InterceptView() && g.InterceptView()->gameObject().activeInHierarchy(); }, 60);
    Plane* board = OpenView<GameViewLogic>()->GetNowPlane();
    ASSERT_NE(board, nullptr);
    const int before = FilledCells(*board);
    const std::string word = OpenView<GameViewLogic>()->csvData->RightWordsList.front();
    SwipeWord(ui, word);
    Frames(30);
    EXPECT_EQ(FilledCells(*board), before) << "the touch mask keeps the wheel from the swipe";
    // The player taps once the finger points at the button and the mask lets it through.
    const auto letThrough = [&] {
      InterceptViewLogic* mask = g.InterceptView();
      return mask && std::any_of(mask->TouchGameObject.begin(), mask->TouchGameObject.end(),
                                 [&](const auto& h) { return h.Get() == button; });
    };
    FramesUntil(letThrough, 60 * 3);
    ASSERT_TRUE(letThrough()) << "the guide lets the booster through";
    // The held wheel must not look live: the screen is darkened with its hole over the button.
    {
      SpotlightViewLogic* spot = g.SpotlightView();
      ASSERT_NE(spot, nullptr);
      EXPECT_TRUE(spot->gameObject().activeInHierarchy() && !spot->isHide) << "the screen is darkened while the wheel is held";
      EXPECT_TRUE(spot->hole.found) << "the darkening has its hole";
      const engine::Vector2 at = g.ConvertUIPosition(button->transform().position());
      EXPECT_LT(engine::Vector2::Distance(spot->hole.center, at), 1.0f) << "the hole is over the booster's button";
      // The button's count badge on its corner is lit with it: the player sees how many are left.
      const float radius = spot->hole.endRadius + std::max(spot->hole.restSize.x, spot->hole.restSize.y) / 2;
      if (engine::Transform* badge = button->transform().Find("CountBg"); badge && badge->gameObject().activeInHierarchy()) {
        engine::Vector3 corners[4];
        badge->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        for (const engine::Vector3& c : corners)
          EXPECT_LE(engine::Vector2::Distance(spot->hole.center, g.ConvertUIPosition(c)), radius)
              << "the count badge's corner lies in the hole";
      } else {
        ADD_FAILURE() << "the booster's button shows its count badge";
      }
    }
    ExpectTheGuidesBoxesClearOf(ui, *button, *board);
    if (std::getenv("YELVO_SCREENSHOT_DIR")) Snapshot((std::string(guide) + ".png").c_str());
    const int stock = ObjectManager::GetInstance().itemDataModel->GetItemNum(static_cast<int>(booster), true);
    Tap(ScreenOf(button->transform()));
    Frames(30);
    if (booster == EItemID::Finger) {
      FingerHintViewLogic* pick = nullptr;
      FramesUntil([&] { return (pick = OpenView<FingerHintViewLogic>()) != nullptr; }, 60 * 2);
      ASSERT_NE(pick, nullptr) << "the finger asks for a cell";
      ASSERT_FALSE(pick->letterBoxes.empty());
      // The pick's cancel cross stands clear of the board's frame and of every cell offered.
      ASSERT_NE(pick->CloseBtn.Get(), nullptr);
      ASSERT_TRUE(pick->CloseBtn->gameObject().activeInHierarchy());
      const std::array<float, 4> cross = ScreenBox(pick->CloseBtn->transform());
      const auto apart = [&](const std::array<float, 4>& o) { return cross[2] <= o[0] || o[2] <= cross[0] || cross[3] <= o[1] || o[3] <= cross[1]; };
      ASSERT_NE(ui.WindowImage.Get(), nullptr);
      EXPECT_TRUE(apart(ScreenBox(ui.WindowImage->transform()))) << "the cross sits on the board's frame";
      for (const auto& cell : pick->letterBoxes) EXPECT_TRUE(apart(ScreenBox(cell->transform()))) << "the cross covers a cell";
      Tap(ScreenOf(pick->letterBoxes.front()->transform()));
      FramesUntil([] { return OpenView<FingerHintViewLogic>() == nullptr; }, 60 * 3);
    }
    Frames(90);
    EXPECT_FALSE(g.IsPlayGuide()) << "the booster's use ends its guide";
    EXPECT_TRUE(g.mGuideModel.IsFinish(guide));
    EXPECT_GT(FilledCells(*board), before) << "the booster filled cells";
    EXPECT_EQ(ObjectManager::GetInstance().itemDataModel->GetItemNum(static_cast<int>(booster), true), stock - 1);
  }

  // Level 5 has a goal (the combo's extra word): once the welcome ends its goals panel slides up over
  // the board and rests there, clear of the top bar (the level's pause button and caption, the bar's
  // coin counter), then its backdrop leaves off the top of the screen, crossing the bar only on its
  // quick way out. The pause button and the counter stay shown all along.
  void ExpectTheGoalsPanelToKeepTheTopBarClear(GameUIViewLogic& ui) {
    TopUIViewLogic* top = OpenView<TopUIViewLogic>();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(ui.Set.Get(), nullptr);
    ASSERT_NE(top->nodes.GoldNode.Get(), nullptr);
    const engine::GameObject& pause = *ui.Set;
    const engine::GameObject& coins = top->nodes.GoldNode->gameObject();
    const auto overlap = [](const std::array<float, 4>& a, const std::array<float, 4>& b) {
      return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
    };
    std::optional<std::array<float, 4>> last;
    int still = 0, over = 0;
    engine::Handle<engine::RectTransform> back;
    for (int f = 0; f < 60 * 10 && !Drawing(5); ++f, Frames(1)) {
      EXPECT_TRUE(pause.activeInHierarchy() && coins.activeInHierarchy()) << "frame " << f;
      UICollectItemsPanel* panel = ui.CollectItemsPanel.Get();
      if (!panel || !panel->BackImage.Get()) continue;
      back = engine::Handle<engine::RectTransform>(panel->BackImage.Get());
      const std::array<float, 4> box = ScreenBox(*back);
      const bool onPause = overlap(box, ScreenBox(pause.transform()));
      const bool onCoins = overlap(box, ScreenBox(coins.transform()));
      if (last && box == *last) {  // the panel rests where the player reads the goals
        ++still;
        EXPECT_FALSE(onPause || onCoins) << "the resting goals panel covers the " << (onPause ? "pause button" : "coin counter");
      }
      over += onPause || onCoins ? 1 : 0;
      last = box;
    }
    ASSERT_TRUE(last.has_value()) << "level 5 shows its goals panel";
    EXPECT_GE(still, 60) << "the goals rest a while to be read";
    ASSERT_NE(back.Get(), nullptr);
    EXPECT_LE(over, 30) << "the backdrop crosses the top bar for longer than half a second";
    EXPECT_GE(ScreenBox(*back)[1], static_cast<float>(engine::Screen::height())) << "the backdrop left the screen";
  }

  // One level of the data pack from its opening to the results' main button, its booster's unlock
  // guide followed; `homeAfter` gains the stage when the results lead home.
  void PlayLevel(int stage, std::vector<int>& homeAfter) {
    if (stage == 5) {
      FramesUntil([] { return OpenView<GameUIViewLogic>() != nullptr; }, 60 * 10);
      ASSERT_NE(OpenView<GameUIViewLogic>(), nullptr);
      ExpectTheGoalsPanelToKeepTheTopBarClear(*OpenView<GameUIViewLogic>());
      if (HasFatalFailure()) return;
    }
    FramesUntil([&] { return Drawing(stage); }, 60 * 20);
    ASSERT_TRUE(Drawing(stage)) << "the level opens into drawing words";
    GameViewLogic* view = OpenView<GameViewLogic>();
    GameUIViewLogic* ui = OpenView<GameUIViewLogic>();
    Plane* board = view->GetNowPlane();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(ui->LevelNumLab->text, std::to_string(stage));
    if (stage == 4) FollowBoosterGuide(*ui, EItemID::Hint);
    if (stage == 6) FollowBoosterGuide(*ui, EItemID::Finger);
    if (stage == 8) FollowBoosterGuide(*ui, EItemID::Lightning);
    if (HasFatalFailure()) return;
    const auto& logic = board->GetPlaneLogicData();
    const auto& level = GameViewLogicData::Instance().m_stageData;
    coinsBeforeWin = -1;
    for (const std::string& w : view->csvData->RightWordsList) {
      const auto& done = logic->m_fillWordList;
      if (std::find(done.begin(), done.end(), w) != done.end()) continue;
      SwipeWord(*ui, w);
      EXPECT_NE(std::find(done.begin(), done.end(), w), done.end()) << w << " was filled";
      if (coinsBeforeWin < 0 && level && level->WinRewardGranted()) coinsBeforeWin = level->InLevelCoins();
      if (stage == 6 && std::getenv("YELVO_SCREENSHOT_DIR")) {
        Frames(20);
        Snapshot(("level6_" + w + ".png").c_str());
      }
      Frames(150);  // the letters land; a released word finishes its walk or turn
    }
    if (std::getenv("YELVO_SCREENSHOT_DIR")) Snapshot(("level" + std::to_string(stage) + "_won.png").c_str());
    FramesUntil([] { return OpenView<SuccessViewLogic>() != nullptr; }, 60 * 15);
    SuccessViewLogic* results = OpenView<SuccessViewLogic>();
    ASSERT_NE(results, nullptr) << "the results follow the win";
    FramesUntil([&] { return results->CommonButton->gameObject().activeInHierarchy(); }, 60 * 10);
    ASSERT_TRUE(results->CommonButton->gameObject().activeInHierarchy()) << "the next button shows";
    // Where a level opens a new function the main button leads home instead; the home screen's play
    // button (built with the home screen) starts the next level as the progress model does.
    const bool home = results->btnType == SuccessViewLogic::BTNType::Next_Hide;
    if (home) homeAfter.push_back(stage);
    if (atResults) atResults(stage, *results);
    Tap(ScreenOf(results->CommonButton->transform()));
    FramesUntil([] { return OpenView<SuccessViewLogic>() == nullptr; }, 60 * 10);
    EXPECT_EQ(OpenView<SuccessViewLogic>(), nullptr) << "the main button left the results";
    if (afterResults) afterResults(stage);
    if (home && stage < 8) ObjectManager::GetInstance().gameDataModel->DoPlayStageLogic();
  }

  // Called by PlayLevel on the results with their main button shown (before the tap), and once they
  // have closed.
  std::function<void(int stage, SuccessViewLogic& results)> atResults;
  std::function<void(int stage)> afterResults;
  // The coins the boards had paid when the last word won the level (-1 before): what they pay after it
  // (a combo box opening on the last word) belongs to the results' flight.
  int coinsBeforeWin = -1;

  // From the title through the pack's levels before `stage`, up to that level's drawing words.
  void PlayUpTo(int stage) {
    ASSERT_NE(PlayFromTitle(), nullptr);
    std::vector<int> homeAfter;
    for (int s = 1; s < stage; ++s) {
      SCOPED_TRACE(s);
      PlayLevel(s, homeAfter);
      if (HasFatalFailure()) return;
    }
    FramesUntil([stage] { return Drawing(stage); }, 60 * 20);
    ASSERT_TRUE(Drawing(stage));
  }

  // Swipes `word` over the wheel: press on its first letter, a move onto each next, release.
  // Level 1 played from the title with every word of its board, up to its results showing their main
  // button; null (with the failure noted) when a step does not come.
  SuccessViewLogic* WinLevelOne() {
    GameUIViewLogic* ui = PlayFromTitle();
    EXPECT_NE(ui, nullptr);
    if (!ui) return nullptr;
    for (const std::string& w : OpenView<GameViewLogic>()->csvData->RightWordsList) {
      SwipeWord(*ui, w);
      Frames(60);
    }
    FramesUntil([] { return OpenView<SuccessViewLogic>() != nullptr; }, 60 * 10);
    SuccessViewLogic* results = OpenView<SuccessViewLogic>();
    EXPECT_NE(results, nullptr);
    if (!results) return nullptr;
    FramesUntil([&] { return results->CommonButton->gameObject().activeInHierarchy(); }, 60 * 10);
    EXPECT_TRUE(results->CommonButton->gameObject().activeInHierarchy());
    return results->CommonButton->gameObject().activeInHierarchy() ? results : nullptr;
  }
  static void SwipeWord(GameUIViewLogic& ui, const std::string& word) {
    std::vector<int> used;
    std::vector<engine::Vector2> points;
    for (const std::string& ch : engine::Utf8::Chars(word)) {
      for (size_t i = 0; i < ui.LetterObjects.size(); ++i) {
        LetterObject* l = ui.LetterObjects[i];
        if (!l || l->Name() != ch || std::find(used.begin(), used.end(), static_cast<int>(i)) != used.end()) continue;
        used.push_back(static_cast<int>(i));
        points.push_back(ScreenOf(l->Obj()->transform()));
        break;
      }
    }
    ASSERT_EQ(points.size(), engine::Utf8::Length(word)) << word << " is not on the wheel";
    Touch(points[0], engine::TouchPhase::Began);
    Frames(1);
    for (size_t k = 1; k < points.size(); ++k) {
      const float side = k % 2 ? 1.0f : -1.0f;
      Touch(points[k] + engine::Vector2{2 * side, -3 * side}, engine::TouchPhase::Moved);
      Frames(1);
    }
    Touch(points.back(), engine::TouchPhase::Ended);
    Frames(1);
  }
};

TEST_F(LevelPlayTest, LevelOneIsPlayedFromThePlayButtonToTheResultsAndTheProgressIsStored) {
  GameUIViewLogic* ui = PlayFromTitle();
  ASSERT_NE(ui, nullptr);
  GameViewLogic* view = OpenView<GameViewLogic>();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->GetNowPlane(), nullptr);
  EXPECT_EQ(view->stage, 1);
  const auto words = view->csvData->RightWordsList;
  ASSERT_EQ(words, (std::vector<std::string>{"cat", "act"}));
  EXPECT_EQ(ui->LevelNumLab->text, "1");
  for (const std::string& w : words) {
    SwipeWord(*ui, w);
    Frames(60);  // the letters land
  }
  FramesUntil([] { return OpenView<SuccessViewLogic>() != nullptr; }, 60 * 10);
  ASSERT_NE(OpenView<SuccessViewLogic>(), nullptr);
  EXPECT_EQ(OpenView<GameViewLogic>(), nullptr) << "the level views closed";
  EXPECT_EQ(OpenView<GameUIViewLogic>(), nullptr);
  EXPECT_FALSE(Orv::ViewManager::Instance().touchMaskActive);

  engine::json::Value record;
  ASSERT_TRUE(engine::json::TryParse(engine::PlayerPrefs::GetString("GAME_STAGE_DATA"), record, "record"));
  EXPECT_EQ(record["stage"], 2);
  EXPECT_EQ(record["level_id"], 2);
  EXPECT_EQ(record["gameIndex"], 0);
  EXPECT_EQ(record["letterGridRecord"], "") << "the won level's cells are not kept";
}

// The results of level 1 as drawn: the banner names the win and the level, the stars and the heroine
// are there, and the main button stands centred under them.
TEST_F(LevelPlayTest, ScreenshotOfTheResultsOfLevelOneShowsTheTitleAndACentredButton) {
  SuccessViewLogic* results = WinLevelOne();
  ASSERT_NE(results, nullptr);
  Frames(30);
  EXPECT_EQ(results->titleText->text, LocalizedLang::GetUIValueByKey(LangTypeKey::GoodJob));
  EXPECT_NE(results->titleText->text, "GoodJob");
  EXPECT_EQ(results->levelText->text, "Level 1") << "as the level screen names it";
  EXPECT_FALSE(results->collectTxt->text.empty());
  EXPECT_EQ(results->Main_p->transform().childCount(), 1u) << "the heroine";
  EXPECT_TRUE(results->StarEffectParent->activeInHierarchy());
  std::shared_ptr<engine::Texture2D> frame = Snapshot("results.png");
  if (!frame) GTEST_SKIP() << "this machine cannot render offscreen";
  const engine::Vector2 button = ScreenOf(results->CommonButton->transform());
  EXPECT_NEAR(button.x, 320, 1) << "the main button is centred";
  // The banner's title is drawn: dark letters on the yellow banner.
  const engine::Vector2 banner = ScreenOf(results->goodJobImg->transform());
  int dark = 0, yellow = 0;
  for (int dx = -150; dx <= 150; dx += 3)
    for (int dy = -25; dy <= 25; dy += 5) {
      const engine::Color32 c = frame->GetPixel32(static_cast<int>(banner.x) + dx, static_cast<int>(banner.y) + dy);
      dark += c.r < 170 && c.b < 90 ? 1 : 0;
      yellow += c.r > 220 && c.g > 180 && c.b < 120 ? 1 : 0;
    }
  EXPECT_GT(dark, 20) << "the title's letters";
  EXPECT_GT(yellow, 100) << "the banner";
}

// Level 1 won and the results left for home: the town opens, the queue the results filled opens the task
// panel (with its gift bar's sparkle, as only the queue opens it) and the scene is the main scene. The
// home's task-button guide is taken as seen (a first arrival shows the task button through that guide
// instead, and the queue leaves the task panel out while a guide plays: GuideTownRunTest).
TEST_F(LevelPlayTest, AfterLevelOneTheResultsLeadHomeWhereTheQueueOpensTheTaskPanel) {
  SuccessViewLogic* results = WinLevelOne();
  ASSERT_NE(results, nullptr);
  // The home button where the main button leads to the next level, else the main button itself.
  const bool nextLevel = results->btnType == SuccessViewLogic::BTNType::Next_Normal;
  ASSERT_TRUE(!nextLevel || results->HomeBtn.Get());
  engine::GameObject* home = nextLevel ? &results->HomeBtn->gameObject() : &results->CommonButton->gameObject();
  FramesUntil([&] { return home->activeInHierarchy(); }, 60 * 5);
  ASSERT_TRUE(home->activeInHierarchy()) << "a way home is offered";
  GuideManager::Instance().mGuideModel.AddFinish("Guide_2_001");
  Tap(ScreenOf(home->transform()));
  FramesUntil([] { return OpenView<SuccessViewLogic>() == nullptr; }, 60 * 10);
  ASSERT_EQ(OpenView<SuccessViewLogic>(), nullptr) << "the results closed";
  EXPECT_FALSE(GuideManager::Instance().IsPlayGuide());
  EXPECT_EQ(GameConst::GAME_SCENE, GameSceneType::MainScene);
  TaskViewLogic* panel = nullptr;
  FramesUntil([&] { return (panel = OpenView<TaskViewLogic>()) != nullptr; }, 60 * 20);
  ASSERT_NE(panel, nullptr) << "the home queue opens the task panel";
  const auto* data = dynamic_cast<const TaskViewData*>(panel->viewData.get());
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->isPlayGiftBarParticle) << "opened by the pop-up queue";
  const MainPopData* entry = MainPopManager::Instance().popDic.get(MainPopId::TASK);
  ASSERT_NE(entry, nullptr) << "the results queued it";
  EXPECT_EQ(entry->showNum, 0) << "and it has been shown";
}

// The data pack's levels 1 to 8 in a row: each board's words swiped on the wheel, each results screen
// left by its next button, and the progress stored at stage 9. The boosters unlock on the way (hint 4,
// finger 6, lightning 8): each level's guide is followed and its booster used as the guide asks.
TEST_F(LevelPlayTest, TheDataPacksLevelsArePlayedInARowThroughTheResultsNextButton) {
  GameUIViewLogic* ui = PlayFromTitle();
  ASSERT_NE(ui, nullptr);
  std::vector<int> homeAfter;
  for (int stage = 1; stage <= 8; ++stage) {
    SCOPED_TRACE(stage);
    PlayLevel(stage, homeAfter);
    if (HasFatalFailure()) return;
  }
  EXPECT_LE(homeAfter.size(), 2u) << "most results lead straight to the next level";
  Frames(60 * 3);
  engine::json::Value record;
  ASSERT_TRUE(engine::json::TryParse(engine::PlayerPrefs::GetString("GAME_STAGE_DATA"), record, "record"));
  EXPECT_EQ(record["stage"], 9);
  for (const char* guide : {"Guide_5_001", "Guide_5_004", "Guide_5_002"})
    EXPECT_TRUE(GuideManager::Instance().mGuideModel.IsFinish(guide)) << guide;
}

// The coins a won level pays reach the top bar when the results fly them in at Collect, at every level
// of the pack: level 5's combo box pays coins whose landing refreshes the bar after the win was paid, and
// level 3's win pays without one. At Collect the bar goes up by at least the coins of the coins' cell that
// the boards had not paid when the last word won (a box's coins landing after it count with the win's),
// never reads less than the player had without the cell before it, and ends on the whole count.
TEST_F(LevelPlayTest, EveryLevelsWinCoinsReachTheTopBarAtCollect) {
  ASSERT_NE(PlayFromTitle(), nullptr);
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  const auto bar = [] {
    TopUIViewLogic* top = OpenView<TopUIViewLogic>();
    return top && top->GoldText.Get() ? std::stoi(top->GoldText->text) : -1;
  };
  int paying = 0, before = 0, atCollect = 0, cellCoins = 0;
  atResults = [&](int, SuccessViewLogic& results) {
    const auto& level = GameViewLogicData::Instance().m_stageData;
    ASSERT_NE(level, nullptr);
    int cell = 0;
    for (const ItemVO& item : results.Data->rewardList)
      if (item.id == static_cast<int>(EItemID::Coin)) cell += item.num;
    ASSERT_GE(coinsBeforeWin, 0) << "the last word won the level";
    atCollect = cell - coinsBeforeWin;
    cellCoins = cell;
    if (atCollect > 0) ++paying;
    before = bar();
  };
  afterResults = [&](int stage) {
    const int after = bar();
    EXPECT_EQ(after, items.GetItemNum(static_cast<int>(EItemID::Coin))) << "level " << stage << ": the bar counts them all";
    EXPECT_GE(after - before, atCollect) << "level " << stage << ": the win's " << atCollect
                                         << " coins were on the bar before Collect (" << before << ")";
    // Nor is more held back than the cell: before Collect the bar never reads less than the player had
    // without the level's coins.
    EXPECT_GE(before, after - cellCoins) << "level " << stage << ": the bar before Collect reads " << before
                                         << ", below the " << after - cellCoins << " owned without the cell's "
                                         << cellCoins;
  };
  std::vector<int> homeAfter;
  for (int stage = 1; stage <= 8; ++stage) {
    SCOPED_TRACE(stage);
    PlayLevel(stage, homeAfter);
    if (HasFatalFailure()) return;
  }
  EXPECT_GE(paying, 1) << "a win of the pack pays coins";
}

// From level 2 on the level screen covers the town: the figures' speech bubbles (a view layer of the
// town's own, under the level screen's layer) go with the town and come back with it.
TEST_F(LevelPlayTest, TheTownsBubblesAreHiddenUnderALevelAndBackWithTheTown) {
  GameUIViewLogic* ui = PlayFromTitle();
  ASSERT_NE(ui, nullptr);
  std::vector<int> homeAfter;
  PlayLevel(1, homeAfter);
  if (HasFatalFailure()) return;
  FramesUntil([] { return Drawing(2); }, 60 * 20);
  ASSERT_TRUE(Drawing(2));
  BubbleViewLogic* bubbles = VxStoryManager::Instance().Bubble();
  ASSERT_NE(bubbles, nullptr) << "the town has its bubble view";
  EXPECT_FALSE(bubbles->gameObject().activeInHierarchy()) << "no bubble floats over the level";
  Orv::EventManager::Instance().DispatchEvent(UserEventType::GAME_STATUS, false);
  EXPECT_TRUE(bubbles->gameObject().activeInHierarchy()) << "back with the town";
}

// The hint unlocks at stage 4: its button is hidden as the level opens, the badge flies to it, and its
// guide holds the level (a swipe does nothing) until the hint is used. After a restart in the same
// level the button shows from the start and neither the badge nor the guide comes again.
TEST_F(LevelPlayTest, TheHintUnlocksAtItsStageWithItsGuideOnceAndNeverAfterARestart) {
  engine::PlayerPrefs::UseMemory(false);
  PlayUpTo(4);
  if (HasFatalFailure()) return;
  GameUIViewLogic* ui = OpenView<GameUIViewLogic>();
  EXPECT_FALSE(ui->Tishi->activeSelf()) << "the hint waits for its badge";
  EXPECT_FALSE(ui->Shandian->activeSelf()) << "the lightning waits for stage 8";
  EXPECT_FALSE(ui->Shouzhi->activeSelf()) << "the finger waits for stage 6";
  FollowBoosterGuide(*ui, EItemID::Hint);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(GuideManager::Instance().mGuideModel.IsFinish("Guide_5_001"));
  Frames(30);
  engine::PlayerPrefs::Save();

  RestartEngine();
  PlayFromTitle(false);  // the title leads into the level, or home
  if (!Drawing(4)) ObjectManager::GetInstance().gameDataModel->DoPlayStageLogic();
  FramesUntil([] { return Drawing(4); }, 60 * 20);
  ASSERT_TRUE(Drawing(4)) << "the same level again";
  ui = OpenView<GameUIViewLogic>();
  EXPECT_TRUE(ui->Tishi->activeSelf()) << "the hint shows from the level's start";
  GuideViewLogic* guideView = GuideManager::Instance().GuideView();
  for (int i = 0; i < 60 * 3; ++i) {
    Frames(1);
    if (guideView && guideView->OpenBtnBg.Get()) {
      EXPECT_FALSE(guideView->OpenBtnBg->activeSelf()) << "no badge";
    }
    EXPECT_FALSE(GuideManager::Instance().IsPlayGuide()) << "no guide";
    if (HasFailure()) break;
  }
  EXPECT_FALSE(GuideManager::Instance().mStageFunOpen.has_value());
  engine::PlayerPrefs::UseMemory(true);
}

// Level 3 has a combo bar. A run of two right words broken by a wrong one before the target: the lost
// run plays out and the recover button comes with its guide; pressed, it brings the run back. The first
// recovery is free: a combo owned from a reward (the garden's gift, the wheel) is kept, and the run lost
// again is brought back with that combo, the coins untouched.
TEST_F(LevelPlayTest, ALostComboRunIsBroughtBackFreeFirstThenWithAnOwnedCombo) {
  PlayUpTo(3);
  if (HasFatalFailure()) return;
  GameViewLogic* view = OpenView<GameViewLogic>();
  GameUIViewLogic* ui = OpenView<GameUIViewLogic>();
  ASSERT_NE(ui->ComboView(), nullptr);
  ASSERT_NE(ui->comboUi.ComboBtn.Get(), nullptr);
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  constexpr int kCombo = static_cast<int>(EItemID::Combo);
  items.ChangeItemNum(kCombo, 1);
  const int coins = items.GetItemNum(static_cast<int>(EItemID::Coin));
  const std::vector<std::string>& words = view->csvData->RightWordsList;
  ASSERT_GE(words.size(), 3u) << "three words: two for the run, one to finish";
  const auto logic = view->GetNowPlane()->GetPlaneLogicData();
  for (int i = 0; i < 2; ++i) {
    SwipeWord(*ui, words[static_cast<size_t>(i)]);
    Frames(150);
  }
  ASSERT_EQ(logic->ComboCount(), 2);
  // A wrong word: the first word's letters turned round, no word of the level.
  std::string wrong = words.front();
  std::reverse(wrong.begin(), wrong.end());
  ASSERT_EQ(std::find(words.begin(), words.end(), wrong), words.end());
  engine::GameObject& recover = *ui->comboUi.ComboBtn;
  GuideManager& guides = GuideManager::Instance();
  struct Loss {
    const char* name;
    bool guided;    // the recover guide holds the level and lets only the button through
    int combosLeft;
  } losses[] = {{"the first lost run", true, 1}, {"the run lost again", false, 0}};
  for (const Loss& loss : losses) {
    SCOPED_TRACE(loss.name);
    SwipeWord(*ui, wrong);
    EXPECT_EQ(logic->ComboCount(), 0) << "the wrong word broke the run";
    FramesUntil([&] { return recover.activeInHierarchy(); }, 60 * 4);
    ASSERT_TRUE(recover.activeInHierarchy()) << "the recover button comes once the lost run has played out";
    if (loss.guided) {
      const auto letThrough = [&] {
        InterceptViewLogic* mask = guides.InterceptView();
        return guides.IsPlayGuide() && guides.playCmdName == "Guide_5_006" && mask &&
               std::any_of(mask->TouchGameObject.begin(), mask->TouchGameObject.end(),
                           [&](const auto& h) { return h.Get() == &recover; });
      };
      FramesUntil(letThrough, 60 * 3);
      ASSERT_TRUE(letThrough()) << "the recover guide asks for the button";
    } else {
      Frames(60);
      EXPECT_FALSE(guides.IsPlayGuide()) << "the guide comes once";
    }
    if (std::getenv("YELVO_SCREENSHOT_DIR")) Snapshot(loss.guided ? "level3_combo_lost.png" : "level3_combo_lost_again.png");
    Tap(ScreenOf(recover.transform()));
    Frames(90);
    EXPECT_FALSE(recover.activeInHierarchy()) << "pressed, the button goes";
    EXPECT_EQ(logic->ComboCount(), 2) << "the run is back";
    EXPECT_EQ(items.GetItemNum(kCombo), loss.combosLeft);
    EXPECT_EQ(items.GetItemNum(static_cast<int>(EItemID::Coin)), coins);
    EXPECT_FALSE(guides.IsPlayGuide());
    EXPECT_TRUE(guides.mGuideModel.IsFinish("Guide_5_006"));
  }
  if (std::getenv("YELVO_SCREENSHOT_DIR")) Snapshot("level3_combo_back.png");
}

TEST_F(LevelPlayTest, ScreenshotOfLevelOneInPlayShowsTheBoardAndTheWheel) {
  GameUIViewLogic* ui = PlayFromTitle();
  ASSERT_NE(ui, nullptr);
  SwipeWord(*ui, "cat");
  Frames(90);
  std::shared_ptr<engine::Texture2D> frame = Snapshot("level1.png");
  if (!frame) GTEST_SKIP() << "this machine cannot render offscreen";
  Plane* board = OpenView<GameViewLogic>()->GetNowPlane();
  ASSERT_NE(board, nullptr);
  // A filled cell of "cat" (top row) is solid in the level's colour; an empty cell of "act" is pale.
  const engine::Vector2 filled = ScreenOf(board->CellAt(0)->transform());
  ASSERT_NE(board->CellAt(4), nullptr);  // "act" runs down the middle column
  const engine::Vector2 empty = ScreenOf(board->CellAt(4)->transform());
  const engine::Color32 f = frame->GetPixel32(static_cast<int>(filled.x) + 20, static_cast<int>(filled.y) - 20);
  const engine::Color32 e = frame->GetPixel32(static_cast<int>(empty.x) + 20, static_cast<int>(empty.y) - 20);
  const engine::Color32 bg = frame->GetPixel32(320, 1136 - 200);
  EXPECT_NE(f, bg) << "the filled cell is drawn";
  EXPECT_NE(e, bg) << "the empty cell is drawn";
  EXPECT_NE(f, e) << "filled and empty cells differ";
  // Each wheel letter's text is drawn over the wheel's backdrop: somewhere in its box a dark pixel.
  for (LetterObject* l : ui->LetterObjects) {
    const engine::Vector2 p = ScreenOf(l->Obj()->transform());
    int dark = 0;
    for (int dy = -15; dy <= 15; dy += 3)
      for (int dx = -15; dx <= 15; dx += 3) {
        const engine::Color32 c = frame->GetPixel32(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy);
        if (c.r < 190 && c.g < 140) ++dark;
      }
    EXPECT_GT(dark, 0) << "wheel letter " << l->Name() << " is drawn";
  }
}

// The first guide on screen: the board darkened but for a hole on "cat", the finger on the wheel's
// first letter above the darkening, the speech box in its pale panel. Each pixel is compared with the
// same frame drawn without the overlays.
TEST_F(LevelPlayTest, ScreenshotOfTheFirstGuideShowsTheHoleTheFingerAndTheSpeechBox) {
  GameUIViewLogic* ui = PlayFromTitle();
  ASSERT_NE(ui, nullptr);
  GuideManager& guide = GuideManager::Instance();
  ASSERT_TRUE(guide.IsPlayGuide());
  Frames(36);  // the hole has closed in (0.55 s); the finger still waits on the first letter (0.667 s)
  FingerViewLogic* finger = guide.FingerView();
  ASSERT_NE(finger, nullptr);
  ASSERT_EQ(finger->FingerObj.size(), 1u);
  engine::GameObject* hand = finger->FingerObj[0].FingerObject.Get();
  ASSERT_NE(hand, nullptr);
  LetterObject* first = nullptr;
  for (LetterObject* l : ui->LetterObjects)
    if (l && l->Name() == "c") first = first ? first : l;
  ASSERT_NE(first, nullptr);
  ASSERT_LT(engine::Vector3::Distance(hand->transform().position(), first->Obj()->transform().position()), 0.001f)
      << "the finger waits on the first letter of the word";
  std::shared_ptr<engine::Texture2D> guided = Snapshot("level1_guide.png");
  if (!guided) GTEST_SKIP() << "this machine cannot render offscreen";
  SpotlightViewLogic* spot = guide.SpotlightView();
  ASSERT_NE(spot, nullptr);
  engine::GameObject* box = guide.DialogueView() ? &guide.DialogueView()->Box() : nullptr;
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->activeInHierarchy());
  ASSERT_NE(spot->black_bg.Get(), nullptr);
  spot->black_bg->SetActive(false);
  hand->SetActive(false);
  box->SetActive(false);
  std::shared_ptr<engine::Texture2D> plain = Snapshot("level1_plain.png");
  ASSERT_NE(plain, nullptr);

  auto at = [](const engine::Transform& t, int dx, int dy) {
    const engine::Vector2 p = ScreenOf(t);
    return engine::Vector2{p.x + static_cast<float>(dx), p.y + static_cast<float>(dy)};
  };
  auto px = [](const std::shared_ptr<engine::Texture2D>& f, engine::Vector2 p) {
    return f->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  auto darkened = [](engine::Color32 d, engine::Color32 o) {
    auto near = [](int got, int want) { return got >= want - 3 && got <= want + 3; };
    return near(d.r, o.r * 4 / 10) && near(d.g, o.g * 4 / 10) && near(d.b, o.b * 4 / 10);
  };
  Plane* board = OpenView<GameViewLogic>()->GetNowPlane();
  ASSERT_NE(board, nullptr);
  struct Spot {
    const char* what;
    engine::Vector2 where;
    bool dark;
  };
  const std::vector<Spot> spots = {
      {"first cell of cat, in the hole", at(board->CellAt(0)->transform(), 20, -20), false},
      {"last cell of cat, in the hole", at(board->CellAt(2)->transform(), -20, 20), false},
      {"a cell of act below the hole", at(board->CellAt(4)->transform(), 20, -20), true},
      {"the background above the board", {320, 1136 - 60}, true},
      {"a wheel letter", at(ui->LetterObjects.back()->Obj()->transform(), 0, 0), true},
  };
  for (const Spot& s : spots) {
    SCOPED_TRACE(s.what);
    const engine::Color32 g = px(guided, s.where), o = px(plain, s.where);
    if (s.dark) EXPECT_TRUE(darkened(g, o)) << int(g.r) << "," << int(g.g) << "," << int(g.b) << " over " << int(o.r);
    else EXPECT_EQ(g, o);
  }
  const engine::Color32 onFinger = px(guided, at(first->Obj()->transform(), 24, -24));
  const engine::Color32 under = px(plain, at(first->Obj()->transform(), 24, -24));
  EXPECT_NE(onFinger, under) << "the finger is drawn from the letter down to the right";
  EXPECT_FALSE(darkened(onFinger, under)) << "above the darkening";
  const engine::Color32 panel = px(guided, at(box->transform(), static_cast<int>(DialogueViewLogic::kBoxWidth / 2) - 6, 0));
  EXPECT_GT(panel.r, 240);
  EXPECT_GT(panel.g, 230);
  EXPECT_GT(panel.b, 200) << "the speech box's pale panel";
  EXPECT_EQ(guide.DialogueView()->shownText, "Swipe the letters C,\u00a0A,\u00a0T to make your first word!");
}

// A new player's first level runs its guides from the data pack: each guide waits for its word (another
// word is refused with the wrong-word animation), saves itself, and reports its start and end; the
// saved progress keeps the guides from playing again after a restart.
TEST_F(LevelPlayTest, TheFirstLevelsGuidesTeachTheSwipeAndSaveThemselves) {
  int wrongWords = 0;
  Orv::EventManager::Instance().AddEventListener(
      static_cast<int>(CustomEvent::EventTypeVal::PlayErrorWordAni),
      Orv::EventListener::Forever([&](int, const engine::EventData&) { ++wrongWords; }, "test.wrongWord"));
  GameUIViewLogic* ui = PlayFromTitle();
  ASSERT_NE(ui, nullptr);
  GuideManager& guide = GuideManager::Instance();
  EXPECT_TRUE(guide.IsPlayGuide()) << "the first guide starts when the level enters drawing words";
  EXPECT_EQ(guide.playCmdName, "Guide_1_001_1_en");
  EXPECT_FALSE(Orv::ViewManager::Instance().backPressedActive);
  const auto& filled = OpenView<GameViewLogic>()->GetNowPlane()->GetPlaneLogicData()->m_fillWordList;
  Frames(15);
  // The finger points at the first cell of "cat"; the spotlight's hole is a row of three cells.
  FingerViewLogic* finger = guide.FingerView();
  ASSERT_NE(finger, nullptr);
  ASSERT_EQ(finger->FingerObj.size(), 1u);
  EXPECT_EQ(finger->FingerObj[0].Object.Get(), &OpenView<GameViewLogic>()->GetNowPlane()->CellAt(0)->gameObject());
  ASSERT_NE(guide.SpotlightView(), nullptr);
  EXPECT_TRUE(guide.SpotlightView()->hole.found);
  EXPECT_FLOAT_EQ(guide.SpotlightView()->hole.ratio, 3);

  SwipeWord(*ui, "act");
  Frames(30);
  EXPECT_EQ(wrongWords, 1) << "the word the guide does not ask for is refused";
  EXPECT_TRUE(std::find(filled.begin(), filled.end(), "act") == filled.end());
  SwipeWord(*ui, "cat");
  Frames(60);
  EXPECT_TRUE(std::find(filled.begin(), filled.end(), "cat") != filled.end());
  EXPECT_EQ(guide.playCmdName, "Guide_1_001_2_en") << "the second guide follows the first";
  SwipeWord(*ui, "act");
  FramesUntil([] { return OpenView<SuccessViewLogic>() != nullptr; }, 60 * 10);
  ASSERT_NE(OpenView<SuccessViewLogic>(), nullptr);
  EXPECT_FALSE(guide.IsPlayGuide());
  EXPECT_TRUE(Orv::ViewManager::Instance().backPressedActive);
  const std::string saved = engine::PlayerPrefs::GetString("GUIDE_VO");
  EXPECT_EQ(saved, R"({"list":["Guide_1_001_1","Guide_1_001_2"]})");

  std::string analytics;
  ASSERT_TRUE(engine::Files::ReadAllText(AnalyticsBridge::FilePath(), analytics));
  for (const char* e : {"g_tutorial_start", "g_tutorial_end"}) {
    size_t count = 0;
    for (size_t at = analytics.find(e); at != std::string::npos; at = analytics.find(e, at + 1)) ++count;
    EXPECT_EQ(count, 2u) << e;
  }

  // A restart with that progress: the first level plays without its guides.
  TearDown();
  SetUp();
  engine::PlayerPrefs::SetString("GUIDE_VO", saved);
  ui = PlayFromTitle();
  ASSERT_NE(ui, nullptr);
  EXPECT_FALSE(GuideManager::Instance().IsPlayGuide());
  SwipeWord(*ui, "act");
  Frames(30);
  const auto& again = OpenView<GameViewLogic>()->GetNowPlane()->GetPlaneLogicData()->m_fillWordList;
  EXPECT_TRUE(std::find(again.begin(), again.end(), "act") != again.end()) << "any word of the board is taken";
}

// A new player follows the guides of the first level (a tap outside the hole does nothing; the guide's
// words are swiped through the input queue), plays level 2 on their own, and comes home to the guide
// of the task button.
TEST_F(LevelPlayTest, ANewPlayerIsLedThroughTheFirstLevelAndHome) {
  GameUIViewLogic* ui = PlayFromTitle();
  ASSERT_NE(ui, nullptr);
  GuideManager& guide = GuideManager::Instance();
  ASSERT_EQ(guide.playCmdName, "Guide_1_001_1_en");
  Frames(40);
  const auto& filled = OpenView<GameViewLogic>()->GetNowPlane()->GetPlaneLogicData()->m_fillWordList;
  const size_t before = filled.size();
  Tap({320, 1136 - 120});  // above the board, outside the hole
  Frames(30);
  EXPECT_EQ(guide.playCmdName, "Guide_1_001_1_en") << "the tap outside the hole leaves the guide where it is";
  EXPECT_EQ(filled.size(), before);
  SwipeWord(*ui, "cat");
  Frames(60);
  ASSERT_EQ(guide.playCmdName, "Guide_1_001_2_en");
  SwipeWord(*ui, "act");
  FramesUntil([] { return OpenView<SuccessViewLogic>() != nullptr; }, 60 * 10);
  SuccessViewLogic* results = OpenView<SuccessViewLogic>();
  ASSERT_NE(results, nullptr);
  EXPECT_FALSE(guide.IsPlayGuide());
  FramesUntil([&] { return results->CommonButton->gameObject().activeInHierarchy(); }, 60 * 10);
  Tap(ScreenOf(results->CommonButton->transform()));
  // The first results lead on to level 2, whose results lead home.
  FramesUntil([] {
    GameViewLogic* v = OpenView<GameViewLogic>();
    return v && v->stage == 2 && v->m_stateMachine && v->m_stateMachine->GetCurStateType() == StateType::DrawingWords;
  }, 60 * 20);
  ui = OpenView<GameUIViewLogic>();
  ASSERT_NE(ui, nullptr);
  EXPECT_FALSE(guide.IsPlayGuide()) << "level 2 has no guide";
  for (const std::string& w : OpenView<GameViewLogic>()->csvData->RightWordsList) {
    SwipeWord(*ui, w);
    Frames(150);
  }
  FramesUntil([] { return OpenView<SuccessViewLogic>() != nullptr; }, 60 * 15);
  results = OpenView<SuccessViewLogic>();
  ASSERT_NE(results, nullptr);
  FramesUntil([&] { return results->CommonButton->gameObject().activeInHierarchy(); }, 60 * 10);
  EXPECT_EQ(results->btnType, SuccessViewLogic::BTNType::Next_Hide);
  Tap(ScreenOf(results->CommonButton->transform()));
  // Home: the guide to the task button holds the touch mask over it until the button is tapped; the tap
  // opens the task panel and saves the guide.
  FramesUntil([&] {
    if (guide.playCmdName != "Guide_2_001" || !guide.InterceptView()) return false;
    for (const auto& h : guide.InterceptView()->TouchGameObject)
      if (h.Get() && h->name() == "TaskBtn") return true;
    return false;
  }, 60 * 20);
  ASSERT_EQ(guide.playCmdName, "Guide_2_001") << "home after level 2, the guide to the task button";
  engine::GameObject* taskBtn = engine::GameObject::FindGlobal("TaskBtn");
  ASSERT_NE(taskBtn, nullptr) << "the home shows its task button";
  Frames(90);  // the buttons' show motion
  EXPECT_TRUE(guide.IsPlayGuide()) << "the guide waits for the task button";
  EXPECT_EQ(OpenView<TaskViewLogic>(), nullptr);
  Tap(ScreenOf(taskBtn->transform()));
  FramesUntil([] { return OpenView<TaskViewLogic>() != nullptr; }, 60 * 5);
  EXPECT_NE(OpenView<TaskViewLogic>(), nullptr) << "the task button opened the task panel";
  FramesUntil([&] { return guide.playCmdName != "Guide_2_001"; }, 60 * 5);
  EXPECT_NE(engine::PlayerPrefs::GetString("GUIDE_VO").find("Guide_2_001"), std::string::npos)
      << "the home guide saved itself: " << engine::PlayerPrefs::GetString("GUIDE_VO");
}

// A player who allowed notifications leaves the game ten minutes into level 1: the word notice is in the
// desktop schedule file, naming a word still missing; back in the game, the schedule is empty again.
TEST_F(LevelPlayTest, LeavingARunningLevelSchedulesTheWordNoticeAndComingBackWithdrawsIt) {
  GameUIViewLogic* ui = PlayFromTitle();
  ASSERT_NE(ui, nullptr);
  NoticeBridge::Instance().pushGranted = true;
  ObjectManager::GetInstance().gameDataModel->GetGameDataVO(GameCSVType::MainLine)->passTime += 600;
  SwipeWord(*ui, "cat");
  Frames(60);
  const int64_t left = engine::Clock::UnixSeconds();
  engine::Application::Get().Pause(true);
  const std::vector<NoticeBridge::Entry> pending = NoticeBridge::Read();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].tag, "101");
  EXPECT_GE(pending[0].fireAt, left + 86400) << "a day after leaving";
  EXPECT_LE(pending[0].fireAt, engine::Clock::UnixSeconds() + 86400);
  EXPECT_EQ(pending[0].text, "Your word act is still waiting, come back and finish the level!");
  engine::Application::Get().Pause(false);
  Frames(1);
  EXPECT_TRUE(NoticeBridge::Read().empty());
}

// The video button's coins in a level: over the second level (its pause button shows), the top bar
// shows its coin counter, clear of the level's own buttons; the coins of the video fly to it and it
// counts up to the new total.
TEST_F(LevelPlayTest, TheVideosCoinsFlyToTheCoinCounterOverTheLevelAndCountUp) {
  ASSERT_NE(PlayFromTitle(), nullptr);
  std::vector<int> homeAfter;
  PlayLevel(1, homeAfter);
  if (HasFatalFailure()) return;
  if (!homeAfter.empty()) ObjectManager::GetInstance().gameDataModel->DoPlayStageLogic();
  FramesUntil([] { return Drawing(2); }, 60 * 20);
  ASSERT_TRUE(Drawing(2));
  GameUIViewLogic* ui = OpenView<GameUIViewLogic>();
  Frames(120);
  if (std::getenv("YELVO_SCREENSHOT_DIR")) Snapshot("level2_top_bar.png");
  TopUIViewLogic* top = OpenView<TopUIViewLogic>();
  ASSERT_NE(top, nullptr);
  engine::GameObject* counter = top->nodes.GoldNode.Get() ? &top->nodes.GoldNode->gameObject() : nullptr;
  ASSERT_NE(counter, nullptr);
  EXPECT_TRUE(counter->activeInHierarchy()) << "the coin counter shows in the level";
  const std::array<float, 4> box = ScreenBox(counter->transform());
  for (engine::Button* b : ui->gameObject().GetComponentsInChildren<engine::Button>()) {
    if (!b->gameObject().activeInHierarchy()) continue;
    const std::array<float, 4> o = ScreenBox(b->transform());
    EXPECT_FALSE(box[0] < o[2] && o[0] < box[2] && box[1] < o[3] && o[1] < box[3])
        << "the coin counter lies over the level's " << b->gameObject().name();
  }
  EXPECT_TRUE(ui->Set.Get() && ui->Set->activeInHierarchy()) << "the pause button shows";
  // The player has videos left and the advert is ready: a tap on the video button, watched to the end.
  ObjectManager::GetInstance().userADDataModel->userADDataVO.dateVideoCount = 2;
  ui->UpdateADBtnView();
  SDKManager::Instance().rewardVideoReady = true;
  ASSERT_TRUE(ui->boosterUi.ADBtn->activeInHierarchy());
  const int before = ObjectManager::GetInstance().itemDataModel->GetItemNum(static_cast<int>(EItemID::Coin));
  EXPECT_EQ(top->GoldText->text, std::to_string(before));
  Tap(ScreenOf(ui->boosterUi.ADBtn->transform()));
  SDKManager::Instance().FinishRewardVideo(true);
  CommonRewardViewLogic* reward = nullptr;
  FramesUntil([&] { return (reward = OpenView<CommonRewardViewLogic>()) != nullptr; }, 60 * 2);
  ASSERT_NE(reward, nullptr) << "the coins fly";
  const engine::Transform* target = reward->moveTarget.Get();
  while (target && target != &counter->transform()) target = target->parent();
  EXPECT_NE(target, nullptr) << "to the bar's coin counter";
  engine::Handle<CommonRewardViewLogic> flying(reward);
  std::set<std::string> shown;
  FramesUntil([&] {
    shown.insert(top->GoldText->text);
    return !flying.Get() && !top->mIsPlayCoinAnim;
  }, 60 * 6);
  EXPECT_EQ(top->GoldText->text, std::to_string(before + 25));
  shown.erase(std::to_string(before));
  shown.erase(std::to_string(before + 25));
  EXPECT_FALSE(shown.empty()) << "the counter counts up as the coins land";
  EXPECT_TRUE(counter->activeInHierarchy());
}

// On phones taller than the design the level is stretched between its top and its bottom: the first
// guide's speech box stays clear of the board's cells and of the wheel's letters, and the board stands
// in its window.
struct TallPhone {
  const char* name;
  int width, height;
};
void PrintTo(const TallPhone& p, std::ostream* os) { *os << p.name; }

class TallPhoneLevelPlayTest : public LevelPlayTest, public ::testing::WithParamInterface<TallPhone> {
 protected:
  void SetUp() override {
    LevelPlayTest::SetUp();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
  }
  void TearDown() override {
    engine::Screen::SetSize(640, 1136);
    LevelPlayTest::TearDown();
  }
};

TEST_P(TallPhoneLevelPlayTest, TheFirstGuidesSpeechBoxCoversNeitherTheBoardNorTheWheel) {
  GameUIViewLogic* ui = PlayFromTitle();
  ASSERT_NE(ui, nullptr);
  GuideManager& guide = GuideManager::Instance();
  ASSERT_TRUE(guide.IsPlayGuide());
  Frames(36);
  Snapshot((std::string(GetParam().name) + "-level1_guide.png").c_str());
  Plane* board = OpenView<GameViewLogic>()->GetNowPlane();
  ASSERT_NE(board, nullptr);
  std::vector<std::pair<std::string, std::array<float, 4>>> kept;
  for (LetterObject* letter : ui->LetterObjects)
    if (letter && letter->Obj()) kept.emplace_back("letter " + letter->Name(), ScreenBox(letter->Obj()->transform()));
  for (int i = 0; i < 100; ++i)
    if (GeneralLetter* cell = board->CellAt(i); cell && cell->gameObject().activeInHierarchy())
      kept.emplace_back("cell " + std::to_string(i), ScreenBox(cell->transform()));
  ASSERT_GT(kept.size(), ui->LetterObjects.size()) << "the board's cells";
  const std::array<float, 4> window = ScreenBox(ui->WindowImage->transform());
  for (const auto& [what, c] : kept) {
    if (what.starts_with("cell")) {
      EXPECT_TRUE(c[0] >= window[0] && c[2] <= window[2] && c[1] >= window[1] && c[3] <= window[3]) << what << " in the window";
    }
  }
  GuideViewLogic* view = guide.GuideView();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->Dialogue.Get(), nullptr);
  int boxes = 0;
  for (engine::RectTransform* box : view->Dialogue->GetComponentsInChildren<engine::RectTransform>()) {
    if (&box->gameObject() == view->Dialogue.Get() || !box->gameObject().GetComponent<engine::Image>()) continue;
    const std::array<float, 4> own = ScreenBox(*box);
    if (own[2] <= own[0] || own[3] <= own[1]) continue;
    ++boxes;
    EXPECT_TRUE(own[0] >= 0 && own[2] <= static_cast<float>(GetParam().width)) << box->gameObject().name() << " on the screen";
    for (const auto& [what, c] : kept)
      EXPECT_FALSE(own[0] < c[2] && c[0] < own[2] && own[1] < c[3] && c[1] < own[3])
          << box->gameObject().name() << " (" << own[0] << "," << own[1] << ")-(" << own[2] << "," << own[3]
          << ") covers " << what << " (" << c[0] << "," << c[1] << ")-(" << c[2] << "," << c[3] << ")";
  }
  EXPECT_GT(boxes, 0) << "the guide's speech box";
}

INSTANTIATE_TEST_SUITE_P(Phones, TallPhoneLevelPlayTest,
                         ::testing::Values(TallPhone{"Phone1080x2400", 1080, 2400}, TallPhone{"Phone1080x2340", 1080, 2340}),
                         [](const ::testing::TestParamInfo<TallPhone>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace yelvo::test
