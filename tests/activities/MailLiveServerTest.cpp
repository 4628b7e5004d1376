// Server mails against the stand-in server on loopback: mails the server holds are listed at login
// (labels against the player's tags), a claim is recorded for the account and marked in later login
// replies, and a claim made while it could not be sent goes after the next login.
#include <gtest/gtest.h>
#include <unistd.h>

#include "activities/MailModel.h"
#include "core/CallTrace.h"
#include "core/ObjectManager.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/UserTagModel.h"
#include "platform/UserTagVO.h"
#include "server/LiveServerTest.h"

namespace yelvo::test {
namespace {

using Json = nlohmann::ordered_json;

// Runs the real mail model against a server process, with mails posted to it by the test and read
// back from it. A test posts with Put, logs in so that the model fetches the list, claims, and
// then compares the model's pending claims with the server's own list for this device.
class MailLiveServerTest : public LiveServerTest {
 protected:
  void SetUp() override {
    LiveServerTest::SetUp();
    // A fatal failure in the base SetUp ends only that function. Without this check the steps
    // below would go on without a server.
    if (HasFatalFailure()) return;
    static int device = 0;
    // The process id and a counter make the device id new for each test, so claims recorded for
    // one test do not show up in another.
    device_ = "mail-device-" + std::to_string(::getpid()) + "-" + std::to_string(++device);
    SetDeviceId(device_);
    NetManager::Instance().Timeout = 2;
    S().InitModelOver();
    Mails().InitModel();
    Mails().gmMailVOList.clear();
    auto& tags = ObjectManager::GetInstance().userTagModel->userTagVO;
    if (!tags) tags = std::make_shared<UserTagVO>();
  }
  // A null value takes a mail off the server again. This has to happen before the base class ends
  // its own part, because Put still needs the server.
  void TearDown() override {
    Json gone = Json::object();
    for (int64_t id : put_) gone[std::to_string(id)] = nullptr;
    if (!gone.empty()) Put(gone);
    LiveServerTest::TearDown();
  }
  void Put(const Json& mails) {
    // Ids are noted before the request is sent, so mails are removed even when a check below
    // fails. The nulls sent by TearDown are not noted, since they add no mail.
    for (auto it = mails.begin(); it != mails.end(); ++it)
      if (!it.value().is_null()) put_.push_back(std::stoll(it.key()));
    auto r = engine::net::WebRequest::Post(server_->Url("/test/mails"), mails.dump());
    r->Send();
    ASSERT_TRUE(Until([&] { return r->IsDone(); }));
    ASSERT_EQ(r->ResponseCode(), 200) << r->Text();
  }
  Json ServerList() {
    auto r = engine::net::WebRequest::Get(server_->Url("/test/mails?device=" + device_));
    r->Send();
    EXPECT_TRUE(Until([&] { return r->IsDone(); }));
    // With exceptions turned off, a reply that does not parse gives a discarded value, so the
    // check that uses it fails instead of the test program ending.
    return Json::parse(r->Text(), nullptr, false);
  }
  void Login() {
    S().LoginGameGetServerData();
    // A successful login alone is not enough: pending claims are sent after it. Waiting until
    // nothing is scheduled, queued or in flight lets the checks see the final state.
    ASSERT_TRUE(Until([] {
      return S().isLoginSuccess && S().scheduledSend < 0 && Queue().empty() && !NetManager::Instance().IsSending();
    }));
  }
  static MailModel& Mails() { return *ObjectManager::GetInstance().mailModel; }
  static bool Served(int64_t id) {
    for (const IMailVO& m : Mails().gmMailVOList)
      if (m.MailID == id) return true;
    return false;
  }
  // Returns a copy, because the next login reply may replace the list. For an id not served it is
  // a default mail, so tests first check with Served.
  static IMailVO ServedMail(int64_t id) {
    for (const IMailVO& m : Mails().gmMailVOList)
      if (m.MailID == id) return m;
    return {};
  }
  static bool Idle() { return !NetManager::Instance().IsSending() && NetManager::Instance().mRequestCache.empty(); }

