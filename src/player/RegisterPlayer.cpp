#include "player/RegisterPlayer.h"

#include "core/GameConst.h"
#include "core/StaticDataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "player/LanguageModel.h"
#include "player/SetTextLang.h"

namespace Orv {

void RegisterPlayer() {
  engine::RegisterComponent<SetTextLang>("SetTextLang");
  // Core reads the package configuration and reloads the language tables; the language model follows.
  GameConst::onPackConfigRead = engine::Callback<void(const PackConfigVO&)>::Forever(
      [](const PackConfigVO& config) { LanguageModel::SetDefaultLanguage(config); }, "LanguageModel.SetDefaultLanguage");
  StaticDataManager::onLanguageReloaded = engine::Callback<void()>::Forever(
      [] {
        if (LanguageModel* m = LanguageModel::Current()) m->SetUILang();
      },
      "LanguageModel.SetUILang");
}

}  // namespace Orv
