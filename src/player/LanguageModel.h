#pragma once
// The texts of the current language and the game language itself: it chooses the start language at
// boot, switches the language when the player picks another (reloading the text tables, moving the
// main line to the matching level of the new language's level set and telling every view), and keeps
// the choice in the local store and the server prefs. Only the multi-language pack (pack language
// "en") remembers the choice across starts and mirrors it on the server.
//
// The instance is not one of the registry's models: LocalizedLang::InitLocalizationLang makes it at
// loading step 2 and Current() answers it (null before). The UI texts come from the table "Lang_UI_"
// + language (first row of a key wins), story texts from "Language_Story_" + language, NPC lines from
// "AI_Language_" + language; a missing key answers the key itself. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "engine/text/OrderedDict.h"
#include "player/INpcAiLangVO.h"

class GameCsvData;
class PackConfigVO;

class LanguageModel : public Orv::BaseModel {
 public:
  static constexpr const char* LanguageKey_Local = "pack_bundle_config_language";
  static constexpr const char* LanguageKey_Server = "Language";

  LanguageModel();
  void InitModel() override;
  // Rebuilds the UI texts from the UI text table.
  void SetUILang();
  std::string GetUIValueByKey(const std::string& key) const;
  std::string GetStoryValueByKey(const std::string& key) const;
  const INpcAiLangVO* GetNpcAiLangVoById(int id) const;

  engine::OrderedDict<std::string, std::string> uiLangDic;

  // Chooses and sets the start language from the package configuration; fills the pack language and
  // the languages it offers.
  static void SetDefaultLanguage(const PackConfigVO& config);
  // The game's language name for a device language code ("in" -> "idn", "nb" -> "no").
  static std::string GetGameLan(const std::string& code);
  // Switches the game to the language; false (nothing changed) when the pack does not offer it or it
  // has no levels.
  static bool ChangeLanguage(const std::string& name);
  // The stage row with that level id in the current language's stage files; null when none.
  static std::shared_ptr<GameCsvData> LoadTargetLevel(int levelId);
  // Copies the language to the server prefs (true), or adopts the one stored there (false).
  static void SyncLanguage(bool useLocal);
  // The pack's language and the languages it offers (from "PackageConfig").
  static std::string PackageLanguageConfig();
  static std::vector<std::string> PackageLanguageList();
  // The languages "PackageConfig" lists for a pack language; none when it has no such list.
  static std::optional<std::vector<std::string>> OfferedLanguages(const std::string& packLanguage);

  // The current model (made at loading step 2); null before.
  static LanguageModel* Current();
};
