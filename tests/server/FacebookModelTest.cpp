// The binding record, the login keys and the binding analytics.
#include <gtest/gtest.h>

#include "core/CallTrace.h"
#include "core/CoreTest.h"
#include "core/ObjectManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/crypto/Md5.h"
#include "server/FacebookModel.h"
#include "server/ServerMessages.h"

namespace yelvo::test {
namespace {

// Follows a login from the provider's answer to a confirmed binding: the login id is stored and
// sent with the token, then saved as the binding id. Calling InitModel again stands for a restart
// and shows what was persisted and what lived only in memory. The analytics are checked through
// the recorded call trace.
class FacebookModelTest : public CoreTest {
 protected:
  FacebookModel& Fb() { return *ObjectManager::GetInstance().facebookModel; }
};

TEST_F(FacebookModelTest, ALoginIsStoredWithItsProviderAndTheTokenIsNot) {
  Fb().InitModel();
  Fb().OnLoginSucceeded(ThirdLoginType::AppleId, "apple-user", "secret-token");
  EXPECT_EQ(Fb().GetFBLoginID(), engine::Md5::Hex("apple-user")) << "an Apple id as its digest";
  EXPECT_EQ(Fb().GetThirdLoginKey(), "ios");
  EXPECT_TRUE(Fb().IsBindingFacebook());
  // The whole stored text is searched, so the token would be found under any field.
  const std::string stored = engine::PlayerPrefs::GetString("FACEBOOK_DATA");
  EXPECT_EQ(stored.find("secret-token"), std::string::npos) << "the token is never stored";
  EXPECT_EQ(*FacebookBindingMsg{}.GetData(),
            R"({"ios":")" + engine::Md5::Hex("apple-user") + R"(","token":"secret-token"})");
  // A binding is pending only between the login and this call, which is why IsBindingFacebook
  // turns false.
  Fb().SaveFBindingSucceedID();
  EXPECT_FALSE(Fb().IsBindingFacebook());
  Fb().InitModel();  // the next start
  EXPECT_EQ(Fb().GetFBindingID(), engine::Md5::Hex("apple-user"));
  EXPECT_EQ(Fb().GetThirdLoginKey(), "ios");
  EXPECT_TRUE(Fb().loginToken.empty());
  // A login with another provider replaces both the id and the key it is sent under.
  Fb().OnLoginSucceeded(ThirdLoginType::Facebook, "fb-1", "t");
  EXPECT_EQ(Fb().GetFBLoginID(), "fb-1") << "a Facebook id as it is";
  EXPECT_EQ(Fb().GetThirdLoginKey(), "facebook");
}

TEST_F(FacebookModelTest, TheBindingAnalyticsCarryThePosition) {
  struct Case {
    FacebookBindViewFrom from;
    bool retry;
    const char* params;
  };
  const Case cases[] = {
      {FacebookBindViewFrom::LoadingView, false, R"({"g_binding":1,"g_binding_position":1,"g_binding_retry":0})"},
      {FacebookBindViewFrom::SettingView, false, R"({"g_binding":1,"g_binding_position":2,"g_binding_retry":0})"},
      {FacebookBindViewFrom::FBLoginView, true, R"({"g_binding":1,"g_binding_position":3,"g_binding_retry":1})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.from));
    // Cleared for each case, since the comparison below expects exactly one event.
    Orv::CallTrace::Clear();
    FacebookModel::ClickRetryFBLogin = c.retry;
    Fb().FacebookEventBind(1, c.from);
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_facebook"),
              (std::vector<std::string>{std::string("AnalyticInit.OnEvent(g_facebook,") + c.params + ")"}));
  }
  // The flag is static and outlives the test, so it is put back for the tests that follow.
  FacebookModel::ClickRetryFBLogin = false;
}

}  // namespace
}  // namespace yelvo::test
