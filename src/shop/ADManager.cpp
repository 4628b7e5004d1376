#include "shop/ADManager.h"

#include "platform/NativeBridge.h"

namespace Orv {

namespace {
const char* const kClass = NativeBridge::kAdsBridge;
bool B(const char* method) { return NativeBridge::CallBool(kClass, method); }
void V(const char* method, NativeBridge::Args args = {}) { NativeBridge::Call0(kClass, method, std::move(args)); }
}  // namespace

std::string ADManager_Android::GetConfigConstant() { return NativeBridge::CallString(kClass, "getConfigConstant"); }
bool ADManager_Android::IsBannerReady() { return B("isBannerReady"); }
void ADManager_Android::ShowBottomADBannar(const std::string& position) { V("showBottomADBannar", {position}); }
void ADManager_Android::HiddenBottomADBannar() { V("hiddenBottomADBannar"); }
void ADManager_Android::HiddenAllAds() { V("hiddenAllAds"); }
bool ADManager_Android::IsNativeBannerReady() { return B("isNativeBannerReady"); }
void ADManager_Android::ShowNativeADBannar(const std::string& posType) { V("showNativeADBannar", {posType}); }
void ADManager_Android::HiddenNativeADBannar() { V("hiddenNativeADBannar"); }
bool ADManager_Android::IsInterstitialReady() { return B("isInterstitialReady"); }
void ADManager_Android::ShowInterstitialAD() { V("showInterstitialAD"); }
bool ADManager_Android::IsRewardVideoReady() { return B("isRewardVideoReady"); }
void ADManager_Android::ShowInGameAD(const std::string& data) { V("showInGameAD", {data}); }
void ADManager_Android::HiddenInGameAD() { V("hiddenInGameAD"); }
bool ADManager_Android::IsInGameADready() { return B("isInGameADready"); }
void ADManager_Android::ShowRewardVideo(const std::string& scene) { V("showRewardVideo", {scene}); }
void ADManager_Android::Start() { V("start"); }
void ADManager_Android::UseCNServer() { V("useCNServer"); }

}  // namespace Orv
