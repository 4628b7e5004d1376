// The game as a new player meets it: a fresh home against the stand-in server seeded as scripts/run
// seeds it, moved only through the window's input queue (taps, swipes and the back key at window points
// found from the objects on screen). The title, the intro film, the first levels swiped on the wheel with
// each results screen, what the home queue opens on the way (each pop-up left as a player leaves it),
// the home, every home icon opened and left (the mail claimed), the shop's first coin pack bought at
// the stand-in store, the task panel and its tabs, settings and each of its buttons; a guide over a pop-up
// that waits on what its finger points at, once, before its tap. At every stop the frame is drawn offscreen and kept as
// a picture ("first-run-<stop>.png" in $YELVO_TOUR_DIR, else the test's own home; a third-size copy in
// $YELVO_TOUR_SMALL_DIR, which scripts/screens puts in docs/screens) and checked by ScreenChecks, as the
// screen tour's stops are. Where no picture is drawn (the sanitizer builds) the tour is skipped: it
// plays for minutes there.
//
// A finding fails the tour unless kKnownFindings names it with what is seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "boot/LoginVideoLogic.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "e2e/ScreenChecks.h"
#include "e2e/StoreRunTestFixture.h"
#include "e2e/TourPictures.h"
#include "e2e/WheelSwipe.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "activities/MailViewLogic.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "home/GameSettingNewViewLogic.h"
#include "home/MainUIButtonType.h"
#include "home/QuitGameAlertViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "level/FingerHintViewLogic.h"
#include "minigames/weekend/WeekendGoLevelModel.h"
#include "level/GameUIViewLogic.h"
#include "level/GameViewLogic.h"
#include "results/SuccessViewLogic.h"
#include "shop/ShopItemLogic.h"
#include "shop/ShopViewLogic.h"
#include "skins/CosplayChoseViewLogic.h"
#include "story/VxStoryManager.h"
#include "tasks/panel/TaskItemLogic.h"
#include "tasks/panel/TaskViewLogic.h"
#include "town/TownSlotManager.h"
#include "story/tutorial/GuideOverlays.h"
#include "story/views/DialogViewLogic.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GeneralLetter.h"
#include "wordpuzzle/LetterObject.h"
#include "wordpuzzle/Plane.h"
#include "wordpuzzle/RotateAndMoveGamePlay.h"

namespace yelvo::test {
namespace {

// What the first run shows that is being mended elsewhere, each named by what is seen; an entry that no
// longer matches anything is reported at the end of the tour, to be taken out (those met in some runs
// only say so).
constexpr KnownFinding kKnownFindings[] = {
    // Being mended (each as a first run was seen to show it):
    // Not looked into yet, each met in some runs only (the server's events and orders are dated from the
    // wall's time): the customers' heads on the pizza map, which stand where this run's orders put them,
    // may overlap;
    {"buttons overlap", "TakeawayView/ContentBg/MapNode/NpcPos", "queue-TakeawayView: two customers' heads overlap"},
    // a staff member's dress-up bubble, which follows its figure as the town's camera stands, past the
    // screen's edge;
    {"button off screen", "BubbleDressupItem/bubbleIcon", "icon-*: a dress-up bubble past the screen's edge"},
    // and a slot of the lucky wheel drawn as a bare box where its reward's icon would be.
    {"placeholder", "WheelView/ContentNode/wheel/targetNode/WheelItem/icon", "icon-WheelPosition_Left: a wheel slot's icon a bare box"},
    // And at the end, a town bubble offering a look half off the left edge of the screen.
    {"button off screen", "BubbleView/DressupParent/BubbleDressupItem/bubbleIcon", "home-at-the-end: a look's town bubble half off the left edge"},
};

// The levels played: the first ten, as a new player meets them.
constexpr int kLevels = 10;

class FirstRunTourTest : public StoreRunTestFixture {
 protected:
  std::vector<std::string> ServerArgs() const override { return RunScriptSeedArgs(); }
  void TearDown() override {
    std::set<const KnownFinding*> met;
    for (const std::string& line : UnknownFindings(found_, kKnownFindings, met)) ADD_FAILURE() << line;
    if (!HasFatalFailure()) ReportKnownNotMet(kKnownFindings, met, "first-run tour");
    StoreRunTestFixture::TearDown();
  }

  // ---- input at window points

