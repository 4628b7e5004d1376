// The main settings pop-up: the notification label and its permission, the language gate, the id
// label, the account decision and the guarded support mail.
#include "home/GameSettingNewHelpViewLogic.h"
#include "home/GameSettingNewViewLogic.h"
#include "player/LocalizedLang.h"
#include "home/GameSingleSettingViewLogic.h"
#include "home/GameSettingViewLogic.h"
#include "home/ChangeCharacterInfoViewLogic.h"
#include "server/FacebookModel.h"

#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "core/CallTrace.h"
#include "core/EventTriggerListener.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/ChooseLanguageViewLogic.h"
#include "ui/TipViewLogic.h"
#include "engine/scene/RectTransform.h"
#include "engine/store/Files.h"
#include "engine/ui/Canvas.h"
#include "core/UserDefault.h"
#include "home/RewardViewsTest.h"
#include "platform/PermissionViews.h"
#include "platform/SDKManager.h"
#include "platform/NativeManager.h"
#include "engine/app/Shell.h"
#include "player/UserDataModel.h"

namespace yelvo::test {
namespace {

using View = GameSettingNewViewLogic;

// The notification permission pop-ups open now (a settings switch without the permission asks with one).
size_t PermissionAsks() {
  size_t n = 0;
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (dynamic_cast<PushNoticeViewLogic*>(h.Get())) ++n;
  return n;
}

class GameSettingViewTest : public RewardViewsTest {
 protected:
  View* OpenSettings() {
    ExpectErrors quiet;
    engine::GameObject* go = Orv::ViewManager::Instance().ShowView<View>(nullptr, Orv::ViewManager::ViewLayer::POP, false);
    return go ? go->GetComponent<View>() : nullptr;
  }
  // The desktop's native answers (a mail goes to the mail program and a toast says so), for the test's
  // length; the real manager comes back after.
  struct DesktopMail {
    DesktopMail() {
      SDKManager& sdk = SDKManager::Instance();
      kept = std::move(sdk.nativeManager);
      sdk.nativeManager = std::make_unique<NativeManager_Android>();
      sdk.nativeManager->config.supportMail = "support@yelvo.example";  // two lines of the toast
      engine::Shell::SetHandlerForTests([](const std::string&) {});
    }
    ~DesktopMail() {
      engine::Shell::SetHandlerForTests(nullptr);
      SDKManager::Instance().nativeManager = std::move(kept);
    }
    std::unique_ptr<NativeManager> kept;
  };
  // Settings open, Contact us pressed, half a second on: the mail's answer shows.
  View* SendAMail() {
    View* v = OpenSettings();
    if (!v) return nullptr;
    Step(2);
    v->OnClickMail();
    StepSeconds(0.5f);
    return v;
  }
  static NoticeManager& Notices() { return *SDKManager::Instance().noticeManager; }
  // The English UI table as the game ships it (key to text).
  static std::map<std::string, std::string> EnglishTexts() {
    std::string table;
    std::map<std::string, std::string> texts;
    if (!engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/Config/Lang/Lang_UI_en.json", table)) return texts;
    const auto rows = nlohmann::json::parse(table);
    for (const auto& row : rows["list"]) texts[row.value("key", "")] = row.value("value", "");
    return texts;
  }
  // Whether a toast, from where it starts to where it has risen, lies on no button of the settings' panel.
  static void ExpectTheToastClearOfThePanelsButtons(View& v, const engine::Vector3 (&t)[4]) {
    const float bottom = t[0].y, top = t[1].y + Orv::TipViewLogic::kRise, left = t[0].x, right = t[2].x;
    for (engine::Button* b : v.ContentBg->gameObject().GetComponentsInChildren<engine::Button>(false)) {
      SCOPED_TRACE(b->gameObject().name());
      engine::Vector3 c[4];
      b->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
      const bool apart = c[1].y <= bottom || c[0].y >= top || c[2].x <= left || c[0].x >= right;
      EXPECT_TRUE(apart) << "toast " << bottom << ".." << top << ", button " << c[0].y << ".." << c[1].y;
    }
  }
};

TEST_F(GameSettingViewTest, TheNotificationLabelIsOnOnlyWithTheSwitchAndThePermission) {
  struct Case {
    bool stored, permission;
    const char* label;
  } cases[] = {{true, true, "ON"}, {false, true, "OFF"}, {true, false, "OFF"}, {false, false, "OFF"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + std::to_string(c.permission));
    EXPECT_EQ(View::NoticeLabel(c.stored, c.permission), c.label);
  }
}

// Every button and switch of the pop-up is named: the about button and the captions of the two round
// switches are bound to the view, which labels them from the text table like the other labels, and the
// English table has their texts.
TEST_F(GameSettingViewTest, EveryButtonAndSwitchCarriesALabel) {
  View* v = OpenSettings();
  ASSERT_NE(v, nullptr);
  std::map<std::string, std::string> texts = EnglishTexts();
  ASSERT_FALSE(texts.empty());
  struct Case {
    const char* path;
    engine::Text* bound;
    const char* key;
  } cases[] = {{"ContentBg/AboutBtn/Label", v->aboutText.Get(), "About_Setting_Title"},
               {"ContentBg/MusicCaption", v->musicText.Get(), "Music_Setting"},
               {"ContentBg/EffectCaption", v->effectText.Get(), "Sound_Setting"},
               {"ContentBg/MailBtn/Label", v->mailText.Get(), "Mail_Setting"},
               {"ContentBg/LanguageBtn/Label", v->languageText.Get(), "Language_Setting"},
               {"ContentBg/NoticeBtn/Label", v->noticeText.Get(), "Notification_Setting"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    engine::Transform* t = v->gameObject().transform().Find(c.path);
    ASSERT_NE(t, nullptr);
    ASSERT_NE(c.bound, nullptr);
    EXPECT_EQ(&c.bound->gameObject(), &t->gameObject());
    EXPECT_FALSE(texts[c.key].empty());
  }
  // A caption sits under its switch and clear of the button below.
  for (const char* name : {"MusicCaption", "EffectCaption"}) {
    SCOPED_TRACE(name);
    engine::Vector3 cap[4], sw[4], below[4];
    v->gameObject().transform().Find(std::string("ContentBg/") + name)->gameObject().rectTransform()->GetWorldCorners(cap);
    v->gameObject().transform().Find(name[0] == 'M' ? "ContentBg/MusicBtn" : "ContentBg/EffectBtn")
        ->gameObject().rectTransform()->GetWorldCorners(sw);
    v->gameObject().transform().Find("ContentBg/NoticeBtn")->gameObject().rectTransform()->GetWorldCorners(below);
    EXPECT_LE(cap[1].y, sw[0].y) << "under the switch";
    EXPECT_GE(cap[0].y, below[1].y) << "above the notification button";
  }
}

// The notification row reads as one centred phrase, "Notifications  ON": the label and the state stand
// side by side with a gap, the pair centred on the button and clear of its rounded ends, whichever state
// shows.
TEST_F(GameSettingViewTest, TheNotificationLabelAndItsStateSitCentredSideBySide) {
  View* v = OpenSettings();
  ASSERT_NE(v, nullptr);
  Step(60);
  engine::Text* label = v->noticeText.Get();
  engine::Text* state = v->noticeStateText.Get();
  ASSERT_NE(label, nullptr);
  ASSERT_NE(state, nullptr);
  engine::RectTransform* button = v->transform().Find("ContentBg/NoticeBtn")->gameObject().rectTransform();
  // The horizontal span a one-line text draws, in the button's units.
  const auto drawn = [button](engine::Text& t) {
    engine::Vector3 c[4];
    t.rectTransform()->GetWorldCorners(c);
    const engine::Vector3 a = button->InverseTransformPoint(c[0]), b = button->InverseTransformPoint(c[2]);
    const float w = t.preferredWidth();
    switch (t.alignment) {
      case engine::TextAnchor::UpperLeft: case engine::TextAnchor::MiddleLeft: case engine::TextAnchor::LowerLeft:
        return std::pair{a.x, a.x + w};
      case engine::TextAnchor::UpperRight: case engine::TextAnchor::MiddleRight: case engine::TextAnchor::LowerRight:
        return std::pair{b.x - w, b.x};
      default: return std::pair{(a.x + b.x - w) / 2, (a.x + b.x + w) / 2};
    }
  };
  const engine::Rect r = button->rect();
  label->text = "Notifications";  // the English label
  for (const char* shown : {"ON", "OFF"}) {
    SCOPED_TRACE(shown);
    state->text = shown;
    const auto [l0, l1] = drawn(*label);
    const auto [s0, s1] = drawn(*state);
    EXPECT_GE(s0 - l1, 16) << "the state stands clear after the label";
    EXPECT_NEAR((l0 + s1) / 2, r.center().x, 12) << "the pair is centred on the button";
    EXPECT_GE(l0, r.xMin() + r.height / 2) << "clear of the left rounded end";
    EXPECT_LE(s1, r.xMax() - r.height / 2) << "clear of the right rounded end";
  }
}

// A live button looks live: the about page's privacy and terms buttons open their pages, so they wear the
// settings' button colour, not the grey a disabled button is drawn in.
TEST_F(GameSettingViewTest, TheAboutPagesLinksWearTheLiveButtonColour) {
  View* v = OpenSettings();
  ASSERT_NE(v, nullptr);
  const engine::Image* live = v->transform().Find("ContentBg/MailBtn")->gameObject().GetComponent<engine::Image>();
  ASSERT_NE(live, nullptr);
  v->OnClickAbout();
  auto* about = Find<GameSettingNewHelpViewLogic>();
  ASSERT_NE(about, nullptr);
  for (const char* name : {"ContentBg/PrivacyBtn", "ContentBg/TermsBtn"}) {
    SCOPED_TRACE(name);
    const engine::Transform* t = about->transform().Find(name);
    ASSERT_NE(t, nullptr);
    const engine::Button* b = t->gameObject().GetComponent<engine::Button>();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->interactable());
    const engine::Image* img = t->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->color, live->color) << "drawn like the settings' live buttons";
  }
}

// The about page's two links read as one-line captions, clear of their buttons' rounded ends, side by
// side inside the panel.
TEST_F(GameSettingViewTest, TheAboutPagesLinksReadOnOneLineInsideThePanel) {
  View* v = OpenSettings();
  ASSERT_NE(v, nullptr);
  v->OnClickAbout();
  auto* about = Find<GameSettingNewHelpViewLogic>();
  ASSERT_NE(about, nullptr);
  Step(2);
  const engine::RectTransform* panel = about->transform().Find("ContentBg")->gameObject().rectTransform();
  ASSERT_NE(panel, nullptr);
  std::map<std::string, std::string> texts = EnglishTexts();
  float rightOfLast = -1e9f;
  for (const auto& [name, key] : {std::pair{"ContentBg/PrivacyBtn", "Privacy"}, std::pair{"ContentBg/TermsBtn", "Terms"}}) {
    SCOPED_TRACE(name);
    const engine::Transform* t = about->transform().Find(name);
    ASSERT_NE(t, nullptr);
    const engine::RectTransform* button = t->gameObject().rectTransform();
    const engine::Transform* labelAt = t->Find("Label");
    ASSERT_NE(labelAt, nullptr);
    engine::Text* label = labelAt->gameObject().GetComponent<engine::Text>();
    ASSERT_NE(label, nullptr);
    label->text = texts[key];  // the English caption
    ASSERT_FALSE(label->text.empty());
    EXPECT_EQ(label->lineCount(), 1) << label->text;
    const engine::Rect r = button->rect();
    // The face is a pill: each end is a half circle as wide as half the height.
    EXPECT_LE(label->preferredWidth(), r.width - r.height) << "clear of the rounded ends";
    const float left = button->anchoredPosition().x - r.width / 2, right = button->anchoredPosition().x + r.width / 2;
    EXPECT_GE(left, -panel->rect().width / 2 + 16) << "inside the panel";
    EXPECT_LE(right, panel->rect().width / 2 - 16) << "inside the panel";
    EXPECT_GE(left - rightOfLast, 12) << "apart from its neighbour";
    rightOfLast = right;
  }
}

// A switch that is off shows an off mark of its own: the window's red close cross beside it would read
// as "close" (and a tap on it as closing the window).
TEST_F(GameSettingViewTest, TheOffMarksOfTheSwitchesAreNotTheWindowsCloseCross) {
  View* v = OpenSettings();
  ASSERT_NE(v, nullptr);
  const engine::Transform* close = v->transform().Find("ContentBg/CloseBtn");
  ASSERT_NE(close, nullptr);
  const engine::Image* cross = close->gameObject().GetComponent<engine::Image>();
  ASSERT_NE(cross, nullptr);
  for (engine::Button* b : {v->musicBtn.Get(), v->effectBtn.Get()}) {
    ASSERT_NE(b, nullptr);
    SCOPED_TRACE(b->gameObject().name());
    const engine::Transform* off = b->transform().Find("closeicon");
    ASSERT_NE(off, nullptr);
    const engine::Image* mark = off->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->sprite.IsKnown()) << mark->sprite.name();
    EXPECT_NE(mark->sprite.name(), cross->sprite.name()) << "the off mark is the window's close cross";
  }
}

TEST_F(GameSettingViewTest, AClickTogglesWithThePermissionAndAsksForItWithout) {
  Notices().allowPush = true;
  Orv::UserDefault::Instance().SetNoticeSwitch(false);
  View* v = OpenSettings();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->noticeStateText->text, "OFF");
  v->OnClickNotifications();
  EXPECT_EQ(v->noticeStateText->text, "ON");
  ASSERT_FALSE(Notices().requests.empty());
  EXPECT_EQ(Notices().requests.back().op, "SetPushState");
  Notices().allowPush = false;
  v->OnClickNotifications();
  EXPECT_EQ(PermissionAsks(), 1u);
  EXPECT_TRUE(Orv::UserDefault::Instance().IsNoticeOn() == false);
  Notices().allowPush = true;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::NOTICE_SET_UPDATE_EVENT);
  EXPECT_EQ(v->noticeStateText->text, "ON") << "coming back with the permission turns it on";
}

