// The quit question, the rating pop-up, the notice and the naming pop-up: their payloads, their
// defaults and the names they refuse.
#include <algorithm>
#include <array>

#include "activities/MailViewLogic.h"
#include "core/CallTrace.h"
#include "core/TimeManager.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture2D.h"
#include "engine/store/Files.h"
#include "engine/scene/Layout.h"
#include "support/PastACorner.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "home/CharacterNameViewLogic.h"
#include "engine/app/Shell.h"
#include "home/FiveStarViewLogic.h"
#include "home/GameSettingNewHelpViewLogic.h"
#include "home/GameSettingNewViewLogic.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "home/MainUIButtonType.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "restaurantevents/diningcar/DiningCarTestSupport.h"
#include "challenge/ChallengeLevelModel.h"
#include "seasonevents/PuzzlePassModel.h"
#include "minigames/diceboard/RichmanModel.h"
#include "minigames/slotmachine/SlotMachineModel.h"
#include "player/GameDataModel.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "sceneevents/SceneEventBubbleLogic.h"
#include "core/UserEventType.h"
#include "platform/NativeManager.h"
#include "platform/SDKManager.h"
#include "server/views/FacebookFansViewLogic.h"
#include "home/GameHelpViewLogic.h"
#include "home/GameNoticeViewLogic.h"
#include "home/PlayerNameRule.h"
#include "home/QuitGameAlertViewLogic.h"
#include "home/SetUserNameViewLogic.h"
#include "engine/input/Input.h"
#include "home/TaskView_openbox_nodeData.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "home/RewardViewsTest.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "story/VxStoryAutoRun.h"
#include "ui/CommonAlertViewLogic.h"
#include "ui/TipViewLogic.h"

#include <map>

#include <nlohmann/json.hpp>

namespace yelvo::test {
namespace {

class PopUpsTest : public RewardViewsTest {
 protected:
  template <class T>
  T* OpenAnimated(std::shared_ptr<Orv::ViewData> d, Orv::ViewManager::ViewLayer layer = Orv::ViewManager::ViewLayer::POP) {
    engine::GameObject* go = Orv::ViewManager::Instance().ShowView<T>(std::move(d), layer, true);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // The naming pop-up for the dog; its callback counts into `calls`.
  CharacterNameViewLogic* OpenDogNaming(int& calls) {
    auto d = std::make_shared<CharacterNameViewData>();
    d->ChangeNameType = 1;
    d->CallBack = [&calls] { ++calls; };
    return OpenAnimated<CharacterNameViewLogic>(d);
  }
  static std::vector<std::string> Events(const std::string& name) {
    return Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(" + name + ",");
  }
  static std::string Event(const std::string& name, const std::string& json) {
    return "AnalyticInit.OnEvent(" + name + "," + json + ")";
  }
  // Five stars given on the rating pop-up and confirmed.
  void RateFiveStars() {
    auto* v = OpenAnimated<FiveStarViewLogic>(nullptr);
    v->onClickStar(4);
    v->onClickGoRate();
  }
  static UserDataModel& User() { return *Models().userDataModel; }
  static std::string Ui(const char* key) { return LocalizedLang::GetUIValueByKey(key); }
  // The home's queue at home with the sign-in due, answering MAIN_POP_CLOSE_SHOW as the home screen does.
  static void QueueAnswersAsTheHome() {
    Orv::EventManager::Instance().AddEventListener(
        UserEventType::MAIN_POP_CLOSE_SHOW, Orv::EventListener::Forever([](int, const engine::EventData&) {
          MainPopManager::Instance().PopShowUpdate(false);
        }, "test.home"));
    Queue().InitAutoBoardOrderConfig();
  }
  // The rating opened by that queue's turn with the sign-in due after it, its entry played out.
  FiveStarViewLogic* RatingWithTheSignInDue() {
    Queue().ExitUpdatePopList();
    Queue().currentSceneType = CurrentSceneType::MAIN;
    Queue().AddMainPop(MainPopCheckData(MainPopId::SIGN), 0);
    auto* rating = OpenAnimated<FiveStarViewLogic>(nullptr);
    StepSeconds(0.5f);
    Orv::CallTrace::Clear();
    return rating;
  }
};

TEST_F(PopUpsTest, RatingPayloadsNameTheCloseTheMailAnswerAndTheStars) {
  struct Case {
    int type;
    std::optional<int> mail;
    int grade;
    const char* json;
  } cases[] = {{2, std::nullopt, 5, "{\"g_level_id\":7,\"g_rate_type\":2,\"g_rate_result\":5}"},
               {1, 0, 3, "{\"g_level_id\":7,\"g_rate_type\":1,\"g_rate_mail_type\":0,\"g_rate_result\":3}"},
               {1, 1, 2, "{\"g_level_id\":7,\"g_rate_type\":1,\"g_rate_mail_type\":1,\"g_rate_result\":2}"},
               {0, std::nullopt, 0, "{\"g_level_id\":7,\"g_rate_type\":0,\"g_rate_result\":0}"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(FiveStarViewLogic::CloseParams(7, c.type, c.mail, c.grade), c.json);
  }
}

TEST_F(PopUpsTest, StarsMarkUpToTheChosenOneAndFiveOpenTheStore) {
  auto* v = OpenAnimated<FiveStarViewLogic>(nullptr);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->grade, 0);
  EXPECT_FALSE(v->btnConfirm->gameObject().activeSelf());
  ASSERT_EQ(Events("rate_open").size(), 1u);
  v->onClickStar(2);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(v->starList[i]->activeSelf(), i <= 2);
  EXPECT_TRUE(v->btnConfirm->gameObject().activeSelf());
  v->onClickStar(0);
  EXPECT_EQ(v->grade, 1);
  EXPECT_FALSE(v->starList[1]->activeSelf());
  v->onClickStar(4);
  Step(6);
  v->onClickGoRate();
  v->onClickGoRate();
  ASSERT_EQ(Events("rate_close").size(), 1u) << "a second press within 0.4 s is ignored";
  EXPECT_NE(Events("rate_close")[0].find("\"g_rate_type\":2,\"g_rate_result\":5}"), std::string::npos);
  EXPECT_TRUE(User().userDataVo.isRated);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("NativeManager.OpenURL").size(), 1u);
  EXPECT_EQ(Find<Orv::CommonAlertViewLogic>(), nullptr);
  Step(8);
  EXPECT_EQ(Find<FiveStarViewLogic>(), nullptr);
  EXPECT_EQ(popCloseShows, 1);
}

// On the desktop every link and mail of the home pop-ups goes to the desktop's own program in a form the
// desktop opens (the phone's store-app link as the store's web page), and a toast names it, since
// nothing of it shows over the game. Nothing is refused, so no error is reported.
TEST_F(PopUpsTest, EveryLinkAndMailOfThePopUpsReachesTheDesktopAndAToastNamesIt) {
  LocalizedLang::InitLocalizationLang();  // the toasts' own wording, as the player reads it
  SDKManager& sdk = SDKManager::Instance();
  std::unique_ptr<NativeManager> kept = std::move(sdk.nativeManager);
  sdk.nativeManager = std::make_unique<NativeManager_Android>();  // the desktop's answers
  sdk.nativeManager->config.supportMail = "help@yelvo.example";
  std::vector<std::string> handed;
  engine::Shell::SetHandlerForTests([&](const std::string& url) { handed.push_back(url); });
  const auto opened = [](const std::string& shown) {
    return LocalizedLang::GetUIValueByKey("Desktop_Link_Opened", std::vector<std::string>{shown});
  };
  // The store's page says it is the store's, with the page's address as the settings hold it.
  const auto store = [](const std::string& shown) {
    return LocalizedLang::GetUIValueByKey("Desktop_Store_Opened", std::vector<std::string>{shown});
  };
  ASSERT_EQ(store("x").rfind("Opened the store page\nin your browser", 0), 0u) << store("x");
  struct Case {
    const char* name;
    std::function<void()> press;
    std::string link;  // as handed on (a mail: its beginning)
    std::string toast;
  };
  const std::vector<Case> cases = {
      {"five stars", [&] { RateFiveStars(); },
       "https://yelvo.example/app?id=com.tessel.yelvo",
       store("yelvo.example/app")},
      {"privacy", [&] { Open<GameSettingNewHelpViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP)->OnClickPrivacy(); },
       GameSettingNewHelpViewLogic::kPrivacy, opened("yelvo.example/privacy.html")},
      {"terms", [&] { Open<GameSettingNewHelpViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP)->onClickTermsService(); },
       GameSettingNewHelpViewLogic::kTerms, opened("yelvo.example/terms.html")},
      {"contact us",
       [&] {
         Open<GameSettingNewViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP)->OnClickMail();
         StepSeconds(0.5f);
       },
       "mailto:help@yelvo.example?subject=",
       LocalizedLang::GetUIValueByKey("Desktop_Mail_Opened", std::vector<std::string>{"help@yelvo.example"})},
      {"fan page",
       [&] {
         auto* fans = Open<FacebookFansViewLogic>(nullptr);
         fans->url = "https://fans.yelvo.example/pages/yelvo-town-friends";
         fans->OnClickPage();
       },
       "https://fans.yelvo.example/pages/yelvo-town-friends", opened("fans.yelvo.example/pages/yelv...")},
      {"a mail's link",
       [&] {
         IMailVO mail;
         mail.MailID = 9;
         mail.TriggerType = 1;
         mail.Content = R"(Our spring fair is on! Read <a href="https://yelvo.example/fair">the fair notes</a>.)";
         mail.Content_from = "Mail_From_Team";
         auto data = std::make_shared<MailViewLogicData>();
         data->mailVOList = {mail};
         Orv::ViewManager::Instance().ShowView<MailViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL);
         StepSeconds(0.5f);
         MailViewLogic* v = Find<MailViewLogic>();
         ASSERT_TRUE(v && v->lbContent.Get());
         ASSERT_EQ(v->lbContent->GetLinks().size(), 1u) << v->lbContent->text;
         v->OnClickHyperlink(v->lbContent->GetLinks()[0].url);
       },
       "https://yelvo.example/fair", opened("yelvo.example/fair")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    handed.clear();
    ExpectErrors errors;
    c.press();
    Step(1);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].rfind(c.link, 0), 0u) << handed[0];
    bool toasted = false;
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* tip = dynamic_cast<Orv::TipViewLogic*>(h.Get())) toasted = toasted || tip->TipLb->text == c.toast;
    EXPECT_TRUE(toasted) << c.toast;
    // A link's toast reads as its lines, what took it and then the whole shown address on the last:
    // never an address broken over lines.
    const std::string::size_type cut = c.toast.rfind('\n');
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList()) {
      auto* tip = dynamic_cast<Orv::TipViewLogic*>(h.Get());
      if (!tip || tip->TipLb->text != c.toast || cut == std::string::npos) continue;
      const engine::TextLayout& laid = tip->TipLb->GetLayout();
      EXPECT_EQ(laid.lines.size(), static_cast<size_t>(std::count(c.toast.begin(), c.toast.end(), '\n') + 1))
          << "no line of it wraps";
      std::string last;
      for (const engine::TextRun& run : laid.runs)
        if (run.line == static_cast<int>(laid.lines.size()) - 1) last += run.text;
      EXPECT_EQ(last, c.toast.substr(cut + 1));
    }
    EXPECT_EQ(errors.Count(), 0);
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (h.Get()) h->CloseView();
    Step(2);
  }
  engine::Shell::SetHandlerForTests(nullptr);
  sdk.nativeManager = std::move(kept);
}

