/*
 * Resolves text keys in two steps: the key gives an index, and the index picks a text from the
 * language's list. Init loads the key index and the lists, and LocalString loads a missing list
 * when it first needs it. All methods work on one shared state object, while the chosen language
 * itself lives in UserDefault. The rows given to SetLangMap are a separate store that LocalString
 * does not consult.
 */
#include "player/Localization.h"

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "boot/res/ResLoader.h"
#include "core/UserDefault.h"
#include "core/XXTEA.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/assets/Assets.h"
#include "engine/json/Json.h"
#include "engine/ui/Text.h"
#include "player/LangItemVO.h"

namespace Orv {

namespace {

struct LocalizationState {
  std::vector<std::string> mSupportLanList;
  engine::OrderedDict<std::string, int32_t> mLangKeyMap;
  std::map<std::string, std::vector<std::string>> mLangMap;  // language code to its texts, loaded on demand
  // Null after Release, so each use tests it first.
  std::unique_ptr<ResLoader> resLoader = std::make_unique<ResLoader>();
  // Null until SetLangMap is called; read only by GetLangVO.
  std::unique_ptr<engine::OrderedDict<std::string, LangVO>> langMap;
};

LocalizationState& State() { return engine::Singleton<LocalizationState>::Instance(); }

// The deciphered JSON object of an asset text, or nothing (reported).
bool ReadObject(const std::string& text, const std::string& what, engine::json::Value& out) {
  std::string plain;
  if (!XXTEA::TryOrvDecrypt(text, plain)) {
    engine::Debug::LogError("Localization: " + what + " does not decipher; not used");
    return false;
  }
  if (!engine::json::TryParse(plain, out, what) || !out.is_object()) {
    engine::Debug::LogError("Localization: " + what + " is not a JSON object; not used");
    return false;
  }
  return true;
}

}  // namespace

const std::vector<std::string>& Localization::mSupportLanList() { return State().mSupportLanList; }
const engine::OrderedDict<std::string, int32_t>& Localization::mLangKeyMap() { return State().mLangKeyMap; }
bool Localization::HasLang(const std::string& code) { return State().mLangMap.contains(code); }

void Localization::Init() {
  const std::string lang = UserDefault::Instance().GetLanguage();
  if (lang.empty()) {
    engine::Debug::LogError("多语言初始化失败");
  } else {
    if (State().resLoader)
      if (const auto* keys = State().resLoader->LoadSync<engine::TextAsset>("LangKeys")) InitLangKey(keys->text());
    AddLang(lang);
  }
  // Loaded even without a chosen language, because LocalString falls back to this list.
  AddLang(mDefaultLang);
}

// A text that does not decipher or parse leaves the earlier index in place, whereas a valid object
// without "LangKeys" replaces it with an empty one. Values that are not integers are skipped.
void Localization::InitLangKey(const std::string& encryptedKeys) {
  engine::json::Value v;
  if (!ReadObject(encryptedKeys, "LangKeys", v)) return;
  engine::OrderedDict<std::string, int32_t> keys;
  auto it = v.find("LangKeys");
  if (it != v.end() && it->is_object())
    for (auto k = it->begin(); k != it->end(); ++k)
      if (k.value().is_number_integer()) keys.insert_or_assign(k.key(), k.value().get<int32_t>());
  State().mLangKeyMap = std::move(keys);
}

void Localization::AddLang(const std::string& code) {
  if (!State().resLoader) return;
  if (const auto* list = State().resLoader->LoadSync<engine::TextAsset>("Lang_" + code)) AddLang(code, list->text());
}

void Localization::AddLang(const std::string& code, const std::string& encryptedList) {
  engine::json::Value v;
  if (!ReadObject(encryptedList, "Lang_" + code, v)) return;
  std::vector<std::string> texts;
  auto it = v.find("Lang");
  if (it != v.end() && it->is_array())
    for (const auto& t : *it) texts.push_back(t.is_string() ? t.get<std::string>() : std::string());
  State().mLangMap[code] = std::move(texts);
}

// Needs SetSupporLanList to have run: with an empty list no code counts as supported and the
// default is used.
void Localization::InitLanguage(const std::string& code) {
  const auto& s = State().mSupportLanList;
  const bool supported = std::find(s.begin(), s.end(), code) != s.end();
  UserDefault::Instance().InitLanguage(supported ? code : mDefaultLang);
}

void Localization::SetSupporLanList(const std::vector<std::string>& codes) { State().mSupportLanList = codes; }

void Localization::SetLangMap(const std::vector<LangVO>& rows) {
  auto map = std::make_unique<engine::OrderedDict<std::string, LangVO>>();
  // try_emplace keeps the first row of a repeated key.
  for (const LangVO& row : rows) map->try_emplace(row.key, row);
  State().langMap = std::move(map);
}

// The pointer refers into the current map, so it is valid only until the next SetLangMap.
const LangVO* Localization::GetLangVO(const std::string& key) {
  const auto& map = State().langMap;
  return map ? map->get(key) : nullptr;
}

void Localization::SetLanguage(const std::string& code) { UserDefault::Instance().SetLanguage(code); }

std::string Localization::GetLanguage() {
  std::string lang = UserDefault::Instance().GetLanguage();
  if (lang.empty()) engine::Debug::LogError("没有初始化多语言");
  return lang;
}

std::string Localization::LocalString(const std::string& key, const std::string& code) {
  LocalizationState& s = State();
  std::string result;
  if (const int32_t* index = s.mLangKeyMap.get(key)) {
    const std::string lang = code.empty() ? GetLanguage() : code;
    // A list that could not be loaded is not recorded, so the next look-up tries it again.
    if (!s.mLangMap.contains(lang)) AddLang(lang);
    if (!s.mLangMap.contains(mDefaultLang)) AddLang(mDefaultLang);
    auto entry = [&](const std::string& l) -> std::string {
      auto it = s.mLangMap.find(l);
      // A missing list, a negative index and an index past the end all give an empty text, which
      // starts the fallback to the default language and then to the key.
      if (it == s.mLangMap.end() || *index < 0 || static_cast<size_t>(*index) >= it->second.size()) return {};
      return it->second[static_cast<size_t>(*index)];
    };
    result = entry(lang);
    if (result.empty()) result = entry(mDefaultLang);
  }
  return result.empty() ? key : result;
}

// One pass from left to right; inserted arguments are not scanned again. "{0} of {1}" with "3" and
// "10" gives "3 of 10", and "{{0}}" gives the literal "{0}".
std::string Localization::Format(const std::string& format, const std::vector<std::string>& args) {
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
    } else if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
      out += '}';
      ++i;
    } else if (c == '{') {
      const size_t close = format.find('}', i);
      size_t n = 0;
      // The close > i + 1 test rules out "{}", which would otherwise be read as argument 0.
      bool digits = close != std::string::npos && close > i + 1;
      for (size_t j = i + 1; digits && j < close; ++j) {
        if (format[j] < '0' || format[j] > '9') digits = false;
        else n = n * 10 + static_cast<size_t>(format[j] - '0');
      }
      if (digits && n < args.size()) {
        out += args[n];
        i = close;
      } else {
        // Only the brace is copied here and the loop goes on with the next character, so "{5}"
        // with two arguments comes out unchanged.
        out += c;  // not a place of the arguments: kept as written
      }
    } else {
      out += c;
    }
  }
  return out;
}

void Localization::SetLabelText(engine::Text* label, const std::string& key) {
  if (label) label->set_text(LocalString(key));
}

void Localization::SetLabelText(engine::Text* label, const std::string& key, const std::vector<std::string>& args) {
  if (label) label->set_text(Format(LocalString(key), args));
}

// The key index stays, so the next LocalString call can load its lists again as long as the loader
// exists.
void Localization::RemoveAllLangCache() { State().mLangMap.clear(); }

// Drops the loader for good: lists already read can still be used, but AddLang by code alone does
// nothing from then on.
void Localization::Release() {
  if (State().resLoader) State().resLoader->ReleaseAllRes();
  State().resLoader.reset();
}

}  // namespace Orv
