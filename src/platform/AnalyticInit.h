#pragma once
// The static front for analytics events and user properties. For now it only notes each call in
// Orv::CallTrace: "AnalyticInit.OnEvent(<name>,<parameters>)" and "AnalyticInit.OnUserSet(<name>,<value>)";
// each event and user property also goes to the desktop analytics bridge (one JSON line each in the
// persistent data folder); the common parameters come with the platform services.
#include <cstdint>
#include <string>

class AnalyticInit {
 public:
  // One event with its parameters as the compact JSON text of an object.
  static void OnEvent(const std::string& eventName, const std::string& paramsJson);
  // One analytics user property, an integer or a text.
  static void OnUserSet(const std::string& name, int64_t value);
  static void OnUserSet(const std::string& name, const std::string& value);
  // The event "g_getLocalDataFinish" with "g_getLocalDataFinish_index" set to the step.
  static void GetLocalDataAnalytic(int step);
  // A loading milestone: {"g_loading_step": step, "g_loading_dur": milliseconds since the scene loaded}.
  static void GameLoading(const std::string& eventName, const std::string& step, int64_t milliseconds);
  // The event without parameters.
  static void GameLoadFinish(const std::string& eventName);
  // The app-open event: {"g_open_push": "push" when a notification opened the app, else "nopush"}.
  static void EnterGame(const std::string& eventName, const std::string& openValue);
  // "g_notification" when notification 101 ("level") or 102 ("build") opened the app.
  static void EnterGamePushNotice();
  // The user properties of the open tasks of the current area; noted in Orv::CallTrace
  // ("AnalyticInit.TownTaskAnalytic") until analytics come.
  static void TownTaskAnalytic();
};
