/*
 * Forwards the advert operations to static methods of the Android bridge class, found by name
 * through NativeBridge. Small helpers choose the form of the call: one for yes/no answers and two
 * for calls without a result, with or without a string argument. Nothing is cached here, so each
 * readiness question goes to the bridge again.
 */
#include "shop/ADManager.h"

#include "platform/NativeBridge.h"

namespace Orv {

ADManager_Android::ADManager_Android() : _jc(NativeBridge::kAdsBridge) {}

bool ADManager_Android::B(const char* method) const { return NativeBridge::CallBool(_jc, method); }
// Wraps the one argument in a list: ShowRewardVideo("x") becomes Call0(_jc, "showRewardVideo",
// {"x"}).
void ADManager_Android::V(const char* method, const std::string& arg) const { NativeBridge::Call0(_jc, method, {arg}); }
void ADManager_Android::V(const char* method) const { NativeBridge::Call0(_jc, method); }

void ADManager_Android::Start() { V("start"); }
std::string ADManager_Android::GetConfigConstant() { return NativeBridge::CallString(_jc, "getConfigConstant"); }
bool ADManager_Android::IsRewardVideoReady() { return B("isRewardVideoReady"); }
void ADManager_Android::ShowRewardVideo(const std::string& scene) { V("showRewardVideo", scene); }
void ADManager_Android::UseCNServer() { V("useCNServer"); }
bool ADManager_Android::IsInterstitialReady() { return B("isInterstitialReady"); }
void ADManager_Android::ShowInterstitialAD() { V("showInterstitialAD"); }
bool ADManager_Android::IsBannerReady() { return B("isBannerReady"); }
// The spelling "Bannar" is part of the name the bridge looks up, so it cannot be changed on this
// side alone.
void ADManager_Android::ShowBottomADBannar(const std::string& posType) { V("showBottomADBannar", posType); }
void ADManager_Android::HiddenBottomADBannar() { V("hiddenBottomADBannar"); }
bool ADManager_Android::IsNativeBannerReady() { return B("isNativeBannerReady"); }
void ADManager_Android::ShowNativeADBannar(const std::string& posType) { V("showNativeADBannar", posType); }
void ADManager_Android::HiddenNativeADBannar() { V("hiddenNativeADBannar"); }
void ADManager_Android::HiddenAllAds() { V("hiddenAllAds"); }
void ADManager_Android::ShowInGameAD(const std::string& config) { V("showInGameAD", config); }
void ADManager_Android::HiddenInGameAD() { V("hiddenInGameAD"); }
bool ADManager_Android::IsInGameADready() { return B("isInGameADready"); }

}  // namespace Orv
