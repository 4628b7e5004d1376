#pragma once
// The activity framework's link to the game server: it asks for the activity list and reports closed
// records through the sync service, and hands the replies (the list's and the login's) to its record
// store. Created on first use; main thread only.
#include <memory>
#include <string>

class ActivityModel;

class ActivityManager {
 public:
  ActivityManager();
  ~ActivityManager();
  static ActivityManager& Instance();

  // "" asks for the whole list. Sent only while the sync service may send; never retried.
  void RequestActivityList(const std::string& activityId);
  // Tells the server the record is closed for this player. Ids that are empty, not a decimal integer,
  // 0 or negative (periods made on the device) are never sent.
  void RequestActivityAlter(const std::string& activityId);
  // The data object of a list reply or of the login reply: its "activities", when present, go to the store.
  void GetActivityCallback(const std::string& data);
  // The same for a close reply, without announcing a new list.
  void CloseActivityCallback(const std::string& data);

  std::unique_ptr<ActivityModel> model;
};