TEST_F(GameSettingViewTest, TheLanguageButtonNeedsAnEnglishPackWithSeveralLanguages) {
  struct Case {
    const char* name;
    const char* pack;
    const char* config;
    bool enabled;
  } cases[] = {{"two languages", "en", R"({"en":{"language":["en","de"]}})", true},
               {"one language", "en", R"({"en":{"language":["en"]}})", false},
               {"another pack", "de", R"({"en":{"language":["en","de"]}})", false},
               {"no en entry", "en", R"({"de":{"language":["en","de"]}})", false},
               {"no list", "en", R"({"en":{"other":["en","de"]}})", false},
               {"not a list", "en", R"({"en":{"language":"en,de"}})", false},
               {"unreadable", "en", "{", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(View::LanguageButtonEnabled(c.pack, c.config), c.enabled);
  }
}

// With one language the button stays greyed out, and a tap on it says why instead of doing nothing.
TEST_F(GameSettingViewTest, ATapOnTheGreyedLanguageButtonSaysThereIsOneLanguage) {
  View* v = OpenSettings();
  ASSERT_NE(v, nullptr);
  ASSERT_FALSE(v->languageBtn->interactable()) << "this build has one language";
  engine::GameObject& root = canvas->rootCanvas()->gameObject();
  if (!root.GetComponent<engine::GraphicRaycaster>()) root.AddComponent<engine::GraphicRaycaster>();
  engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  Step(2);
  const engine::Vector2 p =
      engine::RectTransformUtility::WorldToScreenPoint(canvas->worldCamera.Get(), v->languageBtn->transform().position());
  engine::Input::QueueTouch(0, p, engine::TouchPhase::Began);
  Step(1);
  engine::Input::QueueTouch(0, p, engine::TouchPhase::Ended);
  Step(2);
  auto* toast = Find<Orv::TipViewLogic>();
  ASSERT_NE(toast, nullptr) << "the tap is answered";
  EXPECT_EQ(toast->TipLb->text, LocalizedLang::GetUIValueByKey("Language_Setting_OnlyOne"));
  EXPECT_FALSE(EnglishTexts()["Language_Setting_OnlyOne"].empty()) << "the English table has the text";
  EXPECT_EQ(Find<Orv::ChooseLanguageViewLogic>(), nullptr) << "no chooser for one language";
}

TEST_F(GameSettingViewTest, IdsAreShownWholeOrAbbreviated) {
  struct Case {
    const char* id;
    const char* shortForm;
  } cases[] = {{"12345678", "12345678"}, {"123456789", "id:1234...6789"}, {"", ""}, {"abcdefghijkl", "id:abcd...ijkl"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(View::ShortUserId(c.id), c.shortForm);
  }
  EXPECT_EQ(View::UserIdLabel("123456789"), "id:123456789");
}

TEST_F(GameSettingViewTest, TheAccountEntryLogsOutWaitsOrLogsIn) {
  using A = View::AccountAction;
  struct Case {
    bool bound, login, ios;
    A action;
  } cases[] = {{true, true, false, A::Logout},
               {true, false, true, A::Logout},
               {false, true, false, A::AlreadyRequested},
               {false, false, true, A::ThirdLoginView},
               {false, false, false, A::PlatformLogin}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.bound) + std::to_string(c.login) + std::to_string(c.ios));
    EXPECT_EQ(View::DecideAccount(c.bound, c.login, c.ios), c.action);
  }
}

