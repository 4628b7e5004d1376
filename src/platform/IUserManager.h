#pragma once
// The older account interface (a cloud login with a per-account record, a Facebook login, key/value
// and collection uploads). The facade keeps the platform's scene singleton in SDKManager::userManager;
// no feature calls it. Each singleton lives on a persistent scene object named after its class, made on
// first use. UserManager_Android answers the native messages LoginFirebaseOnComplete,
// LoginFacebookOnComplete and UpdateCollectionComplete posted to that object.
#include <cstdint>
#include <string>

#include "boot/LoginCompletData.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace Orv {

class LoginFacebookCompleteData {
 public:
  bool isLoginSuccess = false;
  std::string id;
  std::string photoUrl;
  std::string token;
  YELVO_RECORD(LoginFacebookCompleteData, isLoginSuccess, id, photoUrl, token)
};

class UpdateUserCollectionData {
 public:
  bool success = false;
  int64_t timestamp = 0;
  std::string md5;
  std::string openId;
  YELVO_RECORD(UpdateUserCollectionData, success, timestamp, md5, openId)
};

using LoginFirebaseAction = engine::Callback<void(const LoginCompletData&)>;
using LoginFacebookAction = engine::Callback<void(const LoginFacebookCompleteData&)>;
using UpdateCollectionAction = engine::Callback<void(const UpdateUserCollectionData&)>;

class IUserManager {
 public:
  virtual ~IUserManager() = default;
  LoginFirebaseAction LoginFirebaseComplete;
  LoginFacebookAction LoginFacebookComplete;
  UpdateCollectionAction UpdateUserCollectionComplete;
  virtual void LoginFirebase(const LoginFirebaseAction& onComplete) = 0;
  virtual void LoginFacebook(const LoginFacebookAction& onComplete) = 0;
  virtual void SetString(const std::string& key, const std::string& value) { (void)key; (void)value; }
  virtual void SetCollection(const std::string& key, const std::string& jsonStr) { (void)key; (void)jsonStr; }
  virtual bool isFacebookLogin() { return false; }
  virtual bool isFirebaseLogin() { return false; }
};

// The default: a successful development login with a sample account in the debug and prepare build
// modes; outside them a failed login (a release build never logs in as the sample account).
class UserManager : public engine::Component, public IUserManager {
 public:
  static UserManager& Instance();
  void LoginFirebase(const LoginFirebaseAction& onComplete) override;
  void LoginFacebook(const LoginFacebookAction& onComplete) override;
  static const char* SampleLoginReply();
};

class UserManager_Android : public engine::Component, public IUserManager {
 public:
  static UserManager_Android& Instance();
  void LoginFirebase(const LoginFirebaseAction& onComplete) override;
  void LoginFacebook(const LoginFacebookAction& onComplete) override { LoginFacebookComplete = onComplete; }
  bool isFacebookLogin() override;
  bool isFirebaseLogin() override { return isFirebaseLoginSuccess; }

  void LoginFirebaseOnComplete(std::string text);
  void LoginFacebookOnComplete(std::string text);
  void UpdateCollectionComplete(std::string text);

  bool isInFirebaseLoginProcess = false;
  bool isFirebaseLoginSuccess = false;
};

class UserManager_IOS : public engine::Component, public IUserManager {
 public:
  static UserManager_IOS& Instance();
  void LoginFirebase(const LoginFirebaseAction& onComplete) override;
  void LoginFacebook(const LoginFacebookAction& onComplete) override;
};

void RegisterUserManagers();

}  // namespace Orv
