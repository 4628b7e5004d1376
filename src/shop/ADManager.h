#pragma once
// The advert bridge of the platform facade. The base shows nothing and is never ready;
// ADManager_Android calls the app's Android class com.tessel.gamebridge.AdsBridge (on the desktop, the
// test advert network of NativeBridge); ADManager_iOS keeps the defaults. The outcome of a rewarded
// video arrives later as the message OnRewardVideoCompletedCallback or OnRewardVideoFailedCallback to
// "SDKMessenger".
#include <string>

namespace Orv {

class ADManager {
 public:
  static constexpr const char* ADPOS_BOTTOM = "bottom";
  static constexpr const char* ADPOS_BOTTOM_LEFT = "bottom_left";
  static constexpr const char* ADPOS_BOTTOM_RIGHT = "bottom_right";
  static constexpr const char* ADPOS_TOP = "top";
  static constexpr const char* ADPOS_TOP_LEFT = "top_left";
  static constexpr const char* ADPOS_TOP_RIGHT = "top_right";
  static constexpr const char* ADPOS_TADPOS_NONEOP = "none";

  virtual ~ADManager() = default;
  virtual std::string GetConfigConstant() { return "{}"; }
  virtual bool IsBannerReady() { return false; }
  virtual void ShowBottomADBannar(const std::string& position) { (void)position; }
  virtual void HiddenBottomADBannar() {}
  virtual void HiddenAllAds() {}
  virtual bool IsInterstitialReady() { return false; }
  virtual void ShowInterstitialAD() {}
  virtual bool IsRewardVideoReady() { return false; }
  virtual void ShowInGameAD(const std::string& data) { (void)data; }
  virtual void HiddenInGameAD() {}
  virtual bool IsInGameADready() { return false; }
  virtual void ShowRewardVideo(const std::string& scene) { (void)scene; }
  virtual void Start() {}
  virtual void UseCNServer() {}
};

class ADManager_Android : public ADManager {
 public:
  std::string GetConfigConstant() override;
  bool IsBannerReady() override;
  void ShowBottomADBannar(const std::string& position) override;
  void HiddenBottomADBannar() override;
  void HiddenAllAds() override;
  bool IsInterstitialReady() override;
  void ShowInterstitialAD() override;
  bool IsRewardVideoReady() override;
  void ShowInGameAD(const std::string& data) override;
  void HiddenInGameAD() override;
  bool IsInGameADready() override;
  void ShowRewardVideo(const std::string& scene) override;
  void Start() override;
  void UseCNServer() override;
};

class ADManager_iOS : public ADManager {};

}  // namespace Orv
