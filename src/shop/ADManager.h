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
  // In the bridge's slot order. The banner, native-banner, in-game, id, control-data and share
  // operations are never called by the game; they stay as the bridge spells them.
  virtual void Start() {}
  virtual void SetBannerId(const std::string& bannerId) { (void)bannerId; }
  virtual void SetVideoId(const std::string& videoId) { (void)videoId; }
  virtual void SetAdControlData(const std::string& data) { (void)data; }
  virtual std::string GetConfigConstant() { return "{}"; }
  virtual bool IsRewardVideoReady() { return false; }
  virtual void ShowRewardVideo(const std::string& scene) { (void)scene; }
  virtual void UseCNServer() {}
  virtual bool IsInterstitialReady() { return false; }
  virtual void ShowInterstitialAD() {}
  virtual bool IsBannerReady() { return false; }
  virtual void ShowBottomADBannar(const std::string& posType) { (void)posType; }
  virtual void HiddenBottomADBannar() {}
  virtual bool IsNativeBannerReady() { return false; }
  virtual void ShowNativeADBannar(const std::string& posType) { (void)posType; }
  virtual void HiddenNativeADBannar() {}
  virtual void HiddenAllAds() {}
  virtual void ShowInGameAD(const std::string& config) { (void)config; }
  virtual void HiddenInGameAD() {}
  virtual bool IsInGameADready() { return false; }
  virtual void ShareGame(const std::string& config) { (void)config; }
};

// Forwards seventeen operations to the static methods of the app's class AdsBridge.
class ADManager_Android : public ADManager {
 public:
  ADManager_Android();
  void Start() override;
  std::string GetConfigConstant() override;
  bool IsRewardVideoReady() override;
  void ShowRewardVideo(const std::string& scene) override;
  void UseCNServer() override;
  bool IsInterstitialReady() override;
  void ShowInterstitialAD() override;
  bool IsBannerReady() override;
  void ShowBottomADBannar(const std::string& posType) override;
  void HiddenBottomADBannar() override;
  bool IsNativeBannerReady() override;
  void ShowNativeADBannar(const std::string& posType) override;
  void HiddenNativeADBannar() override;
  void HiddenAllAds() override;
  void ShowInGameAD(const std::string& config) override;
  void HiddenInGameAD() override;
  bool IsInGameADready() override;

 private:
  // The handle of the Android class "com.tessel.gamebridge.AdsBridge", made at construction.
  const std::string _jc;
  bool B(const char* method) const;
  void V(const char* method, const std::string& arg) const;
  void V(const char* method) const;
};

class ADManager_iOS : public ADManager {};

}  // namespace Orv
