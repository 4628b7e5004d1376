#pragma once
// The `Language` operation on UI text components: sets the component's text to the key's text in the
// language (see OrvStringExtensions) and answers the component; nothing without one.
#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace Orv {

class OrvTesselUIExtensions {
 public:
  static engine::Text* Language(engine::Text* text, const std::string& key, const std::string& code,
                                const std::vector<std::string>& args = {});
};

}  // namespace Orv
