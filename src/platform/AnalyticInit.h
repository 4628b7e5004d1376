#pragma once
// The static front for analytics events and user properties. OnEvent adds the common parameters
// (experiment groups, level and task progress, currency counts, language, challenge progress) unless
// the caller gave them, hands the event to the facade's analytics manager and then refreshes the public
// event properties. A model that does not exist yet only skips its parameters.
//
// Each call is also noted in Orv::CallTrace with the caller's own parameters:
// "AnalyticInit.OnEvent(<name>,<parameters>)" and "AnalyticInit.OnUserSet(<name>,<value>)".
#include <cstdint>
#include <string>

class AnalyticInit {
 public:
  // One event with its parameters as the compact JSON text of an object (may be empty).
  static void OnEvent(const std::string& eventName, const std::string& paramsJson);
  // The event with the common parameters added: what reaches the analytics manager.
  static std::string WithCommonParameters(const std::string& paramsJson, std::string* publicProperties = nullptr);
  // One analytics user property, an integer, a text or a boolean.
  static void OnUserSet(const std::string& name, int64_t value);
  static void OnUserSet(const std::string& name, int value) { OnUserSet(name, static_cast<int64_t>(value)); }
  static void OnUserSet(const std::string& name, const std::string& value);
  static void OnUserSet(const std::string& name, const char* value) { OnUserSet(name, std::string(value)); }
  static void OnUserSet(const std::string& name, bool value);
  // The event "g_getLocalDataFinish" with "g_getLocalDataFinish_index" set to the step.
  static void GetLocalDataAnalytic(int step);
  // A loading milestone: {"g_loading_step": step, "g_loading_dur": milliseconds since the scene loaded}.
  static void GameLoading(const std::string& eventName, const std::string& step, int64_t milliseconds);
  // The event without parameters of its own.
  static void GameLoadFinish(const std::string& eventName);
  // The app-open event: {"g_open_push": "push" when a notification opened the app, else "nopush"}.
  static void EnterGame(const std::string& eventName, const std::string& openValue);
  // "g_notification" when notification 101 ("level") or 102 ("build") opened the app.
  static void EnterGamePushNotice();
  // The received task ids as "g_user_task_id" and, sorted, "g_user_task_id_0" to "_4" (-1 past the end).
  static void TownTaskAnalytic();
  // "g_dataOverlays_info" with "g_dateOverlays_index".
  static void SyncDataStepAnalytic(int step);
  // "g_serverDateParsingFinish" with its index and the local and server save ids.
  static void ServerDataParsing(int step, int64_t localID, int64_t serverID);
};
