#pragma once
// A row of the thought-picture table "ImagineList": the picture a portrait's thought bubble shows, a
// sprite of the atlas "ui_imagine_iconatlas".
#include <string>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class IImagineItem : public IStoryBaseData {
 public:
  std::string resName;
  YELVO_FIELDS(IImagineItem, IStoryBaseData, resName)
};
