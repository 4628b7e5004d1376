/*
 * Puts a key's text into a component and returns the same pointer; a null component skips the
 * lookup and returns null.
 */
#include "core/OrvTesselUIExtensions.h"

#include "core/OrvStringExtensions.h"
#include "engine/ui/Text.h"

namespace Orv {

engine::Text* OrvTesselUIExtensions::Language(engine::Text* text, const std::string& key, const std::string& code,
                                              const std::vector<std::string>& args) {
  if (text) text->set_text(OrvStringExtensions::Language(key, code, args));
  return text;
}

}  // namespace Orv
