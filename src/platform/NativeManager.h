#pragma once
// The game's bridge to the device. The base class answers neutral defaults (empty texts, false, fixed
// test values): what a platform without a native side gets. NativeManager_Android calls the static
// methods of the app's Android class com.tessel.gamebridge.NativeManager (on the desktop, the stand-in
// in NativeBridge); NativeManager_iOS keeps the defaults. The facade builds the one instance the game
// uses (SDKManager::nativeManager).
//
// OpenURL and SetGameAppearListener also note themselves in Orv::CallTrace
// ("NativeManager.OpenURL(<address>)", "NativeManager.SetGameAppearListener(<True|False>)").
#include <cstdint>
#include <string>
#include <vector>

#include "platform/NativeConfigVO.h"

class NativeManager {
 public:
  static constexpr const char* PRAISE_URL_ANDROID = "market://details?id=";
  // The App Store's address prefix for app pages (the "praise_url_ios" setting).
  static std::string PRAISE_URL_IOS();

  virtual ~NativeManager() = default;

  virtual bool IsIPhoneX() { return false; }
  virtual std::string GetPackageName() { return ""; }
  virtual std::string GetAppName() { return ""; }
  virtual std::string GetVersionCode() { return versionCode; }
  virtual std::string GetDeviceID();
  virtual std::string GetOpenUDID();
  virtual std::string GetPraiseUrl() { return ""; }
  virtual void SetGameAppearListener(bool b);
  virtual void SendMail(const std::string& title, const std::string& alertTitle, const std::string& alertMessage,
                        const std::string& alertBtnTitle);
  virtual void SendShare(const std::string& content, const std::string& dialogTitle, const std::string& imgPath);
  virtual void OpenURL(const std::string& url);
  virtual std::string GetSystemLanguage() { return "zhs"; }
  virtual std::string GetRealSysLanguage() { return "zh"; }
  virtual std::string GetAppInstallTime() { return ""; }
  virtual std::string GetAppChannel() { return appChannel; }
  virtual std::string GetDeviceModel() { return deviceModel; }
  virtual std::string GetDeviceOSVersion() { return ""; }
  virtual std::string GetNetworkCountryIso() { return ""; }
  virtual void ShowFirebaseADPN() {}
  virtual void SetShareStatus(bool state) { (void)state; }
  virtual void CopyClipboardByText(const std::string& text) { (void)text; }
  virtual void StartRecording() {}
  virtual void StopRecording() {}
  virtual void PauseRecording() {}
  virtual void ResumeRecording() {}
  virtual void PlayLastRecording() {}
  virtual void GetFilePath() {}
  virtual bool IsSupportedEveryPlay() { return false; }
  virtual bool IsRecordingSupportedEveryPlay() { return false; }
  virtual void ShareImage() {}
  virtual void ShareVideo() {}
  virtual void SendAuthLogin() {}
  virtual bool IsSupportedDouyinShare() { return false; }
  virtual bool IsInstalledDouyin() { return false; }
  virtual std::string GetUserID() { return GetOpenUDID(); }
  virtual void Vibrate(float duration) { (void)duration; }
  virtual void Vibrate(int duration) { (void)duration; }
  virtual bool JoinQQGroup(const std::string& groupKey) { (void)groupKey; return false; }
  virtual int GetNetWorkStatus() { return netWorkStatus; }
  virtual bool IsNetAvailable() { return true; }
  virtual std::string getDispalyMarginMethod() { return "0/0/0/0"; }
  virtual void setCrashUserId(const std::string& userId) { (void)userId; }
  virtual void setCrashBool(const std::string& key, bool value) { (void)key; (void)value; }
  virtual void setCrashString(const std::string& key, const std::string& value) { (void)key; (void)value; }
  virtual void reportCrash(const std::string& err, const std::string& stackTrace) { (void)err; (void)stackTrace; }
  virtual int GetBatteryLevel() { return 0; }
  virtual void removeLaunch() {}
  virtual std::string getOSVersion() { return ""; }
  virtual int getOSSDKVersion() { return 0; }
  virtual std::string getDeviceScreenHeight() { return "1136"; }
  virtual std::string getWindowSize() { return "640/1136"; }
  virtual void ShowFAQs() {}
  virtual bool CanPrivacyTrackShowPop() { return false; }
  virtual bool IsGrantPermission() { return false; }
  virtual void GoToSystemSetting() {}
  virtual void RequestPrivacyTrack();
  virtual void ShowConversation() {}