// A link's toast floats for seconds while the player goes on: over its whole flight it is drawn over no
// shown button, neither of the pop-up that handed the link on nor of the chest that opens after it; over
// a pop-up that stays open (the help page) it hides none of its lines either (its title is high), and over
// the bare home none of its icons nor their labels.
TEST_F(PopUpsTest, ALinksToastLiesOverNoButtonTheNextPopUpShows) {
  LocalizedLang::InitLocalizationLang();
  SDKManager& sdk = SDKManager::Instance();
  std::unique_ptr<NativeManager> kept = std::move(sdk.nativeManager);
  sdk.nativeManager = std::make_unique<NativeManager_Android>();
  engine::Shell::SetHandlerForTests([](const std::string&) {});
  const auto chest = [] {
    auto box = std::make_shared<TaskView_openbox_nodeData>();
    box->RewardList = TaskView_openbox_nodeData::Plain({ItemVO(1001, 100), ItemVO(1002, 2)});
    box->JudgeCloseShowViewCount = false;
    Orv::ViewManager::Instance().ShowView<TaskView_openbox_nodeLogic>(box, Orv::ViewManager::ViewLayer::NORMAL, true);
  };
  const auto opened = [](const std::string& shown) {
    return LocalizedLang::GetUIValueByKey("Desktop_Link_Opened", std::vector<std::string>{shown});
  };
  const auto store = [](const std::string& shown) {
    return LocalizedLang::GetUIValueByKey("Desktop_Store_Opened", std::vector<std::string>{shown});
  };
  MainUIViewLogic* home = nullptr;  // the home screen, where a case opens it under the pop-up
  engine::Handle<SceneEventBubbleLogic> sceneBubble;  // the town's event bubble a case shows
  struct Case {
    const char* name;
    std::function<void()> press;
    std::string toast;
    bool staysOpen;  // the pop-up that handed the link on stays: none of its texts may be under the toast
  };
  const std::vector<Case> cases = {
      {"five stars, then the chest",
       [&] {
         RateFiveStars();
         StepSeconds(0.5f);
         chest();
       },
       store("yelvo.example/app"), false},
      {"privacy, the help page staying",
       [&] { Open<GameSettingNewHelpViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP)->OnClickPrivacy(); },
       opened("yelvo.example/privacy.html"), true},
      {"five stars over the bare home and its icon columns",
       [&] {
         Models().userDataModel->userDataVo.isFirstEnterMain = true;  // no pop-up queue at the first arrival
         Orv::ViewManager::Instance().ShowView<TopUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false);
         home = Orv::ViewManager::Instance().ShowView<MainUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false)
                    ->GetComponent<MainUIViewLogic>();
         Orv::EventManager::Instance().DispatchEvent(UserEventType::ENTER_TOWN);
         Step(1);
         // The first home's events running, as after the tenth level: their icons fill the top of the
         // left columns, each with its days-left plate under it.
         GameDataModel& game = *Models().gameDataModel;
         if (!game.gameDataVO) game.gameDataVO = std::make_shared<Orv::GameDataVO>();
         game.gameDataVO->stage = 20;
         SetDiningCarCondition(true);
         for (ActivityBaseDataModel* event : std::initializer_list<ActivityBaseDataModel*>{
                  Models().slotMachineModel.get(), Models().takeawayModel.get(), Models().richmanModel.get(),
                  Models().diningCarModel.get()}) {
           event->SetOpenLocalMark(1);
           event->activityDataVo.countdown = 1;
           event->activityDataVo.beginTime = kNowSeconds;
           event->activityDataVo.endTime = kNowSeconds + 6 * 86400;
           event->activityDataVo.showTime = kNowSeconds + 7 * 86400;
         }
         Models().puzzlePassModel->userPuzzlePassDataVO.startTime = kNowSeconds;
         Models().puzzlePassModel->userPuzzlePassDataVO.endTime = kNowSeconds + 14 * 86400;
         ChallengeLevelModel& challenge = *Models().challengeLevelModel;
         challenge.challengeLevelVo.isOpen = true;
         challenge.challengeLevelVo.lastResetTime = 0;
         challenge.challengeLevelVo.openTime = kNowSeconds + 86400 - challenge.ChallengeDurationTime();
         home->CheckRightTopPopShow(true);
         Step(1);
         engine::Canvas::ForceUpdateCanvases();
         ASSERT_EQ(home->systemButtonMap.count(MainUIButtonType::TakeawayIconUIView_Left), 1u);
         ASSERT_TRUE(home->systemButtonMap.at(MainUIButtonType::TakeawayIconUIView_Left)->activeInHierarchy());
         // The town's scene event shows its bubble between the columns, by the slot machine's icon.
         engine::GameObject* shown =
             Orv::ViewManager::Instance().ShowView<SceneEventBubbleLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
         ASSERT_NE(shown, nullptr);
         sceneBubble = shown->GetComponent<SceneEventBubbleLogic>();
         ASSERT_EQ(home->systemButtonMap.count(MainUIButtonType::SlotMachineIcon_Left), 1u);
         const float slotRow = home->systemButtonMap.at(MainUIButtonType::SlotMachineIcon_Left)->transform().position().y;
         sceneBubble->transform().set_position({0, slotRow, 0});
         sceneBubble->transform().set_localScale({1, 1, 1});
         engine::Canvas::ForceUpdateCanvases();
         ASSERT_EQ(SceneEventBubbleLogic::ShownScreenAreas().size(), 1u);
         RateFiveStars();
       },
       store("yelvo.example/app"), false},
  };
  const auto box = [](const engine::RectTransform& rt) {
    engine::Vector3 c[4];
    rt.GetWorldCorners(c);
    return engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  };
  engine::Canvas::ForceUpdateCanvases();  // the screen placed, as every frame of the game has it
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.press();
    Orv::TipViewLogic* tip = nullptr;
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* t = dynamic_cast<Orv::TipViewLogic*>(h.Get()); t && t->TipLb->text == c.toast) tip = t;
    ASSERT_NE(tip, nullptr) << c.toast;
    const engine::Handle<Orv::TipViewLogic> alive = tip;
    int frames = 0;
    std::string first;
    while (alive.Get() && frames < 60 * 10) {
      Step(1);
      ++frames;
      if (!alive.Get() || !tip->TipBg.Get() || !first.empty()) continue;
      engine::Canvas::ForceUpdateCanvases();
      const engine::Rect toast = box(*tip->TipBg->rectTransform());
      std::vector<engine::Graphic*> drawn;
      canvas->GetGraphicsInDrawOrder(drawn);
      const auto place = [&](const engine::Graphic* g) { return std::find(drawn.begin(), drawn.end(), g) - drawn.begin(); };
      for (engine::Button* b : canvas->gameObject().GetComponentsInChildren<engine::Button>()) {
        const auto* rt = b && b->gameObject().activeInHierarchy() ? b->gameObject().GetComponent<engine::RectTransform>() : nullptr;
        const auto* face = rt ? b->gameObject().GetComponent<engine::Graphic>() : nullptr;
        if (!face) continue;
        // The pop-up that handed the link on shrinks away under it from its first frame, taking no press.
        const Orv::BaseViewLogic* owner = b->gameObject().GetComponentInParent<Orv::BaseViewLogic>();
        if (owner && owner->IsLeaving()) continue;
        const engine::Rect r = box(*rt);
        const bool overlaps = r.xMin() < toast.xMax() && toast.xMin() < r.xMax() && r.yMin() < toast.yMax() && toast.yMin() < r.yMax();
        if (overlaps && place(tip->TipBg.Get()) > place(face))
          first = "frame " + std::to_string(frames) + ": over the button " + b->gameObject().name();
      }
      // The home's icons keep their labels (a count-down plate) under them: the toast hides none.
      constexpr float kTouch = 0.02f;
      for (engine::Text* text : home ? home->gameObject().GetComponentsInChildren<engine::Text>(false)
                                     : std::vector<engine::Text*>{}) {
        if (!text->enabled() || text->text.empty() || !text->rectTransform()) continue;
        const engine::Rect r = box(*text->rectTransform());
        if (r.xMin() + kTouch < toast.xMax() && toast.xMin() + kTouch < r.xMax() && r.yMin() < toast.yMax() && toast.yMin() < r.yMax())
          first = "frame " + std::to_string(frames) + ": over the home's label \"" + text->text.substr(0, 20) + "\"";
        // nor the plate a label stands on
        const engine::Transform* plate = text->transform().parent();
        const auto* back = plate && plate->gameObject().GetComponent<engine::Image>()
                               ? plate->gameObject().GetComponent<engine::RectTransform>()
                               : nullptr;
        if (!back || plate->GetComponent<engine::Button>()) continue;
        const engine::Rect p = box(*back);
        if (p.xMin() + kTouch < toast.xMax() && toast.xMin() + kTouch < p.xMax() && p.yMin() < toast.yMax() && toast.yMin() < p.yMax())
          first = "frame " + std::to_string(frames) + ": over the plate of \"" + text->text.substr(0, 20) + "\"";
      }
      if (SceneEventBubbleLogic* b = sceneBubble.Get(); b && b->Bubble_bg.Get()) {
        const engine::Rect r = box(*b->Bubble_bg.Get());
        if (r.xMin() < toast.xMax() && toast.xMin() < r.xMax() && r.yMin() < toast.yMax() && toast.yMin() < r.yMax())
          first = "frame " + std::to_string(frames) + ": over the scene event's bubble";
      }
      if (!c.staysOpen) continue;
      for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList()) {
        if (!dynamic_cast<GameSettingNewHelpViewLogic*>(h.Get())) continue;
        for (engine::Text* text : h->gameObject().GetComponentsInChildren<engine::Text>(false)) {
          if (text->text.empty() || !text->rectTransform()) continue;
          const engine::Rect r = box(*text->rectTransform());
          if (r.xMin() < toast.xMax() && toast.xMin() < r.xMax() && r.yMin() < toast.yMax() && toast.yMin() < r.yMax())
            first = "frame " + std::to_string(frames) + ": over the help page's text \"" + text->text.substr(0, 20) + "\"";
        }
      }
    }
    EXPECT_EQ(first, "");
    EXPECT_EQ(alive.Get(), nullptr) << "the toast closes itself";
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (h.Get()) h->CloseView();
    Step(2);
  }
  engine::Shell::SetHandlerForTests(nullptr);
  sdk.nativeManager = std::move(kept);
}

