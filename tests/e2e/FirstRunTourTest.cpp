// The game as a new player meets it: a fresh home on disk against the stand-in server seeded as
// scripts/run seeds it, moved only through the window's input queue (taps, swipes, drags and the back key
// at window points found from the objects on screen). The title, the intro film, the first ten levels
// swiped on the wheel with each results screen, what the home queue opens on the way (each pop-up left as
// a player leaves it; the weekend's garden grows with the levels after its warm-up and pays its gifts),
// the home, every home icon opened, its own action done and left (two mails claimed), the shop's daily
// pack, a coin pack and a gem pack bought at the stand-in store and its list dragged on, the task panel
// and its tabs, the first task, the recipe book, dress-up, skins and staff, settings and each of its
// buttons; then a quit from the home screen as a player quits (the game's quit step, the engine gone) and
// a new start on the same home, and three more levels. A guide over a pop-up that waits on what its finger
// points at is pictured once, before its tap. At every stop the frame is drawn offscreen and kept as a
// picture ("first-run-<stop>.png" in $YELVO_TOUR_DIR, else the test's own home; a third-size copy in
// $YELVO_TOUR_SMALL_DIR, which scripts/screens puts in docs/screens) and checked by ScreenChecks, as the
// screen tour's stops are, and by the checks of the road (ScreenChecks::RoadChecks). Between the stops
// the tour watches the counted pop-ups as they open and, in TourLedger, every payment against the panel
// that shows it; what was kept is compared across the restart, and the error reports the server received
// are read at the end. The tour plays on its own clock (the game's and its server's), not the wall's.
// Where no picture is drawn (the sanitizer builds) the tour is skipped: it plays for
// minutes there.
//
// A finding fails the tour unless kKnownFindings names it with what is seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "boot/LoginVideoLogic.h"
#include "boot/UILOGO2Logic.h"
#include "core/CallTrace.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "e2e/ScreenChecks.h"
#include "e2e/StoreRunTestFixture.h"
#include "e2e/TourLedger.h"
#include "e2e/TourPictures.h"
#include "e2e/WheelSwipe.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/app/Settings.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/json/Json.h"
#include "engine/net/Net.h"
#include "engine/net/WebRequest.h"
#include "engine/store/Paths.h"
#include "engine/text/Utf8.h"
#include "activities/MailModel.h"
#include "activities/MailViewLogic.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "home/GameSettingNewViewLogic.h"
#include "home/MainMenuCatalogViewLogic.h"
#include "home/ChangeCharacterInfoViewLogic.h"
#include "home/MainPopCheckData.h"
#include "home/MainPopEventData.h"
#include "home/MainPopFirstMoment.h"
#include "home/MainPopId.h"
#include "home/MainPopManager.h"
#include "home/MainUIButtonType.h"
#include "home/MapMainUIButtonLogic.h"
#include "home/QuitGameAlertViewLogic.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "home/TopUIViewLogic.h"
#include "ui/IBaseViewCounter.h"
#include "level/FingerHintViewLogic.h"
#include "minigames/weekend/WeekendGoLevelModel.h"
#include "minigames/diceboard/RichmanModel.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "level/GameUIViewLogic.h"
#include "level/GameViewLogic.h"
#include "results/SuccessViewLogic.h"
#include "shop/PiggyBankIconUIViewLogic.h"
#include "shop/PiggyBankShowViewLogic.h"
#include "shop/PiggyBankModel.h"
#include "shop/ShopItemLogic.h"
#include "shop/ShopViewLogic.h"
#include "minigames/slotmachine/SlotMachineViewLogic.h"
#include "restaurantevents/diningcar/DiningCarViewLogic.h"
#include "restaurantevents/pizza/TakeawayViewLogic.h"
#include "skins/ChangeClothViewLogic.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/CosplayViewLogic.h"
#include "story/VxStoryManager.h"
#include "town/TownModel.h"
#include "tasks/panel/TaskItemLogic.h"
#include "tasks/panel/TaskViewLogic.h"
#include "town/TownCamera.h"
#include "town/TownSlotManager.h"
#include "story/tutorial/GuideManager.h"
#include "story/tutorial/GuideOverlays.h"
#include "story/views/DialogViewLogic.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GeneralLetter.h"
#include "wordpuzzle/LetterObject.h"
#include "wordpuzzle/Plane.h"
#include "wordpuzzle/RotateAndMoveGamePlay.h"

namespace yelvo::test {
namespace {

// What the first run shows that is being mended elsewhere, each named by what is seen (none now: every
// finding fails the tour); an entry that no longer matches anything is reported at the end of the tour,
// to be taken out (those met in some runs only say so).
constexpr std::span<const KnownFinding> kKnownFindings{};

// The levels played: the first ten, as a new player meets them.
constexpr int kLevels = 10;

// The tour's own clock, the game's and its server's alike: a Monday noon in a time zone on UTC, so that
// no day turns while it plays (the weekend's warm-up moves the clock on by minutes; a start in the last
// minutes of a day had the daily rewards of the next day pay in the middle of the tour), whatever the wall
// clock says.
constexpr int64_t kTourStartSeconds = 1767614400;

class FirstRunTourTest : public StoreRunTestFixture {
 protected:
  std::vector<std::string> ServerArgs() const override {
    std::vector<std::string> args = RunScriptSeedArgs();
    args.insert(args.end(), {"--clock", std::to_string(kTourStartSeconds)});
    return args;
  }
  // The game's clock at the tour's start (its server started on the same moment) and stepping with the
  // frames; the time zone is UTC's, again after the restart, which keeps the clock.
  static void UseTheToursClock(bool start) {
    engine::Clock::SetTimeZoneOffsetMinutes(0);
    if (start) engine::Clock::SetNowMillis(kTourStartSeconds * 1000, true);
  }
  void SetUp() override {
    StoreRunTestFixture::SetUp();
    UseTheToursClock(true);
    // The store on disk, as a player's: the restart reads what the first start kept.
    engine::PlayerPrefs::UseMemory(false);
    engine::PlayerPrefs::Reset();
    ReportErrorsToTheServer();
    // The ledger reads the inventory and the open reward panels after every frame. The fixture's own
    // hook (it closes the ice cream screen the home queue opens) is left out: the tour meets that screen
    // as a player does and leaves it by its back arrow.
    afterEachFrame = [this] { AfterAFrame(); };
  }
  // What the tour watches after every frame: the ledger, and the counted pop-ups as they open.
  void AfterAFrame() {
    if (keepTheLedger_) ledger_.Frame();
    ++frame_;
    WatchTheCountedPopUps();
  }
  void TearDown() override {
    afterEachFrame = nullptr;
    std::set<const KnownFinding*> met;
    for (const std::string& line : UnknownFindings(found_, kKnownFindings, met)) ADD_FAILURE() << line;
    // Where the coins and gems changed, for a failure's reader.
    if (HasFailure())
      for (const std::string& line : ledger_.CoinLog()) std::printf("first run: %s\n", line.c_str());
    if (!HasFatalFailure()) ReportKnownNotMet(kKnownFindings, met, "first-run tour");
    StoreRunTestFixture::TearDown();
  }

  // ---- the error reports: posted to the stand-in server with the data pack's client key, as a player's
  // game posts them, and read back at the end with the server's read key

  void ReportErrorsToTheServer() {
    std::string text;
    engine::Files::ReadAllText(engine::Paths::DataDir() + "/settings.json", text);
    engine::json::Value pack;
    engine::json::TryParse(text, pack, "settings.json");
    const std::string packed = engine::json::GetString(pack, "error_report_url");
    std::string key;
    if (const size_t scheme = packed.find("://"), at = packed.find('@'); scheme != std::string::npos && at != std::string::npos)
      key = packed.substr(scheme + 3, at - scheme - 3);
    engine::Settings::Set("error_report_url", "http://" + key + "@127.0.0.1:" + std::to_string(server_.Port()) + "/errors/1");
  }
  // The reports the server holds, as "level: message" lines.
  std::vector<std::string> ReportsReceived() {
    Wait([] { return engine::net::Net::PendingCount() == 0; }, 600);
    auto request = engine::net::WebRequest::Get(server_.Url("/errors/1"));
    request->SetRequestHeader("X-Report-Key", server_.ReportReadKey());
    request->Send();
    Wait([&] { return request->IsDone(); }, 600);
    engine::json::Value reports;
    std::vector<std::string> out;
    if (!engine::json::TryParse(request->Text(), reports, "error reports") || !reports.is_array()) {
      ADD_FAILURE() << "the server's error reports: " << request->ResponseCode() << " " << request->Text();
      return out;
    }
    for (const auto& r : reports) out.push_back(engine::json::GetString(r, "level") + ": " + engine::json::GetString(r, "message"));
    return out;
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
    NoteTheInput();
    engine::Input::QueueBackKey();
    Frames(after);
  }
  // ---- stops

  void Stop(const std::string& name) {
    SCOPED_TRACE(name);
    engine::Canvas::ForceUpdateCanvases();
    stops_.push_back(name);
    ledger_.where = name;
    std::unique_ptr<engine::SdlRenderer> renderer = DrawTourStop();
    const std::shared_ptr<engine::Texture2D> frame = renderer ? renderer->CaptureFrame() : nullptr;
    for (const ScreenFinding& f : ScreenChecks::Run(renderer.get())) found_.push_back({"first-run-" + name, f});
    for (const ScreenFinding& f : ScreenChecks::RoadChecks(frame.get())) Found("first-run-" + name, f);
    if (frame && keepPictures_) SaveTourPicture(*frame, "first-run-" + name, home_);
  }
  // A finding of the road's checks, once per screen and line (the checks between the stops run often).
  void Found(const std::string& screen, const ScreenFinding& f) {
    if (foundLines_.insert(screen + ": " + f.Line()).second) found_.push_back({screen, f});
  }
  // ---- counted pop-ups: the home queue opens one at a time, when none is open; a counted pop-up may
  // open over another only as the player's doing there (a tap on it, the back key at it, within a few
  // seconds: a sale's reward screen waits for the store)

