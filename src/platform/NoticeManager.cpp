#include "platform/NoticeManager.h"

void NoticeManager::SetPushState(bool isOn, const std::string& channel) {
  requests.push_back({"SetPushState", channel, "", 0, isOn});
}

void NoticeManager::SetNotification(int64_t time, const std::string& tagKey, const std::string& tagDesc) {
  requests.push_back({"SetNotification", tagKey, tagDesc, time, false});
}

void NoticeManager::RemoveNotification(const std::string& tagKey) {
  requests.push_back({"RemoveNotification", tagKey, "", 0, false});
}

