#pragma once
// A row of the thought-picture table "ImagineList". For now it holds the fields the core services
// read; its feature adds the rest.
#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class IImagineItem : public IStoryBaseData {
 public:
  YELVO_NO_FIELDS(IImagineItem, IStoryBaseData)
};
