// The menu drawer: its account decision, the entries it hides and the settings it opens.
#include "home/MainMenuCatalogViewLogic.h"

#include <algorithm>
#include <map>

#include "core/CallTrace.h"
#include "core/StaticDataManager.h"
#include "home/ChangeCharacterInfoViewLogic.h"
#include "player/UserDataModel.h"
#include "skins/CosplayViewLogic.h"
#include "story/tutorial/GuideManager.h"
#include "tasks/album/IAlbumCharacterVO.h"
#include "ui/TipViewLogic.h"
#include "core/GameConst.h"
#include "home/GameSettingNewViewLogic.h"
#include "home/GameSingleSettingViewLogic.h"
#include "home/QuitGameAlertViewLogic.h"
#include "home/RewardViewsTest.h"
#include "player/LocalizedLang.h"
#include "server/FacebookModel.h"
#include "engine/app/Screen.h"
#include "platform/SDKManager.h"
#include "platform/ThirdAccountManager.h"
#include "server/views/AccountViews.h"

namespace yelvo::test {
namespace {

using Menu = MainMenuCatalogViewLogic;

class MainMenuCatalogViewTest : public RewardViewsTest {
 protected:
  Menu* OpenMenu(bool animate = false) {
    ExpectErrors quiet;
    engine::GameObject* go = Orv::ViewManager::Instance().ShowView<Menu>(nullptr, Orv::ViewManager::ViewLayer::POP, animate);
    return go ? go->GetComponent<Menu>() : nullptr;
  }
};

TEST_F(MainMenuCatalogViewTest, TheAccountEntryDecidesInItsOrder) {
  using A = Menu::AccountAction;
  struct Case {
    bool complete, bound, login, ios;
    A action;
  } cases[] = {{false, true, true, false, A::UpdateMissing},
               {true, true, true, false, A::Logout},
               {true, false, true, true, A::BindNow},
               {true, false, false, true, A::ThirdLoginView},
               {true, false, false, false, A::PlatformLogin}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.action));
    EXPECT_EQ(Menu::DecideAccount(c.complete, c.bound, c.login, c.ios), c.action);
  }
}

// On an iPhone the account entry (of the menu and of the settings) opens the provider choice with a
// login callback that starts the binding at once: the player's login goes straight on to the binding.
TEST_F(MainMenuCatalogViewTest, OnAnIphoneTheProviderChoiceStartsTheBindingAfterTheLogin) {
  struct Case {
    const char* name;
    void (*click)();
  } cases[] = {
      {"menu", [] { Find<Menu>()->OnClickFacebook(); }},
      {"settings", [] { Find<GameSettingNewViewLogic>()->OnClickFaceBook(); }},
  };
  StaticDataManager::GetInstance().IsLoadFinish(true);
  engine::Device::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  SDKManager::Instance().thridAccountManager = std::make_unique<ThirdAccountManager>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      ExpectErrors quiet;
      if (std::string(c.name) == "menu") OpenMenu();
      else Orv::ViewManager::Instance().ShowView<GameSettingNewViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false);
    }
    c.click();
    auto* chooser = Find<ThirdLoginViewLogic>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_NE(chooser->Data, nullptr);
    EXPECT_EQ(chooser->Data->FromView, FacebookBindViewFrom::SettingView);
    chooser->OnClickFacebook();
    Orv::CallTrace::Clear();
    ThirdAccountManager& accounts = *SDKManager::Instance().thridAccountManager;
    ASSERT_TRUE(static_cast<bool>(accounts.facebookLoginCallback)) << "the chooser asked the provider";
    accounts.facebookLoginCallback(FacebookLoginData{});
    // Not yet logged in to the game server: the binding starts with that login.
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("ServerManager.LoginGameGetServerData").size(), 1u)
        << "the binding starts at the login's answer";
    Orv::ViewManager::Instance().CloseAllView();
    Step(3);
  }
  engine::Device::SetPlatform(engine::RuntimePlatform::Android);
}

// The help entry is hidden, yet its operation reports the click with empty data and opens the help desk.
TEST_F(MainMenuCatalogViewTest, TheHelpOperationReportsItsClickWithEmptyData) {
  Menu* m = OpenMenu();
  ASSERT_NE(m, nullptr);
  Orv::CallTrace::Clear();
  m->OnClickHelp();
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_help_click,"),
            std::vector<std::string>{"AnalyticInit.OnEvent(g_help_click,)"});
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("NativeManager.ShowFAQs").size(), 1u);
}

