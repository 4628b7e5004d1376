#pragma once
#include <string>

#include "core/BaseModel.h"

// Where a Facebook bind attempt came from.
enum class FacebookBindViewFrom : int { LoadingView = 0 };

// The model of the account-binding state. For now it holds the login mark (never set until the account
// binding comes) and notes its calls in Orv::CallTrace ("FacebookModel.InitModel",
// "FacebookModel.FacebookEventBind(<isClick>,<from>)"); it grows with its feature.
class FacebookModel : public Orv::BaseModel {
 public:
  void InitModel() override;
  // The analytics event of a bind attempt ("g_facebook").
  void FacebookEventBind(int isClick, FacebookBindViewFrom bindFrom);

  bool isFBLogin = false;
 public:
  // Answers for the home pop-up queue (settable until the login pop-ups come); the automatic login
  // pop-up is noted in Orv::CallTrace.
  bool popFbBindFailView = false;
  bool popFacebookLogin = false;
  bool JudgePopFacebookLogin() const { return popFacebookLogin; }
  void AutoPopFacebookLoginView();
 public:
  // The bound account: its id ("" when none) and its login key for the server ("ios" for an Apple
  // login, "facebook" otherwise).
  const std::string& GetFBindingID() const { return fbBindingID; }
  std::string GetThirdLoginKey() const { return appleLogin ? "ios" : "facebook"; }
  std::string fbBindingID;
  bool appleLogin = false;
  // The login id of an external account that is logged in but not yet bound.
  std::string fbLoginID;
  bool IsBindingFacebook() const { return !fbLoginID.empty() && fbLoginID != fbBindingID; }
};