  // Processes running side by side get separate blocks of ten ids: process 12345 starts from
  // 880000 + 345 * 10 = 883450 and its first mail is 883451.
  static inline int64_t next_ = 880000 + (::getpid() % 1000) * 10;
  std::string device_;
  std::vector<int64_t> put_;
};

TEST_F(MailLiveServerTest, ListedAtLoginClaimedOnTheServerAndMarkedInTheNextReply) {
  const int64_t everyone = ++next_, whales = ++next_, tasked = ++next_;
  Put({{std::to_string(everyone), {{"content", "Welcome back"}, {"footer", "Mail_From_Team"}, {"rewards", "1;1001;20"}}},
       {std::to_string(whales), {{"labels", {"whale"}}, {"rewards", "1;1004;5"}}},
       {std::to_string(tasked), {{"labels", {"natural"}}, {"condition", {{"stage", 3}, {"task", 2}}}}}});
  Login();
  EXPECT_TRUE(Served(everyone));
  EXPECT_FALSE(Served(whales)) << "the player is not tagged whale";
  ASSERT_TRUE(Served(tasked));
  EXPECT_EQ(ServedMail(tasked).TriggerLevel, 3);
  EXPECT_EQ(ServedMail(everyone).RewardObtain, "1;1001;20");

  // The reward screen is not involved here; FinishClaim is called directly to record the claim and
  // send it.
  Mails().FinishClaim(ServedMail(everyone));
  ASSERT_TRUE(Until(Idle));
  EXPECT_TRUE(Mails().userMailVO.pendingServerClaims.empty()) << "answered 200";
  EXPECT_EQ(ServerList()[std::to_string(everyone)]["mailClaim"], everyone);

  // A reinstall: a fresh mail box, and the server's reply marks the mail claimed.
  engine::PlayerPrefs::DeleteKey("USER_MAIL");
  // The claimed ids on the device are gone with the key, so the server's mark is the one thing
  // that can keep the mail from coming back.
  Mails().InitModel();
  Login();
  EXPECT_FALSE(Served(everyone)) << "not paid again";
  EXPECT_TRUE(Served(tasked));
}

TEST_F(MailLiveServerTest, AClaimThatCouldNotBeSentGoesAfterTheNextLogin) {
  const int64_t id = ++next_;
  Put({{std::to_string(id), {{"rewards", "1;1001;30"}}}});
  Login();
  ASSERT_TRUE(Served(id));
  const IMailVO mail = ServedMail(id);
  // Clearing the flag keeps the claim from leaving, although the server itself can still be
  // reached, as the next ServerList call shows.
  S().isLoginSuccess = false;  // the session is lost before the claim
  Mails().FinishClaim(mail);
  EXPECT_EQ(Mails().userMailVO.pendingServerClaims, (std::vector<int64_t>{id}));
  EXPECT_FALSE(ServerList()[std::to_string(id)].contains("mailClaim"));

  Mails().InitModel();  // the app restarts with the claim pending
  // No claim is made again here: the login itself has to send the id that InitModel read back from
  // the record.
  Login();
  ASSERT_TRUE(Until(Idle));
  EXPECT_TRUE(Mails().userMailVO.pendingServerClaims.empty());
  EXPECT_EQ(ServerList()[std::to_string(id)]["mailClaim"], id);
  EXPECT_TRUE(Mails().isCompletedMail(id));
}

TEST_F(MailLiveServerTest, AClaimOfAnUnknownMailIsRefusedAndStaysPending) {
  Login();
  // No mail 42 was put on the server. Calling ClaimServerMail directly skips the mail list, which
  // could not offer such an id.
  Mails().ClaimServerMail(42);
  ASSERT_TRUE(Until(Idle));
  // Only an answer of success takes an id off the pending list, so this one would be sent again
  // after the next login.
  EXPECT_EQ(Mails().userMailVO.pendingServerClaims, (std::vector<int64_t>{42})) << "602 is not an answer to keep";
}

}  // namespace
}  // namespace yelvo::test
