#pragma once
#include "core/GameConst.h"
#include "core/StaticDataListMeta.h"

// The marker of a language table: the declared name followed by the game language without its country
// variant ("Lang_UI_" + "de"; "us" reads as "en").
class StaticDataListMetaLanguage : public StaticDataListMeta {
 public:
  using StaticDataListMeta::StaticDataListMeta;
  std::string filePath() const override { return assetName() + GameConst::LanguageName(GameConst::GetLanguage()); }
};