  static std::vector<Orv::BaseViewLogic*> CountedOpen() {
    std::vector<Orv::BaseViewLogic*> out;
    if (!Orv::ViewManager::Exists()) return out;
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (Orv::BaseViewLogic* v = h.Get(); v && !v->IsClosed() && v->isView && v->gameObject().activeInHierarchy() &&
                                           dynamic_cast<Orv::IBaseViewCounter*>(v))
        out.push_back(v);
    return out;
  }
  // Each input of the player: the counted pop-up on top when it came.
  static void NoteTheInput() {
    const std::vector<Orv::BaseViewLogic*> open = CountedOpen();
    inputOver_ = open.empty() ? engine::Handle<Orv::BaseViewLogic>() : engine::Handle<Orv::BaseViewLogic>(open.back());
    inputFrame_ = frame_;
  }
  void WatchTheCountedPopUps() {
    const std::vector<Orv::BaseViewLogic*> open = CountedOpen();
    for (size_t i = 1; i < open.size(); ++i) {
      const bool seen = std::any_of(countedSeen_.begin(), countedSeen_.end(), [&](const auto& h) { return h.Get() == open[i]; });
      if (seen) continue;
      constexpr int kPlayersDoing = 60 * 20;
      if (inputOver_.Get() == open[i - 1] && frame_ - inputFrame_ <= kPlayersDoing) continue;
      if (ClaimedByTheViewUnder(*open[i], *open[i - 1])) continue;
      Found("first-run-after-" + (stops_.empty() ? std::string("start") : stops_.back()),
            {"two counted pop-ups", NameOf(*open[i]), "opened over " + NameOf(*open[i - 1]) + " by no input of the player there"});
    }
    countedSeen_.clear();
    for (Orv::BaseViewLogic* v : open) countedSeen_.emplace_back(v);
  }
  // The decoration panel claims a box that has become claimable by itself as it opens: that chest is the
  // panel's own doing, over the panel it belongs to.
  static bool ClaimedByTheViewUnder(const Orv::BaseViewLogic& over, const Orv::BaseViewLogic& under) {
    const auto* chest = dynamic_cast<const TaskView_openbox_nodeLogic*>(&over);
    return chest && chest->Data && chest->Data->reportTag == InfoReportSource::CosplayBox &&
           dynamic_cast<const CosplayViewLogic*>(&under) != nullptr;
  }
  // The taps and the back key of the tour, each noted.
  static void TapAt(engine::Vector2 at, int framesAfter = 1) {
    NoteTheInput();
    StoreRunTestFixture::TapAt(at, framesAfter);
  }
  // The ledger's window since the last quiet point (nothing paying on screen): its findings.
  void Account(const std::string& where) {
    std::string window = where;
    if (accounted_ < stops_.size())
      window += " (the stops " + stops_[accounted_] + (accounted_ + 1 < stops_.size() ? " to " + stops_.back() : "") + ")";
    accounted_ = stops_.size();
    for (const ScreenFinding& f : ledger_.Account(window)) Found("first-run-" + where, f);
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
    // The first play's initial items come with no panel: the window before the first level is not held
    // against one.
    if (stage == 1) ledger_.Account("the start");
    else Account("level-" + std::to_string(stage));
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
      // The server's wait sign is no pop-up of the queue: it goes by itself when the reply is in, which
      // on a loaded machine can take longer than a frame or two.
      if (name.starts_with("NetLoadingView")) {
        Frames(10);
        continue;
      }
      if (queueSeen_.insert(name).second) {
        engine::Handle<Orv::BaseViewLogic> shown(open.back());
        Frames(60);  // its opening motion
        // The picture is named after the pop-up: it shows that one, on top, and no other over it.
        const std::vector<Orv::BaseViewLogic*> now = OpenOverHome();
        if (!shown.Get() || shown->IsClosed() || now.empty() || now.back() != shown.Get())
          ADD_FAILURE() << "the stop queue-" << name << " pictures " << (now.empty() ? std::string("the home") : NameOf(*now.back()))
                        << (shown.Get() && !shown->IsClosed() ? " over it" : " after it closed by itself");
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
    // The hand's tip (its picture's top-left corner) rests on what it points at.
    const auto* hand = dynamic_cast<const engine::RectTransform*>(&finger->FingerObj[0].FingerObject->transform());
    const engine::GameObject* target = finger->FingerObj[0].Object.Get();
    if (hand && target && target->rectTransform()) {
      engine::Vector3 tip[4], on[4];
      hand->GetWorldCorners(tip);
      target->rectTransform()->GetWorldCorners(on);
      EXPECT_TRUE(tip[1].x >= on[0].x && tip[1].x <= on[2].x && tip[1].y >= on[0].y && tip[1].y <= on[2].y)
          << guide.playCmdName << ": the finger's tip (" << tip[1].x << "," << tip[1].y << ") off " << target->name() << " ("
          << on[0].x << "," << on[0].y << ")-(" << on[2].x << "," << on[2].y << ")";
    }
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
    NoteTheInput();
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
      // A pizza order pays when its car is back: what its card shows is paid then.
      if (auto* pizza = Showing<TakeawayViewLogic>(); pizza && std::string(action) == "BtnDeliver")
        for (const auto& node : {pizza->Reward1ItemNode1, pizza->Reward1ItemNode2})
          if (engine::Transform* t = node.Get()) ledger_.Promise(TourLedger::CellsUnder(t->gameObject(), "the pizza order's card"));
      Press(button->gameObject(), 60 * 3);
      // The slot machine's reels stop a few seconds on, and its reward row shows what the spin paid.
      if (auto* slots = Showing<SlotMachineViewLogic>())
        FramesUntil([slots] { return slots->reawrdEntity.Get() && slots->reawrdEntity->show; }, 60 * 8);
      FollowWhatHolds(10);
      Stop("icon-" + icon + "-" + action);
      return;
    }
  }
  // The start up to the title (a stop), and its play button pressed.
  void PlayFromTheTitle(const std::string& stop) {
    StartToTitle();
    LoadingMainViewLogic* title = TitleScreen();
    ASSERT_NE(title, nullptr);
    Frames(30);
    Stop(stop);
    Press(*title->loginBtn, 30);
  }
  // From the title's play button through the intro film (skipped after a look), each a stop.
  void ThroughTheTitleAndTheIntro() {
    PlayFromTheTitle("title");
    if (HasFatalFailure()) return;
    if (LoginVideoLogic* film = Showing<LoginVideoLogic>()) {
      Frames(60 * 2);
      Stop("intro");
      if (film->skipBtn.Get()) Press(film->skipBtn->gameObject(), 1);
    } else {
      ADD_FAILURE() << "a first start plays the intro film";
    }
  }
  // From a fresh home through level 1 and the first task's story, played or left with Skip, to its end.
  void ThroughTheFirstStory(bool skip) {
    keepTheLedger_ = false;
    keepPictures_ = false;
    ThroughTheTitleAndTheIntro();
    SuccessViewLogic* results = PlayLevel(1);
    ASSERT_NE(results, nullptr);
    Press(results->CommonButton->gameObject(), 60);
    bool told = false;
    for (int i = 0; i < 400 && !(told && !VxStoryManager::Instance().isStorying); ++i) {
      told = told || VxStoryManager::Instance().isStorying;
      DialogViewLogic* dialog = told ? VxStoryManager::Instance().Dialog() : nullptr;
      if (skip && dialog && dialog->skipBtn.Get() && dialog->skipBtn->activeInHierarchy()) Press(*dialog->skipBtn, 30);
      else if (!FollowOneStep()) Frames(10);
    }
    ASSERT_TRUE(told) << "the first task tells its story; open: " << OpenViews();
  }
  // The levels first to last played in a row, each results screen's main button pressed (on to the next
  // level, through the home where it goes there; after the last, home).
  void PlayLevels(int first, int last, int framesAfterTheLastCollect = 60) {
    for (int stage = first; stage <= last; ++stage) {
      SCOPED_TRACE("level " + std::to_string(stage));
      SuccessViewLogic* results = PlayLevel(stage);
      ASSERT_NE(results, nullptr);
      if (stage < last) OnToTheNextLevel(*results, stage + 1);
      else Press(results->CommonButton->gameObject(), framesAfterTheLastCollect);
    }
  }
  // A new player through the title, the intro and levels 1 and 2, home when the scene change's curtain has
  // opened over it and the screen takes touches again. False (with a failure) when it does not come.
  bool HomeAfterLevelTwo() {
    keepPictures_ = false;
    ThroughTheTitleAndTheIntro();
    PlayLevels(1, 2);
    if (HasFatalFailure()) return false;
    const bool home = Wait([] { return Showing<MainUIViewLogic>() && !Level() && engine::EventSystem::current(); }, 60 * 20);
    EXPECT_TRUE(home) << "home after level 2; open: " << OpenViews();
    return home;
  }
  // A new player's visit home after a level, with every event of the seeds running (the ice cream, the
  // weekend's garden past its warm-up, the pizza, the dice road, the slots, the wheel, the tasks), played as
  // a player plays it: each pop-up the home shows by itself left by the back key, one at a time, until the
  // visit has shown what is due; then the coin counter, the task button, the menu and dress-up each open
  // their own window and their close opens nothing else, a drag pans the town, one back key asks to quit
  // and one press of Play starts the next level. A pop-up left waiting (the player once met the tasks, the pizza,
  // the slots and the dice road on the closes of the windows he had opened himself) fails the visit.
  void TheHomeVisitAfterLevel(int level) {
    keepPictures_ = false;  // the tour pictures these stops
    ThroughTheTitleAndTheIntro();
    PlayLevels(1, level);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(FollowUntil([] { return Showing<MainUIViewLogic>() && !Level(); })) << OpenViews();
    MainUIViewLogic* home = Showing<MainUIViewLogic>();
    TopUIViewLogic* bar = Showing<TopUIViewLogic>();
    ASSERT_TRUE(home && bar);
    // The piggy bank's icon, once its coins have counted up, shows what the bank holds (the results had
    // just shown it), and the level's added coins have faded from over it.
    if (PiggyBankModel& bank = *ObjectManager::GetInstance().piggyBankModel; bank.judgePiggyBankOpen()) {
      Frames(60 * 4);
      const auto icon = home->systemButtonMap.find(MainUIButtonType::PiggyBankIconUIView_Right);
      engine::GameObject* pig = icon != home->systemButtonMap.end() ? icon->second.Get() : nullptr;
      // A due pop-up over the home (the account offer) has the icons put away; the icon still counts.
      ASSERT_TRUE(pig && (pig->activeInHierarchy() || !OpenOverHome().empty())) << "the piggy bank's icon is on the home";
      const auto* logic = pig->GetComponent<PiggyBankIconUIViewLogic>();
      ASSERT_TRUE(logic && logic->CurPBCoinNumText.Get());
      EXPECT_EQ(logic->CurPBCoinNumText->text, std::to_string(bank.userPiggyBankVO.CurPiggyBankCoin))
          << "the icon shows the bank's coins after level " << level;
      ASSERT_TRUE(logic->AddCoinText.Get());
      const engine::Text& added = *logic->AddCoinText;
      EXPECT_FALSE(added.gameObject().activeInHierarchy() && added.color.a > 0.05f)
          << "the added \"" << added.text << "\" still hangs over the pig";
    }
    // What opens over the home within three seconds (what holds the player followed on the way).
    const auto comes = [] {
      for (int i = 0; i < 18; ++i) {
        if (!FollowOneStep()) Frames(10);
        if (!OpenOverHome().empty()) {
          Frames(60);  // its opening motion
          return OpenOverHome();
        }
      }
      return OpenOverHome();
    };
    // The visit's own pop-ups, one at a time, each left by the back key.
    std::vector<std::string> shown;
    engine::Handle<Orv::BaseViewLogic> last;
    for (std::vector<Orv::BaseViewLogic*> open = comes(); !open.empty() && shown.size() < 12; open = comes()) {
      EXPECT_EQ(open.size(), 1u) << "one pop-up at a time; open: " << OpenViews();
      if (last.Get() != open.back()) shown.push_back(NameOf(*open.back()));  // (one the back key did not leave counts once)
      last = engine::Handle<Orv::BaseViewLogic>(open.back());
      Leave(*open.back());
    }
    std::string visit;
    for (const std::string& name : shown) visit += name + " ";
    std::printf("first run: home after level %d showed %s\n", level, visit.c_str());
    EXPECT_FALSE(shown.empty()) << "the home shows what is due after level " << level;
    // Still due: an entry not yet shown that the visit's limit of three lets through (or a forced one).
    const MainPopManager& queue = MainPopManager::Instance();
    std::string due;
    for (const auto& [id, entry] : queue.popDic)
      if (entry.showNum >= 1 && (entry.popData.isForcePop || queue.popNum <= 2)) due += MainPopIdName(id) + " ";
    EXPECT_TRUE(due.empty()) << "the visit showed " << visit << "and left " << due
                             << "to open on the close of a window the player opens";
    // The player's own taps: each opens its window, and its close opens nothing after it.
    struct Tap {
      const char* what;
      engine::GameObject* button;
      std::function<bool()> itsWindow;
    };
    const std::vector<Tap> taps = {
        {"the coin counter", bar->nodes.GoldNode.Get() ? &bar->nodes.GoldNode->gameObject() : nullptr,
         [] { return Showing<ShopViewLogic>() != nullptr; }},
        {"the task button", home->TaskBtn.Get() ? &home->TaskBtn->gameObject() : nullptr,
         [] { return Showing<TaskViewLogic>() != nullptr; }},
        {"the menu", bar->nodes.MenuNode.Get() ? &bar->nodes.MenuNode->gameObject() : nullptr,
         [] { return Showing<MainMenuCatalogViewLogic>() != nullptr; }},
        {"dress-up", home->ChangeClothBtn.Get() ? &home->ChangeClothBtn->gameObject() : nullptr,
         [] { return Showing<ChangeClothViewLogic>() != nullptr; }},
    };
    for (const Tap& tap : taps) {
      SCOPED_TRACE(tap.what);
      ASSERT_TRUE(tap.button && tap.button->activeInHierarchy());
      Press(*tap.button, 1);
      const std::vector<Orv::BaseViewLogic*> open = comes();
      ASSERT_EQ(open.size(), 1u) << "one window for one tap; open: " << OpenViews();
      EXPECT_TRUE(tap.itsWindow()) << "the tap opened " << NameOf(*open.back());
      Leave(*open.back());
      const std::vector<Orv::BaseViewLogic*> after = comes();
      EXPECT_TRUE(after.empty()) << "its close opened " << (after.empty() ? "" : NameOf(*after.back()));
      BackHome();
    }
    // A drag across the town pans it and opens nothing.
    engine::Camera* cam = TownCamera::Instance().m_camera();
    ASSERT_NE(cam, nullptr);
    const engine::Vector3 before = cam->transform().position();
    // (a finger's drag, as the town's own runs drag it)
    const engine::Vector2 from{static_cast<float>(engine::Screen::width()) * 0.5f, static_cast<float>(engine::Screen::height()) * 0.5f};
    NoteTheInput();
    engine::Input::QueueTouch(0, from, engine::TouchPhase::Began);
    Frames(1);
    for (int i = 1; i <= 20; ++i) {
      engine::Input::QueueTouch(0, {from.x - 10.0f * i, from.y + 6.0f * i}, engine::TouchPhase::Moved);
      Frames(1);
    }
    engine::Input::QueueTouch(0, {from.x - 200, from.y + 120}, engine::TouchPhase::Ended);
    Frames(60);
    const engine::Vector3 moved = cam->transform().position();
    EXPECT_GT(std::abs(moved.x - before.x) + std::abs(moved.y - before.y), 0.01f) << "the drag panned the town";
    EXPECT_TRUE(comes().empty()) << "the drag opened " << OpenViews();
    // One back key asks to quit; the question's cancel keeps the game and opens nothing.
    Back(60);
    QuitGameAlertViewLogic* quit = Showing<QuitGameAlertViewLogic>();
    ASSERT_NE(quit, nullptr) << "one back key asks to quit; open: " << OpenViews();
    engine::GameObject* cancel = quit->gameObject().FindDeep("CancelBtn");
    ASSERT_NE(cancel, nullptr);
    Press(*cancel, 60);
    EXPECT_TRUE(comes().empty()) << OpenViews();
    // One press of Play starts the level.
    ASSERT_TRUE(home->PlayGameBtn.Get() && home->PlayGameBtn->gameObject().activeInHierarchy());
    Press(home->PlayGameBtn->gameObject(), 1);
    FramesUntil([level] { return Drawing(level + 1); }, 60 * 10);
    EXPECT_TRUE(Drawing(level + 1)) << "one press of Play starts the next level; open: " << OpenViews();
  }
  // From the results' main button to the next level: straight on, or home, where the home's play button
  // starts it once the home is settled.
  void OnToTheNextLevel(SuccessViewLogic& results, int next) {
    Press(results.CommonButton->gameObject(), 60);
    for (int i = 0; i < 20 && !Drawing(next); ++i) {
      if (FollowUntil([&] { return Drawing(next) || (Showing<MainUIViewLogic>() && !Level()); }) && Drawing(next)) return;
      if (!SettleHome()) continue;
      if (WaitOutTheWarmUp()) continue;
      if (!homeSeen_++) Stop("home-after-level-" + std::to_string(next - 1));
      MainUIViewLogic* home = Showing<MainUIViewLogic>();
      if (home && home->PlayGameBtn.Get() && home->PlayGameBtn->gameObject().activeInHierarchy())
        Press(home->PlayGameBtn->gameObject(), 90);
      FollowUntil([&] { return Drawing(next); }, 60);
    }
  }