// The rating opened by the home's queue, with another pop-up due after it: the store's toast answers the
// five stars, and the queue's next pop-up waits until it has gone (opened at once, it would stand under
// the toast, the one hiding the other). A rating closed without an answer, or a toast that answers no
// press of the rating's, holds nothing up.
TEST_F(PopUpsTest, TheQueuesNextPopUpWaitsForTheRatingsStoreToast) {
  LocalizedLang::InitLocalizationLang();
  SDKManager& sdk = SDKManager::Instance();
  std::unique_ptr<NativeManager> kept = std::move(sdk.nativeManager);
  sdk.nativeManager = std::make_unique<NativeManager_Android>();
  engine::Shell::SetHandlerForTests([](const std::string&) {});
  QueueAnswersAsTheHome();
  struct Case {
    const char* name;
    std::function<void(FiveStarViewLogic&)> press;
    bool toastHolds;
  };
  const std::vector<Case> cases = {
      {"five stars: the store's toast", [](FiveStarViewLogic& v) { v.onClickStar(4); v.onClickGoRate(); }, true},
      {"closed without a star", [](FiveStarViewLogic& v) { v.onClickClose(); }, false},
      {"closed under an advert's toast",
       [](FiveStarViewLogic& v) {
         Orv::TipViewLogic::ShowNoAdFill();
         v.onClickClose();
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FiveStarViewLogic* rating = RatingWithTheSignInDue();
    ASSERT_NE(rating, nullptr);
    c.press(*rating);
    const auto toastShows = [] {
      for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
        if (auto* t = dynamic_cast<Orv::TipViewLogic*>(h.Get()); t && !t->IsClosed() && t->Data && t->Data->text &&
                                                                   t->Data->text->rfind("Opened the store page\nin your browser", 0) == 0)
          return true;
      return false;
    };
    const bool toasted = toastShows();
    EXPECT_EQ(toasted, c.toastHolds);
    int frames = 0, closedAt = -1, openedAt = -1;
    std::string overTheToast;
    while (frames < 50 * 10 && openedAt < 0) {
      Step(1, 0.02f);
      ++frames;
      if (closedAt < 0 && !Find<FiveStarViewLogic>()) closedAt = frames;
      if (!Opened().empty()) {
        openedAt = frames;
        if (toastShows()) overTheToast = "frame " + std::to_string(frames);
      }
    }
    EXPECT_EQ(Opened(), (std::vector<std::string>{"SignInViewLogic"}));
    EXPECT_EQ(overTheToast, "") << "the next pop-up opened while the toast showed";
    ASSERT_GT(closedAt, 0);
    if (c.toastHolds) EXPECT_GT(openedAt, closedAt + 50) << "it waits for the toast, a second or more";
    else EXPECT_EQ(openedAt, closedAt) << "it opens as the rating closes";
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (h.Get()) h->CloseView();
    Step(2);
  }
  engine::Shell::SetHandlerForTests(nullptr);
  sdk.nativeManager = std::move(kept);
}

// One to four stars ask whether the player will write to us; the rating closes under that question. The
// queue's next pop-up waits for the answer, then opens as the question goes (opened at the rating's close,
// it would stand under the question, its buttons dimmed by the other window).
TEST_F(PopUpsTest, TheQueuesNextPopUpWaitsForTheRatingsMailQuestion) {
  engine::Shell::SetHandlerForTests([](const std::string&) {});
  QueueAnswersAsTheHome();
  for (const bool writes : {false, true}) {
    SCOPED_TRACE(writes ? "answered OK" : "answered Later");
    FiveStarViewLogic* rating = RatingWithTheSignInDue();
    ASSERT_NE(rating, nullptr);
    rating->onClickStar(3);
    rating->onClickGoRate();
    StepSeconds(2.0f);
    EXPECT_EQ(Find<FiveStarViewLogic>(), nullptr);
    Orv::CommonAlertViewLogic* question = Find<Orv::CommonAlertViewLogic>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(Opened(), std::vector<std::string>{}) << "nothing opens while the question is up";
    if (writes) question->OnConfirm();
    else question->OnCancel();
    int frames = 0;
    bool under = false;
    while (Opened().empty() && frames < 500) {  // the mail's toast holds it too, six seconds
      Step(1, 0.02f);
      ++frames;
      if (!Opened().empty() && Find<Orv::CommonAlertViewLogic>()) under = true;
    }
    EXPECT_EQ(Opened(), (std::vector<std::string>{"SignInViewLogic"}));
    EXPECT_FALSE(under) << "the next pop-up opened while the question still showed";
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (h.Get()) h->CloseView();
    Step(2);
  }
  engine::Shell::SetHandlerForTests(nullptr);
}

// Drawn, the five slots stand out from the panel before a tap, and a chosen one is a gold star (the
// corner between its top arms shows the panel, not a disc).
TEST_F(PopUpsTest, TheStarsAreStarsThatShowOnThePanel) {
  auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
  ASSERT_NE(renderer, nullptr);
  auto* v = OpenAnimated<FiveStarViewLogic>(nullptr);
  ASSERT_NE(v, nullptr);
  v->onClickStar(1);
  Step(12);
  engine::Canvas::ForceUpdateCanvases();
  renderer->RenderFrame();
  std::shared_ptr<engine::Texture2D> frame = renderer->CaptureFrame();
  ASSERT_NE(frame, nullptr);
  auto at = [&](const engine::GameObject& obj, float du, float dv) {
    engine::Canvas* canvas = obj.GetComponentInParent<engine::Canvas>();
    engine::Camera* cam = canvas ? canvas->rootCanvas()->worldCamera.Get() : nullptr;
    const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(cam, obj.transform().position());
    return frame->GetPixel32(static_cast<int>(p.x + du), static_cast<int>(p.y + dv));
  };
  auto far = [](engine::Color32 a, engine::Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); };
  const engine::GameObject& slot0 = v->starList[0]->transform().parent()->gameObject();
  const engine::Color32 panel = at(slot0, 0, -60);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE("star " + std::to_string(i));
    const engine::GameObject& slot = v->starList[i]->transform().parent()->gameObject();
    const engine::Color32 middle = at(slot, 0, 0);
    EXPECT_GT(far(middle, panel), 60) << "the slot barely shows on the panel";
    if (i <= 1) {
      EXPECT_GT(middle.r, 200);
      EXPECT_LT(middle.b, 120) << "a chosen star is gold";
      EXPECT_LT(far(at(slot, 18, 20), panel), 30) << "between the top arms the panel shows";
    }
  }
  renderer.reset();
}