  void SetNativeConfig(const std::string& jsonData);
  void SetNativeConfig(const NativeConfigVO& nativeConfig) { config = nativeConfig; }
  const NativeConfigVO& GetNativeConfig() const { return config; }
  // The share link of a package for the platform the engine reports; "" when none is configured.
  std::string GetShareUrl(const std::string& packageName) const;
  // Design units per unit of the device screen height, and per pixel of the window height.
  float getOneDpHeight();
  float getOnePxHeight();
  // The four screen margins (top, left, bottom, right) in design units, worked out once.
  const std::vector<float>& getSafeArea();
  // The height of a 50-unit advert banner in design units, worked out once.
  float GetBannerHeight();

  NativeConfigVO config;
  std::vector<float> SafeArea;
  float BannerHeight = 0;
  // How many times the margins were asked of the native side (tests check the caching).
  int safeAreaQueries = 0;

  // The support mail's body for the given screen size (the template of the Android side).
  std::string MailBody(int screenWidth, int screenHeight);

  // The record no operation fills or reads.
  struct SendEmailParam {
    std::string address, title, message, alertTitle, alertMessage, alertBtnTitle;
  };
 private:
  std::vector<float> safeArea_;
 public:
  // The base class's device as the game server sees it: the id is deviceId when set, else the setting
  // "device_id", else one made on first use from the secure generator and kept in the preference store
  // ("NATIVE_DEVICE_ID");
  // channel, model and network status answer the fields below (tests set them).
  std::string deviceId;
  std::string versionCode = "1.0.1";
  std::string appChannel;
  std::string deviceModel;
  int netWorkStatus = 1;
};

class NativeManager_iOS : public NativeManager {};

class NativeManager_Android : public NativeManager {
 public:
  std::string GetPackageName() override;
  std::string GetAppName() override;
  std::string GetVersionCode() override;
  std::string GetDeviceID() override;
  std::string GetPraiseUrl() override;
  void SendMail(const std::string& title, const std::string& alertTitle, const std::string& alertMessage,
                const std::string& alertBtnTitle) override;
  void SendShare(const std::string& content, const std::string& dialogTitle, const std::string& imgPath) override;
  void OpenURL(const std::string& url) override;
  std::string GetSystemLanguage() override;
  std::string GetRealSysLanguage() override;
  std::string GetAppInstallTime() override;
  std::string GetAppChannel() override;
  std::string GetDeviceModel() override;
  std::string GetDeviceOSVersion() override;
  std::string GetNetworkCountryIso() override;
  void ShowFirebaseADPN() override;
  void CopyClipboardByText(const std::string& text) override;
  void Vibrate(int duration) override;
  using NativeManager::Vibrate;
  bool JoinQQGroup(const std::string& groupKey) override;
  int GetNetWorkStatus() override;
  bool IsNetAvailable() override { return GetNetWorkStatus() != 0; }
  std::string getDispalyMarginMethod() override;
  void setCrashUserId(const std::string& userId) override;
  void setCrashBool(const std::string& key, bool value) override;
  void setCrashString(const std::string& key, const std::string& value) override;
  void reportCrash(const std::string& err, const std::string& stackTrace) override;
  int GetBatteryLevel() override;
  void removeLaunch() override;
  std::string getOSVersion() override;
  int getOSSDKVersion() override;
  std::string getDeviceScreenHeight() override;
  std::string getWindowSize() override;
  void ShowFAQs() override;
  void ShowConversation() override;
};

// The build flags of the package. The desktop build is built as the Android package.
namespace Orv {
struct Platform {
  static constexpr bool IsAndroid = true;
  static constexpr bool IsEditor = false;
  static constexpr bool IsiOS = false;
  static constexpr bool IsStandardAlone = false;
};
}  // namespace Orv

// Per-platform managers without behaviour, kept by the facade.
class ShareManager {
 public:
  virtual ~ShareManager() = default;
};
class ShareManager_Android : public ShareManager {};
class ShareManager_iOS : public ShareManager {};

class DataManager {
 public:
  virtual ~DataManager() = default;
  static DataManager& Instance();
  static DataManager& GetInstance() { return Instance(); }
};
class DataManager_Android : public DataManager {};
class DataManager_iOS : public DataManager {};
