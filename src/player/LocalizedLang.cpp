#include "player/LocalizedLang.h"

#include "core/CallTrace.h"

std::string LocalizedLang::GetUIValueByKey(const std::string& key) {
  Orv::CallTrace::Record("LocalizedLang.GetUIValueByKey(" + key + ")");
  return key;
}

std::string LocalizedLang::GetUIValueByKey(LangTypeKey key) { return GetUIValueByKey(std::string(LangTypeKeyName(key))); }
