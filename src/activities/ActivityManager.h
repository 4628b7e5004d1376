#pragma once
// The activity framework's link to the game server. Least form: it asks the sync service for the
// activity list and for closings, keeps the last answers' data and raises REQUEST_ACTIVITY_LIST_UPDATE
// when a list arrived; the calls are noted in Orv::CallTrace ("ActivityManager.GetActivityCallback",
// "ActivityManager.CloseActivityCallback") until the activities come.
#include <string>

class ActivityManager {
 public:
  static ActivityManager& Instance();
  void RequestActivityList(const std::string& activityId);
  void RequestActivityAlter(const std::string& activityId);
  void GetActivityCallback(const std::string& data);
  void CloseActivityCallback(const std::string& data);

  std::string lastActivityList;
  std::string lastClosing;
};
