#pragma once
// The bridge to the native side of the platform. On the desktop stand-in the answers come from the
// engine's device and screen settings (settable in tests): the display margins from the screen safe
// area, converted to design units the way the phone's answer is (one screen pixel is
// Display::TouchToDesign design units); the system language as the phone's two-letter code (the
// engine's "Indonesian" answers "in" and "Norwegian" "nb", as the phone's locale does); the network
// country in lower case; the app version code and the system version from the fields below. The
// launch cover and the game-on-screen notice are noted in Orv::CallTrace ("NativeManager.removeLaunch",
// "NativeManager.SetGameAppearListener(<on>)").
#include <string>
#include <vector>

#include "platform/NativeConfigVO.h"

class NativeManager {
 public:
  virtual ~NativeManager() = default;

  // Four margins in design units: top, left, bottom, right. Built on the first call and returned
  // again afterwards, as the native answer is.
  virtual const std::vector<float>& getSafeArea();

  virtual std::string GetVersionCode() { return versionCode; }
  virtual std::string GetNetworkCountryIso();
  // The device language code; GetSystemLanguage is the phone bridge's name for the same answer.
  virtual std::string GetRealSysLanguage();
  virtual std::string GetSystemLanguage() { return GetRealSysLanguage(); }
  virtual int getOSSDKVersion() { return osSdkVersion; }
  // Asks the native side to take its launch cover away.
  virtual void removeLaunch();
  // The display margins as "top/left/bottom/right" in design units (the safe area's margins).
  virtual std::string getDispalyMarginMethod();
  // Tells the native side whether the game screen is shown.
  virtual void SetGameAppearListener(bool on);
  // Opens an address outside the app; the desktop stand-in notes it in Orv::CallTrace
  // ("NativeManager.OpenURL(<address>)") and the log.
  static void OpenURL(const std::string& address);
  // The app's store page: the bridge configuration's Android address ("" without a bridge).
  static std::string GetPraiseUrl();

  NativeConfigVO config;
  bool launchRemoved = false;
  bool gameAppear = false;

  // How many times the native side was asked for the margins (tests check the caching).
  int safeAreaQueries = 0;
  std::string versionCode = "1.0.0";
  int osSdkVersion = 33;
  // Whether the device has a network (settable in tests); the tracking prompt is noted in
  // Orv::CallTrace ("NativeManager.RequestPrivacyTrack").
  bool netAvailable = true;
  virtual bool IsNetAvailable() { return netAvailable; }
  virtual void RequestPrivacyTrack();

 private:
  std::vector<float> safeArea_;
 public:
  // The device as the game server sees it (desktop stand-in): the id is the setting "device_id" when
  // set, else one made on first use and kept in the preference store ("NATIVE_DEVICE_ID"); the
  // channel and model are fixed texts; the network status is 1 (online) unless a test sets 0.
  virtual std::string GetDeviceID();
  virtual std::string GetAppChannel() { return appChannel; }
  virtual std::string GetDeviceModel() { return deviceModel; }
  virtual int GetNetWorkStatus() { return netWorkStatus; }
  std::string deviceId;
  std::string appChannel = "desktop";
  std::string deviceModel = "desktop";
  int netWorkStatus = 1;
};