TEST_F(MainMenuCatalogViewTest, TrophyAndHelpNeverShowAndTheAccountEntryFollowsTheLogin) {
  Menu* m = OpenMenu();
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->trophyEntry->activeSelf());
  EXPECT_FALSE(m->helpEntry->activeSelf());
  // The entry's face shows whether it takes a tap: full while it does, dimmed once it does not.
  const auto faceAlpha = [m] {
    const engine::Graphic* face = m->accountBtn->targetGraphic.Get();
    return face ? face->canvasRendererColor().a : -1.0f;
  };
  EXPECT_TRUE(m->accountBtn->interactable());
  EXPECT_EQ(m->accountStatusText->text, LocalizedLang::GetUIValueByKey("Facebook_Setting_Login"));
  Step(3);
  EXPECT_FLOAT_EQ(faceAlpha(), 1.0f);
  Models().facebookModel->facebookVO.facebookLoginID = "fb-1";
  Orv::EventManager::Instance().DispatchEvent(UserEventType::FB_LOGIN);
  EXPECT_FALSE(m->accountBtn->interactable());
  EXPECT_EQ(m->accountStatusText->text, LocalizedLang::GetUIValueByKey("Facebook_Setting_Connected"));
  Step(30);
  EXPECT_GE(faceAlpha(), 0.0f) << "the entry's button tints no face";
  EXPECT_LT(faceAlpha(), 0.75f) << "a connected entry takes no tap but looks as if it did";
}

TEST_F(MainMenuCatalogViewTest, TheSettingsEntryOpensTheSettingsOfTheBuild) {
  Menu* m = OpenMenu();
  m->OnClickSetting();
  auto* settings = Find<GameSettingNewViewLogic>();
  ASSERT_NE(settings, nullptr);
  ASSERT_NE(settings->Data, nullptr);
  EXPECT_EQ(settings->Data->mainMenuLogic.Get(), m) << "handed on to the language chooser";
  EXPECT_NE(Find<Menu>(), nullptr) << "the menu stays open";
  const GameConstType before = GameConst::GAME_TYPE;
  GameConst::GAME_TYPE = GameConstType::SUB;
  m->OnClickSetting();
  GameConst::GAME_TYPE = before;
  EXPECT_NE(Find<GameSingleSettingViewLogic>(), nullptr);
}

TEST_F(MainMenuCatalogViewTest, TheDrawerSlidesInByItsWidthAndOut) {
  Menu* m = OpenMenu(true);
  const float start = m->panel->anchoredPosition().x;
  const float width = m->panel->rect().width;
  EXPECT_TRUE(Mask());
  StepSeconds(0.3f);
  EXPECT_NEAR(m->panel->anchoredPosition().x, start - width, 1e-3f);
  EXPECT_FALSE(Mask());
  const engine::Handle<Menu> h(m);
  m->OnClickClose();
  StepSeconds(0.4f);
  EXPECT_EQ(h.Get(), nullptr);
  EXPECT_EQ(popCloseShows, 1);
}

// The back key closes the open drawer; it does not reach the home screen's quit question below it.
TEST_F(MainMenuCatalogViewTest, TheBackKeyClosesTheDrawer) {
  Menu* m = OpenMenu();
  ASSERT_NE(m, nullptr);
  const engine::Handle<Menu> h(m);
  Orv::ViewManager::Instance().OnBackPressed();
  StepSeconds(0.4f);
  EXPECT_EQ(h.Get(), nullptr);
  EXPECT_EQ(Find<QuitGameAlertViewLogic>(), nullptr);
  EXPECT_EQ(popCloseShows, 1);
}

