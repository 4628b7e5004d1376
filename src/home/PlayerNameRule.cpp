#include "home/PlayerNameRule.h"

#include "core/StaticDataManager.h"
#include "engine/text/Utf8.h"

PlayerNameRule::Verdict PlayerNameRule::Check(const std::string& name) {
  if (name.empty()) return Verdict::Empty;
  const std::u32string chars = engine::Utf8::Decode(name);
  if (chars.size() > kMaxLength) return Verdict::TooLong;
  for (char32_t c : chars)
    // C0 and C1 controls and DEL; a malformed byte decodes as U+FFFD and is refused too.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xFFFD) return Verdict::ControlCharacter;
  if (StaticDataManager::GetInstance().CheckNameLimit(name)) return Verdict::Blacklisted;
  return Verdict::Ok;
}
