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
  // Never called by the game; kept as the bridge spells them.
  virtual void SetBannerId(const std::string& bannerId) { (void)bannerId; }
  virtual void SetVideoId(const std::string& videoId) { (void)videoId; }
  virtual void SetAdControlData(const std::string& data) { (void)data; }
  virtual void ShareGame(const std::string& config) { (void)config; }
  virtual bool IsNativeBannerReady() { return false; }
  virtual void ShowNativeADBannar(const std::string& posType) { (void)posType; }
  virtual void HiddenNativeADBannar() {}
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
  bool IsNativeBannerReady() override;
  void ShowNativeADBannar(const std::string& posType) override;
  void HiddenNativeADBannar() override;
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
