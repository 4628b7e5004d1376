#include "platform/PushNoticeManager.h"

#include "core/CallTrace.h"
#include "engine/base/Singleton.h"

PushNoticeManager& PushNoticeManager::Instance() { return engine::Singleton<PushNoticeManager>::Instance(); }

void PushNoticeManager::Init() {
  isInit = true;
  Orv::CallTrace::Record("PushNoticeManager.Init");
}

void PushNoticeManager::OpenPushNotice() {
  if (!isInit) return;
  ++scheduledBatches;
  Orv::CallTrace::Record("PushNoticeManager.OpenPushNotice");
}

void PushNoticeManager::ClosePushNotice() {
  if (!isInit) return;
  Orv::CallTrace::Record("PushNoticeManager.ClosePushNotice");
}
