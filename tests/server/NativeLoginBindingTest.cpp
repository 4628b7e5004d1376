// The native login's answer carries the provider's token to the binding request (held in memory only).
#include <gtest/gtest.h>

#include "core/ObjectManager.h"
#include "engine/net/Net.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/PlatformTest.h"
#include "platform/ThirdAccountManager.h"
#include "server/FacebookModel.h"
#include "server/ServerMessages.h"

namespace yelvo::test {
namespace {

using Answer = Orv::NativeBridge::LoginScript::Answer;

// A scripted native login is followed from the bridge's answer to the binding request. SetUp
// reports a local network as reachable and starts the SDK and the Facebook model, so the test
// itself only scripts the answer and steps the loop. The login callback feeds the model, and the
// message body is then built from what the model holds.
class NativeLoginBindingTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    engine::net::Net::SetReachabilityOverride(engine::net::NetworkReachability::ReachableViaLocalAreaNetwork);
    Sdk().InitSDK();
    Fb().InitModel();
  }
  static FacebookModel& Fb() { return *ObjectManager::GetInstance().facebookModel; }
};

// The stored record is searched for the token's text, so the token turning up in any field of it
// would fail the test.
TEST_F(NativeLoginBindingTest, TheLoginsTokenGoesWithTheBindingAndIsNeverStored) {
  Bridge().login.answer = Answer::Success;
  Bridge().login.id = "fb-user-5";
  Bridge().login.token = "token-of-fb-user-5";
  int answered = 0;
  Sdk().thridAccountManager->FacebookLogin(FacebookLoginCallback::Forever([&](const FacebookLoginData&) { ++answered; }));
  Step(10);
  ASSERT_EQ(answered, 1);
  EXPECT_EQ(Fb().GetFBLoginID(), "fb-user-5");
  EXPECT_TRUE(Fb().IsBindingFacebook());
  EXPECT_EQ(*FacebookBindingMsg{}.GetData(), R"({"facebook":"fb-user-5","token":"token-of-fb-user-5"})");
  EXPECT_EQ(engine::PlayerPrefs::GetString(FacebookModel::facebookKey).find("token-of-fb-user-5"), std::string::npos);
  // Settling the binding must also clear the token.
  Fb().SaveFBindingSucceedID();
  EXPECT_TRUE(Fb().loginToken.empty()) << "gone once the binding is settled";
}

}  // namespace
}  // namespace yelvo::test