TEST_F(GameSettingViewTest, AnEmptyNameGetsARandomOneOnceAndTheIdCopies) {
  Models().userDataModel->set_UserName("");
  Models().userDataModel->set_UserId("ABCDEFGHIJ");
  View* v = OpenSettings();
  const std::string first = Models().userDataModel->UserName();
  EXPECT_EQ(v->userIdText->text, "id:ABCDEFGHIJ");
  v->OnClickUserId();
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("NativeManager.CopyClipboardByText"),
            std::vector<std::string>{"NativeManager.CopyClipboardByText(ABCDEFGHIJ)"});
  v->CloseView();
  Step(1);
  OpenSettings();
  EXPECT_EQ(Models().userDataModel->UserName(), first);
}

// The "(Copy)" under the id is tapped as the id itself is: a real tap on either copies the whole id and
// says so.
TEST_F(GameSettingViewTest, ATapOnTheIdOrOnTheCopyMarkUnderItCopiesTheId) {
  Models().userDataModel->set_UserId("ABCDEFGHIJ");
  View* v = OpenSettings();
  ASSERT_NE(v, nullptr);
  engine::GameObject& root = canvas->rootCanvas()->gameObject();
  if (!root.GetComponent<engine::GraphicRaycaster>()) root.AddComponent<engine::GraphicRaycaster>();
  engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  Step(2);
  EXPECT_EQ(v->copyText->text, "(" + LocalizedLang::GetUIValueByKey("Copy_Setting") + ")");
  for (engine::Text* label : {v->copyText.Get(), v->userIdText.Get()}) {
    SCOPED_TRACE(label->gameObject().name());
    Orv::CallTrace::Clear();
    const engine::Vector2 p =
        engine::RectTransformUtility::WorldToScreenPoint(canvas->worldCamera.Get(), label->transform().position());
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Began);
    Step(1);
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Ended);
    Step(2);
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("NativeManager.CopyClipboardByText"),
              std::vector<std::string>{"NativeManager.CopyClipboardByText(ABCDEFGHIJ)"});
    auto* toast = Find<Orv::TipViewLogic>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->TipLb->text, LocalizedLang::GetUIValueByKey("Tip_IDCopied"));
    Step(40);  // the toast floats away
  }
}

