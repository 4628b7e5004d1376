/*
 * Turns notice requests into entries of a list and, on Android, into native calls as well. The
 * three requests that change the permission or the schedule are recorded by the base method first
 * and then forwarded; topic calls and queries go straight to the native side. The list only grows
 * here, in the order of the calls.
 */
#include "platform/NoticeManager.h"

#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "platform/NativeBridge.h"

namespace {
using Orv::NativeBridge;
const char* const kNotice = NativeBridge::kNotification;
const char* const kFirebase = NativeBridge::kFirebaseNotification;
}  // namespace

void NoticeManager::SetPushState(bool isOn, const std::string& channel) {
  requests.push_back({"SetPushState", channel, "", 0, isOn});
}

void NoticeManager::SetNotification(const std::string& time, const std::string& tagKey, const std::string& tagDesc) {
  // The record holds the delay as a number, with 0 for text that does not parse, while the Android
  // override hands the original text to the native side.
  requests.push_back({"SetNotification", tagKey, tagDesc, engine::Strings::ToLong(time, 0), false});
}

void NoticeManager::RemoveNotification(const std::string& tagKey) {
  requests.push_back({"RemoveNotification", tagKey, "", 0, false});
}

void NoticeManager_Android::SubscribeToTopic(const std::string& tag, const std::string& topic) {
  NativeBridge::Call0(kFirebase, "subscribeToTopic", {tag, topic});
}
void NoticeManager_Android::UnsubscribeFromTopic(const std::string& tag) {
  NativeBridge::Call0(kFirebase, "unsubscribeFromTopic", {tag});
}
void NoticeManager_Android::SetPushState(bool isOn, const std::string& channel) {
  NoticeManager::SetPushState(isOn, channel);
  // The argument order is a contract with the native handler, which reads the switch from position
  // 0.
  NativeBridge::Call0(kNotice, "setPushStatus", {isOn, channel});
}
// Asked afresh each time, without reading allowPush. On the desktop, a call right after
// SetPushState(true) still gives the old answer, since the new one is set at the next frame.
bool NoticeManager_Android::GetPushState() { return NativeBridge::CallBool(kNotice, "getPushStatus"); }
void NoticeManager_Android::SetNotification(const std::string& time, const std::string& tagKey, const std::string& tagDesc) {
  NoticeManager::SetNotification(time, tagKey, tagDesc);
  // The handler reads delay, tag and text by position, so this order has to stay.
  NativeBridge::Call0(kNotice, "setNotice", {time, tagKey, tagDesc});
}
void NoticeManager_Android::RemoveNotification(const std::string& tagKey) {
  NoticeManager::RemoveNotification(tagKey);
  NativeBridge::Call0(kNotice, "closeNotic", {tagKey});
}
std::string NoticeManager_Android::GetPushOpenValue() { return NativeBridge::CallString(kNotice, "getPushOpenValue"); }
std::string NoticeManager_Android::GetFCMTokenID() { return NativeBridge::CallString(kFirebase, "GetFCMTokenID"); }
