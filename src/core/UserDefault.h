#pragma once
// The settings that belong to the device rather than to the player's game: music and effect switches,
// the notification switch, the language and a few identifier slots. Not part of the model registry and
// not mirrored to the server; loaded on first use and written back whole on every change.
//
// Switches act only when the value changes: then they store, save and apply (the music switch to the
// audio manager, the effect switch to its effect flag, the notice switch to the platform's push state).
// Main thread only; Instance() loads the record first, so callers always see one.
#include <cstdint>
#include <optional>
#include <string>

#include "core/BaseModel.h"
#include "core/UserVO.h"

namespace Orv {

class UserDefault : public BaseModel {
 public:
  static UserDefault& Instance();
  static UserDefault& GetInstance() { return Instance(); }

  static constexpr const char* userDefaultKey = "USER_DEFAULT_INFO";

  // Defaults, overwritten by the stored text when there is one.
  void ParseDataFromDB() override;
  void SaveUserInfo();

  bool IsMusicOn() const;
  bool IsEffectOn() const;
  // The switch and the platform's permission together.
  bool IsNoticeOn() const;

  void SetMusicSwitch(bool on);
  void SetEffectSwitch(bool on);
  void SetNoticeSwitch(bool on);

  // The stored language when there is one; otherwise stores and saves `code`.
  std::string InitLanguage(const std::string& code);
  void SetLanguage(const std::string& code);
  std::string GetLanguage() const;
  void SetUserId(const std::string& id);
  std::string GetUserId() const;
  void SetOpenId(const std::string& id);
  std::string GetOpenId() const;
  // Stores and saves even when unchanged.
  void SetABTestGroup(const std::string& group);
  std::string GetABTestGroup() const;

  // Forwarded to the platform's notice service; nothing is stored.
  void SetNoticeContent(int64_t time, const std::string& tagKey, const std::string& tagDesc);
  void RemoveNoticeContent(const std::string& tagKey);

  std::optional<UserVO> userInfo;
};

}  // namespace Orv