// The panel is as tall as what it shows: it hangs from the top edge, holds every shown entry, and the
// space under the last one is no wider than the margin above the first (no bare lower half).
TEST_F(MainMenuCatalogViewTest, ThePanelHangsFromTheTopAndEndsUnderItsLastShownEntry) {
  Menu* m = OpenMenu();
  ASSERT_NE(m, nullptr);
  Step(2);
  engine::GameObject* panelObject = m->gameObject().FindDeep("Panel");
  auto* panel = panelObject ? dynamic_cast<engine::RectTransform*>(&panelObject->transform()) : nullptr;
  auto* canvas = dynamic_cast<engine::RectTransform*>(m->transform().root());
  ASSERT_TRUE(panel && canvas);
  engine::Vector3 p[4], c[4];
  panel->GetWorldCorners(p);
  canvas->GetWorldCorners(c);
  EXPECT_NEAR(p[1].y, c[1].y, (c[1].y - c[0].y) * 0.01f) << "the panel's top at the screen's top";
  float highest = p[0].y, lowest = p[1].y;
  int shown = 0;
  for (size_t i = 0; i < panel->childCount(); ++i) {
    auto* entry = dynamic_cast<engine::RectTransform*>(panel->GetChild(i));
    if (!entry || !entry->gameObject().activeInHierarchy() || !entry->gameObject().GetComponent<engine::Button>()) continue;
    SCOPED_TRACE(entry->gameObject().name());
    engine::Vector3 e[4];
    entry->GetWorldCorners(e);
    EXPECT_GE(e[0].y, p[0].y) << "inside the panel";
    EXPECT_LE(e[1].y, p[1].y) << "inside the panel";
    highest = std::max(highest, e[1].y);
    lowest = std::min(lowest, e[0].y);
    ++shown;
  }
  ASSERT_EQ(shown, 4) << "portrait, settings, account and skins";
  const float above = p[1].y - highest, below = lowest - p[0].y;
  EXPECT_LE(below, above * 1.5f) << "bare space under the last entry";
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

TEST_F(MainMenuCatalogViewTest, TheSkinsEntryWaitsForItsTutorialAnimationThenClosesTheMenuFirst) {
  LocalizedLang::InitLocalizationLang();  // the notice in the game's own words
  GuideManager::Instance().SetFinishCosplayAnim(false);
  Menu* m = OpenMenu();
  ASSERT_NE(m, nullptr);
  m->OnClickCosplay();
  Orv::TipViewLogic* notice = Find<Orv::TipViewLogic>();
  ASSERT_NE(notice, nullptr) << "the locked notice";
  {
    // It reads as one line: a wrapped notice left its last word alone under the rest.
    const engine::TextLayout& laid = notice->TipLb->GetLayout();
    std::string last;
    for (const engine::TextRun& run : laid.runs)
      if (run.line == static_cast<int>(laid.lines.size()) - 1) last += run.text;
    EXPECT_EQ(laid.lines.size(), 1u) << "its last line reads \"" << last << "\"";
    EXPECT_FALSE(laid.truncated);
  }
  EXPECT_NE(Find<Menu>(), nullptr) << "the menu stays";
  EXPECT_EQ(Find<CosplayViewLogic>(), nullptr);

  GuideManager::Instance().SetFinishCosplayAnim(true);
  m->OnClickCosplay();
  EXPECT_EQ(Find<CosplayViewLogic>(), nullptr) << "only once the menu has gone";
  {
    ExpectErrors quiet;  // the decoration view over a home without a town
    StepSeconds(0.5f);
  }
  EXPECT_EQ(Find<Menu>(), nullptr);
  EXPECT_NE(Find<CosplayViewLogic>(), nullptr) << "the decoration view";
  GuideManager::Instance().SetFinishCosplayAnim(false);
}

TEST_F(MainMenuCatalogViewTest, ThePortraitFollowsTheProfileAndOpensTheEditor) {
  IAlbumCharacterVO* row = StaticDataManager::GetInstance().GetAlbumCharacterVoById(2);
  ASSERT_NE(row, nullptr);
  row->PicPortrait = "uimain_redpoint";  // a picture the data pack has
  Models().userDataModel->set_CharacterID(0);
  Menu* m = OpenMenu();
  const std::string layoutPicture = m->portraitImg->sprite.name();
  EXPECT_NE(layoutPicture, "uimain_redpoint");
  Models().userDataModel->set_CharacterID(99);  // no such row: the layout's picture stays
  Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_USER_INFORMATION);
  EXPECT_EQ(m->portraitImg->sprite.name(), layoutPicture);
  Models().userDataModel->set_CharacterID(2);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_USER_INFORMATION);
  EXPECT_EQ(m->portraitImg->sprite.name(), "uimain_redpoint");
  {
    ExpectErrors quiet;
    m->OnClickEditHead();
  }
  EXPECT_NE(Find<ChangeCharacterInfoViewLogic>(), nullptr);
  EXPECT_NE(Find<Menu>(), nullptr) << "the menu stays under the editor";
  row->PicPortrait.clear();
}

// Every entry the menu shows leads somewhere of its own: the people entry ("New friend") has no window of
// its own (the profile editor is the portrait's), so it is not shown, though its label is filled.
TEST_F(MainMenuCatalogViewTest, NoShownEntryRepeatsAnotherEntrysWindow) {
  Menu* m = OpenMenu();
  ASSERT_NE(m, nullptr);
  engine::GameObject* people = m->gameObject().FindDeep("People");
  ASSERT_NE(people, nullptr);
  EXPECT_EQ(m->peopleText->text, LocalizedLang::GetUIValueByKey("Prosperity_Lock_Character"));
  EXPECT_FALSE(people->activeInHierarchy()) << "a \"New friend\" entry that edits the player's own profile";
  std::map<std::string, std::string> shownBy;  // operation -> the entry showing it
  const engine::Transform& panel = m->gameObject().FindDeep("Panel")->transform();
  for (size_t i = 0; i < panel.childCount(); ++i) {
    engine::GameObject& entry = panel.GetChild(i)->gameObject();
    auto* button = entry.GetComponent<engine::Button>();
    if (!entry.activeInHierarchy() || !button) continue;
    for (const engine::PersistentCall& call : button->onClick.persistentCalls) {
      SCOPED_TRACE(call.method);
      EXPECT_TRUE(shownBy.emplace(call.method, entry.name()).second) << entry.name() << " and " << shownBy[call.method];
    }
  }
  EXPECT_TRUE(shownBy.count("OnClickEditHead")) << "the portrait still opens the editor";
}

}  // namespace
}  // namespace yelvo::test
