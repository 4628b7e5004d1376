#pragma once
#include <string>

#include "core/BaseModel.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "platform/ThirdLoginType.h"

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

  // Whether the account binding has succeeded (set by the binding when it comes).
  bool isFBBinding = false;
  // The provider and id of the last successful third-party login (the platform's login bridge sets
  // them); SetFBLoginID raises FB_LOGIN so login buttons refresh.
  ThirdLoginType thirdLoginType = ThirdLoginType::Facebook;
  std::string fbLoginId;
  void SetThirdLoginType(ThirdLoginType type) { thirdLoginType = type; }
  void SetFBLoginID(const std::string& id) {
    fbLoginId = id;
    Orv::EventManager::Instance().DispatchEvent(UserEventType::FB_LOGIN);
  }
};