  // The weekend event's ten-minute warm-up ends while the player is about (the clock runs with the
  // frames), and its next section then opens over whatever is open that is not counted. Once the player
  // has met the warm-up, the tour waits for its end at home, so that it comes at the same point of every
  // run and the levels after it grow the garden's flower. True when it waited.
  bool WaitOutTheWarmUp() {
    WeekendGoLevelModel* weekend = ObjectManager::GetInstance().weekendGoLevelModel.get();
    if (!weekend || weekend->GetCurActivitySection() != WeekendGoLevelSection::Section_1 || !queueSeen_.count("WeekendGoLevelPreView"))
      return false;
    const int64_t left = weekend->SectionEndTime(1) - Orv::TimeManager::GetTimeStamp(true);
    if (left > 0) engine::Clock::AddMillis((left + 2) * 1000);
    Frames(120);
    EXPECT_TRUE(SettleHome()) << "home after the weekend's warm-up";
    return true;
  }
  // The open mail claimed by its claim button, and the reward screen it opens (a stop) claimed too.
  void ClaimTheMail(const std::string& stop) {
    MailViewLogic* mail = Showing<MailViewLogic>();
    if (!mail || !mail->btnCliam.Get() || !mail->btnCliam->activeInHierarchy()) return;
    ledger_.Expect(TourLedger::MailCells());
    Press(*mail->btnCliam, 1);
    EXPECT_TRUE(Wait([] { return Showing<CommonReceiveRewardsViewLogic>() != nullptr; }, 60 * 5)) << "the mail's rewards";
    Frames(90);
    if (auto* rewards = Showing<CommonReceiveRewardsViewLogic>(); rewards && rewards->btnClam.Get()) {
      Stop(stop);
      Press(rewards->btnClam->gameObject(), 120);
    }
    ++mailsClaimed_;
  }
  // A drag of the finger from one window point to another, in even steps.
  static void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 20) {
    engine::Input::QueueMouseButton(0, true, from);
    Frames(2);
    for (int i = 1; i <= steps; ++i) {
      engine::Input::QueueMouseMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      Frames(1);
    }
    Frames(10);  // held still, so that the list does not fly on
    engine::Input::QueueMouseButton(0, false, to);
    Frames(60);
  }
  // The shop's card of the product, its buy button in the list's window (the list dragged up until it
  // is); null when the list has no such card.
  engine::GameObject* BuyButtonInView(int productId) {
    for (int drags = 0; drags < 6; ++drags) {
      ShopViewLogic* shop = Showing<ShopViewLogic>();
      if (!shop) return nullptr;
      engine::GameObject* buy = nullptr;
      for (ShopItemLogic* cell : shop->Cells())
        if (!buy && cell->data().id == productId && cell->curBgNode.Get()) buy = cell->curBgNode->FindDeep("buyBtn");
      if (!buy) return nullptr;
      const engine::Vector2 at = PointOf(*buy);
      // The list's window stands between the top bar and the foot of the screen.
      const float top = engine::Screen::height() - 200.0f, bottom = 150.0f;
      if (buy->activeInHierarchy() && at.y > bottom && at.y < top) return buy;
      const engine::Vector2 middle{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
      const float by = std::clamp(middle.y - at.y, -400.0f, 400.0f);
      Drag(middle - engine::Vector2{0, by / 2}, middle + engine::Vector2{0, by / 2});
    }
    return nullptr;
  }
  // A product of the open shop bought at the stand-in store by its buy button: a stop on the reward
  // screen, claimed, and the ledger's window of the sale accounted.
  void Buy(int productId, const std::string& stop) {
    SCOPED_TRACE(stop);
    engine::GameObject* buy = BuyButtonInView(productId);
    ASSERT_NE(buy, nullptr) << "the buy button of product " << productId;
    Stop(stop + "-card");
    Press(*buy, 1);
    EXPECT_TRUE(Wait([] { return Showing<CommonReceiveRewardsViewLogic>() != nullptr; })) << "the store's sale of " << productId;
    Frames(90);
    if (auto* rewards = Showing<CommonReceiveRewardsViewLogic>(); rewards && rewards->btnClam.Get()) {
      Stop(stop);
      Press(rewards->btnClam->gameObject(), 120);
    }
    FollowWhatHolds(10);
    Account(stop);
  }
  // What the player keeps across a quit: the items, the main line's level and the mails claimed.
  struct Kept {
    TourLedger::Counts items;
    int level = 0;
    std::set<int64_t> mails;
  };
  static Kept KeptNow() {
    Kept k;
    k.items = TourLedger::InventoryNow();
    ObjectManager& om = ObjectManager::GetInstance();
    if (om.gameDataModel) k.level = om.gameDataModel->GetStageId(GameCSVType::MainLine);
    if (om.mailModel) k.mails = {om.mailModel->userMailVO.completeMail_mailIdArray.begin(), om.mailModel->userMailVO.completeMail_mailIdArray.end()};
    return k;
  }
  // Each difference between what was kept at the quit and what the new start shows, one finding each.
  void CompareKept(const Kept& was, const Kept& is, const std::string& stop) {
    const auto found = [&](const std::string& path, const std::string& what) {
      Found("first-run-" + stop, {"kept across the restart", path, what});
    };
    std::set<int> items;
    for (const auto& [id, n] : was.items) items.insert(id);
    for (const auto& [id, n] : is.items) items.insert(id);
    for (int id : items) {
      const long a = was.items.count(id) ? was.items.at(id) : 0, b = is.items.count(id) ? is.items.at(id) : 0;
      if (a != b) found("item " + std::to_string(id), std::to_string(a) + " at the quit, " + std::to_string(b) + " after the restart");
    }
    if (was.level != is.level)
      found("main line", "level " + std::to_string(was.level) + " at the quit, " + std::to_string(is.level) + " after the restart");
    for (int64_t id : was.mails)
      if (!is.mails.count(id)) found("mail " + std::to_string(id), "claimed before the quit, not after the restart");
  }

  std::vector<std::string> stops_;
  std::vector<std::pair<std::string, ScreenFinding>> found_;
  std::set<std::string> foundLines_;
  TourLedger ledger_;
  // The coin and item ledger belongs to the tours, which play on until every gift of a period has shown
  // in its window; a test that stops at level 2 to time its taps leaves it out, since an event's start
  // gift can land in that level's window or the next one, by the server's answer.
  bool keepTheLedger_ = true;
  static inline int frame_ = 0;
  static inline engine::Handle<Orv::BaseViewLogic> inputOver_;  // the counted pop-up on top at the last input
  static inline int inputFrame_ = 0;
  std::vector<engine::Handle<Orv::BaseViewLogic>> countedSeen_;  // the counted pop-ups open at the last frame
  size_t accounted_ = 0;  // the stops the ledger has accounted for
  std::set<std::string> queueSeen_;
  std::set<std::string> guidesSeen_;  // the guides pictured with their finger
  int homeSeen_ = 0;
  int mailsClaimed_ = 0;
  int quitAsked_ = 0;  // the back key asked to leave the game over a view
  bool keepPictures_ = true;  // the stops' pictures kept (the tour's; another road through the same stops checks only)
};

TEST_F(FirstRunTourTest, ANewPlayerFromTheTitleThroughTheHomeTheShopAQuitAndThreeLevelsMore) {
  if (!DrawTourStop()) GTEST_SKIP() << "no picture is drawn in this build";
  ThroughTheTitleAndTheIntro();
  PlayLevels(1, kLevels);
  if (HasFatalFailure()) return;
  // Home after the last level, logged in to the stand-in server from the title.
  ASSERT_TRUE(SettleHome()) << "home after level " << kLevels;
  EXPECT_TRUE(ServerManager::Instance().isLoginSuccess) << "logged in to the stand-in server";
  WaitOutTheWarmUp();
  MainUIViewLogic* home = Showing<MainUIViewLogic>();
  ASSERT_NE(home, nullptr);
  Account("home");
  Stop("home");

  // Every icon of the home screen: opened, a stop, its own action once, left by the back key. The mail
  // is claimed, and its icon opened again for the next mail; the weekend's garden pays the gifts of
  // the levels won since its warm-up as it opens.
  std::vector<std::pair<MainUIButtonType, engine::Handle<engine::GameObject>>> icons;
  for (const auto& [type, h] : home->systemButtonMap)
    if (engine::GameObject* icon = h.Get(); icon && icon->activeInHierarchy()) icons.push_back({type, h});
  for (const auto& [type, h] : icons) {
    const std::string name = MainUIButtonTypeName(type);
    SCOPED_TRACE(name);
    for (int visit = 0; visit < (type == MainUIButtonType::MailBtn_position_Right ? 2 : 1); ++visit) {
      engine::GameObject* icon = h.Get();
      if (!icon || !icon->activeInHierarchy()) continue;
      Press(*icon, 120);
      FollowWhatHolds();
      if (OpenOverHome().empty()) {
        ADD_FAILURE() << "the home icon " << name << " opens nothing";
        continue;
      }
      Stop("icon-" + name + (visit ? "-again" : ""));
      DoTheMainAction(name);
      ClaimTheMail(visit ? "mail-rewards-second" : "mail-rewards");
      BackHome();
      SettleHome();
      Account("icon-" + name);
    }
  }
  EXPECT_GE(mailsClaimed_, 2) << "two mails claimed";
  // The challenge's entry (its home icon and the pop-up the home queue opens with it) comes with the
  // main line's level 30; this road ends at level 12, so it is met here only if it comes sooner.

  // The shop from the top bar's coin counter: its daily pack, a coin pack and a gem pack bought at the
  // stand-in store, each card a stop before its sale.
  TopUIViewLogic* bar = Showing<TopUIViewLogic>();
  ASSERT_TRUE(bar && bar->nodes.GoldNode.Get());
  Press(bar->nodes.GoldNode->gameObject(), 90);
  ASSERT_NE(Showing<ShopViewLogic>(), nullptr) << "the coin counter opens the shop";
  Frames(60);
  Stop("shop");
  for (const auto& [product, stop] : {std::pair{9, "shop-daily-pack"}, {1, "shop-coin-pack"}, {4, "shop-gem-pack"}}) {
    Buy(product, stop);
    if (HasFatalFailure()) return;
  }
  Frames(30);
  Stop("shop-after-the-purchases");
  // On down the list to its end by the finger, the cards checked as they come; a list that does not
  // follow the finger is a finding.
  for (int page = 2; page <= 4; ++page) {
    ShopViewLogic* shop = Showing<ShopViewLogic>();
    engine::ScrollRect* list = shop && shop->scrollView.Get() ? shop->scrollView->GetScrollRect() : nullptr;
    if (!list) break;
    const float before = list->verticalNormalizedPosition();
    if (before <= 0.001f) break;  // at its end
    const engine::Vector2 middle{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
    Drag(middle - engine::Vector2{0, 300}, middle + engine::Vector2{0, 300});
    Stop("shop-page-" + std::to_string(page));
    if (std::abs(list->verticalNormalizedPosition() - before) < 0.01f) {
      Found("first-run-shop-page-" + std::to_string(page),
            {"list not dragged", "ShopView/scrollView", "a drag of 600 px up leaves the list where it was (scrolled " +
                                                            std::to_string(static_cast<int>((1 - before) * 100)) + " % down)"});
      break;
    }
  }
  BackHome();
  SettleHome();
  Account("shop");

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
  Account("tasks");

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
    Account("button-" + name);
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
  Account("settings");
  Stop("home-before-the-quit");

  // A quit from the home screen as a player quits: the back key, the question's confirm; the game ends
  // as the program ends it (its quit step, the engine gone) and starts again on the same home folder.
  Back(60);
  QuitGameAlertViewLogic* quit = Showing<QuitGameAlertViewLogic>();
  ASSERT_NE(quit, nullptr) << "the back key at home asks to quit";
  Frames(30);
  Stop("quit");
  const Kept kept = KeptNow();
  engine::GameObject* sure = quit->gameObject().FindDeep("SureBtn");
  ASSERT_NE(sure, nullptr);
  Press(*sure, 1);
  ASSERT_TRUE(engine::Application::Get().quitRequested()) << "the quit question's confirm ends the game";
  engine::Application::Get().Run(0);
  afterEachFrame = nullptr;
  RestartEngine();
  UseTheToursClock(false);
  SetAddresses();
  ReportErrorsToTheServer();
  ledger_.Restart();
  afterEachFrame = [this] { AfterAFrame(); };
  PlayFromTheTitle("title-again");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Wait([] { return Showing<MainUIViewLogic>() && ServerManager::Instance().isLoginSuccess; }, 60 * 40))
      << "home again, logged in; open: " << OpenViews();
  Frames(60);
  CompareKept(kept, KeptNow(), "home-again");
  // What the new start read in is the restart check's; the ledger goes on from it.
  ledger_.Restart();
  ASSERT_TRUE(SettleHome()) << "home after the restart";
  Account("home-again");
  Stop("home-again");

  // Three more levels from the home's play button, to the thirteenth, whose combo bar pays coins.
  home = Showing<MainUIViewLogic>();
  ASSERT_TRUE(home && home->PlayGameBtn.Get());
  Press(home->PlayGameBtn->gameObject(), 90);
  PlayLevels(kLevels + 1, kLevels + 3);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(SettleHome()) << "home after level " << kLevels + 3;
  Account("home-at-the-end");
  Stop("home-at-the-end");

  // The error reports the game posted over the whole run. The crash reporter posts each error again as
  // its native crash ("Tarnel Err: <error>"): that copy goes with its error.
  const std::vector<std::string> reports = ReportsReceived();
  const std::set<std::string> errors(reports.begin(), reports.end());
  constexpr std::string_view kCrashCopy = "crash: Tarnel Err: ";
  for (const std::string& report : reports) {
    const std::string error = report.substr(kCrashCopy.size(), report.find("\nStack:") - kCrashCopy.size());
    if (report.starts_with(kCrashCopy) && (errors.count("error: " + error) || errors.count("exception: " + error))) continue;
    Found("first-run-error-reports", {"error report", "posted to the server", report});
  }
  std::printf("first run: %zu stops\n", stops_.size());
}

// The home visits after levels 3 and 7 (TheHomeVisitAfterLevel): after 3 the garden's warm-up, the tasks,
// the slots and the forced dice road; after 7 the offer to connect the account and the tasks.
TEST_F(FirstRunTourTest, ANewPlayersHomeAfterLevelThreeOpensWhatIsDueThenTakesEachTapDragAndKeyForItself) {
  if (!DrawTourStop()) GTEST_SKIP() << "no picture is drawn in this build";
  TheHomeVisitAfterLevel(3);
}

TEST_F(FirstRunTourTest, ANewPlayersHomeAfterLevelSevenOpensWhatIsDueThenTakesEachTapDragAndKeyForItself) {
  if (!DrawTourStop()) GTEST_SKIP() << "no picture is drawn in this build";
  TheHomeVisitAfterLevel(7);
}



// A player back home after a level who meets what the home opens by itself (each left as it comes), then
// leaves the home standing idle a few seconds and taps a button: the tap is the button's, and opens its
// window (Play starts the next level); nothing the queue still holds comes in its place.
struct IdleHomeTap {
  int level;    // the level just won
  int button;   // index into the buttons below
  int seconds;  // of idle home before the tap
};
class IdleHomeTapTest : public FirstRunTourTest, public ::testing::WithParamInterface<IdleHomeTap> {
 protected:
  IdleHomeTapTest() { keepTheLedger_ = false; }
  // Whether the home stands free: nothing over it, no blocker of the queue's, no guide or story.
  static bool HomeFree() {
    return OpenOverHome().empty() && !MainPopFirstMoment::PopUpUnseen() && !Orv::ViewManager::Instance().GetTouchMaskVisible() &&
           !GuideManager::Instance().IsPlayGuide() && !VxStoryManager::Instance().isStorying && engine::EventSystem::current();
  }
};

TEST_P(IdleHomeTapTest, AHomeButtonTappedAtAnIdleHomeOpensItsOwnWindow) {
  if (!DrawTourStop()) GTEST_SKIP() << "no picture is drawn in this build";
  const IdleHomeTap param = GetParam();
  keepPictures_ = false;
  ThroughTheTitleAndTheIntro();
  PlayLevels(1, param.level);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(FollowUntil([] { return Showing<MainUIViewLogic>() && !Level(); })) << OpenViews();
  // What comes by itself is left as it comes, until the home has stood free for the idle seconds.
  int free = 0;
  for (int frame = 0; frame < 60 * 90 && free < 60 * param.seconds; ++frame) {
    if (HomeFree()) {
      Frames(1);
      ++free;
      continue;
    }
    free = 0;
    if (const std::vector<Orv::BaseViewLogic*> open = OpenOverHome(); !open.empty() && !MainPopFirstMoment::PopUpUnseen()) {
      Frames(60);
      if (!OpenOverHome().empty()) Leave(*OpenOverHome().back());
    } else if (!FollowOneStep()) {
      Frames(1);
    }
  }
  ASSERT_GE(free, 60 * param.seconds) << "the home never stood free; open: " << OpenViews();
  MainPopManager& queue = MainPopManager::Instance();
  std::string due;
  for (const auto& [id, entry] : queue.popDic)
    if (entry.showNum >= 1) due += MainPopIdName(id) + (entry.popData.isForcePop ? "(forced) " : " ");
  struct Button {
    const char* what;
    std::function<engine::GameObject*(MainUIViewLogic&, TopUIViewLogic&)> find;
    std::function<bool()> itsWindow;
  };
  const std::vector<Button> buttons = {
      {"play",
       [](MainUIViewLogic& home, TopUIViewLogic&) { return home.PlayGameBtn.Get() ? &home.PlayGameBtn->gameObject() : nullptr; },
       [] { return Level() != nullptr || (UILOGO2Logic::Instance() && UILOGO2Logic::Instance()->gameObject().activeInHierarchy()); }},
      {"settings",
       [](MainUIViewLogic&, TopUIViewLogic& bar) { return bar.nodes.SetNode.Get() ? &bar.nodes.SetNode->gameObject() : nullptr; },
       [] { return Showing<GameSettingNewViewLogic>() != nullptr; }},
      {"tasks", [](MainUIViewLogic& home, TopUIViewLogic&) { return home.TaskBtn.Get() ? &home.TaskBtn->gameObject() : nullptr; },
       [] { return Showing<TaskViewLogic>() != nullptr; }},
      {"the avatar",
       [](MainUIViewLogic&, TopUIViewLogic& bar) {
         return bar.nodes.HeadPortraitNode.Get() ? &bar.nodes.HeadPortraitNode->gameObject() : nullptr;
       },
       [] { return Showing<ChangeCharacterInfoViewLogic>() != nullptr; }},
  };
  const Button& button = buttons.at(param.button);
  MainUIViewLogic* home = Showing<MainUIViewLogic>();
  TopUIViewLogic* bar = Showing<TopUIViewLogic>();
  ASSERT_TRUE(home && bar);
  engine::GameObject* target = button.find(*home, *bar);
  ASSERT_TRUE(target && target->activeInHierarchy()) << button.what;
  Press(*target, 1);
  Frames(90);
  EXPECT_TRUE(button.itsWindow()) << button.what << " after " << param.seconds << " s idle (due: " << due
                                  << "): the tap opened " << OpenViews();
}

std::vector<IdleHomeTap> IdleHomeTaps() {
  std::vector<IdleHomeTap> out;
  for (int level : {7, 12})
    for (int button = 0; button < 4; ++button) out.push_back({level, button, 6});
  out.push_back({9, 0, 1});  // Play a second after the home has stood free
  return out;
}
std::string IdleHomeTapName(const ::testing::TestParamInfo<IdleHomeTap>& info) {
  static const char* const names[] = {"Play", "Settings", "Tasks", "Avatar"};
  return std::string(names[info.param.button]) + "AfterLevel" + std::to_string(info.param.level) + "Idle" +
         std::to_string(info.param.seconds) + "Seconds";
}
INSTANTIATE_TEST_SUITE_P(EachButtonAfterEachLevel, IdleHomeTapTest, ::testing::ValuesIn(IdleHomeTaps()), IdleHomeTapName);

// After level 2 the home has event screens due (the ice cream among them). A player who taps a home
// button at any moment of the first seconds, while those wait or while one comes due, gets the button's
// own window; what was due comes after its close.
struct HomeTap {
  int button;  // index into the buttons below
  int tenths;  // tenths of a second after the home shows
};
class FirstSecondsHomeTapTest : public FirstRunTourTest, public ::testing::WithParamInterface<HomeTap> {
 protected:
  FirstSecondsHomeTapTest() { keepTheLedger_ = false; }
};

TEST_P(FirstSecondsHomeTapTest, AHomeButtonTappedInTheFirstSecondsAfterLevelTwoOpensItsOwnWindowAndWhatIsDueWaitsForItsClose) {
  if (!DrawTourStop()) GTEST_SKIP() << "no picture is drawn in this build";
  struct Button {
    const char* what;
    std::function<engine::GameObject*(MainUIViewLogic&, TopUIViewLogic&)> find;
    std::function<bool()> itsWindow;
    bool closeAsksTheQueue;  // dress-up's close leaves the queue to the next window's close
  };
  const std::vector<Button> buttons = {
      {"mail",
       [](MainUIViewLogic& home, TopUIViewLogic&) {
         const auto it = home.systemButtonMap.find(MainUIButtonType::MailBtn_position_Right);
         return it == home.systemButtonMap.end() ? nullptr : it->second.Get();
       },
       [] { return Showing<MailViewLogic>() != nullptr; }, true},
      {"tasks", [](MainUIViewLogic& home, TopUIViewLogic&) { return home.TaskBtn.Get() ? &home.TaskBtn->gameObject() : nullptr; },
       [] { return Showing<TaskViewLogic>() != nullptr; }, true},
      {"dress-up",
       [](MainUIViewLogic& home, TopUIViewLogic&) { return home.ChangeClothBtn.Get() ? &home.ChangeClothBtn->gameObject() : nullptr; },
       [] { return Showing<ChangeClothViewLogic>() != nullptr; }, false},
      {"the coin counter",
       [](MainUIViewLogic&, TopUIViewLogic& bar) { return bar.nodes.GoldNode.Get() ? &bar.nodes.GoldNode->gameObject() : nullptr; },
       [] { return Showing<ShopViewLogic>() != nullptr; }, true},
  };
  const Button& button = buttons.at(GetParam().button);
  const int tenths = GetParam().tenths;
  if (!HomeAfterLevelTwo()) return;
  Frames(tenths * 6);
  MainUIViewLogic* home = Showing<MainUIViewLogic>();
  TopUIViewLogic* bar = Showing<TopUIViewLogic>();
  ASSERT_TRUE(home && bar);
  // The first moments of the home are the player's: what is due waits for them behind its blocker.
  if (!OpenOverHome().empty()) {
    EXPECT_GT(tenths, 6) << "a pop-up opened before the player had a moment of the home: " << OpenViews();
    return;  // a due pop-up stands over the button (and has the icons put away): the player taps that
  }
  engine::GameObject* target = button.find(*home, *bar);
  ASSERT_TRUE(target && target->activeInHierarchy()) << button.what;
  Press(*target, 1);
  Frames(90);
  const std::vector<Orv::BaseViewLogic*> open = OpenOverHome();
  ASSERT_FALSE(open.empty()) << button.what << ": the tap opened nothing; open: " << OpenViews();
  EXPECT_TRUE(button.itsWindow()) << button.what << ": the tap opened " << OpenViews();
  EXPECT_EQ(open.size(), 1u) << button.what << ": one window for one tap; open: " << OpenViews();
  // What was due comes once the player has left the button's window (or, after dress-up, stays due).
  Leave(*open.back());
  if (button.closeAsksTheQueue) {
    EXPECT_TRUE(Wait([] { return !OpenOverHome().empty(); }, 60 * 3))
        << button.what << ": the pop-up that was due was dropped; open: " << OpenViews();
  } else {
    Frames(60 * 3);
    bool due = false;
    for (const auto& [id, entry] : MainPopManager::Instance().popDic) due = due || entry.showNum >= 1;
    EXPECT_TRUE(due) << button.what << ": the pop-up that was due was dropped";
  }
}

std::vector<HomeTap> FirstSecondsTaps() {
  std::vector<HomeTap> out;
  for (int button = 0; button < 4; ++button)
    for (int tenths = 0; tenths <= 50; tenths += 2) out.push_back({button, tenths});
  return out;
}
std::string HomeTapName(const ::testing::TestParamInfo<HomeTap>& info) {
  static const char* const names[] = {"Mail", "Tasks", "Dress", "Coins"};
  return std::string(names[info.param.button]) + "At" + std::to_string(info.param.tenths) + "Tenths";
}
INSTANTIATE_TEST_SUITE_P(EachButtonAtEachMoment, FirstSecondsHomeTapTest, ::testing::ValuesIn(FirstSecondsTaps()), HomeTapName);

// After level 2 the home opens what is due one at a time (each left as a player leaves it: the ice cream,
// the weekend's warm-up, the wheel) while the events' icons come in. The task panel opened from its button
// at any moment the home stands free is never covered by a window the home opens by itself: not in the
// seconds after the tap, and not when the home is asked for its next pop-up while the panel is open (a
// window's close, the event list's arrival, a refresh of what is due). What is still due waits.
class TasksOverTheHomeTest : public FirstRunTourTest, public ::testing::WithParamInterface<int> {
 protected:
  TasksOverTheHomeTest() { keepTheLedger_ = false; }
  // The name of a window standing over the open task panel, or "".
  static std::string OverThePanel() {
    TaskViewLogic* panel = Showing<TaskViewLogic>();
    const std::vector<Orv::BaseViewLogic*> open = OpenOverHome();
    return panel && !open.empty() && open.back() != panel ? NameOf(*open.back()) : "";
  }
};

TEST_P(TasksOverTheHomeTest, TheTaskPanelOpenedAfterLevelTwoIsNeverCoveredByAPopUpOfTheHomesOwn) {
  if (!DrawTourStop()) GTEST_SKIP() << "no picture is drawn in this build";
  const int tenths = GetParam();  // after the home shows
  if (!HomeAfterLevelTwo()) return;
  // The moment comes, then the first frame the home stands free (nothing over it, no blocker of the
  // queue's, no guide or story); what opened by itself meanwhile is left once it has shown.
  const auto free = [] {
    MainUIViewLogic* home = Showing<MainUIViewLogic>();
    if (!OpenOverHome().empty() || !home || Orv::ViewManager::Instance().GetTouchMaskVisible() ||
        GuideManager::Instance().IsPlayGuide() || VxStoryManager::Instance().isStorying || !engine::EventSystem::current())
      return false;
    return home->TaskBtn.Get() && home->TaskBtn->gameObject().activeInHierarchy();
  };
  for (int frame = 0; frame < 60 * 30 && (frame < tenths * 6 || !free()); ++frame) {
    Frames(1);
    if (const std::vector<Orv::BaseViewLogic*> open = OpenOverHome(); !open.empty()) {
      Frames(60);
      Leave(*open.back());
    }
  }
  ASSERT_TRUE(free()) << OpenViews();
  Press(Showing<MainUIViewLogic>()->TaskBtn->gameObject(), 1);
  std::string over;
  const auto watch = [&](const std::string& when, int frames) {
    for (int frame = 0; frame < frames && over.empty(); ++frame) {
      Frames(1);
      if (const std::string name = OverThePanel(); !name.empty()) over = name + " " + when + ", frame " + std::to_string(frame);
    }
  };
  watch("after the tap", 60 * 6);
  ASSERT_NE(Showing<TaskViewLogic>(), nullptr) << "the tap opened the task panel; open: " << OpenViews();
  // A showing comes due while the panel is open (as the ice cream's after a won level, forced past the
  // visit's limit), and the home is asked for its next pop-up in each of its ways.
  MainPopManager& queue = MainPopManager::Instance();
  MainPopCheckData due(MainPopId::DINING_CAR);
  due.isForcePop = true;
  queue.RemoveMainPop(due.popId);
  queue.AddMainPop(due, 0);
  Orv::EventManager& bus = Orv::EventManager::Instance();
  bus.DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
  watch("on a window's close", 60 * 3);
  bus.DispatchEvent(UserEventType::REQUEST_ACTIVITY_LIST_UPDATE);
  watch("on the event list's arrival", 60 * 3);
  MainPopEventData refresh;
  refresh.isUpdata = true;  // as the return home from a level's settings sends it
  bus.DispatchEvent(UserEventType::MAIN_AUTO_POP_SHOW, refresh.ToEventData());
  watch("on a refresh of what is due", 60 * 3);
  EXPECT_EQ(over, "") << "a pop-up opened over the task panel; open: " << OpenViews();
  TaskViewLogic* panel = Showing<TaskViewLogic>();
  ASSERT_NE(panel, nullptr) << "the panel stays open; open: " << OpenViews();
  // Closed, the panel gives the home back, and what came due meanwhile comes.
  Leave(*panel);
  EXPECT_TRUE(Wait([] { return Showing<DiningCarViewLogic>() != nullptr; }, 60 * 3))
      << "the showing that came due while the panel was open was dropped; open: " << OpenViews();
}
INSTANTIATE_TEST_SUITE_P(EachMoment, TasksOverTheHomeTest, ::testing::Range(0, 121, 5));

// The home opens a due pop-up at once when the event list comes in from the server (its new icons come in
// with it) or when a window closes. A player whose finger is already on a home button then (pressed, not
// yet let go) gets the button's own window: the pop-up does not open under the finger (it took the tap,
// or the tap was lost and the panel came only later, as the queue's own showing); it comes at that
// window's close.
struct PressOnTheWay {
  bool listComesIn;  // else a window's close asks for the next pop-up
  int downBefore;    // frames the finger has been down when the home is asked
  int downAfter;     // frames it stays down after
};
class PressOnTheWayTest : public FirstRunTourTest, public ::testing::WithParamInterface<PressOnTheWay> {
 protected:
  PressOnTheWayTest() { keepTheLedger_ = false; }
};

TEST_P(PressOnTheWayTest, APopUpAskedForAtOnceWaitsForTheFingerOnAHomeButton) {
  if (!DrawTourStop()) GTEST_SKIP() << "no picture is drawn in this build";
  const PressOnTheWay c = GetParam();
  if (!HomeAfterLevelTwo()) return;
  ASSERT_TRUE(SettleHome()) << OpenViews();
  // The ice cream is due (as after a won level), not yet shown.
  MainPopManager& queue = MainPopManager::Instance();
  MainPopCheckData due(MainPopId::DINING_CAR);
  due.isForcePop = true;
  queue.RemoveMainPop(due.popId);
  queue.AddMainPop(due, 0);
  MainUIViewLogic* home = Showing<MainUIViewLogic>();
  ASSERT_TRUE(home && home->TaskBtn.Get() && home->TaskBtn->gameObject().activeInHierarchy()) << OpenViews();
  const engine::Vector2 at = PointOf(home->TaskBtn->gameObject());
  NoteTheInput();
  engine::Input::QueueMouseButton(0, true, at);
  Frames(c.downBefore);
  Orv::EventManager::Instance().DispatchEvent(c.listComesIn ? UserEventType::REQUEST_ACTIVITY_LIST_UPDATE
                                                            : UserEventType::MAIN_POP_CLOSE_SHOW);
  Frames(c.downAfter);
  EXPECT_EQ(Showing<DiningCarViewLogic>(), nullptr) << "the ice cream opened under the finger; open: " << OpenViews();
  engine::Input::QueueMouseButton(0, false, at);
  Frames(90);
  TaskViewLogic* panel = Showing<TaskViewLogic>();
  ASSERT_NE(panel, nullptr) << "the press on Tasks opened " << OpenViews();
  const std::vector<Orv::BaseViewLogic*> open = OpenOverHome();
  EXPECT_EQ(open.size(), 1u) << "one window for one tap; open: " << OpenViews();
  Leave(*panel);
  EXPECT_TRUE(Wait([] { return Showing<DiningCarViewLogic>() != nullptr; }, 60 * 3))
      << "the ice cream due was dropped; open: " << OpenViews();
}
INSTANTIATE_TEST_SUITE_P(EachWay, PressOnTheWayTest,
                         ::testing::Values(PressOnTheWay{true, 1, 1}, PressOnTheWay{true, 6, 1}, PressOnTheWay{true, 2, 12},
                                           PressOnTheWay{false, 1, 1}, PressOnTheWay{false, 6, 12}));

// The task panel the queue opens at once (a window's close asks for it) hides the home beneath it as it
// comes in, while the player may still be tapping the home: a tap on Play, the mail or the task button in
// the panel's first frames, before it could be seen and the tap held back (up to some 0.5 s in), is the
// button's (Play starts level 3, the mail opens its box and the panel comes after its close, the task
// button opens the panel whole, which closes back to the home).
enum class TappedAtHome { Play, Mail, Tasks };
struct TapAsThePanelComes {
  TappedAtHome button;
  int frames;  // after the home was asked, before the press
};
class TapAsThePanelComesTest : public FirstRunTourTest, public ::testing::WithParamInterface<TapAsThePanelComes> {
 protected:
  TapAsThePanelComesTest() { keepTheLedger_ = false; }
};

TEST_P(TapAsThePanelComesTest, AHomeButtonTappedAsTheQueuesTaskPanelComesInIsTheButtons) {
  if (!DrawTourStop()) GTEST_SKIP() << "no picture is drawn in this build";
  const TapAsThePanelComes c = GetParam();
  if (!HomeAfterLevelTwo()) return;
  ASSERT_TRUE(SettleHome()) << OpenViews();
  MainUIViewLogic* home = Showing<MainUIViewLogic>();
  ASSERT_TRUE(home && home->PlayGameBtn.Get() && home->TaskBtn.Get());
  const auto mail = home->systemButtonMap.find(MainUIButtonType::MailBtn_position_Right);
  ASSERT_TRUE(mail != home->systemButtonMap.end() && mail->second.Get() && mail->second->activeInHierarchy());
  const engine::Vector2 at = PointOf(c.button == TappedAtHome::Play   ? home->PlayGameBtn->gameObject()
                                     : c.button == TappedAtHome::Mail ? *mail->second.Get()
                                                                      : home->TaskBtn->gameObject());
  MainPopManager& queue = MainPopManager::Instance();
  MainPopCheckData due(MainPopId::TASK);
  due.isForcePop = true;
  queue.RemoveMainPop(due.popId);
  queue.AddMainPop(due, 0);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
  ASSERT_NE(Showing<TaskViewLogic>(), nullptr) << "the close asked for the due panel; open: " << OpenViews();
  Frames(c.frames);
  TapAt(at, 1);
  if (c.button == TappedAtHome::Play) {
    EXPECT_TRUE(Wait([] { return Drawing(3) || (UILOGO2Logic::Instance() && UILOGO2Logic::Instance()->gameObject().activeInHierarchy()); },
                     60 * 2))
        << "Play " << c.frames << " frames into the panel's coming did not start level 3; open: " << OpenViews();
    return;
  }
  Frames(90);
  const std::vector<Orv::BaseViewLogic*> open = OpenOverHome();
  ASSERT_EQ(open.size(), 1u) << "one window for one tap; open: " << OpenViews();
  if (c.button == TappedAtHome::Tasks) {
    // The button's own panel, whole and taking taps; closed, the home is back with its town and buttons.
    TaskViewLogic* panel = Showing<TaskViewLogic>();
    ASSERT_NE(panel, nullptr) << "the task button " << c.frames << " frames into the panel's coming opened " << OpenViews();
    ASSERT_TRUE(panel->gameObject().activeInHierarchy()) << "the panel is open but not drawn";
    engine::GameObject* close = panel->gameObject().FindDeep("CloseBtn");
    ASSERT_TRUE(close && close->activeInHierarchy()) << "the panel has no close button on screen";
    TapAt(PointOf(*close), 1);
    EXPECT_TRUE(Wait([] { return OpenOverHome().empty(); }, 60 * 3)) << "the panel did not close; open: " << OpenViews();
    Frames(60);
    EXPECT_TRUE(home->gameObject().activeInHierarchy() && home->TaskBtn->gameObject().activeInHierarchy())
        << "the home is not back after the panel's close";
    EXPECT_TRUE(Wait([&] { return home->PlayGameBtn->gameObject().activeInHierarchy(); }, 60 * 2));
    return;
  }
  ASSERT_NE(Showing<MailViewLogic>(), nullptr) << "the mail " << c.frames << " frames into the panel's coming opened " << OpenViews();
  // The mail's claim shows what it paid; left too, the home gives the panel its turn.
  for (int round = 0; round < 6 && !Showing<TaskViewLogic>(); ++round) {
    if (const std::vector<Orv::BaseViewLogic*> now = OpenOverHome(); !now.empty()) Leave(*now.back());
    Wait([] { return Showing<TaskViewLogic>() != nullptr; }, 60);
  }
  EXPECT_NE(Showing<TaskViewLogic>(), nullptr) << "the panel due was dropped; open: " << OpenViews();
}
INSTANTIATE_TEST_SUITE_P(EachFrame, TapAsThePanelComesTest,
                         ::testing::Values(TapAsThePanelComes{TappedAtHome::Play, 0}, TapAsThePanelComes{TappedAtHome::Play, 1},
                                           TapAsThePanelComes{TappedAtHome::Play, 6}, TapAsThePanelComes{TappedAtHome::Play, 27},
                                           TapAsThePanelComes{TappedAtHome::Mail, 0}, TapAsThePanelComes{TappedAtHome::Mail, 6},
                                           TapAsThePanelComes{TappedAtHome::Mail, 27}, TapAsThePanelComes{TappedAtHome::Tasks, 0},
                                           TapAsThePanelComes{TappedAtHome::Tasks, 6}, TapAsThePanelComes{TappedAtHome::Tasks, 27}));

// Level 4 opens the old town (its map button comes in with its lock's clip on the arrival home) and level
// 5 the piggy bank (its icon comes in). A new player taps the newly shown button in the moment the queue
// waits to open what is due (the notifications, the ice cream): the tap gets the button's own doing (the
// switch to the old town, the piggy bank's window), never the pop-up, which waits for it. Seconds later
// the wait is long over: the due pop-up stands over the home, and a tap meant for the button lands on it.
struct NewButtonTap {
  int level;   // 4: the old town's map button; 5: the piggy bank's icon
  int tenths;  // tenths of a second after the home shows
};
class NewHomeButtonTapTest : public FirstRunTourTest, public ::testing::WithParamInterface<NewButtonTap> {
 protected:
  NewHomeButtonTapTest() { keepTheLedger_ = false; }
};

TEST_P(NewHomeButtonTapTest, TheButtonALevelHasJustOpenedTappedWhileTheQueueWaitsDoesItsOwnThing) {
  if (!DrawTourStop()) GTEST_SKIP() << "no picture is drawn in this build";
  const bool map = GetParam().level == 4;
  const int tenths = GetParam().tenths;
  keepPictures_ = false;
  ThroughTheTitleAndTheIntro();
  PlayLevels(1, GetParam().level);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Wait([] { return Showing<MainUIViewLogic>() && !Level() && engine::EventSystem::current(); }, 60 * 20))
      << OpenViews();
  Frames(tenths * 6);
  MainUIViewLogic* home = Showing<MainUIViewLogic>();
  ASSERT_NE(home, nullptr);
  if (tenths > 10) {
    EXPECT_FALSE(OpenOverHome().empty()) << "what is due opens by itself once the queue's short wait is over";
    return;
  }
  ASSERT_TRUE(OpenOverHome().empty()) << "a pop-up opened before the player had a moment of the home: " << OpenViews();
  ASSERT_TRUE(Orv::ViewManager::Instance().GetTouchMaskVisible()) << "the queue waits behind the touch blocker";
  engine::GameObject* target = nullptr;
  if (map) {
    const auto it = home->systemButtonMap.find(MainUIButtonType::UIMainMapBtn_Fixed);
    auto* icon = it == home->systemButtonMap.end() || !it->second.Get() ? nullptr : it->second->GetComponent<MapMainUIButtonLogic>();
    ASSERT_NE(icon, nullptr) << "level 4 shows the map button";
    ASSERT_TRUE(ObjectManager::GetInstance().townModel->IsCanOpenMapByTownID(1)) << "level 4 opens the old town";
    target = icon->MapIcon_open_r1.Get() ? &icon->MapIcon_open_r1->gameObject() : nullptr;
  } else {
    const auto it = home->systemButtonMap.find(MainUIButtonType::PiggyBankIconUIView_Right);
    target = it == home->systemButtonMap.end() ? nullptr : it->second.Get();
  }
  ASSERT_TRUE(target && target->activeInHierarchy()) << (map ? "the old town's button" : "the piggy bank's icon");
  Orv::CallTrace::Clear();
  Press(*target, 1);
  Frames(90);
  const std::vector<Orv::BaseViewLogic*> open = OpenOverHome();
  if (map) {
    EXPECT_FALSE(Orv::CallTrace::CallsStartingWith("AnimalMrg.ResetData").empty())
        << "the tap on the old town's button did not switch the town; open: " << OpenViews();
    for (Orv::BaseViewLogic* v : open)
      EXPECT_EQ(dynamic_cast<Orv::IBaseViewCounter*>(v), nullptr) << NameOf(*v) << " opened for the tap on the old town";
    return;
  }
  ASSERT_EQ(open.size(), 1u) << "one window for one tap on the piggy bank; open: " << OpenViews();
  EXPECT_NE(Showing<PiggyBankShowViewLogic>(), nullptr) << "the tap on the piggy bank opened " << OpenViews();
  Leave(*open.back());
  EXPECT_TRUE(Wait([] { return !OpenOverHome().empty(); }, 60 * 3)) << "the pop-up that was due was dropped; open: " << OpenViews();
}

std::vector<NewButtonTap> NewButtonTaps() {
  std::vector<NewButtonTap> out;
  for (int level : {4, 5})
    for (int tenths : {0, 3, 6, 30}) out.push_back({level, tenths});
  return out;
}
std::string NewButtonTapName(const ::testing::TestParamInfo<NewButtonTap>& info) {
  return std::string(info.param.level == 4 ? "OldTown" : "Piggy") + "At" + std::to_string(info.param.tenths) + "Tenths";
}
INSTANTIATE_TEST_SUITE_P(EachMoment, NewHomeButtonTapTest, ::testing::ValuesIn(NewButtonTaps()), NewButtonTapName);

// Collect on level 2's results closes the scene change's curtain over the screen, and the home is built
// behind it. A press on the curtain reaches nothing (the screen takes no touches until it has opened
// again), but the player who pressed is there: no window opens by itself in the press's place. The
// button pressed again opens its own window (Play its level), and what was due comes after that window.
class HomeTapUnderTheCurtainTest : public FirstRunTourTest, public ::testing::WithParamInterface<HomeTap> {
 protected:
  HomeTapUnderTheCurtainTest() { keepTheLedger_ = false; }
  // The home screen while the curtain covers it (hidden while the level showed, or not yet shown).
  static MainUIViewLogic* TheHome() {
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* v = dynamic_cast<MainUIViewLogic*>(h.Get()); v && !v->IsClosed()) return v;
    return nullptr;
  }
};