// The settings' toasts ("ID copied", the one language) float where no button of the panel lies, from
// their start to where they fade out: over a button that button's label shows through them.
TEST_F(GameSettingViewTest, TheSettingsToastsLieOnNoButtonOfThePanel) {
  Models().userDataModel->set_UserId("ABCDEFGHIJ");
  View* v = OpenSettings();
  ASSERT_NE(v, nullptr);
  Step(2);
  const std::pair<const char*, std::function<void()>> taps[] = {
      {"the id", [v] { v->OnClickUserId(); }},
      {"the greyed language button", [v] { v->languageBtn->GetComponent<Orv::EventTriggerListener>()->onClick(); }}};
  for (const auto& [name, tap] : taps) {
    SCOPED_TRACE(name);
    tap();
    Step(1);
    auto* toast = Find<Orv::TipViewLogic>();
    ASSERT_NE(toast, nullptr);
    engine::Vector3 t[4];
    toast->TipBg->rectTransform()->GetWorldCorners(t);
    ExpectTheToastClearOfThePanelsButtons(*v, t);
    Step(40);  // the toast floats away
    ASSERT_EQ(Find<Orv::TipViewLogic>(), nullptr);
  }
}

// The desktop's answer to Contact us (a toast saying the mail went to the mail program, over the
// pop-ups) also floats where no button of the panel lies, and stays whole on the screen as it rises.
TEST_F(GameSettingViewTest, TheDesktopsMailAnswerLiesOnNoButtonOfThePanel) {
  DesktopMail desktop;
  View* v = SendAMail();
  ASSERT_NE(v, nullptr);
  auto* toast = Find<Orv::TipViewLogic>();
  ASSERT_NE(toast, nullptr) << "the mail is answered";
  EXPECT_EQ(toast->TipLb->text, LocalizedLang::GetUIValueByKey("Desktop_Mail_Opened", std::vector<std::string>{"support@yelvo.example"}));
  engine::Vector3 t[4], screen[4];
  toast->TipBg->rectTransform()->GetWorldCorners(t);
  v->gameObject().GetComponentInParent<engine::Canvas>()->rootCanvas()->GetComponent<engine::RectTransform>()->GetWorldCorners(screen);
  EXPECT_GE(t[0].y, screen[0].y) << "the toast starts below the screen";
  EXPECT_LE(t[1].y + Orv::TipViewLogic::kRise, screen[1].y);
  ExpectTheToastClearOfThePanelsButtons(*v, t);
  engine::Vector3 panel[4];
  v->ContentBg->rectTransform()->GetWorldCorners(panel);
  EXPECT_LE(t[1].y + Orv::TipViewLogic::kRise, panel[0].y) << "the toast's top rises onto the panel's lower rim; toast from "
                                                            << t[0].y << " to " << t[1].y << ", screen foot " << screen[0].y;
  toast->CloseView();
  Step(2);
}

