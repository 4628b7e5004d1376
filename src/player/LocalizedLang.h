#pragma once
// The static front through which views and features get the texts of the current language.
//
// For now it has no text model yet: every look-up answers the key itself (what it answers for a key
// missing from the language's table) and notes the call in Orv::CallTrace as
// "LocalizedLang.GetUIValueByKey(<key>)".
#include <string>

#include "player/LangTypeKey.h"

class LocalizedLang {
 public:
  static std::string GetUIValueByKey(const std::string& key);
  static std::string GetUIValueByKey(LangTypeKey key);
};