TEST_F(PopUpsTest, FewerStarsOfferTheMailAndItsCancelLeavesThePlayerUnrated) {
  auto* v = OpenAnimated<FiveStarViewLogic>(nullptr);
  v->onClickStar(2);
  Step(6);
  v->onClickGoRate();
  auto* alert = Find<Orv::CommonAlertViewLogic>();
  ASSERT_NE(alert, nullptr);
  Step(8);
  auto data = alert->GetViewData<Orv::CommonAlertViewData>();
  ASSERT_NE(data, nullptr);
  data->CancelCallback();
  ASSERT_EQ(Events("rate_close").size(), 1u);
  EXPECT_NE(Events("rate_close")[0].find("\"g_rate_type\":1,\"g_rate_mail_type\":0,\"g_rate_result\":3}"), std::string::npos);
  EXPECT_FALSE(User().userDataVo.isRated);
}

// Every home pop-up closes by the same round cross as the settings, in the panel's top corner: no
// tinted square with a letter in it, and the button's centre well inside the panel.
TEST_F(PopUpsTest, ThePopUpsCloseByTheRoundCrossInTheirCorner) {
  for (const char* layout : {"Prefab/Home/GameSettingNewView", "Prefab/Home/FiveStarView", "Prefab/Home/ChangeCharacterInfoView",
                             "Prefab/Home/CharacterNameView", "Prefab/Home/CommonCompleteView", "Prefab/Home/GameHelpView",
                             "Prefab/Home/GameSettingView", "Prefab/Home/GameSingleSettingView", "Prefab/Home/SetUserNameView"}) {
    SCOPED_TRACE(layout);
    const engine::GameObject* tpl = engine::Layout::Load(layout);
    ASSERT_NE(tpl, nullptr);
    const engine::GameObject* close = tpl->FindDeep("CloseBtn");
    ASSERT_NE(close, nullptr);
    const auto* image = close->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite.name(), "ui_common_close");
    EXPECT_EQ(image->color, engine::Color::white()) << "the cross untinted";
    EXPECT_EQ(close->transform().childCount(), 0u) << "no letter over the cross";
    const engine::RectTransform* button = close->rectTransform();
    const engine::RectTransform* panel = close->transform().parent() ? close->transform().parent()->gameObject().rectTransform() : nullptr;
    ASSERT_TRUE(button && panel);
    const engine::Vector2 at = button->anchoredPosition(), half = panel->sizeDelta() * 0.5f;
    EXPECT_GT(at.x, 0.0f) << "the right-hand corner";
    EXPECT_GT(at.y, 0.0f) << "the top corner";
    EXPECT_LE(at.x + button->sizeDelta().x * 0.25f, half.x) << "three quarters of the cross on the panel";
    EXPECT_LE(at.y + button->sizeDelta().y * 0.25f, half.y);
  }
}

