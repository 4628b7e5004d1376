/*
 * Sets the native reporter's user id and debug key, then turns log messages into native reports
 * and pop-up events according to their type. The keys are set only if SDKManager already holds its
 * native manager; the listener is added either way.
 */
#include "platform/CrashReporter.h"

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "engine/base/Singleton.h"
#include "platform/SDKManager.h"

namespace Orv {

CrashReporter& CrashReporter::Instance() { return engine::Singleton<CrashReporter>::Instance(); }

CrashReporter::~CrashReporter() {
  // The listener captures this, so it must go before the object does; 0 means none was added.
  if (listener_) engine::Debug::RemoveListener(listener_);
}

void CrashReporter::InitCrashReport() {
  // A second call returns here, so the keys are not set again either.
  if (listener_) return;
  CallTrace::Record("CrashReporter.InitCrashReport");
  if (NativeManager* native = SDKManager::Instance().nativeManager.get()) {
    native->setCrashUserId(native->GetDeviceID());
    native->setCrashBool("DEBUG", GameConst::GAME_MODE == GameConstMode::DEBUG);
  }
  listener_ = engine::Debug::AddListener([this](const std::string& message, const std::string& stack, engine::LogType type) {
    HandleMessage(message, stack, type);
  });
}

void CrashReporter::HandleMessage(const std::string& logString, const std::string& logStackTrace,
                                  engine::LogType logType) {
  // A listener that logs an error again must not loop back here.
  if (inside_) return;
  inside_ = true;
  NativeManager* native = engine::Singleton<SDKManager>::Exists() ? SDKManager::Instance().nativeManager.get() : nullptr;
  switch (logType) {
    case engine::LogType::Error:
    case engine::LogType::Exception:
      // ErrorReportClient::FaultOf takes this text apart by the same two constants, so prefix and
      // separator must keep their order here.
      if (native) native->reportCrash(kErrorPrefix + logString + kStackSeparator + logStackTrace, logStackTrace);
      EventManager::Instance().DispatchEvent(EventManager::EVENT_SHOW_ERROR_POP, logString);
      break;
    case engine::LogType::Assert: EventManager::Instance().DispatchEvent(EventManager::EVENT_SHOW_ERROR_POP, logString); break;
    case engine::LogType::Warning:
      // rfind from position 0 matches only at the very start of the message.
      if (native && logString.rfind(kTweenErrorPrefix, 0) == 0) native->reportCrash(logString, logStackTrace);
      break;
    case engine::LogType::Log: break;
  }
  inside_ = false;
}

}  // namespace Orv
