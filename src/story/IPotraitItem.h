#pragma once
// A row of the portrait table "PotraitList": one expression of one character. For now it holds the
// fields the core services read; its feature adds the rest.
#include <string>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class IPotraitItem : public IStoryBaseData {
 public:
  std::string chaName;
  std::string expressName;
  std::string aniName;

  YELVO_FIELDS(IPotraitItem, IStoryBaseData, chaName, expressName, aniName)
};
