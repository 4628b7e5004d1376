#pragma once
// The key index of the framework text service: text key -> index into each language's text list.
#include <cstdint>
#include <string>

#include "engine/text/OrderedDict.h"

namespace Orv {

class LangKeyVO {
 public:
  engine::OrderedDict<std::string, int32_t> LangKeys;
};

}  // namespace Orv
