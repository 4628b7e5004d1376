// The desktop log-in form on its layout: what its message line says while the player fills it in.
#include <gtest/gtest.h>

#include "home/RewardViewsTest.h"
#include "platform/DesktopLogin.h"

namespace yelvo::test {
namespace {

using View = DesktopLoginViewLogic;

class DesktopLoginViewTest : public RewardViewsTest {
 protected:
  View* OpenForm() { return Open<View>(std::make_shared<DesktopLoginViewData>(), Orv::ViewManager::ViewLayer::POP); }
  static bool MessageShown(View& v) { return v.textMessage->gameObject().activeInHierarchy() && !v.textMessage->text.empty(); }
  // A click on the field, then the keys, as the player types in the window.
  void Type(engine::InputField& field, const std::string& text) {
    ClickByMouse(field.gameObject());
    TypeText(text);
  }
};

// "Enter a name and a password." answers a Log in with an empty field; it goes as soon as the player edits
// either field (typing or Backspace), not only at the next Log in.
TEST_F(DesktopLoginViewTest, TheFillInMessageGoesWhenThePlayerEditsAField) {
  struct Case {
    const char* edit;
    bool password;  // the field edited: the password, else the name
    bool backspace;  // a Backspace after typing, the edit seen
  } cases[] = {{"typing the name", false, false}, {"typing the password", true, false}, {"Backspace in the name", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    View* v = OpenForm();
    ASSERT_NE(v, nullptr);
    Step(2);
    engine::InputField& field = c.password ? *v->PasswordInput : *v->NameInput;
    if (c.backspace) Type(field, "ab");
    v->OnClickLogin();
    ASSERT_EQ(v->textMessage->text, View::kFillIn) << "one field is empty";
    ASSERT_TRUE(MessageShown(*v));
    if (c.backspace)
      PressKey(engine::KeyCode::Backspace);
    else
      Type(field, "abc");
    EXPECT_EQ(field.text(), c.backspace ? "a" : "abc") << "the edit reached the field";
    EXPECT_FALSE(MessageShown(*v)) << v->textMessage->text;
    v->OnClickCancel();
    StepSeconds(1);
    ASSERT_EQ(Find<View>(), nullptr);
  }
}

}  // namespace
}  // namespace yelvo::test
