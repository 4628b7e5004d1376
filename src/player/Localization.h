#pragma once
// The framework's own text service: texts looked up in two enciphered text assets, the key index
// "LangKeys" and one text list per language "Lang_" + code, with "en" as the fallback language. The
// game's start-up does not initialise it (the game's texts go through LocalizedLang), so until Init
// runs every look-up answers its key.
//
// Assets are deciphered with Orv::XXTEA::OrvDecrypt (a text without the "JIAMI" marker passes
// unchanged); an asset that does not decipher or parse is reported and left unloaded. Static; main
// thread only; the engine reset empties the maps and drops the loader.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/OrderedDict.h"
#include "player/LangVO.h"

namespace engine {
class Text;
}

namespace Orv {

class Localization {
 public:
  static constexpr const char* mDefaultLang = "en";

  // The key index and the texts of the settings record's language and of the default language.
  static void Init();
  static void InitLangKey(const std::string& encryptedKeys);
  // Loads "Lang_" + code (nothing when the asset is missing).
  static void AddLang(const std::string& code);
  // Deciphers the text list and stores it under the code, replacing an earlier one.
  static void AddLang(const std::string& code, const std::string& encryptedList);
  // The settings record's language becomes the code (the default when unsupported), unless one is stored.
  static void InitLanguage(const std::string& code);
  static void SetSupporLanList(const std::vector<std::string>& codes);
  static void SetLangMap(const std::vector<LangVO>& rows);
  static const LangVO* GetLangVO(const std::string& key);
  static void SetLanguage(const std::string& code);
  static std::string GetLanguage();
  // The key's text in the language (the current one when empty), else in the default, else the key.
  static std::string LocalString(const std::string& key, const std::string& code = "");
  static void SetLabelText(engine::Text* label, const std::string& key);
  // The text used as a composite format ("{0}", "{1}", …) filled with the arguments.
  static void SetLabelText(engine::Text* label, const std::string& key, const std::vector<std::string>& args);
  // Fills "{0}", "{1}", … of a composite format.
  static std::string Format(const std::string& format, const std::vector<std::string>& args);
  static void RemoveAllLangCache();
  static void Release();

  static const std::vector<std::string>& mSupportLanList();
  static const engine::OrderedDict<std::string, int32_t>& mLangKeyMap();
  static bool HasLang(const std::string& code);
};

}  // namespace Orv