// The profile editor's cross stands on the panel's cream face, inside its rim: a little past the cross's
// round edge to the right, above and towards the corner, the panel's picture there is its face, not its
// tan rim nor the transparent beyond its rounded corner.
TEST_F(PopUpsTest, TheProfileEditorsCrossStandsInsideThePanelsRim) {
  for (const char* layout : {"Prefab/Home/ChangeCharacterInfoView"}) {
    SCOPED_TRACE(layout);
    const engine::GameObject* tpl = engine::Layout::Load(layout);
    ASSERT_NE(tpl, nullptr);
    const engine::GameObject* close = tpl->FindDeep("CloseBtn");
    ASSERT_NE(close, nullptr);
    const engine::GameObject* panel = close->transform().parent() ? &close->transform().parent()->gameObject() : nullptr;
    ASSERT_TRUE(panel && panel->rectTransform() && close->rectTransform());
    const auto* face = panel->GetComponent<engine::Image>();
    ASSERT_NE(face, nullptr);
    const engine::SpriteInfo* info = engine::SpriteCatalog::Find(face->sprite.name());
    const auto tex = info ? engine::Texture2D::FromFile(info->texture) : nullptr;
    ASSERT_NE(tex, nullptr);
    const engine::Vector2 size = panel->rectTransform()->sizeDelta();
    // The panel's picture is stretched over the panel: a point of the panel to the picture's pixel.
    const auto pictureAt = [&](float x, float y) {
      const int px = std::clamp(static_cast<int>((x / size.x + 0.5f) * tex->width), 0, tex->width - 1);
      const int py = std::clamp(static_cast<int>((y / size.y + 0.5f) * tex->height), 0, tex->height - 1);
      return tex->GetPixel32(px, py);
    };
    const engine::Color32 middle = pictureAt(0, 0);
    const engine::Vector2 at = close->rectTransform()->anchoredPosition();
    const float past = close->rectTransform()->sizeDelta().x / 2 + 4;
    for (const PastACorner& p : kPastATopRightCorner) {
      SCOPED_TRACE(p.where);
      const engine::Color32 c = pictureAt(at.x + p.dx * past, at.y + p.dy * past);
      EXPECT_EQ(c.a, 255) << "past the panel's edge";
      EXPECT_LE(std::abs(c.r - middle.r) + std::abs(c.g - middle.g) + std::abs(c.b - middle.b), 12)
          << "on the rim, not the face";
    }
  }
}

// The rating question reads clear of the cross in the panel's corner: a gap of a quarter of the cross's
// width between the question's last letter and the cross.
TEST_F(PopUpsTest, TheRatingQuestionKeepsClearOfTheCross) {
  LocalizedLang::InitLocalizationLang();
  auto* v = OpenAnimated<FiveStarViewLogic>(nullptr);
  ASSERT_NE(v, nullptr);
  Step(40);
  ASSERT_EQ(v->textTitle->text, LocalizedLang::GetUIValueByKey("Rate_Title"));
  const engine::Transform* cross = v->transform().Find("ContentBg/CloseBtn");
  ASSERT_NE(cross, nullptr);
  engine::Vector3 t[4], c[4];
  v->textTitle->rectTransform()->GetWorldCorners(t);
  cross->gameObject().rectTransform()->GetWorldCorners(c);
  const float perUnit = (t[2].x - t[0].x) / v->textTitle->rectTransform()->rect().width;
  const float textRight = (t[0].x + t[2].x) * 0.5f + v->textTitle->preferredWidth() * 0.5f * perUnit;
  EXPECT_GE(c[0].x - textRight, (c[2].x - c[0].x) * 0.25f);
  EXPECT_EQ(v->textTitle->GetLayout().lines.size(), 1u);
}

// The rating panel holds its question, the five stars and, once a star is chosen, the confirm button
// under them: before that, the room left under the stars is the button's place, not half a panel.
TEST_F(PopUpsTest, TheRatingPanelKeepsOnlyTheConfirmButtonsPlaceUnderTheStars) {
  const engine::GameObject* tpl = engine::Layout::Load("Prefab/Home/FiveStarView");
  ASSERT_NE(tpl, nullptr);
  auto box = [&](const char* path) {
    const engine::Transform* t = tpl->transform().Find(path);
    EXPECT_NE(t, nullptr) << path;
    engine::Vector3 c[4]{};
    if (t) t->gameObject().rectTransform()->GetWorldCorners(c);
    return std::array<float, 2>{std::min(c[0].y, c[2].y), std::max(c[0].y, c[2].y)};  // foot, top
  };
  const auto panel = box("ContentBg"), confirm = box("ContentBg/btnConfirm"), content = box("ContentBg/textContent");
  float starsFoot = panel[1], starsTop = panel[0];
  for (const char* star : {"ContentBg/Stars/Star0", "ContentBg/Stars/Star1", "ContentBg/Stars/Star2",
                           "ContentBg/Stars/Star3", "ContentBg/Stars/Star4"}) {
    starsFoot = std::min(starsFoot, box(star)[0]);
    starsTop = std::max(starsTop, box(star)[1]);
  }
  const float button = confirm[1] - confirm[0];
  EXPECT_LE(starsTop, content[0]) << "the stars stand under the question";
  EXPECT_LE(confirm[1], starsFoot) << "the confirm button stands under the stars";
  EXPECT_GE(confirm[0], panel[0]) << "and on the panel";
  EXPECT_LE(starsFoot - panel[0], 2 * button) << "the panel ends soon under the button's place";
}