// The mail's answer floats low under the panel that sent it; once the panel is closed the home's own
// buttons (Dress, Play, Tasks) stand there, so the toast goes with the panel instead of lying on them.
TEST_F(GameSettingViewTest, TheDesktopsMailAnswerGoesWithThePanelThatSentIt) {
  DesktopMail desktop;
  View* v = SendAMail();
  ASSERT_NE(v, nullptr);
  ASSERT_NE(Find<Orv::TipViewLogic>(), nullptr) << "the mail is answered";
  StepSeconds(1.0f);
  EXPECT_NE(Find<Orv::TipViewLogic>(), nullptr) << "it stays while the panel stays";
  v->OnCloseClick();
  StepSeconds(0.2f);
  EXPECT_EQ(Find<Orv::TipViewLogic>(), nullptr) << "the toast outlives the panel, over the home's buttons";
  StepSeconds(1.0f);
}

TEST_F(GameSettingViewTest, TwoQuickMailClicksSendOneMailAfterTheGuard) {
  View* v = OpenSettings();
  v->OnClickMail();
  v->OnClickMail();
  // One event for the click that counts, with empty data.
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_email,"),
            std::vector<std::string>{"AnalyticInit.OnEvent(g_email,)"});
  Step(3);
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("NativeManager.SendMail").empty());
  Step(3);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("NativeManager.SendMail").size(), 1u);
  v->OnClickMail();
  Step(6);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("NativeManager.SendMail").size(), 2u);
}

