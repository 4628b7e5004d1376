/*
 * Keeps one settings record in memory and writes it back as a single JSON text. Instance loads the
 * record on first use, the getters read it, and the setters change a field, save the whole record
 * and then pass switches on to the audio or notification service. The notice content calls go
 * straight to the platform without touching the record.
 */
#include "core/UserDefault.h"

#include "engine/base/Singleton.h"
#include "engine/text/NumberFormat.h"
#include "platform/SDKManager.h"
#include "ui/AudioManager.h"

namespace Orv {

UserDefault& UserDefault::Instance() {
  UserDefault& u = engine::Singleton<UserDefault>::Instance();
  // ParseDataFromDB always creates the record, so this loads once and later calls skip it.
  if (!u.userInfo) u.ParseDataFromDB();
  return u;
}

void UserDefault::ParseDataFromDB() {
  std::optional<std::string> text = GetItem(std::string(userDefaultKey));
  // The defaults are put in place before the text is read, so the record exists even when nothing
  // was stored.
  userInfo.emplace();
  // A broken text leaves the defaults (FromJsonOverwrite logs it).
  if (text && !text->empty()) userInfo->FromJsonOverwrite(*text);
}

void UserDefault::SaveUserInfo() {
  if (!userInfo) return;
  SaveItem(std::string(userDefaultKey), userInfo->ToJson());
}

bool UserDefault::IsMusicOn() const { return userInfo && userInfo->isMusicOn; }
bool UserDefault::IsEffectOn() const { return userInfo && userInfo->isEffectOn; }

bool UserDefault::IsNoticeOn() const {
  // The platform is asked only when the stored switch is on.
  return userInfo && userInfo->isNoticeOn && ::SDKManager::Instance().noticeManager->GetPushState();
}

void UserDefault::SetMusicSwitch(bool on) {
  // Setting the value already stored does nothing, so it does not apply the switch to the audio
  // manager again.
  if (!userInfo || userInfo->isMusicOn == on) return;
  userInfo->isMusicOn = on;
  SaveUserInfo();
  AudioManager::Instance().SetMusicSwitch(on);
}

void UserDefault::SetEffectSwitch(bool on) {
  if (!userInfo || userInfo->isEffectOn == on) return;
  userInfo->isEffectOn = on;
  SaveUserInfo();
  AudioManager::Instance().isEffectOn = on;
}

void UserDefault::SetNoticeSwitch(bool on) {
  if (!userInfo || userInfo->isNoticeOn == on) return;
  userInfo->isNoticeOn = on;
  SaveUserInfo();
  ::SDKManager::Instance().SetPushState(on, "default");
}

std::string UserDefault::InitLanguage(const std::string& code) {
  if (!userInfo) return code;
  // A stored language wins over the argument: with "en" stored, a call with "fr" returns "en" and
  // saves nothing.
  if (!userInfo->language.empty()) return userInfo->language;
  userInfo->language = code;
  SaveUserInfo();
  return code;
}

void UserDefault::SetLanguage(const std::string& code) {
  if (!userInfo || userInfo->language == code) return;
  userInfo->language = code;
  SaveUserInfo();
}

std::string UserDefault::GetLanguage() const { return userInfo ? userInfo->language : std::string(); }

void UserDefault::SetUserId(const std::string& id) {
  if (!userInfo || userInfo->userId == id) return;
  userInfo->userId = id;
  SaveUserInfo();
}

std::string UserDefault::GetUserId() const { return userInfo ? userInfo->userId : std::string(); }

void UserDefault::SetOpenId(const std::string& id) {
  if (!userInfo || userInfo->openId == id) return;
  userInfo->openId = id;
  SaveUserInfo();
}

std::string UserDefault::GetOpenId() const { return userInfo ? userInfo->openId : std::string(); }

void UserDefault::SetABTestGroup(const std::string& group) {
  if (!userInfo) return;
  userInfo->ABTestGroup = group;
  SaveUserInfo();
}

// Without a record the answer is the same text that a new UserVO starts with.
std::string UserDefault::GetABTestGroup() const { return userInfo ? userInfo->ABTestGroup : std::string("default"); }

void UserDefault::SetNoticeContent(int64_t time, const std::string& tagKey, const std::string& tagDesc) {
  ::SDKManager::Instance().noticeManager->SetNotification(engine::NumberFormat::ToString(time), tagKey, tagDesc);
}

void UserDefault::RemoveNoticeContent(const std::string& tagKey) {
  ::SDKManager::Instance().noticeManager->RemoveNotification(tagKey);
}

}  // namespace Orv