// The mail dialog's confirm rates the player and writes to support, reporting the mail with empty data.
TEST_F(PopUpsTest, FewerStarsAndTheMailConfirmRateThePlayerAndReportTheMailWithEmptyData) {
  auto* v = OpenAnimated<FiveStarViewLogic>(nullptr);
  v->onClickStar(1);
  Step(6);
  v->onClickGoRate();
  auto* alert = Find<Orv::CommonAlertViewLogic>();
  ASSERT_NE(alert, nullptr);
  auto data = alert->GetViewData<Orv::CommonAlertViewData>();
  ASSERT_NE(data, nullptr);
  Orv::CallTrace::Clear();
  data->SureCallback();
  ASSERT_EQ(Events("rate_close").size(), 1u);
  EXPECT_NE(Events("rate_close")[0].find("\"g_rate_type\":1,\"g_rate_mail_type\":1,\"g_rate_result\":2}"), std::string::npos);
  EXPECT_TRUE(User().userDataVo.isRated);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_email,"),
            std::vector<std::string>{"AnalyticInit.OnEvent(g_email,)"});
}

TEST_F(PopUpsTest, ClosingWithoutAStarReportsGradeZero) {
  auto* v = OpenAnimated<FiveStarViewLogic>(nullptr);
  Step(6);
  v->onClickClose();
  ASSERT_EQ(Events("rate_close").size(), 1u);
  EXPECT_NE(Events("rate_close")[0].find("\"g_rate_type\":0,\"g_rate_result\":0}"), std::string::npos);
  EXPECT_FALSE(User().userDataVo.isRated);
}

TEST_F(PopUpsTest, AQuitQuestionWithOnlyItsTextOffersTwoConfirmButtonsThatOnlyClose) {
  auto d = std::make_shared<QuitGameAlertViewData>();
  d->content = "Leave?";
  auto* v = OpenAnimated<QuitGameAlertViewLogic>(d, Orv::ViewManager::ViewLayer::MESSAGE);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->ConfirmText->text, Ui("Confirm"));
  EXPECT_EQ(v->CancelText->text, Ui("Confirm"));
  int sure = 0;
  d->SureCallback = engine::Action::Forever([&] { ++sure; });
  v->OnConfirm();
  v->OnConfirm();
  EXPECT_EQ(sure, 1) << "a second press before the close does nothing";
}

TEST_F(PopUpsTest, TheNoticeShowsTheServerTextsOrTheDefaults) {
  struct Case {
    const char* title;
    const char* content;
    std::string shownTitle, shownContent;
  } cases[] = {{"", "", Ui("Notice_Default_Title"), Ui("Notice_Default_Content")},
               {"News", "", "News", Ui("Notice_Default_Content")},
               {"News", "Body", "News", "Body"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    User().gameNoticeTitle = c.title;
    User().gameNoticeContent = c.content;
    Orv::CallTrace::Clear();
    auto* v = OpenAnimated<GameNoticeViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->noticeTitleText->text, c.shownTitle);
    EXPECT_EQ(v->contentText->text, c.shownContent);
    EXPECT_EQ(v->titleText->text, Ui("Push_Title"));
    EXPECT_EQ(Events("g_notice"), std::vector<std::string>{Event("g_notice", "{\"g_notice_open\":1,\"g_notice_openType\":1}")});
    v->CloseView();
    Step(1);
  }
  auto board = std::make_shared<GameNoticeViewData>();
  board->textCommonTitle = "Error Debug";
  board->textContent = "boom";
  board->isErrorPopDebug = true;
  Orv::CallTrace::Clear();
  auto* v = OpenAnimated<GameNoticeViewLogic>(board, Orv::ViewManager::ViewLayer::MESSAGE);
  EXPECT_EQ(v->titleText->text, "Error Debug");
  EXPECT_EQ(v->noticeTitleText->text, "");
  v->CloseView();
  EXPECT_TRUE(Events("g_notice").empty()) << "the error board reports nothing";
}

TEST_F(PopUpsTest, TheNoticeScrollHoldsBothTextsWithTheBodyFifteenUnitsBelowTheTitle) {
  User().gameNoticeTitle = "News";
  std::string longBody;
  for (int i = 0; i < 60; ++i) longBody += "A long notice line that wraps across the board. ";
  User().gameNoticeContent = longBody;
  auto* v = OpenAnimated<GameNoticeViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL);
  ASSERT_NE(v, nullptr);
  auto* canvas = v->gameObject().GetComponentInParent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->sortingLayerName, "UI");
  EXPECT_EQ(&canvas->gameObject(), &v->gameObject()) << "the board's own canvas, not the screen's";
  engine::RectTransform* content = v->scrollContent.Get();
  ASSERT_NE(content, nullptr);
  const float titleHeight = v->noticeTitleText->preferredHeight();
  const float bodyHeight = v->contentText->preferredHeight();
  EXPECT_FLOAT_EQ(content->sizeDelta().y, titleHeight + bodyHeight + 15);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  EXPECT_FLOAT_EQ(v->noticeTitleText->rectTransform()->anchoredPosition().y, 0);
  EXPECT_FLOAT_EQ(v->contentText->rectTransform()->anchoredPosition().y, -15 - titleHeight);
  auto* viewport = content->parent() ? content->parent()->GetComponent<engine::RectTransform>() : nullptr;
  ASSERT_NE(viewport, nullptr);
  EXPECT_GT(content->sizeDelta().y, viewport->rect().height) << "a long body scrolls";
  Step(1);
  for (engine::Text* t : {v->noticeTitleText.Get(), v->contentText.Get()})
    EXPECT_GE(t->rectTransform()->rect().height + 0.5f, t->preferredHeight()) << "no line is cut off: " << t->text;
  v->CloseView();
  Step(1);

  auto board = std::make_shared<GameNoticeViewData>();
  board->textContent = "boom";
  board->isErrorPopDebug = true;
  auto* b = OpenAnimated<GameNoticeViewLogic>(board, Orv::ViewManager::ViewLayer::MESSAGE);
  ASSERT_NE(b, nullptr);
  EXPECT_FLOAT_EQ(b->scrollContent->sizeDelta().y, b->contentText->preferredHeight() + 15);
  EXPECT_FLOAT_EQ(b->contentText->rectTransform()->anchoredPosition().y, -7);
  b->CloseView();
}

