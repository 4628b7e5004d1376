#pragma once
// The text model of the current language. For now only the calls of the build configuration and the
// table loader exist: they note themselves in Orv::CallTrace ("LanguageModel.SetDefaultLanguage(<pack
// language>)", "LanguageModel.SetUILang") and change nothing; the model grows with the texts.
#include "core/BaseModel.h"

class PackConfigVO;

class LanguageModel : public Orv::BaseModel {
 public:
  // Chooses the start language from the package configuration.
  static void SetDefaultLanguage(const PackConfigVO& config);
  // The current model (made at loading step 2); null before.
  static LanguageModel* Current();
  // Rebuilds the UI texts of the current language from the text table.
  void SetUILang();
};