  static engine::Camera* UICamera() {
    engine::GameObject* cam = engine::GameObject::FindGlobal("UICamera");
    return cam ? cam->GetComponent<engine::Camera>() : nullptr;
  }
  static engine::Vector2 PointOf(const engine::GameObject& obj) {
    engine::Canvas* canvas = obj.GetComponentInParent<engine::Canvas>();
    engine::Camera* cam = canvas ? canvas->rootCanvas()->worldCamera.Get() : nullptr;
    return engine::RectTransformUtility::WorldToScreenPoint(cam, obj.transform().position());
  }
  static void Press(engine::GameObject& obj, int after = 60) { TapAt(PointOf(obj), after); }
  static void Back(int after = 60) {
    engine::Input::QueueBackKey();
    Frames(after);
  }
  // ---- stops

  void Stop(const std::string& name) {
    SCOPED_TRACE(name);
    engine::Canvas::ForceUpdateCanvases();
    stops_.push_back(name);
    std::unique_ptr<engine::SdlRenderer> renderer = DrawTourStop();
    for (const ScreenFinding& f : ScreenChecks::Run(renderer.get())) found_.push_back({"first-run-" + name, f});
    if (renderer) SaveTourPicture(*renderer, "first-run-" + name, home_);
  }

  // ---- what comes between the stops

  static GameViewLogic* Level() { return Showing<GameViewLogic>(); }
  static bool Drawing(int stage) {
    GameViewLogic* v = Level();
    return v && v->stage == stage && v->m_stateMachine && v->m_stateMachine->GetCurStateType() == StateType::DrawingWords &&
           Showing<GameUIViewLogic>();
  }
  // A released locked word of the open board waits for its start or has letters on their way.
  static bool WordsTravel() {
    GameViewLogic* v = Level();
    Plane* board = v ? v->GetNowPlane() : nullptr;
    if (!board) return false;
    for (const auto& play : board->m_GamePlayList)
      if (const auto* locked = dynamic_cast<const RotateAndMoveGamePlay*>(play.get()); locked && locked->Busy()) return true;
    return false;
  }
  // One step of what holds the player: a story line waiting for its tap, a guide's let-through target, a
  // guide's got-it button, the finger booster's cell. False when nothing holds.
  static bool FollowOneStep() {
    if (VxStoryManager::Instance().isStorying) {
      DialogViewLogic* dialog = VxStoryManager::Instance().Dialog();
      engine::GameObject* area = dialog ? dialog->gameObject().FindDeep("ClickArea") : nullptr;
      if (dialog && dialog->GetProgress() == DialogProgress::WAIT && area && area->activeInHierarchy()) Press(*area, 30);
      else Frames(10);
      return true;
    }
    if (FingerHintViewLogic* pick = Showing<FingerHintViewLogic>()) {
      // The finger booster asks for a cell: the empty ones in turn, until it takes one.
      static size_t next = 0;
      for (size_t i = 0; i < pick->letterBoxes.size(); ++i)
        if (GeneralLetter* cell = pick->letterBoxes[(next + i) % pick->letterBoxes.size()].Get(); cell && !cell->IsFill) {
          next += i + 1;
          TapAt(engine::RectTransformUtility::WorldToScreenPoint(UICamera(), cell->transform().position()), 60);
          return true;
        }
    }
    GuideManager& guide = GuideManager::Instance();
    if (!guide.IsPlayGuide()) return false;
    if (InterceptViewLogic* mask = guide.InterceptView(); mask && mask->gameObject().activeInHierarchy())
      for (const auto& h : mask->TouchGameObject)
        if (engine::GameObject* target = h.Get(); target && target->activeInHierarchy()) {
          Press(*target, 60);
          return true;
        }
    engine::GameObject* dialog = engine::GameObject::FindGlobal("GuideChaDialog");
    if (dialog)
      for (engine::Button* b : dialog->GetComponentsInChildren<engine::Button>())
        if (b->gameObject().activeInHierarchy()) {
          Press(b->gameObject(), 60);
          return true;
        }
    // A guide that waits for any touch (still after three seconds): a tap on its speech box, else in the
    // middle of the screen.
    static int idle = 0;
    Frames(30);
    if (guide.IsPlayGuide() && ++idle >= 6) {
      idle = 0;
      if (dialog && dialog->activeInHierarchy()) Press(*dialog, 30);
      else TapAt({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f}, 30);
    }
    return true;
  }
  static void FollowWhatHolds(int steps = 40) {
    for (int i = 0; i < steps && FollowOneStep(); ++i) {
    }
  }
  // The views on top of the home screen's own layers (pop-ups, event screens), newest last.
  static std::vector<Orv::BaseViewLogic*> OpenOverHome() {
    std::vector<Orv::BaseViewLogic*> out;
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList()) {
      Orv::BaseViewLogic* v = h.Get();
      if (!v || v->IsClosed() || !v->isView || !v->gameObject().activeInHierarchy()) continue;
      const std::string name = v->gameObject().name();
      if (dynamic_cast<MainUIViewLogic*>(v) || name.starts_with("TopUIView") || name.starts_with("TownView") ||
          name.starts_with("CharacterView") || name.starts_with("BubbleView") || name.starts_with("GuideView") ||
          name.starts_with("InterceptView"))
        continue;
      out.push_back(v);
    }
    return out;
  }
  // The open views' names and the running guide, for a failure's message.
  static std::string OpenViews() {
    std::string out;
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (Orv::BaseViewLogic* v = h.Get(); v && !v->IsClosed() && v->isView && v->gameObject().activeInHierarchy())
        out += NameOf(*v) + " ";
    GuideManager& guide = GuideManager::Instance();
    if (guide.IsPlayGuide()) out += "(guide " + guide.playCmdName + ")";
    if (VxStoryManager::Instance().isStorying) out += "(a story)";
    return out;
  }
  static std::string NameOf(const Orv::BaseViewLogic& v) {
    std::string name = v.gameObject().name();
    if (const auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at);
    return name;
  }
  // Back home from what a stop opened: the back key until only the home's layers show (the quit question
  // it asks on the home screen is answered by the back key again).
  void BackHome() {
    for (int i = 0; i < 6; ++i) {
      FollowWhatHolds(10);
      if (Showing<QuitGameAlertViewLogic>()) {
        Back(60);
        continue;
      }
      const std::vector<Orv::BaseViewLogic*> open = OpenOverHome();
      if (open.empty() && !Level()) break;
      if (open.empty()) Back(90);
      else Leave(*open.back());
    }
    Frames(30);
  }