TEST_F(GameSettingViewTest, TheCompactViewTurnsNotificationsOnOnlyWithThePermission) {
  struct Case {
    bool permission, stored, shownOn;
    size_t asks;
  } cases[] = {{false, false, false, 1}, {true, true, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.permission);
    Orv::CallTrace::Clear();
    Notices().allowPush = c.permission;
    Orv::UserDefault::Instance().SetNoticeSwitch(false);
    ExpectErrors quiet;
    auto* v = Orv::ViewManager::Instance()
                  .ShowView<GameSingleSettingViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false)
                  ->GetComponent<GameSingleSettingViewLogic>();
    EXPECT_TRUE(v->noticeGreyBtn->gameObject().activeSelf());
    const size_t asked = PermissionAsks();
    v->noticeGreyBtn->onClick.Invoke();
    EXPECT_EQ(Orv::UserDefault::Instance().userInfo->isNoticeOn, c.stored) << "never stored on without the permission";
    EXPECT_EQ(v->noticeBtn->gameObject().activeSelf(), c.shownOn);
    EXPECT_EQ(PermissionAsks() - asked, c.asks);
    v->CloseView();
    Step(1);
  }
}

// Both builds name the notification switch alike (the compact view once said "Notice"), and the name fits
// on the compact view's round buttons.
TEST_F(GameSettingViewTest, TheCompactViewNamesTheNotificationSwitchAsTheMainSettingsDo) {
  {
    ExpectErrors quiet;
    StaticDataManager::GetInstance().LoadAllStaticData();
    LocalizedLang::InitLocalizationLang();
  }
  View* main = OpenSettings();
  ASSERT_NE(main, nullptr);
  const std::string name = main->noticeText->text;
  EXPECT_EQ(name, LocalizedLang::GetUIValueByKey("Notification_Setting"));
  main->CloseView();
  Step(1);
  ExpectErrors quiet;
  auto* v = Orv::ViewManager::Instance()
                .ShowView<GameSingleSettingViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false)
                ->GetComponent<GameSingleSettingViewLogic>();
  ASSERT_NE(v, nullptr);
  engine::Canvas::ForceUpdateCanvases();
  for (engine::Button* button : {v->noticeBtn.Get(), v->noticeGreyBtn.Get()}) {
    ASSERT_NE(button, nullptr);
    SCOPED_TRACE(button->gameObject().name());
    engine::Transform* label = button->transform().Find("Label");
    ASSERT_NE(label, nullptr);
    auto* text = label->gameObject().GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, name);
    EXPECT_LE(text->preferredWidth(), static_cast<engine::RectTransform&>(button->transform()).rect().width);
  }
  v->CloseView();
}

