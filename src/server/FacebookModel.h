#pragma once
#include <string>

#include "core/BaseModel.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "platform/ThirdLoginType.h"

// Where a binding attempt came from (the analytics position is the value + 1).
enum class FacebookBindViewFrom : int { LoadingView = 0, SettingView = 1, FBLoginView = 2 };

// The saved binding record ("FACEBOOK_DATA").
struct FacebookVO {
  std::string facebookLoginID;        // the last successful external login ("" when none)
  std::string facebookBindSuccessID;  // the login id the server last confirmed as bound
  bool isBudingReward = false;
  int popLoginViewCount = 0;
  std::string lastAutoPopLoginDayID;
  bool waitClaimFirstBinding = false;
  ThirdLoginType thirdLoginType = ThirdLoginType::Facebook;
};

// The account binding: the external login id, the bound id and the provider, the login's token (held
// in memory only, until the binding is sent: never stored, logged or shown), the first-binding reward
// and the binding analytics ("g_facebook").
class FacebookModel : public Orv::BaseModel {
 public:
  static constexpr const char* facebookKey = "FACEBOOK_DATA";
  static constexpr const char* THIRD_BINDING_KEY_Facebook = "facebook";
  static constexpr const char* THIRD_BINDING_KEY_AppleID = "ios";

  void InitModel() override;
  void SaveUserData();
  void SetThirdLoginType(ThirdLoginType type);
  // Stores the login id, saves and raises FB_LOGIN.
  void SetFBLoginID(const std::string& id);
  void SaveFBindingSucceedID();
  const std::string& GetFBLoginID() const { return facebookVO.facebookLoginID; }
  const std::string& GetFBindingID() const { return facebookVO.facebookBindSuccessID; }
  bool isFBLogin() const { return !facebookVO.facebookLoginID.empty(); }
  bool isFBBinding() const { return !facebookVO.facebookBindSuccessID.empty(); }
  bool IsBindingFacebook() const { return isFBLogin() && GetFBLoginID() != GetFBindingID(); }
  std::string GetThirdLoginKey() const {
    return facebookVO.thirdLoginType == ThirdLoginType::AppleId ? THIRD_BINDING_KEY_AppleID : THIRD_BINDING_KEY_Facebook;
  }
  // A successful native login: the provider, the id (an Apple id as its MD5 digest) and its token.
  void OnLoginSucceeded(ThirdLoginType type, const std::string& nativeId, const std::string& token);
  // [0] the coins of the first-binding reward, [1] the most automatic login pop-ups ("FacebookLogin").
  std::pair<int, int> getFacebookBindingConfig();
  // The first-binding mail (a local mail of coins, claimed from the mail box).
  void SaveFirstBindingRewardState(bool unused);
  static constexpr int64_t kFirstBindingMailId = 202010160;
  // The first-binding mail was given in this game (waiting in the mail box or claimed): a binding
  // pays it once, so connecting again pays nothing.
  bool FirstBindingRewardGiven() const;

  // The analytics event of a bind attempt ("g_facebook").
  void FacebookEventBind(int isClick, FacebookBindViewFrom bindFrom);
  void FacebookEventUnBind(bool isClick);

  FacebookVO facebookVO;
  // The login's token, for the binding request only.
  std::string loginToken;
  static inline FacebookBindViewFrom FacebookBindEventData_From = FacebookBindViewFrom::LoadingView;
  static inline bool ClickRetryFBLogin = false;

  // A failed binding waits for the home pop-up queue.
  bool popFbBindFailView = false;
  // The automatic login pop-up is due: unlock condition 13 holds, no login is stored, fewer pop-ups than
  // the second value of "FacebookLogin" were shown, and none today. Its offer ("Connect and get 100
  // coins!") must still be able to pay, so it is not due once the first-binding mail was given.
  bool JudgePopFacebookLogin();
  // Opens the login pop-up and counts today's pop-up.
  void AutoPopFacebookLoginView();
  // The login result ("g_facebook" with "g_binding_result"), only while the stored provider is
  // Facebook; then the stored position and the retry mark are reset.
  void LoginCallbackEvent(int tag, const engine::EventData& data);
  void ResetFBBindEventData();

 private:
  bool listening_ = false;
};