  // Rounds of what holds the player (each a step or ten frames) until `done`, at most `rounds` of them.
  template <class Done>
  static bool FollowUntil(Done done, int rounds = 200) {
    for (int i = 0; i < rounds && !done(); ++i)
      if (!FollowOneStep()) Frames(10);
    return done();
  }
  // The open level's words swiped until its results show their button; its stops on the way.
  SuccessViewLogic* PlayLevel(int stage) {
    if (!FollowUntil([&] { return Drawing(stage); })) {
      Stop("stuck-before-level-" + std::to_string(stage));
      ADD_FAILURE() << "level " << stage << " opens into drawing words; open: " << OpenViews();
      return nullptr;
    }
    Frames(60);
    Stop("level-" + std::to_string(stage));
    for (const std::string& w : Level()->csvData->RightWordsList) {
      FollowWhatHolds();
      GameViewLogic* level = Level();
      GameUIViewLogic* ui = Showing<GameUIViewLogic>();
      if (!level || !ui || Showing<SuccessViewLogic>()) break;
      const auto& done = level->GetNowPlane()->GetPlaneLogicData()->m_fillWordList;
      if (std::find(done.begin(), done.end(), w) != done.end()) continue;
      // A guide that opens after a word takes the next touch for itself: a word not taken is swiped again.
      for (int tries = 0; tries < 3 && std::find(done.begin(), done.end(), w) == done.end() && !Showing<SuccessViewLogic>(); ++tries) {
        FollowWhatHolds();
        FramesUntil([] { return !WordsTravel(); }, 60 * 5);
        SwipeWordOnWheel(*ui, w, [] { Frames(1); }, 4);
        Frames(150);
      }
      if (std::find(done.begin(), done.end(), w) == done.end() && !Showing<SuccessViewLogic>())
        ADD_FAILURE() << "level " << stage << " does not take \"" << w << "\"";
    }
    FollowUntil([] { return Showing<SuccessViewLogic>() != nullptr; });
    SuccessViewLogic* results = Showing<SuccessViewLogic>();
    if (!results) {
      Stop("stuck-in-level-" + std::to_string(stage));
      ADD_FAILURE() << "the results of level " << stage << "; open: " << OpenViews();
      return nullptr;
    }
    FramesUntil([&] { return results->CommonButton->gameObject().activeInHierarchy(); }, 60 * 15);
    Frames(60);
    Stop("results-" + std::to_string(stage));
    return results;
  }
  // Home, settled: what holds the player followed, the home queue's pop-ups taken (each a stop the first
  // time it shows, left by the back key). False when the home screen does not come.
  bool SettleHome(int rounds = 120) {
    for (int i = 0; i < rounds; ++i) {
      PictureTheGuidesFinger();
      if (FollowOneStep()) continue;
      if (Level()) {
        Frames(10);
        continue;
      }
      const std::vector<Orv::BaseViewLogic*> open = OpenOverHome();
      if (open.empty() && (!Showing<MainUIViewLogic>() || Orv::ViewManager::Instance().GetTouchMaskVisible())) {
        Frames(10);
        continue;
      }
      if (open.empty()) return true;
      const std::string name = NameOf(*open.back());
      if (queueSeen_.insert(name).second) {
        Frames(60);  // its opening motion
        Stop("queue-" + name);
      }
      Leave(*open.back());
    }
    return false;
  }
  // A guide over a pop-up that waits for a tap on what its finger points at: a stop the first time (the
  // finger drawn where the tap is to go), before the tap.
  void PictureTheGuidesFinger() {
    GuideManager& guide = GuideManager::Instance();
    InterceptViewLogic* mask = guide.InterceptView();
    FingerViewLogic* finger = guide.FingerView();
    if (!guide.IsPlayGuide() || !mask || !mask->gameObject().activeInHierarchy() || mask->TouchGameObject.empty() || !finger ||
        finger->FingerObj.empty() || !finger->FingerObj[0].FingerObject.Get() || OpenOverHome().empty() ||
        !guidesSeen_.insert(guide.playCmdName).second)
      return;
    Frames(30);  // the finger's fade-in
    Stop("guide-" + guide.playCmdName);
  }
  // Leaves a pop-up as a player does: the back key, else the top bar's back arrow, else its close button, else its claim button, else
  // another of its buttons that is not an advert, a purchase or help.
  void Leave(Orv::BaseViewLogic& view) {
    engine::Handle<Orv::BaseViewLogic> h(&view);
    const auto gone = [&] { return !h.Get() || h->IsClosed() || !h->gameObject().activeInHierarchy(); };
    Back(90);
    // The back key on some views asks to leave the game instead (the pizza screen, the weekend's
    // warm-up): the question is answered by the back key, and the view left by its own way.
    if (!gone() && Showing<QuitGameAlertViewLogic>()) {
      ++quitAsked_;
      Back(60);
    }
    if (gone()) return;
    // A full-screen event view is left by the top bar's back arrow.
    if (TopUIViewLogic* bar = Showing<TopUIViewLogic>(); bar && bar->nodes.BackNode.Get() && bar->nodes.BackNode->IsActive()) {
      Press(bar->nodes.BackNode->gameObject(), 120);
      if (gone()) return;
    }
    const auto rank = [](std::string name) {
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (name.find("close") != std::string::npos) return 0;
      for (const char* w : {"claim", "clam", "collect", "confirm", "ok", "got"})
        if (name.find(w) != std::string::npos) return 1;
      // An advert or a purchase is no way out; any other button is the last resort.
      for (const char* w : {"video", "ad", "buy", "help", "double"})
        if (name.find(w) != std::string::npos) return 9;
      return 5;
    };
    engine::Button* best = nullptr;
    for (engine::Button* b : h->gameObject().GetComponentsInChildren<engine::Button>())
      if (b->IsActive() && b->IsInteractable() && rank(b->gameObject().name()) < 9 &&
          (!best || rank(b->gameObject().name()) < rank(best->gameObject().name())))
        best = b;
    if (best) Press(best->gameObject(), 120);
  }
  // A finger held still on a slot of the town until the skin chooser opens (its ring fills first), then
  // lifted: a stop on the chooser, left again. The town is dragged first when the slot stands off screen.
  void LongPressTheSlot(int slot) {
    engine::GameObject* anchor = TownSlotManager::Instance().GetSlotTransformBySlotID(slot);
    engine::Camera* cam = VxStoryManager::Instance().mCamera.Get();
    if (!anchor || !cam) return;
    const auto screenOf = [&] {
      const engine::Vector3 at = cam->WorldToScreenPoint(anchor->transform().position() + engine::Vector3{0, 0.25f, 0});
      return engine::Vector2{at.x, at.y};
    };
    const engine::Vector2 middle{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
    engine::Vector2 at = screenOf();
    if (at.x < 60 || at.y < 200 || at.x > engine::Screen::width() - 60 || at.y > engine::Screen::height() - 200) {
      engine::Input::QueueMouseButton(0, true, middle);
      Frames(2);
      for (int i = 1; i <= 20; ++i) {
        engine::Input::QueueMouseMove(middle + (middle - at) * (static_cast<float>(i) / 20.0f));
        Frames(1);
      }
      engine::Input::QueueMouseButton(0, false, middle + (middle - at));
      Frames(90);
      at = screenOf();
    }
    engine::Input::QueueMouseButton(0, true, at);
    for (int i = 0; i < 90 && !Showing<CosplayChoseViewLogic>(); ++i) Frames(1);
    engine::Input::QueueMouseButton(0, false, at);
    Frames(60);
    if (CosplayChoseViewLogic* chooser = Showing<CosplayChoseViewLogic>()) {
      Stop("skin-chooser");
      Leave(*chooser);
    } else {
      Stop("long-press-slot-" + std::to_string(slot));
    }
  }
  // The event's own action, done once where the view has one: a theme of the decoration shop opened,
  // the lucky wheel and the slot machine spun, an order of the pizza delivery sent, the dice rolled. A stop
  // a few seconds on, while what it set going still runs.
  void DoTheMainAction(const std::string& icon) {
    const std::vector<Orv::BaseViewLogic*> open = OpenOverHome();
    if (open.empty()) return;
    for (const char* action : {"tapArea", "btnSpin", "SpinFreeBtn", "BtnDeliver", "BtnDiceGeneral"}) {
      engine::Button* button = nullptr;
      for (engine::Button* b : open.back()->gameObject().GetComponentsInChildren<engine::Button>())
        if (!button && b->IsActive() && b->IsInteractable() && b->gameObject().name() == action) button = b;
      if (!button) continue;
      Press(button->gameObject(), 60 * 3);
      FollowWhatHolds(10);
      Stop("icon-" + icon + "-" + action);
      return;
    }
  }
  // From the results' main button to the next level: straight on, or home, where the home's play button
  // starts it once the home is settled.
  void OnToTheNextLevel(SuccessViewLogic& results, int next) {
    Press(results.CommonButton->gameObject(), 60);
    for (int i = 0; i < 20 && !Drawing(next); ++i) {
      if (FollowUntil([&] { return Drawing(next) || (Showing<MainUIViewLogic>() && !Level()); }) && Drawing(next)) return;
      if (!SettleHome()) continue;
      if (!homeSeen_++) Stop("home-after-level-" + std::to_string(next - 1));
      MainUIViewLogic* home = Showing<MainUIViewLogic>();
      if (home && home->PlayGameBtn.Get() && home->PlayGameBtn->gameObject().activeInHierarchy())
        Press(home->PlayGameBtn->gameObject(), 90);
      FollowUntil([&] { return Drawing(next); }, 60);
    }
  }

  std::vector<std::string> stops_;
  std::vector<std::pair<std::string, ScreenFinding>> found_;
  std::set<std::string> queueSeen_;
  std::set<std::string> guidesSeen_;  // the guides pictured with their finger
  int homeSeen_ = 0;
  int quitAsked_ = 0;  // the back key asked to leave the game over a view
};

TEST_F(FirstRunTourTest, ANewPlayerFromTheTitleThroughTheFirstLevelsAndEveryHomeIcon) {
  if (!DrawTourStop()) GTEST_SKIP() << "no picture is drawn in this build";
  StartToTitle();
  LoadingMainViewLogic* title = TitleScreen();
  ASSERT_NE(title, nullptr);
  Frames(30);
  Stop("title");
  Press(*title->loginBtn, 30);
  if (LoginVideoLogic* film = Showing<LoginVideoLogic>()) {
    Frames(60 * 2);
    Stop("intro");
    if (film->skipBtn.Get()) Press(film->skipBtn->gameObject(), 1);
  } else {
    ADD_FAILURE() << "a first start plays the intro film";
  }
  for (int stage = 1; stage <= kLevels; ++stage) {
    SCOPED_TRACE("level " + std::to_string(stage));
    SuccessViewLogic* results = PlayLevel(stage);
    ASSERT_NE(results, nullptr);
    if (stage < kLevels) OnToTheNextLevel(*results, stage + 1);
    else Press(results->CommonButton->gameObject(), 60);
  }
  // Home after the last level.
  ASSERT_TRUE(SettleHome()) << "home after level " << kLevels;
  // The weekend event's ten-minute warm-up ends while the player is about (the clock runs with the
  // frames), and its next section then opens over whatever is open that is not counted. The player waits
  // at home for it here, so that it comes at the same point of every run.
  if (WeekendGoLevelModel* weekend = ObjectManager::GetInstance().weekendGoLevelModel.get();
      weekend && weekend->GetCurActivitySection() == WeekendGoLevelSection::Section_1) {
    const int64_t left = weekend->SectionEndTime(1) - Orv::TimeManager::GetTimeStamp(true);
    if (left > 0) engine::Clock::AddMillis((left + 2) * 1000);
    Frames(120);
    ASSERT_TRUE(SettleHome()) << "home after the weekend's warm-up";
  }
  MainUIViewLogic* home = Showing<MainUIViewLogic>();
  ASSERT_NE(home, nullptr);
  Stop("home");

  // Every icon of the home screen: opened, a stop, left by the back key.
  std::vector<std::pair<MainUIButtonType, engine::GameObject*>> icons;
  for (const auto& [type, h] : home->systemButtonMap)
    if (engine::GameObject* icon = h.Get(); icon && icon->activeInHierarchy()) icons.push_back({type, icon});
  for (const auto& [type, icon] : icons) {
    const std::string name = MainUIButtonTypeName(type);
    SCOPED_TRACE(name);
    if (!icon->activeInHierarchy()) continue;
    Press(*icon, 120);
    FollowWhatHolds();
    if (OpenOverHome().empty()) {
      ADD_FAILURE() << "the home icon " << name << " opens nothing";
      continue;
    }
    Stop("icon-" + name);
    DoTheMainAction(name);
    // The mail's claim, and the reward screen it opens.
    if (MailViewLogic* mail = Showing<MailViewLogic>(); mail && mail->btnCliam.Get() && mail->btnCliam->activeInHierarchy()) {
      Press(*mail->btnCliam, 1);
      EXPECT_TRUE(Wait([] { return Showing<CommonReceiveRewardsViewLogic>() != nullptr; }, 60 * 5)) << "the mail's rewards";
      Frames(90);
      if (auto* rewards = Showing<CommonReceiveRewardsViewLogic>(); rewards && rewards->btnClam.Get()) {
        Stop("mail-rewards");
        Press(rewards->btnClam->gameObject(), 120);
      }
    }
    BackHome();
    SettleHome();
  }

  // The shop from the top bar's coin counter, and its first coin pack bought at the stand-in store.
  TopUIViewLogic* bar = Showing<TopUIViewLogic>();
  ASSERT_TRUE(bar && bar->nodes.GoldNode.Get());
  Press(bar->nodes.GoldNode->gameObject(), 90);
  ShopViewLogic* shop = Showing<ShopViewLogic>();
  ASSERT_NE(shop, nullptr) << "the coin counter opens the shop";
  Frames(60);
  Stop("shop");
  engine::GameObject* buy = nullptr;
  for (ShopItemLogic* cell : shop->Cells())
    if (!buy && cell->data().id == 1 && cell->curBgNode.Get()) buy = cell->curBgNode->FindDeep("buyBtn");
  ASSERT_TRUE(buy && buy->activeInHierarchy()) << "the coin pack's buy button";
  Press(*buy, 1);
  EXPECT_TRUE(Wait([] { return Showing<CommonReceiveRewardsViewLogic>() != nullptr; })) << "the store's sale";
  Frames(90);
  if (auto* rewards = Showing<CommonReceiveRewardsViewLogic>(); rewards && rewards->btnClam.Get()) {
    Stop("shop-bought");
    Press(rewards->btnClam->gameObject(), 120);
  }
  Frames(30);
  Stop("shop-after-the-purchase");
  BackHome();
  SettleHome();

  // The task panel and its tabs.
  home = Showing<MainUIViewLogic>();
  ASSERT_NE(home, nullptr);
  if (home->TaskBtn.Get() && home->TaskBtn->gameObject().activeInHierarchy()) {
    Press(home->TaskBtn->gameObject(), 90);
    if (TaskViewLogic* panel = Showing<TaskViewLogic>()) {
      Stop("task-panel");
      for (const char* tab : {"characterBtn", "photoBtn", "storyBtn"})
        if (engine::GameObject* t = panel->gameObject().FindDeep(tab); t && t->activeInHierarchy()) {
          Press(*t, 60);
          Stop(std::string("task-panel-") + tab);
        }
    } else {
      ADD_FAILURE() << "the task button opens the task panel";
    }
    BackHome();
    SettleHome();
  }

  // The first task of the panel started with its stars, its story followed to the end; then a long press on
  // a built slot, which opens the skin chooser when the slot has more than one look.
  home = Showing<MainUIViewLogic>();
  if (TaskViewLogic* panel = home && home->TaskBtn.Get() ? (Press(home->TaskBtn->gameObject(), 90), Showing<TaskViewLogic>()) : nullptr) {
    TaskItemLogic* task = nullptr;
    std::vector<TaskItemLogic*> rows;
    panel->gameObject().GetComponentsInChildren(rows);
    for (TaskItemLogic* row : rows)
      if (!task && row->startNode_starBtn.Get() && row->startNode_starBtn->activeInHierarchy()) task = row;
    if (task) {
      Press(*task->startNode_starBtn, 60);
      FollowUntil([] { return !VxStoryManager::Instance().isStorying && !Orv::ViewManager::Instance().GetTouchMaskVisible() &&
                              Showing<MainUIViewLogic>() && OpenOverHome().empty(); }, 400);
      SettleHome();
      Frames(60 * 3);  // the home's buttons come back after the task with their motions
      Stop("home-after-the-first-task");
      // Its slot builds on a timer; the café the first levels built is the slot a long press can reach.
      LongPressTheSlot(2001);
    }
    BackHome();
    SettleHome();
  }

  // The home's own buttons: the recipe book on the play button, the dress-up, the skins and the staff.
  for (const char* path : {"Bottom/PlayPlace/PlayGameBtn/RecipeBtn/Icon", "ChangeClothBtn", "CosplayBtnPosition/CosplayBtn",
                           "NpcEmployBtnPosition/NpcEmployBtn"}) {
    SCOPED_TRACE(path);
    home = Showing<MainUIViewLogic>();
    engine::Transform* t = home ? home->transform().Find(path) : nullptr;
    if (!t || !t->gameObject().activeInHierarchy()) continue;  // not open this early
    const std::string name = t->gameObject().name() == "Icon" ? "RecipeBtn" : t->gameObject().name();
    Press(t->gameObject(), 120);
    FollowWhatHolds();
    Frames(60);
    Stop("button-" + name);
    BackHome();
    SettleHome();
  }

  // Settings from the top bar, and each of its buttons once.
  bar = Showing<TopUIViewLogic>();
  ASSERT_TRUE(bar && bar->nodes.SetNode.Get());
  Press(bar->nodes.SetNode->gameObject(), 60);
  GameSettingNewViewLogic* settings = Showing<GameSettingNewViewLogic>();
  ASSERT_NE(settings, nullptr) << "the top bar's settings button";
  Stop("settings");
  std::vector<std::string> buttons;
  for (engine::Button* b : settings->gameObject().GetComponentsInChildren<engine::Button>())
    if (b->IsActive() && b->gameObject().name() != "CloseBtn") buttons.push_back(b->gameObject().name());
  for (const std::string& name : buttons) {
    SCOPED_TRACE(name);
    settings = Showing<GameSettingNewViewLogic>();
    engine::GameObject* button = settings ? settings->gameObject().FindDeep(name) : nullptr;
    if (!settings) {
      // What a button opened may have taken the settings with it: opened again from the top bar.
      BackHome();
      if (TopUIViewLogic* top = Showing<TopUIViewLogic>(); top && top->nodes.SetNode.Get()) Press(top->nodes.SetNode->gameObject(), 60);
      settings = Showing<GameSettingNewViewLogic>();
      button = settings ? settings->gameObject().FindDeep(name) : nullptr;
    }
    if (!button || !button->activeInHierarchy()) continue;
    const std::vector<Orv::BaseViewLogic*> before = OpenOverHome();
    Press(*button, 60);
    const std::vector<Orv::BaseViewLogic*> after = OpenOverHome();
    Stop("settings-" + name);
    if (after.size() > before.size()) Leave(*after.back());
  }
  BackHome();
  SettleHome();
  Stop("home-at-the-end");
  std::printf("first run: %zu stops\n", stops_.size());
}

}  // namespace
}  // namespace yelvo::test
