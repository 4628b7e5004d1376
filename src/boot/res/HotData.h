#pragma once
#include <string>

#include "engine/scene/Fields.h"

// The reward record of a content version, kept as JSON text in the version manifest's "hot" member.
class HotData {
 public:
  std::string Version;
  std::string Content;  // text key of the update description
  std::string Reward;   // "id;count|id;count"

  YELVO_RECORD(HotData, Version, Content, Reward)
};
