#include "platform/CrashReporter.h"

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"

namespace Orv {

CrashReporter& CrashReporter::Instance() { return engine::Singleton<CrashReporter>::Instance(); }

CrashReporter::~CrashReporter() {
  if (listener_) engine::Debug::RemoveListener(listener_);
}

void CrashReporter::InitCrashReport() {
  if (listener_) return;
  userId = "desktop";
  debugKey = GameConst::GAME_MODE == GameConstMode::DEBUG;
  CallTrace::Record("CrashReporter.InitCrashReport");
  listener_ = engine::Debug::AddListener([this](const std::string& message, const std::string&, engine::LogType type) {
    if (type != engine::LogType::Error && type != engine::LogType::Exception && type != engine::LogType::Assert) return;
    ++forwarded;
    // A listener that logs an error again must not loop back here through the bus.
    if (inside_) return;
    inside_ = true;
    EventManager::Instance().DispatchEvent(EventManager::EVENT_SHOW_ERROR_POP, message);
    inside_ = false;
  });
}

}  // namespace Orv
