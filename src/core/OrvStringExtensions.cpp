/*
 * Looks up the text for a key and language code, calling the formatter only when there are
 * arguments to insert.
 */
#include "core/OrvStringExtensions.h"

#include "player/Localization.h"

namespace Orv {

std::string OrvStringExtensions::Language(const std::string& key, const std::string& code,
                                          const std::vector<std::string>& args) {
  const std::string text = Localization::LocalString(key, code);
  return args.empty() ? text : Localization::Format(text, args);
}

}  // namespace Orv