TEST_F(GameSettingViewTest, TheAboutPageNamesTheVersionAndItsPages) {
  SDKManager::Instance().nativeManager->versionCode = "2.3.4";
  View* v = OpenSettings();
  v->OnClickAbout();
  auto* about = Find<GameSettingNewHelpViewLogic>();
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->bodyText->text, LocalizedLang::GetUIValueByKey("About_Setting", std::vector<std::string>{"2.3.4"}));
  EXPECT_FLOAT_EQ(about->content->sizeDelta().y, about->bodyText->preferredHeight() + 15);
  about->OnClickPrivacy();
  about->onClickTermsService();
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("NativeManager.OpenURL"),
            (std::vector<std::string>{std::string("NativeManager.OpenURL(") + GameSettingNewHelpViewLogic::kPrivacy + ")",
                                      std::string("NativeManager.OpenURL(") + GameSettingNewHelpViewLogic::kTerms + ")"}));
}

// The about page opens over the settings: its panel covers the settings' panel and title, and its close
// button the settings' close (both stand out of their panel's corner), so one title and one close show.
TEST_F(GameSettingViewTest, TheAboutPanelCoversTheSettingsPanelItsTitleAndClose) {
  View* v = OpenSettings();
  ASSERT_NE(v, nullptr);
  v->OnClickAbout();
  auto* about = Find<GameSettingNewHelpViewLogic>();
  ASSERT_NE(about, nullptr);
  Step(120);  // both pop-up animations done
  engine::Canvas::ForceUpdateCanvases();
  const auto corners = [](const engine::Transform& root, const char* path, engine::Vector3 (&out)[4]) {
    engine::Transform* t = root.Find(path);
    if (t) static_cast<engine::RectTransform*>(t)->GetWorldCorners(out);
    return t != nullptr;
  };
  const struct {
    const char* settings;
    const char* coveredBy;
  } parts[] = {{"ContentBg", "ContentBg"}, {"ContentBg/Title", "ContentBg"}, {"ContentBg/CloseBtn", "ContentBg/CloseBtn"}};
  for (const auto& p : parts) {
    SCOPED_TRACE(p.settings);
    engine::Vector3 c[4], s[4];
    ASSERT_TRUE(corners(about->transform(), p.coveredBy, c));
    ASSERT_TRUE(corners(v->transform(), p.settings, s));
    const float slack = 0.001f * (c[2].x - c[0].x);
    EXPECT_LE(c[0].x, s[0].x + slack);
    EXPECT_LE(c[0].y, s[0].y + slack);
    EXPECT_GE(c[2].x + slack, s[2].x);
    EXPECT_GE(c[2].y + slack, s[2].y);
  }
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

using Older = GameSettingViewLogic;

class OlderSettingViewTest : public GameSettingViewTest {
 protected:
  Older* OpenOlder() {
    ExpectErrors quiet;
    return Open<Older>(nullptr, Orv::ViewManager::ViewLayer::POP);
  }
  static engine::GameObject* Child(engine::Button& b, const char* name) { return &b.transform().Find(name)->gameObject(); }
};

TEST_F(OlderSettingViewTest, TheIdShowsShortTheTapCopiesItWholeAndTheEditButtonOpensTheEditor) {
  struct Case {
    const char* id;
    bool shown;
    const char* label;
  } cases[] = {{"", false, ""}, {"ABCDEFGH", true, "ABCDEFGH"}, {"ABCDEFGHIJ", true, "id:ABCD...GHIJ"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    Models().userDataModel->set_UserId(c.id);
    Orv::CallTrace::Clear();
    Older* v = OpenOlder();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->userIdText->gameObject().activeSelf(), c.shown);
    if (c.shown) {
      EXPECT_EQ(v->userIdText->text, c.label);
    }
    v->userIdBtn->onClick.Invoke();
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("NativeManager.CopyClipboardByText").size(), c.shown ? 1u : 0u);
    if (c.shown) {
      EXPECT_EQ(Orv::CallTrace::CallsStartingWith("NativeManager.CopyClipboardByText")[0],
                std::string("NativeManager.CopyClipboardByText(") + c.id + ")");
    }
    v->CloseView();
    Step(1);
  }
  Older* v = OpenOlder();
  v->editBtn->onClick.Invoke();
  EXPECT_NE(Find<ChangeCharacterInfoViewLogic>(), nullptr);
  EXPECT_NE(Find<Older>(), nullptr) << "the settings stay under the editor";
}

