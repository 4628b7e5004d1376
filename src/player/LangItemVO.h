#pragma once
// One language's text list of the framework text service, index-aligned with the key index.
#include <string>
#include <vector>

#include "engine/scene/Fields.h"

namespace Orv {

class LangItemVO {
 public:
  std::vector<std::string> Lang;

  YELVO_RECORD(LangItemVO, Lang)
};

}  // namespace Orv
