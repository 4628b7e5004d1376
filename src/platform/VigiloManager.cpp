/*
 * Starts the error-reporting client from a settings value, the build mode and the SDK manager's
 * version and platform.
 */
#include "platform/VigiloManager.h"

#include "core/CallTrace.h"
#include "core/GameConst.h"
#include "engine/app/Settings.h"
#include "engine/base/Singleton.h"
#include "platform/ErrorReportClient.h"
#include "platform/SDKManager.h"

std::string VigiloManager::vigiloDsn() { return engine::Settings::GetString("error_report_url"); }

void VigiloManager::VigiloInit() {
  initialized = true;
  Orv::CallTrace::Record("VigiloManager.VigiloInit");
  SDKManager& sdk = SDKManager::Instance();
  // Without a native manager the version is empty, so the release name is just "_" followed by the
  // platform.
  const std::string version = sdk.nativeManager ? sdk.nativeManager->GetVersionCode() : std::string();
  Orv::ErrorReportClient::Instance().Init(vigiloDsn(), GameConst::GAME_MODE == GameConstMode::DEBUG,
                                          version + "_" + sdk.platform);
}