TEST_F(OlderSettingViewTest, TheAccountLabelNamesTheFinishedBindingAndItsButtonDoesNothing) {
  Models().facebookModel->facebookVO.facebookLoginID = "fb-1";  // logged in, not bound yet
  Older* v = OpenOlder();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->accountText->text, LocalizedLang::GetUIValueByKey("Facebook_Setting_Login"));
  Models().facebookModel->facebookVO.facebookBindSuccessID = "fb-1";
  Orv::EventManager::Instance().DispatchEvent(UserEventType::FB_LOGIN);
  EXPECT_EQ(v->accountText->text, LocalizedLang::GetUIValueByKey("Facebook_Setting_Connected"));
  Orv::CallTrace::Clear();
  v->accountBtn->onClick.Invoke();
  v->languageBtn->onClick.Invoke();
  EXPECT_TRUE(Orv::CallTrace::Calls().empty());
}

TEST_F(OlderSettingViewTest, SwitchesShowTheirIconsAndNotificationsNeedThePermission) {
  Notices().allowPush = true;
  Orv::UserDefault::Instance().SetNoticeSwitch(false);
  Orv::UserDefault::Instance().SetMusicSwitch(true);
  Older* v = OpenOlder();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(Child(*v->musicBtn, "icon")->activeSelf());
  EXPECT_FALSE(Child(*v->noticeBtn, "icon")->activeSelf());
  v->musicBtn->onClick.Invoke();
  EXPECT_FALSE(Orv::UserDefault::Instance().IsMusicOn());
  EXPECT_TRUE(Child(*v->musicBtn, "closeicon")->activeSelf());
  v->noticeBtn->onClick.Invoke();
  EXPECT_TRUE(Orv::UserDefault::Instance().IsNoticeOn());
  EXPECT_TRUE(Child(*v->noticeBtn, "icon")->activeSelf());
  Notices().allowPush = false;
  v->noticeBtn->onClick.Invoke();
  EXPECT_EQ(PermissionAsks(), 1u) << "without the permission it asks";
  v->musicBtn->onClick.Invoke();  // any refresh shows the effective state
  EXPECT_FALSE(Child(*v->noticeBtn, "icon")->activeSelf());
  Notices().allowPush = true;
  EXPECT_TRUE(Orv::UserDefault::Instance().IsNoticeOn()) << "the stored switch was left on";
}

TEST_F(OlderSettingViewTest, OpeningAndTheCloseButtonReportTheStatesAndTheQueueGoesOn) {
  Notices().allowPush = true;
  Orv::UserDefault::Instance().SetMusicSwitch(true);
  Orv::UserDefault::Instance().SetEffectSwitch(false);
  Orv::UserDefault::Instance().SetNoticeSwitch(true);
  Older* v = OpenOlder();
  const std::string states = "{\"g_music_state\":1,\"g_sound_state\":0,\"g_notify_state\":1})";
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_setting_click,"),
            std::vector<std::string>{"AnalyticInit.OnEvent(g_setting_click," + states});
  v->closeBtn->onClick.Invoke();
  StepSeconds(1);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_setting_close,"),
            std::vector<std::string>{"AnalyticInit.OnEvent(g_setting_close," + states});
  EXPECT_EQ(Find<Older>(), nullptr);
  EXPECT_EQ(popCloseShows, 1);
}

}  // namespace
}  // namespace yelvo::test