TEST_P(HomeTapUnderTheCurtainTest, APressOnTheCurtainAfterCollectLeavesTheHomeToThePlayerAndTheButtonThenOpensItsOwnWindow) {
  if (!DrawTourStop()) GTEST_SKIP() << "no picture is drawn in this build";
  struct Button {
    const char* what;
    std::function<engine::GameObject*(MainUIViewLogic&, TopUIViewLogic&)> find;
    std::function<bool()> itsWindow;
  };
  const std::vector<Button> buttons = {
      {"mail",
       [](MainUIViewLogic& home, TopUIViewLogic&) {
         const auto it = home.systemButtonMap.find(MainUIButtonType::MailBtn_position_Right);
         return it == home.systemButtonMap.end() ? nullptr : it->second.Get();
       },
       [] { return Showing<MailViewLogic>() != nullptr; }},
      {"tasks", [](MainUIViewLogic& home, TopUIViewLogic&) { return home.TaskBtn.Get() ? &home.TaskBtn->gameObject() : nullptr; },
       [] { return Showing<TaskViewLogic>() != nullptr; }},
      {"play", [](MainUIViewLogic& home, TopUIViewLogic&) { return home.PlayGameBtn.Get() ? &home.PlayGameBtn->gameObject() : nullptr; },
       [] { return Drawing(3); }},
      {"the coin counter",
       [](MainUIViewLogic&, TopUIViewLogic& bar) { return bar.nodes.GoldNode.Get() ? &bar.nodes.GoldNode->gameObject() : nullptr; },
       [] { return Showing<ShopViewLogic>() != nullptr; }},
  };
  const Button& button = buttons.at(GetParam().button);
  const int tenths = GetParam().tenths;
  keepPictures_ = false;
  ThroughTheTitleAndTheIntro();
  // The home the curtain will open on: its buttons stand where they stood before level 2.
  PlayLevels(1, 2, 1);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Wait([] { return UILOGO2Logic::Instance() && UILOGO2Logic::Instance()->gameObject().activeInHierarchy(); }, 60 * 3))
      << "Collect closes the curtain over the results; open: " << OpenViews();
  Frames(tenths * 6);
  MainUIViewLogic* home = TheHome();
  TopUIViewLogic* bar = nullptr;
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<TopUIViewLogic*>(h.Get()); v && !v->IsClosed()) bar = v;
  ASSERT_TRUE(home && bar);
  engine::GameObject* target = button.find(*home, *bar);
  ASSERT_NE(target, nullptr) << button.what;
  ASSERT_EQ(engine::EventSystem::current(), nullptr) << "the press lands while the curtain holds the input";
  Press(*target, 1);
  // The curtain opens; the home is the player's for as long as the player takes.
  ASSERT_TRUE(Wait([] { return Showing<MainUIViewLogic>() && !Level() && engine::EventSystem::current(); }, 60 * 6))
      << OpenViews();
  Frames(60 * 3);
  const std::vector<Orv::BaseViewLogic*> unasked = OpenOverHome();
  ASSERT_TRUE(unasked.empty()) << button.what << " pressed on the curtain: " << NameOf(*unasked.back())
                               << " opened in its place; open: " << OpenViews();
  // The press again: the button's own window, and what was due after it.
  home = Showing<MainUIViewLogic>();
  bar = Showing<TopUIViewLogic>();
  ASSERT_TRUE(home && bar);
  target = button.find(*home, *bar);
  ASSERT_TRUE(target && target->activeInHierarchy()) << button.what;
  Press(*target, 1);
  if (std::string(button.what) == "play") {
    EXPECT_TRUE(FollowUntil(button.itsWindow)) << "play pressed again starts level 3; open: " << OpenViews();
    return;
  }
  Frames(90);
  const std::vector<Orv::BaseViewLogic*> open = OpenOverHome();
  ASSERT_EQ(open.size(), 1u) << button.what << ": one window for one tap; open: " << OpenViews();
  EXPECT_TRUE(button.itsWindow()) << button.what << ": the tap opened " << OpenViews();
  Leave(*open.back());
  EXPECT_TRUE(Wait([] { return !OpenOverHome().empty(); }, 60 * 3))
      << button.what << ": the pop-up that was due was dropped; open: " << OpenViews();
}

