#include "platform/NativeManager.h"

#include "core/CallTrace.h"
#include "core/Display.h"
#include "engine/base/Log.h"
#include "engine/app/Screen.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf8.h"
#include "platform/SDKManager.h"

const std::vector<float>& NativeManager::getSafeArea() {
  if (!safeArea_.empty()) return safeArea_;
  ++safeAreaQueries;
  const int w = engine::Screen::width();
  const int h = engine::Screen::height();
  const engine::Rect safe = engine::Screen::safeArea();
  // One screen pixel in design units; before the screen fitting runs, one pixel is one unit.
  const float unit = Orv::Display::TouchToDesign > 0 ? Orv::Display::TouchToDesign : 1.0f;
  auto margin = [&](float px) { return px > 0 ? px * unit : 0.0f; };
  const float top = static_cast<float>(h) - (safe.y + safe.height);
  const float left = safe.x;
  const float bottom = safe.y;
  const float right = static_cast<float>(w) - (safe.x + safe.width);
  safeArea_ = {margin(top), margin(left), margin(bottom), margin(right)};
  return safeArea_;
}


std::string NativeManager::GetNetworkCountryIso() { return engine::Utf8::ToLower(engine::Device::country()); }

std::string NativeManager::GetRealSysLanguage() {
  static const std::pair<const char*, const char*> kCodes[] = {
      {"English", "en"},   {"German", "de"},  {"French", "fr"}, {"Japanese", "ja"}, {"Italian", "it"},
      {"Spanish", "es"},   {"Portuguese", "pt"}, {"Polish", "pl"}, {"Norwegian", "nb"}, {"Swedish", "sv"},
      {"Danish", "da"},    {"Czech", "cs"},   {"Dutch", "nl"},  {"Indonesian", "in"}, {"Russian", "ru"},
  };
  const std::string& name = engine::Device::language();
  for (const auto& [n, code] : kCodes)
    if (name == n) return code;
  return engine::Utf8::ToLower(name);
}

void NativeManager::removeLaunch() {
  launchRemoved = true;
  Orv::CallTrace::Record("NativeManager.removeLaunch");
}

std::string NativeManager::getDispalyMarginMethod() {
  const std::vector<float>& m = getSafeArea();
  std::string text;
  for (size_t i = 0; i < m.size(); ++i) {
    if (i) text += "/";
    text += engine::NumberFormat::ToString(m[i]);
  }
  return text;
}

void NativeManager::SetGameAppearListener(bool on) {
  gameAppear = on;
  Orv::CallTrace::Record(std::string("NativeManager.SetGameAppearListener(") + (on ? "True" : "False") + ")");
}

void NativeManager::OpenURL(const std::string& address) {
  engine::Debug::Log("NativeManager.OpenURL " + address);
  Orv::CallTrace::Record("NativeManager.OpenURL(" + address + ")");
}

std::string NativeManager::GetPraiseUrl() {
  const SDKManager& sdk = SDKManager::Instance();
  return sdk.nativeManager ? sdk.nativeManager->config.praiseUrl_android : std::string();
}

void NativeManager::RequestPrivacyTrack() { Orv::CallTrace::Record("NativeManager.RequestPrivacyTrack"); }
