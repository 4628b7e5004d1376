#pragma once
// The local notices of the game (offline reminder, build complete, big event). For now it keeps only
// its initialised mark and notes each call in Orv::CallTrace ("PushNoticeManager.Init", ".OpenPushNotice",
// ".ClosePushNotice"); scheduling comes with the platform services. Before Init the background hooks do
// nothing. One instance for the run; the engine reset discards it.
class PushNoticeManager {
 public:
  static PushNoticeManager& Instance();
  static PushNoticeManager& GetInstance() { return Instance(); }

  void Init();
  // Going to the background: schedules the pending notices (only once initialised).
  void OpenPushNotice();
  // Coming back: removes every scheduled notice (only once initialised).
  void ClosePushNotice();

  bool isInit = false;
  int scheduledBatches = 0;  // how many times the notices were scheduled
};