TEST_F(PopUpsTest, NamesAreRefusedByTheBlacklistTheirLengthAndControlCharacters) {
  using V = PlayerNameRule::Verdict;
  struct Case {
    const char* name;
    V verdict;
  } cases[] = {{"Mila", V::Ok},
               {"", V::Empty},
               {"ad min", V::Blacklisted},
               {"A.D_M-I,N", V::Blacklisted},
               {"SuperModeratorX", V::Blacklisted},
               {"Sofía Ødegård", V::Ok},
               {"abcdefghijklmnop", V::Ok},
               {"abcdefghijklmnopq", V::TooLong},
               {"ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ", V::Ok},
               {"bad\nname", V::ControlCharacter},
               {"tab\tname", V::ControlCharacter},
               {"del\x7f", V::ControlCharacter},
               {"\xff\xfe", V::ControlCharacter}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlayerNameRule::Check(c.name), c.verdict);
  }
}

TEST_F(PopUpsTest, TheNamingPopUpStoresTheDogsNameLocallyAndRefusesBlacklistedNames) {
  int calls = 0;
  auto* v = OpenDogNaming(calls);
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(v->CloseBtn->gameObject().activeSelf());
  Step(6);
  v->OnInputChange("Admin");
  v->OnConfirmClick();
  EXPECT_EQ(v->fieldText, "") << "emptied";
  EXPECT_NE(Find<Orv::TipViewLogic>(), nullptr);
  EXPECT_EQ(calls, 0);
  v->OnInputChange("Rex");
  v->OnConfirmClick();
  EXPECT_EQ(User().PetName(), "Rex");
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(Events("g_dogname_finish").size(), 1u);
  EXPECT_NE(Events("g_dogname_finish")[0].find("\"g_name_use\":\"Rex\""), std::string::npos);
}

TEST_F(PopUpsTest, TheDebugPlayThroughConfirmsTheNamingPopUpByItself) {
  for (bool running : {false, true}) {
    SCOPED_TRACE(running ? "play-through on" : "off");
    VxStoryAutoRun::Instance()._isRun = running;
    int calls = 0;
    auto* v = OpenDogNaming(calls);
    ASSERT_NE(v, nullptr);
    const std::string offered = v->fieldText;
    ASSERT_FALSE(offered.empty());
    for (int i = 0; i < 15; ++i) Orv::TimeManager::Instance().Update(0.1f);  // past the driver's delay
    EXPECT_EQ(calls, running ? 1 : 0);
    if (running) EXPECT_EQ(User().PetName(), offered) << "the offered name is confirmed";
    else v->OnCloseClick();
    Step(10);
  }
  VxStoryAutoRun::Instance()._isRun = false;
}

TEST_F(PopUpsTest, TheHelpShowsItsFourPagesFromTheFirst) {
  const auto pages = GameHelpViewLogic::Pages();
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(pages[0].TitleKey, "Teach1_Setting");
  EXPECT_EQ(pages[3].IconPath, "ui_settings_help_4");
  EXPECT_EQ(pages[3].ContentKey, "Teach8_Setting");
  ExpectErrors quiet;
  auto* v = OpenAnimated<GameHelpViewLogic>(nullptr);
  ASSERT_NE(v, nullptr);
  Step(2);
  std::vector<GameHelpPageItemLogic*> cells;
  v->pageList->gameObject().GetComponentsInChildren(cells, false);
  ASSERT_FALSE(cells.empty());
  EXPECT_EQ(cells[0]->titleText->text, Ui("Teach1_Setting"));
  // Each page reads as words: the English table has a text for every title and content key (a missing
  // one shows the bare key to the player).
  std::string table;
  ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/Config/Lang/Lang_UI_en.json", table));
  std::map<std::string, std::string> texts;
  const auto rows = nlohmann::json::parse(table);
  for (const auto& row : rows["list"]) texts[row.value("key", "")] = row.value("value", "");
  for (const GameHelpDataVO& page : pages)
    for (const std::string& key : {page.TitleKey, page.ContentKey}) EXPECT_FALSE(texts[key].empty()) << key;
  EXPECT_EQ(v->pageList->GetCurPageIndex(), 0);
  const engine::Handle<GameHelpViewLogic> h(v);
  Step(6);
  v->closeBtn->onClick.Invoke();
  Step(8);
  EXPECT_EQ(h.Get(), nullptr);
}

// The first page's wheel: a letter the swipe has not taken (the O of the word down) sits on a disc of its
// own like the lit ones, not as a bare glyph on the wheel that reads as a stray mark.
TEST_F(PopUpsTest, TheMakeWordsPicturesSpareWheelLetterSitsOnItsOwnDisc) {
  const engine::SpriteInfo* info = engine::SpriteCatalog::Find("ui_settings_help_1");
  const auto tex = info ? engine::Texture2D::FromFile(info->texture) : nullptr;
  ASSERT_NE(tex, nullptr);
  // The wheel fills the picture's lower half; its unlit letters are the dark ink there (lit ones are white).
  int left = tex->width, right = -1, bottom = tex->height, top = -1;
  for (int y = 0; y < tex->height * 45 / 100; ++y)
    for (int x = 0; x < tex->width; ++x)
      if (const engine::Color32 c = tex->GetPixel32(x, y); c.a > 200 && c.r < 130 && c.g < 100 && c.b < 70)
        left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y), top = std::max(top, y);
  ASSERT_GE(right, 0) << "a spare letter on the wheel";
  ASSERT_LE(right - left, 20) << "one letter";
  const float cx = (left + right) / 2.0f, cy = (bottom + top) / 2.0f;
  const float reach = std::max(right - left, top - bottom) / 2.0f + 4;
  for (int k = 0; k < 8; ++k) {
    const float a = static_cast<float>(k) * 3.14159265f / 4;
    const engine::Color32 c = tex->GetPixel32(static_cast<int>(cx + reach * std::cos(a)), static_cast<int>(cy + reach * std::sin(a)));
    EXPECT_LT(c.r + c.g + c.b, 700) << "the wheel's bare ground beside the letter at " << k * 45 << " degrees";
  }
}

