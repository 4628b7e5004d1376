#include "player/LanguageModel.h"

#include "boot/PackConfigVO.h"
#include "core/CallTrace.h"

void LanguageModel::SetDefaultLanguage(const PackConfigVO& config) {
  Orv::CallTrace::Record("LanguageModel.SetDefaultLanguage(" + config.Language + ")");
}

LanguageModel* LanguageModel::Current() { return nullptr; }

void LanguageModel::SetUILang() { Orv::CallTrace::Record("LanguageModel.SetUILang"); }
