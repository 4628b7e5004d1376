// The login prompt when the player's new account gets a password the login stand-in refuses as too short:
// the prompt stays open with the text table's line saying so, no account is made, and a longer password
// then makes the account and binds it.
#include <gtest/gtest.h>
#include <unistd.h>

#include "boot/LoadingMainViewLogic.h"
#include "e2e/StoreRunTestFixture.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/DesktopLogin.h"
#include "player/LocalizedLang.h"
#include "server/FacebookModel.h"

namespace yelvo::test {
namespace {

class AccountPasswordRunTest : public StoreRunTestFixture {
 protected:
  // Types into a field of the prompt as the player does: a tap on it, then the keys.
  static void Type(engine::InputField& field, const std::string& text) {
    Tap(field.gameObject(), 2);
    engine::Input::QueueText(text);
    Frames(2);
  }
};

TEST_F(AccountPasswordRunTest, ATooShortPasswordForANewAccountIsSaidInThePromptAndMakesNoAccount) {
  engine::PlayerPrefs::UseMemory(false);
  WriteHome(ReadHome("task_line_home.json"));
  const std::string name = "short-" + std::to_string(::getpid());
  StartToTitle();
  ASSERT_NE(TitleScreen(), nullptr);
  ASSERT_TRUE(Wait([] { return TitleScreen()->facebookBtn->activeInHierarchy(); }, 60 * 20));
  Tap(*TitleScreen()->facebookBtn, 2);
  ASSERT_TRUE(Wait([] { return Showing<DesktopLoginViewLogic>() != nullptr; }, 60 * 10));
  Frames(60);
  Wait([] { return !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 5);
  DesktopLoginViewLogic* prompt = Showing<DesktopLoginViewLogic>();
  ASSERT_NE(prompt, nullptr);
  engine::GameObject& login = prompt->gameObject().transform().Find("ContentBg/btnLogin")->gameObject();

  Type(*prompt->NameInput, name);
  Type(*prompt->PasswordInput, "1234567");
  Tap(login, 2);
  const std::string said = LocalizedLang::GetUIValueByKey(DesktopLoginViewLogic::kShortPasswordKey);
  ASSERT_NE(said, DesktopLoginViewLogic::kShortPasswordKey) << "the text table holds the line";
  ASSERT_TRUE(Wait([&] { return Showing<DesktopLoginViewLogic>() == prompt && prompt->textMessage->text == said; }, 60 * 10))
      << "the prompt stays open with the line";
  EXPECT_EQ(prompt->PasswordInput->text(), "") << "the password is typed again";
  EXPECT_EQ(server_.Log().find("POST /api/user/binding"), std::string::npos) << "nothing bound";

  Type(*prompt->PasswordInput, "12345678");
  Tap(login, 2);
  ASSERT_TRUE(Wait([] { return !ObjectManager::GetInstance().facebookModel->GetFBindingID().empty(); }, 60 * 60));
  EXPECT_EQ(Showing<DesktopLoginViewLogic>(), nullptr);
  EXPECT_EQ(testsupport::ProveLogin(login_, name, "12345678", "another-device").status, 200)
      << "the account has the longer password";
  engine::PlayerPrefs::UseMemory(true);
}

}  // namespace
}  // namespace yelvo::test