// The boosters page shows the boosters as the level's buttons draw them: each button's own picture (the
// bulb, the pointing hand, the bolt) stands somewhere in the page's picture, so the
// player finds on the level what the help showed.
TEST_F(PopUpsTest, TheBoostersPageShowsTheLevelButtonsOwnPictures) {
  const auto load = [](const char* sprite) {
    const engine::SpriteInfo* info = engine::SpriteCatalog::Find(sprite);
    return info ? engine::Texture2D::FromFile(info->texture) : nullptr;
  };
  const auto page = load("ui_settings_help_3");
  ASSERT_NE(page, nullptr);
  for (const char* booster : {"ui_game_booster_hint", "ui_game_booster_finger", "ui_game_booster_lightning"}) {
    SCOPED_TRACE(booster);
    const auto own = load(booster);
    ASSERT_NE(own, nullptr);
    // The picture reduced to a side of n (each pixel the mean of its square): its solid pixels.
    struct Px {
      int x, y;
      float r, g, b;
    };
    const auto reduced = [&own](int n) {
      std::vector<Px> solid;
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          float r = 0, g = 0, b = 0, a = 0, k = 0;
          for (int sy = y * own->height / n; sy < (y + 1) * own->height / n; ++sy)
            for (int sx = x * own->width / n; sx < (x + 1) * own->width / n; ++sx, ++k) {
              const engine::Color32 c = own->GetPixel32(sx, sy);
              r += c.r, g += c.g, b += c.b, a += c.a;
            }
          if (k > 0 && a / k > 230) solid.push_back({x, y, r / k, g / k, b / k});
        }
      return solid;
    };
    // The mean difference of the page's pixels under the solid part placed at (ox, oy) (given up once
    // it passes `worst`).
    const auto difference = [&page](const std::vector<Px>& solid, int ox, int oy, float worst) {
      float sum = 0;
      for (const Px& p : solid) {
        const engine::Color32 c = page->GetPixel32(ox + p.x, oy + p.y);
        sum += std::abs(c.r - p.r) + std::abs(c.g - p.g) + std::abs(c.b - p.b);
        if (sum / solid.size() / 3 >= worst) break;
      }
      return sum / solid.size() / 3;
    };
    // A coarse search over sizes and places, then a fine one about the best of it.
    float best = 1e9f;
    int bestN = 0, bestX = 0, bestY = 0;
    for (int n = 50; n <= 70; n += 4) {
      const std::vector<Px> solid = reduced(n);
      ASSERT_GT(solid.size(), static_cast<size_t>(n * n / 12));
      for (int oy = 0; oy + n <= page->height; oy += 2)
        for (int ox = 0; ox + n <= page->width; ox += 2)
          if (const float d = difference(solid, ox, oy, best); d < best) best = d, bestN = n, bestX = ox, bestY = oy;
    }
    for (int n = bestN - 2; n <= bestN + 2; ++n) {
      const std::vector<Px> solid = reduced(n);
      for (int oy = bestY - 3; oy <= bestY + 3; ++oy)
        for (int ox = bestX - 3; ox <= bestX + 3; ++ox) best = std::min(best, difference(solid, ox, oy, best));
    }
    EXPECT_LT(best, 16.0f) << "the button's own picture is in the page";
  }
}

// What the help draws: each page its own picture as drawn (untinted), small page dots side by side under
// the pages, and nothing of a page beyond the panel while the others wait beside the shown one.
TEST_F(PopUpsTest, TheHelpDrawsEachPagesPictureAndDotsAndKeepsThePagesInsideItsPanel) {
  auto* v = OpenAnimated<GameHelpViewLogic>(nullptr);
  ASSERT_NE(v, nullptr);
  Step(2);
  std::vector<GameHelpPageItemLogic*> cells;
  v->pageList->gameObject().GetComponentsInChildren(cells, false);
  ASSERT_GE(cells.size(), 2u) << "the shown page and the next one";
  for (GameHelpPageItemLogic* cell : cells) {
    SCOPED_TRACE(cell->data().IconPath);
    const engine::Image* icon = cell->icon.Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->sprite.name(), cell->data().IconPath);
    EXPECT_TRUE(icon->sprite.IsKnown());
    EXPECT_EQ(icon->color, engine::Color(1, 1, 1, 1)) << "the picture as drawn, not tinted";
  }
  // The dots: one a page, each a small picture of its own, apart from its neighbours.
  engine::Transform* dots = v->pageList->m_PointParent.Get();
  ASSERT_NE(dots, nullptr);
  ASSERT_EQ(dots->childCount(), GameHelpViewLogic::Pages().size());
  float lastRight = -1e9f;
  for (size_t i = 0; i < dots->childCount(); ++i) {
    const engine::GameObject& dot = dots->GetChild(i)->gameObject();
    SCOPED_TRACE(dot.name());
    const engine::Image* image = dot.GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->sprite.IsKnown());
    engine::Vector3 c[4];
    dot.rectTransform()->GetWorldCorners(c);
    const float width = (c[2].x - c[0].x) * 100;  // design pixels
    EXPECT_LE(width, 40.0f) << "a dot, not a button";
    EXPECT_GT(c[0].x, lastRight) << "apart from the dot before it";
    lastRight = c[2].x;
  }
  // Every graphic of the pages is clipped to a window inside the panel.
  engine::Vector3 panel[4];
  v->ContentBg->rectTransform()->GetWorldCorners(panel);
  for (GameHelpPageItemLogic* cell : cells)
    for (const engine::Graphic* g : cell->gameObject().GetComponentsInChildren<engine::Graphic>(false)) {
      SCOPED_TRACE(cell->data().IconPath + " " + g->gameObject().name());
      std::vector<const engine::RectTransform*> clippers;
      g->GetClippers(clippers);
      ASSERT_FALSE(clippers.empty()) << "drawn beyond the panel while the pages turn";
      for (const engine::RectTransform* clip : clippers) {
        engine::Vector3 w[4];
        clip->GetWorldCorners(w);
        EXPECT_GE(w[0].x, panel[0].x - 1e-3f);
        EXPECT_GE(w[0].y, panel[0].y - 1e-3f);
        EXPECT_LE(w[2].x, panel[2].x + 1e-3f);
        EXPECT_LE(w[2].y, panel[2].y + 1e-3f);
      }
    }
}

TEST_F(PopUpsTest, TheNameEntryTrimsBlanksAndHandsItsTextOnAfterClosing) {
  auto d = std::make_shared<SetUserNameViewData>();
  std::string got = "none";
  d->action = [&](const std::string& t) { got = t; };
  auto* v = OpenAnimated<SetUserNameViewLogic>(d);
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(v->closeBtn->gameObject().activeSelf()) << "no preset name";
  EXPECT_FALSE(v->okBtn->gameObject().activeSelf());
  struct Case {
    const char* typed;
    const char* kept;
    bool ok;
  } cases[] = {{" ", "", false}, {"Ann", "Ann", true}, {"Ann ", "Ann ", true}, {"Ann  ", "Ann ", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    v->onValueChange(c.typed);
    EXPECT_EQ(v->fieldText, c.kept);
    EXPECT_EQ(v->okBtn->gameObject().activeSelf(), c.ok);
  }
  Step(6);
  v->onOkBtnClick();
  EXPECT_EQ(got, "none") << "handed on once the pop-up has closed";
  Step(8);
  EXPECT_EQ(got, "Ann ");
}

// The name entry takes the keys from its opening (the keyboard comes up with it): typed letters and
// Backspace edit the field, and a blank typed into the emptied field is cleared from what it shows.
TEST_F(PopUpsTest, TheNameEntryTakesTypedKeysFromItsOpening) {
  auto d = std::make_shared<SetUserNameViewData>();
  d->name = "Ann";
  auto* v = OpenAnimated<SetUserNameViewLogic>(d);
  ASSERT_NE(v, nullptr);
  Step(6);
  PressKey(engine::KeyCode::Backspace);
  TypeText("dy");
  EXPECT_EQ(v->fieldText, "Andy");
  EXPECT_EQ(v->nameText->text, "Andy|") << "the words, then the caret of the focused field";
  EXPECT_TRUE(v->okBtn->gameObject().activeSelf());
  for (int i = 0; i < 4; ++i) PressKey(engine::KeyCode::Backspace);
  TypeText(" ");
  EXPECT_EQ(v->fieldText, "");
  EXPECT_EQ(v->nameText->text, "|") << "the lone blank is cleared from the field too (only the caret stays)";
  EXPECT_FALSE(v->okBtn->gameObject().activeSelf());
  ClickByMouse(v->nameText->transform().parent()->gameObject());
  TypeText("Bo");
  EXPECT_EQ(v->fieldText, "Bo") << "a click on the field keeps it taking keys";
}

}  // namespace
}  // namespace yelvo::test