std::vector<HomeTap> UnderTheCurtainTaps() {
  std::vector<HomeTap> out;
  for (int button = 0; button < 4; ++button)
    for (int tenths = 0; tenths <= 25; tenths += 5) out.push_back({button, tenths});
  return out;
}
std::string CurtainTapName(const ::testing::TestParamInfo<HomeTap>& info) {
  static const char* const names[] = {"Mail", "Tasks", "Play", "Coins"};
  return std::string(names[info.param.button]) + "At" + std::to_string(info.param.tenths) + "TenthsIntoTheCurtain";
}
INSTANTIATE_TEST_SUITE_P(EachButtonAtEachMoment, HomeTapUnderTheCurtainTest, ::testing::ValuesIn(UnderTheCurtainTaps()), CurtainTapName);

// A player back home after level 4 or 5 taps Play, Tasks or the coin counter's "+" some seconds after
// Collect, as soon as the home is there to see (also with the opening curtain's last slivers still at
// the screen's edges: the home looks whole then). Once the curtain has opened, a tap on a button with nothing standing whole in
// front of it is the button's (a pop-up still coming in gives way to it and comes after); only a pop-up
// the player could see whole takes the tap.
// A moment of kAtTheSlivers is the first frame the opening curtain's halves reach no further into the
// screen than a sliver at its edges (the home between them looks whole), or the frame it has gone.
struct TapAfterCollect {
  int level;   // the level just won
  int button;  // 0 play, 1 tasks, 2 the coin counter's "+"
  int tenths;  // tenths of a second after Collect, or kAtTheSlivers
};
constexpr int kAtTheSlivers = -1;
class TapAfterCollectTest : public FirstRunTourTest, public ::testing::WithParamInterface<TapAfterCollect> {
 protected:
  TapAfterCollectTest() { keepTheLedger_ = false; }
  // How far the scene change's curtain reaches into the screen from its edges, in screen pixels: the
  // wider of its two halves' reaches; 0 while it is parked.
  static float CurtainReach() {
    UILOGO2Logic* logo = UILOGO2Logic::Instance();
    if (!logo || !logo->gameObject().activeInHierarchy()) return 0;
    engine::GameObject* left = logo->gameObject().FindDeep("Left");
    engine::GameObject* right = logo->gameObject().FindDeep("Right");
    engine::Canvas* canvas = logo->gameObject().GetComponentInParent<engine::Canvas>();
    engine::Camera* cam = canvas ? canvas->rootCanvas()->worldCamera.Get() : nullptr;
    const float width = static_cast<float>(engine::Screen::width());
    // The screen x of a half's corners, least and most.
    auto span = [cam](engine::GameObject* half) {
      engine::Vector3 c[4];
      half->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
      float lo = 1e9f, hi = -1e9f;
      for (const engine::Vector3& p : c) {
        const float x = engine::RectTransformUtility::WorldToScreenPoint(cam, p).x;
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
      return std::pair<float, float>(lo, hi);
    };
    float reach = 0;
    if (left && left->activeInHierarchy()) reach = std::max(reach, std::clamp(span(left).second, 0.0f, width));
    if (right && right->activeInHierarchy()) reach = std::max(reach, width - std::clamp(span(right).first, 0.0f, width));
    return reach;
  }
  // Frames on from Collect until the curtain has closed and stands open again but for slivers of at
  // most this many pixels at the screen's edges (or has gone).
  static bool UntilTheSlivers(float sliver) {
    const bool closed = Wait([] { return CurtainReach() >= engine::Screen::width() / 2.0f - 1; }, 60 * 6);
    return closed && Wait([sliver] { return CurtainReach() <= sliver; }, 60 * 4);
  }
};

TEST_P(TapAfterCollectTest, AButtonWithNothingWholeInFrontOfItTakesTheTap) {
  if (!DrawTourStop()) GTEST_SKIP() << "no picture is drawn in this build";
  const TapAfterCollect param = GetParam();
  keepPictures_ = false;
  ThroughTheTitleAndTheIntro();
  PlayLevels(1, param.level, 1);
  if (HasFatalFailure()) return;
  float reach = 0;
  if (param.tenths == kAtTheSlivers) {
    // Slivers a player does not read as a curtain still there: a tenth of the screen's width.
    const float sliver = engine::Screen::width() / 10.0f;
    ASSERT_TRUE(UntilTheSlivers(sliver)) << "the curtain closes after Collect and opens; open: " << OpenViews();
    reach = CurtainReach();
    // The home stands whole between the slivers: the screen is the player's again.
    ASSERT_NE(engine::EventSystem::current(), nullptr)
        << "the curtain reaches only " << reach << " px into the screen (the home looks whole) while it still holds the input";
  } else {
    Frames(param.tenths * 6 - 1);
    if (!engine::EventSystem::current()) GTEST_SKIP() << "the curtain still holds the input (a press there is the curtain's)";
  }
  // A pop-up the player sees whole in front of the home takes the tap as it should.
  const bool whole = !OpenOverHome().empty() && !MainPopFirstMoment::PopUpUnseen();
  if (whole || GuideManager::Instance().IsPlayGuide()) GTEST_SKIP() << "something stands in front of the home: " << OpenViews();
  MainUIViewLogic* home = Showing<MainUIViewLogic>();
  ASSERT_NE(home, nullptr) << OpenViews();
  TopUIViewLogic* bar = Showing<TopUIViewLogic>();
  engine::GameObject* target = nullptr;
  if (param.button == 0 && home->PlayGameBtn.Get()) target = &home->PlayGameBtn->gameObject();
  if (param.button == 1 && home->TaskBtn.Get()) target = &home->TaskBtn->gameObject();
  if (param.button == 2 && bar && bar->nodes.GoldNode.Get()) target = &bar->nodes.GoldNode->gameObject();
  ASSERT_TRUE(target && target->activeInHierarchy()) << OpenViews();
  const std::string before = OpenViews();
  Press(*target, 1);
  const int next = param.level + 1;
  const std::string when = param.tenths == kAtTheSlivers ? "with the curtain's slivers at " + std::to_string(static_cast<int>(reach)) + " px"
                                                         : std::to_string(param.tenths) + " tenths after Collect";
  if (param.button == 2) {
    EXPECT_TRUE(Wait([] { return Showing<ShopViewLogic>() != nullptr; }, 60 * 2))
        << "the coin counter's + " << when << " (open then: " << before << ") opened " << OpenViews();
  } else if (param.button == 0) {
    EXPECT_TRUE(Wait([next] { return Drawing(next) || (UILOGO2Logic::Instance() && UILOGO2Logic::Instance()->gameObject().activeInHierarchy()); },
                     60 * 2))
        << "Play " << when << " (open then: " << before << ") did not start level " << next
        << "; open: " << OpenViews();
  } else {
    EXPECT_TRUE(Wait([] { return Showing<TaskViewLogic>() != nullptr; }, 60 * 2))
        << "Tasks " << when << " (open then: " << before << ") opened " << OpenViews();
  }
}

std::vector<TapAfterCollect> TapsAfterCollect() {
  std::vector<TapAfterCollect> out;
  for (int level : {4, 5})
    for (int button : {0, 1})
      for (int tenths : {45, 55, 57, 60}) out.push_back({level, button, tenths});
  for (int level : {4, 5})
    for (int button : {0, 1, 2}) out.push_back({level, button, kAtTheSlivers});
  return out;
}
std::string TapAfterCollectName(const ::testing::TestParamInfo<TapAfterCollect>& info) {
  static const char* const names[] = {"Play", "Tasks", "CoinPlus"};
  return std::string(names[info.param.button]) + "AfterLevel" + std::to_string(info.param.level) + "At" +
         (info.param.tenths == kAtTheSlivers ? std::string("TheCurtainsSlivers") : std::to_string(info.param.tenths) + "Tenths");
}
INSTANTIATE_TEST_SUITE_P(EachButtonAtEachMoment, TapAfterCollectTest, ::testing::ValuesIn(TapsAfterCollect()), TapAfterCollectName);

// Home after level 1: the first task's story, then the guide's box "Your first building is up.
// Wonderful!" over the home, which waits for a tap anywhere (its "Got it!" or any other place). A press of
// Play while the box shows is that tap: the box goes and the level does not start. Once the box has gone,
// one press of Play starts level 2, at any moment.
TEST_F(FirstRunTourTest, AfterTheFirstStoryPlayStartsLevelTwoOnOnePressOnceTheGuidesBoxIsGone) {
  if (!DrawTourStop()) GTEST_SKIP() << "no picture is drawn in this build";
  ASSERT_NO_FATAL_FAILURE(ThroughTheFirstStory(false));
  GuideManager& guide = GuideManager::Instance();
  const auto boxWaits = [&guide] {
    InterceptViewLogic* mask = guide.InterceptView();
    return guide.IsPlayGuide() && mask && mask->gameObject().activeInHierarchy() && engine::GameObject::FindGlobal("GuideChaDialog");
  };
  ASSERT_TRUE(Wait(boxWaits, 60 * 5)) << "the guide's box comes after the story; open: " << OpenViews();
  MainUIViewLogic* home = Showing<MainUIViewLogic>();
  ASSERT_TRUE(home && home->PlayGameBtn.Get());
  Press(home->PlayGameBtn->gameObject(), 60);
  EXPECT_FALSE(guide.IsPlayGuide()) << "a tap anywhere closes the box";
  Frames(60 * 3);
  ASSERT_FALSE(Level()) << "the tap that closed the box started the level";
  Press(home->PlayGameBtn->gameObject(), 1);
  EXPECT_TRUE(Wait([] { return Drawing(2); }, 60 * 8)) << "one press of Play starts level 2; open: " << OpenViews();
}

// Home after level 1, the first task's story just ended (played to its end, or left with Skip): for the six
// seconds after it, whatever stands in front of Play or the Mail button is something the player sees (the
// guide's box "Your first building is up. Wonderful!", which takes the tap); an unseen mask or a guide
// whose box is not up yet never swallows the tap.
class AfterTheFirstStoryBase : public FirstRunTourTest {};

class AfterTheFirstStoryTest : public AfterTheFirstStoryBase, public ::testing::WithParamInterface<bool> {};

TEST_P(AfterTheFirstStoryTest, NothingUnseenStandsInFrontOfPlayOrTheMail) {
  const bool skipped = GetParam();
  if (!DrawTourStop()) GTEST_SKIP() << "no picture is drawn in this build";
  ASSERT_NO_FATAL_FAILURE(ThroughTheFirstStory(skipped));
  // The nearest object under `obj`'s point that answers a tap, as a path.
  const auto topmost = [](engine::GameObject& obj) -> engine::GameObject* {
    engine::PointerEventData at(engine::EventSystem::current());
    at.position = PointOf(obj);
    std::vector<engine::RaycastResult> hits;
    if (engine::EventSystem::current()) engine::EventSystem::current()->RaycastAll(at, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
  };
  const auto within = [](const engine::GameObject* hit, const engine::GameObject& button) {
    for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
      if (&t->gameObject() == &button) return true;
    return false;
  };
  const auto pathOf = [](const engine::GameObject* hit) {
    std::string path;
    for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
      path = t->gameObject().name() + "/" + path;
    return path.empty() ? std::string("nothing") : path;
  };
  std::string eaten;
  for (int quarter = 0; quarter <= 24; ++quarter) {
    MainUIViewLogic* home = Showing<MainUIViewLogic>();
    ASSERT_TRUE(home && home->PlayGameBtn.Get()) << OpenViews();
    const auto mail = home->systemButtonMap.find(MainUIButtonType::MailBtn_position_Right);
    std::vector<engine::GameObject*> buttons{&home->PlayGameBtn->gameObject()};
    if (mail != home->systemButtonMap.end() && mail->second.Get() && mail->second->activeInHierarchy())
      buttons.push_back(mail->second.Get());
    const engine::GameObject* box = engine::GameObject::FindGlobal("GuideChaDialog");
    const bool boxShows = box && box->activeInHierarchy();
    for (engine::GameObject* button : buttons) {
      engine::GameObject* hit = topmost(*button);
      if (!within(hit, *button) && !boxShows)
        eaten += "\n  at " + std::to_string(quarter * 25) + " hundredths: " + button->name() + " under " + pathOf(hit) +
                 (GuideManager::Instance().IsPlayGuide() ? " (a guide runs, its box not shown)" : "");
    }
    Frames(15);
  }
  EXPECT_TRUE(eaten.empty()) << "a tap there would be taken with nothing on screen:" << eaten;
}
INSTANTIATE_TEST_SUITE_P(PlayedOrSkipped, AfterTheFirstStoryTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Skipped" : "Played"; });

// The same moments, each with one real tap on Play or the Mail button, the story left with Skip: the tap
// is never lost; it is the button's own (its level or its window) or, with the guide's box on screen, the
// box's (it goes).
struct AfterStoryTap {
  bool mail;
  int quarters;  // quarter seconds after the story's end
};
class AfterTheFirstStoryTapTest : public AfterTheFirstStoryBase, public ::testing::WithParamInterface<AfterStoryTap> {};

TEST_P(AfterTheFirstStoryTapTest, OneTapIsTheButtonsOrTheShownBoxs) {
  if (!DrawTourStop()) GTEST_SKIP() << "no picture is drawn in this build";
  ASSERT_NO_FATAL_FAILURE(ThroughTheFirstStory(true));
  Frames(GetParam().quarters * 15);
  MainUIViewLogic* home = Showing<MainUIViewLogic>();
  ASSERT_TRUE(home && home->PlayGameBtn.Get()) << OpenViews();
  engine::GameObject* button = &home->PlayGameBtn->gameObject();
  if (GetParam().mail) {
    const auto mail = home->systemButtonMap.find(MainUIButtonType::MailBtn_position_Right);
    ASSERT_TRUE(mail != home->systemButtonMap.end() && mail->second.Get() && mail->second->activeInHierarchy());
    button = mail->second.Get();
  }
  const engine::GameObject* box = engine::GameObject::FindGlobal("GuideChaDialog");
  const bool boxShows = box && box->activeInHierarchy();
  Press(*button, 1);
  const auto itsOwn = [&] { return GetParam().mail ? Showing<MailViewLogic>() != nullptr : Level() != nullptr; };
  const auto boxGone = [] { return !GuideManager::Instance().IsPlayGuide(); };
  ASSERT_TRUE(Wait([&] { return itsOwn() || boxGone(); }, 60 * 4))
      << "the tap did nothing; the guide's box " << (boxShows ? "was" : "was not") << " on screen; open: " << OpenViews();
  if (!itsOwn()) {
    EXPECT_TRUE(boxShows) << "the tap ended a guide whose box was not on screen";
  }
}
std::vector<AfterStoryTap> AfterStoryTaps() {
  std::vector<AfterStoryTap> out;
  for (const bool mail : {false, true})
    for (int q = 0; q <= 24; ++q) out.push_back({mail, q});
  return out;
}
INSTANTIATE_TEST_SUITE_P(EachQuarterSecond, AfterTheFirstStoryTapTest, ::testing::ValuesIn(AfterStoryTaps()),
                         [](const ::testing::TestParamInfo<AfterStoryTap>& info) {
                           return std::string(info.param.mail ? "Mail" : "Play") + "At" + std::to_string(info.param.quarters) +
                                  "Quarters";
                         });

// A slow network at the first start: the server's answer to the login (with the event list) comes while
// level 1 is played. The dice board's period starts then and sets its start dice, which no panel shows
// (a period's start is no payment); the panels of the first two levels still list what they pay.
TEST_F(FirstRunTourTest, ALoginAnswerThatComesDuringLevelOneStartsTheEventsThereAndThePanelsListWhatTheLevelsPay) {
  if (!DrawTourStop()) GTEST_SKIP() << "no picture is drawn in this build";
  keepPictures_ = false;
  ThroughTheTitleAndTheIntro();
  if (HasFatalFailure()) return;
  // The server held (the process stopped) from the title's press until level 1 shows its board.
  ASSERT_EQ(kill(server_.Pid(), SIGSTOP), 0);
  bool held = true;
  const auto release = [&] {
    if (std::exchange(held, false)) kill(server_.Pid(), SIGCONT);
  };
  const RichmanModel& board = *ObjectManager::GetInstance().richmanModel;
  afterEachFrame = [&] {
    AfterAFrame();
    if (!held || std::find(stops_.begin(), stops_.end(), "level-1") == stops_.end()) return;
    EXPECT_FALSE(board.HoldsPeriod()) << "the dice board waits for the server's answer";
    release();
  };
  PlayLevels(1, 2);
  release();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(board.HoldsPeriod()) << "the dice board's period came with the late answer";
  ASSERT_TRUE(SettleHome()) << "home after level 2";
  Account("home");
}

}  // namespace
}  // namespace yelvo::test
