/*
 * Maps a LangTypeKey to its name by using the enum value as index into a macro-generated table;
 * out-of-range values give "".
 */
#include "player/LangTypeKey.h"

#include <iterator>

namespace {
const char* const kNames[] = {
#define YELVO_LANG_TYPE_KEY_NAME(name) #name,
    YELVO_LANG_TYPE_KEYS(YELVO_LANG_TYPE_KEY_NAME)
#undef YELVO_LANG_TYPE_KEY_NAME
};
}  // namespace

const char* LangTypeKeyName(LangTypeKey key) {
  auto i = static_cast<int>(key);
  if (i < 0 || i >= static_cast<int>(std::size(kNames))) return "";
  return kNames[i];
}
