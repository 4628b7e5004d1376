// The account login of the whole game in the window, as a player does it: the title's "Log in" and the
// settings' account button open the login stand-in's prompt; a name and a password typed there log in
// and the game binds the account; a second home logging in to the same account gets the first home's
// save. A wrong password keeps the prompt open; a cancel closes the prompt and nothing more shows: no
// login-failed pop-up (the player cancelled, nothing failed) and no binding.
#include <gtest/gtest.h>
#include <unistd.h>

#include "boot/LoadingMainViewLogic.h"
#include "e2e/StoreRunTestFixture.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "home/GameSettingNewViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "platform/DesktopLogin.h"
#include "server/FacebookModel.h"
#include "server/views/AccountViews.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

class AccountLoginRunTest : public StoreRunTestFixture {
 protected:
  static FacebookModel& Fb() { return *ObjectManager::GetInstance().facebookModel; }
  // The prompt, once it shows.
  static DesktopLoginViewLogic* Prompt() {
    // Shown, then its entrance played (the screen is masked while the panel grows in).
    Wait([] { return Showing<DesktopLoginViewLogic>() != nullptr; }, 60 * 10);
    Frames(60);
    Wait([] { return !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 5);
    return Showing<DesktopLoginViewLogic>();
  }
  // Types into a field of the prompt as the player does: a tap on it, then the keys.
  static void Type(engine::InputField& field, const std::string& text) {
    Tap(field.gameObject(), 2);
    engine::Input::QueueText(text);
    Frames(2);
  }
  static void LogIn(DesktopLoginViewLogic& prompt, const std::string& name, const std::string& password) {
    Type(*prompt.NameInput, name);
    Type(*prompt.PasswordInput, password);
    Tap(prompt.gameObject().transform().Find("ContentBg/btnLogin")->gameObject(), 2);
  }
  static bool Bound() {
    return Wait([] { return !Fb().GetFBindingID().empty() && !Fb().IsBindingFacebook() && !ServerManager::Instance().rebuild &&
                            !ServerManager::Instance().IsSyncServerData; },
                60 * 60);
  }
  // The settings' account button, from the home screen once the home queue has shown what it shows.
  static void SettingsLogIn() {
    for (int i = 0; i < 3; ++i) {
      CloseQueuedViews();
      Frames(90);
    }
    TopUIViewLogic* top = Showing<TopUIViewLogic>();
    ASSERT_NE(top, nullptr);
    top->DoSetting();
    ASSERT_TRUE(Wait([] { return Showing<GameSettingNewViewLogic>() != nullptr; }, 60 * 5));
    Frames(60);
    engine::Transform* account = Showing<GameSettingNewViewLogic>()->gameObject().transform().Find("ContentBg/AccountBtn");
    ASSERT_NE(account, nullptr);
    Tap(account->gameObject(), 2);
  }
};

TEST_F(AccountLoginRunTest, TheTitleAndTheSettingsLogInAndASecondHomeGetsTheFirstHomesSave) {
  engine::PlayerPrefs::UseMemory(false);
  WriteHome(ReadHome("task_line_home.json"));
  const std::string name = "player-" + std::to_string(::getpid());
  const std::string password = "pässword 1";

  // The title's "Log in": the prompt, a wrong password first, then the right one.
  StartToTitle();
  ASSERT_NE(TitleScreen(), nullptr);
  ASSERT_TRUE(Wait([] { return TitleScreen()->facebookBtn->activeInHierarchy(); }, 60 * 20));
  Tap(*TitleScreen()->facebookBtn, 2);
  DesktopLoginViewLogic* prompt = Prompt();
  ASSERT_NE(prompt, nullptr) << "the login asks for the account";
  EXPECT_EQ(prompt->PasswordInput->textComponent->text, "");
  // The account is made by its first login; a later one with another password is refused in the prompt.
  ASSERT_EQ(testsupport::ProveLogin(login_, name, password, "another-device").status, 200);
  LogIn(*prompt, name, "wrong");
  ASSERT_TRUE(Wait([&] { return prompt->textMessage->text == DesktopLoginViewLogic::kWrongPassword; }, 60 * 10));
  EXPECT_EQ(Showing<DesktopLoginViewLogic>(), prompt) << "still open";
  prompt->NameInput->set_text("");
  LogIn(*prompt, name, password);
  ASSERT_TRUE(Bound()) << "the title's login binds at the login reply";
  EXPECT_EQ(Showing<DesktopLoginViewLogic>(), nullptr);
  const std::string boundId = Fb().GetFBindingID();
  EXPECT_EQ(boundId.rfind("yl-", 0), 0u) << boundId;
  ASSERT_TRUE(Wait([] { return Showing<MainUIViewLogic>() != nullptr; }, 60 * 40));
  Frames(60);
  ServerManager::Instance().UpdateDataToServer("stage", "9");
  ServerManager::Instance().SendServerVoToServer();
  ASSERT_TRUE(Wait([this] { return DeviceTestJson("/test/save").value("stage", 0) == 9; }, 60 * 30));
  const std::string firstAccount = DeviceTestJson("/test/save").value("id", std::string());
  ASSERT_FALSE(firstAccount.empty());

  // A second home: the settings' account button, the same account, the first home's save.
  engine::PlayerPrefs::Save();
  RestartEngine();
  engine::Paths::SetHome(home_ + "/homes/second");
  engine::PlayerPrefs::Reset();
  engine::PlayerPrefs::UseMemory(false);
  WriteHome(ReadHome("task_line_home.json"));
  SetAddresses();
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  EXPECT_NE(DeviceTestJson("/test/save").value("id", std::string()), firstAccount) << "an account of its own first";
  SettingsLogIn();
  ASSERT_FALSE(HasFatalFailure());
  prompt = Prompt();
  ASSERT_NE(prompt, nullptr) << "the settings' login asks for the account too";
  LogIn(*prompt, name, password);
  ASSERT_TRUE(Bound());
  EXPECT_EQ(Fb().GetFBindingID(), boundId) << "one account, one id";
  EXPECT_EQ(DeviceTestJson("/test/save").value("id", std::string()), firstAccount) << "moved to the first home's account";
  EXPECT_EQ(DeviceTestJson("/test/save").value("stage", 0), 9) << "with its save";
  engine::PlayerPrefs::UseMemory(true);
}

TEST_F(AccountLoginRunTest, ACancelledLoginShowsNothingMoreAndBindsNothing) {
  engine::PlayerPrefs::UseMemory(false);
  WriteHome(ReadHome("task_line_home.json"));
  ASSERT_NE(ToHomeLoggedIn(), nullptr);
  SettingsLogIn();
  ASSERT_FALSE(HasFatalFailure());
  DesktopLoginViewLogic* prompt = Prompt();
  ASSERT_NE(prompt, nullptr);
  Tap(prompt->gameObject().transform().Find("ContentBg/btnCancel")->gameObject(), 2);
  EXPECT_TRUE(Wait([] { return Showing<DesktopLoginViewLogic>() == nullptr; }, 60 * 5));
  Frames(60);  // the answer comes 0.2 s later
  EXPECT_EQ(Showing<FacebookLoginFailViewLogic>(), nullptr) << "a cancel is no failure";
  EXPECT_NE(Showing<GameSettingNewViewLogic>(), nullptr) << "back at the settings";
  EXPECT_TRUE(Fb().GetFBLoginID().empty());
  EXPECT_EQ(server_.Log().find("POST /api/user/binding"), std::string::npos) << "nothing to bind";
  engine::PlayerPrefs::UseMemory(true);
}

}  // namespace
}  // namespace yelvo::test
